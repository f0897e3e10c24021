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

}  // namespace
}  // namespace core
