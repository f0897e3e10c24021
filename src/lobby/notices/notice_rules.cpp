/*
 * Works out what the lobby's notices show, from values passed in and without touching a widget.
 * Oversized or odd input is cut, skipped or clamped here, partly with a log line, so callers can
 * use the results as they are. The functions stand alone except in two places: WheelSpins counts
 * over the slots RewardSlots made, and KeyGame gives the key LayNoiDungLuatChoi looks up.
 */
#include "lobby/notices/notice_rules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/tool_format.h"
#include "platform/engine/log.h"
#include "platform/services/text.h"

namespace lobby::notices {
namespace {

constexpr std::string_view kTag = "notices";

}  // namespace

std::string TickerText(std::string_view message, int32_t repeat) {
  // The count comes from the server, so it is capped before the text is built; otherwise one
  // message could grow the string without limit.
  if (repeat > kMaxTickerRepeats) {
    platform::LogWarning(kTag, "instant notice repeated " + std::to_string(repeat) +
                                   " times; shown " + std::to_string(kMaxTickerRepeats));
    repeat = kMaxTickerRepeats;
  }
  std::string text;
  // The gap follows each copy, the last one included: "abc" shown twice is 2 * (3 + 27) = 60
  // characters.
  const std::string one = std::string(message) + std::string(27, ' ');
  for (int32_t i = 0; i < repeat; ++i) text += one;
  return text;
}

// A fixed 10 seconds plus 8.5 for every 1000 units of width: a text 2000 wide takes 27 seconds.
double TickerSeconds(float width) { return width / 1000.0 * 8.5 + 10; }

EventRowLook EventRow(net::KieuXemThongBaoSK view, uint8_t kind, bool has_link, float body_height) {
  EventRowLook look;
  const float h = body_height;
  // Heights are negative because the row grows downwards. The body's top is at -40 in the row, so
  // its bottom is at -h - 40, which is also the button's centre. With h = 60 the button is at
  // -100, the near separator at -120 and the far one, which clears the button, at -160.
  const Vec3 near_separator{-115, -h - 60, 0};
  const Vec3 far_separator{-115, -h - 100, 0};
  const Vec3 button{216, -h - 40, 0};
  switch (view) {
    // Rows of this list get a button whatever has_link says; the kind decides only between the
    // wheel and the gift code.
    case net::KieuXemThongBaoSK::QuaTang:
      look.picture = kind == static_cast<uint8_t>(LoaiThongBao::VQMM) ? "Avatar/sk5" : "Avatar/sk2";
      look.action = kind == static_cast<uint8_t>(LoaiThongBao::VQMM) ? RowAction::kWheel
                                                                     : RowAction::kGiftCode;
      look.button_label = "Sử dụng";
      look.separator = far_separator;
      look.button = button;
      break;
    // No action and an empty button label: the row has no button, so the near separator is enough.
    case net::KieuXemThongBaoSK::CaNhan:
      look.picture = "Avatar/sk4";
      look.separator = near_separator;
      break;
    case net::KieuXemThongBaoSK::All:
    // An unknown view is treated like the full list, where the link alone decides whether there is
    // a button.
    default:
      look.picture =
          kind == static_cast<uint8_t>(LoaiThongBao::Admin) ? "Avatar/sk1" : "Avatar/sk3";
      if (has_link) {
        look.action = RowAction::kLink;
        look.button_label = "Chi tiết";
        look.separator = far_separator;
        look.button = button;
      } else {
        look.separator = near_separator;
      }
      break;
  }
  return look;
}

std::string EventTitle(std::string_view title) {
  return core::Tool_Format::Format_UserName(title, 45);
}

std::vector<RewardSlot> RewardSlots(std::span<const int32_t> kinds,
                                    std::span<const int64_t> amounts) {
  std::vector<RewardSlot> slots;
  const size_t n = std::min(kinds.size(), amounts.size());
  // The limit counts filled slots, not inputs, so an unknown kind uses up no place. Kinds {9, 2,
  // 1} give two slots, the wheel at x -135 and the gold at 135. An entry without a partner in the
  // other span is ignored.
  for (size_t i = 0; i < n && slots.size() < kRewardSlots; ++i) {
    RewardSlot slot;
    slot.kind = kinds[i];
    slot.amount = amounts[i];
    switch (kinds[i]) {
      case 1:
        slot.sprite = "iconShop_Tien8";
        slot.label_key = "slgold";
        break;
      case 2:
        slot.sprite = "itemVQMM";
        slot.label_key = "slVQMM";
        break;
      case 3:
        slot.sprite = "thethuongngay";
        slot.label_key = "slSlot";
        break;
      default:
        platform::LogWarning(
            kTag, "gift-code reward of unknown kind " + std::to_string(kinds[i]) + " skipped");
        continue;
    }
    slots.push_back(std::move(slot));
  }
  static constexpr Vec3 kOne[] = {{0, 30, 0}};
  static constexpr Vec3 kTwo[] = {{-135, 30, 0}, {135, 30, 0}};
  static constexpr Vec3 kThree[] = {{-270, 30, 0}, {0, 30, 0}, {270, 30, 0}};
  // Chosen after the loop, when the number of slots is known. No slots also selects kThree, but
  // then nothing is read from it.
  const std::span<const Vec3> places = slots.size() == 1   ? std::span<const Vec3>(kOne)
                                       : slots.size() == 2 ? std::span<const Vec3>(kTwo)
                                                           : std::span<const Vec3>(kThree);
  for (size_t i = 0; i < slots.size(); ++i) slots[i].at = places[i];
  return slots;
}

int64_t WheelSpins(std::span<const RewardSlot> slots) {
  int64_t spins = 0;
  for (const RewardSlot& slot : slots) {
    // A zero or negative amount adds nothing, so it cannot lower the sum: 5 and -2 give 5.
    if (slot.kind == 2 && slot.amount > 0) spins += slot.amount;
  }
  return spins;
}

std::string GrantLine(int64_t amount) {
  // Negated as unsigned, because negating INT64_MIN as a signed value overflows. Its magnitude is
  // one above INT64_MAX and is clamped below. The prefix carries the sign, so the formatter gets a
  // value without one.
  const uint64_t magnitude =
      amount < 0 ? uint64_t(0) - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  const int64_t shown =
      magnitude > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(magnitude);
  return std::string(amount > 0 ? "[00FF01FF]+ " : "[FF0000FF]- ") +
         core::Tool_Format::Format_TienChu(shown) + "[-] Xu";
}

std::string CountdownText(float seconds_left) {
  const float rounded = platform::services::RoundHalfAwayFromZero(seconds_left);
  // Tested before the cast, because converting a NaN, an infinity or a value too large for the
  // integer type is undefined. Such input shows as "00".
  const long long whole =
      std::isfinite(rounded) && std::fabs(rounded) < 1e15f ? static_cast<long long>(rounded) : 0;
  const long long rest = whole % 60;  // the sign follows the value
  char text[24];
  // The minus is written by hand because "%02lld" counts the sign as a digit place and would print
  // -5 as "-5" rather than "-05". 75.5 rounds to 76 and shows "16"; 60 shows "00".
  std::snprintf(text, sizeof text, rest < 0 ? "-%02lld" : "%02lld", std::llabs(rest));
  return text;
}

std::string LayNoiDungLuatChoi(const ListLuatChoi& rules, std::string_view key) {
  for (const LuatChoiContent& entry : rules.LuatChoiContent) {
    if (entry.KeyGame == key) return entry.Content;
  }
  return {};
}

std::string_view KeyGame(core::EnumGameId game) { return core::ToString(game); }

}  // namespace lobby::notices
