// The `trace popup NAME` lines: one each time a screen or popup shows, from the frame loop.
#include "app/popup_trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/trace.h"
#include "platform/engine/test_world.h"

namespace app {
namespace {

TEST(PopupTraceTest, TracesEachShowingOfAScreenOrPopupOnce) {
  core::ScopedAppContext context;
  std::vector<std::string> traced;
  core::Trace::SetSink([&](core::TraceKind kind, std::string_view text) {
    traced.push_back(core::Trace::Line(kind, text));
  });
  platform::engine::TestWorld tw;
  PopupTrace trace;
  auto& camera = tw->CreateObject("Scene").AddChild("Camera");
  auto& list = camera.AddChild("Panel_DSChonBanChoi");
  auto& games = camera.AddChild("ListGame");  // not a screen's name
  auto& box = list.AddChild("Popup_XacNhan");
  box.SetActive(false);
  trace.AfterFrame(tw.world());
  trace.AfterFrame(tw.world());  // still shown: no new line
  box.SetActive(true);
  trace.AfterFrame(tw.world());
  list.SetActive(false);  // hides the popup inside it too
  trace.AfterFrame(tw.world());
  list.SetActive(true);
  trace.AfterFrame(tw.world());
  // A popup destroyed when closed and built again shows again.
  tw->Destroy(&box);
  tw.StepFrames(1);
  trace.AfterFrame(tw.world());
  list.AddChild("Popup_XacNhan");
  trace.AfterFrame(tw.world());
  EXPECT_EQ(traced, (std::vector<std::string>{
                        "trace popup Panel_DSChonBanChoi", "trace popup Popup_XacNhan",
                        "trace popup Panel_DSChonBanChoi", "trace popup Popup_XacNhan",
                        "trace popup Popup_XacNhan"}));

  // Without a sink nothing is looked at, and the first frame with one traces what is shown.
  core::Trace::SetSink(nullptr);
  trace.AfterFrame(tw.world());
  core::Trace::SetSink([&](core::TraceKind kind, std::string_view text) {
    traced.push_back(core::Trace::Line(kind, text));
  });
  traced.clear();
  trace.AfterFrame(tw.world());
  EXPECT_EQ(traced, (std::vector<std::string>{"trace popup Panel_DSChonBanChoi",
                                              "trace popup Popup_XacNhan"}));

  // An object renamed as a screen is one from then on; one shown under a hidden parent is not
  // shown until the parent is.
  traced.clear();
  games.set_name("Panel_TimBan");
  trace.AfterFrame(tw.world());
  list.SetActive(false);
  trace.AfterFrame(tw.world());
  list.AddChild("Popup_Moi");
  trace.AfterFrame(tw.world());
  list.SetActive(true);
  trace.AfterFrame(tw.world());
  EXPECT_EQ(traced,
            (std::vector<std::string>{"trace popup Panel_TimBan", "trace popup Panel_DSChonBanChoi",
                                      "trace popup Popup_XacNhan", "trace popup Popup_Moi"}));
}

}  // namespace
}  // namespace app
