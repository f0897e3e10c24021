#pragma once

// Small setters through weak handles for the lobby's screens: a handle whose target is gone (or a
// null object) is skipped, so a screen built without one of its widgets still works.

#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"

namespace lobby::detail {

inline void SetText(const platform::engine::Ref<platform::ui::Label>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

// The object of an object's or a component's handle, or null.
template <class T>
platform::engine::Object* ObjectOf(const platform::engine::Ref<T>& ref) {
  if constexpr (std::is_same_v<T, platform::engine::Object>) {
    return ref.get();
  } else {
    return ref ? &ref->object() : nullptr;
  }
}

inline void SetActive(platform::engine::Object* object, bool on) {
  if (object) object->SetActive(on);
}

// Shows or hides the object of an object's or a component's handle.
template <class T>
void SetActive(const platform::engine::Ref<T>& ref, bool on) {
  SetActive(ObjectOf(ref), on);
}

}  // namespace lobby::detail
