/*
 * Fills and opens a help popup that serves as rules page or top-up guide, plus a plain guide panel
 * that only closes. For rules, ThietLapNoiDungLuatChoi sets the title, reloads the shared list
 * through DocLuatChoi, looks up the game's text and then activates the object. The list lives in
 * the application context, so what one instance reads the others see too.
 */
#include "lobby/notices/popup_luat_choi_game.h"

#include "core/app_context.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/panel.h"
#include "table/card/class_thiet_lap_game.h"

namespace lobby {
namespace {

constexpr std::string_view kTag = "Popup_LuatChoiGame";

// The context finds its entries by type, so this wrapper gives the rules a slot of their own.
struct RulesSlot {
  notices::ListLuatChoi rules;
};

// The title's game name: the layout table's, else the lobby's generic name.
std::string DisplayName(core::EnumGameId game) {
  const std::string& name = table::Class_ThietLapGame::GameName(game);
  return name.empty() ? platform::ui::Localize("TenGameChung") : name;
}

}  // namespace

notices::ListLuatChoi& Popup_LuatChoiGame::VietLanguages() {
  return core::AppContext::Current().Get<RulesSlot>().rules;
}

void Popup_LuatChoiGame::DocLuatChoi() {
  const auto text = world().resources().Text(kRulesResource);
  if (!text) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "no rules", "no rules resource");
    return;
  }
  auto parsed = platform::services::ReadJson<notices::ListLuatChoi>(*text);
  if (!parsed) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "bad rules",
                      "rules resource does not read: " + parsed.error().ToString());
    return;
  }
  // Replaces the whole list at once, and only after both checks have passed; nothing is merged
  // with the earlier rules.
  VietLanguages() = std::move(parsed.value());
}

std::string Popup_LuatChoiGame::LayNoiDungLuatChoi(std::string_view key) {
  return notices::LayNoiDungLuatChoi(VietLanguages(), key);
}

void Popup_LuatChoiGame::ThietLapNoiDungLuatChoi(core::EnumGameId game) {
  if (lblTieuDe) {
    lblTieuDe->set_text(platform::ui::LocalizeFormat("tieudeluatchoi", {DisplayName(game)}));
  }
  // Has to come before the lookup below, which reads the shared list. It runs at each opening, and
  // if it fails the text comes from the rules read earlier.
  DocLuatChoi();
  if (lblContent) lblContent->set_text(LayNoiDungLuatChoi(notices::KeyGame(game)));
  // The popup is reused, so position, clip offset and scroll state go back to the start; otherwise
  // a new text could open at the place where the last one was left.
  if (scrool) {
    scrool->set_local_position({0, 0, 0});
    if (auto* panel = scrool->GetComponent<platform::ui::Panel>()) panel->clip_offset = {0, 0};
    if (auto* scroll = scrool->GetComponent<platform::ui::ScrollView>()) scroll->ResetPosition();
  }
  object().SetActive(true);
}

// Turns the component into the top-up guide: ContentHDNap is shown in place of ContentTB. OpenTB
// later shows ContentTB without hiding ContentHDNap.
void Popup_LuatChoiGame::ClickHDNapXuQuaSim() {
  if (lblTieuDe) lblTieuDe->set_text("HƯỚNG DẪN");
  if (ContentHDNap) ContentHDNap->SetActive(true);
  if (ContentTB) ContentTB->SetActive(false);
}

void Popup_LuatChoiGame::OpenTB() {
  if (ContentTB) ContentTB->SetActive(true);
}

// Closes the guide first, even when there is no lobby or top bar to open the top-up screen.
void Popup_LuatChoiGame::ClickNapLanDau() {
  ClickDong();
  if (Panel_Controller* lobby = Panel_Controller::Instance(); lobby && lobby->panelThanhMenu) {
    lobby->panelThanhMenu->ClickNapThe();
  }
}

void Popup_LuatChoiGame::ClickDong() { object().SetActive(false); }

void Popup_LuatChoiGame::OnDisable() { world().resources().UnloadUnused(); }

void Panel_HuongDanGame::ClickDong() { object().SetActive(false); }

void Panel_HuongDanGame::OnDisable() { world().resources().UnloadUnused(); }

}  // namespace lobby
