#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace core {

// What core asks of the app-wide message box (Panel_Info, hosted by the overlay). Core code fills
// one request and hands it over; the overlay implements IMessageBox over its panel.
struct MessageBoxRequest {
  std::string text;
  std::string title;
  bool show_close = true;  // the close cross
  std::string ok_label;
  std::string cancel_label;
  // Run once when the button is pressed, after the box hides. Empty: the button only closes.
  std::function<void()> on_ok;
  std::function<void()> on_cancel;
};

class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  // Shows the box with the request's texts (text centred), both buttons, and the messenger button
  // hidden; replaces whatever the box showed before.
  virtual void Show(MessageBoxRequest request) = 0;
};

// The toast panel: queues the text and shows it for `seconds` at the toast's usual place.
class IToastSink {
 public:
  virtual ~IToastSink() = default;
  virtual void Show(std::string_view text, float seconds) = 0;
};

// The UI the core reaches without knowing the overlay. The overlay installs its implementations
// when it is created (and may clear them when it goes); while one is missing the call is logged
// and dropped. Tests install recording fakes.
struct UiHooks {
  std::shared_ptr<IMessageBox> message_box;
  std::shared_ptr<IToastSink> toast;

  // The hooks of the current AppContext.
  static UiHooks& Instance();
};

// The most characters a message box or a toast lays out: a longer text (from the server) is cut
// there, with an ellipsis, before it reaches the label.
inline constexpr std::size_t kMaxShownTextChars = 4000;
std::string BoundedText(std::string_view text, std::size_t max_chars = kMaxShownTextChars);

// Shows `request` in the installed message box; without one, logs (under `tag`) and drops it.
void ShowMessageBox(std::string_view tag, MessageBoxRequest request);

// A request with localized title and button labels; an empty handler makes its button only close.
MessageBoxRequest MakeMessageBox(std::string text, std::string_view title_key,
                                 std::string_view cancel_key, std::string_view ok_key,
                                 bool show_close = true, std::function<void()> on_cancel = nullptr,
                                 std::function<void()> on_ok = nullptr);

}  // namespace core
