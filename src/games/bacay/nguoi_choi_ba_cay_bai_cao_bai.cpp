// The Ba Cay and Bai Cao seat's cards, small card backs, points and hand labels, and the
// floating money change.
#include <array>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "core/ui/tool_effect.h"
#include "games/bacay/nguoi_choi_ba_cay_bai_cao.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/class_la_bai.h"
#include "table/card/item_la_bai.h"

namespace bacay {

using platform::engine::Color;
using Vec3 = platform::engine::Vec3;

namespace {

constexpr Color kTrang{1, 1, 1, 1};
constexpr Color kDen{0, 0, 0, 1};
constexpr Color kXanhDam{2 / 255.f, 34 / 255.f, 57 / 255.f, 1};
constexpr const char* kNenDen = "nendiemdenksao";
constexpr const char* kNenVang = "nendiemvangksao";

// How one Ba Cay result shows on the over-bet badge.
struct NhanKetQua {
  const char* badge;  // nullptr: no badge, the plain points label instead
  const char* text;
  bool loss;
  Color text_colour;
};

// None, ThuaThuong and ThangThuong fall to the default with a null badge; SetKieuBaiBaCay shows
// those three on the plain points label before it looks at the badge.
NhanKetQua NhanCua(KQBaCay r) {
  switch (r) {
    case KQBaCay::Thua10:
      return {"bi-de", "CHƯƠNG 10", true, kTrang};
    case KQBaCay::Thua10AtRo:
      return {"bi-de", "CHƯƠNG\n10 ÁT RÔ", true, kTrang};
    case KQBaCay::Thua10De:
      return {"bi-de", "CHƯƠNG ĐÈ 10", true, kTrang};
    case KQBaCay::Thua10DeAtRo:
      return {"bi-de", "CHƯƠNG ĐÈ\n10 ÁT RÔ", true, kTrang};
    case KQBaCay::ThuaDe:
      return {"bi-de", " CHƯƠNG ĐÈ", true, kTrang};
    case KQBaCay::ThuaDeAtRo:
      return {"bi-de", " CHƯƠNG ĐÈ\nÁT RÔ", true, kTrang};
    case KQBaCay::Thang10:
      return {"de-thuong", "10 ĐIỂM", false, kDen};
    case KQBaCay::Thang10AtRo:
      return {"de-thuong", "10 ÁT RÔ", false, kDen};
    case KQBaCay::Thang10De:
      return {"de-thuong", "ĐÈ 10", false, kDen};
    case KQBaCay::Thang10DeAtRo:
      return {"de-at-ro", "10 ĐÈ ÁT RÔ", false, kXanhDam};
    case KQBaCay::ThangDe:
      return {"de-thuong", "ĐÈ CHƯƠNG", false, kDen};
    case KQBaCay::ThangDeAtRo:
      return {"de-at-ro", "ĐÈ ÁT RÔ", false, kXanhDam};
    default:
      return {nullptr, "", false, kTrang};
  }
}

}  // namespace

// --- Cards ---

void NguoiChoi_BaCay_BaiCao::TaoLaBai() {
  // ThietLap calls this on each setup, and the flag keeps a second setup from adding three more
  // cards.
  if (DaTaoLaBai) return;
  ListCardItems.clear();
  Object* parent = CardsArea ? CardsArea.get() : &object();
  for (int i = 0; i < 3; ++i) {
    table::ItemLaBai* item =
        table::TaoLaBaiTuMau(world(), parent, "NguoiChoi_BaCay_BaiCao", "a Ba Cay seat");
    // A card that cannot be made ends the loop, so ListCardItems may hold fewer than three. The
    // methods below go by its size, not by a fixed three.
    if (!item) break;
    item->object().set_name("Card" + std::to_string(i));
    item->ResetAll();
    item->object().SetActive(false);
    ListCardItems.emplace_back(item);
  }
  DaTaoLaBai = true;
}

// Deals the hand into the existing widgets. Each widget is reset, then laid closed, shown face up
// at once, or turned over, depending on `open` and on how it stood before the call.
void NguoiChoi_BaCay_BaiCao::setCards(const std::vector<int32_t>& cards, bool open) {
  ListCards.clear();
  const bool mine = Uid != -1 && Uid == core::UserInfor::getInst().Uid;
  const float scale = mine ? 1.f : 0.8f;
  // The seat has three card widgets; extra values are not shown.
  for (size_t i = 0; i < cards.size() && i < ListCardItems.size(); ++i) {
    // Added before the null check below, so that ListCards[i] and ListCardItems[i] stay the same
    // card; DiChuyenBaiRaGiuaBan pairs them by index.
    ListCards.emplace_back(GameId, cards[i], static_cast<int32_t>(i));
    table::ItemLaBai* item = ListCardItems[i].get();
    if (!item) continue;
    // Both flags are read before ResetAll, because the choice between turning a card and showing
    // it at once depends on how it stood until now.
    const bool was_open = item->Opened;
    const bool showed_back =
        item->Background && item->Background->sprite_name() == table::ItemLaBai::kBack;
    item->ResetAll();
    item->object().set_local_scale({scale, scale, 1});
    item->currentScale = {scale, scale, 1};
    const std::string face = ListCards.back().SpriteName();
    const float f = static_cast<float>(i);
    // The user's cards stand at x -115, -85 and -55. Another seat's stand at ViTriDiem.x plus 0,
    // 30 and 60, so their middle card shares its x with the points board of ViTriBangDiem.
    const Vec3 place =
        mine ? Vec3{-115 + 30 * f, 5, 0} : Vec3{ViTriDiem.x + 30 * f, ViTriDiem.y, 0};
    if (!open) {
      // The face is handed over even for a closed card, so a later MoBai needs no card value.
      item->HienThiBai(face, false, nullptr, place);
    } else if (was_open || !showed_back) {
      // A card already open, or one that was not showing its back, gets its face without a turn,
      // so repeating the same open hand does not replay the animation.
      item->HienThiBai(face, true, nullptr, place);
    } else {
      item->HienThiBai(face, false, nullptr, place);
      // The second argument grows with the index, 0, 0.1 and 0.2, so the cards turn one after
      // another.
      item->MoBai(0.2f, 0.1f * f);
    }
    // Depths 9, 10 and 11 let each card overlap the one before it and stay below the points board
    // (15) and its label (16).
    item->ThietLapDepth(static_cast<int>(i) + 9);
    item->object().set_local_position(place);
    if (mine) item->object().set_local_euler_angles({0, 0, 0});
    item->object().SetActive(true);
  }
}

int32_t NguoiChoi_BaCay_BaiCao::SoLaDangMo() const {
  int32_t n = 0;
  for (const auto& item : ListCardItems) n += item && item->Opened ? 1 : 0;
  return n;
}

void NguoiChoi_BaCay_BaiCao::onSelectCards(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= ListCardItems.size()) return;
  table::ItemLaBai* item = ListCardItems[static_cast<size_t>(index)].get();
  // An open card is ignored, so a repeated tap neither turns it again nor sends a second request.
  if (!item || item->Opened) return;
  item->MoBai(0.2f, 0.1f);
  // The count is taken right after MoBai and relies on the card being marked Opened by then. It
  // counts open cards, not taps, so the order in which the user opens them does not matter.
  if (SoLaDangMo() == 3) net::SendData::LatBai();
}

