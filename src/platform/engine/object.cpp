/*
 * Keeps a tree of objects in which a parent's ChildList, or the world's top-level list, owns each
 * attached object. Edits to the tree bump version counters on the world, and RefreshActive then
 * carries the active state down to components and children, running their hooks. Since hooks may
 * change the tree again, links and lists are brought up to date before it is called. World
 * transforms are not stored: they are worked out on demand by climbing the parent chain.
 * ChildList, at the end, makes removal cheap by leaving holes that are closed up later.
 */
#include "platform/engine/object.h"

#include <algorithm>

#include "platform/engine/component_pool.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace platform::engine {
namespace {

// A scale of zero has no inverse; 0 collapses that axis instead of spreading infinities through
// the transforms.
float SafeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; }

// A list of `size` pointers: on the stack up to N, on the heap beyond.
template <typename T, size_t N>
class ShortCopy {
 public:
  // heap_ stays empty up to N entries, which is how operator[] picks the storage. Inline entries
  // are uninitialised until written.
  explicit ShortCopy(size_t size) {
    if (size > N) heap_.resize(size);
  }
  T*& operator[](size_t i) { return heap_.empty() ? inline_[i] : heap_[i]; }

 private:
  T* inline_[N];
  std::vector<T*> heap_;
};

}  // namespace

Object::Object(Passkey, World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() {
  // Children and components go with the object; none of them is live any more.
  children_.clear();
  components_.clear();
}

void Object::set_name(std::string name) {
  name_ = std::move(name);
  ++world_->structure_version_;
}

void Object::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (auto& child : children_) child->SetLayerRecursively(layer);
}

// A template root has neither a parent nor a top-level place, so it counts as inactive and its
// subtree stays inactive while it is built.
bool Object::ParentActive() const {
  if (destroyed()) return false;
  return parent_ ? parent_->active_in_hierarchy_ : top_level_;
}

void Object::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  bool now = active_self_ && ParentActive();
  // An unchanged state ends the walk here, so a child switched off by itself shields its whole
  // subtree when an ancestor is toggled.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  ++world_->activity_version_;
  // Handlers may add, remove or destroy components and children while this runs: walk copies and
  // skip what has left; each Refresh re-reads the current state, so a nested SetActive wins.
  // Short lists are copied on the stack, so a subtree costs no allocation per object.
  if (!components_.empty()) {
    ShortCopy<Component, 8> components(components_.size());
    size_t n = 0;
    for (auto& c : components_) components[n++] = c.get();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components[i];
      if (c->object_ != this) continue;
      c->Refresh();
      // Routines depend on the object being active, not on the component being enabled, so they
      // are stopped here, after Refresh has dealt with OnDisable.
      if (!now) world_->StopRoutinesOf(*c);
    }
  }
  if (!children_.empty()) {
    ShortCopy<Object, 16> children(children_.size());
    size_t n = 0;
    for (auto& c : children_) children[n++] = c.get();
    for (size_t i = 0; i < n; ++i) {
      Object* child = children[i];
      // A child that a handler moved elsewhere was already refreshed by SetParent under its new
      // parent.
      if (child->parent_ == this) child->RefreshActive();
    }
  }
}

detail::ComponentPool* Object::PoolFor(const detail::TypeKey* type, size_t size,
                                       size_t alignment) {
  return world_->ComponentPoolFor(type, size, alignment);
}

void* Object::AllocateSlot(detail::ComponentPool* pool) { return pool->Allocate(); }

// Gives the slot back to its pool unless the pointer was cleared before the guard goes out of
// scope.
Object::SlotGuard::~SlotGuard() {
  if (slot) pool->Free(slot);
}

// Takes ownership and then brings the component to life. The owner and the list entry are set
// before Refresh, so Awake can already use object() and find the component on it. The reference
// stays valid because only the owning pointer moves.
void Object::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  if (destroyed()) {
    LogWarning("engine", "component added to destroyed object '" + name_ + "'");
    c.destroyed_ = true;
  }
  // Most objects have one to three components: one allocation for them instead of one per
  // doubling.
  if (components_.capacity() == 0) components_.reserve(4);
  components_.push_back(std::move(component));
  ++world_->component_version_;
  c.Refresh();
}

// Hands ownership to the caller, who must keep the result or the object is deleted. The active
// state is left as it was; SetParent refreshes it once the new place is set.
std::unique_ptr<Object> Object::Detach() {
  ChildList* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (top_level_) {
    list = &world_->top_level_;
  } else {
    return nullptr;  // a template root, owned by whoever builds it
  }
  std::unique_ptr<Object> owned = list->Take(*this);
  parent_ = nullptr;
  top_level_ = false;
  ++world_->structure_version_;
  return owned;
}

