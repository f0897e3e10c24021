#pragma once

// The game list, the lobby's first panel: one tile per card game of the server's game list (only
// the games the lobby offers), and the server's notice ticker. A tile asks the server to enter
// its game.

#include <string>
#include <vector>

#include "core/enums.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"

namespace lobby {

// A tile of the game list.
class ItemGame : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "ItemGame";

  platform::engine::Ref<platform::ui::Label> lblTenGame;
  platform::engine::Ref<platform::ui::Sprite> spGame;
  platform::engine::Ref<platform::ui::SkeletalAnimation>
      SkeletonGame;  // plays the game's animation
  core::EnumGameId idgame = core::EnumGameId::Lobby;
  core::TrangThaiGame trangthaigame = core::TrangThaiGame::Mo;
  std::string link;

  void SetContent(core::EnumGameId id, core::TrangThaiGame state, std::string url, bool is_new);
  void ClickItem();
};

class Panel_DSGame : public platform::engine::Component, public net::IPanel_DSGame {
 public:
  // The most server notice lines the ticker runs (the rest is left out, logged).
  static constexpr size_t kMaxTickerLines = 20;
  platform::engine::Ref<platform::engine::Object> ListGame;  // the tiles' parent, with the grid
  platform::engine::Ref<platform::engine::Object> Notify;
  platform::engine::Ref<platform::engine::Object> backgroundnoti;
  platform::engine::Ref<platform::ui::Label> lblNotify;
  // The strip of mini-game buttons (the dice game, the lucky wheel, then one button per game that
  // has a table here but no tile), moved by the slider.
  platform::engine::Ref<platform::engine::Object> MenuGame;
  platform::engine::Ref<platform::ui::Slider> progrMiniGame;
  bool tiles_built = false;
  static constexpr float kStripStep = 70;
  static constexpr float kStripHeight = 380;

  // The strip's button name of a game: "btnGame" and the game's id name without its "G"
  // ("btnGamePhom").
  static std::string StripButtonName(core::EnumGameId game);
  // The games with a board but no tile, in the board registry's order.
  static std::vector<core::EnumGameId> StripGames();

  // The card games that get a tile: 1, 2, 3, 7, 9, 11, 23 and 28.
  static bool KiemTraGameHienThi(core::EnumGameId game);
  // A game the lobby offers: one with a tile that the server's game list, when one came, holds.
  static bool LobbyOffers(core::EnumGameId game);
  // The name shown on a tile.
  static std::string TenGame(core::EnumGameId game);

  void ThietLapDSTroChoi() override;
  void ThietLapNDThongBaoTuSV(const std::vector<std::string>& lines) override;
  void CapNhatTrangThaiRuong(const net::OperationResponse&) override {}
  // Hands the top lists on to the strip of top players.
  void SetDSTop(const net::OperationResponse& r) override;
  // One text scrolling upwards through the ticker.
  void SetNotify(const std::string& text);

  // --- Buttons ---
  void ClickPhai();
  void ClickTrai();
  void ClickVQMM();
  void ClickMoTaiXiu();
  // The daily reward (box 0) and the two timed gift boxes (1 and 2), which open the chest.
  void ClickMoThuongNgay();
  void ClickMoHomThoiGian1();
  void ClickMoHomThoiGian2();
  // Shows the strip's game buttons for the games of the server's list that have a table here.
  void ThietLapNutGame();
  // Places the strip by the slider's value.
  void CuonMiniGame();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

void RegisterItemGameTemplate(platform::engine::Resources& resources);
// Builds the strip of mini-game buttons on `strip`, wiring into `list` below `at`.
void BuildMiniGameStrip(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                        Panel_DSGame& list, const std::string& at);

}  // namespace lobby
