// The base table through the dispatcher: seats and their numbering, the join reply (and what it
// does with malformed input), joins, the waiting state, ready, start, turns, owner, money,
// standing up, leaving, and the responses that reach a table that is gone.
#include <gtest/gtest.h>

#include "lobby/shell/lobby_util.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

using TTNC = TrangThaiNguoiChoi;

// In the join lists a player is a uid and a server seat, optionally followed by state and name.
// The arguments after the list are the seat count, the owner's uid and the entry result; when they
// are left out, the user owns the table.
class BanChoiEntryTest : public TableTest {};

TEST_F(BanChoiEntryTest, ServerSeatsRotateSoTheUserSitsAtTheBottom) {
  Enter();
  Join({{kUser, 2}});
  struct Case {
    int32_t user_seat;
    std::vector<int32_t> clients;  // of server seats 0..3
  };
  // The client seat is (server seat - user seat + 4) mod 4. With the user at 2, server seat 0
  // becomes 2 and server seat 2 becomes 0, the bottom. A user seat outside 0 to 3 turns the
  // rotation off.
  const Case cases[] = {
      {2, {2, 3, 0, 1}},  {3, {1, 2, 3, 0}},
      {0, {0, 1, 2, 3}},  {4, {0, 1, 2, 3}},  // out of range: unchanged
      {-1, {0, 1, 2, 3}},                     // likewise
  };
  for (const Case& c : cases) {
    core::UserInfor::getInst().ViTriServer = c.user_seat;
    for (int32_t s = 0; s < 4; ++s) {
      EXPECT_EQ(board().ViTriClientTuServer(s), c.clients[static_cast<size_t>(s)])
          << "user at " << c.user_seat << ", server seat " << s;
    }
  }
  core::UserInfor::getInst().ViTriServer = 2;
  // Taking the user's seat 2 from INT32_MIN does not fit in 32 bits. The result has to stay
  // negative, because a wrapped positive number could pass for a real seat.
  EXPECT_LT(board().ViTriClientTuServer(INT32_MIN), 0) << "no overflow";
}

TEST_F(BanChoiEntryTest, SeatsAreBuiltOnceNamedByIndexAndResetByTheNextJoin) {
  Enter();
  Join({{kUser, 0}, {7, 1, TTNC::NgoiCho, "Bảy"}});
  ASSERT_EQ(board().GetListPlayer().size(), 4u);
  EXPECT_EQ(seat(1).Uid, 7);
  // An empty seat holds uid -1. The user and player 7 fill indexes 0 and 1, which makes index 2
  // the first empty one.
  EXPECT_EQ(seat(2).Uid, -1);
  EXPECT_EQ(board().TimNguoiChoiTheoID(-1), &seat(2)) << "-1 finds the first empty seat";
  // An unknown uid gives null, so callers have to check the result before using the seat.
  EXPECT_EQ(board().TimNguoiChoiTheoID(55), nullptr);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(seat(i).object().name(), "TLMN_Player" + std::to_string(i));
    EXPECT_EQ(seat(i).banChoi.get(), &board());
  }
  EXPECT_EQ(Find("Scene_Main/Camera/TLMN_Board/ListPlayerArea/TLMN_Player1"), &seat(1).object());

  // The address is kept to prove that the second join reuses the seat objects instead of building
  // equal ones. The child count below shows that none were added either.
  NguoiChoi_Chinh* first = &seat(0);
  // A second join with more seats than were built: the built ones are reused and reset.
  Join({{kUser, 0}}, 9);
  EXPECT_EQ(board().GetListPlayer().size(), 4u);
  EXPECT_EQ(&seat(0), first);
  EXPECT_EQ(seat(1).Uid, -1);
  EXPECT_EQ(Find("Scene_Main/Camera/TLMN_Board/ListPlayerArea")->child_count(), 4);
}

