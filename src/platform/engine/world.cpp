#include "platform/engine/world.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine/log.h"

namespace platform::engine {
namespace {

// Clock values are sums of frame deltas; a wait is over once the clock is within this of its end.
constexpr double kTimeEpsilon = 1e-6;

// The frame reads a component's first bytes; a small component fits one cache line.
static_assert(sizeof(Component) <= 40, "the frame's share of a component outgrew its budget");

// Live worlds, newest last; the newest is the current one, whatever order they die in.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}

}  // namespace

World::World(std::shared_ptr<RealClock> real_clock)
    : clock_(std::move(real_clock)), random_(std::make_unique<Random>()) {
  LiveWorlds().push_back(this);
}

World::~World() {
  tearing_down_ = true;
  // Scene objects first (their hooks may still use services), then the services, newest first.
  while (!top_level_.empty()) Destroy(top_level_.back());
  FlushDestroyed();
  ++routines_iterating_;  // the list keeps its slots while this walks it
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (detail::RoutineState* state = routines_[i].get()) FreeRoutine(*state);
  }
  routines_.clear();
  invokes_.clear();
  hooks_.clear();
  while (!service_order_.empty()) {
    auto key = service_order_.back();
    service_order_.pop_back();
    services_.erase(key);
  }
  std::erase(LiveWorlds(), this);
}

World& World::Current() {
  assert(!LiveWorlds().empty() && "no World exists");
  return *LiveWorlds().back();
}

World* World::CurrentOrNull() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

// --- Objects ---

Object& World::CreateObject(std::string name, Object* parent) {
  if (parent) return parent->AddChild(std::move(name));
  auto owned = std::make_unique<Object>(Object::Passkey(), *this, std::move(name));
  Object& object = *owned;
  object.top_level_ = true;
  top_level_.push_back(std::move(owned));
  ++structure_version_;
  object.RefreshActive();
  return object;
}

std::vector<Object*> World::top_level() const {
  std::vector<Object*> out;
  out.reserve(top_level_.size());
  for (auto& o : top_level_) out.push_back(o.get());
  return out;
}

namespace {

Object* FindActiveByName(Object& at, std::string_view name) {
  if (!at.active_in_hierarchy()) return nullptr;
  if (at.name() == name) return &at;
  Object* found = nullptr;
  at.ForEachChild([&](Object& child) {
    if (!found) found = FindActiveByName(child, name);
  });
  return found;
}

}  // namespace

Object* World::Find(std::string_view name_or_path) const {
  if (name_or_path.find('/') != std::string_view::npos) {
    std::string_view path = name_or_path;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (auto& o : top_level_) {
      if (o->name() != first) continue;
      if (Object* found = o->Find(rest)) return found;
    }
    return nullptr;
  }
  for (auto& o : top_level_) {
    if (Object* found = FindActiveByName(*o, name_or_path)) return found;
  }
  return nullptr;
}

namespace {

template <typename Fn>
void ForEachInSubtree(Object& o, Fn&& fn) {
  fn(o);
  for (int i = 0; i < o.child_count(); ++i) ForEachInSubtree(*o.GetChild(i), fn);
}

}  // namespace

void World::Destroy(Object* object) {
  if (!object || object->destroyed()) return;
  // Refs read empty from here on, and handlers see the whole subtree as destroyed.
  object->MarkDestroyed();
  std::unique_ptr<Object> owned = object->Detach();
  // Hide callbacks, routines stopped (a template root being built has no owner list: it is freed
  // by whoever builds it, but still goes through the same hooks).
  object->RefreshActive();
  ForEachInSubtree(*object, [this](Object& o) {
    for (auto& c : o.components_) {
      // A component without an anchor has neither routines nor delayed calls.
      if (detail::Anchor* anchor = c->cold()) {
        StopRoutinesOf(*anchor);
        CancelInvokes(*c, *anchor, {}, true);
      }
    }
  });
  if (owned) dead_objects_.push_back(std::move(owned));
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  component->destroyed_ = true;
  ++component_version_;
  component->Kill();
  component->Refresh();
  if (detail::Anchor* anchor = component->cold()) {
    StopRoutinesOf(*anchor);
    CancelInvokes(*component, *anchor, {}, true);
  }
  Object& owner = component->object();
  auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                         [component](auto& c) { return c.get() == component; });
  if (it == owner.components_.end()) return;
  if (owner.destroyed()) return;  // freed with its object
  dead_components_.push_back(std::move(*it));
  owner.components_.erase(it);
}

