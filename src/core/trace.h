#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace core {

// What a trace line is about.
enum class TraceKind {
  kScene,       // a scene is in place
  kPopup,       // a popup was shown
  kToast,       // a toast text went on screen
  kBanner,      // the drop-down banner showed a text
  kMessageBox,  // the message box was filled and shown
  kRequest,     // a request went to a server
  kMessage,     // a response or an event came from a server
};

// "scene", "popup", "toast", "banner", "messagebox", "request", "message".
std::string_view ToString(TraceKind kind);

// The run's trace: one line per thing a reader of a run follows, so that a run (by a person, or by
// an end-to-end test reading the output) can be read back. Every layer writes to the one sink of
// the current AppContext; without a sink (the default) writing costs a branch. The client's
// --trace installs a sink that prints to standard output; tests install a recording one.
class Trace {
 public:
  using Sink = std::function<void(TraceKind kind, std::string_view text)>;

  static void SetSink(Sink sink);
  // Read every frame of a run that sleeps between frames: inline, one record, no lookup (see
  // Cached).
  static bool enabled() { return cached_.slot ? cached_.enabled : LookUp(); }
  static void Write(TraceKind kind, std::string_view text);

  // The printed form: "trace <kind> <text>", with line breaks and tabs of the text turned into
  // spaces so that one event is always one line.
  static std::string Line(TraceKind kind, std::string_view text);

 private:
  struct Slot;  // the sink of a context, held by the context
  // The current context's slot and whether it has a sink. It is forgotten when another context
  // comes into force (AppContext's switch hook) or the slot goes (a context cleared drops its
  // slot first), and looked up again at the next use.
  struct Cached {
    Slot* slot;
    bool enabled;
  };
  static Slot& CurrentSlot();
  static bool LookUp();
  static void Forget() { cached_ = {nullptr, false}; }
  static constinit inline Cached cached_{nullptr, false};
};

}  // namespace core