TEST_F(BanChoiEntryTest, ASeatCountAboveTheLayoutRowIsCut) {
  Enter();
  // Nine seats are announced but the layout row has four, so player 8 at server seat 6 has nowhere
  // to go. The reply is still applied, with the cut written to the log.
  Join({{kUser, 0}, {8, 6}}, 9);
  EXPECT_EQ(board().GetListPlayer().size(), 4u);
  EXPECT_EQ(board().TimNguoiChoiTheoID(8), nullptr) << "server seat 6 has no seat: skipped";
  EXPECT_TRUE(logs.Contains("", "seat count 9 cut"));
}

TEST_F(BanChoiEntryTest, TheJoinReplySetsTheTableAndTheUser) {
  auto& user = core::UserInfor::getInst();
  // Set to a recognisable value, so that a seat left alone by the first join can be told from one
  // that was overwritten.
  user.ViTriServer = 3;
  Enter();
  // Not listed: watching, never seated, the recorded seat kept.
  Join({{7, 1}}, 4, 7);
  EXPECT_EQ(user.trangThaiNguoiChoi, TTNC::DungXem);
  EXPECT_FALSE(user.DaTungNgoi);
  EXPECT_EQ(user.ViTriServer, 3);
  EXPECT_EQ(board().Id, 12);
  EXPECT_EQ(board().IdVan, 77);
  EXPECT_EQ(board().Bet, 1000);
  EXPECT_EQ(board().TurnTime, 15);
  EXPECT_EQ(board().ListUid, std::vector<int32_t>{7});
  EXPECT_FALSE(user.LaChuBan);
  EXPECT_TRUE(Shown(hud().btnThoatNgay));
  EXPECT_FALSE(Shown(hud().btnHuyDKThoat));
  EXPECT_TRUE(Shown(hud().object()));
  // The bet of 1000 is shown through the localized pattern with a thousands separator.
  EXPECT_EQ(hud().lblTienCuoc->text(), platform::ui::LocalizeFormat("tiencuocban", {"1,000"}));

  // Registered to leave: the cancel button instead.
  ParameterTable p = JoinReply({{kUser, 1}, {7, 0}});
  p.Set(2, true);
  Respond(HanhDong::VaoBan, p);
  EXPECT_TRUE(Shown(hud().btnHuyDKThoat));
  EXPECT_FALSE(Shown(hud().btnThoatNgay));
  // This reply lists the user, so the two values that the watching join left alone now change.
  EXPECT_TRUE(user.DaTungNgoi);
  EXPECT_EQ(user.ViTriServer, 1);
  // With the user at server seat 1, the rotation gives (1 - 1 + 4) mod 4 = 0.
  EXPECT_EQ(seat(0).Uid, kUser) << "the user's server seat 1 is at the bottom";
  EXPECT_TRUE(user.LaChuBan);
  EXPECT_TRUE(Shown(seat(0).iconOwner));
}

TEST_F(BanChoiEntryTest, AJoinReplyPlacesThePlayersEveryArrayHolds) {
  Enter();
  ParameterTable p = JoinReply({{kUser, 0}, {7, 1}, {8, 2}});
  // The player arrays run in parallel and the shortest one sets the count. Three uids with two
  // badges place two players, so player 8 is dropped although his uid and seat are present.
  p.Set(14, std::vector<int32_t>{1, 2});  // the badges of two players only
  Respond(HanhDong::VaoBan, p);
  EXPECT_EQ(board().ListUid, (std::vector<int32_t>{kUser, 7}));
  EXPECT_EQ(seat(1).Uid, 7);
  EXPECT_EQ(seat(2).Uid, -1);
  EXPECT_TRUE(logs.Contains("", "shorter than key 8"));
}