World::ComponentPools::~ComponentPools() {
  for (auto& [type, pool] : by_type) detail::ComponentPool::Abandon(std::move(pool));
}

detail::ComponentPool* World::ComponentPoolFor(const detail::TypeKey* type, size_t size,
                                               size_t alignment) {
  auto& pool = component_pools_.by_type[type];
  if (!pool) pool = std::make_unique<detail::ComponentPool>(type, size, alignment);
  return pool.get();
}

void World::MarkSurvivesSceneLoad(Object& object) {
  if (object.parent()) {
    LogWarning("engine",
               "only a top-level object can survive scene loads: '" + object.path() + "'");
    return;
  }
  object.survives_scene_load_ = true;
}

void World::FlushDestroyed() {
  while (!dead_objects_.empty() || !dead_components_.empty()) {
    auto objects = std::move(dead_objects_);
    auto components = std::move(dead_components_);
    dead_objects_.clear();
    dead_components_.clear();
    for (auto& c : components) {
      if (c->awoken_ && !c->destroy_hook_run_) {
        c->destroy_hook_run_ = true;
        c->OnDestroy();
      }
    }
    for (auto& o : objects) {
      ForEachInSubtree(*o, [](Object& each) {
        for (auto& c : each.components_) {
          if (c->awoken_ && !c->destroy_hook_run_) {
            c->destroy_hook_run_ = true;
            c->OnDestroy();
          }
        }
      });
    }
    // Anything attached to the dying trees during OnDestroy goes with them, its Refs cleared by
    // the destructors.
    components.clear();
    objects.clear();
  }
}

// --- Templates and scenes ---

Object* World::Instantiate(std::string_view template_name, Object* parent) {
  return Instantiate(template_name, parent, Vec3::One(), Vec3::Zero());
}

Object* World::Instantiate(std::string_view template_name, Object* parent, Vec3 scale,
                           Vec3 local_position) {
  const TemplateFn* fn = resources_.FindTemplate(template_name);
  if (!fn) {
    LogError("engine", "no template named '" + std::string(template_name) + "'");
    return nullptr;
  }
  if (parent && parent->destroyed()) {
    LogWarning("engine", "Instantiate of '" + std::string(template_name) +
                             "' under a destroyed parent ignored");
    return nullptr;
  }
  // Copy the builder: it may register templates itself.
  TemplateFn builder = *fn;
  auto owned = std::make_unique<Object>(Object::Passkey(), *this, std::string(template_name));
  Object& root = *owned;
  TemplateBuilder b(root);
  builder(b);
  b.ResolveWires(template_name);
  if (root.destroyed()) {
    dead_objects_.push_back(std::move(owned));  // destroyed by its own builder
    return nullptr;
  }
  if (ApproximatelyEqual(scale, Vec3::Zero())) scale = Vec3::One();
  if (!(scale == Vec3::One())) root.set_local_scale(Scale(root.local_scale(), scale));
  if (!(local_position == Vec3::Zero())) root.set_local_position(local_position);
  // Attaching makes the tree active: Awake and OnEnable run now, after the wiring.
  ++structure_version_;
  if (parent && !parent->destroyed()) {
    root.parent_ = parent;
    root.layer_ = parent->layer_;
    parent->children_.push_back(std::move(owned));
  } else {
    root.top_level_ = true;
    top_level_.push_back(std::move(owned));
  }
  root.RefreshActive();
  return &root;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string scene_name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(scene_name);
  if (scene_load_ && !scene_load_->done) {
    LogWarning("engine", "scene load '" + scene_load_->name + "' replaced by '" + load->name + "'");
  }
  scene_load_ = load;
  scene_load_step_ = 0;
  return load;
}

void World::AdvanceSceneLoad() {
  if (!scene_load_ || scene_load_->done) return;
  std::shared_ptr<SceneLoad> load = scene_load_;
  ++scene_load_step_;
  if (scene_load_step_ < scene_load_frames_) {
    load->progress = static_cast<float>(scene_load_step_) / static_cast<float>(scene_load_frames_);
    return;
  }
  if (!resources_.HasTemplate(load->name)) {
    LogError("engine", "no scene named '" + load->name + "'");
    load->failed = true;
  } else {
    std::vector<Object*> leaving;
    for (auto& o : top_level_) {
      if (!o->survives_scene_load_) leaving.push_back(o.get());
    }
    for (Object* o : leaving) Destroy(o);
    active_scene_ = load->name;
    Instantiate(load->name, nullptr);
  }
  load->progress = 1;
  load->done = true;
  if (scene_load_ == load) scene_load_.reset();
  if (load->on_done) load->on_done();
}

