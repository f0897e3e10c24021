/*
 * Keeps one seat's hand as two linked lists: ListCards holds the card data in display order and
 * ListCardItems holds the widgets, joined by each card's Index. Server numbers are filtered by
 * BaiHopLe before ThietLapBai or MoHetBai uses them. A tap enters at onSelectCards, which reads
 * the table's BoardCards, asks the rulebook hooks for a suggestion and marks cards through Chon.
 * Hand size, numbering, suggestions and the badge are virtual calls, so a derived seat can change
 * them without touching this flow. Result kinds end as a label or as an effect on the seat.
 */
#include "games/tienlen/nguoi_choi_tien_len_mien_nam.h"

#include <algorithm>
#include <string_view>

#include "core/session/user_infor.h"
#include "core/ui/main_appilication.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/tienlen/ban_choi_tlmn.h"
#include "games/tienlen/rules/luat_choi_tien_len_mien_nam.h"
#include "games/tienlen/tien_len_helpers.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/card/item_la_bai.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::tienlen {
namespace {

using core::EnumGameId;
using table::Class_LaBai;
using table::HieuUng;
using table::ItemLaBai;

using namespace helpers;

constexpr std::string_view kTag = "NguoiChoi_TienLenMienNam";

}  // namespace

std::string_view KhoaKieuBaiConLai(int32_t kind) {
  static constexpr std::string_view kKeys[] = {"",          "thoihai",        "Thua3bich",
                                               "thoituquy", "thoibadoithong", "thoibondoithong",
                                               "Cong"};
  // The range test comes before the lookup, so 0, negative and unknown kinds give an empty key
  // instead of reading outside the table.
  return kind >= 1 && kind <= 6 ? kKeys[kind] : std::string_view{};
}

float NguoiChoi_TienLenMienNam::TiLeManHinh() {
  const auto* app = core::Main_Appilication::getInst();
  // Falls back to 16:9 when there is no application object or its ratio is not positive;
  // ViTriTrenTay picks the card step from this value.
  return app && app->sizeCamera > 0 ? app->sizeCamera : 16.0f / 9.0f;
}

std::vector<int32_t> NguoiChoi_TienLenMienNam::BaiHopLe(const std::vector<int32_t>& cards) const {
  std::vector<int32_t> out;
  if (cards.size() > ListCardItems.size()) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "hand above widgets",
                      std::to_string(cards.size()) + " cards for " +
                          std::to_string(ListCardItems.size()) + " widgets; the rest skipped");
  }
  for (int32_t number : cards) {
    // The limit counts kept cards, not those read. With 13 widgets and 14 numbers of which one is
    // 60, the 60 is skipped and the other 13 all fit. Order and duplicates are preserved.
    if (out.size() >= ListCardItems.size()) break;
    if (number < 0 || number > 51) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "card out of range",
                        "card number " + std::to_string(number) + " skipped");
      continue;
    }
    out.push_back(number);
  }
  return out;
}

bool NguoiChoi_TienLenMienNam::LaGheCuaToi() const { return Uid == core::UserInfor::getInst().Uid; }

int32_t NguoiChoi_TienLenMienNam::SoLaMotTay() const {
  return table::Class_ThietLapGame::NumCardsPerPlayer(EnumGameId::GTLMN);
}

CardList NguoiChoi_TienLenMienNam::GoiYTheoBan(const CardList& board, const CardList& hand,
                                               const Class_LaBai& tapped) const {
  return LuatChoiTienLenMienNam::LayBaiCoTheDanh(board, hand, tapped);
}

CardList NguoiChoi_TienLenMienNam::GoiYKhiDanhTruoc(const CardList& hand, const CardList& selected,
                                                    const Class_LaBai& tapped) const {
  return LuatChoiTienLenMienNam::LayBaiCoTheDanh2(hand, selected, tapped);
}

// --- Set-up and state ---

