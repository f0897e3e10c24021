#include "table/bo_cuc_ghe.h"

#include <array>

#include "platform/ui/localization.h"

// TEMPORARY rows, replaced by the shared layout tables when they are merged.
namespace table {
namespace {

using core::EnumGameId;

const std::array<ViTriGhe, 4>* Row(EnumGameId game) {
  static const std::array<ViTriGhe, 4> kTLMN = {{
      {{0, -250, 0},
       {-60, 20, 0},
       Vec3{-120, 0, 0},
       Vec3{150, -30, 0},
       Vec3{0, -230, 0},
       Vec3{325, 120, 0},
       1},
      {{500, 35, 0},
       {-60, 20, 0},
       Vec3{-120, 0, 0},
       Vec3{-105, -25, 0},
       Vec3{510, 30, 0},
       Vec3{-290, -35, 0},
       0},
      {{40, 230, 0},
       {-60, 20, 0},
       Vec3{-120, 0, 0},
       Vec3{105, -25, 0},
       Vec3{0, 280, 0},
       Vec3{130, -60, 0},
       0},
      {{-500, 35, 0},
       {60, 20, 0},
       Vec3{120, 0, 0},
       Vec3{105, -25, 0},
       Vec3{-510, 30, 0},
       Vec3{220, -35, 0},
       1},
  }};
  static const std::array<ViTriGhe, 4> kChan = {{
      {{0, -222, 0},
       {-60, 20, 0},
       Vec3{-120, 0, 0},
       Vec3{150, -30, 0},
       Vec3{0, -230, 0},
       Vec3{325, 120, 0},
       1},
      {{540, 30, 0},
       {-60, 20, 0},
       Vec3{-120, 0, 0},
       Vec3{-105, -25, 0},
       Vec3{510, 30, 0},
       Vec3{-290, -35, 0},
       0},
      {{0, 240, 0},
       {-60, 20, 0},
       Vec3{-120, 0, 0},
       Vec3{105, -25, 0},
       Vec3{0, 280, 0},
       Vec3{130, -60, 0},
       0},
      {{-540, 30, 0},
       {60, 20, 0},
       Vec3{120, 0, 0},
       Vec3{105, -25, 0},
       Vec3{-510, 30, 0},
       Vec3{220, -35, 0},
       1},
  }};
  switch (game) {
    case EnumGameId::GTLMN:
    case EnumGameId::GSam:
      return &kTLMN;
    case EnumGameId::GChan:
      return &kChan;
    default:
      return nullptr;
  }
}

}  // namespace

int BoCucGhe::SoViTri(EnumGameId game) {
  const auto* row = Row(game);
  return row ? static_cast<int>(row->size()) : 0;
}

std::optional<ViTriGhe> BoCucGhe::ViTri(EnumGameId game, int client_index) {
  const auto* row = Row(game);
  if (!row || client_index < 0 || client_index >= static_cast<int>(row->size())) {
    return std::nullopt;
  }
  return (*row)[static_cast<size_t>(client_index)];
}

std::string BoCucGhe::MauGhe(EnumGameId game) {
  switch (game) {
    case EnumGameId::GTLMN:
      return "TLMN_Player";
    case EnumGameId::GSam:
      return "Sam_Player";
    case EnumGameId::GChan:
      return "Chan_Player";
    default:
      return {};
  }
}

std::string BoCucGhe::TenGame(EnumGameId game) {
  const std::string_view name = core::ToString(game);
  return name.empty() ? std::string() : platform::ui::Localize(name);
}

std::optional<Vec3> BoCucGhe::ViTriKhiDangChoi(EnumGameId game) {
  switch (game) {
    case EnumGameId::GTLMN:
    case EnumGameId::GSam:
      return Vec3{-550, -170, 0};
    case EnumGameId::GChan:
      return Vec3{0, -222, 0};
    default:
      return std::nullopt;
  }
}

std::optional<Vec3> BoCucGhe::TiLeKhiDangChoi(EnumGameId game) {
  return ViTriKhiDangChoi(game) ? std::optional<Vec3>(Vec3{1, 1, 1}) : std::nullopt;
}

}  // namespace table
