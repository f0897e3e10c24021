/*
 * Shows a text at once and hides the banner through a delayed call that each new text restarts.
 */
#include "lobby/popup_tb_xo_xuong.h"

#include "core/trace.h"
#include "core/ui_hooks.h"

namespace lobby {

void Popup_TBXoXuong::SetContentShow(const std::string& full_text) {
  const std::string text = core::BoundedText(full_text);
  if (lblNoiDung) lblNoiDung->set_text(text);
  if (khung) khung->SetActive(true);
  core::Trace::Write(core::TraceKind::kBanner, text);
  // Without this, a text arriving 2 s after another would vanish after 1 s, when the earlier call
  // fires.
  CancelInvoke("An");
  platform::engine::Ref<Popup_TBXoXuong> self(this);
  Invoke("An", kShowSeconds, [self] {
    if (self && self->khung) self->khung->SetActive(false);
  });
}

}  // namespace lobby
