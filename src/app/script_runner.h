#pragma once

// Plays a list of steps a player would do against the running client, one step at a time in the
// frame's input phase, and stops the client when the list is done or a step fails. The script is
// a text file, one step a line ('#' starts a comment line):
//
//   tap PATH                    tap the object at PATH (waits until it is shown and reachable)
//   tap-sprite PATH SPRITE      tap the first shown descendant of PATH (or PATH itself) drawn with
//                               the sprite SPRITE (a card face), on a part of it a tap reaches
//   type PATH TEXT              clear the input at PATH and type TEXT (the rest of the line)
//   type-sum PATH LABEL         type the sum the label at LABEL asks for ("35 + 4 =")
//   drag PATH TARGET            press on PATH, move to the object at TARGET in a few frames and
//   drag PATH DX DY             release there; or move by DX, DY screen pixels (x right, y down)
//   slide PATH VALUE            drag the slider at PATH from its value to VALUE (0 to 1), then
//                               check that it holds VALUE (snapped to its steps)
//   reveal PATH SLIDER          move the slider at SLIDER of a list that scrolls under a clip from
//                               its top in twentieths until a tap reaches PATH (waits until both
//                               are shown); it sets the value, as a scroll does, without a drag
//   back                        press the back key
//   wait SECONDS                let the client run
//   screenshot FILE             write the frame as a PNG file (drawn offscreen, also headless)
//   expect-shown PATH [S]       the object is shown within S seconds (default 10)
//   expect-hidden PATH [S]      the object is hidden or gone within S seconds
//   expect-sprite PATH SPRITE [S]  a shown descendant of PATH drawn with SPRITE within S seconds
//                               (a sprite, or a picture such as "Avatar/ava3")
//   expect-text PATH TEXT       the label at PATH shows TEXT (markup aside) within 10 s
//   expect-line PATH TEXT       one line of what the label at PATH shows is TEXT (markup applied)
//   expect-value PATH TEXT      the input at PATH holds TEXT within 10 s
//   expect-toggle PATH on|off   the toggle at PATH is on or off within 10 s
//   expect-scene NAME [S]       the scene NAME is loaded within S seconds
//   expect-drawn TEXT           the picture (drawn offscreen) shows TEXT as one of its drawn
//                               texts (a label's line, a banner's word) within 10 s
//
// PATH is an object path from the top level ("Scene_Login/PopUp_Login/SanhOb/BtnDangNhapGuest").
// "//" in a path matches at any depth below ("Scene_Main//ItemMucCuoc", "//BtnDangNhapGuest"):
// of all the objects that match, the first shown one in tree order (depth first), else the first
// one; so steps survive layout changes. Taps, drags and slides go through the world's input
// module as a mouse's would (press, moves, release), each gesture over a few frames.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/geometry.h"

namespace platform::render {
class Window;
}  // namespace platform::render

namespace platform::ui {
class Input;
class Label;
class Sprite;
class Texture;
}  // namespace platform::ui

namespace app {

// The steps, one a verb (read once, when the script is parsed).
enum class StepKind : uint8_t {
  kTap,
  kTapSprite,
  kDrag,
  kSlide,
  kReveal,
  kScreenshot,
  kExpectSprite,
  kType,
  kTypeSum,
  kBack,
  kWait,
  kExpectShown,
  kExpectHidden,
  kExpectText,
  kExpectLine,
  kExpectValue,
  kExpectToggle,
  kExpectScene,
  kExpectDrawn,
};

struct ScriptStep {
  int line = 0;
  std::string verb;
  StepKind kind = StepKind::kWait;
  std::vector<std::string> words;  // the arguments split at spaces
  std::string rest;                // for type and expect-text: the text after the path
  double limit = 10;               // seconds it may wait (a wait: how long it waits)
};

// The object at a script PATH (see above); nullptr when none matches.
platform::engine::Object* FindScriptPath(const platform::engine::World& world,
                                         std::string_view path);

class ScriptRunner {
 public:
  static constexpr double kDefaultTimeout = 10;

