// The Phom table's seats, pools, join and restore, and the deal.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "games/phom/phom_table_fixture.h"
#include "platform/ui/label.h"

namespace games::phom::testing {
namespace {

using core::TrangThaiNguoiChoi;

int CardWidgets(BanChoi_Phom& board) {
  int n = 0;
  for (auto* child : board.ListCardsArea->children())
    n += child->GetComponent<Phom_CardItem>() ? 1 : 0;
  return n;
}

TEST_F(PhomTableTest, SeatsGetTheirPoolsOnceAndALoneOpponentSitsOpposite) {
  EnterPhom();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DaVaoBan)), 1);
  Join({{kUser, 0}, {200, 1}}, 2);
  ASSERT_EQ(phom().GetListPlayer().size(), 2u);
  EXPECT_EQ(ghe(1).ViTriClient, 2);
  EXPECT_EQ(ghe(1).object().local_position().y, 230);
  // Its played cards lie beside it, towards the middle.
  EXPECT_EQ(ghe(1).ViTriBaiDanh->local_position().x, -310);
  EXPECT_EQ(ghe(1).ViTriBaiDanh->local_position().y, -135);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(ghe(i).ListCardItems.size(), 26u);
  EXPECT_EQ(CardWidgets(phom()), 52);
  // A second join on the same board makes no widget.
  Join({{kUser, 0}, {200, 1}}, 2);
  EXPECT_EQ(CardWidgets(phom()), 52);
  EXPECT_EQ(ghe(0).ListCardItems.size(), 26u);
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
}

TEST_F(PhomTableTest, JoinShowsInvitesAndTheLockByOwnerAndPlayers) {
  struct Case {
    const char* name;
    std::vector<Player> players;
    int32_t owner;
    bool running;
    bool button;
  };
  const Case cases[] = {
      {"owner alone, waiting", {{kUser, 0}}, kUser, false, true},
      {"owner with others, waiting", {{kUser, 0}, {200, 1}}, kUser, false, false},
      {"owner, running", {{kUser, 0}, {200, 1}}, kUser, true, true},
      {"not the owner, running", {{kUser, 0}, {200, 1}}, 200, true, false},
  };
  EnterPhom();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParameterTable p = JoinReply(c.players, 4, c.owner);
    if (c.running) p.Set(4, uint8_t{0});
    Respond(HanhDong::VaoBan, p);
    EXPECT_EQ(Shown(phom().btnThietLapKhoa), c.button);
    EXPECT_EQ(phom().sprKhoaBan->object().active_self(), !c.button);
  }
  // With the user seated the first empty seat invites, the later ones stay empty.
  Join({{kUser, 0}});
  EXPECT_EQ(ghe(1).trangThaiNguoiChoi, TrangThaiNguoiChoi::MoiChoi);
  EXPECT_EQ(ghe(2).trangThaiNguoiChoi, TrangThaiNguoiChoi::TrongKhong);
  EXPECT_EQ(ghe(3).trangThaiNguoiChoi, TrangThaiNguoiChoi::TrongKhong);
}

