/*
 * Runs timed showers of falling chips and the chip rain that pays out pending gold. Start
 * registers a shower by name, Run resets its counters, and Update spawns as many chips as the
 * elapsed time calls for, giving each a MovingObject and a delayed destroy. ChipRoiXuong::OnEnable
 * captures the shower's settings, runs it and schedules Disable, which credits the gold and hides
 * the scene.
 */
#include "table/chips/hieu_ung_chip_roi.h"

#include <map>

#include "core/checked_math.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/ui/moving_object.h"
#include "core/ui/sounds_manager.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"

namespace table {
namespace {

using platform::engine::Object;
using platform::engine::Vec3;

std::map<std::string, platform::engine::Ref<HieuUngChipRoi3D>>& Registry() {
  static std::map<std::string, platform::engine::Ref<HieuUngChipRoi3D>> registry;
  return registry;
}

}  // namespace

// A second shower with the same name replaces the first in the registry, so Find returns the one
// that started last.
void HieuUngChipRoi3D::Start() { Registry()[Name] = this; }

void HieuUngChipRoi3D::OnDestroy() {
  auto it = Registry().find(Name);
  // The entry is erased only if it is empty or still refers to this shower; otherwise a newer
  // shower under the same name would vanish from Find.
  if (it != Registry().end() && (!it->second || it->second.get() == this)) Registry().erase(it);
}

HieuUngChipRoi3D* HieuUngChipRoi3D::Find(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second.get();
}

void HieuUngChipRoi3D::Run(const std::string& name) {
  if (HieuUngChipRoi3D* shower = Find(name)) {
    shower->Run();
  } else {
    platform::LogDebug("HieuUngChipRoi3D", "Can't find animation with name: " + name);
  }
}

void HieuUngChipRoi3D::Run() {
  spawned = 0;
  running = true;
  // Clamping Count to 1 avoids a division by zero. An interval of 0, from a zero Duration, makes
  // Update spawn the whole shower in one frame.
  spawnInterval = Duration / static_cast<float>(std::max(Count, 1));
  startTime = world().clock().time();
}

void HieuUngChipRoi3D::Update() {
  if (!running) return;
  const double elapsed = world().clock().time() - startTime;
  // Intervals passed, counted in double from the duration: the float interval (0.1f is a little
  // more than 0.1) would count half a second of ten chips a second as four.
  const int64_t k = spawnInterval > 0
                        ? static_cast<int64_t>(elapsed * std::max(Count, 1) / Duration + 1e-9)
                        : Count;
  // n is -1 while the next chip is not yet due. With Count 10 and Duration 1, a frame at 0 s has n
  // = 0 and spawns one chip; a jump to 0.5 s then gives k = 5 and n = 4, so five more appear.
  const int64_t n = k - spawned;
  if (n < 0) return;
  for (int64_t i = 0; i <= n; ++i) {
    if (Object* chip = TaoChip3D()) KhoiDongChip3D(*chip);
    // A chip that could not be made is counted too, so the shower still ends when its template
    // cannot be instantiated.
    if (++spawned >= Count) {
      running = false;
      break;
    }
  }
}

Object* HieuUngChipRoi3D::TaoChip3D() {
  Object* chip = world().Instantiate(ObjectPrefab, &object());
  if (!chip) return nullptr;
  auto& random = world().random();
  const int face = random.RangeInclusive(0, 3);
  // With fewer than four names in anh, a draw past the end leaves the template's own picture.
  if (auto* sprite = chip->GetComponent<platform::ui::Sprite>();
      sprite && static_cast<size_t>(face) < anh.size()) {
    sprite->set_sprite_name(anh[static_cast<size_t>(face)]);
  }
  const Vec3 p = random.InsideUnitSphere();
  // Scaling a point of the unit sphere per axis makes SpawnEllipsoid the half-axes of the spawn
  // volume, centred on this object, the chip's parent.
  chip->set_local_position(
      {p.x * SpawnEllipsoid.x, p.y * SpawnEllipsoid.y, p.z * SpawnEllipsoid.z});
  chip->set_local_scale({ScalePrefab, ScalePrefab, ScalePrefab});
  return chip;
}

void HieuUngChipRoi3D::KhoiDongChip3D(Object& chip) {
  // The random turn is multiplied onto the template's rotation, so a tilt set there is kept.
  chip.set_local_rotation(chip.local_rotation() * platform::engine::Quat::FromEuler(RandomVector3(
                                                      MinStartRotation, MaxStartRotation)));
  auto& moving = chip.AddComponent<core::MovingObject>();
  moving.Velocity = RandomVector3(MinVelocity, MaxVelocity);
  moving.Speed = StartSpeed;
  moving.Acceleration = Acceleration;
  moving.Rotation = RandomVector3(MinRotation, MaxRotation);
  moving.SetRenderDelay(RenderDelay);
  // The callback holds a Ref and tests it, because the chip may be gone before LifeTime has
  // passed.
  platform::engine::Ref<Object> later(chip);
  Invoke("XoaChip", LifeTime, [later] {
    if (Object* gone = later.get()) gone->world().Destroy(gone);
  });
}

Vec3 HieuUngChipRoi3D::RandomVector3(Vec3 a, Vec3 b) {
  auto& random = world().random();
  // Each axis is drawn separately, so results fill the box between a and b, not just the line
  // joining them.
  const float x = random.Range(a.x, b.x);
  const float y = random.Range(a.y, b.y);
  const float z = random.Range(a.z, b.z);
  return {x, y, z};
}

void ChipRoiXuong::LuuThongSoChip() {
  if (!Animations) return;
  savedStartSpeed = Animations->StartSpeed;
  savedDuration = Animations->Duration;
  savedCount = Animations->Count;
}

void ChipRoiXuong::ChayChipRoi() {
  if (!Animations) return;
  Animations->ObjectPrefab = Models;
  Animations->StartSpeed = savedStartSpeed;
  Animations->Duration = savedDuration;
  Animations->Count = savedCount;
  Animations->Run();
}

void ChipRoiXuong::OnEnable() {
  if (camera) camera->SetActive(true);
  if (FallingDown) FallingDown->SetActive(true);
  started = true;
  // The capture has to come before ChayChipRoi, which writes the saved values back; otherwise the
  // first run would use the zero defaults.
  LuuThongSoChip();
  ChayChipRoi();
  Invoke("Disable", 3, [this] { Disable(); });
  if (auto* sounds = core::Sounds_Manager::Instance(); sounds && sounds->TinhTien) {
    chiproi_ = &core::Sounds_Manager::GetAudio(object(), *sounds->TinhTien, false, 1);
    chiproi_->Play();
  }
}

void ChipRoiXuong::Disable() {
  auto& session = core::LopLuuTruChung::getInst();
  if (session.SoTienCongSV > 0) {
    auto& user = core::UserInfor::getInst();
    user.ThietLapTien(core::SaturatingAdd(user.SoTien, session.SoTienCongSV));
    // Zeroing the pending sum right after adding it keeps a second Disable from crediting it
    // again.
    session.SoTienCongSV = 0;
    if (net::IPanel_Controller* lobby = net::DispatchTargets::Current().lobby) {
      lobby->HienCacThongBao();
    }
  }
  if (chiproi_) chiproi_->Stop();
  if (FallingDown) FallingDown->SetActive(false);
  object().SetActive(false);
  if (camera) camera->SetActive(false);
}

}  // namespace table
