#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/enums.h"
#include "core/ui/panel_loading.h"
#include "core/ui/panel_toast.h"
#include "net/dispatch/lobby_handler.h"
#include "net/protocol_enums.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "table/social/panel_info.h"

namespace lobby {

using net::LoaiQuangCao;

// What the overlay asks of the lucky wheel (a mini-game above the lobby), when the lobby
// controller exists and the wheel is open. Empty hooks mean "no wheel".
struct OverlayHooks {
  std::function<bool()> lucky_wheel_open;     // the lobby controller exists and its wheel is open
  std::function<void()> wheel_continue_auto;  // Game_VQMM.CheckAutoSauXemQC
  std::function<void()> wheel_refresh_gold;   // Game_VQMM.CapNhatLaiSoGold
  std::function<void()> wheel_refresh_spins;  // Game_VQMM.CapNhatLaiSoLuot

  static OverlayHooks& Instance();
};

// The cross-scene overlay: the layer of shared widgets drawn over every scene — the message box,
// the toast, the loading indicator, the scene-change screen with its progress bar, the website
// labels and the coin-receiving animation. It changes scenes (ChuyenMan), credits rewards with
// the coin animation and names a game for one server message. One overlay lives for the whole
// run: it survives scene loads, so the overlay that started a scene change still runs when the
// change completes. When it wakes it installs itself as core's message box, toast, loading
// indicator and scene changer, and as the dispatcher's overlay.
class PanelGlobal_Controller : public platform::engine::Component,
                               public net::IPanelGlobal_Controller {
 public:
  static constexpr float kHideAfterLoadSeconds = 1.0f;
  static constexpr float kCoinSeconds = 3.5f;

  platform::engine::Ref<table::Panel_Info> panelPopup;
  platform::engine::Ref<core::Panel_Toast> panelPopupToast;
  platform::engine::Ref<core::Panel_Loading> panelLoading;
  platform::engine::Ref<platform::engine::Object> loadingChangeScene;
  platform::engine::Ref<platform::ui::ProgressBar> progressChangescene;
  platform::engine::Ref<platform::ui::Label> lblwebsitemankhoidong;  // may be absent
  platform::engine::Ref<platform::ui::Label> lblwebsite;
  platform::engine::Ref<platform::ui::Label> lblphantram;
  platform::engine::Ref<platform::ui::SkeletalAnimation> AniNhanTien;

  // The overlay, or null.
  static PanelGlobal_Controller* Instance();

  float phanTramTai = 0;       // last load percentage shown (0..100)
  bool dangChuyenMan = false;  // a scene change was started and its screen is still up
  std::int64_t giaTriChoCong = 0;
  // Honour rewards waiting for the coins to land, added to the balance then.
  std::int64_t thuongChoCong = 0;

  // Shows or hides the loading indicator's whole widget tree.
  void Active_PanelLoading(bool on);
  bool loading_visible() const;
  bool message_box_visible() const;
  // Changes to `scene` behind the scene-change screen, which stays up 1 s after the new scene is
  // in place.
  void ChuyenMan(const std::string& scene);
  void AnHetCacBang() {}
  // Shows or hides the website labels from the client configuration.
  void ThietLapLaiConfig();
  // Credits `amount` (when above 0) with the coin animation.
  void SetNhanThuongVinhDanh(std::int64_t amount);
  void ChayHieuUngNhanTien();
  // Announces the reward of a watched advertisement; OK applies it.
  void NhanThuongQuangCao(LoaiQuangCao kind, std::int64_t amount, std::int64_t newValue) override;
  void CapNhatLuotQuayQuangCao();
  static std::string EnumToStringGame(core::EnumGameId game);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::engine::Routine TaiManAsync(std::string scene);
  platform::engine::Routine AnLoadingChuyenMan();
  platform::engine::Routine CongTienSauHieuUng();
  void InstallHooks();
  void SetWebsite(const platform::engine::Ref<platform::ui::Label>& label, bool on,
                  const std::string& text);
  // The common website line is on by the configuration but kept off while a table is shown,
  // where it would lie under the player's hand.
  void WebsiteOffTheTables();

  std::shared_ptr<platform::engine::SceneLoad> load_;
  platform::engine::RoutineHandle hide_routine_;
  platform::engine::RoutineHandle coin_routine_;
  bool website_on_ = false;
};

// The overlay's template "PanelGlobal": every widget above, the message box, the toast and the
// loading indicator included, all hidden.
void RegisterPanelGlobalTemplate(platform::engine::Resources& resources);

}  // namespace lobby
