// The betting tables end to end: the client program and the test server as processes over TLS,
// the betting scenario (read before the demo's, whose Poker and Xi To tables it uses) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kJoin = 9;
constexpr int kDaVaoBan = 16;
constexpr int kThoatBan = 28;
constexpr int kDungLen = 37;

class BettingTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/betting.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(BettingTest, PokerLiengAndXiToTablesJoinStartStandAndLeave) {
  const ClientRun run = RunClient("betting.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // Three bet levels joined, each table announced itself once and was left once.
  EXPECT_EQ(CountRequests("game", kJoin), 3);
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 3);
  EXPECT_EQ(CountRequests("game", kThoatBan), 3);
  EXPECT_EQ(CountRequests("game", kDungLen), 1);
  EXPECT_TRUE(run.Traced("trace popup Popup_MuaVaoNX")) << run.out;
}

class PokerHandTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/poker_hand.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(PokerHandTest, AHandIsCalledCheckedAndWonThenARaiseWinsEarly) {
  constexpr int kDatCuoc = 48;
  const ClientRun run = RunClient("poker_hand.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  constexpr int kHienBai = 63;
  // A call, a check and a raise, each a single bet request; the cards shown once.
  EXPECT_EQ(CountRequests("game", kDatCuoc), 3);
  EXPECT_EQ(CountRequests("game", kHienBai), 1);
}

class LiengHandTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/lieng_hand.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(LiengHandTest, AnAnteThreePassesAQuickBetAndTheShowdown) {
  const ClientRun run = RunClient("lieng_hand.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // The quick bet is the one bet request: a raise of a fifth of the guest's gold.
  EXPECT_EQ(CountRequests("game", 48), 1);
}

class XocDiaStory : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/xoc_dia.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(XocDiaStory, AGuestIsRefusedAsBankerBetsDoublesTakesBackIsPaidStoodUpAndLeaves) {
  constexpr int kDangKyLamCai = 56, kDatCua = 59, kDatLai = 67, kGapDoi = 68;
  const ClientRun run = RunClient("tools/testserver/scenarios/xoc_dia.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 1);
  EXPECT_EQ(CountRequests("game", kDangKyLamCai), 1);
  EXPECT_TRUE(run.Traced("trace toast Bạn cần tối thiểu 500,000 Xu để được làm cái")) << run.out;
  // Chip 2 on even, then odd: twice the bet and the spot's byte.
  const auto bets = GameParams(kDatCua);
  ASSERT_EQ(bets.size(), 2u);
  EXPECT_EQ(bets[0]["35"], nlohmann::json({{"i64", "2000"}}));
  EXPECT_EQ(bets[0]["24"], nlohmann::json({{"u8", 4}}));
  EXPECT_EQ(bets[1]["24"], nlohmann::json({{"u8", 5}}));
  EXPECT_EQ(CountRequests("game", kGapDoi), 1);
  EXPECT_EQ(CountRequests("game", kDatLai), 1);
  EXPECT_TRUE(run.Traced("trace banner Bạn đã hết tiền chơi, bạn đang xem bàn này")) << run.out;
}

TEST_F(XocDiaStory, TheHouseBankerKindRestoresAJoinDuringBettingAndRefusesItsSides) {
  const ClientRun run = RunClient("tools/testserver/scenarios/xoc_dia_ken.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  const auto bets = GameParams(59);
  ASSERT_EQ(bets.size(), 2u);
  EXPECT_EQ(bets[0]["24"], nlohmann::json({{"u8", 6}}));
  EXPECT_EQ(bets[1]["35"], nlohmann::json({{"i64", "1000"}}));
}

class XocDiaCoverStory : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/xoc_dia_cover.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(XocDiaCoverStory, TheGuestSellsOddCoversAllThenBuysEvenAndNamesStayLiteral) {
  constexpr int kBanCua = 57, kMuaCua = 58;
  const ClientRun run = RunClient("tools/testserver/scenarios/xoc_dia_cover.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // Sell odd, then cover all: the side's byte each time; one purchase.
  const auto choices = GameParams(kBanCua);
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0]["31"], nlohmann::json({{"u8", 5}}));
  EXPECT_EQ(choices[1]["31"], nlohmann::json({{"u8", 11}}));
  EXPECT_EQ(CountRequests("game", kMuaCua), 1);
  EXPECT_TRUE(run.Traced("trace toast Nhà cái đuổi cửa Lẻ")) << run.out;
  EXPECT_TRUE(run.Traced("trace toast Nhà cái bán cửa Chẵn")) << run.out;
  // The buyer's name reaches the toast as written: its brackets are escaped, not applied.
  EXPECT_TRUE(run.Traced("trace toast [[]b]Mua đã mua cửa chẵn")) << run.out;
  EXPECT_FALSE(run.Traced("trace toast 3009")) << run.out;
}

TEST_F(XocDiaCoverStory, TheHouseCoversEvenBettorByBettor) {
  const ClientRun run = RunClient("tools/testserver/scenarios/xoc_dia_cover_ken.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", 59), 1);
}

}  // namespace
}  // namespace e2e
