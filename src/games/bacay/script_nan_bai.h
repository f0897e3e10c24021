#pragma once

// The card back of the squeeze panel. The player drags it off the card face beneath; released
// over the panel's face area the card under it opens (`SetNanBai` on the table with
// `indexbailai`); released anywhere else it only goes back. Either way it returns to its rest
// place and is ready to be dragged again.

#include <cstdint>

#include "platform/engine/ref.h"
#include "platform/ui/drag_drop.h"

namespace bacay {

class BanChoi_BaCay_BaiCao;

class Script_NanBai : public platform::ui::DragDropItem {
 public:
  static constexpr platform::engine::Vec3 kViTriNghi{0, 80, 0};

  platform::engine::Ref<BanChoi_BaCay_BaiCao> bacaybaicaoboard;
  // Index (0 to 2) of the user's card lying under the back.
  int32_t indexbailai = 0;
  // The one release surface that opens the card: the panel's face area. A release over any
  // other object counts as a release over nothing, so that dropping the back on a seat or a
  // button leaves the card closed.
  platform::engine::Ref<platform::engine::Object> MatNan;

  // Whether a release over `surface` opens the card.
  bool MoKhiTha(const platform::engine::Object* surface) const;

 protected:
  void OnEnable() override;
  void OnDragDropRelease(platform::engine::Object* surface) override;

 private:
  void VeChoNghi();
};

}  // namespace bacay
