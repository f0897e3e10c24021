/*
 * Turns pointer events into a drag: OnPress records where and when, OnDragStart checks the
 * restriction against that, and the OnDragDrop virtuals do the work. dragging_ gates moves and
 * releases, so a refused start makes the rest of the gesture do nothing. Each world has a registry
 * of the items in flight, which an item joins at the start and leaves on release, reset or
 * disabling.
 */
#include "platform/ui/drag_drop.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/world.h"
#include "platform/ui/layout.h"

namespace platform::ui {
namespace {

struct DraggedRegistry {
  explicit DraggedRegistry(engine::World&) {}
  std::vector<Ref<DragDropItem>> items;
  void Remove(DragDropItem* item) {
    // Also sweeps out references whose item is gone.
    std::erase_if(items, [item](const Ref<DragDropItem>& r) { return !r || r.get() == item; });
  }
};

// Searches the top-level objects in order and takes the first root found.
DragDropRoot* FindDragRoot(engine::World& world) {
  for (Object* top : world.top_level()) {
    if (auto* root = top->GetComponentInChildren<DragDropRoot>()) return root;
  }
  return nullptr;
}

}  // namespace

std::vector<DragDropItem*> DragDropItem::DraggedItems(engine::World& world) {
  std::vector<DragDropItem*> out;
  for (const auto& ref : world.Service<DraggedRegistry>().items) {
    if (DragDropItem* item = ref.get()) out.push_back(item);
  }
  return out;
}

void DragDropItem::SetOwnInput(bool on) {
  if (auto* box = GetComponent<BoxCollider>()) box->set_enabled(on);
}

void DragDropItem::ResetDragState() {
  SetOwnInput(true);
  dragging_ = false;
  world().Service<DraggedRegistry>().Remove(this);
}

void DragDropItem::OnPress(bool pressed, const PointerEvent& event) {
  if (!pressed) return;
  press_screen_ = event.screen;
  press_time_ = world().clock().unscaled_time();
}

void DragDropItem::OnDragStart(const PointerEvent& event) {
  if (!interactable || dragging_) return;
  Vec2 d = event.screen - press_screen_;
  switch (restriction) {
    case DragRestriction::kNone:
      break;
    case DragRestriction::kHorizontal:
      // An equal movement on both axes passes, here and in the vertical case.
      if (std::fabs(d.x) < std::fabs(d.y)) return;
      break;
    case DragRestriction::kVertical:
      if (std::fabs(d.y) < std::fabs(d.x)) return;
      break;
    case DragRestriction::kPressAndHold:
      // A start that comes too early is refused outright; OnDrag doesn't check the time again.
      if (world().clock().unscaled_time() - press_time_ < press_and_hold_delay) return;
      break;
  }
  OnDragDropStart();
}

void DragDropItem::OnDrag(const PointerEvent& event) {
  if (dragging_) OnDragDropMove(event.world_delta);
}

void DragDropItem::OnDragEnd(const PointerEvent& event) {
  if (dragging_) OnDragDropRelease(event.over);
}

void DragDropItem::OnDragDropStart() {
  dragging_ = true;
  SetOwnInput(false);
  Object& o = object();
  // Remembered before the move under the drag root, since a release over no container returns the
  // item here.
  original_parent_ = o.parent();
  world().Service<DraggedRegistry>().items.emplace_back(this);
  if (DragDropRoot* root = FindDragRoot(world()); root && &root->object() != o.parent()) {
    Object* old_parent = o.parent();
    o.SetParent(&root->object(), true);
    RepositionLayout(old_parent);
  }
}

void DragDropItem::OnDragDropMove(Vec3 world_delta) {
  Object& o = object();
  o.set_position(o.position() + world_delta);
}

void DragDropItem::OnDragDropRelease(Object* surface) {
  Object& o = object();
  SetOwnInput(true);
  // At this point usually the drag root, not the parent the item came from.
  Object* old_parent = o.parent();
  Object* new_parent = original_parent_.get();
  DragDropContainer* container =
      surface ? surface->GetComponentInParent<DragDropContainer>() : nullptr;
  if (container) {
    new_parent =
        container->reparent_target ? container->reparent_target.get() : &container->object();
  }
  // If the original parent no longer exists, the item stays where it is.
  if (!new_parent) new_parent = old_parent;
  // An item must not become its own child or go below one of its descendants, as that would make a
  // cycle in the tree.
  if (new_parent != o.parent() && new_parent && !new_parent->IsChildOf(o) && new_parent != &o) {
    o.SetParent(new_parent, true);
  }
  // Lay out again every parent the item left or joined.
  std::vector<Object*> touched;
  // o.parent() is read after the move, so it names the new parent; the check below avoids laying
  // out the same one twice.
  for (Object* p : {old_parent, o.parent(), original_parent_.get()}) {
    if (p && std::find(touched.begin(), touched.end(), p) == touched.end()) touched.push_back(p);
  }
  for (Object* p : touched) RepositionLayout(p);
  // State is settled before OnDragDropEnd, so an override there sees the item as no longer
  // dragging and can read last_surface.
  dragging_ = false;
  world().Service<DraggedRegistry>().Remove(this);
  last_surface_ = surface;
  ++release_count_;
  OnDragDropEnd();
}

// Ends the drag without running OnDragDropRelease or OnDragDropEnd, so release_count stays
// unchanged.
void DragDropItem::OnDisable() {
  if (dragging_) ResetDragState();
}

}  // namespace platform::ui
