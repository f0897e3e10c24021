#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/collider.h"
#include "platform/ui/geometry.h"

namespace platform::engine {
class World;
}

namespace platform::ui {

using engine::Component;
using engine::Object;
using engine::Ref;

// The top of a widget tree: sets its object's scale so that `manual_height` widget units span
// the screen's height (the UI camera sees world y from -1 to 1), whatever the screen's pixels.
// A seat placed at (500, 35) in widget units is therefore at (500, 35) * 2 / manual_height in world
// units.
class UiRoot : public Component {
 public:
  int manual_height = 720;
  float scale() const { return 2.0f / static_cast<float>(manual_height > 0 ? manual_height : 1); }
  // Sets the object's scale now (Awake and every frame do it too).
  void Apply();

 protected:
  void Awake() override { Apply(); }
  void Update() override { Apply(); }
};

// One event as a window delivers it, queued for the frame's input phase.
struct InputEvent {
  enum class Kind { kPointerDown, kPointerMove, kPointerUp, kBack, kText };
  Kind kind = Kind::kPointerDown;
  Vec2 screen;
  std::string text;
};

// The input module of a world: taps, drags, the back key and typed text, for the desktop window
// and for tests alike. Pointer positions are screen pixels, origin at the top-left corner, y
// downwards; the UI camera is orthographic and shows world y from -1 (bottom) to 1 (top), centred
// on the world origin.
//
// A pointer reaches the topmost enabled box collider under it on an active object; a collider in
// a clipping panel is reached only inside the clip region, and one on a widget drawn with no
// alpha is not reached. The topmost is the one with the highest panel sorting order, then panel
// depth, then widget depth (the widget on the collider's object, else the lowest of those below
// it), then the later in the tree. Events go to every enabled PointerHandler on that object:
//   down: OnPress(true); select (OnSelect)
//   move past `drag_threshold` pixels: OnDragStart, then OnDrag for every move; the object under
//         the pointer (the dragged one excepted) gets OnDragOver / OnDragOut as it changes
//   up:   after a drag OnDragOut, OnDragEnd; then OnPress(false); then OnClick when no drag
//         happened and the pointer is still over the pressed object, or OnDrop on the object
//         under the pointer after a drag.
class Input {
 public:
  explicit Input(engine::World& world);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  static Input& Of(engine::World& world);

  // --- Screen and camera ---
  int screen_width() const { return screen_width_; }
  int screen_height() const { return screen_height_; }
  void SetScreenSize(int width, int height);
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  // Where a tap on the object lands: its collider's centre (its position without one).
  Vec2 ScreenPointOf(const Object& object) const;

  // --- Hit testing ---
  // The topmost object reachable at the point; `ignore` (and its subtree) is skipped.
  Object* Raycast(Vec2 screen, const Object* ignore = nullptr) const;
  // Every reachable object at the point, topmost first.
  std::vector<Object*> RaycastAll(Vec2 screen, const Object* ignore = nullptr) const;
  // The topmost object at the point among `root` and its subtree, ranked as Raycast ranks them
  // (what lies over it outside the subtree aside): when it is not the one a caller looks for,
  // Raycast cannot be either, and a walk of the subtree costs much less than one of the tree.
  Object* RaycastWithin(Vec2 screen, Object& root) const;

  // --- Pointer (handled at once) ---
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  bool pointer_down() const { return down_; }
  Object* pressed() const { return pressed_.get(); }
  // The object being dragged (after OnDragStart, until the pointer comes up).
  Object* dragged() const { return drag_started_ ? pressed_.get() : nullptr; }
  float drag_threshold = 10;  // pixels

  // --- Keyboard ---
  // The object that takes typed text (set by a press, or by Select).
  Object* selected() const { return selected_.get(); }
  void Select(Object* object);
  // Text for the selected object; "\n" is the Enter key.
  void TypeText(std::string_view text);

  // --- Back key ---
  // The key goes down; back_key_down() is true during the next frame.
  void PressBack() { back_pending_ = true; }
  bool back_key_down() const { return back_down_; }

  // --- Queue (a window posts, the frame's input phase handles) ---
  void Post(InputEvent event) { queue_.push_back(std::move(event)); }

  // --- For tests and tools: whole gestures ---
  // A tap at a point; returns the object it reached (nullptr: nothing). When a handler destroyed
  // that object, the pointer still tells which it was (its memory lasts to the end of the frame).
  Object* Tap(Vec2 screen);
  // A tap where the object at `path` is (see ScreenPointOf); nullptr when nothing was reached or
  // there is no object at the path. What is reached may be another object lying above it.
  Object* Tap(std::string_view path);
  struct DragResult {
    Object* pressed = nullptr;        // where the drag began
    bool drag_started = false;        // it went past the threshold
    Object* released_over = nullptr;  // the object under the pointer at release; nullptr: none
  };
  // Press at `from`, move in `steps` equal moves to `to`, release there.
  DragResult Drag(Vec2 from, Vec2 to, int steps = 4);
  // From the object at `path`, by `delta` pixels.
  DragResult Drag(std::string_view path, Vec2 delta, int steps = 4);
  // From the object at `path` to the object at `target_path`.
  DragResult DragTo(std::string_view path, std::string_view target_path, int steps = 4);

 private:
  void RunFrame();
  void Handle(const InputEvent& event);
  template <typename Fn>
  void Notify(Object* object, Fn fn);
  PointerEvent MakeEvent(Vec2 screen, Vec2 delta) const;
  Object* FindPath(std::string_view path) const;

  engine::World& world_;
  int hook_ = 0;
  int screen_width_ = 1280;
  int screen_height_ = 720;
  std::deque<InputEvent> queue_;
  bool back_pending_ = false;
  bool back_down_ = false;

  bool down_ = false;
  bool drag_started_ = false;
  Vec2 press_position_;
  Vec2 last_position_;
  Ref<Object> pressed_;
  Ref<Object> hovered_;    // the object under the pointer (during a drag, the dragged excepted)
  Ref<Object> drag_over_;  // the object told OnDragOver last
  Ref<Object> selected_;
  Ref<Object> last_release_over_;
};

// A world-space offset expressed in the local units of `space` (the top level when nullptr).
Vec3 LocalDelta(const Object* space, Vec3 world_delta);

}  // namespace platform::ui
