/*
 * Finds, names and compares Tien Len plays, suggests cards to play, and arranges a hand into
 * groups. `Value` order serves throughout: the last card of a sorted play is its top, and suits
 * settle equal ranks. One finder by type underlies the naming of plays, the suggestions and the
 * arranging of the hand, while the shared searches receive it in a table with the beat test. Plays
 * on the board are read as given, so they must arrive in ascending order.
 */
#include "games/tienlen/rules/luat_choi_tien_len_mien_nam.h"

#include <array>
#include <span>
#include <vector>

#include "games/tienlen/rules/suggestion_search.h"

namespace games::tienlen {
namespace {

using table::Class_LaBai;
using table::SoBai;
using T = TlmnCardType;

// Three up to king follow one another, the ace follows the king, nothing follows the ace; a two
// never belongs to a straight.
bool Follows(SoBai /*first*/, SoBai last, SoBai rank) {
  if (last == SoBai::KING) return rank == SoBai::ACE;
  if (last >= SoBai::THREE && last < SoBai::KING) {
    return static_cast<int>(rank) == static_cast<int>(last) + 1;
  }
  // Reached when the last card is an ace or a two, so a chain starting on either never grows:
  // A-2-3 is no straight here, and Q-K-A stops at the ace.
  return false;
}

CardList Straight(const CardList& sorted) { return FindStraight(sorted, Follows); }

bool IsTwo(const Class_LaBai& c) { return c.Rank == SoBai::TWO; }

constexpr int I(T t) { return static_cast<int>(t); }

// The engine's type numbers, each with its shared combination.
constexpr std::array kCombos = {Combo::kNone, Combo::kOne,      Combo::kPair, Combo::kThree,
                                Combo::kFour, Combo::kStraight, Combo::kRun3, Combo::kRun4};
// The position in kCombos is the type number. With no ace-low entry, kRun3 stands at 6 here but at
// 7 in the Sam table, so the type numbers of the two engines are not interchangeable.
Combo ToCombo(T t) { return kCombos[static_cast<std::size_t>(t)]; }
T FromCombo(Combo c) { return TypeOfCombo<T>(kCombos, c); }

const SearchRules kRules = {
    .copy = &LuatChoiTienLenMienNam::TaoLaiBaiTLMN,
    .find =
        [](int type, const CardList& cards) {
          return LuatChoiTienLenMienNam::LayBaiTheoKieu(static_cast<T>(type), cards);
        },
    .beats = &LuatChoiTienLenMienNam::CoTheDanhBai,
    .is_straight = [](int type) { return type == I(T::STRAIGHT); },
};

// The types tried for a suggestion, by the board's type and whether its last card is a two.
std::vector<int> TypesOnBoard(const CardList& board) {
  if (board.empty()) {
    return {I(T::THREE_STRAIGHT_PAIR), I(T::FOUR_OF_KIND), I(T::STRAIGHT), I(T::THREE_OF_KIND),
            I(T::PAIR)};
  }
  const bool two = IsTwo(board.back());
  switch (LuatChoiTienLenMienNam::LayKieuBai(board)) {
    case T::ONE_CARD:
      if (two) return {I(T::THREE_STRAIGHT_PAIR), I(T::FOUR_OF_KIND), I(T::ONE_CARD)};
      return {I(T::ONE_CARD)};
    case T::PAIR:
      // PAIR stays in the list even against twos, because a pair of twos with the higher top suit
      // beats another one.
      if (two) return {I(T::THREE_STRAIGHT_PAIR), I(T::FOUR_OF_KIND), I(T::PAIR)};
      return {I(T::PAIR)};
    case T::THREE_OF_KIND:
      return {I(T::THREE_OF_KIND)};
    case T::FOUR_OF_KIND:
      return {I(T::THREE_STRAIGHT_PAIR), I(T::FOUR_OF_KIND)};
    case T::STRAIGHT:
      return {I(T::STRAIGHT)};
    case T::THREE_STRAIGHT_PAIR:
      return {I(T::THREE_STRAIGHT_PAIR), I(T::FOUR_OF_KIND)};
    case T::FOUR_STRAIGHT_PAIR:
      return {I(T::THREE_STRAIGHT_PAIR)};
    case T::NONE:
      break;
  }
  return {};
}

}  // namespace

CardList LuatChoiTienLenMienNam::TaoLaiBaiTLMN(const CardList& cards) {
  return CopyAs(cards, core::EnumGameId::GTLMN);
}

CardList LuatChoiTienLenMienNam::LayBaiTheoKieu(TlmnCardType type, const CardList& cards) {
  const CardList sorted = SortedByValue(cards);
  switch (type) {
    case T::ONE_CARD:
    case T::PAIR:
    case T::THREE_OF_KIND:
    case T::FOUR_OF_KIND:
      return FindGroup(ToCombo(type), sorted);
    case T::STRAIGHT:
      return Straight(sorted);
    case T::THREE_STRAIGHT_PAIR:
      // The search is not limited to three pairs: it returns the whole run it finds, so this type
      // also supplies runs of four pairs.
      return FindPairRun(TaoLaiBaiTLMN(sorted), Straight);
    case T::FOUR_STRAIGHT_PAIR:
    case T::NONE:
      break;
  }
  return {};
}

TlmnCardType LuatChoiTienLenMienNam::LayKieuBai(const CardList& cards) {
  // The null argument switches the ace-low test off, so A-2-3 is classified as NONE.
  return FromCombo(Classify(
      cards, [](const CardList& c) { return LayBaiTheoKieu(T::STRAIGHT, c); }, nullptr,
      [](const CardList& c) { return LayBaiTheoKieu(T::THREE_STRAIGHT_PAIR, c); }));
}

bool LuatChoiTienLenMienNam::CoTheDanhBai(const CardList& board, const CardList& selection) {
  // The selection may come in any order and is sorted here; `board` is not, although its last card
  // is read as the top below.
  const CardList sel = SortedByValue(selection);
  const T s = LayKieuBai(sel);
  // Must come before the board's last card is read, since an empty board has none.
  if (board.empty()) return s != T::NONE;
  const T b = LayKieuBai(board);
  if (s == T::NONE) return false;
  // The highest cards decide, the suit settling equal ranks.
  if (s == b && sel.size() == board.size()) return sel.back().Value >= board.back().Value;
  return Chops(ToCombo(b), IsTwo(board.back()), ToCombo(s));
}

CardList LuatChoiTienLenMienNam::LayBaiCoTheDanh(const CardList& board, const CardList& hand,
                                                 const std::optional<Class_LaBai>& selected_card) {
  const std::vector<int> types = TypesOnBoard(board);
  return SearchPlayable(kRules, types, board, SortedByValue(hand), selected_card);
}

CardList LuatChoiTienLenMienNam::LayBaiCoTheDanh2(const CardList& hand, const CardList& selected,
                                                  const Class_LaBai& last_selected_card) {
  static constexpr std::array kOneRank = {I(T::FOUR_OF_KIND), I(T::THREE_OF_KIND), I(T::PAIR)};
  static constexpr std::array kRuns = {I(T::THREE_STRAIGHT_PAIR), I(T::STRAIGHT)};
  return SearchCompletion(kRules, kOneRank, kRuns, hand, selected, last_selected_card);
}

void LuatChoiTienLenMienNam::SapXepBai(CardList& hand, bool group_straights) {
  const CardList ordered = SortedByValue(hand);
  CardList copy = TaoLaiBaiTLMN(ordered);
  // Fours go first so that a run of pairs cannot break them up: from 3-3-4-4-5-5-5-5 the fives
  // leave as a four, and the two pairs left are too few for a run.
  std::vector<T> groups = {T::FOUR_OF_KIND, T::THREE_STRAIGHT_PAIR};
  if (group_straights) {
    groups.push_back(T::STRAIGHT);
  } else {
    // Triples are taken before pairs, since the pair search would split 7-7-7 into a pair and a
    // single.
    groups.push_back(T::THREE_OF_KIND);
    groups.push_back(T::PAIR);
  }
  // Each card of the result is the caller's card, found by value; `used` keeps a hand with a
  // repeated value a permutation.
  std::vector<bool> used(ordered.size(), false);
  CardList result;
  result.reserve(ordered.size());
  auto take = [&](int value) {
    for (std::size_t i = 0; i < ordered.size(); ++i) {
      if (!used[i] && ordered[i].Value == value) {
        used[i] = true;
        result.push_back(ordered[i]);
        return;
      }
    }
  };
  // Each set found is moved to the result and removed from `copy`, so the next search sees only
  // the cards left and the loop ends when the type runs out. With straights grouped, ranks
  // 3-3-4-4-5-5-9-K give the run of pairs first; no straight remains.
  for (T type : groups) {
    while (true) {
      const CardList set = LayBaiTheoKieu(type, copy);
      if (set.empty()) break;
      // The set holds decoded copies, so `take` puts the caller's own card in the result, while
      // TakeOutValue shrinks the working list by the same value.
      for (const Class_LaBai& c : set) {
        take(c.Value);
        TakeOutValue(copy, c.Value);
      }
    }
  }
  // Cards that joined no group close the hand in ascending order, such as the 9 and the K above.
  // With straights grouped, leftover pairs and triples land here too.
  for (const Class_LaBai& c : copy) take(c.Value);
  hand = std::move(result);
}

}  // namespace games::tienlen
