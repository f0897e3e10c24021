#pragma once

#include <functional>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace core {

// The app's simple timed motions: each starts one tween and returns at once; the motion then runs
// a step a frame until its time has passed. The moves, turns and scales use the tween library's
// default curve (quadratic ease-out); the fade and the styled move use the widget toolkit's own
// tweeners of the object, with their default curve. Nothing is stored and nothing here cancels
// a motion. The operations that take a `from` place the object there at the call, before any
// delay.
class Tool_Effect {
 public:
  using Callback = std::function<void()>;
  using Vec3 = platform::engine::Vec3;
  using Object = platform::engine::Object;

  // Local position from `from` to `to`.
  static void Move_Ob(Object& object, Vec3 from, Vec3 to, float time, Callback onComplete);
  // World position from `from` to `to`.
  static void Move_ObPosition(Object& object, Vec3 from, Vec3 to, float time, Callback onComplete);
  // Local position from where it is (when the delay ends) to `to`.
  static void Move_ObNotFrom(Object& object, Vec3 to, float time, Callback onComplete,
                             float delay = 0);
  // Local moves that deactivate, or destroy, the object when they end.
  static void MovethemDisable(Object& object, Vec3 to, float time, float delay = 0);
  static void MoveThenDelete(Object& object, Vec3 to, float time, float delay = 0);
  // A world move that destroys the object when it ends.
  static void MovePositionThenDelete(Object& object, Vec3 to, float time, float delay = 0);
  // World rotation by Euler angles, the short way round.
  static void RotateOb(Object& object, Vec3 from, Vec3 to, float time, Callback onComplete);
  // Local scale.
  static void Scale_Ob(Object& object, Vec3 from, Vec3 to, float time, float delay,
                       Callback onComplete);
  // With a time above 0: fades the widget from its current alpha to `to` after `delay`, then
  // runs `onFinished` (`from` is not used). With 0 or less: the alpha becomes `from` at once and
  // `onFinished` never runs.
  static void Alpha_Ob(Object& object, float from, float to, float time, Callback onFinished,
                       float delay = 0);
  // The toolkit's position tweener from `from` to `to`, repeating by `kind`: 0 once, 1 loop,
  // 2 ping-pong (any other value: once). A repeating move never finishes, so `onFinished` runs
  // for kind 0 only. With a time of 0 or less the object lands on `to` at once and nothing runs.
  static void DichChuyenDoiTuongTheoKieu(Object& object, Vec3 from, Vec3 to, float time,
                                         Callback onFinished, float delay, int kind);
};

}  // namespace core
