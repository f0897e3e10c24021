#include "games/tienlen/reference.h"

#include <algorithm>
#include <array>

namespace games::tienlen::reference {
namespace {

// Strength 0 is the three ... 11 the ace, 12 the two; the server numbers a card
// strength * 4 + suit in both games.
constexpr int kTwo = 12;
int Strength(int value) { return value / 4; }
// Ace-low place: ace 0, two 1, three 2 ... king 12.
int AceLow(int value) { return (Strength(value) + 2) % 13; }

struct Shape {
  int count = 0;
  std::array<int, 13> per_strength{};
  int distinct = 0;
  int lowest = 13, highest = -1;  // strengths present
  int top_value = -1;             // highest card
  bool has_two = false;
};

Shape ShapeOf(const CardList& cards) {
  Shape s;
  for (const auto& c : cards) {
    const int st = Strength(c.Value);
    if (s.per_strength[st]++ == 0) ++s.distinct;
    s.lowest = std::min(s.lowest, st);
    s.highest = std::max(s.highest, st);
    s.top_value = std::max(s.top_value, c.Value);
    s.has_two = s.has_two || st == kTwo;
    ++s.count;
  }
  return s;
}

// Every rank present holds `each` cards and the ranks run without a gap, no two among them.
bool RunOf(const Shape& s, int each) {
  if (s.has_two || s.distinct * each != s.count) return false;
  if (s.highest - s.lowest + 1 != s.distinct) return false;
  for (int st = s.lowest; st <= s.highest; ++st) {
    if (s.per_strength[st] != each) return false;
  }
  return true;
}

// Shared by both games: the types whose definitions are the same.
enum class Kind { kNone, kOne, kPair, kThree, kFour, kStraight, kRun3, kRun4 };

Kind CommonKind(const Shape& s) {
  if (s.count == 0) return Kind::kNone;
  if (s.count == 1) return Kind::kOne;
  if (s.distinct == 1 && s.count <= 4) {
    return s.count == 2 ? Kind::kPair : s.count == 3 ? Kind::kThree : Kind::kFour;
  }
  if (s.count >= 3 && RunOf(s, 1)) return Kind::kStraight;
  if (s.count == 6 && RunOf(s, 2)) return Kind::kRun3;
  if (s.count == 8 && RunOf(s, 2)) return Kind::kRun4;
  return Kind::kNone;
}

// Three or more ace-low successive ranks, one card each, holding a two (else a plain straight).
bool AceLowStraight(const CardList& cards, const Shape& s) {
  if (s.count < 3 || s.distinct != s.count || !s.has_two) return false;
  int low = 13, high = -1;
  for (const auto& c : cards) {
    low = std::min(low, AceLow(c.Value));
    high = std::max(high, AceLow(c.Value));
  }
  return high - low + 1 == s.count;
}

// The chops, the same in both games: a two, a pair of twos, a four, three consecutive pairs.
bool Chops(Kind board, const Shape& b, Kind sel) {
  const bool twos = Strength(b.top_value) == kTwo;
  switch (board) {
    case Kind::kOne:
      return twos && (sel == Kind::kFour || sel == Kind::kRun3 || sel == Kind::kRun4);
    case Kind::kPair:
      return twos && (sel == Kind::kFour || sel == Kind::kRun4);
    case Kind::kFour:
      return sel == Kind::kRun4;
    case Kind::kRun3:
      return sel == Kind::kFour || sel == Kind::kRun4;
    default:
      return false;
  }
}

}  // namespace

TlmnCardType TlmnType(const CardList& cards) {
  switch (CommonKind(ShapeOf(cards))) {
    case Kind::kNone:
      return TlmnCardType::NONE;
    case Kind::kOne:
      return TlmnCardType::ONE_CARD;
    case Kind::kPair:
      return TlmnCardType::PAIR;
    case Kind::kThree:
      return TlmnCardType::THREE_OF_KIND;
    case Kind::kFour:
      return TlmnCardType::FOUR_OF_KIND;
    case Kind::kStraight:
      return TlmnCardType::STRAIGHT;
    case Kind::kRun3:
      return TlmnCardType::THREE_STRAIGHT_PAIR;
    case Kind::kRun4:
      return TlmnCardType::FOUR_STRAIGHT_PAIR;
  }
  return TlmnCardType::NONE;
}

bool TlmnBeats(const CardList& board, const CardList& selection) {
  const Shape s = ShapeOf(selection);
  const Kind sk = CommonKind(s);
  if (board.empty()) return sk != Kind::kNone;
  const Shape b = ShapeOf(board);
  const Kind bk = CommonKind(b);
  if (sk == Kind::kNone || bk == Kind::kNone) return false;
  // The same combination of as many cards: the highest card decides, suits settling ranks.
  if (sk == bk && s.count == b.count) return s.top_value >= b.top_value;
  return Chops(bk, b, sk);
}

SamCardType SamType(const CardList& cards) {
  const Shape s = ShapeOf(cards);
  switch (CommonKind(s)) {
    case Kind::kNone:
      return AceLowStraight(cards, s) ? SamCardType::STRAIGHT_2 : SamCardType::NONE;
    case Kind::kOne:
      return SamCardType::ONE_CARD;
    case Kind::kPair:
      return SamCardType::PAIR;
    case Kind::kThree:
      return SamCardType::THREE_OF_KIND;
    case Kind::kFour:
      return SamCardType::FOUR_OF_KIND;
    case Kind::kStraight:
      return SamCardType::STRAIGHT;
    case Kind::kRun3:
      return SamCardType::THREE_STRAIGHT_PAIR;
    case Kind::kRun4:
      return SamCardType::FOUR_STRAIGHT_PAIR;
  }
  return SamCardType::NONE;
}

bool SamBeats(const CardList& board, const CardList& selection) {
  const SamCardType st = SamType(selection);
  if (board.empty()) return st != SamCardType::NONE;
  const SamCardType bt = SamType(board);
  if (st == SamCardType::NONE || bt == SamCardType::NONE) return false;
  auto straight = [](SamCardType t) {
    return t == SamCardType::STRAIGHT || t == SamCardType::STRAIGHT_2;
  };
  // The top rank of a set: for an ace-low straight its highest ace-low place (the 3 of A-2-3),
  // otherwise its strongest card. Suits never decide.
  auto top_strength = [](const CardList& cards, SamCardType t) {
    int top = -1;
    int place = -1;
    for (const auto& c : cards) {
      if (t == SamCardType::STRAIGHT_2) {
        if (AceLow(c.Value) > place) {
          place = AceLow(c.Value);
          top = Strength(c.Value);
        }
      } else {
        top = std::max(top, Strength(c.Value));
      }
    }
    return top;
  };
  if ((st == bt || (straight(st) && straight(bt))) && selection.size() == board.size()) {
    return top_strength(selection, st) > top_strength(board, bt);
  }
  auto kind = [](SamCardType t) {
    switch (t) {
      case SamCardType::ONE_CARD:
        return Kind::kOne;
      case SamCardType::PAIR:
        return Kind::kPair;
      case SamCardType::FOUR_OF_KIND:
        return Kind::kFour;
      case SamCardType::THREE_STRAIGHT_PAIR:
        return Kind::kRun3;
      case SamCardType::FOUR_STRAIGHT_PAIR:
        return Kind::kRun4;
      default:
        return Kind::kNone;
    }
  };
  return Chops(kind(bt), ShapeOf(board), kind(st));
}

}  // namespace games::tienlen::reference
