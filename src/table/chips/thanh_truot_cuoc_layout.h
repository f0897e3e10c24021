#pragma once

// The bet slider that the banker tables and Oan Tu Ti lay out alike: a child "BetSlider" of the
// board with its bar, fill and thumb, the amount label "lblBetValue" above it and the confirm
// button "btnOkCuoc" to its right. The slider and the button start hidden; the table shows them
// when betting opens.

#include <functional>

#include "platform/engine/object.h"
#include "platform/ui/controls/slider.h"

namespace table {

// Where and how large the slider is drawn (board coordinates, pixels).
struct HinhThanhTruot {
  platform::engine::Vec3 at;
  int width = 300;
  float label_y = 36;  // the amount label above the bar
  float ok_x = 200;    // the confirm button right of the bar's centre
  int ok_width = 90;
};

platform::ui::Slider& BuildThanhTruotCuoc(platform::engine::Object& board,
                                          const HinhThanhTruot& hinh,
                                          std::function<void()> on_confirm);

}  // namespace table
