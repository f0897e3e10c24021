#pragma once

// The buy-in popup (template "Popup_MuaVaoNX"): before sitting down at a table that plays with
// chips bought in, the player picks the amount on a slider between a minimum and a maximum
// multiple of the table bet and sits down with it. The lobby builds it on first use and it is
// destroyed once hidden (by its cancel button, or by the dispatcher when the seat reply comes).

#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"

namespace platform::ui {
class Label;
class Slider;
}  // namespace platform::ui

namespace table {

class Popup_MuaVaoNgoiXuong : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "Popup_MuaVaoNX";

  platform::engine::Ref<platform::ui::Label> labelMoney;
  platform::engine::Ref<platform::ui::Slider> BetSlider;
  platform::engine::Ref<platform::ui::Label> lblminBet;
  platform::engine::Ref<platform::ui::Label> lblmaxBet;
  int64_t soTienMuaVao = 0;
  int32_t viTriNgoi = 0;
  int32_t heSoToiThieu = 0;
  int32_t heSoToiDa = 0;
  int64_t tienCuocBan = 0;

  // Fills and shows the popup for the server seat `seat`. A maximum below the minimum (a faulty
  // configuration) is taken as the minimum.
  void ThietLapNoiDung(int64_t bet, int32_t min_multiple, int32_t max_multiple, int32_t seat);

  // The amount at slider value `v`: snapped to steps of 0.05, computed in single precision from
  // the two products, then brought to the nearest multiple of the bet (halves upward) when the
  // bet is at least 1. Products beyond 64 bits saturate.
  static int64_t SoTienTheoThanhTruot(float v, int64_t bet, int32_t min_multiple,
                                      int32_t max_multiple);
  // The nearest multiple of `bet` (halves upward); `amount` unchanged for a bet below 1.
  static int64_t LamTronTien(int64_t amount, int64_t bet);

  void clickToiThieu();
  void clickToiDa();
  void clickMuaVaoNgoiXuong();
  void clickBtnCancel();

 protected:
  void Update() override;
};

platform::engine::Object& BuildPopupMuaVaoNgoiXuong(platform::engine::TemplateBuilder& b);

}  // namespace table
