/*
 * Static calls act on one box, found through a slot in the current AppContext; with no box named
 * they log a warning and do nothing. MessageBoxHost::Show turns a request into a run of these
 * calls: actions, open, text, captions. The button handlers take the stored action out of the box,
 * hide it, and only then run the action.
 */
#include "table/social/panel_info.h"

#include <utility>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/config/client_config.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session_hooks.h"
#include "core/trace.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace table {
namespace {

constexpr const char* kTag = "Panel_Info";
// The message box's own support page when the configuration names none.
constexpr const char* kFixedSupportLink = "fb-messenger://user-thread/5";

struct BoxSlot {
  platform::engine::Ref<Panel_Info> box;
};

BoxSlot& Slot() { return core::AppContext::Current().Get<BoxSlot>(); }

// `operation` goes only into the warning, so the log names the call that was dropped. The result
// may be null and callers must test it.
Panel_Info* Box(const char* operation) {
  Panel_Info* box = Slot().box.get();
  if (!box) platform::LogWarning(kTag, std::string("no message box; ") + operation + " skipped");
  return box;
}

void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

Panel_Info* Panel_Info::Instance() { return Slot().box.get(); }

void Panel_Info::SetInstance(Panel_Info* box) { Slot().box = box; }

void Panel_Info::ThietLapNutOK(EndClickOk action) {
  if (auto* box = Box("ThietLapNutOK")) box->endClickOk = std::move(action);
}

void Panel_Info::ThietLapNutCancel(EndClickCancel action) {
  if (auto* box = Box("ThietLapNutCancel")) box->endClickCancel = std::move(action);
}

void Panel_Info::ThietLapThongTin(const std::string& text, const std::string& title,
                                  bool show_close, platform::ui::Pivot pivot) {
  if (auto* box = Box("ThietLapThongTin")) box->Fill(text, title, show_close, pivot);
}

// Puts the buttons back to the plain OK and Cancel layout on every call, so SetMessenger(true)
// holds only when called after it. Captions and actions are left as they are.
void Panel_Info::Fill(const std::string& text, const std::string& title, bool show_close,
                      platform::ui::Pivot pivot) {
  SetActive(btnX, show_close);
  if (LbHeader) LbHeader->set_text(title);
  if (lblContent) {
    lblContent->set_pivot(pivot);
    lblContent->object().SetActive(true);
    lblContent->set_text(text);
  }
  SetActive(ButtonOK, true);
  SetActive(ButtonMessenger, false);
  if (ButtonOK) ButtonOK->set_local_position({170, -190, 0});
  if (ButtonCancel) {
    ButtonCancel->set_local_position({-170, -190, 0});
    ButtonCancel->SetActive(true);
  }
  core::Trace::Write(core::TraceKind::kMessageBox, title + " | " + text);
}

void Panel_Info::SetLableOK(const std::string& text) {
  if (auto* box = Box("SetLableOK"); box && box->lblbtnOK) box->lblbtnOK->set_text(text);
}

void Panel_Info::SetLableCancel(const std::string& text) {
  if (auto* box = Box("SetLableCancel"); box && box->lblbtnCancel) {
    box->lblbtnCancel->set_text(text);
  }
}

void Panel_Info::SetMessenger(bool on) {
  if (auto* box = Box("SetMessenger")) {
    SetActive(box->ButtonMessenger, on);
    // Cancel and the messenger button share the spot (-170, -190), so just one of them is shown.
    SetActive(box->ButtonCancel, !on);
  }
}

void Panel_Info::Open() { object().SetActive(true); }

bool Panel_Info::visible() const { return object().active_in_hierarchy(); }

void Panel_Info::Hide() {
  object().SetActive(false);
  // Hiding forgets both actions (OnDisable); this covers a box that was never shown, too.
  endClickOk = nullptr;
  endClickCancel = nullptr;
}

void Panel_Info::OnDisable() {
  endClickOk = nullptr;
  endClickCancel = nullptr;
}

void Panel_Info::clickOk() {
  // Taken out before Hide, which clears both fields. Running it last lets the action open the box
  // again without Hide wiping the new state.
  EndClickOk action = std::exchange(endClickOk, nullptr);
  Hide();
  if (action) action();
}

void Panel_Info::clickCancel() {
  // Hide also drops the OK action, which then never runs.
  EndClickCancel action = std::exchange(endClickCancel, nullptr);
  Hide();
  if (action) action();
}

void Panel_Info::ClickTat() { Hide(); }

void Panel_Info::Messenger() {
  auto& hooks = core::SessionHooks::Instance();
  // An unset hook counts as false, and SupportPageId is asked for the non-pro page.
  const bool pro = hooks.support_pro_condition && hooks.support_pro_condition();
  const auto& config = core::LopLuuTruChung::getInst().clientConfig;
  core::AppServices::OpenUrl(core::SupportChatLink(config.SupportPageId(pro), kFixedSupportLink));
}

void MessageBoxHost::Show(core::MessageBoxRequest request) {
  Panel_Info* box = Panel_Info::Instance();
  if (!box) {
    // Neither of the request's actions runs in this case.
    platform::LogWarning(kTag, "no message box; dialog \"" + request.title + "\" dropped");
    return;
  }
  // A request that comes while the box is open replaces the one on show: the earlier actions are
  // overwritten without being run.
  Panel_Info::ThietLapNutOK(std::move(request.on_ok));
  Panel_Info::ThietLapNutCancel(std::move(request.on_cancel));
  box->Open();
  Panel_Info::ThietLapThongTin(request.text, request.title, request.show_close,
                               platform::ui::Pivot::kCenter);
  Panel_Info::SetLableCancel(request.cancel_label);
  Panel_Info::SetLableOK(request.ok_label);
}

}  // namespace table
