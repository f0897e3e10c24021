// The layout pieces every bet table builds alike: the seat "TaiXocBau_Player", the row of four
// chip buttons, the take-back and double buttons, the sit, invite and player-list buttons with
// the people count, and the buttons and marks of a spot.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"

namespace games::bettables {

class BanChoi_DatCua;

// Registers the bet tables' seat unless it is registered already.
void RegisterGheTaiXocBau(platform::engine::Resources& resources);

// The four chip buttons of a bet table in a row at the bottom right (faces "Chip6", "Chip5",
// "Chip3", "Chip9" for ×1 to ×10 of the table bet), each with its value label, under `controls`
// (the table's "NutCuoc" node). `button` and `label` are the names the table's paths give them
// (the n-th is `button` + n); `shown` whether they start shown. A tap on the n-th calls
// `click(n)`.
void AddChipButtons(platform::engine::TemplateBuilder& b, platform::engine::Object& controls,
                    const std::string& button, const std::string& label,
                    std::array<platform::engine::Ref<platform::engine::Object>, 4>& buttons,
                    std::array<platform::engine::Ref<platform::ui::Label>, 4>& labels, bool shown,
                    std::function<void(int32_t)> click);

// The n-th chip (1 to 4) of the row is chosen: its toggle on and the others off, then scaled as
// `PhongToChipTrongHang` does.
void ChonChipTrongHang(std::array<platform::engine::Ref<platform::engine::Object>, 4>& buttons,
                       int32_t n);
// The n-th chip is drawn at full size, the others at 0.8.
void PhongToChipTrongHang(std::array<platform::engine::Ref<platform::engine::Object>, 4>& buttons,
                          int32_t n);

// The board's containers: the seats' and the cards' areas, and the chips' drawn at `depth`.
void AddVungGhe(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                BanChoi_DatCua& board);
void AddHopChip(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                BanChoi_DatCua& board, int depth);
// The table clock `name` at `at`.
void AddDongHo(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
               BanChoi_DatCua& board, const std::string& name, platform::engine::Vec3 at);

// The table's notice strip (`ThongBaoBan`) of `width` centred at `at`, in a band of the table
// that no spot, seat or control lies in; two lines of text fit it. Hidden until a notice comes.
void AddThongBaoBan(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                    BanChoi_DatCua& board, platform::engine::Vec3 at, float width);

// A button of 140 by 50 under `parent`, hidden until the table shows it, wired to `field` at
// `path` + `name`; a tap calls `click`.
void AddNutAn(platform::engine::TemplateBuilder& b, platform::engine::Object& parent,
              const std::string& path, const std::string& name, platform::engine::Vec3 at,
              const char* caption, std::function<void()> click,
              platform::engine::Ref<platform::engine::Object>* field);

// The names a table's paths give its shared controls.
struct TenNutBanCuoc {
  const char* chip;       // the chip buttons, numbered from 1
  const char* nhan_chip;  // their value labels
  const char* dat_lai;
  const char* gap_doi;
  const char* ngoi_xuong;
  const char* moi_choi;
  const char* danh_sach;
  const char* so_nguoi;
};

// Where the sit and invite buttons (one place), the player-list button and the people count stand.
struct ViTriNutBan {
  platform::engine::Vec3 ngoi, danh_sach, so_nguoi;
};

// The two control nodes every bet table has.
struct NutBanCuoc {
  platform::engine::Object& cuoc;  // "NutCuoc": the chip row, take-back and double
  platform::engine::Object& ban;   // "NutBan": sit, invite, the player list and the people count
};

// Builds "NutCuoc" and "NutBan" under `root` with the shared controls wired to `board`; the
// chip row starts shown when `chips_shown`. The table adds its own controls to the nodes.
NutBanCuoc AddNutBanCuoc(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                         BanChoi_DatCua& board, const TenNutBanCuoc& names, bool chips_shown,
                         const ViTriNutBan& at);

// The tints of a spot's touch area, its highlight and its win mark.
inline constexpr platform::engine::Color kMauNutCua{0.1f, 0.35f, 0.2f, 0.6f};
inline constexpr platform::engine::Color kMauSangCua{1, 1, 0.4f, 0.5f};
inline constexpr platform::engine::Color kMauThangCua{1, 0.85f, 0.2f, 0.45f};

// A spot's touch area: a button of w by h at `at` tinted `color`, wired to `field` at `path` +
// `name`.
platform::ui::Button& AddNutCua(platform::engine::TemplateBuilder& b,
                                platform::engine::Object& parent, const std::string& path,
                                const std::string& name, platform::engine::Vec3 at, int w, int h,
                                platform::engine::Color color, std::function<void()> click,
                                platform::engine::Ref<platform::engine::Object>* field);

// A hidden mark over a spot ("hl-cua" of w by h at `depth`, tinted `color`), wired to `field` at
// `path` + `name`.
void AddDauCua(platform::engine::TemplateBuilder& b, platform::engine::Object& parent,
               const std::string& path, const std::string& name, platform::engine::Vec3 at, int w,
               int h, int depth, platform::engine::Color color,
               platform::engine::Ref<platform::engine::Object>* field);

}  // namespace games::bettables
