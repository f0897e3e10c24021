/*
 * Builds the lobby's game tiles from the stored game list and runs the notice ticker. OnEnable
 * drives both: the tiles are made once, guarded by tiles_built, while the ticker is set again at
 * each opening from the stored lines. A tile keeps its game, state and link from SetContent, and
 * ClickItem later uses them to open the link or ask the server to enter the game.
 */
#include "lobby/panel_dsgame.h"

#include <algorithm>

#include "core/app_services.h"
#include "core/lop_luu_tru_chung.h"
#include "core/tool.h"
#include "core/ui_hooks.h"
#include "lobby/layout_kit.h"
#include "lobby/list_rules.h"
#include "lobby/lobby_util.h"
#include "lobby/panel_controller.h"
#include "lobby/panel_menu.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace lobby {
namespace {

using core::EnumGameId;

}  // namespace

bool Panel_DSGame::KiemTraGameHienThi(EnumGameId game) { return lists::KiemTraGameHienThi(game); }

// A missing or empty server list sets no limit, so each game that passes KiemTraGameHienThi is
// offered. With a list holding only GPoker, GSam is refused even if it passes that test.
bool Panel_DSGame::LobbyOffers(EnumGameId game) {
  if (!KiemTraGameHienThi(game)) return false;
  const auto& list = core::LopLuuTruChung::getInst().DSGameData.ListIDGame;
  if (!list || list->empty()) return true;
  return std::find(list->begin(), list->end(), game) != list->end();
}

std::string Panel_DSGame::TenGame(EnumGameId game) {
  switch (game) {
    case EnumGameId::GTLMN:
      return "Tiến lên";
    case EnumGameId::GPoker:
      return "Poker";
    case EnumGameId::GXocDia:
      return "Xóc đĩa";
    case EnumGameId::GLieng:
      return "Liêng";
    case EnumGameId::GSam:
      return "Sâm lốc";
    case EnumGameId::GXiTo:
      return "Xì tố";
    case EnumGameId::GBaCay:
      return "Ba cây";
    case EnumGameId::GMauBinhChiAt:
      return "Mậu binh";
    // A game without a name of its own still gets a caption.
    default:
      return "Trò chơi";
  }
}

// --- Tile ---

void ItemGame::SetContent(EnumGameId id, core::TrangThaiGame state, std::string url, bool) {
  link = std::move(url);
  if (SkeletonGame) {
    // A new name takes effect only once the animation's loaded state is cleared.
    SkeletonGame->animation_name = std::string(lists::TileAnimation(id));
    SkeletonGame->ClearState();
    SkeletonGame->Initialize();
  }
  // Kept for ClickItem, which decides by them long after this call.
  trangthaigame = state;
  idgame = id;
  if (lblTenGame) lblTenGame->set_text(Panel_DSGame::TenGame(id));
}

void ItemGame::ClickItem() {
  core::Tool::LogEventWithParame("ClickVaoGame", "Game", core::ToString(idgame));
  // A game in maintenance opens its link instead of being entered. Without a link the request goes
  // to the server as for any other game.
  if (trangthaigame == core::TrangThaiGame::BaoTri && !link.empty()) {
    core::AppServices::OpenUrl(link);
    return;
  }
  detail::AwaitReply(net::HanhDong::VaoGame);
  net::SendData::VaoGame(idgame);
}

void RegisterItemGameTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(ItemGame::kTemplate, [](platform::engine::TemplateBuilder& b) {
    using namespace layout;
    Object& root = b.root();
    AddSprite(root, "bg-item-game", 220, 220, 2);
    root.AddComponent<platform::ui::BoxCollider>(platform::ui::Vec3{},
                                                 platform::ui::Vec3{220, 220, 0});
    // The game's looping animation above the tile's face.
    auto& skeleton =
        Node(root, "SkeletonGame", {0, 20, 0}).AddComponent<platform::ui::SkeletalAnimation>();
    skeleton.skeleton_data = "GameTiles";
    skeleton.loop = true;
    // Defines the animation names TileAnimation gives for these ids. A game whose tile uses
    // another name needs its id added here.
    for (int id : {1, 2, 3, 7, 9, 11, 23, 28, 0}) {
      skeleton.DefineAnimation(std::string(lists::TileAnimation(static_cast<EnumGameId>(id))), 2);
    }
    AddLabel(root, "lblTenGame", {0, -80, 0}, "", 26, 3);
    auto& tile = root.AddComponent<ItemGame>();
    root.AddComponent<platform::ui::Button>().on_click = Call(tile, &ItemGame::ClickItem);
    // Wire finds parts by the node names given above, so a node renamed there must be renamed here
    // too. The empty path is the root itself, which carries the tile's sprite.
    b.Wire(&tile.spGame, "");
    b.Wire(&tile.SkeletonGame, "SkeletonGame");
    b.Wire(&tile.lblTenGame, "lblTenGame");
  });
}

