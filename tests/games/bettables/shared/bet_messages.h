#pragma once

// A stake's reply to its own player and its event to the others, as every bet table gets them:
// the same fields under each table's own key numbers.
#include <cstdint>

#include "platform/messaging/value.h"

namespace games::bettables::bet_messages {

struct BetKeys {
  uint8_t code, spot, stake, pot, balance, bettor;
};

// The keys of a table's key list `K`, whose stake is `stake` (the lists name it two ways).
template <class K>
constexpr BetKeys KeysOf(K stake) {
  auto key = [](K k) { return static_cast<uint8_t>(k); };
  return {key(K::PhanHoiDatCua),   key(K::CuaDat),     key(stake),
          key(K::SoGoldPotDatCua), key(K::TaiKhoanNC), key(K::IDNguoiDatCua)};
}

// The fields a stake's reply and event share: the spot, the stake, the spot's pot after it and
// the staker's balance.
inline platform::messaging::ParameterTable Stake(const BetKeys& k, uint8_t spot, int64_t stake,
                                                 int64_t pot, int64_t balance) {
  platform::messaging::ParameterTable p;
  p.Set(k.spot, spot);
  p.Set(k.stake, stake);
  p.Set(k.pot, pot);
  p.Set(k.balance, balance);
  return p;
}

// The reply to the user's own stake, with its code.
inline platform::messaging::ParameterTable OwnBetReply(const BetKeys& k, uint8_t spot,
                                                       int64_t stake, int64_t pot, int64_t balance,
                                                       uint8_t code) {
  platform::messaging::ParameterTable p = Stake(k, spot, stake, pot, balance);
  p.Set(k.code, code);
  return p;
}

// Another player's stake, with who made it.
inline platform::messaging::ParameterTable BetEvent(const BetKeys& k, int32_t uid, uint8_t spot,
                                                    int64_t amount, int64_t pot,
                                                    int64_t balance = 5000) {
  platform::messaging::ParameterTable p = Stake(k, spot, amount, pot, balance);
  p.Set(k.bettor, uid);
  return p;
}

}  // namespace games::bettables::bet_messages
