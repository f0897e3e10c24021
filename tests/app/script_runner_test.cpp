// The client's --script steps: what a script may say, and a run that taps, types, waits, drags,
// slides, finds cards by face and objects at any depth, takes a screenshot, and fails with the
// line of the expectation that did not hold.
#include "app/script_runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/engine/test_world.h"
#include "platform/services/web/picture.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/drag_drop.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace app {
namespace {

TEST(ScriptRunnerTest, RefusesWhatIsNotAStepWithItsLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : {
           Case{"tap A\nclick B\n", "line 2: unknown step \"click\""},
           Case{"# comment\n\nwait soon\n", "line 3: \"wait\" needs seconds"},
           Case{"tap\n", "line 1: \"tap\" takes 1 arguments"},
           Case{"expect-toggle A maybe\n", "line 1: \"expect-toggle\" takes on or off"},
           Case{"expect-shown A later\n", "line 1: a time-out in seconds was expected"},
           Case{"expect-sprite A card soon\n", "line 1: a time-out in seconds was expected"},
           Case{"tap-sprite A\n", "line 1: \"tap-sprite\" takes 2 arguments"},
           Case{"drag A x 5\n", "line 1: \"drag\" takes a target path or DX DY in pixels"},
           Case{"slide A 1.5\n", "line 1: \"slide\" takes a value from 0 to 1"},
           Case{"tap Root///Ok\n", "line 1: \"Root///Ok\" is not a path"},
           Case{"tap Root//\n", "line 1: \"Root//\" is not a path"},
       }) {
    std::string error;
    EXPECT_FALSE(ScriptRunner::Parse(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  auto ok = ScriptRunner::Parse("type Root/Name  Người chơi 1 \r\nback\n", &error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->step_count(), 2u);
}

class ScriptRunTest : public ::testing::Test {
 protected:
  ScriptRunTest() {
    auto& root = tw->CreateObject("Root");
    root.AddComponent<platform::ui::UiRoot>();
    auto& button = root.AddChild("Ok");
    button.AddComponent<platform::ui::BoxCollider>();
    button.AddComponent<platform::ui::Button>().on_click = [this] {
      label->set_text(field->value() + "!");
    };
    auto& name = root.AddChild("Name");
    name.set_local_position({0, 200, 0});
    name.AddComponent<platform::ui::BoxCollider>();
    field = &name.AddComponent<platform::ui::InputField>();
    label = &root.AddChild("Label").AddComponent<platform::ui::Label>();
    label->set_text("3 + 4 =");
  }
  // Runs the script to its end (or `seconds`); the runner's verdict.
  ScriptRunner Run(const std::string& text, double seconds = 30) {
    std::string error;
    auto runner = ScriptRunner::Parse(text, &error);
    EXPECT_TRUE(runner) << error;
    runner->Attach(tw.world());
    for (int i = 0; i < seconds * 60 && !runner->done(); ++i) tw.StepFrames(1);
    runner->Stopped();
    runner->Detach();
    return *runner;
  }

  // A child of `parent` at a widget position with a collider of `size` (one unit is one pixel).
  platform::engine::Object& Box(platform::engine::Object& parent, const std::string& name,
                                platform::ui::Vec3 at, platform::ui::Vec3 size = {80, 120, 0}) {
    auto& o = parent.AddChild(name);
    o.set_local_position(at);
    o.AddComponent<platform::ui::BoxCollider>(platform::ui::Vec3{}, size);
    return o;
  }
  // A button that notes its name in `clicked`.
  platform::engine::Object& ClickBox(platform::engine::Object& parent, const std::string& name,
                                     platform::ui::Vec3 at) {
    auto& o = Box(parent, name, at);
    o.AddComponent<platform::ui::Button>().on_click = [this, name] { clicked.push_back(name); };
    return o;
  }
  platform::engine::Object& root() { return *tw->Find("Root"); }

  platform::engine::TestWorld tw;
  platform::ui::InputField* field = nullptr;
  platform::ui::Label* label = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(ScriptRunTest, TapsTypesAndChecksWhatAPlayerSees) {
  const ScriptRunner r =
      Run("type-sum Root/Name Root/Label\n"
          "expect-value Root/Name 7\n"
          "type Root/Name Xin chào\n"
          "tap Root/Ok\n"
          "expect-text Root/Label Xin chào!\n"
          "wait 0.5\n"
          "expect-hidden Root/Gone 0\n");
  EXPECT_FALSE(r.failed()) << r.failure();
  EXPECT_TRUE(r.done());
  EXPECT_TRUE(tw->application().quit_requested());
}

TEST_F(ScriptRunTest, AnExpectationThatDoesNotHoldFailsWithItsLineAfterItsTimeOut) {
  const ScriptRunner r = Run("tap Root/Ok\nexpect-text Root/Label 8\n");
  EXPECT_TRUE(r.failed());
  EXPECT_EQ(r.failure(), "line 2 (expect-text): Root/Label shows \"!\", not \"8\"");
  EXPECT_TRUE(tw->application().quit_requested());

  const ScriptRunner missing = Run("expect-shown Root/Nothing 1\n");
  EXPECT_EQ(missing.failure(), "line 1 (expect-shown): no object Root/Nothing");
}

// A log label: any one of its lines matches, as shown; a raw markup match does not count, so a
// player's text put in unescaped fails where it would show as markup.
TEST_F(ScriptRunTest, ExpectLineFindsOneShownLineOfALog) {
  label->set_text("[FFCC00]Lan[-]: chào\n[[]b]Tú[[]/b]: hi\n[b]raw[/b]");
  EXPECT_FALSE(
      Run("expect-line Root/Label Lan: chào\nexpect-line Root/Label [b]Tú[/b]: hi\n").failed());
  const ScriptRunner raw = Run("expect-line Root/Label [b]raw[/b]\n");
  EXPECT_TRUE(raw.failed());
  EXPECT_EQ(raw.failure(),
            "line 1 (expect-line): Root/Label shows no line \"[b]raw[/b]\" in \"Lan: chào\n"
            "[b]Tú[/b]: hi\nraw\"");
}

TEST_F(ScriptRunTest, ARunThatEndsFirstNamesTheStepItWasAt) {
  const ScriptRunner r = Run("wait 100\n", 1);
  EXPECT_EQ(r.failure(), "line 1 (wait): the run ended before the script did");
}

TEST_F(ScriptRunTest, AnyDepthPathsMatchTheFirstShownObject) {
  auto& hidden = root().AddChild("A").AddChild("Deep");
  ClickBox(hidden, "Item", {-300, 0, 0});
  hidden.SetActive(false);
  ClickBox(root().AddChild("B"), "Item", {300, 0, 0});
  EXPECT_EQ(FindScriptPath(tw.world(), "Root//Item"), tw->Find("Root/B/Item"));
  EXPECT_EQ(FindScriptPath(tw.world(), "//Deep/Item"), tw->Find("Root/A/Deep/Item"));  // hidden
  EXPECT_EQ(FindScriptPath(tw.world(), "Root//Nothing"), nullptr);
  EXPECT_EQ(FindScriptPath(tw.world(), "Root/B/Item"), tw->Find("Root/B/Item"));

  const ScriptRunner r =
      Run("tap Root//Item\nexpect-shown //Item 0\nexpect-hidden Root/A//Item 0\n");
  EXPECT_FALSE(r.failed()) << r.failure();
  EXPECT_EQ(clicked, (std::vector<std::string>{"Item"}));
}

// A waiting step keeps what it found while the tree stands (and skips the frames that change
// nothing it waits on), and sees on the next frame each kind of change that makes it hold: an
// object made, renamed or shown, a component added or enabled, a text, a sprite, a picture, a
// value or a toggle set, and a bare name whose first shown object moves to another.
TEST_F(ScriptRunTest, AWaitingStepSeesEachChangeThatMakesItHold) {
  using Change = std::function<void()>;
  struct Case {
    const char* script;
    Change change;
  };
  auto& off = root().AddChild("Off");
  off.SetActive(false);
  auto& plain = root().AddChild("Plain");
  auto& old = root().AddChild("Old");
  auto& deep = root().AddChild("A");
  auto& twin = root().AddChild("P").AddChild("Twin");
  twin.AddComponent<platform::ui::Label>().set_text("1");
  root().AddChild("Q").AddChild("Twin").AddComponent<platform::ui::Label>().set_text("2");
  auto& faces = root().AddChild("Faces");
  auto& face = faces.AddChild("Face").AddComponent<platform::ui::Sprite>();
  face.set_sprite_name("card-1");
  auto& unlit = faces.AddChild("Unlit").AddComponent<platform::ui::Sprite>();
  unlit.set_sprite_name("card-2");
  unlit.set_enabled(false);
  auto& avatar = faces.AddChild("Avatar").AddComponent<platform::ui::Texture>();
  auto& toggle = root().AddChild("Switch").AddComponent<platform::ui::Toggle>();
  auto& sum = root().AddChild("Sum").AddComponent<platform::ui::Label>();
  const Case cases[] = {
      {"expect-shown Root/Late 5\n", [&] { root().AddChild("Late"); }},
      {"expect-shown Root/Renamed 5\n", [&] { old.set_name("Renamed"); }},
      {"expect-shown Root/Off 5\n", [&] { off.SetActive(true); }},
      {"expect-hidden Root/Plain 5\n", [&] { plain.SetActive(false); }},
      {"expect-shown Root//Deep/Item 5\n", [&] { deep.AddChild("Deep").AddChild("Item"); }},
      {"expect-text Root/Plain 5\n",
       [&] {
         plain.SetActive(true);
         plain.AddComponent<platform::ui::Label>().set_text("5");
       }},
      {"expect-text Root/Label 9\n", [&] { label->set_text("9"); }},
      {"expect-text Twin 2\n", [&] { twin.SetActive(false); }},
      {"expect-sprite Root/Faces card-9 5\n", [&] { face.set_sprite_name("card-9"); }},
      {"expect-sprite Root/Faces card-2 5\n", [&] { unlit.set_enabled(true); }},
      {"expect-sprite Root/Faces Avatar/ava3 5\n", [&] { avatar.SetPicture("Avatar/ava3", {}); }},
      {"expect-toggle Root/Switch on\n", [&] { toggle.set_value(true); }},
      {"expect-value Root/Name 12\n", [&] { field->set_value("12"); }},
      {"type-sum Root/Name Root/Sum\n", [&] { sum.set_text("1 + 2 ="); }},
  };
  for (const Case& c : cases) {
    std::string error;
    auto runner = ScriptRunner::Parse(c.script, &error);
    ASSERT_TRUE(runner) << error;
    runner->Attach(tw.world());
    tw.StepFrames(30);
    EXPECT_FALSE(runner->done()) << c.script;
    c.change();
    tw.StepFrames(2);
    EXPECT_TRUE(runner->done()) << c.script;
    EXPECT_FALSE(runner->failed()) << c.script << runner->failure();
    runner->Detach();
  }
}

// A step waiting on a label's text lets the frames go by on which only other labels change
// (a count running elsewhere), and sees its own label's text, or a new label in its place.
TEST_F(ScriptRunTest, AWaitedTextIsSeenWhileOtherTextsChange) {
  auto& other = root().AddChild("Other").AddComponent<platform::ui::Label>();
  auto& box = root().AddChild("Box");
  box.AddComponent<platform::ui::Label>().set_text("0");
  std::string error;
  auto runner = ScriptRunner::Parse(
      "expect-text Root/Label 9\nexpect-text Root/Box 7\nexpect-line Root/Box b\n", &error);
  ASSERT_TRUE(runner) << error;
  runner->Attach(tw.world());
  for (int i = 0; i < 30; ++i) {
    other.set_text(std::to_string(i));
    tw.StepFrames(1);
  }
  label->set_text("9");
  tw.StepFrames(1);
  EXPECT_EQ(runner->step_index(), 1u);
  for (int i = 0; i < 30; ++i) {
    other.set_text(std::to_string(i));
    tw.StepFrames(1);
  }
  EXPECT_EQ(runner->step_index(), 1u);
  // The label goes and another takes its place with the text.
  tw->Destroy(box.GetComponent<platform::ui::Label>());
  tw.StepFrames(1);
  box.AddComponent<platform::ui::Label>().set_text("7");
  tw.StepFrames(1);
  EXPECT_EQ(runner->step_index(), 2u);
  box.GetComponent<platform::ui::Label>()->set_text("a\nb");
  tw.StepFrames(2);  // the step holds, then the runner ends
  EXPECT_TRUE(runner->done());
  EXPECT_FALSE(runner->failed()) << runner->failure();
  runner->Detach();
}

// Three cards of a fan, each mostly under the next; their faces are children drawn with sprites.
TEST_F(ScriptRunTest, TapSpriteFindsACardByItsFace) {
  auto& hand = root().AddChild("Hand");
  const char* faces[] = {"card-7", "card-20", "card-33"};
  for (int i = 0; i < 3; ++i) {
    auto& card = ClickBox(hand, "Card" + std::to_string(i), {30.0f * i, -200, 0});
    auto& face = card.AddChild("face").AddComponent<platform::ui::Sprite>();
    face.set_sprite_name(faces[i]);
    face.set_width(80);
    face.set_height(120);
  }
  const ScriptRunner r =
      Run("expect-sprite Root/Hand card-20\n"
          "tap-sprite Root/Hand card-7\n"
          "tap-sprite Root//Hand card-33\n"
          "tap-sprite Root/Hand card-20\n");
  EXPECT_FALSE(r.failed()) << r.failure();
  EXPECT_EQ(clicked, (std::vector<std::string>{"Card0", "Card2", "Card1"}));

  tw->Find("Root/Hand/Card1")->SetActive(false);
  const ScriptRunner missing = Run("tap-sprite Root/Hand card-20\n");
  EXPECT_EQ(missing.failure(), "line 1 (tap-sprite): no shown card-20 in Root/Hand");
}

// A dragged item that counts the moves it followed.
class CountingItem : public platform::ui::DragDropItem {
 public:
  int moves = 0;

 protected:
  void OnDragDropMove(platform::ui::Vec3 delta) override {
    ++moves;
    DragDropItem::OnDragDropMove(delta);
  }
};

TEST_F(ScriptRunTest, ADragReachesADropSurfaceOverSeveralFrames) {
  auto& item = Box(root(), "Item", {-300, -200, 0});
  auto& dragged = item.AddComponent<CountingItem>();
  auto& table = Box(root(), "Table", {300, 200, 0}, {200, 100, 0});
  table.AddComponent<platform::ui::DragDropContainer>();
  const ScriptRunner r = Run("drag Root/Item Root/Table\n");
  EXPECT_FALSE(r.failed()) << r.failure();
  EXPECT_EQ(dragged.last_surface(), &table);
  EXPECT_EQ(item.parent(), &table);
  EXPECT_GE(dragged.moves, 3);

  // By pixels, down and away from the table: released over nothing.
  const ScriptRunner by_pixels = Run("drag Root/Table/Item 0 300\n");
  EXPECT_FALSE(by_pixels.failed()) << by_pixels.failure();
  EXPECT_EQ(dragged.release_count(), 2);
  EXPECT_EQ(dragged.last_surface(), nullptr);
}

TEST_F(ScriptRunTest, SlideMovesASliderAsADragWould) {
  auto& bar_object = Box(root(), "Volume", {0, -300, 0}, {200, 20, 0});
  auto& bar = bar_object.AddComponent<platform::ui::Slider>();
  bar.set_value(0.2f);
  const ScriptRunner r = Run("slide Root/Volume 0.75\nslide Root/Volume 0.76\n");
  EXPECT_FALSE(r.failed()) << r.failure();
  EXPECT_NEAR(bar.value(), 0.76f, 0.005f);

  bar.set_number_of_steps(5);
  const ScriptRunner stepped = Run("slide Root/Volume 0.6\n");
  EXPECT_FALSE(stepped.failed()) << stepped.failure();
  EXPECT_FLOAT_EQ(bar.value(), 0.5f);  // the nearest step

  // Something above the bar takes the press: the step says what.
  Box(root(), "Cover", {0, -300, 0}, {400, 100, 0});
  const ScriptRunner covered = Run("slide Root/Volume 0.1\n");
  EXPECT_EQ(covered.failure(), "line 1 (slide): a press on Root/Volume reaches Root/Cover");
}

TEST_F(ScriptRunTest, RevealScrollsAListUntilATapReachesTheButton) {
  // A button under a cover, lifted by the slider as a scrolled list is: a tap reaches it only
  // once the bar has moved far enough.
  auto& button = ClickBox(root(), "Far", {0, -300, 0});
  Box(root(), "Cover", {0, -300, 0}, {400, 130, 0});
  auto& bar = Box(root(), "Bar", {300, 0, 0}, {20, 200, 0}).AddComponent<platform::ui::Slider>();
  bar.on_change = [&] { button.set_local_position({0, -300 + bar.value() * 400, 0}); };
  const ScriptRunner r = Run("reveal Root/Far Root/Bar\ntap Root/Far\n");
  EXPECT_FALSE(r.failed()) << r.failure();
  EXPECT_EQ(clicked, std::vector<std::string>{"Far"});
  EXPECT_GT(bar.value(), 0.1f);

  // No place of the bar uncovers it: the step says so.
  bar.on_change = nullptr;
  button.set_local_position({0, -300, 0});
  const ScriptRunner stuck = Run("reveal Root/Far Root/Bar\n");
  EXPECT_EQ(stuck.failure(), "line 1 (reveal): no place of Root/Bar lets a tap reach Root/Far");
}

TEST_F(ScriptRunTest, ScreenshotWritesTheFrameAsAPng) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("script_shot_" + std::to_string(::getpid()) + ".png");
  const ScriptRunner r = Run("screenshot " + file.string() + "\n");
  EXPECT_FALSE(r.failed()) << r.failure();
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  const auto picture = platform::services::DecodePicture(bytes);
  ASSERT_TRUE(picture) << "no PNG at " << file;
  EXPECT_EQ(picture->width, 1280);
  EXPECT_EQ(picture->height, 720);
  std::filesystem::remove(file);

  const ScriptRunner bad = Run("screenshot /no/such/folder/shot.png\n");
  EXPECT_EQ(bad.failure(), "line 1 (screenshot): cannot write /no/such/folder/shot.png");
}

}  // namespace
}  // namespace app
