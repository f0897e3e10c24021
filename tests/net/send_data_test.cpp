/*
 * Pins down the wire form of the requests that the SendData builders make. AllBuilders lists calls
 * together with the command, typed keys, connection, encryption and side effects expected of each.
 * The fixture installs recording peers and hooks that write into one shared trace, so a single
 * comparison covers the order of sends and side effects. The same list is run a second time to
 * compare the set of command codes with the expected ranges. Further tests cover the bet tables,
 * the moment when build values are read, hooks that are not wired, and the project's localization
 * files.
 */
#include "net/send_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/app_context.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "net/recording_peer.h"
#include "net/request_hooks.h"
#include "platform/localization/localization.h"
#include "source_root.h"

namespace net {
namespace {

using platform::messaging::ParameterTable;
using platform::messaging::Value;
using testing::Connection;
using testing::SentOperation;

// Typed values, so that each expected key states its wire type.
Value Str(std::string v) { return Value(std::move(v)); }
// A bare literal such as 5 would become a 32-bit integer. The parameter type makes Byte(5), I32(5)
// and I64(5) three different values, and the comparison of tables tells them apart.
Value Byte(uint8_t v) { return Value(v); }
Value I32(int32_t v) { return Value(v); }
Value I64(int64_t v) { return Value(v); }
Value Bool(bool v) { return Value(v); }
Value I32s(std::vector<int32_t> v) { return Value(std::move(v)); }
Value Bytes(std::vector<uint8_t> v) { return Value(std::move(v)); }

using Keys = std::vector<std::pair<uint8_t, Value>>;

// Builds a table from the listed pairs. The command under key 0 is normally left out of the list,
// because the tests add it from Case::code.
ParameterTable TableOf(const Keys& keys) {
  ParameterTable t;
  for (const auto& [key, value] : keys) t.Set(key, value);
  return t;
}

// What the fixture's localization table and hooks give the builders.
constexpr char kVersion[] = "9.8.7";
// These texts all differ from one another, so a builder that put one under another's key would
// fail the comparison.
constexpr char kCpid[] = "cp-test";
constexpr char kAppId[] = "app-test";
constexpr char kPackage[] = "pkg.test";
constexpr uint8_t kOs = 1;  // HeDieuHanh::IOS
constexpr char kModel[] = "Model-X";
constexpr char kDeviceName[] = "Phone of An";
constexpr char kOsInfo[] = "OS 14.2";
constexpr char kUniqueId[] = "uuid-42";
constexpr char kGuid[] = "guid-abc";
// Larger than a 32-bit integer can hold, so a cut anywhere on the way to the SoXu text of the
// analytics event would show.
constexpr int64_t kGold = 1234567890123;
// This and kPurchaseUid reach the requests through the session record and not through arguments;
// ThanhToanIAP sends them under keys 1 and 4.
constexpr uint8_t kStore = 2;
constexpr int32_t kPurchaseUid = 77;

// One builder call and everything it must send and do.
struct Case {
  // Takes only what every case needs. The defaults stand for the common case: a plain send on the
  // game connection with no side effects.
  Case(std::string name, std::function<void()> call, int32_t code, Keys keys)
      : name(std::move(name)), call(std::move(call)), code(code), keys(std::move(keys)) {}
  // Like the other modifiers, this changes a copy and returns it, so calls can be chained on a
  // temporary inside the list.
  Case Encrypted() const {
    Case c = *this;
    c.encrypted = true;
    return c;
  }
  Case Master() const {
    Case c = *this;
    c.connection = Connection::kMaster;
    return c;
  }
  // The order of sends and side effects ("gate", "send:N", "panel", "analytics:NAME").
  Case Trace(std::vector<std::string> t) const {
    // Replaces the default trace as a whole, so the send itself has to be listed again, as in gate
    // followed by send:14.
    Case c = *this;
    c.trace = std::move(t);
    return c;
  }
  // Adds the full event to the expected list. The trace holds only its name, so a case with
  // analytics needs both modifiers.
  Case Analytics(AnalyticsEvent e) const {
    Case c = *this;
    c.analytics.push_back(std::move(e));
    return c;
  }

