/*
 * Fills the lobby's game list panel from the server's stored game data: large tiles for the games
 * the client displays, and a scrolling strip of buttons for the other board games. The tile grid
 * is built once, while the strip's buttons are created hidden with the panel and switched on or
 * off from the same stored list at each refresh. Tiles and strip buttons both carry an ItemGame,
 * so a tap on either takes one path to the enter-game request. The strip's position follows from
 * the slider's value and the number of visible buttons, so a change to either calls for
 * CuonMiniGame. The panel also runs the notice ticker and passes ranking replies to its child
 * strip.
 */
#include "lobby/lists/panel_dsgame.h"

#include <algorithm>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/ui_hooks.h"
#include "lobby/lists/list_rules.h"
#include "lobby/shell/layout_kit.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/social/panel_ds_xep_hang.h"
#include "net/dispatch/lobby_replies.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/collider.h"
#include "platform/ui/markup.h"
#include "platform/ui/panel.h"

namespace lobby {
namespace {

using core::EnumGameId;

}  // namespace

bool Panel_DSGame::KiemTraGameHienThi(EnumGameId game) { return lists::KiemTraGameHienThi(game); }

// A game this client does not display is refused whatever the server lists. When the server's list
// is absent or empty, each displayable game counts as offered; a list with entries must contain
// the id.
bool Panel_DSGame::LobbyOffers(EnumGameId game) {
  if (!KiemTraGameHienThi(game)) return false;
  const auto& list = core::LopLuuTruChung::getInst().DSGameData.ListIDGame;
  if (!list || list->empty()) return true;
  return std::find(list->begin(), list->end(), game) != list->end();
}

// Ids without a case get the generic caption, so a new tile game needs its case here. Strip
// buttons take their captions from net::lobby_replies::TenGame instead.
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
    default:
      return "Trò chơi";
  }
}

// --- Tile ---

void ItemGame::SetContent(EnumGameId id, core::TrangThaiGame state, std::string url, bool) {
  // The unnamed last parameter is ignored, so the is_new flag passed for tiles has no effect here.
  // SkeletonGame and lblTenGame are wired only in the tile template; on a strip button both stay
  // null, and the button keeps the caption it was built with.
  link = std::move(url);
  if (SkeletonGame) {
    // A new name takes effect only once the animation's loaded state is cleared.
    SkeletonGame->animation_name = std::string(lists::TileAnimation(id));
    SkeletonGame->ClearState();
    SkeletonGame->Initialize();
  }
  trangthaigame = state;
  idgame = id;
  if (lblTenGame) lblTenGame->set_text(Panel_DSGame::TenGame(id));
}

void ItemGame::ClickItem() {
  core::Tool::LogEventWithParame("ClickVaoGame", "Game", core::ToString(idgame));
  // A game under maintenance opens its link instead of being entered. Without a link it falls
  // through to the ordinary enter request, which leaves the answer to the server.
  if (trangthaigame == core::TrangThaiGame::BaoTri && !link.empty()) {
    core::AppServices::OpenUrl(link);
    return;
  }
  detail::AwaitReply(net::HanhDong::VaoGame);
  net::SendData::VaoGame(idgame);
}

// This and the next two handlers differ only in the box index, 0 to 2, and do nothing while no
// lobby controller exists.
void Panel_DSGame::ClickMoThuongNgay() {
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->MoHopQua(0);
}

void Panel_DSGame::ClickMoHomThoiGian1() {
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->MoHopQua(1);
}

void Panel_DSGame::ClickMoHomThoiGian2() {
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->MoHopQua(2);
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
    // The names come from the same lists::TileAnimation that SetContent asks, so the two agree for
    // these ids. A new tile with an animation of its own needs its id added here.
    for (int id : {1, 2, 3, 7, 9, 11, 23, 28, 0}) {
      skeleton.DefineAnimation(std::string(lists::TileAnimation(static_cast<EnumGameId>(id))), 2);
    }
    AddLabel(root, "lblTenGame", {0, -80, 0}, "", 26, 3);
    auto& tile = root.AddComponent<ItemGame>();
    root.AddComponent<platform::ui::Button>().on_click = Call(tile, &ItemGame::ClickItem);
    b.Wire(&tile.spGame, "");
    b.Wire(&tile.SkeletonGame, "SkeletonGame");
    b.Wire(&tile.lblTenGame, "lblTenGame");
  });
}