// --- Frame ---

int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  int id = next_hook_id_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void World::RemoveFrameHook(int id) {
  for (auto& h : hooks_) {
    if (h.id == id) h.fn = nullptr;
  }
}

void World::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // a hook may add or remove hooks
    fn();
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void World::RunFrame(double unscaled_dt) {
  in_frame_ = true;
  clock_.BeginFrame(unscaled_dt);
  RunHooks(FramePhase::kInput);
  RunStarts();
  RunUpdates(false);
  RunRoutines();
  RunInvokes();
  RunHooks(FramePhase::kTweens);
  RunUpdates(true);
  AdvanceSceneLoad();
  FlushDestroyed();
  in_frame_ = false;
}

void World::SlotList::Add(Component& c) {
  if (iterating_ > 0) {
    slot_(c) = static_cast<int>(items.size() + joining_.size());
    joining_.push_back(&c);
    return;
  }
  slot_(c) = static_cast<int>(items.size());
  items.push_back(&c);
}

void World::SlotList::Remove(Component& c) {
  int& slot_ref = slot_(c);
  const int slot = slot_ref;
  if (slot < 0) return;
  slot_ref = -1;
  if (static_cast<size_t>(slot) >= items.size()) {
    joining_[static_cast<size_t>(slot) - items.size()] = nullptr;
    return;
  }
  items[static_cast<size_t>(slot)] = nullptr;
  if (holes_ == 0 || static_cast<size_t>(slot) < first_hole_)
    first_hole_ = static_cast<size_t>(slot);
  ++holes_;
  MaybeCompact();
}

void World::SlotList::EndLoop() {
  if (--iterating_ > 0) return;
  for (Component* c : joining_) {
    if (!c) continue;  // joined and left during the loop
    slot_(*c) = static_cast<int>(items.size());
    items.push_back(c);
  }
  joining_.clear();
  MaybeCompact();
}

void World::SlotList::MaybeCompact() {
  // Closing up costs the whole list, so it waits until holes are half of it: a toggle or a
  // destroy of n components costs O(n), not O(n * live).
  if (iterating_ > 0 || holes_ == 0 || holes_ * 2 < items.size()) return;
  size_t out = first_hole_;
  const bool mark_moves = mark >= first_hole_;
  for (size_t i = first_hole_; i < items.size(); ++i) {
    if (i == mark) mark = out;
    Component* c = items[i];
    if (!c) continue;
    slot_(*c) = static_cast<int>(out);
    items[out++] = c;
  }
  if (mark_moves && mark >= items.size()) mark = out;
  items.resize(out);
  holes_ = 0;
  first_hole_ = 0;
}

void World::AddLive(Component& c) {
  live_.Add(c);
  // One that has not started joins the update lists after its Start (RunStarts).
  if (c.started_) JoinUpdates(c);
}

void World::JoinUpdates(Component& c) {
  if (!c.no_update_ && c.update_index_ < 0) updates_.Add(c);
  if (!c.no_late_update_) {
    const detail::Anchor* cold = c.cold();
    if (!cold || cold->late_update_index < 0) late_updates_.Add(c);
  }
}

void World::LeaveUpdates(Component& c, bool late) { (late ? late_updates_ : updates_).Remove(c); }

void World::RemoveLive(Component& c) {
  live_.Remove(c);
  updates_.Remove(c);
  // Only a component that joined the late list has an index there (kept in its anchor).
  if (!c.no_late_update_ && c.cold()) late_updates_.Remove(c);
}

void World::RunStarts() {
  // Components that joined the live list since the last call, in the order they joined; one
  // that left before its Start left the list too, and one that joins during a Start waits for
  // the next frame.
  live_.BeginLoop();
  const size_t end = live_.items.size();
  Component* const* items = live_.items.data();
  for (size_t i = live_.mark; i < end; ++i) {
    Component* c = items[i];
    if (c && c->live_ && !c->started_) {
      c->started_ = true;
      c->Start();
      // Unless Start took it out of the live list (or it left and came back, joining then).
      if (c->live_) JoinUpdates(*c);
    }
  }
  live_.mark = end;
  live_.EndLoop();
}

