#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/collider.h"
#include "platform/ui/sprite.h"

namespace table {

// One card on screen: the face picture or the back "Back", an optional highlight border, and a
// tap action. It knows no rules and no card values: it is given a sprite name and told where to
// move, how large to be, whether to show its face and whether it is picked. Every move and scale
// is a tween of the tween library with its default curve; the operations that start a move or a
// scale (PhongToTu, DichuyenLaBai, onSortCard) first complete every tween still running on the
// card, so the newest instruction starts from where the older ones would have ended.
class ItemLaBai : public platform::engine::Component, public platform::ui::PointerHandler {
 public:
  using Vec3 = platform::engine::Vec3;
  using EndCallback = std::function<void()>;

  static constexpr const char* kBack = "Back";
  // How far a picked card rises above its resting height, in world units.
  static constexpr float kRaise = 0.06f;

  platform::engine::Ref<platform::ui::Sprite> Background;
  platform::engine::Ref<platform::ui::Sprite> vienbai;  // may be empty
  std::string BackgroundSpriteName = kBack;
  EndCallback ActionWhenClick;
  // Shown face up, or its flip started. Games also use it to mark a card that may not be picked.
  bool Opened = false;
  // Cleared whenever the card is shown; nothing here reads it.
  bool Closed = false;
  // The card's resting world position in the hand; picking raises it from here.
  Vec3 ParentPosition;
  // The scale a flip restores.
  Vec3 currentScale = Vec3::One();
  platform::engine::RoutineHandle hieuungmobai;

  // --- Display ---
  // Shows the card with its face (`open`) or its back, unlit and white, with the tap action
  // (may be empty) and the resting position.
  void HienThiBai(const std::string& spriteName, bool open, EndCallback action, Vec3 restPosition);
  // Flips a face-down card face up: after `delay` the card narrows to nothing over `duration`
  // with the flip sound, shows its face and widens back over `duration`. Nothing when Opened.
  void MoBai(float duration, float delay);
  // Back at its parent's origin, scale 1, no rotation, unlit and white; the face and the flags
  // stay.
  void ResetAll();
  // Lit (border shown, white) or dimmed (no border, grey).
  void SangToiBai(bool bright);
  // The picture's colour only: white or grey.
  void ChuyenMauNenBai(bool bright);
  // The drawing depth of the picture and of the border.
  void ThietLapDepth(int depth);

  // --- Picking ---
  // Moves the card in world space to its resting height (plus kRaise when selected) over
  // 0.15 s, z 0; repeated calls do not add up.
  void ChonBai(bool selected);

  // --- Scaling ---
  void PhongTo(float duration, Vec3 toScale, float delay);
  void PhongToTu(Vec3 fromScale, Vec3 toScale, float duration, EndCallback action, float delay);
  void onZoomOut(float duration, Vec3 toScale);

  // --- Moving ---
  void DichuyenLaBai(Vec3 from, Vec3 to, float duration, EndCallback action, bool world,
                     float delay);
  // A move that neither completes earlier tweens nor shows the card, and hides it on arrival.
  void onMoveCard3(Vec3 from, Vec3 to, float duration, bool world);
  void onSortCard(Vec3 target);
  void AnLaBai();
  void AnLaBai2();

  // Shows the face sprite name, or "Back".
  void ShowSprite(const std::string& name);

  // A tap runs ActionWhenClick when there is one.
  void OnClick(const platform::ui::PointerEvent& event) override;

 private:
  platform::engine::Routine MoBaiTre(bool open, float duration, float delay);
  void CompleteRunningAnimations();
  void SetColour(bool bright);
  // Runs on tween completion: sets the card's local scale, if the card is still there.
  EndCallback SetScaleLater(Vec3 scale);
};

// Makes one card widget from the "CardItem" template under `parent`. When the template is
// missing or holds no card widget it logs once under `owner` (`what` says whose card it was),
// destroys what was made and returns nullptr, so a caller stops making cards.
ItemLaBai* TaoLaBaiTuMau(platform::engine::World& world, platform::engine::Object* parent,
                         std::string_view owner, std::string_view what);

}  // namespace table
