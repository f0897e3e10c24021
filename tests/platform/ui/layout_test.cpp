/*
 * Checks where grids and tables put their children, and how a scroll view moves, springs back and
 * centres its content. The layout tests build rows of known size and compare exact local
 * positions. The scroll tests share a list of ten rows in a clipped region, where scrolling moves
 * the list object and shifts the panel's clip offset by the opposite amount, so the visible region
 * stays still. Reposition lays out at once, while reposition_now and springs take effect only as
 * frames run, so those tests step the world before they read positions.
 */
#include "platform/ui/layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

using testing::UiTest;

class LayoutTest : public UiTest {
 protected:
  // Adds the rows without laying them out; the caller does that with Reposition. The result keeps
  // creation order, so an index still means the same row after a layout has sorted them.
  std::vector<Object*> Rows(Object& parent, int n, int width = 100, int height = 50) {
    std::vector<Object*> rows;
    for (int i = 0; i < n; ++i) {
      Object& row = parent.AddChild("Row" + std::to_string(i));
      row.AddComponent<Sprite>().SetDimensions(width, height);
      rows.push_back(&row);
    }
    return rows;
  }
  static std::vector<Vec3> Positions(const std::vector<Object*>& objects) {
    std::vector<Vec3> out;
    for (Object* o : objects) out.push_back(o->local_position());
    return out;
  }
};

TEST_F(LayoutTest, GridRepositionsAfterAChildIsDestroyedInTheSameFrame) {
  Object& list = root().AddChild("List");
  Grid& grid = list.AddComponent<Grid>();
  grid.cell_width = 120;
  grid.cell_height = 60;
  // With two cells a line, row i goes to x 120 * (i % 2) and y -60 * (i / 2): row 3 lands at (120,
  // -60).
  grid.max_per_line = 2;
  auto rows = Rows(list, 5);
  grid.Reposition();
  EXPECT_EQ(Positions(rows),
            (std::vector<Vec3>{{0, 0, 0}, {120, 0, 0}, {0, -60, 0}, {120, -60, 0}, {0, -120, 0}}));

  // Inside one frame: destroy the second row and lay out at once.
  bool ran = false;
  int hook = world().AddFrameHook(engine::FramePhase::kTweens, [&] {
    if (ran) return;
    ran = true;
    // The object itself is freed only at the end of the frame, yet the grid must leave it out at
    // once. After this frame rows[1] dangles, so the later checks skip it.
    world().Destroy(rows[1]);
    grid.Reposition();
    EXPECT_EQ(grid.GetChildList().size(), 4u);
  });
  StepFrames(1);
  // The hook captures locals by reference, so it has to go before they do.
  world().RemoveFrameHook(hook);
  ASSERT_TRUE(ran);
  EXPECT_EQ(Positions({rows[0], rows[2], rows[3], rows[4]}),
            (std::vector<Vec3>{{0, 0, 0}, {120, 0, 0}, {0, -60, 0}, {120, -60, 0}}));

  // An inactive row takes no cell; reposition_now lays out in the next Update.
  rows[2]->SetActive(false);
  grid.reposition_now = true;
  StepFrames(1);
  EXPECT_EQ(Positions({rows[0], rows[3], rows[4]}),
            (std::vector<Vec3>{{0, 0, 0}, {120, 0, 0}, {0, -60, 0}}));

  // Switched off, it only lays out when told.
  grid.set_enabled(false);
  // A layout would now give this row its cell back and push row 3 to (0, -60); row 3 staying at
  // (120, 0) shows that none ran.
  rows[2]->SetActive(true);
  grid.reposition_now = true;
  StepFrames(1);
  EXPECT_EQ(rows[3]->local_position(), (Vec3{120, 0, 0}));
}

TEST_F(LayoutTest, GridPivotCentresTheBlockAndSortsWhenAsked) {
  Object& list = root().AddChild("List");
  Grid& grid = list.AddComponent<Grid>();
  grid.cell_width = 100;
  grid.arrangement = GridArrangement::kHorizontal;
  grid.pivot = Pivot::kCenter;
  auto rows = Rows(list, 3);
  rows[0]->set_name("c");
  rows[1]->set_name("a");
  rows[2]->set_name("b");
  grid.sorting = LayoutSorting::kAlphabetic;
  grid.Reposition();
  // Sorted a, b, c take x -100, 0 and 100 around the centre pivot, and rows holds them as c, a, b.
  EXPECT_EQ(Positions(rows), (std::vector<Vec3>{{100, 0, 0}, {-100, 0, 0}, {0, 0, 0}}));
  grid.arrangement = GridArrangement::kVertical;
  grid.cell_height = 40;
  grid.sorting = LayoutSorting::kNone;
  grid.Reposition();
  // Creation order is back, so the alphabetic layout placed the children by name without
  // reordering them in the tree.
  EXPECT_EQ(Positions(rows), (std::vector<Vec3>{{0, 40, 0}, {0, 0, 0}, {0, -40, 0}}));
}

TEST_F(LayoutTest, TableSizesCellsByTheirWidgets) {
  Object& table_object = root().AddChild("Events");
  Table& table = table_object.AddComponent<Table>();
  table.columns = 1;
  table.padding = {0, 5};
  auto rows = Rows(table_object, 3, 300, 40);
  rows[1]->GetComponent<Sprite>()->SetDimensions(300, 100);
  // The cells are 50, 110 and 50 high, so the centres lie 25, 50 + 55 = 105 and 160 + 25 = 185
  // down. Without the middle row the last one moves up to 50 + 25 = 75.
  table.Reposition();
  // Centred rows; each cell has 5 units of padding above and below its row.
  EXPECT_EQ(Positions(rows), (std::vector<Vec3>{{150, -25, 0}, {150, -105, 0}, {150, -185, 0}}));
  world().Destroy(rows[1]);
  table.Reposition();
  EXPECT_EQ(rows[2]->local_position(), (Vec3{150, -75, 0}));
}

