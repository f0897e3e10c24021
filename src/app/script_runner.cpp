#include "app/script_runner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/services/text.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"

namespace app {
namespace {

using platform::engine::Object;

constexpr std::string_view kTag = "script";

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// The text after the first `skip` words of the line.
std::string RestAfter(std::string_view line, int skip) {
  size_t at = 0;
  for (int i = 0; i < skip; ++i) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos) return {};
    at = line.find(' ', at);
    if (at == std::string_view::npos) return {};
  }
  return std::string(platform::services::TrimWhitespace(line.substr(at)));
}

std::optional<double> Seconds(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
    return std::nullopt;
  }
  return value;
}

struct VerbRule {
  std::string_view verb;
  size_t min_words;  // arguments
  size_t max_words;  // (SIZE_MAX: a text follows)
};

constexpr VerbRule kVerbs[] = {
    {"tap", 1, 1},
    {"type", 1, SIZE_MAX},
    {"type-sum", 2, 2},
    {"back", 0, 0},
    {"wait", 1, 1},
    {"expect-shown", 1, 2},
    {"expect-hidden", 1, 2},
    {"expect-text", 1, SIZE_MAX},
    {"expect-value", 1, SIZE_MAX},
    {"expect-toggle", 2, 2},
    {"expect-scene", 1, 2},
};

bool Shown(const Object* object) { return object && object->active_in_hierarchy(); }

// The sum a label such as "35 + 4 =" asks for.
std::optional<int64_t> SumOf(std::string_view text) {
  const std::string plain = platform::ui::StripMarkup(text);
  const size_t plus = plain.find('+');
  const size_t equals = plain.find('=');
  if (plus == std::string::npos || equals == std::string::npos || equals < plus)
    return std::nullopt;
  int64_t a = 0;
  int64_t b = 0;
  if (!platform::services::ParseInt64(plain.substr(0, plus), a) ||
      !platform::services::ParseInt64(plain.substr(plus + 1, equals - plus - 1), b)) {
    return std::nullopt;
  }
  return a + b;
}

}  // namespace

std::optional<ScriptRunner> ScriptRunner::Load(const std::filesystem::path& file,
                                               std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read the script " + file.string();
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error);
}

std::optional<ScriptRunner> ScriptRunner::Parse(std::string_view text, std::string* error) {
  ScriptRunner runner;
  int line_number = 0;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string_view trimmed = platform::services::TrimWhitespace(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    ScriptStep step;
    step.line = line_number;
    std::vector<std::string> words = Words(trimmed);
    step.verb = words.front();
    words.erase(words.begin());
    const VerbRule* rule = nullptr;
    for (const VerbRule& r : kVerbs) {
      if (r.verb == step.verb) rule = &r;
    }
    auto bad = [&](const std::string& why) {
      if (error) *error = "line " + std::to_string(line_number) + ": " + why;
      return std::nullopt;
    };
    if (!rule) return bad("unknown step \"" + step.verb + "\"");
    if (words.size() < rule->min_words || words.size() > rule->max_words) {
      return bad("\"" + step.verb + "\" takes " + std::to_string(rule->min_words) +
                 (rule->max_words == SIZE_MAX ? " or more" : "") + " arguments");
    }
    if (rule->max_words == SIZE_MAX) step.rest = RestAfter(trimmed, 2);
    if (step.verb == "wait" && !Seconds(words[0])) return bad("\"wait\" needs seconds");
    if ((step.verb == "expect-shown" || step.verb == "expect-hidden" ||
         step.verb == "expect-scene") &&
        words.size() == 2 && !Seconds(words[1])) {
      return bad("a time-out in seconds was expected");
    }
    if (step.verb == "expect-toggle" && words[1] != "on" && words[1] != "off") {
      return bad("\"expect-toggle\" takes on or off");
    }
    step.words = std::move(words);
    runner.steps_.push_back(std::move(step));
  }
  return runner;
}

void ScriptRunner::Attach(platform::engine::World& world) {
  Detach();
  world_ = &world;
  hook_ = world.AddFrameHook(platform::engine::FramePhase::kInput, [this] { Tick(); });
}

void ScriptRunner::Detach() {
  if (world_ && hook_) world_->RemoveFrameHook(hook_);
  hook_ = 0;
}

double ScriptRunner::Now() const { return world_ ? world_->clock().unscaled_time() : 0; }

void ScriptRunner::Stopped() {
  if (done_) return;
  done_ = true;
  if (next_ < steps_.size()) {
    const ScriptStep& step = steps_[next_];
    failure_ = "line " + std::to_string(step.line) + " (" + step.verb +
               "): the run ended before the script did";
  } else {
    failure_ = "the run ended before the script did";
  }
}

