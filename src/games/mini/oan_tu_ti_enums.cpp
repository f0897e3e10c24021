/*
 * Turns the server's numbers and JSON into the table's types and computes stakes and sweep
 * multipliers from them. Bad input ends as None, 0, an empty list or an unusable stake, so callers
 * need no error path. The slider's value is not kept here: TinhTienCuoc takes it and returns the
 * one for the next frame.
 */
#include "games/mini/oan_tu_ti_enums.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "net/dispatch/reply_util.h"
#include "platform/engine/log.h"

namespace games::mini {

namespace {
constexpr std::string_view kTag = "Game_OanTuTi";
}  // namespace

void BoQua(net::HanhDong tag, std::string_view what) {
  net::detail::Skipped(static_cast<int32_t>(tag), what);
}

DanhSachHeSo DocHeSoSapLang(std::string_view json) {
  auto rows = platform::services::ReadJson<DanhSachHeSo>(json);
  if (!rows) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "coefficients",
                      "sweep coefficients that do not decode (" + rows.error().ToString() +
                          "): an empty list");
    return {};
  }
  return std::move(*rows);
}

KetQuaOanTuTi KetQuaTuSo(int64_t value) {
  // The range is checked before the cast because the enum is one byte: 259 would otherwise be cut
  // to 3 and read as Thang.
  return value >= 0 && value <= 6 ? static_cast<KetQuaOanTuTi>(value) : KetQuaOanTuTi::None;
}

KieuCuocOanTuTi KieuCuocTuSo(int64_t value) {
  return value >= 0 && value <= 3 ? static_cast<KieuCuocOanTuTi>(value) : KieuCuocOanTuTi::None;
}

bool LaSapLang(KetQuaOanTuTi r) {
  return r == KetQuaOanTuTi::SapLang3Nguoi || r == KetQuaOanTuTi::SapLang4Nguoi ||
         r == KetQuaOanTuTi::SapLang5Nguoi;
}

// Not reversible: a sweep gives Thua, but Thua gives Thang, so the sweep is lost when applied
// twice.
KetQuaOanTuTi KetQuaDoiThu(KetQuaOanTuTi r) {
  switch (r) {
    case KetQuaOanTuTi::Thua:
      return KetQuaOanTuTi::Thang;
    case KetQuaOanTuTi::Hoa:
      return KetQuaOanTuTi::Hoa;
    case KetQuaOanTuTi::Thang:
    case KetQuaOanTuTi::SapLang3Nguoi:
    case KetQuaOanTuTi::SapLang4Nguoi:
    case KetQuaOanTuTi::SapLang5Nguoi:
      return KetQuaOanTuTi::Thua;
    default:
      return KetQuaOanTuTi::None;
  }
}

int64_t LayTienNhoHon(int64_t a, int64_t b) { return a < b ? a : b; }

int32_t LayHeSoSapLang(const DanhSachHeSo& rows, KetQuaOanTuTi r) {
  int32_t n = 0;
  switch (r) {
    case KetQuaOanTuTi::SapLang3Nguoi:
      n = 3;
      break;
    case KetQuaOanTuTi::SapLang4Nguoi:
      n = 4;
      break;
    case KetQuaOanTuTi::SapLang5Nguoi:
      n = 5;
      break;
    default:
      return 0;
  }
  for (const HeSoAnSapLangOanTuTi& row : rows) {
    if (row.SoNguoi == n) return row.SoLanAn;
  }
  return 0;
}

std::string_view TenKieuCuoc(KieuCuocOanTuTi kind) {
  switch (kind) {
    case KieuCuocOanTuTi::Keo:
      return "keo";
    case KieuCuocOanTuTi::Bua:
      return "bua";
    case KieuCuocOanTuTi::La:
      return "la";
    default:
      return "";
  }
}

namespace {

// Nearest integer, a value halfway between two going to the even one.
double RoundHalfEven(double g) {
  const double f = std::floor(g);
  const double d = g - f;
  if (d > 0.5) return f + 1;
  if (d < 0.5) return f;
  // 2.5 has the even floor 2 and stays 2; 3.5 has the odd floor 3 and goes to 4.
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace

TienCuocThanhTruot TinhTienCuoc(int64_t bet, int32_t cap, int64_t balance, int64_t round_stake,
                                float value) {
  TienCuocThanhTruot out;
  out.next_value = value;
  // Both divisors come from the server: without them there is no stake to offer.
  if (bet <= 0 || cap <= 0) return out;
  out.usable = true;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // Dividing first detects an overflow without performing the multiplication.
  int64_t max = bet > kMax / cap ? kMax : bet * cap;
  // Saturating sum: a server balance near the limit must not wrap.
  int64_t have = 0;
  // A sum overflows only when both terms have the same sign, so the balance's sign tells which
  // limit was passed.
  if (__builtin_add_overflow(balance, round_stake, &have)) have = balance > 0 ? kMax : -kMax;
  if (have < max) max = have;
  // A negative sum (a server balance below zero) offers nothing.
  max = std::max<int64_t>(max, 0);
  out.max = max;
  const int64_t steps = max / bet;
  out.steps = static_cast<int32_t>(std::min<int64_t>(steps, std::numeric_limits<int32_t>::max()));
  int64_t stake = 0;
  if (out.steps > 0) {
    // This is value * steps. With bet 100, cap 10 and 550 available, max is 550 and steps 5; a
    // value of 0.5 gives 2.5, rounded to 2, so the stake is 200.
    const float g = value / (1.0f / static_cast<float>(out.steps));
    const double h = RoundHalfEven(static_cast<double>(g));
    const double product = h * static_cast<double>(bet);
    // The comparison is made in double, so the integer product is formed only when it is below
    // max.
    stake = product >= static_cast<double>(max) ? max : static_cast<int64_t>(h) * bet;
    stake = std::clamp<int64_t>(stake, 0, max);
  }
  // The slider's end means everything, even when max is no multiple of the bet: 550 in the example
  // above, where whole steps stop at 500.
  if (value > 0.97f) stake = max;
  out.stake = stake;
  float next = value;
  const float floor = 1.0f / static_cast<float>(cap);
  // The lower bounds affect the next frame, not the stake just computed. A cap of 10 holds the
  // slider at 0.1; a cap of 100 gives 0.01, which the next line raises to 0.02.
  if (next < floor) next = floor;
  if (std::fabs(next) < 0.02f) next = 0.02f;
  out.next_value = next;
  return out;
}

}  // namespace games::mini
