// The bet labels: the 1-second count of Panel_TienCuoc and the per-frame count of
// BangTienCuocChu, frame by frame.
#include "table/chips/bang_tien_cuoc.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "core/tool_format.h"
#include "platform/engine/test_world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"

namespace table::testing {
namespace {

using core::Tool_Format;

class BetLabelTest : public ::testing::Test {
 protected:
  template <class T>
  T& Make() {
    auto& root = tw->CreateObject("Bet");
    auto& label = tw->CreateObject("lblBet", &root).AddComponent<platform::ui::Label>();
    T& panel = root.AddComponent<T>();
    panel.lblBet = label;
    return panel;
  }
  // The label's text after each of `frames` frames.
  template <class T>
  std::vector<std::string> Texts(T& panel, int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      tw.StepFrames(1);
      out.push_back(panel.lblBet->text());
    }
    return out;
  }
  platform::engine::TestWorld tw;
};

TEST_F(BetLabelTest, TheCountedLabelSteps) {
  struct Case {
    int64_t from, to;
    int frames;
    std::vector<int64_t> shown;  // the amounts, frame by frame
  };
  const Case cases[] = {
      {0, 105, 11, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 105}},
      {0, 7, 8, {1, 2, 3, 4, 5, 6, 7, 7}},
  };
  for (const Case& c : cases) {
    auto& label = Make<BangTienCuocChu>();
    label.shown = c.from;
    label.ThietLapTienCuoc(c.to);
    std::vector<std::string> expected;
    for (int64_t v : c.shown) expected.push_back(Tool_Format::Format_TienChu(v));
    EXPECT_EQ(Texts(label, c.frames), expected) << c.to;
    EXPECT_FALSE(label.counting());
    EXPECT_EQ(label.shown, c.to) << "the next count starts from the true amount";
  }
}

TEST_F(BetLabelTest, ATargetOfZeroOrLessShowsAtOnce) {
  auto& label = Make<BangTienCuocChu>();
  label.ThietLapTienCuoc(500);
  tw.StepFrames(30);
  ASSERT_EQ(label.lblBet->text(), Tool_Format::Format_TienChu(500));
  label.ThietLapTienCuoc(0);
  EXPECT_FALSE(label.counting());
  EXPECT_EQ(label.lblBet->text(), Tool_Format::Format_TienChu(0));
  label.ThietLapTienCuoc(-20);
  EXPECT_EQ(label.lblBet->text(), Tool_Format::Format_TienChu(-20));
}

// A count from one server amount to another that is further than 64 bits reach is no count:
// the label shows the new amount at once (and the next count starts from it).
TEST_F(BetLabelTest, ACountTooFarToFitShowsAtOnce) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  for (auto [from, to] : {std::pair<int64_t, int64_t>{-kMax, kMax}, {kMin, 1}, {kMin, kMax}}) {
    auto& label = Make<BangTienCuocChu>();
    label.shown = from;
    label.ThietLapTienCuoc(to);
    SCOPED_TRACE(::testing::Message() << from << " to " << to);
    EXPECT_FALSE(label.counting());
    EXPECT_EQ(label.shown, to);
    EXPECT_EQ(label.lblBet->text(), Tool_Format::Format_TienChu(to));
    label.ThietLapTienCuoc(to - 5);  // the next count is near: counted down
    tw.StepFrames(10);
    EXPECT_EQ(label.shown, to - 5);
  }
}

TEST_F(BetLabelTest, TheBetPanelCountsOverASecond) {
  auto& panel = Make<Panel_TienCuoc>();
  panel.SetBet(1500);
  const auto texts = Texts(panel, 60);
  EXPECT_NE(texts[20], Tool_Format::Format_TienChu(0));
  EXPECT_NE(texts[20], Tool_Format::Format_TienChu(1500));
  EXPECT_EQ(texts.back(), Tool_Format::Format_TienChu(1500));
  panel.SetBet(0);
  tw.StepFrames(61);
  EXPECT_EQ(panel.lblBet->text(), "0");
  panel.SetBet(100);
  tw.StepFrames(10);
  panel.SetBet(300);  // a newer bet replaces the count
  tw.StepFrames(61);
  EXPECT_EQ(panel.lblBet->text(), Tool_Format::Format_TienChu(300));
  panel.Reset();
  EXPECT_EQ(panel.bet, 0);
  EXPECT_EQ(panel.TienCuocHienThi, 300);
  panel.init({10, 20, 0}, true);
  EXPECT_EQ(panel.lblBet->object().local_position(), platform::engine::Vec3(30, -3, 0));
}

}  // namespace
}  // namespace table::testing
