#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform::engine {

namespace detail {

// Shared by an object (or component) and every Ref to it; cleared when the target is destroyed.
struct Anchor {
  bool alive = true;
};

// Base of everything a Ref can point to. The anchor is made on the first Ref only, so objects
// nobody refers to cost nothing extra.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { Kill(); }

  const std::shared_ptr<Anchor>& anchor() const {
    if (!anchor_) {
      anchor_ = std::make_shared<Anchor>();
      anchor_->alive = !dead_;
    }
    return anchor_;
  }

 protected:
  // Every Ref reads empty from now on.
  void Kill() {
    dead_ = true;
    if (anchor_) anchor_->alive = false;
  }
  bool dead() const { return dead_; }

 private:
  mutable std::shared_ptr<Anchor> anchor_;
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
    if (target) anchor_ = target->anchor();
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT
      : ptr_(other.get()) {
    if (ptr_) anchor_ = other.anchor_;
  }

  T* get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    ptr_ = nullptr;
    anchor_.reset();
  }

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
  std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace platform::engine