// Turns over only the cards still closed, staggered by index, and sends no flip request, unlike
// onSelectCards.
void NguoiChoi_BaCay_BaiCao::onOpenAllCard() {
  for (size_t i = 0; i < ListCardItems.size(); ++i) {
    table::ItemLaBai* item = ListCardItems[i].get();
    if (!item) continue;
    item->object().SetActive(true);
    if (!item->Opened) item->MoBai(0.2f, 0.1f * static_cast<float>(i));
  }
}

void NguoiChoi_BaCay_BaiCao::removeCard() {
  for (auto& item : ListCardItems) {
    if (!item) continue;
    // The widgets are put back on their backs before they are hidden: setCards looks for the back
    // sprite to decide whether the next open hand is turned over or just shown.
    item->HienThiBai(table::ItemLaBai::kBack, false, nullptr, item->object().local_position());
    item->object().SetActive(false);
  }
  ListCards.clear();
}

void NguoiChoi_BaCay_BaiCao::DiChuyenBaiRaGiuaBan() {
  for (size_t i = 0; i < ListCardItems.size(); ++i) {
    table::ItemLaBai* item = ListCardItems[i].get();
    if (!item) continue;
    // The face at once, in place of any turn still running.
    if (i < ListCards.size()) {
      item->HienThiBai(ListCards[i].SpriteName(), true, nullptr, item->object().local_position());
    }
    item->object().set_local_scale({1.2f, 1.2f, 1});
    // The three cards end at x -0.25, 0 and 0.25. The move starts from position(), not
    // local_position(), so these are not seat coordinates like the places in setCards.
    const Vec3 to{-0.25f + 0.25f * static_cast<float>(i), 0.1f, 0};
    core::Tool_Effect::Move_ObPosition(item->object(), item->object().position(), to, 0.2f,
                                       nullptr);
    item->ThietLapDepth(static_cast<int>(i) + 5);
  }
  if (lblDiem) lblDiem->set_color(kTrang);
  if (nendiem) {
    nendiem->set_sprite_name("bang-diem-to");
    nendiem->MakePixelPerfect();
  }
  for (Object* o :
       {lblDiem ? &lblDiem->object() : nullptr, lbldiemde ? &lbldiemde->object() : nullptr}) {
    // Points label and over-bet points go to the same spot just below the cards, so it does not
    // matter which of the two the result had shown.
    if (o) core::Tool_Effect::Move_ObPosition(*o, o->position(), {0, -0.02f, 0}, 0.2f, nullptr);
  }
  if (sprDe) {
    core::Tool_Effect::Move_ObPosition(sprDe->object(), sprDe->object().position(), {0, -0.1f, 0},
                                       0.2f, nullptr);
  }
}

