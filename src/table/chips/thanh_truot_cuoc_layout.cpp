/*
 * Builds the bet slider as one subtree of the board and hands back its Slider, while on_confirm
 * moves into the confirm button.
 */
#include "table/chips/thanh_truot_cuoc_layout.h"

#include <utility>

#include "core/ui/layout_kit.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace table {

using namespace core::layout;
using platform::engine::Object;
using Vec3 = platform::engine::Vec3;

platform::ui::Slider& BuildThanhTruotCuoc(Object& board, const HinhThanhTruot& hinh,
                                          std::function<void()> on_confirm) {
  Object& bar = Node(board, "BetSlider", hinh.at);
  AddPanel(bar, 32);
  AddSprite(bar, "bg-slider", hinh.width, 24, 2);
  auto& fill = AddSprite(Node(bar, "Foreground"), "fg-slider", hinh.width, 24, 3);
  fill.type = platform::ui::SpriteType::kFilled;
  Object& thumb = Node(bar, "Thumb");
  AddSprite(thumb, "thumb-slider", 40, 40, 4);
  // The touch box is 40 high like the thumb, not 24 like the bar.
  bar.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{static_cast<float>(hinh.width), 40, 0});
  auto& slider = bar.AddComponent<platform::ui::Slider>();
  // The slider refers to the fill and thumb by address, so both are built before it.
  slider.foreground = &fill;
  slider.thumb = &thumb;
  AddLabel(bar, "lblBetValue", {0, hinh.label_y, 0}, "0", 26, 5);
  // The button is switched off separately from the bar, so showing the bar alone does not reveal
  // it.
  AddButton(bar, "btnOkCuoc", {hinh.ok_x, 0, 0}, hinh.ok_width, 50, "Cược", std::move(on_confirm))
      .object()
      .SetActive(false);
  bar.SetActive(false);
  return slider;
}

}  // namespace table
