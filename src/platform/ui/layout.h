#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

using engine::Component;
using engine::Object;

enum class GridArrangement { kHorizontal, kVertical };
enum class LayoutSorting { kNone, kAlphabetic, kHorizontal, kVertical, kCustom };

// Lays its children out in cells of a fixed size, in child order (or sorted), row after row
// (kHorizontal) or column after column (kVertical), `max_per_line` to a line (0: one line).
// Cell (0, 0) is at the origin, x grows to the right and y downwards; `pivot` then places the
// whole block around the origin. Inactive children take no cell unless hide_inactive is off.
//
// Reposition() lays out at once; a child destroyed earlier in the same frame is already gone
// from the children and takes no cell. Setting reposition_now lays out in the next Update. The
// layout can be switched off with set_enabled(false): it then repositions only when told to.
class Grid : public Component {
 public:
  GridArrangement arrangement = GridArrangement::kHorizontal;
  LayoutSorting sorting = LayoutSorting::kNone;
  Pivot pivot = Pivot::kTopLeft;
  int max_per_line = 0;
  float cell_width = 200;
  float cell_height = 200;
  bool hide_inactive = true;
  bool reposition_now = false;
  std::function<void()> on_reposition;
  // Order for LayoutSorting::kCustom: true when a goes before b.
  std::function<bool(const Object& a, const Object& b)> on_custom_sort;

  void Reposition();
  // The children that take part, in layout order.
  std::vector<Object*> GetChildList() const;

 protected:
  void Start() override { Reposition(); }
  void Update() override;
};

enum class TableDirection { kDown, kUp };

// Lays its children out in `columns` columns (0: one row), each cell as large as the widgets of
// its child, with `padding` around every cell. Rows run downwards (or upwards); `pivot` places
// the block around the origin. Same repositioning rules as Grid.
class Table : public Component {
 public:
  int columns = 0;
  TableDirection direction = TableDirection::kDown;
  LayoutSorting sorting = LayoutSorting::kNone;
  Pivot pivot = Pivot::kTopLeft;
  Vec2 padding;
  bool hide_inactive = true;
  bool reposition_now = false;
  std::function<void()> on_reposition;
  std::function<bool(const Object& a, const Object& b)> on_custom_sort;

  void Reposition();
  std::vector<Object*> GetChildList() const;

 protected:
  void Start() override { Reposition(); }
  void Update() override;
};

// Lays out the grid or table on `object`, if it has one (after a drop changed its children).
void RepositionLayout(Object* object);

}  // namespace platform::ui
