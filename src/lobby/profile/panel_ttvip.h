#pragma once

// The VIP panel (the player's class and its benefits, and the rebate history) and the level-up
// popup (a new level or an honour title, with an optional gold reward the player collects). Both
// are built by the lobby from a server reply and destroyed once hidden.

#include <cstdint>
#include <string_view>

#include "core/session/lop_luu_tru_chung.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class Panel_TTVIP : public platform::engine::Component, public net::IPanel_TTVIP {
 public:
  static constexpr std::string_view kTemplate = "Popup_TTVIP";
  static constexpr std::string_view kRowTemplate = "ItemHoanPhe";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::engine::Object> panelTTVIP;
  Ref<platform::engine::Object> panelHoanPhe;
  Ref<platform::ui::Label> lblTitle;
  Ref<platform::ui::Label> lblLoaiVIP;
  Ref<platform::ui::Label> lblUngXuMax;
  Ref<platform::ui::Label> lblSoTheDoiMax;
  Ref<platform::ui::Label> lblHoanPhe;
  Ref<platform::engine::Object> ListHoanPhe;

  void ThietLapThongTinVIP(const net::OperationResponse& r) override;
  void SetTTHoanPhe(const net::OperationResponse& r) override;
  // The benefits view when true, the history when false.
  void ChuyenTabVIP(bool benefits);

  // --- Buttons ---
  void ClickXemHoanPhe();
  void ClickQuayLaiTT();
  void ClickClose();

 protected:
  void OnDisable() override;
};

class Panel_LevelUp : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "Popup_LevelUp";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::Label> lblLevel;
  Ref<platform::ui::Label> lbltenlevel;
  Ref<platform::ui::Label> lblSoXu;
  Ref<platform::ui::Label> lblNut;
  Ref<platform::engine::Object> gohdlenlvel;
  Ref<platform::ui::Sprite> sprPhuongTien;
  int64_t soXuThuong = 0;

  // Fills the popup from an honour reply; its visibility is the caller's. False (logged) for a
  // reply without its kind or level, which announces nothing.
  bool SetContent(const core::ServerReply& reply);
  // Hides the popup; the overlay's coins add a positive reward once they land.
  void ClickNhanThuong();
};

}  // namespace lobby
