#pragma once

// The lobby controller's screen operations that the game, bet-level and table lists and the
// table-creation popup call. The controller binds them when the lobby scene comes up (see
// InstallListNavigation); tests bind recorders. An unbound call is logged once and skipped, so a
// list never depends on the controller being there.

#include <functional>

namespace lobby {

class Panel_TaoBan;

struct ListNavigation {
  std::function<void(bool)> show_menu;          // the menu bars (HienAnMenu)
  std::function<void(bool)> menu_layout;        // top bar: true lobby layout, false table list
  std::function<void(bool)> show_game_list;     // HienAnDSGame
  std::function<void(bool)> show_bet_list;      // activeListBoard (records screen 2)
  std::function<void(bool)> show_create_table;  // activeTaoBan (records screen 22)
  std::function<Panel_TaoBan*()> create_table_panel;  // the lobby's table-creation popup

  // The navigation of the current AppContext.
  static ListNavigation& Instance();

  // Each call runs the bound operation, or logs once that it is not bound.
  static void ShowMenu(bool on);
  static void MenuLayout(bool lobby_layout);
  static void ShowGameList(bool on);
  static void ShowBetList(bool on);
  static void ShowCreateTable(bool on);
  static Panel_TaoBan* CreateTablePanel();
};

}  // namespace lobby
