/*
 * Checks the type that LuatMauBinh gives to chis of three and five cards. The sweep tests classify
 * each hand they are handed with LayLaBaiTotNhat; for five cards the type must also match the band
 * of the value that MauBinhRule::Eval5Hand returns for the same cards, so two separate
 * calculations check each other. The remaining tests write chis as text, turn them into cards with
 * Chi and compare card numbers through Values. They pin edge hands, the cards picked for a type,
 * the sort orders and that classifying leaves the caller's list as it was.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "games/card_sweep.h"
#include "games/maubinh/rules/luat_mau_binh.h"
#include "games/maubinh/rules/mau_binh_rule.h"

namespace games::maubinh {
namespace {

using table::Class_LaBai;
using Cards = LuatMauBinh::Cards;
using T = PokerCardType;

// "As 10d Kh 2c": rank A 2..10 J Q K, suit s c d h; the server number is (two 0 .. ace 12) x 4
// + suit. Index counts from 0.
Cards Chi(const std::string& text) {
  Cards cards;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    // The suit is the last letter and the rank is all before it, which lets "10d" split into "10"
    // and "d".
    const std::string rank = word.substr(0, word.size() - 1);
    const int face = rank == "A"   ? 14
                     : rank == "K" ? 13
                     : rank == "Q" ? 12
                     : rank == "J" ? 11
                                   : std::stoi(rank);
    // "10d" becomes (10 - 2) * 4 + 2 = 34 and "As" becomes 12 * 4 + 0 = 48.
    const int n = (face - 2) * 4 + static_cast<int>(std::string("scdh").find(word.back()));
    cards.emplace_back(core::EnumGameId::GMauBinh, n, static_cast<int>(cards.size()));
  }
  return cards;
}

// Keeps the numbers in order and drops the rest, so a result can be compared with a fresh Chi
// whose Index values differ.
std::vector<int> Values(const Cards& cards) {
  std::vector<int> values;
  for (const auto& card : cards) values.push_back(card.Value);
  return values;
}

// The evaluator band each classified type must fall in.
bool InBand(T type, int value) {
  // The bands run from 1 to 7462 without gap or overlap, smaller being stronger, so a value fits
  // one type only. T::NONE reaches the default and counts as a mismatch.
  switch (type) {
    case T::STRAIGHT_FLUSH_BIG:
      return value == 1;
    case T::STRAIGHT_FLUSH:
      return value >= 2 && value <= 10;
    case T::FOUR_OF_KIND_A:
      return value >= 11 && value <= 22;  // four aces and a kicker
    case T::FOUR_OF_KIND:
      // Twelve ranks below the ace times twelve kickers make 144 values.
      return value >= 23 && value <= 166;
    case T::FULL_HOUSE:
      return value >= 167 && value <= 322;
    case T::FLUSH:
      // 1277 values: the 1287 sets of five distinct ranks less the ten that form a straight.
      return value >= 323 && value <= 1599;
    case T::STRAIGHT:
      return value >= 1600 && value <= 1609;
    case T::THREE_OF_KIND:
      return value >= 1610 && value <= 2467;
    case T::TWO_PAIR:
      return value >= 2468 && value <= 3325;
    case T::ONE_PAIR:
      return value >= 3326 && value <= 6185;
    case T::HIGH_CARD:
      return value >= 6186 && value <= 7462;
    default:
      return false;
  }
}

TEST(MauBinhClassification, EveryFiveCardHandAgreesWithItsEvaluatorBand) {
  std::map<T, long long> counts;
  long long outside = 0;
  sweep::FiveCardHands([&](const std::array<int, 5>& h) {
    Cards chi;
    std::array<MauBinhCard, 5> codes = {MauBinhCard(h[0], 0), MauBinhCard(h[1], 1),
                                        MauBinhCard(h[2], 2), MauBinhCard(h[3], 3),
                                        MauBinhCard(h[4], 4)};
    for (int i = 0; i < 5; ++i) chi.emplace_back(core::EnumGameId::GMauBinh, h[i], i);
    const T type = LuatMauBinh::LayLaBaiTotNhat(chi).Type;
    ++counts[type];
    const int value = MauBinhRule::Inst().Eval5Hand(codes);
    // The right side of && runs only on a mismatch, so outside counts every one while at most five
    // are printed.
    if (!InBand(type, value) && ++outside <= 5)
      ADD_FAILURE() << "hand " << h[0] << " " << h[1] << " " << h[2] << " " << h[3] << " " << h[4]
                    << ": type " << static_cast<int>(type) << ", value " << value;
  });
  EXPECT_EQ(outside, 0);
  // The totals below hold only for a sweep over the whole deck; the band check above applies
  // either way.
  if (!sweep::kFull) return;
  const std::map<T, long long> expected = {
      {T::STRAIGHT_FLUSH_BIG, 4}, {T::STRAIGHT_FLUSH, 36},   {T::FOUR_OF_KIND_A, 48},
      {T::FOUR_OF_KIND, 576},     {T::FULL_HOUSE, 3744},     {T::FLUSH, 5108},
      {T::STRAIGHT, 10200},       {T::THREE_OF_KIND, 54912}, {T::TWO_PAIR, 123552},
      {T::ONE_PAIR, 1098240},     {T::HIGH_CARD, 1302540}};
  EXPECT_EQ(counts, expected);
}

TEST(MauBinhClassification, EveryThreeCardHand) {
  std::map<T, int> counts;
  int runs = 0;
  sweep::ThreeCardHands([&](const std::array<int, 3>& h) {
    Cards chi;
    for (int i = 0; i < 3; ++i) chi.emplace_back(core::EnumGameId::GMauBinh, h[i], i);
    ++counts[LuatMauBinh::LayLaBaiTotNhat(chi).Type];
    // Runs are counted apart from the types, because a three-card run is still classified as
    // HIGH_CARD.
    runs += LuatMauBinh::SanhBaLa(chi) ? 1 : 0;
  });
  // The three counts add up to 22100, the number of three-card hands in a deck; a straight or
  // flush type would add a key and fail the comparison.
  const std::map<T, int> expected = {
      {T::THREE_OF_KIND, 52}, {T::ONE_PAIR, 3744}, {T::HIGH_CARD, 18304}};
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(runs, 768);  // twelve runs from A-2-3 to Q-K-A, 64 suitings each
}

// The ace closes a run at either end but never links king to two: J Q K A 2 is a high card, and K
// A 2 3 4 in one suit is only a flush. Three suited cards in sequence stay a high card, and an
// empty chi gives NONE.
TEST(MauBinhClassification, EdgeChis) {
  const struct {
    std::string chi;
    T type;
  } cases[] = {
      {"As 2c 3d 4h 5s", T::STRAIGHT},
      {"10s Jc Qd Kh As", T::STRAIGHT},
      {"Js Qc Kd Ah 2s", T::HIGH_CARD},
      {"10h Jh Qh Kh Ah", T::STRAIGHT_FLUSH_BIG},
      {"9d 10d Jd Qd Kd", T::STRAIGHT_FLUSH},
      {"Ac 2c 3c 4c 5c", T::STRAIGHT_FLUSH},
      {"Kc Ac 2c 3c 4c", T::FLUSH},
      {"As Ac Ad Ah Ks", T::FOUR_OF_KIND_A},
      {"Ks Kc Kd Kh As", T::FOUR_OF_KIND},
      {"Ks Kc Kd 2s 2h", T::FULL_HOUSE},
      {"2s 2h Ks Kc Kd", T::FULL_HOUSE},
      {"Ks Kc 9d 7h 7s", T::TWO_PAIR},
      {"As Ac Ad", T::THREE_OF_KIND},
      {"5s 6s 7s", T::HIGH_CARD},
      {"2d 9d Kd", T::HIGH_CARD},
      {"9s 9d 2c", T::ONE_PAIR},
      {"", T::NONE},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LuatMauBinh::LayLaBaiTotNhat(Chi(c.chi)).Type, c.type) << c.chi;
}

TEST(MauBinhClassification, CardsOfAType) {
  const Cards two_pair = Chi("Ks Kc 9d 7h 7s");
  const auto pairs = LuatMauBinh::getCardsByType(T::TWO_PAIR, two_pair);
  ASSERT_TRUE(pairs.has_value());
  // Only the two pairs come back, higher pair first, and the nine is left out: numbers 45, 44, 23,
  // 20.
  EXPECT_EQ(Values(*pairs), Values(Chi("Kc Ks 7h 7s")));
  EXPECT_FALSE(LuatMauBinh::getCardsByType(T::TWO_PAIR, Chi("Ks Kc Kd 2s 2h")).has_value());
  EXPECT_FALSE(LuatMauBinh::getCardsByType(T::TWO_PAIR, Chi("Ks Kc 7h 7s")).has_value());
  EXPECT_FALSE(LuatMauBinh::getCardsByType(T::NONE, two_pair).has_value());
  EXPECT_FALSE(LuatMauBinh::getCardsByType(static_cast<T>(14), two_pair).has_value());

  const auto high = LuatMauBinh::getCardsByType(T::HIGH_CARD, Chi("Ks 2d Ah"));
  ASSERT_TRUE(high.has_value());
  // The ace counts as high here although a two is present, unlike in sortCards, which puts it low
  // for these same three cards.
  EXPECT_EQ(Values(*high), Values(Chi("Ah")));

  // The best cards: those of the type, then the strongest others.
  const PokerValue pair = LuatMauBinh::LayLaBaiTotNhat(Chi("3s 9d Kh 9s 5c"));
  EXPECT_EQ(pair.Type, T::ONE_PAIR);
  EXPECT_EQ(Values(pair.BestCards), Values(Chi("9d 9s Kh 5c 3s")));
}

TEST(MauBinhClassification, SortOrders) {
  // A two with an ace or a three sorts the ace low; otherwise the ace sorts high.
  Cards low = Chi("Ks 2d Ah");
  LuatMauBinh::sortCards(low, core::Dir::ASCENDING);
  EXPECT_EQ(Values(low), Values(Chi("Ah 2d Ks")));
  Cards high = Chi("Ks Ah Qd");
  LuatMauBinh::sortCards(high, core::Dir::DECENDING);
  EXPECT_EQ(Values(high), Values(Chi("Ah Ks Qd")));
  // Rank order is stable: equal ranks keep the order they came in.
  Cards pairs = Chi("3h 2d 3s 2c");
  LuatMauBinh::sortCards(pairs, core::Dir::DECENDING);
  EXPECT_EQ(Values(pairs), Values(Chi("3h 3s 2d 2c")));

  const Cards poker = LuatMauBinh::TaoLaiBaiPoker(Chi("Ah 2d"));
  EXPECT_EQ(poker[0].Rank, table::SoBai::ACE);
  EXPECT_EQ(poker[1].Index, 1);
}

TEST(MauBinhClassification, ThreeCardRunsAndTheCallersList) {
  EXPECT_TRUE(LuatMauBinh::SanhBaLa(Chi("As 2c 3d")));
  EXPECT_TRUE(LuatMauBinh::SanhBaLa(Chi("Qs Kc Ad")));
  // A run does not wrap around: king, ace, two is refused, while the order in which the cards are
  // listed does not matter.
  EXPECT_FALSE(LuatMauBinh::SanhBaLa(Chi("Ks Ac 2d")));
  EXPECT_TRUE(LuatMauBinh::SanhBaLa(Chi("2s 4c 3d")));
  EXPECT_FALSE(LuatMauBinh::SanhBaLa(Chi("2s 3c")));

  // The hand is out of order and has one card marked, so that sorting the caller's list in place
  // would show in the comparison with the copy.
  Cards chi = Chi("Ks 2d Ah 9c 9h");
  chi[1].Selected = true;
  const Cards before = chi;
  LuatMauBinh::LayLaBaiTotNhat(chi);
  EXPECT_EQ(chi, before);
}

}  // namespace
}  // namespace games::maubinh
