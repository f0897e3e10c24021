#include "games/bettables/shared/bettables_enums.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/checked_math.h"

namespace games::bettables {

std::optional<size_t> ViTriCuaXocDia(int64_t spot) {
  for (size_t i = 0; i < kCuaXocDia.size(); ++i) {
    if (static_cast<int64_t>(kCuaXocDia[i]) == spot) return i;
  }
  return std::nullopt;
}

std::array<int64_t, 4> TienCuocTheoBet(int64_t bet) {
  constexpr std::array<int64_t, 4> kBoi{1, 2, 5, 10};
  std::array<int64_t, 4> values{};
  for (size_t i = 0; i < kBoi.size(); ++i) {
    // The bet level comes from the server: a multiple that does not fit, or a value of zero or
    // less, is no chip.
    const auto value = core::CheckedMul(bet, kBoi[i]);
    values[i] = value && *value > 0 ? *value : 0;
  }
  return values;
}

std::string_view TenChipTheoTien(const std::array<int64_t, 4>& values, int64_t amount) {
  constexpr std::array<std::string_view, 4> kFaces{"Chip6", "Chip5", "Chip3", "Chip9"};
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] > 0 && amount == values[i]) return kFaces[i];
  }
  return "Chip6";
}

std::string_view TenChipCua(Cua spot) {
  switch (spot) {
    case Cua::Chan:
      return "chipchan";
    case Cua::Le:
      return "chiple";
    case Cua::BonTrang:
      return "chip4trang";
    case Cua::BonTham:
      return "4tham";
    case Cua::BaTrang:
      return "3trang";
    case Cua::BaTham:
      return "3tham";
    default:
      return {};
  }
}

std::string TextTiLe(float ratio) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof(text), ratio);
  if (error != std::errc()) return "1x0";
  return "1x" + std::string(text, end);
}

std::vector<PhanChip> ChiaChipThang(int32_t n, int32_t w) {
  std::vector<PhanChip> shares;
  if (w <= 0) return shares;
  n = std::max(n, 0);
  const int32_t s = (n + w - 1) / w;
  for (int32_t k = 1; k <= w; ++k) {
    const int32_t begin = std::min((k - 1) * s, n);
    const int32_t end = k == w ? n : std::min(k * s, n);
    shares.push_back({begin, std::max(begin, end)});
  }
  return shares;
}

int32_t SoChipTraLai(int64_t left, int64_t withdrawn, int32_t shown) {
  if (shown <= 0) return 0;
  // The ratio in single precision, as the pile counts it; the sum of two server amounts is
  // taken exactly (it may pass the 64-bit range), so that a wrapped sum never turns the ratio.
  const __int128 sum = static_cast<__int128>(left) + withdrawn;
  if (sum == 0) return 0;
  const float ratio = static_cast<float>(withdrawn) / static_cast<float>(sum);
  const float m = std::ceil(ratio * static_cast<float>(shown));
  if (!std::isfinite(m) || m <= 0) return 0;
  return static_cast<int32_t>(std::min(m, static_cast<float>(shown)));
}

}  // namespace games::bettables