void NguoiChoi_TienLenMienNam::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold,
                                              int64_t bet, core::TrangThaiNguoiChoi state,
                                              const std::string& avatar, int32_t item_id) {
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
  CardsUsedCount = 0;
  // Has to precede SetCardRemain, which writes this count into the badge's label even while the
  // badge is hidden.
  SoBaiConLai = SoLaMotTay();
  SetCardRemain(false, false);
  StraightSorted = false;
  ThietLapLaiHieuUng();
  SetDanhQuay(false);
}

void NguoiChoi_TienLenMienNam::ThietLapTrangThaiNC(core::TrangThaiNguoiChoi state) {
  NguoiChoi_Chinh::ThietLapTrangThaiNC(state);
  // The scale depends on whose seat it is, not on `state`: the user's own seat is full size, the
  // others 0.9. Uid must therefore be current when this runs.
  const float s = LaGheCuaToi() ? 1.0f : 0.9f;
  object().set_local_scale({s, s, s});
}

void NguoiChoi_TienLenMienNam::ThietLapLaiHieuUng() {
  if (lblThongBao) lblThongBao->object().SetActive(false);
}

// --- The hand ---

ItemLaBai* NguoiChoi_TienLenMienNam::Widget(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= ListCardItems.size()) return nullptr;
  return ListCardItems[static_cast<size_t>(index)].get();
}

// The pointer leads into ListCards, so it is good only until the list is refilled or reordered;
// null means the card is not in the hand.
Class_LaBai* NguoiChoi_TienLenMienNam::TimTrongTay(int32_t index) {
  for (Class_LaBai& card : ListCards) {
    if (card.Index == index) return &card;
  }
  return nullptr;
}

void NguoiChoi_TienLenMienNam::ThietLapBai(const std::vector<int32_t>& cards, bool to_badge) {
  ListCards.clear();
  const std::vector<int32_t> kept = BaiHopLe(cards);
  for (size_t i = 0; i < kept.size(); ++i) {
    // Index is the place in the filtered list and so also the widget's number. Sorting later moves
    // the card within ListCards, but Index still leads to the same widget.
    ListCards.emplace_back(GameCuaBai(), kept[i], static_cast<int32_t>(i));
    ItemLaBai* widget = Widget(static_cast<int32_t>(i));
    if (!widget) continue;
    widget->ResetAll();
    if (to_badge && RemainCardsArea) {
      const Vec3 here = widget->object().position();
      widget->DichuyenLaBai(here, RemainCardsArea->position(), 0, {}, true, 0);
    }
  }
}

NguoiChoi_TienLenMienNam::Vec3 NguoiChoi_TienLenMienNam::ViTriTrenTay(int32_t position,
                                                                       size_t count, float spread,
                                                                       size_t full) const {
  Vec3 step = table::Class_ThietLapGame::CardOnHandOffsetFor(TiLeManHinh());
  // A short hand is spread wider. With `full` 13 and `spread` 0.5, 5 cards add 0.1 to each step
  // and 13 cards add nothing. The test for 0 also guards the division.
  if (count > 0 && count < full) step.x += spread / static_cast<float>(count);
  const Vec3 anchor = CardsArea ? CardsArea->position() : object().position();
  const float p = static_cast<float>(position);
  return {anchor.x + step.x * p, anchor.y + step.y * p, anchor.z + step.z * p};
}

void NguoiChoi_TienLenMienNam::SapXepBai(Dir order) {
  // Set before the empty check, so the flag is turned on even when there is nothing to sort.
  chedoautonhacbai = true;
  if (ListCards.empty()) return;
  switch (order) {
    case Dir::ASCENDING:
      LuatChoiTienLenMienNam::SapXepBai(ListCards, true);
      break;
    case Dir::ACCENDINGValue:
      // This order compares Value alone; the other orders use the rulebook's own sort, and any
      // direction not named here falls to its `false` form.
      core::Tool::SapXep(ListCards, [](const Class_LaBai& c) { return c.Value; },
                         Dir::ASCENDING);
      break;
    default:
      LuatChoiTienLenMienNam::SapXepBai(ListCards, false);
      break;
  }
  for (size_t p = 0; p < ListCards.size(); ++p) {
    Class_LaBai& card = ListCards[p];
    // Sorting drops the selection. The flag is cleared directly, and the move below sends the
    // widget to its new place in the row.
    card.Selected = false;
    ItemLaBai* widget = Widget(card.Index);
    if (!widget) continue;
    widget->ThietLapDepth(static_cast<int>(p));
    const Vec3 target = ViTriTrenTay(static_cast<int32_t>(p), ListCards.size());
    widget->DichuyenLaBai(widget->object().position(), target, 0.25f, {}, true, 0);
  }
}

