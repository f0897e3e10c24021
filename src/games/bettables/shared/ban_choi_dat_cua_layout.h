// The bet tables' row of four chip buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/ui/label.h"

namespace games::bettables {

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

}  // namespace games::bettables
