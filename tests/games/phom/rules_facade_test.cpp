/*
 * Checks the Phom rule helpers from outside: it counts melds over large sets of card combinations,
 * compares the meld search with a plain walk over subsets, and pins small hands for suggestions,
 * best melds, sorting, conversion and lookup. Cards come from numbers 0 to 51 or from short text,
 * and results are compared as sorted numbers or as text. The seeded test sends the same random
 * hands to two checkers, one for the candidate search and one for the final selection. Both rely
 * on the one-meld check, so a failure in the counting test should be looked at first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/card_sweep.h"
#include "games/phom/phom_cards.h"
#include "games/phom/rules/luat_choi_phom.h"
#include "games/phom/rules/tim_phom_ca.h"

namespace games::phom {
namespace {

using table::Class_LaBai;
using testing::Cards;
using testing::LaBai;
using testing::Text;
using Hand = LuatChoiPhom::Cards;

// A card number is rank times four plus suit, ranks counted from the ace at 0, so 0 is As, 4 is 2s
// and 51 is Kh. The third constructor argument is the card's place in the list, which later shows
// up as its Index.
Hand FromNumbers(const std::vector<int>& numbers) {
  Hand cards;
  for (int n : numbers)
    cards.emplace_back(core::EnumGameId::GPhom, n, static_cast<int>(cards.size()));
  return cards;
}

// Card numbers of a meld-engine group, for comparing as sets.
std::vector<int> Numbers(const NhomBai& cards) {
  std::vector<int> numbers;
  // Undoes the card numbering for the engine's cards, whose So starts at 1 for the ace: Kh has So
  // 13 and Chat 3, which gives 12 * 4 + 3 = 51.
  for (const BC& card : cards) numbers.push_back((card.So - 1) * 4 + card.Chat);
  return numbers;
}

TEST(PhomRules, OneMeldCheckOverEverySetOfThreeFourAndFive) {
  int three = 0, four = 0, five = 0;
  sweep::ThreeCardHands([&](const std::array<int, 3>& h) {
    three += LuatChoiPhom::checkCardsIsMeld(FromNumbers({h[0], h[1], h[2]})) ? 1 : 0;
  });
  // Each index starts above the one before it, so every set of four is visited once, 270725 in
  // all, and no order of the same cards is counted twice.
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          four += LuatChoiPhom::checkCardsIsMeld(FromNumbers({a, b, c, d})) ? 1 : 0;
  sweep::FiveCardHands([&](const std::array<int, 5>& h) {
    five += LuatChoiPhom::checkCardsIsMeld(FromNumbers({h[0], h[1], h[2], h[3], h[4]})) ? 1 : 0;
  });
  // 13 ranks with 4 ways to leave one suit out give 52 triples. Runs of three start at the ace up
  // to the jack, 11 starts in 4 suits, which gives 44; a run past the king would raise the count.
  EXPECT_EQ(three, 96);                   // 52 same-rank triples, 44 three-card runs
  EXPECT_EQ(four, 53);                    // 13 same-rank fours, 40 four-card runs
  // The five-card total is compared only when the full sweep is on. It comes from 9 starting ranks
  // in 4 suits, as no five cards can share a rank.
  if (sweep::kFull) {
    EXPECT_EQ(five, 36);  // the five-card runs
  }
}

// The candidates are exactly the hand's subsets of three or more cards that form one meld.
void ExpectCandidatesAreEveryMeld(const std::vector<int>& numbers) {
  const Hand hand = FromNumbers(numbers);
  NhomBai bc = LuatChoiPhom::ConvertToCardPhomLib(hand, false);
  // Multisets rather than sets, so a meld that the search returns twice fails the comparison too.
  std::multiset<std::vector<int>> found;
  for (const NhomBai& meld : TimPhomCa::TimTatCaPhomCoTheCo(bc)) {
    EXPECT_TRUE(std::is_sorted(meld.begin(), meld.end(), [](const BC& a, const BC& b) {
      // Rank times ten outweighs the suit, which stays below 4, so this orders by rank first and
      // by suit within a rank.
      return a.So * 10 + a.Chat < b.So * 10 + b.Chat;
    })) << Text(meld);
    std::vector<int> set = Numbers(meld);
    std::sort(set.begin(), set.end());
    found.insert(set);
  }
  std::multiset<std::vector<int>> expected;
  const int n = static_cast<int>(hand.size());
  // Each bit of the mask stands for one card of the hand. The largest hand here has 13 cards, so
  // there are at most 8192 masks and the shift stays well inside an unsigned int.
  for (unsigned mask = 0; mask < (1u << n); ++mask) {
    if (__builtin_popcount(mask) < 3) continue;
    Hand subset;
    std::vector<int> set;
    for (int i = 0; i < n; ++i) {
      if (!(mask & (1u << i))) continue;
      subset.push_back(hand[i]);
      set.push_back(hand[i].Value);
    }
    if (!LuatChoiPhom::checkCardsIsMeld(subset)) continue;
    std::sort(set.begin(), set.end());
    expected.insert(set);
  }
  EXPECT_EQ(found, expected) << Text(hand);
}

// Every selection holds disjoint melds of the hand, those holding an eaten card first.
void ExpectSoundSelection(const std::vector<int>& numbers, const std::vector<int>& eaten_numbers) {
  const Hand hand = FromNumbers(numbers);
  const Hand eaten = FromNumbers(eaten_numbers);
  const auto melds = LuatChoiPhom::LayPhomTotNhat(hand, eaten);
  std::set<int> used;
  // Turns true at the first meld without an eaten card and stays true, so a later meld that holds
  // one breaks the order.
  bool eaten_part_over = false;
  for (const Hand& meld : melds) {
    EXPECT_TRUE(LuatChoiPhom::checkCardsIsMeld(meld)) << Text(meld);
    bool holds_eaten = false;
    for (const Class_LaBai& card : meld) {
      EXPECT_TRUE(used.insert(card.Value).second) << "card in two melds: " << Text(meld);
      EXPECT_NE(LuatChoiPhom::TimBaiTheoGiaTri(hand, card.Value), nullptr);
      // The eaten cards are built as a list of their own with their own Index values, so they are
      // matched to the hand by Value.
      holds_eaten = holds_eaten || LuatChoiPhom::TimBaiTheoGiaTri(eaten, card.Value) != nullptr;
    }
    EXPECT_FALSE(holds_eaten && eaten_part_over) << "meld with an eaten card after one without";
    eaten_part_over = eaten_part_over || !holds_eaten;
  }
}

TEST(PhomRules, CandidatesAndSelectionsOnSeededHands) {
  // A fixed seed makes the engine give the same numbers on each run, so a failing hand comes back
  // when the test is run again with the same library.
  std::mt19937 random(20241230);
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[i] = i;
  // Meld-rich hands draw from four neighbouring ranks in every suit.
  std::vector<int> rich_pool;
  // Ranks 4 to 7 counted from 0 are 5, 6, 7 and 8, numbers 16 to 31. These 16 cards are enough for
  // the largest hand of 13.
  for (int rank = 4; rank < 8; ++rank)
    for (int suit = 0; suit < 4; ++suit) rich_pool.push_back(rank * 4 + suit);
  for (int round = 0; round < 400; ++round) {
    // The pool is taken by reference and shuffled in place. Sizes repeat every 11 rounds and pools
    // every 2, so each size is drawn from both pools within 22 rounds.
    std::vector<int>& pool = round % 2 == 0 ? deck : rich_pool;
    std::shuffle(pool.begin(), pool.end(), random);
    const int size = 3 + round % 11;  // 3..13 cards
    const std::vector<int> hand(pool.begin(), pool.begin() + size);
    ExpectCandidatesAreEveryMeld(hand);
    // The eaten cards are the first ones of the shuffled hand, so they are part of it, as the
    // selection expects; none, one, two and three are tried.
    for (int eaten_count = 0; eaten_count <= 3 && eaten_count <= size; ++eaten_count)
      ExpectSoundSelection(hand, std::vector<int>(hand.begin(), hand.begin() + eaten_count));
  }
}

TEST(PhomRules, OneMeldCheckCases) {
  // The order of the cards does not matter, the ace does not follow the king, a run may be longer
  // than five, and two cards or none are no meld.
  const struct {
    std::string cards;
    bool meld;
  } cases[] = {
      {"5h 3h 4h", true},          {"Qh Kh Ah", false}, {"7s 7d", false}, {"7s 7d 7h 7c", true},
      {"3s 4s 5s 6s 7s 8s", true}, {"5h 5d 6h", false}, {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LuatChoiPhom::checkCardsIsMeld(LaBai(c.cards)), c.meld) << c.cards;
}

TEST(PhomRules, EatSuggestionAndBestMelds) {
  const struct {
    std::string discard, hand, eaten, meld;
  } eat_cases[] = {
      {"7h", "5h 6h 9s 9c", "", "5h 6h 7h"},
      {"9d", "5h 6h 9s 9c", "", "9s 9c 9d"},
      {"Ks", "5h 6h 9s 9c", "", ""},
      // The four-card run has the higher rank sum and comes before 6h 7h 8h.
      {"8h", "5h 6h 7h 9s 9c", "", "5h 6h 7h 8h"},
      // With an earlier eaten card the discard is the second: its meld must fit beside the first.
      {"9d", "5h 6h 7h 9s 9c", "7h", "9s 9c 9d"},
  };
  for (const auto& c : eat_cases) {
    const Hand meld = LuatChoiPhom::LayPhom(LaBai(c.discard)[0], LaBai(c.hand), LaBai(c.eaten));
    EXPECT_EQ(Text(meld), c.meld) << c.discard << " on " << c.hand;
  }

  // In the first case 9d fits both the three nines (sum 27) and the run to the jack (sum 30), and
  // the run takes it. An eaten card missing from the hand gives no melds at all. In the last case
  // the meld with 3s leads despite its low sum of 12, then 30 comes before 21.
  const struct {
    std::string cards, eaten, melds;
  } best_cases[] = {
      {"9s 9c 9d 10d Jd 5c 6c 7c 2h", "", "9d 10d Jd | 5c 6c 7c"},
      {"9s 9c 9d 10d Jd 5c 6c 7c 2h", "Ks", ""},
      {"3s 4s 5s 6s 7s 8s 9s 10s Js", "3s", "3s 4s 5s | 9s 10s Js | 6s 7s 8s"},
  };
  for (const auto& c : best_cases)
    EXPECT_EQ(Text(LuatChoiPhom::LayPhomTotNhat(LaBai(c.cards), LaBai(c.eaten))), c.melds)
        << c.cards;
}

TEST(PhomRules, ConversionsSortAndLookups) {
  const Hand cards = FromNumbers({0, 3, 4, 51});
  const NhomBai bc = LuatChoiPhom::ConvertToCardPhomLib(cards, true);
  EXPECT_EQ(Text(bc), "As Ah 2s Kh");
  EXPECT_TRUE(bc[0].isCayAn);
  EXPECT_EQ(bc[3].Index, 3);
  Hand selected = cards;
  for (auto& card : selected) card.Selected = true;
  // An Id other than 0 is planted so that the comparison below shows the round trip does not carry
  // it.
  selected[2].Id = 9;
  const Hand back =
      LuatChoiPhom::CardPhomLibConvertToLaBai(LuatChoiPhom::ConvertToCardPhomLib(selected, false));
  EXPECT_EQ(back, cards);  // Value, Rank, Suit and Index kept; Selected false and Id 0

  Hand hand = LaBai("Ks 2c 5d 3c 4c 6d Jh Js");
  for (auto& card : hand) card.Selected = true;
  LuatChoiPhom::SapXepBai(hand, {});
  EXPECT_EQ(Text(hand), "2c 3c 4c Js Jh 5d 6d Ks");
  // Places in the unsorted hand: 2c stood second, so it keeps Index 1 after moving to the front.
  // Sorting moves cards without numbering them again, but clears their selection.
  const std::vector<int> indexes = {1, 3, 4, 7, 6, 2, 5, 0};
  for (std::size_t i = 0; i < hand.size(); ++i) {
    EXPECT_FALSE(hand[i].Selected);
    EXPECT_EQ(hand[i].Index, indexes[i]);
  }

  Hand list = LaBai("7c 7h 7c");
  // The list holds 7c twice, and a different Index on the second copy tells which one a lookup or
  // a removal touched. Both act on the first match only.
  list[2].Index = 5;
  ASSERT_NE(LuatChoiPhom::TimBaiTheoGiaTri(list, list[0].Value), nullptr);
  EXPECT_EQ(LuatChoiPhom::TimBaiTheoGiaTri(list, list[0].Value)->Index, 0);
  EXPECT_EQ(LuatChoiPhom::TimBaiTheoGiaTri(list, 50), nullptr);
  LuatChoiPhom::removeCardByValue(list, list[0].Value);
  EXPECT_EQ(Text(list), "7h 7c");
  EXPECT_EQ(list[1].Index, 5);
  // Removing a value that is not in the list leaves it as it was.
  LuatChoiPhom::removeCardByValue(list, 50);
  EXPECT_EQ(list.size(), 2u);
}

}  // namespace
}  // namespace games::phom
