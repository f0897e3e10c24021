/*
 * Plays a notice as tweens: the slide-in and the text's scroll start together, the end of the
 * scroll starts the slide-out, and the end of that hides the object. slide_ and scroll_ hold the
 * motions under way so that Stop can kill them before a new message takes over.
 */
#include "lobby/notices/popup_tb_tuc_thoi.h"

#include "core/ui_hooks.h"
#include "lobby/notices/notice_rules.h"
#include "platform/engine/world.h"
#include "platform/ui/markup.h"

namespace lobby {
namespace {

using platform::engine::Vec3;
using platform::tween::TweenOptions;
using platform::tween::Tweens;

constexpr Vec3 kIn{0, 155, 0};
constexpr Vec3 kOut{0, 310, 0};
constexpr double kSlideSeconds = 1;

}  // namespace

void Popup_TBTucThoi::Stop() {
  Tweens& tweens = Tweens::Of(world());
  if (slide_) tweens.Kill(slide_);
  if (scroll_) tweens.Kill(scroll_);
  slide_ = scroll_ = {};
}

void Popup_TBTucThoi::ThietLapNoiDungThongBaoTucThoi(const std::string& message, int32_t repeat) {
  Stop();
  object().SetActive(true);
  platform::engine::Object* box = khung ? khung.get() : &object();
  float width = 0;
  if (lblContent) {
    // The server's text shows as it stands: its brackets are not colours.
    lblContent->set_text(notices::TickerText(platform::ui::EscapeMarkup(message), repeat));
    // Scaled to the units the label moves in: a width of 600 makes it travel from 350 to -600, 950
    // in all.
    width = lblContent->printed_size().x * lblContent->object().local_scale().x;
  }
  Tweens& tweens = Tweens::Of(world());
  slide_ = tweens.MoveLocal(*box, kOut, kIn, kSlideSeconds);
  if (!lblContent) return;
  platform::engine::Ref<Popup_TBTucThoi> self(this);
  platform::engine::Ref<platform::engine::Object> box_ref(box);
  TweenOptions options;
  // Either object may be destroyed while the text scrolls, so both are tested before the slide-out
  // starts.
  options.on_complete = [self, box_ref] {
    if (!self || !box_ref) return;
    TweenOptions out;
    out.on_complete = [self] {
      if (!self) return;
      self->slide_ = {};
      self->object().SetActive(false);
    };
    self->scroll_ = {};
    self->slide_ =
        Tweens::Of(self->world()).MoveLocal(*box_ref, kIn, kOut, kSlideSeconds, std::move(out));
  };
  scroll_ = tweens.MoveLocal(lblContent->object(), Vec3{350, 0, 0}, Vec3{-width, 0, 0},
                             notices::TickerSeconds(width), std::move(options));
}

}  // namespace lobby
