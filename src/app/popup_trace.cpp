#include "app/popup_trace.h"

#include <algorithm>

#include "core/trace.h"

namespace app {
namespace {

using platform::engine::Object;
using platform::engine::Ref;

void CollectShown(Object& object, std::vector<Ref<Object>>& out) {
  if (!object.active_in_hierarchy() || object.destroyed()) return;
  if (PopupTrace::IsScreenName(object.name())) out.emplace_back(&object);
  object.ForEachChild([&](Object& child) { CollectShown(child, out); });
}

}  // namespace

bool PopupTrace::IsScreenName(std::string_view name) {
  return name.starts_with("Panel") || name.starts_with("Popup") || name.starts_with("PopUp");
}

void PopupTrace::AfterFrame(const platform::engine::World& world) {
  if (!core::Trace::enabled()) {
    shown_.clear();
    now_.clear();
    return;
  }
  std::vector<Ref<Object>>& now = now_;  // kept between frames for its storage
  now.clear();
  for (Object* top : world.top_level()) CollectShown(*top, now);
  for (const Ref<Object>& object : now) {
    const bool before = std::any_of(shown_.begin(), shown_.end(), [&](const Ref<Object>& old) {
      return old.get() == object.get();
    });
    if (!before) core::Trace::Write(core::TraceKind::kPopup, object->name());
  }
  std::swap(shown_, now);
}

}  // namespace app
