#pragma once

// What the game-server dispatcher calls on a game table. The table framework's base table
// (table::BanChoi_Chung) implements IBanChoi_Chung, giving each handler an empty body that the game
// tables override; net knows the tables only through these interfaces.
//
// The handlers are declared in the order the base table declares them. Each takes the server
// message whole (event or operation response) unless its arguments say otherwise; several names
// occur twice, once for the event and once for the response of the same tag.

#include <cstdint>
#include <string>

#include "platform/messaging/messages.h"

namespace net {

using platform::messaging::EventData;
using platform::messaging::OperationResponse;

class IBanChoi_Chung {
 public:
  virtual ~IBanChoi_Chung() = default;

  virtual void NguoiChoiSanSang(int32_t uid) = 0;                             // event 17
  virtual void Event_ThayDoiChuBan(const EventData& e) = 0;                   // event 27
  virtual void JoinBoardResponse(const OperationResponse& r) = 0;             // response 9
  virtual void GopGaChungEvent(const EventData& e) = 0;                       // event 117
  virtual void GopGaChungResponse(const OperationResponse& r) = 0;            // response 117
  virtual void LatBaiEvent(const EventData& e) = 0;                           // event 118
  virtual void LatBaiResponse(const OperationResponse& r) = 0;                // response 118
  virtual void ThayAvaTrongBan(int32_t uid, const std::string& avatar) = 0;   // event 107
  virtual void ThayDoiLuatChoi(bool rule_switch, bool locked) = 0;            // event 102
  virtual void ThayDoiThongTinBanChoi(const EventData& e) = 0;                // event 100
  virtual void ThayDoiGoldTrongBan(int32_t uid, int64_t gold) = 0;            // event 97
  virtual void DoiVatPhamTrongBan(const EventData& e) = 0;                    // event 86
  virtual void DoiAnhDDTrongBan(int32_t uid, const std::string& avatar) = 0;  // event 90
  virtual void Event_OtherPlayerJoin(const EventData& e) = 0;                 // event 9
  virtual void Event_CapNhatDanhQuay(const EventData& e) = 0;                 // event 155
  virtual void Event_StartGame(const EventData& e) = 0;                       // event 18
  virtual void Response_ChiaBai(const OperationResponse& r) = 0;              // response 26
  virtual void Event_BatDauVongChoiMoi(const EventData& e) = 0;               // event 20
  virtual void Event_DanhBai(const EventData& e) = 0;                         // event 21
  virtual void HaPhom(const EventData& e) = 0;                                // event 22
  virtual void HaPhom(const OperationResponse& r) = 0;                        // response 22
  virtual void GuiBai(const EventData& e) = 0;                                // event 23
  virtual void GuiBai(const OperationResponse& r) = 0;                        // response 23
  virtual void BocBaiMoiEvent(const EventData& e) = 0;                        // event 24
  virtual void BocBaiMoiRespon(const OperationResponse& r) = 0;               // response 24
  virtual void AnBaiEvent(const EventData& e) = 0;                            // event 25
  virtual void DatCuocResponse(const OperationResponse& r) = 0;               // response 48
  virtual void NguoiChoiThoatBanEvent(const EventData& e) = 0;                // event 28
  virtual void DangKyThoatBanResponse(const OperationResponse& r) = 0;    // response 28, ungated
  virtual void Event_TinhKetQuaVanChoi(const EventData& e) = 0;           // event 29
  virtual void Respon_TinhKetQuaVanChoi(const OperationResponse& r) = 0;  // response 29
  virtual void ChatGame(const EventData& e) = 0;                          // event 13
  virtual void NguoiChoiDungDay(const EventData& e) = 0;                  // event 37
  virtual void SuDungDaoCuGiaoLuu(const EventData& e) = 0;                // event 34
  virtual void DatCuocEvent(const EventData& e) = 0;                      // event 48
  virtual void CaiCanCuaEvent(const EventData& e) = 0;                    // event 50
  virtual void CaiCanCuaXocDia(const EventData& e) = 0;                   // event 165, ungated
  virtual void DatLaiCuoc(const EventData& e) = 0;                        // event 67
  virtual void GapDoiDatCuoc(const EventData& e) = 0;                     // event 68
  virtual void GapDoiDatCuoc(const OperationResponse& r) = 0;             // response 68
  virtual void BoLuot(const EventData& e) = 0;                            // event 43
  virtual void ToiTrang(const EventData& e) = 0;                          // event 47
  virtual void TinhKetQuaVongDacBiet(const EventData& e) = 0;             // event 45
  virtual void KetThucVanDau(const EventData& e) = 0;                     // event 46
  virtual void KetThucVanDau(const OperationResponse& r) = 0;             // response 46
  virtual void onHandRank(const OperationResponse& r) = 0;                // response 64
  virtual void HienBaiThangToiTrang(const EventData& e) = 0;              // event 63
  virtual void DatCuaTaiXiu(const EventData& e) = 0;                      // event 52
  virtual void DatCua(const OperationResponse& r) = 0;                    // response 52
  virtual void Event_DemNguocVaoVanMoi(const EventData& e) = 0;           // event 49
  virtual void HanhDongTungXucXac(const EventData& e) = 0;                // event 51
  virtual void KetThucTungXucXac(const EventData& e) = 0;                 // event 53
  virtual void MoBat(const EventData& e) = 0;                             // event 60
  virtual void NguoiChoiBaoSam(const EventData& e) = 0;                   // event 55
  virtual void DemNguocBaoSam(const EventData& e) = 0;                    // event 54
  virtual void DangKyLamCaiXocDia(const OperationResponse& r) = 0;        // response 56
  virtual void ChonNguoiLamCaiXocDia(const EventData& e) = 0;             // event 61
  virtual void HanhDongXocDia(const EventData& e) = 0;                    // event 62
  virtual void DatCuaXocDia(const OperationResponse& r) = 0;              // response 59
  virtual void CaiCanCua(const OperationResponse& r) = 0;                 // response 50
  virtual void BanCua(const EventData& e) = 0;                            // event 57
  virtual void DatCuaXocDia(const EventData& e) = 0;                      // event 59
  virtual void BanCua(const OperationResponse& r) = 0;                    // response 57
  virtual void MuaCua(const EventData& e) = 0;                            // event 58
  virtual void TayBaiXiTo(const EventData& e) = 0;                        // event 71
  virtual void TayBaiXiTo(const OperationResponse& r) = 0;                // response 71
  virtual void XepBaiMauBinh(const EventData& e) = 0;                     // event 73
  virtual void XepBaiMauBinh(const OperationResponse& r) = 0;             // response 73
  virtual void BaoBinhMauBinh(const OperationResponse& r) = 0;            // response 172
  virtual void SetListLichSuBauCua(const OperationResponse& r) = 0;       // response 105
  virtual void BatDauChoiChan(const EventData& e) = 0;                    // event 119
  virtual void Chiu(const EventData& e) = 0;                              // event 122
  virtual void BoChiu(const EventData& e) = 0;                            // event 127
  virtual void ChoU(const EventData& e) = 0;                              // event 137
  virtual void HoaCaLang(const EventData& e) = 0;                         // event 141
  virtual void ChoXuongCuoc(const EventData& e) = 0;                      // event 124
  virtual void ChoChiu(const EventData& e) = 0;                           // event 123
  virtual void NCXuongCuoc(const EventData& e) = 0;                       // event 125
  virtual void TraCua(const EventData& e) = 0;                            // event 130
  virtual void CuaDuoi(const EventData& e) = 0;                           // event 121
  virtual void XemNoc(const EventData& e) = 0;                            // event 131
  virtual void BoU(const EventData& e) = 0;                               // event 128
  virtual void MoNoc(const EventData& e) = 0;                             // event 120
  virtual void BiBaoLoi(const EventData& e) = 0;                          // event 138
  virtual void VaoGaLang(const EventData& e) = 0;                         // event 135
  virtual void LoiDanhBai(const OperationResponse& r) = 0;                // response 21, ungated
  virtual void LoiAnBai(const OperationResponse& r) = 0;                  // response 25
  virtual void LoiBaoU(const OperationResponse& r) = 0;                   // response 129
  virtual void CaiDatBanChoiChan(const EventData& e, int32_t value) = 0;  // events 132, 134
  virtual void TraCuaOperation(const OperationResponse& r) = 0;           // response 130
  virtual void CapNhatTienGaEvent(const EventData& e) = 0;                // event 154
  virtual void CapNhatTienGaRespon(const OperationResponse& r) = 0;       // response 154
  virtual void RutThemBaiXiDach(const EventData& e) = 0;                  // event 150
  virtual void RutThemBaiXiDach(const OperationResponse& r) = 0;          // response 150
  virtual void DangXiDach(const EventData& e) = 0;                        // event 151
  virtual void DangXiDach(const OperationResponse& r) = 0;                // response 151
  virtual void XetXiDach(const EventData& e) = 0;                         // event 152
  virtual void XetHetXiDach(const EventData& e) = 0;                      // event 153
  virtual void DemNguocChonCuoc(const EventData& e) = 0;                  // event 168
  virtual void RandomKieuCuoc(const OperationResponse& r) = 0;            // response 167
  virtual void ChonKieuCuocOanTuTi(const OperationResponse& r) = 0;       // response 166
  virtual void ThayDoiTrangThaiChonOanTuTi(const EventData& e) = 0;       // event 173
  virtual void Event_ChiaBai(const EventData& e) = 0;                     // event 26

