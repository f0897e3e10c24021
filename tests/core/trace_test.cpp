#include "core/trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_context.h"

namespace core {
namespace {

TEST(TraceTest, WritesToTheSinkOfTheCurrentContextOnly) {
  ScopedAppContext context;
  EXPECT_FALSE(Trace::enabled());
  Trace::Write(TraceKind::kToast, "nobody listens");  // no sink: nothing happens

  std::vector<std::string> lines;
  Trace::SetSink(
      [&](TraceKind kind, std::string_view text) { lines.push_back(Trace::Line(kind, text)); });
  EXPECT_TRUE(Trace::enabled());
  Trace::Write(TraceKind::kScene, "Scene_Login");
  Trace::Write(TraceKind::kMessageBox, "THOAT GAME | Bạn có muốn\nthoát?");
  {
    ScopedAppContext inner;
    Trace::Write(TraceKind::kToast, "elsewhere");
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"trace scene Scene_Login",
                                             "trace messagebox THOAT GAME | Bạn có muốn thoát?"}));
}

// What `enabled` read is kept between calls: a context that goes, one that takes its place (at
// the same address, as contexts made one after another on the stack are) and a slot reset in
// place must each be seen.
TEST(TraceTest, EnabledFollowsContextsThatComeAndGo) {
  for (int round = 0; round < 2; ++round) {
    ScopedAppContext context;
    EXPECT_FALSE(Trace::enabled()) << "round " << round;
    Trace::SetSink([](TraceKind, std::string_view) {});
    EXPECT_TRUE(Trace::enabled());
    {
      ScopedAppContext inner;
      EXPECT_FALSE(Trace::enabled());
    }
    EXPECT_TRUE(Trace::enabled());
  }
  ScopedAppContext context;
  Trace::SetSink([](TraceKind, std::string_view) {});
  EXPECT_TRUE(Trace::enabled());
  context.context().Clear();
  EXPECT_FALSE(Trace::enabled());
}

}  // namespace
}  // namespace core
