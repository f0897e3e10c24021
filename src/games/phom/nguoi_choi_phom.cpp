/*
 * Runs one seat's cards on screen: it hands pool widgets to cards, lays out and reorders the
 * user's hand, handles taps, tints melds, reveals other players' cards and sends lay-offs. A hand
 * card's Index ties it to its widget, so the hand can change order while ItemAt still finds the
 * right one. Both reorderings end in XepTay, which turns list order into positions and depths.
 * Within this code CardsUsedCount rises until ThietLapLaiTatCa zeroes it together with the card
 * lists, so that reset has to come before a new deal. The Selected flags set by taps decide what
 * GuiBaiVaoPhomSo sends.
 */
#include "games/phom/nguoi_choi_phom.h"

#include <algorithm>
#include <string>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/ui/hien.h"
#include "core/ui/main_appilication.h"
#include "core/ui/sounds_manager.h"
#include "games/phom/ban_choi_phom.h"
#include "games/phom/rules/luat_choi_phom.h"
#include "net/command_codes.h"
#include "net/network_controller.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_chung.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::phom {
namespace {

using core::Hien;
using platform::engine::Vec3;
using table::Class_LaBai;
using table::HieuUng;

constexpr std::string_view kTag = "NguoiChoi_Phom";

void PhatChonBai() {
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->ChonBai, 1, 1);
  }
}

// Results without an effect, None and any value outside the list, give nullopt, which
// ChayHieuUngKetQua takes as the order to hide the effect object.
std::optional<HieuUng> HieuUngKetQua(KetQuaPhom result) {
  switch (result) {
    case KetQuaPhom::DenLang:
      return HieuUng::DenLang;
    case KetQuaPhom::Mom:
      return HieuUng::Mom;
    case KetQuaPhom::Bet:
      return HieuUng::Bet;
    case KetQuaPhom::Ba:
      return HieuUng::Ba;
    case KetQuaPhom::Nhi:
      return HieuUng::NhiThua;
    case KetQuaPhom::Nhat:
      return HieuUng::Nhat;
    case KetQuaPhom::U:
      return HieuUng::U;
    case KetQuaPhom::UTron:
      return HieuUng::UTron;
    case KetQuaPhom::UDen:
      return HieuUng::UDen;
    default:
      return std::nullopt;
  }
}

}  // namespace

// A seat with Uid -1 is never the user's, even if the session's own Uid were -1 as well.
bool NguoiChoi_Phom::LaGheMinh() const {
  return Uid != -1 && Uid == core::UserInfor::getInst().Uid;
}

// The aspect picks the base step and both gain 0.02 in x: 1.78 takes CardOnHandOffset, 1.33 takes
// CardOnHandOffset2.
Vec3 NguoiChoi_Phom::BuocBaiTrenTay(float size_camera) {
  const Vec3 step = size_camera >= 1.7f ? table::Class_ThietLapGame::CardOnHandOffset()
                                        : table::Class_ThietLapGame::CardOnHandOffset2();
  return step + Vec3{0.02f, 0, 0};
}

Vec3 NguoiChoi_Phom::BuocBaiTrenTay() {
  const auto* app = core::Main_Appilication::getInst();
  // Without an application object the aspect counts as 0, which selects the narrower step.
  return BuocBaiTrenTay(app ? app->sizeCamera : 0);
}

// The seat's height picks the case first: below -100 is the user's place, above 150 the top, and
// anything between is a side seat. There the sign of x points the offset towards the middle, so a
// seat at {-400, 50} gets {140, -60} and one at {400, 50} gets {-140, -60}.
Vec3 NguoiChoi_Phom::ChoTienCanhGhe(Vec3 seat) {
  // The frames reach about 70 from a seat's middle sideways and 95 up and down; an amount is
  // about 30 high and up to 120 wide.
  // A side seat's third row stands beside its upper part, the user's hand and the marker below
  // its lower edge: the amount goes between them.
  constexpr float kBenCanh = 140;
  constexpr float kDuoiGheCanh = -60;
  constexpr float kTrenGheMinh = 120;
  constexpr float kTrenGheTren = 100;
  if (seat.y < -100) return {0, kTrenGheMinh, 0};
  if (seat.y > 150) return {0, kTrenGheTren, 0};
  return {seat.x < 0 ? kBenCanh : -kBenCanh, kDuoiGheCanh, 0};
}

