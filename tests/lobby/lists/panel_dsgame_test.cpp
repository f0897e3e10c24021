// The game list in the lobby scene: its tiles from the stored game list (built once), their
// animations, the maintenance link, and the server notice ticker.
#include "lobby/lists/panel_dsgame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tool.h"
#include "core/ui_hooks.h"
#include "lobby/lobby_fixture.h"
#include "lobby/shell/panel_controller.h"
#include "net/command_codes.h"
#include "platform/services/text.h"
#include "platform/ui/anim/tweener.h"

namespace lobby::testing {
namespace {

using core::EnumGameId;
using net::HanhDong;

constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }

platform::messaging::ParameterTable GameList(std::vector<uint8_t> ids) {
  platform::messaging::ParameterTable p;
  const size_t n = ids.size();
  p.Set(1, std::move(ids));
  p.Set(2, std::vector<uint8_t>(n, 0));
  p.Set(3, std::vector<std::string>(n));
  p.Set(4, std::vector<bool>(n, false));
  return p;
}

class GameListTest : public LobbyTest {
 protected:
  GameListTest() {
    Game();
    Game().KetNoiGameServer();
    Pump();
  }
  Panel_DSGame& List() { return *Get<Panel_DSGame>("Scene_Main/Camera/PanelDSGame"); }
  std::vector<std::string> Tiles() {
    std::vector<std::string> names;
    for (auto* tile : List().ListGame->children()) names.push_back(tile->name());
    return names;
  }
};

TEST_F(GameListTest, AListStoredBeforeTheLobbyBuildsItsTilesOnceWithTheirAnimations) {
  // The list came while the sign-in scene was up: only stored.
  core::LopLuuTruChung::getInst().SetDSGame(GameList({1, 4, 23, 39}));
  LoadScene("Scene_Main");
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"ItemGame1", "ItemGame23"}));
  auto* ba_cay = List().ListGame->Find("ItemGame23")->GetComponent<ItemGame>();
  EXPECT_EQ(ba_cay->SkeletonGame->current_animation(), "Ba cay");
  EXPECT_TRUE(ba_cay->SkeletonGame->current_loops());
  EXPECT_EQ(List()
                .ListGame->Find("ItemGame1")
                ->GetComponent<ItemGame>()
                ->SkeletonGame->current_animation(),
            "Tien len");

  // A later list changes the store and leaves the tiles as they are.
  core::LopLuuTruChung::getInst().SetDSGame(GameList({2, 3}));
  List().ThietLapDSTroChoi();
  List().object().SetActive(false);
  List().object().SetActive(true);
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"ItemGame1", "ItemGame23"}));
  EXPECT_EQ(core::LopLuuTruChung::getInst().DSGameData.ListIDGame,
            (std::vector<EnumGameId>{EnumGameId::GPoker, EnumGameId::GXocDia}));
}

TEST_F(GameListTest, AMaintenanceTileWithALinkOpensItAndSendsNothing) {
  LoadScene("Scene_Main");
  const int entries = CountSent(Cmd(HanhDong::VaoGame));
  auto* tile = core::Tool::TaoDoiTuong(ItemGame::kTemplate, List().ListGame.get(), {}, {})
                   ->GetComponent<ItemGame>();
  tile->SetContent(EnumGameId::GSam, core::TrangThaiGame::BaoTri, "https://status.example", true);
  tile->ClickItem();
  EXPECT_EQ(urls->opened, (std::vector<std::string>{"https://status.example"}));
  EXPECT_EQ(CountSent(Cmd(HanhDong::VaoGame)), entries);
  EXPECT_FALSE(loading);

  // Without a link the game is asked for like an open one; the server says it is closed.
  tile->SetContent(EnumGameId::GSam, core::TrangThaiGame::BaoTri, "", false);
  tile->ClickItem();
  Pump();
  EXPECT_TRUE(loading);
  ASSERT_EQ(CountSent(Cmd(HanhDong::VaoGame)), entries + 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::VaoGame))->parameters.Get<uint8_t>(1), 9);
}

TEST_F(GameListTest, TheTickerScrollsTheLinesAndHidesWithoutThem) {
  LoadScene("Scene_Main");
  List().ThietLapNDThongBaoTuSV({"Chào mừng"});
  const auto& label = *List().lblNotify;
  EXPECT_EQ(label.text(), "Chào mừng        ");
  EXPECT_TRUE(List().Notify->active_self());
  EXPECT_TRUE(List().backgroundnoti->active_self());
  auto* move = label.object().GetComponent<platform::ui::TweenPosition>();
  const float width = label.printed_size().x * label.object().local_scale().x;
  EXPECT_GT(width, 0);
  EXPECT_EQ(move->from, (platform::ui::Vec3{350, 0, 0}));
  EXPECT_EQ(move->to, (platform::ui::Vec3{-width, 0, 0}));
  EXPECT_EQ(move->style, platform::ui::TweenStyle::kLoop);
  EXPECT_FLOAT_EQ(move->duration, width / 1000 * 7 + 10);

  List().ThietLapNDThongBaoTuSV({});
  EXPECT_FALSE(List().Notify->active_self());
  EXPECT_FALSE(List().backgroundnoti->active_self());
  List().ThietLapNDThongBaoTuSV({"a", "[ff0000]b"});
  EXPECT_TRUE(List().Notify->active_self());
  EXPECT_TRUE(List().backgroundnoti->active_self());
  EXPECT_EQ(label.printed_text(), "a        [ff0000]b        ");  // server brackets stay text

  // A flood of notices keeps the first lines, and the whole text is cut before layout.
  List().ThietLapNDThongBaoTuSV(std::vector<std::string>(5'000, std::string(1'000, 'x')));
  EXPECT_LE(platform::services::Utf8Length(label.text()), core::kMaxShownTextChars + 1);
}

}  // namespace
}  // namespace lobby::testing
