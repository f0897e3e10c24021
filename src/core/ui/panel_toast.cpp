/*
 * Runs toasts as a queue driven by one timer. Show adds a text and starts ThietLap only when no
 * toast is up; ThietLap sets the timer and shows the front text. When the timer fires,
 * disablePopupToast shows the next text or leaves sanSang_ true, which lets the next Show start at
 * once.
 */
#include "core/ui/panel_toast.h"

#include "core/trace.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace core {

void Panel_Toast::Show(std::string_view text, float seconds, platform::engine::Vec3 position) {
  object().set_local_position(position);
  if (text.empty()) return;
  // A text that has to wait loses its `seconds`; it gets kQueuedSeconds later.
  hangDoi_.emplace_back(text);
  if (sanSang_) {
    sanSang_ = false;
    ThietLap(seconds);
  }
}

void Panel_Toast::ThietLap(float seconds) {
  Invoke("disablePopupToast", seconds, [this] { disablePopupToast(); });
  if (hangDoi_.empty()) return;
  std::string text = std::move(hangDoi_.front());
  hangDoi_.pop_front();
  object().SetActive(true);
  if (lblContent) lblContent->set_text(text);
  Trace::Write(TraceKind::kToast, text);
}

void Panel_Toast::disablePopupToast() {
  object().SetActive(false);
  sanSang_ = true;
  if (!hangDoi_.empty()) {
    // A toast is up again until this one's hiding: later toasts wait behind it.
    sanSang_ = false;
    ThietLap(kQueuedSeconds);
  }
}

void ToastSink::Show(std::string_view text, float seconds) {
  if (auto* panel = panel_.get()) {
    panel->Show(text, seconds, {0, 0, 0});
  } else {
    platform::LogWarning("Panel_Toast", "the toast panel is gone; toast dropped");
  }
}

}  // namespace core