// --- Panel ---

// --- Mini-game strip ---

std::string Panel_DSGame::StripButtonName(EnumGameId game) {
  // Drops one leading G, so "GPoker" gives "btnGamePoker". BuildMiniGameStrip names the buttons
  // with this and ThietLapNutGame finds them by it, so both must keep using it.
  std::string_view name = core::ToString(game);
  if (!name.empty() && name.front() == 'G') name.remove_prefix(1);
  return "btnGame" + std::string(name);
}

// Takes the board games that KiemTraGameHienThi rejects, in kBoardIds order, so no game gets both
// a tile and a strip button.
std::vector<EnumGameId> Panel_DSGame::StripGames() {
  std::vector<EnumGameId> games;
  for (EnumGameId id : Panel_Controller::kBoardIds) {
    if (!KiemTraGameHienThi(id)) games.push_back(id);
  }
  return games;
}

void Panel_DSGame::ThietLapNutGame() {
  if (!MenuGame) return;
  const core::ClassLuuDSGame& data = core::LopLuuTruChung::getInst().DSGameData;
  // An absent list counts as zero games, which hides each of these buttons again.
  const size_t n = data.ListIDGame ? data.ListIDGame->size() : 0;
  for (EnumGameId game : StripGames()) {
    platform::engine::Object* button = MenuGame->FindInChildren(StripButtonName(game));
    if (!button) continue;
    // Shown only for a game of the server's list whose table this client has: a table issue
    // adds its board template and the button appears.
    bool shown = false;
    const std::string_view board = Panel_Controller::BoardTemplate(game);
    if (!board.empty() && world().resources().HasTemplate(board)) {
      for (size_t i = 0; i < n; ++i) {
        // The first matching entry wins; a duplicate id later in the list is never reached.
        if ((*data.ListIDGame)[i] != game) continue;
        if (auto* item = button->GetComponent<ItemGame>()) {
          // State and link are read by the id's index from parallel lists that may be absent or
          // shorter. A missing state means open and a missing link means empty.
          const auto state = data.ListTrangThaiGame && i < data.ListTrangThaiGame->size()
                                 ? (*data.ListTrangThaiGame)[i]
                                 : core::TrangThaiGame::Mo;
          std::string link =
              data.ListURL && i < data.ListURL->size() ? (*data.ListURL)[i] : std::string();
          item->SetContent(game, state, std::move(link), false);
        }
        shown = true;
        break;
      }
    }
    button->SetActive(shown);
  }
  // The number of visible buttons may have changed, and with it the length the slider has to
  // cover.
  CuonMiniGame();
}

void Panel_DSGame::CuonMiniGame() {
  if (!MenuGame || !progrMiniGame) return;
  platform::engine::Object* strip = MenuGame->FindInChildren("Strip");
  if (!strip) return;
  int shown = 0;
  // Counts each button's own active flag, including the two fixed buttons at the top of the strip,
  // so the result does not depend on whether the panel itself is visible.
  for (platform::engine::Object* child : strip->children()) shown += child->active_self() ? 1 : 0;
  // The buttons sit kStripStep apart downwards from the strip's top; the slider runs through the
  // part that does not fit.
  const float hidden = std::max(0.0f, static_cast<float>(shown) * kStripStep - kStripHeight);
  // With 140 units hidden, a slider value of 0.5 raises the strip by 70 and 1 raises it by the
  // full 140. When all buttons fit, hidden is 0 and the strip stays put at any value.
  strip->set_local_position({0, progrMiniGame->value() * hidden, 0});
  if (auto* grid = strip->GetComponent<platform::ui::Grid>()) grid->Reposition();
}

// Steps towards the strip's end despite the name, as its button is the one marked "v". A step is a
// fifth of the slider's range, clamped at 1; moving the strip is left to the on_change callback
// that Awake installs.
void Panel_DSGame::ClickPhai() {
  if (progrMiniGame) progrMiniGame->set_value(std::min(1.0f, progrMiniGame->value() + 0.2f));
}

