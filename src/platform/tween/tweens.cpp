/*
 * Runs timed changes of an object's transform, alpha or colour, or of a plain number, advanced
 * from a frame hook on the world. The starting methods fill a Tween and hand it to Add, which
 * either lands it at once or lists it for Step. Step adds up time, has Begin read the start values
 * once the delay is over, applies the eased progress and ends the tween through Finish. Finish
 * only marks a tween dead; Step erases the dead after its walk, so callbacks can start or end
 * tweens during it. Tweens sharing a slot let a newer one retire an older one it hides.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace platform::tween {
namespace {

// Slack, in seconds, for rounding in summed frame times: ten steps of 0.1 add up to
// 0.9999999999999999, which must still end a tween of 1 second.
constexpr double kTimeEpsilon = 1e-6;

enum class Kind {
  kMoveLocal,
  kMoveWorld,
  kRotateLocal,
  kRotateWorld,
  kScale,
  kFade,
  kColour,
  kValue,
  kValueFloat,
};

// The fmod leaves a value between -360 and 360 with the sign of the difference, so one correction
// is enough. From 350 to 10 the difference is -340, which becomes +20. Exactly 180 or -180 is
// kept, so a half turn goes the way it was asked for.
float ShortDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// Any two 64-bit ends and any progress: the span may not fit in 64 bits, and long double holds it
// (and its product with the progress, rounded to 64 bits) exactly enough.
int64_t LerpInt64Wide(int64_t from, int64_t to, float k) {
  __int128 span = static_cast<__int128>(to) - from;
  long double step = std::roundl(static_cast<long double>(span) * static_cast<long double>(k));
  __int128 v = static_cast<__int128>(from) + static_cast<__int128>(step);
  // A curve that overshoots can carry the value past the 64-bit range even when both ends fit.
  v = std::clamp<__int128>(v, std::numeric_limits<int64_t>::min(),
                           std::numeric_limits<int64_t>::max());
  return static_cast<int64_t>(v);
}

int64_t LerpInt64(int64_t from, int64_t to, float k) {
  // The ends are returned without arithmetic, so a finished count shows exactly its target.
  if (k == 1.0f) return to;
  if (k == 0.0f) return from;
  // Counts of money have spans far below 2^39. There the span times the progress's 24-bit
  // mantissa fits 63 bits, so the product is exact in a 64-bit integer, as it is in the wide
  // form's long double, and rounding it half away from zero gives the wide form's value without
  // its soft long-double conversions.
  constexpr uint64_t kNarrowSpan = uint64_t{1} << 39;
  // A float is a sign bit, 8 exponent bits and 23 mantissa bits, taken apart here to work in
  // integers.
  const auto bits = std::bit_cast<uint32_t>(k);
  const uint32_t exponent = (bits >> 23) & 0xffu;
  int64_t span = 0;
  // An exponent from 150 up is a progress of 2^23 or more, or not a number: the wide form.
  if (exponent >= 150 || __builtin_sub_overflow(to, from, &span)) {
    return LerpInt64Wide(from, to, k);
  }
  // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
  const uint64_t magnitude =
      span < 0 ? 0 - static_cast<uint64_t>(span) : static_cast<uint64_t>(span);
  if (magnitude >= kNarrowSpan) return LerpInt64Wide(from, to, k);
  // |k| = mantissa * 2^-shift, shift from 1 up.
  uint64_t mantissa = bits & 0x7fffffu;
  int shift = 149;  // subnormal
  // Normal floats have a leading 1 that is not stored. For 0.5 the exponent is 126, giving a
  // mantissa of 2^23 and a shift of 24. Exponents stay below 150 here, so the shift is at least 1
  // and the rounding term below is valid.
  if (exponent != 0) {
    mantissa |= 0x800000u;
    shift = 150 - static_cast<int>(exponent);
  }
  const uint64_t product = magnitude * mantissa;  // below 2^63
  // From a shift of 64 on the product is under half of one.
  const uint64_t step = shift >= 64 ? 0 : (product + (uint64_t{1} << (shift - 1))) >> shift;
  const auto signed_step = static_cast<int64_t>(step);
  int64_t v = 0;
  // The value goes down when just one of span and progress is negative; a custom curve can return
  // a negative progress. Overflow stops at the end of the range, as the clamp does in the wide
  // form.
  if ((span < 0) != ((bits >> 31) != 0)) {
    if (__builtin_sub_overflow(from, signed_step, &v)) return std::numeric_limits<int64_t>::min();
  } else if (__builtin_add_overflow(from, signed_step, &v)) {
    return std::numeric_limits<int64_t>::max();
  }
  return v;
}

}  // namespace

struct Tweens::Tween {
  uint64_t id = 0;
  Kind kind = Kind::kMoveLocal;
  engine::Ref<Object> target;
  // The start was given by the caller: Begin does not read it from the object, and Add shows it
  // even before a delay.
  bool has_from = false;
  bool begun = false;
  // Finished, killed or without a target. It stays in the list until a Step erases it, so every
  // search has to skip it.
  bool dead = false;
  bool slotted = false;  // has moved, in a slot
  // Single numbers travel in x: the alpha of a fade and the ends of a float value.
  Vec3 from, to;
  Color colour_from, colour_to;
  int64_t int_from = 0, int_to = 0;
  double duration = 0;
  // Counts from the start of the delay, not from the first movement.
  double elapsed = 0;
  uint64_t created_frame = 0;
  TweenOptions options;
  std::function<void(int64_t)> on_int;
  std::function<void(float)> on_float;
  // One of alpha and colour is set, according to the kind. Both are plain pointers into the
  // component, so they may be used only while the component reference still holds.
  struct Holder {
    engine::Ref<engine::Component> component;
    AlphaHolder* alpha = nullptr;
    ColorHolder* colour = nullptr;
    float start = 1;
  };
  std::vector<Holder> holders;

  float Curve(float p) const {
    return options.curve ? options.curve(p) : Evaluate(options.ease, p);
  }
};

Tweens::Tweens(engine::World& world) : world_(world) {
  hook_ = world_.AddFrameHook(engine::FramePhase::kTweens, [this] { Step(); });
}

// The hook captures this, so it must not outlive the object.
Tweens::~Tweens() { world_.RemoveFrameHook(hook_); }

Tweens& Tweens::Of(engine::World& world) { return world.Service<Tweens>(); }

TweenId Tweens::Add(std::unique_ptr<Tween> tween) {
  Tween& t = *tween;
  t.id = next_id_++;
  t.created_frame = world_.clock().frame_count();
  if (t.options.delay < 0) t.options.delay = 0;
  TweenId id{t.id};
  // A given start shows in the same frame, even if a delay follows. It is applied as plain 0,
  // without going through the curve.
  if (t.has_from) {
    Begin(t);
    Apply(t, 0);
  }
  // Such a tween never enters the list: its callback runs before the caller has the id, and the id
  // is already finished when returned. A zero duration with a delay takes the normal way through
  // Step.
  if (t.duration <= 0 && t.options.delay <= 0) {
    // A zero duration lands at once, completion included.
    Begin(t);
    Apply(t, 1);
    Finish(t, true);
    return id;
  }
  tweens_.push_back(std::move(tween));
  return id;
}

// Takes effect once. Land may call it on a tween already under way, and reading the start again
// there would take a halfway value.
void Tweens::Begin(Tween& t) {
  Object* o = t.target.get();
  if (!o || t.begun) return;
  t.begun = true;
  switch (t.kind) {
    case Kind::kMoveLocal:
      if (!t.has_from) t.from = o->local_position();
      break;
    case Kind::kMoveWorld:
      if (!t.has_from) t.from = o->position();
      break;
    case Kind::kRotateLocal:
      if (!t.has_from) t.from = o->local_euler_angles();
      break;
    case Kind::kRotateWorld:
      if (!t.has_from) t.from = o->euler_angles();
      break;
    case Kind::kScale:
      if (!t.has_from) t.from = o->local_scale();
      break;
    case Kind::kFade: {
      auto add_holders = [&t](Object& at) {
        bool any = false;
        for (auto& c : at.components()) {
          if (auto* h = dynamic_cast<AlphaHolder*>(c.get()); h && !c->destroyed()) {
            // Each holder keeps its own starting alpha, so parts that differ fade in proportion.
            t.holders.push_back({c.get(), h, nullptr, h->alpha()});
            any = true;
          }
        }
        return any;
      };
      // The target's own holders; else the nearest ones below it.
      std::function<void(Object&)> below = [&](Object& at) {
        for (Object* child : at.children()) {
          // A child with holders ends the search on its branch, leaving alphas deeper down alone;
          // a child without any is searched further.
          if (!add_holders(*child)) below(*child);
        }
      };
      if (!add_holders(*o)) below(*o);
      if (t.holders.empty()) {
        platform::LogOnce(LogLevel::kWarning, "tween", o->name(),
                          "fade of '" + o->path() + "': nothing there has an alpha");
      }
      break;
    }
    case Kind::kColour:
      for (auto& c : o->components()) {
        if (auto* h = dynamic_cast<ColorHolder*>(c.get()); h && !c->destroyed()) {
          t.holders.push_back({c.get(), nullptr, h, 0});
          if (!t.has_from) t.colour_from = h->color();
          // Only the first live colour on the target itself is used; unlike a fade, children are
          // not searched.
          break;
        }
      }
      if (t.holders.empty()) {
        platform::LogOnce(LogLevel::kWarning, "tween", o->name(),
                          "colour tween of '" + o->path() + "': nothing there has a colour");
      }
      break;
    case Kind::kValue:
    case Kind::kValueFloat:
      break;
  }
  if (t.kind == Kind::kRotateLocal || t.kind == Kind::kRotateWorld) {
    // The end is rewritten once the start is known, one axis at a time. From 350 to 10 the end
    // becomes 370, so the plain interpolation in Apply turns 20 degrees forward instead of 340
    // back.
    if (t.options.shortest_rotation) {
      t.to = {t.from.x + ShortDelta(t.from.x, t.to.x), t.from.y + ShortDelta(t.from.y, t.to.y),
              t.from.z + ShortDelta(t.from.z, t.to.z)};
    }
  }
}

// Takes progress that is already eased, which may lie outside 0 to 1. With the target destroyed it
// does nothing.
void Tweens::Apply(Tween& t, float k) {
  Object* o = t.target.get();
  if (!o) return;
  Vec3 v = engine::Lerp(t.from, t.to, k);
  switch (t.kind) {
    case Kind::kMoveLocal:
      o->set_local_position(v);
      break;
    case Kind::kMoveWorld:
      o->set_position(v);
      break;
    case Kind::kRotateLocal:
      o->set_local_euler_angles(v);
      break;
    case Kind::kRotateWorld:
      o->set_euler_angles(v);
      break;
    case Kind::kScale:
      o->set_local_scale(v);
      break;
    case Kind::kFade:
      for (auto& h : t.holders) {
        // A component can be destroyed during the tween while its object lives on.
        if (!h.component) continue;
        // Without a given start, holders at 1 and 0.5 fading to 0 stand at 0.5 and 0.25 halfway;
        // with one, they all start from the same value.
        float start = t.has_from ? t.from.x : h.start;
        h.alpha->SetAlpha(start + (t.to.x - start) * k);
      }
      break;
    case Kind::kColour:
      for (auto& h : t.holders) {
        if (h.component) h.colour->SetColor(engine::Lerp(t.colour_from, t.colour_to, k));
      }
      break;
    case Kind::kValue:
      if (t.on_int) t.on_int(LerpInt64(t.int_from, t.int_to, k));
      break;
    case Kind::kValueFloat:
      if (t.on_float) t.on_float(t.from.x + (t.to.x - t.from.x) * k);
      break;
  }
}

void Tweens::Finish(Tween& t, bool run_callback) {
  if (t.dead) return;
  // Marked before the callback runs, so a Kill or Complete from inside it finds nothing live and
  // cannot finish the tween twice.
  t.dead = true;
  LeaveSlot(t);
  auto callback = std::move(t.options.on_complete);
  t.options.on_complete = nullptr;
  t.on_int = nullptr;
  t.on_float = nullptr;
  // Runs last, from a local, when the tween's own state is already closed.
  if (run_callback && callback) callback();
}

// Puts the tween where it would have ended. A ping-pong comes back, so that is its start; with no
// duration there is no way back and it lands on its end, as in Step. Begin comes first because a
// delayed tween may not have read its start yet.
void Tweens::Land(Tween& t) {
  Begin(t);
  bool back_at_start = t.options.loop == Loop::kPingPong && t.duration > 0;
  Apply(t, back_at_start ? t.Curve(0) : t.Curve(1));
}

void Tweens::Step() {
  if (tweens_.empty()) return;
  ++iterating_;
  const engine::Clock& clock = world_.clock();
  const uint64_t frame = clock.frame_count();
  // The count is fixed before the walk, so tweens added by callbacks wait for a later frame. An
  // index survives growth of the vector, and t stays valid because each Tween is its own
  // allocation.
  for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween& t = *tweens_[i];
    // Not stepped in the frame it was created in, so that frame's delta is not counted against it.
    if (t.dead || t.created_frame >= frame) continue;
    if (!t.target) {
      t.dead = true;  // the target was destroyed: dropped without calling back
      LeaveSlot(t);
      continue;
    }
    t.elapsed += t.options.ignore_time_scale ? clock.unscaled_delta_time() : clock.delta_time();
    if (t.elapsed < t.options.delay - kTimeEpsilon) continue;
    Begin(t);
    // The slot is taken at the first movement, not at creation, so a tween still in its delay does
    // not push out the one that is moving.
    if (t.options.slot && !t.slotted) TakeSlot(t);
    // The slack above can let a tween through slightly before its delay ends, which would make
    // this negative.
    double local = std::max(0.0, t.elapsed - t.options.delay);
    double d = t.duration;
    bool done = false;
    float p = 1;
    if (d <= 0) {
      done = true;
    } else {
      switch (t.options.loop) {
        case Loop::kOnce:
          done = local >= d - kTimeEpsilon;
          p = done ? 1.0f : static_cast<float>(local / d);
          break;
        case Loop::kLoop: {
          double cycles = local / d;
          // With loops at 0 or below it runs until killed. At 1.9999999 cycles the floor is taken
          // of 2.0000009 and gives 2; the small negative rest is raised to 0, so the frame shows
          // the start and not the far end.
          done = t.options.loops > 0 && cycles >= t.options.loops - kTimeEpsilon;
          // At a cycle boundary (within the clock's rounding) the loop is back at its start.
          p = done ? 1.0f
                   : static_cast<float>(std::max(0.0, cycles - std::floor(cycles + kTimeEpsilon)));
          break;
        }
        case Loop::kPingPong: {
          // One loop is the way there and back, 2 * d. With d = 1 and local = 1.5 the phase is 1.5
          // and p is 0.5 on the way back; the finish is at 0, the start.
          done = t.options.loops > 0 && local >= 2 * d * t.options.loops - kTimeEpsilon;
          double phase = std::fmod(local, 2 * d);
          p = done ? 0.0f : static_cast<float>(phase <= d ? phase / d : 2 - phase / d);
          break;
        }
      }
    }
    Apply(t, t.Curve(p));
    if (done) Finish(*tweens_[i], true);  // may add tweens (tweens_ may move)
  }
  --iterating_;
  // Only the outermost Step erases, as an outer walk would still be indexing the list.
  if (iterating_ == 0) std::erase_if(tweens_, [](auto& t) { return t->dead; });
}

void Tweens::TakeSlot(Tween& t) {
  // Set even if an older tween does not become the newest; LeaveSlot compares pointers before it
  // clears anything.
  t.slotted = true;
  Tween*& newest = slots_[t.options.slot];
  Tween* before = newest;
  // A newer tween that moved first (this one waited out a delay) writes after this one: it stays
  // the slot's newest and both run.
  if (before && before->id > t.id) return;
  // Must come before the older tween is finished: LeaveSlot then finds another tween in the slot
  // and keeps the entry that newest refers to.
  newest = &t;
  if (!before || before->dead || !before->target) return;
  auto left = [](const Tween& x) { return x.options.delay + x.duration - x.elapsed; };
  // Both have taken this frame's step, so their times left compare at the same moment; with the
  // same clock from here on, the one with less left ends in an earlier frame or the same one.
  const bool hidden = !before->options.on_complete && before->options.loop == Loop::kOnce &&
                      t.options.loop == Loop::kOnce &&
                      before->options.ignore_time_scale == t.options.ignore_time_scale &&
                      left(*before) <= left(t);
  if (hidden) Finish(*before, false);
}

void Tweens::LeaveSlot(Tween& t) {
  if (!t.slotted) return;
  auto it = slots_.find(t.options.slot);
  // An older tween that leaves must not clear the entry of the newer one that replaced it.
  if (it != slots_.end() && it->second == &t) slots_.erase(it);
}

Tweens::Tween* Tweens::FindLive(TweenId id) const {
  for (auto& t : tweens_) {
    // Ids come from a counter and are not reused, so the first match settles it, dead or not.
    if (t->id == id.value) return t->dead ? nullptr : t.get();
  }
  return nullptr;
}

void Tweens::Kill(TweenId id) {
  // Leaves the object at its last applied value and drops the completion callback.
  if (Tween* t = FindLive(id)) Finish(*t, false);
}

bool Tweens::Complete(TweenId id) {
  Tween* t = FindLive(id);
  if (!t || !t->target) return false;
  // Landed before Finish, so the completion callback sees the final value and the step callbacks
  // are still there to receive it.
  Land(*t);
  Finish(*t, true);
  return true;
}

bool Tweens::IsRunning(TweenId id) const {
  Tween* t = FindLive(id);
  return t && t->target;
}

int Tweens::CompleteAll(const Object& target) {
  // Land and close all of them first, then call back, so a callback that completes the target
  // again finds nothing left to complete.
  std::vector<std::function<void()>> callbacks;
  int count = 0;
  // The size is read again on each turn because Land can call a step callback that adds tweens;
  // new ones on this target are completed as well.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.dead || t.target.get() != &target) continue;
    Land(t);
    // Taken out first, because Finish discards the callback it does not run.
    callbacks.push_back(std::move(t.options.on_complete));
    Finish(t, false);
    ++count;
  }
  for (auto& callback : callbacks) {
    if (callback) callback();
  }
  return count;
}

int Tweens::KillAll(const Object& target) {
  int count = 0;
  for (auto& t : tweens_) {
    if (!t->dead && t->target.get() == &target) {
      Finish(*t, false);
      ++count;
    }
  }
  return count;
}

// Dead tweens are left out, since ones killed between frames stay in the list until the next Step.
int Tweens::CountOn(const Object& target) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](auto& t) {
    return !t->dead && t->target.get() == &target;
  }));
}

size_t Tweens::running_count() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead && t->target; }));
}

// --- Starting ---

#define CASINO_VEC_TWEEN(Name, KIND)                                                     \
  TweenId Tweens::Name(Object& target, Vec3 to, double duration, TweenOptions options) { \
    auto t = std::make_unique<Tween>();                                                  \
    t->kind = KIND;                                                                      \
    t->target = target;                                                                  \
    t->to = to;                                                                          \
    t->duration = duration;                                                              \
    t->options = std::move(options);                                                     \
    return Add(std::move(t));                                                            \
  }                                                                                      \
  TweenId Tweens::Name(Object& target, Vec3 from, Vec3 to, double duration,              \
                       TweenOptions options) {                                           \
    auto t = std::make_unique<Tween>();                                                  \
    t->kind = KIND;                                                                      \
    t->target = target;                                                                  \
    t->has_from = true;                                                                  \
    t->from = from;                                                                      \
    t->to = to;                                                                          \
    t->duration = duration;                                                              \
    t->options = std::move(options);                                                     \
    return Add(std::move(t));                                                            \
  }

// Each line defines two overloads: one reads its start from the object when the delay ends, the
// other is given a start and shows it at once.
CASINO_VEC_TWEEN(MoveLocal, Kind::kMoveLocal)
CASINO_VEC_TWEEN(MoveWorld, Kind::kMoveWorld)
CASINO_VEC_TWEEN(RotateLocal, Kind::kRotateLocal)
CASINO_VEC_TWEEN(RotateWorld, Kind::kRotateWorld)
CASINO_VEC_TWEEN(Scale, Kind::kScale)
#undef CASINO_VEC_TWEEN

TweenId Tweens::Fade(Object& target, float to, double duration, TweenOptions options) {
  auto t = std::make_unique<Tween>();
  t->kind = Kind::kFade;
  t->target = target;
  t->to = {to, 0, 0};
  t->duration = duration;
  t->options = std::move(options);
  return Add(std::move(t));
}

TweenId Tweens::Fade(Object& target, float from, float to, double duration, TweenOptions options) {
  auto t = std::make_unique<Tween>();
  t->kind = Kind::kFade;
  t->target = target;
  // This one start applies to every holder found, whatever their alphas were.
  t->has_from = true;
  t->from = {from, 0, 0};
  t->to = {to, 0, 0};
  t->duration = duration;
  t->options = std::move(options);
  return Add(std::move(t));
}

TweenId Tweens::Colour(Object& target, Color to, double duration, TweenOptions options) {
  auto t = std::make_unique<Tween>();
  t->kind = Kind::kColour;
  t->target = target;
  t->colour_to = to;
  t->duration = duration;
  t->options = std::move(options);
  return Add(std::move(t));
}

TweenId Tweens::Colour(Object& target, Color from, Color to, double duration,
                       TweenOptions options) {
  auto t = std::make_unique<Tween>();
  t->kind = Kind::kColour;
  t->target = target;
  t->has_from = true;
  t->colour_from = from;
  t->colour_to = to;
  t->duration = duration;
  t->options = std::move(options);
  return Add(std::move(t));
}

// The owner only bounds the tween's life: once it is destroyed, the steps end without a completion
// call. As the start is given, on_step receives from before this method returns; with no duration
// or delay it then receives to as well, followed by on_complete.
TweenId Tweens::Value(Object& owner, int64_t from, int64_t to, double duration,
                      std::function<void(int64_t)> on_step, TweenOptions options) {
  auto t = std::make_unique<Tween>();
  t->kind = Kind::kValue;
  t->target = owner;
  t->has_from = true;
  t->int_from = from;
  t->int_to = to;
  t->on_int = std::move(on_step);
  t->duration = duration;
  t->options = std::move(options);
  return Add(std::move(t));
}

// Works in float throughout, which holds whole numbers exactly only up to 2^24 = 16777216; larger
// counts need the integer overload.
TweenId Tweens::Value(Object& owner, float from, float to, double duration,
                      std::function<void(float)> on_step, TweenOptions options) {
  auto t = std::make_unique<Tween>();
  t->kind = Kind::kValueFloat;
  t->target = owner;
  t->has_from = true;
  t->from = {from, 0, 0};
  t->to = {to, 0, 0};
  t->on_float = std::move(on_step);
  t->duration = duration;
  t->options = std::move(options);
  return Add(std::move(t));
}

}  // namespace platform::tween
