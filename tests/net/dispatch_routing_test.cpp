// Every route of the game-server dispatcher, as one table: for each (kind, tag), what the player's
// client does with the message when every condition is met, and what it does when the seating gate
// is shut, the scene is not the lobby, the panel is absent or the board is of another kind. Every
// (kind, tag) that the table does not list must do nothing at all.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/session/pending_purchases.h"
#include "net/command_codes.h"
#include "net/dispatch/parser_data_recive.h"
#include "net/dispatch_fakes.h"
#include "platform/localization/localization.h"

namespace net {
namespace {

using platform::messaging::ParameterTable;
using platform::messaging::Value;
using platform::ui::Localize;
using testing::BoardKind;
using testing::Calls;
using H = HanhDong;

// Chooses which overload of Parser_DataRecive::parse RunRow calls: EventData for kEvent,
// OperationResponse for kResponse. The same tag may be routed for both kinds with different
// outcomes, so a route is identified by the pair and not by the tag alone.
enum class Kind { kEvent, kResponse };
// How the route is gated, as the player sees it.
enum class G { kSeated, kAlways, kLobbyScene };

// Builds the payload of a row. Key 0 is left out here because RunRow puts the tag there, so a
// row's own keys start at 1. Rows spell out the width of their numbers, as in int32_t{5} or
// int64_t{9000000000}, since the Value is built from exactly that type; the second number would
// not fit in 32 bits.
ParameterTable Params(std::initializer_list<std::pair<uint8_t, Value>> entries) {
  ParameterTable t;
  for (const auto& [key, value] : entries) t.Set(key, value);
  return t;
}

// Yields the line the fakes are expected to record for a banner. The text is looked up while
// Rows() builds the table, before RunRow creates its world, so both sides have to see the same
// language for the strings to match.
std::string Banner(std::string_view key) { return "banner.SetContentShow " + Localize(key); }
// Covers only toasts whose text comes from a key and whose line ends in 1.0. A toast that differs
// in either respect is written out whole in its row, as in the MoTaiXiu row, which ends in 2.0.
std::string Toast(std::string_view key) { return "toast " + Localize(key) + " 1.0"; }

// One route and what it must do. Rows are filled by position, so the order of the fields is part
// of the table's format: a row that needs a late field has to give every earlier one, as the Chan
// rows do with {}, 0, {}, {} before the board kind. A new field belongs at the end, or each row
// that reaches past it must change.
struct Row {
  // Together with the tag this must be unique in the table; the main test reports a pair that
  // appears twice.
  Kind kind;
  // Sent as an int32_t under key 0 of the parameters.
  H tag;
  // A row has one gate only. The kLobbyScene rows are also run with the seating gate shut and must
  // still act, so a route held back by both conditions cannot be described with these values.
  G gate;
  // The complete list of recorded calls in order. It is compared for equality, so an extra call or
  // a swapped pair fails just as an absent call does. An empty list means that no call may be
  // recorded, which is normal for rows that check `effect` instead.
  Calls expected;
  // Holds everything but the tag. Left empty when the route can be checked without any payload.
  ParameterTable params = {};
  // Reaches the dispatcher for responses only, since EventData is built without a return code.
  // Several routes choose their message by it: the NhapGiftCode row sends 5 to get the banner for
  // a wrong code.
  int16_t return_code = 0;
  // A panel whose absence changes the outcome to `absent_expected`.
  std::string panel = {};
  // Compared only when `panel` is set. The default means that the whole message is dropped without
  // the panel; a row fills it in when part of the work goes on. HuyKetBan, for example, still
  // shows its banner and loses only the XoaBan call.
  Calls absent_expected = {};
  // The board the route needs; rows that reach a board do nothing without one.
  BoardKind board = BoardKind::kTable;
  // For routes whose effect is on the session rather than a call.
  std::function<void()> setup = {};
  // Asked after the message has been parsed and while the world of that run still exists. It
  // complements `expected`, which is compared for these rows as well.
  std::function<bool()> effect = {};
};

// Labels the failures of a row, since all rows share one test body. The response row of DanhBai,
// whose tag is 21, is reported as "response 21".
std::string Name(const Row& row) {
  return std::string(row.kind == Kind::kEvent ? "event " : "response ") +
         std::to_string(static_cast<int>(row.tag));
}

constexpr Kind kEv = Kind::kEvent;
constexpr Kind kRs = Kind::kResponse;

// Builds the table anew on each call. The initializer holds the lines as the handlers cause them,
// and the loop at the end completes those that show a box, so the expectations are final only when
// the function returns.
std::vector<Row> Rows() {
  // These two names refer to the functions themselves, not to their results. The lambdas below
  // therefore call getInst when they run and reach the session of the current run. Calling it here
  // would tie them to whatever existed while the table was being built.
  auto& session = core::LopLuuTruChung::getInst;
  auto& user = core::UserInfor::getInst;
  std::vector<Row> rows = {
      // ---- Table messages to the current board ----
      {kEv, H::VaoBan, G::kSeated, {"board.Event_OtherPlayerJoin"}},
      {kEv, H::ChatRoom, G::kSeated, {"board.ChatGame"}},
      {kEv, H::SanSang, G::kSeated, {"board.NguoiChoiSanSang 7"}, Params({{1, int32_t{7}}})},
      {kEv, H::BDGame, G::kSeated, {"board.Event_StartGame"}},
      {kEv, H::BDVongChoiMoi, G::kSeated, {"board.Event_BatDauVongChoiMoi"}},
      {kEv, H::DanhBai, G::kSeated, {"board.Event_DanhBai"}},
      {kEv, H::HaPhom, G::kSeated, {"board.HaPhom"}},
      {kEv, H::GuiBai, G::kSeated, {"board.GuiBai"}},
      {kEv, H::BocBaiMoi, G::kSeated, {"board.BocBaiMoiEvent"}},
      {kEv, H::AnBai, G::kSeated, {"board.AnBaiEvent"}},
      {kEv, H::ChiaBai, G::kSeated, {"board.Event_ChiaBai"}},
      {kEv, H::ThayDoiChuBan, G::kSeated, {"board.Event_ThayDoiChuBan"}},
      {kEv, H::ThoatBanChoi, G::kSeated, {"board.NguoiChoiThoatBanEvent"}},
      {kEv, H::TinhKetQua, G::kSeated, {"board.Event_TinhKetQuaVanChoi"}},
      {kEv, H::DungDaoCuGiaoLuu, G::kSeated, {"board.SuDungDaoCuGiaoLuu"}},
      {kEv, H::DungLen, G::kSeated, {"board.NguoiChoiDungDay"}},
      {kEv, H::BoLuot, G::kSeated, {"board.BoLuot"}},
      {kEv, H::TinhKQVongDacBiet, G::kSeated, {"board.TinhKetQuaVongDacBiet"}},
      {kEv, H::KetThucVanDau, G::kSeated, {"board.KetThucVanDau"}},
      {kEv, H::EarlyWin, G::kSeated, {"board.ToiTrang"}},
      {kEv, H::DatCuoc, G::kSeated, {"board.DatCuocEvent"}},
      {kEv, H::DemNguocVaoVanMoi, G::kSeated, {"board.Event_DemNguocVaoVanMoi"}},
      {kEv, H::CaiCanCua, G::kSeated, {"board.CaiCanCuaEvent"}},
      {kEv, H::TungXucXac, G::kSeated, {"board.HanhDongTungXucXac"}},
      {kEv, H::DatCuaTaiXiu, G::kSeated, {"board.DatCuaTaiXiu"}},
      {kEv, H::KetThucTungXucXac, G::kSeated, {"board.KetThucTungXucXac"}},
      {kEv, H::DemNguocBaoSam, G::kSeated, {"board.DemNguocBaoSam"}},
      {kEv, H::BaoSam, G::kSeated, {"board.NguoiChoiBaoSam"}},
      {kEv, H::BanCua, G::kSeated, {"board.BanCua"}},
      {kEv, H::MuaCua, G::kSeated, {"board.MuaCua"}},
      {kEv, H::DatCuaXocDia, G::kSeated, {"board.DatCuaXocDia"}},
      {kEv, H::MoBat, G::kSeated, {"board.MoBat"}},
      {kEv, H::ChonNguoiLamCai, G::kSeated, {"board.ChonNguoiLamCaiXocDia"}},
      {kEv, H::XocDia, G::kSeated, {"board.HanhDongXocDia"}},
      {kEv, H::HienBaiThangEarlyWin, G::kSeated, {"board.HienBaiThangToiTrang"}},
      {kEv, H::DatLaiCuoc, G::kSeated, {"board.DatLaiCuoc"}},
      {kEv, H::GapDoiDatCuoc, G::kSeated, {"board.GapDoiDatCuoc"}},
      {kEv, H::TayBaiXiTo, G::kSeated, {"board.TayBaiXiTo"}},
      {kEv, H::XepBaiMauBinh, G::kSeated, {"board.XepBaiMauBinh"}},
      {kEv, H::ThayVatPhamTrongBan, G::kSeated, {"board.DoiVatPhamTrongBan"}},
      {kEv,
       H::ThayAvatarTrongBan,
       G::kSeated,
       {"board.DoiAnhDDTrongBan 5 a.png"},
       Params({{1, int32_t{5}}, {2, "a.png"}})},
      {kEv,
       H::ThayDoiGoldTrongBan,
       G::kSeated,
       {"board.ThayDoiGoldTrongBan 5 9000000000"},
       Params({{1, int32_t{5}}, {2, int64_t{9000000000}}})},
      {kEv, H::CapNhatThongTinBan, G::kSeated, {"board.ThayDoiThongTinBanChoi"}},
      {kEv,
       H::ThietLapBanChoi,
       G::kSeated,
       {"board.ThayDoiLuatChoi true false"},
       Params({{1, true}, {2, false}})},
      {kEv, H::ThayDoiThongTinTKSaiPham, G::kSeated, {"board.ThayDoiThongTinTaiKhoanViPham"}},
      {kEv,
       H::ThayAvartTrongBan,
       G::kSeated,
       {"board.ThayAvaTrongBan 5 3"},
       Params({{1, int32_t{5}}, {2, "3"}})},
      {kEv, H::GopGa, G::kSeated, {"board.GopGaChungEvent"}},
      {kEv, H::LatBai, G::kSeated, {"board.LatBaiEvent"}},
      {kEv, H::BatDauChoiChan, G::kSeated, {"board.BatDauChoiChan"}},
      {kEv, H::MoNoc, G::kSeated, {"board.MoNoc"}},
      {kEv, H::CuaDuoi, G::kSeated, {"board.CuaDuoi"}},
      {kEv, H::Chiu, G::kSeated, {"board.Chiu"}},
      {kEv, H::ChoChiu, G::kSeated, {"board.ChoChiu"}},
      {kEv, H::ChoXuongCuoc, G::kSeated, {"board.ChoXuongCuoc"}},
      {kEv, H::XuongCuoc, G::kSeated, {"board.NCXuongCuoc"}},
      {kEv, H::BoChiu, G::kSeated, {"board.BoChiu"}},
      {kEv, H::BoU, G::kSeated, {"board.BoU"}},
      {kEv, H::TraCua, G::kSeated, {"board.TraCua"}},
      {kEv, H::XemNoc, G::kSeated, {"board.XemNoc"}},
      {kEv, H::CaiDatBanChoiChan, G::kSeated, {"board.CaiDatBanChoiChan 0"}},
      {kEv, H::DatLaiThamSoBanChoi, G::kSeated, {"board.CaiDatBanChoiChan 0"}},
      {kEv, H::VaoGa, G::kSeated, {"board.VaoGaLang"}},
      {kEv, H::ChoU, G::kSeated, {"board.ChoU"}},
      {kEv, H::BiBaoLoi, G::kSeated, {"board.BiBaoLoi"}},
      {kEv, H::HoaCaLang, G::kSeated, {"board.HoaCaLang"}},
      {kEv, H::RutThemBaiXiDach, G::kSeated, {"board.RutThemBaiXiDach"}},
      {kEv, H::DangXiDach, G::kSeated, {"board.DangXiDach"}},
      {kEv, H::XetXiDach, G::kSeated, {"board.XetXiDach"}},
      {kEv, H::XetHetXiDach, G::kSeated, {"board.XetHetXiDach"}},
      {kEv, H::CapNhapTienGaChan, G::kSeated, {"board.CapNhatTienGaEvent"}},
      {kEv, H::CapNhatTrangThaiDanhQuay, G::kSeated, {"board.Event_CapNhatDanhQuay"}},
      {kEv, H::CanCuaXocDia, G::kAlways, {"board.CaiCanCuaXocDia"}},
      {kEv, H::DemNguocChonCuoc, G::kSeated, {"board.DemNguocChonCuoc"}},
      {kEv, H::ThayDoiTrangThaiChonOanTuTi, G::kSeated, {"board.ThayDoiTrangThaiChonOanTuTi"}},

      {kRs, H::VaoBan, G::kAlways, {"board.JoinBoardResponse"}},
      {kRs, H::DanhBai, G::kAlways, {"board.LoiDanhBai"}},
      {kRs, H::HaPhom, G::kSeated, {"board.HaPhom"}},
      {kRs, H::GuiBai, G::kSeated, {"board.GuiBai"}},
      {kRs, H::BocBaiMoi, G::kSeated, {"board.BocBaiMoiRespon"}},
      {kRs, H::AnBai, G::kSeated, {"board.LoiAnBai"}},
      {kRs, H::ChiaBai, G::kSeated, {"board.Response_ChiaBai"}},
      {kRs, H::ThoatBanChoi, G::kAlways, {"board.DangKyThoatBanResponse"}},
      {kRs, H::TinhKetQua, G::kSeated, {"board.Respon_TinhKetQuaVanChoi"}},
      {kRs, H::KetThucVanDau, G::kSeated, {"board.KetThucVanDau"}},
      {kRs, H::DatCuoc, G::kSeated, {"board.DatCuocResponse"}},
      {kRs, H::CaiCanCua, G::kSeated, {"board.CaiCanCua"}},
      {kRs, H::DatCuaTaiXiu, G::kSeated, {"board.DatCua"}},
      {kRs, H::DangKyLamCai, G::kSeated, {"board.DangKyLamCaiXocDia"}},
      {kRs, H::BanCua, G::kSeated, {"board.BanCua"}},
      {kRs, H::DatCuaXocDia, G::kSeated, {"board.DatCuaXocDia"}},
      {kRs, H::HandRankHienTai, G::kSeated, {"board.onHandRank"}},
      {kRs, H::GapDoiDatCuoc, G::kSeated, {"board.GapDoiDatCuoc"}},
      {kRs, H::TayBaiXiTo, G::kSeated, {"board.TayBaiXiTo"}},
      {kRs, H::XepBaiMauBinh, G::kSeated, {"board.XepBaiMauBinh"}},
      {kRs, H::XemLichSuBauCua, G::kSeated, {"board.SetListLichSuBauCua"}},
      {kRs, H::GopGa, G::kSeated, {"board.GopGaChungResponse"}},
      {kRs, H::LatBai, G::kSeated, {"board.LatBaiResponse"}},
      {kRs, H::BaoU, G::kSeated, {"board.LoiBaoU"}},
      {kRs, H::TraCua, G::kSeated, {"board.TraCuaOperation"}},
      {kRs, H::RutThemBaiXiDach, G::kSeated, {"board.RutThemBaiXiDach"}},
      {kRs, H::DangXiDach, G::kSeated, {"board.DangXiDach"}},
      {kRs, H::CapNhapTienGaChan, G::kSeated, {"board.CapNhatTienGaRespon"}},
      {kRs, H::ChonKieuCuocOanTuTi, G::kSeated, {"board.ChonKieuCuocOanTuTi"}},
      {kRs, H::RandomKieuCuocOanTuTi, G::kSeated, {"board.RandomKieuCuoc"}},
      {kRs, H::BaoBinh, G::kSeated, {"board.BaoBinhMauBinh"}},
      // The Chan table's own views, only at a Chan table.
      {kRs, H::XemThietLap, G::kSeated, {"chan.ThayDoi"}, {}, 0, {}, {}, BoardKind::kChan},
      {kRs, H::XemGaDiem, G::kSeated, {"chan.XemCuocGaDiem"}, {}, 0, {}, {}, BoardKind::kChan},

      // ---- Lobby panels and mini-games ----
      {kRs, H::LayDSMucCuoc, G::kAlways, {"Panel_DSChonBanChoi.TaoDSBanChoi"}, {}, 0, "table_list"},
      {kRs,
       H::XemThongTinCaNhan,
       G::kAlways,
       {"lobby.SetBangThongTinCaNhanNC", "Popup_TTCNNguoiChoi.ThietLapThongTinNC"}},
      {kRs,
       H::XemThongTinNguoiChoiCungBan,
       G::kAlways,
       {"lobby.SetBangTTNCCungBan", "Popup_ThongTinCaNhan.ThietLapThongTin"}},
      {kRs,
       H::HuyKetBan,
       G::kAlways,
       {Banner("XOAKETBAN"), "Panel_Friendlist.XoaBan 42"},
       Params({{1, int32_t{42}}}),
       0,
       "friends",
       {Banner("XOAKETBAN")}},
      {kRs,
       H::LayDanhSachMoiChoi,
       G::kAlways,
       {"Panel_DSMoiChoi.ThietLapDSMoiChoi"},
       {},
       0,
       "invite_list"},
      {kRs,
       H::MoiChoi,
       G::kLobbyScene,
       {"Panel_FriendInvite.ThietLapNoiDung"},
       {},
       0,
       "invitation",
       {},
       BoardKind::kTable,
       [user] { user().NhanMoiChoi = true; }},
      {kRs, H::VaoMiniGame, G::kAlways, {"lobby.VaoMiniGame"}},
      {kRs, H::MuaLuotChoiVQMM, G::kAlways, {"Game_VQMM.MuaLuotQuayVQMM"}, {}, 0, "wheel"},
      {kRs, H::QuayVQMM, G::kAlways, {"Game_VQMM.QuayVQMM"}, {}, 0, "wheel"},
      {kRs, H::LayDSBanBe, G::kAlways, {"lobby.SetBangBanBe", "Panel_Friendlist.ThietLapDSBanBe"}},
      {kRs,
       H::XemThongTinBanBe,
       G::kAlways,
       {"lobby.SetBangBanBe", "Panel_Friendlist.LayThongTinChiTietBanBe"}},
      {kRs,
       H::XemXepHang,
       G::kAlways,
       {"lobby.SetBangDSXepHang", "Panel_DSXepHang.ThietLapDSXepHang"}},
      {kRs, H::XoaThu, G::kAlways, {"Popup_ThuGuiNhan.XoaThu"}, {}, 0, "mail"},
      {kRs,
       H::XemHopThu,
       G::kAlways,
       {"lobby.SetBangHopThuGuiNhan", "Popup_ThuGuiNhan.ThietLapNoiDungThu"}},
      {kRs,
       H::XemGiftCode,
       G::kAlways,
       {"Popup_SDGiftCode.ThietLapDSMaThuong"},
       {},
       0,
       "gift_codes"},
      {kRs,
       H::ThongBaoTucThoi,
       G::kAlways,
       {"Popup_TBTucThoi.ThietLapNoiDungThongBaoTucThoi hi 3"},
       Params({{1, "hi"}, {2, int32_t{3}}}),
       0,
       "instant_notice"},
      {kRs,
       H::XemTBBaoTriThe,
       G::kAlways,
       {"Panel_BuyCoinCard.ThietLapThongBaoBaoTriThe"},
       {},
       0,
       "top_up"},
      {kRs,
       H::XemDanhSachNguoiChoiTrongBan,
       G::kAlways,
       {"lobby.SetBangDSNCTrongBan", "PopUp_PlayersInBoard.SetContent"}},
      {kRs,
       H::XemThongTinVIP,
       G::kAlways,
       {"lobby.SetBangThongTinVIP", "Panel_TTVIP.ThietLapThongTinVIP"}},
      {kRs,
       H::MoTaiXiu,
       G::kAlways,
       {"Panel_GameTaiXiu.BatGameTaiXiu"},
       {},
       0,
       "dice",
       {"toast Bàn chơi Tài Xỉu chưa có trong phiên bản này, mời bạn chọn trò chơi khác. 2.0"}},
      {kEv,
       H::DatCuocTaiXiuMoi,
       G::kLobbyScene,
       {"Panel_GameTaiXiu.DatCuocTaiXiuMoi event"},
       {},
       0,
       "dice"},
      {kRs, H::DatCuocTaiXiuMoi, G::kAlways, {"Panel_GameTaiXiu.DatCuocTaiXiuMoi"}, {}, 0, "dice"},
      {kRs,
       H::XemLichSuTaiXiu,
       G::kAlways,
       {"Panel_GameTaiXiu.ThietLapLichSuTaiXiu"},
       {},
       0,
       "dice"},
      {kRs,
       H::XemXepHangTaiXiu,
       G::kAlways,
       {"Panel_GameTaiXiu.ThietLapXepHangTaiXiu"},
       {},
       0,
       "dice"},
      {kEv,
       H::DemNguocDatCuocTaiXiu,
       G::kLobbyScene,
       {"Panel_GameTaiXiu.DemNguocDatCuocTaiXiu event"},
       {},
       0,
       "dice"},
      {kEv,
       H::KetThucDatCuocTaiXiu,
       G::kLobbyScene,
       {"Panel_GameTaiXiu.KetThucDatCuocTaiXiu event"},
       {},
       0,
       "dice"},
      {kRs, H::XemHoanPhe, G::kAlways, {"lobby.SetBangThongTinVIP", "Panel_TTVIP.SetTTHoanPhe"}},
      {kRs,
       H::XemMaThuongTheCao,
       G::kAlways,
       {"Popup_SKGame.ThietLapDSMaThuong [c1]", "loading off"},
       Params({{1, std::vector<std::string>{"c1"}}}),
       0,
       "events",
       {"loading off"}},
      {kRs,
       H::MoHomQua,
       G::kLobbyScene,
       {"Popup_MoRuongThuong.MoRuongResponse", "Popup_MoThuongNgay.MoThuongNgay"},
       {},
       0,
       "chest",
       {"Popup_MoThuongNgay.MoThuongNgay"}},
      {kRs,
       H::XemQuangCao,
       G::kAlways,
       {"overlay.NhanThuongQuangCao 1 500 7"},
       Params({{3, uint8_t{1}}, {1, int64_t{500}}, {2, int64_t{7}}})},
      {kRs,
       H::NapThe,
       G::kAlways,
       {"lobby.ThongBaoNapThe 1 50000 2 0 false", "PanelShop.DungHieuUngNapTheHotline"},
       Params({{5, int32_t{1}}, {6, int64_t{50000}}, {7, int32_t{2}}, {8, int32_t{0}}, {9, false}}),
       0,
       "exchange",
       {"lobby.ThongBaoNapThe 1 50000 2 0 false"}},
      {kRs,
       H::XemThongTinTop,
       G::kAlways,
       {"lobby.SetBangTTTop", "Panel_ThongTinTop.LayThongTinTop"}},
      {kRs,
       H::LayDsDoiTheCao,
       G::kAlways,
       {"PanelShop.ThietLapThongTinDoiTheCao"},
       {},
       0,
       "exchange"},
      {kRs,
       H::XemDanhSachDoiThuong,
       G::kAlways,
       {"PanelShop.ThietLapDSDoiThuong"},
       {},
       0,
       "exchange"},
      {kRs,
       H::XemLichSuDoiThuong,
       G::kAlways,
       {"PanelShop.ThietLapLichSuDaDoi"},
       {},
       0,
       "exchange"},
      {kRs,
       H::XemChiTietLichSu,
       G::kAlways,
       {"PanelShop.ThietLapChiTietDoiThuong"},
       {},
       0,
       "exchange"},
      {kRs,
       H::DoiTheCao,
       G::kAlways,
       {"PanelShop.ThietLapThongBaoDoiThe 3 [] [] 0 0"},
       Params({{1, uint8_t{3}}}),
       0,
       "exchange"},

      // ---- Inline handlings ----
      // An unknown result ends the attempt with a box (which lowers the indicator once more).
      {kRs,
       H::DangNhap,
       G::kAlways,
       {"loading off", "loading off", "box " + Localize("dangnhapthatbai")},
       Params({{1, "7"}}),
       0,
       {},
       {},
       BoardKind::kTable,
       {},
       [session] { return session().ChuaDuocVaoBan; }},
      {kRs, H::UploadAvatar, G::kAlways, {Banner("Doiavathanhcong")}, Params({{1, "3"}})},
      {kRs,
       H::ThanhToanIAP,
       G::kAlways,
       {},
       {},
       0,
       {},
       {},
       BoardKind::kTable,
       [session] {
         // Puts one purchase on its way, so that the check for IDThanhToan being -1 starts from a
         // session that shows a purchase. The setup is repeated for each run of the row.
         auto& queue = core::PendingPurchases::Current();
         // Has to come before MarkOldestSent, which needs an entry in the queue to act on.
         queue.Add({"gold_1", "receipt", 9, core::PurchaseType::Consumable});
         queue.MarkOldestSent();
         // Comes last, so that the session is given the queue with the purchase already marked as
         // sent.
         queue.ShowInSession(session());
       },
       [session] { return session().IDThanhToan == -1; }},
      {kRs,
       H::ThuongDangNhap,
       G::kAlways,
       {},
       Params({{1, int64_t{500}}}),
       0,
       {},
       {},
       BoardKind::kTable,
       {},
       [session] { return session().SotienthuongDangNhap == 500; }},
      {kRs, H::TaoBanChoi, G::kAlways, {Toast("khongdutientaoban"), "loading off"}, {}, 1},
      {kRs, H::SuKienGame, G::kAlways, {"lobby.SetBangSuKien", "Popup_SKGame.ThietLapDSSK"}},
      {kRs,
       H::LayClientConfig,
       G::kAlways,
       {"login_config", "overlay_config"},
       Params({{1, "v1"}, {2, "{}"}})},
      {kRs,
       H::VaoGame,
       G::kAlways,
       {"loading on", "send:6", "analytics VaoSanhGame"},
       Params({{1, uint8_t{20}}})},
      {kRs,
       H::ChuyenVaoBan,
       G::kAlways,
       {"lobby.VaoGame 22"},
       Params({{1, uint8_t{22}}, {2, std::vector<std::string>{"x"}}})},
      {kRs, H::BDGame, G::kAlways, {Toast("Khongduncbdgame")}, {}, 1},
      {kRs,
       H::ChoiNgay,
       G::kAlways,
       {"loading off", Toast("TXT_KHONG_TIM_THAY_BAN")},
       Params({{1, int32_t{1}}, {2, int32_t{0}}, {3, uint8_t{0}}})},
      {kRs, H::KetNoiLai, G::kAlways, {"loading off", "box " + Localize("ketnoilaithatbai")}},
      {kRs, H::ChonChoNgoi, G::kAlways, {"lobby.HideMuaVaoNX"}, Params({{2, int32_t{5}}})},
      {kRs, H::LayDSGame, G::kAlways, {"Panel_DSGame.ThietLapDSTroChoi"}},
      {kRs,
       H::ThayDoiGold,
       G::kAlways,
       {},
       Params({{1, int64_t{1234}}}),
       0,
       {},
       {},
       BoardKind::kTable,
       {},
       [user] { return user().SoTien == 1234; }},
      {kRs, H::GuiThu, G::kAlways, {Banner("guithuthanhcong")}, {}, 1},
      {kRs, H::CoThuMoi, G::kAlways, {"Panel_Menu.HienThiThuMoi 3"}, Params({{1, int32_t{3}}})},
      {kRs, H::NhapGiftCode, G::kAlways, {Banner("magiftcodesai"), "loading off"}, {}, 5},
      {kRs, H::DoiAvar, G::kAlways, {Banner("Doiavathanhcong")}, Params({{1, "3"}})},
      {kRs, H::ThayDoiMatKhau, G::kAlways, {Banner("ThayDoiMKThanhCong")}, {}, 1},
      {kRs, H::CapNhatThongTin, G::kAlways, {Banner("CAPNHATTHONGTINTHANHCONG"), "send:31"}, {}, 1},
      {kRs,
       H::CoKhuyenMai,
       G::kAlways,
       {},
       {},
       0,
       {},
       {},
       BoardKind::kTable,
       {},
       [session] { return session().KhuyenMai; }},
      {kRs,
       H::XemKhuyenMai,
       G::kAlways,
       {"Panel_BuyCoinCard.ThietLapKhuyenMaiIAP [5] [10k]",
        "Panel_BuyCoinCard.SetKhuyenMai [3] [20k] 7", "loading off"},
       Params({{1, std::vector<std::string>{"10k"}},
               {2, std::vector<int32_t>{5}},
               {4, std::vector<int32_t>{3}},
               {5, std::vector<std::string>{"20k"}},
               {6, int32_t{7}}})},
      {kRs,
       H::ThongBaoTuSerVer,
       G::kAlways,
       {"Panel_DSGame.ThietLapNDThongBaoTuSV [a]"},
       Params({{1, std::vector<std::string>{"a"}}})},
      {kEv,
       H::ThongBaoTuSerVer,
       G::kAlways,
       {"Panel_DSGame.ThietLapNDThongBaoTuSV [a,b]"},
       Params({{1, std::vector<std::string>{"a", "b"}}}),
       0,
       "game_list"},
      {kRs, H::BaoTriServer, G::kAlways, {"box " + Localize("servarbaotritungay")}},
      {kRs, H::BatBuocUpdate, G::kAlways, {"box m"}, Params({{1, "m"}, {2, "l"}})},
      {kRs, H::ThietLapBanChoi, G::kAlways, {Toast("Thaydoithietlapbanthanhcong")}},
      {kRs, H::DoiTenHienThi, G::kAlways, {"loading off", Toast("Dattentrungtaikhoan")}, {}, 1},
      {kRs,
       H::ThayDoiThongTinTKSaiPham,
       G::kAlways,
       {Toast("TenSaiPham")},
       Params({{1, uint8_t{0}}, {2, int32_t{5}}, {4, "N"}}),
       0,
       {},
       {},
       BoardKind::kTable,
       [user] { user().Uid = 5; },
       [user] { return user().TenHienThi == "N"; }},
      {kRs,
       H::CongTienTuServer,
       G::kAlways,
       {},
       Params({{1, int64_t{100}}, {2, "r"}}),
       0,
       {},
       {},
       BoardKind::kTable,
       {},
       [session] { return session().SoTienCongSV == 100; }},
      {kRs, H::ThongBaoServerChoUser, G::kAlways, {"box msg"}, Params({{1, "msg"}})},
      {kRs,
       H::CoGiftcodeMoi,
       G::kAlways,
       {"Panel_Menu.HienThiSoLuongGiftcodeMoi 2"},
       Params({{1, int32_t{2}}})},
      {kEv,
       H::DemNguocTaiXiuChung,
       G::kAlways,
       {"lobby.SetDemNguocTaiXiu 1 15 2"},
       Params({{1, int32_t{1}}, {2, int32_t{15}}, {3, int32_t{2}}})},
      {kRs,
       H::ThayDoiTienTaiXiu,
       G::kAlways,
       {"lobby.SetSoGoldThayDoiTaiXiu 0 -50", "Panel_GameTaiXiu.SetSoGoldThayDoiTaiXiu 0 -50"},
       Params({{1, int32_t{0}}, {2, int64_t{-50}}}),
       0,
       "dice",
       {"lobby.SetSoGoldThayDoiTaiXiu 0 -50"}},
      {kEv,
       H::ReloadClientConfig,
       G::kAlways,
       {"login_config", "overlay_config"},
       Params({{1, "v2"}, {2, "{}"}})},
      {kRs,
       H::DangKyNotify,
       G::kAlways,
       {},
       {},
       0,
       {},
       {},
       BoardKind::kTable,
       {},
       [] { return core::AppServices::Instance().preferences->GetInt("DaDangKyNoti") == 1; }},
      {kRs,
       H::ThoatRoom,
       G::kAlways,
       {},
       Params({{2, int32_t{-1}}, {3, true}}),
       0,
       {},
       {},
       BoardKind::kTable,
       {},
       [user] { return user().TongSoVanChoi == -1 && user().DuDKMoNapThe; }},
      {kRs, H::CapNhatTrangThaiHomQua, G::kAlways, {"Panel_DSGame.CapNhatTrangThaiRuong"}},
      {kRs,
       H::DongBoTaiKhoan,
       G::kAlways,
       {"loading off", "toast Đồng bộ tài khoản gặp lỗi! 1.0"},
       {},
       2},
      {kRs, H::CapNhatDSTop, G::kAlways, {"Panel_DSGame.SetDSTop"}},
      {kRs, H::CapNhatLevelVinhDanh, G::kAlways, {"lobby.VinhDanh"}},
      {kRs,
       H::DaDuocDuyetThuong,
       G::kAlways,
       {"Panel_Menu.HienThiSoLuongDoiThuong 4"},
       Params({{1, int32_t{4}}})},
      {kRs,
       H::HienMaThe,
       G::kAlways,
       {"loading off", "PanelShop.LamMoiChiTiet"},
       {},
       0,
       "exchange",
       {"loading off"}},
      {kRs,
       H::NapTheVaoGameTheoMaDoiThuong,
       G::kAlways,
       {"loading off", "PanelShop.LamMoiChiTiet"},
       {},
       0,
       "exchange",
       {"loading off"}},
  };
  // Every box first lowers the loading indicator: nothing to answer stays under it.
  for (Row& row : rows) {
    // Both lists need the same treatment, because a route may show its box with or without its
    // panel.
    for (Calls* calls : {&row.expected, &row.absent_expected}) {
      // The completed list is built separately and moved over the old one afterwards. Inserting
      // into the list being walked could invalidate the loop's iterators.
      Calls with;
      for (const std::string& line : *calls) {
        // Adds the line only if it does not already stand directly before the box. "box m" alone
        // becomes "loading off", "box m", while the KetNoiLai row, which lists both, stays as it
        // is. A handler that lowers the indicator once on its own must therefore list the line
        // twice, as DangNhap does, because this loop cannot tell whose line it sees. The test for
        // an empty list has to come first, since back() needs an element.
        if (line.starts_with("box ") && (with.empty() || with.back() != "loading off")) {
          with.push_back("loading off");
        }
        with.push_back(line);
      }
      *calls = std::move(with);
    }
  }
  return rows;
}

// The defaults are the state in which every ordinary route works. Callers name only what they
// change, so a run that differs from the open one differs for a known reason.
struct Conditions {
  bool seated = true;
  // The kLobbyScene routes act in this scene and must be silent in "Scene_Login".
  std::string scene = "Scene_Main";
  // The fakes' name for the one panel to take away; empty leaves all of them in place.
  std::string absent_panel = {};
  BoardKind board = BoardKind::kTable;
  bool lobby = true;
};

// Carries the results out of RunRow, whose world is destroyed when it returns.
struct Outcome {
  Calls calls;
  bool effect = false;
};

// Runs `row` under `conditions` in a fresh session.
Outcome RunRow(const Row& row, const Conditions& conditions) {
  // Must be created before anything else, since the conditions and the row's setup are written
  // into it. As a local it also ends with the run, so no row sees the calls or the session of
  // another.
  testing::DispatchWorld world;
  // The flag has the opposite sense of `seated`: true shuts the gate.
  world.session().ChuaDuocVaoBan = !conditions.seated;
  world.scene = conditions.scene;
  world.lobby.board_kind = conditions.board;
  if (!conditions.absent_panel.empty()) world.lobby.absent.insert(conditions.absent_panel);
  if (!conditions.lobby) DispatchTargets::Current().lobby = nullptr;
  // Runs after the conditions are in place and before the message is parsed, so that the handler
  // finds the prepared session.
  if (row.setup) row.setup();
  ParameterTable params = row.params;
  // Works on a copy, because the row is const and is run several times. Setting the tag here keeps
  // it in step with row.tag instead of repeating it in every row.
  params.Set(0, static_cast<int32_t>(row.tag));
  if (row.kind == Kind::kEvent) {
    Parser_DataRecive::parse(EventData{200, params});
  } else {
    Parser_DataRecive::parse(OperationResponse{200, row.return_code, "", params});
  }
  // The calls are copied and the effect is evaluated before the world goes out of scope. Asking
  // for the effect in the caller would look at a session whose world is already gone.
  return {world.calls, row.effect ? row.effect() : false};
}

// Judges a route by the prefixes of its expected lines, which saves a separate field in the table.
// A row with another kind of expectation, or with none, is not run without a board.
bool ReachesBoard(const Row& row) {
  for (const auto& line : row.expected) {
    if (line.starts_with("board.") || line.starts_with("chan.")) return true;
  }
  return false;
}

// Runs each row first with everything in place and then with one condition changed at a time, each
// run in its own world. The pairs collected on the way tell the sweep at the end which messages
// are supposed to act.
TEST(DispatchRoutingTest, EveryRouteUnderEveryCondition) {
  std::set<std::pair<Kind, int>> routed;
  for (const Row& row : Rows()) {
    SCOPED_TRACE(Name(row));
    // insert reports false in `second` when the pair is already there. The check does not stop the
    // test, so the repeated row is still run.
    EXPECT_TRUE(routed.insert({row.kind, static_cast<int>(row.tag)}).second) << "listed twice";

    // Uses the board kind named by the row, because the Chan views would do nothing at the default
    // table.
    const Outcome open = RunRow(row, {.board = row.board});
    EXPECT_EQ(open.calls, row.expected);
    if (row.effect) {
      EXPECT_TRUE(open.effect);
    }

    // The seating gate: a gated message changes nothing at all.
    const Outcome unseated = RunRow(row, {.seated = false, .board = row.board});
    // Here the outcome must be empty even for a route that would otherwise change only the
    // session, which is why the effect is looked at besides the calls.
    if (row.gate == G::kSeated) {
      EXPECT_EQ(unseated.calls, Calls{});
      if (row.effect) {
        // The row's setup has run in this case too, so an effect that the setup alone makes true
        // would fail here.
        EXPECT_FALSE(unseated.effect);
      }
    } else if (row.tag != H::DangNhap) {  // the sign-in shuts the gate itself
      // Also reached by the kLobbyScene rows: this run keeps the default scene, so only the
      // seating differs.
      EXPECT_EQ(unseated.calls, row.expected) << "must pass the seating gate";
    }

    // The lobby scene.
    if (row.gate == G::kLobbyScene) {
      // The player is seated and the board is present, so nothing but the scene can silence the
      // route.
      EXPECT_EQ(RunRow(row, {.scene = "Scene_Login", .board = row.board}).calls, Calls{});
    }

    // A panel that is not there.
    if (!row.panel.empty()) {
      // Compares with the row's own reduced list, which is empty unless part of the handling goes
      // on without the panel.
      EXPECT_EQ(RunRow(row, {.absent_panel = row.panel, .board = row.board}).calls,
                row.absent_expected);
    }

    // The board: none, or a table that is not the Chan table.
    if (ReachesBoard(row)) {
      // A join without a board enters the game, which says there is no table for it.
      const Calls none =
          row.kind == kRs && row.tag == H::VaoBan ? Calls{"lobby.VaoGame 0"} : Calls{};
      // Expects silence from the whole route and not just from its board line. The one exception
      // is the response to VaoBan, prepared above.
      EXPECT_EQ(RunRow(row, {.board = BoardKind::kNone}).calls, none);
      if (row.board == BoardKind::kChan) {
        // The ordinary table is a board as well, so this shows that the Chan views depend on the
        // kind of board and not merely on there being one.
        EXPECT_EQ(RunRow(row, {.board = BoardKind::kTable}).calls, Calls{});
      }
    }
  }

  // Every other kind and tag, even with every condition met, does nothing; so does every code
  // other than 200.
  for (const Kind kind : {kEv, kRs}) {
    // Covers 304 numbers for each kind, including zero, a few negative ones and numbers that have
    // no name. A route with a tag beyond 300 would need a larger bound for its neighbours to be
    // covered.
    for (int tag = -3; tag <= 300; ++tag) {
      SCOPED_TRACE((kind == kEv ? "event " : "response ") + std::to_string(tag));
      // The cast lets numbers without an enumerator into a Row; RunRow turns them back into an
      // int32_t for key 0. The gate given here plays no part, since RunRow does not read it.
      Row row{kind, static_cast<H>(tag), G::kAlways, {}};
      // Looks up the pair because a tag is often routed for one kind only. Tag 13 is ChatRoom,
      // listed as an event, so the response with 13 is still expected to do nothing.
      if (!routed.count({kind, tag})) {
        // The default conditions leave every gate open, so silence here can only mean that the
        // message has no route.
        EXPECT_EQ(RunRow(row, {}).calls, Calls{});
      }
    }
  }
}

// Sends each row's payload with the codes on either side of 200, once as an event and once as a
// response, whatever kind the row has. The payloads are ones that do act under code 200, which is
// what gives the silence its meaning.
TEST(DispatchRoutingTest, OnlyCode200IsDispatched) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(Name(row));
    // Needs no preparation: a world is seated and has a board by default, as the next test relies
    // on when it reaches the board straight away.
    testing::DispatchWorld world;
    ParameterTable params = row.params;
    params.Set(0, static_cast<int32_t>(row.tag));
    Parser_DataRecive::parse(EventData{199, params});
    Parser_DataRecive::parse(OperationResponse{201, row.return_code, "", params});
    // One comparison covers both messages, as nothing is cleared between them.
    EXPECT_EQ(world.calls, Calls{});
  }
}

