#include "app/popup_trace.h"

#include <algorithm>

#include "core/trace.h"

namespace app {
namespace {

using platform::engine::Object;
using platform::engine::Ref;

// Every object named as a screen, shown or not, in tree order.
void CollectScreens(Object& object, std::vector<Object*>& out) {
  if (object.destroyed()) return;
  if (PopupTrace::IsScreenName(object.name())) out.push_back(&object);
  object.ForEachChild([&](Object& child) { CollectScreens(child, out); });
}

}  // namespace

bool PopupTrace::IsScreenName(std::string_view name) {
  return name.starts_with("Panel") || name.starts_with("Popup") || name.starts_with("PopUp");
}

void PopupTrace::Look(const platform::engine::World& world) {
  if (!core::Trace::enabled()) {
    shown_.clear();
    world_ = nullptr;
    return;
  }
  // The screens are looked for again when the tree's structure changed, and which of them are
  // shown when anything became active or inactive; most frames change neither.
  if (world_ != &world || structure_ != world.structure_version()) {
    screens_.clear();
    for (Object* top : world.top_level()) CollectScreens(*top, screens_);
    structure_ = world.structure_version();
  } else if (activity_ == world.activity_version()) {
    return;
  }
  world_ = &world;
  activity_ = world.activity_version();
  now_.clear();  // kept between frames for its storage
  for (Object* screen : screens_) {
    if (screen->active_in_hierarchy()) now_.push_back(screen);
  }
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