TEST_F(BanChoiEntryTest, AnyJoinReplyOpensTheGateAndEndsTheWait) {
  // An empty reply, one with wrong types, and one with values out of range. None may keep the gate
  // shut, since messages for the table are dropped while ChuaDuocVaoBan is true, and none may
  // leave the loading wait on screen.
  const ParameterTable replies[] = {
      ParameterTable{},
      Keys({{6, std::string("four")}, {8, std::string("x")}, {22, int32_t{-5}}}),
      Keys({{5, uint8_t{250}}, {6, int32_t{-3}}, {4, uint8_t{9}}}),
  };
  for (const ParameterTable& reply : replies) {
    // Entering again for each reply shuts the gate, so every pass has to open it anew.
    Enter();
    loading = true;
    Respond(HanhDong::VaoBan, reply);
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
    EXPECT_FALSE(loading);
  }
  // A game without a board here: the reply says so and goes back to the bet levels, whose
  // request now holds the wait.
  Enter(EnumGameId::GPoker);
  ASSERT_EQ(lobby().CurrentBoard(), nullptr);
  // Counted beforehand so that only the request caused by the reply is measured.
  const int bet_lists = CountSent(Cmd(HanhDong::LayDSMucCuoc));
  Respond(HanhDong::VaoBan, JoinReply({{kUser, 0}}));
  EXPECT_EQ(CountSent(Cmd(HanhDong::LayDSMucCuoc)), bet_lists + 1);
}

// A join reply names its game (key 5). The table that shows is always the current game's board,
// so that every later message, the leave's answer included, reaches it.
TEST_F(BanChoiEntryTest, AJoinReplyForAnotherGameNeverLeavesTheShownTableDeaf) {
  auto& session = core::LopLuuTruChung::getInst();
  // A game without a board here while a table shows: skipped, the table as it was.
  Enter();
  Join({{kUser, 0}, {7, 1}});
  // Kept as a pointer because board() follows the lobby's current board, which changes later in
  // this test. The object outlives the change: it is hidden, not destroyed.
  BanChoi_Chung* tien_len = &board();
  Respond(HanhDong::VaoBan, Keys({{5, uint8_t{20}}}));
  EXPECT_EQ(session.GameIDCurrent, EnumGameId::GTLMN);
  EXPECT_EQ(lobby().CurrentBoard(), tien_len);
  EXPECT_EQ(tien_len->GameId, EnumGameId::GTLMN);
  EXPECT_EQ(tien_len->TimNguoiChoiTheoID(7), &seat(1)) << "the table as it was";
  EXPECT_TRUE(logs.Contains("", "while a table is open; skipped"));
  // Nor does the table itself take a game whose board is another.
  tien_len->JoinBoardResponse(OperationResponse{200, 0, "", Keys({{5, uint8_t{20}}})});
  EXPECT_EQ(session.GameIDCurrent, EnumGameId::GTLMN);
  EXPECT_EQ(lobby().CurrentBoard(), tien_len);

  // A game with a board here: entered as from the lobby; only its board shows.
  ParameterTable chan = JoinReply({{kUser, 0}, {8, 2}});
  chan.Set(5, static_cast<uint8_t>(EnumGameId::GChan));
  Respond(HanhDong::VaoBan, chan);
  EXPECT_EQ(session.GameIDCurrent, EnumGameId::GChan);
  // Must hold before the checks below, which use board() to mean the Chan table and tien_len to
  // mean the old one.
  ASSERT_NE(lobby().CurrentBoard(), tien_len);
  EXPECT_EQ(board().GameId, EnumGameId::GChan);
  EXPECT_TRUE(Shown(board().object()));
  EXPECT_NE(board().TimNguoiChoiTheoID(8), nullptr);
  EXPECT_FALSE(Shown(tien_len->object()));
  EXPECT_FALSE(session.ChuaDuocVaoBan);
  // The leave's answer reaches it.
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
  // The board is hidden by the leave but stays the current one, so board() can still be read here.
  EXPECT_FALSE(board().object().active_self());
  EXPECT_FALSE(Shown(hud().object()));

  // At the lobby (no table shows), a join for a game without a board here enters that game: its
  // notice, and the seat is left again.
  session.ChuaDuocVaoBan = true;
  // The Chan table's leave came from the server as an event; this count isolates the request that
  // the next reply makes the client send.
  const int leaves = CountSent(Cmd(HanhDong::ThoatBanChoi));
  ParameterTable phom = JoinReply({{kUser, 0}});
  phom.Set(5, static_cast<uint8_t>(EnumGameId::GPhom));
  Respond(HanhDong::VaoBan, phom);
  EXPECT_EQ(session.GameIDCurrent, EnumGameId::GPhom);
  EXPECT_EQ(CountSent(Cmd(HanhDong::ThoatBanChoi)), leaves + 1);
  EXPECT_FALSE(Shown(hud().object()));
  // The current game and the current board can disagree: GPhom is current, yet it has no board, so
  // code that reads the board here must expect null.
  EXPECT_EQ(lobby().CurrentBoard(), nullptr);
}