void NguoiChoi_Phom::DatBangTienCanhGhe() {
  if (!hieuUngTraTien) return;
  hieuUngTraTien->xoffset = 0;
  Object* panel = hieuUngTraTien->PanelValue.get();
  if (!panel) return;
  const float scale = TyLeHieuUngTien();
  const Vec3 end = ChoTienCanhGhe(object().local_position());
  // The panel's position is in the effect's own scaled units, so the offset is divided by the
  // scale; at a scale of 0.8 an x of 140 becomes 175. The start lies kTienBay lower because the
  // amount rises by that much before it rests.
  panel->set_local_position({end.x / scale, end.y / scale - kTienBay, 0});
}

void NguoiChoi_Phom::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                    table::TrangThaiNguoiChoi state, const std::string& avatar,
                                    int32_t item_id) {
  // The base call comes first because the scale below asks LaGheMinh, which reads the seat's Uid.
  // The user's seat is drawn at full size, the others at 0.8.
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
  ThietLapLaiThuocTinh();
  DSPhom.clear();
  DSPhomItems.clear();
  const float s = LaGheMinh() ? 1.0f : 0.8f;
  object().set_local_scale({s, s, s});
}

void NguoiChoi_Phom::ThietLapLaiThuocTinh() {
  for (const auto& meld : listGoMeld) Hien(meld, false);
  Active_LaBaiCanh(false);
  if (lblTongDiem) {
    // ViTriTongDiem has four entries, so the seat position is clamped to 0..3 before it serves as
    // an index; -1 uses entry 0.
    const size_t at = static_cast<size_t>(std::clamp(ViTriClient, 0, 3));
    lblTongDiem->object().set_local_position(ViTriTongDiem[at]);
    lblTongDiem->object().SetActive(false);
  }
}

// The counter and the lists must be cleared together: a card left in ListCards would keep an Index
// that the next deal gives to another card. Eaten, discarded and melded widgets all come from the
// pool, so the loop over ListCardItems resets them too.
void NguoiChoi_Phom::ThietLapLaiTatCa() {
  CardsUsedCount = 0;
  DSLaBaiAn.clear();
  ListCards.clear();
  DSLaBaiDanh.clear();
  DSLaBaiAnItems.clear();
  DSLaBaiDanhItems.clear();
  DSPhom.clear();
  DSPhomItems.clear();
  ListSendCardDatas.reset();
  for (const auto& meld : listGoMeld) Hien(meld, false);
  for (const auto& item : ListCardItems) {
    if (!item) continue;
    item->ResetAll();
    item->object().SetActive(false);
    item->SetCardColor(false, kTrang);
    item->SetDragDrop(false);
    item->ActionWhenClick = nullptr;
    item->Opened = false;
  }
  // Active_LaBaiCanh shifts the side card by the number of eaten cards, so it goes back to its box
  // here.
  if (sprCard && RemainCardsArea) sprCard->object().set_position(RemainCardsArea->position());
}

// Touches widgets alone: the card lists and CardsUsedCount stay, so the next LayItemMoi goes on
// from the same pool position.
void NguoiChoi_Phom::AnBaiNguoiChoi() {
  for (const auto& item : ListCardItems) {
    if (!item) continue;
    item->ResetAll();
    item->object().SetActive(false);
  }
}

Phom_CardItem* NguoiChoi_Phom::ItemAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(ListCardItems.size())) return nullptr;
  return ListCardItems[static_cast<size_t>(index)].get();
}

Phom_CardItem* NguoiChoi_Phom::LayItemMoi() {
  Phom_CardItem* item = ItemAt(CardsUsedCount);
  if (!item) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "pool spent",
                      "the seat's card pool is spent; the card is skipped");
    return nullptr;
  }
  ++CardsUsedCount;
  return item;
}