// RunRow sends every tag as an int32_t, so the table says nothing about other widths. This test
// sends 13 as a uint8_t and expects the same route as for ChatRoom.
TEST(DispatchRoutingTest, TagAsAnotherIntegerWidthIsRead) {
  testing::DispatchWorld world;
  ParameterTable params;
  params.Set(0, uint8_t{13});
  Parser_DataRecive::parse(EventData{200, params});
  EXPECT_EQ(world.calls, Calls{"board.ChatGame"});
  // A tag that is no integer is ignored.
  params.Set(0, "13");
  // Without this the line of the first message would still be in the list and the comparison below
  // would fail.
  world.calls.clear();
  // The payload now has the same digits as text, which must not be converted into the tag 13.
  Parser_DataRecive::parse(EventData{200, params});
  EXPECT_EQ(world.calls, Calls{});
}

// Covers both forms of the line: a tag with a name is printed by name, and one without a name is
// printed as its number.
TEST(DispatchRoutingTest, ResponseDebugLineNamesTheTag) {
  // Has to exist before the first message is parsed, or the lines to be checked are not captured.
  platform::ScopedLogCapture log;
  testing::DispatchWorld world;
  ParameterTable params;
  params.Set(0, int32_t{21});
  Parser_DataRecive::parse(OperationResponse{200, 0, "", params});
  params.Set(0, int32_t{250});
  Parser_DataRecive::parse(OperationResponse{200, 0, "", params});
  EXPECT_TRUE(log.Contains("dispatch", "--------------Nhan ve tag DanhBai"));
  // This tag has no route, so the line must be written for responses whether or not anything
  // handles them.
  EXPECT_TRUE(log.Contains("dispatch", "--------------Nhan ve tag 250"));
}