// Nor does any other message that names a game while a table shows: the table stays current.
TEST_F(BanChoiEntryTest, MessagesNamingAnotherGameLeaveTheShownTableCurrent) {
  Enter();
  Join({{kUser, 0}});
  BanChoi_Chung* tien_len = &board();
  // Key 5 names the other game and key 7 holds the bet. Only the game is ignored.
  Event(HanhDong::CapNhatThongTinBan, Keys({{5, uint8_t{20}}, {7, int64_t{2000}}}));
  Respond(HanhDong::VaoMiniGame, Keys({{1, uint8_t{5}}}));
  Respond(HanhDong::VaoGame, Keys({{1, uint8_t{2}}}));
  EXPECT_EQ(core::LopLuuTruChung::getInst().GameIDCurrent, EnumGameId::GTLMN);
  EXPECT_EQ(lobby().CurrentBoard(), tien_len);
  EXPECT_EQ(tien_len->Bet, 2000) << "the rest of the update applies";
  // Neither of the two entry replies got as far as asking for bet levels.
  EXPECT_EQ(CountSent(Cmd(HanhDong::LayDSMucCuoc)), 0);
  // The leave is the proof that the table still receives its messages.
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
  EXPECT_FALSE(Shown(tien_len->object()));
}

TEST_F(BanChoiEntryTest, AJoinWithoutKey4HasNoGameRunning) {
  Enter();
  ParameterTable p = JoinReply({{kUser, 0}});
  p.Erase(4);
  // Set to playing first, so that ChuaChoi below can only come from the reply and not from an
  // untouched default.
  board().Status = TrangThaiBanChoi::DangChoi;
  Respond(HanhDong::VaoBan, p);
  EXPECT_EQ(board().Status, TrangThaiBanChoi::ChuaChoi);
  EXPECT_TRUE(Shown(hud().btnStart)) << "the owner waits to start";
}

TEST_F(BanChoiEntryTest, TheWaitingStateForTheOwnerAnotherPlayerAndAutoReady) {
  auto& user = core::UserInfor::getInst();
  Enter();
  Join({{kUser, 0}});
  EXPECT_TRUE(Shown(hud().btnStart));
  EXPECT_FALSE(Shown(hud().btnReady));
  EXPECT_EQ(user.trangThaiNguoiChoi, TTNC::NgoiCho);

  // Player 7 now owns the table, which turns the user's start button into the ready button and its
  // notice.
  Join({{kUser, 0}, {7, 1}}, 4, 7);
  EXPECT_FALSE(Shown(hud().btnStart));
  EXPECT_TRUE(Shown(hud().btnReady));
  EXPECT_TRUE(Shown(hud().anibantay));
  EXPECT_TRUE(Shown(hud().lblthongbaovanmoi));
  EXPECT_EQ(hud().lblthongbaovanmoi->text(), BanChoi_TongQuan::kHaySanSang);
  EXPECT_EQ(CountSent(Cmd(HanhDong::SanSang)), 0);

  // With automatic readiness the join itself sends the request, taking the count from 0 to 1, and
  // the button is no longer needed.
  user.TuDongSanSang = true;
  Join({{kUser, 0}, {7, 1}}, 4, 7);
  EXPECT_EQ(CountSent(Cmd(HanhDong::SanSang)), 1);
  EXPECT_FALSE(Shown(hud().btnReady));
}

