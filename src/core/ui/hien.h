#pragma once

// Showing and hiding the objects of a layout: the tables and screens hold many optional parts
// (a layout may leave one out), so an absent object or widget is simply left alone.

#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace core {

inline void Hien(const platform::engine::Ref<platform::engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

// A widget's object: buttons, labels and sprites are shown through the object they sit on.
template <class W>
void Hien(const platform::engine::Ref<W>& widget, bool on) {
  if (widget) widget->object().SetActive(on);
}

inline bool DangHien(const platform::engine::Ref<platform::engine::Object>& object) {
  return object && object->active_self();
}

}  // namespace core
