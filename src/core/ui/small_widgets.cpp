/*
 * Small screen components: two kinds of sliding switch, a theme tint, a percentage label and a
 * card-dealing animation. In both switches the parent pushes its state down to the thumb at start
 * and every frame. A click therefore flips the thumb's copy and writes it to the parent too, or
 * the next push would undo it.
 */
#include "core/ui/small_widgets.h"

#include "core/tool.h"
#include "platform/engine/world.h"
#include "platform/services/text.h"

namespace core {

void SwitchButtonEventScript::Start() {
  state = false;
  // Start always begins at the off end; a parent switch that is on moves the thumb with a later
  // push.
  if (tweenPos) tweenPos->ResetToBeginning();
}

void SwitchButtonEventScript::Slide() {
  if (!tweenPos) return;
  if (state) {
    tweenPos->PlayForward();
  } else {
    tweenPos->PlayReverse();
  }
}

void SwitchButtonEventScript::OnClick() {
  state = !state;
  Slide();
  if (auto* parent = object().parent()) {
    if (auto* sw = parent->GetComponent<SwitchScript>()) sw->state = state;
  }
}

void SwitchButtonEventScript::SetLaiTrangThai(bool on) {
  state = on;
  Slide();
}

void SwitchScript::Push() {
  if (!thumb) return;
  if (auto* event = thumb->GetComponent<SwitchButtonEventScript>()) event->SetLaiTrangThai(state);
}

void ext_SwitchButtonEvent::ShowLook(bool on) {
  if (backgroundOn) {
    backgroundOn->SetActive(on);
    if (backgroundOff) backgroundOff->SetActive(!on);
  }
  if (auto* sprite = GetComponent<platform::ui::Sprite>())
    sprite->set_sprite_name(on ? sprOn : sprOff);
  if (bg) bg->set_sprite_name(on ? "bg-switchol" : "bg-switch");
}

void ext_SwitchButtonEvent::SetState(bool on) {
  SetLaiTrangThai(on);
  ShowLook(on);
}

void ext_SwitchButtonEvent::OnClick() {
  // The look is set before the flip, hence the negated state.
  ShowLook(!state);
  state = !state;
  Slide();
  if (auto* parent = object().parent()) {
    // This thumb reports to ext_Switch, whereas the base class's click looks for a SwitchScript.
    if (auto* sw = parent->GetComponent<ext_Switch>()) sw->state = state;
  }
}

void ext_Switch::Push() {
  if (!thumb) return;
  if (auto* event = thumb->GetComponent<ext_SwitchButtonEvent>()) event->SetState(state);
}

void GetThemeColor::Apply() {
  if (auto* sprite = GetComponent<platform::ui::Sprite>()) {
    // Maps 0..255 to 0..1, so 51 becomes 0.2; alpha is always full.
    sprite->set_color({COLOR_R / 255.0f, COLOR_G / 255.0f, COLOR_B / 255.0f, 1});
  }
}

void GetSliderValue::Awake() {
  if (!lblGiaTri) lblGiaTri = GetComponent<platform::ui::Label>();
}

void GetSliderValue::CapNhatGiaTri(float value) {
  if (!lblGiaTri) return;
  // Ties go to the even neighbour: 0.375 is 37.5 and shows 38.
  const float percent = platform::services::RoundHalfToEven(value * 100.0f);
  lblGiaTri->set_text(std::to_string(static_cast<long long>(percent)) + addChar);
}

void Show::OnTriggerEnter() {
  ++soLanCham;
  if (soLanCham <= 5) {
    auto* card = Tool::TaoDoiTuong(laBai, &object(), {}, {});
    // The upper bound is exclusive, so the tilt is -11 to 10 degrees.
    if (card) card->set_local_euler_angles({0, 0, static_cast<float>(Tool::TuyChon(-11, 11))});
    return;
  }
  // Runs again on every contact after the fifth, not just the sixth.
  if (object().name() != "la5") return;
  if (baiChia) baiChia->SetActive(false);
  if (panel) panel->PlayForward();
}

}  // namespace core