TEST_F(BanChoiEntryTest, EntryResultsLeaveTheUserWatchingWithTheirBanner) {
  struct Case {
    uint8_t result;
    std::string banner;  // empty: none
    TTNC empty_seats;
  };
  // Every result but 0 makes the user a watcher, even though the reply lists him in a seat. Only
  // result 1 also gives the empty seats the watching look.
  const Case cases[] = {
      {0, "", TTNC::NgoiCho},
      {1, "khongdutienvaoban", TTNC::DungXem},
      {2, "bandaydungxem", TTNC::NgoiCho},
      {3, "bikickkhongvaoduoc", TTNC::NgoiCho},
  };
  for (const Case& c : cases) {
    Enter();
    Join({{kUser, 0}}, 4, kUser, c.result);
    auto& user = core::UserInfor::getInst();
    EXPECT_EQ(user.trangThaiNguoiChoi, c.result == 0 ? TTNC::NgoiCho : TTNC::DungXem);
    EXPECT_EQ(Shown(hud().lblDangXem), c.result != 0) << int(c.result);
    // Only the user is seated, at index 0, so seat 3 is an empty one.
    EXPECT_EQ(seat(3).trangThaiNguoiChoi, c.empty_seats) << int(c.result);
    auto* banner =
        Get<platform::ui::Label>("Scene_Main/Camera/PanelThongBao/panelThongBao/lblContent");
    if (!c.banner.empty()) {
      EXPECT_EQ(banner->text(), platform::ui::Localize(c.banner));
    }
  }
}

TEST_F(BanChoiEntryTest, ASeatedUserSeesOneInviteSignOnAnEmptySeat) {
  Enter();
  Join({{kUser, 0}});
  ASSERT_EQ(seat(1).trangThaiNguoiChoi, TTNC::NgoiCho) << "empty seats keep the user's state";
  // Player 7 takes seat 1, which leaves 2 and 3 empty; the lower one gets the invitation.
  Event(HanhDong::VaoBan, JoinEvent({7, 1}));
  EXPECT_EQ(board().ListUid, (std::vector<int32_t>{kUser, 7}));
  EXPECT_EQ(seat(1).Uid, 7);
  EXPECT_EQ(seat(2).trangThaiNguoiChoi, TTNC::MoiChoi) << "the first empty seat";
  EXPECT_EQ(seat(3).trangThaiNguoiChoi, TTNC::NgoiCho) << "the others keep their look";
  Event(HanhDong::VaoBan, JoinEvent({8, 3}));
  EXPECT_EQ(seat(2).trangThaiNguoiChoi, TTNC::MoiChoi);
  Event(HanhDong::DungLen, Keys({{1, int32_t{8}}}));
  EXPECT_EQ(seat(3).trangThaiNguoiChoi, TTNC::MoiChoi) << "freed while the user sits";
  Event(HanhDong::VaoBan, JoinEvent({9, 1}));  // a seat already taken: refilled
  // The invitation that seat 3 got from the stand-up is gone after the next join.
  EXPECT_EQ(seat(3).trangThaiNguoiChoi, TTNC::TrongKhong);
  // A join event without its player changes nothing.
  Event(HanhDong::VaoBan, Keys({{2, std::string("x")}}));
  // The list still holds 8, who stood up, and 7, whose seat was refilled. Neither step removes a
  // uid, so ListUid is not a list of who sits now.
  EXPECT_EQ(board().ListUid, (std::vector<int32_t>{kUser, 7, 8, 9}));
}

TEST_F(BanChoiEntryTest, AWatchingUsersEmptySeatsAreLeftAlone) {
  Enter();
  // The user is not in the list and therefore watches. In that state no seat may turn into an
  // invitation to others.
  Join({{7, 0}, {8, 1}}, 4, 7);
  Event(HanhDong::VaoBan, JoinEvent({9, 2}));
  EXPECT_EQ(seat(3).trangThaiNguoiChoi, TTNC::DungXem);
  Event(HanhDong::DungLen, Keys({{1, int32_t{8}}}));
  // For a seated user the freed seat would become MoiChoi, as in the test before.
  EXPECT_EQ(seat(1).trangThaiNguoiChoi, TTNC::DungXem) << "the sit-down sign";
  EXPECT_EQ(seat(1).Uid, -1);
}

