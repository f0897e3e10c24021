#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

using testing::UiTest;

// Journals every pointer event its object gets.
class Recorder : public engine::Component, public PointerHandler {
 public:
  explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
  void OnPress(bool pressed, const PointerEvent&) override { Note(pressed ? "down" : "up"); }
  void OnClick(const PointerEvent&) override { Note("click"); }
  void OnDragStart(const PointerEvent&) override { Note("drag-start"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnDragEnd(const PointerEvent& e) override {
    Note("drag-end over " + (e.over ? e.over->name() : std::string("nothing")));
  }
  void OnDragOver(Object& d) override { Note("over by " + d.name()); }
  void OnDragOut(Object& d) override { Note("out by " + d.name()); }
  void OnDrop(Object& d) override { Note("drop of " + d.name()); }

 private:
  void Note(const std::string& what) { journal_->push_back(object().name() + " " + what); }
  std::vector<std::string>* journal_;
};

class InputTest : public UiTest {
 protected:
  Object& Target(std::string name, Vec3 position, Vec3 size = {100, 100, 0},
                 Object* parent = nullptr) {
    Object& o = Box(std::move(name), position, size, parent);
    o.AddComponent<Recorder>(&journal);
    return o;
  }
  std::vector<std::string> journal;
};

TEST_F(InputTest, ScreenPositionsMapThroughTheRootScaleAndTransforms) {
  // A 1920 x 1080 screen: the 720-unit root is scaled to 1.5 pixels a unit.
  input().SetScreenSize(1920, 1080);
  Object& seat = Target("Seat", {500, 35, 0}, {100, 60, 0});
  EXPECT_TRUE(ApproximatelyEqual(seat.position(), Vec3{500.0f / 360, 35.0f / 360, 0}));
  Vec2 centre = input().ScreenPointOf(seat);
  EXPECT_NEAR(centre.x, 960 + 750, 1e-2);
  EXPECT_NEAR(centre.y, 540 - 52.5, 1e-2);
  EXPECT_EQ(input().Raycast(centre + Vec2{74, 0}), &seat);  // inside (half width 75 px)
  EXPECT_EQ(input().Raycast(centre + Vec2{76, 0}), nullptr);
  EXPECT_EQ(input().Raycast(centre + Vec2{0, 44}), &seat);  // half height 45 px
  EXPECT_EQ(input().Raycast(centre + Vec2{0, 46}), nullptr);

  // Stretched twice on x, then turned a quarter: 60 units wide and 200 high, which is 90 x 300
  // pixels on screen.
  seat.set_local_euler_angles({0, 0, 90});
  seat.set_local_scale({2, 1, 1});
  EXPECT_EQ(input().Raycast(centre + Vec2{0, 148}), &seat);
  EXPECT_EQ(input().Raycast(centre + Vec2{0, 152}), nullptr);
  EXPECT_EQ(input().Raycast(centre + Vec2{44, 0}), &seat);
  EXPECT_EQ(input().Raycast(centre + Vec2{46, 0}), nullptr);
}

TEST_F(InputTest, TapOnADisabledColliderReachesNothing) {
  Object& ok = Target("Ok", {0, 0, 0});
  Button& button = ok.AddComponent<Button>();
  int clicks = 0;
  button.on_click = [&clicks] { ++clicks; };

  EXPECT_EQ(input().Tap("UI/Ok"), &ok);
  EXPECT_EQ(clicks, 1);
  ok.GetComponent<BoxCollider>()->set_enabled(false);
  EXPECT_EQ(input().Tap("UI/Ok"), nullptr);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Ok down", "Ok up", "Ok click"}));

  // A disabled collider lets the tap through to what lies below.
  Object& mask = Target("Mask", {0, 0, 0}, {2000, 2000, 0});
  mask.SetAsFirstSibling();
  EXPECT_EQ(input().Tap("UI/Ok"), &mask);
  EXPECT_EQ(clicks, 1);
  // Inactive objects and disabled handlers take nothing either.
  ok.GetComponent<BoxCollider>()->set_enabled(true);
  button.set_enabled(false);
  EXPECT_EQ(input().Tap("UI/Ok"), &ok);
  EXPECT_EQ(clicks, 1);
  ok.SetActive(false);
  EXPECT_EQ(input().Tap(Pixel({0, 0, 0})), &mask);
}

TEST_F(InputTest, TopmostIsChosenBySortingOrderPanelDepthWidgetDepthThenTreeOrder) {
  Object& low_panel = root().AddChild("LowPanel");
  low_panel.AddComponent<Panel>().depth = 1;
  Object& high_panel = root().AddChild("HighPanel");
  high_panel.AddComponent<Panel>().depth = 2;

  Object& a = Target("A", {}, {100, 100, 0}, &low_panel);
  a.AddComponent<Sprite>().set_depth(50);
  Object& b = Target("B", {}, {100, 100, 0}, &high_panel);
  b.AddComponent<Sprite>().set_depth(1);
  EXPECT_EQ(input().Raycast(Pixel({})), &b);  // the deeper panel wins over widget depth

  Object& c = Target("C", {}, {100, 100, 0}, &high_panel);
  // No widget of its own: the lowest depth below it counts.
  c.AddChild("Icon").AddComponent<Sprite>().set_depth(5);
  c.AddChild("Glow").AddComponent<Sprite>().set_depth(3);
  EXPECT_EQ(input().Raycast(Pixel({})), &c);
  Object& d = Target("D", {}, {100, 100, 0}, &high_panel);
  d.AddComponent<Sprite>().set_depth(3);
  EXPECT_EQ(input().Raycast(Pixel({})), &d);  // same depth: later in the tree

  // Within a subtree the same ranking holds among its objects alone, whatever lies over them.
  EXPECT_EQ(input().RaycastWithin(Pixel({}), high_panel), &d);
  EXPECT_EQ(input().RaycastWithin(Pixel({}), c), &c);
  EXPECT_EQ(input().RaycastWithin(Pixel({200, 0, 0}), high_panel), nullptr);

  low_panel.GetComponent<Panel>()->sorting_order = 300;
  EXPECT_EQ(input().Raycast(Pixel({})), &a);
  EXPECT_EQ(input().RaycastAll(Pixel({})), (std::vector<Object*>{&a, &d, &c, &b}));
  EXPECT_EQ(input().RaycastWithin(Pixel({}), high_panel), &d);  // a lies over it, outside
  high_panel.SetActive(false);
  EXPECT_EQ(input().RaycastWithin(Pixel({}), high_panel), nullptr);
  high_panel.SetActive(true);

  // A widget drawn with no alpha takes no taps.
  a.GetComponent<Sprite>()->SetAlpha(0);
  EXPECT_EQ(input().Raycast(Pixel({})), &d);
}

TEST_F(InputTest, ClippingPanelsHideWhatIsOutsideTheirRegion) {
  Object& list = root().AddChild("List");
  Panel& panel = list.AddComponent<Panel>();
  panel.clipping = Clipping::kSoftClip;
  panel.base_clip_size = {200, 100};
  Object& row = Target("Row", {0, 40, 0}, {200, 40}, &list);  // y 20 .. 60
  EXPECT_EQ(input().Raycast(Pixel({0, 55, 0})), nullptr);     // above the region (y 50)
  EXPECT_EQ(input().Raycast(Pixel({0, 45, 0})), &row);
  // Scrolled: the panel moves down 40 and its clip offset up 40, so the region stays on screen
  // and the row is now at y -20 .. 20.
  list.set_local_position({0, -40, 0});
  panel.clip_offset = {0, 40};
  EXPECT_EQ(input().Raycast(Pixel({0, 0, 0})), &row);
  EXPECT_EQ(input().Raycast(Pixel({0, 25, 0})), nullptr);
  // Inside the row but below the region.
  list.set_local_position({0, -80, 0});
  panel.clip_offset = {0, 80};
  EXPECT_EQ(input().Raycast(Pixel({0, -45, 0})), &row);
  EXPECT_EQ(input().Raycast(Pixel({0, -55, 0})), nullptr);
}

TEST_F(InputTest, DragEventsInOrderAndReleaseOverNothing) {
  Target("Card", {0, 0, 0});
  Target("Slot", {300, 0, 0});
  auto result = input().Drag(Pixel({0, 0, 0}), Pixel({300, 0, 0}), 3);
  EXPECT_TRUE(result.drag_started);
  ASSERT_NE(result.released_over, nullptr);
  EXPECT_EQ(result.released_over->name(), "Slot");
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Card down", "Card drag-start", "Card drag", "Card drag",
                                      "Card drag", "Slot over by Card", "Slot out by Card",
                                      "Card drag-end over Slot", "Card up", "Slot drop of Card"}));

  journal.clear();
  result = input().Drag(Pixel({0, 0, 0}), Pixel({0, 250, 0}), 2);
  EXPECT_TRUE(result.drag_started);
  EXPECT_EQ(result.released_over, nullptr);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Card down", "Card drag-start", "Card drag", "Card drag",
                                      "Card drag-end over nothing", "Card up"}));

  // Under the threshold it is a tap.
  journal.clear();
  result = input().Drag(Pixel({0, 0, 0}), Pixel({5, 0, 0}), 1);
  EXPECT_FALSE(result.drag_started);
  EXPECT_EQ(journal, (std::vector<std::string>{"Card down", "Card up", "Card click"}));
  // Released off the pressed object: no click.
  journal.clear();
  input().PointerDown(Pixel({45, 0, 0}));
  input().PointerUp(Pixel({55, 0, 0}));
  EXPECT_EQ(journal, (std::vector<std::string>{"Card down", "Card up"}));
}

