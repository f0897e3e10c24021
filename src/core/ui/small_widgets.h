#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace core {

// ---- On/off switches built from a sliding thumb ----

// On the thumb: slides it with its position tweener, forward for on and back for off.
class SwitchButtonEventScript : public platform::engine::Component {
 public:
  bool state = false;
  platform::engine::Ref<platform::ui::TweenPosition> tweenPos;
  float xOffset = 25;

  // The thumb's click: flips the state, slides the thumb and tells the parent's switch.
  void OnClick();
  void SetLaiTrangThai(bool on);
  bool GetState() const { return state; }

 protected:
  void Start() override;
  void Slide();
};

// On the switch: its state is the truth, pushed to the thumb when it starts and every frame, so
// a state set from code moves the thumb on the next frame.
class SwitchScript : public platform::engine::Component {
 public:
  std::string leftText = "Off";
  std::string rightText = "On";
  bool state = false;
  platform::engine::Ref<platform::ui::Sprite> thumb;

 protected:
  void Start() override { Push(); }
  void Update() override { Push(); }

 private:
  void Push();
};

// The thumb of a switch with on and off looks: the thumb's sprite, the track's sprite and the
// optional objects shown in each state.
class ext_SwitchButtonEvent : public SwitchButtonEventScript {
 public:
  platform::engine::Ref<platform::engine::Object> backgroundOn;
  platform::engine::Ref<platform::engine::Object> backgroundOff;
  std::string sprOn = "thumbol";
  std::string sprOff = "thumboff";
  platform::engine::Ref<platform::ui::Sprite> bg;

  // As SetLaiTrangThai, then the look of the state.
  void SetState(bool on);
  // Shows the look of the new state, then flips as the plain thumb does, telling ext_Switch.
  void OnClick();

 private:
  void ShowLook(bool on);
};

class ext_Switch : public platform::engine::Component {
 public:
  std::string leftText = "Off";
  std::string rightText = "On";
  bool state = false;
  platform::engine::Ref<platform::ui::Sprite> thumb;

 protected:
  void Start() override { Push(); }
  void Update() override { Push(); }

 private:
  void Push();
};

// ---- Small helpers ----

// Tints the sprite on its object with the app's theme colour (white unless set), once when it
// starts and, while realTime is on, every frame.
class GetThemeColor : public platform::engine::Component {
 public:
  static inline std::uint8_t COLOR_R = 255;
  static inline std::uint8_t COLOR_G = 255;
  static inline std::uint8_t COLOR_B = 255;
  bool realTime = true;

 protected:
  void Start() override { Apply(); }
  void Update() override {
    if (realTime) Apply();
  }

 private:
  void Apply();
};

// Shows a slider's value as a whole percentage on the label of its object.
class GetSliderValue : public platform::engine::Component {
 public:
  std::string addChar = "%";
  platform::engine::Ref<platform::ui::Label> lblGiaTri;

  // value × 100 rounded half to even, then addChar: 0.125 gives "12%".
  void CapNhatGiaTri(float value);

 protected:
  void Awake() override;
};

// Remembers a set of card objects and tells whether a new set is the same (by identity, not by
// value). `Card` is the card handle the caller keeps (a pointer or a shared pointer).
template <typename Card>
class CloseObject : public platform::engine::Component {
 public:
  std::vector<Card> listLaBai;

  void CapNhapListLaBai(std::vector<Card> list) { listLaBai = std::move(list); }
  // True when every card of `list` is one of the remembered card objects (an empty list is).
  bool KiemTra(const std::vector<Card>& list) const {
    return std::all_of(list.begin(), list.end(), [&](const Card& card) {
      return std::find(listLaBai.begin(), listLaBai.end(), card) != listLaBai.end();
    });
  }
  void DeactiveObject() { object().SetActive(false); }
};

// A card-dealing animation driven by contacts: each of the first five contacts lays a card from
// the card template under this object, turned by a random angle; from the sixth on, the object
// named "la5" hides the dealing stack and plays the panel's slide.
class Show : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::engine::Object> baiChia;
  platform::engine::Ref<platform::engine::Object> bai;
  std::string laBai;  // the card template
  platform::engine::Ref<platform::ui::TweenPosition> panel;
  int soLanCham = 0;

  // Another object's collider touched this one's trigger.
  void OnTriggerEnter();
};

}  // namespace core
