/*
 * Runs the overlay that outlives scene changes: loading indicator, message box, scene-change
 * screen, website line and reward animation. Awake publishes the instance and installs hooks
 * through which core and network code reach it. A scene change runs from ChuyenMan through the
 * TaiManAsync routine, while Update watches for the end of the load and starts the delayed hide.
 * Rewards are parked in thuongChoCong or giaTriChoCong and reach the player's balance only when
 * the coin routine ends.
 */
#include "lobby/shell/panel_global_controller.h"

#include <cmath>
#include <utility>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/checked_math.h"
#include "core/session/loading_waits.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "core/tool_format.h"
#include "core/ui/main_appilication.h"
#include "core/ui/panel_khoi_dong.h"
#include "core/ui/sounds_manager.h"
#include "core/ui_hooks.h"
#include "net/connection_hooks.h"
#include "net/dispatch/dispatch_targets.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/services/storage/preferences.h"

namespace lobby {
namespace {

// Held in the current AppContext, so the live overlay belongs to a context and not to the process.
struct OverlaySlot {
  platform::engine::Ref<PanelGlobal_Controller> instance;
};

OverlaySlot& Slot() { return core::AppContext::Current().Get<OverlaySlot>(); }

// Calling an empty std::function throws, so hooks nobody installed are skipped here.
void CallIf(const std::function<void()>& hook) {
  if (hook) hook();
}

// Counts as closed when no hook is installed to answer.
bool WheelOpen() {
  auto& hooks = OverlayHooks::Instance();
  return hooks.lucky_wheel_open && hooks.lucky_wheel_open();
}

}  // namespace

OverlayHooks& OverlayHooks::Instance() { return core::AppContext::Current().Get<OverlayHooks>(); }

PanelGlobal_Controller* PanelGlobal_Controller::Instance() { return Slot().instance.get(); }

void PanelGlobal_Controller::Awake() {
  Slot().instance = this;
  // Only a root object is marked; an overlay placed under a parent is left to that parent's
  // lifetime.
  if (!object().parent()) world().MarkSurvivesSceneLoad(object());
  table::Panel_Info::SetInstance(panelPopup.get());
  InstallHooks();
}

// The lambdas capture nothing and look up Instance() on each call. Once the overlay is gone they
// do nothing or answer false, which is why OnDestroy leaves them installed and undoes only the
// dispatch target, the popup instance, the message box and the toast.
void PanelGlobal_Controller::InstallHooks() {
  net::DispatchTargets::Current().overlay = this;
  auto& ui = core::UiHooks::Instance();
  ui.message_box = std::make_shared<table::MessageBoxHost>();
  ui.toast = std::make_shared<core::ToastSink>(panelPopupToast);

  auto& session = core::SessionHooks::Instance();
  session.show_loading = [](bool on) {
    if (auto* overlay = Instance()) overlay->Active_PanelLoading(on);
  };
  session.change_scene = [](const std::string& scene) {
    if (auto* overlay = Instance()) overlay->ChuyenMan(scene);
  };
  session.reapply_overlay_config = [] {
    if (auto* overlay = Instance()) overlay->ThietLapLaiConfig();
  };

  // The connections write the loading indicator's status line and hide the message box.
  auto& connection = net::ConnectionHooks::Current();
  connection.loading_status_visible = [](bool on) {
    auto* overlay = Instance();
    if (!overlay || !overlay->panelLoading || !overlay->panelLoading->lblReconnect) return;
    overlay->panelLoading->lblReconnect->object().SetActive(on);
  };
  connection.loading_status_text = [](const std::string& text) {
    auto* overlay = Instance();
    if (!overlay || !overlay->panelLoading || !overlay->panelLoading->lblReconnect) return;
    overlay->panelLoading->lblReconnect->set_text(text);
  };
  connection.hide_message_box = [] {
    auto* overlay = Instance();
    if (overlay && overlay->panelPopup) overlay->panelPopup->ClickTat();
  };

  auto& startup = core::StartupHooks::Instance();
  startup.loading_visible = [] {
    auto* overlay = Instance();
    return overlay && overlay->loading_visible();
  };
  startup.message_box_visible = [] {
    auto* overlay = Instance();
    return overlay && overlay->message_box_visible();
  };
}

void PanelGlobal_Controller::OnDestroy() {
  auto& slot = Slot();
  // If a later overlay has taken the slot in its Awake, the registrations are now that one's and
  // must survive this destruction.
  if (slot.instance.get() != this) return;
  slot.instance.reset();
  net::IPanelGlobal_Controller* self = this;
  net::DispatchTargets::Unregister(net::DispatchTargets::Current().overlay, self);
  if (table::Panel_Info::Instance() == panelPopup.get()) table::Panel_Info::SetInstance(nullptr);
  auto& ui = core::UiHooks::Instance();
  ui.message_box.reset();
  ui.toast.reset();
}

// Both website lines start hidden and website_on_ is false, so Update can't bring the common line
// back before ThietLapLaiConfig has read a configuration.
void PanelGlobal_Controller::OnEnable() {
  core::LopLuuTruChung::getInst().XoaConfigDaLuu();
  SetWebsite(lblwebsitemankhoidong, false, {});
  SetWebsite(lblwebsite, false, {});
  website_on_ = false;
}

void PanelGlobal_Controller::SetWebsite(const platform::engine::Ref<platform::ui::Label>& label,
                                        bool on, const std::string& text) {
  if (!label) return;
  label->object().SetActive(on);
  // Empty text keeps what the label already says, so callers can hide a line without wiping it.
  if (!text.empty()) label->set_text(text);
}

// Without the switches in the configuration, both lines are turned off and their text stays as it
// was.
void PanelGlobal_Controller::ThietLapLaiConfig() {
  const auto& config = core::LopLuuTruChung::getInst().clientConfig;
  const bool has_switches = config.BattatKhoiDongGame.has_value();
  const bool on = has_switches && config.BattatKhoiDongGame->BatTatWebsite;
  const std::string text = has_switches ? config.Website : std::string();
  // The start screen's line belongs to the start screen only; elsewhere the common one shows.
  SetWebsite(lblwebsitemankhoidong, on && world().active_scene() == core::Panel_KhoiDong::kBootScene,
             text);
  SetWebsite(lblwebsite, on, text);
  website_on_ = on;
  // Applied at once, since the line just switched on may have to be hidden again because a table
  // is showing.
  WebsiteOffTheTables();
}

// Runs every frame from Update and does nothing while the configuration keeps the line off, so it
// can't override that switch.
void PanelGlobal_Controller::WebsiteOffTheTables() {
  if (!lblwebsite || !website_on_) return;
  bool at_table = false;
  if (net::IPanel_Controller* lobby = net::DispatchTargets::Current().lobby) {
    // The table bar is a component of the lobby's scene: shown while a table is.
    const auto* hud = dynamic_cast<const platform::engine::Component*>(lobby->banChoi_TongQuan());
    at_table = hud && hud->object().active_in_hierarchy();
  }
  // Visible and at_table being equal means the state is wrong either way: shown at a table, or
  // hidden away from one. Only then is the label touched.
  if (lblwebsite->object().active_self() == at_table) lblwebsite->object().SetActive(!at_table);
}

void PanelGlobal_Controller::Active_PanelLoading(bool on) {
  if (panelLoading) panelLoading->object().SetActive(on);
}

bool PanelGlobal_Controller::loading_visible() const {
  return panelLoading && panelLoading->object().active_in_hierarchy();
}

bool PanelGlobal_Controller::message_box_visible() const {
  return panelPopup && panelPopup->visible();
}

void PanelGlobal_Controller::ChuyenMan(const std::string& scene) {
  if (loadingChangeScene) loadingChangeScene->SetActive(true);
  if (scene != core::Panel_KhoiDong::kBootScene) SetWebsite(lblwebsitemankhoidong, false, {});
  dangChuyenMan = true;
  // A change started while the screen is still counting down its last second starts over.
  hide_routine_.Stop();
  StartRoutine(TaiManAsync(scene));
}

// The scene name is taken by value because the coroutine can outlive the caller's string. The bar
// starts from the percentage left in phanTramTai by the previous load.
platform::engine::Routine PanelGlobal_Controller::TaiManAsync(std::string scene) {
  if (progressChangescene) progressChangescene->set_value(phanTramTai / 100.0f);
  auto load = world().LoadSceneAsync(std::move(scene));
  load_ = load;
  while (!load->done) {
    // Truncated for the label only: progress 0.456 shows as 45% while the bar gets 0.456.
    phanTramTai = std::trunc(load->progress * 100.0f);
    if (progressChangescene) progressChangescene->set_value(load->progress);
    if (lblphantram) lblphantram->set_text(std::to_string(static_cast<int>(phanTramTai)) + "%");
    co_await platform::engine::NextFrame();
  }
}

// Starts the hide countdown once per change: dangChuyenMan stays true until the countdown ends,
// and the running() check keeps later frames from starting a second one.
void PanelGlobal_Controller::Update() {
  WebsiteOffTheTables();
  const bool loading = load_ && !load_->done;
  if (!dangChuyenMan || loading || hide_routine_.running()) return;
  hide_routine_ = StartRoutine(AnLoadingChuyenMan());
}

platform::engine::Routine PanelGlobal_Controller::AnLoadingChuyenMan() {
  co_await platform::engine::Wait(kHideAfterLoadSeconds);
  if (loadingChangeScene) loadingChangeScene->SetActive(false);
  dangChuyenMan = false;
}

void PanelGlobal_Controller::SetNhanThuongVinhDanh(std::int64_t amount) {
  if (amount <= 0) return;
  // Added when the coins land, to the balance of that moment: gold that changed meanwhile stays.
  thuongChoCong = core::SaturatingAdd(thuongChoCong, amount);
  ChayHieuUngNhanTien();
}

void PanelGlobal_Controller::ChayHieuUngNhanTien() {
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->NhacNhanThuong, 1, 1);
  }
  if (AniNhanTien) {
    AniNhanTien->object().SetActive(true);
    AniNhanTien->Initialize(true);
  }
  // Restarting the wait doesn't lose a reward, because the pending amount is in the member and not
  // in the stopped routine.
  coin_routine_.Stop();
  coin_routine_ = StartRoutine(CongTienSauHieuUng());
}

