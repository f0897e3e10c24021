#include "games/mini/thanh_keo_vqmm.h"

#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/collider.h"
#include "table/card/la_bai_keo_tha_chung.h"

namespace games::mini {

void ThanhKeoVQMM::OnDragDropStart() {
  DragDropItem::OnDragDropStart();
  start_time_ = world().clock().time();
  start_position_ = object().local_position();
}

void ThanhKeoVQMM::OnDragDropEnd() {
  DragDropItem::OnDragDropEnd();
  // The pull is read where the player let go, before the lever springs back to where it began.
  const Vec3 pulled = object().local_position() - start_position_;
  platform::engine::Object* surface = last_surface();
  if (!surface || !surface->GetComponent<table::LaBaiKeoThaChung>()) {
    object().set_local_position(start_position_);
  }
  if (world().clock().time() - start_time_ < kThoiGianToiDa && pulled.x > kKeoToiThieu) {
    net::SendData::QuayVQMM();
    if (auto* area = GetComponent<platform::ui::BoxCollider>()) area->set_enabled(false);
  }
}

}  // namespace games::mini
