/*
 * Passes trace events to the sink held by the current AppContext and keeps the static cache behind
 * Trace::enabled() in step with it. CurrentSlot fills the cache on a miss and SetSink refreshes
 * its flag. A context switch or the end of the cached slot empties it.
 */
#include "core/trace.h"

#include "core/app_context.h"

namespace core {

struct Trace::Slot {
  Slot() = default;
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;
  ~Slot() {
    // Another context's slot may be the cached one; that entry must survive this slot's end.
    if (cached_.slot == this) Forget();
  }
  Sink sink;
};

Trace::Slot& Trace::CurrentSlot() {
  if (cached_.slot) return *cached_.slot;
  Slot& slot = AppContext::Current().Get<Slot>();
  // Without the hook, cached_ would still point at the former context's slot after a switch.
  AppContext::SetSwitchHook(&Forget);
  cached_ = {&slot, static_cast<bool>(slot.sink)};
  return slot;
}

bool Trace::LookUp() { return CurrentSlot().sink != nullptr; }

std::string_view ToString(TraceKind kind) {
  switch (kind) {
    case TraceKind::kScene:
      return "scene";
    case TraceKind::kPopup:
      return "popup";
    case TraceKind::kToast:
      return "toast";
    case TraceKind::kBanner:
      return "banner";
    case TraceKind::kMessageBox:
      return "messagebox";
    case TraceKind::kRequest:
      return "request";
    case TraceKind::kMessage:
      return "message";
  }
  return "?";
}

void Trace::SetSink(Sink sink) {
  Slot& slot = CurrentSlot();
  slot.sink = std::move(sink);
  // CurrentSlot cached the flag before the sink changed, so it is set again here; an empty sink
  // turns tracing off.
  cached_.enabled = static_cast<bool>(slot.sink);
}

void Trace::Write(TraceKind kind, std::string_view text) {
  Slot& slot = CurrentSlot();
  if (!slot.sink) return;
  // A copy: the sink may replace itself while it runs.
  Sink sink = slot.sink;
  sink(kind, text);
}

std::string Trace::Line(TraceKind kind, std::string_view text) {
  std::string line = "trace ";
  line += ToString(kind);
  line += ' ';
  for (char c : text) line += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  return line;
}

}  // namespace core