void Panel_DSGame::ClickTrai() {
  if (progrMiniGame) progrMiniGame->set_value(std::max(0.0f, progrMiniGame->value() - 0.2f));
}

void Panel_DSGame::ClickVQMM() {
  // The request is the same call a tile uses, but the reply waited for is VaoMiniGame rather than
  // VaoGame.
  detail::AwaitReply(net::HanhDong::VaoMiniGame);
  core::Tool::LogEventWithParame("VQMM_1", "SoXu",
                                 std::to_string(core::UserInfor::getInst().SoTien));
  net::SendData::VaoGame(EnumGameId::GVQMM);
}

void Panel_DSGame::ClickMoTaiXiu() {
  Panel_Controller* lobby = Panel_Controller::Instance();
  if (lobby && lobby->panelThanhMenu) lobby->panelThanhMenu->ClickMoTaiXiu();
}

void Panel_DSGame::SetNotify(const std::string& text) {
  if (!lblNotify) return;
  lblNotify->set_text(platform::ui::EscapeMarkup(text));
  const float height = lblNotify->printed_size().x;
  // This is the same tween that ThietLapNDThongBaoTuSV sets up, so whichever of the two ran last
  // decides the text and its motion. Here the text moves vertically.
  if (auto* move = lblNotify->object().GetComponent<platform::ui::TweenPosition>()) {
    move->from = {0, 0, 0};
    move->to = {0, -height, 0};
    move->style = platform::ui::TweenStyle::kLoop;
    move->duration = height / 10;
    move->ResetToBeginning();
    move->PlayForward();
  }
  if (Notify) Notify->SetActive(true);
}

void BuildMiniGameStrip(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                        Panel_DSGame& list, const std::string& at) {
  using namespace layout;
  Object& menu = Node(panel, "MenuGame", {555, 140, 0});
  auto& clip = AddPanel(menu, 12);
  clip.clipping = platform::ui::Clipping::kSoftClip;
  // Puts the window's top edge at +30 whatever kStripHeight is, since half the height is
  // subtracted and added back. That is half of a 60-unit button, leaving room for one centred on
  // the strip's origin.
  clip.base_clip_center = {0, -Panel_DSGame::kStripHeight / 2 + 30};
  clip.base_clip_size = {160, Panel_DSGame::kStripHeight};
  Object& strip = Node(menu, "Strip");
  auto& grid = strip.AddComponent<platform::ui::Grid>();
  grid.arrangement = platform::ui::GridArrangement::kVertical;
  grid.cell_width = 150;
  grid.cell_height = Panel_DSGame::kStripStep;
  AddButton(strip, "btnMoTaiXiu", {}, 140, 60, "Tài Xỉu", Call(list, &Panel_DSGame::ClickMoTaiXiu));
  AddButton(strip, "btnVQMM", {}, 140, 60, "VQMM", Call(list, &Panel_DSGame::ClickVQMM));
  for (EnumGameId game : Panel_DSGame::StripGames()) {
    // Built without a handler because the click belongs to the ItemGame, which can be added only
    // once the button's object exists.
    auto& button = AddButton(strip, Panel_DSGame::StripButtonName(game), {}, 140, 60,
                             net::lobby_replies::TenGame(game), nullptr);
    auto& item = button.object().AddComponent<ItemGame>();
    item.idgame = game;
    button.on_click = Call(item, &ItemGame::ClickItem);
    // Stays hidden until ThietLapNutGame finds the game in the server's list and a registered
    // board template for it.
    button.object().SetActive(false);
  }
  AddButton(panel, "btnTrai", {555, 200, 0}, 60, 40, "^", Call(list, &Panel_DSGame::ClickTrai));
  AddButton(panel, "btnPhai", {555, -220, 0}, 60, 40, "v", Call(list, &Panel_DSGame::ClickPhai));
  Object& bar = Node(panel, "progrMiniGame", {625, -10, 0});
  AddSprite(bar, "bg-slider", 12, 360, 3);
  // The collider is twice as wide as the drawn bar, which makes the thin slider easier to grab.
  bar.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{24, 360, 0});
  auto& slider = bar.AddComponent<platform::ui::Slider>();
  // Value 0 lies at the top, matching CuonMiniGame, where 0 shows the start of the strip.
  slider.direction = platform::ui::BarDirection::kTopToBottom;
  slider.set_value(0);
  b.Wire(&list.MenuGame, at + "/MenuGame");
  b.Wire(&list.progrMiniGame, at + "/progrMiniGame");
}

