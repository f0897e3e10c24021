#pragma once

// The chip shower: `Count` chips spawned over `Duration` inside an ellipsoid, each sent off with
// random rotation, velocity and spin, falling under a constant acceleration and destroyed after
// `LifeTime`. The platform draws no meshes: a chip is a widget object (one of four chip
// pictures) that moves in 3-D and is drawn at its x and y. Showers register under `Name`.
// ChipRoiXuong runs one as the chip rain that ends by crediting the server's gold.

#include <cstdint>
#include <string>
#include <vector>

#include "core/component_base.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace platform::audio {
class AudioSource;
}

namespace table {

class HieuUngChipRoi3D : public core::ComponentBase {
 public:
  int32_t spawned = 0;
  bool running = false;
  float spawnInterval = 0;
  double startTime = 0;

  std::string Name;
  std::string ObjectPrefab;  // the chip's template (its face is a Sprite)
  platform::engine::Vec3 SpawnEllipsoid{1, 1, 1};
  int32_t Count = 1;
  float Duration = 1;
  platform::engine::Vec3 MinVelocity, MaxVelocity, Acceleration;
  float StartSpeed = 1;
  platform::engine::Vec3 MinStartRotation, MaxStartRotation, MinRotation, MaxRotation;
  float ScalePrefab = 1;
  float LifeTime = 3;
  float RenderDelay = 0;
  std::vector<std::string> anh;  // chip faces; the first four are used

  void Run();
  // Runs the shower registered under `name`; an unknown name is only logged.
  static void Run(const std::string& name);
  static HieuUngChipRoi3D* Find(const std::string& name);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::engine::Object* TaoChip3D();
  void KhoiDongChip3D(platform::engine::Object& chip);
  platform::engine::Vec3 RandomVector3(platform::engine::Vec3 a, platform::engine::Vec3 b);
};

class ChipRoiXuong : public core::ComponentBase {
 public:
  int32_t savedCount = 0;
  float savedDuration = 0;
  float savedStartSpeed = 0;
  bool started = false;
  std::string Models;
  platform::engine::Ref<HieuUngChipRoi3D> Animations;
  platform::engine::Ref<platform::engine::Object> FallingDown;
  platform::engine::Ref<platform::engine::Object> camera;

  void LuuThongSoChip();
  void ChayChipRoi();
  // The end: credits SoTienCongSV and shows the pending notices, then hides everything.
  void Disable();

 protected:
  void OnEnable() override;

 private:
  platform::audio::AudioSource* chiproi_ = nullptr;
};

}  // namespace table