void NguoiChoi_BaCay_BaiCao::active2Card(bool show) {
  if (labai) labai->set_local_position(ViTriLaBai);
  // Of the three calls only this one also switches labai, the object for the card backs as a
  // whole; the other two switch just their own card.
  ActiveBaiNho1(show);
  ActiveBaiNho2(show);
  ActiveBaiNho3(show);
  for (Object* o : {Bainho1.get(), Bainho2.get()}) {
    if (o) o->set_local_scale({1, 1, 1});
  }
}

void NguoiChoi_BaCay_BaiCao::ActiveBaiNho1(bool show) {
  if (labai) {
    labai->set_local_position(ViTriLaBai);
    labai->SetActive(show);
  }
  if (Bainho1) Bainho1->set_local_scale({1, 1, 1});
  core::Hien(Bainho1, show);
}
void NguoiChoi_BaCay_BaiCao::ActiveBaiNho2(bool show) { core::Hien(Bainho2, show); }
void NguoiChoi_BaCay_BaiCao::ActiveBaiNho3(bool show) { core::Hien(Bainho3, show); }

// --- Labels ---

std::string NguoiChoi_BaCay_BaiCao::ParseKieuBai(int32_t points) {
  return platform::ui::LocalizeFormat("Diem", {std::to_string(points)});
}

// Two values have names of their own: 11 gives "Ba Tiên" and 0 gives "Bù"; others, such as 7, read
// as plain points. The hidden value -1 is dealt with by SetKieuBaiBaiCao before it gets here.
std::string NguoiChoi_BaCay_BaiCao::ParseKieuBaiCao(int32_t value) {
  if (value == 11) return "Ba Tiên";
  if (value == 0) return "Bù";
  return ParseKieuBai(value);
}

void NguoiChoi_BaCay_BaiCao::XoaNhanDiem() {
  if (lblDiem) {
    // The text is emptied as well as hidden, because SetDiemCoHeSo appends to whatever text the
    // label holds.
    lblDiem->set_text("");
    lblDiem->object().SetActive(false);
  }
  core::Hien(sprDe, false);
  core::Hien(lbldiemde, false);
  if (lblHesode) lblHesode->set_text("");
}

namespace {
// Sets label and board as a pair so the text stays readable: black on the gold board, white on the
// dark one. The caller decides what counts as gold.
void NenDiem(platform::ui::Label* label, platform::ui::Sprite* board, const std::string& text,
             bool gold) {
  if (label) {
    label->set_text(text);
    label->set_color(gold ? kDen : kTrang);
    label->object().SetActive(true);
  }
  if (board) {
    board->set_sprite_name(gold ? kNenVang : kNenDen);
    board->MakePixelPerfect();
  }
}
}  // namespace

void NguoiChoi_BaCay_BaiCao::SetDiemBaiBaCay(int32_t points) {
  if (lblDiem) {
    lblDiem->set_depth(16);
    core::Tool_Effect::Move_ObNotFrom(lblDiem->object(), ViTriBangDiem(), 0.05f, nullptr);
  }
  if (nendiem) nendiem->set_depth(15);
  // The value -1 hides the label and leaves its text and board as they were.
  if (points == -1) return core::Hien(lblDiem, false);
  // In Ba Cay the gold board starts at 10 points: 9 is still dark, 10 is gold.
  NenDiem(lblDiem.get(), nendiem.get(), ParseKieuBai(points), points >= 10);
}