TEST_F(PhomTableTest, RestoreShowsHandDiscardsEatenCardsMeldsAndTheTurn) {
  EnterPhom();
  Respond(HanhDong::VaoBan, Restore(Rows("[[50],[3,7],[],[]]"), Rows("[[],[],[],[33,-1,37]]"),
                                    "[" + Rows("[]") + "," + Rows("[]") + "," +
                                        Rows("[[12,13,14]]") + "," + Rows("[]") + "]"));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  BanChoi_Phom& t = phom();
  EXPECT_EQ(t.SubStatus, VongChoiPhom::DanhBai);
  EXPECT_EQ(t.lblSoBaiConLaiNoc->text(), "20");
  // The hand, sorted melds first, face up, taking taps, melds marked.
  ASSERT_EQ(mine().ListCards.size(), 9u);
  EXPECT_TRUE(MeldsFirst());
  for (const auto& card : mine().ListCards) {
    Phom_CardItem& item = Widget(mine(), card);
    EXPECT_FALSE(item.Opened);
    EXPECT_EQ(item.Background->sprite_name(), card.SpriteName());
  }
  EXPECT_TRUE(Widget(mine(), mine().ListCards[0]).sprDanhDauPhom->object().active_self());
  // Discards: all but the last greyed; 7 is the last discard, and the user may eat it.
  ASSERT_EQ(ghe(1).DSLaBaiDanhItems.size(), 2u);
  EXPECT_EQ(ghe(1).DSLaBaiDanhItems[0]->Background->color(), BanChoi_Phom::kMauBaiCu);
  EXPECT_EQ(ghe(1).DSLaBaiDanhItems[1]->Background->color(), NguoiChoi_Phom::kTrang);
  ASSERT_TRUE(t.CardVuaDanh);
  EXPECT_EQ(t.CardVuaDanh->Value, 7);
  const auto pointer = t.goChiAnBai->position();
  const auto last = ghe(1).DSLaBaiDanhItems[1]->object().position();
  EXPECT_NEAR(pointer.x, last.x, 1e-3);
  EXPECT_GE(pointer.y, last.y + 0.2f - 1e-3);
  // 400 ate two cards (the negative entry is skipped) outside any meld; 300 shows a meld.
  EXPECT_EQ(ghe(3).DSLaBaiAn.size(), 2u);
  ASSERT_EQ(ghe(2).DSPhom.size(), 1u);
  EXPECT_EQ(ghe(2).DSPhom[0].size(), 3u);
  // The turn: the user's buttons (draw at 270, eat at 510) and countdown, 0.2 s later.
  EXPECT_EQ(t.TurnPlayer, &mine());
  EXPECT_TRUE(Shown(t.btnNewCard));
  EXPECT_TRUE(Shown(t.btnKillCard));
  EXPECT_EQ(X(t.btnNewCard), 270);
  EXPECT_EQ(X(t.btnKillCard), 510);
  EXPECT_TRUE(Shown(mine().FillTimer));
}

TEST_F(PhomTableTest, MalformedRestoreSkipsTheBadEntriesAndOpensTheGate) {
  struct Case {
    const char* name;
    std::string discards, eaten, melds;
    size_t user_discards;
  };
  const Case cases[] = {
      {"rows that do not decode", "not json", "{", "[1", 0},
      {"rows shorter than the uid list", Rows("[[50]]"), Rows("[]"), "[]", 1},
      {"card numbers outside 0..51", Rows("[[50,60,-3,99],[],[],[]]"), Rows("[[],[],[],[77]]"),
       "[" + Rows("[[70,71]]") + "]", 1},
      {"wrong element types", Rows("[[\"a\"]]"), Rows("[[true]]"), "[{\"LaBaiNguoiChoi\":3}]", 0},
  };
  EnterPhom();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::LopLuuTruChung::getInst().ChuaDuocVaoBan = true;
    Respond(HanhDong::VaoBan, Restore(c.discards, c.eaten, c.melds));
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
    EXPECT_EQ(mine().ListCards.size(), 9u);
    EXPECT_EQ(mine().DSLaBaiDanh.size(), c.user_discards);
    EXPECT_TRUE(Shown(phom().btnNewCard));
  }
  // A hand of the wrong type and no turn: nothing dealt, nobody's turn, the gate open.
  core::LopLuuTruChung::getInst().ChuaDuocVaoBan = true;
  Respond(HanhDong::VaoBan,
          RunningJoin(BonNguoi(), Keys({{19, int32_t{-1}}, {20, std::string("x")}})));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_TRUE(mine().ListCards.empty());
  EXPECT_EQ(phom().TurnPlayer, nullptr);
  EXPECT_FALSE(Shown(phom().btnNewCard));
}

