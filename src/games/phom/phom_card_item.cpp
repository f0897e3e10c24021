/*
 * Shows one Phom card with its meld marker and lets the user reorder the hand by dropping one card
 * on another. The drag component remembers position and depth at the start, greys a card while it
 * is hovered, and on release either hands both cards to the table or puts the dragged one back. A
 * drop counts when both widgets hold a card in `labai` and the target's `chophepkeotha` is on, so
 * HienThi and SetDragDrop together decide which widgets take part.
 */
#include "games/phom/phom_card_item.h"

#include <utility>

#include "platform/engine/world.h"
#include "platform/tween/tweens.h"
#include "table/ban_choi_chung.h"
#include "table/card/item_la_bai_layout.h"
#include "table/layout_path.h"

namespace games::phom {

using platform::engine::Color;
using platform::engine::Object;

void Phom_CardItem::HienThi(const std::string& sprite, bool opened,
                            std::optional<table::Class_LaBai> card, EndCallback action, Vec3 rest) {
  // Passing nullopt clears the stored card, so a widget that merely displays a face cannot take
  // part in a reorder.
  labai = std::move(card);
  HienThiBai(sprite, opened, std::move(action), rest);
  if (sprDanhDauPhom) sprDanhDauPhom->set_color({1, 1, 1, 1});
}

void Phom_CardItem::SetCardColor(bool show, Color colour) {
  if (!sprDanhDauPhom) return;
  sprDanhDauPhom->object().SetActive(show);
  sprDanhDauPhom->set_color(colour);
}

void Phom_CardItem::SetDragDrop(bool on) {
  if (collider) collider->set_enabled(on);
  if (drag) drag->set_enabled(on);
  // The flag mirrors the switch because the release handler asks the drop target for it.
  chophepkeotha = on;
}

void Phom_CardItem::ThietLapDoSau(int d) {
  ThietLapDepth(d);
  if (sprDanhDauPhom) sprDanhDauPhom->set_depth(d + 1);
  // Dragging calls ThietLapDepth directly, so this field keeps the laid-out depth meanwhile.
  depth = d;
}

// --- Dragging ---

void DragDropCardPhom::OnDragDropStart() {
  LaBaiDangKeo = object().GetComponent<Phom_CardItem>();
  ViTriTruocKeo = object().position();
  // Saved before the card is raised to 30, so a failed drop can restore it; a card without a
  // background records 0.
  DoSauLucKeo = LaBaiDangKeo && LaBaiDangKeo->Background ? LaBaiDangKeo->Background->depth() : 0;
  if (LaBaiDangKeo) LaBaiDangKeo->ThietLapDepth(30);
  DragDropItem::OnDragDropStart();
}

void DragDropCardPhom::OnDragOver(Object& dragged) {
  DragDropItem::OnDragOver(dragged);
  auto* self = object().GetComponent<Phom_CardItem>();
  // Runs on the hovered card. Without the greyed_ check a second call would save the grey as the
  // original colour, and the card would stay grey.
  if (!self || !self->Background || greyed_) return;
  MauTruocDo = self->Background->color();
  self->Background->set_color({0.5f, 0.5f, 0.5f, 1});
  greyed_ = true;
}

void DragDropCardPhom::OnDragOut(Object& dragged) {
  DragDropItem::OnDragOut(dragged);
  auto* self = object().GetComponent<Phom_CardItem>();
  if (!self || !self->Background || !greyed_) return;
  self->Background->set_color(MauTruocDo);
  greyed_ = false;
}

void DragDropCardPhom::OnDragDropRelease(Object* surface) {
  // The toolkit's release first (input back on, parent restored), then the card goes where the
  // hand says, so nothing of the toolkit's moves it afterwards.
  DragDropItem::OnDragDropRelease(surface);
  Phom_CardItem* dragged = object().GetComponent<Phom_CardItem>();
  Phom_CardItem* target = surface ? surface->GetComponent<Phom_CardItem>() : nullptr;
  if (target) {
    // The grey of the hover is over.
    if (auto* hover = surface->GetComponent<DragDropCardPhom>(); hover && hover->greyed_) {
      if (target->Background) target->Background->set_color(hover->MauTruocDo);
      hover->greyed_ = false;
    }
  }
  if (dragged && target && target != dragged && target->chophepkeotha && dragged->labai &&
      target->labai) {
    // Leaves the card where it was dropped, so a re-layout such as XepTay moves it from there;
    // that also sets its depth, which this branch does not restore.
    object().set_position(target->object().position());
    if (dragged->banChoi) dragged->banChoi->NguoiChoiChinhTraoBai(*dragged->labai, *target->labai);
    return;
  }
  // Over any other object, or over nothing: back to its place and depth.
  object().set_position(ViTriTruocKeo);
  if (dragged) dragged->ThietLapDepth(DoSauLucKeo);
  SetLaiCacThuocTinh();
}

// --- Template ---

Phom_CardItem& BuildPhomCardItem(platform::engine::TemplateBuilder& b, Object& root) {
  auto& card = root.AddComponent<Phom_CardItem>();
  table::BuildCardItemOn(b, root, card, "");
  Object& mark = root.AddChild("sprDanhDauPhom");
  // A bar along the card's foot, clear of the rank and suit in its corner.
  mark.set_local_position({0, -62, 0});
  auto& marker = mark.AddComponent<platform::ui::Sprite>();
  marker.set_sprite_name("danhdauphom");
  marker.SetDimensions(86, 12);
  marker.set_depth(11);
  // Hidden until SetCardColor shows it; ThietLapDoSau later replaces the starting depth with the
  // card's plus one.
  mark.SetActive(false);
  b.Wire(&card.sprDanhDauPhom, "sprDanhDauPhom");
  root.AddComponent<DragDropCardPhom>();
  b.Wire(&card.drag, "");
  b.Wire(&card.collider, "");
  return card;
}

void RegisterPhomCardItemTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(Phom_CardItem::kTemplate, [](platform::engine::TemplateBuilder& b) {
    BuildPhomCardItem(b, b.root());
  });
}

}  // namespace games::phom
