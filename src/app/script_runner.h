#pragma once

// Plays a list of steps a player would do against the running client, one step at a time in the
// frame's input phase, and stops the client when the list is done or a step fails. The script is
// a text file, one step a line ('#' starts a comment line):
//
//   tap PATH                    tap the object at PATH (waits until it is shown and reachable)
//   type PATH TEXT              clear the input at PATH and type TEXT (the rest of the line)
//   type-sum PATH LABEL         type the sum the label at LABEL asks for ("35 + 4 =")
//   back                        press the back key
//   wait SECONDS                let the client run
//   expect-shown PATH [S]       the object is shown within S seconds (default 10)
//   expect-hidden PATH [S]      the object is hidden or gone within S seconds
//   expect-text PATH TEXT       the label at PATH shows TEXT (markup aside) within 10 s
//   expect-value PATH TEXT      the input at PATH holds TEXT within 10 s
//   expect-toggle PATH on|off   the toggle at PATH is on or off within 10 s
//   expect-scene NAME [S]       the scene NAME is loaded within S seconds
//
// PATH is an object path from the top level ("Scene_Login/PopUp_Login/SanhOb/BtnDangNhapGuest").

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace app {

struct ScriptStep {
  int line = 0;
  std::string verb;
  std::vector<std::string> words;  // the arguments split at spaces
  std::string rest;                // for type and expect-text: the text after the path
};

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
  void Tick();
  // One try of the current step: true when it is complete.
  bool Try(const ScriptStep& step, bool timed_out);
  void Fail(const ScriptStep& step, const std::string& message);
  double Now() const;

  std::vector<ScriptStep> steps_;
  platform::engine::World* world_ = nullptr;
  int hook_ = 0;
  size_t next_ = 0;
  double step_started_ = -1;
  bool done_ = false;
  std::string failure_;
};

}  // namespace app
