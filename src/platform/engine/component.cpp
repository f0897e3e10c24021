#include "platform/engine/component.h"

#include "platform/engine/component_pool.h"
#include "platform/engine/world.h"

namespace platform::engine {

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

void Component::Update() { no_update_ = true; }
void Component::LateUpdate() { no_late_update_ = true; }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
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