TEST_F(BanChoiEntryTest, ReadyMarksTheSeatAndHidesTheUsersButtons) {
  Enter();
  Join({{kUser, 0}, {7, 1}}, 4, 7);
  Event(HanhDong::SanSang, Keys({{1, int32_t{7}}}));
  EXPECT_TRUE(seat(1).Ready);
  EXPECT_TRUE(Shown(seat(1).iconReady));
  // The seat is marked for whoever is ready, but the buttons go only when the uid is the user's
  // own.
  EXPECT_TRUE(Shown(hud().btnReady)) << "another player's ready";
  Event(HanhDong::SanSang, Keys({{1, kUser}}));
  EXPECT_FALSE(Shown(hud().btnReady));
  EXPECT_FALSE(Shown(hud().anibantay));
  EXPECT_EQ(hud().lblthongbaovanmoi->text(), BanChoi_TongQuan::kHaySanSang)
      << "Tien Len keeps its own notice";
}

TEST_F(BanChoiEntryTest, AStartMarksWhoPlaysAndMovesTheUsersSeat) {
  Enter();
  Join({{kUser, 0}, {7, 1}, {8, 2}});
  // Saved because a start that includes the user moves this seat, and ChuanBiVanMoi has to bring
  // it back to exactly this place.
  const auto home = seat(0).object().local_position();
  // Without the user: the user's state and seat stay.
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{7}}}));
  EXPECT_EQ(board().Status, TrangThaiBanChoi::DangChoi);
  EXPECT_EQ(seat(1).trangThaiNguoiChoi, TTNC::DangChoi);
  // Player 8 is seated but not in the start list, so he sits this hand out.
  EXPECT_EQ(seat(2).trangThaiNguoiChoi, TTNC::NgoiCho);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TTNC::NgoiCho);
  EXPECT_EQ(seat(0).object().local_position(), home);

  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kUser, 7}}}));
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TTNC::DangChoi);
  EXPECT_EQ(seat(0).object().local_position(), (platform::engine::Vec3{-550, -170, 0}));
  EXPECT_FALSE(Shown(hud().btnStart));

  // Without key 1 nobody plays.
  Event(HanhDong::BDGame, ParameterTable{});
  // The user and player 7 were playing after the start before, so they have to drop back to
  // waiting.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(seat(i).trangThaiNguoiChoi, TTNC::NgoiCho) << i;
  EXPECT_EQ(seat(3).trangThaiNguoiChoi, TTNC::NgoiCho) << "empty seats keep theirs";

  board().ChuanBiVanMoi();
  EXPECT_EQ(seat(0).object().local_position(), home);
  EXPECT_EQ(board().Status, TrangThaiBanChoi::ChuaChoi);
}

