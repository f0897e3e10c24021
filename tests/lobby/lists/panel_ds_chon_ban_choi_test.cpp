// The bet-level and table list: both forms of the list reply, the rows, the taps that join, the
// column sort, the other buttons, and server data that does not add up.

#include "lobby/lists/panel_ds_chon_ban_choi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tool_format.h"
#include "lists_fixture.h"
#include "net/command_codes.h"
#include "net/dispatch/lobby_replies.h"
#include "platform/localization/localization.h"
#include "platform/ui/panel.h"

namespace lobby {
namespace {

using platform::messaging::ParameterTable;
using platform::ui::Localize;
using testing::Calls;

// Gives the command as the int32_t that Sent() compares with key 0 of each recorded request.
constexpr int32_t Cmd(net::HanhDong h) { return static_cast<int32_t>(h); }

// Builds a reply in the bet-level form, which key 3 marks with true. The arrays are parallel, one
// entry per level, but their lengths are not checked here, so a test can pass short ones on
// purpose.
ParameterTable BetLevels(std::vector<int64_t> bets, std::vector<float> fills,
                         std::vector<int64_t> minimums, std::vector<bool> played) {
  ParameterTable p;
  p.Set(1, std::move(bets));
  p.Set(2, std::move(fills));
  p.Set(3, true);
  p.Set(11, std::move(minimums));
  p.Set(13, std::move(played));
  return p;
}

// One table as a test writes it; Tables() turns a list of these into the reply's parallel arrays.
// Impossible values such as 0 seats or -1 players pass through unchanged.
struct Table {
  int32_t id;
  int64_t bet;
  int64_t required;
  bool playing;
  int32_t max;
  int32_t players;
};

// Builds a reply in the table form, which key 3 marks with false. An empty list still sends every
// array, each with length 0, which differs from a reply that lacks the keys.
ParameterTable Tables(const std::vector<Table>& tables) {
  std::vector<int64_t> bets, required;
  std::vector<int32_t> ids, players, maxima;
  std::vector<bool> playing, locked;
  for (const auto& t : tables) {
    ids.push_back(t.id);
    bets.push_back(t.bet);
    required.push_back(t.required);
    playing.push_back(t.playing);
    maxima.push_back(t.max);
    players.push_back(t.players);
    locked.push_back(false);
  }
  ParameterTable p;
  p.Set(1, bets);
  p.Set(3, false);
  p.Set(4, ids);
  p.Set(5, players);
  p.Set(6, maxima);
  p.Set(7, required);
  p.Set(8, playing);
  p.Set(9, locked);
  return p;
}

class ListPanelTest : public testing::ListsFixture {
 protected:
  // Returns the bet-level rows in the grid's child order. Like the other helpers it goes through
  // List(), which creates the panel on first use and thereby records "menu_layout list" in calls.
  std::vector<ItemMucCuoc*> BetRows() {
    std::vector<ItemMucCuoc*> out;
    for (auto* o : List().gridMucCuoc->children()) out.push_back(o->GetComponent<ItemMucCuoc>());
    return out;
  }
  // Reads the order from where the rows stand, not from listItemBan, so a sort that reordered the
  // data without moving the rows would fail. Lower rows have smaller y, so negating it makes an
  // ascending sort run from top to bottom: y of 0, -60 and -120 become 0, 60 and 120.
  std::vector<int32_t> TableIdsTopDown() {
    std::vector<std::pair<float, int32_t>> rows;
    for (auto* o : List().gridListBan->children()) {
      rows.emplace_back(-o->local_position().y, o->GetComponent<Item_Board>()->idban);
    }
    std::sort(rows.begin(), rows.end());
    std::vector<int32_t> ids;
    for (const auto& r : rows) ids.push_back(r.second);
    return ids;
  }
  // The angle is 0 after an ascending sort and 180 after a descending one. Tests compare the
  // absolute value for the turned arrow, so -180 passes as well.
  float Arrow(int column) { return List().sprTG[column]->object().local_euler_angles().z; }
};

// The first List() call creates and shows the panel, which sets the layout; later calls return the
// same panel and add nothing to calls.
TEST_F(ListPanelTest, ShowingSetsTheTableListLayoutAndHidesTheNoticeBackground) {
  List();
  EXPECT_EQ(calls, Calls{"menu_layout list"});
  EXPECT_FALSE(List().nennoti->active_self());
}

TEST_F(ListPanelTest, BetLevelFormBuildsOneRowPerLevelAndShowsThePanel) {
  core::UserInfor::getInst().SoTien = 5000;
  List();
  // Drops the "menu_layout list" line recorded when the panel was created, so the next check sees
  // just what the reply causes.
  calls.clear();
  // The fills take one value from each band and 1.0, which has no band. The minimums straddle the
  // gold of 5000: one below, one equal and one a single unit above.
  List().TaoDSBanChoi(Reply(BetLevels({1000, 5000, 20000, 50000}, {0.2f, 0.5f, 0.8f, 1.0f},
                                      {4000, 5000, 5001, 0}, {true, false, true, false})));
  // The order is checked too: the wait ends first, and the bet list is shown before the game list
  // is hidden.
  EXPECT_EQ(calls, (Calls{"loading off", "menu on", "bet_list on", "game_list off"}));
  EXPECT_TRUE(List().goDSMucCuoc->active_self());
  EXPECT_FALSE(List().goDSBan->active_self());
  EXPECT_FALSE(List().lblKCoBan->object().active_self());
  EXPECT_EQ(List().lblTenGame->text(), Localize("GTLMN"));

  const auto rows = BetRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->muccuoc, 1000);
  EXPECT_EQ(rows[0]->lblBet->text(), core::Tool_Format::Format_TienChu2(1000));
  EXPECT_EQ(rows[0]->sprCoNguoiChoi->sprite_name(), "on");
  EXPECT_EQ(rows[1]->sprCoNguoiChoi->sprite_name(), "off");
  EXPECT_EQ(rows[0]->sprgress->color(), lists::kMauXanh);
  EXPECT_EQ(rows[1]->sprgress->color(), lists::kMauVang);
  EXPECT_EQ(rows[2]->sprgress->color(), lists::kMauDo);
  EXPECT_EQ(rows[3]->sprgress->color(), lists::kMauTrang);  // the template's colour
  EXPECT_FLOAT_EQ(rows[1]->progress->value(), 0.5f);
  // Gold 5000: levels asking 4000 and 5000 are white, 5001 grey (and still tappable).
  EXPECT_EQ(rows[0]->lblBet->color(), lists::kMauTrang);
  EXPECT_EQ(rows[1]->sprBg->color(), lists::kMauTrang);
  EXPECT_EQ(rows[2]->lblBet->color(), lists::kMauXam);
  EXPECT_EQ(rows[2]->sprBg->color(), lists::kMauXam);
  EXPECT_EQ(rows[2]->sprCoNguoiChoi->color(), lists::kMauXam);

