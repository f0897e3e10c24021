/*
 * Shows one text at a time and takes it down by the clock: SetContentShow records the time and
 * sets active, and Update calls Rise once the text has been up long enough. AnNeuDangHien takes
 * the same way out early.
 */
#include "lobby/notices/popup_tb_xo_xuong.h"

#include "core/trace.h"
#include "core/ui_hooks.h"
#include "lobby/notices/notice_rules.h"
#include "platform/engine/world.h"

namespace lobby {

void Popup_TBXoXuong::ClearAnchor() {
  if (!Anchor) return;
  for (platform::engine::Object* child : Anchor->children()) world().Destroy(child);
}

void Popup_TBXoXuong::StopMotion() {
  if (motion_) platform::tween::Tweens::Of(world()).Kill(motion_);
  motion_ = {};
}

void Popup_TBXoXuong::SetContentShow(const std::string& full_text) {
  const std::string text = core::BoundedText(full_text);
  core::Trace::Write(core::TraceKind::kBanner, text);
  StopMotion();
  if (background) background->object().SetActive(true);
  ClearAnchor();
  if (lblContent) {
    lblContent->object().SetActive(true);
    lblContent->set_text(text);
  }
  if (panelThongBao) {
    panelThongBao->SetActive(true);
    motion_ = platform::tween::Tweens::Of(world()).MoveLocal(*panelThongBao, notices::kBannerDown,
                                                             notices::kBannerSlideSeconds);
  }
  time = world().clock().time();
  active = true;
}

void Popup_TBXoXuong::AnNeuDangHien(const std::string& text) {
  // The label holds the shortened text, so the argument is shortened the same way before
  // comparing; otherwise a long message would never match.
  if (!active || !lblContent || lblContent->text() != core::BoundedText(text)) return;
  Rise();
}

void Popup_TBXoXuong::Update() {
  // With a text shown at 12 s and 5 s to stay, the banner is still down at exactly 17 s and rises
  // on the first update after that.
  if (!active || world().clock().time() - time <= notices::kBannerShowSeconds) return;
  Rise();
}

void Popup_TBXoXuong::Rise() {
  // Cleared before the motion starts, or Update would call Rise again every frame and keep
  // restarting the slide.
  active = false;
  if (!panelThongBao) return;
  StopMotion();
  platform::engine::Ref<Popup_TBXoXuong> self(this);
  platform::tween::TweenOptions options;
  options.on_complete = [self] {
    if (!self) return;
    self->motion_ = {};
    self->ClearAnchor();
    if (self->panelThongBao) self->panelThongBao->SetActive(false);
  };
  motion_ = platform::tween::Tweens::Of(world()).MoveLocal(
      *panelThongBao, notices::kBannerDown, notices::kBannerUp, notices::kBannerSlideSeconds,
      std::move(options));
}

}  // namespace lobby
