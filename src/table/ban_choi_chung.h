#pragma once

// The base of every game table: a component on the root object of the game's board template. The
// game-server dispatcher hands it every table message through net::IBanChoi_Chung. The base holds
// what every table knows about itself (game, table and match ids, bet, turn length, status, seat
// count, the uids at the table), builds and reuses the seats from the game's seat template, turns
// the server's seat numbers into places on the screen, and gives the shared slots their bodies
// (entry, joins, ready, start, turns, owner, money, leaving and standing up, small updates); every
// other slot has an empty body that a game overrides.
//
// The handlers are declared in slot order (4 to 119), each noting the message that reaches it.
// Several names are overloaded for the event and the response of one tag: a table that overrides
// one of them adds `using BanChoi_Chung::Name;` so that the other stays visible.
//
// Server input is never trusted: a missing key or a wrong type skips that step, a short parallel
// array places only the players whose entries every array holds, and a seat index or a uid that
// names no seat skips that entry, each with one log line; the join always opens the seating gate
// and hides the loading indicator.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "net/dispatch/table_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace table {

using net::EventData;
using net::OperationResponse;

class BanChoi_TongQuan;
class Class_LaBai;    // the shared card value
struct DuLieuGuiBai;  // a Phom lay-off choice
class NguoiChoi_Chinh;

// A table's status.
enum class TrangThaiBanChoi : uint8_t { DangChoi = 0, ChuaChoi = 1 };

class BanChoi_Chung : public platform::engine::Component, public net::IBanChoi_Chung {
 public:
  using Object = platform::engine::Object;
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using EnumGameId = core::EnumGameId;
  using TrangThaiNguoiChoi = core::TrangThaiNguoiChoi;

  ~BanChoi_Chung() override;

  // --- Parts of the board template ---
  Ref<Object> ListPlayerArea;  // parent of the seat views
  Ref<Object> ListCardsArea;   // parent of the card widgets the game tables create
  Ref<Object> ListCardChia;    // may be absent: the objects of a deal, cleared at every seat build
  // The seats; entry i was laid out at client seat index i. Empty before the first build.
  std::vector<Ref<NguoiChoi_Chinh>> listPlayer;
  Ref<BanChoi_TongQuan> banChoiTongQuan;  // the one HUD of the lobby scene

  // --- The table's values ---
  EnumGameId GameId = EnumGameId::Lobby;
  int32_t Id = 0;
  int64_t IdVan = 0;
  int64_t Bet = 0;
  int32_t TurnTime = 0;
  TrangThaiBanChoi Status = TrangThaiBanChoi::ChuaChoi;
  int32_t MaxPlayer = 0;
  std::vector<int32_t> ListUid;
  bool daTaoViTriNguoiChoi = false;

  // --- Seats ---
  const std::vector<Ref<NguoiChoi_Chinh>>& GetListPlayer() const { return listPlayer; }
  // The first seat whose uid is `uid` (uid -1 finds the first empty seat); nullptr for none.
  NguoiChoi_Chinh* TimNguoiChoiTheoID(int32_t uid) const;
  NguoiChoi_Chinh* GetMinePlayer() const;
  // The seats as a family's own seat class (the family's seats all derive from it).
  template <class Seat>
  Seat* GheTheoKieu(int32_t uid) const {
    return uid == -1 ? nullptr : dynamic_cast<Seat*>(TimNguoiChoiTheoID(uid));
  }
  template <class Seat>
  std::vector<Seat*> CacGheTheoKieu() const {
    std::vector<Seat*> out;
    for (const auto& seat : listPlayer) {
      if (auto* s = dynamic_cast<Seat*>(seat.get())) out.push_back(s);
    }
    return out;
  }
  // The game's permutation of client seat indexes from the layout tables.
  std::span<const int32_t> GetClientPositions() const;
  // Server seat to client seat: the user's server seat lands on client index 0.
  int32_t ViTriClientTuServer(int32_t server_seat) const;
  // Puts a player into the seat that `server_seat` maps to (skipped, with a log line, when that
  // seat does not exist).
  void ThietLapThuocTinhNguoiChoi(int32_t server_seat, int32_t uid, const std::string& name,
                                  int64_t gold, int64_t bet, TrangThaiNguoiChoi state,
                                  const std::string& avatar, int32_t item_id);