TEST_F(BanChoiEntryTest, MoneyOwnerAndSmallUpdatesSkipUidsWithoutASeat) {
  Enter();
  Join({{kUser, 0}, {7, 1}});
  auto& user = core::UserInfor::getInst();
  // Three amounts for two uids: the user gets 5000, 55 has no seat and the spare amount is
  // ignored.
  board().CapNhatTienNguoiChoi({5000, 9000, 1}, {kUser, 55});
  // The balance label is read only after this second of stepped time, whereas the next call's
  // effect on Gold and SoTien is read at once.
  tw.Step(1.1);
  EXPECT_EQ(seat(0).Gold, 5000);
  EXPECT_EQ(seat(0).lblBalance->text(), "5,000");
  EXPECT_EQ(user.SoTien, 5000);
  board().CapNhatTienNguoiChoi({1}, {kUser, 7});  // a short money array
  EXPECT_EQ(user.SoTien, 1);
  // Only one amount came for two uids, so player 7 keeps the 1000 he joined with.
  EXPECT_EQ(seat(1).Gold, 1000);

  Event(HanhDong::ThayDoiGoldTrongBan, Keys({{1, int32_t{7}}, {2, int64_t{0}}}));
  tw.Step(1.1);
  EXPECT_EQ(seat(1).lblBalance->text(), "0");
  EXPECT_EQ(user.SoTien, 1) << "the session money is not touched";

  Event(HanhDong::ThayDoiChuBan, Keys({{1, int32_t{7}}}));  // the base ignores it
  // The move is made by a direct call, and it has to take the mark from the old owner as well as
  // give it to the new one.
  board().ChuyenChuBan(7, true);
  EXPECT_TRUE(Shown(seat(1).iconOwner));
  EXPECT_FALSE(Shown(seat(0).iconOwner));
  EXPECT_FALSE(user.LaChuBan);

  Event(HanhDong::ThayVatPhamTrongBan, Keys({{1, int32_t{9}}, {2, int32_t{7}}}));
  EXPECT_EQ(seat(1).VatPham->sprite_name(), "LevelTB9");
  EXPECT_EQ(seat(1).idVatPham, 2);
  Event(HanhDong::ThayDoiThongTinTKSaiPham,
        Keys({{1, uint8_t{0}}, {2, kUser}, {4, std::string("[ff0000]Mới")}}));
  EXPECT_EQ(user.TenHienThi, "[ff0000]Mới");
  // The name is stored as sent but escaped for the label, so a tag typed into a name shows as text
  // instead of colouring it.
  EXPECT_EQ(seat(0).lblName->text(), platform::ui::EscapeMarkup("[ff0000]Mới"));
  // Only keys 1 and 7 are sent. The table id, which is absent, has to stay 12.
  Event(HanhDong::CapNhatThongTinBan, Keys({{1, int64_t{78}}, {7, int64_t{2000}}}));
  EXPECT_EQ(board().IdVan, 78);
  EXPECT_EQ(hud().Bet, 2000);
  EXPECT_EQ(board().Id, 12);
}

TEST_F(BanChoiEntryTest, TheUserStandsUpAndWatches) {
  Enter();
  Join({{kUser, 0}, {7, 1}});
  // The start puts the user's seat at its playing position, so the stand-up below has something to
  // undo.
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kUser, 7}}}));
  Event(HanhDong::DungLen, Keys({{1, kUser}}));
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TTNC::DungXem);
  EXPECT_EQ(seat(0).object().local_position(), (platform::engine::Vec3{0, -250, 0}));
  EXPECT_EQ(seat(0).trangThaiNguoiChoi, TTNC::DungXem);
  // Seat 2 was empty all along; it changes too, because the user now watches.
  EXPECT_EQ(seat(2).trangThaiNguoiChoi, TTNC::DungXem);
  EXPECT_EQ(
      Get<platform::ui::Label>("Scene_Main/Camera/PanelThongBao/panelThongBao/lblContent")->text(),
      platform::ui::Localize("bandahettienchoi"));
  EXPECT_EQ(board().ListUid.size(), 2u) << "the games remove the uid";
}

TEST_F(BanChoiEntryTest, LeaveRegistrationAndPlayErrors) {
  Enter();
  Join({{kUser, 0}});
  // Key 1 says whether the user is registered to leave, and exactly one of the two buttons shows
  // for either value.
  Respond(HanhDong::ThoatBanChoi, Keys({{1, true}}));
  EXPECT_TRUE(Shown(hud().btnHuyDKThoat));
  EXPECT_FALSE(Shown(hud().btnThoatNgay));
  Respond(HanhDong::ThoatBanChoi, Keys({{1, false}}));
  EXPECT_FALSE(Shown(hud().btnHuyDKThoat));
  Respond(HanhDong::ThoatBanChoi, ParameterTable{});  // no key 1: nothing changes
  EXPECT_TRUE(Shown(hud().btnThoatNgay));

  // Emptied so that toasts from the leave replies above cannot mix with those of the play errors.
  toasts->shown.clear();
  Respond(HanhDong::DanhBai, {}, 1);
  Respond(HanhDong::DanhBai, {}, 2);
  // Codes 1 and 2 have a text each. Code 3 shows nothing, hence two toasts for three responses.
  Respond(HanhDong::DanhBai, {}, 3);
  EXPECT_EQ(toasts->shown,
            (std::vector<std::string>{platform::ui::Localize("baikhonghople"),
                                      platform::ui::Localize("batdaugamedanhbainhonhat")}));
}