  // Rows are laid out by the grid, four to a line.
  EXPECT_NE(rows[0]->object().local_position().x, rows[1]->object().local_position().x);

  calls.clear();
  // Row 2 is the grey one, so this also proves that a level the player cannot afford still sends
  // its join request. Key 1 carries the current game as a byte, here 1 for the fixture's GTLMN,
  // and key 2 the bet as int64_t.
  rows[2]->object().GetComponent<platform::ui::Button>()->Click();
  EXPECT_EQ(calls, Calls{"loading on"});
  const auto joins = Sent(Cmd(net::HanhDong::VaoBan));
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0]->Get<uint8_t>(1), 1);
  EXPECT_EQ(joins[0]->Get<int64_t>(2), 20000);
  // Besides sending the request, the tap sets this shared flag.
  EXPECT_TRUE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
}

// An empty list still chooses its form: the second reply shows the table area and hides the
// bet-level area although neither has a row.
TEST_F(ListPanelTest, EmptyListsShowOnlyTheNoTableLabel) {
  List().TaoDSBanChoi(Reply(BetLevels({}, {}, {}, {})));
  EXPECT_TRUE(List().lblKCoBan->object().active_self());
  EXPECT_TRUE(BetRows().empty());
  List().TaoDSBanChoi(Reply(Tables({})));
  EXPECT_TRUE(List().lblKCoBan->object().active_self());
  EXPECT_EQ(List().gridListBan->child_count(), 0);
  EXPECT_TRUE(List().goDSBan->active_self());
  EXPECT_FALSE(List().goDSMucCuoc->active_self());
}

