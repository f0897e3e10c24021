#pragma once

// The keys of the replies the session store reads itself. net/tham_so.h names them in net as well.

#include <cstdint>

namespace core {

// The game list (reply 44).
enum class ThamSoLayDSGame : uint8_t {
  DSIDGame = 1,         // game ids, a byte each
  DSTrangThaiGame = 2,  // their states
  DSURL = 3,            // texts
  DSTrangThaiMoi = 4,   // bools: marked new
};

// An account change by moderation (reply and table event 106).
enum class ThamSoThayDoiThongTinTKSaiPham : uint8_t {
  LoaiSaiPham = 1,   // byte: the kind of violation
  ID = 2,            // the player's uid
  AvaThayDoi = 3,    // the avatar that replaces the old one
  TenNCThayDoi = 4,  // the name that replaces the old one
};

// The key as it travels.
template <typename K>
constexpr uint8_t KeyOf(K key) {
  return static_cast<uint8_t>(key);
}

}  // namespace core
