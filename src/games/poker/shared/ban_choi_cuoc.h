#pragma once

// The betting tables (Poker, Lieng, Xi To) on one base: the same members, handlers and chip
// display, with per-game hooks for what differs (Poker: dealer button, blinds and five board
// cards; Lieng: ante and hand types; Xi To: ante and the card kept face down). Each table places
// its seats again from its own layout rows (5 or 9 seats), resets its view between hands, and
// handles joining, other players sitting down, leaving, standing up, the new-hand countdown and
// the start of a hand with its ante.
//
// Server input is never trusted: a missing key or a wrong type skips that step, start arrays of
// unequal length are read as far as both go, a uid without a seat is skipped, each with a log
// line; the join always opens the seating gate and ends the wait.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/poker/shared/nguoi_choi_cuoc.h"
#include "platform/engine/routine.h"
#include "table/ban_choi_chung.h"
#include "table/card/class_la_bai.h"
#include "table/chips/bo_chip_cuoc.h"

namespace platform::ui {
class Label;
class Slider;
class Sprite;
class Toggle;
}  // namespace platform::ui

namespace table {
class DongHoDemNguoc;
class ItemLaBai;
}  // namespace table

namespace games::poker {

// The seat layout of a betting table: one row per client seat, and the pot places.
struct BoCucBanCuoc {
  std::vector<HangBoCucGhe> ghe;
  std::vector<Vec3> ViTriChipCuoc, ViTriPot, ViTriDealer, ViTriChiaBai;
};

// The layout of `game` for a table of `max_player` seats: the smallest of the game's layouts that
// holds them, or its largest (logged) when none does. Empty for a game without layouts.
const BoCucBanCuoc& BoCucCho(core::EnumGameId game, int32_t max_player);

// The hand names: Poker's from the server's hand number, Lieng's from its hand type.
std::string LayTenKieuBai(int32_t hand);
std::string LayTenKieuBaiLieng(int32_t kind);

class BanChoi_Cuoc : public table::BanChoi_Chung {
 public:
  using Vec3 = platform::engine::Vec3;

  // --- Parts of the board template ---
  Ref<Object> btnCall, btnFold, btnCheck, btnRaise, btnAllIn, btnOkCuoc;
  Ref<platform::ui::Toggle> togAutoXem, togAutoTheo, togAutoBo;
  Ref<Object> goAuto;
  Ref<platform::ui::Label> lblBetValue, lblMoneyTheoCuoc;
  Ref<platform::ui::Slider> BetSlider;
  Ref<Object> ListChipCuoc;
  Ref<table::DongHoDemNguoc> dongHo;  // the table clock (named per game in the tables)
  Ref<Object> sptKQ;                  // the user's hand-name panel (Poker, Xi To)
  Ref<platform::ui::Label> lblKQ;

  // --- State ---
  bool clicked = false;
  int64_t TienCuocSlider = 0;
  int64_t tientheocuoc = 0;
  int32_t IdNguoiDenLuot = -1;
  bool DangHienKetQua = false;
  double ThoiDiemHienKetQua = 0;
  std::string MauBaiNho = "Cardnho_prefab";
  std::string MauChip = table::BoChipCuoc::kMauChip;
  std::string MauPot = table::BoChipCuoc::kMauPot;
  platform::engine::RoutineHandle ChiaBaiDangChay, TraThuongDangChay;

  // --- Layout tables (client seat order; ViTriPot by pot) ---
  std::vector<Vec3> ViTriGhe, ViTriPanelCuoc, ViTriChipCuoc, ViTriLaBai, ViTriBoBai, ViTriBaiNho,
      ViTriVatPham, ViTriBaiMo, ViTriNenKieuBai, ViTriPot, ViTriDealer, ViTriChiaBai;
  std::vector<bool> LatPanelCuoc;
  std::vector<int32_t> ChiSoKhungChat;

  // --- Chips and pots ---
  table::BoChipCuoc chip;

  // --- Operations ---
  void ThietLapBoCuc();
  void LamMoiBan();
  virtual void XoaHetChip();
  void DatChipGhe(int32_t seat, int64_t amount) { chip.DatChipGhe(seat, amount); }
  void CapNhatPot(const std::vector<int64_t>& amounts) { chip.CapNhatPot(amounts); }
  void ThietLapTienTheoCuoc(const std::string& text, int64_t amount);
  int64_t LayTienCuoc() const { return Bet; }
  void ChayDongHoVanMoi(int32_t seconds);
  core::TrangThaiNguoiChoi TrangThaiGheTrongCuoc() const { return TrangThaiGheTrong(); }
  void ResetAuto();
  void AnThanhHanhDong();
  void HienAnTuDong(bool show);

