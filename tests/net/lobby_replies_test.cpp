// The lobby and table-entry replies.

#include "net/dispatch/lobby_replies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/command_codes.h"
#include "net/dispatch/parser_data_recive.h"
#include "net/dispatch_fakes.h"
#include "platform/localization/localization.h"

namespace net {
namespace {

using platform::messaging::ParameterTable;
using platform::ui::Localize;
using testing::Calls;

// Feeds hand-built replies and events to the game-server parser and checks what the handlers did
// to the recording fakes and the session. Respond and Event put the command under key 0 and call
// the parser directly, so no connection is needed. The handlers' effects land in the ordered list
// `calls`, in `sent`, in the message box and in the session fields. Whole lists are usually
// compared, so an extra call or a changed order fails a test, and tests with several steps clear
// `calls` between them.
class LobbyRepliesTest : public testing::DispatchFixture {
 protected:
  // The table is taken by value, so writing the command under key 0 leaves the caller's table as
  // it was and the same one can be sent again with another result.
  void Respond(HanhDong tag, ParameterTable params = {}, int16_t return_code = 0) {
    params.Set(0, static_cast<int32_t>(tag));
    Parser_DataRecive::parse(OperationResponse{200, return_code, "", std::move(params)});
  }
  void Event(HanhDong tag, ParameterTable params) {
    params.Set(0, static_cast<int32_t>(tag));
    Parser_DataRecive::parse(EventData{200, std::move(params)});
  }
  // Builds the exact entry a toast leaves in `calls`, with the text localized, so the expectation
  // follows the current language table.
  static std::string Toast(std::string_view key) { return "toast " + Localize(key) + " 1.0"; }
};

TEST_F(LobbyRepliesTest, JoinResultsZeroAndThreeReachTheTableAndOpenTheGate) {
  // The result is judged by its low byte: 0x100 is 256, whose low byte is 0, so it counts as a
  // successful join just like 0.
  for (int16_t result : {0, 3, 0x100 /* low byte 0 */}) {
    calls.clear();
    // Shut again on each pass, because the pass before has opened it and would otherwise hide a
    // result that leaves it alone.
    session().ChuaDuocVaoBan = true;
    Respond(HanhDong::VaoBan, {}, result);
    EXPECT_EQ(calls, Calls{"board.JoinBoardResponse"}) << result;
    EXPECT_FALSE(session().ChuaDuocVaoBan) << result;
  }
}

TEST_F(LobbyRepliesTest, JoinRefusalsStayInTheLobby) {
  session().ChuaDuocVaoBan = true;
  Respond(HanhDong::VaoBan, {}, 1);
  EXPECT_EQ(calls, (Calls{Toast("Bankhongtontai"), "loading off"}));
  calls.clear();
  Respond(HanhDong::VaoBan, {}, 2);
  EXPECT_EQ(calls, (Calls{Toast("Bandangkhoa"), "loading off"}));
  // Neither refusal touched the gate set at the start, so the player still counts as not let into
  // a table.
  EXPECT_TRUE(session().ChuaDuocVaoBan);
}

TEST_F(LobbyRepliesTest, JoinResultFourOffersTheTopUpNamingTheGame) {
  // The prompt takes the game's name from the session, not from the reply, so the current game has
  // to be set first.
  session().GameIDCurrent = core::EnumGameId::GPhom;
  Respond(HanhDong::VaoBan, {}, 4);
  ASSERT_EQ(box->shown.size(), 1u);
  const core::MessageBoxRequest& prompt = box->shown[0];
  EXPECT_EQ(prompt.text, "Bạn phải nạp Xu ít nhất 1 lần để có thể tiếp tục chơi " +
                             Localize("GPhom") + ". Bạn có muốn nạp không ? ");
  EXPECT_EQ(prompt.title, Localize("thongbao"));
  EXPECT_EQ(prompt.ok_label, "Xác nhận");
  EXPECT_EQ(prompt.cancel_label, "Hủy");
  // Refusing the offer has no callback; only the OK button leads anywhere.
  EXPECT_FALSE(prompt.on_cancel);
  EXPECT_EQ(calls.back(), "loading off");
  calls.clear();
  // Runs the button's action by hand. The list was cleared just before, so the card panel's entry
  // can only come from this press.
  prompt.on_ok();
  EXPECT_EQ(calls, Calls{"Panel_Menu.ClickNapThe"});
}

TEST_F(LobbyRepliesTest, GameNamesFallBackToAGenericNameOutsideTheTable) {
  EXPECT_EQ(lobby_replies::TenGame(core::EnumGameId::GTLMN), Localize("GTLMN"));
  // Variants share the name of their base game: GKenXiDach reads as GXiDach, and GMauBinhChiAt
  // below reads as GMauBinh.
  EXPECT_EQ(lobby_replies::TenGame(core::EnumGameId::GKenXiDach), Localize("GXiDach"));
  EXPECT_EQ(lobby_replies::TenGame(core::EnumGameId::GMauBinhChiAt), Localize("GMauBinh"));
  // Named games and a number cast straight to the enumeration, 200, all get the generic name, so
  // an id without an entry still yields a readable text.
  for (auto id :
       {core::EnumGameId::Lobby, core::EnumGameId::GTaiXiuMoi, core::EnumGameId::GSlotBauCua,
        core::EnumGameId::GSlotWildAnimal, static_cast<core::EnumGameId>(200)}) {
    EXPECT_EQ(lobby_replies::TenGame(id), Localize("TenGameChung"));
  }
}

TEST_F(LobbyRepliesTest, JoinWhileTheDicePanelIsOpenAsksForItAgain) {
  lobby.dice.active = true;
  Respond(HanhDong::VaoBan);
  // The board handles the join first and the request for command 143 follows; swapping the two
  // would fail here.
  EXPECT_EQ(calls, (Calls{"board.JoinBoardResponse", "send:143"}));
}

TEST_F(LobbyRepliesTest, JoinWithoutABoardStillOpensTheGate) {
  // With no board in the scene nobody can take the join response, yet the gate must open all the
  // same, or the player would stay shut out.
  lobby.board_kind = testing::BoardKind::kNone;
  session().ChuaDuocVaoBan = true;
  Respond(HanhDong::VaoBan);
  EXPECT_FALSE(session().ChuaDuocVaoBan);
}

TEST_F(LobbyRepliesTest, SeatChoiceResults) {
  struct Case {
    int32_t value;
    Calls expected;
  };
  // Value 0 seats the player: the watching sign goes off and the stand-up button on. Values 1 to 3
  // show a banner with their own reason and keep the player watching. Value 5 has no text of its
  // own. Every row ends by hiding the buy-in popup.
  const std::vector<Case> cases = {
      {0,
       {"BanChoi_TongQuan.SetDangXemVisible false", "BanChoi_TongQuan.SetDungLenVisible true",
        "BanChoi_TongQuan.CapNhatViTriThongTinBan true", "lobby.HideMuaVaoNX"}},
      {1,
       {"banner.SetContentShow " + Localize("DACONGUOINGOI"),
        "BanChoi_TongQuan.SetDangXemVisible true", "lobby.HideMuaVaoNX"}},
      {2,
       {"banner.SetContentShow " + Localize("KHONGDUCHIPMUAVAO"),
        "BanChoi_TongQuan.SetDangXemVisible true", "lobby.HideMuaVaoNX"}},
      {3,
       {"banner.SetContentShow " + Localize("bikickkhongvaoduoc"),
        "BanChoi_TongQuan.SetDangXemVisible true", "lobby.HideMuaVaoNX"}},
      {5, {"lobby.HideMuaVaoNX"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    ParameterTable p;
    // The outcome travels under key 2 here, not in the reply's return code, which stays 0 for all
    // the rows.
    p.Set(2, c.value);
    Respond(HanhDong::ChonChoNgoi, p);
    EXPECT_EQ(calls, c.expected) << c.value;
  }
  // Without its key the buy-in popup still goes.
  calls.clear();
  Respond(HanhDong::ChonChoNgoi);
  EXPECT_EQ(calls, Calls{"lobby.HideMuaVaoNX"});
}

TEST_F(LobbyRepliesTest, EnteringAGame) {
  ParameterTable p;
  // The game id comes as a byte under key 1; 22 is GChan.
  p.Set(1, uint8_t{22});
  Respond(HanhDong::VaoGame, p, 0);
  EXPECT_EQ(session().GameIDCurrent, core::EnumGameId::GChan);
  ASSERT_EQ(sent.size(), 1u);
  // Success is followed by one request, command 6, and the session already holds the new game.
  EXPECT_EQ(sent[0].parameters.Get<int32_t>(0), 6);
  calls.clear();
  Respond(HanhDong::VaoGame, {}, 1);
  EXPECT_EQ(calls, (Calls{"loading off", Toast("Gamebaotri")}));
  // Any other result ends the wait as well.
  calls.clear();
  Respond(HanhDong::VaoGame, p, 2);
  EXPECT_EQ(calls, Calls{"loading off"});
  // Still the single request from the successful entry: result 2 carried the same game id but sent
  // nothing.
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(LobbyRepliesTest, MovedIntoATableShutsTheGateAndEntersTheGame) {
  ParameterTable p;
  p.Set(1, uint8_t{1});
  p.Set(2, std::vector<std::string>{"Nhanh lên"});
  Respond(HanhDong::ChuyenVaoBan, p);
  // True means shut: the player has been moved but is not yet let in, and a later join result
  // opens the gate.
  EXPECT_TRUE(session().ChuaDuocVaoBan);
  EXPECT_EQ(session().GameIDCurrent, core::EnumGameId::GTLMN);
  EXPECT_EQ(session().NoiDungChat, std::vector<std::string>{"Nhanh lên"});
  // The id 1 from key 1 goes both into the session, as GTLMN, and into the lobby's call.
  EXPECT_EQ(calls, Calls{"lobby.VaoGame 1"});
}

TEST_F(LobbyRepliesTest, PromotionsWithoutStorePromotionsClearTheMark) {
  session().KhuyenMai = true;
  ParameterTable p;
  // An empty store list is what clears the mark that was set above.
  p.Set(2, std::vector<int32_t>{});
  // The largest percentage stands in the middle, so the expected 30 shows that the maximum is
  // taken, not the first or last entry. The 50 under key 6 is kept apart and does not count
  // towards it.
  p.Set(4, std::vector<int32_t>{10, 30, 20});
  p.Set(5, std::vector<std::string>{"10k", "20k", "50k"});
  p.Set(6, int32_t{50});
  Respond(HanhDong::XemKhuyenMai, p);
  EXPECT_FALSE(session().KhuyenMai);
  EXPECT_EQ(session().PhamTramKMNapLanDau, 50);
  EXPECT_EQ(session().PhamTramKMNapLonNhat, 30);
  EXPECT_EQ(
      calls,
      (Calls{"Panel_Menu.SetKhuyenMaiMarkVisible false", "Panel_BuyCoinCard.ThietLapKhongCoKM",
             "Panel_BuyCoinCard.SetKhuyenMai [10,30,20] [10k,20k,50k] 50", "loading off"}));
}

TEST_F(LobbyRepliesTest, PromotionsDropEntriesWithoutTheirPair) {
  ParameterTable p;
  p.Set(1, std::vector<std::string>{"a"});
  // Two percentages meet one name, so 6 is dropped and [5] [a] remains. Under key 5 there are
  // labels but key 4 is absent, so no pair is left and the largest percentage is 0.
  p.Set(2, std::vector<int32_t>{5, 6});
  p.Set(5, std::vector<std::string>{"x", "y"});
  Respond(HanhDong::XemKhuyenMai, p);
  EXPECT_EQ(session().PhamTramKMNapLonNhat, 0);
  EXPECT_EQ(calls, (Calls{"Panel_BuyCoinCard.ThietLapKhuyenMaiIAP [5] [a]",
                          "Panel_BuyCoinCard.SetKhuyenMai [] [] 0", "loading off"}));
}

TEST_F(LobbyRepliesTest, GiftCodeRewardsPairTheirArrays) {
  ParameterTable p;
  p.Set(1, std::vector<int32_t>{0, 1, 2});
  // Three kinds but two amounts: kind 2 has no partner and is left out, giving [0,1] with
  // [5000,3].
  p.Set(2, std::vector<int64_t>{5000, 3});
  Respond(HanhDong::NhapGiftCode, p, 0);
  EXPECT_EQ(calls, (Calls{"lobby.SetBangNhanThuongMaGift",
                          "Panel_DoiMaGiftCode.SetContent [0,1] [5000,3]", "loading off"}));
}

TEST_F(LobbyRepliesTest, CountersOutsideTheLobbyAreOnlyKept) {
  // Outside the lobby the values must still reach the session, but no panel may be called, as the
  // empty list at the end confirms.
  scene = "Scene_Login";
  ParameterTable p;
  p.Set(1, int32_t{3});
  Respond(HanhDong::CoThuMoi, p);
  EXPECT_EQ(session().countThu, 3);
  ParameterTable clock;
  clock.Set(1, int32_t{2});
  // The clock event carries the state under key 1, the time under key 2 and the result under key
  // 3: 2, 12 and 1 become TinhKetQua, 12 and Tai.
  clock.Set(2, int32_t{12});
  clock.Set(3, int32_t{1});
  Event(HanhDong::DemNguocTaiXiuChung, clock);
  EXPECT_EQ(session().trangthaitaixiu, core::TrangThaiTaiXiu::TinhKetQua);
  EXPECT_EQ(session().timetaixiu, 12);
  EXPECT_EQ(session().ketquataixiu, core::CuaTaiXiu::Tai);
  EXPECT_EQ(calls, Calls{});
}

TEST_F(LobbyRepliesTest, EventsListWaitsBehindCreditAndEndsTheWait) {
  // With an amount still to be credited, the reply is stored in the session instead of being
  // shown, but the loading screen goes away at once.
  session().SoTienCongSV = 500;
  Respond(HanhDong::SuKienGame);
  EXPECT_TRUE(session().reponseSuKien.has_value());
  EXPECT_EQ(calls, Calls{"loading off"});
}

TEST_F(LobbyRepliesTest, TableSettingsToastOnlyOnSuccess) {
  Respond(HanhDong::ThietLapBanChoi, {}, 3);
  EXPECT_EQ(calls, Calls{});
}

TEST_F(LobbyRepliesTest, DiceGameUnderMaintenance) {
  Respond(HanhDong::MoTaiXiu, {}, 1);
  EXPECT_EQ(calls, (Calls{"banner.SetContentShow Game Tài Xỉu hiện đang bảo trì",
                          "lobby.HideSoTienThayDoiTaiXiu"}));
}

TEST_F(LobbyRepliesTest, InvitationsOnlyWhenWantedAndNotInAMiniGame) {
  user().NhanMoiChoi = false;
  Respond(HanhDong::MoiChoi);
  EXPECT_EQ(calls, Calls{});
  // Wanted again, so the mini game set next is the only thing left that can hold the invitation
  // back.
  user().NhanMoiChoi = true;
  session().GameIDCurrent = core::EnumGameId::GVQMM;
  Respond(HanhDong::MoiChoi);
  EXPECT_EQ(calls, Calls{});
  session().GameIDCurrent = core::EnumGameId::GTLMN;
  Respond(HanhDong::MoiChoi);
  EXPECT_EQ(calls, Calls{"Panel_FriendInvite.ThietLapNoiDung"});
}

TEST_F(LobbyRepliesTest, PlayNowFindsATable) {
  ParameterTable p;
  // Key 1 at 0 means a table was found; keys 2 and 3 name it. The join call lists key 3 before key
  // 2, hence "join 9 77".
  p.Set(1, int32_t{0});
  p.Set(2, int32_t{77});
  p.Set(3, uint8_t{9});
  Respond(HanhDong::ChoiNgay, p);
  EXPECT_EQ(calls, (Calls{"loading on", "join 9 77"}));
  // Found, but without the table's id: nothing to join, the wait ends.
  calls.clear();
  // Key 1 still says found, so the missing id alone must stop the join.
  p.Erase(2);
  Respond(HanhDong::ChoiNgay, p);
  EXPECT_EQ(calls, Calls{"loading off"});
}

}  // namespace
}  // namespace net
