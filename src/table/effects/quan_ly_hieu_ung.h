#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/anim/animation.h"
#include "table/effects/hieu_ung.h"

namespace table {

// A seat's result banner: one skeleton for good results and one for bad ones. It stays shown
// until the seat hides it; a new banner replaces the animation at once.
class QuanLyHieuUng : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::ui::SkeletalAnimation> aniThang;
  platform::engine::Ref<platform::ui::SkeletalAnimation> aniThua;

  // Shows the banner of that kind. Kinds without a seat animation (Sap3Chi, ToiTrang, unknown
  // values) leave the object shown and empty.
  void ChayHieuUng(HieuUng kind);

  struct Banner {
    bool good;  // aniThang, else aniThua
    std::string_view animation;
  };
  // The skeleton and animation of a kind, if it has one.
  static std::optional<Banner> BannerOf(HieuUng kind);
};

}  // namespace table
