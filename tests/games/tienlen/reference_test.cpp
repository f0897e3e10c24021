// Both rulebooks against the reference: every set of up to six of the 24 cards Q, K, A, 2, 3, 4
// (where the wrap-around and ace-low cases live), random sets of the whole deck, the beat test on
// drawn (board, selection) pairs, and the suggestions and hand order on random hands.

#include "games/tienlen/reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "games/tienlen/cards.h"

namespace games::tienlen {
namespace {

using core::EnumGameId;
using table::Class_LaBai;
using testing::Text;

// The Index given to a card is the list's size just before it is added, so it equals the card's
// position in `values`. The SapXepBai test uses that to find the original of a sorted card.
CardList Make(const std::vector<int>& values, EnumGameId game) {
  CardList cards;
  for (int v : values) cards.emplace_back(game, v, static_cast<int>(cards.size()));
  return cards;
}

// Works on its own copy, so the caller's list keeps its order. The engine's type test gets this
// sorted copy, while the reference, which counts cards per rank, takes the list as it was drawn.
CardList InSamPlayOrder(CardList cards) {
  LuatChoiSam::SapXepBai(cards, false, core::Dir::ASCENDING);
  return cards;
}

// Every subset of up to six of the cards Q, K, A, 2, 3, 4 (strengths 9..12, 0, 1).
std::vector<std::vector<int>> SmallDeckSets() {
  std::vector<int> deck;
  // The strengths wrap from 12 to 0, so the values run 36..51 and then 0..7. A-2-3 is possible in
  // this deck as 44, 48 and 0, and so are sets such as K-A-2 that must not count as a straight.
  for (int strength : {9, 10, 11, 12, 0, 1}) {
    for (int suit = 0; suit < 4; ++suit) deck.push_back(strength * 4 + suit);
  }
  std::vector<std::vector<int>> sets;
  std::vector<int> current;
  // Records the current set before extending it, so the empty set and every shorter prefix are
  // listed too. Passing i + 1 down means later cards come from further along the deck, which
  // yields each subset once. It is a std::function because the lambda has to call itself by name.
  std::function<void(std::size_t)> grow = [&](std::size_t from) {
    sets.push_back(current);
    // Without this limit the recursion would go on to all 2^24 subsets of the deck.
    if (current.size() == 6) return;
    for (std::size_t i = from; i < deck.size(); ++i) {
      current.push_back(deck[i]);
      grow(i + 1);
      current.pop_back();
    }
  };
  grow(0);
  return sets;
}

// A random set of `n` distinct cards of the whole deck, or of a few neighbouring ranks (where the
// straights and runs of pairs are).
std::vector<int> RandomSet(std::mt19937& rng, int n, bool near) {
  std::vector<int> pool;
  if (near) {
    // With 3 to 6 ranks and a low of at most 13 - width, the window ends at the two or below and
    // never wraps. Width 3 with low 10 gives the values 40..51.
    const int width = std::uniform_int_distribution(3, 6)(rng);
    const int low = std::uniform_int_distribution(0, 13 - width)(rng);
    for (int v = low * 4; v < (low + width) * 4; ++v) pool.push_back(v);
  } else {
    for (int v = 0; v < 52; ++v) pool.push_back(v);
  }
  std::shuffle(pool.begin(), pool.end(), rng);
  // A window of three ranks holds 12 cards, so a request for 13 returns 12. Resizing past the pool
  // would instead fill the list with zeros, which are copies of one card.
  pool.resize(std::min<std::size_t>(pool.size(), n));
  return pool;
}

TEST(RulesReferenceTest, EveryTypeOfTheSmallDeckAgrees) {
  const auto sets = SmallDeckSets();
  ASSERT_EQ(sets.size(), 190051u);  // C(24, 0) + ... + C(24, 6)
  int straights_2 = 0;
  for (const auto& values : sets) {
    const CardList tl = Make(values, EnumGameId::GTLMN);
    const CardList sam = Make(values, EnumGameId::GSam);
    // The engine is given a sorted list and the reference the unsorted one; the agreement is on
    // the type of the set, not on its order.
    ASSERT_EQ(LuatChoiTienLenMienNam::LayKieuBai(SortedByValue(tl)), reference::TlmnType(tl))
        << Text(tl);
    const SamCardType sam_type = reference::SamType(sam);
    ASSERT_EQ(LuatChoiSam::LayKieuBai(InSamPlayOrder(sam)), sam_type) << Text(sam);
    // Counts the ace-low straights met, so that the check after the loop fails if the sets never
    // reach that branch. A-2-3 has the ace-low places 0, 1, 2, and 2 - 0 + 1 equals its three
    // cards.
    straights_2 += sam_type == SamCardType::STRAIGHT_2;
  }
  EXPECT_GT(straights_2, 0);
}

TEST(RulesReferenceTest, TypesOfRandomSetsOfTheDeckAgree) {
  std::mt19937 rng(18);
  for (int round = 0; round < 40000; ++round) {
    // Even rounds draw from neighbouring ranks, where combinations are common; odd rounds draw
    // from all 52 cards, where larger sets are mostly none.
    const auto values = RandomSet(rng, std::uniform_int_distribution(1, 13)(rng), round % 2 == 0);
    const CardList tl = Make(values, EnumGameId::GTLMN);
    const CardList sam = Make(values, EnumGameId::GSam);
    ASSERT_EQ(LuatChoiTienLenMienNam::LayKieuBai(SortedByValue(tl)), reference::TlmnType(tl))
        << Text(tl);
    ASSERT_EQ(LuatChoiSam::LayKieuBai(InSamPlayOrder(sam)), reference::SamType(sam)) << Text(sam);
  }
}

// Random combinations of the whole deck, as boards lie on the table.
struct Combos {
  std::vector<CardList> tlmn, sam;
};

// Draws sets and throws away those that are no combination until both lists are full. A window of
// at most six ranks never holds both a two and a three, so no ace-low straight turns up here; the
// small deck supplies those. The Tien Len sets are stored sorted, the Sam sets as drawn.
Combos DrawCombos(std::mt19937& rng, std::size_t count) {
  Combos combos;
  while (combos.tlmn.size() < count || combos.sam.size() < count) {
    const auto values = RandomSet(rng, std::uniform_int_distribution(1, 8)(rng), true);
    CardList tl = Make(values, EnumGameId::GTLMN);
    CardList sam = Make(values, EnumGameId::GSam);
    if (combos.tlmn.size() < count && reference::TlmnType(tl) != TlmnCardType::NONE) {
      combos.tlmn.push_back(SortedByValue(tl));
    }
    if (combos.sam.size() < count && reference::SamType(sam) != SamCardType::NONE) {
      combos.sam.push_back(sam);
    }
  }
  return combos;
}

TEST(RulesReferenceTest, BeatTestsAgreeOnDrawnPairs) {
  std::mt19937 rng(1818);
  // Boards are combinations; selections are combinations or anything. Both from the small deck
  // (chops, twos, aces, ace-low straights) and from the whole deck.
  const auto small = SmallDeckSets();
  // These point into `small`, which is const and outlives them, so the sets are not copied a
  // second time.
  std::vector<const std::vector<int>*> small_tl, small_sam;
  for (const auto& s : small) {
    if (reference::TlmnType(Make(s, EnumGameId::GTLMN)) != TlmnCardType::NONE) {
      small_tl.push_back(&s);
    }
    if (reference::SamType(Make(s, EnumGameId::GSam)) != SamCardType::NONE) {
      small_sam.push_back(&s);
    }
  }
  const Combos deck = DrawCombos(rng, 3000);
  // Returns a reference to the element, not a copy. The list must not be empty, because size() - 1
  // would wrap round to a huge bound.
  auto pick = [&](const auto& list) -> const auto& {
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng)];
  };
  int beaten = 0;
  for (int round = 0; round < 60000; ++round) {
    // The periods 2, 5 and 17 share no factor, so every mix of the three flags comes up within 170
    // rounds. Round 0 has all three set: a small-deck selection of any kind on an empty board.
    const bool from_small = round % 2 == 0;
    const bool any_selection = round % 5 == 0;
    const bool empty_board = round % 17 == 0;
    // Tien Len.
    CardList board, selection;
    if (from_small) {
      board = Make(*pick(small_tl), EnumGameId::GTLMN);
      // Board and selection are drawn independently, so a card may be in both; the two rulebooks
      // have to agree on such pairs as well.
      selection = Make(any_selection ? pick(small) : *pick(small_tl), EnumGameId::GTLMN);
    } else {
      board = pick(deck.tlmn);
      selection = any_selection
                      ? Make(RandomSet(rng, std::uniform_int_distribution(1, 8)(rng), true),
                             EnumGameId::GTLMN)
                      : pick(deck.tlmn);
    }
    if (empty_board) board.clear();
    // The selection reaches the engine in random order, so the answer may not depend on how the
    // cards were picked. The Tien Len board, by contrast, is handed over sorted.
    std::shuffle(selection.begin(), selection.end(), rng);
    const bool tl = reference::TlmnBeats(board, selection);
    ASSERT_EQ(LuatChoiTienLenMienNam::CoTheDanhBai(SortedByValue(board), selection), tl)
        << Text(selection) << " on " << Text(board);
    // Counts accepted Tien Len plays; the check at the end makes sure that the agreement is not
    // merely on refusals.
    beaten += tl;
    // Sam: boards in any order, as the engine orders them itself.
    if (from_small) {
      board = Make(*pick(small_sam), EnumGameId::GSam);
      selection = Make(any_selection ? pick(small) : *pick(small_sam), EnumGameId::GSam);
    } else {
      board = pick(deck.sam);
      selection = any_selection
                      ? Make(RandomSet(rng, std::uniform_int_distribution(1, 8)(rng), true),
                             EnumGameId::GSam)
                      : pick(deck.sam);
    }
    if (empty_board) board.clear();
    std::shuffle(board.begin(), board.end(), rng);
    std::shuffle(selection.begin(), selection.end(), rng);
    ASSERT_EQ(LuatChoiSam::CoTheDanhbai(board, selection), reference::SamBeats(board, selection))
        << Text(selection) << " on " << Text(board);
  }
  EXPECT_GT(beaten, 1000);
}

