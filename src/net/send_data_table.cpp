// Requests of the game tables and the mini-games.

#include <string>

#include "core/session/user_infor.h"
#include "net/request_builder.h"
#include "net/send_data.h"
#include "net/tham_so.h"

namespace net {

using namespace request;  // NOLINT(build/namespaces): the builders' own helpers
using platform::messaging::ParameterTable;

// --- Common table actions -------------------------------------------------------------------

void SendData::DaVaoBan() { SendBare(HanhDong::DaVaoBan); }
void SendData::SanSang() { SendBare(HanhDong::SanSang); }

void SendData::BDGame(bool force) {
  ParameterTable t = WithCommand(HanhDong::BDGame);
  Put(t, 1, force);
  Send(HanhDong::BDGame, std::move(t));
}

void SendData::MThoatBanChoi() { SendBare(HanhDong::ThoatBanChoi); }
void SendData::HuyDKThoatBanChoi() { SendBare(HanhDong::HuyDKThoatBanChoi); }
void SendData::MDungLen() { SendBare(HanhDong::DungLen); }

void SendData::ChonViTriNgoi(int64_t buy_in, int32_t seat) {
  ParameterTable t = WithCommand(HanhDong::ChonChoNgoi);
  Put(t, ThamSoNgoiXuong::ViTriNgoi, seat);
  Put(t, ThamSoNgoiXuong::SoGoldMuaVao, buy_in);
  Send(HanhDong::ChonChoNgoi, std::move(t));
}

void SendData::MChat(std::string_view text) {
  ParameterTable t = WithCommand(HanhDong::ChatRoom);
  Put(t, 3, text);  // NoiDungChat
  Send(HanhDong::ChatRoom, std::move(t));
}

void SendData::SuDungDaoCuGiaoLuu(int32_t item, int32_t target) {
  ParameterTable t = WithCommand(HanhDong::DungDaoCuGiaoLuu);
  Put(t, ThamSoDaoCuGiaoLuu::IDNhan, target);
  Put(t, ThamSoDaoCuGiaoLuu::TenDaoCu, item);
  Send(HanhDong::DungDaoCuGiaoLuu, std::move(t));
  const auto& hide_panel = RequestHooks::Current().on_thrown_items_sent;
  if (hide_panel) hide_panel();
}

void SendData::MXemThongTinNCCungBan(int32_t id) {
  ParameterTable t = WithCommand(HanhDong::XemThongTinNguoiChoiCungBan);
  Put(t, 1, id);
  Send(HanhDong::XemThongTinNguoiChoiCungBan, std::move(t));
}

void SendData::ThayVatPhamTrongBan(int32_t item_id) {
  ParameterTable t = WithCommand(HanhDong::ThayVatPhamTrongBan);
  Put(t, ThamSoThayVatPham::IdVatPham, item_id);
  Send(HanhDong::ThayVatPhamTrongBan, std::move(t));
}

void SendData::ThietLapBanChoi(bool hide_counts, bool lock) {
  ParameterTable t = WithCommand(HanhDong::ThietLapBanChoi);
  Put(t, 1, hide_counts);
  Put(t, 2, lock);
  Send(HanhDong::ThietLapBanChoi, std::move(t));
}

void SendData::LayDsNcTrongBan(std::vector<int32_t> ids) {
  ParameterTable t = WithCommand(HanhDong::XemDanhSachNguoiChoiTrongBan);
  Put(t, 1, std::move(ids));
  Send(HanhDong::XemDanhSachNguoiChoiTrongBan, std::move(t));
}

// --- Poker, Lieng and Xi To -----------------------------------------------------------------

void SendData::DatCuoc(int32_t action, std::optional<int64_t> amount) {
  ParameterTable t = WithCommand(HanhDong::DatCuoc);
  Put(t, 1, action);
  if (amount && action == 3) Put(t, 2, *amount);
  Send(HanhDong::DatCuoc, std::move(t));
}

void SendData::HienBaiThangEarlyWin() { SendBare(HanhDong::HienBaiThangEarlyWin); }

void SendData::TayBaiXiTo(int32_t card) {
  ParameterTable t = WithCommand(HanhDong::TayBaiXiTo);
  Put(t, 1, card);
  Send(HanhDong::TayBaiXiTo, std::move(t));
}

// --- Mau Binh -------------------------------------------------------------------------------

void SendData::XepBaiMauBinh(uint8_t state, std::vector<int32_t> hand1, std::vector<int32_t> hand2,
                             std::vector<int32_t> hand3) {
  ParameterTable t = WithCommand(HanhDong::XepBaiMauBinh);
  Put(t, ThamSoXepBaiMauBinh::TrangThaiXep, state);
  Put(t, ThamSoXepBaiMauBinh::BaiXepChi1, std::move(hand1));
  Put(t, ThamSoXepBaiMauBinh::BaiXepChi2, std::move(hand2));
  Put(t, ThamSoXepBaiMauBinh::BaiXepChi3, std::move(hand3));
  Send(HanhDong::XepBaiMauBinh, std::move(t));
}

void SendData::GuiBaoBinh(bool declare, std::vector<int32_t> hand1, std::vector<int32_t> hand2,
                          std::vector<int32_t> hand3) {
  ParameterTable t = WithCommand(HanhDong::BaoBinh);
  Put(t, ThamSoBaoBinh::TrangThai, declare);
  Put(t, ThamSoBaoBinh::BaiXepChi1, std::move(hand1));
  Put(t, ThamSoBaoBinh::BaiXepChi2, std::move(hand2));
  Put(t, ThamSoBaoBinh::BaiXepChi3, std::move(hand3));
  Send(HanhDong::BaoBinh, std::move(t));
}

// --- Chan -----------------------------------------------------------------------------------

void SendData::MoNoc() { SendBare(HanhDong::MoNoc); }
void SendData::CuaDuoi() { SendBare(HanhDong::CuaDuoi); }
void SendData::Chiu() { SendBare(HanhDong::Chiu); }
void SendData::BoChiu() { SendBare(HanhDong::BoChiu); }
void SendData::BoU() { SendBare(HanhDong::BoU); }
void SendData::BaoU() { SendBare(HanhDong::BaoU); }
void SendData::ChiuU() { SendBare(HanhDong::ChiuU); }
void SendData::XemNoc() { SendBare(HanhDong::XemNoc); }
void SendData::XemThietLap() { SendBare(HanhDong::XemThietLap); }
void SendData::XemGaDiem() { SendBare(HanhDong::XemGaDiem); }

void SendData::DanhBaiChan(std::string_view card) {
  ParameterTable t = WithCommand(HanhDong::DanhBai);
  Put(t, ThamSoBanChoiChan::QuanBaiDanh, card);
  Send(HanhDong::DanhBai, std::move(t));
}

void SendData::TraCua(std::string_view card) {
  ParameterTable t = WithCommand(HanhDong::TraCua);
  Put(t, ThamSoBanChoiChan::QuanBaiDanh, card);
  Send(HanhDong::TraCua, std::move(t));
}

void SendData::AnBai(std::string_view card) {
  ParameterTable t = WithCommand(HanhDong::AnBai);
  Put(t, ThamSoBanChoiChan::QuanBaiAn, card);
  Send(HanhDong::AnBai, std::move(t));
}

void SendData::XuongCuoc(std::string_view text) {
  ParameterTable t = WithCommand(HanhDong::XuongCuoc);
  Put(t, ThamSoBanChoiChan::XuongCuoc, text);
  Send(HanhDong::XuongCuoc, std::move(t));
}

void SendData::HoanThanhBocCai(uint8_t position) {
  ParameterTable t = WithCommand(HanhDong::HoanThanhBocCai);
  Put(t, ThamSoBanChoiChan::ViTriBocCai, position);
  Send(HanhDong::HoanThanhBocCai, std::move(t));
}

void SendData::CaiDatBanChoiChan(ParameterTable table) {
  Send(HanhDong::CaiDatBanChoiChan, std::move(table));
}

// --- Ba Cay, Bai Cao and Xi Dach ------------------------------------------------------------

void SendData::GopGa() { SendBare(HanhDong::GopGa); }
void SendData::LatBai() { SendBare(HanhDong::LatBai); }
void SendData::RutThemBaiXiDach() { SendBare(HanhDong::RutThemBaiXiDach); }

void SendData::DangXiDach(bool flag) {
  ParameterTable t = WithCommand(HanhDong::DangXiDach);
  Put(t, 1, flag);
  Send(HanhDong::DangXiDach, std::move(t));
}

void SendData::XetXiDach(int32_t id) {
  ParameterTable t = WithCommand(HanhDong::XetXiDach);
  Put(t, 1, id);
  Send(HanhDong::XetXiDach, std::move(t));
}

void SendData::XetHetXiDach() { SendBare(HanhDong::XetHetXiDach); }

// --- Bet tables: the three bets leave key 0 to the send, which writes 59 --------------------

void SendData::DatCuocXocDia(int64_t amount, Cua spot) {
  ParameterTable t;
  Put(t, ThamSoBanChoiXocDia::TienNCDatCua, amount);
  Put(t, ThamSoBanChoiXocDia::CuaDat, Wire(spot));
  Send(HanhDong::DatCuaXocDia, std::move(t));
}

void SendData::DatCuocBauCua(int64_t amount, Cua spot) {
  ParameterTable t;
  Put(t, ThamSoBanChoiBauCua::TienNCDatCua, amount);
  Put(t, ThamSoBanChoiBauCua::CuaDat, Wire(spot));
  Send(HanhDong::DatCuaXocDia, std::move(t));
}

void SendData::DatCuocBaccarat(int64_t amount, CuaBaccarat spot) {
  ParameterTable t;
  Put(t, ThamSoDatCuaBaccarat::SoTien, amount);
  Put(t, ThamSoDatCuaBaccarat::CuaDat, Wire(spot));
  Send(HanhDong::DatCuaXocDia, std::move(t));
}

void SendData::BanCua(Cua spot) {
  ParameterTable t = WithCommand(HanhDong::BanCua);
  Put(t, ThamSoBanChoiXocDia::CuaBanCanCua, Wire(spot));
  Send(HanhDong::BanCua, std::move(t));
}

void SendData::MuaCua() { SendBare(HanhDong::MuaCua); }
void SendData::DatLaiCuoc() { SendBare(HanhDong::DatLaiCuoc); }
void SendData::GapDoiDatCuoc() { SendBare(HanhDong::GapDoiDatCuoc); }
void SendData::DangKyLamCaiXocDia() { SendBare(HanhDong::DangKyLamCai); }
void SendData::XemLichSuBauCua() { SendBare(HanhDong::XemLichSuBauCua); }

// --- Mini-games -----------------------------------------------------------------------------

void SendData::MoTaiXiu() { SendBare(HanhDong::MoTaiXiu); }

void SendData::DatCuocTaiXiuMoi(CuaTaiXiu side, int64_t amount) {
  ParameterTable t = WithCommand(HanhDong::DatCuocTaiXiuMoi);
  Put(t, 1, Wire(side));  // 32-bit, unlike the bet-table spots
  Put(t, 2, amount);
  Send(HanhDong::DatCuocTaiXiuMoi, std::move(t));
}

void SendData::ThoatTaiXiu() { SendBare(HanhDong::ThoatTaiXiu); }
void SendData::XemLichSuTaiXiu() { SendBare(HanhDong::XemLichSuTaiXiu); }
void SendData::XemXepHangTaiXiu() { SendBare(HanhDong::XemXepHangTaiXiu); }

void SendData::QuayVQMM() {
  SendBare(HanhDong::QuayVQMM);
  Analytics("VQMM_2", {{"SoXu", std::to_string(core::UserInfor::getInst().SoTien)}});
}

void SendData::MuaLuotChoiVQMM(int32_t count) {
  ParameterTable t = WithCommand(HanhDong::MuaLuotChoiVQMM);
  Put(t, 1, count);
  Send(HanhDong::MuaLuotChoiVQMM, std::move(t));
}

void SendData::ThoatMiniGame(EnumGameId game) {
  ParameterTable t = WithCommand(HanhDong::ThoatMiniGame);
  Put(t, 1, Wire(game));
  Send(HanhDong::ThoatMiniGame, std::move(t));
}

void SendData::ChonKieuCuocOanTuTi(KieuCuocOanTuTi kind) {
  ParameterTable t = WithCommand(HanhDong::ChonKieuCuocOanTuTi);
  Put(t, 1, Wire(kind));
  Send(HanhDong::ChonKieuCuocOanTuTi, std::move(t));
}

void SendData::RandomKieuCuocOanTuTi() { SendBare(HanhDong::RandomKieuCuocOanTuTi); }

void SendData::TrangThaiCuocOanTuTi(bool done) {
  ParameterTable t = WithCommand(HanhDong::ThayDoiTrangThaiChonOanTuTi);
  Put(t, 1, done);
  Send(HanhDong::ThayDoiTrangThaiChonOanTuTi, std::move(t));
}

void SendData::ChoiJackPot(int64_t amount) {
  ParameterTable t = WithCommand(HanhDong::ChoiJackPot);
  Put(t, 1, amount);
  Send(HanhDong::ChoiJackPot, std::move(t));
}

void SendData::XemDSTopTrungThuongJackpot() { SendBare(HanhDong::XemDSTopTrungThuongJackpot); }
void SendData::XemDSTrungGiaiJackPot() { SendBare(HanhDong::XemDSTrungGiaiJackPot); }

}  // namespace net