// Changes the flag and the widget together. BaiDangChon reads only the flag, so changing the
// widget alone would leave the card out of the selection.
void NguoiChoi_TienLenMienNam::Chon(Class_LaBai& card, bool selected) {
  card.Selected = selected;
  if (ItemLaBai* widget = Widget(card.Index)) widget->ChonBai(selected);
}

void NguoiChoi_TienLenMienNam::ChonBaiGoiY(const CardList& cards) {
  // Cards outside the suggestion are lowered first, so the selection ends up as the suggestion and
  // not as a mix with earlier picks. Matching is by Value, since the suggestion holds its own card
  // objects.
  BoChonBai(cards);
  for (const Class_LaBai& wanted : cards) {
    for (Class_LaBai& card : ListCards) {
      if (card.Value == wanted.Value) {
        Chon(card, true);
        break;
      }
    }
  }
}

void NguoiChoi_TienLenMienNam::BoChonBai(const CardList& keep) {
  for (Class_LaBai& card : ListCards) {
    // An empty `keep` means that nothing is kept: BoChonBai({}) clears the whole selection.
    if (!keep.empty() && HasValue(keep, card.Value)) continue;
    Chon(card, false);
  }
}

CardList NguoiChoi_TienLenMienNam::BaiDangChon() const {
  CardList out;
  for (const Class_LaBai& card : ListCards) {
    if (card.Selected) out.push_back(card);
  }
  return out;
}

void NguoiChoi_TienLenMienNam::onSelectCards(int32_t index, bool allow_suggest) {
  // An opened widget ignores the tap without a sound. A tap on an index no longer in the hand does
  // sound, but changes nothing.
  if (ItemLaBai* widget = Widget(index); widget && widget->Opened) return;
  PhatAm(&core::Sounds_Manager::ChonBai);
  Class_LaBai* c = TimTrongTay(index);
  if (!c) return;
  bool& mode = CheDoGoiY();
  static const CardList kKhongCo;
  const CardList& board = banTLMN ? banTLMN->BoardCards : kKhongCo;
  if (allow_suggest && !c->Selected && mode) {
    // A copy, because `c` points into ListCards and Chon changes that card. The rulebook gets the
    // tapped card as it was before the tap, still unselected.
    const Class_LaBai tapped = *c;
    if (!board.empty()) {
      const CardList found = GoiYTheoBan(board, ListCards, tapped);
      if (!found.empty()) {
        ChonBaiGoiY(found);
        return;
      }
      // Nothing in the hand goes with the tapped card on this board, so earlier picks are dropped
      // and it stays up alone.
      BoChonBai({});
      if (Class_LaBai* again = TimTrongTay(index)) Chon(*again, true);
    } else {
      // With an empty board the tapped card joins the selection before the rulebook is asked. A
      // first card gets no suggestion; a second makes the size 2 and asks for one. An empty answer
      // leaves just the newly tapped card up.
      Chon(*c, true);
      const CardList selected = BaiDangChon();
      if (selected.size() > 1) {
        const CardList found = GoiYKhiDanhTruoc(ListCards, selected, tapped);
        if (!found.empty()) {
          ChonBaiGoiY(found);
          return;
        }
        BoChonBai({});
        if (Class_LaBai* again = TimTrongTay(index)) Chon(*again, true);
      }
    }
    if (Class_LaBai* again = TimTrongTay(index); again && !again->Selected) mode = false;
  } else {
    Chon(*c, !c->Selected);
    // Lowering a card by hand turns suggestions off, so the user can shape the set freely. From
    // three cards up, lowering one leaves two with the mode off, and the next tap adds its card
    // plainly.
    if (!c->Selected) mode = false;
  }
  // With no card or one card up, picking starts afresh and suggestions come back. The early
  // returns above may skip this because the mode is already on there.
  if (BaiDangChon().size() < 2) mode = true;
}