  // --- The action bar (the controls call these) ---
  void clickFold();
  void clickCheck();
  void clickCall();
  void clickBtnCuoc();
  void clickCancelSlider();
  void clickAcceptSlider();
  // Sends the amount last computed (a raise, or all-in when it is the whole gold); the argument
  // is not used.
  void clickCuoc(int64_t = 0);
  void clickAllIn();
  void HienAnNutBo(bool show);
  void HienAnNutXem(bool show);
  void HienAnNutTheo(bool show);
  void HienAnNutTang(bool show);
  void HienAnCacNut(bool show);
  // Poker's show-cards button; the other games have none.
  virtual void HienAnNutShowBai(bool) {}
  // Lieng's quick bets, shown and hidden with the raise button.
  virtual void HienAnCuocNhanh(bool) {}
  // A player's betting turn as the bar sees it; the user's own turn shows the allowed buttons.
  void BatDauLuotCuoc(int32_t uid, const std::vector<int32_t>& actions);
  void HienHanhDongCuaToi(const std::vector<int32_t>& actions);
  void Rung(int32_t uid);
  // The open slider's per-frame update.
  void CapNhatThanhTruot();

  // --- The hand: bet responses, new rounds and the deal ---
  // The keys of the bet response and the new-round event, which differ per game.
  struct KhoaLuot {
    uint8_t next, time, to_call, actor, gold, round_bet, folder, actions, pots, players;
  };
  platform::engine::Routine ChiaBaiVaoVan(int32_t animate, std::vector<int32_t> players,
                                          std::vector<int32_t> actions, int32_t turn_time);
  // The result on show (HienThang / ThietLapThang in the games).
  void DatHienKetQua(bool on);

  // The seats as betting seats.
  NguoiChoi_Cuoc* Ghe(int32_t uid) const { return GheTheoKieu<NguoiChoi_Cuoc>(uid); }
  std::vector<NguoiChoi_Cuoc*> CacGhe() const { return CacGheTheoKieu<NguoiChoi_Cuoc>(); }

  // --- Server messages ---
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void Event_StartGame(const table::EventData& e) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void NguoiChoiDungDay(const table::EventData& e) override;
  void Event_DemNguocVaoVanMoi(const table::EventData& e) override;

 protected:
  explicit BanChoi_Cuoc(core::EnumGameId game);
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  // The base table has no per-frame work of its own: its default Update would take this one off
  // the frame's list for good.
  void Update() override;
  void DonGheRoiBan(table::NguoiChoi_Chinh& seat) override;
  void KhiConMotNguoiChoi() override;

  // --- Hooks where the games differ ---
  // Poker hides its clock, the others stop it.
  virtual void DungDongHoBan();
  // What the game hides when it is entered (on enable and at the join).
  virtual void AnKhiVaoBan() {}
  // The game's own step of the join, before the view reset (Poker: the board cards).
  virtual void TruocLamMoiKhiVao(const table::OperationResponse&) {}
  // One seat's reset between hands, and what the game resets after the seats.
  virtual void LamMoiGhe(NguoiChoi_Cuoc& seat) = 0;
  virtual void LamMoiBanThem() {}
  // A seat whose player leaves or is stood up loses its cards and hand view.
  virtual void XoaBaiKhiRoi(NguoiChoi_Cuoc& seat, bool playing) = 0;
  virtual void XoaHienThiGhe(NguoiChoi_Cuoc& seat) = 0;
  // The start of a hand: balance rise, ante (Lieng, Xi To).
  virtual bool CoAnte() const { return true; }
  virtual void HienTienThang(NguoiChoi_Cuoc& seat, int64_t rise);
  virtual void DatAnte(NguoiChoi_Cuoc& seat, int64_t ante);
  virtual void TruocBatDau() {}
  virtual void SauBatDau() {}
  // The step of a leaving seat's chips toward the pot.
  virtual float BuocChipRoiBan() const { return 0.1f; }
  virtual float BuocChipDungLen() const { return 0.1f; }
  // The user stood up: what the game hides besides the action bar.
  virtual void AnKhiDungLen() {}
  // The countdown: what Poker hides besides the view reset.
  virtual void SauDemNguoc() {}
  // After the 5-s result clear.
  virtual void SauXoaKetQua() {}
  // Stops the deal, the pay-out and (Poker) the next-turn routines.
  virtual void DungCacTienTrinh();