  std::string name;
  std::function<void()> call;
  // The command expected under key 0 as a 32-bit integer; it also gives the default trace entry.
  int32_t code;
  // The complete set of other keys: one that is sent but not listed here fails the case just as a
  // missing one does.
  Keys keys;
  bool encrypted = false;
  Connection connection = Connection::kGame;
  std::vector<std::string> trace;  // empty: just "send:<code>"
  std::vector<AnalyticsEvent> analytics;
};

// The device fields every sign-in form carries (keys of ThamSoDangNhap).
Keys SignInDeviceKeys() {
  // cfg7 and dev-1 are the arguments that the sign-in cases pass in; the other values come from
  // the localization table, the session and the device hook.
  return {{3, Str(kVersion)}, {10, Str("cfg7")},      {11, Str("dev-1")}, {12, Byte(kOs)},
          {13, Str(kModel)},  {14, Str(kDeviceName)}, {15, Str(kOsInfo)}, {16, Str(kAppId)}};
}
// The first list is taken by value and extended, so the caller's list is unchanged. Entries are
// only put one after the other; a key found in both would not be merged here.
Keys Join(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Only describes the calls. Nothing is sent until a test runs Case::call, so the list can be built
// before the recorders are cleared. A new builder needs an entry here, and its code must also be
// covered by the ranges in the test of request codes.
std::vector<Case> AllBuilders() {
  // The numbers 1 to 13 appear once each, so swapping two hands or losing an element changes the
  // expected arrays.
  const std::vector<int32_t> h1 = {1, 2, 3}, h2 = {4, 5, 6, 7, 8}, h3 = {9, 10, 11, 12, 13};
  // This table already carries its command under key 0, as a caller of CaiDatBanChoiChan would
  // pass it. The case below leaves key 0 out, since the test sets it from the code 132.
  const ParameterTable chan_settings = TableOf({{0, I32(132)},
                                                {2, Bool(false)},
                                                {3, Str("")},
                                                {7, I32(1)},
                                                {5, I32(0)},
                                                {9, I32(2)},
                                                {8, I32(1)},
                                                {10, I32(0)},
                                                {11, I32(1)},
                                                {6, I32(1001)}});
  // As with the settings above, key 0 is part of the input and left out of the case's key list.
  const ParameterTable register_form =
      TableOf({{0, I32(2)}, {1, Str("an")}, {2, Str("pw")}, {9, Str("0901")}, {14, Str("")}});
  using S = SendData;
  using G = EnumGameId;
  // Some commands are shared and told apart by their keys. The three master sign-ins all use 1 and
  // differ in key 4, which is 0, 1 or 2; MJoinBoard and VaoBanTheoID both use 9. MLogout and
  // DangXuat send the same request. Where a builder takes several values of one type, the
  // arguments differ or alternate, as in LuuCaiDat, so swapped neighbours are found. For
  // ThanhToanIAP, the last two arguments have no key in the expected table.
  return {
      // Sign-in road and device report.
      Case(
          "MLoginTaiKhoanMaster", [] { S::MLoginTaiKhoanMaster("an", "pw", 1, "cfg7", "dev-1"); },
          1,
          Join({{1, Str("an")}, {2, Str("pw")}, {4, Byte(0)}, {8, Byte(1)}, {7, Str(kCpid)}},
               SignInDeviceKeys()))
          .Master()
          .Encrypted(),
      Case(
          "MLoginFacebookMaster",
          [] { S::MLoginFacebookMaster("fb-uid", "fb-token", "cfg7", "dev-1"); }, 1,
          Join({{7, Str(kCpid)}, {5, Str("fb-uid")}, {6, Str("fb-token")}, {4, Byte(1)}},
               SignInDeviceKeys()))
          .Master()
          .Encrypted(),
      Case(
          "MLoginGuestMaster", [] { S::MLoginGuestMaster("cfg7", "dev-1"); }, 1,
          Join({{7, Str(kCpid)}, {4, Byte(2)}}, SignInDeviceKeys()))
          .Master()
          .Encrypted(),
      Case("MRegister", [register_form] { S::MRegister(register_form); }, 2,
           {{1, Str("an")}, {2, Str("pw")}, {9, Str("0901")}, {14, Str("")}})
          .Master()
          .Encrypted(),
      Case("GuiThongTinThietBiMaster", [] { S::GuiThongTinThietBiMaster(); }, 3,
           {{1, Str(kCpid)},
            {3, Str(kUniqueId)},
            {5, Str(kVersion)},
            {4, Byte(kOs)},
            {6, Str(kModel)},
            {7, Str(kDeviceName)},
            {8, Str(kOsInfo)},
            {2, Str(kAppId)}})
          .Master(),
      Case(
          "MLoginTaiKhoan",
          [] { S::MLoginTaiKhoan("tok", KieuDangNhap::Facebook, 1, "cfg7", "dev-1"); }, 2,
          Join({{17, Str("tok")}, {4, Byte(1)}, {8, Byte(1)}, {7, Str(kCpid)}}, SignInDeviceKeys()))
          .Encrypted(),

      // Session and account.
      Case("MKetNoiLai", [] { S::MKetNoiLai(); }, 30, {{1, Str(kGuid)}}),
      Case("MLogout", [] { S::MLogout(); }, 3, {}),
      Case("DangXuat", [] { S::DangXuat(); }, 3, {}),
      Case("MPause", [] { S::MPause(); }, 85, {}),
      Case("MResume", [] { S::MResume(); }, 114, {}),
      Case("DongBoTaiKhoan", [] { S::DongBoTaiKhoan("fb-uid", "fb-token"); }, 198,
           {{1, Str("fb-uid")}, {2, Str("fb-token")}})
          .Encrypted(),
      Case("GuiDangKyNoti", [] { S::GuiDangKyNoti("push-tok"); }, 171,
           {{1, Str("push-tok")}, {2, Byte(kOs)}}),
      Case("XemThongTinCaNhan", [] { S::XemThongTinCaNhan(); }, 31, {}),
      Case("MCapNhatThongTin", [] { S::MCapNhatThongTin(1, "01/02/1990", "a@b.vn", "0901"); }, 89,
           {{2, Str("01/02/1990")},
            {1, Byte(1)},
            {4, Str("")},
            {5, Str("a@b.vn")},
            {3, Str("0901")}}),
      Case("ThayDoiMK", [] { S::ThayDoiMK("old", "new"); }, 88, {{1, Str("old")}, {2, Str("new")}})
          .Encrypted(),
      Case("DoiTenHienThi", [] { S::DoiTenHienThi("An"); }, 103, {{1, Str("An")}}),
      Case("MAvatar",
           [] {
             // The first value is above 127, so it arrives intact only if the data is handled as
             // unsigned bytes.
             S::MAvatar({0x89, 'P', 'N', 'G'});
           },
           4, {{1, Bytes({0x89, 'P', 'N', 'G'})}}),
      Case("ThayAvarta", [] { S::ThayAvarta("3"); }, 87, {{1, Str("3")}}),
      Case("LuuCaiDat", [] { S::LuuCaiDat(true, false, true, false, true, false, true, false); },
           42,
           {{1, Bool(true)},
            {2, Bool(false)},
            {3, Bool(true)},
            {4, Bool(false)},
            {5, Bool(true)},
            {6, Bool(false)},
            {7, Bool(true)},
            {8, Bool(false)}}),

      // Lobby, games and tables.
      Case("VaoGame(GTaiXiu)", [] { S::VaoGame(G::GTaiXiu); }, 14, {{1, Byte(5)}})
          .Trace({"gate", "send:14"}),
      Case("VaoGame(GPhom)", [] { S::VaoGame(G::GPhom); }, 14, {{1, Byte(20)}}),
      Case("LayDSMucCuoc", [] { S::LayDSMucCuoc(G::GTLMN); }, 6, {{1, Byte(1)}})
          .Trace({"send:6", "analytics:VaoSanhGame"})
          .Analytics({"VaoSanhGame", {{"Game", "GTLMN"}}}),
      Case("ChoiNgay", [] { S::ChoiNgay(G::GSam); }, 19, {{1, Byte(9)}}),
      Case("TaoBanChoi", [] { S::TaoBanChoi(G::GPoker, 5000, 5); }, 8,
           {{1, Byte(2)}, {2, I64(5000)}, {3, I32(5)}}),
      Case("MJoinBoard", [] { S::MJoinBoard(G::GMauBinh, 1000); }, 9,
           {{1, Byte(8)}, {2, I64(1000)}})
          .Trace({"gate", "send:9"}),
      Case("VaoBanTheoID", [] { S::VaoBanTheoID(G::GChan, 321, "pw"); }, 9,
           {{1, Byte(22)}, {3, I32(321)}, {4, Str("pw")}})
          .Trace({"gate", "send:9", "analytics:VaoBan"})
          .Analytics({"VaoBan", {{"Game", "GChan"}}}),
      Case("ThoatRoom", [] { S::ThoatRoom(); }, 174, {}),
      Case("XemSuKien", [] { S::XemSuKien(KieuXemThongBaoSK::QuaTang); }, 10,
           {{1, Str(kPackage)}, {2, Byte(2)}}),
      Case("TatBatThongBao", [] { S::TatBatThongBao(true); }, 11, {{1, Bool(true)}}),
      Case("XemXepHang", [] { S::XemXepHang(1); }, 77, {{1, Byte(1)}}),
      Case("XemThongTinTop", [] { S::XemThongTinTop(4242); }, 207, {{1, I32(4242)}}),
      Case("XemHoanPhe", [] { S::XemHoanPhe(); }, 175, {}),
      Case("MoRuongThuong", [] { S::MoRuongThuong(3); }, 197, {{1, I32(3)}}),
      Case("XemMaThuongTheCao", [] { S::XemMaThuongTheCao(); }, 182, {}),
      Case("VaoMiniGame", [] { S::VaoMiniGame(G::GVQMM); }, 65, {{1, Byte(10)}}),
      Case("XemQuangCao", [] { S::XemQuangCao(LoaiQuangCao::VQMMMienPhi); }, 199,
           {{1, Byte(kOs)}, {2, Byte(2)}}),

      // Friends, invitations and mail.
      Case("LayDSBanBe", [] { S::LayDSBanBe(); }, 75, {}),
      Case("XemThongTinBanBe", [] { S::XemThongTinBanBe(77); }, 76, {{1, I32(77)}}),
      Case("GuiLoiMoiKetBan", [] { S::GuiLoiMoiKetBan(5); }, 33, {{1, I32(5)}}),
      Case("HuyKetBan", [] { S::HuyKetBan(6); }, 35, {{1, I32(6)}}),
      Case("LayDSMoiChoi", [] { S::LayDSMoiChoi(1); }, 36, {{1, Byte(1)}}),
      Case("MoiChoi",
           [] {
             // The whole list travels as one integer array under key 1, not as one key or one
             // request per player.
             S::MoiChoi({1, 2, 3});
           },
           39, {{1, I32s({1, 2, 3})}}),
      Case("TuChoiMoiChoi", [] { S::TuChoiMoiChoi(true); }, 40, {{1, Bool(true)}}),
      Case("GuiThu", [] { S::GuiThu("title", "content"); }, 78,
           {{1, Str("title")}, {2, Str("content")}}),
      Case("DocThu", [] { S::DocThu("m1"); }, 101, {{1, Str("m1")}}),
      Case("XoaThu", [] { S::XoaThu("m2"); }, 79, {{1, Str("m2")}}),
      Case("XemHopThu", [] { S::XemHopThu(1); }, 80, {{1, Byte(1)}}),

      // Payments, exchange and gift codes.
      Case("ThanhToanIAP", [] { S::ThanhToanIAP("gold_1", "receipt", "key", "tx"); }, 5,
           {{1, Byte(kStore)},
            {2, Str("gold_1")},
            {3, Str("receipt")},
            {7, Str(kPackage)},
            {4, I32(kPurchaseUid)},
            {8, I32(2)}}),
      Case("NapThe", [] { S::NapThe(NhaMangNap::MB, "serial-1", "pin-1", 50000); }, 204,
           {{1, Byte(2)}, {2, Str("serial-1")}, {3, Str("pin-1")}, {4, I32(50000)}})
          .Encrypted(),
      Case("XemKhuyenMai", [] { S::XemKhuyenMai(2); }, 92, {{1, Byte(2)}}),
      Case("XemTBBaoTriThe", [] { S::XemTBBaoTriThe(); }, 96, {}),
      Case("LayDSTheCao", [] { S::LayDSTheCao(); }, 208, {}),
      Case("DoiTheCao", [] { S::DoiTheCao(100000, MaDichVu::VNP, "prod-1"); }, 212,
           {{1, I64(100000)}, {2, Byte(2)}, {3, Str("prod-1")}}),
      Case("LayDSDoiThuong", [] { S::LayDSDoiThuong(); }, 209, {}),
      Case("LayLichSuGD", [] { S::LayLichSuGD(2); }, 210, {{1, I32(2)}}),
      Case("XemChiTietLichSu", [] { S::XemChiTietLichSu(9000000000); }, 211,
           {{1, I64(9000000000)}}),
      Case("NapTheVaoGameTheoMaDoiThuong", [] { S::NapTheVaoGameTheoMaDoiThuong(9000000001); }, 216,
           {{1, I64(9000000001)}}),
      Case("HienMaThe", [] { S::HienMaThe(9000000002); }, 215, {{1, I64(9000000002)}}),
      Case("MNhapMaGiftCode", [] { S::MNhapMaGiftCode("GIFT"); }, 82, {{1, Str("GIFT")}}),
      Case("XemGiftCode", [] { S::XemGiftCode(); }, 83, {}),

      // Common table actions.
      Case("DaVaoBan", [] { S::DaVaoBan(); }, 16, {}),
      Case("SanSang", [] { S::SanSang(); }, 17, {}),
      Case("BDGame", [] { S::BDGame(true); }, 18, {{1, Bool(true)}}),
      Case("MThoatBanChoi", [] { S::MThoatBanChoi(); }, 28, {}),
      Case("HuyDKThoatBanChoi", [] { S::HuyDKThoatBanChoi(); }, 84, {}),
      Case("MDungLen", [] { S::MDungLen(); }, 37, {}),
      Case("ChonViTriNgoi", [] { S::ChonViTriNgoi(20000, 3); }, 41, {{1, I32(3)}, {3, I64(20000)}}),
      Case("MChat", [] { S::MChat("hi"); }, 13, {{3, Str("hi")}}),
      Case("SuDungDaoCuGiaoLuu", [] { S::SuDungDaoCuGiaoLuu(7, 1001); }, 34,
           {{2, I32(1001)}, {3, I32(7)}})
          .Trace({"send:34", "panel"}),
      Case("MXemThongTinNCCungBan", [] { S::MXemThongTinNCCungBan(55); }, 32, {{1, I32(55)}}),
      Case("ThayVatPhamTrongBan", [] { S::ThayVatPhamTrongBan(12); }, 86, {{1, I32(12)}}),
      Case("ThietLapBanChoi", [] { S::ThietLapBanChoi(true, false); }, 102,
           {{1, Bool(true)}, {2, Bool(false)}}),
      Case("LayDsNcTrongBan",
           [] {
             // Same form as MoiChoi: one array under one key, with the order of the ids kept.
             S::LayDsNcTrongBan({4, 5});
           },
           99, {{1, I32s({4, 5})}}),

      // Poker, Lieng and Xi To.
      Case("HienBaiThangEarlyWin", [] { S::HienBaiThangEarlyWin(); }, 63, {}),
      Case("TayBaiXiTo", [] { S::TayBaiXiTo(33); }, 71, {{1, I32(33)}}),

      // Mau Binh.
      Case("XepBaiMauBinh", [=] { S::XepBaiMauBinh(1, h1, h2, h3); }, 73,
           {{2, Byte(1)}, {3, I32s(h1)}, {4, I32s(h2)}, {5, I32s(h3)}}),
      Case("GuiBaoBinh", [=] { S::GuiBaoBinh(true, h1, h2, h3); }, 172,
           {{1, Bool(true)}, {2, I32s(h1)}, {3, I32s(h2)}, {4, I32s(h3)}}),

      // Chan.
      Case("MoNoc", [] { S::MoNoc(); }, 120, {}),
      Case("CuaDuoi", [] { S::CuaDuoi(); }, 121, {}),
      Case("Chiu", [] { S::Chiu(); }, 122, {}),
      Case("BoChiu", [] { S::BoChiu(); }, 127, {}),
      Case("BoU", [] { S::BoU(); }, 128, {}),
      Case("BaoU", [] { S::BaoU(); }, 129, {}),
      Case("XemNoc", [] { S::XemNoc(); }, 131, {}),
      Case("XemThietLap", [] { S::XemThietLap(); }, 133, {}),
      Case("XemGaDiem", [] { S::XemGaDiem(); }, 158, {}),
      Case("DanhBaiChan", [] { S::DanhBaiChan("2v"); }, 21, {{47, Str("2v")}}),
      Case("TraCua", [] { S::TraCua("3c"); }, 130, {{47, Str("3c")}}),
      Case("AnBai", [] { S::AnBai("4v"); }, 25, {{48, Str("4v")}}),
      Case("XuongCuoc", [] { S::XuongCuoc("thong"); }, 125, {{56, Str("thong")}}),
      Case("HoanThanhBocCai", [] { S::HoanThanhBocCai(3); }, 126, {{42, Byte(3)}}),
      Case("CaiDatBanChoiChan", [chan_settings] { S::CaiDatBanChoiChan(chan_settings); }, 132,
           {{2, Bool(false)},
            {3, Str("")},
            {7, I32(1)},
            {5, I32(0)},
            {9, I32(2)},
            {8, I32(1)},
            {10, I32(0)},
            {11, I32(1)},
            {6, I32(1001)}}),

      // Ba Cay, Bai Cao and Xi Dach.
      Case("GopGa", [] { S::GopGa(); }, 117, {}),
      Case("LatBai", [] { S::LatBai(); }, 118, {}),
      Case("RutThemBaiXiDach", [] { S::RutThemBaiXiDach(); }, 150, {}),
      Case("DangXiDach", [] { S::DangXiDach(true); }, 151, {{1, Bool(true)}}),
      Case("XetXiDach", [] { S::XetXiDach(8); }, 152, {{1, I32(8)}}),
      Case("XetHetXiDach", [] { S::XetHetXiDach(); }, 153, {}),

      // Bet tables: three bets under one command, each with its own keys.
      Case("DatCuocXocDia", [] { S::DatCuocXocDia(5000, Cua::Chan); }, 59,
           {{35, I64(5000)}, {24, Byte(4)}}),
      Case("DatCuocBauCua", [] { S::DatCuocBauCua(2000, Cua::Tom); }, 59,
           {{32, I64(2000)}, {24, Byte(14)}}),
      Case("DatCuocBaccarat", [] { S::DatCuocBaccarat(1000, CuaBaccarat::Tie); }, 59,
           {{2, I64(1000)}, {1, Byte(2)}}),
      Case("BanCua", [] { S::BanCua(Cua::CaiCanCua); }, 57, {{31, Byte(11)}}),
      Case("MuaCua", [] { S::MuaCua(); }, 58, {}),
      Case("DatLaiCuoc", [] { S::DatLaiCuoc(); }, 67, {}),
      Case("GapDoiDatCuoc", [] { S::GapDoiDatCuoc(); }, 68, {}),
      Case("DangKyLamCaiXocDia", [] { S::DangKyLamCaiXocDia(); }, 56, {}),
      Case("XemLichSuBauCua", [] { S::XemLichSuBauCua(); }, 105, {}),

      // Mini-games.
      Case("MoTaiXiu", [] { S::MoTaiXiu(); }, 143, {}),
      Case("DatCuocTaiXiuMoi", [] { S::DatCuocTaiXiuMoi(CuaTaiXiu::Xiu, 10000); }, 144,
           {{1, I32(2)}, {2, I64(10000)}}),
      Case("ThoatTaiXiu", [] { S::ThoatTaiXiu(); }, 145, {}),
      Case("XemLichSuTaiXiu", [] { S::XemLichSuTaiXiu(); }, 146, {}),
      Case("XemXepHangTaiXiu", [] { S::XemXepHangTaiXiu(); }, 147, {}),
      Case("QuayVQMM", [] { S::QuayVQMM(); }, 70, {})
          .Trace({"send:70", "analytics:VQMM_2"})
          .Analytics({"VQMM_2", {{"SoXu", "1234567890123"}}}),
      Case("MuaLuotChoiVQMM", [] { S::MuaLuotChoiVQMM(2); }, 69, {{1, I32(2)}}),
      Case("ThoatMiniGame", [] { S::ThoatMiniGame(G::GVQMM); }, 157, {{1, Byte(10)}}),
      Case("ChonKieuCuocOanTuTi", [] { S::ChonKieuCuocOanTuTi(KieuCuocOanTuTi::Bua); }, 166,
           {{1, I32(2)}}),
      Case("RandomKieuCuocOanTuTi", [] { S::RandomKieuCuocOanTuTi(); }, 167, {}),
      Case("TrangThaiCuocOanTuTi", [] { S::TrangThaiCuocOanTuTi(false); }, 173, {{1, Bool(false)}}),
      Case("ChoiJackPot", [] { S::ChoiJackPot(500); }, 66, {{1, I64(500)}}),
      Case("XemDSTopTrungThuongJackpot", [] { S::XemDSTopTrungThuongJackpot(); }, 156, {}),
      Case("XemDSTrungGiaiJackPot", [] { S::XemDSTrungGiaiJackPot(); }, 104, {}),
  };
}

// Gives each test known session, localization and device values, and recorders for everything a
// builder does. A test reads sent_ for the requests, trace_ for the order of effects and
// analytics_ for the full events.
class SendDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each line is a key and two language columns separated by tabs. Both columns hold the same
    // text, so the result does not depend on the current language.
    platform::ui::Localization::Instance().LoadText(
        std::string("Version\t") + kVersion + "\t" + kVersion + "\nCPID\t" + kCpid + "\t" + kCpid +
        "\nAppID\t" + kAppId + "\t" + kAppId + "\nPackageName\t" + kPackage + "\t" + kPackage +
        "\n");
    // Sends go into the same trace that the hooks below write to. That shared list is what makes
    // the order of a send and its side effects comparable.
    testing::InstallRecordingPeers(&sent_, &trace_);
    core::UserInfor::getInst().GUID = kGuid;
    core::UserInfor::getInst().SoTien = kGold;
    // The builders read these fields when they are called and not from arguments, so they must be
    // filled before the first builder runs.
    core::LopLuuTruChung& session = core::LopLuuTruChung::getInst();
    session.hedieuhanh = HeDieuHanh::IOS;
    session.StoreTT = kStore;
    session.IDThanhToan = kPurchaseUid;
    // This is the value that ThanhToanIAP is expected to send as the 32-bit 2 under key 8.
    session.Purchared_Type = PurchaseType::Subscription;
    RequestHooks& hooks = RequestHooks::Current();
    hooks.device = [] { return DeviceInfo{kModel, kDeviceName, kOsInfo, kUniqueId}; };
    // The gate's hook fires after the store's flag is set, so "gate" in the trace means both.
    hooks.on_seating_gate_set = [this] {
      // Checked inside the hook, because after the builder has returned it could no longer be seen
      // whether the flag or the hook came first.
      EXPECT_TRUE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
      trace_.push_back("gate");
    };
    // The hook runs after the request has gone out: the case for SuDungDaoCuGiaoLuu expects
    // send:34 and then panel.
    hooks.on_thrown_items_sent = [this] { trace_.push_back("panel"); };
    hooks.on_analytics = [this](const AnalyticsEvent& e) {
      // Only the name goes into the trace, to fix the position; the event with its parameters is
      // kept separately for an exact comparison.
      trace_.push_back("analytics:" + e.name);
      analytics_.push_back(e);
    };
  }
  void TearDown() override {
    // SetUp replaced texts in the shared localization instance, so the project's own files are
    // loaded again for whatever runs next.
    platform::ui::Localization::Instance().LoadFile(std::filesystem::path(CASINO_SOURCE_ROOT) /
                                                    "assets" / "localization");
  }
  void Clear() {
    // The gate flag lives in the session and not in a recorder. Without this reset, one VaoGame
    // would leave it set and fail every later case that expects no gate.
    core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false;
    sent_.clear();
    trace_.clear();
    analytics_.clear();
  }

