/*
 * Runs the lobby coin burst on top of the shared pay-out routine. Showing the object leads through
 * OnEnable and ThanhToan to ChayTraTien, which calls RaiChip for the coins, waits 0.7 s, calls
 * BayChip, waits 1.5 s and ends in KetThucTraTien. RaiChip leaves each coin's end point in
 * spill_end_, and BayChip starts from there, so the spill has to come first. The end step credits
 * the pending login reward to the player record and clears it.
 */
#include "table/effects/hieu_ung_tien_bay.h"

#include "core/app_context.h"
#include "core/checked_math.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/anim/tweener.h"

namespace table {

using platform::engine::Vec3;

TienBayLobbyHooks& TienBayLobbyHooks::Instance() {
  return core::AppContext::Current().Get<TienBayLobbyHooks>();
}

const std::array<Vec3, HieuUngTienBay::kOffsets>& HieuUngTienBay::Offsets() {
  static const std::array<Vec3, kOffsets> offsets = {{
      {-27.29f, 0},    {16, -16},        {-20.4f, -29.4f}, {-24.9f, -9},      {14.2f, -26.97f},
      {10.9f, -7.94f}, {-6.7f, -24.23f}, {-12.68f, -3.6f}, {-0.94f, -31.43f}, {-0.24f, -26.5f},
      {2, -8.9f},      {-14.2f, -16.8f}, {-8.6f, -15.5f},  {-8.6f, -15.5f},   {-8.6f, -15.5f},
      {-8.6f, -15.5f}, {-24.9f, -9},     {14.2f, -26.97f}, {10.9f, -7.94f},   {-6.7f, -24.23f},
      {-27.29f, 0},    {16, -16},        {-20.4f, -29.4f}, {-24.9f, -9},      {14.2f, -26.97f},
      {10.9f, -7.94f}, {-6.7f, -24.23f}, {-12.68f, -3.6f}, {-0.94f, -31.43f}, {-0.24f, -26.5f},
  }};
  return offsets;
}

void HieuUngTienBay::OnEnable() { ThanhToan(kBalance, Vec3::Zero()); }

void HieuUngTienBay::ThanhToan(Vec3 payTarget, Vec3 from) {
  target = payTarget;
  object().SetActive(true);
  if (from != Vec3::Zero()) object().set_position(from);
  StartRoutine(ChayTraTien());
}

// The end point is the coin's start offset plus a random shift: coin 0 starts at (-27.29, 0), so
// draws of x = 100 and y = 200 send it to (72.71, 200). The shift in y is at least 150, so the
// burst goes upwards.
void HieuUngTienBay::RaiChip(int i) {
  platform::engine::Object* coin = Coin(i);
  if (!coin || i >= kOffsets) return;
  StopCoin(*coin);
  Vec3 start = Offsets()[static_cast<size_t>(i)];
  float x = static_cast<float>(random().RangeInclusive(-200, 199));
  float y = static_cast<float>(random().RangeInclusive(150, 349));
  float a = static_cast<float>(random().RangeInclusive(0, 49));
  float b = static_cast<float>(random().RangeInclusive(0, 49));
  // Stored even when the coin has no spill tweener, since the flight reads it either way.
  spill_end_[static_cast<size_t>(i)] = {start.x + x, start.y + y, 0};
  if (auto* spill = SpillOf(*coin))
    Restart(*spill, start, spill_end_[static_cast<size_t>(i)], 0.7f);
  if (auto* spin = coin->GetComponent<platform::ui::TweenRotation>()) {
    spin->duration = 1;
    spin->to = {a, b, 0};
    spin->ResetToBeginning();
    spin->PlayForward();
  }
}

void HieuUngTienBay::BayChip(int i) {
  platform::engine::Object* coin = Coin(i);
  if (!coin || i >= kOffsets) return;
  StopCoin(*coin);
  auto* flight = FlightOf(*coin);
  if (!flight) return;
  int last = static_cast<int>(ListMoneys.size()) - 1;
  float duration = 0.2f + 0.03f * static_cast<float>(last - i);
  Restart(*flight, spill_end_[static_cast<size_t>(i)], {target.x, target.y, 0}, duration);
}

void HieuUngTienBay::KetThucTraTien() {
  object().SetActive(false);
  auto& lobby = TienBayLobbyHooks::Instance().lobby;
  if (!lobby) {
    platform::LogOnce(platform::LogLevel::kWarning, "HieuUngTienBay", "no lobby",
                      "no lobby to show the events and the balance; the reward is still added");
  }
  if (lobby && lobby->SoSuKien() > 0) lobby->HienAnBangSuKien(true);
  auto& user = core::UserInfor::getInst();
  auto& session = core::LopLuuTruChung::getInst();
  // The sum stops at the type's limit instead of wrapping. The record is updated before the lobby
  // refreshes its display from it.
  user.ThietLapTien(core::SaturatingAdd(user.SoTien, session.SotienthuongDangNhap));
  if (lobby) lobby->UpdateUserinfo();
  // Cleared after it is added, so the next showing does not add the same reward again.
  session.SotienthuongDangNhap = 0;
}

}  // namespace table
