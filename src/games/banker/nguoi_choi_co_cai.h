#pragma once

// The seat of a banker table (Ba Cay / Bai Cao and Xi Dach): the base seat plus the player's
// stake of the round, shown on the seat's stake panel. The tables' shared stake steps use only
// these; each seat draws its own panel.

#include <cstdint>

#include "table/nguoi_choi_chinh.h"

namespace banker {

class NguoiChoi_CoCai : public table::NguoiChoi_Chinh {
 public:
  // The stake of this round: a new stake replaces it.
  int64_t betRound = 0;

  int64_t getBetRound() const { return betRound; }
  void setBetRound(int64_t amount) { betRound = amount; }
  void resetBetRound() { betRound = 0; }
  // The amount on the stake panel, the panel shown or hidden, and the balance shown.
  virtual void setBetPanel(int64_t amount) = 0;
  virtual void ActiveBetPanel(bool show) = 0;
  virtual void setDisplayBalance(int64_t gold) = 0;
};

}  // namespace banker