  // Event 106: replaces a player's shown name or avatar after the server corrected it. The base
  // table implements it once; games do not override it.
  virtual void ThayDoiThongTinTaiKhoanViPham(const EventData& e) = 0;
};

// The Chan table's two views that the dispatcher fills directly.
class IThietLapBanChoiChan {
 public:
  virtual ~IThietLapBanChoiChan() = default;
  virtual void ThayDoi(const OperationResponse& r) = 0;  // response 133, the rule settings
};

class IPanelXemGa {
 public:
  virtual ~IPanelXemGa() = default;
  virtual void XemCuocGaDiem(const OperationResponse& r) = 0;  // response 158, the kitty view
};

// Implemented by the Chan table (BanChoiChanMoi) beside IBanChoi_Chung: the dispatcher asks the
// current board for it, so responses 133 and 158 reach only a Chan table. Either view may be
// missing (nullptr) while the table builds itself.
class IBanChoiChanMoi {
 public:
  virtual ~IBanChoiChanMoi() = default;
  virtual IThietLapBanChoiChan* panel_thietlap() = 0;
  virtual IPanelXemGa* panel_Xemga() = 0;
};

// The table status bar (BanChoi_TongQuan), which the seat-choice reply updates.
class IBanChoi_TongQuan {
 public:
  virtual ~IBanChoi_TongQuan() = default;
  virtual void SetDangXemVisible(bool visible) = 0;  // the watching label lblDangXem
  virtual void SetDungLenVisible(bool visible) = 0;  // the stand-up button btnDungLen
  virtual void CapNhatViTriThongTinBan(bool seated) = 0;
};

}  // namespace net