TEST_F(PhomTableTest, EatenCardOnTheUsersSeatTintsItsHandCardOrNothing) {
  EnterPhom();
  Respond(HanhDong::VaoBan, Restore(Rows("[[],[],[],[]]"), Rows("[[24,33],[],[],[]]"), "[]"));
  // 24 is in the hand: its widget is tinted and it is the only eaten card kept.
  ASSERT_EQ(mine().DSLaBaiAn.size(), 1u);
  EXPECT_EQ(mine().DSLaBaiAn[0].Value, 24);
  const auto* card =
      LuatChoiPhom::TimBaiTheoGiaTri(std::span<const table::Class_LaBai>(mine().ListCards), 24);
  ASSERT_TRUE(card);
  EXPECT_EQ(mine().ItemAt(card->Index)->Background->color(), NguoiChoi_Phom::kMauBaiAn);
}

TEST_F(PhomTableTest, DealFliesTenPassesAndLeavesTheDeckCount) {
  struct Case {
    std::vector<int32_t> uids;
    std::vector<int32_t> hand;
    const char* deck;
  };
  const Case cases[] = {
      {{kUser, 200, 300, 400}, {1, 20, 5, 24, 9, 28, 40, 44, 49, 33}, "15"},
      {{kUser, 200}, {1, 20, 5, 24, 9, 28, 40, 44, 49}, "33"},
  };
  EnterPhom();
  Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    Deal(c.uids, c.hand);
    EXPECT_EQ(phom().lblSoBaiConLaiNoc->text(), c.deck);
    ASSERT_EQ(mine().ListCards.size(), c.hand.size());
    // Sorted melds first, face up and taking taps; the others show their card backs.
    EXPECT_TRUE(MeldsFirst());
    for (const auto& card : mine().ListCards) {
      Phom_CardItem& item = Widget(mine(), card);
      EXPECT_TRUE(item.object().active_self());
      EXPECT_FALSE(item.Opened);
      EXPECT_TRUE(item.chophepkeotha);
      EXPECT_EQ(item.Background->sprite_name(), card.SpriteName());
    }
    EXPECT_TRUE(ghe(1).RemainCardsArea->active_self());
    EXPECT_FALSE(mine().RemainCardsArea->active_self());
  }
}

TEST_F(PhomTableTest, ANewDealStopsTheOneStillFlying) {
  EnterPhom();
  Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
  const std::vector<int32_t> uids{kUser, 200, 300, 400};
  Event(HanhDong::BDGame, Keys({{1, uids}}));
  Respond(HanhDong::ChiaBai,
          Keys({{1, uids}, {2, std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}}}));
  // Half-way through, the server deals again to two players only.
  Respond(HanhDong::ChiaBai,
          Keys({{1, std::vector<int32_t>{kUser, 200}},
                {2, std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}}));
  tw.Step(3);
  EXPECT_EQ(phom().lblSoBaiConLaiNoc->text(), "33");
  EXPECT_EQ(mine().ListCards.size(), 10u);
}

TEST_F(PhomTableTest, AnotherPlayersLeaveClearsTheSeatAndTheUsersOwnLeaveEndsTheBoard) {
  EnterPhom();
  Respond(HanhDong::VaoBan, Restore(Rows("[[],[3,7],[],[]]"), Rows("[[],[],[],[33]]"), "[]"));
  ASSERT_EQ(ghe(1).DSLaBaiDanhItems.size(), 2u);
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{200}}}));
  EXPECT_EQ(ghe(1).Uid, -1);
  EXPECT_TRUE(ghe(1).DSLaBaiDanhItems.empty());
  EXPECT_EQ(ghe(1).trangThaiNguoiChoi, TrangThaiNguoiChoi::MoiChoi);
  EXPECT_EQ(std::count(phom().ListUid.begin(), phom().ListUid.end(), 200), 0);
  // A uid without a seat, and one missing, change nothing.
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{-1}}}));
  Event(HanhDong::ThoatBanChoi, Keys({}));
  EXPECT_EQ(phom().ListUid.size(), 3u);
  EXPECT_EQ(ghe(3).DSLaBaiAn.size(), 1u);
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
  EXPECT_EQ(lobby().CurrentBoard(), nullptr);
}

}  // namespace
}  // namespace games::phom::testing