TEST_F(BanChoiEntryTest, ResponsesToATableThatDestroyedItselfAreDropped) {
  Enter();
  Join({{kUser, 0}});
  // Makes the board destroy itself while it handles the leave, so the lobby must report null
  // afterwards rather than an object on its way out.
  tlmn().destroy_on_leave = true;
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
  EXPECT_EQ(lobby().CurrentBoard(), nullptr);
  EXPECT_FALSE(Shown(hud().object()));
  EXPECT_TRUE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan) << "hiding the HUD shuts the gate";
  // Both responses arrive after the board is gone. Each must end as a log line with its tag, 21
  // for the play and 28 for the leave.
  Respond(HanhDong::DanhBai, {}, 1);
  Respond(HanhDong::ThoatBanChoi, Keys({{1, true}}));
  EXPECT_TRUE(logs.Contains("", "tag 21: no current board"));
  EXPECT_TRUE(logs.Contains("", "tag 28: no current board"));
  tw.StepFrames(2);  // the freed board is not reached either
}

TEST_F(BanChoiEntryTest, TheUsersLeaveReturnsToTheTableList) {
  Enter();
  Join({{kUser, 0}});
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{7}}}));  // someone else
  EXPECT_TRUE(board().object().active_self());
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
  // Here the board is only switched off, so it can still be reached through the lobby.
  EXPECT_FALSE(board().object().active_self());
  EXPECT_FALSE(Shown(hud().object()));
  EXPECT_TRUE(lobby().BetListVisible());
  // One request after two leave events: the other player's leave asked for nothing.
  EXPECT_EQ(CountSent(Cmd(HanhDong::LayDSMucCuoc)), 1);
}

// "Rời" waits for its answer as the lobby's requests do: a server that never answers is told to the
// player, who can tap again; the answer, a reply or the user's leave event, ends the wait.
TEST_F(BanChoiEntryTest, ALeaveNobodyAnswersIsToldAndCanBeTappedAgain) {
  Enter();
  Join({{kUser, 0}, {7, 1}});
  // The join must have ended its own wait, or the check after the tap would prove nothing.
  ASSERT_FALSE(loading);
  hud().ClickThoatBan();
  EXPECT_EQ(CountSent(Cmd(HanhDong::ThoatBanChoi)), 1);
  EXPECT_TRUE(loading);
  // Half a second past the limit, so the wait has certainly run out.
  tw.Step(lobby::detail::ReplyTimeoutSeconds() + 0.5);
  EXPECT_FALSE(loading);
  EXPECT_EQ(toasts->shown, std::vector<std::string>{platform::ui::Localize("maychukhongtraloi")});
  EXPECT_TRUE(Shown(board().object())) << "still at the table";

  hud().ClickThoatBan();
  EXPECT_EQ(CountSent(Cmd(HanhDong::ThoatBanChoi)), 2);
  Respond(HanhDong::ThoatBanChoi, Keys({{1, true}}));  // registered to leave after the hand
  EXPECT_FALSE(loading);
  // The third tap is answered by the user's leave event instead of a reply, the other way a wait
  // can end.
  hud().ClickThoatBan();
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
  EXPECT_FALSE(Shown(board().object()));
  EXPECT_FALSE(core::LoadingWaits::Instance().awaits(core::WaitChannel::kGame,
                                                     Cmd(HanhDong::ThoatBanChoi)));
  // The single toast is the one from the unanswered first tap.
  EXPECT_EQ(toasts->shown.size(), 1u);
}

}  // namespace
}  // namespace table::testing
