#include "core/trace.h"

#include "core/app_context.h"

namespace core {
namespace {

struct TraceSlot {
  Trace::Sink sink;
};

TraceSlot& Slot() { return AppContext::Current().Get<TraceSlot>(); }

}  // namespace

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

void Trace::SetSink(Sink sink) { Slot().sink = std::move(sink); }

bool Trace::enabled() { return static_cast<bool>(Slot().sink); }

void Trace::Write(TraceKind kind, std::string_view text) {
  auto& slot = Slot();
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