  // Reads and checks a script; nullopt with `error` set when it cannot be read or a line is not a
  // step.
  static std::optional<ScriptRunner> Load(const std::filesystem::path& file, std::string* error);
  static std::optional<ScriptRunner> Parse(std::string_view text, std::string* error);

  // Runs the steps in `world`'s input phase from the next frame on.
  void Attach(platform::engine::World& world);
  void Detach();

  bool done() const { return done_; }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  size_t step_index() const { return next_; }
  size_t step_count() const { return steps_.size(); }

  // The run ended (the time limit) before the script did: a failure naming the step it was at.
  void Stopped();

 private:
  // A pointer gesture over several frames: press, moves, release.
  struct GestureState {
    int frame = -1;  // -1: none under way
    platform::ui::Vec2 from;
    platform::ui::Vec2 to;
  };
  static constexpr int kGestureMoves = 6;

  void Tick();
  // One try of the current step: true when it is complete.
  bool Try(const ScriptStep& step, bool timed_out);
  // Presses at `from`; the next frames move towards `to` and release there.
  void BeginGesture(platform::ui::Vec2 from, platform::ui::Vec2 to);
  // The gesture's next frame; true on the frame it released.
  bool AdvanceGesture();
  bool Screenshot(const ScriptStep& step);
  // The offscreen drawing of the world, opened at its first use (nullptr: failed, said).
  platform::render::Window* Offscreen(const ScriptStep& step);
  bool ExpectDrawn(const ScriptStep& step, bool timed_out);
  // FindScriptPath of the current step's path `word`, with what it matched kept while the tree's
  // structure stands: a step that waits looks its paths up every frame.
  platform::engine::Object* Find(const ScriptStep& step, size_t word);
  platform::ui::Input& input();
  // A tap at `point` whose target the step has checked: a press and a release there, as
  // Input::Tap makes, without the look at what it hits that Tap makes first for its caller.
  void TapAt(platform::ui::Vec2 point);
  void Fail(const ScriptStep& step, const std::string& message);
  double Now() const;

  // What the current step's last look waited on: the tree alone (an object or a component
  // missing, an object shown or hidden), the tree and what it shows (a sprite, a value), the tree
  // and one label's text (seen_), or time alone (a wait). A frame on which what it waited on has
  // not changed skips the step until its time-out, and reads only these members and the world's
  // counts and clock (and, for a text, when something else was shown, the label's text): the
  // client sleeps between frames, so each line read is read from a cold cache.
  enum class Wait : uint8_t { kNone, kTree, kContent, kText, kTime };
  uint64_t WaitCount(Wait wait) const;
  uint64_t TreeCount() const;

  // The members a skipped frame reads come first, together.
  platform::engine::World* world_ = nullptr;
  bool done_ = false;
  Wait wait_ = Wait::kNone;
  uint64_t waited_at_ = 0;    // WaitCount(wait_) at the last look
  uint64_t waited_tree_ = 0;  // and TreeCount(), for a text
  double step_started_ = -1;
  double step_limit_ = 0;  // the current step's time-out (its limit)
  std::vector<ScriptStep> steps_;
  int hook_ = 0;
  size_t next_ = 0;
  std::string failure_;
  GestureState gesture_;
  platform::ui::Input* input_ = nullptr;  // the world's, found at the first step
  // What the current step's first two words matched.
  struct Found {
    bool looked = false;
    bool bare = false;       // a name without '/': the first shown object of that name
    uint64_t structure = 0;  // World::structure_version when matched
    uint64_t activity = 0;   // and World::activity_version (what a bare name matched hangs on it)
    std::vector<platform::engine::Object*> matches;
  };
  // What the current step last found, so that a frame which cannot have changed it does not
  // look again.
  struct Seen {
    // The label at PATH as the tree stood, and a text of it that did not match.
    const platform::engine::Object* label_object = nullptr;
    uint64_t label_components = 0;
    platform::ui::Label* label = nullptr;
    std::optional<std::string> text;
  };
  std::array<Found, 2> found_;
  Seen seen_;
};

}  // namespace app