// Checks the two reasons for which a message is dropped, no route and a closed gate, and that a
// repeated drop does not fill the log.
TEST(DispatchRoutingTest, DroppedMessagesAreLoggedOncePerTag) {
  // What has been logged once is remembered across tests in the same process, and the sweep above
  // already sends tag 250. Without the reset the single line could be used up before the capture
  // starts.
  platform::ResetLogOnce();
  platform::ScopedLogCapture log;
  testing::DispatchWorld world;
  ParameterTable params;
  params.Set(0, int32_t{250});
  Parser_DataRecive::parse(EventData{200, params});
  // An exact repeat, which must not add a second line.
  Parser_DataRecive::parse(EventData{200, params});
  // The same tag as a response has a message of its own, so the event before it must not suppress
  // this one.
  Parser_DataRecive::parse(OperationResponse{200, 0, "", params});
  // The seating gate is shut.
  world.session().ChuaDuocVaoBan = true;
  // Has to be sent as an event: the event of VaoBan is held back by the seating gate, while its
  // response passes.
  params.Set(0, static_cast<int32_t>(H::VaoBan));
  Parser_DataRecive::parse(EventData{200, params});
  // Holds for all four messages together, as the world has not been cleared since it was created.
  EXPECT_EQ(world.calls, Calls{});
  // Contains would be satisfied by one line or by several, so the captured lines are counted
  // instead.
  int once = 0;
  for (const auto& line : log.lines()) {
    once += line.text.find("tag 250: no route for this event") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(once, 1);
  EXPECT_TRUE(log.Contains("dispatch", "tag 250: no route for this response"));
  // A route that exists but is closed is reported in different words from one that does not exist,
  // so the log tells the two cases apart.
  EXPECT_TRUE(log.Contains("dispatch", "event dropped while its gate is closed"));
}

}  // namespace
}  // namespace net
