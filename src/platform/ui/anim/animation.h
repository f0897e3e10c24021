#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace platform::ui {

using engine::Component;
using engine::Object;

// A named event at a time of an animation (a clip's "call ChayNhac at 0.4 s").
struct AnimationEvent {
  float time = 0;
  std::string name;
};

// What an animation player was told to play, kept for tests to read.
struct PlayRecord {
  std::string name;
  bool loop = false;
  float time_scale = 1;
  bool restart = false;   // played again from its first frame
  int sorting_order = 0;  // the draw order at that moment (skeletal animations)
  bool operator==(const PlayRecord&) const = default;
};

// The named events of an animation player. Handlers are registered by name (the component that
// owns the handler does it, as an editor would have bound it); RaiseEvent calls the handler and
// `on_event`. Events are raised by the player's timer when it passes their time, or by a test.
class AnimationEventSource {
 public:
  virtual ~AnimationEventSource() = default;
  void SetEventHandler(std::string name, std::function<void()> handler);
  std::function<void(std::string_view name)> on_event;
  // Raises an event now; one without a handler is logged once.
  void RaiseEvent(std::string_view name);
  const std::vector<std::string>& raised_events() const { return raised_; }

 private:
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::vector<std::string> raised_;
};

// Clip animations of an object (a bowl lifting, a chest opening). Clips may be described with
// AddClip (a length, whether they loop, their events); a clip that was not described plays with
// no length and runs until stopped. Time moves with the scaled clock times `speed`.
class ClipAnimation : public Component, public AnimationEventSource {
 public:
  void AddClip(std::string name, float length, bool loop = false,
               std::vector<AnimationEvent> events = {});
  bool HasClip(std::string_view name) const;

  std::string default_clip;
  bool play_automatically = false;
  float speed = 1;

  // Plays a clip from its start (the default clip when no name is given); false when there is
  // no name at all.
  bool Play(std::string_view name = {});
  void Stop();
  bool is_playing() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && clip_ == name; }
  const std::string& clip() const { return clip_; }
  float time() const { return time_; }
  // Holds the clip on its current frame, or lets it go on.
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool paused() const { return paused_; }
  // Moves to a time of the clip (events between are not raised).
  void set_time(float time) { time_ = time; }

  const std::vector<PlayRecord>& history() const { return history_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Clip {
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;
  };
  std::map<std::string, Clip, std::less<>> clips_;
  std::string clip_;
  float time_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  std::vector<PlayRecord> history_;
};

// Frame-by-frame animation of the sprite on the same object: the frames are the sprites named
// `name_prefix` followed by a number (from 0, or from 1 when there is no 0) found in the
// sprite-size table, or a list given with set_frames. Frames move in unscaled time.
class FrameAnimation : public Component {
 public:
  int frames_per_second = 30;
  bool loop = true;
  // Each frame resizes the sprite to its natural size.
  bool snap = true;

  const std::string& name_prefix() const { return prefix_; }
  // Sets the prefix, rebuilds the frame list and starts from the first frame.
  void set_name_prefix(std::string prefix);
  void set_frames(std::vector<std::string> frames);
  const std::vector<std::string>& frames() const { return frames_; }
  int frame_index() const { return index_; }
  const std::string& current_frame() const;

  bool is_playing() const { return playing_; }
  void Play();
  void Pause() { playing_ = false; }
  void ResetToBeginning();
  // Shows frame `index` and stops there.
  void PauseOnFrame(int index);

  const std::vector<PlayRecord>& history() const { return history_; }

 protected:
  void Update() override;

 private:
  void ShowFrame();
  std::string prefix_;
  std::vector<std::string> frames_;
  int index_ = 0;
  float elapsed_ = 0;
  bool playing_ = true;
  std::vector<PlayRecord> history_;
};

// A skeletal animation (a dealer figure, a result banner): skeleton data by name, the current
// animation on its track, looping, time scale and the renderer's sorting order (a higher one
// draws later). Animations may be described with a duration and events; the track then
// completes (on_complete, and again at each loop) and raises the events as time passes. Time
// moves with the scaled clock times `time_scale`.
class SkeletalAnimation : public Component, public AnimationEventSource {
 public:
  std::string skeleton_data;
  // The starting animation that Initialize plays, and whether it loops.
  std::string animation_name;
  bool loop = false;
  float time_scale = 1;
  int sorting_order = 0;
  std::function<void(std::string_view name)> on_start;
  std::function<void(std::string_view name)> on_complete;

  void DefineAnimation(std::string name, float duration, std::vector<AnimationEvent> events = {});

  // Forgets what plays (the skeleton's loaded state).
  void ClearState();
  // Starts again from the first frame of `animation_name` (nothing plays when it is empty).
  void Initialize(bool overwrite = true);
  // Plays an animation from its first frame now, replacing what plays and what was queued.
  void SetAnimation(std::string name, bool loop);
  // Queues an animation to follow when the current one completes, `delay` seconds later (at
  // once when nothing plays).
  void AddAnimation(std::string name, bool loop, float delay = 0);

  const std::string& current_animation() const { return current_; }
  bool current_loops() const { return current_loop_; }
  float track_time() const { return time_; }
  bool is_playing() const { return !current_.empty() && !complete_; }
  // The current animation has run its length (it does not loop).
  bool is_complete() const { return !current_.empty() && complete_; }
  // The duration an animation was described with; nothing for one never described.
  std::optional<float> DurationOf(std::string_view name) const;
  // Holds the current animation at `time` seconds; Resume lets it go on.
  void PauseAt(float time);
  void Resume() { paused_ = false; }
  bool paused() const { return paused_; }

  const std::vector<PlayRecord>& history() const { return history_; }

 protected:
  void Update() override;

 private:
  struct Definition {
    float duration = 0;
    std::vector<AnimationEvent> events;
  };
  struct Queued {
    std::string name;
    bool loop = false;
    float delay = 0;
  };
  void Begin(std::string name, bool loop, bool restart);

  std::map<std::string, Definition, std::less<>> definitions_;
  std::string current_;
  bool current_loop_ = false;
  float time_ = 0;
  bool complete_ = false;
  bool paused_ = false;
  std::deque<Queued> queue_;
  std::vector<PlayRecord> history_;
};

}  // namespace platform::ui
