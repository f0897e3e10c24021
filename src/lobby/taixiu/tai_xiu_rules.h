#pragma once

// The dice game's small rules, apart from the screen so that tests check them alone: the clock's
// whole seconds, the chip values of the five chip buttons, the recent-results row as a list of
// sides, the refund's own-stake label and the signed amount texts.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/enums.h"

namespace lobby::taixiu {

using core::CuaTaiXiu;

// Dots the recent-results row keeps, and the step between two dots.
inline constexpr size_t kSoCauToiDa = 20;
inline constexpr float kKhoangCachCau = 25;
// Chip buttons, and their values when the configuration lists none.
inline constexpr size_t kSoNutMucCuoc = 5;
inline constexpr int64_t kMucCuocMacDinh[kSoNutMucCuoc] = {500, 1000, 2000, 5000, 10000};

// The nearest whole number of `seconds` (a half rounds away from zero), as the clock shows it.
int64_t GiayHienThi(float seconds);

// The chip buttons' values: the configured ones, the first five of them; none configured (or an
// empty list) gives the built-in five. Fewer than five leaves the other buttons without a value.
std::vector<int64_t> DsMucCuoc(const std::optional<std::vector<int64_t>>& configured);

// A side the server sent: Tai and Xiu as they are; None for 0; nullopt for anything else.
std::optional<CuaTaiXiu> DocCua(int64_t wire);
// Tai or Xiu.
inline bool LaCuaChoi(CuaTaiXiu side) { return side == CuaTaiXiu::Tai || side == CuaTaiXiu::Xiu; }

// The recent-results row as sides, oldest first. A full drawing keeps the last kSoCauToiDa sides
// that are Tai or Xiu; one more result drops the oldest once the row is full.
std::vector<CuaTaiXiu> LichSuCau(std::span<const CuaTaiXiu> results);
void ThemCau(std::vector<CuaTaiXiu>& row, CuaTaiXiu side);

// What the own-stake label reads after a refund of `amount` from an accepted stake: the stake
// less the refund, or nothing (the label left alone) when the refund is larger than the stake.
std::optional<int64_t> TienSauHoanTra(int64_t stake, int64_t amount);

// The magnitude of an amount, the most negative one reading as the largest.
int64_t DoLon(int64_t amount);

}  // namespace lobby::taixiu
