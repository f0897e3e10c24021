#include "core/session/loading_waits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/session_fixture.h"
#include "core/ui_hooks.h"
#include "platform/services/text.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;

class LoadingWaitsTest : public SessionFixture {
 protected:
  LoadingWaits& waits = LoadingWaits::Instance();
};

// The indicator is up while any wait is open and goes down with the last, whichever path ended it.
TEST_F(LoadingWaitsTest, EachPathOfARequestEndsItsOwnWaitOnly) {
  waits.Hold("connect");
  waits.AwaitReply(WaitChannel::kGame, 75);
  waits.AwaitReply(WaitChannel::kMaster, 1);
  waits.EndReply(WaitChannel::kGame, 6, "another reply");  // not this request's
  waits.EndReply(WaitChannel::kMaster, 75, "the same tag on the other connection");
  EXPECT_TRUE(waits.awaits(WaitChannel::kGame, 75));
  waits.EndReply(WaitChannel::kGame, 75, "reply");
  waits.EndChannel(WaitChannel::kMaster, "lost");
  EXPECT_TRUE(waits.waiting());
  waits.Release("connect");
  EXPECT_FALSE(waits.waiting());
  EXPECT_THAT(calls, ElementsAre("loading on", "loading on", "loading on", "loading off"));
}

// A reply's handler that sends the same request again keeps the new wait: only the waits opened
// before the reply was handled end with it.
TEST_F(LoadingWaitsTest, AWaitOpenedWhileItsReplyIsHandledStays) {
  waits.AwaitReply(WaitChannel::kGame, 6);
  const auto before = waits.next_serial();
  waits.AwaitReply(WaitChannel::kGame, 6);  // the handler asks for the list again
  waits.EndReply(WaitChannel::kGame, 6, "reply", before);
  EXPECT_TRUE(waits.awaits(WaitChannel::kGame, 6));
}

// A box must be answered: showing it ends every wait, so no backdrop takes its taps.
TEST_F(LoadingWaitsTest, ABoxLowersTheIndicator) {
  waits.Hold(kSignInWait);
  waits.AwaitReply(WaitChannel::kGame, 2);
  ShowMessageBox("test", MakeMessageBox("lỗi", "thongbao", "Donglai", "xacnhan"));
  EXPECT_FALSE(waits.waiting());
  EXPECT_EQ(calls.back(), "loading off");
  ASSERT_EQ(box->shown.size(), 1u);
}

// A text from the server is cut, by characters, before a box or a toast lays it out.
TEST_F(LoadingWaitsTest, LongTextsAreCutBeforeTheyAreShown) {
  std::string huge;
  for (int i = 0; i < 300'000; ++i) huge += "Đạ";  // 1.8 MB of two-byte and three-byte letters
  ShowMessageBox("test", MakeMessageBox(huge, "thongbao", "Donglai", "xacnhan"));
  ASSERT_EQ(box->shown.size(), 1u);
  const std::string& shown = box->shown[0].text;
  EXPECT_EQ(platform::services::Utf8Length(shown), kMaxShownTextChars + 1);
  EXPECT_TRUE(platform::services::IsValidUtf8(shown));
  EXPECT_EQ(BoundedText("ngắn"), "ngắn");
}

}  // namespace
}  // namespace core::testing