void Object::SetParent(Object* parent, bool keep_world_transform) {
  // A null parent_ also fits a template root, so top_level_ is needed to tell that the object is
  // already at the top.
  if (parent == parent_ && (parent || top_level_)) return;
  if (destroyed() || (parent && parent->destroyed())) {
    LogWarning("engine", "SetParent on a destroyed object '" + name_ + "' ignored");
    return;
  }
  if (building()) {
    LogError("engine", "a template root cannot be moved while it is built: '" + name_ + "'");
    return;
  }
  // The walk starts at the new parent itself, so parenting an object to itself is caught too. A
  // cycle would make the recursive walks endless.
  for (Object* p = parent; p; p = p->parent_) {
    if (p == this) {
      LogError("engine", "SetParent would make '" + name_ + "' its own ancestor");
      return;
    }
  }
  Vec3 world_position;
  Quat world_rotation;
  Vec3 world_scale;
  if (keep_world_transform) {
    // These climb the old parent chain, so they must be read before Detach cuts it.
    world_position = position();
    world_rotation = rotation();
    world_scale = lossy_scale();
  }
  std::unique_ptr<Object> owned = Detach();
  ++world_->structure_version_;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    top_level_ = true;
    world_->top_level_.push_back(std::move(owned));
  }
  if (keep_world_transform) {
    set_position(world_position);
    set_rotation(world_rotation);
    Vec3 parent_scale = parent ? parent->lossy_scale() : Vec3::One();
    // Divides the parent's scale out per axis: a world scale of 2 under a parent scale of 4
    // becomes a local 0.5.
    local_scale_ = {world_scale.x * SafeInverse(parent_scale.x),
                    world_scale.y * SafeInverse(parent_scale.y),
                    world_scale.z * SafeInverse(parent_scale.z)};
  }
  // Comes last so that hooks see the new parent and the final transform.
  RefreshActive();
}

Object* Object::GetChild(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_.at(static_cast<size_t>(index));
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

int Object::sibling_index() const {
  if (!parent_ && !top_level_) return 0;
  const ChildList& list = parent_ ? parent_->children_ : world_->top_level_;
  return static_cast<int>(list.index_of(*this));
}

void Object::SetSiblingIndex(int index) {
  if (!parent_ && !top_level_) return;
  ChildList& list = parent_ ? parent_->children_ : world_->top_level_;
  int from = sibling_index();
  // The list holds at least this object, so the upper bound is not below 0. In a list of three,
  // index 10 becomes 2.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  list.Move(static_cast<size_t>(from), static_cast<size_t>(to));
  ++world_->structure_version_;
}

void Object::SetAsLastSibling() {
  if (!parent_ && !top_level_) return;
  const ChildList& list = parent_ ? parent_->children_ : world_->top_level_;
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

Object& Object::AddChild(std::string name) {
  auto owned = std::make_unique<Object>(Passkey(), *world_, std::move(name));
  Object& child = *owned;
  child.parent_ = this;
  child.layer_ = layer_;
  children_.push_back(std::move(owned));
  ++world_->structure_version_;
  // Marked before the refresh, so a child added to a destroyed object does not become active.
  if (destroyed()) child.MarkDestroyed();
  child.RefreshActive();
  return child;
}

// Walks down one name per level, relative to this object. Empty parts are skipped, so "a//b"
// equals "a/b", and an empty path returns this object. The first child with a matching name is
// taken without going back: if two children are called "a" and only the second has "b", "a/b"
// gives null.
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Object* next = nullptr;
    for (auto& c : at->children_) {
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    }
    at = next;
  }
  return const_cast<Object*>(at);
}

// Searches depth first, so a match deep under the first child wins over the second child itself.
// This object is not tested.
Object* Object::FindInChildren(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Object* found = c->FindInChildren(name)) return found;
  }
  return nullptr;
}

// Starts with the root's own name, whereas Find takes a path that begins below the object it is
// called on.
std::string Object::path() const {
  std::string out = name_;
  for (const Object* p = parent_; p; p = p->parent_) out = p->name_ + "/" + out;
  return out;
}

// An object counts as a child of itself.
bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* p = this; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

// The angles are kept as given, so -90 stays -90 here, while set_local_rotation derives them again
// and would store 270.
void Object::set_local_euler_angles(Vec3 degrees) {
  local_euler_ = degrees;
  local_rotation_ = Quat::FromEuler(degrees);
}

void Object::set_local_rotation(Quat q) {
  local_rotation_ = q.Normalized();
  local_euler_ = local_rotation_.ToEuler();
}

// Scales, rotates, then moves, and repeats in the parent. With position (10, 0, 0), scale 2 and a
// quarter turn about Z, the point (1, 0, 0) becomes (10, 2, 0).
Vec3 Object::TransformPoint(Vec3 p) const {
  Vec3 out = local_position_ + local_rotation_.Rotate(Scale(local_scale_, p));
  return parent_ ? parent_->TransformPoint(out) : out;
}

// Undoes TransformPoint in reverse, the outermost ancestor first. An axis scaled to zero comes
// back as 0.
Vec3 Object::InverseTransformPoint(Vec3 world_point) const {
  Vec3 in_parent = parent_ ? parent_->InverseTransformPoint(world_point) : world_point;
  Vec3 unrotated = local_rotation_.Inverse().Rotate(in_parent - local_position_);
  return {unrotated.x * SafeInverse(local_scale_.x), unrotated.y * SafeInverse(local_scale_.y),
          unrotated.z * SafeInverse(local_scale_.z)};
}

