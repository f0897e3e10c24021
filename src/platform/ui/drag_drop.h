#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/collider.h"

namespace platform::engine {
class World;
}

namespace platform::ui {

using engine::Component;
using engine::Object;
using engine::Ref;

// Marks an object as a place items can be dropped in; a dropped item becomes a child of
// `reparent_target` (this object when empty).
class DragDropContainer : public Component {
 public:
  Ref<Object> reparent_target;
};

// While dragged, items move under the object carrying this (so they draw above the rest).
class DragDropRoot : public Component {};

enum class DragRestriction {
  kNone,
  kHorizontal,    // the drag must begin mostly sideways
  kVertical,      // the drag must begin mostly up or down
  kPressAndHold,  // the pointer must be held `press_and_hold_delay` seconds first
};

// An object the player drags and drops. The moments, each a virtual a derived item overrides and
// calls the base from:
//   OnDragDropStart           the drag begins: the item's own input (its button, else its collider)
//                             is switched off so that what lies under it can be found, it moves
//                             under the drag root if there is one, and joins the dragged items
//   OnDragDropMove(delta)     it follows the pointer (a world offset)
//   OnDragDropRelease(surface) the pointer came up over `surface` (nullptr: over nothing): input
//                             back on; over a container (on the surface or above it) the item
//                             becomes the container's child, otherwise it goes back under its
//                             parent where it was dropped; grids and tables of both parents are
//                             repositioned; then OnDragDropEnd
//   OnDragDropEnd             the drag is over
class DragDropItem : public Component, public PointerHandler {
 public:
  DragRestriction restriction = DragRestriction::kNone;
  float press_and_hold_delay = 1;
  bool interactable = true;

  bool is_dragging() const { return dragging_; }
  // The surface of the last release (nullptr: over nothing, or no release yet).
  Object* last_surface() const { return last_surface_.get(); }
  int release_count() const { return release_count_; }

  // Returns the item to its idle state: input back on, not dragging, off the dragged list.
  void ResetDragState();

  // The items being dragged in a world.
  static std::vector<DragDropItem*> DraggedItems(engine::World& world);

  void OnPress(bool pressed, const PointerEvent& event) override;
  void OnDragStart(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 protected:
  virtual void OnDragDropStart();
  virtual void OnDragDropMove(Vec3 world_delta);
  virtual void OnDragDropRelease(Object* surface);
  virtual void OnDragDropEnd() {}

  void OnDisable() override;

 private:
  void SetOwnInput(bool on);
  bool dragging_ = false;
  Vec2 press_screen_;
  double press_time_ = 0;
  Ref<Object> original_parent_;
  Ref<Object> last_surface_;
  int release_count_ = 0;
};

}  // namespace platform::ui
