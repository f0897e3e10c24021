/*
 * Builds the row of four chip buttons of a betting table and marks the chosen one. AddChipButtons
 * creates the buttons and wires them and their labels into the caller's arrays; later
 * ChonChipTrongHang sets the toggles and hands over to PhongToChipTrongHang for the sizes. Chips
 * are numbered from 1, array slots from 0.
 */
#include "games/bettables/chip_buttons_layout.h"

#include "core/ui/layout_kit.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/sprite.h"

namespace games::bettables {

using namespace core::layout;

void AddChipButtons(platform::engine::TemplateBuilder& b, platform::engine::Object& controls,
                    const std::string& button, const std::string& label,
                    std::array<platform::engine::Ref<platform::engine::Object>, 4>& buttons,
                    std::array<platform::engine::Ref<platform::ui::Label>, 4>& labels, bool shown,
                    std::function<void(int32_t)> click) {
  const char* faces[4] = {"Chip6", "Chip5", "Chip3", "Chip9"};
  for (int32_t n = 1; n <= 4; ++n) {
    const std::string name = button + std::to_string(n);
    // The buttons stand 85 apart: n = 1, 2, 3, 4 gives x = -20, 65, 150, 235.
    auto& chip = AddButton(controls, name, {-20.f + 85.f * static_cast<float>(n - 1), -300, 0}, 70,
                           70, "", [click, n] { click(n); });
    chip.object().GetComponent<platform::ui::Sprite>()->set_sprite_name(faces[n - 1]);
    AddLabel(chip.object(), label, {0, 0, 0}, "", 16, 4);
    if (!shown) chip.object().SetActive(false);
    // The paths repeat the names given above, so a renamed button or label must change in both
    // places.
    b.Wire(&buttons[static_cast<size_t>(n - 1)], "NutCuoc/" + name);
    b.Wire(&labels[static_cast<size_t>(n - 1)], "NutCuoc/" + name + "/" + label);
  }
}

// A number outside 1 to 4 matches no slot: every toggle goes off and every button shrinks to 0.8.
void ChonChipTrongHang(std::array<platform::engine::Ref<platform::engine::Object>, 4>& buttons,
                       int32_t n) {
  for (int32_t i = 0; i < 4; ++i) {
    if (!buttons[i]) continue;
    if (auto* toggle = buttons[i]->GetComponent<platform::ui::Toggle>()) toggle->Set(i + 1 == n);
  }
  PhongToChipTrongHang(buttons, n);
}

void PhongToChipTrongHang(std::array<platform::engine::Ref<platform::engine::Object>, 4>& buttons,
                          int32_t n) {
  for (int32_t i = 0; i < 4; ++i) {
    if (buttons[i]) {
      buttons[i]->set_local_scale(i + 1 == n ? platform::engine::Vec3{1, 1, 1}
                                             : platform::engine::Vec3{0.8f, 0.8f, 0.8f});
    }
  }
}

}  // namespace games::bettables
