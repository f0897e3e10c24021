#pragma once

// An older Chan card view kept for templates that bind its click handler; the table does not use
// it. A picture with a highlight border and a dimming mask, named "rank_suit". Clicking raises
// it through its position tweener, one raised card at a time over all of them (the session
// store's LaBaiTruoc remembers the raised one). Beside it, two card behaviours whose handlers do
// nothing, for templates to bind.

#include <cstdint>
#include <string>
#include <string_view>

#include "games/chan/rules/quan_bai.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/collider.h"
#include "platform/ui/sprite.h"

namespace games::chan {

class ChanCard : public platform::engine::Component, public platform::ui::PointerHandler {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using Vec3 = platform::engine::Vec3;

  Ref<platform::ui::Sprite> cardUI;
  Ref<platform::ui::Sprite> border_card;
  Ref<platform::ui::Sprite> mask;
  Ref<platform::engine::Object> card;
  std::string tenbai;
  std::string mRank;
  std::string mSuitName;
  std::int32_t mValue = -1;
  std::int32_t mSuite = -1;
  bool DaSang = false;
  bool LaLaDau = false;
  bool DuocChon = false;
  LuatDanhBai LuatAnCa = LuatDanhBai::Khong;

  void OnClick();
  void OnClick(const platform::ui::PointerEvent&) override { OnClick(); }
  // Takes the name "rank_suit" ("a" as the rank reads "1"); an empty name, or one without "_",
  // changes nothing.
  void createInfo(std::string_view name);
  bool sosanh(std::string_view name) const { return tenbai == name; }
  void setActive(bool on);
  void setActiveBorder(bool on);
  // Hiding the mask also clears DaSang.
  void setActiveMask(bool on);
  // Dimmed, unless lit.
  void mobaidi();
  void sangbai();
  void DeptLaBaiDau();
  void DeptLaBaiHai();
  void setUIPos(Vec3 v);
  void setPosUI(Vec3 v) { setUIPos(v); }
  void removeUI();

 private:
  void PlayPosition(bool forward);
};

class PhongToQuanbai : public platform::engine::Component {
 public:
  void ClickQuanBai() {}
  void ClickQuanBai2() {}
  void ClickQuanBai3() {}
};

class Rut1QuanBai : public platform::engine::Component {
 public:
  bool Active = false;
  void OnClick() {}
};

}  // namespace games::chan