// --- Badges and marks ---

void NguoiChoi_TienLenMienNam::SetCardRemain(bool show, bool hide_count) {
  // The user's own seat and an empty hand get no badge, whatever `show` says. The number and the
  // face follow `hide_count` on their own.
  Hien(RemainCardsArea, show && SoBaiConLai > 0 && !LaGheCuaToi());
  Hien(gosobai, !hide_count);
  MatHopSoBai(!hide_count);
  if (lblRemainCards) lblRemainCards->set_text(std::to_string(SoBaiConLai));
}

void NguoiChoi_TienLenMienNam::MatHopSoBai(bool count_shown) {
  if (!RemainCardsArea) return;
  if (auto* face = RemainCardsArea->GetComponent<platform::ui::Sprite>()) {
    face->set_sprite_name(count_shown ? "bg-sobai" : "Back");
  }
}

void NguoiChoi_TienLenMienNam::BoLuot() {
  if (sprbobai) sprbobai->object().SetActive(true);
  PhatAm(&core::Sounds_Manager::BoLuot);
}

void NguoiChoi_TienLenMienNam::SetDanhQuay(bool on) { Hien(icondanhquay, on); }

void NguoiChoi_TienLenMienNam::ClickIconDanhQuay() {
  core::Tool::ShowToast(
      "Những tài khoản đánh dấu có nghi vấn đánh quây, nên cân nhắc chơi tiếp.", 2);
}

// --- Results ---

void NguoiChoi_TienLenMienNam::ChayHieuUng(HieuUng kind) {
  if (!quanlyHieuUng) return;
  // The object must be switched on again first, as AnHieuUng hides an effect by switching it off.
  quanlyHieuUng->object().SetActive(true);
  quanlyHieuUng->ChayHieuUng(kind);
}

void NguoiChoi_TienLenMienNam::AnHieuUng() {
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(false);
}

void NguoiChoi_TienLenMienNam::DanhHetBai(int32_t finish_kind, int32_t player_count) {
  Hien(RemainCardsArea, false);
  switch (finish_kind) {
    case 0:
      AnHieuUng();
      break;
    case 1:
      ChayHieuUng(HieuUng::Nhat);
      break;
    case 2:
      // Second place counts as a win only among four players; with two or three it plays the
      // losing form. SetResult applies the same rule.
      ChayHieuUng(player_count == 4 ? HieuUng::NhiThang : HieuUng::NhiThua);
      break;
    case 3:
      ChayHieuUng(HieuUng::Ba);
      break;
    case 4:
      ChayHieuUng(HieuUng::Bet);
      break;
    case 5:
      ChayHieuUng(HieuUng::Cong);
      break;
    // An unknown finish leaves a running effect as it is, unlike 0, which hides it. The badge is
    // hidden in either case.
    default:
      break;
  }
}

void NguoiChoi_TienLenMienNam::SetResult(bool show, int32_t result, int32_t player_count) {
  if (!show) {
    AnHieuUng();
    return;
  }
  switch (static_cast<TrangThaiKQ>(result)) {
    case TrangThaiKQ::Thang:
      // The user's own seat plays no effect for a plain win or loss, while the placings below play
      // on every seat.
      if (!LaGheCuaToi()) ChayHieuUng(HieuUng::Thang);
      break;
    case TrangThaiKQ::Thua:
      if (!LaGheCuaToi()) ChayHieuUng(HieuUng::Thua);
      break;
    case TrangThaiKQ::Nhat:
      ChayHieuUng(HieuUng::Nhat);
      break;
    case TrangThaiKQ::Nhi:
      ChayHieuUng(player_count == 4 ? HieuUng::NhiThang : HieuUng::NhiThua);
      break;
    case TrangThaiKQ::Ba:
      ChayHieuUng(HieuUng::Ba);
      break;
    case TrangThaiKQ::Bet:
      ChayHieuUng(HieuUng::Bet);
      break;
    default:
      break;
  }
}