// A suggestion is a set of distinct hand cards, by value.
::testing::AssertionResult FromHand(const CardList& suggestion, const CardList& hand) {
  std::set<int> seen;
  for (const Class_LaBai& c : suggestion) {
    // insert().second is false for a value already seen, so a suggestion naming card 20 twice
    // fails even though the hand holds card 20.
    if (!HasValue(hand, c.Value) || !seen.insert(c.Value).second) {
      return ::testing::AssertionFailure()
             << testing::CardText(c) << " is not a hand card of its own";
    }
  }
  return ::testing::AssertionSuccess();
}

template <typename Engine, typename Beats>
void CheckSuggestions(EnumGameId game, const std::vector<CardList>& boards, Beats beats,
                      unsigned seed) {
  // The engine may answer with an empty list, and such a round checks nothing further. The two
  // counters therefore require a minimum of real answers at the end.
  std::mt19937 rng(seed);
  int suggested = 0, completed = 0;
  for (int round = 0; round < 20000; ++round) {
    const int size = std::uniform_int_distribution(1, 13)(rng);
    const CardList hand = Make(RandomSet(rng, size, round % 3 == 0), game);
    CardList board;
    if (round % 4 != 0) {
      // A board without the hand's cards.
      do {
        // Draws again until the board shares no card with the hand, which ends only if `boards`
        // has such a combination. The hand has at most 13 cards and the callers pass 4000 boards.
        board = boards[std::uniform_int_distribution<std::size_t>(0, boards.size() - 1)(rng)];
      } while (std::any_of(board.begin(), board.end(),
                           [&](const Class_LaBai& c) { return HasValue(hand, c.Value); }));
    }
    // The size drawn is at least 1, so the hand is never empty and size() - 1 cannot wrap.
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, hand.size() - 1)(rng);
    const std::optional<Class_LaBai> tapped =
        round % 2 == 0 ? std::nullopt : std::optional(hand[at]);
    const CardList suggestion = Engine::LayBaiCoTheDanh(board, hand, tapped);
    if (!suggestion.empty()) {
      ++suggested;
      ASSERT_TRUE(FromHand(suggestion, hand)) << Text(hand) << " on " << Text(board);
      if (tapped) {
        ASSERT_TRUE(HasValue(suggestion, tapped->Value)) << Text(suggestion);
      }
      ASSERT_TRUE(beats(board, suggestion))
          << Text(suggestion) << " from " << Text(hand) << " on " << Text(board);
    }

    // Completing a selection of two or three hand cards, the last of them just tapped.
    if (hand.size() < 2) continue;
    CardList shuffled = hand;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    // Asks for two cards in even rounds and three in odd ones, cut to the hand's size: a two-card
    // hand in an odd round selects both.
    const CardList selected(shuffled.begin(),
                            shuffled.begin() + std::min<std::size_t>(hand.size(), 2 + round % 2));
    const CardList completion = Engine::LayBaiCoTheDanh2(hand, selected, selected.back());
    if (!completion.empty()) {
      ++completed;
      ASSERT_TRUE(FromHand(completion, hand)) << Text(hand);
      for (const Class_LaBai& c : selected) {
        // Compares ranks, not values, so a completion may hold another suit of a selected rank.
        ASSERT_TRUE(HasRank(completion, c.Rank)) << Text(completion) << " for " << Text(selected);
      }
      // On an empty board the reference accepts whatever is a combination, so this checks the
      // completion's type alone.
      ASSERT_TRUE(beats(CardList{}, completion)) << Text(completion);
    }
  }
  EXPECT_GT(suggested, 2000);
  EXPECT_GT(completed, 500);
}

