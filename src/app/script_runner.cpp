#include "app/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/render/window.h"
#include "platform/services/text.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"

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

std::optional<double> Number(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> Seconds(const std::string& text) {
  auto value = Number(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

struct VerbRule {
  std::string_view verb;
  StepKind kind;
  size_t min_words;  // arguments
  size_t max_words;  // (SIZE_MAX: a text follows)
};

constexpr VerbRule kVerbs[] = {
    {"tap", StepKind::kTap, 1, 1},
    {"tap-sprite", StepKind::kTapSprite, 2, 2},
    {"drag", StepKind::kDrag, 2, 3},
    {"slide", StepKind::kSlide, 2, 2},
    {"reveal", StepKind::kReveal, 2, 2},
    {"screenshot", StepKind::kScreenshot, 1, 1},
    {"expect-sprite", StepKind::kExpectSprite, 2, 3},
    {"type", StepKind::kType, 1, SIZE_MAX},
    {"type-sum", StepKind::kTypeSum, 2, 2},
    {"back", StepKind::kBack, 0, 0},
    {"wait", StepKind::kWait, 1, 1},
    {"expect-shown", StepKind::kExpectShown, 1, 2},
    {"expect-hidden", StepKind::kExpectHidden, 1, 2},
    {"expect-text", StepKind::kExpectText, 1, SIZE_MAX},
    {"expect-line", StepKind::kExpectLine, 1, SIZE_MAX},
    {"expect-value", StepKind::kExpectValue, 1, SIZE_MAX},
    {"expect-toggle", StepKind::kExpectToggle, 2, 2},
    {"expect-scene", StepKind::kExpectScene, 1, 2},
    {"expect-drawn", StepKind::kExpectDrawn, 1, SIZE_MAX},
};

bool Shown(const Object* object) { return object && object->active_in_hierarchy(); }

// The offscreen drawing of a world for `screenshot`: opened at the first one, kept (with its
// fonts and painted sprites) as long as the world.
struct OffscreenShots {
  explicit OffscreenShots(platform::engine::World&) {}
  std::unique_ptr<platform::render::Window> window;
};

// The argument that may give a step's time-out, by verb; -1: none.
int TimeoutWord(std::string_view verb) {
  if (verb == "expect-shown" || verb == "expect-hidden" || verb == "expect-scene") return 1;
  if (verb == "expect-sprite") return 2;
  return -1;
}

// A path split at '/', each name with whether "//" (any depth) came before it.
struct PathPart {
  std::string_view name;
  bool any_depth = false;
};

std::optional<std::vector<PathPart>> SplitPath(std::string_view path) {
  std::vector<PathPart> parts;
  bool any_depth = false;
  size_t at = 0;
  if (path.substr(0, 2) == "//") {
    any_depth = true;
    at = 2;
  }
  while (at <= path.size()) {
    const size_t slash = path.find('/', at);
    const std::string_view name =
        path.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at);
    if (name.empty()) return std::nullopt;
    parts.push_back({name, any_depth});
    if (slash == std::string_view::npos) break;
    any_depth = path.substr(slash, 2) == "//";
    at = slash + (any_depth ? 2 : 1);
  }
  return parts;
}

// Every match of parts[i..] at `object` and below it, in tree order (depth first).
void Matches(Object& object, const std::vector<PathPart>& parts, size_t i,
             std::vector<Object*>& out) {
  const PathPart& part = parts[i];
  if (object.name() == part.name) {
    if (i + 1 == parts.size()) {
      out.push_back(&object);
    } else {
      object.ForEachChild([&](Object& child) { Matches(child, parts, i + 1, out); });
    }
  }
  if (part.any_depth) object.ForEachChild([&](Object& child) { Matches(child, parts, i, out); });
}

// What a path with a '/' names, whether shown or not, in tree order: what it names depends on
// the tree's structure only. (A bare name is the first shown object of that name.)
std::vector<Object*> PathMatches(const platform::engine::World& world, std::string_view path) {
  std::vector<Object*> found;
  if (path.find("//") == std::string_view::npos) {
    if (Object* object = world.Find(path)) found.push_back(object);
    return found;
  }
  const auto parts = SplitPath(path);
  if (!parts) return found;
  for (Object* top : world.top_level()) Matches(*top, *parts, 0, found);
  return found;
}

// Of the matches, the first shown one, else the first one.
Object* FirstShown(const std::vector<Object*>& matches) {
  if (matches.size() == 1) return matches.front();
  for (Object* object : matches) {
    if (Shown(object)) return object;
  }
  return matches.empty() ? nullptr : matches.front();
}

// The first live component T of `object` or below it that `match` takes, in tree order (an
// object's own in the order of its components). A component is live when it is enabled on an
// object shown with all its parents, so the walk leaves hidden subtrees out: a hand's area holds
// many more hidden cards and parts of cards than shown ones.
template <typename T, typename Match>
T* FirstLive(const Object& object, const Match& match) {
  if (object.destroyed() || !object.active_in_hierarchy()) return nullptr;
  T* found = object.FindComponent<T>(
      [&](const T& component) { return component.is_active_and_enabled() && match(component); });
  object.ForEachChild([&](const Object& child) {
    if (!found) found = FirstLive<T>(child, match);
  });
  return found;
}

// The first live sprite `name` of `object` or below it.
platform::ui::Sprite* LiveSprite(const Object& object, std::string_view name) {
  return FirstLive<platform::ui::Sprite>(
      object, [&](const platform::ui::Sprite& sprite) { return sprite.sprite_name() == name; });
}

// Whether `object` or something below it shows the sprite or the picture `name` (an avatar).
bool ShowsPictureOrSprite(const Object& object, std::string_view name) {
  return LiveSprite(object, name) ||
         FirstLive<platform::ui::Texture>(object, [&](const platform::ui::Texture& texture) {
           return texture.picture_name() == name;
         });
}

// Whether a tap that reached `hit` reached `target` of the subtree `root`: the target itself,
// something of it, or the item holding it (a card holding its face).
bool Reaches(const Object* hit, const Object& target, const Object& root) {
  if (!hit) return false;
  if (hit == &target || hit->IsChildOf(target)) return true;
  return target.IsChildOf(*hit) && (hit == &root || hit->IsChildOf(root));
}

// The live colliders of `target` and below it, and of its parents up to `root`: a tap reaches
// `target` only where one of them lies (see Reaches).
void TargetColliders(const Object& target, const Object& root,
                     std::vector<const platform::ui::BoxCollider*>& out) {
  auto add = [&](const Object& object) {
    object.FindComponent<platform::ui::BoxCollider>([&](const platform::ui::BoxCollider& box) {
      if (box.is_active_and_enabled()) out.push_back(&box);
      return false;
    });
  };
  auto below = [&](const Object& object, const auto& self) -> void {
    if (!object.active_in_hierarchy()) return;
    add(object);
    object.ForEachChild([&](const Object& child) { self(child, self); });
  };
  below(target, below);
  if (&target == &root) return;
  for (const Object* up = target.parent(); up; up = up->parent()) {
    add(*up);
    if (up == &root) break;
  }
}

// A point on `widget` that a tap reaches (its centre first, then a grid over it: a card of a fan
// is mostly under the next one). A point that none of the colliders a tap could reach it through
// covers is not cast from (a card on its way to the hand covers none of its points), nor one
// where something else of `root` lies over it (the next card of the fan): only an object of
// `root` can be what a tap reaching `widget` hits, so the topmost of `root` must be one, and a
// walk of `root` is much shorter than one of the tree.
std::optional<platform::ui::Vec2> ReachablePoint(platform::ui::Input& input,
                                                 const platform::ui::Widget& widget, Object& root) {
  const auto corners = widget.world_corners();  // bottom-left, top-left, top-right, bottom-right
  auto at = [&](float u, float v) {
    const auto bottom = corners[0] + (corners[3] - corners[0]) * u;
    const auto top = corners[1] + (corners[2] - corners[1]) * u;
    return input.WorldToScreen(bottom + (top - bottom) * v);
  };
  std::vector<platform::ui::Vec2> points = {at(0.5f, 0.5f)};
  for (float u : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
    for (float v : {0.5f, 0.2f, 0.8f}) points.push_back(at(u, v));
  }
  std::vector<const platform::ui::BoxCollider*> colliders;
  TargetColliders(widget.object(), root, colliders);
  for (const auto& point : points) {
    const auto world = input.ScreenToWorld(point);
    if (std::none_of(colliders.begin(), colliders.end(),
                     [&](const auto* box) { return box->ContainsWorldPoint(world); })) {
      continue;
    }
    if (!Reaches(input.RaycastWithin(point, root), widget.object(), root)) continue;
    if (Reaches(input.Raycast(point), widget.object(), root)) return point;
  }
  return std::nullopt;
}

// Whether a label's text may hold markup (a text without a '[' shows as it stands): a count that
// runs sets a new text every frame, and a step waiting on it reads each.
bool HasMarkup(std::string_view text) { return text.find('[') != std::string_view::npos; }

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
    step.kind = rule->kind;
    if (words.size() < rule->min_words || words.size() > rule->max_words) {
      return bad("\"" + step.verb + "\" takes " + std::to_string(rule->min_words) +
                 (rule->max_words == SIZE_MAX ? " or more" : "") + " arguments");
    }
    if (rule->max_words == SIZE_MAX) {
      step.rest = RestAfter(trimmed, step.verb == "expect-drawn" ? 1 : 2);
    }
    if (step.verb == "wait" && !Seconds(words[0])) return bad("\"wait\" needs seconds");
    const int timeout = TimeoutWord(step.verb);
    if (timeout > 0 && words.size() == static_cast<size_t>(timeout) + 1) {
      const auto limit = Seconds(words[static_cast<size_t>(timeout)]);
      if (!limit) return bad("a time-out in seconds was expected");
      step.limit = *limit;
    }
    if (step.verb == "wait") step.limit = *Seconds(words[0]);
    if (step.verb == "drag" && words.size() == 3 && (!Number(words[1]) || !Number(words[2]))) {
      return bad("\"drag\" takes a target path or DX DY in pixels");
    }
    if (step.verb == "slide") {
      const auto value = Number(words[1]);
      if (!value || *value < 0 || *value > 1) return bad("\"slide\" takes a value from 0 to 1");
    }
    if (step.verb != "expect-scene" && step.verb != "wait" && step.verb != "back" &&
        step.verb != "screenshot" && step.verb != "expect-drawn" && !SplitPath(words[0])) {
      return bad("\"" + words[0] + "\" is not a path");
    }
    if (step.verb == "reveal" && !SplitPath(words[1])) {
      return bad("\"" + words[1] + "\" is not a path");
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
  // What the current step found belongs to the world it was found in.
  input_ = nullptr;
  wait_ = Wait::kNone;
  found_ = {};
  seen_ = {};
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

uint64_t ScriptRunner::TreeCount() const {
  const auto& world = *world_;
  return world.structure_version() + world.component_version() + world.activity_version();
}

uint64_t ScriptRunner::WaitCount(Wait wait) const {
  switch (wait) {
    case Wait::kTree:
      return TreeCount();
    case Wait::kContent:
    case Wait::kText:
      return world_->change_version();
    case Wait::kNone:
    case Wait::kTime:
      break;
  }
  return 0;
}

void ScriptRunner::Tick() {
  if (done_) return;
  // A frame that cannot have changed what the step waits on (see Wait).
  if (wait_ != Wait::kNone && Now() - step_started_ < step_limit_) {
    const uint64_t count = WaitCount(wait_);
    if (count == waited_at_) return;
    // Something was shown or set, but not the text of the label the step reads (which lives while
    // the tree's counts stand): a count running on another label.
    if (wait_ == Wait::kText && TreeCount() == waited_tree_ && seen_.label->text() == *seen_.text) {
      waited_at_ = count;
      return;
    }
  }
  wait_ = Wait::kNone;
  if (next_ >= steps_.size()) {
    done_ = true;
    platform::LogInfo(kTag, "all " + std::to_string(steps_.size()) + " steps passed");
    world_->application().Quit();
    return;
  }
  const ScriptStep& step = steps_[next_];
  if (step_started_ < 0) {
    step_started_ = Now();
    step_limit_ = step.limit;
  }
  const bool timed_out = Now() - step_started_ >= step_limit_;
  if (!Try(step, timed_out)) {
    if (done_) world_->application().Quit();  // the step failed
    return;                                   // try again next frame
  }
  // One step a frame, as a player would: what a step saw or did has a whole frame (the new
  // scene's first updates included) to take effect before the next step acts.
  ++next_;
  step_started_ = -1;
  wait_ = Wait::kNone;
  gesture_ = {};
  found_ = {};
  seen_ = {};
}

void ScriptRunner::BeginGesture(platform::ui::Vec2 from, platform::ui::Vec2 to) {
  gesture_ = {0, from, to};
  input().PointerDown(from);
}

bool ScriptRunner::AdvanceGesture() {
  auto& input = this->input();
  ++gesture_.frame;
  if (gesture_.frame <= kGestureMoves) {
    const float k = static_cast<float>(gesture_.frame) / kGestureMoves;
    input.PointerMove(gesture_.from + (gesture_.to - gesture_.from) * k);
    return false;
  }
  input.PointerUp(gesture_.to);
  gesture_ = {};
  return true;
}

platform::render::Window* ScriptRunner::Offscreen(const ScriptStep& step) {
  auto& shots = world_->Service<OffscreenShots>();
  if (!shots.window) {
    std::string error;
    platform::render::WindowOptions options;
    options.offscreen = true;
    shots.window = platform::render::Window::Open(*world_, options, &error);
    if (!shots.window) Fail(step, "cannot draw offscreen: " + error);
  }
  return shots.window.get();
}

bool ScriptRunner::ExpectDrawn(const ScriptStep& step, bool timed_out) {
  platform::render::Window* window = Offscreen(step);
  if (!window) return false;
  window->Draw(*world_);
  const auto& texts = window->drawn_texts();
  if (std::find(texts.begin(), texts.end(), step.rest) != texts.end()) return true;
  if (timed_out) Fail(step, "\"" + step.rest + "\" is not drawn");
  return false;
}

bool ScriptRunner::Screenshot(const ScriptStep& step) {
  platform::render::Window* window = Offscreen(step);
  if (!window) return false;
  if (!window->SaveScreenshot(*world_, step.words[0])) {
    Fail(step, "cannot write " + step.words[0]);
    return false;
  }
  platform::LogInfo(kTag, "screenshot " + step.words[0]);
  return true;
}

platform::engine::Object* FindScriptPath(const platform::engine::World& world,
                                         std::string_view path) {
  if (path.find('/') == std::string_view::npos) return world.Find(path);
  return FirstShown(PathMatches(world, path));
}

platform::engine::Object* ScriptRunner::Find(const ScriptStep& step, size_t word) {
  const std::string& path = step.words[word];
  Found& found = found_[word];
  const uint64_t structure = world_->structure_version();
  const uint64_t activity = world_->activity_version();
  if (!found.looked) {
    found.looked = true;
    found.bare = path.find('/') == std::string::npos;
  } else if (found.structure == structure && (!found.bare || found.activity == activity)) {
    return FirstShown(found.matches);
  }
  found.structure = structure;
  found.activity = activity;
  if (found.bare) {
    // A bare name is the first shown object of that name: what is shown decides it too.
    found.matches.clear();
    if (Object* object = world_->Find(path)) found.matches.push_back(object);
  } else {
    found.matches = PathMatches(*world_, path);
  }
  return FirstShown(found.matches);
}

platform::ui::Input& ScriptRunner::input() {
  if (!input_) input_ = &platform::ui::Input::Of(*world_);
  return *input_;
}

void ScriptRunner::TapAt(platform::ui::Vec2 point) {
  input().PointerDown(point);
  input().PointerUp(point);
}

bool ScriptRunner::Try(const ScriptStep& step, bool timed_out) {
  platform::engine::World& world = *world_;
  auto& input = this->input();
  static const std::string kNoPath;
  const std::string& path = step.words.empty() ? kNoPath : step.words[0];
  if (step.kind == StepKind::kScreenshot) return Screenshot(step);
  if (step.kind == StepKind::kExpectDrawn) return ExpectDrawn(step, timed_out);
  if (gesture_.frame >= 0) {
    if (!AdvanceGesture()) return false;
    if (step.kind != StepKind::kSlide) return true;
    // The slide released: the slider holds the value, snapped to its steps.
    Object* bar_object = Find(step, 0);
    auto* bar = bar_object ? bar_object->GetComponent<platform::ui::Slider>() : nullptr;
    const float wanted = bar ? bar->Snap(static_cast<float>(*Number(step.words[1]))) : 0;
    if (bar && std::abs(bar->value() - wanted) <= 0.005f) return true;
    Fail(step, path + " holds " + (bar ? std::to_string(bar->value()) : "nothing") +
                   " after the slide, not " + std::to_string(wanted));
    return false;
  }
  // The reason is put into words only when the step has waited its time out.
  auto wait_or_fail = [&](auto&& why) {
    if (timed_out) Fail(step, why());
    return false;
  };
  // A wait on what the tree holds and shows alone, or on that and what its components show: the
  // frames after it that change neither skip the step until its time-out (see Tick).
  auto note_wait = [&](Wait wait) {
    wait_ = wait;
    waited_at_ = WaitCount(wait);
    waited_tree_ = TreeCount();
  };
  auto wait_on = [&](Wait wait, auto&& why) {
    note_wait(wait);
    return wait_or_fail(why);
  };
  auto wait_on_tree = [&](auto&& why) { return wait_on(Wait::kTree, why); };
  auto wait_on_content = [&](auto&& why) { return wait_on(Wait::kContent, why); };
  // The steps whose first word is no path look nothing up; a wait waits on time alone.
  if (step.kind == StepKind::kWait) {
    if (!timed_out) note_wait(Wait::kTime);
    return timed_out;
  }
  if (step.kind == StepKind::kBack) {
    input.PressBack();
    return true;
  }
  if (step.kind == StepKind::kExpectScene) {
    if (world.active_scene() == step.words[0]) return true;
    return wait_or_fail(
        [&] { return "the scene is " + world.active_scene() + ", not " + step.words[0]; });
  }
  Object* object = path.empty() ? nullptr : Find(step, 0);
  if (step.kind == StepKind::kExpectHidden) {
    if (!Shown(object)) return true;
    return wait_on_tree([&] { return path + " is still shown"; });
  }
  if (!object) return wait_on_tree([&] { return "no object " + path; });
  if (step.kind == StepKind::kExpectShown) {
    if (Shown(object)) return true;
    return wait_on_tree([&] { return path + " is not shown"; });
  }
  if (step.kind == StepKind::kTap) {
    if (!Shown(object)) return wait_on_tree([&] { return path + " is not shown"; });
    const platform::ui::Vec2 point = input.ScreenPointOf(*object);
    Object* hit = input.Raycast(point);
    if (!hit || (hit != object && !hit->IsChildOf(*object))) {
      return wait_or_fail(
          [&] { return "a tap on " + path + " reaches " + (hit ? hit->path() : "nothing"); });
    }
    TapAt(point);
    return true;
  }
  if (step.kind == StepKind::kReveal) {
    // A list that scrolls under a clip (the lobby's mini-game strip) holds more buttons than it
    // shows: move its slider from the top, as a person scrolls, until a tap reaches the button.
    if (!Shown(object)) return wait_on_tree([&] { return path + " is not shown"; });
    Object* bar_object = Find(step, 1);
    auto* bar = Shown(bar_object) ? bar_object->GetComponent<platform::ui::Slider>() : nullptr;
    if (!bar) return wait_on_tree([&] { return step.words[1] + " is no shown slider"; });
    for (int i = 0; i <= 20; ++i) {
      bar->set_value(static_cast<float>(i) / 20);
      const platform::ui::Vec2 point = input.ScreenPointOf(*object);
      Object* hit = input.Raycast(point);
      if (hit && (hit == object || hit->IsChildOf(*object))) return true;
    }
    return wait_or_fail(
        [&] { return "no place of " + step.words[1] + " lets a tap reach " + path; });
  }
  if (step.kind == StepKind::kTapSprite || step.kind == StepKind::kExpectSprite) {
    auto no_sprite = [&] { return "no shown " + step.words[1] + " in " + path; };
    if (!Shown(object)) return wait_on_tree(no_sprite);
    if (step.kind == StepKind::kExpectSprite) {
      return ShowsPictureOrSprite(*object, step.words[1]) || wait_on_content(no_sprite);
    }
    auto* sprite = LiveSprite(*object, step.words[1]);
    if (!sprite) return wait_on_content(no_sprite);
    const auto point = ReachablePoint(input, *sprite, *object);
    if (!point) {
      return wait_or_fail([&] {
        Object* hit = input.Raycast(input.ScreenPointOf(sprite->object()));
        return "a tap on " + sprite->object().path() + " reaches " +
               (hit ? hit->path() : "nothing");
      });
    }
    TapAt(*point);
    return true;
  }
  if (step.kind == StepKind::kDrag || step.kind == StepKind::kSlide) {
    if (!Shown(object)) return wait_on_tree([&] { return path + " is not shown"; });
    platform::ui::Vec2 from = input.ScreenPointOf(*object);
    platform::ui::Vec2 to;
    if (step.kind == StepKind::kSlide) {
      auto* bar = object->GetComponent<platform::ui::Slider>();
      if (!bar) return wait_on_tree([&] { return path + " has no slider"; });
      from = input.WorldToScreen(bar->WorldPointAt(bar->value()));
      to = input.WorldToScreen(bar->WorldPointAt(static_cast<float>(*Number(step.words[1]))));
      // Too short a move is no drag: a press where the value lies sets it, as on a real bar.
      if ((to - from).Length() <= input.drag_threshold) from = to;
    } else if (step.words.size() == 3) {
      to = from + platform::ui::Vec2{static_cast<float>(*Number(step.words[1])),
                                     static_cast<float>(*Number(step.words[2]))};
    } else {
      Object* target = Find(step, 1);
      if (!Shown(target)) return wait_on_tree([&] { return step.words[1] + " is not shown"; });
      to = input.ScreenPointOf(*target);
    }
    Object* hit = input.Raycast(from);
    if (!hit || (hit != object && !hit->IsChildOf(*object))) {
      return wait_or_fail(
          [&] { return "a press on " + path + " reaches " + (hit ? hit->path() : "nothing"); });
    }
    BeginGesture(from, to);
    return false;
  }
  if (step.kind == StepKind::kExpectText || step.kind == StepKind::kExpectLine) {
    if (seen_.label_object != object || seen_.label_components != world.component_version()) {
      seen_.label_object = object;
      seen_.label_components = world.component_version();
      seen_.label = object->GetComponent<platform::ui::Label>();
    }
    platform::ui::Label* label = seen_.label;
    if (!label) return wait_on_tree([&] { return path + " has no label"; });
    // A text that did not match does not match again.
    if (seen_.text == label->text() && !timed_out) {
      note_wait(Wait::kText);
      return false;
    }
    seen_.text = label->text();
    if (step.kind == StepKind::kExpectText) {
      if (label->text() == step.rest ||
          (HasMarkup(label->text()) && platform::ui::StripMarkup(label->text()) == step.rest)) {
        return true;
      }
      return wait_on(Wait::kText, [&] {
        return path + " shows \"" + label->text() + "\", not \"" + step.rest + "\"";
      });
    }
    // One line of what the label shows (markup applied, escapes resolved) is the text: a log
    // holds many lines, and text from players must show literally, not as markup.
    const std::string shown =
        HasMarkup(label->text()) ? platform::ui::StripMarkup(label->text()) : label->text();
    size_t start = 0;
    while (start <= shown.size()) {
      const size_t end = std::min(shown.find('\n', start), shown.size());
      if (std::string_view(shown).substr(start, end - start) == step.rest) return true;
      start = end + 1;
    }
    return wait_on(Wait::kText, [&] {
      return path + " shows no line \"" + step.rest + "\" in \"" + shown + "\"";
    });
  }
  if (step.kind == StepKind::kExpectToggle) {
    auto* toggle = object->GetComponent<platform::ui::Toggle>();
    if (!toggle) return wait_on_tree([&] { return path + " has no toggle"; });
    if (toggle->value() == (step.words[1] == "on")) return true;
    return wait_on_content([&] { return path + " is " + (toggle->value() ? "on" : "off"); });
  }
  auto* field = object->GetComponent<platform::ui::InputField>();
  if (!field) return wait_on_tree([&] { return path + " has no input"; });
  if (step.kind == StepKind::kExpectValue) {
    if (field->value() == step.rest) return true;
    return wait_on_content(
        [&] { return path + " holds \"" + field->value() + "\", not \"" + step.rest + "\""; });
  }
  if (!Shown(object)) return wait_on_tree([&] { return path + " is not shown"; });
  std::string text = step.rest;
  if (step.kind == StepKind::kTypeSum) {
    Object* label_object = Find(step, 1);
    auto* label = label_object ? label_object->GetComponent<platform::ui::Label>() : nullptr;
    const auto sum = label ? SumOf(label->text()) : std::nullopt;
    if (!sum) {
      return wait_on_content([&] {
        return "no sum to answer at " + step.words[1] +
               (label ? " (\"" + label->text() + "\")" : "");
      });
    }
    text = std::to_string(*sum);
  }
  field->set_value("");
  input.Select(object);
  input.TypeText(text);
  return true;
}

}  // namespace app