// Replaces the hand but does not rewind the pool, so the new cards take widgets from
// CardsUsedCount onwards. When the pool runs out, the cards dealt so far stay and the rest are
// dropped.
void NguoiChoi_Phom::ThietLapCacLaBai(std::span<const int32_t> numbers, bool place) {
  ListCards.clear();
  Vec3 p = CardsArea ? CardsArea->position() : Vec3{};
  for (const int32_t n : numbers) {
    // Checked before a widget is taken, so a bad number uses up neither a pool entry nor a place
    // in the row.
    if (n < 0 || n > 51) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "hand card",
                        "a hand card outside 0..51 is skipped");
      continue;
    }
    // Read before LayItemMoi raises the counter: with 5 widgets used, this card gets Index 5 and
    // ItemAt(5) returns its widget.
    const int32_t index = CardsUsedCount;
    Phom_CardItem* item = LayItemMoi();
    if (!item) break;
    ListCards.emplace_back(GameId, n, index);
    item->ResetAll();
    if (place) {
      item->object().set_position(p);
      p += table::Class_ThietLapGame::CardOnBoardOffset();
    }
  }
}

// Lays the hand out in list order: card k goes to the area's origin plus k steps, at depth k + 2,
// so later cards overlap earlier ones. Each widget moves from where it is now, which also brings a
// dropped card back into the row. Selected flags are cleared, so a selection does not outlive a
// re-layout.
void NguoiChoi_Phom::XepTay() {
  const Vec3 o = CardsArea ? CardsArea->position() : Vec3{};
  const Vec3 step = BuocBaiTrenTay();
  for (size_t k = 0; k < ListCards.size(); ++k) {
    ListCards[k].Selected = false;
    Phom_CardItem* item = ItemAt(ListCards[k].Index);
    if (!item) continue;
    item->ThietLapDoSau(static_cast<int>(k) + 2);
    item->DichuyenLaBai(item->object().position(), o + step * static_cast<float>(k), 0.2f, {}, true,
                        0);
  }
}

void NguoiChoi_Phom::XepLaiBaiSauDanh() { XepTay(); }

void NguoiChoi_Phom::SapXepLaiBai() {
  // The eaten cards are passed along because the sorting rule takes them into account beside the
  // hand.
  LuatChoiPhom::SapXepBai(ListCards, DSLaBaiAn);
  XepTay();
}

// Moves the dragged card to the target's place and shifts those between; it is no swap. In A B C
// D, dropping A on C gives B C A D, and dropping D on B gives A D B C. Cards are matched by Value,
// so the pointers need not point into ListCards.
void NguoiChoi_Phom::HoanDoiViTriBai(const Class_LaBai* dragged, const Class_LaBai* target) {
  if (!dragged || !target) return;
  auto find = [&](int value) {
    return std::find_if(ListCards.begin(), ListCards.end(),
                        [value](const Class_LaBai& c) { return c.Value == value; });
  };
  auto t = find(target->Value);
  auto d = find(dragged->Value);
  if (t == ListCards.end() || d == ListCards.end() || t == d) {
    // A missing card or a drop on itself changes no order, but the row is still laid out again so
    // that a moved widget returns to its place.
    XepTay();
    return;
  }
  // The place and the copy are taken before erase, which invalidates the iterators. The list is
  // then one shorter, so i is at most its end and the insert stays in range.
  const auto i = t - ListCards.begin();
  Class_LaBai moved = *d;
  ListCards.erase(d);
  ListCards.insert(ListCards.begin() + i, moved);
  XepTay();
}

