#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/ui_hooks.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/ui/label.h"

namespace core {

// The app's toast: one line of text over everything for a while, with a queue. The first toast
// of a series stays for the seconds its caller asked for; each one queued behind it follows for
// one second, in order, without a gap. A toast asked while any toast is up waits its turn.
class Panel_Toast : public platform::engine::Component {
 public:
  static constexpr float kQueuedSeconds = 1.0f;

  platform::engine::Ref<platform::ui::Label> lblContent;
  platform::engine::Ref<platform::engine::Object> background;

  // Moves the toast to `position` (even while one is up), queues `text` and, when no toast is up,
  // shows it for `seconds`. An empty text is dropped.
  void Show(std::string_view text, float seconds, platform::engine::Vec3 position = {});
  // Schedules the hiding in `seconds` and shows the next queued text.
  void ThietLap(float seconds);
  // Hides the toast and shows the next queued text for a second.
  void disablePopupToast();

  bool sanSang() const { return sanSang_; }
  const std::deque<std::string>& hangDoi() const { return hangDoi_; }

 private:
  std::deque<std::string> hangDoi_;
  bool sanSang_ = true;  // no toast is up
};

// Hands Tool::ShowToast's texts to a toast panel, at the toast's usual place.
class ToastSink : public IToastSink {
 public:
  explicit ToastSink(platform::engine::Ref<Panel_Toast> panel) : panel_(std::move(panel)) {}
  void Show(std::string_view text, float seconds) override;

 private:
  platform::engine::Ref<Panel_Toast> panel_;
};

// The layout of the toast (a dark strip with the text), built on `at` whose path below the
// template's root is `path`; and the template "Panel_Toast" made of it alone.
Panel_Toast& BuildPanelToast(platform::engine::TemplateBuilder& b, platform::engine::Object& at,
                             const std::string& path);
void RegisterPanelToastTemplate(platform::engine::Resources& resources);

}  // namespace core
