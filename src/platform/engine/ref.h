#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace platform::engine {

namespace detail {

struct RoutineState;

// Shared by an object (or component) and every Ref to it; cleared when the target is destroyed.
// Made on first use, so what nobody refers to costs nothing extra; freed when the
// target and the last Ref are gone. A component also keeps its rarely used state here (its
// place in the late-update list, its routines and its delayed-call count), so that the component
// itself, read by every frame, stays small.
struct Anchor {
  std::atomic<uint32_t> refs{1};  // the target's own, and one per Ref
  bool alive = true;
  int late_update_index = -1;
  int routine_count = 0;
  int invoke_count = 0;
  // The component's running routines, oldest first (see RoutineState).
  RoutineState* first_routine = nullptr;
  RoutineState* last_routine = nullptr;

  void Retain() { refs.fetch_add(1, std::memory_order_relaxed); }
  static void Release(Anchor* anchor) {
    if (anchor && anchor->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete anchor;
  }
};

// Base of the objects a Ref can point to: the anchor's pointer sits in the object. (A component,
// read by every frame, finds its anchor by its address instead: see Component::anchor.)
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() {
    Kill();
    Anchor::Release(anchor_);
  }

  // Made on first use; one made after the target's destruction began reads as dead at once.
  Anchor& anchor() const {
    if (!anchor_) {
      anchor_ = new Anchor;
      anchor_->alive = !dead_;
    }
    return *anchor_;
  }

 protected:
  // Every Ref reads empty from now on.
  void Kill() {
    dead_ = true;
    if (anchor_) anchor_->alive = false;
  }
  bool dead() const { return dead_; }
  Anchor* anchor_if_made() const { return anchor_; }

 private:
  mutable Anchor* anchor_ = nullptr;
  // Last: a derived class's first members fill the padding after it.
  bool dead_ = false;
};

}  // namespace detail

// A weak handle to an object or a component: reads as empty (nullptr) from the moment its target
// is destroyed, so it is safe to keep across frames and events.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT: implicit, like a pointer
  Ref(T* target) : ptr_(target) {  // NOLINT: implicit, like a pointer
    if (target) {
      anchor_ = &target->anchor();
      anchor_->Retain();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  Ref(const Ref& other) : ptr_(other.ptr_), anchor_(other.anchor_) {
    if (anchor_) anchor_->Retain();
  }
  Ref(Ref&& other) noexcept : ptr_(other.ptr_), anchor_(other.anchor_) {
    other.ptr_ = nullptr;
    other.anchor_ = nullptr;
  }
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT
      : ptr_(other.get()) {
    // A target already gone is never converted (a virtual base would be read from it).
    if (ptr_) {
      anchor_ = other.anchor_;
      anchor_->Retain();
    }
  }
  Ref& operator=(Ref other) noexcept {
    std::swap(ptr_, other.ptr_);
    std::swap(anchor_, other.anchor_);
    return *this;
  }
  ~Ref() { detail::Anchor::Release(anchor_); }

  T* get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  // The target as another type (dynamic_cast); empty when the target is gone or of another type.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  template <typename U>
  friend class Ref;
  T* ptr_ = nullptr;
  detail::Anchor* anchor_ = nullptr;
};

}  // namespace platform::engine