// `index` is a pool position, not a place in the hand, hence the search by Index. Discarding and
// laying off allow one selected card at a time; eating and melding toggle cards independently,
// since a meld needs several.
void NguoiChoi_Phom::onSelectCards(int32_t index) {
  Phom_CardItem* item = ItemAt(index);
  auto card = std::find_if(ListCards.begin(), ListCards.end(),
                           [index](const Class_LaBai& c) { return c.Index == index; });
  if (!item || card == ListCards.end() || item->Opened) return;
  PhatChonBai();
  switch (SubStatus) {
    case VongChoiPhom::DanhBai:
    case VongChoiPhom::GuiBai: {
      const Color border = item->vienbai ? item->vienbai->color() : kTrang;
      if (card->Selected) {
        card->Selected = false;
        item->ChonBai(false);
        if (SubStatus == VongChoiPhom::GuiBai && banChoi) {
          // Value -1 tells the table that no card is selected any more; a seat without lay-off
          // data passes an empty list.
          banChoi->ThietLapPhomGuiCuaNCChinh(
              -1, ListSendCardDatas.value_or(std::vector<table::DuLieuGuiBai>{}), border);
        }
        return;
      }
      // Clears any earlier choice first, which keeps the selection single in these two steps.
      BoChonCacLaBai(nullptr);
      card->Selected = true;
      item->ChonBai(true);
      if (SubStatus == VongChoiPhom::GuiBai && banChoi && ListSendCardDatas &&
          !ListSendCardDatas->empty()) {
        banChoi->ThietLapPhomGuiCuaNCChinh(card->Value, *ListSendCardDatas, border);
      }
      return;
    }
    case VongChoiPhom::AnBai:
    case VongChoiPhom::HaPhom:
      card->Selected = !card->Selected;
      item->ChonBai(card->Selected);
      return;
    default:
      return;
  }
}

// Deselects the hand except the cards whose Value is in `keep`; nullptr keeps none. Flag and
// widget change together, so the raised cards match what GuiBaiVaoPhomSo will read.
void NguoiChoi_Phom::BoChonCacLaBai(const Cards* keep) {
  for (Class_LaBai& card : ListCards) {
    if (keep && LuatChoiPhom::TimBaiTheoGiaTri(*keep, card.Value)) continue;
    card.Selected = false;
    if (Phom_CardItem* item = ItemAt(card.Index)) item->ChonBai(false);
  }
}

void NguoiChoi_Phom::ThietLapLaiMauPhom() {
  for (const Class_LaBai& card : ListCards) {
    if (Phom_CardItem* item = ItemAt(card.Index)) item->SetCardColor(false, kTrang);
  }
}

void NguoiChoi_Phom::SangCacBoPhom() {
  const std::vector<Cards> melds = LuatChoiPhom::LayPhomTotNhat(ListCards, DSLaBaiAn);
  // Old markers go first, or a card that has left its meld would keep its colour. Melds beyond the
  // three colours of MauPhom stay unmarked.
  ThietLapLaiMauPhom();
  for (size_t i = 0; i < melds.size() && i < MauPhom.size(); ++i) {
    for (const Class_LaBai& card : melds[i]) {
      if (Phom_CardItem* item = ItemAt(card.Index)) item->SetCardColor(true, MauPhom[i]);
    }
  }
}

void NguoiChoi_Phom::Active_LaBaiCanh(bool show) {
  if (!RemainCardsArea) return;
  if (!show || LaGheMinh()) {
    RemainCardsArea->SetActive(false);
    return;
  }
  RemainCardsArea->SetActive(true);
  if (!sprCard) return;
  Vec3 at = RemainCardsArea->position();
  // Beside the eaten cards, away from the avatar.
  const float away = RemainCardsArea->position().x < object().position().x ? -0.12f : 0.12f;
  // The shift starts from the box on every call, so repeated calls do not add up. With two eaten
  // cards and the box left of the seat it is -0.24; position 1 gets no shift. The eaten widgets
  // must be in DSLaBaiAnItems beforehand.
  if (ViTriClient != 1) at += Vec3{away, 0, 0} * static_cast<float>(DSLaBaiAnItems.size());
  sprCard->object().set_position(at);
}