// Shows the points of a flipped hand before any result is known: the board is neutral whatever the
// points, and the same text goes to lblkieuKQ.
void NguoiChoi_BaCay_BaiCao::SetDiemLatBaiBaCay(int32_t points) {
  if (!lblDiem) return;
  lblDiem->set_depth(16);
  if (points == -1) {
    lblDiem->object().SetActive(false);
  } else {
    lblDiem->set_text(ParseKieuBai(points));
    lblDiem->set_color(kDen);
    if (nendiem) nendiem->set_sprite_name("nendiemmacdinh");
    if (lblkieuKQ) {
      lblkieuKQ->set_text(ParseKieuBai(points));
      lblkieuKQ->set_color(kTrang);
    }
    lblDiem->object().SetActive(true);
  }
  if (nendiem) nendiem->MakePixelPerfect();
  core::Tool_Effect::Move_ObNotFrom(lblDiem->object(), ViTriBangDiem(), 0.05f, nullptr);
}

// Shows a finished hand in one of two ways: the plain points label lblDiem on nendiem, or the
// badge sprDe with its result text, coefficient and the separate points label lbldiemde. The
// result picks the way, and for two results the banker's mark changes the outcome.
void NguoiChoi_BaCay_BaiCao::SetKieuBaiBaCay(int32_t points, KQBaCay result, int32_t coefficient) {
  if (lblDiem) lblDiem->set_depth(16);
  // Labels start here and slide 5 down onto ViTriBangDiem: with ViTriDiem at (100, 40) they go
  // from (130, 10) to (130, 5).
  const Vec3 anchor{ViTriDiem.x + 30, ViTriDiem.y - 30, 0};
  if (points == -1) {
    core::Hien(lblDiem, false);
  } else {
    // Both displays are cleared first, so a badge from an earlier call cannot stay beside a plain
    // label, or the other way round.
    XoaNhanDiem();
    if (lbldiemde) lbldiemde->set_text(ParseKieuBai(points));
    for (Object* o :
         {lblDiem ? &lblDiem->object() : nullptr, lbldiemde ? &lbldiemde->object() : nullptr}) {
      if (!o) continue;
      o->set_local_position(anchor);
      core::Tool_Effect::Move_ObNotFrom(*o, {anchor.x, anchor.y - 5, 0}, 0.05f, nullptr);
    }
    if (sprDe) core::Tool_Effect::Move_ObNotFrom(sprDe->object(), {0, 20, 0}, 0.05f, nullptr);
    if (lblHesode) lblHesode->object().set_local_position({0, -8, 0});
    // Either sign marks the banker: the flag set by SetChuong, or an owner icon that is already
    // showing.
    const bool banker_badge = LaChuong || (iconOwner && iconOwner->active_self());
    const NhanKetQua nhan = NhanCua(result);
    if (result == KQBaCay::None || result == KQBaCay::ThuaThuong) {
      // The banker's own 10 gets the gold board and its own wording even under None or ThuaThuong;
      // any other hand with these results is dark, whatever its points.
      if (points == 10 && banker_badge) {
        NenDiem(lblDiem.get(), nendiem.get(), "Chương 10", true);
      } else {
        NenDiem(lblDiem.get(), nendiem.get(), ParseKieuBai(points), false);
      }
    } else if (result == KQBaCay::ThangThuong) {
      // An ordinary win is gold at any score, so 3 points can be gold here, while SetDiemBaiBaCay
      // goes by the points.
      NenDiem(lblDiem.get(), nendiem.get(), ParseKieuBai(points), true);
    } else if (result == KQBaCay::Thang10AtRo && banker_badge) {
      if (sprDe) {
        sprDe->set_sprite_name("de-at-ro");
        sprDe->MakePixelPerfect();
        sprDe->object().SetActive(true);
      }
      if (lblkieuKQ) {
        lblkieuKQ->set_text("10 ÁT RÔ");
        lblkieuKQ->set_color(kXanhDam);
      }
      if (lblHesode) lblHesode->set_text("");
      core::Hien(lbldiemde, false);
      core::Hien(lblDiem, false);
    } else if (nhan.badge) {
      if (sprDe) sprDe->set_sprite_name(nhan.badge);
      if (lblkieuKQ) {
        lblkieuKQ->set_text(nhan.text);
        lblkieuKQ->set_color(nhan.text_colour);
        if (result == KQBaCay::Thua10De || result == KQBaCay::Thua10DeAtRo) {
          lblkieuKQ->set_font_size(32);
        }
      }
      if (lblHesode) {
        lblHesode->set_text(core::Tool_Format::ChuyenMauChu(
            nhan.loss ? "-x" + std::to_string(-coefficient) : "x" + std::to_string(coefficient),
            nhan.loss ? core::MauChu::Den : core::MauChu::Vang));
      }
      // On the badge the points board follows the outcome, not the score: gold for a win, dark for
      // a loss.
      NenDiem(lbldiemde.get(), nendiemde.get(), ParseKieuBai(points), !nhan.loss);
      core::Hien(sprDe, true);
      core::Hien(lblDiem, false);
      // The badge takes its sprite's own size, except for ThangDeAtRo, which keeps the size it
      // already has.
      if (sprDe && result != KQBaCay::ThangDeAtRo) sprDe->MakePixelPerfect();
    }
  }
  if (Uid != -1 && Uid == core::UserInfor::getInst().Uid) {
    if (lblDiem) lblDiem->set_depth(16);
    if (nendiem) nendiem->set_depth(15);
  }
  if (nendiem) nendiem->MakePixelPerfect();
}

