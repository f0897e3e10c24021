/*
 * Computes local positions for the children of a grid or a table and writes them back to the
 * objects. Both layouts gather the participating children through one filter-and-sort helper,
 * place them with the first cell at the origin, subtract an offset derived from the pivot, and
 * then call on_reposition. The request flag is cleared when a pass starts, so a callback that sets
 * it again gets another pass in the next Update.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"
#include "platform/ui/widget.h"

namespace platform::ui {
namespace {

// Returns pointers to the live children. The sorts are stable, so children with equal keys keep
// their child order; a custom comparison must be a strict weak ordering, as std::stable_sort
// requires.
std::vector<Object*> ChildList(const Object& parent, bool hide_inactive, LayoutSorting sorting,
                               const std::function<bool(const Object&, const Object&)>& custom) {
  std::vector<Object*> list;
  for (Object* child : parent.children()) {
    // Tests the child's own flag, so a layout under an inactive parent still counts its children.
    if (hide_inactive && !child->active_self()) continue;
    list.push_back(child);
  }
  switch (sorting) {
    case LayoutSorting::kNone:
      break;
    case LayoutSorting::kAlphabetic:
      std::stable_sort(list.begin(), list.end(),
                       [](Object* a, Object* b) { return a->name() < b->name(); });
      break;
    case LayoutSorting::kHorizontal:
      std::stable_sort(list.begin(), list.end(), [](Object* a, Object* b) {
        return a->local_position().x < b->local_position().x;
      });
      break;
    case LayoutSorting::kVertical:
      std::stable_sort(list.begin(), list.end(), [](Object* a, Object* b) {
        // Larger y goes first because y grows upwards: the topmost child leads.
        return a->local_position().y > b->local_position().y;
      });
      break;
    case LayoutSorting::kCustom:
      // Calling an empty std::function throws, so without a comparison the child order stands.
      if (custom) {
        std::stable_sort(list.begin(), list.end(),
                         [&custom](Object* a, Object* b) { return custom(*a, *b); });
      }
      break;
  }
  return list;
}

}  // namespace

std::vector<Object*> Grid::GetChildList() const {
  return ChildList(object(), hide_inactive, sorting, on_custom_sort);
}

void Grid::Update() {
  if (reposition_now) Reposition();
}

void Grid::Reposition() {
  reposition_now = false;
  std::vector<Object*> list = GetChildList();
  int x = 0;
  int y = 0;
  int max_x = 0;
  int max_y = 0;
  std::vector<std::pair<Object*, Vec3>> placed;
  placed.reserve(list.size());
  for (Object* child : list) {
    float z = child->local_position().z;
    // x counts along a line and y counts lines; kVertical swaps their roles. With 200 by 100 cells
    // and max_per_line 3, the sixth child has x = 2, y = 1 and lands on (400, -100) horizontally
    // or (200, -200) vertically. Its z is kept.
    Vec3 pos =
        arrangement == GridArrangement::kHorizontal
            ? Vec3{cell_width * static_cast<float>(x), -cell_height * static_cast<float>(y), z}
            : Vec3{cell_width * static_cast<float>(y), -cell_height * static_cast<float>(x), z};
    placed.emplace_back(child, pos);
    max_x = std::max(max_x, x);
    max_y = std::max(max_y, y);
    if (++x >= max_per_line && max_per_line > 0) {
      x = 0;
      ++y;
    }
  }
  // Shift the block so that the pivot point of the cells' centres sits at the origin.
  Vec2 po = PivotOffset(pivot);
  float fx;
  float fy;
  if (arrangement == GridArrangement::kHorizontal) {
    // max_x is the highest index used, not a count, so this spans first to last cell origin. Three
    // columns of 200 with po.x = 0.5 give fx = 200 and end up at -200, 0 and 200.
    fx = std::lerp(0.0f, static_cast<float>(max_x) * cell_width, po.x);
    fy = std::lerp(-static_cast<float>(max_y) * cell_height, 0.0f, po.y);
  } else {
    fx = std::lerp(0.0f, static_cast<float>(max_y) * cell_width, po.x);
    fy = std::lerp(-static_cast<float>(max_x) * cell_height, 0.0f, po.y);
  }
  for (auto& [child, pos] : placed) {
    pos.x -= fx;
    pos.y -= fy;
    child->set_local_position(pos);
  }
  if (on_reposition) on_reposition();
}

std::vector<Object*> Table::GetChildList() const {
  return ChildList(object(), hide_inactive, sorting, on_custom_sort);
}

void Table::Update() {
  if (reposition_now) Reposition();
}

void Table::Reposition() {
  reposition_now = false;
  std::vector<Object*> list = GetChildList();
  const size_t n = list.size();
  // With no columns set, cols would be 0 here and the row count below would divide by zero.
  if (n == 0) {
    if (on_reposition) on_reposition();
    return;
  }
  const size_t cols = columns > 0 ? static_cast<size_t>(columns) : n;
  // Rounds up: 7 children in 3 columns make 3 rows, the last one partly filled.
  const size_t rows = (n + cols - 1) / cols;
  // Each child's bounds in its parent's units.
  std::vector<Rect> bounds(n);
  for (size_t i = 0; i < n; ++i) {
    Object* child = list[i];
    // Measured in the child's own space, so its current position has no influence. A child that is
    // inactive or has no enabled widgets gets a default Rect but still takes a cell.
    Rect b = RelativeWidgetBounds(*child, *child).value_or(Rect{});
    Vec3 s = child->local_scale();
    bounds[i] = {b.x_min * s.x, b.y_min * s.y, b.x_max * s.x, b.y_max * s.y};
  }
  std::vector<float> col_width(cols, 0);
  std::vector<float> row_height(rows, 0);
  for (size_t i = 0; i < n; ++i) {
    col_width[i % cols] = std::max(col_width[i % cols], bounds[i].width());
    row_height[i / cols] = std::max(row_height[i / cols], bounds[i].height());
  }
  // Top-left corners of the cells, then the whole block's size.
  float total_w = 0;
  for (float w : col_width) total_w += w + padding.x * 2;
  float total_h = 0;
  for (float h : row_height) total_h += h + padding.y * 2;
  std::vector<Vec3> positions(n);
  float y_offset = 0;
  for (size_t r = 0; r < rows; ++r) {
    float x_offset = 0;
    for (size_t c = 0; c < cols && r * cols + c < n; ++c) {
      size_t i = r * cols + c;
      const Rect& b = bounds[i];
      Vec3 pos = list[i]->local_position();
      // Subtracting x_min lines up the widgets' left edge, not the child's origin. At x_offset 100
      // with padding 5 and x_min -40 the child goes to 145, so its left edge sits at 105.
      pos.x = x_offset + padding.x - b.x_min;
      if (direction == TableDirection::kDown) {
        pos.y = -y_offset - padding.y - b.y_max;
      } else {
        pos.y = y_offset + padding.y - b.y_min;
      }
      positions[i] = pos;
      x_offset += col_width[c] + padding.x * 2;
    }
    y_offset += row_height[r] + padding.y * 2;
  }
  Vec2 po = PivotOffset(pivot);
  float fx = std::lerp(0.0f, total_w, po.x);
  // The block spans -total_h to 0 when rows run down and 0 to total_h when they run up.
  float fy = direction == TableDirection::kDown ? std::lerp(-total_h, 0.0f, po.y)
                                                : std::lerp(0.0f, total_h, po.y);
  for (size_t i = 0; i < n; ++i) {
    Vec3 pos = positions[i];
    pos.x -= fx;
    pos.y -= fy;
    list[i]->set_local_position(pos);
  }
  if (on_reposition) on_reposition();
}

void RepositionLayout(Object* object) {
  if (!object) return;
  if (auto* g = object->GetComponent<Grid>()) g->Reposition();
  if (auto* t = object->GetComponent<Table>()) t->Reposition();
}

}  // namespace platform::ui