  // The context goes first at tear-down: its peers and hooks point into the members above it.
  std::vector<SentOperation> sent_;
  std::vector<std::string> trace_;
  std::vector<AnalyticsEvent> analytics_;
  core::ScopedAppContext context_;
};

// Every builder: its command, each key with its exact type (and nothing else), the connection,
// plain or encrypted, and its side effects in order.
TEST_F(SendDataTest, EveryBuilderSendsItsCommandKeysTypesAndSideEffects) {
  for (const Case& c : AllBuilders()) {
    SCOPED_TRACE(c.name);
    // Cases share one fixture, so the recorders must be empty for the index 0 and the size check
    // below to mean this case.
    Clear();
    c.call();
    // One builder call is one request. ASSERT ends the whole test here, since the next line could
    // otherwise read an empty list; SCOPED_TRACE names the case.
    ASSERT_EQ(sent_.size(), 1u);
    const SentOperation& op = sent_[0];
    EXPECT_EQ(op.connection, c.connection);
    EXPECT_EQ(op.operation_code, 200);
    EXPECT_TRUE(op.reliable);
    EXPECT_EQ(op.channel, 0);
    EXPECT_EQ(op.encrypt, c.encrypted);

    ParameterTable expected = TableOf(c.keys);
    // Added here once for all cases, with the 32-bit type that Peer gives to key 0.
    expected.Set(0, I32(c.code));
    // The tables are compared as a whole, so an extra key, a missing key and a value of another
    // integer width all fail. Both tables are printed, since the comparison alone would not say
    // which key differs.
    EXPECT_EQ(op.parameters, expected)
        << "sent     " << op.parameters.DebugString() << "\nexpected " << expected.DebugString();

    // A case without its own trace must do nothing but send: MKetNoiLai with code 30 expects
    // exactly send:30.
    const std::vector<std::string> expected_trace =
        c.trace.empty() ? std::vector<std::string>{"send:" + std::to_string(c.code)} : c.trace;
    EXPECT_EQ(trace_, expected_trace);
    EXPECT_EQ(analytics_, c.analytics);
    // Derived from the trace, so a case states its gate in one place only. VaoGame lists gate and
    // must leave the flag set; LayDSMucCuoc does not and must leave it clear.
    const bool gate_expected =
        std::find(expected_trace.begin(), expected_trace.end(), "gate") != expected_trace.end();
    EXPECT_EQ(core::LopLuuTruChung::getInst().ChuaDuocVaoBan, gate_expected);
  }
}

// The game-server codes that the builders send are exactly the client's request codes, apart from
// the codes that tables send with tables of their own (22, 23, 24, 43, 48, 55).
TEST_F(SendDataTest, BuildersSendExactlyTheClientsRequestCodes) {
  // Kept apart because the same number means different commands on the two connections: 2 is
  // MRegister on the master but MLoginTaiKhoan on the game server.
  std::set<int32_t> game_codes, master_codes;
  for (const Case& c : AllBuilders()) {
    Clear();
    c.call();
    ASSERT_EQ(sent_.size(), 1u) << c.name;
    // The optional can be read directly, since Peer has written the code under key 0 as a 32-bit
    // integer and the ASSERT above guarantees an entry.
    const int32_t code = *sent_[0].parameters.Get<int32_t>(0);
    (sent_[0].connection == Connection::kGame ? game_codes : master_codes).insert(code);
  }
  std::set<int32_t> expected;
  // Both ends are included, so {2, 6} stands for five codes and {21, 21} for one. Together the
  // ranges hold 112 codes.
  const std::vector<std::pair<int32_t, int32_t>> ranges = {
      {2, 6},     {8, 11},    {13, 14},   {16, 19},   {21, 21},   {25, 25},   {28, 28},
      {30, 37},   {39, 42},   {56, 59},   {63, 63},   {65, 71},   {73, 73},   {75, 80},
      {82, 89},   {92, 92},   {96, 96},   {99, 99},   {101, 105}, {114, 114}, {117, 118},
      {120, 122}, {125, 133}, {143, 147}, {150, 153}, {156, 158}, {166, 167}, {171, 175},
      {182, 182}, {197, 199}, {204, 204}, {207, 212}, {215, 216}};
  for (auto [first, last] : ranges) {
    for (int32_t code = first; code <= last; ++code) expected.insert(code);
  }
  // Equality works in both directions: a code without a builder fails, and so does a builder with
  // a code outside the ranges.
  EXPECT_EQ(game_codes, expected);
  EXPECT_EQ(master_codes, (std::set<int32_t>{1, 2, 3}));

  // With the codes that tables send themselves, the client sends 118 game-server codes.
  std::set<int32_t> all = game_codes;
  // A set ignores what it already holds, so 112 + 6 = 118 comes out only if none of these six is
  // also sent by a builder.
  all.insert({22, 23, 24, 43, 48, 55});
  EXPECT_EQ(all.size(), 118u);
}

// The three requests share a command, so the keys are what separates them: the amount is under 35,
// 32 or 2, and the chosen bet under 24, 24 or 1.
TEST_F(SendDataTest, TheThreeBetTablesBetUnderCommand59WithTheirOwnKeys) {
  SendData::DatCuocXocDia(100, Cua::Le);
  SendData::DatCuocBauCua(200, Cua::XapBa);
  SendData::DatCuocBaccarat(300, CuaBaccarat::PlayerPair);
  ASSERT_EQ(sent_.size(), 3u);
  // A set of sets ignores the order of the sends. Two builders with the same keys would collapse
  // into one entry and fail the comparison.
  std::set<std::set<uint8_t>> key_sets;
  for (const SentOperation& op : sent_) {
    EXPECT_EQ(op.parameters.Get<int32_t>(0), 59);
    std::set<uint8_t> keys;
    for (const auto& [key, value] : op.parameters) keys.insert(key);
    key_sets.insert(keys);
  }
  EXPECT_EQ(key_sets, (std::set<std::set<uint8_t>>{{0, 35, 24}, {0, 32, 24}, {0, 2, 1}}));
  // The bets are sent as single bytes under the key of each table; reading them as uint8_t checks
  // the type along with the number.
  EXPECT_EQ(sent_[0].parameters.Get<uint8_t>(24), 5);
  EXPECT_EQ(sent_[1].parameters.Get<uint8_t>(24), 19);
  EXPECT_EQ(sent_[2].parameters.Get<uint8_t>(1), 4);
}

// The build values follow the localization table at the moment each request is built.
TEST_F(SendDataTest, BuildValuesAreReadWhenTheRequestIsBuilt) {
  // Sent with the values from SetUp, before the table changes, so the two requests can be
  // compared.
  SendData::GuiThongTinThietBiMaster();
  // PackageName is left out because this request does not carry it.
  platform::ui::Localization::Instance().LoadText(
      "Version\t2.0.0\t2.0.0\nCPID\tcp2\tcp2\nAppID\tapp2\tapp2\n");
  SendData::GuiThongTinThietBiMaster();
  ASSERT_EQ(sent_.size(), 2u);
  // The first request keeps the old version, so a later change of the table does not reach what
  // was already built.
  EXPECT_EQ(sent_[0].parameters.Get<std::string>(5), kVersion);
  EXPECT_EQ(sent_[1].parameters.Get<std::string>(5), "2.0.0");
  EXPECT_EQ(sent_[1].parameters.Get<std::string>(1), "cp2");
  EXPECT_EQ(sent_[1].parameters.Get<std::string>(2), "app2");
}

// Before the hooks are wired (and before sign-in fills the records), builders still send, with
// empty values; the seating gate does not depend on any hook.
TEST(SendDataUnwiredTest, UnwiredHooksGiveEmptyValuesAndTheGateStillShuts) {
  // A plain TEST with its own context, so none of the hooks and session values from the fixture's
  // SetUp are in place.
  core::ScopedAppContext context;
  std::vector<SentOperation> sent;
  // No trace is passed; with the default null pointer the senders only fill the log.
  testing::InstallRecordingPeers(&sent);
  SendData::MKetNoiLai();
  // Sets the gate flag checked below. With no hook installed, the flag can only come from the
  // builder itself.
  SendData::VaoGame(EnumGameId::GTaiXiu);
  SendData::QuayVQMM();
  SendData::GuiThongTinThietBiMaster();
  // The order of the calls fixes the indexes used below: 0 is MKetNoiLai and 3 is the device
  // report.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_TRUE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_EQ(sent[0].parameters.Get<std::string>(1), "");
  EXPECT_EQ(sent[3].parameters.Get<std::string>(3), "");  // device id
  EXPECT_EQ(sent[3].parameters.Get<std::string>(6), "");  // device model
}

TEST(SendDataAssetsTest, TheProjectLocalizationHoldsTheBuildValues) {
  // A local table and not the shared instance, so texts loaded by other tests cannot stand in for
  // a key that the project files lack.
  platform::ui::Localization table;
  ASSERT_TRUE(
      table.LoadFile(std::filesystem::path(CASINO_SOURCE_ROOT) / "assets" / "localization"));
  // The same four keys that the fixture replaces with test values; here they must come from the
  // project's files.
  for (const char* key : {"Version", "CPID", "AppID", "PackageName"}) {
    SCOPED_TRACE(key);
    // Checked before the texts are read, so a missing key is reported as missing and ends the
    // test.
    ASSERT_TRUE(table.Has(key));
    EXPECT_FALSE(table.Get(key, platform::ui::Language::kVietnamese).empty());
    EXPECT_FALSE(table.Get(key, platform::ui::Language::kEnglish).empty());
  }
}

}  // namespace
}  // namespace net
