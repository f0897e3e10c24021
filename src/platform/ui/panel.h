#pragma once

#include "platform/engine/component.h"
#include "platform/tween/tweens.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

using engine::Component;
using engine::Object;

enum class Clipping {
  kNone,
  kSoftClip,              // draws and takes taps only inside the clip region
  kConstrainButDontClip,  // a region for scroll views, without clipping
};

// A group of widgets drawn together: an alpha for all of them, a depth among panels, a sorting
// order (a higher one draws above every lower one, whatever the depths) and an optional clip
// region. Scroll views move the panel and shift its clip offset the other way, so the region stays
// where it is on screen while the content moves.
class Panel : public Component, public tween::AlphaHolder {
 public:
  float alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override;
  // The alpha after the widgets and panels above.
  float final_alpha() const;

  int depth = 0;
  int sorting_order = 0;
  Clipping clipping = Clipping::kNone;
  // The clip region: centre and size in the panel's local units.
  Vec2 base_clip_center;
  Vec2 base_clip_size{300, 200};
  Vec2 clip_offset;
  Vec2 clip_softness;

  bool has_clipping() const { return clipping != Clipping::kNone; }
  bool clips() const { return clipping == Clipping::kSoftClip; }
  // The region in local units, the clip offset included.
  Rect local_clip_rect() const;
  // Whether a world point is inside the region (always true without a region that clips).
  bool ContainsWorldPoint(Vec3 world_point) const;
  // The region's centre in world space.
  Vec3 world_clip_center() const;

 private:
  float alpha_ = 1;
};

}  // namespace platform::ui
