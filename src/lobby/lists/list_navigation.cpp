/*
 * Forwards the lists' screen requests to the operations bound in the current AppContext. The void
 * requests share one helper that tests the binding before calling it; the popup getter does its
 * own test, because it has to hand a value back.
 */
#include "lobby/lists/list_navigation.h"

#include <string>
#include <string_view>

#include "core/app_context.h"
#include "core/session_hooks.h"
#include "platform/engine/log.h"

namespace lobby {
namespace {

// Calling an empty std::function throws std::bad_function_call, so the binding is tested first.
// `name` is both part of the log message and the key given to LogOnce.
template <typename Fn, typename... Args>
void Call(const Fn& fn, std::string_view name, Args... args) {
  if (fn) {
    fn(args...);
    return;
  }
  platform::LogOnce(platform::LogLevel::kWarning, "lists", name,
                    std::string("navigation ") + std::string(name) + " not bound; skipped");
}

}  // namespace

ListNavigation& ListNavigation::Instance() {
  return core::AppContext::Current().Get<ListNavigation>();
}

void ListNavigation::ShowMenu(bool on) { Call(Instance().show_menu, "show_menu", on); }
void ListNavigation::MenuLayout(bool lobby_layout) {
  Call(Instance().menu_layout, "menu_layout", lobby_layout);
}
void ListNavigation::ShowGameList(bool on) {
  Call(Instance().show_game_list, "show_game_list", on);
}
void ListNavigation::ShowBetList(bool on) { Call(Instance().show_bet_list, "show_bet_list", on); }
void ListNavigation::ShowCreateTable(bool on) {
  Call(Instance().show_create_table, "show_create_table", on);
}

Panel_TaoBan* ListNavigation::CreateTablePanel() {
  const auto& fn = Instance().create_table_panel;
  if (!fn) {
    platform::LogOnce(platform::LogLevel::kWarning, "lists", "create_table_panel",
                      "navigation create_table_panel not bound; skipped");
    // Null means there is no popup to fill; ClickTaoBan tests for it before SetContent.
    return nullptr;
  }
  return fn();
}

}  // namespace lobby