class ScrollTest : public LayoutTest {
 protected:
  ScrollTest() {
    Object& list = root().AddChild("List");
    panel = &list.AddComponent<Panel>();
    panel->clipping = Clipping::kSoftClip;
    panel->base_clip_size = {300, 200};
    view = &list.AddComponent<ScrollView>();
    view->movement = ScrollMovement::kVertical;
    Object& content = list.AddChild("Grid");
    grid = &content.AddComponent<Grid>();
    grid->cell_height = 50;
    grid->max_per_line = 1;
    grid->pivot = Pivot::kTop;
    // Row 0 is centred on the grid's origin, so its top is at 100 + 25 = 125, which is 25 above
    // the region's top edge at 100.
    content.set_local_position({0, 100, 0});
    rows = Rows(content, 10, 300, 50);
    grid->Reposition();
    list.AddComponent<BoxCollider>(Vec3{}, Vec3{300, 200, 0});
    for (Object* row : rows) {
      row->AddComponent<BoxCollider>(Vec3{}, Vec3{300, 50, 0});
      // A press lands on a row rather than on the view, so each row has to pass its drag on.
      row->AddComponent<DragScrollView>().scroll_view = view;
    }
  }
  Panel* panel = nullptr;
  ScrollView* view = nullptr;
  Grid* grid = nullptr;
  std::vector<Object*> rows;
};

TEST_F(ScrollTest, ResetPutsTheContentTopAtTheRegionTop) {
  // Rows from y 125 (top of row 0) down to -375.
  view->ResetPosition();
  // The content top moves from 125 to the region top at 100, hence -25, and the clip offset takes
  // the opposite 25.
  EXPECT_NEAR(view->object().local_position().y, -25, 1e-3);
  EXPECT_NEAR(panel->clip_offset.y, 25, 1e-3);
  // The region stays where it is on screen.
  EXPECT_NEAR(panel->world_clip_center().y, 0, 1e-6);
  EXPECT_EQ(view->object().local_position().x, 0);
}

TEST_F(ScrollTest, DraggingARowScrollsAndReleaseSpringsBackInside) {
  view->ResetPosition();
  int finished = 0;
  view->on_drag_finished = [&] { ++finished; };
  // Drag the list up by 120 pixels (120 units): moved content, same region.
  auto result = input().Drag(Pixel({0, 40, 0}), Pixel({0, 160, 0}), 4);
  EXPECT_TRUE(result.drag_started);
  // From -25 the drag adds 120. The list may go up to 275, where the last row's bottom, -375 at
  // the outset, meets the region's bottom at -100, so 95 is within bounds.
  EXPECT_NEAR(view->object().local_position().y, 95, 1e-2);
  EXPECT_NEAR(panel->clip_offset.y, -95, 1e-2);
  EXPECT_EQ(finished, 1);
  // Inside bounds: nothing to spring.
  EXPECT_FALSE(view->GetComponent<SpringPanel>() && view->GetComponent<SpringPanel>()->enabled());

  // Dragged past the top: it springs back to the start.
  input().Drag(Pixel({0, 0, 0}), Pixel({0, -300, 0}), 4);
  ASSERT_NE(view->GetComponent<SpringPanel>(), nullptr);
  EXPECT_TRUE(view->GetComponent<SpringPanel>()->enabled());
  Step(2);
  EXPECT_NEAR(view->object().local_position().y, -25, 1e-3);
  EXPECT_NEAR(panel->clip_offset.y, 25, 1e-3);
  // The spring switches itself off once it arrives.
  EXPECT_FALSE(view->GetComponent<SpringPanel>()->enabled());
  // A horizontal list ignores the vertical part.
  EXPECT_EQ(view->object().local_position().x, 0);
}

TEST_F(ScrollTest, CentreOnChildSpringsToTheChosenRow) {
  view->ResetPosition();
  auto& centre = grid->object().AddComponent<CenterOnChild>();
  Step(2);  // enabling recentred on the nearest row
  Object* first = centre.centered_object();
  ASSERT_NE(first, nullptr);
  int finished = 0;
  Object* told = nullptr;
  // Set only after the first recentring has settled, so the count covers just the CenterOn call
  // below.
  centre.on_finished = [&] { ++finished; };
  centre.on_center = [&](Object* o) { told = o; };
  centre.CenterOn(rows[6]);
  // on_center is called inside CenterOn, before any frame runs, while on_finished waits for the
  // spring to arrive.
  EXPECT_EQ(told, rows[6]);
  Step(3);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(rows[6]->position().y, panel->world_clip_center().y, 1e-3);
  EXPECT_EQ(centre.centered_object(), rows[6]);
}

// Strength 10 closes a hundredth of the remaining gap each millisecond, so after 0.1 s, or 100
// steps, 0.99^100 of it is left and x is about 63.4. With no time passed nothing moves.
TEST(SpringTest, SpringLerpClosesTheGapByStrengthPerMillisecond) {
  Vec3 p = SpringLerp({0, 0, 0}, {100, 0, 0}, 10, 0.1f);
  EXPECT_NEAR(p.x, 100 * (1 - std::pow(0.99, 100)), 1e-2);
  EXPECT_EQ(SpringLerp({0, 0, 0}, {100, 0, 0}, 10, 0).x, 0);
}

}  // namespace
}  // namespace platform::ui
