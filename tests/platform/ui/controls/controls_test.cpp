/*
 * Exercises buttons, toggles, progress bars, sliders, input fields and popup lists through both
 * their setters and simulated input. Box makes a named object that pointer input can hit, and taps
 * address it by its path under "UI" or by a pixel. Change and click handlers run inside the call
 * that causes them, and the static current() tells a handler which control is speaking. Tests
 * therefore check journals and counters right after each call, without stepping frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/popup_list.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_fixture.h"

namespace platform::ui {
namespace {

using testing::UiTest;

class ControlsTest : public UiTest {};

TEST_F(ControlsTest, ButtonShowsItsStateAndIgnoresTapsWhileDisabled) {
  Object& o = Box("Ok", {});
  Sprite& face = o.AddComponent<Sprite>();
  // This colour and sprite name are the normal look the button has to return to after being
  // pressed or disabled.
  face.set_color({1, 1, 1, 1});
  face.set_sprite_name("btn");
  Button& button = o.AddComponent<Button>();
  button.disabled_sprite = "btn_off";
  int clicks = 0;
  Button* seen = nullptr;
  button.on_click = [&] {
    ++clicks;
    seen = Button::current();
  };

  // Press and release are sent separately so that the pressed state can be seen in between; the
  // click is counted by the release.
  input().PointerDown(Pixel({}));
  EXPECT_EQ(button.state(), ButtonState::kPressed);
  EXPECT_EQ(face.color(), button.pressed_color);
  input().PointerUp(Pixel({}));
  EXPECT_EQ(button.state(), ButtonState::kNormal);
  EXPECT_EQ(face.color(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(seen, &button);
  EXPECT_EQ(Button::current(), nullptr);

  // Disabling also switches off the collider, which is why the tap below finds nothing and returns
  // null.
  button.set_is_enabled(false);
  EXPECT_FALSE(button.is_enabled());
  EXPECT_FALSE(o.GetComponent<BoxCollider>()->enabled());
  EXPECT_EQ(face.color(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(face.sprite_name(), "btn_off");
  EXPECT_EQ(input().Tap("UI/Ok"), nullptr);
  button.Click();  // code cannot click it either
  EXPECT_EQ(clicks, 1);
  button.set_is_enabled(true);
  EXPECT_EQ(face.color(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(face.sprite_name(), "btn");
}

TEST_F(ControlsTest, ToggleNotifiesInsideTheSetter) {
  Toggle& toggle = Box("Remember", {}).AddComponent<Toggle>();
  std::vector<std::string> journal;
  toggle.on_change = [&] {
    journal.push_back(std::string("change ") + (Toggle::current()->value() ? "on" : "off"));
  };
  // The "before" and "after" entries prove that the notice arrives during set_value and not on a
  // later frame.
  journal.push_back("before");
  toggle.set_value(true);
  journal.push_back("after");
  toggle.set_value(true);  // no change, no notice
  // The second argument suppresses the notice: the value goes off, yet the journal does not grow.
  toggle.Set(false, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "change on", "after"}));
  EXPECT_FALSE(toggle.value());
  // Before the object ever ran a frame, too: a toggle in an inactive template.
  Object& hidden = root().AddChild("Hidden");
  hidden.SetActive(false);
  Toggle& later = hidden.AddComponent<Toggle>();
  bool notified = false;
  later.on_change = [&] { notified = true; };
  later.set_value(true);
  EXPECT_TRUE(notified);
}

TEST_F(ControlsTest, ToggleGroupsAreExclusiveAmongActiveToggles) {
  Object& tabs = root().AddChild("Tabs");
  std::vector<Toggle*> t;
  std::vector<std::string> journal;
  for (int i = 0; i < 3; ++i) {
    Object& o =
        Box("Tab" + std::to_string(i), {static_cast<float>(i) * 200, 0, 0}, {100, 100}, &tabs);
    Sprite& mark = o.AddChild("Mark").AddComponent<Sprite>();
    Toggle& toggle = o.AddComponent<Toggle>();
    toggle.group = 7;
    toggle.active_sprite = &mark;
    // The index is copied because the loop variable is gone by the time the handler runs; toggle
    // refers to the component, which outlives the loop.
    toggle.on_change = [&journal, i, &toggle] {
      journal.push_back(std::to_string(i) + (toggle.value() ? " on" : " off"));
    };
    t.push_back(&toggle);
  }
  t[0]->set_value(true);
  // The previous choice is switched off before the new one reports, so a handler for "1 on" does
  // not find two toggles on.
  t[1]->set_value(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"0 on", "0 off", "1 on"}));
  EXPECT_FALSE(t[0]->value());
  EXPECT_EQ(t[0]->active_sprite->alpha(), 0);
  EXPECT_EQ(t[1]->active_sprite->alpha(), 1);
  EXPECT_EQ(Toggle::GetActiveToggle(world(), 7), t[1]);

  // A tap on the one that is on changes nothing; a tap on another moves the choice.
  journal.clear();
  input().Tap("UI/Tabs/Tab1");
  EXPECT_TRUE(journal.empty());
  input().Tap("UI/Tabs/Tab2");
  EXPECT_EQ(journal, (std::vector<std::string>{"1 off", "2 on"}));

  // A hidden toggle of the same group (another popup) keeps its value.
  t[0]->object().SetActive(false);
  // Exclusion covers active toggles, so the hidden one can be on together with Tab2.
  t[0]->set_value(true);
  EXPECT_TRUE(t[2]->value());
  // Code may switch the last one off.
  t[2]->set_value(false);
  EXPECT_FALSE(t[2]->value());
}

TEST_F(ControlsTest, SliderStepsSnapToTheNearestStep) {
  ProgressBar& bar = root().AddChild("Bar").AddComponent<ProgressBar>();
  struct Case {
    int steps;
    float in;
    float out;
  };
  // With n steps there are n - 1 gaps, and the value becomes round(v * (n - 1)) / (n - 1). For 5
  // steps, 0.37 * 4 = 1.48 rounds to 1 and gives 0.25, while 0.38 * 4 = 1.52 rounds to 2 and gives
  // 0.5. Counts of 0 and 1 leave the value unsnapped, and input outside 0 to 1 is clamped.
  const Case cases[] = {
      {0, 0.37f, 0.37f}, {1, 0.37f, 0.37f}, {2, 0.49f, 0.0f}, {2, 0.51f, 1.0f},
      {5, 0.37f, 0.25f}, {5, 0.38f, 0.5f},  {5, -3.0f, 0.0f}, {5, 7.0f, 1.0f},
      {3, 0.25f, 0.0f},  {3, 0.75f, 1.0f},  {91, 0.5f, 0.5f}, {11, 0.52f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.steps) + " steps, " + std::to_string(c.in));
    bar.set_number_of_steps(c.steps);
    bar.set_value(c.in);
    EXPECT_NEAR(bar.value(), c.out, 1e-6);
  }
  // Halfway between two steps goes to the even one: 0.25 * 2 = 0.5 rounds to 0, 0.75 * 2 to 2.
  bar.set_number_of_steps(0);
  // NaN fails every ordered comparison, so it can slip through a plain clamp. The last case left
  // the bar at 0.5, so reading 0 shows that NaN is turned into 0 and not just ignored.
  bar.set_value(std::nanf(""));
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(ControlsTest, SliderNotifiesAndFollowsThePointer) {
  // The box is 200 wide and centred, so x from -100 to 100 maps to values from 0 to 1, and 0.5
  // puts the thumb at 0.
  Object& o = Box("Slider", {}, {200, 20});
  Sprite& fill = o.AddChild("Fill").AddComponent<Sprite>();
  fill.type = SpriteType::kFilled;
  Object& thumb = o.AddChild("Thumb");
  Slider& slider = o.AddComponent<Slider>();
  slider.foreground = &fill;
  slider.thumb = &thumb;
  std::vector<float> seen;
  slider.on_change = [&] { seen.push_back(ProgressBar::current()->value()); };

  slider.set_value(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{0.5f}));
  EXPECT_FLOAT_EQ(fill.fill_amount(), 0.5f);
  EXPECT_NEAR(thumb.local_position().x, 0, 1e-4);
  slider.set_value(0.5f);  // unchanged: no notice
  EXPECT_EQ(seen.size(), 1u);

  slider.set_number_of_steps(5);
  // The pointer ends 160 units from the left edge, 160 / 200 = 0.8. The thumb follows the snapped
  // value, not the pointer: -100 + 0.75 * 200 = 50.
  input().Drag(Pixel({-100, 0, 0}), Pixel({60, 0, 0}), 4);  // ends at 0.8 -> step 0.75
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  EXPECT_NEAR(thumb.local_position().x, 50, 1e-3);
  EXPECT_FLOAT_EQ(seen.back(), 0.75f);
}

TEST_F(ControlsTest, InputFieldTypesWithinItsLimitAndShowsEscapedText) {
  Object& o = Box("Name", {});
  Label& label = o.AddChild("Text").AddComponent<Label>();
  InputField& field = o.AddComponent<InputField>();
  field.label = &label;
  field.default_text = "Tên đăng nhập";
  field.character_limit = 6;
  int changes = 0;
  int submits = 0;
  field.on_change = [&] { ++changes; };
  field.on_submit = [&] { ++submits; };
  // An empty value makes the label show the default text instead.
  field.set_value("");
  EXPECT_EQ(label.text(), "Tên đăng nhập");

  input().Tap("UI/Name");
  EXPECT_TRUE(field.is_selected());
  // Seven characters are typed, so the final "t" exceeds the limit and is dropped.
  input().TypeText("[b]Việt");
  EXPECT_EQ(field.value(), "[b]Việ");  // six characters, not bytes
  // The label holds an escaped form, so that a typed "[b]" is shown as text and does not turn the
  // rest bold.
  EXPECT_EQ(StripMarkup(label.text()), "[b]Việ");
  // Each backspace removes a whole character, first the multi-byte "ệ", then "i". The newline
  // submits and is not stored in the value.
  input().TypeText("\b\b\n");
  EXPECT_EQ(field.value(), "[b]V");
  EXPECT_EQ(submits, 1);
  EXPECT_GE(changes, 2);

  field.input_type = InputType::kPassword;
  // The label is rewritten by the setter, so the input type has to be changed before it.
  field.set_value("abc");
  EXPECT_EQ(label.text(), "***");
  field.input_type = InputType::kStandard;
  field.validation = Validation::kInteger;
  field.set_value("");
  // Typing arrives without a new tap, so the submit above kept the focus. A minus is accepted just
  // at the front; the letter and the trailing minus are dropped one by one while the digits around
  // them stay.
  input().TypeText("-12a3-");
  EXPECT_EQ(field.value(), "-123");

  // Another tap elsewhere takes the focus away.
  input().Tap(Pixel({400, 0, 0}));
  EXPECT_FALSE(field.is_selected());
}

TEST_F(ControlsTest, PopupListKeepsItsEntriesDataAndCaption) {
  Object& o = Box("Operator", {});
  Label& caption = o.AddChild("Caption").AddComponent<Label>();
  PopupList& list = o.AddComponent<PopupList>();
  list.caption = &caption;
  enum class Operator { kViettel = 1, kMobifone = 2 };
  // Each entry carries a value of the caller's own type beside its text. Reading it back needs
  // that exact type: asking for int gives nullopt even though the enum is stored as one.
  list.AddItem("Viettel", Operator::kViettel);
  list.AddItem("Mobifone", Operator::kMobifone);
  std::vector<std::string> changes;
  list.on_change = [&] { changes.push_back(PopupList::current()->value()); };

  // Choosing by text works while the list is closed, and it updates the caption and notifies just
  // as Select does.
  list.set_value(list.items()[0].text);
  EXPECT_EQ(caption.text(), "Viettel");
  EXPECT_EQ(list.data_as<Operator>(), Operator::kViettel);
  EXPECT_EQ(list.data_as<int>(), std::nullopt);  // another type
  input().Tap("UI/Operator");
  EXPECT_TRUE(list.is_open());
  list.Select(1);
  EXPECT_FALSE(list.is_open());
  EXPECT_EQ(list.data_as<Operator>(), Operator::kMobifone);
  EXPECT_EQ(changes, (std::vector<std::string>{"Viettel", "Mobifone"}));
  // Text that matches no entry leaves nothing to take data from, so data() is null and callers
  // must check it.
  list.set_value("Vinaphone");
  EXPECT_EQ(list.data(), nullptr);
}

}  // namespace
}  // namespace platform::ui
