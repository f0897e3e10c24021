#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/tween/ease.h"

namespace platform::engine {
class World;
}

namespace platform::tween {

using engine::Color;
using engine::Object;
using engine::Vec3;

// What a fade drives. The widget toolkit's widgets and panels implement it (a component that also
// derives from AlphaHolder); how a holder's alpha reaches its children is the toolkit's rule.
class AlphaHolder {
 public:
  virtual ~AlphaHolder() = default;
  virtual float alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

// What a colour tween drives; implemented by the toolkit's widgets.
class ColorHolder {
 public:
  virtual ~ColorHolder() = default;
  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;
};

enum class Loop {
  kOnce,
  kLoop,      // starts again from the start value
  kPingPong,  // goes to the end value and back
};

struct TweenOptions {
  // Seconds before the motion starts. A tween given a start value is placed there at once, before
  // the delay; one that starts from the current value reads it when the delay ends.
  double delay = 0;
  Ease ease = Ease::kOutQuad;
  Curve curve;  // when set, used in place of `ease`
  Loop loop = Loop::kOnce;
  // Cycles of kLoop / kPingPong before completing (a ping-pong cycle is there and back); -1 runs
  // until killed or completed.
  int loops = -1;
  bool ignore_time_scale = false;
  // Rotations only: turn each Euler component the short way (at most 180 degrees) instead of
  // exactly the difference of the angles.
  bool shortest_rotation = false;
  // Runs once when the tween ends by itself or is completed; never when it is killed or its
  // target is destroyed.
  std::function<void()> on_complete;
  // Tweens that write the same thing and nothing else (a count of the amount a label shows, and
  // the label) share a slot, any address that stands for it. When a tween of a slot first moves,
  // the slot's tween before it ends there without its completion if it would have ended no later:
  // it moves earlier in every frame left to it and the newer one writes over all it writes, so
  // none of it is ever seen. One that has a completion, loops or follows the other clock is left
  // running.
  const void* slot = nullptr;
};

// A tween's identity; stays valid (and reads as not running) after the tween has ended.
struct TweenId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TweenId&) const = default;
};

// The tweens of one world, stepped once a frame after the delayed calls and before LateUpdate.
// Tweens follow scaled time unless told otherwise. The runner never ends a tween on its own: the
// code that started it kills or completes it, except that a tween whose target is destroyed is
// dropped without calling back. A zero duration lands at once (after the delay, if any).
class Tweens {
 public:
  explicit Tweens(engine::World& world);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The runner of the world the object lives in.
  static Tweens& Of(engine::World& world);
  static Tweens& Of(const Object& object) { return Of(object.world()); }

  // Moves of the local position, or of the world position, from the current place or a start.
  TweenId MoveLocal(Object& target, Vec3 to, double duration, TweenOptions options = {});
  TweenId MoveLocal(Object& target, Vec3 from, Vec3 to, double duration, TweenOptions options = {});
  TweenId MoveWorld(Object& target, Vec3 to, double duration, TweenOptions options = {});
  TweenId MoveWorld(Object& target, Vec3 from, Vec3 to, double duration, TweenOptions options = {});
  // Euler rotations (degrees), each component interpolated on its own: 0 to 133 turns through
  // 133 degrees, and 0 to 270 goes three quarters round (unless shortest_rotation).
  TweenId RotateLocal(Object& target, Vec3 to, double duration, TweenOptions options = {});
  TweenId RotateLocal(Object& target, Vec3 from, Vec3 to, double duration,
                      TweenOptions options = {});
  TweenId RotateWorld(Object& target, Vec3 to, double duration, TweenOptions options = {});
  TweenId RotateWorld(Object& target, Vec3 from, Vec3 to, double duration,
                      TweenOptions options = {});
  // The local scale.
  TweenId Scale(Object& target, Vec3 to, double duration, TweenOptions options = {});
  TweenId Scale(Object& target, Vec3 from, Vec3 to, double duration, TweenOptions options = {});
  // The alpha of the target's AlphaHolder components; when the target has none, of the nearest
  // holders below it (each from its own current alpha unless a start is given).
  TweenId Fade(Object& target, float to, double duration, TweenOptions options = {});
  TweenId Fade(Object& target, float from, float to, double duration, TweenOptions options = {});
  // The colour of the target's first ColorHolder.
  TweenId Colour(Object& target, Color to, double duration, TweenOptions options = {});
  TweenId Colour(Object& target, Color from, Color to, double duration, TweenOptions options = {});
  // Counts a 64-bit value from `from` to `to` (exact at the ends), calling `on_step` with the
  // value at every step. `owner` bounds its life.
  TweenId Value(Object& owner, int64_t from, int64_t to, double duration,
                std::function<void(int64_t)> on_step, TweenOptions options = {});
  TweenId Value(Object& owner, float from, float to, double duration,
                std::function<void(float)> on_step, TweenOptions options = {});

  // Ends the tween where it is, without its completion callback.
  void Kill(TweenId id);
  // Lands the tween on its end value (a ping-pong's end is its start) and runs its completion.
  // False when it had already ended.
  bool Complete(TweenId id);
  bool IsRunning(TweenId id) const;
  // Every running tween of this target; each completion runs once, even if a completion
  // completes the target again. Tweens started by the completions keep running. Returns how many.
  int CompleteAll(const Object& target);
  int KillAll(const Object& target);
  int CountOn(const Object& target) const;
  size_t running_count() const;

 private:
  struct Tween;
  TweenId Add(std::unique_ptr<Tween> tween);
  void Step();
  // Reads the start from the target (when none was given) and finds the fade/colour holders.
  void Begin(Tween& t);
  // Puts the target at eased progress `k` (0 at the start, 1 at the end).
  void Apply(Tween& t, float k);
  void Finish(Tween& t, bool run_callback);
  void Land(Tween& t);
  Tween* FindLive(TweenId id) const;
  // The tween first moves: it becomes its slot's newest and ends the one it supersedes.
  void TakeSlot(Tween& t);
  void LeaveSlot(Tween& t);

  engine::World& world_;
  int hook_ = 0;
  uint64_t next_id_ = 1;
  std::vector<std::unique_ptr<Tween>> tweens_;
  // The newest moving tween of each slot.
  std::unordered_map<const void*, Tween*> slots_;
  int iterating_ = 0;
};

}  // namespace platform::tween
