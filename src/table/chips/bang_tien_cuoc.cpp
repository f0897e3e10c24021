#include "table/chips/bang_tien_cuoc.h"

#include <cstdlib>
#include <optional>

#include "core/checked_math.h"
#include "core/tool_format.h"
#include "platform/ui/label.h"

namespace table {

void Panel_TienCuoc::init(platform::engine::Vec3 position, bool label_right) {
  object().set_local_position(position);
  if (!lblBet) return;
  lblBet->set_pivot(label_right ? platform::ui::Pivot::kRight : platform::ui::Pivot::kLeft);
  lblBet->object().set_local_position({label_right ? 30.0f : -30.0f, -3, 0});
}

void Panel_TienCuoc::SetBet(int64_t amount) {
  bet = amount;
  ChayTienHienThi(amount);
}

void Panel_TienCuoc::Active(bool show) { object().SetActive(show); }

void Panel_TienCuoc::ChayTienHienThi(int64_t value) {
  // Each bet starts a count; the one before runs until the new one moves, then its slot ends it
  // (as the seat's balance count does), so one count a label runs and the newer bet's ends last.
  platform::engine::Ref<Panel_TienCuoc> self(this);
  platform::tween::TweenOptions options;
  options.slot = &TienCuocHienThi;
  platform::tween::Tweens::Of(object()).Value(
      object(), TienCuocHienThi, value, 1.0,
      [self](int64_t shown) {
        if (!self) return;
        self->TienCuocHienThi = shown;
        self->CapNhatNhanTien();
      },
      std::move(options));
}

void Panel_TienCuoc::CapNhatNhanTien() {
  if (!lblBet) return;
  lblBet->set_text(TienCuocHienThi == 0 ? "0" : core::Tool_Format::Format_TienChu(TienCuocHienThi));
}

void BangTienCuocChu::ThietLap(platform::engine::Vec3 position) {
  object().set_local_position(position);
}

void BangTienCuocChu::HienAn(bool show) { object().SetActive(show); }

void BangTienCuocChu::ThietLapTienCuoc(int64_t amount) {
  target = amount;
  // Both ends are the server's: a distance that does not fit in 64 bits is not counted over.
  const std::optional<int64_t> distance = core::CheckedSub(target, shown);
  if (distance == 0) return;
  const int64_t d = distance.value_or(0);
  step = d / 10;
  if (d > -10 && d < 10) step = d > 0 ? 1 : -1;
  counting_ = amount > 0 && distance.has_value();
  // An amount of 0 or less does not count (nor one too far to count to); the label shows it at
  // once.
  if (!counting_) {
    shown = target;
    if (lblBet) lblBet->set_text(core::Tool_Format::Format_TienChu(target));
  }
}

void BangTienCuocChu::Update() {
  if (!counting_) return;
  if (std::llabs(target - shown) < std::llabs(step)) {
    counting_ = false;
    // The count ends on the target, so the next one starts from the true amount.
    shown = target;
    if (lblBet) lblBet->set_text(core::Tool_Format::Format_TienChu(target));
    return;
  }
  shown += step;
  if (lblBet) lblBet->set_text(core::Tool_Format::Format_TienChu(shown));
}

}  // namespace table
