#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/child_list.h"
#include "platform/engine/component.h"
#include "platform/engine/component_pool.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace platform::engine {

class World;

// An object of the scene tree: a name, its own active flag and the derived "active in the
// hierarchy", a layer, a transform relative to its parent (position, Euler rotation in degrees,
// scale), ordered children and components.
//
// Objects are made by World::CreateObject, Object::AddChild or World::Instantiate and owned by the
// tree; World::Destroy detaches one at once and frees it at the end of the frame.
class Object : public detail::Tracked {
 public:
  struct Passkey {
   private:
    friend class Object;
    friend class World;
    Passkey() = default;
  };
  Object(Passkey, World& world, std::string name);
  ~Object();

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name);
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }
  // Sets the layer of this object and of every descendant.
  void SetLayerRecursively(int layer);

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  // Show and hide callbacks (OnEnable/OnDisable of the subtree) run before this returns.
  void SetActive(bool active);
  // Destroy was called on this object or an ancestor.
  bool destroyed() const { return dead(); }
  bool survives_scene_load() const { return survives_scene_load_; }

  // --- Hierarchy ---
  Object* parent() const { return parent_; }
  // Moves the object under `parent` (nullptr: the top level of the scene), as its last child.
  // With keep_world_transform the world position, rotation and scale stay as they are.
  void SetParent(Object* parent, bool keep_world_transform = false);
  int child_count() const { return static_cast<int>(children_.size()); }
  Object* GetChild(int index) const;
  // A copy of the child list, safe to loop over while children are destroyed or moved.
  std::vector<Object*> children() const;
  // Calls fn(Object&) for each child in order, without copying the list: for walks that only
  // read the tree (fn must not add, remove or move children of this object).
  template <typename Fn>
  void ForEachChild(Fn&& fn) const {
    for (const auto& child : children_) fn(*child);
  }
  int sibling_index() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Object& AddChild(std::string name);
  // Follows a path of child names ("Panel/Buttons/Ok"), inactive children included.
  Object* Find(std::string_view path) const;
  // The first descendant (depth first, in child order) with this name.
  Object* FindInChildren(std::string_view name) const;
  // Names from the top level down, joined by '/'.
  std::string path() const;
  bool IsChildOf(const Object& ancestor) const;

  // --- Transform ---
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) { local_position_ = p; }
  Vec3 local_euler_angles() const { return local_euler_; }
  void set_local_euler_angles(Vec3 degrees);
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat q);
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) { local_scale_ = s; }

  // World values, derived through the parents (parent scale included).
  Vec3 position() const;
  void set_position(Vec3 world_position);
  Quat rotation() const;
  void set_rotation(Quat world_rotation);
  Vec3 euler_angles() const { return rotation().ToEuler(); }
  void set_euler_angles(Vec3 degrees) { set_rotation(Quat::FromEuler(degrees)); }
  // The product of the scales down to here (exact without rotated non-uniform parents).
  Vec3 lossy_scale() const;
  // A point in this object's space to world space, and back.
  Vec3 TransformPoint(Vec3 local_point) const;
  Vec3 InverseTransformPoint(Vec3 world_point) const;

  // --- Components ---
  // The component is made in the world's pool for its type (see ComponentPool).
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned component");
    detail::ComponentPool* pool = PoolFor(&detail::kTypeKey<T>, sizeof(T), alignof(T));
    SlotGuard slot{pool, AllocateSlot(pool)};
    T* component = ::new (slot.slot) T(std::forward<Args>(args)...);
    slot.slot = nullptr;
    component->pool_ = pool;
    // A type that keeps the default LateUpdate never joins the late-update list; one that may
    // not is told apart by its first LateUpdate, as Update always is.
    component->no_late_update_ = KeepsDefaultLateUpdate<T>();
    AttachComponent(std::unique_ptr<Component>(component));
    return *component;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = As<T>(c.get())) return t;
    }
    return nullptr;
  }
  // The first live T of this object that `take` accepts: GetComponent with a condition, for
  // lookups that run every frame (no list is made).
  template <typename T, typename Take>
  T* FindComponent(const Take& take) const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = As<T>(c.get()); t && take(*t)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = As<T>(c.get())) out.push_back(t);
    }
    return out;
  }
  // This object first, then the descendants depth first; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, include_inactive);
    return out;
  }
  // This object first, then the ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  friend class ChildList;

  void AttachComponent(std::unique_ptr<Component> component);
  // The world's pool for a component type.
  detail::ComponentPool* PoolFor(const detail::TypeKey* type, size_t size, size_t alignment);
  static void* AllocateSlot(detail::ComponentPool* pool);
  // Gives the slot back when a component's constructor throws.
  struct SlotGuard {
    detail::ComponentPool* pool;
    void* slot;
    ~SlotGuard();
  };
  // True when T certainly inherits Component::LateUpdate: naming the member through T then names
  // Component's own (an override, or one not accessible here, names something else).
  template <typename T>
  static constexpr bool KeepsDefaultLateUpdate() {
    return requires {
      requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    };
  }
  // Every attached component was made in a pool (AddComponent), which names its type.
  static const detail::TypeKey* TypeOf(const Component* c) { return c->pool_->type(); }
  // `c` as a T, or null. The exact type is one pointer compare; a base class of it is looked up
  // once per concrete type and remembered, so lookups on hot paths run no dynamic_cast.
  template <typename T>
  static T* As(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
      if (TypeOf(c) == &detail::kTypeKey<T>) return static_cast<T*>(c);
      if constexpr (std::is_final_v<T>) {
        return nullptr;
      } else {
        return DerivesFrom<T>(c) ? static_cast<T*>(c) : nullptr;
      }
    } else {
      return dynamic_cast<T*>(c);
    }
  }
  template <typename T>
  static bool DerivesFrom(Component* c) {
    // Concrete types seen so far and whether each is a T; a handful per T in practice.
    thread_local std::vector<std::pair<const detail::TypeKey*, bool>> known;
    const detail::TypeKey* type = TypeOf(c);
    for (const auto& [seen, is] : known) {
      if (seen == type) return is;
    }
    const bool is = dynamic_cast<T*>(c) != nullptr;
    known.emplace_back(type, is);
    return is;
  }
  // Recomputes active_in_hierarchy_ and runs the hooks of the subtree that changed.
  void RefreshActive();
  bool ParentActive() const;
  // Not yet attached to the scene (a template being built).
  bool building() const { return !parent_ && !top_level_; }
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = As<T>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren<T>(out, include_inactive);
  }
  // Takes this object out of its parent's (or the world's) list and returns its ownership.
  std::unique_ptr<Object> Detach();
  void MarkDestroyed();

  World* world_;
  std::string name_;
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool top_level_ = false;  // owned by the world's top-level list
  bool survives_scene_load_ = false;
  Object* parent_ = nullptr;
  ChildList children_;
  // Where this object sits in its owner's list (a hint the list checks before use).
  mutable size_t slot_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 local_position_;
  Vec3 local_euler_;
  Quat local_rotation_;
  Vec3 local_scale_ = Vec3::One();
};

template <typename T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace platform::engine
