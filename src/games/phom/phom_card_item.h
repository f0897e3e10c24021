#pragma once

// A Phom card widget: the shared card widget plus the meld marker drawn over it, the card it
// shows, its depth, and dragging within the user's hand (DragDropCardPhom on the same object).

#include <optional>
#include <string>

#include "platform/engine/ref.h"
#include "platform/ui/collider.h"
#include "platform/ui/drag_drop.h"
#include "platform/ui/sprite.h"
#include "table/card/class_la_bai.h"
#include "table/card/item_la_bai.h"

namespace table {
class BanChoi_Chung;
}

namespace games::phom {

class DragDropCardPhom;

class Phom_CardItem : public table::ItemLaBai {
 public:
  static constexpr const char* kTemplate = "PhomCardItem";
  using Color = platform::engine::Color;

  platform::engine::Ref<platform::ui::Sprite> sprDanhDauPhom;
  platform::engine::Ref<DragDropCardPhom> drag;
  bool chophepkeotha = false;
  platform::engine::Ref<platform::ui::BoxCollider> collider;
  std::optional<table::Class_LaBai> labai;
  int depth = 0;
  // The table whose hand this card belongs to: a drop on another hand card reorders it there.
  platform::engine::Ref<table::BanChoi_Chung> banChoi;

  // Shows the card: face when `opened`, else "Back"; the marker turns white (its shown state
  // stays), the border hides, the tap action and resting position are set.
  void HienThi(const std::string& sprite, bool opened, std::optional<table::Class_LaBai> card,
               EndCallback action, Vec3 rest);
  void SetCardColor(bool show, Color colour);
  // Dragging and taps together: off, the card takes neither.
  void SetDragDrop(bool on);
  // Depth d for the card, d + 1 for the marker.
  void ThietLapDoSau(int d);
};

// Drags a hand card onto another to reorder the hand; any other release puts it back.
class DragDropCardPhom : public platform::ui::DragDropItem {
 public:
  platform::engine::Vec3 ViTriTruocKeo;
  int DoSauLucKeo = 0;
  platform::engine::Ref<Phom_CardItem> LaBaiDangKeo;
  platform::engine::Color MauTruocDo{1, 1, 1, 1};

  // Ends the drag in the toolkit: input back on, off the dragged list.
  void SetLaiCacThuocTinh() { ResetDragState(); }

  void OnDragOver(platform::engine::Object& dragged) override;
  void OnDragOut(platform::engine::Object& dragged) override;

 protected:
  void OnDragDropStart() override;
  void OnDragDropRelease(platform::engine::Object* surface) override;

 private:
  bool greyed_ = false;
};

// Builds the widget on `root` (path "" for a template's root): the card, the marker, the drag.
Phom_CardItem& BuildPhomCardItem(platform::engine::TemplateBuilder& b,
                                 platform::engine::Object& root);
void RegisterPhomCardItemTemplate(platform::engine::Resources& resources);

}  // namespace games::phom
