#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The engine's named text colours that ChuyenMauChu knows.
enum class MauChu { Vang, Den, Xanh, Khac };

// Money and name texts for display, and the checks of what the player types. Money is grouped
// by threes with "," and uses "." as the decimal point whatever the locale. Name lengths and cuts
// count characters (code points), never bytes. The checks show their own toast on failure and
// return false; callers stop on false.
class Tool_Format {
 public:
  // Short money format: "0" for 0 or less, grouped up to 999,999, then K, M and B rounded half
  // away from zero (1,234,567 gives "1,235K").
  static std::string Format_TienChu(std::int64_t amount);
  // As Format_TienChu, but from 1,000 to 999,999 the amount in K with up to three decimals
  // (1,500 gives "1.5K").
  static std::string Format_TienChu2(std::int64_t amount);
  // "0" for 0 or less, else the amount grouped by threes.
  static std::string Format_TienPhay(std::int64_t amount);

  // Longer than n characters: the first n - 1 followed by ".."; else unchanged.
  static std::string Format_UserName(std::string_view name, int n);
  // Empty: empty. Longer than n: the first n - 1 followed by "..."; else unchanged.
  static std::string FormatTenTrongBan(std::string_view name, int n);
  // Longer than n: the first n followed by "..."; else padded on the left with spaces to n.
  static std::string DinhDangTenChuan(std::string_view name, int n);
  // The colour-glyph encoding of the effect fonts: every character (UTF-8 code point) followed by
  // the colour word, "vang" yellow, "den" black or "xanh" green; other colours give "". "+10K" in
  // yellow is "+vang1vang0vangKvang". To decode, read one code point, then the colour word that
  // must follow it, and repeat: the words start with different letters, so the reading is never
  // in doubt, and a text of one colour repeats one word. The effect labels (the table banner's
  // lblSoTienThang and lblSoTienThua, the seat money change's lblValue) hold such text.
  static std::string ChuyenMauChu(std::string_view text, MauChu colour);

  static constexpr std::string_view MatchEmailPattern =
      R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

  static bool DinhDangSDT(std::string_view text);
  static bool DinhDangTenTaiKhoan(std::string_view text);
  static bool DinhDangMatKhau(std::string_view text);
  static bool IsEmail(std::string_view text);
  static bool DinhDangMaNT(std::string_view text);
  static bool KiemTraMaNapVt(std::string_view text);
  static bool KiemTraSerriVt(std::string_view text);
  static bool KiemTraMaNapVN(std::string_view text);
  static bool KiemTraSerriVN(std::string_view text);
  static bool KiemTraMaNapMB(std::string_view text);
  static bool DinhDangSerriNT(std::string_view text);
};

}  // namespace core