Vec3 Object::position() const {
  return parent_ ? parent_->TransformPoint(local_position_) : local_position_;
}

void Object::set_position(Vec3 world_position) {
  local_position_ = parent_ ? parent_->InverseTransformPoint(world_position) : world_position;
}

Quat Object::rotation() const {
  return parent_ ? (parent_->rotation() * local_rotation_).Normalized() : local_rotation_;
}

void Object::set_rotation(Quat world_rotation) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  set_local_rotation(parent_ ? parent_->rotation().Inverse() * world_rotation : world_rotation);
}

// Multiplies per axis and ignores rotation, so under a parent scaled (2, 1, 1) a child turned by
// 90 degrees still reports the 2 on its own x.
Vec3 Object::lossy_scale() const {
  return parent_ ? Scale(parent_->lossy_scale(), local_scale_) : local_scale_;
}

// Marks the whole subtree without removing or freeing anything and without calling Refresh, so the
// components' hooks are not run from here.
void Object::MarkDestroyed() {
  Kill();
  for (auto& c : components_) {
    c->destroyed_ = true;
    c->Kill();
  }
  for (auto& child : children_) child->MarkDestroyed();
}

}  // namespace platform::engine

namespace platform::engine {

// --- ChildList ---

namespace {
// Fewer holes than this are never worth a pass of their own.
constexpr size_t kMinHolesToCompact = 32;
}  // namespace

ChildList::~ChildList() = default;

// slot_ is a hint that is checked before use; when it is stale, a scan finds the object and
// repairs it. An object not in the list gives slots_.size().
size_t ChildList::SlotOf(const Object& object) const {
  if (object.slot_ < slots_.size() && slots_[object.slot_].get() == &object) return object.slot_;
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].get() == &object) {
      object.slot_ = i;
      return i;
    }
  }
  return slots_.size();
}

// Closes the holes and keeps the order: [-, A, -, B] becomes [A, B]. It is const because the
// sequence callers see does not change, only the slots behind it.
void ChildList::Compact() const {
  if (holes_ == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) continue;
    if (out != i) slots_[out] = std::move(slots_[i]);
    slots_[out]->slot_ = out;
    ++out;
  }
  slots_.resize(out);
  holes_ = 0;
  lead_ = 0;
}

Object* ChildList::at(size_t index) const {
  // When all holes are at the front, an offset is enough: in [-, -, A, B], index 1 is slot 3.
  // Emptying a list from the front thus needs no compaction here. The index itself is not checked.
  if (holes_ != lead_) Compact();
  return slots_[lead_ + index].get();
}

size_t ChildList::index_of(const Object& object) const {
  if (holes_ != lead_) Compact();
  const size_t slot = SlotOf(object);
  return slot < lead_ ? 0 : slot - lead_;
}

void ChildList::push_back(std::unique_ptr<Object> object) {
  // Most objects have a few children: one allocation for them instead of one per doubling.
  if (slots_.capacity() == 0) slots_.reserve(4);
  object->slot_ = slots_.size();
  slots_.push_back(std::move(object));
}

// Leaves a hole instead of shifting the rest, and returns null for an object not in the list. From
// [A, B, C], taking A gives [-, B, C] with one leading hole, taking C then shortens it to [-, B],
// and taking B empties it.
std::unique_ptr<Object> ChildList::Take(const Object& object) {
  const size_t slot = SlotOf(object);
  if (slot >= slots_.size()) return nullptr;
  std::unique_ptr<Object> owned = std::move(slots_[slot]);
  ++holes_;
  // The list never ends in a hole, and holes at the front are counted apart.
  while (!slots_.empty() && !slots_.back()) {
    slots_.pop_back();
    --holes_;
  }
  // Trimming the end may have removed leading holes too, so the count is cut back before it is
  // extended.
  if (lead_ > slots_.size()) lead_ = slots_.size();
  while (lead_ < slots_.size() && !slots_[lead_]) ++lead_;
  if (slots_.empty()) holes_ = lead_ = 0;
  // Waiting until more than half the slots are holes spreads the cost of a pass over many
  // removals: 40 holes in 79 slots trigger it, 40 in 80 do not.
  if (holes_ >= kMinHolesToCompact && holes_ * 2 > slots_.size()) Compact();
  return owned;
}

void ChildList::Move(size_t from, size_t to) {
  // Slots must equal indices for the erase and insert below, so leading holes are closed as well.
  Compact();
  if (from >= slots_.size() || to >= slots_.size() || from == to) return;
  auto owned = std::move(slots_[from]);
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(from));
  slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
  // `to` is the final index: moving 0 to 2 in [A, B, C, D] gives [B, C, A, D], and only slots 0 to
  // 2 need new numbers.
  for (size_t i = std::min(from, to); i <= std::max(from, to); ++i) slots_[i]->slot_ = i;
}

void ChildList::clear() {
  slots_.clear();
  holes_ = lead_ = 0;
}

}  // namespace platform::engine
