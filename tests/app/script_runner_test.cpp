// The client's --script steps: what a script may say, and a run that taps, types, waits and
// fails with the line of the expectation that did not hold.
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include "platform/engine/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/collider.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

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

  platform::engine::TestWorld tw;
  platform::ui::InputField* field = nullptr;
  platform::ui::Label* label = nullptr;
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

TEST_F(ScriptRunTest, ARunThatEndsFirstNamesTheStepItWasAt) {
  const ScriptRunner r = Run("wait 100\n", 1);
  EXPECT_EQ(r.failure(), "line 1 (wait): the run ended before the script did");
}

}  // namespace
}  // namespace app
