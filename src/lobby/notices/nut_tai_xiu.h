#pragma once

// The floating dice button over the lobby (the object "PanelDragTaiXiu"): it shows the shared
// round's state (betting with its countdown, the banker balancing, the result) and the player's
// last win or loss, which hides itself 5 s after it shows. The player drags it about (it fades
// while dragged); let go, it settles on the nearer side edge within the limits `Anchor` marks. A
// tap opens the dice game through the top bar.

#include <cstdint>

#include "core/enums.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace lobby {

class NutTaiXiu : public platform::engine::Component, public platform::ui::PointerHandler {
 public:
  static constexpr double kAmountSeconds = 5;
  static constexpr int kSortingOrder = 300;
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::engine::Object> donghoTaiXiu;
  Ref<platform::engine::Object> vongsangtaixiu;
  Ref<platform::ui::Label> lblDemNguocTaiXiu;
  Ref<platform::engine::Object> nenketquaTaiXiu;
  Ref<platform::engine::Object> caican;
  Ref<platform::ui::Label> lblnhacnhotaixiu;
  Ref<platform::ui::Sprite> sprKetQuaTaiXiu;
  Ref<platform::ui::Label> lblSoTienThayDoiTaiXiu;
  Ref<platform::ui::Panel> panel;  // the button's own widget panel
  // Its local position gives the resting limits: x and y of it less 80.
  Ref<platform::engine::Object> Anchor;
  float GioiHanX = 0, GioiHanY = 0;
  static constexpr float kThoiGianDat = 0.2f;
  bool DangDemNguocTaiXiu = false;
  float ThoiGianConLaiTaiXiu = 0;

  void SetDemNguocTaiXiu(core::TrangThaiTaiXiu state, int32_t seconds, core::CuaTaiXiu result);
  void SetSoGoldThayDoiTaiXiu(core::TrangThaiTaiXiu state, int64_t amount);
  void LamMoNutTaiXiu(bool faded);
  void AnTienTaiXiu();

  void OnClick(const platform::ui::PointerEvent& event) override;
  void OnDragStart(const platform::ui::PointerEvent& event) override;
  void OnDrag(const platform::ui::PointerEvent& event) override;
  void OnDragEnd(const platform::ui::PointerEvent& event) override;
  // Where a drop at `at` settles: x at the nearer limit, y held within the limits.
  platform::engine::Vec3 ViTriDat(platform::engine::Vec3 at) const;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace lobby