// --- Panel ---

void Panel_DSGame::OnEnable() {
  if (Panel_Controller* lobby = Panel_Controller::Instance()) {
    lobby->HienAnMenu(true);
    if (lobby->panelThanhMenu) lobby->panelThanhMenu->ThietLapNutInMenu(true);
  }
  net::SendData::VaoGame(EnumGameId::Lobby);
  // The game list may not have arrived yet. In that case tiles_built stays false, and a later
  // opening or a direct call to ThietLapDSTroChoi builds the tiles.
  if (!tiles_built && core::LopLuuTruChung::getInst().DSGameData.ListIDGame) ThietLapDSTroChoi();
  ThietLapNDThongBaoTuSV(core::LopLuuTruChung::getInst().NDThongBaoSV);
}

void Panel_DSGame::OnDisable() { world().resources().UnloadUnused(); }

void Panel_DSGame::ThietLapDSTroChoi() {
  if (tiles_built || !ListGame) return;
  const core::ClassLuuDSGame& data = core::LopLuuTruChung::getInst().DSGameData;
  if (!data.ListIDGame) return;
  auto* grid = ListGame->GetComponent<platform::ui::Grid>();
  // The grid is off while tiles are added, then placed once with all of them in it.
  if (grid) grid->set_enabled(false);
  for (lists::GameTile& entry : lists::GameTiles(data)) {
    platform::engine::Object* tile =
        core::Tool::TaoDoiTuong(ItemGame::kTemplate, ListGame.get(), {}, {});
    if (!tile) return;
    tile->set_name("ItemGame" + std::to_string(static_cast<int>(entry.id)));
    if (auto* item = tile->GetComponent<ItemGame>()) {
      item->SetContent(entry.id, entry.state, std::move(entry.link), entry.is_new);
    }
  }
  if (grid) {
    grid->set_enabled(true);
    grid->Reposition();
  }
  tiles_built = true;
}

void Panel_DSGame::ThietLapNDThongBaoTuSV(const std::vector<std::string>& lines) {
  if (lines.empty()) {
    if (Notify) Notify->SetActive(false);
    if (backgroundnoti) backgroundnoti->SetActive(false);
    return;
  }
  // Server text shows as it stands: its brackets are not colours. The ticker keeps its first
  // lines and the whole text is cut to what a label lays out quickly.
  std::vector<std::string> escaped;
  for (const auto& line : lines) {
    // Tested before adding, so the warning appears only when there really is a further line to
    // drop; exactly kMaxTickerLines lines pass silently.
    if (escaped.size() == kMaxTickerLines) {
      platform::LogWarning("Panel_DSGame", "the notice ticker keeps its first " +
                                               std::to_string(kMaxTickerLines) + " of " +
                                               std::to_string(lines.size()) + " lines");
      break;
    }
    escaped.push_back(platform::ui::EscapeMarkup(core::BoundedText(line)));
  }
  // Lines that each fit the limit can exceed it once escaped and joined, so the whole is cut
  // again.
  const std::string text = core::BoundedText(lists::TickerText(escaped));
  if (Notify) Notify->SetActive(true);
  if (backgroundnoti) backgroundnoti->SetActive(true);
  if (!lblNotify) return;
  lblNotify->set_text(text);
  auto* move = lblNotify->object().GetComponent<platform::ui::TweenPosition>();
  if (!move) return;
  // Measured after the new text is set, since both the end point and the duration depend on it. A
  // width of 650 runs from 350 to -650, a path of 1000.
  const float width = lblNotify->printed_size().x * lblNotify->object().local_scale().x;
  move->from = {350, 0, 0};
  move->to = {-width, 0, 0};
  move->style = platform::ui::TweenStyle::kLoop;
  move->duration = lists::TickerDuration(width);
  // Rewinds first, so a new text enters from the start instead of from wherever the old one had
  // got to.
  move->ResetToBeginning();
  move->PlayForward();
}

}  // namespace lobby
