#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace platform::engine {

class Object;
class World;

namespace detail {
class ComponentPool;
// One per component type: its address tells a component's concrete type without RTTI.
struct TypeKey {};
template <typename T>
inline constexpr TypeKey kTypeKey{};
}  // namespace detail

// A behaviour attached to an object. Hooks, in the order they come:
//   Awake      once, when the object is first active in the hierarchy (at once when it already is)
//   OnEnable   each time the component becomes enabled on an active object (inside SetActive)
//   Start      once, at the start of the first frame in which it is enabled, before its Update
//   Update / LateUpdate   every frame while enabled on an active object
//   OnDisable  each time it stops being so (inside SetActive, set_enabled or Destroy)
//   OnDestroy  at the end of the frame in which it or its object was destroyed (if Awake ran)
// and the application's OnApplicationPause / OnApplicationFocus / OnApplicationQuit.
class Component {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();
  // Destroys the component and gives its memory back to the pool of its type it was made in
  // (Object::AddComponent), or to the heap.
  static void operator delete(Component* component, std::destroying_delete_t);

  // The owning object (it outlives its components).
  Object& object() const { return *object_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled on an object that is active in the hierarchy (its hooks are running).
  bool is_active_and_enabled() const { return live_; }
  bool destroyed() const { return destroyed_; }

  template <typename T>
  T* GetComponent() const;

  // Shared with the Refs to this component (see Ref); made on the first one.
  detail::Anchor& anchor() const;

  // Routines run on behalf of this component while its object is active: the body runs at once
  // up to its first wait; nothing starts on an inactive object (the handle is empty).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed calls by name, in scaled seconds, cancelled when the component is destroyed. They
  // keep running while the object is inactive.
  void Invoke(std::string name, double delay, std::function<void()> call);
  // Calls after `delay`, then every `rate` seconds (at most once a frame).
  void InvokeRepeating(std::string name, double delay, double rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

 protected:
  Component() = default;

  // Tells the world that what this component shows or holds changed (World::content_version).
  void NoteContentChange();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The default Update and LateUpdate take the component off the frame's lists: a component
  // that does not override them costs nothing per frame.
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class World;

  // Brings the live state (OnEnable/OnDisable, the update list) in line with enabled, active and
  // destroyed; runs Awake the first time the object is active.
  void Refresh();
  // Every Ref reads empty from now on.
  void Kill();
  // The anchor where one was made (it holds the counters the world keeps for this component).
  detail::Anchor* cold() const { return anchored_ ? &anchor() : nullptr; }

  // The frame reads every live component with an Update each frame, so only what the frame and
  // the common paths need lives here: 40 bytes with the vtable pointer, so that a small component
  // and its fields fit in one cache line with room to spare, and 100,000 of them in the cache. The
  // anchor of a component someone refers to is found by its address (see anchor()); it also keeps
  // the rarely used counters and the late-update slot.
  bool enabled_ : 1 = true;
  bool awoken_ : 1 = false;
  bool live_ : 1 = false;
  bool started_ : 1 = false;
  bool destroyed_ : 1 = false;
  bool destroy_hook_run_ : 1 = false;
  bool no_update_ : 1 = false;       // the default Update ran
  bool no_late_update_ : 1 = false;  // LateUpdate is the default one
  mutable bool anchored_ : 1 = false;
  int live_index_ = -1;
  Object* object_ = nullptr;
  // Where its memory came from, which also tells its type (null: the heap, type unknown).
  detail::ComponentPool* pool_ = nullptr;
  int update_index_ = -1;
};

}  // namespace platform::engine

// Object is needed by the template members above; including it here lets users include either.
#include "platform/engine/object.h"  // IWYU pragma: export
