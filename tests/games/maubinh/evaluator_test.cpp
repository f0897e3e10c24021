/*
 * Checks MauBinhRule::Eval5Hand against a second ranking worked out here from the rules of poker.
 * NaiveKey packs a hand's category and tie-breaking ranks into one integer, KeysStrongestFirst
 * lists the distinct keys in falling order, and NaiveValue turns a hand into its position in that
 * list, counted from 1 for the strongest. The sweep test requires both values to be equal for each
 * hand it is handed. The other tests pin edge hands, the bits of the card codes, extra cards and
 * refused input, where the expected outcome depends on NDEBUG.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "games/card_sweep.h"
#include "games/maubinh/rules/mau_binh_card.h"
#include "games/maubinh/rules/mau_binh_rule.h"

namespace games::maubinh {
namespace {

// Server card number of a rank (two 0 .. ace 12) and a suit (spade 0, club 1, diamond 2,
// heart 3).
constexpr int N(int rank, int suit) { return rank * 4 + suit; }
constexpr int kTwo = 0, kThree = 1, kFour = 2, kFive = 3, kSix = 4, kSeven = 5, kNine = 7, kTen = 8,
              kJack = 9, kQueen = 10, kKing = 11, kAce = 12;

int Eval(const std::array<int, 5>& numbers) {
  std::array<MauBinhCard, 5> cards = {MauBinhCard(numbers[0], 0), MauBinhCard(numbers[1], 1),
                                      MauBinhCard(numbers[2], 2), MauBinhCard(numbers[3], 3),
                                      MauBinhCard(numbers[4], 4)};
  return MauBinhRule::Inst().Eval5Hand(cards);
}

// A poker classifier of its own: the category, then the ranks that break ties, packed so that a
// larger key is a stronger hand.
std::uint32_t NaiveKey(const std::array<int, 5>& ranks, bool flush) {
  std::array<int, 13> count{};
  for (int r : ranks) ++count[r];
  std::vector<std::pair<int, int>> groups;  // (count, rank), strongest group first
  // Going from the ace down puts the groups in falling rank order before they are sorted by count.
  for (int r = 12; r >= 0; --r)
    if (count[r] > 0) groups.emplace_back(count[r], r);
  // The sort must be stable so that groups of equal count keep the higher rank first: K K 9 7 7
  // becomes (2, K), (2, 7), (1, 9).
  std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first > b.first; });
  int straight_top = -1;
  // Five groups mean five distinct ranks, and only then does a span of 4 from highest to lowest
  // prove a straight.
  if (groups.size() == 5) {
    if (groups[0].second - groups[4].second == 4) straight_top = groups[0].second;
    // With an ace on top and a five next, the other three distinct ranks can only be four, three
    // and two. The top is set to the five, so this straight ranks below the six-high one.
    if (groups[0].second == 12 && groups[1].second == 3) straight_top = 3;  // five-high
  }
  int category;
  // The tests go from strongest to weakest, so each branch may rely on the earlier ones having
  // failed. A first group of three or two leaves cards over, so groups[1] exists wherever it is
  // read.
  if (straight_top >= 0 && flush)
    category = 8;
  else if (groups[0].first == 4)
    category = 7;
  else if (groups[0].first == 3 && groups[1].first == 2)
    category = 6;
  else if (flush)
    category = 5;
  else if (straight_top >= 0)
    category = 4;
  else if (groups[0].first == 3)
    category = 3;
  else if (groups[0].first == 2 && groups[1].first == 2)
    category = 2;
  else if (groups[0].first == 2)
    category = 1;
  else
    category = 0;
  // Five ranks of four bits fill bits 0 to 19, so the category above them outweighs any difference
  // in ranks.
  std::uint32_t key = static_cast<std::uint32_t>(category) << 20;
  // A straight is decided by its top card alone. Packing all ranks would put the ace of A 2 3 4 5
  // first and lift the weakest straight above the others.
  if (straight_top >= 0) return key | static_cast<std::uint32_t>(straight_top) << 16;
  // There are at most five groups, so the shift goes from 16 down to 0. K K 9 7 7 packs category 2
  // and ranks 11, 5, 7 into 0x2B5700.
  for (std::size_t i = 0; i < groups.size(); ++i)
    key |= static_cast<std::uint32_t>(groups[i].second) << (16 - 4 * i);
  return key;
}

std::uint32_t NaiveKey(const std::array<int, 5>& numbers) {
  std::array<int, 5> ranks;
  bool flush = true;
  for (int i = 0; i < 5; ++i) {
    // Undoes the server numbering: 51 gives rank 12 and suit 3, the ace of hearts.
    ranks[i] = numbers[i] / 4;
    flush = flush && numbers[i] % 4 == numbers[0] % 4;
  }
  return NaiveKey(ranks, flush);
}

// Every distinct key, strongest first: one per rank multiset (at most four of a rank), plus the
// flush of every set of five distinct ranks. Its position + 1 is the hand's value.
const std::vector<std::uint32_t>& KeysStrongestFirst() {
  // Built once, on the first call, and shared by all later ones, since the sweep looks up a key
  // for every hand.
  static const std::vector<std::uint32_t> keys = [] {
    std::set<std::uint32_t> distinct;
    std::array<int, 5> r{};
    // Each rank starts at the one before it, so every multiset is visited once, in rising order;
    // equal ends therefore mean five equal ranks.
    for (r[0] = 0; r[0] < 13; ++r[0])
      for (r[1] = r[0]; r[1] < 13; ++r[1])
        for (r[2] = r[1]; r[2] < 13; ++r[2])
          for (r[3] = r[2]; r[3] < 13; ++r[3])
            for (r[4] = r[3]; r[4] < 13; ++r[4]) {
              if (r[0] == r[4]) continue;  // five of a rank
              distinct.insert(NaiveKey(r, false));
              // A flush needs five distinct ranks, as a suit holds each rank once. The 6175
              // multisets and 1287 flushes give 7462 keys.
              if (std::set<int>(r.begin(), r.end()).size() == 5) distinct.insert(NaiveKey(r, true));
            }
    // The set is in rising order, so reading it backwards puts the strongest key first.
    return std::vector<std::uint32_t>(distinct.rbegin(), distinct.rend());
  }();
  return keys;
}

int NaiveValue(const std::array<int, 5>& numbers) {
  const auto& keys = KeysStrongestFirst();
  // The list falls, so the search needs std::greater. Each real hand's key is in the list, so the
  // position found is exact: a royal flush is at 0 and gets value 1.
  const auto it =
      std::lower_bound(keys.begin(), keys.end(), NaiveKey(numbers), std::greater<std::uint32_t>());
  return static_cast<int>(it - keys.begin()) + 1;
}

TEST(MauBinhEvaluator, AgreesWithANaiveClassifierOnEveryHand) {
  // A wrong list length would shift the naive values, so the test stops here instead of reporting
  // mismatches hand by hand.
  ASSERT_EQ(KeysStrongestFirst().size(), 7462u);
  // One slot more than there are values lets a value be its own index; slot 0 stays unused and is
  // skipped in the count below.
  std::vector<int> occurrences(7463, 0);
  long long hands = 0, disagreements = 0;
  sweep::FiveCardHands([&](const std::array<int, 5>& h) {
    const int value = Eval(h);
    ++hands;
    if (value != NaiveValue(h) && ++disagreements <= 5)
      ADD_FAILURE() << "hand " << h[0] << " " << h[1] << " " << h[2] << " " << h[3] << " " << h[4]
                    << ": " << value << " against " << NaiveValue(h);
    // A value outside the range is already counted as a disagreement; the check keeps it from
    // indexing past the vector.
    if (value >= 1 && value <= 7462) ++occurrences[value];
  });
  EXPECT_EQ(disagreements, 0);
  if (!sweep::kFull) return;
  EXPECT_EQ(hands, 2598960);
  EXPECT_EQ(std::count(occurrences.begin() + 1, occurrences.end(), 0), 0) << "a value never occurs";
  // Band upper bounds and the number of hands in each band.
  const std::array<std::pair<int, int>, 9> bands = {{{10, 40},
                                                     {166, 624},
                                                     {322, 3744},
                                                     {1599, 5108},
                                                     {1609, 10200},
                                                     {2467, 54912},
                                                     {3325, 123552},
                                                     {6185, 1098240},
                                                     {7462, 1302540}}};
  int low = 1;
  for (const auto& [high, expected] : bands) {
    long long in_band = 0;
    // Each band starts one past the previous upper bound: 1..10 holds ten straight flushes in four
    // suits, 40 hands, and 11..166 holds 156 fours of a kind in four suitings, 624 hands.
    for (int v = low; v <= high; ++v) in_band += occurrences[v];
    EXPECT_EQ(in_band, expected) << "band " << low << ".." << high;
    low = high + 1;
  }
}

TEST(MauBinhEvaluator, EdgeHands) {
  const auto suited = [](int a, int b, int c, int d, int e, int suit) {
    return std::array<int, 5>{N(a, suit), N(b, suit), N(c, suit), N(d, suit), N(e, suit)};
  };
  // The five-high straight flush is the last of the ten, one place behind the six-high; the
  // mixed-suit straights below end the same way, at 1608 and 1609.
  EXPECT_EQ(Eval(suited(kAce, kTwo, kThree, kFour, kFive, 2)), 10);
  EXPECT_EQ(Eval(suited(kTen, kJack, kQueen, kKing, kAce, 3)), 1);
  EXPECT_EQ(Eval(suited(kSix, kFive, kFour, kThree, kTwo, 0)), 9);
  const std::array<int, 5> wheel = {N(kAce, 0), N(kTwo, 1), N(kThree, 2), N(kFour, 3), N(kFive, 0)};
  EXPECT_EQ(Eval(wheel), 1609);
  const std::array<int, 5> six_high = {N(kSix, 0), N(kTwo, 1), N(kThree, 2), N(kFour, 3),
                                       N(kFive, 0)};
  EXPECT_EQ(Eval(six_high), 1608);
  const std::array<int, 5> weakest = {N(kSeven, 0), N(kFive, 1), N(kFour, 2), N(kThree, 3),
                                      N(kTwo, 0)};
  EXPECT_EQ(Eval(weakest), 7462);

  // Suits break no tie and the order of the cards changes nothing.
  const std::array<int, 5> two_pair = {N(kKing, 0), N(kKing, 1), N(kNine, 2), N(kSeven, 3),
                                       N(kSeven, 0)};
  const std::array<int, 5> resuited = {N(kSeven, 2), N(kKing, 3), N(kSeven, 1), N(kNine, 0),
                                       N(kKing, 2)};
  EXPECT_EQ(Eval(two_pair), Eval(resuited));
}

TEST(MauBinhEvaluator, CardCodes) {
  const MauBinhCard two_of_hearts(3, 7);
  // Value() and Rank() place the two above the ace, unlike the server number: the two of hearts is
  // number 3 but has the top value 51, and the three of spades is number 4 with value 0.
  EXPECT_EQ(two_of_hearts.Value(), 51);
  EXPECT_EQ(two_of_hearts.Rank(), 15);
  EXPECT_EQ(two_of_hearts.Suit(), table::ChatBai::HEART);
  EXPECT_EQ(two_of_hearts.Index(), 7);
  // The lowest rank bit, heart bit, r = 0, prime 2.
  EXPECT_EQ(static_cast<int>(static_cast<SoSanhBaiMauBinh>(two_of_hearts)),
            (1 << 16) | (1 << 13) | 2);
  const MauBinhCard three_of_spades(4, 0);
  EXPECT_EQ(three_of_spades.Value(), 0);
  EXPECT_EQ(three_of_spades.Rank(), 3);
  const MauBinhCard ace_of_clubs(N(kAce, 1), 0);
  EXPECT_EQ(ace_of_clubs.Rank(), 14);
  // For rank 12 the rank bit is 16 + 12 = 28, the club bit is 15, the rank itself sits from bit 8,
  // and 41 is the thirteenth prime.
  EXPECT_EQ(static_cast<int>(static_cast<SoSanhBaiMauBinh>(ace_of_clubs)),
            (1 << 28) | (1 << 15) | (12 << 8) | 41);
}

TEST(MauBinhEvaluator, CardsPastTheFifthAreIgnored) {
  std::vector<MauBinhCard> cards;
  for (int n : {N(kAce, 0), N(kKing, 0), N(kQueen, 0), N(kJack, 0), N(kTen, 0), N(kTwo, 1)})
    cards.emplace_back(n, static_cast<int>(cards.size()));
  // The first five cards are a royal flush in spades, so the value stays 1 despite the two of
  // clubs behind them.
  EXPECT_EQ(MauBinhRule::Inst().Eval5Hand(cards), 1);
}

// Input that is not five cards: debug builds stop and name the fault, release builds answer
// kKhongHopLe. Neither reads past a table.
TEST(MauBinhEvaluatorDeathTest, RefusesInputThatIsNotFiveCards) {
  const std::vector<MauBinhCard> four = {MauBinhCard(0, 0), MauBinhCard(1, 1), MauBinhCard(2, 2),
                                         MauBinhCard(3, 3)};
  const auto& rule = MauBinhRule::Inst();
#ifdef NDEBUG
  EXPECT_EQ(rule.Eval5Hand(four), MauBinhRule::kKhongHopLe);
  EXPECT_FALSE(MauBinhCard(52, 0).IsValid());
  EXPECT_FALSE(MauBinhCard(-1, 0).IsValid());
  // Five cards pass the count, so here it is the card numbered 60 that makes the hand refused.
  // Debug builds already stop when such a card is constructed.
  std::vector<MauBinhCard> with_invalid = four;
  with_invalid.emplace_back(60, 4);
  EXPECT_EQ(rule.Eval5Hand(with_invalid), MauBinhRule::kKhongHopLe);
  EXPECT_EQ(rule.SoSanh5LaNhanh(-1, 0, 0, 0, 0), MauBinhRule::kKhongHopLe);
  EXPECT_EQ(rule.SoSanh5LaNhanh(0, 0, 0, 0, 0), MauBinhRule::kKhongHopLe);
#else
  // EXPECT_DEATH runs the statement in a child process and matches the text against its error
  // output, so the test itself carries on after each stop.
  EXPECT_DEATH(rule.Eval5Hand(four), "Eval5Hand: fewer than five cards");
  EXPECT_DEATH(MauBinhCard(52, 0), "card number outside 0..51");
  EXPECT_DEATH(MauBinhCard(-1, 0), "card number outside 0..51");
  EXPECT_DEATH(rule.SoSanh5LaNhanh(-1, 0, 0, 0, 0), "outside the rank tables");
  EXPECT_DEATH(rule.SoSanh5LaNhanh(0, 0, 0, 0, 0), "a card code without a rank");
#endif
}

}  // namespace
}  // namespace games::maubinh