TEST_F(ListPanelTest, TableFormRowsStand60ApartAndJoinByTheirId) {
  // The three tables cover a full table in play, a 12-seat table that must be drawn as ten seats,
  // and amounts in the millions for the money format.
  List().TaoDSBanChoi(Reply(Tables({{11, 500, 5000, true, 4, 4},
                                    {12, 100, 1000, false, 12, 5},
                                    {13, 2000000, 20000000, false, 4, 3}})));
  ASSERT_EQ(List().listItemBan.size(), 3u);
  // listItemBan follows the server's order after a reply, and row i stands at y = -60 * i, so the
  // third is at -120.
  const Item_Board& a = *List().listItemBan[0];
  const Item_Board& b = *List().listItemBan[1];
  const Item_Board& c = *List().listItemBan[2];
  EXPECT_EQ(a.object().local_position(), (platform::engine::Vec3{0, 0, 0}));
  EXPECT_EQ(b.object().local_position(), (platform::engine::Vec3{0, -60, 0}));
  EXPECT_EQ(c.object().local_position(), (platform::engine::Vec3{0, -120, 0}));
  EXPECT_EQ(a.lblstt->text(), "11");
  EXPECT_EQ(a.lblsong->text(), "4/4");
  EXPECT_EQ(a.spSoNguoi->sprite_name(), "4-full");
  EXPECT_EQ(a.songuoihienthi, 4);
  EXPECT_EQ(a.lbltrangthai->text(), Localize("Dangchoi"));
  EXPECT_EQ(a.lbltrangthai->color(), lists::kMauVang);
  EXPECT_EQ(b.spSoNguoi->sprite_name(), "10-5");
  // The shown count follows the picture, not the server's maximum of 12.
  EXPECT_EQ(b.songuoihienthi, 10);
  EXPECT_EQ(b.lbltrangthai->text(), Localize("Dangcho"));
  EXPECT_EQ(b.lbltrangthai->color(), lists::kMauTrang);
  EXPECT_EQ(c.lblTiencuoc->text(), core::Tool_Format::Format_TienChu(2000000));
  EXPECT_EQ(c.lblTiencan->text(), core::Tool_Format::Format_TienChu(20000000));
  // The players sprite takes its picture's size.
  ASSERT_TRUE(c.spSoNguoi->natural_size());
  EXPECT_EQ(c.spSoNguoi->width(), c.spSoNguoi->natural_size()->width);
  EXPECT_EQ(c.spSoNguoi->height(), c.spSoNguoi->natural_size()->height);

  calls.clear();
  // A table row names its table by id in key 3, where a bet-level row sends its bet in key 2. The
  // middle row is tapped so that a handler bound to the first or last row would send the wrong id.
  List().listItemBan[1]->object().GetComponent<platform::ui::Button>()->Click();
  EXPECT_EQ(calls, Calls{"loading on"});
  const auto joins = Sent(Cmd(net::HanhDong::VaoBan));
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0]->Get<int32_t>(3), 12);
  EXPECT_EQ(joins[0]->Get<std::string>(4), "");
}

