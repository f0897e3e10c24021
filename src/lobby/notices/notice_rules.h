#pragma once

// The arithmetic of the lobby's notices apart from their widgets, each a pure function: the
// instant notice's text and timing, the events rows' look by list and kind, the gift-code reward
// slots, the floating dice button's countdown text, and the rules lookup.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "net/protocol_enums.h"
#include "platform/engine/math.h"
#include "platform/services/json_record.h"

namespace lobby::notices {

using platform::engine::Vec3;

// ---- Instant notice ----

// The server says how many times its message repeats; more than this is cut here (logged).
inline constexpr int32_t kMaxTickerRepeats = 20;
// The message followed by 27 spaces, the whole `repeat` times (empty for 0 or less).
std::string TickerText(std::string_view message, int32_t repeat);
// Seconds the text of printed width `width` takes to scroll through.
double TickerSeconds(float width);

// ---- Drop-down banner ----

inline constexpr double kBannerSlideSeconds = 1;
inline constexpr double kBannerShowSeconds = 5;  // from shown to the start of the rise
inline constexpr Vec3 kBannerDown{0, 165, 0};
inline constexpr Vec3 kBannerUp{0, 310, 0};

// ---- Events and notices ----

// The most rows a list of the server's shows (events, gift codes); the rest is logged and left.
inline constexpr size_t kMaxListRows = 200;

// The kind of a notice.
enum class LoaiThongBao : uint8_t {
  Admin = 0,
  SuKien = 1,
  GameMoi = 2,
  PhienBanGameMoi = 3,
  SKMaNapThe = 4,
  LayTienFree = 5,
  VQMM = 6,
  GiftCode = 7,
};

// One notice of the events reply's JSON list.
struct ThongBaoSK {
  uint8_t LoaiThongBao = 0;
  std::string TieuDe;
  std::string NoiDung;
  std::string LinkTai;
  std::string Data;
  CASINO_JSON_FIELDS(ThongBaoSK, LoaiThongBao, TieuDe, NoiDung, LinkTai, Data)
};

// What the row's one button does.
enum class RowAction { kNone, kLink, kWheel, kGiftCode };

struct EventRowLook {
  std::string picture;  // "Avatar/sk1" .. "Avatar/sk5"
  RowAction action = RowAction::kNone;
  std::string button_label;  // empty when the button is hidden
  Vec3 separator;            // linemo's local position
  Vec3 button;               // btnSuDung's local position (when shown)
};
// A row of `view` for a notice of `kind` with a body `body_height` pixels high.
EventRowLook EventRow(net::KieuXemThongBaoSK view, uint8_t kind, bool has_link, float body_height);
// The row's title: cut to 44 characters and ".." past 45.
std::string EventTitle(std::string_view title);

// ---- Gift-code rewards ----

struct RewardSlot {
  int32_t kind = 0;  // 1 gold, 2 lucky-wheel spins, 3 slot spins
  int64_t amount = 0;
  std::string sprite;
  std::string label_key;  // a format whose {0} is the amount
  Vec3 at;                // the slot's local position
};
inline constexpr size_t kRewardSlots = 3;
// The slots a claim shows: rewards of a kind outside 1..3 are skipped (logged), the first three
// others take slots 1..3, placed by how many there are.
std::vector<RewardSlot> RewardSlots(std::span<const int32_t> kinds,
                                    std::span<const int64_t> amounts);
// The spins a claim adds to the player's lucky-wheel count (the kind-2 rewards shown).
int64_t WheelSpins(std::span<const RewardSlot> slots);
// The reward line of a server grant: green "+ " above 0, red "- " otherwise, then the amount.
std::string GrantLine(int64_t amount);

// ---- Floating dice button ----

// The countdown label for `seconds_left`: rounded half away from zero, its remainder by 60 with
// the value's sign, at least two digits.
std::string CountdownText(float seconds_left);

// ---- Rules ----

struct LuatChoiContent {
  std::string KeyGame;
  std::string Content;
  CASINO_JSON_FIELDS(LuatChoiContent, KeyGame, Content)
};
struct ListLuatChoi {
  std::vector<::lobby::notices::LuatChoiContent> LuatChoiContent;
  CASINO_JSON_FIELDS(ListLuatChoi, LuatChoiContent)
};
// The content of the first entry whose key is exactly `key`; empty when none.
std::string LayNoiDungLuatChoi(const ListLuatChoi& rules, std::string_view key);
// The rules' key of a game: the name of its id ("GTLMN").
std::string_view KeyGame(core::EnumGameId game);

}  // namespace lobby::notices
