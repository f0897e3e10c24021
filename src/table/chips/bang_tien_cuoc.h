#pragma once

// The bet labels beside a seat: Panel_TienCuoc counts its amount to each new bet over 1 s;
// BangTienCuocChu counts toward it by a tenth of the change a frame.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/tweens.h"

namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui

namespace table {

class Panel_TienCuoc : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::ui::Label> lblBet;
  platform::engine::Ref<platform::ui::Sprite> nenBet;
  int64_t bet = 0;
  int64_t TienCuocHienThi = 0;

  // Places the panel, its label right-aligned at (30, -3) or left-aligned at (-30, -3).
  void init(platform::engine::Vec3 position, bool label_right);
  void SetBet(int64_t amount);
  void Active(bool show);
  void Reset() { bet = 0; }
  void ChayTienHienThi(int64_t value);
  void CapNhatNhanTien();
};

class BangTienCuocChu : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::ui::Label> lblBet;
  platform::engine::Ref<platform::ui::Sprite> nenBet;
  int64_t shown = 0;
  int64_t step = 0;
  int64_t target = 0;

  void ThietLap(platform::engine::Vec3 position);
  void ThietLapTienCuoc(int64_t amount);
  void HienAn(bool show);
  void ThietLapLai() { shown = 0; }
  bool counting() const { return counting_; }

 protected:
  void Update() override;

 private:
  bool counting_ = false;
};

}  // namespace table
