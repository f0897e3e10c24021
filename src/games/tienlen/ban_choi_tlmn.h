#pragma once

// The Tien Len Mien Nam table: the component on the root of the board template "TLMN_Board",
// which the lobby builds when the player enters a Tien Len table. It follows the server's events
// from the join and the restore of a match in progress through the start, the deal, the rounds,
// plays, passes and chops to the results and instant wins; it checks the user's selection with
// the rulebook before sending a play, and sends the user's play, pass and table settings.
//
// Work that spans frames runs as routines with one handle each (deal, chop settlement, results,
// instant win, clearing of the board); the four long ones stop at every join and at teardown.
//
// Server input is checked: a missing key or a wrong type skips that step, a uid without a seat
// skips that seat, counts are held to 0..13, card numbers to 0..51, and arrays that must run
// together are cut to the shortest, each with one log line.
//
// The Sam table derives from it; where the two differ there is a hook (the rulebook's check and
// suggestion, the lift of earlier board cards, the hand size, the rule and lock controls, the
// chop sound, the result banners, the board at the end of a match, the chop settlement's wait).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/tienlen/nguoi_choi_tien_len_mien_nam.h"
#include "games/tienlen/rules/card_list.h"
#include "net/command_codes.h"
#include "net/tham_so.h"
#include "platform/engine/routine.h"
#include "table/ban_choi_chung.h"

namespace platform::ui {
class Label;
class Sprite;
class Toggle;
class Button;
class TweenAlpha;
}  // namespace platform::ui

namespace table {
class ItemLaBai;
class QuanLyHieuUngBan;
}  // namespace table

namespace games::tienlen {

class BanChoi_TLMN : public table::BanChoi_Chung {
 public:
  using Seat = NguoiChoi_TienLenMienNam;
  using Vec3 = platform::engine::Vec3;
  using RoutineHandle = platform::engine::RoutineHandle;
  using Routine = platform::engine::Routine;

  static constexpr std::string_view kTemplate = "TLMN_Board";

  BanChoi_TLMN();
  ~BanChoi_TLMN() override;

  // --- Parts of the board template ---
  Ref<Object> btnSortCards;
  Ref<Object> btnGambleCards;
  Ref<Object> btnSkipTurn;
  Ref<platform::ui::Label> lblGambleCards;
  Ref<platform::ui::Sprite> sprDanhBai;
  Ref<Object> btnThietLapKhoa;
  Ref<Object> btnThietLapSoBai;
  Ref<Object> ThietLapBan;  // the settings group that btnThietLapSoBai opens
  Ref<platform::ui::Label> lblCardType;
  Ref<platform::ui::Label> lblLuatChoi;
  Ref<platform::ui::Toggle> togSettingLuatChoi;
  Ref<platform::ui::Sprite> sprKhoaBan;
  Ref<platform::ui::Sprite> sprKhoaBanSettting;
  Ref<platform::ui::Label> lblThongBao;
  Ref<table::QuanLyHieuUngBan> QLHieuUngBan;

  // --- State ---
  bool AnSoBai = false;
  CardList BoardCards;
  std::vector<Ref<table::ItemLaBai>> BoardCardItems;
  int32_t BoardCardDepth = 0;
  Ref<Seat> NguoiChoiHienTai;
  int32_t clickedsortcard = -1;
  bool DaTaoGhe = false;
  RoutineHandle hieuungchiabai;
  RoutineHandle hieuungtoitrang;
  RoutineHandle hieuungvongdacbiet;
  RoutineHandle hieuungketqua;
  std::vector<Ref<table::ItemLaBai>> listcardcu;
  int32_t SoBaiVuaDanh = 0;
  RoutineHandle hieuungxoabai;
  bool LuatAnBaiDaBao = false;
  bool KhoaBanThietLap = false;
  bool HienBaiThietLap = false;

  // --- Seats ---
  Seat* TimGhe(int32_t uid) const;
  Seat* GheCuaToi() const;
  std::vector<Seat*> CacGhe() const;