void ScriptRunner::Fail(const ScriptStep& step, const std::string& message) {
  failure_ = "line " + std::to_string(step.line) + " (" + step.verb + "): " + message;
  done_ = true;
}

void ScriptRunner::Tick() {
  if (done_) return;
  if (next_ >= steps_.size()) {
    done_ = true;
    platform::LogInfo(kTag, "all " + std::to_string(steps_.size()) + " steps passed");
    world_->application().Quit();
    return;
  }
  const ScriptStep& step = steps_[next_];
  if (step_started_ < 0) step_started_ = Now();
  double limit = kDefaultTimeout;
  if (step.verb == "wait") {
    limit = *Seconds(step.words[0]);
  } else if (step.words.size() == 2 &&
             (step.verb == "expect-shown" || step.verb == "expect-hidden" ||
              step.verb == "expect-scene")) {
    limit = *Seconds(step.words[1]);
  }
  const bool timed_out = Now() - step_started_ >= limit;
  if (!Try(step, timed_out)) {
    if (done_) world_->application().Quit();  // the step failed
    return;                                   // try again next frame
  }
  // One step a frame, as a player would: what a step saw or did has a whole frame (the new
  // scene's first updates included) to take effect before the next step acts.
  ++next_;
  step_started_ = -1;
}

bool ScriptRunner::Try(const ScriptStep& step, bool timed_out) {
  platform::engine::World& world = *world_;
  auto& input = platform::ui::Input::Of(world);
  const std::string& path = step.words.empty() ? std::string() : step.words[0];
  Object* object = path.empty() ? nullptr : world.Find(path);
  auto wait_or_fail = [&](const std::string& why) {
    if (timed_out) Fail(step, why);
    return false;
  };

  if (step.verb == "wait") return timed_out;
  if (step.verb == "back") {
    input.PressBack();
    return true;
  }
  if (step.verb == "expect-scene") {
    if (world.active_scene() == step.words[0]) return true;
    return wait_or_fail("the scene is " + world.active_scene() + ", not " + step.words[0]);
  }
  if (step.verb == "expect-hidden") {
    if (!Shown(object)) return true;
    return wait_or_fail(path + " is still shown");
  }
  if (!object) return wait_or_fail("no object " + path);
  if (step.verb == "expect-shown") {
    if (Shown(object)) return true;
    return wait_or_fail(path + " is not shown");
  }
  if (step.verb == "tap") {
    if (!Shown(object)) return wait_or_fail(path + " is not shown");
    const platform::ui::Vec2 point = input.ScreenPointOf(*object);
    Object* hit = input.Raycast(point);
    if (!hit || (hit != object && !hit->IsChildOf(*object))) {
      return wait_or_fail("a tap on " + path + " reaches " + (hit ? hit->path() : "nothing"));
    }
    input.Tap(point);
    return true;
  }
  if (step.verb == "expect-text") {
    auto* label = object->GetComponent<platform::ui::Label>();
    if (!label) return wait_or_fail(path + " has no label");
    if (label->text() == step.rest || platform::ui::StripMarkup(label->text()) == step.rest) {
      return true;
    }
    return wait_or_fail(path + " shows \"" + label->text() + "\", not \"" + step.rest + "\"");
  }
  if (step.verb == "expect-toggle") {
    auto* toggle = object->GetComponent<platform::ui::Toggle>();
    if (!toggle) return wait_or_fail(path + " has no toggle");
    if (toggle->value() == (step.words[1] == "on")) return true;
    return wait_or_fail(path + " is " + (toggle->value() ? "on" : "off"));
  }
  auto* field = object->GetComponent<platform::ui::InputField>();
  if (!field) return wait_or_fail(path + " has no input");
  if (step.verb == "expect-value") {
    if (field->value() == step.rest) return true;
    return wait_or_fail(path + " holds \"" + field->value() + "\", not \"" + step.rest + "\"");
  }
  if (!Shown(object)) return wait_or_fail(path + " is not shown");
  std::string text = step.rest;
  if (step.verb == "type-sum") {
    Object* label_object = world.Find(step.words[1]);
    auto* label = label_object ? label_object->GetComponent<platform::ui::Label>() : nullptr;
    const auto sum = label ? SumOf(label->text()) : std::nullopt;
    if (!sum) {
      return wait_or_fail("no sum to answer at " + step.words[1] +
                          (label ? " (\"" + label->text() + "\")" : ""));
    }
    text = std::to_string(*sum);
  }
  field->set_value("");
  input.Select(object);
  input.TypeText(text);
  return true;
}

}  // namespace app