void World::RunUpdates(bool late) {
  SlotList& list = late ? late_updates_ : updates_;
  list.BeginLoop();
  // Everything on the list is live and started, and the default hooks take themselves off it,
  // so the loop reads nothing of a component before its call. Nothing joins the list's memory
  // during the loop, so the loop keeps its pointer into it: reloading it after every call (the
  // call might have moved it) made 100,000 components cost up to twice as much, as the load
  // then waits on the stores of the call before it.
  const size_t n = list.items.size();
  Component* const* items = list.items.data();
  for (size_t i = 0; i < n; ++i) {
    Component* c = items[i];
    if (!c) continue;
    if (late) {
      c->LateUpdate();
    } else {
      c->Update();
    }
  }
  list.EndLoop();
}

template <typename Fn>
void World::ForEachLive(Fn fn) {
  live_.BeginLoop();
  const size_t n = live_.items.size();
  Component* const* items = live_.items.data();
  for (size_t i = 0; i < n; ++i) {
    if (Component* c = items[i]) fn(*c);
  }
  live_.EndLoop();
}

// --- Application ---

void World::SendApplicationPause(bool paused) {
  application_.paused_ = paused;
  ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
  application_.focused_ = focused;
  ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
  ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void World::set_random(std::unique_ptr<Random> random) {
  random_ = random ? std::move(random) : std::make_unique<Random>();
}

// --- Routines ---

RoutineHandle World::StartRoutine(Component& host, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (host.destroyed_ || !host.object().active_in_hierarchy() || tearing_down_) {
    h.destroy();
    LogDebug("engine", "routine not started: '" + host.object().name() + "' is inactive");
    return {};
  }
  std::shared_ptr<detail::RoutineState> state = detail::MakeRoutineState();
  state->world = this;
  state->host = &host;
  state->root = h;
  state->current = h;
  h.promise().state = state.get();
  detail::Anchor& anchor = host.anchor();
  state->anchor = &anchor;
  ++anchor.routine_count;
  state->host_prev = anchor.last_routine;
  if (anchor.last_routine) {
    anchor.last_routine->host_next = state.get();
  } else {
    anchor.first_routine = state.get();
  }
  anchor.last_routine = state.get();
  // The list grows only here: closing it up here keeps it within twice the running routines
  // between frames.
  if (routine_holes_ * 2 >= routines_.size()) CompactRoutines();
  state->slot = routines_.size();
  routines_.push_back(state);
  ResumeRoutine(state);
  return RoutineHandle(state);
}

void World::ResumeRoutine(const std::shared_ptr<detail::RoutineState>& state) {
  detail::RoutineState& s = *state;
  s.wait = detail::WaitKind::kNone;
  s.predicate = nullptr;
  s.running = true;
  s.current.resume();
  s.running = false;
  if (s.stopped || s.root.done()) FreeRoutine(s);
}

void World::StopRoutine(detail::RoutineState& state) {
  if (state.done) return;
  state.stopped = true;
  // A routine stopping itself (or stopped from a call made by its own step) is freed when its
  // step returns.
  if (!state.running) FreeRoutine(state);
}

void World::FreeRoutine(detail::RoutineState& state) {
  if (state.done) return;
  state.done = true;
  state.stopped = true;
  state.predicate = nullptr;
  if (detail::Anchor* anchor = state.anchor) {
    --anchor->routine_count;
    (state.host_prev ? state.host_prev->host_next : anchor->first_routine) = state.host_next;
    (state.host_next ? state.host_next->host_prev : anchor->last_routine) = state.host_prev;
    state.host_prev = state.host_next = nullptr;
  }
  // Destroying the outer frame destroys the sub-routines it is awaiting.
  std::coroutine_handle<> root = state.root;
  state.root = {};
  state.current = {};
  if (root) root.destroy();
  // Off the list (its slot read after the frames, which may have started routines): nothing
  // visits it again, and a handle's lock or a caller's copy is all that may keep it now.
  std::shared_ptr<detail::RoutineState> owned = std::move(routines_[state.slot]);
  ++routine_holes_;
}

void World::StopRoutinesOf(Component& host) {
  if (detail::Anchor* anchor = host.cold()) StopRoutinesOf(*anchor);
}

void World::StopRoutinesOf(detail::Anchor& anchor) {
  // A stop frees the routine (unless a step of it is on the stack), which takes it off the list,
  // and freeing its frames may stop or start others of this host: look again from the front
  // after each, past those already asked to stop. A routine started meanwhile is stopped too.
  detail::RoutineState* state = anchor.first_routine;
  while (state) {
    if (state->stopped) {
      state = state->host_next;
      continue;
    }
    StopRoutine(*state);
    state = anchor.first_routine;
  }
}

void World::CompactRoutines() {
  if (routines_iterating_ > 0 || routine_holes_ == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (!routines_[i]) continue;
    if (i != out) {
      routines_[i]->slot = out;
      routines_[out] = std::move(routines_[i]);
    }
    ++out;
  }
  routines_.resize(out);
  routine_holes_ = 0;
}

void World::RunRoutines() {
  ++routines_iterating_;
  const uint64_t frame = clock_.frame_count();
  // Routines started during the pass wait for the next frame.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    // A slot read again on each turn: a step may start routines (the list may move) and free
    // others (their slots empty).
    detail::RoutineState* state = routines_[i].get();
    if (!state) continue;
    detail::RoutineState& s = *state;
    if (s.running || s.suspended_frame >= frame) continue;
    bool ready = false;
    switch (s.wait) {
      case detail::WaitKind::kNone:
      case detail::WaitKind::kNextFrame:
        ready = true;
        break;
      case detail::WaitKind::kScaled:
        ready = clock_.time() >= s.until - kTimeEpsilon;
        break;
      case detail::WaitKind::kRealtime:
        ready = clock_.realtime_since_startup() >= s.until - kTimeEpsilon;
        break;
      case detail::WaitKind::kUntil:
        if (s.predicate) {
          // The predicate may stop its own routine, which would free it.
          std::shared_ptr<detail::RoutineState> keep = routines_[i];
          ready = s.predicate() && !s.done;
        } else {
          ready = true;
        }
        break;
    }
    if (!ready) continue;
    // Held through the step, which may stop the routine and so empty its slot.
    std::shared_ptr<detail::RoutineState> keep = routines_[i];
    ResumeRoutine(keep);
  }
  --routines_iterating_;
  CompactRoutines();
}

