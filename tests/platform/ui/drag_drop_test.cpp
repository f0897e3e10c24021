/*
 * Drives drag and drop through simulated pointer input and checks what becomes of the dragged
 * item: its callbacks, collider, position and parent. The fixture lays three cards out in a hand
 * with a grid, and the cards write their callbacks to one shared journal. Tests send a whole
 * gesture with Drag, or separate PointerDown, PointerMove and PointerUp calls where the state in
 * mid-drag matters.
 */
#include "platform/ui/drag_drop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

using testing::UiTest;

// A card that journals the moments of its drag, as the game's draggable cards do.
class Card : public DragDropItem {
 public:
  explicit Card(std::vector<std::string>* journal) : journal_(journal) {}

 protected:
  void OnDragDropStart() override {
    journal_->push_back("start");
    DragDropItem::OnDragDropStart();
  }
  void OnDragDropRelease(Object* surface) override {
    // surface is null when the release hits no object, so the name is read only when there is one.
    journal_->push_back("release over " + (surface ? surface->name() : std::string("nothing")));
    DragDropItem::OnDragDropRelease(surface);
  }
  void OnDragDropEnd() override { journal_->push_back("end"); }

 private:
  std::vector<std::string>* journal_;
};

class DragDropTest : public UiTest {
 protected:
  DragDropTest() {
    hand = &root().AddChild("Hand");
    Grid& grid = hand->AddComponent<Grid>();
    grid.cell_width = 100;
    for (int i = 0; i < 3; ++i) {
      Object& o = Box("Card" + std::to_string(i), {}, {80, 120}, hand);
      o.AddComponent<Sprite>();
      // Members are constructed before this body runs, so the journal's address is valid here
      // although it is declared last.
      cards.push_back(&o.AddComponent<Card>(&journal));
    }
    grid.Reposition();  // cards at x 0, 100, 200
  }
  Object* hand = nullptr;
  std::vector<Card*> cards;
  std::vector<std::string> journal;
};

TEST_F(DragDropTest, ADragReleasedOverNothingIsReportedAsSuch) {
  // The cards are 120 high and centred on y 0, so they end at y 60 and the release at y 250 meets
  // nothing.
  auto result = input().Drag(Pixel({0, 0, 0}), Pixel({0, 250, 0}), 5);
  EXPECT_TRUE(result.drag_started);
  EXPECT_EQ(result.released_over, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "release over nothing", "end"}));
  EXPECT_EQ(cards[0]->last_surface(), nullptr);
  EXPECT_EQ(cards[0]->release_count(), 1);
  EXPECT_FALSE(cards[0]->is_dragging());
  // It stays under its parent, re-laid by the hand's grid, and takes taps again.
  EXPECT_EQ(cards[0]->object().parent(), hand);
  EXPECT_EQ(cards[0]->object().local_position(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(cards[0]->GetComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(DragDropItem::DraggedItems(world()).empty());
}

TEST_F(DragDropTest, WhileDraggedTheItemFollowsAndLetsTheSurfaceBelowBeFound) {
  input().PointerDown(Pixel({0, 0, 0}));
  input().PointerMove(Pixel({30, 40, 0}));
  ASSERT_TRUE(cards[0]->is_dragging());
  // The collider stays off during the drag, so a raycast at the pointer passes the item and finds
  // what lies under it.
  EXPECT_FALSE(cards[0]->GetComponent<BoxCollider>()->enabled());
  EXPECT_EQ(DragDropItem::DraggedItems(world()), (std::vector<DragDropItem*>{cards[0]}));
  EXPECT_TRUE(ApproximatelyEqual(cards[0]->object().local_position(), Vec3{30, 40, 0}));
  input().PointerMove(Pixel({200, 0, 0}));
  EXPECT_EQ(input().Raycast(Pixel({200, 0, 0})), &cards[2]->object());
  input().PointerUp(Pixel({200, 0, 0}));
  // Card2 has no DragDropContainer; an object needs none to be reported as the surface.
  EXPECT_EQ(cards[0]->last_surface(), &cards[2]->object());
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "release over Card2", "end"}));
}

TEST_F(DragDropTest, ReleaseOverAContainerMovesTheItemIntoIt) {
  Object& table = Box("Table", {0, 250, 0}, {600, 100});
  Object& slots = table.AddChild("Slots");
  slots.AddComponent<Grid>().cell_width = 50;
  // The table's collider, y 200 to 300, takes the drop, but the item goes under reparent_target,
  // so the surface and the new parent are different objects.
  table.AddComponent<DragDropContainer>().reparent_target = &slots;
  auto result = input().Drag(Pixel({100, 0, 0}), Pixel({0, 250, 0}), 4);
  EXPECT_EQ(result.released_over, &table);
  EXPECT_EQ(cards[1]->object().parent(), &slots);
  EXPECT_EQ(cards[1]->object().local_position(), (Vec3{0, 0, 0}));  // laid out by the slots
  // The hand closed the gap.
  EXPECT_EQ(cards[2]->object().local_position(), (Vec3{100, 0, 0}));
}

TEST_F(DragDropTest, RestrictionsAndResetToIdle) {
  cards[0]->restriction = DragRestriction::kHorizontal;
  input().Drag(Pixel({0, 0, 0}), Pixel({0, 200, 0}), 4);  // mostly vertical: no drag
  EXPECT_TRUE(journal.empty());
  input().Drag(Pixel({0, 0, 0}), Pixel({-200, 30, 0}), 4);
  EXPECT_EQ(journal.front(), "start");

  journal.clear();
  input().PointerDown(Pixel({100, 0, 0}));
  input().PointerMove(Pixel({100, 100, 0}));
  ASSERT_TRUE(cards[1]->is_dragging());
  // Cancels the drag with the pointer still down: the item leaves DraggedItems and its collider is
  // back at once, with neither a release nor an end journaled.
  cards[1]->ResetDragState();
  EXPECT_FALSE(cards[1]->is_dragging());
  EXPECT_TRUE(cards[1]->GetComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(DragDropItem::DraggedItems(world()).empty());
  input().PointerUp(Pixel({100, 100, 0}));
  EXPECT_EQ(journal, (std::vector<std::string>{"start"}));  // no release after the reset
}

TEST_F(DragDropTest, DraggedItemsMoveUnderTheDragRoot) {
  Object& top = root().AddChild("DragLayer");
  top.AddComponent<DragDropRoot>();
  input().PointerDown(Pixel({200, 0, 0}));
  input().PointerMove(Pixel({200, 50, 0}));
  // The parent changes for the length of the drag, so the next check compares world positions;
  // local ones would depend on the new parent.
  EXPECT_EQ(cards[2]->object().parent(), &top);
  EXPECT_TRUE(
      ApproximatelyEqual(cards[2]->object().position(), root().TransformPoint({200, 50, 0})));
  input().PointerUp(Pixel({200, 300, 0}));
  EXPECT_EQ(cards[2]->object().parent(), hand);
}

}  // namespace
}  // namespace platform::ui
