#include "app/popup_trace.h"

#include <algorithm>

#include "core/trace.h"

namespace app {
namespace {

using platform::engine::Object;
using platform::engine::Ref;

void CollectShown(Object& object, std::vector<Object*>& out) {
  if (!object.active_in_hierarchy() || object.destroyed()) return;
  if (PopupTrace::IsScreenName(object.name())) out.push_back(&object);
  object.ForEachChild([&](Object& child) { CollectShown(child, out); });
}

}  // namespace

bool PopupTrace::IsScreenName(std::string_view name) {
  return name.starts_with("Panel") || name.starts_with("Popup") || name.starts_with("PopUp");
}

void PopupTrace::AfterFrame(const platform::engine::World& world) {
  if (!core::Trace::enabled()) {
    shown_.clear();
    world_ = nullptr;
    return;
  }
  if (world_ == &world && structure_ == world.structure_version() &&
      activity_ == world.activity_version()) {
    return;  // the same tree shows the same screens
  }
  world_ = &world;
  structure_ = world.structure_version();
  activity_ = world.activity_version();
  now_.clear();  // kept between frames for its storage
  for (Object* top : world.top_level()) CollectShown(*top, now_);
  // The same objects as at the end of the last frame, each still the one it was (a Ref of an
  // object destroyed since reads empty, so a new one at its address is not taken for it).
  auto same = [](Object* now, const Ref<Object>& then) { return then.get() == now; };
  if (std::equal(now_.begin(), now_.end(), shown_.begin(), shown_.end(), same)) return;
  std::vector<Ref<Object>> shown;
  shown.reserve(now_.size());
  for (Object* object : now_) {
    const bool before = std::any_of(shown_.begin(), shown_.end(),
                                    [&](const Ref<Object>& old) { return same(object, old); });
    if (!before) core::Trace::Write(core::TraceKind::kPopup, object->name());
    shown.emplace_back(object);
  }
  shown_ = std::move(shown);
}

}  // namespace app
