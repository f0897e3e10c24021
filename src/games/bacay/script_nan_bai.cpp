#include "games/bacay/script_nan_bai.h"

#include "games/bacay/ban_choi_ba_cay_bai_cao.h"

namespace bacay {

using platform::engine::Object;

bool Script_NanBai::MoKhiTha(const Object* surface) const {
  if (!surface || !MatNan) return false;
  if (surface != MatNan.get() && !surface->IsChildOf(*MatNan)) return false;
  return surface->GetComponentInParent<platform::ui::DragDropContainer>() == nullptr;
}

void Script_NanBai::VeChoNghi() { object().set_local_position(kViTriNghi); }

void Script_NanBai::OnEnable() {
  DragDropItem::OnEnable();
  VeChoNghi();
  ResetDragState();
}

void Script_NanBai::OnDragDropRelease(Object* surface) {
  const bool opens = MoKhiTha(surface);
  // The toolkit puts the back under its parent again first, so that the rest place below is
  // taken in the panel's own coordinates.
  DragDropItem::OnDragDropRelease(surface);
  VeChoNghi();
  ResetDragState();
  if (opens) {
    if (BanChoi_BaCay_BaiCao* board = bacaybaicaoboard.get()) board->SetNanBai(indexbailai);
  }
}

}  // namespace bacay
