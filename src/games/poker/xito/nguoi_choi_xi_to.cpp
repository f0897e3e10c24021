/*
 * Draws one Xi To seat: its centred row of cards, the plate with the hand name, the bet panel and
 * the winning effect. ListCardItems holds the places on screen, while ListCards records the cards
 * shown, and its size tells ThemCard which place is next. ThietLapBai, ThietLapBaiUp and
 * BaiHienDau clear the row and draw it again; ThemCard shifts the present cards and adds one. The
 * hand name is first put on a dark plate by ThietLapKieuBai, then the table lights the winner's.
 */
#include "games/poker/xito/nguoi_choi_xi_to.h"

#include "core/session/lop_luu_tru_chung.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/class_la_bai.h"
#include "table/card/item_la_bai.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::poker {

// Order matters here: the plate is placed before BoCucMinhHayKhac, which reads its position to put
// another seat's cards, and the win label's offset is taken last because that call may move the
// seat to x = 0.
void NguoiChoi_XiTo::ThietLap(Vec3 seat, Vec3 panel, bool right, Vec3 nen_kieu_bai) {
  object().set_local_position(seat);
  if (BetPanel) BetPanel->init(panel, right);
  AnNhanThang();
  HienBangCuoc(false);
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(false);
  if (sprNenKieuBai) sprNenKieuBai->object().set_local_position(nen_kieu_bai);
  if (sprbobai) sprbobai->SetActive(false);
  MauAvatar(false);
  if (sprNenKieuBai) sprNenKieuBai->object().SetActive(false);
  ListCards.clear();
  TaoLaBai();
  BoCucMinhHayKhac(true);
  DoLechNhanThang = DoLechTheoX(object().local_position().x);
}

// Three cases: the user's own seat, the bottom seat when it belongs to someone else, and the
// remaining seats. The last one derives the cards' place from the plate without moving the plate,
// so calling it again gives the same result.
void NguoiChoi_XiTo::BoCucMinhHayKhac(bool) {
  TyLeNhom(0.72f);
  if (LaGheMinh()) {
    if (BetPanel) BetPanel->object().set_local_position({150, 47, 0});
    if (CardsArea) CardsArea->set_local_position({0, 180, 0});
    if (sprNenKieuBai) sprNenKieuBai->object().set_local_position({0, 128, 0});
  } else if (ViTriClient == 0) {
    if (BetPanel) BetPanel->object().set_local_position({150, 49, 0});
    object().set_local_position({0, -185, 0});
    if (CardsArea) CardsArea->set_local_position({0, 135, 0});
    if (sprNenKieuBai) sprNenKieuBai->object().set_local_position({0, 104, 0});
  } else if (CardsArea && sprNenKieuBai) {
    // Another seat's cards lie clear of its name, under its hand name's plate, which covers
    // their lower edge.
    const Vec3 plate = sprNenKieuBai->object().local_position();
    CardsArea->set_local_position({plate.x, plate.y + 25, 0});
  }
}

NguoiChoi_Cuoc::DuongNhanThang NguoiChoi_XiTo::DuongBayNhanThang() const {
  // The bottom seat's hand name lies on the plate right above the seat, where the win amount
  // would stand for seconds and hide it: there the amount rises beside the seat, where the bet
  // panel was during the hand (the hand is over by then).
  if (LaGheMinh() || ViTriClient == 0) {
    return {{DoLechNhanThang + 150, -40, 0}, {DoLechNhanThang + 150, 60, 0}};
  }
  return NguoiChoi_Cuoc::DuongBayNhanThang();
}

// The win label and the plate are hidden before the new data goes in, so the seat does not show a
// result from before.
void NguoiChoi_XiTo::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                    TrangThaiNguoiChoi state, const std::string& avatar,
                                    int32_t item_id) {
  AnNhanThang();
  if (sprNenKieuBai) sprNenKieuBai->object().SetActive(false);
  NguoiChoi_Cuoc::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
}

// Cards and bet totals are left as they are; a caller that starts a new hand clears those itself.
void NguoiChoi_XiTo::ThietLapLaiTatCa() {
  AnNhanThang();
  HienBangCuoc(false);
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(false);
  if (sprbobai) sprbobai->SetActive(false);
  MauAvatar(false);
  if (sprNenKieuBai) sprNenKieuBai->object().SetActive(false);
  DungChayDemNguocVong();
}

void NguoiChoi_XiTo::HienAn_ImgHandRank(bool show) {
  if (!quanlyHieuUng) return;
  if (show) {
    quanlyHieuUng->ChayHieuUng(table::HieuUng::Thang);
  } else {
    quanlyHieuUng->object().SetActive(false);
  }
}

void NguoiChoi_XiTo::ThietLapBai(std::span<const int32_t> cards, bool) {
  XoaBai();
  if (cards.size() > ListCardItems.size()) {
    platform::Log(platform::LogLevel::kWarning, "NguoiChoi_XiTo",
                  "more cards than the seat's five: the first five are shown");
  }
  const int n = static_cast<int>(std::min(cards.size(), ListCardItems.size()));
  if (n < 1) return;
  const int s = HangLon() ? 80 : 35;
  const int b = HangLon() ? 40 : 17;
  // The row is centred on 0. On the large row, two cards start at 40 - 160 / 2 = -40 and the next
  // lies at 40; five run from -160 to 160. On the small one, five start at 17 - 87 = -70, the half
  // being cut to a whole number.
  int x = b - (n * s) / 2;
  for (int i = 0; i < n; ++i, x += s) {
    // Another player's unrevealed card shows its back; the user's own never has one.
    const int32_t card = cards[static_cast<size_t>(i)];
    HienMat(static_cast<size_t>(i), n > 1 && card == -1 && !LaGheMinh() ? -1 : card,
            {static_cast<float>(x), 0, 0}, 1, i + 2);
  }
}

