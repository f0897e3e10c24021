/*
 * Lets the player arrange a hand in three rows by dragging cards or tapping two of them, and
 * reports the arrangement to the server. A card exchanges its slot with another in DoiCho, then
 * ThayDoiLaBai copies both into the panel's parallel arrays _cardGroupItems and _CcardGroup.
 * TinhToanLaiCacChi evaluates those arrays afresh and repaints names, outlines, marks and
 * highlights from ketQua. Swaps are sent at once with a leading 0, and the confirmed hand with 1.
 * The ace-chi panel adds its instant-win button through BaoToiTrang and clears its seat's name
 * through TruocKhiGuiXong.
 */
#include "games/maubinh/panel_xep_bai_mau_binh.h"

#include <utility>

#include "core/session/user_infor.h"
#include "core/ui_hooks.h"
#include "games/maubinh/ban_choi_mau_binh.h"
#include "net/send_data.h"
#include "platform/engine/object.h"
#include "platform/localization/localization.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/item_la_bai.h"

namespace games::maubinh {

using platform::engine::Object;
using platform::ui::Localize;
using table::Class_LaBai;
using table::ItemLaBai;
using T = PokerCardType;

// --- The draggable card ---

ItemLaBai* LaBaiKeoTha::Item() { return object().GetComponent<ItemLaBai>(); }

// Gives 0 when the card widget or its background is missing, so callers need no check of their
// own.
int LaBaiKeoTha::DoSau() {
  ItemLaBai* item = Item();
  return item && item->Background ? item->Background->depth() : 0;
}

// Redraws the face from `card`, which must therefore be assigned first, as ThietLapMangBai does.
// It also drops the picked state.
void LaBaiKeoTha::ChangeCard() {
  if (ItemLaBai* item = Item(); item && item->Background) {
    item->Background->set_sprite_name(card.SpriteName());
  }
  DangChon = false;
}

void LaBaiKeoTha::Start() {
  DangChon = false;
  ChangeCard();
}

// Place and depth are saved before the card is lifted and the toolkit's own start runs, because
// Tha and DoiCho use them as the slot the card came from.
void LaBaiKeoTha::OnDragDropStart() {
  ViTriTruocKeo = object().local_position();
  DoSauTruocKeo = DoSau();
  if (ItemLaBai* item = Item(); item && item->Background) item->Background->set_depth(kDoSauKeo);
  DragDropItem::OnDragDropStart();
  DangChon = false;
}

// Exchanges the slots of two cards. This card's own slot is read from ViTriTruocKeo and
// DoSauTruocKeo, not from where it now lies, so the caller must have saved both. A card from group
// 0, slot 2 at (0, 210) dropped on group 2, slot 4 at (280, -170) takes that place and those
// indexes, and the other card gets (0, 210). The panel's arrays are untouched until ThayDoiLaBai
// runs.
void LaBaiKeoTha::DoiCho(LaBaiKeoTha& a) {
  // The other card's values are copied before anything below resets or moves it.
  const Vec3 pos = a.object().local_position();
  const Vec3 rot = a.object().local_euler_angles();
  const int depth = a.DoSau();
  std::swap(indexGroup, a.indexGroup);
  std::swap(indexCardinGroup, a.indexCardinGroup);
  a.SetLaiCacThuocTinh();
  // ThietLapDepth comes before the set_depth calls, so that the backgrounds end at the exchanged
  // slot depths rather than at 2 and 3.
  if (ItemLaBai* item = a.Item()) item->ThietLapDepth(2);
  if (ItemLaBai* item = Item()) item->ThietLapDepth(3);
  DangChon = false;
  object().set_local_position(pos);
  object().set_local_euler_angles(rot);
  if (ItemLaBai* item = Item(); item && item->Background) item->Background->set_depth(depth);
  a.object().set_local_position(ViTriTruocKeo);
  if (ItemLaBai* item = a.Item(); item && item->Background) {
    item->Background->set_depth(DoSauTruocKeo);
  }
  a.DangChon = false;
}

// Swaps when the surface is another draggable card; in every other case, a null surface included,
// the card returns to its saved slot and nothing is sent.
void LaBaiKeoTha::Tha(Object* surface) {
  if (surface) {
    LaBaiKeoTha* a = surface->GetComponent<LaBaiKeoTha>();
    if (a && a != this) {
      // The hover grey is taken off before the swap. With greyed_ cleared, a later OnDragOut
      // leaves the colour alone instead of painting an outdated one over the new marking.
      if (a->greyed_) {
        if (ItemLaBai* item = a->Item(); item && item->Background) {
          item->Background->set_color(a->MauTruocDo);
        }
        a->greyed_ = false;
      }
      // A drop that swaps also cancels a card picked by tapping, so the next tap starts a new
      // pair.
      if (arrangecard) arrangecard->LaBaiChon = nullptr;
      DoiCho(*a);
      if (arrangecard) arrangecard->ThayDoiLaBai(a, this);
      SetLaiCacThuocTinh();
      return;
    }
  }
  // Over the background, over this card itself or over nothing: back to its slot and depth.
  object().set_local_position(ViTriTruocKeo);
  if (ItemLaBai* item = Item(); item && item->Background)
    item->Background->set_depth(DoSauTruocKeo);
  SetLaiCacThuocTinh();
}

void LaBaiKeoTha::OnDragDropRelease(Object* surface) {
  // The toolkit's release first (input on, parent restored), then the card goes where the panel
  // says, so nothing of the toolkit's moves it afterwards.
  DragDropItem::OnDragDropRelease(surface);
  Tha(surface);
}

void LaBaiKeoTha::OnClick(const platform::ui::PointerEvent& /*event*/) { Cham(); }

// A tap has three outcomes: on the picked card it undoes the pick, with nothing picked it picks
// this card and turns it yellow, and with another card picked it swaps the two. Without a panel
// there is no record of a pick, so no swap can follow.
void LaBaiKeoTha::Cham() {
  const bool s = DangChon;
  DangChon = !DangChon;
  ItemLaBai* item = Item();
  Panel_XepBaiMauBinh* panel = arrangecard.get();
  if (s) {
    if (item && item->Background) item->Background->set_color(MauTruocDo);
    if (panel && panel->LaBaiChon.get() == this) panel->LaBaiChon = nullptr;
    return;
  }
  LaBaiKeoTha* b = panel ? panel->LaBaiChon.get() : nullptr;
  if (!b || b == this) {
    if (panel) panel->LaBaiChon = this;
    ViTriTruocKeo = object().local_position();
    DoSauTruocKeo = DoSau();
    if (item && item->Background) {
      MauTruocDo = item->Background->color();
      item->Background->set_color(kVang);
    }
    return;
  }
  // DoiCho expects the slot that a drag would have saved, so the tap saves it here.
  ViTriTruocKeo = object().local_position();
  DoSauTruocKeo = DoSau();
  if (item && item->Background) MauTruocDo = item->Background->color();
  DoiCho(*b);
  b->DangChon = false;
  DangChon = false;
  // `panel` cannot be null here, because `b` was read from it. The recalculation this starts also
  // repaints the cards, which removes the yellow of the picked one.
  panel->ThayDoiLaBai(b, this);
  SetLaiCacThuocTinh();
  panel->LaBaiChon = nullptr;
}

void LaBaiKeoTha::OnDragOver(Object& dragged) {
  DragDropItem::OnDragOver(dragged);
  ItemLaBai* item = Item();
  // The greyed_ test keeps a repeated call from saving the grey itself as the colour to restore. A
  // card dragged over itself is ignored.
  if (!item || !item->Background || greyed_ || &dragged == &object()) return;
  MauTruocDo = item->Background->color();
  item->Background->set_color(kXam);
  greyed_ = true;
}

void LaBaiKeoTha::OnDragOut(Object& dragged) {
  DragDropItem::OnDragOut(dragged);
  ItemLaBai* item = Item();
  if (!item || !item->Background || !greyed_) return;
  item->Background->set_color(MauTruocDo);
  greyed_ = false;
}

// --- The panel ---

Panel_XepBaiMauBinh::Panel_XepBaiMauBinh() {
  // The rows share columns 140 apart, running from -280 to 280 for five cards; the front row fills
  // the first three. The rows lie 190 apart, at 210, 20 and -170.
  ViTriGocChi1 = {Vec3{-280, 210, 0}, {-140, 210, 0}, {0, 210, 0}};
  for (size_t i = 0; i < 5; ++i) {
    const float x = -280.f + 140.f * static_cast<float>(i);
    ViTriGocChi2[i] = {x, 20, 0};
    ViTriGocChi3[i] = {x, -170, 0};
  }
}

void Panel_XepBaiMauBinh::OnEnable() {
  LaBaiChon = nullptr;
  lung = false;
  for (int k = 0; k < 3; ++k) {
    if (auto& h = HieuUngChi(k)) h->object().SetActive(false);
  }
}

std::vector<platform::engine::Ref<LaBaiKeoTha>>& Panel_XepBaiMauBinh::KeoTha(int chi) {
  return chi == 0 ? itemchi1 : chi == 1 ? itemchi2 : itemchi3;
}

platform::engine::Vec3 Panel_XepBaiMauBinh::ViTriGoc(int chi, int slot) const {
  const size_t i = static_cast<size_t>(slot);
  return chi == 0 ? ViTriGocChi1[i] : chi == 1 ? ViTriGocChi2[i] : ViTriGocChi3[i];
}

platform::engine::Ref<Panel_XepBaiMauBinh::HieuUng>& Panel_XepBaiMauBinh::HieuUngChi(int chi) {
  return chi == 0 ? HieuUng_Chi1 : chi == 1 ? HieuUng_Chi2 : HieuUng_Chi3;
}

// Returns the numbers in slot order from the arrays, so an exchange shows up once ThayDoiLaBai has
// stored it. The chi must be 0..2, as the index is not checked.
std::vector<int32_t> Panel_XepBaiMauBinh::GiaTriChi(int chi) const {
  std::vector<int32_t> out;
  for (const auto& c : _CcardGroup[static_cast<size_t>(chi)]) out.push_back(c.Value);
  return out;
}

void Panel_XepBaiMauBinh::ThietLapMangBai(const std::vector<int32_t>& chi1,
                                          const std::vector<int32_t>& chi2,
                                          const std::vector<int32_t>& chi3) {
  // The pick belongs to the previous hand and would otherwise be swapped with the first card
  // tapped in the new one.
  LaBaiChon = nullptr;
  const std::vector<int32_t>* arrays[3] = {&chi1, &chi2, &chi3};
  for (int k = 0; k < 3; ++k) {
    auto& items = _cardGroupItems[static_cast<size_t>(k)];
    auto& cards = _CcardGroup[static_cast<size_t>(k)];
    items.clear();
    cards.clear();
    auto& widgets = KeoTha(k);
    // Fills a chi up to the shorter of its widgets and numbers. The slot index i fixes the place
    // and both indexes, which later swaps rely on to find the card in the arrays.
    for (size_t i = 0; i < widgets.size() && i < arrays[k]->size(); ++i) {
      LaBaiKeoTha* w = widgets[i].get();
      if (!w) continue;
      Class_LaBai card(core::EnumGameId::GPoker, (*arrays[k])[i], static_cast<int32_t>(i));
      // The highlights tell this hand's cards from the last hand's by this number.
      card.Id = ++serial_;
      w->object().set_local_position(ViTriGoc(k, static_cast<int>(i)));
      w->SetLaiCacThuocTinh();
      w->card = card;
      w->indexGroup = k;
      w->indexCardinGroup = static_cast<int>(i);
      w->ChangeCard();
      items.emplace_back(w->Item());
      cards.push_back(card);
    }
  }
  // A new hand is evaluated but not sent; sending starts with the player's first change.
  TinhToanLaiCacChi();
}

void Panel_XepBaiMauBinh::ThietLapDauKiem(platform::ui::Sprite& sprite, bool ok) {
  sprite.set_sprite_name(ok ? "checktoogle" : "false");
  // The size is refitted after the name is set, so that it follows the new sprite.
  sprite.MakePixelPerfect();
}

std::string Panel_XepBaiMauBinh::ThietLapKieuBai(PokerCardType type) {
  switch (type) {
    case T::HIGH_CARD:
      return Localize("TXT_POKER_HIGH_CARD");
    case T::ONE_PAIR:
      return Localize("TXT_POKER_ONE_PAIR");
    case T::TWO_PAIR:
      return Localize("TXT_POKER_TWO_PAIR");
    case T::THREE_OF_KIND:
      return Localize("TXT_POKER_THREE_OF_KIND");
    case T::STRAIGHT:
      return Localize("TXT_POKER_STRAIGHT");
    case T::FLUSH:
      return Localize("TXT_POKER_FLUSH");
    case T::FULL_HOUSE:
      return Localize("TXT_POKER_FULL_HOUSE");
    case T::FOUR_OF_KIND:
      return Localize("TXT_POKER_FOUR_OF_KIND");
    case T::FOUR_OF_KIND_A:
      return Localize("TuQuyAt");
    case T::STRAIGHT_FLUSH:
      return Localize("TXT_POKER_STRAIGHT_FLUSH");
    case T::STRAIGHT_FLUSH_SMALL:
      return Localize("ThungPhaSanhNho");
    case T::STRAIGHT_FLUSH_BIG:
      return Localize("ThungPhaSanhLon");
    // A type without a name gives an empty text, which clears the chi's label.
    default:
      return "";
  }
}

// Rebuilds the panel's whole marking from the arrays, so each change to them must be followed by a
// call. The steps build on one another: cards are first reset to white without outline, then
// outlined, tinted and labelled.
void Panel_XepBaiMauBinh::TinhToanLaiCacChi() {
  ketQua = TinhXepBai(_CcardGroup, LuatChiAt());
  lung = false;
  for (size_t k = 0; k < 3; ++k) {
    if (_comboNameText[k]) _comboNameText[k]->set_text(ThietLapKieuBai(ketQua.kieu[k]));
  }
  if (lblBadarrange) lblBadarrange->object().SetActive(false);
  auto border = [](ItemLaBai& item, bool on) {
    if (!item.vienbai) return;
    item.vienbai->object().SetActive(on);
    // The outline goes one above the card's own background, so it must be set again whenever the
    // card's depth has changed.
    if (on && item.Background) item.vienbai->set_depth(item.Background->depth() + 1);
  };
  // The cards that make each chi's type are outlined.
  for (size_t k = 0; k < 3; ++k) {
    for (auto& ref : _cardGroupItems[k]) {
      ItemLaBai* item = ref.get();
      if (!item) continue;
      border(*item, false);
      if (item->Background) item->Background->set_color(kTrang);
      if (auto* box = item->object().GetComponent<platform::ui::BoxCollider>()) {
        box->set_enabled(true);
      }
      // The cards of the type are matched to widgets by sprite name, so the order in which ketQua
      // lists them does not matter.
      for (const auto& c : ketQua.bai_kieu[k]) {
        if (item->Background && c.SpriteName() == item->Background->sprite_name()) {
          border(*item, true);
        }
      }
    }
  }
  // The marking: in order, back mis-set or front mis-set.
  std::array<bool, 3> ok{true, true, true};
  int tinted = -1;
  // LungCuoi fails the middle and back chi and tints the back one; LungDau fails the front and
  // middle chi and tints the middle one. Any other value leaves all three passed and nothing
  // tinted.
  if (ketQua.danh_dau == DanhDau::LungCuoi) {
    ok = {true, false, false};
    tinted = 2;
  } else if (ketQua.danh_dau == DanhDau::LungDau) {
    ok = {false, false, true};
    tinted = 1;
  }
  lung = ketQua.lung;
  // This label is more than display: ClickBinhXong asks for confirmation when it is on view.
  if (lblBadarrange) lblBadarrange->object().SetActive(lung);
  for (size_t k : {size_t{1}, size_t{2}, size_t{0}}) {
    if (togChi[k]) togChi[k]->Set(ok[k], true);
  }
  for (size_t k = 0; k < 3; ++k) {
    if (sprCheckChi[k]) ThietLapDauKiem(*sprCheckChi[k], ok[k]);
  }
  if (tinted >= 0) {
    for (auto& ref : _cardGroupItems[static_cast<size_t>(tinted)]) {
      if (ref && ref->Background) ref->Background->set_color(kMauLung);
    }
    // A desktop has nothing to shake; the tint and the marker tell the user.
  }
  // The front's own label for three straights or three flushes.
  auto front = [&](std::string_view key) {
    if (_comboNameText[0]) _comboNameText[0]->set_text(Localize(key));
    for (auto& ref : _cardGroupItems[0]) {
      if (ref) border(*ref, true);
    }
  };
  // Replaces the front's name written earlier and outlines all its cards, so it has to come after
  // both of those loops.
  if (ketQua.nhan_chi1 == NhanChi1::BaSanh) front("TXT_POKER_STRAIGHT");
  // The ace-chi version reads ketQua, so the call must follow the new evaluation.
  BaoToiTrang();
  if (ketQua.nhan_chi1 == NhanChi1::BaThung) front("TXT_POKER_FLUSH");
  // A highlight shows again only when a qualifying chi holds a card it did not hold before.
  auto serials = [this](int k) {
    std::vector<int32_t> out;
    for (const auto& c : _CcardGroup[static_cast<size_t>(k)]) out.push_back(c.Id);
    return out;
  };
  for (int k = 2; k >= 0; --k) {
    HieuUng* h = HieuUngChi(k).get();
    if (!h || !ketQua.hieu_ung[static_cast<size_t>(k)]) continue;
    const auto list = serials(k);
    if (!h->KiemTra(list)) {
      h->object().SetActive(true);
      h->CapNhapListLaBai(list);
    }
  }
  // Stores the current cards for all three chi, qualifying or not. It must follow the loop above,
  // where KiemTra still needs the previous list; storing first would compare the new cards with
  // themselves.
  for (int k = 2; k >= 0; --k) {
    if (HieuUng* h = HieuUngChi(k).get()) h->CapNhapListLaBai(serials(k));
  }
}

// Expects DoiCho to have exchanged the indexes already: each card is written into the slot it now
// names, then the hand is evaluated and sent.
void Panel_XepBaiMauBinh::ThayDoiLaBai(LaBaiKeoTha* a, LaBaiKeoTha* b) {
  if (!a || !b) return;
  for (LaBaiKeoTha* c : {a, b}) {
    const size_t g = static_cast<size_t>(c->indexGroup);
    const size_t i = static_cast<size_t>(c->indexCardinGroup);
    // An index of -1 becomes a very large size_t, so these upper bounds reject negative indexes
    // too.
    if (g >= 3 || i >= _CcardGroup[g].size() || i >= _cardGroupItems[g].size()) return;
    _cardGroupItems[g][i] = c->Item();
    _CcardGroup[g][i] = c->card;
  }
  TinhToanLaiCacChi();
  GuiLaiBai();
}

void Panel_XepBaiMauBinh::GuiLaiBai() {
  net::SendData::XepBaiMauBinh(0, GiaTriChi(0), GiaTriChi(1), GiaTriChi(2));
}

// Exchanges the middle and back chi as a whole. Slot numbers stay and only the group changes, so a
// card at (-140, 20) moves to (-140, -170). The widgets' indexGroup has to follow the arrays, or
// the next swap would write into the wrong chi.
void Panel_XepBaiMauBinh::ClickDoiHaiChi() {
  std::swap(_CcardGroup[1], _CcardGroup[2]);
  std::swap(_cardGroupItems[1], _cardGroupItems[2]);
  for (int k = 1; k <= 2; ++k) {
    auto& items = _cardGroupItems[static_cast<size_t>(k)];
    for (size_t j = 0; j < items.size(); ++j) {
      if (!items[j]) continue;
      if (auto* w = items[j]->object().GetComponent<LaBaiKeoTha>()) w->indexGroup = k;
      items[j]->object().set_local_position(ViTriGoc(k, static_cast<int>(j)));
    }
  }
  TinhToanLaiCacChi();
  GuiLaiBai();
}

void Panel_XepBaiMauBinh::ClickBinhXong() {
  // The question appears only while the mis-set label is really visible; with no label, or a
  // hidden or disabled one, the hand goes out directly.
  if (!lblBadarrange || !lblBadarrange->object().active_in_hierarchy() ||
      !lblBadarrange->enabled()) {
    GuiBaiXepXong();
    return;
  }
  core::MessageBoxRequest box;
  box.text = "Binh lủng, bạn có chắc chắn lựa chọn?";
  box.title = Localize("nhacnho");
  box.show_close = true;
  box.cancel_label = "Xếp lại";
  box.ok_label = "Xác nhận";
  // The answer comes after this method has returned, so the callback holds a Ref and tests it
  // before using the panel.
  platform::engine::Ref<Panel_XepBaiMauBinh> self(this);
  box.on_ok = [self] {
    if (self) self->GuiBaiXepXong();
  };
  core::ShowMessageBox("Panel_XepBaiMauBinh", std::move(box));
}

void Panel_XepBaiMauBinh::GuiBaiXepXong() {
  // The hook runs before the send. Each chi then passes through SapXepLaiBo, whereas GuiLaiBai
  // sends plain slot order.
  TruocKhiGuiXong();
  net::SendData::XepBaiMauBinh(1, SapXepLaiBo(_CcardGroup[0]), SapXepLaiBo(_CcardGroup[1]),
                               SapXepLaiBo(_CcardGroup[2]));
}

// Puts the cards back on the slots the arrays give them and drops the pick; the arrangement stays
// as it is and nothing is sent.
void Panel_XepBaiMauBinh::SetLaiViTriBai() {
  LaBaiChon = nullptr;
  for (int k = 0; k < 3; ++k) {
    auto& items = _cardGroupItems[static_cast<size_t>(k)];
    for (size_t j = 0; j < items.size(); ++j) {
      if (!items[j]) continue;
      items[j]->object().set_local_position(ViTriGoc(k, static_cast<int>(j)));
      if (auto* w = items[j]->object().GetComponent<LaBaiKeoTha>()) w->SetLaiCacThuocTinh();
    }
  }
}

// --- The ace-chi panel ---

void Panel_XepBaiMauBinhChiAt::BaoToiTrang() {
  BanChoi_MauBinh_ChiAt* board = Board.get();
  if (!board) return;
  const int kieu = board->kieuToiTrang;
  // The board's own kind takes precedence from LucPheBon upward, then three flushes, then three
  // straights. A hand that is both of the latter is therefore reported as BaThung.
  if (kieu >= static_cast<int>(KieuToiTrangMauBinh::LucPheBon)) {
    board->CapNhapBtnBinh(true, Localize(KhoaToiTrang(kieu)), static_cast<uint8_t>(kieu));
  } else if (ketQua.ba_thung) {
    board->CapNhapBtnBinh(true, Localize("BaThung"),
                          static_cast<uint8_t>(KieuToiTrangMauBinh::BaThung));
  } else {
    // This branch also runs when there is no instant win: ba_sanh is then false and is passed on
    // as the button's state.
    board->CapNhapBtnBinh(ketQua.ba_sanh, Localize("BaSanh"),
                          static_cast<uint8_t>(KieuToiTrangMauBinh::BaSanh));
  }
}

// Passing None also hides the seat's outcome label, because SetToiTrang does that first for any
// kind. Without a board or an own seat nothing happens.
void Panel_XepBaiMauBinhChiAt::TruocKhiGuiXong() {
  if (BanChoi_MauBinh_ChiAt* board = Board.get()) {
    if (NguoiChoi_MauBinh* mine = board->GheMinh()) {
      mine->SetToiTrang(static_cast<int>(KieuToiTrangMauBinh::None));
    }
  }
}

}  // namespace games::maubinh
