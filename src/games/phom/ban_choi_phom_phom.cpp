// The Phom table's meld layout: a seat's shown melds in rows at its meld area, for the join
// restore and (live) for shown melds and the instant win.
#include "core/session/user_infor.h"
#include "games/phom/ban_choi_phom.h"
#include "games/phom/ban_choi_phom_doc.h"
#include "platform/ui/sprite.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::phom {

using table::Class_LaBai;

namespace {

// The position of `value` in the eaten cards, or -1.
int ViTriBaiAn(const NguoiChoi_Phom& seat, int32_t value) {
  for (size_t i = 0; i < seat.DSLaBaiAn.size(); ++i) {
    // The cards and their widgets are parallel lists. A card without a matching widget entry
    // counts as not found, so callers can use the result as an index into both lists.
    if (seat.DSLaBaiAn[i].Value == value && i < seat.DSLaBaiAnItems.size()) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

// Gives the distance between cards of a meld. The seat at position 1 has its long melds squeezed
// into the width of three cards: five cards use 2 / 4 = half the normal step, so the row still
// spans two steps. The early return for up to three cards also keeps count - 1 from being zero in
// the division.
BanChoi_Phom::Vec3 BanChoi_Phom::BuocBaiPhom(const NguoiChoi_Phom& seat, size_t count) {
  constexpr size_t kWidest = 3;
  if (seat.LaGheMinh() || seat.ViTriClient != 1 || count <= kWidest) return KhoangCachBaiPhom;
  return KhoangCachBaiPhom * (static_cast<float>(kWidest - 1) / static_cast<float>(count - 1));
}

// Adds melds below those the seat already shows. With live set, cards leave the hand or the eaten
// cards and fly to their place; without it, the user's own melds appear in place at once, and the
// eaten cards stay in their lists.
void BanChoi_Phom::HienPhomNguoiChoi(NguoiChoi_Phom& seat,
                                     const std::vector<std::vector<int32_t>>& melds, bool live) {
  if (melds.empty()) {
    seat.KhongCoPhom();
    return;
  }
  const Vec3 o = seat.CardsArea3 ? seat.CardsArea3->position() : Vec3{};
  const Vec3 h = KhoangCachHangPhom;
  const Vec3 b = KhoangCachBaiPhom;
  // Leaves room for the rows already shown. With one earlier meld it starts at 14; a meld of three
  // takes 14 to 16, and the next starts at 17 + 4 = 21.
  int depth = 10 + 4 * static_cast<int>(seat.DSPhom.size());
  // An empty seat has uid -1 and must not pass for the user's while the session uid is also -1.
  const bool own = seat.Uid == core::UserInfor::getInst().Uid && seat.Uid != -1;

  if (own) {
    for (const auto& meld : melds) {
      // The row number grows with each meld pushed below, so each meld lands one row lower than
      // the last.
      const float k = static_cast<float>(seat.DSPhom.size());
      NguoiChoi_Phom::Cards cards;
      NguoiChoi_Phom::Items items;
      for (size_t j = 0; j < meld.size(); ++j) {
        const int32_t n = meld[j];
        // A skipped card still uses up its j, so the cards after it keep their places and a gap
        // remains.
        if (!LaSoBai(n)) continue;
        const Vec3 target = o - h * k + b * static_cast<float>(j);
        if (live) {
          // A card that the hand does not hold, or that has no widget, is left out of the shown
          // meld.
          Class_LaBai* card = LuatChoiPhom::TimBaiTheoGiaTri(seat.ListCards, n);
          Phom_CardItem* item = card ? seat.ItemAt(card->Index) : nullptr;
          if (!item) continue;
          item->ThietLapDoSau(depth);
          item->Opened = true;
          item->ActionWhenClick = nullptr;
          item->SetDragDrop(false);
          item->SetCardColor(false, NguoiChoi_Phom::kTrang);
          item->DichuyenLaBai(item->object().position(), target, 0.25f, {}, true, 0);
          item->PhongTo(0, {0.8f, 0.8f, 0.8f}, 0);
          cards.push_back(*card);
          items.emplace_back(item);
          ++depth;
          // Has to stay the last step for this card: it erases the entry that card points to,
          // which was copied into the meld above.
          LuatChoiPhom::removeCardByValue(seat.ListCards, n);
        } else {
          Class_LaBai card(GameId, n, 0);
          Phom_CardItem* item = nullptr;
          // An eaten card is already on the table, so its widget is reused; a new one would show
          // the same card twice.
          if (const int at = ViTriBaiAn(seat, n); at >= 0) {
            item = seat.DSLaBaiAnItems[static_cast<size_t>(at)].get();
          } else {
            item = seat.LayItemMoi();
          }
          if (!item) continue;
          item->PhongTo(0, {0.8f, 0.8f, 0.8f}, 0);
          item->HienThi(card.SpriteName(), true, std::nullopt, nullptr, Vec3{});
          item->SetDragDrop(false);
          item->ThietLapDoSau(depth);
          item->object().set_local_scale({0.8f, 0.8f, 0.8f});
          item->object().set_position(target);
          cards.push_back(card);
          items.emplace_back(item);
          ++depth;
        }
      }
      seat.DSPhom.push_back(std::move(cards));
      seat.DSPhomItems.push_back(std::move(items));
      depth += 4;
    }
    if (live) {
      // Both lists are cleared together, since ViTriBaiAn relies on them matching. The hand is
      // then laid out again without the cards that went into melds.
      seat.DSLaBaiAn.clear();
      seat.DSLaBaiAnItems.clear();
      seat.XepLaiBaiSauDanh();
      seat.SangCacBoPhom();
    }
    if (seat.quanlyHieuUng) seat.quanlyHieuUng->object().SetActive(false);
  } else {
    const int p = seat.ViTriClient;
    const bool right_aligned = p == 1 || p == 2;
    Vec3 origin = o;
    // Except at position 2, the rows are raised so that the last one lies on the meld area. With
    // one meld shown and two new ones, the origin is o + 2h and the rows lie at o + 2h, o + h and
    // o. At position 2 the first row lies on the area and the others go down from it.
    if (p != 2) {
      origin = o + h * static_cast<float>(seat.DSPhom.size() + melds.size() - 1);
    }
    // Gives the place of card c of m in a row. In right-aligned rows the last card sits on the
    // origin: of three cards, the first is two steps to the left of it.
    auto place = [&](float row, size_t c, size_t m) {
      const Vec3 step = BuocBaiPhom(seat, m);
      return right_aligned ? origin - h * row - step * static_cast<float>(m - 1 - c)
                           : origin - h * row + step * static_cast<float>(c);
    };
    // New melds change the row count and with it the origin, so the rows already shown have to
    // move too.
    for (size_t f = 0; f < seat.DSPhomItems.size(); ++f) {
      const auto& row = seat.DSPhomItems[f];
      for (size_t c = 0; c < row.size(); ++c) {
        if (!row[c]) continue;
        row[c]->DichuyenLaBai(row[c]->object().position(),
                              place(static_cast<float>(f), c, row.size()), 0.25f, {}, true, 0);
      }
    }
    const Vec3 side = seat.RemainCardsArea ? seat.RemainCardsArea->position() : Vec3{};
    for (const auto& meld : melds) {
      const float k = static_cast<float>(seat.DSPhom.size());
      NguoiChoi_Phom::Cards cards;
      NguoiChoi_Phom::Items items;
      for (size_t j = 0; j < meld.size(); ++j) {
        const int32_t n = meld[j];
        if (!LaSoBai(n)) continue;
        Vec3 start = side;
        Phom_CardItem* item = nullptr;
        std::optional<Class_LaBai> card;
        if (const int at = ViTriBaiAn(seat, n); at >= 0) {
          card = seat.DSLaBaiAn[static_cast<size_t>(at)];
          item = seat.DSLaBaiAnItems[static_cast<size_t>(at)].get();
          // An eaten card flies from where it lies, the others from the seat's remaining cards.
          if (item) start = item->object().position();
          // Erased from both lists at the same position to keep them parallel; the card was copied
          // out just before. On a restore the entries stay.
          if (live) {
            seat.DSLaBaiAn.erase(seat.DSLaBaiAn.begin() + at);
            seat.DSLaBaiAnItems.erase(seat.DSLaBaiAnItems.begin() + at);
          }
        } else {
          // Read before LayItemMoi, so that it names the widget about to be taken.
          const int32_t index = seat.CardsUsedCount;
          item = seat.LayItemMoi();
          card = Class_LaBai(GameId, n, index);
          if (item) item->HienThi(card->SpriteName(), true, std::nullopt, nullptr, Vec3{});
        }
        if (!item) continue;
        item->ActionWhenClick = nullptr;
        item->SetDragDrop(false);
        item->ThietLapDoSau(depth);
        item->PhongTo(0, {0.8f, 0.8f, 0.8f}, 0);
        item->DichuyenLaBai(start, place(k, j, meld.size()), 0.25f, {}, true, 0);
        cards.push_back(*card);
        items.emplace_back(item);
        ++depth;
      }
      seat.DSPhom.push_back(std::move(cards));
      seat.DSPhomItems.push_back(std::move(items));
      if (seat.quanlyHieuUng) seat.quanlyHieuUng->object().SetActive(false);
      depth += 4;
    }
    if (seat.sprCard && seat.RemainCardsArea) {
      seat.sprCard->object().set_position(seat.RemainCardsArea->position());
    }
  }
  for (const auto& item : seat.DSLaBaiDanhItems) {
    if (item && item->Background) item->Background->set_color(kMauBaiCu);
  }
  Phat(&core::Sounds_Manager::DealCard);
}

}  // namespace games::phom
