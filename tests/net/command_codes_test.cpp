/*
 * Pins the numbers, names and integer widths of the protocol enumerations, so that an edit which
 * shifts a command code is caught here. A hand-written table pairs 217 HanhDong members with a
 * literal code and spelling; one loop takes each row through the cast, ToString and EnumFromName,
 * and a set of the codes then shows that they fill 0 to 216 without a gap. The second test looks
 * just outside that range. The third covers the master-server commands, sample names from other
 * enumerations and, at compile time, the underlying types. The tests share no state and can run in
 * any order.
 */
#include "net/command_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/protocol_enums.h"

namespace net {
namespace {

// One expected row. The number and the spelling are written out as literals and not derived from
// the member, since a value computed from the enumeration would follow a wrong edit and hide it.
struct CodeRow {
  HanhDong member;
  int32_t value;
  // A view is enough because the rows are filled from string literals, which live for the whole
  // program.
  std::string_view name;
};

// The game-server command list, member by member.
TEST(CommandCodesTest, EveryHanhDongMemberHasItsValueAndName) {
  // The position of a row means nothing to the checks, but keeping the rows in code order makes a
  // gap easy to see. Spelling and letter case do count: ThayAvatarTrongBan (90) and
  // ThayAvartTrongBan (107) are two commands, and DoiBaiGameBlingHoaQua (188) and
  // ChoiGameblingHoaQua (189) differ in their capitals. When a command is added, it needs a row
  // here, both counts of 217 and the upper bound of 216 raised, and the out-of-range value in the
  // next test moved up.
  const std::vector<CodeRow> rows = {
      {HanhDong::NONE, 0, "NONE"},
      {HanhDong::DangKy, 1, "DangKy"},
      {HanhDong::DangNhap, 2, "DangNhap"},
      {HanhDong::DangXuat, 3, "DangXuat"},
      {HanhDong::UploadAvatar, 4, "UploadAvatar"},
      {HanhDong::ThanhToanIAP, 5, "ThanhToanIAP"},
      {HanhDong::LayDSMucCuoc, 6, "LayDSMucCuoc"},
      {HanhDong::ThuongDangNhap, 7, "ThuongDangNhap"},
      {HanhDong::TaoBanChoi, 8, "TaoBanChoi"},
      {HanhDong::VaoBan, 9, "VaoBan"},
      {HanhDong::SuKienGame, 10, "SuKienGame"},
      {HanhDong::TatBatThongBao, 11, "TatBatThongBao"},
      {HanhDong::LayClientConfig, 12, "LayClientConfig"},
      {HanhDong::ChatRoom, 13, "ChatRoom"},
      {HanhDong::VaoGame, 14, "VaoGame"},
      {HanhDong::ChuyenVaoBan, 15, "ChuyenVaoBan"},
      {HanhDong::DaVaoBan, 16, "DaVaoBan"},
      {HanhDong::SanSang, 17, "SanSang"},
      {HanhDong::BDGame, 18, "BDGame"},
      {HanhDong::ChoiNgay, 19, "ChoiNgay"},
      {HanhDong::BDVongChoiMoi, 20, "BDVongChoiMoi"},
      {HanhDong::DanhBai, 21, "DanhBai"},
      {HanhDong::HaPhom, 22, "HaPhom"},
      {HanhDong::GuiBai, 23, "GuiBai"},
      {HanhDong::BocBaiMoi, 24, "BocBaiMoi"},
      {HanhDong::AnBai, 25, "AnBai"},
      {HanhDong::ChiaBai, 26, "ChiaBai"},
      {HanhDong::ThayDoiChuBan, 27, "ThayDoiChuBan"},
      {HanhDong::ThoatBanChoi, 28, "ThoatBanChoi"},
      {HanhDong::TinhKetQua, 29, "TinhKetQua"},
      {HanhDong::KetNoiLai, 30, "KetNoiLai"},
      {HanhDong::XemThongTinCaNhan, 31, "XemThongTinCaNhan"},
      {HanhDong::XemThongTinNguoiChoiCungBan, 32, "XemThongTinNguoiChoiCungBan"},
      {HanhDong::KetBan, 33, "KetBan"},
      {HanhDong::DungDaoCuGiaoLuu, 34, "DungDaoCuGiaoLuu"},
      {HanhDong::HuyKetBan, 35, "HuyKetBan"},
      {HanhDong::LayDanhSachMoiChoi, 36, "LayDanhSachMoiChoi"},
      {HanhDong::DungLen, 37, "DungLen"},
      {HanhDong::NgoiXuong, 38, "NgoiXuong"},
      {HanhDong::MoiChoi, 39, "MoiChoi"},
      {HanhDong::TuChoiMoiChoi, 40, "TuChoiMoiChoi"},
      {HanhDong::ChonChoNgoi, 41, "ChonChoNgoi"},
      {HanhDong::LuuCaiDat, 42, "LuuCaiDat"},
      {HanhDong::BoLuot, 43, "BoLuot"},
      {HanhDong::LayDSGame, 44, "LayDSGame"},
      {HanhDong::TinhKQVongDacBiet, 45, "TinhKQVongDacBiet"},
      {HanhDong::KetThucVanDau, 46, "KetThucVanDau"},
      {HanhDong::EarlyWin, 47, "EarlyWin"},
      {HanhDong::DatCuoc, 48, "DatCuoc"},
      {HanhDong::DemNguocVaoVanMoi, 49, "DemNguocVaoVanMoi"},
      {HanhDong::CaiCanCua, 50, "CaiCanCua"},
      {HanhDong::TungXucXac, 51, "TungXucXac"},
      {HanhDong::DatCuaTaiXiu, 52, "DatCuaTaiXiu"},
      {HanhDong::KetThucTungXucXac, 53, "KetThucTungXucXac"},
      {HanhDong::DemNguocBaoSam, 54, "DemNguocBaoSam"},
      {HanhDong::BaoSam, 55, "BaoSam"},
      {HanhDong::DangKyLamCai, 56, "DangKyLamCai"},
      {HanhDong::BanCua, 57, "BanCua"},
      {HanhDong::MuaCua, 58, "MuaCua"},
      {HanhDong::DatCuaXocDia, 59, "DatCuaXocDia"},
      {HanhDong::MoBat, 60, "MoBat"},
      {HanhDong::ChonNguoiLamCai, 61, "ChonNguoiLamCai"},
      {HanhDong::XocDia, 62, "XocDia"},
      {HanhDong::HienBaiThangEarlyWin, 63, "HienBaiThangEarlyWin"},
      {HanhDong::HandRankHienTai, 64, "HandRankHienTai"},
      {HanhDong::VaoMiniGame, 65, "VaoMiniGame"},
      {HanhDong::ChoiJackPot, 66, "ChoiJackPot"},
      {HanhDong::DatLaiCuoc, 67, "DatLaiCuoc"},
      {HanhDong::GapDoiDatCuoc, 68, "GapDoiDatCuoc"},
      {HanhDong::MuaLuotChoiVQMM, 69, "MuaLuotChoiVQMM"},
      {HanhDong::QuayVQMM, 70, "QuayVQMM"},
      {HanhDong::TayBaiXiTo, 71, "TayBaiXiTo"},
      {HanhDong::ThayDoiGold, 72, "ThayDoiGold"},
      {HanhDong::XepBaiMauBinh, 73, "XepBaiMauBinh"},
      {HanhDong::VaoBanTheoID, 74, "VaoBanTheoID"},
      {HanhDong::LayDSBanBe, 75, "LayDSBanBe"},
      {HanhDong::XemThongTinBanBe, 76, "XemThongTinBanBe"},
      {HanhDong::XemXepHang, 77, "XemXepHang"},
      {HanhDong::GuiThu, 78, "GuiThu"},
      {HanhDong::XoaThu, 79, "XoaThu"},
      {HanhDong::XemHopThu, 80, "XemHopThu"},
      {HanhDong::CoThuMoi, 81, "CoThuMoi"},
      {HanhDong::NhapGiftCode, 82, "NhapGiftCode"},
      {HanhDong::XemGiftCode, 83, "XemGiftCode"},
      {HanhDong::HuyDKThoatBanChoi, 84, "HuyDKThoatBanChoi"},
      {HanhDong::TamDungGame, 85, "TamDungGame"},
      {HanhDong::ThayVatPhamTrongBan, 86, "ThayVatPhamTrongBan"},
      {HanhDong::DoiAvar, 87, "DoiAvar"},
      {HanhDong::ThayDoiMatKhau, 88, "ThayDoiMatKhau"},
      {HanhDong::CapNhatThongTin, 89, "CapNhatThongTin"},
      {HanhDong::ThayAvatarTrongBan, 90, "ThayAvatarTrongBan"},
      {HanhDong::CoKhuyenMai, 91, "CoKhuyenMai"},
      {HanhDong::XemKhuyenMai, 92, "XemKhuyenMai"},
      {HanhDong::ThongBaoTuSerVer, 93, "ThongBaoTuSerVer"},
      {HanhDong::ThongBaoTucThoi, 94, "ThongBaoTucThoi"},
      {HanhDong::BaoTriServer, 95, "BaoTriServer"},
      {HanhDong::XemTBBaoTriThe, 96, "XemTBBaoTriThe"},
      {HanhDong::ThayDoiGoldTrongBan, 97, "ThayDoiGoldTrongBan"},
      {HanhDong::BatBuocUpdate, 98, "BatBuocUpdate"},
      {HanhDong::XemDanhSachNguoiChoiTrongBan, 99, "XemDanhSachNguoiChoiTrongBan"},
      {HanhDong::CapNhatThongTinBan, 100, "CapNhatThongTinBan"},
      {HanhDong::DocThu, 101, "DocThu"},
      {HanhDong::ThietLapBanChoi, 102, "ThietLapBanChoi"},
      {HanhDong::DoiTenHienThi, 103, "DoiTenHienThi"},
      {HanhDong::XemDSTrungGiaiJackPot, 104, "XemDSTrungGiaiJackPot"},
      {HanhDong::XemLichSuBauCua, 105, "XemLichSuBauCua"},
      {HanhDong::ThayDoiThongTinTKSaiPham, 106, "ThayDoiThongTinTKSaiPham"},
      {HanhDong::ThayAvartTrongBan, 107, "ThayAvartTrongBan"},
      {HanhDong::CongTienTuServer, 108, "CongTienTuServer"},
      {HanhDong::XemThongTinVIP, 109, "XemThongTinVIP"},
      {HanhDong::ThongBaoServerChoUser, 110, "ThongBaoServerChoUser"},
      {HanhDong::HenGioNotification, 111, "HenGioNotification"},
      {HanhDong::AdminVaoBan, 112, "AdminVaoBan"},
      {HanhDong::CoGiftcodeMoi, 113, "CoGiftcodeMoi"},
      {HanhDong::QuayLaiGame, 114, "QuayLaiGame"},
      {HanhDong::XemNhiemVu, 115, "XemNhiemVu"},
      {HanhDong::VaoKhoLua, 116, "VaoKhoLua"},
      {HanhDong::GopGa, 117, "GopGa"},
      {HanhDong::LatBai, 118, "LatBai"},
      {HanhDong::BatDauChoiChan, 119, "BatDauChoiChan"},
      {HanhDong::MoNoc, 120, "MoNoc"},
      {HanhDong::CuaDuoi, 121, "CuaDuoi"},
      {HanhDong::Chiu, 122, "Chiu"},
      {HanhDong::ChoChiu, 123, "ChoChiu"},
      {HanhDong::ChoXuongCuoc, 124, "ChoXuongCuoc"},
      {HanhDong::XuongCuoc, 125, "XuongCuoc"},
      {HanhDong::HoanThanhBocCai, 126, "HoanThanhBocCai"},
      {HanhDong::BoChiu, 127, "BoChiu"},
      {HanhDong::BoU, 128, "BoU"},
      {HanhDong::BaoU, 129, "BaoU"},
      {HanhDong::TraCua, 130, "TraCua"},
      {HanhDong::XemNoc, 131, "XemNoc"},
      {HanhDong::CaiDatBanChoiChan, 132, "CaiDatBanChoiChan"},
      {HanhDong::XemThietLap, 133, "XemThietLap"},
      {HanhDong::DatLaiThamSoBanChoi, 134, "DatLaiThamSoBanChoi"},
      {HanhDong::VaoGa, 135, "VaoGa"},
      {HanhDong::KhongDuocHanhDong, 136, "KhongDuocHanhDong"},
      {HanhDong::ChoU, 137, "ChoU"},
      {HanhDong::BiBaoLoi, 138, "BiBaoLoi"},
      {HanhDong::ChiuU, 139, "ChiuU"},
      {HanhDong::ChoNguoiKhacBaoU, 140, "ChoNguoiKhacBaoU"},
      {HanhDong::HoaCaLang, 141, "HoaCaLang"},
      {HanhDong::ChonCuocDeXuong, 142, "ChonCuocDeXuong"},
      {HanhDong::MoTaiXiu, 143, "MoTaiXiu"},
      {HanhDong::DatCuocTaiXiuMoi, 144, "DatCuocTaiXiuMoi"},
      {HanhDong::ThoatTaiXiu, 145, "ThoatTaiXiu"},
      {HanhDong::XemLichSuTaiXiu, 146, "XemLichSuTaiXiu"},
      {HanhDong::XemXepHangTaiXiu, 147, "XemXepHangTaiXiu"},
      {HanhDong::DemNguocDatCuocTaiXiu, 148, "DemNguocDatCuocTaiXiu"},
      {HanhDong::KetThucDatCuocTaiXiu, 149, "KetThucDatCuocTaiXiu"},
      {HanhDong::RutThemBaiXiDach, 150, "RutThemBaiXiDach"},
      {HanhDong::DangXiDach, 151, "DangXiDach"},
      {HanhDong::XetXiDach, 152, "XetXiDach"},
      {HanhDong::XetHetXiDach, 153, "XetHetXiDach"},
      {HanhDong::CapNhapTienGaChan, 154, "CapNhapTienGaChan"},
      {HanhDong::CapNhatTrangThaiDanhQuay, 155, "CapNhatTrangThaiDanhQuay"},
      {HanhDong::XemDSTopTrungThuongJackpot, 156, "XemDSTopTrungThuongJackpot"},
      {HanhDong::ThoatMiniGame, 157, "ThoatMiniGame"},
      {HanhDong::XemGaDiem, 158, "XemGaDiem"},
      {HanhDong::DemNguocTaiXiuChung, 159, "DemNguocTaiXiuChung"},
      {HanhDong::GuiThongTinThietBi, 160, "GuiThongTinThietBi"},
      {HanhDong::ThayDoiTienTaiXiu, 161, "ThayDoiTienTaiXiu"},
      {HanhDong::KhongChoPhepChoi, 162, "KhongChoPhepChoi"},
      {HanhDong::DangNhapPCWeb, 163, "DangNhapPCWeb"},
      {HanhDong::DangKyPCWeb, 164, "DangKyPCWeb"},
      {HanhDong::CanCuaXocDia, 165, "CanCuaXocDia"},
      {HanhDong::ChonKieuCuocOanTuTi, 166, "ChonKieuCuocOanTuTi"},
      {HanhDong::RandomKieuCuocOanTuTi, 167, "RandomKieuCuocOanTuTi"},
      {HanhDong::DemNguocChonCuoc, 168, "DemNguocChonCuoc"},
      {HanhDong::ReloadClientConfig, 169, "ReloadClientConfig"},
      {HanhDong::TinhKQSoChiAt, 170, "TinhKQSoChiAt"},
      {HanhDong::DangKyNotify, 171, "DangKyNotify"},
      {HanhDong::BaoBinh, 172, "BaoBinh"},
      {HanhDong::ThayDoiTrangThaiChonOanTuTi, 173, "ThayDoiTrangThaiChonOanTuTi"},
      {HanhDong::ThoatRoom, 174, "ThoatRoom"},
      {HanhDong::XemHoanPhe, 175, "XemHoanPhe"},
      {HanhDong::Quay, 176, "Quay"},
      {HanhDong::XemPiggy, 177, "XemPiggy"},
      {HanhDong::DapPiggy, 178, "DapPiggy"},
      {HanhDong::CapNhatJackPot, 179, "CapNhatJackPot"},
      {HanhDong::TrungJackpot, 180, "TrungJackpot"},
      {HanhDong::ChoiGamblingBauCua, 181, "ChoiGamblingBauCua"},
      {HanhDong::XemMaThuongTheCao, 182, "XemMaThuongTheCao"},
      {HanhDong::MoHomBonusThanTai, 183, "MoHomBonusThanTai"},
      {HanhDong::ChoiGamblingThanTai, 184, "ChoiGamblingThanTai"},
      {HanhDong::ReconnectBonusThanTai, 185, "ReconnectBonusThanTai"},
      {HanhDong::MoHomBonusHoaQua, 186, "MoHomBonusHoaQua"},
      {HanhDong::ReconnectBonusHoaQua, 187, "ReconnectBonusHoaQua"},
      {HanhDong::DoiBaiGameBlingHoaQua, 188, "DoiBaiGameBlingHoaQua"},
      {HanhDong::ChoiGameblingHoaQua, 189, "ChoiGameblingHoaQua"},
      {HanhDong::ThayDoiLuotQuayTang, 190, "ThayDoiLuotQuayTang"},
      {HanhDong::ChoiGamblingTamQuoc, 191, "ChoiGamblingTamQuoc"},
      {HanhDong::MoHomBonusTayDuKy, 192, "MoHomBonusTayDuKy"},
      {HanhDong::ChoiGamblingTayDuKy, 193, "ChoiGamblingTayDuKy"},
      {HanhDong::ReconnectBonusTayDuKy, 194, "ReconnectBonusTayDuKy"},
      {HanhDong::DoiBaiGameBlingTayDuKy, 195, "DoiBaiGameBlingTayDuKy"},
      {HanhDong::CapNhatTrangThaiHomQua, 196, "CapNhatTrangThaiHomQua"},
      {HanhDong::MoHomQua, 197, "MoHomQua"},
      {HanhDong::DongBoTaiKhoan, 198, "DongBoTaiKhoan"},
      {HanhDong::XemQuangCao, 199, "XemQuangCao"},
      {HanhDong::CapNhatTrangThaiPiggy, 200, "CapNhatTrangThaiPiggy"},
      {HanhDong::MoWheelOfCash, 201, "MoWheelOfCash"},
      {HanhDong::QuayWheelOfCash, 202, "QuayWheelOfCash"},
      {HanhDong::CapNhatJackPotGoldenWheel, 203, "CapNhatJackPotGoldenWheel"},
      {HanhDong::NapThe, 204, "NapThe"},
      {HanhDong::CapNhatDSTop, 205, "CapNhatDSTop"},
      {HanhDong::CapNhatLevelVinhDanh, 206, "CapNhatLevelVinhDanh"},
      {HanhDong::XemThongTinTop, 207, "XemThongTinTop"},
      {HanhDong::LayDsDoiTheCao, 208, "LayDsDoiTheCao"},
      {HanhDong::XemDanhSachDoiThuong, 209, "XemDanhSachDoiThuong"},
      {HanhDong::XemLichSuDoiThuong, 210, "XemLichSuDoiThuong"},
      {HanhDong::XemChiTietLichSu, 211, "XemChiTietLichSu"},
      {HanhDong::DoiTheCao, 212, "DoiTheCao"},
      {HanhDong::DaDuocDuyetThuong, 213, "DaDuocDuyetThuong"},
      {HanhDong::XoaLichSuDoiThuong, 214, "XoaLichSuDoiThuong"},
      {HanhDong::HienMaThe, 215, "HienMaThe"},
      {HanhDong::NapTheVaoGameTheoMaDoiThuong, 216, "NapTheVaoGameTheoMaDoiThuong"},
  };
  // Fatal on purpose: a row lost from the table would otherwise just leave its member unchecked.
  // Past this point the table is known not to be empty, which the reads of the first and last set
  // elements below depend on.
  ASSERT_EQ(rows.size(), 217u);
  // Collects the codes to find duplicates across rows, which the checks on a single row can't see:
  // a row pasted twice agrees with itself both times, but adds only one element here.
  std::set<int32_t> values;
  for (const CodeRow& row : rows) {
    // Adds the command name to every failure inside the loop; without it a mismatch would show
    // only two bare numbers.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<int32_t>(row.member), row.value);
    // The two lookups are checked in both directions. For DanhBai, the member must give the text
    // "DanhBai", and that text must give back the member with code 21. A misspelling on one side
    // alone therefore fails at least one of the two lines.
    EXPECT_EQ(ToString(row.member), row.name);
    // The result is an optional, so this comparison fails both for an unknown name and for a name
    // that leads to another member.
    EXPECT_EQ(EnumFromName<HanhDong>(row.name), row.member);
    values.insert(row.value);
  }
  // Together with the two bounds below this proves that there are no gaps: 217 different integers
  // that start at 0 and end at 216 must be every integer between. Were code 100 changed to 99 in
  // both the enumeration and its row, each row would still pass, but the set would hold 216
  // elements.
  EXPECT_EQ(values.size(), 217u);
  // std::set keeps its elements sorted, so the first is the smallest and the reverse first is the
  // largest.
  EXPECT_EQ(*values.begin(), 0);
  EXPECT_EQ(*values.rbegin(), 216);
}

// Codes that belong to no member must be recognisable as such, since a number from the wire can be
// anything. This also guards the table above: a new member with code 217 and no row would pass
// there, but would gain a name and fail here.
TEST(CommandCodesTest, CodesOutsideTheEnumerationHaveNoName) {
  // The cast itself is well defined, because an enumeration with a fixed int32_t base can hold any
  // int32 value, named or not. An empty string can't be mistaken for a member, as no C++
  // identifier is empty.
  EXPECT_EQ(ToString(static_cast<HanhDong>(217)), "");
  // The lower side matters separately: a lookup that tested only the upper bound, or indexed an
  // array with the code, would go wrong on a negative value.
  EXPECT_EQ(ToString(static_cast<HanhDong>(-1)), "");
  // Unlike the plain cast above, the checked conversion gives no enumeration value at all, so a
  // caller can tell an unknown code before acting on it.
  EXPECT_EQ(EnumFromValue<HanhDong>(217), std::nullopt);
  // A code from the middle of the range shows that the conversion does accept members, and that
  // the empty result above isn't its answer to everything.
  EXPECT_EQ(EnumFromValue<HanhDong>(59), HanhDong::DatCuaXocDia);
}

// The master server has its own short list, and the numbers are not interchangeable with the game
// server's: DangNhap is 1 here but 2 in HanhDong, DangKy is 2 here but 1 there, and
// GuiThongTinThietBi is 3 here but 160 there. Casting a member of one list to the other would send
// a different command.
TEST(CommandCodesTest, MasterCommandsAndWireTypes) {
  EXPECT_EQ(static_cast<int32_t>(HanhDongMasterServer::NONE), 0);
  EXPECT_EQ(static_cast<int32_t>(HanhDongMasterServer::DangNhap), 1);
  EXPECT_EQ(static_cast<int32_t>(HanhDongMasterServer::DangKy), 2);
  EXPECT_EQ(static_cast<int32_t>(HanhDongMasterServer::GuiThongTinThietBi), 3);
  EXPECT_EQ(ToString(HanhDongMasterServer::GuiThongTinThietBi), "GuiThongTinThietBi");
  // One sample each from two further enumerations, showing that ToString works for byte-based and
  // 32-bit-based types alike.
  EXPECT_EQ(ToString(EnumGameId::GBaccarat), "GBaccarat");
  EXPECT_EQ(ToString(KieuCuocOanTuTi::La), "La");

  // Byte-based and 32-bit-based enumerations, as the wire carries them.
  static_assert(std::is_same_v<std::underlying_type_t<HanhDong>, int32_t>);
  // These checks run while compiling, so a changed width stops the build before any test can
  // start. is_same_v asks for the exact type: a signed byte or an unsigned 32-bit base would be
  // refused as well, although the size is unchanged.
  static_assert(std::is_same_v<std::underlying_type_t<HanhDongMasterServer>, int32_t>);
  static_assert(std::is_same_v<std::underlying_type_t<CuaTaiXiu>, int32_t>);
  static_assert(std::is_same_v<std::underlying_type_t<KieuCuocOanTuTi>, int32_t>);
  static_assert(std::is_same_v<std::underlying_type_t<PurchaseType>, int32_t>);
  // From here on the base is one byte, with room for 0 to 255. The sign-in tests send the game id
  // as a uint8_t in the same way. A scoped enumeration declared without a base falls back to int,
  // so dropping the uint8_t from one of these declarations would widen it, and the assertion
  // catches that.
  static_assert(std::is_same_v<std::underlying_type_t<EnumGameId>, uint8_t>);
  static_assert(std::is_same_v<std::underlying_type_t<KieuDangNhap>, uint8_t>);
  static_assert(std::is_same_v<std::underlying_type_t<HeDieuHanh>, uint8_t>);
  static_assert(std::is_same_v<std::underlying_type_t<Cua>, uint8_t>);
  static_assert(std::is_same_v<std::underlying_type_t<CuaBaccarat>, uint8_t>);
  static_assert(std::is_same_v<std::underlying_type_t<KieuXemThongBaoSK>, uint8_t>);
  static_assert(std::is_same_v<std::underlying_type_t<LoaiQuangCao>, uint8_t>);
  static_assert(std::is_same_v<std::underlying_type_t<MaDichVu>, uint8_t>);
}

}  // namespace
}  // namespace net