  // --- Shared operations ---
  void DungCacHieuUng();
  virtual void AnThongBaoBan();
  void AnHetLaBaiCacGhe();
  // Clears every seat of the earlier hand's marks, places, timers and cards.
  void XoaDauVetVanTruoc();
  void SetContentThietLapBan(bool counts_hidden, bool locked);
  virtual void HienThongBaoBan(const std::string& text, bool white);
  void RungKhiDenLuot(int32_t uid);
  // The play button's looks.
  void NutDanhSang();
  void NutDanhMo();
  void NutDanhTheoGoiY();
  void NutDanhTheoBan();
  // The rule caption for a rule value.
  void HienLuatChoi(bool counts_hidden);

  // --- Controls ---
  void onSortCardClick();
  void onGambleCardsClick();
  void onSkipTurnClick();
  void ChonLaBai(int32_t uid, int32_t index);
  void ClickKhoaBan();
  void ClickHienBai();
  void XacNhanThietLapBan();
  void ClickThietLapSoBai();

  // --- Handlers (slot order) ---
  using BanChoi_Chung::BoLuot;
  using BanChoi_Chung::KetThucVanDau;
  void NguoiChoiSanSang(int32_t uid) override;
  void Event_ThayDoiChuBan(const table::EventData& e) override;
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void ThayDoiLuatChoi(bool counts_hidden, bool locked) override;
  void Event_CapNhatDanhQuay(const table::EventData& e) override;
  void Event_StartGame(const table::EventData& e) override;
  void Response_ChiaBai(const table::OperationResponse& r) override;
  void Event_BatDauVongChoiMoi(const table::EventData& e) override;
  void Event_DanhBai(const table::EventData& e) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void Event_TinhKetQuaVanChoi(const table::EventData& e) override;
  void NguoiChoiDungDay(const table::EventData& e) override;
  void BoLuot(const table::EventData& e) override;
  void ToiTrang(const table::EventData& e) override;
  void TinhKetQuaVongDacBiet(const table::EventData& e) override;
  void KetThucVanDau(const table::EventData& e) override;

  // --- Routines and the board ---
  Routine TienTrinhChiaBai(bool animate, std::vector<int32_t> uids);
  void HienBaiDanh(const std::vector<int32_t>& cards, int32_t uid);
  void ThongBaoKieuBaiDanh(int32_t kind, int32_t chop_count);
  Routine XoaBaiCuTrenBan();
  Routine HieuUngVongDacBiet(int32_t winner, int32_t loser, int64_t winner_balance,
                             int64_t loser_balance, int64_t won, int64_t lost,
                             bool declaration = false);
  virtual void ThongBaoKetQuaCuaToi(int32_t kind, int32_t instant_win);
  void ThongBaoToiTrang(int32_t instant_win);
  Routine HieuUngTinhKetQua(std::vector<int64_t> changes, std::vector<int32_t> uids,
                            std::vector<int64_t> balances);
  Routine HieuUngToiTrang(std::vector<int32_t> uids, std::vector<int64_t> balances,
                          std::vector<int64_t> changes);

 protected:
  explicit BanChoi_TLMN(core::EnumGameId game);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void TaoViTriNguoiChoi(int32_t seat_count) override;

