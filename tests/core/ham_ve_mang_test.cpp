#include "core/ham_ve_mang.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// The shape of a Phom card: rank 1..13 in So, suit 0..3 in Chat.
struct Card {
  int So = 0;
  int Chat = 0;
  int tag = 0;  // tells equal cards apart
};

std::vector<Card> FullDeck() {
  std::vector<Card> deck;
  for (int chat = 0; chat < 4; ++chat) {
    for (int so = 1; so <= 13; ++so) {
      for (int copy = 0; copy < 4; ++copy) deck.push_back({so, chat});
    }
  }
  return deck;
}

TEST(HamVeMangTest, XoaBCRemovesOnlyTheFirstEqualCard) {
  std::vector<Card> cards = {{5, 1, 0}, {7, 2, 1}, {5, 1, 2}};
  EXPECT_TRUE(HamVeMang::xoaBC(cards, Card{5, 1}));
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].tag, 1);
  EXPECT_EQ(cards[1].tag, 2);
  EXPECT_FALSE(HamVeMang::xoaBC(cards, Card{5, 3}));
  EXPECT_EQ(cards.size(), 2u);

  HamVeMang::ThemBaiVaoList(cards, std::vector<Card>{});
  EXPECT_EQ(cards.size(), 2u);
  HamVeMang::ThemBaiVaoList(cards, std::vector<Card>{{1, 0, 9}});
  EXPECT_EQ(cards.back().tag, 9);
}

TEST(HamVeMangTest, TextReports) {
  EXPECT_EQ(HamVeMang::inBoBai(std::vector<Card>{{5, 3}}), "5Cơ ,");
  EXPECT_EQ(HamVeMang::inBoBai(std::vector<Card>{{1, 0}, {13, 2}}), "1Bích ,13Rô ,");
  EXPECT_EQ(HamVeMang::Chat(1), "Tép");
  EXPECT_EQ(HamVeMang::Chat(7), "");
}

TEST(HamVeMangTest, DeckReportCountsRanksOneToThirteen) {
  std::vector<Card> deck = FullDeck();
  EXPECT_EQ(HamVeMang::kiemTraBoBai(deck), "");

  // A missing king of hearts is reported under its own rank; cards outside the deck are skipped.
  HamVeMang::xoaBC(deck, Card{13, 3});
  deck.push_back({0, 1});
  deck.push_back({14, 1});
  deck.push_back({3, 4});
  EXPECT_EQ(HamVeMang::kiemTraBoBai(deck), "[13,3] = 3. ");
}

TEST(HamVeMangTest, CountTables) {
  auto table = HamVeMang::taoMangChuaSoCayBai();
  table[3][12] = 2;
  auto copy = HamVeMang::cloneMangChuaSoCayBai(table);
  HamVeMang::reSetMang(table);
  EXPECT_EQ(table[3][12], 0);
  EXPECT_EQ(copy[3][12], 2);
}

}  // namespace
}  // namespace core
