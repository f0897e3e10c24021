/*
 * Runs the table-wide banners and a coin pay-out on one object. ChayHieuUng resets the skeletons,
 * labels and gun parts, shows what the kind calls for and starts a timer that hides the object.
 * The onPay calls store `target` and run the shared pay-out routine, which comes back through
 * RaiChip, BayChip and KetThucTraTien. A SapLang banner also stores `target`, which
 * ChayHieuUngBayXu later pays to.
 */
#include "table/effects/quan_ly_hieu_ung_ban.h"

#include <cmath>
#include <numbers>

#include "core/ui/tool_effect.h"
#include "platform/engine/world.h"

namespace table {

using platform::engine::Vec3;

void QuanLyHieuUngBan::LabelEntrance(platform::ui::Label& label) {
  auto& object = label.object();
  core::Tool_Effect::Move_Ob(object, {0, -5, 0}, {0, -1, 0}, 2, nullptr);
  core::Tool_Effect::Scale_Ob(object, Vec3::Zero(), {0.1f, 0.1f, 0.1f}, 1.5f, 0, nullptr);
}

void QuanLyHieuUngBan::ChayHieuUng(HieuUng kind, int64_t amount, Vec3 first, Vec3 second) {
  // The previous banner's timer would otherwise hide the new banner before its time was up.
  StopRoutine(banner_timer_);
  HideSkeleton(aniThang);
  HideSkeleton(aniThua);
  if (lblSoTienThang) lblSoTienThang->set_text("");
  if (lblSoTienThua) lblSoTienThua->set_text("");
  // The gun and its bullet hole belong to the three-chi shot alone.
  if (KhauSung) KhauSung->SetActive(kind == HieuUng::Sap3Chi);
  if (VetDan) VetDan->SetActive(kind == HieuUng::Sap3Chi);

  // One banner with its label: `text` empty leaves the label empty.
  auto banner = [&](bool good, std::string_view animation, std::string text) {
    object().SetActive(true);
    auto& label = good ? lblSoTienThang : lblSoTienThua;
    if (label) label->set_text(std::move(text));
    PlayFromStart(good ? aniThang : aniThua, animation);
    if (label) LabelEntrance(*label);
  };

  switch (kind) {
    case HieuUng::Thang:
      // The sign of the amount has to fit the kind: a win of 0 or less plays nothing, and so does
      // a loss of 0 or more. The SapLang kinds below play in any case and only leave their label
      // empty.
      if (amount > 0) banner(true, "Thang to", MoneyGlyphs("+", amount, core::MauChu::Vang));
      break;
    case HieuUng::Thua:
      if (amount < 0) banner(false, "thua", MoneyGlyphs("-", amount, core::MauChu::Den));
      break;
    case HieuUng::SapLang:
      // Kept for a later ChayHieuUngBayXu, which takes no position of its own.
      target = first;
      banner(true, "Sap lang", amount > 0 ? MoneyGlyphs("+", amount, core::MauChu::Vang) : "");
      break;
    case HieuUng::SapLangThua:
      banner(false, "sap lang", amount < 0 ? MoneyGlyphs("-", amount, core::MauChu::Den) : "");
      break;
    case HieuUng::Sap3Chi:
      object().SetActive(true);
      Shoot(first, second);
      break;
    case HieuUng::BaoSamThanhCong:
      object().SetActive(true);
      PlayFromStart(aniThang, "Bao sam thanh cong");
      break;
    case HieuUng::ChanSamThanhCong:
      object().SetActive(true);
      PlayFromStart(aniThang, "Chan sam thanh cong");
      break;
    case HieuUng::ToiTrang:
      object().SetActive(true);
      PlayFromStart(aniThang, "Toi trang");
      break;
    case HieuUng::BaoSamThatBai:
      object().SetActive(true);
      PlayFromStart(aniThua, "Bao sam that bai");
      break;
    default:
      object().SetActive(false);
      break;
  }
  banner_timer_ = StartRoutine(ChoTre(kBannerSeconds));
}

// Places the gun at `gun`, turned towards `hole`, puts the bullet hole at `hole` and restarts the
// muzzle animation. Each part is optional, and so is the clip on this object.
void QuanLyHieuUngBan::Shoot(Vec3 gun, Vec3 hole) {
  if (KhauSung) {
    // Looking along the world forward axis (z) with the up axis along the shot: a turn about z.
    // Two points that coincide (in the plane) give no direction: the gun stays unrotated.
    Vec3 shot = hole - gun;
    float angle = 0;
    if (shot.x != 0 || shot.y != 0) {
      // The angle turns the up axis onto the shot: a shot straight up, (0, 5), gives 0 degrees,
      // and one to the right, (5, 0), gives atan2(-5, 0) = -90 degrees. A difference in z plays no
      // part.
      angle = std::atan2(-shot.x, shot.y) * 180.0f / std::numbers::pi_v<float>;
    }
    KhauSung->set_rotation(platform::engine::Quat::AngleAxis(angle, {0, 0, 1}));
  }
  if (aniTiaLua) {
    aniTiaLua->ResetToBeginning();
    aniTiaLua->Play();
  }
  if (VetDan) VetDan->set_position(hole);
  if (KhauSung) KhauSung->set_position(gun);
  if (auto* clips = GetComponent<platform::ui::ClipAnimation>()) clips->Play("HieuUngSap3Chi");
}

platform::engine::Routine QuanLyHieuUngBan::ChoTre(double delay) {
  co_await platform::engine::Wait(delay);
  object().SetActive(false);
}

// The target is stored before the routine starts, as BayChip reads it when the flights begin. The
// sound plays here at once and again from ChayTraTien after the spill wait.
void QuanLyHieuUngBan::onPay(Vec3 payTarget) {
  target = payTarget;
  object().SetActive(true);
  StartRoutine(ChayTraTien());
  PlayTinhTien();
}

// The move is unconditional: (0, 0, 0) is taken as a real position here.
void QuanLyHieuUngBan::onPay2(Vec3 from, Vec3 payTarget) {
  object().set_position(from);
  onPay(payTarget);
}

void QuanLyHieuUngBan::ChayHieuUngBayXu() { onPay(target); }

// Sends the coins off from where they are, without a spill, towards the stored `target`; the
// argument is ignored. No routine is started, so the object stays shown until something else hides
// it, such as onMoveFinished.
void QuanLyHieuUngBan::onMove(Vec3 /*unused*/) {
  for (int i = static_cast<int>(ListMoneys.size()) - 1; i >= 0; --i) BayChip(i);
  PlayTinhTien();
}

void QuanLyHieuUngBan::onMoveFinished() { object().SetActive(false); }

// The coins spill from the effect's own origin to a random point at least 185 units above it, in
// 0.3 to 0.6 s.
void QuanLyHieuUngBan::RaiChip(int i) {
  platform::engine::Object* coin = Coin(i);
  if (!coin) return;
  StopCoin(*coin);
  float x = static_cast<float>(random().RangeInclusive(-200, 199));
  float y = static_cast<float>(random().RangeInclusive(185, 289));
  float duration = random().Range(0.3f, 0.6f);
  if (auto* spill = SpillOf(*coin)) Restart(*spill, Vec3::Zero(), {x, y, 0}, duration);
}

// Flies the coin in world space from its current position, in 0.9 to 1.2 s. The z of both ends is
// 0, so the flight stays in the plane.
void QuanLyHieuUngBan::BayChip(int i) {
  platform::engine::Object* coin = Coin(i);
  if (!coin) return;
  StopCoin(*coin);
  float duration = 0.7f + random().Range(0.2f, 0.5f);
  auto* flight = FlightOf(*coin);
  if (!flight) return;
  flight->world_space = true;
  Vec3 from = coin->position();
  from.z = 0;
  Restart(*flight, from, {target.x, target.y, 0}, duration);
  // Each coin hides as it lands, without waiting for the end of the whole pay-out.
  HideOnArrival(*flight, *coin);
}

void QuanLyHieuUngBan::KetThucTraTien() { object().SetActive(false); }

}  // namespace table
