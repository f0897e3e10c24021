// The betting tables' action bar: the user's turn, the auto toggles, the raise slider and the
// Lieng quick bets, each press read back as the bet request it sends.
#include <gtest/gtest.h>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "games/poker/poker_table_fixture.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"

namespace games::poker::testing {
namespace {

using table::testing::Cmd;

class ThanhHanhDongTest : public PokerTableTest {
 protected:
  // A hand under way at a table of bet 100, the user holding `gold`.
  void Hand(EnumGameId game, int64_t gold = 1000) {
    JoinTable(game, {{kUser, 0}, {200, 1}}, 9);
    Start({kUser, 200}, {gold, 1000}, std::nullopt);
    ban().Bet = 100;
    ghe(0).Gold = gold;
  }
  static void Press(const platform::engine::Ref<platform::engine::Object>& o) {
    ASSERT_TRUE(o);
    o->GetComponent<platform::ui::Button>()->Click();
  }
  int Bets() const { return CountSent(Cmd(HanhDong::DatCuoc)); }
  // The codes of the bet requests sent, in order, with the amount of the last one.
  std::vector<int32_t> Codes() const {
    std::vector<int32_t> out;
    for (const auto& s : Sent()) {
      if (s.command() == Cmd(HanhDong::DatCuoc)) out.push_back(*s.parameters.template Get<int32_t>(1));
    }
    return out;
  }
  std::optional<int64_t> LastAmount() const {
    return LastSent(Cmd(HanhDong::DatCuoc))->parameters.template Get<int64_t>(2);
  }
  void Slide(float v) {
    ban().BetSlider->set_value(v);
    Pump();
  }
};

TEST_F(ThanhHanhDongTest, TheUsersTurnShowsOnlyWhatTheServerAllows) {
  Hand(EnumGameId::GPoker);
  ban().BatDauLuotCuoc(kUser, {2, 3});
  EXPECT_TRUE(Shown(ban().btnFold));
  EXPECT_TRUE(Shown(ban().btnCall));
  EXPECT_TRUE(Shown(ban().btnRaise));
  EXPECT_FALSE(Shown(ban().btnCheck));
  EXPECT_FALSE(Shown(ban().togAutoXem));
  Press(ban().btnCall);
  EXPECT_EQ(Codes(), std::vector<int32_t>{2});
  // Another player's turn hides the bar and offers the toggles.
  ban().BatDauLuotCuoc(200, {1});
  EXPECT_FALSE(Shown(ban().btnFold));
  EXPECT_TRUE(Shown(ban().togAutoXem));
  // A uid without a seat leaves the bar as it was.
  ban().BatDauLuotCuoc(999, {1});
  EXPECT_TRUE(Shown(ban().togAutoXem));
}

TEST_F(ThanhHanhDongTest, TogglesThatAreOnFireOnTheTurnAndTurnOff) {
  Hand(EnumGameId::GPoker);
  ban().BatDauLuotCuoc(200, {1});
  ban().togAutoBo->Set(true, false);
  ban().togAutoTheo->Set(true, false);
  ban().togAutoXem->Set(true, false);
  ban().BatDauLuotCuoc(kUser, {2, 3});
  // Fold, then call; check is not offered.
  EXPECT_EQ(Codes(), (std::vector<int32_t>{0, 2}));
  EXPECT_FALSE(ban().togAutoBo->value());
  EXPECT_FALSE(Shown(ban().togAutoTheo));
}

TEST_F(ThanhHanhDongTest, TheSliderRaisesTheAmountItShows) {
  Hand(EnumGameId::GPoker);
  ban().tientheocuoc = 200;
  ban().BatDauLuotCuoc(kUser, {2, 3});
  Press(ban().btnRaise);
  EXPECT_FALSE(Shown(ban().btnRaise));
  Pump();  // lifted to the call plus one bet (the widget snaps it to a step)
  Pump();
  EXPECT_GE(ban().BetSlider->value(), 0.3f);
  EXPECT_EQ(ban().lblBetValue->text(), "300");
  EXPECT_TRUE(Shown(ban().btnOkCuoc));
  EXPECT_FALSE(Shown(ban().btnAllIn));
  Press(ban().btnOkCuoc);
  EXPECT_EQ(Codes(), std::vector<int32_t>{3});
  EXPECT_EQ(LastAmount(), 300);
  EXPECT_FALSE(Shown(ban().BetSlider));
}

// A stack of more than 2^31 bets: the label shows the raise that OK sends, a positive one within
// the gold, at each of the three tables.
TEST_F(ThanhHanhDongTest, ADeepStackShowsAndSendsTheSameRaise) {
  struct Case {
    EnumGameId game;
    int64_t gold;
    float value;
    int64_t amount;
  };
  for (const Case& c :
       {Case{EnumGameId::GPoker, 1'000'000'000'000, 0.5f, 500'000'000'000},
        Case{EnumGameId::GLieng, 1'000'000'000'000, 0.5f, 500'000'000'000},
        Case{EnumGameId::GXiTo, 1'000'000'000'000, 0.5f, 500'000'000'000},
        Case{EnumGameId::GPoker, 1'000'000'000'000, 0.25f, 250'000'000'000},
        Case{EnumGameId::GPoker, int64_t{1} << 62, 0.5f, 2'305'842'957'674'086'400}}) {
    Hand(c.game, c.gold);
    ban().BatDauLuotCuoc(kUser, {3});
    Press(ban().btnRaise);
    Pump();  // the slider takes the stack's step count before the value is set on it
    Slide(c.value);
    Pump();
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.game) << " at " << c.value);
    EXPECT_EQ(ban().lblBetValue->text(), core::Tool_Format::Format_TienChu(c.amount));
    Press(ban().btnOkCuoc);
    EXPECT_EQ(Codes().back(), 3);
    EXPECT_EQ(LastAmount(), c.amount);
  }
}

TEST_F(ThanhHanhDongTest, TheTopOfTheSliderIsAllInAndShowsTheStack) {
  for (auto [gold, value] : {std::pair<int64_t, float>{1234, 0.98f}, {130, 0.97f}}) {
    Hand(EnumGameId::GPoker, gold);
    if (gold == 130) ban().Bet = 5;
    ban().BatDauLuotCuoc(kUser, {3});
    Press(ban().btnRaise);
    Slide(value);
    Pump();
    SCOPED_TRACE(gold);
    EXPECT_TRUE(Shown(ban().btnAllIn));
    EXPECT_EQ(ban().lblBetValue->text(), core::Tool_Format::Format_TienChu(gold));
    Press(ban().btnOkCuoc);
    EXPECT_EQ(Codes().back(), 4);
    EXPECT_EQ(LastAmount(), std::nullopt);
  }
}

// Lieng sends the amount last computed, but never a raise of 0: before the first frame there is
// none, and OK stays hidden while the amount is 0.
TEST_F(ThanhHanhDongTest, ConfirmAtZeroSendsNothingInPokerButLiengSends) {
  for (EnumGameId game : {EnumGameId::GPoker, EnumGameId::GLieng}) {
    for (bool computed : {true, false}) {
      Hand(game);
      const int before = Bets();
      ban().BatDauLuotCuoc(kUser, {3});
      Press(ban().btnRaise);
      if (computed) {
        Pump();
        Pump();
      }
      EXPECT_EQ(Shown(ban().btnOkCuoc), computed);
      ban().BetSlider->set_value(0);
      ban().clickAcceptSlider();
      SCOPED_TRACE(::testing::Message() << static_cast<int>(game) << " computed " << computed);
      EXPECT_EQ(Bets() - before, game == EnumGameId::GLieng && computed ? 1 : 0);
      if (Bets() > before) {
        EXPECT_GT(LastAmount(), 0);
      }
      EXPECT_FALSE(Shown(ban().BetSlider));
    }
  }
}

TEST_F(ThanhHanhDongTest, CancelClosesTheSliderAndLiengOffersRaiseAgain) {
  for (EnumGameId game : {EnumGameId::GPoker, EnumGameId::GLieng}) {
    Hand(game);
    ban().BatDauLuotCuoc(kUser, {3});
    Press(ban().btnRaise);
    Pump();
    ban().clickCancelSlider();
    EXPECT_FALSE(ban().clicked);
    EXPECT_FALSE(Shown(ban().BetSlider));
    EXPECT_FALSE(Shown(ban().btnOkCuoc));
    EXPECT_EQ(Shown(ban().btnRaise), game == EnumGameId::GLieng);
  }
}

TEST_F(ThanhHanhDongTest, NoTableBetOrNoGoldLeavesNothingToConfirm) {
  for (int64_t bet : {int64_t{0}, int64_t{-100}}) {
    Hand(EnumGameId::GPoker);
    ban().Bet = bet;
    ban().BatDauLuotCuoc(kUser, {3});
    Press(ban().btnRaise);
    Pump();
    Pump();
    EXPECT_FALSE(Shown(ban().btnOkCuoc));
  }
  Hand(EnumGameId::GLieng, 0);
  ban().BatDauLuotCuoc(kUser, {3});
  Press(ban().btnRaise);
  Pump();
  EXPECT_FALSE(Shown(ban().btnOkCuoc));
}

TEST_F(ThanhHanhDongTest, LiengQuickBetsAreFifthsOfTheGold) {
  struct Case {
    int k;
    int64_t gold, to_call;
    int32_t code;
    std::optional<int64_t> amount;
  };
  for (const Case& c : {Case{2, 1000, 0, 3, 400}, Case{1, 1000, 300, 3, 400},
                        Case{1, 130, 0, 3, 100}, Case{4, 2000, 0, 3, 1600},
                        Case{1, 260, 200, 4, std::nullopt}}) {
    Hand(EnumGameId::GLieng, c.gold);
    ban().tientheocuoc = c.to_call;
    auto& lieng = dynamic_cast<BanChoi_Lieng&>(ban());
    ban().BatDauLuotCuoc(kUser, {3});
    EXPECT_TRUE(Shown(lieng.CuocNhanh));
    lieng.CuocPhan5(c.k);
    SCOPED_TRACE(c.k);
    EXPECT_EQ(Codes().back(), c.code);
    EXPECT_EQ(LastAmount(), c.amount);
  }
}

}  // namespace
}  // namespace games::poker::testing
