#include "core/trace.h"

#include "core/app_context.h"

namespace core {
namespace {

struct TraceSlot;

// The slot of the context last looked up: `enabled` runs every frame, and the context's map is
// searched again only when another context is in force or the slot went (a context cleared, or a
// new one at the same address, drops its slot first).
struct SlotCache {
  AppContext* context = nullptr;
  TraceSlot* slot = nullptr;
};

SlotCache& Cache() {
  static SlotCache cache;
  return cache;
}

struct TraceSlot {
  TraceSlot() = default;
  TraceSlot(const TraceSlot&) = delete;
  TraceSlot& operator=(const TraceSlot&) = delete;
  ~TraceSlot() {
    if (Cache().slot == this) Cache() = {};
  }
  Trace::Sink sink;
};

TraceSlot& Slot() {
  SlotCache& cache = Cache();
  AppContext& context = AppContext::Current();
  if (cache.slot && cache.context == &context) return *cache.slot;
  TraceSlot& slot = context.Get<TraceSlot>();
  cache = {&context, &slot};
  return slot;
}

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