// Reveals another player's remaining cards, sliding them out of the side box. The user's seat
// skips this part, but its older discards are still greyed at the end.
void NguoiChoi_Phom::MoTatCaBai(std::span<const int32_t> numbers) {
  if (!LaGheMinh() && RemainCardsArea) {
    const Vec3 s = RemainCardsArea->position();
    // The row runs away from the avatar: leftwards from a box left of the seat (the right and
    // the top seats), rightwards otherwise.
    const bool leftwards = s.x < object().position().x;
    const int n = static_cast<int>(numbers.size());
    const bool two_rows = n > 7;
    // Up to 7 cards make one row; beyond that the first half goes to a row 0.12 higher. Nine cards
    // split into 4 above and 5 below.
    const int first = two_rows ? n / 2 : n;
    for (int k = 0; k < n; ++k) {
      const int32_t number = numbers[static_cast<size_t>(k)];
      // A skipped number leaves a gap in the row, because places follow k rather than the count of
      // cards shown.
      if (number < 0 || number > 51) continue;
      Phom_CardItem* item = LayItemMoi();
      if (!item) break;
      // A temporary that supplies the sprite name; its index is k, not a pool position, so it must
      // not be used with ItemAt.
      const Class_LaBai card(GameId, number, k);
      const bool row1 = k < first;
      const int pos = row1 ? k : k - first;
      const float y = two_rows && row1 ? s.y + 0.12f : s.y;
      const float dx = 0.08f * static_cast<float>(pos);
      const Vec3 target{leftwards ? s.x - dx : s.x + dx, y, s.z};
      item->HienThi(card.SpriteName(), true, std::nullopt, nullptr, Vec3{});
      item->SetCardColor(false, kTrang);
      item->PhongTo(0.2f, {0.8f, 0.8f, 1}, 0);
      item->DichuyenLaBai(s, target, 0.25f, {}, true, 0);
      if (item->Background) item->Background->set_color(kTrang);
      int depth = k + 2;
      // In a leftward row depths fall with the place, so each card lies under the one before it.
      // With nine cards the upper row runs 8 to 5 and the lower 10 to 6.
      if (leftwards) depth = (row1 ? 8 : 10) - pos;
      item->ThietLapDoSau(depth);
    }
  }
  for (const auto& item : DSLaBaiDanhItems) {
    if (item && item->Background) item->Background->set_color(kMauBaiCu);
  }
}

// Points are shown for the four ranked results and when they are not -1; 0 is a valid score and is
// shown. The effect runs whether or not the label does.
void NguoiChoi_Phom::SetTongDiemKQ(int32_t points, KetQuaPhom result) {
  if (lblTongDiem) {
    const bool counted = result == KetQuaPhom::Bet || result == KetQuaPhom::Ba ||
                         result == KetQuaPhom::Nhi || result == KetQuaPhom::Nhat;
    const bool show = counted && points != -1;
    if (show) lblTongDiem->set_text(std::to_string(points) + " Điểm");
    lblTongDiem->object().SetActive(show);
  }
  ChayHieuUngKetQua(result);
}

void NguoiChoi_Phom::ChayHieuUngKetQua(KetQuaPhom result) {
  if (!quanlyHieuUng) return;
  const auto kind = HieuUngKetQua(result);
  if (!kind) {
    quanlyHieuUng->object().SetActive(false);
    return;
  }
  quanlyHieuUng->object().SetActive(true);
  quanlyHieuUng->ChayHieuUng(*kind);
}

void NguoiChoi_Phom::KhongCoPhom() {
  if (!quanlyHieuUng) return;
  // The object is switched on before the effect starts, since ResetHieuUng or a result without an
  // effect may have left it off.
  quanlyHieuUng->object().SetActive(true);
  quanlyHieuUng->ChayHieuUng(HieuUng::Mom);
}

void NguoiChoi_Phom::HieuUngTaiLuot() {
  if (!quanlyHieuUng) return;
  quanlyHieuUng->object().SetActive(true);
  quanlyHieuUng->ChayHieuUng(HieuUng::TaiLuot);
}

void NguoiChoi_Phom::HieuUngAnChot() {
  if (!quanlyHieuUng) return;
  quanlyHieuUng->object().SetActive(true);
  quanlyHieuUng->ChayHieuUng(HieuUng::AnChot);
}

void NguoiChoi_Phom::ResetHieuUng() {
  if (lblTongDiem) lblTongDiem->object().SetActive(false);
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(false);
}

void NguoiChoi_Phom::SetDanhQuay(bool flag) { Hien(icondanhquay, flag); }

void NguoiChoi_Phom::ClickIconDanhQuay() {
  core::Tool::ShowToast("Những tài khoản đánh dấu có nghi vấn đánh quây, nên cân nhắc chơi tiếp.",
                        2);
}

}  // namespace games::phom

