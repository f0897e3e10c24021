/*
 * Finds, names and compares Sam plays, and suggests cards from a hand. A comparison first puts
 * both plays in play order, where an ace-low straight ends on its real top, then names their
 * types, and finally compares the last cards or asks the shared chop rules. Suggestions go through
 * the shared searches, which receive this engine's copy, find and beat functions in one table
 * together with the types to try, so a suggestion is tested by the same function as a play. No
 * state is kept between calls.
 */
#include "games/tienlen/rules/luat_choi_sam.h"

#include <array>
#include <span>
#include <vector>

#include "games/tienlen/rules/suggestion_search.h"

namespace games::tienlen {
namespace {

using table::Class_LaBai;
using table::SoBai;
using T = SamCardType;

constexpr int I(T t) { return static_cast<int>(t); }
int R(SoBai rank) { return static_cast<int>(rank); }

// The engine's type numbers, each with its shared combination.
constexpr std::array kCombos = {Combo::kNone,           Combo::kOne,  Combo::kPair,
                                Combo::kThree,          Combo::kFour, Combo::kStraight,
                                Combo::kStraightAceLow, Combo::kRun3, Combo::kRun4};
// The position in kCombos is the type number (STRAIGHT_2 is 6, and entry 6 is kStraightAceLow), so
// a change to the SamCardType numbers needs the same change in the array. FromCombo scans it the
// other way.
Combo ToCombo(T t) { return kCombos[static_cast<std::size_t>(t)]; }
T FromCombo(Combo c) { return TypeOfCombo<T>(kCombos, c); }

// Value order: the next rank up, or the ace after the king; a two only after an ace that began
// the chain, which in value order never reaches three cards.
bool FollowsByValue(SoBai first, SoBai last, SoBai rank) {
  // The ace is numbered 0 and the king 12, so this step can never pass the plus-one test below and
  // needs its own case.
  if (last == SoBai::KING && rank == SoBai::ACE) return true;
  if (R(rank) != R(last) + 1) return false;
  // After Q-K-A the two is numbered one above the ace, but the chain began with the queen, so the
  // two is refused and the straight ends on the ace.
  return rank != SoBai::TWO || first == SoBai::ACE;
}

CardList Straight(const CardList& sorted) { return FindStraight(sorted, FollowsByValue); }

// Rank order (ace 0 ... king 12): the next rank joins, a card of the chain's last rank takes its
// place, so each card of the chain is the highest of its rank.
CardList StraightAceLow(const CardList& cards) {
  CardList ranked = cards;
  // LayBaiTheoKieu passes the cards ascending by value and this sort is stable, so within a rank
  // the later card is the higher one. The replacement in the loop relies on that.
  core::Tool::SapXep(
      ranked, [](const Class_LaBai& c) { return R(c.Rank); }, core::Dir::ASCENDING);
  if (ranked.size() < 3) return {};
  for (std::size_t s = 0; s + 3 <= ranked.size(); ++s) {
    CardList chain = {ranked[s]};
    for (std::size_t j = s + 1; j < ranked.size(); ++j) {
      if (R(ranked[j].Rank) == R(chain.back().Rank) + 1) {
        chain.push_back(ranked[j]);
      } else if (ranked[j].Rank == chain.back().Rank) {
        chain.back() = ranked[j];
      }
    }
    // No two is demanded here, so 4-5-6 is returned as well. LayKieuBai still names it STRAIGHT,
    // because Classify tries the value-order finder first. The king has no successor in this
    // order, so Q-K-A is not found.
    if (chain.size() >= 3) return chain;
  }
  return {};
}

bool IsTwo(const Class_LaBai& c) { return c.Rank == SoBai::TWO; }
bool IsStraight(T t) { return t == T::STRAIGHT || t == T::STRAIGHT_2; }

// Works on a copy, so the caller's list keeps its order. Code that reads back() as the top card of
// a play depends on this order.
CardList InPlayOrder(const CardList& cards) {
  CardList ordered = cards;
  LuatChoiSam::SapXepBai(ordered, false, core::Dir::ASCENDING);
  return ordered;
}

// The shared searches carry types as plain int, and the lambdas cast them back to SamCardType.
const SearchRules kRules = {
    .copy = &LuatChoiSam::TaoLaiBaiSam,
    .find =
        [](int type, const CardList& cards) {
          return LuatChoiSam::LayBaiTheoKieu(static_cast<T>(type), cards);
        },
    .beats = &LuatChoiSam::CoTheDanhbai,
    .is_straight = [](int type) { return IsStraight(static_cast<T>(type)); },
};

// The types tried for a suggestion, by the board's type (read in play order) and whether its
// last card is a two. A pair of twos is never answered with a pair: equal ranks never beat.
std::vector<int> TypesOnBoard(const CardList& board) {
  // A free lead proposes combinations only; ONE_CARD is not among the types.
  if (board.empty()) {
    return {I(T::THREE_STRAIGHT_PAIR), I(T::FOUR_OF_KIND),  I(T::STRAIGHT),
            I(T::STRAIGHT_2),          I(T::THREE_OF_KIND), I(T::PAIR)};
  }
  const bool two = IsTwo(board.back());
  switch (LuatChoiSam::LayKieuBai(board)) {
    case T::ONE_CARD:
      if (two) return {I(T::THREE_STRAIGHT_PAIR), I(T::FOUR_OF_KIND), I(T::ONE_CARD)};
      return {I(T::ONE_CARD)};
    case T::PAIR:
      if (two) return {I(T::THREE_STRAIGHT_PAIR), I(T::FOUR_OF_KIND)};
      return {I(T::PAIR)};
    case T::THREE_OF_KIND:
      return {I(T::THREE_OF_KIND)};
    case T::FOUR_OF_KIND:
      return {I(T::THREE_STRAIGHT_PAIR), I(T::FOUR_OF_KIND)};
    case T::STRAIGHT:
    case T::STRAIGHT_2:
      return {I(T::STRAIGHT), I(T::STRAIGHT_2)};
    case T::THREE_STRAIGHT_PAIR:
      return {I(T::THREE_STRAIGHT_PAIR), I(T::FOUR_OF_KIND)};
    // LayBaiTheoKieu finds nothing for FOUR_STRAIGHT_PAIR, but its three-pair search returns runs
    // of any length: pairs of 3, 4, 5 and 6 come back as eight cards, which can answer this board.
    case T::FOUR_STRAIGHT_PAIR:
      return {I(T::THREE_STRAIGHT_PAIR)};
    case T::NONE:
      break;
  }
  return {};
}

}  // namespace

CardList LuatChoiSam::TaoLaiBaiSam(const CardList& cards) {
  return CopyAs(cards, core::EnumGameId::GSam);
}

void LuatChoiSam::SapXepBai(CardList& cards, bool by_value, core::Dir direction) {
  bool by_rank = false;
  // By value A-2-3 would stand as 3, A, 2 and the two would pass for the top; by rank it ends on
  // the 3. The test for a three covers 2-3-4, which has no ace. A pair of twos meets neither test
  // and stays in value order.
  if (!by_value && HasRank(cards, SoBai::TWO)) {
    by_rank = HasRank(cards, SoBai::ACE) || HasRank(cards, SoBai::THREE);
  }
  if (by_rank) {
    core::Tool::SapXep(
        cards, [](const Class_LaBai& c) { return R(c.Rank); }, direction);
  } else {
    core::Tool::SapXep(
        cards, [](const Class_LaBai& c) { return c.Value; }, direction);
  }
}

CardList LuatChoiSam::LayBaiTheoKieu(SamCardType type, const CardList& cards) {
  const CardList sorted = SortedByValue(cards);
  switch (type) {
    case T::ONE_CARD:
    case T::PAIR:
    case T::THREE_OF_KIND:
    case T::FOUR_OF_KIND:
      return FindGroup(ToCombo(type), sorted);
    case T::STRAIGHT:
      return Straight(sorted);
    case T::STRAIGHT_2:
      return StraightAceLow(sorted);
    case T::THREE_STRAIGHT_PAIR:
      // Runs are sought with the value-order rule only, so A-A-2-2-3-3 is not a run of pairs.
      return FindPairRun(TaoLaiBaiSam(sorted), Straight);
    case T::FOUR_STRAIGHT_PAIR:
    case T::NONE:
      break;
  }
  return {};
}

SamCardType LuatChoiSam::LayKieuBai(const CardList& cards) {
  return FromCombo(Classify(
      cards, [](const CardList& c) { return LayBaiTheoKieu(T::STRAIGHT, c); },
      [](const CardList& c) { return LayBaiTheoKieu(T::STRAIGHT_2, c); },
      [](const CardList& c) { return LayBaiTheoKieu(T::THREE_STRAIGHT_PAIR, c); }));
}

bool LuatChoiSam::CoTheDanhbai(const CardList& board_in, const CardList& selection) {
  const CardList sel = InPlayOrder(selection);
  const T s = LayKieuBai(sel);
  // A lead needs only a recognised type. Returning here also keeps an empty board away from the
  // back() calls below.
  if (board_in.empty()) return s != T::NONE;
  const CardList board = InPlayOrder(board_in);
  const T b = LayKieuBai(board);
  if (s == T::NONE) return false;
  // The two straight types compare with each other: 4-5-6 on A-2-3 compares the 6 with the 3 and
  // wins.
  const bool comparable = s == b || (IsStraight(s) && IsStraight(b));
  if (comparable && sel.size() == board.size()) {
    // The last card in play order is the true top (the 3 of A-2-3); equal ranks never beat.
    if (sel.back().Value < board.back().Value) return false;
    return sel.back().Rank != board.back().Rank;
  }
  // Straights of unequal length also arrive here and are refused, since no chop rule has a
  // straight on the board.
  return Chops(ToCombo(b), IsTwo(board.back()), ToCombo(s));
}

bool LuatChoiSam::CheckCon2Cuoi(CardList& hand, const CardList& played) {
  TakeOutValues(hand, played);
  // An emptied hand means the player has gone out, which is allowed; the loop below would run zero
  // times and report it as only twos.
  if (hand.empty()) return false;
  for (const Class_LaBai& c : hand) {
    if (!IsTwo(c)) return false;
  }
  return true;
}

CardList LuatChoiSam::LayBaiCoTheDanh(const CardList& board, const CardList& hand,
                                      const std::optional<Class_LaBai>& selected_card) {
  const CardList ordered = InPlayOrder(board);
  const std::vector<int> types = TypesOnBoard(ordered);
  // The hand goes in by value while the board stays in play order, because the board's last card
  // must be its top.
  return SearchPlayable(kRules, types, ordered, SortedByValue(hand), selected_card);
}

CardList LuatChoiSam::LayBaiCoTheDanh2(const CardList& hand, const CardList& selected,
                                       const Class_LaBai& last_selected_card) {
  // The types are split into sets of one rank and sets of successive ranks, the one-rank sets
  // running from largest to smallest.
  static constexpr std::array kOneRank = {I(T::FOUR_OF_KIND), I(T::THREE_OF_KIND), I(T::PAIR)};
  static constexpr std::array kRuns = {I(T::THREE_STRAIGHT_PAIR), I(T::STRAIGHT), I(T::STRAIGHT_2)};
  return SearchCompletion(kRules, kOneRank, kRuns, hand, selected, last_selected_card);
}

}  // namespace games::tienlen
