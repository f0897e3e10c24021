#pragma once

// How an amount of gold becomes a stack of chip pictures: the amount is scaled down when it is
// large, then split greedily over the 23 chip denominations, largest first, and each chip gets its
// place in the stack and the time of its drop. Pure arithmetic: the betting tables' chip engine
// and the Xi Dach stacks follow the plan it returns.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace table {

struct MenhGiaChip {
  int64_t gia;
  std::string_view sprite;
};

// Largest first. There is no 200 and no 20 chip; the pictures repeat below 50,000.
inline constexpr std::array<MenhGiaChip, 23> kMenhGiaChip{{
    {500'000'000, "Chip1"}, {200'000'000, "Chip2"}, {100'000'000, "Chip3"}, {50'000'000, "Chip4"},
    {20'000'000, "Chip5"},  {10'000'000, "Chip6"},  {5'000'000, "Chip7"},   {2'000'000, "Chip8"},
    {1'000'000, "Chip9"},   {500'000, "Chip10"},    {200'000, "Chip11"},    {100'000, "Chip12"},
    {50'000, "Chip13"},     {20'000, "Chip1"},      {10'000, "Chip2"},      {5'000, "Chip3"},
    {2'000, "Chip2"},       {1'000, "Chip1"},       {500, "Chip12"},        {100, "Chip10"},
    {50, "Chip2"},          {10, "Chip3"},          {5, "Chip12"},
}};

// The 50,000,000 chip is shown in its place at once instead of dropping in.
inline constexpr int64_t kChipHienNgay = 50'000'000;
// Each chip sits this much above the one below it.
inline constexpr float kDoCaoChip = 5;
// The k-th chip of one denomination (k from 1) drops for k times this.
inline constexpr float kThoiGianRoiChip = 0.1f;

// The amount the stack stands for: from 10^9 divided by 1,000, from 10^12 by 1,000,000 and from
// 10^15 by 10^9 (so that no amount makes more than a few dozen chips); 0 for 0 or less.
int64_t QuyDoiTienChip(int64_t amount);

// The chip count of each denomination of kMenhGiaChip for an already scaled amount; what is left
// below 5 has no chip.
std::array<int64_t, kMenhGiaChip.size()> ChiaMenhGia(int64_t scaled);

// One chip of a stack, bottom first.
struct ChipTrongChong {
  int64_t gia = 0;
  std::string_view sprite;
  float cao = 0;           // above the stack's base
  float thoi_gian = 0;     // the drop from 30 below its place
  bool hien_ngay = false;  // shown in its place at once
};

// The chips for `amount`, largest denomination at the bottom.
std::vector<ChipTrongChong> KeHoachChongChip(int64_t amount);

}  // namespace table
