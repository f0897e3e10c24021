#pragma once

#include <cassert>
#include <memory>
#include <unordered_map>
#include <vector>

namespace core {

namespace detail {
// One object per type, whose address keys that type's singleton. std::type_index does not serve:
// under clang with libstdc++, two types of the same name in anonymous namespaces of different
// files (each file's `InstanceSlot`) compare equal, so one would be handed the other's object.
// An internal type's key has internal linkage too, so each such type gets a key of its own.
template <typename T>
inline char kContextKey = 0;
}  // namespace detail

// Owns the client's singletons (session store, player record, controllers, connections). Each
// singleton's static accessor reads `AppContext::Current().Get<T>()`, which builds T on first use.
// Tests make a fresh context per test (ScopedAppContext), so no state leaks between them.
//
// The context is type-erased so that `core` does not depend on the layers whose singletons it
// holds (net, lobby): each registers nothing, it is simply created on demand.
class AppContext {
 public:
  AppContext() = default;
  ~AppContext() { Clear(); }
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  // The context in force. One always exists (a process-wide default).
  static AppContext& Current() { return *CurrentPtr(); }
  // Called each time another context comes into force (a ScopedAppContext installed or gone):
  // what keeps a value of the current context between uses (the trace's flag, read every frame)
  // forgets it then instead of checking the context at each use. One hook.
  using SwitchHook = void (*)();
  static void SetSwitchHook(SwitchHook hook) { switch_hook_ = hook; }

  template <typename T>
  T& Get() {
    auto it = objects_.find(KeyOf<T>());
    if (it != objects_.end()) return *static_cast<T*>(it->second.get());
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    objects_.emplace(KeyOf<T>(), Holder(owned.release(), &Delete<T>));
    order_.push_back(KeyOf<T>());
    return *raw;
  }

  template <typename T>
  T* Find() {
    auto it = objects_.find(KeyOf<T>());
    return it == objects_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  template <typename T>
  void Reset() {
    objects_.erase(KeyOf<T>());
    std::erase(order_, KeyOf<T>());
  }

  // Destroys every singleton, the newest first (later ones may use earlier ones while dying).
  void Clear() {
    while (!order_.empty()) {
      auto key = order_.back();
      order_.pop_back();
      objects_.erase(key);
    }
  }

 private:
  friend class ScopedAppContext;
  using Holder = std::unique_ptr<void, void (*)(void*)>;
  using Key = const void*;
  template <typename T>
  static Key KeyOf() {
    return &detail::kContextKey<T>;
  }
  template <typename T>
  static void Delete(void* p) {
    delete static_cast<T*>(p);
  }
  static AppContext*& CurrentPtr() {
    static AppContext process_default;
    static AppContext* current = &process_default;
    return current;
  }

  static void Switched() {
    if (switch_hook_) switch_hook_();
  }
  static inline SwitchHook switch_hook_ = nullptr;

  std::unordered_map<Key, Holder> objects_;
  std::vector<Key> order_;
};

// Installs a fresh context for its lifetime and restores the previous one afterwards.
class ScopedAppContext {
 public:
  ScopedAppContext() : previous_(AppContext::CurrentPtr()) {
    AppContext::CurrentPtr() = &context_;
    AppContext::Switched();
  }
  ~ScopedAppContext() {
    context_.Clear();
    AppContext::CurrentPtr() = previous_;
    AppContext::Switched();
  }
  ScopedAppContext(const ScopedAppContext&) = delete;
  ScopedAppContext& operator=(const ScopedAppContext&) = delete;
  AppContext& context() { return context_; }

 private:
  AppContext context_;
  AppContext* previous_;
};

}  // namespace core
