// Requests of the sign-in road, the account, the lobby, the social features and the payments.

#include <string>

#include "core/session/user_infor.h"
#include "net/request_builder.h"
#include "net/send_data.h"
#include "net/tham_so.h"

namespace net {

using namespace request;  // NOLINT(build/namespaces): the builders' own helpers
using platform::messaging::ParameterTable;

namespace {

// The device fields that every sign-in form carries under the same keys.
void PutDeviceFields(ParameterTable& t, std::string_view config_version,
                     std::string_view device_id) {
  const DeviceInfo device = Device();
  Put(t, ThamSoDangNhap::PhienBanClient, Version());
  Put(t, ThamSoDangNhap::VersionConfig, config_version);
  Put(t, ThamSoDangNhap::IDMay, device_id);
  Put(t, ThamSoDangNhap::HeDieuHanh, OperatingSystem());
  Put(t, ThamSoDangNhap::DeviceModel, device.model);
  Put(t, ThamSoDangNhap::DeviceName, device.name);
  Put(t, ThamSoDangNhap::OSInfo, device.os_info);
  Put(t, ThamSoDangNhap::AppID, AppId());
}

std::string GameName(EnumGameId game) { return std::string(ToString(game)); }

}  // namespace

// --- Sign-in road and device report ---------------------------------------------------------

void SendData::MLoginTaiKhoanMaster(std::string_view user, std::string_view password,
                                    uint8_t language, std::string_view config_version,
                                    std::string_view device_id) {
  ParameterTable t = WithCommand(HanhDongMasterServer::DangNhap);
  Put(t, ThamSoDangNhap::TenDangNhap, user);
  Put(t, ThamSoDangNhap::MatKhau, password);
  Put(t, ThamSoDangNhap::KieuDangNhap, Wire(KieuDangNhap::TaiKhoan));
  Put(t, ThamSoDangNhap::NgonNgu, language);
  Put(t, ThamSoDangNhap::CPID, Cpid());
  PutDeviceFields(t, config_version, device_id);
  SendMasterEncrypted(HanhDongMasterServer::DangNhap, std::move(t));
}

void SendData::MLoginFacebookMaster(std::string_view user_id, std::string_view access_token,
                                    std::string_view config_version, std::string_view device_id) {
  ParameterTable t = WithCommand(HanhDongMasterServer::DangNhap);
  Put(t, ThamSoDangNhap::CPID, Cpid());
  Put(t, ThamSoDangNhap::FBUserId, user_id);
  Put(t, ThamSoDangNhap::FBToken, access_token);
  Put(t, ThamSoDangNhap::KieuDangNhap, Wire(KieuDangNhap::Facebook));
  PutDeviceFields(t, config_version, device_id);
  SendMasterEncrypted(HanhDongMasterServer::DangNhap, std::move(t));
}

void SendData::MLoginGuestMaster(std::string_view config_version, std::string_view device_id) {
  ParameterTable t = WithCommand(HanhDongMasterServer::DangNhap);
  Put(t, ThamSoDangNhap::CPID, Cpid());
  Put(t, ThamSoDangNhap::KieuDangNhap, Wire(KieuDangNhap::Guest));
  PutDeviceFields(t, config_version, device_id);
  SendMasterEncrypted(HanhDongMasterServer::DangNhap, std::move(t));
}

void SendData::MRegister(ParameterTable table) {
  SendMasterEncrypted(HanhDongMasterServer::DangKy, std::move(table));
}

void SendData::GuiThongTinThietBiMaster() {
  const DeviceInfo device = Device();
  ParameterTable t = WithCommand(HanhDongMasterServer::GuiThongTinThietBi);
  Put(t, ThamSoGuiThongTinThietBi::CPID, Cpid());
  Put(t, ThamSoGuiThongTinThietBi::IDMay, device.unique_id);
  Put(t, ThamSoGuiThongTinThietBi::PhienBanClient, Version());
  Put(t, ThamSoGuiThongTinThietBi::HeDieuHanh, OperatingSystem());
  Put(t, ThamSoGuiThongTinThietBi::DeviceModel, device.model);
  Put(t, ThamSoGuiThongTinThietBi::DeviceName, device.name);
  Put(t, ThamSoGuiThongTinThietBi::OSInfo, device.os_info);
  Put(t, ThamSoGuiThongTinThietBi::AppID, AppId());
  SendMaster(HanhDongMasterServer::GuiThongTinThietBi, std::move(t));
}

void SendData::MLoginTaiKhoan(std::string_view token, KieuDangNhap login_kind, uint8_t language,
                              std::string_view config_version, std::string_view device_id) {
  ParameterTable t = WithCommand(HanhDong::DangNhap);
  Put(t, ThamSoDangNhap::LoginToken, token);
  Put(t, ThamSoDangNhap::KieuDangNhap, Wire(login_kind));
  Put(t, ThamSoDangNhap::NgonNgu, language);
  Put(t, ThamSoDangNhap::CPID, Cpid());
  PutDeviceFields(t, config_version, device_id);
  SendEncrypted(HanhDong::DangNhap, std::move(t));
}

// --- Session and account --------------------------------------------------------------------

void SendData::MKetNoiLai() {
  ParameterTable t = WithCommand(HanhDong::KetNoiLai);
  Put(t, 1, core::UserInfor::getInst().GUID);
  Send(HanhDong::KetNoiLai, std::move(t));
}

void SendData::MLogout() { SendKey0Only(HanhDong::DangXuat); }
void SendData::DangXuat() { SendBare(HanhDong::DangXuat); }
void SendData::MPause() { SendBare(HanhDong::TamDungGame); }
void SendData::MResume() { SendBare(HanhDong::QuayLaiGame); }

void SendData::DongBoTaiKhoan(std::string_view user_id, std::string_view access_token) {
  ParameterTable t = WithCommand(HanhDong::DongBoTaiKhoan);
  Put(t, 1, user_id);
  Put(t, 2, access_token);
  SendEncrypted(HanhDong::DongBoTaiKhoan, std::move(t));
}

void SendData::GuiDangKyNoti(std::string_view token) {
  ParameterTable t = WithCommand(HanhDong::DangKyNotify);
  Put(t, 1, token);
  Put(t, 2, OperatingSystem());
  Send(HanhDong::DangKyNotify, std::move(t));
}

void SendData::XemThongTinCaNhan() { SendKey0Only(HanhDong::XemThongTinCaNhan); }

void SendData::MCapNhatThongTin(uint8_t gender, std::string_view birthday, std::string_view email,
                                std::string_view phone) {
  ParameterTable t = WithCommand(HanhDong::CapNhatThongTin);
  Put(t, ThamSoCapNhatThongTin::NgaySinh, birthday);
  Put(t, ThamSoCapNhatThongTin::GioiTinh, gender);
  Put(t, ThamSoCapNhatThongTin::Status, std::string());
  Put(t, ThamSoCapNhatThongTin::Email, email);
  Put(t, ThamSoCapNhatThongTin::Mobile, phone);
  Send(HanhDong::CapNhatThongTin, std::move(t));
}

void SendData::ThayDoiMK(std::string_view old_password, std::string_view new_password) {
  ParameterTable t = WithCommand(HanhDong::ThayDoiMatKhau);
  Put(t, 1, old_password);
  Put(t, 2, new_password);
  SendEncrypted(HanhDong::ThayDoiMatKhau, std::move(t));
}

void SendData::DoiTenHienThi(std::string_view name) {
  ParameterTable t = WithCommand(HanhDong::DoiTenHienThi);
  Put(t, 1, name);
  Send(HanhDong::DoiTenHienThi, std::move(t));
}

void SendData::MAvatar(std::vector<uint8_t> png) {
  ParameterTable t = WithCommand(HanhDong::UploadAvatar);
  Put(t, 1, std::move(png));
  Send(HanhDong::UploadAvatar, std::move(t));
}

void SendData::ThayAvarta(std::string_view avatar) {
  ParameterTable t = WithCommand(HanhDong::DoiAvar);
  Put(t, 1, avatar);
  Send(HanhDong::DoiAvar, std::move(t));
}

void SendData::LuuCaiDat(bool am_thanh, bool nhac_nen, bool rung, bool nhan_loi_moi_choi,
                         bool nhan_loi_ket_ban, bool tu_dong_san_sang, bool tu_dong_mua_vao_nx,
                         bool bat_tat_tai_xiu) {
  ParameterTable t = WithCommand(HanhDong::LuuCaiDat);
  Put(t, ThamSoLuuCaiDat::AmThanh, am_thanh);
  Put(t, ThamSoLuuCaiDat::NhacNen, nhac_nen);
  Put(t, ThamSoLuuCaiDat::Rung, rung);
  Put(t, ThamSoLuuCaiDat::NhanLoiMoiChoi, nhan_loi_moi_choi);
  Put(t, ThamSoLuuCaiDat::NhanLoiKetBan, nhan_loi_ket_ban);
  Put(t, ThamSoLuuCaiDat::TuDongSanSang, tu_dong_san_sang);
  Put(t, ThamSoLuuCaiDat::TuDongMuaVaoNX, tu_dong_mua_vao_nx);
  Put(t, ThamSoLuuCaiDat::BatTatTaiXiu, bat_tat_tai_xiu);
  Send(HanhDong::LuuCaiDat, std::move(t));
}

// --- Lobby, games and tables ----------------------------------------------------------------

void SendData::VaoGame(EnumGameId game) {
  // Entering the dice game counts as joining a table: its messages wait for the seat.
  if (game == EnumGameId::GTaiXiu) SetSeatingGate();
  ParameterTable t = WithCommand(HanhDong::VaoGame);
  Put(t, 1, Wire(game));
  Send(HanhDong::VaoGame, std::move(t));
}

void SendData::LayDSMucCuoc(EnumGameId game) {
  ParameterTable t = WithCommand(HanhDong::LayDSMucCuoc);
  Put(t, 1, Wire(game));  // LoaiGameChoi
  Send(HanhDong::LayDSMucCuoc, std::move(t));
  Analytics("VaoSanhGame", {{"Game", GameName(game)}});
}

void SendData::ChoiNgay(EnumGameId game) {
  ParameterTable t = WithCommand(HanhDong::ChoiNgay);
  Put(t, 1, Wire(game));
  Send(HanhDong::ChoiNgay, std::move(t));
}

void SendData::TaoBanChoi(EnumGameId game, int64_t stake, int32_t seats) {
  ParameterTable t = WithCommand(HanhDong::TaoBanChoi);
  Put(t, ThamSoTaoBanChoi::LoaiGameChoi, Wire(game));
  Put(t, ThamSoTaoBanChoi::MucCuoc, stake);
  Put(t, ThamSoTaoBanChoi::SoNguoiChoi, seats);
  Send(HanhDong::TaoBanChoi, std::move(t));
}

void SendData::MJoinBoard(EnumGameId game, int64_t stake) {
  SetSeatingGate();
  ParameterTable t = WithCommand(HanhDong::VaoBan);
  Put(t, ThamSoVaoban::LoaiGame, Wire(game));
  Put(t, ThamSoVaoban::MucCuoc, stake);
  Send(HanhDong::VaoBan, std::move(t));
}

void SendData::VaoBanTheoID(EnumGameId game, int32_t table_id, std::string_view password) {
  SetSeatingGate();
  ParameterTable t = WithCommand(HanhDong::VaoBan);
  Put(t, ThamSoVaoban::LoaiGame, Wire(game));
  Put(t, ThamSoVaoban::IDBan, table_id);
  Put(t, ThamSoVaoban::MatKhau, password);
  Send(HanhDong::VaoBan, std::move(t));
  Analytics("VaoBan", {{"Game", GameName(game)}});
}

void SendData::ThoatRoom() { SendBare(HanhDong::ThoatRoom); }

void SendData::XemSuKien(KieuXemThongBaoSK kind) {
  ParameterTable t = WithCommand(HanhDong::SuKienGame);
  Put(t, 1, PackageName());
  Put(t, 2, Wire(kind));
  Send(HanhDong::SuKienGame, std::move(t));
}

void SendData::TatBatThongBao(bool hide) {
  ParameterTable t = WithCommand(HanhDong::TatBatThongBao);
  Put(t, 1, hide);
  Send(HanhDong::TatBatThongBao, std::move(t));
}

void SendData::XemXepHang(uint8_t kind) {
  ParameterTable t = WithCommand(HanhDong::XemXepHang);
  Put(t, 1, kind);
  Send(HanhDong::XemXepHang, std::move(t));
}

void SendData::XemThongTinTop(int32_t uid) {
  ParameterTable t;  // key 0 is left to the send
  Put(t, 1, uid);
  Send(HanhDong::XemThongTinTop, std::move(t));
}

void SendData::XemHoanPhe() { SendBare(HanhDong::XemHoanPhe); }

void SendData::MoRuongThuong(int32_t id) {
  ParameterTable t = WithCommand(HanhDong::MoHomQua);
  Put(t, 1, id);
  Send(HanhDong::MoHomQua, std::move(t));
}

void SendData::XemMaThuongTheCao() { SendBare(HanhDong::XemMaThuongTheCao); }

void SendData::VaoMiniGame(EnumGameId game) {
  ParameterTable t = WithCommand(HanhDong::VaoMiniGame);
  Put(t, 1, Wire(game));
  Send(HanhDong::VaoMiniGame, std::move(t));
}

void SendData::XemQuangCao(LoaiQuangCao kind) {
  ParameterTable t = WithCommand(HanhDong::XemQuangCao);
  Put(t, 1, OperatingSystem());
  Put(t, 2, Wire(kind));
  Send(HanhDong::XemQuangCao, std::move(t));
}

// --- Friends, invitations and mail ----------------------------------------------------------

void SendData::LayDSBanBe() { SendKey0Only(HanhDong::LayDSBanBe); }

void SendData::XemThongTinBanBe(int32_t id) {
  ParameterTable t;  // key 0 is left to the send
  Put(t, 1, id);
  Send(HanhDong::XemThongTinBanBe, std::move(t));
}

void SendData::GuiLoiMoiKetBan(int32_t id) {
  ParameterTable t = WithCommand(HanhDong::KetBan);
  Put(t, 1, id);
  Send(HanhDong::KetBan, std::move(t));
}

void SendData::HuyKetBan(int32_t id) {
  ParameterTable t = WithCommand(HanhDong::HuyKetBan);
  Put(t, 1, id);
  Send(HanhDong::HuyKetBan, std::move(t));
}

void SendData::LayDSMoiChoi(uint8_t list) {
  ParameterTable t = WithCommand(HanhDong::LayDanhSachMoiChoi);
  Put(t, 1, list);
  Send(HanhDong::LayDanhSachMoiChoi, std::move(t));
}

void SendData::MoiChoi(std::vector<int32_t> ids) {
  ParameterTable t = WithCommand(HanhDong::MoiChoi);
  Put(t, 1, std::move(ids));
  Send(HanhDong::MoiChoi, std::move(t));
}

void SendData::TuChoiMoiChoi(bool refuse) {
  ParameterTable t = WithCommand(HanhDong::TuChoiMoiChoi);
  Put(t, 1, refuse);
  Send(HanhDong::TuChoiMoiChoi, std::move(t));
}

void SendData::GuiThu(std::string_view title, std::string_view content) {
  ParameterTable t = WithCommand(HanhDong::GuiThu);
  Put(t, 1, title);
  Put(t, 2, content);
  Send(HanhDong::GuiThu, std::move(t));
}

void SendData::DocThu(std::string_view id) {
  ParameterTable t = WithCommand(HanhDong::DocThu);
  Put(t, 1, id);
  Send(HanhDong::DocThu, std::move(t));
}

void SendData::XoaThu(std::string_view id) {
  ParameterTable t = WithCommand(HanhDong::XoaThu);
  Put(t, 1, id);
  Send(HanhDong::XoaThu, std::move(t));
}

void SendData::XemHopThu(uint8_t box) {
  ParameterTable t = WithCommand(HanhDong::XemHopThu);
  Put(t, 1, box);
  Send(HanhDong::XemHopThu, std::move(t));
}

// --- Payments, exchange and gift codes ------------------------------------------------------

void SendData::ThanhToanIAP(std::string_view item, std::string_view receipt,
                            std::string_view /*key*/, std::string_view /*transaction_id*/) {
  const core::LopLuuTruChung& session = core::LopLuuTruChung::getInst();
  ParameterTable t = WithCommand(HanhDong::ThanhToanIAP);
  Put(t, ThamSoThanhToanIAP::Store, session.StoreTT);
  Put(t, ThamSoThanhToanIAP::TenItem, item);
  Put(t, ThamSoThanhToanIAP::ChuoiNhanVe, receipt);
  Put(t, ThamSoThanhToanIAP::PackageName, PackageName());
  Put(t, ThamSoThanhToanIAP::UID, session.IDThanhToan);
  Put(t, ThamSoThanhToanIAP::PurchaseType, Wire(session.Purchared_Type));
  Send(HanhDong::ThanhToanIAP, std::move(t));
}

void SendData::NapThe(NhaMangNap card_operator, std::string_view serial, std::string_view pin,
                      int32_t value) {
  ParameterTable t = WithCommand(HanhDong::NapThe);
  Put(t, ThamSoNapThe::NhaMang, Wire(card_operator));
  Put(t, ThamSoNapThe::Serial, serial);
  Put(t, ThamSoNapThe::Pin, pin);
  Put(t, ThamSoNapThe::MenhGiaThe, value);
  SendEncrypted(HanhDong::NapThe, std::move(t));
}

void SendData::XemKhuyenMai(uint8_t store) {
  ParameterTable t = WithCommand(HanhDong::XemKhuyenMai);
  Put(t, 1, store);
  Send(HanhDong::XemKhuyenMai, std::move(t));
}

void SendData::XemTBBaoTriThe() { SendBare(HanhDong::XemTBBaoTriThe); }
void SendData::LayDSTheCao() { SendBare(HanhDong::LayDsDoiTheCao); }

void SendData::DoiTheCao(int64_t value, MaDichVu card_operator, std::string_view product_id) {
  ParameterTable t = WithCommand(HanhDong::DoiTheCao);
  Put(t, 1, value);
  Put(t, 2, Wire(card_operator));
  Put(t, 3, product_id);
  Send(HanhDong::DoiTheCao, std::move(t));
}

void SendData::LayDSDoiThuong() { SendBare(HanhDong::XemDanhSachDoiThuong); }

void SendData::LayLichSuGD(int32_t page) {
  ParameterTable t = WithCommand(HanhDong::XemLichSuDoiThuong);
  Put(t, 1, page);
  Send(HanhDong::XemLichSuDoiThuong, std::move(t));
}

void SendData::XemChiTietLichSu(int64_t id) {
  ParameterTable t = WithCommand(HanhDong::XemChiTietLichSu);
  Put(t, 1, id);
  Send(HanhDong::XemChiTietLichSu, std::move(t));
}

void SendData::NapTheVaoGameTheoMaDoiThuong(int64_t id) {
  ParameterTable t = WithCommand(HanhDong::NapTheVaoGameTheoMaDoiThuong);
  Put(t, 1, id);
  Send(HanhDong::NapTheVaoGameTheoMaDoiThuong, std::move(t));
}

void SendData::HienMaThe(int64_t id) {
  ParameterTable t = WithCommand(HanhDong::HienMaThe);
  Put(t, 1, id);
  Send(HanhDong::HienMaThe, std::move(t));
}

void SendData::MNhapMaGiftCode(std::string_view code) {
  ParameterTable t = WithCommand(HanhDong::NhapGiftCode);
  Put(t, 1, code);
  Send(HanhDong::NhapGiftCode, std::move(t));
}

void SendData::XemGiftCode() { SendBare(HanhDong::XemGiftCode); }

}  // namespace net
