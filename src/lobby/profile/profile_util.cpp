/*
 * Reads loosely typed server values, checks a password change, phrases the VIP benefit lines and
 * turns a reward kind into something to show or to credit. The Doc readers end in KhongDoc when a
 * key gives nothing usable, so bad data costs a log line and an empty result, not a failure.
 * HienThiPhanThuong and CongPhanThuong switch over the same four kinds and must stay in step; the
 * second writes to the shared core::UserInfor record.
 */
#include "lobby/profile/profile_util.h"

#include "core/checked_math.h"
#include "core/config/client_settings.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "platform/engine/log.h"

namespace lobby::profile {
namespace {

constexpr std::string_view kTag = "profile";

// Only ASCII blanks count: the space and codes 9 to 13. The bytes of a multi-byte UTF-8 character
// are all 0x80 or higher, so none of them matches.
bool HasWhiteSpace(std::string_view text) {
  for (unsigned char c : text) {
    if (c == ' ' || (c >= '\t' && c <= '\r')) return true;
  }
  return false;
}

// Characters (code points) of a UTF-8 text.
size_t CodePoints(std::string_view text) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are not counted, so the five bytes of "Bạn" give
  // 3.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

int32_t AddCount(int32_t count, int64_t amount) {
  return static_cast<int32_t>(static_cast<int64_t>(count) + static_cast<int32_t>(amount));
}

}  // namespace

void KhongDoc(uint8_t key, std::string_view what) {
  const std::string key_text = std::string(what) + " key " + std::to_string(key);
  platform::LogOnce(platform::LogLevel::kWarning, kTag, key_text,
                    key_text + " missing or of another type; skipped");
}

std::optional<std::string> DocText(const ParameterTable& p, uint8_t key, std::string_view what) {
  if (auto text = p.Get<std::string>(key)) return text;
  if (auto number = p.Get<int64_t>(key)) return std::to_string(*number);
  if (auto real = p.Get<double>(key)) {
    std::string text = std::to_string(*real);
    // "2.500000" shows as "2.5".
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
      // The dot ends the trimming: 10.0 is written "10.000000", loses six zeros and the dot, and
      // keeps the zero of its whole part as "10".
      const bool dot = text.back() == '.';
      text.pop_back();
      if (dot) break;
    }
    return text;
  }
  KhongDoc(key, what);
  return std::nullopt;
}

std::vector<int64_t> DocIntegers(const ParameterTable& p, uint8_t key, std::string_view what) {
  if (auto values = p.GetIntegers(key)) return *values;
  KhongDoc(key, what);
  return {};
}

// The returned views point at string literals, so they stay valid after the call.
std::optional<std::string_view> KiemTraDoiMatKhau(std::string_view old_password,
                                                  std::string_view new_password,
                                                  std::string_view repeat) {
  if (old_password.empty()) return "MKCukhongduocdetrong";
  if (new_password.empty()) return "MKMoikhongduocdetrong";
  if (repeat.empty()) return "MKNhaplaikhongduocdetrong";
  if (HasWhiteSpace(new_password)) return "PASSWORD_KHOANG_TRANG";
  const size_t length = CodePoints(new_password);
  // Counted in characters, not bytes, so accented letters weigh the same as plain ones; 6 and 20
  // are both accepted.
  if (length < 6 || length > 20) return "PASSWORD_DO_DAI";
  if (repeat != new_password) return "PASSWORD_KHONG_GIONG_NHAU";
  return std::nullopt;
}

std::string DongLoaiVIP(std::string_view loai_vip, std::string_view portal) {
  std::string line = "Bạn đang là " + std::string(loai_vip);
  if (!portal.empty()) line += " của " + std::string(portal);
  return line;
}

std::string DongUngXuMax(int64_t advance) {
  // Only -1 means that no advance is allowed; 0 is formatted as an amount.
  if (advance == -1) return "Không được ứng!";
  return core::Tool_Format::Format_TienChu(advance) + " Xu";
}

std::string DongSoTheDoiMax(int64_t per_day) {
  if (per_day < 0) return "Không giới hạn!";
  if (per_day == 0) return "Không được đổi!";
  return std::to_string(per_day) + " lần";
}

std::string DongHoanPhe(std::string_view percent) { return std::string(percent) + "%"; }

std::string TenCongGame() { return core::ClientSettings::Instance().Get("portal_name"); }

std::optional<HienThiThuong> HienThiPhanThuong(int64_t kind, int64_t amount) {
  using core::Tool_Format;
  // The enumerators are widened to int64_t instead of narrowing `kind`: 4294967296 reaches the
  // default rather than being cut to 0 and shown as Xu.
  switch (kind) {
    case static_cast<int64_t>(PhanThuongHomQua::Xu):
      return HienThiThuong{"xu thuong hang ngay", "+" + Tool_Format::Format_TienChu(amount)};
    case static_cast<int64_t>(PhanThuongHomQua::LuotQuayVQMM):
      return HienThiThuong{"itemVQMM", "+" + Tool_Format::Format_TienPhay(amount) + " lượt"};
    case static_cast<int64_t>(PhanThuongHomQua::LuotFreeSpinSlot):
      return HienThiThuong{"slot", "+" + Tool_Format::Format_TienPhay(amount) + " lượt"};
    case static_cast<int64_t>(PhanThuongHomQua::VeChoiXoSo):
      return HienThiThuong{"xo so", "+" + Tool_Format::Format_TienPhay(amount) + " vé"};
    default:
      return std::nullopt;
  }
}

// Each call adds again, so a reward must be passed here once.
bool CongPhanThuong(int64_t kind, int64_t amount) {
  core::UserInfor& user = core::UserInfor::getInst();
  switch (kind) {
    case static_cast<int64_t>(PhanThuongHomQua::Xu):
      user.SoTien = core::SaturatingAdd(user.SoTien, amount);
      return true;
    case static_cast<int64_t>(PhanThuongHomQua::LuotQuayVQMM):
      user.SoLuotVQMM = AddCount(user.SoLuotVQMM, amount);
      return true;
    case static_cast<int64_t>(PhanThuongHomQua::LuotFreeSpinSlot):
      user.SoLuotSlot = AddCount(user.SoLuotSlot, amount);
      return true;
    case static_cast<int64_t>(PhanThuongHomQua::VeChoiXoSo):
      user.SoVeXoSo = AddCount(user.SoVeXoSo, amount);
      return true;
    default:
      platform::LogWarning(kTag, "reward kind " + std::to_string(kind) + " credits nothing");
      return false;
  }
}

}  // namespace lobby::profile
