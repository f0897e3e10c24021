#pragma once

// One seat of the Tien Len table. On top of the base seat it holds the user's hand (card values
// in ListCards, one widget per card in ListCardItems), lays it out and sorts it, picks cards by
// tap with the automatic completion of a playable combination, and shows the cards-left badge of
// the other seats, the pass mark, the collusion mark, the result labels and effects, and the
// reveal of the cards the others still hold at the end of a match. The seat sends nothing: the
// table calls every operation here in answer to the server.
//
// The Sam seat derives from it: the suggestion searches, the suggestion flag, the label reset, the
// cards-left badge, the end-of-match label, the card numbering and the number of cards a hand
// holds are hooks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tool.h"
#include "games/tienlen/rules/card_list.h"
#include "platform/engine/ref.h"
#include "table/effects/hieu_ung.h"
#include "table/nguoi_choi_chinh.h"

namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui

namespace games::tienlen {

class BanChoi_TLMN;

// A player's place at the end of a match.
enum class TrangThaiKQ : uint8_t { Thang = 0, Thua = 1, Nhat = 2, Nhi = 3, Ba = 4, Bet = 5 };

// A player's penalty or win kind at the end of a match.
enum class KieuBaiConLai : int32_t {
  None = 0,
  Thoi2 = 1,
  Thua3Bich = 2,
  ThoiTuQuy = 3,
  Thoi3DoiThong = 4,
  Thoi4DoiThong = 5,
  Cong = 6,
  Thang3Bich = 7,
  ThangToiTrang = 8,
};

// The kind of an instant win.
enum class KieuToiTrang : uint8_t {
  None = 0,
  TuQuyHai = 1,
  TuQuyBa = 2,
  BaDoiThong3Bich = 3,
  SanhRong = 4,
  NamDoiThong = 5,
  SauDoi = 6,
  RongDenMatDo = 7,
  RongDoMatDen = 8,
  BonSamCo = 9,
};

// The localization key of a penalty or win kind with a plain label (Thoi2 .. Cong); empty for
// the others.
std::string_view KhoaKieuBaiConLai(int32_t kind);

class NguoiChoi_TienLenMienNam : public table::NguoiChoi_Chinh {
 public:
  using Dir = core::Dir;

  // --- Parts of the seat template ---
  Ref<platform::ui::Label> lblThongBao;  // the result label
  Ref<Object> icondanhquay;              // the collusion mark
  Ref<platform::ui::Sprite> sprbobai;    // the pass mark
  Ref<Object> gosobai;                   // the number inside the cards-left badge

  // --- State ---
  // ListCards (the base seat's) holds the hand's values: the user's seat only, until the reveal
  // at the end of a match.
  bool StraightSorted = false;
  int32_t CardsUsedCount = 0;
  int32_t SoBaiConLai = 13;
  bool chedoautonhacbai = false;
  // The table that built this seat; its board is the play a tap's suggestion must beat.
  Ref<BanChoi_TLMN> banTLMN;

  bool EmptyCards() const { return SoBaiConLai == 0; }
  bool LaGheCuaToi() const;

  // --- Set-up and state ---
  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      core::TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  void ThietLapTrangThaiNC(core::TrangThaiNguoiChoi state) override;
  virtual void ThietLapLaiHieuUng();

  // --- The hand ---
  // Replaces the hand by the cards (one per widget: extra cards and numbers outside 0..51 are
  // skipped with a log line), resetting each card's widget; with `to_badge` the widgets jump to
  // the cards-left badge.
  void ThietLapBai(const std::vector<int32_t>& cards, bool to_badge);
  void SapXepBai(Dir order);
  // The user tapped hand widget `index`; suggestions only while `allow_suggest`.
  void onSelectCards(int32_t index, bool allow_suggest);
  void ChonBaiGoiY(const CardList& cards);
  void BoChonBai(const CardList& keep);
  void SangBaiCoTheDanh(const CardList&) {}
  // The selected cards of the hand, in hand order.
  CardList BaiDangChon() const;
  // The screen's aspect ratio as the interface camera took it (16:9 before it started).
  static float TiLeManHinh();
  // Where hand card `position` of a hand of `count` cards rests (world): a hand shorter than
  // `full` spreads by `spread` / count more a step.
  Vec3 ViTriTrenTay(int32_t position, size_t count, float spread = 0.15f, size_t full = 13) const;

  // --- Badges and marks ---
  virtual void SetCardRemain(bool show, bool hide_count);
  void BoLuot();
  void SetDanhQuay(bool on);
  void ClickIconDanhQuay();
  void SetToiTrang(bool) {}

  // --- Results ---
  void DanhHetBai(int32_t finish_kind, int32_t player_count);
  void SetResult(bool show, int32_t result, int32_t player_count);
  virtual void ThietLapKQ(int32_t kind, int32_t instant_win);
  void ThietLapKieuToiTrang(int32_t instant_win);
  void AnBaiHetNguoiChoi();
  void MoHetBai(const std::vector<int32_t>& cards, int32_t client_position);

  // The seat's label shows `text` in white or yellow.
  void HienNhan(const std::string& text, bool white);
  // Plays a seat banner on the effect player (shown first).
  void ChayHieuUng(table::HieuUng kind);
  void AnHieuUng();

  // The suggestion mode flag that picking reads and writes (the table sets it at the user's turn).
  virtual bool& CheDoGoiY() { return chedoautonhacbai; }

 protected:
  // The cards-left box's face: its plate under a shown count, a card's back when the count is
  // hidden (an empty plate would say nothing).
  void MatHopSoBai(bool count_shown);
  // --- Hooks where the Sam seat differs ---
  // How many cards a dealt hand holds (13 at Tien Len).
  virtual int32_t SoLaMotTay() const;
  // The cards of the hand that beat `board` and hold `tapped` (empty: none).
  virtual CardList GoiYTheoBan(const CardList& board, const CardList& hand,
                               const table::Class_LaBai& tapped) const;
  // On a free lead with several cards selected: the set that completes the selection.
  virtual CardList GoiYKhiDanhTruoc(const CardList& hand, const CardList& selected,
                                    const table::Class_LaBai& tapped) const;
  // The game whose numbering the hand's cards take.
  virtual core::EnumGameId GameCuaBai() const { return core::EnumGameId::GTLMN; }

 private:
  // The card numbers that fit: 0..51, at most one per widget (the rest skipped, logged).
  std::vector<int32_t> BaiHopLe(const std::vector<int32_t>& cards) const;
  table::Class_LaBai* TimTrongTay(int32_t index);
  void Chon(table::Class_LaBai& card, bool selected);
  table::ItemLaBai* Widget(int32_t index) const;
};

}  // namespace games::tienlen
