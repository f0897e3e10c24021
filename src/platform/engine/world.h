#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/component.h"
#include "platform/engine/component_pool.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"

namespace platform::engine {

// Places in the frame where other libraries plug in their work (the widget toolkit's input, the
// tweens).
enum class FramePhase { kInput, kTweens };

// The progress of an asynchronous scene load.
struct SceneLoad {
  std::string name;
  float progress = 0;  // 0 .. 1
  bool done = false;
  bool failed = false;  // no scene of that name
  // Run once when the new scene is in place (or the load failed).
  std::function<void()> on_done;
};

// The scene tree and everything that runs it: the frame loop, the clock, routines and delayed
// calls, templates and scenes, resources, the random source and the application.
//
// One frame (RunFrame), always in this order:
//   1. the clock moves (scaled by the time scale)
//   2. input                       (FramePhase::kInput hooks)
//   3. Start of newly enabled components, then Update
//   4. routines whose wait is over are resumed
//   5. delayed calls that are due
//   6. tweens                      (FramePhase::kTweens hooks)
//   7. LateUpdate
//   8. a pending scene load moves on (and switches scenes when ready)
//   9. objects and components destroyed during the frame are freed (OnDestroy first)
//
// Everything runs on the main thread. The newest live world is World::Current().
class World {
 public:
  explicit World(std::shared_ptr<RealClock> real_clock = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  // --- Objects ---
  // A new active object at the top level (parent nullptr) or as the last child of `parent`.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  std::vector<Object*> top_level() const;
  // With a '/', a path from the top level ("Canvas/Popup"); otherwise the first active object of
  // that name, depth first through the top level in order.
  Object* Find(std::string_view name_or_path) const;
  // Detaches the object from its parent at once (counts and layouts see it gone), runs the hide
  // callbacks, stops its routines and delayed calls; every Ref to it and to its subtree reads
  // empty. The memory is freed at the end of the frame, so handlers on the stack finish safely.
  void Destroy(Object* object);
  void Destroy(Component* component);
  // Keeps a top-level object (and its subtree) through scene loads.
  void MarkSurvivesSceneLoad(Object& object);

  // --- Templates and scenes ---
  Resources& resources() { return resources_; }
  // Builds the template under `parent` (top level when nullptr); the copy takes the template's
  // name. nullptr (and a log line) when no template has that name.
  Object* Instantiate(std::string_view template_name, Object* parent = nullptr);
  // As above, then places the copy: local position, and local scale where a zero scale (by the
  // engine's vector equality) means one. Placement happens before the copy's hooks run.
  Object* Instantiate(std::string_view template_name, Object* parent, Vec3 scale,
                      Vec3 local_position);
  // Scenes are templates. The load moves on during the next frames; when it completes, every
  // top-level object not marked to survive is destroyed and the scene's template is instantiated
  // at the top level.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string scene_name);
  const std::string& active_scene() const { return active_scene_; }
  // Frames a load takes before the switch (progress moves in equal steps); at least 1.
  void set_scene_load_frames(int frames) { scene_load_frames_ = frames < 1 ? 1 : frames; }

  // --- Frame ---
  // Runs one frame of `unscaled_dt` seconds (see the order above).
  void RunFrame(double unscaled_dt);
  bool in_frame() const { return in_frame_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  int AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(int id);

  // --- Application ---
  Application& application() { return application_; }
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  Random& random() { return *random_; }
  void set_random(std::unique_ptr<Random> random);

  // A per-world service, made on first use as T(World&) and destroyed with the world after its
  // objects (the tween runner is one). Keyed by the type's own key object, as component pools
  // are, not by std::type_index: under clang with libstdc++ two types of one name in anonymous
  // namespaces of different files compare equal there.
  template <typename T>
  T& Service() {
    const detail::TypeKey* key = &detail::kTypeKey<T>;
    auto it = services_.find(key);
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    auto owned = std::make_unique<T>(*this);
    T* raw = owned.get();
    services_.emplace(key,
                      ServiceHolder(owned.release(), [](void* p) { delete static_cast<T*>(p); }));
    service_order_.push_back(key);
    return *raw;
  }

  // Change counts of the tree, for readers that keep what they found in it between frames: the
  // structure's changes whenever an object is made, attached, moved, reordered, renamed or
  // destroyed; the components' whenever a component is added or destroyed; the activity's
  // whenever an object becomes active or inactive in the hierarchy.
  uint64_t structure_version() const { return structure_version_; }
  uint64_t component_version() const { return component_version_; }
  uint64_t activity_version() const { return activity_version_; }
  // The content's whenever what a component shows or holds changes: a label's text, a sprite's
  // or picture's name, an input's or toggle's value, a component enabled or disabled.
  uint64_t content_version() const { return content_version_; }
  void NoteContentChange() { ++content_version_; }
  // Moves whenever any of the four does (each only grows): a reader that depends on the tree and
  // what it shows, not on where things are, need not look again while this stands.
  uint64_t change_version() const {
    return structure_version_ + component_version_ + activity_version_ + content_version_;
  }

  // Counts, for tests and benchmarks.
  size_t running_routine_count() const;
  size_t pending_invoke_count() const;

 private:
  friend class Object;
  friend class Component;
  friend class RoutineHandle;
  friend class Routine;
  friend struct WaitAwaiter;

  struct Invocation {
    Component* host;
    std::string name;
    double due;
    double repeat;  // < 0: once
    uint64_t frame;
    std::function<void()> call;
    bool dead = false;
  };
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  using ServiceHolder = std::unique_ptr<void, void (*)(void*)>;

  // Components in the order they joined, each knowing its slot: leaving empties the slot, and
  // the list closes up in one pass once holes are half of it, so joining and leaving are O(1)
  // amortized whatever the size of the world. Loops skip the empty slots.
  class SlotList {
   public:
    using SlotFn = int& (*)(Component&);
    explicit SlotList(SlotFn slot) : slot_(slot) {}
    void Add(Component& c);
    void Remove(Component& c);
    // A loop over `items` runs between these. Items that join meanwhile are held aside and join
    // at the end of the outermost loop, so `items` keeps its memory and a loop may keep a
    // pointer into it.
    void BeginLoop() { ++iterating_; }
    void EndLoop();
    // Closes up when worth it (never during a loop over the list).
    void MaybeCompact();
    std::vector<Component*> items;
    // A position that moves with its item when the list closes up (the live list's start mark).
    size_t mark = 0;

   private:
    SlotFn slot_;
    int iterating_ = 0;
    std::vector<Component*> joining_;  // joined during a loop; slot = items.size() + index
    size_t holes_ = 0;
    size_t first_hole_ = 0;  // slots before it are full: closing up starts here
  };
  static int& LiveSlot(Component& c) { return c.live_index_; }
  static int& UpdateSlot(Component& c) { return c.update_index_; }
  static int& LateUpdateSlot(Component& c) { return c.anchor().late_update_index; }
  // Destroying a world with components still alive leaves their pools to them.
  struct ComponentPools {
    ComponentPools() = default;
    ComponentPools(const ComponentPools&) = delete;
    ComponentPools& operator=(const ComponentPools&) = delete;
    ~ComponentPools();
    std::unordered_map<const detail::TypeKey*, std::unique_ptr<detail::ComponentPool>> by_type;
  };

  // Live components (application events); those of them with an Update and a LateUpdate.
  void AddLive(Component& c);
  void RemoveLive(Component& c);
  // Puts a live, started component on the update lists it belongs to (once).
  void JoinUpdates(Component& c);
  // The default Update / LateUpdate ran: off that list.
  void LeaveUpdates(Component& c, bool late);
  void RunStarts();
  void RunUpdates(bool late);
  void RunHooks(FramePhase phase);

  RoutineHandle StartRoutine(Component& host, Routine routine);
  void ResumeRoutine(const std::shared_ptr<detail::RoutineState>& state);
  void StopRoutine(detail::RoutineState& state);
  void FreeRoutine(detail::RoutineState& state);
  void StopRoutinesOf(Component& host);
  void StopRoutinesOf(detail::Anchor& anchor);
  // Closes up the routine list's empty slots (never during a loop over it).
  void CompactRoutines();
  void RunRoutines();

  void AddInvoke(Component& host, std::string name, double delay, double repeat,
                 std::function<void()> call);
  void CancelInvokes(Component& host, std::string_view name, bool all);
  void CancelInvokes(Component& host, detail::Anchor& anchor, std::string_view name, bool all);
  bool HasInvoke(const Component& host, std::string_view name, bool all) const;
  void RunInvokes();

  detail::ComponentPool* ComponentPoolFor(const detail::TypeKey* type, size_t size,
                                          size_t alignment);

  void AdvanceSceneLoad();
  void FlushDestroyed();
  template <typename Fn>
  void ForEachLive(Fn fn);

  // Declared first: destroyed after every component.
  ComponentPools component_pools_;
  Clock clock_;
  Application application_;
  Resources resources_;
  std::unique_ptr<Random> random_;
  ChildList top_level_;
  std::vector<std::unique_ptr<Object>> dead_objects_;
  std::vector<std::unique_ptr<Component>> dead_components_;
  // Components join the live list when enabled: those from its mark on have not been looked at
  // by RunStarts yet, which makes the list the start queue too.
  SlotList live_{&LiveSlot};
  SlotList updates_{&UpdateSlot};
  SlotList late_updates_{&LateUpdateSlot};
  // Running routines in start order. A routine leaves its slot empty as it is freed, so that
  // nothing reads it again; the list closes up after each pass over it, or outside a pass once
  // the empty slots are half of it.
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
  size_t routine_holes_ = 0;
  int routines_iterating_ = 0;
  std::vector<Invocation> invokes_;
  int invokes_iterating_ = 0;
  std::vector<Hook> hooks_;
  int next_hook_id_ = 1;
  std::shared_ptr<SceneLoad> scene_load_;
  int scene_load_step_ = 0;
  int scene_load_frames_ = 2;
  std::string active_scene_;
  bool in_frame_ = false;
  bool tearing_down_ = false;
  uint64_t structure_version_ = 0;
  uint64_t component_version_ = 0;
  uint64_t activity_version_ = 0;
  uint64_t content_version_ = 0;
  std::unordered_map<const detail::TypeKey*, ServiceHolder> services_;
  std::vector<const detail::TypeKey*> service_order_;
};

}  // namespace platform::engine