  // --- Hand lifecycle, for the game tables ---
  // The waiting state between games (after a join, and when a game's results are over).
  void ChuanBiVanMoi();
  // The turn passes to `seat` (nullptr: nobody): every seat's timer stops; the seat's starts when
  // `remaining` is not 0.
  void ChuyenLuot(NguoiChoi_Chinh* seat, int32_t total, int32_t remaining);
  // The money of the players listed (entry i of each array together).
  void CapNhatTienNguoiChoi(const std::vector<int64_t>& money, const std::vector<int32_t>& uids);
  // Moves the user's seat to its playing place and scale (a game started with the user in it).
  void DatGheMinhKhiDangChoi(NguoiChoi_Chinh& seat);
  // Every seat with uid -1 gets `state`.
  void DatTrangThaiGheTrong(TrangThaiNguoiChoi state);
  // The HUD, or nullptr.
  BanChoi_TongQuan* HUD() const;
  // The drop-down banner with the localized text of `key`.
  void ThongBao(std::string_view key) const;

  // 4: event 17
  virtual void NguoiChoiSanSang(int32_t uid) override;

 protected:
  // Takes the game id and the lobby's HUD; a game table passes its id.
  explicit BanChoi_Chung(EnumGameId game = EnumGameId::Lobby);
  void Awake() override;
  // Whether `game` may be this table's game: the current game's board stays this one with it
  // (the table's own game, a game sharing its board, or no lobby to ask).
  bool LaGameCuaBan(EnumGameId game);

  // 5: the base JoinBoardResponse: builds the seats once (as many as the game's layout row has,
  // at most), then resets them.
  virtual void TaoViTriNguoiChoi(int32_t seat_count);

  // --- Hooks where games differ (defaults by game id, as the shared bodies need) ---
  // The seat template ("TLMN_Player" ...).
  virtual std::string MauGhe() const;
  // Entry result 0 seats the user as NgoiCho whatever the lists said.
  virtual bool NgoiChoKhiVaoBan() const;
  // A join at a table without a game running, with the user seated, starts the waiting state.
  virtual bool ChoVanMoiKhiVaoBan() const;
  // The table shows its own ready notice (the base's 5-second notice is for the others).
  virtual bool ThongBaoSanSangRieng() const;

  // --- A player leaves, for the tables whose board is fresh on every entry ---
  // The user's own leave goes through NguoiChoiThoatBanEvent and the board, once inactive, is
  // destroyed. Another player's seat is cleared by the family (DonGheRoiBan), shown empty
  // (TrangThaiGheTrong) and its uid dropped; KhiConMotNguoiChoi runs when at most one is left.
  void ThoatBanVaDonGhe(const EventData& e);
  virtual void DonGheRoiBan(NguoiChoi_Chinh& /*seat*/) {}
  virtual void KhiConMotNguoiChoi() {}
  // What an emptied seat shows: the sit-down button to a watcher; to a seated user the invite,
  // or nothing once another empty seat shows the invite.
  TrangThaiNguoiChoi TrangThaiGheTrong() const;