  // --- The hand ---
  virtual const KhoaLuot& Khoa() const;
  // The bet response: the turn's timer stops, then a fold, an action or the deal.
  void XuLyDatCuoc(const table::OperationResponse& r);
  virtual void TruocDatCuoc() {}
  virtual void PhatBai(const platform::messaging::ParameterTable&) {}
  // The deal's passes and what a seat shows once its card of `pass` has arrived.
  virtual int32_t SoLuotChia() const { return 2; }
  virtual void HienBaiChia(NguoiChoi_Cuoc&, int32_t) {}
  virtual Vec3 ViTriBaiChia() const { return {0, 200, 0}; }
  virtual float TyLeBaiChia() const { return 1; }
  // Where a dealt card of `pass` flies for `seat` (world space): the seat's card spot.
  virtual Vec3 DichBaiChia(NguoiChoi_Cuoc& seat, int32_t pass) const;
  // The end of the deal: the first turn (Poker, Lieng) or the face-up choice (Xi To), `time`
  // being the turn's or the choice's seconds.
  virtual void XongChiaBai(const std::vector<int32_t>& actions, int32_t time);
  // A player's check, call, raise or all-in shown on the seat (the code's text and sound).
  void HienHanhDong(NguoiChoi_Cuoc& seat, int32_t code, bool new_round);
  // A fold: the folded look, the user's cards grey (and the bar hidden) or the cards removed.
  void BoBaiGhe(NguoiChoi_Cuoc& seat);
  // The player to act: the name back, the bar and the timer.
  void BatDauLuotGhe(int32_t uid, const std::vector<int32_t>& actions, int32_t turn_time,
                     bool bar_first);
  // --- The end of a hand ---
  void XuLyKetThucVan(const table::EventData& e);
  void XuLyKetQua(const table::EventData& e);
  // The shown players' cards from `p`, read for message `tag` (the end of a hand, or the join
  // that restores one), which names it in the log.
  virtual void LatBaiNguoiChoi(const platform::messaging::ParameterTable& /*p*/,
                               const std::vector<int32_t>& /*shown*/,
                               const std::vector<int32_t>& /*hands*/, int32_t /*tag*/) {}
  virtual void TruocDonBaiKetThuc(const platform::messaging::ParameterTable&) {}
  virtual void TruocKetQua() {}
  virtual void HienThangThua(int32_t, int32_t, const std::vector<int32_t>&) {}
  void AmThangThua(int32_t winner);
  void TrangThaiNguoiDungSauVan();
  // --- The early win ---
  void XuLyToiTrang(const table::EventData& e);
  platform::engine::Routine TraThuongToiTrang(int32_t winner, int64_t SoChipThang,
                                              std::optional<int64_t> TongChip);
  void XuLyHienBaiToiTrang(const table::EventData& e, Vec3 first, Vec3 second);
  virtual void TruocToiTrang() {}
  virtual void KhiTraThuongToiTrang(NguoiChoi_Cuoc&) {}
  virtual void HienBaiNhoToiTrang(NguoiChoi_Cuoc&, const std::vector<int32_t>&) {}
  void GomChipVaoPotCoAm(NguoiChoi_Cuoc& seat);
  // --- Joining a hand in progress ---
  // The restore of the join reply's hand, and its per-game steps.
  void KhoiPhucVan(const platform::messaging::ParameterTable& p);
  virtual void KhoiPhucBan(const platform::messaging::ParameterTable&) {}
  virtual void KhoiPhucBaiNguoiChoi(const platform::messaging::ParameterTable&, uint8_t /*key*/,
                                    const std::vector<int32_t>& /*uids*/) {}
  virtual void KhoiPhucBaiCuaToi(NguoiChoi_Cuoc&, const std::vector<int32_t>& /*cards*/,
                                 const platform::messaging::ParameterTable&) {}
  virtual void KhoiPhucGhe(NguoiChoi_Cuoc&, int32_t /*action*/, int64_t /*bet*/,
                           const platform::messaging::ParameterTable&) {}
  void KhoiPhucHanhDong(NguoiChoi_Cuoc& seat, int32_t action, int64_t bet, bool show_bet);
  // The status text of an action code (none for a fold or an unknown code).
  std::string ChuHanhDong(int32_t code) const;
  // A pot taken by one winner: its plate goes at once.
  void XoaPotNgay(int32_t pot);
  // The user's own cards of the deal, cut to the deal's passes.
  std::vector<int32_t> BaiChia;

 private:
  void DatLaiKhiVao();
  void AnThanhTruot();
  bool da_dat_slider_ = false;
};

}  // namespace games::poker
