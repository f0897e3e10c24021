// How far the toolkit's fixed width estimate of a label line (ui::MeasureLineWidth: half the
// font size a character, a quarter for a space) is from the width the window's font draws it at
// (SDL_ttf's metrics of DejaVu Sans through render::Fonts, at the line's pixel size, each run in
// its own style), for every label line the client shows while it plays a script.
//
// The client in this process, as the `client` program runs it (the same flags: --master, --pin,
// --data-dir, --script ...; headless), with a frame hook that looks at every shown label four
// times a second. Each line is written once per screen, on standard output:
//
//   width<TAB>SCREEN<TAB>LINE_PX<TAB>ESTIMATE_PX<TAB>FONT_PX<TAB>TEXT
//
// SCREEN is the nearest object above the label named as the client names its screens and popups
// ("Panel...", "Popup...", "PopUp..."), else the object under the scene's camera it belongs to
// (a table's board, its HUD), else the top object. The renderer lays a line into the estimate's
// box: a line wider than it is squeezed to it, a narrower one leaves the rest of the box empty.
// bench/label_widths.py runs this for every demo script and sums up per screen.
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/client_app.h"
#include "app/popup_trace.h"
#include "app/script_runner.h"
#include "platform/engine/object.h"
#include "platform/render/fonts.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"

namespace {

using platform::engine::Object;
namespace render = platform::render;
namespace ui = platform::ui;

uint8_t StyleOf(const ui::TextRun& run) {
  uint8_t style = render::kTextRegular;
  if (run.bold) style |= render::kTextBold;
  if (run.italic) style |= render::kTextItalic;
  if (run.underline) style |= render::kTextUnderline;
  if (run.strike) style |= render::kTextStrike;
  return style;
}

struct Measured {
  double estimate = 0;
  int font = 0;
};

class LabelWidths {
 public:
  explicit LabelWidths(platform::engine::World& world) : world_(world) {}

  void Look() {
    std::vector<std::string> path;
    for (Object* top : world_.top_level()) Walk(*top, path, "");
  }

  void Print() const {
    for (const auto& [key, m] : seen_) {
      const auto& [screen, line_px, text] = key;
      std::cout << "width\t" << screen << "\t" << line_px << "\t" << m.estimate << "\t" << m.font
                << "\t" << text << "\n";
    }
  }

 private:
  void Walk(Object& object, std::vector<std::string>& path, std::string screen) {
    if (!object.active_in_hierarchy() || object.destroyed()) return;
    path.push_back(object.name());
    if (app::PopupTrace::IsScreenName(object.name())) {
      screen = object.name();
    } else if (screen.empty() && path.size() == 3 && path[1] == "Camera") {
      screen = object.name();
    }
    for (ui::Label* label : object.GetComponents<ui::Label>()) {
      Measure(*label, screen.empty() ? path.front() : screen);
    }
    object.ForEachChild([&](Object& child) { Walk(child, path, screen); });
    path.pop_back();
  }

  // The line widths as the scene renderer lays them out (DrawLabel).
  void Measure(const ui::Label& label, const std::string& screen) {
    if (!label.enabled() || label.font == ui::kColourGlyphFont || label.final_alpha() < 0.01f) {
      return;
    }
    const auto& lines = label.printed_lines();
    const auto& runs = label.runs();
    if (lines.empty() || runs.empty()) return;
    const ui::Input& input = ui::Input::Of(world_);
    const Object& o = label.object();
    const ui::Rect r = label.local_rect();
    auto at = [&](float x, float y) { return input.WorldToScreen(o.TransformPoint({x, y, 0})); };
    const ui::Vec2 origin = at(r.x_min, r.y_max);
    const ui::Vec2 ex = at(r.x_min + 1, r.y_max);
    const ui::Vec2 ey = at(r.x_min, r.y_max - 1);
    const float scale_x = std::hypot(ex.x - origin.x, ex.y - origin.y);
    const float scale_y = std::hypot(ey.x - origin.x, ey.y - origin.y);
    if (scale_x <= 1e-4f || scale_y <= 1e-4f) return;
    const int font_size = label.final_font_size();
    const int line_px = std::max(1, static_cast<int>(std::lround(font_size * scale_y)));

    std::string plain;
    std::vector<size_t> run_of;
    for (size_t i = 0; i < runs.size(); ++i) {
      plain += runs[i].text;
      run_of.insert(run_of.end(), runs[i].text.size(), i);
    }
    size_t cursor = 0;
    for (const std::string& line : lines) {
      if (line.empty()) continue;
      int font = 0;
      const size_t start = plain.find(line, cursor);
      if (start == std::string::npos) {
        font = fonts_.MeasureWidth(line, line_px, StyleOf(runs.front()));
      } else {
        size_t begin = start;
        for (size_t i = start; i <= start + line.size(); ++i) {
          if (i == start + line.size() || run_of[i] != run_of[begin]) {
            if (i > begin) {
              font += fonts_.MeasureWidth(std::string_view(plain).substr(begin, i - begin), line_px,
                                          StyleOf(runs[run_of[begin]]));
            }
            begin = i;
          }
        }
        cursor = start + line.size();
      }
      const double estimate =
          ui::MeasureLineWidth(line, font_size, label.spacing_x()) * static_cast<double>(scale_x);
      seen_[{screen, line_px, line}] = {estimate, font};
    }
  }

  platform::engine::World& world_;
  render::Fonts fonts_;
  std::map<std::tuple<std::string, int, std::string>, Measured> seen_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  args.emplace_back("--headless");
  const app::ParsedCommandLine parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "label_widths: " << parsed.error << "\n";
    return 2;
  }
  const app::ClientOptions& options = parsed.options;
  if (std::string problem = app::CheckStartUp(options, app::ClientApp::kAppName);
      !problem.empty()) {
    std::cerr << "label_widths: " << problem << "\n";
    return 2;
  }
  std::optional<app::ScriptRunner> script;
  if (!options.script.empty()) {
    std::string error;
    script = app::ScriptRunner::Load(options.script, &error);
    if (!script) {
      std::cerr << "label_widths: " << error << "\n";
      return 2;
    }
  }
  app::ClientApp client(options);
  client.Boot();
  if (script) script->Attach(client.world());
  LabelWidths widths(client.world());
  int frame = 0;
  client.world().AddFrameHook(platform::engine::FramePhase::kTweens, [&] {
    if (++frame % 15 == 0) widths.Look();
  });
  client.Run();
  widths.Look();
  widths.Print();
  if (script) {
    script->Stopped();
    script->Detach();
    if (script->failed()) {
      std::cerr << "label_widths: the script failed at " << script->failure() << "\n";
      return 1;
    }
  }
  return 0;
}
