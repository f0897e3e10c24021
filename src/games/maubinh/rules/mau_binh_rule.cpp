#include "games/maubinh/rules/mau_binh_rule.h"

#include <array>

#include "games/maubinh/rules/evaluator_tables.h"  // generated from assets/five-card-evaluator

namespace games::maubinh {
namespace {

constexpr bool HashAdjustStaysInHashValues() {
  for (const auto entry : tables::hash_adjust) {
    if (entry >= tables::hash_values.size()) return false;
  }
  return true;
}
// find_fast XORs a 13-bit number with an adjust entry, so every index it gives is in range.
static_assert(tables::hash_values.size() == 8192 && HashAdjustStaysInHashValues());

}  // namespace

const MauBinhRule& MauBinhRule::Inst() {
  static const MauBinhRule instance;
  return instance;
}

int MauBinhRule::Eval5Hand(std::span<const MauBinhCard> cards) const {
  const bool five = cards.size() >= 5;
  MAUBINH_VERIFY(five, "Eval5Hand: fewer than five cards");
  if (!five) return kKhongHopLe;
  std::array<int, 5> codes;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    MAUBINH_VERIFY(cards[i].IsValid(), "Eval5Hand: invalid card");
    if (!cards[i].IsValid()) return kKhongHopLe;
    codes[i] = static_cast<SoSanhBaiMauBinh>(cards[i]);
  }
  return SoSanh5LaNhanh(codes[0], codes[1], codes[2], codes[3], codes[4]);
}

int MauBinhRule::SoSanh5LaNhanh(int c1, int c2, int c3, int c4, int c5) const {
  const auto u1 = static_cast<std::uint32_t>(c1), u2 = static_cast<std::uint32_t>(c2),
             u3 = static_cast<std::uint32_t>(c3), u4 = static_cast<std::uint32_t>(c4),
             u5 = static_cast<std::uint32_t>(c5);
  const std::uint32_t q = (u1 | u2 | u3 | u4 | u5) >> 16;
  // Five one-bit rank codes set at most the five top bits, 0x1F00 = 7936: any larger rank set
  // is not five cards.
  const bool rank_set_fits = q < tables::flushes.size();
  MAUBINH_VERIFY(rank_set_fits, "SoSanh5LaNhanh: card codes outside the rank tables");
  if (!rank_set_fits) return kKhongHopLe;
  if ((u1 & u2 & u3 & u4 & u5 & 0xF000u) != 0) return tables::flushes[q];
  if (const int s = tables::unique5[q]; s != 0) return s;
  const std::uint32_t product =
      (u1 & 0xFFu) * (u2 & 0xFFu) * (u3 & 0xFFu) * (u4 & 0xFFu) * (u5 & 0xFFu);
  // A code without a prime (the code 0 of no card) cannot be part of a hand.
  MAUBINH_VERIFY(product != 0, "SoSanh5LaNhanh: a card code without a rank");
  if (product == 0) return kKhongHopLe;
  return tables::hash_values[find_fast(product)];
}

std::uint32_t MauBinhRule::find_fast(std::uint32_t u) {
  u += 0xE91AAA35u;
  u ^= u >> 16;
  u += u << 8;
  u ^= u >> 4;
  const std::uint32_t b = (u >> 8) & 0x1FFu;
  const std::uint32_t a = (u + (u << 2)) >> 19;  // 13 bits: always below 8192
  return a ^ tables::hash_adjust[b];
}

}  // namespace games::maubinh
