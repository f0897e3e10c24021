/*
 * Steps three kinds of animation player and raises the named events their time passes over. Clip
 * and skeletal players add scaled clock time in Update, raise the events in the stretch just
 * covered, then wrap, stop or move on at the end; the frame player counts unscaled time and swaps
 * sprite names instead. Event handlers and callbacks run in the middle of these steps and may
 * restart, switch or destroy the player, so state is set before they are called and checked again
 * before it is written afterwards.
 */
#include "platform/ui/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"

namespace platform::ui {
namespace {

constexpr std::string_view kTag = "animation";

// Raises the events with from < time <= to (from < 0 takes in events at 0).
template <typename Raise>
void RaiseBetween(const std::vector<AnimationEvent>& events, float from, float to, Raise raise) {
  for (const AnimationEvent& e : events) {
    // The lower bound is open and the upper one closed, so steps that meet at a time raise its
    // event once: with an event at 0.5, the step 0.25 to 0.5 raises it and the step 0.5 to 0.75
    // doesn't.
    if (e.time > from && e.time <= to) raise(e.name);
  }
}

}  // namespace

// --- AnimationEventSource ---

void AnimationEventSource::SetEventHandler(std::string name, std::function<void()> handler) {
  handlers_[std::move(name)] = std::move(handler);
}

void AnimationEventSource::RaiseEvent(std::string_view name) {
  // Recorded before any handler runs, so events raised from inside a handler come later in the
  // list.
  raised_.emplace_back(name);
  if (on_event) {
    // Calls a copy, since the callback may assign a new function to `on_event` while it is still
    // running.
    auto copy = on_event;
    copy(name);
  }
  auto it = handlers_.find(name);
  if (it != handlers_.end() && it->second) {
    auto copy = it->second;
    copy();
  } else if (!on_event) {
    LogOnce(LogLevel::kWarning, kTag, name,
            "animation event '" + std::string(name) + "' has no handler");
  }
}

// --- ClipAnimation ---

void ClipAnimation::AddClip(std::string name, float length, bool loop,
                            std::vector<AnimationEvent> events) {
  clips_[std::move(name)] = {length, loop, std::move(events)};
}

bool ClipAnimation::HasClip(std::string_view name) const { return clips_.contains(name); }

bool ClipAnimation::Play(std::string_view name) {
  std::string chosen(name.empty() ? std::string_view(default_clip) : name);
  if (chosen.empty()) {
    LogWarning(kTag, "clip animation on '" + object().path() + "': nothing to play");
    return false;
  }
  auto it = clips_.find(chosen);
  bool loop = it != clips_.end() && it->second.loop;
  // Recorded before the state below changes, as the restart flag compares with what was playing
  // until now. The same clip played again after Stop counts as a fresh start, not a restart.
  history_.push_back({chosen, loop, speed, playing_ && clip_ == chosen, 0});
  clip_ = std::move(chosen);
  time_ = 0;
  playing_ = true;
  paused_ = false;
  if (it != clips_.end()) {
    Ref<Component> self = this;
    // The state is already set here, so a handler of an event at time 0 sees the new clip playing.
    RaiseBetween(it->second.events, -1, 0, [this](const std::string& e) { RaiseEvent(e); });
    if (!self) return true;
  }
  return true;
}

void ClipAnimation::Stop() {
  playing_ = false;
  time_ = 0;
}

void ClipAnimation::Start() {
  // A Play made before Start wins over the default clip.
  if (play_automatically && !playing_ && !default_clip.empty()) Play();
}

void ClipAnimation::Update() {
  if (!playing_ || paused_) return;
  float dt = static_cast<float>(world().clock().delta_time()) * speed;
  if (dt <= 0) return;
  auto it = clips_.find(clip_);
  float before = time_;
  time_ += dt;
  // Without a positive length there is no end to reach: time keeps growing until Stop or another
  // Play.
  if (it == clips_.end() || it->second.length <= 0) return;
  const Clip& c = it->second;
  Ref<Component> self = this;
  std::string playing = clip_;
  auto raise = [this](const std::string& e) { RaiseEvent(e); };
  if (time_ < c.length) {
    RaiseBetween(c.events, before, time_, raise);
    return;
  }
  // Capped at the length, so the tail of this cycle is raised apart from the beginning of the
  // next.
  RaiseBetween(c.events, before, c.length, raise);
  // A handler may have destroyed the player, switched clips or stopped it; going on would
  // overwrite what it did.
  if (!self || clip_ != playing || !playing_) return;
  if (c.loop) {
    // Keeps the overshoot so that loops don't drift: with length 2, a time of 2.5 becomes 0.5, and
    // the events from 0 to 0.5 are raised next.
    time_ = std::fmod(time_, c.length);
    RaiseBetween(c.events, -1, time_, raise);
  } else {
    playing_ = false;
    time_ = c.length;
  }
}

// --- FrameAnimation ---

void FrameAnimation::set_name_prefix(std::string prefix) {
  prefix_ = std::move(prefix);
  frames_.clear();
  const auto& resources = world().resources();
  int first = resources.FindPictureSize(prefix_ + "0") ? 0 : 1;
  for (int i = first; i < 1000; ++i) {
    std::string name = prefix_ + std::to_string(i);
    // The first gap ends the list: with numbers 1, 2 and 4 present, only 1 and 2 become frames.
    if (!resources.FindPictureSize(name)) break;
    frames_.push_back(std::move(name));
  }
  if (frames_.empty()) {
    LogOnce(LogLevel::kWarning, kTag, "frames:" + prefix_,
            "no sprite frames named '" + prefix_ + "<n>' in the sprite-size table");
  }
  history_.push_back({prefix_, loop, static_cast<float>(frames_per_second), true, 0});
  index_ = 0;
  elapsed_ = 0;
  playing_ = true;
  ShowFrame();
}

void FrameAnimation::set_frames(std::vector<std::string> frames) {
  frames_ = std::move(frames);
  // The index must stay inside the list whenever it isn't empty, so replacing the list resets it.
  // Whether the player is running is left as it was.
  index_ = 0;
  elapsed_ = 0;
  ShowFrame();
}

const std::string& FrameAnimation::current_frame() const {
  static const std::string kNone;
  return frames_.empty() ? kNone : frames_[static_cast<size_t>(index_)];
}

void FrameAnimation::Play() {
  // Goes on from the current frame. After a non-looping run has ended on its last frame,
  // ResetToBeginning is what replays it.
  playing_ = true;
  history_.push_back({prefix_, loop, static_cast<float>(frames_per_second), false, 0});
}

void FrameAnimation::ResetToBeginning() {
  index_ = 0;
  elapsed_ = 0;
  playing_ = true;
  ShowFrame();
}

void FrameAnimation::PauseOnFrame(int index) {
  if (frames_.empty()) return;
  index_ = std::clamp(index, 0, static_cast<int>(frames_.size()) - 1);
  playing_ = false;
  ShowFrame();
}

void FrameAnimation::ShowFrame() {
  if (frames_.empty()) return;
  if (auto* sprite = GetComponent<Sprite>()) {
    sprite->set_sprite_name(frames_[static_cast<size_t>(index_)]);
    if (snap) sprite->MakePixelPerfect();
  }
}

void FrameAnimation::Update() {
  if (!playing_ || frames_.size() < 2 || frames_per_second <= 0) return;
  elapsed_ += static_cast<float>(world().clock().unscaled_delta_time());
  float frame_time = 1.0f / static_cast<float>(frames_per_second);
  bool changed = false;
  // A slow frame can pass several animation frames: at 10 per second, 0.25 s advances two and
  // carries about 0.05 s over. The sprite is updated once, after the loop.
  while (elapsed_ >= frame_time && playing_) {
    elapsed_ -= frame_time;
    int next = index_ + 1;
    if (next >= static_cast<int>(frames_.size())) {
      if (loop) {
        next = 0;
      } else {
        playing_ = false;
        break;
      }
    }
    index_ = next;
    changed = true;
  }
  if (changed) ShowFrame();
}

// --- SkeletalAnimation ---

void SkeletalAnimation::DefineAnimation(std::string name, float duration,
                                        std::vector<AnimationEvent> events) {
  definitions_[std::move(name)] = {duration, std::move(events)};
}

std::optional<float> SkeletalAnimation::DurationOf(std::string_view name) const {
  auto it = definitions_.find(name);
  if (it == definitions_.end()) return std::nullopt;
  return it->second.duration;
}

void SkeletalAnimation::ClearState() {
  // Descriptions and history are kept; only the track and its queue are emptied.
  current_.clear();
  current_loop_ = false;
  time_ = 0;
  complete_ = false;
  paused_ = false;
  queue_.clear();
}

void SkeletalAnimation::Initialize(bool overwrite) {
  if (!overwrite && !current_.empty()) return;
  ClearState();
  if (animation_name.empty()) return;
  Begin(animation_name, loop, true);
}

void SkeletalAnimation::SetAnimation(std::string name, bool loop_in) {
  // Emptied before Begin, so that animations queued by an `on_start` callback survive.
  queue_.clear();
  bool restart = name == current_;
  Begin(std::move(name), loop_in, restart);
}

void SkeletalAnimation::AddAnimation(std::string name, bool loop_in, float delay) {
  // With nothing left to wait for, the animation begins at once and `delay` is not used.
  if (current_.empty() || (complete_ && !current_loop_)) {
    Begin(std::move(name), loop_in, false);
    return;
  }
  queue_.push_back({std::move(name), loop_in, delay});
}

void SkeletalAnimation::Begin(std::string name, bool loop_in, bool restart) {
  history_.push_back({name, loop_in, time_scale, restart, sorting_order});
  current_ = std::move(name);
  current_loop_ = loop_in;
  time_ = 0;
  complete_ = false;
  paused_ = false;
  Ref<Component> self = this;
  std::string started = current_;
  if (on_start) {
    auto copy = on_start;
    copy(started);
  }
  // If the callback switched animations, the nested Begin has already raised the events at 0 of
  // the new one.
  if (!self || current_ != started) return;
  auto it = definitions_.find(current_);
  if (it != definitions_.end()) {
    RaiseBetween(it->second.events, -1, 0, [this](const std::string& e) { RaiseEvent(e); });
  }
}

void SkeletalAnimation::PauseAt(float time) {
  time_ = std::max(time, 0.0f);
  paused_ = true;
}

void SkeletalAnimation::Update() {
  if (current_.empty() || paused_ || complete_) return;
  float dt = static_cast<float>(world().clock().delta_time()) * time_scale;
  if (dt <= 0) return;
  float before = time_;
  time_ += dt;
  auto it = definitions_.find(current_);
  // An animation without a positive duration never completes, so anything queued behind it keeps
  // waiting.
  if (it == definitions_.end() || it->second.duration <= 0) return;
  const Definition& d = it->second;
  auto raise = [this](const std::string& e) { RaiseEvent(e); };
  if (time_ < d.duration) {
    RaiseBetween(d.events, before, time_, raise);
    return;
  }
  // The clip ends: what its handlers do to this component or its clip is checked below (a
  // clip playing on reads neither).
  Ref<Component> self = this;
  std::string playing = current_;
  RaiseBetween(d.events, before, d.duration, raise);
  if (!self || current_ != playing) return;
  // Called while the track still counts as unfinished, so an AddAnimation made here joins the
  // queue and is picked up just below.
  if (on_complete) {
    auto copy = on_complete;
    copy(playing);
  }
  if (!self || current_ != playing) return;
  // A queued animation takes over even from a looping one, at the end of its current cycle.
  if (!queue_.empty()) {
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    // The next one starts `delay` after the completion (its track time is negative until then).
    float over = time_ - d.duration - next.delay;
    Begin(std::move(next.name), next.loop, false);
    if (self) time_ = over;
    return;
  }
  if (current_loop_) {
    time_ = std::fmod(time_, d.duration);
    RaiseBetween(d.events, -1, time_, raise);
  } else {
    complete_ = true;
    time_ = d.duration;
  }
}

}  // namespace platform::ui
