#pragma once

// The boxes the renderer draws for every shown widget under an object, as the layout check reads
// them: for tests that hold two parts of a table apart directly.
#include <optional>
#include <vector>

#include "table/layout_check.h"

namespace table::testing {

inline std::vector<DrawnBox> DrawnBoxesUnder(platform::engine::World& world,
                                             const platform::engine::Object& root) {
  LayoutCheck check(world, {});
  std::vector<DrawnBox> out;
  std::vector<const platform::engine::Object*> todo{&root};
  while (!todo.empty()) {
    const platform::engine::Object* o = todo.back();
    todo.pop_back();
    if (!o->active_in_hierarchy()) continue;
    for (const platform::engine::Object* child : o->children()) todo.push_back(child);
    for (const auto& component : o->components()) {
      const auto* widget = dynamic_cast<const platform::ui::Widget*>(component.get());
      if (auto box = widget ? check.BoxOf(*widget) : std::nullopt) out.push_back(*box);
    }
  }
  return out;
}

}  // namespace table::testing