TEST_F(InputTest, ADragBegunOverAnotherObjectTellsItAtOnce) {
  Target("Felt", {0, 0, 0}, {1000, 600, 0});
  Target("Card", {0, 0, 0});
  input().Drag(Pixel({0, 0, 0}), Pixel({0, 400, 0}), 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"Card down", "Card drag-start", "Card drag",
                                               "Felt over by Card", "Card drag", "Felt out by Card",
                                               "Card drag-end over nothing", "Card up"}));
}

TEST_F(InputTest, HandlersThatDestroyTheirObjectAreSafe) {
  Object& close = Target("Close", {0, 0, 0});
  close.AddComponent<Button>().on_click = [this, &close] { world().Destroy(&close); };
  EXPECT_EQ(input().Tap("UI/Close"), &close);
  EXPECT_EQ(world().Find("UI/Close"), nullptr);
  Step(0.1);  // freed at the end of the frame
  EXPECT_EQ(input().Tap(Pixel({})), nullptr);
}

TEST_F(InputTest, BackKeyIsDownDuringTheNextFrameOnly) {
  std::vector<bool> frames;
  int hook = world().AddFrameHook(engine::FramePhase::kTweens,
                                  [&] { frames.push_back(input().back_key_down()); });
  input().PressBack();
  EXPECT_FALSE(input().back_key_down());
  StepFrames(2);
  EXPECT_EQ(frames, (std::vector<bool>{true, false}));
  // A window's queued key works the same.
  input().Post({InputEvent::Kind::kBack, {}, {}});
  StepFrames(1);
  EXPECT_TRUE(frames.back());
  world().RemoveFrameHook(hook);
}

TEST_F(InputTest, QueuedPointerEventsAreHandledInTheInputPhase) {
  Object& ok = Target("Ok", {0, 0, 0});
  int clicks = 0;
  ok.AddComponent<Button>().on_click = [&clicks] { ++clicks; };
  input().Post({InputEvent::Kind::kPointerDown, Pixel({}), {}});
  input().Post({InputEvent::Kind::kPointerUp, Pixel({}), {}});
  EXPECT_EQ(clicks, 0);
  StepFrames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::ui
