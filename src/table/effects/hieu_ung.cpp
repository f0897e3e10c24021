#include "table/effects/hieu_ung.h"

#include <limits>

namespace table {

void PlayFromStart(const platform::engine::Ref<platform::ui::SkeletalAnimation>& skeleton,
                   std::string_view animation) {
  if (!skeleton) return;
  skeleton->object().SetActive(true);
  skeleton->animation_name = std::string(animation);
  skeleton->Initialize(true);
}

void HideSkeleton(const platform::engine::Ref<platform::ui::SkeletalAnimation>& skeleton) {
  if (skeleton) skeleton->object().SetActive(false);
}

std::string MoneyGlyphs(std::string_view sign, int64_t amount, core::MauChu colour) {
  // The size of the smallest amount does not fit the type; it shows as the largest.
  int64_t size = amount >= 0 ? amount
                 : amount == std::numeric_limits<int64_t>::min()
                     ? std::numeric_limits<int64_t>::max()
                     : -amount;
  return core::Tool_Format::ChuyenMauChu(
      std::string(sign) + core::Tool_Format::Format_TienChu(size), colour);
}

}  // namespace table
