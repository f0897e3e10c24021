#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/tool_format.h"
#include "platform/engine/ref.h"
#include "platform/ui/anim/animation.h"

namespace table {

// The result and banner kinds that the tables pass to the seat banner (QuanLyHieuUng) and the
// table banner (QuanLyHieuUngBan).
enum class HieuUng : int32_t {
  Thang = 0,
  Thua = 1,
  Nhat = 2,
  NhiThang = 3,
  NhiThua = 4,
  Ba = 5,
  Bet = 6,
  Hoa = 7,
  Mom = 8,
  U = 9,
  UTron = 10,
  Cong = 11,
  UDen = 12,
  DenLang = 13,
  TaiLuot = 14,
  AnChot = 15,
  SapLang = 16,
  SapLangThua = 17,
  Sap3Chi = 18,
  BaoSamThanhCong = 19,
  BaoSamThatBai = 20,
  ChanSamThanhCong = 21,
  ToiTrang = 22,
};

// Shows the skeleton's object and plays `animation` on it from its first frame.
void PlayFromStart(const platform::engine::Ref<platform::ui::SkeletalAnimation>& skeleton,
                   std::string_view animation);
// Hides the skeleton's object (an empty field is skipped).
void HideSkeleton(const platform::engine::Ref<platform::ui::SkeletalAnimation>& skeleton);

// `sign` and the short money text of the amount's size (its absolute value), in the colour
// glyphs of the effect fonts: "+10K" in yellow is "+vang1vang0vangKvang".
std::string MoneyGlyphs(std::string_view sign, int64_t amount, core::MauChu colour);

}  // namespace table