// --- Panel ---

void Panel_DSGame::Awake() {
  if (!progrMiniGame) return;
  // Set before the callback is attached, so this reset does not run CuonMiniGame.
  progrMiniGame->set_value(0);
  platform::engine::Ref<Panel_DSGame> self(this);
  progrMiniGame->on_change = [self] {
    if (self) self->CuonMiniGame();
  };
}

void Panel_DSGame::OnEnable() {
  if (Panel_Controller* lobby = Panel_Controller::Instance()) {
    lobby->HienAnMenu(true);
    if (lobby->panelThanhMenu) lobby->panelThanhMenu->ThietLapNutInMenu(true);
  }
  net::SendData::VaoGame(EnumGameId::Lobby);
  // Covers a list that arrived before the panel was first enabled. If it is not there yet,
  // tiles_built stays false and a later call can still build the tiles.
  if (!tiles_built && core::LopLuuTruChung::getInst().DSGameData.ListIDGame) ThietLapDSTroChoi();
  // Needed even though ThietLapDSTroChoi ends with the same call: once the tiles exist that method
  // is skipped, and the strip would keep its old state.
  ThietLapNutGame();
  ThietLapNDThongBaoTuSV(core::LopLuuTruChung::getInst().NDThongBaoSV);
}

void Panel_DSGame::OnDisable() { world().resources().UnloadUnused(); }

void Panel_DSGame::ThietLapDSTroChoi() {
  if (tiles_built || !ListGame) return;
  const core::ClassLuuDSGame& data = core::LopLuuTruChung::getInst().DSGameData;
  if (!data.ListIDGame) return;
  auto* grid = ListGame->GetComponent<platform::ui::Grid>();
  // Keeps the grid from laying out while tiles are being added; one Reposition after the loop
  // places them all.
  if (grid) grid->set_enabled(false);
  // The entries are taken by non-const reference so that each link can be moved into its tile.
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
  // From here on a changed server list no longer alters the tiles; only the strip follows it.
  tiles_built = true;
  ThietLapNutGame();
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
    // Tested before adding, so a notice of exactly kMaxTickerLines lines is kept whole and logs
    // nothing.
    if (escaped.size() == kMaxTickerLines) {
      platform::LogWarning("Panel_DSGame", "the notice ticker keeps its first " +
                                               std::to_string(kMaxTickerLines) + " of " +
                                               std::to_string(lines.size()) + " lines");
      break;
    }
    escaped.push_back(platform::ui::EscapeMarkup(core::BoundedText(line)));
  }
  const std::string text = core::BoundedText(lists::TickerText(escaped));
  if (Notify) Notify->SetActive(true);
  if (backgroundnoti) backgroundnoti->SetActive(true);
  if (!lblNotify) return;
  lblNotify->set_text(text);
  auto* move = lblNotify->object().GetComponent<platform::ui::TweenPosition>();
  if (!move) return;
  // The printed size is in the label's own units, so its scale is applied to get the distance
  // travelled. Text printed 800 wide at scale 0.5 gives 400 and runs from 350 to -400, which takes
  // it wholly past the origin before the loop restarts.
  const float width = lblNotify->printed_size().x * lblNotify->object().local_scale().x;
  move->from = {350, 0, 0};
  move->to = {-width, 0, 0};
  move->style = platform::ui::TweenStyle::kLoop;
  move->duration = lists::TickerDuration(width);
  move->ResetToBeginning();
  move->PlayForward();
}

void Panel_DSGame::SetDSTop(const net::OperationResponse& r) {
  // The ranking strip is looked up at each reply, and a panel without one ignores the reply.
  if (auto* strip = object().GetComponentInChildren<PanelTopNguoiChoi>(true)) strip->SetDSTop(r);
}

}  // namespace lobby