platform::engine::Routine PanelGlobal_Controller::CongTienSauHieuUng() {
  co_await platform::engine::Wait(kCoinSeconds);
  if (AniNhanTien) AniNhanTien->object().SetActive(false);
  core::UserInfor& user = core::UserInfor::getInst();
  // A pending amount is added to the current balance, and the exchange zeroes it so it is paid
  // once. With nothing pending, the balance is replaced by the total that NhanThuongQuangCao
  // stored.
  if (thuongChoCong != 0) {
    user.ThietLapTien(core::SaturatingAdd(user.SoTien, std::exchange(thuongChoCong, 0)));
  } else {
    user.ThietLapTien(giaTriChoCong);
  }
  if (WheelOpen()) {
    auto& hooks = OverlayHooks::Instance();
    CallIf(hooks.wheel_continue_auto);
    CallIf(hooks.wheel_refresh_gold);
  }
}

// Here newValue is the resulting total and amount serves only the message: with amount 200 and
// newValue 1200, the balance is set to 1200. Clearing thuongChoCong selects that replacing branch
// in CongTienSauHieuUng. Nothing is applied until the player presses OK.
void PanelGlobal_Controller::NhanThuongQuangCao(LoaiQuangCao kind, std::int64_t amount,
                                                std::int64_t newValue) {
  giaTriChoCong = newValue;
  thuongChoCong = 0;
  const bool spins = kind == LoaiQuangCao::VQMMMienPhi;
  // The box may be answered after the overlay is destroyed, so the callback holds a Ref and tests
  // it instead of using a raw this.
  platform::engine::Ref<PanelGlobal_Controller> self(this);
  table::Panel_Info::ThietLapNutOK([self, spins] {
    if (!self) return;
    if (spins) {
      self->CapNhatLuotQuayQuangCao();
    } else {
      self->ChayHieuUngNhanTien();
    }
  });
  table::Panel_Info::ThietLapNutCancel(nullptr);
  core::LoadingWaits::Instance().EndAll("a box to answer");
  if (panelPopup) panelPopup->Open();
  const std::string amount_text = core::Tool_Format::Format_TienPhay(amount);
  const std::string text = spins ? "Bạn nhận được thêm" + amount_text + " lượt VQMM"
                                 : "Bạn nhận được " + amount_text + " Xu";
  table::Panel_Info::ThietLapThongTin(text, platform::ui::Localize("thongbao"), false,
                                      platform::ui::Pivot::kCenter);
  table::Panel_Info::SetLableOK(platform::ui::Localize("dongy"));
  if (panelPopup) {
    if (panelPopup->ButtonOK) panelPopup->ButtonOK->set_local_position({0, -190, 0});
    if (panelPopup->ButtonCancel) panelPopup->ButtonCancel->SetActive(false);
  }
}

// Spins skip the coin animation: the stored total replaces the count at once, and an open wheel is
// told to refresh and then continue.
void PanelGlobal_Controller::CapNhatLuotQuayQuangCao() {
  core::UserInfor::getInst().SoLuotVQMM = static_cast<std::int32_t>(giaTriChoCong);
  if (WheelOpen()) {
    auto& hooks = OverlayHooks::Instance();
    CallIf(hooks.wheel_refresh_spins);
    CallIf(hooks.wheel_continue_auto);
  }
}

// Ids are matched by number, so 28 gives "Mậu binh"; an id with no case of its own gets the
// default name.
std::string PanelGlobal_Controller::EnumToStringGame(core::EnumGameId game) {
  switch (static_cast<int>(game)) {
    case 1:
      return "Tiến lên";
    case 2:
      return "poker";
    case 7:
      return "Liêng";
    case 9:
      return "Sâm lốc";
    case 11:
      return "Xì tố";
    case 23:
      return "Ba cây";
    case 28:
      return "Mậu binh";
    default:
      return "Xóc đĩa";
  }
}

}  // namespace lobby