void NguoiChoi_TienLenMienNam::HienNhan(const std::string& text, bool white) {
  if (!lblThongBao) return;
  lblThongBao->set_text(text);
  lblThongBao->set_color(white ? kTrang : kVang);
  lblThongBao->object().SetActive(true);
}

void NguoiChoi_TienLenMienNam::ThietLapKQ(int32_t kind, int32_t instant_win) {
  // The old label goes first, so None and unknown kinds leave none behind. None returns before
  // AnHieuUng and so keeps a running effect.
  if (lblThongBao) lblThongBao->object().SetActive(false);
  if (kind == static_cast<int32_t>(KieuBaiConLai::None)) return;
  AnHieuUng();
  if (kind >= 1 && kind <= 6) {
    HienNhan(platform::ui::Localize(KhoaKieuBaiConLai(kind)), true);
  } else if (kind == static_cast<int32_t>(KieuBaiConLai::Thang3Bich)) {
    HienNhan(platform::ui::Localize("Thang3Bich"), false);
  } else if (kind == static_cast<int32_t>(KieuBaiConLai::ThangToiTrang)) {
    ThietLapKieuToiTrang(instant_win);
  }
}

void NguoiChoi_TienLenMienNam::ThietLapKieuToiTrang(int32_t instant_win) {
  static constexpr std::string_view kKeys[] = {
      "",         "TTTuQuyHai",   "TTTuQuyBa",      "TTBaDoiThong3Bich", "TTSanhRong",
      "TTNamDoiThong", "TTSauDoi", "TTRongDenMatDo", "TTRongDoMatDen",    "TTBonSamCo"};
  // Slot 0 is padding, so the value indexes the table directly: 4 gives "TTSanhRong". Values
  // outside 1..9 leave the label as it was.
  if (instant_win < 1 || instant_win > 9) return;
  HienNhan(platform::ui::Localize(kKeys[instant_win]), false);
}

// Hides the widgets only; ListCards and the selection flags stay.
void NguoiChoi_TienLenMienNam::AnBaiHetNguoiChoi() {
  for (const auto& widget : ListCardItems) {
    if (widget) widget->object().SetActive(false);
  }
}

void NguoiChoi_TienLenMienNam::MoHetBai(const std::vector<int32_t>& cards,
                                        int32_t client_position) {
  const std::vector<int32_t> kept = BaiHopLe(cards);
  // Besides having nothing to show, an empty hand would make the unsigned n - 1 below wrap round.
  if (kept.empty()) return;
  const size_t n = kept.size();
  Vec3 start = CardsArea ? CardsArea->position() : object().position();
  // At position 1 the row ends at the anchor instead of starting there: 5 cards shift the start by
  // 4 * 0.07 = 0.28 to the left, and the last card lands on the anchor.
  if (client_position == 1) start.x -= static_cast<float>(n - 1) * 0.07f;
  for (size_t i = 0; i < n; ++i) {
    // A temporary card that only supplies the picture's name; the revealed cards are not put into
    // ListCards.
    const Class_LaBai card(GameCuaBai(), kept[i], static_cast<int32_t>(i));
    ItemLaBai* widget = Widget(static_cast<int32_t>(i));
    if (!widget) continue;
    widget->object().set_local_scale({0.9f, 0.9f, 0.9f});
    widget->HienThiBai(card.SpriteName(), true, {}, {});
    core::Tool_Effect::Alpha_Ob(widget->object(), 1, 1, 0, {});
    widget->DichuyenLaBai(widget->object().position(),
                          {start.x + 0.07f * static_cast<float>(i), start.y, start.z}, 0.25f, {},
                          true, 0);
    widget->ThietLapDepth(static_cast<int>(i) + 2);
  }
}

}  // namespace games::tienlen
