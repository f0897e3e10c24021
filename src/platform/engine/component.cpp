#include "platform/engine/component.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "platform/engine/component_pool.h"
#include "platform/engine/world.h"

namespace platform::engine {

namespace {

// The anchors of the components that have one, by address: an open-addressed table (linear
// probing, deletion by shifting back), since every component a Ref or a routine names is looked
// up here on each activity change, stop and destroy, and a board's build and teardown anchor and
// free hundreds of them. Like the rest of the engine, used from the main thread only.
class AnchorTable {
 public:
  detail::Anchor* Find(const Component* key) const {
    for (size_t i = Home(key);; i = (i + 1) & mask_) {
      if (slots_[i].key == key) return slots_[i].anchor;
      if (!slots_[i].key) return nullptr;
    }
  }

  void Insert(const Component* key, detail::Anchor* anchor) {
    if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
    size_t i = Home(key);
    while (slots_[i].key) i = (i + 1) & mask_;
    slots_[i] = {key, anchor};
    ++size_;
  }

  // Removes the key (which is in the table) and returns its anchor.
  detail::Anchor* Remove(const Component* key) {
    size_t i = Home(key);
    while (slots_[i].key != key) i = (i + 1) & mask_;
    detail::Anchor* anchor = slots_[i].anchor;
    // Close the gap: move back every later entry of the run that may not sit past the hole.
    for (size_t j = (i + 1) & mask_; slots_[j].key; j = (j + 1) & mask_) {
      const size_t home = Home(slots_[j].key);
      if (((j - home) & mask_) >= ((j - i) & mask_)) {
        slots_[i] = slots_[j];
        i = j;
      }
    }
    slots_[i] = {};
    --size_;
    return anchor;
  }

 private:
  struct Slot {
    const Component* key = nullptr;
    detail::Anchor* anchor = nullptr;
  };

  size_t Home(const Component* key) const {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >>
                               shift_) &
           mask_;
  }

  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    const size_t capacity = old.size() < 1024 ? 1024 : old.size() * 2;
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
    size_ = 0;
    for (const Slot& slot : old) {
      if (slot.key) Insert(slot.key, slot.anchor);
    }
  }

  std::vector<Slot> slots_ = std::vector<Slot>(1);  // one empty slot: lookups need no check
  size_t mask_ = 0;
  unsigned shift_ = 63;
  size_t size_ = 0;
};

// Never destroyed: a component may die in a static destructor.
AnchorTable& Anchors() {
  static auto* anchors = new AnchorTable();
  return *anchors;
}

}  // namespace

Component::~Component() {
  if (!anchored_) return;
  detail::Anchor* anchor = Anchors().Remove(this);
  anchor->alive = false;
  detail::Anchor::Release(anchor);
}

detail::Anchor& Component::anchor() const {
  if (anchored_) return *Anchors().Find(this);
  auto* anchor = new detail::Anchor;
  anchor->alive = !destroyed_;
  Anchors().Insert(this, anchor);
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
