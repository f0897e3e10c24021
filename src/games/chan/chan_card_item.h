#pragma once

// The widget of one Chan card anywhere on the Chan table: in the user's fanned hand, in a seat's
// discard row or eaten pile, or face up in the middle. It holds no card value: its picture is
// named by the card's display form, and a hand card's widget is the one whose place in its
// seat's pool is the card's Index. It moves, zooms, turns and fades through the toolkit's four
// tweeners on its own object (position, scale, rotation and the optional alpha), tints the
// picture white or grey, and runs its click action when its collider is tapped. The collider is
// on only while the card stands on its bottom edge, as the hand cards do.
//
// "Reset" below puts a tweener at its start, playing forwards; "plays" goes on from the point
// the tween has reached. A tween of zero duration shows its end value at once and finishes on
// the next frame.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/collider.h"
#include "platform/ui/sprite.h"

namespace games::chan {

using EndCallback = std::function<void()>;

class ChanCardItem : public platform::engine::Component, public platform::ui::PointerHandler {
 public:
  using Vec3 = platform::engine::Vec3;
  using Color = platform::engine::Color;
  template <class T>
  using Ref = platform::engine::Ref<T>;

  static constexpr const char* kTemplate = "LaBaiChan";
  // The card's size in widget units, and where its collider's centre sits above its foot.
  static constexpr int kRong = 48;
  static constexpr int kCao = 220;
  static constexpr Color kTrang{1, 1, 1, 1};
  static constexpr Color kXam{175 / 255.0f, 175 / 255.0f, 175 / 255.0f, 1};
  // The centre of the user's fan, where a hand card stands when not raised.
  static constexpr Vec3 kTamQuat{0, -190, 0};

  Ref<platform::ui::Sprite> Background;
  EndCallback ActionWhenClick;
  Ref<platform::ui::BoxCollider> boxclider;
  Vec3 vectoTo;  // the raised place of a hand card
  Ref<platform::ui::TweenPosition> Position;
  Ref<platform::ui::TweenScale> Scale;
  Ref<platform::ui::TweenRotation> Rotation;
  Ref<platform::ui::TweenAlpha> Tweenalpha;  // may be absent
  // A card of a discard row that its owner discarded (drawn lit); false for one that came into
  // the row another way (drawn grey).
  bool LaLaDanh = true;

  // --- Look and set-up ---
  // A fresh look: shown, tweens at their start and off, scale 1, no rotation, white, centred.
  void ThietLap();
  // Shown, white, with this picture and click action (none clears an earlier one).
  void show(const std::string& sprite, EndCallback click);
  // Centred (collider off), or standing on its bottom edge with the collider on over the card.
  void SetLeoGiua(bool centred);
  // A new rotation tweener in place of the old one, off, with its default values.
  void AddLaiRotation();
  void SetSangBai(bool lit) { SetMauBai(lit ? kTrang : kXam); }
  void ResetMau() { SetMauBai(kTrang); }
  void SetMauBai(Color colour);
  void SetDepth(int depth);
  void BatTatBox(bool on);
  std::string TenLa() const;
  void OnClick();
  void hide();

  // --- Motion ---
  void onMoveCard(Vec3 from, Vec3 to, float duration, EndCallback done, bool world);
  void onMoveCardLocal(Vec3 from, Vec3 to, float duration) {
    onMoveCard(from, to, duration, nullptr, false);
  }
  // As onMoveCard, then hidden on arrival; the finish listeners already set stay.
  void onMoveCard3(Vec3 from, Vec3 to, float duration, bool world);
  // From the parent's origin to `to` with the duration the tween has, and the rotation replayed.
  void onSortCard(Vec3 to);
  // Out to vectoTo (up) or back to the fan's centre, in 0.2 s from where the tween stands.
  void onSelectCard(bool up);
  void onRotation(Vec3 euler, float duration);
  // In game time, from `from` to `to`, with `done` once at the end.
  void onScale(Vec3 from, Vec3 to, float duration, EndCallback done);
  // From scale 1, or from the current scale, to the target; the scale stays at the target.
  void onZoomIn(float duration, Vec3 target);
  void onZoomOut(float duration, Vec3 target);

  // A hand card's place in the fan: raised place `raised` (kept in vectoTo), turned to `euler`
  // from the rotation's start, sliding from the raised place to the fan's centre, both over
  // `duration`.
  void DatQuat(Vec3 raised, Vec3 euler, float duration);

  void OnClick(const platform::ui::PointerEvent&) override { OnClick(); }

 protected:
  void Awake() override;

 private:
  // The position tween reset and played from `from` to `to`; its finish listeners untouched.
  void BatDauDiChuyen(Vec3 from, Vec3 to, float duration, bool world);
};

// Builds the card template "LaBaiChan": the picture on the root (so depths order the cards), the
// collider over it, the four tweeners, off.
void RegisterChanCardItemTemplate(platform::engine::Resources& resources);

// `count` hidden card widgets made from the template under `parent`, named prefix + number.
std::vector<platform::engine::Ref<ChanCardItem>> TaoBoLaBaiChan(platform::engine::Object& parent,
                                                                int count,
                                                                const std::string& prefix);

}  // namespace games::chan
