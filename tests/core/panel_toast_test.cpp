#include "core/ui/panel_toast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/tool.h"
#include "core/trace.h"
#include "core/ui_hooks.h"
#include "platform/engine/test_world.h"

namespace core {
namespace {

using platform::engine::TestWorld;

class PanelToastTest : public ::testing::Test {
 protected:
  PanelToastTest() {
    RegisterPanelToastTemplate(tw->resources());
    toast = tw->Instantiate("Panel_Toast")->GetComponent<Panel_Toast>();
    UiHooks::Instance().toast = std::make_shared<ToastSink>(toast);
    Trace::SetSink([this](TraceKind kind, std::string_view text) {
      if (kind == TraceKind::kToast) traced.emplace_back(text);
    });
  }

  // What the toast shows now ("" when hidden).
  std::string Showing() const {
    return toast->object().active_self() ? toast->lblContent->text() : "";
  }

  // The toast's text at every 1/60 s frame for `seconds`, compressed to (text, frames) runs.
  std::vector<std::pair<std::string, int>> Timeline(double seconds) {
    std::vector<std::pair<std::string, int>> runs;
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      tw.StepFrames(1);
      const std::string now = Showing();
      if (runs.empty() || runs.back().first != now) {
        runs.emplace_back(now, 1);
      } else {
        ++runs.back().second;
      }
    }
    return runs;
  }

  ScopedAppContext context;
  TestWorld tw;
  Panel_Toast* toast = nullptr;
  std::vector<std::string> traced;
};

TEST_F(PanelToastTest, FirstToastStaysItsOwnSecondsAndQueuedOnesOneSecondEach) {
  Tool::ShowToast("một", 2);
  Tool::ShowToast("hai", 2);
  Tool::ShowToast("ba", 2);
  EXPECT_EQ(Showing(), "một");
  const auto runs = Timeline(5);
  // 2 s less the frame that ran after the call; the hiding and the next text share a frame.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].first, "một");
  EXPECT_NEAR(runs[0].second, 120, 1);
  EXPECT_EQ(runs[1].first, "hai");
  EXPECT_NEAR(runs[1].second, 60, 1);
  EXPECT_EQ(runs[2].first, "ba");
  EXPECT_NEAR(runs[2].second, 60, 1);
  EXPECT_EQ(runs[3].first, "");
  EXPECT_EQ(traced, (std::vector<std::string>{"một", "hai", "ba"}));
}

TEST_F(PanelToastTest, AToastAskedWhileOthersShowWaitsItsTurn) {
  Tool::ShowToast("đầu", 1.5f);
  tw.Step(0.5);
  Tool::ShowToast("sau", 3);  // its own time is ignored: it follows for a second
  EXPECT_EQ(Showing(), "đầu");
  tw.Step(1.05);
  EXPECT_EQ(Showing(), "sau");
  // Asked while a queued toast is up: it waits behind it instead of replacing it.
  Tool::ShowToast("cuối", 2);
  EXPECT_EQ(Showing(), "sau");
  tw.Step(0.9);
  EXPECT_EQ(Showing(), "sau");
  tw.Step(0.1);
  EXPECT_EQ(Showing(), "cuối");
  tw.Step(1);
  EXPECT_EQ(Showing(), "");
  EXPECT_TRUE(toast->sanSang());
}

TEST_F(PanelToastTest, EmptyTextsShowNothingAndThePositionMovesEvenWhileUp) {
  Tool::ShowToast("", 1);
  toast->Show("", 1, {0, 80, 0});
  EXPECT_EQ(Showing(), "");
  EXPECT_TRUE(toast->sanSang());
  toast->Show("Đặt cửa", 1, {0, 105, 0});
  toast->Show("Hết giờ", 1, {0, 80, 0});
  EXPECT_EQ(Showing(), "Đặt cửa");
  EXPECT_EQ(toast->object().local_position(), platform::engine::Vec3(0, 80, 0));
}

}  // namespace
}  // namespace core