void NguoiChoi_BaCay_BaiCao::SetDiemCoHeSo(int32_t coefficient) {
  if (!lblDiem) return;
  if (coefficient < 1) {
    lblDiem->set_color(kTrang);
    return;
  }
  // Adds to the present text, so it must follow a call that sets the points, once per result; a
  // second call would append a second "(x2)". A coefficient below 1 adds nothing and only turns
  // the text white.
  lblDiem->set_text(lblDiem->text() + " (x" + std::to_string(coefficient) + ")");
}

void NguoiChoi_BaCay_BaiCao::SetKieuBaiBaiCao(int32_t value) {
  if (value == -1) return core::Hien(lblDiem, false);
  // The board stands under the seat's hand, where the Ba Cay points stand: left where it was
  // made, it lay on the seat's avatar.
  if (lblDiem) lblDiem->object().set_local_position(ViTriBangDiem());
  // Bai Cao turns gold from 9 points, one lower than Ba Cay, which also covers the 11 of "Ba
  // Tiên".
  NenDiem(lblDiem.get(), nendiem.get(), ParseKieuBaiCao(value), value >= 9);
}

// --- Money change ---

std::string NguoiChoi_BaCay_BaiCao::TienThayDoi(int64_t amount) {
  if (amount > 0) return "+" + core::Tool_Format::Format_TienChu(amount);
  // The magnitude of the most negative amount is one more than the largest: take it from there.
  const int64_t size = amount == INT64_MIN ? INT64_MAX : -amount;
  return "-" + core::Tool_Format::Format_TienChu(size);
}

void NguoiChoi_BaCay_BaiCao::HieuUngTienThayDoi(int64_t amount, bool from_kitty) {
  if (!lblWinMoney) return;
  core::Hien(paneltien, true);
  Object& label = lblWinMoney->object();
  label.SetActive(true);
  // The kitty has its own colour only for a gain; every amount of 0 or less is black, whatever its
  // source.
  const core::MauChu colour =
      amount > 0 ? (from_kitty ? core::MauChu::Xanh : core::MauChu::Vang) : core::MauChu::Den;
  std::string text = core::Tool_Format::ChuyenMauChu(TienThayDoi(amount), colour);
  // Put in front after the conversion, so the marker itself does not pass through ChuyenMauChu
  // with the amount.
  if (from_kitty) text = "gopga" + text;
  lblWinMoney->set_text(std::move(text));
  // It rises from the balance onto the seat's own avatar and stands there, centred: higher (a
  // seat's height above) it would lie on the hand of the seat above, and pushed inwards on the
  // hand an edge seat holds inwards.
  core::Tool_Effect::Move_Ob(label, {0, -65, 0}, {0, 0, 0}, 1, nullptr);
  core::Tool_Effect::Scale_Ob(label, {0, 0, 1}, {1, 1, 1}, 1, 0, nullptr);
  auto* label_ptr = &label;
  core::Tool_Effect::Alpha_Ob(
      label, 1, 0, 1, [label_ptr] { label_ptr->SetActive(false); }, 3);
}

}  // namespace bacay
