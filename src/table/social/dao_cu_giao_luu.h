#pragma once

// Social items between seats: the kinds, the item that flies from the thrower's seat to the
// target's and plays its arrival there ("DCGL"), the projectile effect ("DCGLBan"), and the
// panel the player throws them from (the lobby's panelNemDaoCu, "Panel_DCGL").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/sounds_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "table/sanh.h"

namespace platform::ui {
class Sprite;
class SkeletalAnimation;
class FrameAnimation;
}  // namespace platform::ui

namespace table {

enum class DaoCuGiaoLuu : int32_t {
  Dep = 0,
  Bua = 1,
  CaChua = 2,
  Bia = 3,
  Boom = 4,
  Kiss = 5,
  Hoa = 6,
  Cho = 7,
  TenLua = 8,
  Chai = 9,
  But = 10,
  Banh = 11,
  Trung = 12,
  ThuKB = 13,
  Like = 14,
  NemDa = 15,
  NemShit = 16,
  BatTay = 17,
};

// What the table shows of a kind: its flying sprite, arrival animation and clip. Kinds without a
// flying sprite show nothing.
struct HinhDaoCu {
  std::string_view spriteBay;
  std::string_view hieuUng;  // empty: the sprite stays
  core::Sounds_Manager::OptionalClip core::Sounds_Manager::*amThanh = nullptr;
};
std::optional<HinhDaoCu> HinhCuaDaoCu(int32_t kind);

inline constexpr float kThoiGianBay = 0.7f;

class ClassDCGL : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "DCGL";
  core::Sounds_Manager::OptionalClip amThanh;
  platform::engine::Ref<platform::ui::Sprite> spriteBay;
  platform::engine::Ref<platform::ui::SkeletalAnimation> ani;
  std::string tenHieuUng;
  DaoCuGiaoLuu loaiDaoCu = DaoCuGiaoLuu::Dep;

  // Flies the item from `start` to `end` (local positions under GiftsArea) in 0.7 s; on arrival
  // the animation and clip play, and the item is gone 2 s later.
  void XuLyDaoCuGL(DaoCuGiaoLuu kind, platform::engine::Vec3 start, platform::engine::Vec3 end,
                   core::Sounds_Manager::OptionalClip clip);
  void Xoachip();

 private:
  void HienHieuUngDaoCu();
};

// A launcher whose own frames play, then a bullet flies to the target and explodes there.
class DCGLBan : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "DCGLBan";
  core::Sounds_Manager::OptionalClip amThanh;
  platform::engine::Ref<platform::ui::FrameAnimation> hieuUngBan;
  platform::engine::Ref<platform::engine::Object> Dan;
  platform::engine::Ref<platform::ui::FrameAnimation> hieuungno;
  bool coTiengNo = false;

  void ChayHieuUng(platform::engine::Vec3 start, platform::engine::Vec3 end,
                   core::Sounds_Manager::OptionalClip clip, bool explosion_sound);
  // The rotation that turns up (0, 1, 0) toward `direction` about the depth axis; none for a
  // zero direction.
  static platform::engine::Quat HuongLen(platform::engine::Vec3 direction);

 protected:
  void Awake() override;

 private:
  void NoDaoCu();
};

// The social-item panel: the quick emotes first, the item buttons on a second tab.
class Panel_DCGL : public platform::engine::Component, public IPanel_DCGL {
 public:
  int32_t idnc = -1;
  platform::engine::Ref<platform::engine::Object> btnInFo;
  platform::engine::Ref<platform::engine::Object> DCGL;
  platform::engine::Ref<platform::engine::Object> EMO;

  void SetContent(int32_t uid, platform::engine::Vec3 position) override;
  void ClickXemThongTin();
  void Close();
  // An item button: sends the kind at `idnc` (the request hides the panel).
  void NemDaoCu(DaoCuGiaoLuu kind);
  // A quick emote: sends the code and closes.
  void GuiBieuCam(std::string_view code);
};

// Builds the panel on `root` embedded in a scene at `path`.
Panel_DCGL& BuildPanelDCGL(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                           const std::string& path);
void RegisterDaoCuTemplates(platform::engine::Resources& resources);

}  // namespace table