// Each column has its own click counter, which gives the direction of its next sort and is then
// raised by one. Rows are re-sorted from the order on screen, so ties depend on the clicks before.
TEST_F(ListPanelTest, SortingIsStableAlternatesPerColumnAndResetsWithANewList) {
  List().TaoDSBanChoi(Reply(
      Tables({{1, 500, 10, true, 4, 3}, {2, 100, 30, false, 4, 1}, {3, 500, 20, false, 4, 2}})));
  List().ClickOrderTienCuoc();
  EXPECT_EQ(TableIdsTopDown(), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_FLOAT_EQ(Arrow(0), 0);
  // The first row under the grid is the top one.
  EXPECT_EQ(List().gridListBan->Find("ItemBan")->GetComponent<Item_Board>()->idban, 2);
  // The second click sorts descending, yet tables 1 and 3, both with a bet of 500, stay in that
  // order.
  List().ClickOrderTienCuoc();
  EXPECT_EQ(TableIdsTopDown(), (std::vector<int32_t>{1, 3, 2}));
  EXPECT_FLOAT_EQ(std::abs(Arrow(0)), 180);
  // Another column starts ascending; the first arrow keeps its turn.
  List().ClickOrderSoNguoi();
  EXPECT_EQ(TableIdsTopDown(), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_FLOAT_EQ(std::abs(Arrow(0)), 180);
  EXPECT_FLOAT_EQ(Arrow(1), 0);
  List().ClickOrderSoNguoi();
  EXPECT_FLOAT_EQ(std::abs(Arrow(1)), 180);
  List().ClickOrderTrangThai();
  // The second players sort left 1, 3, 2. Tables 3 and 2 are both waiting and keep that order,
  // ahead of table 1, which is in play.
  EXPECT_EQ(TableIdsTopDown(), (std::vector<int32_t>{3, 2, 1}));
  List().ClickOrderTienCan();
  EXPECT_EQ(TableIdsTopDown(), (std::vector<int32_t>{1, 3, 2}));
  // Clicks on other columns leave a counter alone, so both still hold their own two clicks.
  EXPECT_EQ(List().demSapXepTienCuoc, 2);
  EXPECT_EQ(List().demSapXepSoNguoi, 2);

  // A new list: every arrow at 0 and the next click on any column sorts ascending.
  List().TaoDSBanChoi(Reply(Tables({{7, 900, 1, false, 4, 0}, {8, 300, 1, false, 4, 0}})));
  for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(Arrow(c), 0) << c;
  EXPECT_EQ(List().demSapXepSoNguoi, 0);
  List().ClickOrderSoNguoi();
  List().ClickOrderTienCuoc();
  // Both tables have 0 players, so the players sort leaves 7 before 8; the bet sort then puts 300
  // ahead of 900.
  EXPECT_EQ(TableIdsTopDown(), (std::vector<int32_t>{8, 7}));
}

// An ignored click must not be counted, or it would use up the column's ascending turn. This holds
// before any reply and also when the last reply had the bet-level form.
TEST_F(ListPanelTest, SortingWithoutATableListDoesNothing) {
  List().ClickOrderTienCuoc();
  EXPECT_EQ(List().demSapXepTienCuoc, 0);
  List().TaoDSBanChoi(Reply(BetLevels({100}, {0.1f}, {0}, {false})));
  List().ClickOrderTienCuoc();
  EXPECT_EQ(List().demSapXepTienCuoc, 0);
}

// A server list longer than the panel shows keeps its first rows: 20,000 tables give 500 rows,
// and a second list of them replaces the first without piling up.
TEST_F(ListPanelTest, ALongListKeepsItsFirstRows) {
  std::vector<Table> many;
  // Ids run from 1, so the last row kept has an id equal to the number of rows kept. That tells
  // the first rows of the list apart from any other selection of the same size.
  for (int32_t i = 0; i < 20'000; ++i) many.push_back({i + 1, 100, 1000, false, 4, i % 4});
  // If the second round did not remove the first round's rows, the grid would hold twice the
  // limit.
  for (int round = 0; round < 2; ++round) {
    List().TaoDSBanChoi(Reply(Tables(many)));
    ASSERT_EQ(List().listItemBan.size(), Panel_DSChonBanChoi::kMaxTableRows);
    EXPECT_EQ(List().gridListBan->child_count(),
              static_cast<int>(Panel_DSChonBanChoi::kMaxTableRows));
    EXPECT_EQ(List().listItemBan.back()->idban,
              static_cast<int32_t>(Panel_DSChonBanChoi::kMaxTableRows));
  }
  // Bet levels have a limit of their own. All four arrays are full length, so no level is skipped
  // for missing data and the limit alone decides the count.
  std::vector<int64_t> bets(1'000, 100);
  std::vector<float> fills(1'000, 0.5f);
  std::vector<int64_t> minimums(1'000, 0);
  std::vector<bool> played(1'000, false);
  List().TaoDSBanChoi(Reply(BetLevels(bets, fills, minimums, played)));
  EXPECT_EQ(BetRows().size(), Panel_DSChonBanChoi::kMaxBetLevelRows);
  tw.StepFrames(1);
}

// A reply of each form is sent first, so rows of both kinds have been built by the time the panel
// is hidden.
TEST_F(ListPanelTest, LeavingThePanelDestroysTheRowsOfBothForms) {
  List().TaoDSBanChoi(Reply(BetLevels({100}, {0.1f}, {0}, {false})));
  List().TaoDSBanChoi(Reply(Tables({{1, 500, 10, true, 4, 3}})));
  const int unloads = tw->resources().unload_requests();
  // Hiding the panel is what triggers the cleanup. The grids are checked without stepping a frame,
  // so the rows must already be out of them when SetActive returns.
  List().object().SetActive(false);
  EXPECT_EQ(List().gridMucCuoc->child_count(), 0);
  EXPECT_EQ(List().gridListBan->child_count(), 0);
  EXPECT_GT(tw->resources().unload_requests(), unloads);
  List().ClickOrderTienCuoc();  // nothing left to sort
  EXPECT_EQ(List().demSapXepTienCuoc, 0);
  tw.StepFrames(1);
}

TEST_F(ListPanelTest, EveryListScrollsItsAreaBackToTheStart) {
  List().TaoDSBanChoi(Reply(Tables({{1, 500, 10, true, 4, 3}})));
  auto* clip = List().listBan->GetComponent<platform::ui::Panel>();
  // The scroll state is the object's position together with the panel's clip offset. Both are
  // saved after the first list and must both return, or the visible window would no longer match
  // the rows.
  const auto position = List().listBan->object().local_position();
  const auto offset = clip->clip_offset;
  // Scrolls away by 300 so that the second list has something to undo.
  List().listBan->MoveRelative({0, 300, 0});
  List().TaoDSBanChoi(Reply(Tables({{1, 500, 10, true, 4, 3}})));
  EXPECT_EQ(List().listBan->object().local_position(), position);
  EXPECT_EQ(clip->clip_offset.x, offset.x);
  EXPECT_EQ(clip->clip_offset.y, offset.y);
}

TEST_F(ListPanelTest, RefreshAndPlayNowAskTheServer) {
  // Replaces the fixture's GTLMN, so the 9 in both requests shows that the game is read from the
  // shared state at the time of the click.
  core::LopLuuTruChung::getInst().GameIDCurrent = core::EnumGameId::GSam;
  List().RefreshBoard();
  List().ClickChoiNgay();
  // The first line comes from creating the panel, as calls is not cleared here; each button then
  // starts the wait once.
  EXPECT_EQ(calls, (Calls{"menu_layout list", "loading on", "loading on"}));
  ASSERT_EQ(Sent(Cmd(net::HanhDong::LayDSMucCuoc)).size(), 1u);
  EXPECT_EQ(Sent(Cmd(net::HanhDong::LayDSMucCuoc))[0]->Get<uint8_t>(1), 9);
  ASSERT_EQ(Sent(Cmd(net::HanhDong::ChoiNgay)).size(), 1u);
  EXPECT_EQ(Sent(Cmd(net::HanhDong::ChoiNgay))[0]->Get<uint8_t>(1), 9);
}

TEST_F(ListPanelTest, CreateFillsTheCreationPopupFromTheLastReply) {
  // The popup must exist before the button is tapped: the fixture's create_table_panel hands out
  // tao_ban, which is null until TaoBan() has built it.
  TaoBan();
  ParameterTable p = Tables({{1, 500, 10, true, 4, 3}});
  // Keys 10 to 12 carry the creation data beside the table list: the bets, a parallel array of
  // amounts and the allowed player counts.
  p.Set(10, std::vector<int64_t>{1000, 2000, 5000});
  p.Set(11, std::vector<int64_t>{10000, 20000, 50000});
  p.Set(12, std::vector<int32_t>{4, 2});
  List().TaoDSBanChoi(Reply(p));
  calls.clear();
  List().ClickTaoBan();
  EXPECT_EQ(calls, Calls{"create_table on"});
  EXPECT_TRUE(TaoBan().object().active_self());
  EXPECT_EQ(TaoBan().dsMucCuoc, (std::vector<int64_t>{1000, 2000, 5000}));
  // The preselected bet is the middle one: three levels give index 3 / 2 = 1, which is 2000.
  EXPECT_EQ(TaoBan().mucCuocChon, 2000);
  EXPECT_EQ(TaoBan().soNguoiChon, 4);

  // A reply without creation data leaves the popup as it was.
  List().TaoDSBanChoi(Reply(Tables({})));
  EXPECT_EQ(List().du_lieu_tao_ban().muc_cuoc, (std::vector<int64_t>{1000, 2000, 5000}));
}

TEST_F(ListPanelTest, BadServerDataSkipsEntriesAndStillEndsTheWait) {
  // No form key: nothing is built, and the wait ends.
  ParameterTable no_form;
  no_form.Set(1, std::vector<int64_t>{100});
  List().TaoDSBanChoi(Reply(no_form));
  EXPECT_EQ(calls.back(), "loading off");
  EXPECT_TRUE(BetRows().empty());

  // Short parallel arrays and a wrong type: rows without all their entries are skipped.
  List().TaoDSBanChoi(Reply(BetLevels({100, 200, 300}, {0.1f, 0.2f}, {0, 0, 0}, {})));
  EXPECT_EQ(BetRows().size(), 2u);
  EXPECT_TRUE(logs.Contains("lists", "bet level without"));
  ParameterTable doubles = BetLevels({100}, {}, {0}, {true});
  // Replaces the empty float array under the same key. A fill of 0.5 must survive the conversion,
  // which the yellow bar below confirms.
  doubles.Set(2, std::vector<double>{0.5});  // fills as doubles read too
  List().TaoDSBanChoi(Reply(doubles));
  ASSERT_EQ(BetRows().size(), 1u);
  EXPECT_EQ(BetRows()[0]->sprgress->color(), lists::kMauVang);

  // Each table but the third has one defect: no seats, a negative player count, and for the fourth
  // no required money once key 7 is cut to three entries.
  ParameterTable tables = Tables({{1, 500, 10, true, 0, 0},
                                  {2, 500, 10, true, 4, -1},
                                  {3, 500, 10, true, 4, 1},
                                  {4, 500, 10, true, 4, 1}});
  tables.Set(7, std::vector<int64_t>{10, 10, 10});  // the last table lacks its required money
  // A value of the wrong type makes the whole array unreadable, so no table has a player count and
  // even the sound third one is dropped.
  tables.Set(5, std::string("not an array"));
  List().TaoDSBanChoi(Reply(tables));
  EXPECT_TRUE(List().listItemBan.empty());
  EXPECT_TRUE(logs.Contains("lists", "key 5 is not an integer array"));
  // With the player counts readable again, the per-row checks decide, and table 3 alone passes
  // them.
  tables.Set(5, std::vector<int32_t>{0, -1, 1, 1});
  List().TaoDSBanChoi(Reply(tables));
  ASSERT_EQ(List().listItemBan.size(), 1u);
  EXPECT_EQ(List().listItemBan[0]->idban, 3);
  EXPECT_EQ(List().listItemBan[0]->object().local_position().y, 0);  // no gap for skipped rows
  EXPECT_TRUE(logs.Contains("lists", "seat count below 1"));
  // Skipped rows do not cut the reply short: it runs on to the last step of a normal list, hiding
  // the game list.
  EXPECT_EQ(calls.back(), "game_list off");
}

TEST_F(ListPanelTest, ARefusedCreationEndsTheWait) {
  // The creation reply's refusal: a toast, and the loading indicator no longer waits for a table.
  net::lobby_replies::TaoBanChoi(net::OperationResponse{200, 1, "", {}});
  EXPECT_EQ(calls, (Calls{"toast " + Localize("khongdutientaoban"), "loading off"}));
}

}  // namespace
}  // namespace lobby
