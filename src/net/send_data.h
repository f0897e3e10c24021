#pragma once

// The request builders: one static function per request. Each builds a new parameter table from
// its arguments, the build values of the localization table ("Version", "CPID", "AppID",
// "PackageName", read at the moment of building) and the reads of RequestHooks, and sends it over
// the game server (NetworkController) or the master (NetworkControllerMaster), plain unless noted.
// Builders do not check their arguments: the screens validate input first.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "net/command_codes.h"
#include "net/protocol_enums.h"
#include "platform/messaging/value.h"

namespace net {

class SendData {
 public:
  // --- Sign-in road and device report -------------------------------------------------------
  // Master command 1, encrypted: account, social-network and guest sign-in.
  static void MLoginTaiKhoanMaster(std::string_view user, std::string_view password,
                                   uint8_t language, std::string_view config_version,
                                   std::string_view device_id);
  static void MLoginFacebookMaster(std::string_view user_id, std::string_view access_token,
                                   std::string_view config_version, std::string_view device_id);
  static void MLoginGuestMaster(std::string_view config_version, std::string_view device_id);
  // Master command 2, encrypted: sends the registration form's table unchanged.
  static void MRegister(platform::messaging::ParameterTable table);
  // Master command 3, plain: the device report.
  static void GuiThongTinThietBiMaster();
  // Command 2, encrypted: the token sign-in to the game server.
  static void MLoginTaiKhoan(std::string_view token, KieuDangNhap login_kind, uint8_t language,
                             std::string_view config_version, std::string_view device_id);

  // --- Session and account ------------------------------------------------------------------
  static void MKetNoiLai();
  static void MLogout();
  static void DangXuat();
  static void MPause();
  static void MResume();
  // Encrypted: carries a social-network access token.
  static void DongBoTaiKhoan(std::string_view user_id, std::string_view access_token);
  static void GuiDangKyNoti(std::string_view token);
  static void XemThongTinCaNhan();
  static void MCapNhatThongTin(uint8_t gender, std::string_view birthday, std::string_view email,
                               std::string_view phone);
  // Encrypted: carries both passwords.
  static void ThayDoiMK(std::string_view old_password, std::string_view new_password);
  static void DoiTenHienThi(std::string_view name);
  static void MAvatar(std::vector<uint8_t> png);
  static void ThayAvarta(std::string_view avatar);
  static void LuuCaiDat(bool am_thanh, bool nhac_nen, bool rung, bool nhan_loi_moi_choi,
                        bool nhan_loi_ket_ban, bool tu_dong_san_sang, bool tu_dong_mua_vao_nx,
                        bool bat_tat_tai_xiu);

  // --- Lobby, games and tables --------------------------------------------------------------
  static void VaoGame(EnumGameId game);
  static void LayDSMucCuoc(EnumGameId game);
  static void ChoiNgay(EnumGameId game);
  static void TaoBanChoi(EnumGameId game, int64_t stake, int32_t seats);
  static void MJoinBoard(EnumGameId game, int64_t stake);
  static void VaoBanTheoID(EnumGameId game, int32_t table_id, std::string_view password);
  static void ThoatRoom();
  static void XemSuKien(KieuXemThongBaoSK kind);
  static void TatBatThongBao(bool hide);
  static void XemXepHang(uint8_t kind);
  static void XemThongTinTop(int32_t uid);
  static void XemHoanPhe();
  static void MoRuongThuong(int32_t id);
  static void XemMaThuongTheCao();
  static void VaoMiniGame(EnumGameId game);
  static void XemQuangCao(LoaiQuangCao kind);

  // --- Friends, invitations and mail --------------------------------------------------------
  static void LayDSBanBe();
  static void XemThongTinBanBe(int32_t id);
  static void GuiLoiMoiKetBan(int32_t id);
  static void HuyKetBan(int32_t id);
  static void LayDSMoiChoi(uint8_t list);
  static void MoiChoi(std::vector<int32_t> ids);
  static void TuChoiMoiChoi(bool refuse);
  static void GuiThu(std::string_view title, std::string_view content);
  static void DocThu(std::string_view id);
  static void XoaThu(std::string_view id);
  static void XemHopThu(uint8_t box);

