#pragma once

#include <string>

#include "platform/audio/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"

namespace table {

// A table's countdown clock: the clock sprite on its own object with a label of the whole seconds
// left. It counts the scaled frame time while shown and hides itself at zero, telling nobody.
class DongHoDemNguoc : public platform::engine::Component {
 public:
  // The ticking animation (may be absent); it plays once fewer than 3 s remain.
  platform::engine::Ref<platform::ui::FrameAnimation> aniDongHo;
  platform::engine::Ref<platform::ui::Label> lblDongHo;
  // The clock sound, prepared with the "dongho" clip but never started: the clock is silent.
  platform::engine::Ref<platform::audio::AudioSource> nhacdongho;

  // Seconds > 0 start (or restart) the clock from that value; 0 or less (or not a number) stop it
  // as DungDongHo does. The flag is kept until the clock stops; nothing reads it.
  void SetupThoiGian(float seconds, bool flag);
  // Stops and hides the clock at once; the label stays as it was.
  void DungDongHo();

  float remaining() const { return remaining_; }
  bool flag() const { return flag_; }

  // The label text of a remaining time: the nearest whole number, halves away from zero, of the
  // value taken to 7 significant digits ("15", "3", "0").
  static std::string LabelText(float remaining);

 protected:
  void Awake() override;
  void Update() override;

 private:
  float remaining_ = -1;
  bool flag_ = false;
};

}  // namespace table