  // --- Hooks where the Sam table differs ---
  // Cards of a dealt hand (13).
  virtual int32_t SoLaMotTay() const;
  // Whether the selection may be played on the board.
  virtual bool CoTheDanh(const CardList& board, const CardList& selection) const;
  // A playable set of the hand on the board (empty: none).
  virtual CardList GoiYBaiCoTheDanh(const CardList& board, const CardList& hand) const;
  // How far the previous top play rises when a new play covers it.
  virtual float DoNangBaiCu() const { return 0.17f; }
  // Whether the cards left after playing `selection` from `hand` would all be twos (refused).
  virtual bool ChiConHai(const CardList&, const CardList&) const { return false; }
  // The sound of a chop (`over`: a chop over a chop).
  virtual void PhatAmChat(bool over);
  // The join's rule and lock controls for the owner `owner` (`running`: a match is restored).
  virtual void ThietLapLuatVaoBan(const platform::messaging::ParameterTable& p, int32_t owner,
                                  bool running);
  // The join's key of the uids who passed in the current round.
  virtual uint8_t KhoaDSBoLuot() const { return net::KeyOf(net::ThamSoBanChoiTLMN::DSIDBoBai); }
  // Where restored hand card `i` of `n` rests (world).
  virtual Vec3 ViTriBaiKhoiPhuc(const Seat& seat, int32_t i, size_t n) const;
  // The end of a game start: the rule and lock controls.
  virtual void ThietLapLuatKhiBatDau(const table::EventData& e);
  // A round start, after the seats' labels are reset and before the turn passes.
  virtual void KhiBatDauVong(const table::EventData&) {}
  // The rule and lock controls a user who does not own the table loses at the end of a match
  // (`tag` KetThucVanDau) or at an instant win (`tag` EarlyWin).
  virtual void AnDieuKhienKhongPhaiChu(net::HanhDong tag);
  // Whether the end of a match clears the board.
  virtual bool XoaBanKhiKetThuc() const { return true; }
  // Whether the result routine plays the table's win or lose banner for the user.
  virtual bool ChoPhepBangThangThua() const { return true; }
  // Whether the result routine places each loser's payout label.
  virtual bool CanNhanNguoiThua() const { return true; }
  // The chop settlement: the wait before the balances, whether it settles a failed Sam
  // declaration, and what follows that settlement.
  virtual double ChoVongDacBiet() const { return 3; }
  virtual bool CoBaoSam(const platform::messaging::ParameterTable&) const { return false; }
  // A failed declaration's banners, once the settlement has started.
  virtual void KhiBaoSamThatBai(int32_t /*blocker*/, int32_t /*declarer*/) {}
  virtual void KetThucVongBaoSam() {}

  // The end of a match's routines: the user listed as playing sits again, and a seated user's
  // table waits for the next game.
  void KetThucVanVe(const std::vector<int32_t>& uids);
  // The user's new owner state: the HUD's owner controls while no game runs (true: the user).
  bool ChuBanMoi(int32_t owner);
  // The lock indicator's picture for `locked`.
  void DatAnhKhoaBan(bool locked);
  // An integer array of any width held to int32 (absent: empty; entries outside dropped; logged).
  static std::vector<int32_t> DocDanhSach(const platform::messaging::ParameterTable& p,
                                          uint8_t key, net::HanhDong tag);

 private:
  void AnNutDanhBo();
  void DatTrangThaiNutDanh(bool bright);
  void AnDieuKhienLuat();
  // The payout label's anchor and place for an amount shown at `seat`.
  void CanNhanTraTien(Seat& seat, int64_t amount) const;
  // The turn passes to `uid` with `total` and `remaining` seconds (none for -1 or no seat).
  void DenLuot(int32_t uid, int32_t total, int32_t remaining);
  // Whether the acting seat is the user's own: a turn naming a user without a seat shows nothing.
  bool LuotCuaToi() const;
  // Lays `cards` on the board from `seat`'s widgets starting at `first_widget`.
  void XepBaiLenBan(Seat& seat, const CardList& cards, size_t first_widget, float duration);
  // Board cards from card numbers (0..51 only, logged), sorted by value.
  CardList BaiTuSo(const std::vector<int32_t>& numbers, int32_t tag) const;
  Vec3 ViTriBanDau(size_t count) const;
  int32_t GocNgauNhien() const;
  void MoKhuBai();
};

// The seat and board templates "TLMN_Player" and "TLMN_Board".
void RegisterTienLenTemplates(platform::engine::Resources& resources);

}  // namespace games::tienlen