namespace games::phom {

// A meld index without a button is ignored. If the meld has no widgets, the button is switched on
// but keeps its former place and look.
void NguoiChoi_Phom::ThietLapPhomGuiDuoc(int32_t i, Color colour) {
  if (i < 0 || i >= static_cast<int32_t>(listGoMeld.size()) || !listGoMeld[i]) return;
  Object& button = *listGoMeld[static_cast<size_t>(i)];
  button.SetActive(true);
  if (static_cast<size_t>(i) >= DSPhomItems.size() || DSPhomItems[i].empty()) return;
  const Items& meld = DSPhomItems[static_cast<size_t>(i)];
  const size_t m = meld.size();
  const auto& middle = meld[m / 2];
  if (!middle) return;
  Vec3 at = middle->object().position();
  // With an even count the widget at m / 2 lies right of the centre: of 4 cards it is the third,
  // so the button moves back 0.06, half a card's step. An odd count has a true middle card.
  if (m % 2 == 0) at = at - Vec3{0.06f, 0, 0};
  button.set_position(at);
  if (auto* sprite = button.GetComponent<platform::ui::Sprite>()) {
    sprite->set_enabled(true);
    sprite->set_height(120);
    // The width grows with the meld: 195 for 3 cards, 260 for 4. The depth grows with the meld's
    // index and size, 21 for i = 1 and 3 cards.
    sprite->set_width(65 * static_cast<int>(m));
    sprite->set_color(colour);
    sprite->set_depth(4 * i + static_cast<int>(m) + 14);
  }
}

// Disables the sprites but leaves the button objects active; ThietLapPhomGuiDuoc enables a sprite
// again when its meld is lit.
void NguoiChoi_Phom::ResetChoseMeld() {
  for (const auto& meld : listGoMeld) {
    if (!meld) continue;
    if (auto* sprite = meld->GetComponent<platform::ui::Sprite>()) sprite->set_enabled(false);
  }
}

// Runs on the seat that owns the tapped meld, while the cards come from the user's seat, `mine`.
// Nothing is sent unless it is the user's turn and the selection joined with the meld still forms
// a meld. No list changes here: the cards stay in the hand after sending.
void NguoiChoi_Phom::GuiBaiVaoPhomSo(int32_t i) {
  const bool has_meld =
      i >= 0 && static_cast<size_t>(i) < DSPhom.size() && !DSPhom[static_cast<size_t>(i)].empty();
  if (!has_meld) {
    if (i >= 0 && i < 3 && listGoMeld[static_cast<size_t>(i)]) {
      if (auto* s = listGoMeld[static_cast<size_t>(i)]->GetComponent<platform::ui::Sprite>()) {
        s->set_enabled(false);
      }
    }
    return;
  }
  auto* table = dynamic_cast<BanChoi_Phom*>(banChoi.get());
  if (!table) return;
  NguoiChoi_Phom* mine = table->GheMinh();
  if (!mine || table->TurnPlayer != mine) return;
  std::vector<int32_t> chosen;
  Cards meld;
  for (const table::Class_LaBai& card : mine->ListCards) {
    if (!card.Selected) continue;
    chosen.push_back(card.Value);
    meld.push_back(card);
  }
  std::vector<int32_t> target;
  for (const table::Class_LaBai& card : DSPhom[static_cast<size_t>(i)]) {
    target.push_back(card.Value);
    meld.push_back(card);
  }
  // The empty check is needed because the target alone would pass as a meld, and a lay-off without
  // cards would be sent.
  if (chosen.empty() || !LuatChoiPhom::checkCardsIsMeld(meld)) {
    core::Tool::ShowToast("Bài chọn để gửi không phù hợp", 1);
    return;
  }
  using K = net::ThamSoEventGuiBai;
  platform::messaging::ParameterTable t;
  t.Set(net::KeyOf(K::GuiBaiTuDong), false);
  // Uid is this seat's, the player receiving the cards, not the sender's.
  t.Set(net::KeyOf(K::IDNguoiBiGui), Uid);
  t.Set(net::KeyOf(K::BaiGui), std::move(chosen));
  t.Set(net::KeyOf(K::IndexPhom), i);
  t.Set(net::KeyOf(K::MangPhomBiGui), std::move(target));
  net::NetworkController::SendMsg(static_cast<int32_t>(net::HanhDong::GuiBai), std::move(t));
}

}  // namespace games::phom
