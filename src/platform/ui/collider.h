#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

using engine::Component;
using engine::Object;

// A box that takes taps and drags for its object: a centre and a size in the object's local units
// (z is ignored, the toolkit is flat). It is hit through its world-space box, so the object's
// transforms and the UI root's scale all apply. A disabled collider, or one on an inactive object,
// takes nothing and lets the tap through to what is below.
class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  BoxCollider(Vec3 center_in, Vec3 size_in) : center(center_in), size(size_in) {}

  Vec3 center;
  Vec3 size{100, 100, 0};

  // Whether a world point (its z ignored) is inside the box.
  bool ContainsWorldPoint(Vec3 world_point) const;
  // The centre in world space.
  Vec3 world_center() const;
};

// What the input module tells the objects it reaches.
struct PointerEvent {
  Vec2 screen;        // where the pointer is, in pixels
  Vec2 screen_delta;  // how far it moved since the last event, in pixels
  Vec3 world;         // the same point in world space
  Vec3 world_delta;   // and the movement in world space
  // The object under the pointer, the dragged object excepted (nullptr: none). At the end of a
  // drag, the surface the drag was released over.
  Object* over = nullptr;
};

// Implemented by components that answer the pointer (buttons, toggles, sliders, scroll views,
// drag-and-drop items, event listeners). The input module calls every enabled handler on the
// object whose collider was hit, in component order.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  // The pointer went down on (true) or came up from (false) this object.
  virtual void OnPress(bool /*pressed*/, const PointerEvent& /*event*/) {}
  // Down and up on this object without a drag in between.
  virtual void OnClick(const PointerEvent& /*event*/) {}
  // The pointer pressed on this object moved past the drag threshold.
  virtual void OnDragStart(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}
  // An object being dragged came over this one, or left it.
  virtual void OnDragOver(Object& /*dragged*/) {}
  virtual void OnDragOut(Object& /*dragged*/) {}
  // A drag of `dragged` ended over this object.
  virtual void OnDrop(Object& /*dragged*/) {}
  // The text typed while this object has the keyboard focus (input fields).
  virtual void OnText(std::string_view /*text*/) {}
  // The focus came or went.
  virtual void OnSelect(bool /*selected*/) {}
};

}  // namespace platform::ui