  // --- Payments, exchange and gift codes ----------------------------------------------------
  // `key` and `transaction_id` are not sent (the server does not take them).
  static void ThanhToanIAP(std::string_view item, std::string_view receipt, std::string_view key,
                           std::string_view transaction_id);
  // Encrypted: carries the card's PIN and serial.
  static void NapThe(NhaMangNap card_operator, std::string_view serial, std::string_view pin,
                     int32_t value);
  static void XemKhuyenMai(uint8_t store);
  static void XemTBBaoTriThe();
  static void LayDSTheCao();
  static void DoiTheCao(int64_t value, MaDichVu card_operator, std::string_view product_id);
  static void LayDSDoiThuong();
  static void LayLichSuGD(int32_t page);
  static void XemChiTietLichSu(int64_t id);
  static void NapTheVaoGameTheoMaDoiThuong(int64_t id);
  static void HienMaThe(int64_t id);
  static void MNhapMaGiftCode(std::string_view code);
  static void XemGiftCode();

  // --- Common table actions -----------------------------------------------------------------
  static void DaVaoBan();
  static void SanSang();
  static void BDGame(bool force);
  static void MThoatBanChoi();
  static void HuyDKThoatBanChoi();
  static void MDungLen();
  static void ChonViTriNgoi(int64_t buy_in, int32_t seat);
  static void MChat(std::string_view text);
  static void SuDungDaoCuGiaoLuu(int32_t item, int32_t target);
  static void MXemThongTinNCCungBan(int32_t id);
  static void ThayVatPhamTrongBan(int32_t item_id);
  static void ThietLapBanChoi(bool hide_counts, bool lock);
  static void LayDsNcTrongBan(std::vector<int32_t> ids);

  // --- Poker, Lieng and Xi To ---------------------------------------------------------------
  // The bet of a betting turn: action code 0 to 4; the amount goes with a raise (code 3) only.
  static void DatCuoc(int32_t action, std::optional<int64_t> amount = std::nullopt);
  static void HienBaiThangEarlyWin();
  static void TayBaiXiTo(int32_t card);

  // --- Mau Binh -----------------------------------------------------------------------------
  static void XepBaiMauBinh(uint8_t state, std::vector<int32_t> hand1, std::vector<int32_t> hand2,
                            std::vector<int32_t> hand3);
  static void GuiBaoBinh(bool declare, std::vector<int32_t> hand1, std::vector<int32_t> hand2,
                         std::vector<int32_t> hand3);

  // --- Chan ---------------------------------------------------------------------------------
  static void MoNoc();
  static void CuaDuoi();
  static void Chiu();
  static void BoChiu();
  static void BoU();
  static void BaoU();
  static void ChiuU();
  static void XemNoc();
  static void XemThietLap();
  static void XemGaDiem();
  static void DanhBaiChan(std::string_view card);
  static void TraCua(std::string_view card);
  static void AnBai(std::string_view card);
  static void XuongCuoc(std::string_view text);
  static void HoanThanhBocCai(uint8_t position);
  // Sends the settings panel's table (keys of ThamSoCaiDatBanChoiChan) unchanged.
  static void CaiDatBanChoiChan(platform::messaging::ParameterTable table);

  // --- Ba Cay, Bai Cao and Xi Dach ----------------------------------------------------------
  static void GopGa();
  static void LatBai();
  static void RutThemBaiXiDach();
  static void DangXiDach(bool flag);
  static void XetXiDach(int32_t id);
  static void XetHetXiDach();

  // --- Bet tables ---------------------------------------------------------------------------
  // All three bets go out as command 59, each with its table's own keys.
  static void DatCuocXocDia(int64_t amount, Cua spot);
  static void DatCuocBauCua(int64_t amount, Cua spot);
  static void DatCuocBaccarat(int64_t amount, CuaBaccarat spot);
  static void BanCua(Cua spot);
  static void MuaCua();
  static void DatLaiCuoc();
  static void GapDoiDatCuoc();
  static void DangKyLamCaiXocDia();
  static void XemLichSuBauCua();

  // --- Mini-games ---------------------------------------------------------------------------
  static void MoTaiXiu();
  static void DatCuocTaiXiuMoi(CuaTaiXiu side, int64_t amount);
  static void ThoatTaiXiu();
  static void XemLichSuTaiXiu();
  static void XemXepHangTaiXiu();
  static void QuayVQMM();
  static void MuaLuotChoiVQMM(int32_t count);
  static void ThoatMiniGame(EnumGameId game);
  static void ChonKieuCuocOanTuTi(KieuCuocOanTuTi kind);
  static void RandomKieuCuocOanTuTi();
  static void TrangThaiCuocOanTuTi(bool done);
  static void ChoiJackPot(int64_t amount);
  static void XemDSTopTrungThuongJackpot();
  static void XemDSTrungGiaiJackPot();
};

}  // namespace net