size_t World::running_routine_count() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return s && !s->done; }));
}

// --- Delayed calls ---

void World::AddInvoke(Component& host, std::string name, double delay, double repeat,
                      std::function<void()> call) {
  if (host.destroyed_ || !call) return;
  if (delay < 0) delay = 0;
  invokes_.push_back({&host, std::move(name), clock_.time() + delay, repeat, clock_.frame_count(),
                      std::move(call)});
  ++host.anchor().invoke_count;
}

void World::CancelInvokes(Component& host, std::string_view name, bool all) {
  if (detail::Anchor* anchor = host.cold()) CancelInvokes(host, *anchor, name, all);
}

void World::CancelInvokes(Component& host, detail::Anchor& anchor, std::string_view name,
                          bool all) {
  if (anchor.invoke_count == 0) return;
  for (auto& inv : invokes_) {
    if (inv.dead || inv.host != &host || (!all && inv.name != name)) continue;
    inv.dead = true;
    inv.call = nullptr;
    --anchor.invoke_count;
  }
}

bool World::HasInvoke(const Component& host, std::string_view name, bool all) const {
  if (!host.cold() || host.cold()->invoke_count == 0) return false;
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& inv) {
    return !inv.dead && inv.host == &host && (all || inv.name == name);
  });
}

void World::RunInvokes() {
  if (invokes_.empty()) return;
  ++invokes_iterating_;
  const uint64_t frame = clock_.frame_count();
  const double now = clock_.time();
  std::vector<size_t> due;
  for (size_t i = 0; i < invokes_.size(); ++i) {
    const Invocation& inv = invokes_[i];
    if (!inv.dead && inv.frame < frame && now >= inv.due - kTimeEpsilon) due.push_back(i);
  }
  std::stable_sort(due.begin(), due.end(),
                   [this](size_t a, size_t b) { return invokes_[a].due < invokes_[b].due; });
  for (size_t i : due) {
    Invocation& inv = invokes_[i];
    if (inv.dead) continue;  // cancelled by an earlier call this frame
    std::function<void()> call;
    if (inv.repeat >= 0) {
      call = inv.call;
      // At most one call a frame: a rate shorter than a frame does not pile up calls.
      inv.due = inv.repeat > 0 ? inv.due + inv.repeat : now;
      if (inv.repeat > 0 && inv.due <= now + kTimeEpsilon) inv.due = now + inv.repeat;
      inv.frame = frame;
    } else {
      call = std::move(inv.call);
      inv.dead = true;
      --inv.host->anchor().invoke_count;
    }
    call();  // may add (invalidating `inv`) or cancel invocations
  }
  --invokes_iterating_;
  if (invokes_iterating_ == 0) std::erase_if(invokes_, [](const Invocation& i) { return i.dead; });
}

size_t World::pending_invoke_count() const {
  return static_cast<size_t>(
      std::count_if(invokes_.begin(), invokes_.end(), [](const Invocation& i) { return !i.dead; }));
}

}  // namespace platform::engine
