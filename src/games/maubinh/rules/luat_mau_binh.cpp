#include "games/maubinh/rules/luat_mau_binh.h"

#include <algorithm>
#include <array>

namespace games::maubinh {
namespace {

using table::Class_LaBai;
using table::SoBai;
using Cards = LuatMauBinh::Cards;

// Sort keys as function objects, so the sorts inline them.
constexpr auto RankOf = [](const Class_LaBai& card) { return static_cast<int>(card.Rank); };
constexpr auto ValueOf = [](const Class_LaBai& card) { return card.Value; };
bool HasRank(std::span<const Class_LaBai> cards, SoBai rank) {
  return std::any_of(cards.begin(), cards.end(),
                     [&](const Class_LaBai& c) { return c.Rank == rank; });
}

// Stable sort by an int key; descending keeps equal keys in their order too. Chi are a handful of
// cards, where an insertion sort beats the buffer std::stable_sort allocates.
template <typename Key>
void StableSort(Cards& cards, Key key, bool descending) {
  const auto before = [&](const Class_LaBai& a, const Class_LaBai& b) {
    return descending ? key(b) < key(a) : key(a) < key(b);
  };
  if (cards.size() > 16) {
    std::stable_sort(cards.begin(), cards.end(), before);
    return;
  }
  for (std::size_t i = 1; i < cards.size(); ++i) {
    const Class_LaBai card = cards[i];
    std::size_t j = i;
    for (; j > 0 && before(card, cards[j - 1]); --j) cards[j] = cards[j - 1];
    cards[j] = card;
  }
}

void SortCards(Cards& cards, bool descending) {
  const bool ace_low =
      HasRank(cards, SoBai::TWO) && (HasRank(cards, SoBai::ACE) || HasRank(cards, SoBai::THREE));
  if (ace_low) {
    StableSort(cards, RankOf, descending);
  } else {
    StableSort(cards, ValueOf, descending);
  }
}

// Removes the first card of `cards` with the value of each card of `taken`.
void RemoveByValue(Cards& cards, const Cards& taken) {
  for (const Class_LaBai& card : taken) {
    const auto it = std::find_if(cards.begin(), cards.end(),
                                 [&](const Class_LaBai& c) { return c.Value == card.Value; });
    if (it != cards.end()) cards.erase(it);
  }
}

// Buffers reused across calls so a classification allocates nothing once warm. Each level of
// the search has its own.
struct Scratch {
  Cards sorted, run, fresh, found, part, check;
};
Scratch& Buffers() {
  thread_local Scratch scratch;
  return scratch;
}

// The first run of five by rank: the ace-low search follows b + 1 only; the ace-high one also
// lets an ace follow a king and a two follow only an ace that started the run.
bool FindRun(const Cards& cards, bool ace_high, Cards& out) {
  const int king = static_cast<int>(SoBai::KING), ace = static_cast<int>(SoBai::ACE),
            two = static_cast<int>(SoBai::TWO);
  for (std::size_t i = 0; i + 4 < cards.size(); ++i) {
    out.assign(1, cards[i]);
    const int first = RankOf(cards[i]);
    int last = first;
    for (std::size_t j = i + 1; j < cards.size(); ++j) {
      const int rank = RankOf(cards[j]);
      bool joins = rank == last + 1;
      if (ace_high) {
        if (last == king && rank == ace) joins = true;
        if (rank == two && first != ace) joins = false;
      }
      if (joins) {
        out.push_back(cards[j]);
        last = rank;
      }
    }
    if (out.size() > 5) out.erase(out.begin(), out.end() - 5);
    if (out.size() == 5) return true;
  }
  return false;
}

// The first `count` neighbours of equal rank in `cards`.
bool FindSameRank(const Cards& cards, std::size_t count, Cards& out) {
  for (std::size_t i = 0; i + count <= cards.size(); ++i) {
    std::size_t k = 1;
    while (k < count && cards[i + k].Rank == cards[i].Rank) ++k;
    if (k == count) {
      out.assign(cards.begin() + static_cast<std::ptrdiff_t>(i),
                 cards.begin() + static_cast<std::ptrdiff_t>(i + count));
      return true;
    }
  }
  return false;
}

std::size_t MinimumCards(PokerCardType type) {
  switch (type) {
    case PokerCardType::HIGH_CARD:
      return 1;
    case PokerCardType::ONE_PAIR:
      return 2;
    case PokerCardType::THREE_OF_KIND:
      return 3;
    case PokerCardType::FOUR_OF_KIND:
    case PokerCardType::FOUR_OF_KIND_A:
      return 4;
    case PokerCardType::TWO_PAIR:
    case PokerCardType::STRAIGHT:
    case PokerCardType::STRAIGHT_2:
    case PokerCardType::FLUSH:
    case PokerCardType::FULL_HOUSE:
    case PokerCardType::STRAIGHT_FLUSH:
    case PokerCardType::STRAIGHT_FLUSH_SMALL:
    case PokerCardType::STRAIGHT_FLUSH_BIG:
      return 5;
    case PokerCardType::NONE:
      break;
  }
  return 0;  // NONE and values outside the type list: no cards make them
}

// getCardsByType into `out`, on reused buffers.
bool FindByType(PokerCardType type, std::span<const Class_LaBai> cards, Cards& out) {
  const std::size_t minimum = MinimumCards(type);
  if (minimum == 0 || cards.size() < minimum) return false;
  Scratch& s = Buffers();
  Cards& sorted = s.sorted;
  sorted.assign(cards.begin(), cards.end());
  SortCards(sorted, /*descending=*/false);
  switch (type) {
    case PokerCardType::HIGH_CARD:
      StableSort(sorted, ValueOf, false);
      out.assign(1, sorted.back());
      return true;
    case PokerCardType::ONE_PAIR:
      StableSort(sorted, ValueOf, true);
      return FindSameRank(sorted, 2, out);
    case PokerCardType::THREE_OF_KIND:
      StableSort(sorted, ValueOf, true);
      return FindSameRank(sorted, 3, out);
    case PokerCardType::TWO_PAIR:
      // Both cards of each equal neighbour pair in a window of five, windows adding up: two pairs
      // give exactly four cards, a full house or four of a kind more.
      StableSort(sorted, ValueOf, true);
      out.clear();
      for (std::size_t start = 0; start + 5 <= sorted.size(); ++start) {
        for (std::size_t i = start; i < start + 4; ++i) {
          if (sorted[i].Rank != sorted[i + 1].Rank) continue;
          out.push_back(sorted[i]);
          out.push_back(sorted[i + 1]);
        }
        if (out.size() == 4) return true;
      }
      return false;
    case PokerCardType::STRAIGHT_2:
    case PokerCardType::STRAIGHT_FLUSH:
      StableSort(sorted, RankOf, false);
      return FindRun(sorted, /*ace_high=*/false, out);
    case PokerCardType::STRAIGHT:
    case PokerCardType::STRAIGHT_FLUSH_SMALL:
    case PokerCardType::STRAIGHT_FLUSH_BIG:
      return FindRun(sorted, /*ace_high=*/true, out);
    case PokerCardType::FLUSH:
      for (std::size_t i = 0; i + 4 < sorted.size(); ++i) {
        out.assign(1, sorted[i]);
        for (std::size_t j = i + 1; j < sorted.size(); ++j)
          if (sorted[j].Suit == sorted[i].Suit) out.push_back(sorted[j]);
        if (out.size() > 5) out.erase(out.begin(), out.end() - 5);
        if (out.size() == 5) return true;
      }
      return false;
    case PokerCardType::FULL_HOUSE:
      out.assign(sorted.begin(), sorted.begin() + 5);
      return true;
    case PokerCardType::FOUR_OF_KIND:
      return FindSameRank(sorted, 4, out);
    case PokerCardType::FOUR_OF_KIND_A:
      return FindSameRank(sorted, 4, out) && out.front().Rank == SoBai::ACE;
    case PokerCardType::NONE:
      break;
  }
  return false;
}

void CopyToPoker(std::span<const Class_LaBai> cards, Cards& out) {
  out.clear();
  for (const Class_LaBai& card : cards)
    out.emplace_back(core::EnumGameId::GPoker, card.Value, card.Index);
}

}  // namespace

Cards LuatMauBinh::TaoLaiBaiPoker(std::span<const Class_LaBai> cards) {
  Cards copy;
  copy.reserve(cards.size());
  CopyToPoker(cards, copy);
  return copy;
}

void LuatMauBinh::sortCards(Cards& cards, core::Dir direction) {
  SortCards(cards, direction != core::Dir::ASCENDING);
}

std::optional<Cards> LuatMauBinh::getCardsByType(PokerCardType type,
                                                 std::span<const Class_LaBai> cards) {
  Cards found;
  if (!FindByType(type, cards, found)) return std::nullopt;
  return found;
}

bool LuatMauBinh::SanhBaLa(std::span<const Class_LaBai> cards) {
  if (cards.size() != 3) return false;
  Cards copy = TaoLaiBaiPoker(cards);
  SortCards(copy, /*descending=*/false);
  const int r0 = RankOf(copy[0]), r1 = RankOf(copy[1]), r2 = RankOf(copy[2]);
  return r1 == r0 + 1 &&
         (r2 == r1 + 1 || (copy[1].Rank == SoBai::KING && copy[2].Rank == SoBai::ACE));
}

PokerValue LuatMauBinh::LayLaBaiTotNhat(std::span<const Class_LaBai> cards) {
  static constexpr std::array<PokerCardType, 8> kCandidates = {
      PokerCardType::FOUR_OF_KIND, PokerCardType::FOUR_OF_KIND_A, PokerCardType::FLUSH,
      PokerCardType::STRAIGHT,     PokerCardType::STRAIGHT_2,     PokerCardType::THREE_OF_KIND,
      PokerCardType::ONE_PAIR,     PokerCardType::HIGH_CARD};
  Scratch& s = Buffers();
  PokerValue result;
  Cards& found = s.found;  // the cards that made the type so far
  found.clear();
  for (const PokerCardType candidate : kCandidates) {
    if (candidate < result.Type) break;
    Cards& fresh = s.fresh;
    CopyToPoker(cards, fresh);
    Cards& part = s.part;
    if (candidate == PokerCardType::THREE_OF_KIND) {
      if (!FindByType(candidate, fresh, part)) continue;
      result.Type = PokerCardType::THREE_OF_KIND;
      found = part;
      RemoveByValue(fresh, part);
      if (!fresh.empty() && FindByType(PokerCardType::ONE_PAIR, fresh, part)) {
        result.Type = PokerCardType::FULL_HOUSE;
        found.insert(found.end(), part.begin(), part.end());
      }
    } else if (candidate == PokerCardType::ONE_PAIR) {
      for (int pairs = 0; pairs < 2 && !fresh.empty();) {
        if (!FindByType(candidate, fresh, part)) break;
        result.Type = ++pairs == 2 ? PokerCardType::TWO_PAIR : PokerCardType::ONE_PAIR;
        found.insert(found.end(), part.begin(), part.end());
        RemoveByValue(fresh, part);
      }
    } else if (FindByType(candidate, fresh, part)) {
      result.Type = candidate == PokerCardType::STRAIGHT_2 ? PokerCardType::STRAIGHT : candidate;
      found = part;
      if (candidate == PokerCardType::FLUSH) {
        if (FindByType(PokerCardType::STRAIGHT_FLUSH, found, s.check)) {
          result.Type = PokerCardType::STRAIGHT_FLUSH;
        } else if (FindByType(PokerCardType::STRAIGHT_FLUSH_BIG, found, s.check)) {
          result.Type = PokerCardType::STRAIGHT_FLUSH_BIG;
        }
      }
    }
  }

  // The cards of the type, then the strongest others by value until there are five.
  result.BestCards = found;
  Cards& others = s.fresh;
  CopyToPoker(cards, others);
  StableSort(others, ValueOf, /*descending=*/true);
  for (const Class_LaBai& card : others) {
    if (result.BestCards.size() >= 5) break;
    const bool taken = std::any_of(result.BestCards.begin(), result.BestCards.end(),
                                   [&](const Class_LaBai& c) { return c.Value == card.Value; });
    if (!taken) result.BestCards.push_back(card);
  }
  return result;
}

}  // namespace games::maubinh
