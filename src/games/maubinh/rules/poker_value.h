#pragma once

#include <cstdint>
#include <vector>

#include "table/card/class_la_bai.h"

namespace games::maubinh {

// The hand type of a chi; a larger value is a stronger type.
enum class PokerCardType : std::int32_t {
  NONE = 0,
  HIGH_CARD = 1,
  ONE_PAIR = 2,
  TWO_PAIR = 3,
  THREE_OF_KIND = 4,
  STRAIGHT = 5,
  STRAIGHT_2 = 6,  // a straight with the ace low: searched for, reported as STRAIGHT
  FLUSH = 7,
  FULL_HOUSE = 8,
  FOUR_OF_KIND = 9,           // four of a rank other than aces
  FOUR_OF_KIND_A = 10,        // four aces
  STRAIGHT_FLUSH = 11,        // every straight flush but ten to ace
  STRAIGHT_FLUSH_SMALL = 12,  // never a result
  STRAIGHT_FLUSH_BIG = 13,    // ten to ace of one suit
};

// The type of a chi and the cards that make it, followed by the strongest other cards up to five.
struct PokerValue {
  PokerCardType Type = PokerCardType::NONE;
  std::vector<table::Class_LaBai> BestCards;
};

}  // namespace games::maubinh