// The backs are put straight on the items and no record is added to ListCards. ThemCard counts
// records, so BaiHienDau or ThietLapBai must fill the row before an extra card comes. A count of 0
// just clears the row.
void NguoiChoi_XiTo::ThietLapBaiUp(int32_t count) {
  XoaBai();
  const int n = std::min<int>(count, static_cast<int>(ListCardItems.size()));
  const int s = HangLon() ? 80 : 35;
  const int b = HangLon() ? 40 : 17;
  int x = b - (n * s) / 2;
  for (int i = 0; i < n; ++i, x += s) {
    auto& item = ListCardItems[static_cast<size_t>(i)];
    if (!item) continue;
    item->ResetAll();
    item->HienThiBai("Back", false, nullptr, {});
    item->object().set_local_position({static_cast<float>(x), 0, 0});
  }
}

void NguoiChoi_XiTo::BaiHienDau(int32_t card) {
  XoaBai();
  // The row needs two places, one for the back and one for the face-up card; with fewer it stays
  // cleared.
  if (ListCardItems.size() < 2) return;
  const float start = HangLon() ? -40.f : -17.f;
  const float step = HangLon() ? 80.f : 35.f;
  HienMat(0, -1, {start, 0, 0}, 1, 2);
  HienMat(1, card, {start + step, 0, 0}, 1, 3);
  // Both records carry the shown card, so the count is two.
  ListCards[0] = table::Class_LaBai(GameId, card, 0);
}

void NguoiChoi_XiTo::ThemCard(int32_t card) {
  const int c = static_cast<int>(ListCards.size());
  // A seat shows at most its five cards: a card past them is left out.
  if (c >= static_cast<int>(ListCardItems.size())) {
    platform::Log(platform::LogLevel::kWarning, "NguoiChoi_XiTo",
                  "a card past the seat's five: skipped");
    return;
  }
  const int s = HangLon() ? 80 : 35;
  const int b = HangLon() ? 40 : 17;
  // The start is worked out for one card more than now. With two cards on the large row, x is 40 -
  // 240 / 2 = -80: the old cards move to -80 and 0, and the new one goes to 80.
  const int x = b - (s * (c + 1)) / 2;
  for (int i = 0; i < c; ++i) {
    if (auto& item = ListCardItems[static_cast<size_t>(i)]) {
      item->object().set_local_position({static_cast<float>(x + i * s), 0, 0});
    }
  }
  HienMat(static_cast<size_t>(c), card, {static_cast<float>(x + c * s), 0, 0}, 1, c + 4);
  // The last record gets index c, because HienBai and TayBai use the index to find the item on
  // screen.
  ListCards.back() = table::Class_LaBai(GameId, card, c);
}

// Dims the cards whose value differs from the one given; TayBai is the reverse and dims the one
// that matches. Row order plays no part in either.
void NguoiChoi_XiTo::HienBai(int32_t card) {
  for (const auto& record : ListCards) {
    const size_t i = static_cast<size_t>(record.Index);
    if (record.Value != card && i < ListCardItems.size() && ListCardItems[i]) {
      ListCardItems[i]->ChuyenMauNenBai(false);
    }
  }
}

void NguoiChoi_XiTo::TayBai(int32_t card) {
  for (const auto& record : ListCards) {
    const size_t i = static_cast<size_t>(record.Index);
    if (record.Value == card && i < ListCardItems.size() && ListCardItems[i]) {
      ListCardItems[i]->ChuyenMauNenBai(false);
    }
  }
}

// Kinds 0 to 8 index the table, so 7 gives TUQUY. A kind outside that range, such as 9, takes the
// key ThungPhaSanh.
std::string NguoiChoi_XiTo::parseResultToString(int32_t kind) {
  static constexpr const char* kKeys[] = {"MauThau", "MOTDOI", "Thu",   "Sam",           "SANH",
                                          "Thung",   "CULU",   "TUQUY", "SANHDONGCHATMB"};
  if (kind >= 0 && kind < 9) return platform::ui::Localize(kKeys[kind]);
  return platform::ui::Localize("ThungPhaSanh");
}

void NguoiChoi_XiTo::ThietLapKieuBai(int32_t kind) {
  if (sprNenKieuBai) {
    sprNenKieuBai->object().SetActive(true);
    // The plate is wider on the user's own seat, 495 against 265, with the same height of 54.
    sprNenKieuBai->SetDimensions(LaGheMinh() ? 495 : 265, 54);
    sprNenKieuBai->set_sprite_name("nendiemdenksao");
  }
  if (lblKieuBai) {
    lblKieuBai->set_text(parseResultToString(kind));
    lblKieuBai->set_color(kTrang);
  }
}

// Changes the text and colours but does not show the plate: ThietLapKieuBai must have made it
// active before.
void NguoiChoi_XiTo::SangNenKieuBai(const std::string& text) {
  if (lblKieuBai) {
    lblKieuBai->set_text(text);
    lblKieuBai->set_color(kDen);
  }
  if (sprNenKieuBai) sprNenKieuBai->set_sprite_name("nendiemvangksao");
}

void NguoiChoi_XiTo::ToiNenKieuBai() {
  if (lblKieuBai) lblKieuBai->set_color(kTrang);
  if (sprNenKieuBai) sprNenKieuBai->set_sprite_name("nendiemdenksao");
}

// Returns a reference into the session's client config rather than a copy; the optional may be
// empty, so a caller has to check it.
const std::optional<core::BuyInConfig>& NguoiChoi_XiTo::CauHinhMuaVao() const {
  return core::LopLuuTruChung::getInst().clientConfig.xiToConFig;
}

}  // namespace games::poker