 public:
  // 6: event 27
  virtual void Event_ThayDoiChuBan(const EventData&) override {}
  // 7: response 9, also before seating
  virtual void JoinBoardResponse(const OperationResponse& r) override;
  // 8: nothing calls it
  virtual void CapNhatSoTienPotXoSoChung(int64_t /*amount*/) {}
  // 9: event 117
  virtual void GopGaChungEvent(const EventData&) override {}
  // 10: response 117
  virtual void GopGaChungResponse(const OperationResponse&) override {}
  // 11: event 118
  virtual void LatBaiEvent(const EventData&) override {}
  // 12: response 118
  virtual void LatBaiResponse(const OperationResponse&) override {}
  // 13: event 107
  virtual void ThayAvaTrongBan(int32_t uid, const std::string& avatar) override;
  // 14: event 102
  virtual void ThayDoiLuatChoi(bool /*rule_switch*/, bool /*locked*/) override {}
  // 15: event 100
  virtual void ThayDoiThongTinBanChoi(const EventData& e) override;
  // 16: event 97
  virtual void ThayDoiGoldTrongBan(int32_t uid, int64_t gold) override;
  // 17: event 86
  virtual void DoiVatPhamTrongBan(const EventData& e) override;
  // 18: event 90
  virtual void DoiAnhDDTrongBan(int32_t uid, const std::string& avatar) override;
  // 19: the join and owner-change handlers
  virtual void ChuyenChuBan(int32_t owner_uid, bool flag);
  // 20: event 9
  virtual void Event_OtherPlayerJoin(const EventData& e) override;
  // 21: event 155
  virtual void Event_CapNhatDanhQuay(const EventData&) override {}
  // 22: event 18
  virtual void Event_StartGame(const EventData& e) override;
  // 23: response 26
  virtual void Response_ChiaBai(const OperationResponse&) override {}
  // 24: event 20
  virtual void Event_BatDauVongChoiMoi(const EventData&) override {}
  // 25: event 21
  virtual void Event_DanhBai(const EventData&) override {}
  // 26: event 22
  virtual void HaPhom(const EventData&) override {}
  // 27: response 22
  virtual void HaPhom(const OperationResponse&) override {}
  // 28: event 23
  virtual void GuiBai(const EventData&) override {}
  // 29: response 23
  virtual void GuiBai(const OperationResponse&) override {}
  // 30: event 24
  virtual void BocBaiMoiEvent(const EventData&) override {}
  // 31: response 24
  virtual void BocBaiMoiRespon(const OperationResponse&) override {}
  // 32: event 25
  virtual void AnBaiEvent(const EventData&) override {}
  // 33: response 48
  virtual void DatCuocResponse(const OperationResponse&) override {}
  // 34: event 28
  virtual void NguoiChoiThoatBanEvent(const EventData& e) override;
  // 35: response 28, also before seating
  virtual void DangKyThoatBanResponse(const OperationResponse& r) override;
  // 36: event 29
  virtual void Event_TinhKetQuaVanChoi(const EventData&) override {}
  // 37: response 29
  virtual void Respon_TinhKetQuaVanChoi(const OperationResponse&) override {}
  // 38: event 13
  virtual void ChatGame(const EventData& e) override;
  // 39: event 37
  virtual void NguoiChoiDungDay(const EventData& e) override;
  // 40: event 34
  virtual void SuDungDaoCuGiaoLuu(const EventData& e) override;
  // Throws one item of `kind` from `start` to `end` (local positions under the HUD's GiftsArea);
  // kinds without a picture show nothing.
  void CreateDaoCu(int32_t kind, platform::engine::Vec3 start, platform::engine::Vec3 end, int32_t);
  // 41: event 48
  virtual void DatCuocEvent(const EventData&) override {}
  // 42: event 50
  virtual void CaiCanCuaEvent(const EventData&) override {}
  // 43: event 165, also before seating
  virtual void CaiCanCuaXocDia(const EventData&) override {}
  // 44: event 67
  virtual void DatLaiCuoc(const EventData&) override {}
  // 45: event 68
  virtual void GapDoiDatCuoc(const EventData&) override {}
  // 46: response 68
  virtual void GapDoiDatCuoc(const OperationResponse&) override {}
  // 47: event 43
  virtual void BoLuot(const EventData&) override {}
  // 48: event 47
  virtual void ToiTrang(const EventData&) override {}
  // 49: event 45
  virtual void TinhKetQuaVongDacBiet(const EventData&) override {}
  // 50: event 46
  virtual void KetThucVanDau(const EventData&) override {}
  // 51: response 46
  virtual void KetThucVanDau(const OperationResponse&) override {}
  // 52: response 64
  virtual void onHandRank(const OperationResponse&) override {}
  // 53: event 63
  virtual void HienBaiThangToiTrang(const EventData&) override {}
  // 54: event 52
  virtual void DatCuaTaiXiu(const EventData&) override {}
  // 55: response 52
  virtual void DatCua(const OperationResponse&) override {}
  // 56: event 49
  virtual void Event_DemNguocVaoVanMoi(const EventData&) override {}
  // 57: event 51
  virtual void HanhDongTungXucXac(const EventData&) override {}
  // 58: event 53
  virtual void KetThucTungXucXac(const EventData&) override {}
  // 59: event 60
  virtual void MoBat(const EventData&) override {}
  // 60: event 55
  virtual void NguoiChoiBaoSam(const EventData&) override {}
  // 61: event 54
  virtual void DemNguocBaoSam(const EventData&) override {}
  // 62: response 56
  virtual void DangKyLamCaiXocDia(const OperationResponse&) override {}
  // 63: event 61
  virtual void ChonNguoiLamCaiXocDia(const EventData&) override {}
  // 64: event 62
  virtual void HanhDongXocDia(const EventData&) override {}
  // 65: response 59
  virtual void DatCuaXocDia(const OperationResponse&) override {}
  // 66: response 50
  virtual void CaiCanCua(const OperationResponse&) override {}
  // 67: event 57
  virtual void BanCua(const EventData&) override {}
  // 68: event 59
  virtual void DatCuaXocDia(const EventData&) override {}
  // 69: response 57
  virtual void BanCua(const OperationResponse&) override {}
  // 70: event 58
  virtual void MuaCua(const EventData&) override {}
  // 71: event 71
  virtual void TayBaiXiTo(const EventData&) override {}
  // 72: response 71
  virtual void TayBaiXiTo(const OperationResponse&) override {}
  // 73: event 73
  virtual void XepBaiMauBinh(const EventData&) override {}
  // 74: response 73
  virtual void XepBaiMauBinh(const OperationResponse&) override {}
  // 75: response 172
  virtual void BaoBinhMauBinh(const OperationResponse&) override {}
  // 76: response 105
  virtual void SetListLichSuBauCua(const OperationResponse&) override {}
  // 77: nothing calls it
  virtual void SetTongGiaiXoSo(int64_t, int64_t, float, float, float) {}
  // 78: nothing calls it
  virtual void ActiveMuaVeSo(bool /*on*/) {}
  // 79: nothing calls it
  virtual void CapNhatTrangThaiMuaVeSo(bool /*on*/) {}
  // 80: nothing calls it
  virtual void SetTuDongMuaVeSo(bool /*on*/) {}
  // 81: nothing calls it
  virtual void SetDSGiaiXoSo(const OperationResponse&) {}
  // 82: nothing calls it
  virtual void TrungVeSo(bool /*won*/) {}
  // 83: the Chan dealer-draw view, when its fan has opened
  virtual void KetThucXoebai() {}
  // 84: event 119
  virtual void BatDauChoiChan(const EventData&) override {}
  // 85: event 122
  virtual void Chiu(const EventData&) override {}
  // 86: event 127
  virtual void BoChiu(const EventData&) override {}
  // 87: event 137
  virtual void ChoU(const EventData&) override {}
  // 88: event 141
  virtual void HoaCaLang(const EventData&) override {}
  // 89: event 124
  virtual void ChoXuongCuoc(const EventData&) override {}
  // 90: event 123
  virtual void ChoChiu(const EventData&) override {}
  // 91: event 125
  virtual void NCXuongCuoc(const EventData&) override {}
  // 92: event 130
  virtual void TraCua(const EventData&) override {}
  // 93: event 121
  virtual void CuaDuoi(const EventData&) override {}
  // 94: event 131
  virtual void XemNoc(const EventData&) override {}
  // 95: event 128
  virtual void BoU(const EventData&) override {}
  // 96: event 120
  virtual void MoNoc(const EventData&) override {}
  // 97: event 138
  virtual void BiBaoLoi(const EventData&) override {}
  // 98: event 135
  virtual void VaoGaLang(const EventData&) override {}
  // 99: response 21, also before seating
  virtual void LoiDanhBai(const OperationResponse& r) override;
  // 100: response 25
  virtual void LoiAnBai(const OperationResponse&) override {}
  // 101: nothing calls it
  virtual void LoiHaPhom(const OperationResponse&) {}
  // 102: response 129
  virtual void LoiBaoU(const OperationResponse&) override {}
  // 103: events 132 and 134, with 0
  virtual void CaiDatBanChoiChan(const EventData&, int32_t /*value*/) override {}
  // 104: response 130
  virtual void TraCuaOperation(const OperationResponse&) override {}
  // 105: event 154
  virtual void CapNhatTienGaEvent(const EventData&) override {}
  // 106: response 154
  virtual void CapNhatTienGaRespon(const OperationResponse&) override {}
  // 107: event 150
  virtual void RutThemBaiXiDach(const EventData&) override {}
  // 108: response 150
  virtual void RutThemBaiXiDach(const OperationResponse&) override {}
  // 109: event 151
  virtual void DangXiDach(const EventData&) override {}
  // 110: response 151
  virtual void DangXiDach(const OperationResponse&) override {}
  // 111: event 152
  virtual void XetXiDach(const EventData&) override {}
  // 112: event 153
  virtual void XetHetXiDach(const EventData&) override {}
  // 113: the Phom hand, when one card is dropped on another
  virtual void NguoiChoiChinhTraoBai(const Class_LaBai& /*dropped*/,
                                     const Class_LaBai& /*target*/) {}
  // 114: the Phom hand, when the selection changes
  virtual void ThietLapPhomGuiCuaNCChinh(int32_t, const std::vector<DuLieuGuiBai>&,
                                         platform::engine::Color) {}
  // 115: event 168
  virtual void DemNguocChonCuoc(const EventData&) override {}
  // 116: response 167
  virtual void RandomKieuCuoc(const OperationResponse&) override {}
  // 117: response 166
  virtual void ChonKieuCuocOanTuTi(const OperationResponse&) override {}
  // 118: event 173
  virtual void ThayDoiTrangThaiChonOanTuTi(const EventData&) override {}
  // 119: event 26
  virtual void Event_ChiaBai(const EventData&) override {}

  // Event 106, after the server corrected a player's name or avatar. An ordinary operation of the
  // base: no table overrides it.
  void ThayDoiThongTinTaiKhoanViPham(const EventData& e) final;
};

}  // namespace table
