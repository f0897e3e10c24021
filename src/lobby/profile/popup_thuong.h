#pragma once

// Two reward popups of the lobby: the login reward, collected with one tap (the gold is added
// 2.5 s later and the notice chain goes on), and the reward chest, opened on request, whose three
// rewards fly one after the other to the collect mark before they are added. The lobby controller
// builds them; each is destroyed once hidden.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class Popup_ThuongDangNhap : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "Popup_NhanThuongDN";
  static constexpr double kCollectSeconds = 2.5;
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::Label> lblgold;
  Ref<platform::engine::Object> Mask;
  Ref<platform::engine::Object> Content;  // every widget of the popup but the mask
  Ref<platform::ui::TweenScale> tc;
  Ref<platform::ui::TweenPosition> tp;

  void ThietLapNoiDungThuong(int64_t amount);
  void ClickMask();

 protected:
  void OnDisable() override;

 private:
  platform::engine::Routine ChayHieuUngThuongDangNhap();
  // Adds the reward to the balance and refreshes the top bar, once.
  void CongThuong();

  bool tapped_ = false;
  bool credited_ = false;
};

class Popup_MoRuongThuong : public platform::engine::Component, public net::IPopup_MoRuongThuong {
 public:
  static constexpr std::string_view kTemplate = "Popup_MoRuongThuong";
  static constexpr std::string_view kOpenClip = "MoRuongThuongAnim";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::SkeletalAnimation> aniRuong;
  Ref<platform::ui::SkeletalAnimation> aniNhan;
  Ref<platform::engine::Object> Content;
  Ref<platform::ui::ClipAnimation> clip;
  std::array<Ref<platform::engine::Object>, 3> goItems;
  std::array<Ref<platform::ui::Sprite>, 3> sprItems;
  std::array<Ref<platform::ui::Label>, 3> lblItemsName;
  std::array<Ref<platform::ui::TweenPosition>, 3> paths;  // each item's flight
  Ref<platform::engine::Object> btnClaim;
  int32_t idHom = 0;
  std::vector<int64_t> dsLoaiThuong;
  std::vector<int64_t> dsGiaTriThuong;

  void SetRuong(int32_t id);
  void ClickMoRuong();
  void MoRuongResponse(const net::OperationResponse& r) override;
  void ClickClaim();
  // Raised by the opening clip, and by the items' flights as each one lands.
  void ChayNhac();
  void ChayItem2();
  void ChayItem3();
  void CongThuong();
  void Close();

  bool waiting() const { return waiting_; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Bay(size_t item);
  // Adds every reward of the reply, in order, once.
  void CongTatCa();

  bool waiting_ = false;
  bool granted_ = false;
  bool credited_ = false;
};

}  // namespace lobby