TEST(RulesReferenceTest, TienLenSuggestionsAreLegalSetsOfTheHand) {
  std::mt19937 rng(24);
  CheckSuggestions<LuatChoiTienLenMienNam>(EnumGameId::GTLMN, DrawCombos(rng, 4000).tlmn,
                                           reference::TlmnBeats, 5);
}

TEST(RulesReferenceTest, SamSuggestionsAreLegalSetsOfTheHand) {
  std::mt19937 rng(25);
  CheckSuggestions<LuatChoiSam>(EnumGameId::GSam, DrawCombos(rng, 4000).sam, reference::SamBeats,
                                6);
}

TEST(RulesReferenceTest, SapXepBaiIsAPermutationOfTheHand) {
  std::mt19937 rng(9);
  for (int round = 0; round < 5000; ++round) {
    // Sizes start at 0 here, so an empty hand is sorted too.
    const CardList hand =
        Make(RandomSet(rng, std::uniform_int_distribution(0, 13)(rng), round % 2 == 0),
             EnumGameId::GTLMN);
    CardList sorted = hand;
    LuatChoiTienLenMienNam::SapXepBai(sorted, round % 3 == 0);
    ASSERT_EQ(sorted.size(), hand.size());
    for (const Class_LaBai& c : sorted) {
      // Index still names the card's place in the unsorted hand, so each sorted card must equal
      // its original. Together with the distinct indices and equal sizes below, this proves that
      // no card was lost or doubled.
      ASSERT_EQ(c, hand[c.Index]) << Text(sorted);
    }
    std::set<int> slots;
    for (const Class_LaBai& c : sorted) slots.insert(c.Index);
    ASSERT_EQ(slots.size(), hand.size());
  }
}

}  // namespace
}  // namespace games::tienlen
