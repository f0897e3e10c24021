// The hand grouping against an oracle that counts copies instead of walking the hand: every hand
// of up to seven cards from two ranks and Chi chi (each kind in up to four copies, in a shuffled
// order), and random 19-card hands from the deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "games/chan/chan_cards.h"
#include "games/chan/rules/chan_logic.h"
#include "games/chan/rules/danh_sach_bai.h"

namespace games::chan {
namespace {

void ExpectGroupedAsTheOracle(const std::vector<std::pair<So, Chat>>& values) {
  std::vector<LaBaiChan> hand;
  std::vector<QuanBai> bare;
  for (auto [so, chat] : values) {
    hand.emplace_back(so, chat, LaBaiDo(so, chat), static_cast<int>(hand.size()));
    bare.emplace_back(so, chat);
  }
  const testing::Oracle oracle = testing::GroupByCounting(hand);
  const std::vector<LaBaiChan> ordered = XepTheoNhom<LaBaiChan>(hand);
  ASSERT_EQ(testing::DisplayForms(ordered), oracle.order) << testing::Text(hand);
  ASSERT_EQ(ChanLogic().ListQuanAnCa(bare), oracle.counts) << testing::Text(hand);
  // The order is of the hand's own cards: every pool position once.
  std::vector<int> indexes;
  for (const auto& c : ordered) indexes.push_back(c.Index);
  std::sort(indexes.begin(), indexes.end());
  for (size_t i = 0; i < indexes.size(); ++i) ASSERT_EQ(indexes[i], static_cast<int>(i));
}

TEST(GroupingOracleTest, EveryHandOfTwoRanksAndChiChi) {
  std::mt19937 rng(49);
  int hands = 0;
  for (auto [a, b] : {std::pair{So::Nhi, So::Bat}, std::pair{So::Cuu, So::Tam}}) {
    testing::EveryHand(testing::TwoRanksAndChiChi(a, b), 7, [&](const auto& sorted) {
      auto shuffled = sorted;
      std::shuffle(shuffled.begin(), shuffled.end(), rng);
      ExpectGroupedAsTheOracle(shuffled);
      ++hands;
    });
  }
  EXPECT_GT(hands, 6000);
}

TEST(GroupingOracleTest, RandomNineteenCardHands) {
  std::mt19937 rng(1949);
  const auto deck = testing::Deck();
  for (int round = 0; round < 2000; ++round) {
    auto cards = deck;
    std::shuffle(cards.begin(), cards.end(), rng);
    cards.resize(19);
    ExpectGroupedAsTheOracle(cards);
  }
}

TEST(GroupingOracleTest, HandsOrderAsTheirGroupsSay) {
  struct Case {
    const char* hand;
    const char* order;
  };
  const Case cases[] = {
      // The third Bat has no unmarked card of its rank left and stays over.
      {"Bat-Sach Bat-Sach Bat-VanVuong Tam-Khong", "Bat-Sach Bat-Sach Tam-Khong Bat-VanVuong"},
      {"Ngu-Sach Nhi-Khong Ngu-VanCheo", "Ngu-VanCheo Ngu-Sach Nhi-Khong"},
      {"Bat-Sach Bat-VanCheo Bat-VanVuong", "Bat-VanVuong Bat-VanCheo Bat-Sach"},
      {"Bat-Sach Bat-Sach Bat-Sach", "Bat-Sach Bat-Sach Bat-Sach"},
      {"Bat-Khong Bat-Sach Bat-Sach Bat-Sach", "Bat-Sach Bat-Sach Bat-Sach Bat-Khong"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    auto hand = testing::L(c.hand);
    EXPECT_EQ(testing::Text(XepTheoNhom<LaBaiChan>(hand)), c.order);
  }
}

}  // namespace
}  // namespace games::chan
