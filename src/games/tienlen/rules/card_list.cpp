/*
 * Searches ascending card lists for equal ranks, straights and runs of pairs, names the
 * combination a list forms, and decides which combinations chop others. A rulebook sorts its
 * cards, calls the finders and passes in its own rule for which rank follows which, so rank order
 * stays out of the shared code. Naming reuses the same finders: a list is a straight or a run when
 * the finder returns as many cards as it was given. Nothing is kept between calls, and only the
 * take-out functions change a list they are handed.
 */
#include "games/tienlen/rules/card_list.h"

#include "core/tool.h"

namespace games::tienlen {

using table::Class_LaBai;
using table::SoBai;

CardList SortedByValue(const CardList& cards) {
  CardList sorted = cards;
  core::Tool::SapXep(
      sorted, [](const Class_LaBai& c) { return c.Value; }, core::Dir::ASCENDING);
  return sorted;
}

std::optional<std::size_t> FindValue(const CardList& cards, int value) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].Value == value) return i;
  }
  return std::nullopt;
}

bool HasValue(const CardList& cards, int value) { return FindValue(cards, value).has_value(); }

bool HasRank(const CardList& cards, SoBai rank) {
  for (const Class_LaBai& c : cards) {
    if (c.Rank == rank) return true;
  }
  return false;
}

bool TakeOutValue(CardList& cards, int value) {
  const auto at = FindValue(cards, value);
  if (!at) return false;
  cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(*at));
  return true;
}

std::size_t TakeOutValues(CardList& cards, const CardList& taken) {
  std::size_t removed = 0;
  for (const Class_LaBai& c : taken) removed += TakeOutValue(cards, c.Value) ? 1 : 0;
  return removed;
}

CardList FindSameRank(const CardList& sorted, std::size_t size) {
  if (size == 0 || sorted.size() < size) return {};
  for (std::size_t i = 0; i + size - 1 < sorted.size(); ++i) {
    // Equal ranks stand together, so comparing the two ends of the window is enough. For ranks 3,
    // 5, 5, 5 and size 2 the match is at i = 1, which gives the two lowest fives of the triple.
    if (sorted[i].Rank == sorted[i + size - 1].Rank) {
      return CardList(sorted.begin() + static_cast<std::ptrdiff_t>(i),
                      sorted.begin() + static_cast<std::ptrdiff_t>(i + size));
    }
  }
  return {};
}

CardList FindStraight(const CardList& sorted, FollowsFn follows) {
  if (sorted.size() < 3) return {};
  for (std::size_t s = 0; s + 3 <= sorted.size(); ++s) {
    CardList chain = {sorted[s]};
    for (std::size_t j = s + 1; j < sorted.size(); ++j) {
      // A second card of the last rank does not follow it and is passed over: ranks 3, 4, 4, 5, 7
      // give 3-4-5, with the first 4.
      if (follows(chain.front().Rank, chain.back().Rank, sorted[j].Rank)) {
        chain.push_back(sorted[j]);
      }
    }
    // The top of the chain is the highest card of its rank.
    const SoBai top = chain.back().Rank;
    for (const Class_LaBai& c : sorted) {
      if (c.Rank == top && c.Value > chain.back().Value) chain.back() = c;
    }
    if (chain.size() >= 3) return chain;
  }
  return {};
}

CardList FindPairRun(const CardList& sorted, CardList (*straight)(const CardList&)) {
  // Cards of one rank stand together in an ascending list: keep the lowest of every rank that
  // has a second card, remembering where it stands.
  CardList kept;
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
    // Without this test a triple would be kept twice; the straight search, which swaps its last
    // card for the highest of that rank, could then pick the second entry and yield the triple's
    // upper two cards.
    const bool first_of_rank = i == 0 || sorted[i - 1].Rank != sorted[i].Rank;
    if (first_of_rank && sorted[i + 1].Rank == sorted[i].Rank) {
      kept.push_back(sorted[i]);
      positions.push_back(i);
    }
  }
  const CardList run = straight(kept);
  if (run.empty()) return {};
  CardList pairs;
  pairs.reserve(run.size() * 2);
  for (const Class_LaBai& c : run) {
    // The lookup is dereferenced unchecked, so `straight` must return only cards out of `kept`.
    // Position p + 1 exists because a rank is kept only when it has a second card.
    const std::size_t p = positions[*FindValue(kept, c.Value)];
    pairs.push_back(sorted[p]);
    pairs.push_back(sorted[p + 1]);
  }
  return pairs;
}

Combo Classify(const CardList& ordered, FindFn straight, FindFn ace_low, FindFn pair_run) {
  const std::size_t n = ordered.size();
  if (n == 0) return Combo::kNone;
  if (n == 1) return Combo::kOne;
  // Only the first and last are compared: cards of one rank stand together in play order.
  if (n <= 4 && ordered.front().Rank == ordered.back().Rank) {
    return n == 2 ? Combo::kPair : n == 3 ? Combo::kThree : Combo::kFour;
  }
  // The ordinary straight is tried first, so a list that both finders accept is named kStraight.
  if (straight(ordered).size() == n) return Combo::kStraight;
  if (ace_low && ace_low(ordered).size() == n) return Combo::kStraightAceLow;
  const std::size_t run = pair_run(ordered).size();
  if (run == 6 && n == 6) return Combo::kRun3;
  if (run == 8 && n == 8) return Combo::kRun4;
  return Combo::kNone;
}

CardList FindGroup(Combo kind, const CardList& sorted) {
  switch (kind) {
    case Combo::kOne:
      return sorted.empty() ? CardList{} : CardList{sorted.front()};
    case Combo::kPair:
      return FindSameRank(sorted, 2);
    case Combo::kThree:
      return FindSameRank(sorted, 3);
    case Combo::kFour:
      return FindSameRank(sorted, 4);
    default:
      return {};
  }
}

// Three pairs chop a single two but not a pair of twos. A kRun4 board falls to the default: only a
// higher run of the same size, compared by the caller, can answer it.
bool Chops(Combo board, bool board_two, Combo selection) {
  const bool four = selection == Combo::kFour;
  const bool four_pairs = selection == Combo::kRun4;
  switch (board) {
    case Combo::kOne:
      return board_two && (four || selection == Combo::kRun3 || four_pairs);
    case Combo::kPair:
      return board_two && (four || four_pairs);
    case Combo::kFour:
      return four_pairs;
    case Combo::kRun3:
      return four || four_pairs;
    default:
      return false;
  }
}

CardList CopyAs(const CardList& cards, core::EnumGameId game) {
  CardList copy;
  copy.reserve(cards.size());
  for (const Class_LaBai& c : cards) copy.emplace_back(game, c.Value, c.Index);
  return copy;
}

}  // namespace games::tienlen
