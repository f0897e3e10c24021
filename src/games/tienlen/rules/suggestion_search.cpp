#include "games/tienlen/rules/suggestion_search.h"

namespace games::tienlen {
namespace {

using table::Class_LaBai;

// Puts the copy's card with `card`'s value in place of the first card of its rank in `set`
// (which holds that rank). False when the copy no longer holds the card, because a failed
// candidate took it out: the candidate then fails, so a suggestion never has a hole.
bool Exchange(CardList& set, const CardList& copy, const Class_LaBai& card) {
  if (HasValue(set, card.Value)) return true;
  const auto in_copy = FindValue(copy, card.Value);
  if (!in_copy) return false;
  for (Class_LaBai& c : set) {
    if (c.Rank == card.Rank) {
      c = copy[*in_copy];
      return true;
    }
  }
  return false;
}

// Tests one candidate. Returns the suggestion, or std::nullopt with `drop` holding the cards to
// take out of the copy.
std::optional<CardList> TestCandidate(const SearchRules& rules, int type, CardList candidate,
                                      const CardList& board, const CardList& copy,
                                      const std::optional<Class_LaBai>& selected, CardList& drop) {
  drop = candidate;
  if (!rules.is_straight(type)) {
    if (!rules.beats(board, candidate)) return std::nullopt;
    if (!selected) return candidate;
    if (!HasRank(candidate, selected->Rank)) return std::nullopt;
    // The beat test stands for the exchanged set: the tapped card is of the same rank and, as
    // candidates come from the lowest upwards, no lower than the card it replaces.
    if (!Exchange(candidate, copy, *selected)) return std::nullopt;
    return candidate;
  }
  if (!selected) {
    // Keep the chain's highest part, as long as the board's straight.
    if (!board.empty() && candidate.size() > board.size()) {
      candidate.erase(candidate.begin(),
                      candidate.end() - static_cast<std::ptrdiff_t>(board.size()));
    }
    drop = candidate;
    if (rules.beats(board, candidate)) return candidate;
    return std::nullopt;
  }
  if (board.empty()) {
    if (!HasRank(candidate, selected->Rank)) return std::nullopt;
    if (!Exchange(candidate, copy, *selected)) return std::nullopt;
    return candidate;
  }
  const std::size_t n = board.size();
  if (candidate.size() < n) return std::nullopt;
  std::optional<std::size_t> at;
  for (std::size_t i = 0; i < candidate.size() && !at; ++i) {
    if (candidate[i].Rank == selected->Rank) at = i;
  }
  if (!at) return std::nullopt;
  if (!Exchange(candidate, copy, *selected)) return std::nullopt;
  drop = candidate;
  // The n cards from the tapped card, else the chain's last n, which still hold it.
  const std::size_t start = candidate.size() - *at >= n ? *at : candidate.size() - n;
  CardList window(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                  candidate.begin() + static_cast<std::ptrdiff_t>(start + n));
  window = SortedByValue(window);
  if (rules.beats(board, window)) return window;
  return std::nullopt;
}

}  // namespace

bool OfOneRank(const CardList& selected) {
  for (const Class_LaBai& c : selected) {
    if (c.Rank != selected.front().Rank) return false;
  }
  return true;
}

CardList SearchPlayable(const SearchRules& rules, std::span<const int> types, const CardList& board,
                        const CardList& sorted_hand,
                        const std::optional<Class_LaBai>& selected_card) {
  for (int type : types) {
    CardList copy = rules.copy(sorted_hand);
    while (!copy.empty()) {
      CardList candidate = rules.find(type, copy);
      if (candidate.empty()) break;
      CardList drop;
      if (auto found =
              TestCandidate(rules, type, std::move(candidate), board, copy, selected_card, drop)) {
        return *std::move(found);
      }
      // Every candidate comes from the copy, so this always takes a card out; the check only
      // guards the loop.
      if (TakeOutValues(copy, drop) == 0) break;
    }
  }
  return {};
}

CardList SearchCompletion(const SearchRules& rules, std::span<const int> one_rank_types,
                          std::span<const int> run_types, const CardList& hand,
                          const CardList& selected, const Class_LaBai& last_selected_card) {
  const bool one_rank = OfOneRank(selected);
  const CardList sorted_hand = SortedByValue(hand);
  for (int type : one_rank ? one_rank_types : run_types) {
    CardList copy = rules.copy(sorted_hand);
    while (!copy.empty()) {
      CardList candidate = rules.find(type, copy);
      if (candidate.empty()) break;
      // A set that is no combination by itself (a run of five pairs or more) ends the search.
      if (!rules.beats({}, candidate)) return {};
      bool complete = true;
      bool failed = false;
      for (const Class_LaBai& card : selected) {
        if (one_rank) {
          if (!HasValue(candidate, card.Value)) complete = false;
        } else if (!HasRank(candidate, card.Rank)) {
          complete = false;
        } else if (!Exchange(candidate, copy, card)) {
          failed = true;
          break;
        }
      }
      if (!failed && !one_rank) {
        failed = !HasRank(candidate, last_selected_card.Rank) ||
                 !Exchange(candidate, copy, last_selected_card);
      }
      if (!failed && complete) return candidate;
      if (TakeOutValues(copy, candidate) == 0) break;
    }
  }
  return {};
}

}  // namespace games::tienlen
