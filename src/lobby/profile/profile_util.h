#pragma once

// Rules shared by the profile, VIP, level-up and reward popups: reading a server key with a log
// line when it is missing or of another type, the password-change checks, the VIP benefit texts,
// and the box-reward kinds (what each shows and what it adds to the player record).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messaging/value.h"

namespace lobby::profile {

using platform::messaging::ParameterTable;

// Logs (once per key and `what`) that a key was missing or of another type.
void KhongDoc(uint8_t key, std::string_view what);
// The key's value (integers of any width that fit), or none with a log line naming `what`.
template <class T>
std::optional<T> Doc(const ParameterTable& p, uint8_t key, std::string_view what);
// Any scalar as text: a string as it is, an integer in decimal, a float as written; none (logged)
// for a missing key or an array.
std::optional<std::string> DocText(const ParameterTable& p, uint8_t key, std::string_view what);
// An integer array of any element width; empty (logged) when missing or of another type.
std::vector<int64_t> DocIntegers(const ParameterTable& p, uint8_t key, std::string_view what);

// The password-change checks in their order; the localization key of the first that fails, or
// none when the change may be sent.
std::optional<std::string_view> KiemTraDoiMatKhau(std::string_view old_password,
                                                  std::string_view new_password,
                                                  std::string_view repeat);

// The VIP benefit lines.
std::string DongLoaiVIP(std::string_view loai_vip, std::string_view portal);
std::string DongUngXuMax(int64_t advance);
std::string DongSoTheDoiMax(int64_t per_day);
std::string DongHoanPhe(std::string_view percent);
// The portal's display name of the client settings (`portal_name`).
std::string TenCongGame();

// The box-reward kinds.
enum class PhanThuongHomQua : int32_t { Xu = 0, LuotQuayVQMM = 1, LuotFreeSpinSlot = 2, VeChoiXoSo = 3 };

struct HienThiThuong {
  std::string sprite;
  std::string text;
};
// What a reward shows; none for a kind outside 0..3.
std::optional<HienThiThuong> HienThiPhanThuong(int64_t kind, int64_t amount);
// Adds a reward to the player record by its kind; false (and nothing added) for another kind.
bool CongPhanThuong(int64_t kind, int64_t amount);

template <class T>
std::optional<T> Doc(const ParameterTable& p, uint8_t key, std::string_view what) {
  auto value = p.Get<T>(key);
  if (!value) KhongDoc(key, what);
  return value;
}

}  // namespace lobby::profile
