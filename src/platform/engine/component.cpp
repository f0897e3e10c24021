#include "platform/engine/component.h"

#include <unordered_map>

#include "platform/engine/component_pool.h"
#include "platform/engine/world.h"

namespace platform::engine {

namespace {

// The anchors of the components that have one, by address. Never destroyed: a component may die
// in a static destructor. Like the rest of the engine, used from the main thread only.
std::unordered_map<const Component*, detail::Anchor*>& Anchors() {
  static auto* anchors = new std::unordered_map<const Component*, detail::Anchor*>();
  return *anchors;
}

}  // namespace

Component::~Component() {
  if (!anchored_) return;
  auto it = Anchors().find(this);
  it->second->alive = false;
  detail::Anchor::Release(it->second);
  Anchors().erase(it);
}

detail::Anchor& Component::anchor() const {
  if (anchored_) return *Anchors().find(this)->second;
  auto* anchor = new detail::Anchor;
  anchor->alive = !destroyed_;
  Anchors().emplace(this, anchor);
  anchored_ = true;
  return *anchor;
}

void Component::Kill() {
  if (anchored_) anchor().alive = false;
}

World& Component::world() const { return object_->world(); }

void Component::operator delete(Component* component, std::destroying_delete_t) {
  detail::ComponentPool* pool = component->pool_;
  void* start = dynamic_cast<void*>(component);  // the whole object, whatever its bases
  component->~Component();
  if (pool) {
    pool->Free(start);
  } else {
    ::operator delete(start);
  }
}

// The frame's lists hold only components with hooks of their own: the default ones take the
// component off their list the first time they run.
void Component::Update() {
  if (no_update_) return;
  no_update_ = true;
  if (object_) world().LeaveUpdates(*this, false);
}

void Component::LateUpdate() {
  if (no_late_update_) return;
  no_late_update_ = true;
  if (object_) world().LeaveUpdates(*this, true);
}

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  NoteContentChange();
  Refresh();
}

void Component::NoteContentChange() {
  if (object_) object_->world().NoteContentChange();
}

void Component::Refresh() {
  if (!object_) return;
  if (!awoken_ && !destroyed_ && object_->active_in_hierarchy()) {
    awoken_ = true;
    Awake();
  }
  bool want = awoken_ && !destroyed_ && enabled_ && object_->active_in_hierarchy();
  if (want == live_) return;
  live_ = want;
  World& w = world();
  if (want) {
    // Joining the live list also queues Start (see World::RunStarts).
    w.AddLive(*this);
    OnEnable();
  } else {
    w.RemoveLive(*this);
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return world().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  handle.Stop();
  handle.reset();
}

void Component::StopAllRoutines() { world().StopRoutinesOf(*this); }

void Component::Invoke(std::string name, double delay, std::function<void()> call) {
  world().AddInvoke(*this, std::move(name), delay, -1, std::move(call));
}

void Component::InvokeRepeating(std::string name, double delay, double rate,
                                std::function<void()> call) {
  world().AddInvoke(*this, std::move(name), delay, rate < 0 ? 0 : rate, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { world().CancelInvokes(*this, name, false); }
void Component::CancelInvoke() { world().CancelInvokes(*this, {}, true); }
bool Component::IsInvoking(std::string_view name) const {
  return world().HasInvoke(*this, name, false);
}
bool Component::IsInvoking() const { return world().HasInvoke(*this, {}, true); }

}  // namespace platform::engine
