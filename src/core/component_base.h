#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace core {

// A component with its object's transform at hand and a build-and-cast helper.
class ComponentBase : public platform::engine::Component {
 public:
  // The object carrying the transform (position, rotation, scale).
  platform::engine::Object& Transform() const { return object(); }

  // Builds the template under `parent` and returns its T on the copy's root; nullptr when no
  // template has that name. A copy without a T is an error: it is logged and destroyed.
  template <typename T>
  static T* CloneAs(std::string_view template_name, platform::engine::Object* parent = nullptr) {
    auto* world = parent ? &parent->world() : platform::engine::World::CurrentOrNull();
    if (!world) return nullptr;
    platform::engine::Object* copy = world->Instantiate(template_name, parent);
    if (!copy) return nullptr;
    T* component = copy->GetComponent<T>();
    if (!component) {
      platform::LogError("ComponentBase",
                         "a copy of " + std::string(template_name) + " is not of the asked type");
      world->Destroy(copy);
    }
    return component;
  }
};

// ObjectExtensions.GetActive: whether the object is active in the scene, its parents included.
inline bool GetActive(const platform::engine::Object* object) {
  return object && object->active_in_hierarchy();
}

}  // namespace core
