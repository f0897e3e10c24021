#pragma once

// One playing card as the client holds it: the server's card number decoded into a rank and a
// suit by the rule of the game being played, the card's slot in the list it was dealt into, and
// whether the player has picked it. A plain value: every card list (hands, board, rules-engine
// working copies) is a vector of these, and lists are matched by `Value`, never by identity.

#include <cstdint>
#include <string>

#include "core/enums.h"

namespace table {

// Rank; indexes the rank sprite table.
enum class SoBai : std::int32_t {
  ACE = 0,
  TWO = 1,
  THREE = 2,
  FOUR = 3,
  FIVE = 4,
  SIX = 5,
  SEVEN = 6,
  EIGHT = 7,
  NINE = 8,
  TEN = 9,
  JACK = 10,
  QUEEN = 11,
  KING = 12,
};

// Suit; indexes the suit sprite table.
enum class ChatBai : std::int32_t { SPADE = 0, CLUB = 1, DIAMOND = 2, HEART = 3 };

class Class_LaBai {
 public:
  Class_LaBai() = default;
  // Decodes `value` by the rule of `game`: suit = value mod 4 in the 52-card games, rank by the
  // game's numbering; a game without a rule gives the ace of spades. Division truncates toward
  // zero, so a hidden card (-1) decodes to a real face (callers show the back for it).
  Class_LaBai(core::EnumGameId game, std::int32_t value, std::int32_t index);
  // Builds a card from its rank and suit; `Value` = rank * 4 + suit (the numbering that decodes
  // back to the same card in Phom). The game id is not used.
  Class_LaBai(core::EnumGameId game, SoBai rank, ChatBai suit, std::int32_t index);

  // Face sprite: rank part + "_" + suit part from the layout tables ("1_bich", "10_co"); "Back"
  // for a rank or suit outside the tables (numbers below the dealt ranges). Computed on each call.
  std::string SpriteName() const;

  bool operator==(const Class_LaBai&) const = default;

  std::int32_t Id = 0;     // not set by the constructors; no operation reads it
  std::int32_t Index = 0;  // slot in the list the server sent; sorting never changes it
  std::int32_t Value = 0;  // the server's card number, sent back when playing
  SoBai Rank = SoBai::ACE;
  ChatBai Suit = ChatBai::SPADE;
  bool Selected = false;
};

}  // namespace table
