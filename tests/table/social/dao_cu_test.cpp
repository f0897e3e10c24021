// Social items through the real dispatcher: the relayed item flies from the thrower's seat to
// the target's (or above the table's centre), plays its arrival and is gone about 2.7 s later;
// unseated throwers and targets and picture-less kinds show nothing; and the panel.
#include <gtest/gtest.h>

#include "platform/ui/anim/animation.h"
#include "platform/ui/sprite.h"
#include "table/social/dao_cu_giao_luu.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

using platform::engine::Vec3;
constexpr int32_t kOther = 200;

class DaoCuTest : public TableTest {
 protected:
  void SetUp() override {
    Enter();
    Join({{kUser, 0}, {kOther, 1}});
  }
  void Throw(int32_t from, int32_t to, DaoCuGiaoLuu kind) {
    // Key 1 is the thrower, key 2 the target and key 3 the kind as a plain number. A target of -1
    // means the table itself.
    Event(HanhDong::DungDaoCuGiaoLuu, Keys({{1, from}, {2, to}, {3, static_cast<int32_t>(kind)}}));
  }
  // Returns a copy of the children, so call it again after each Pump: an item that has finished is
  // gone from GiftsArea, and a pointer kept from an earlier call must not be used.
  std::vector<platform::engine::Object*> Items() { return hud().GiftsArea->children(); }
  // at() throws when no such item is flying, so a missing item fails the test instead of reading
  // past the end.
  ClassDCGL& Item(size_t i) { return *Items().at(i)->GetComponent<ClassDCGL>(); }
  Panel_DCGL& panel() { return *lobby().panelNemDaoCu->GetComponent<Panel_DCGL>(); }
};

TEST_F(DaoCuTest, AnItemFliesToItsTargetPlaysAndIsGone) {
  const Vec3 from = board().TimNguoiChoiTheoID(kUser)->object().local_position();
  const Vec3 to = board().TimNguoiChoiTheoID(kOther)->object().local_position();
  // The kind is given as the bare number 6, the value DaoCuGiaoLuu::Hoa has in a message, so
  // renumbering the enum would show up here.
  Event(HanhDong::DungDaoCuGiaoLuu, Keys({{1, kUser}, {2, kOther}, {3, int32_t{6}}}));
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Item(0).spriteBay->sprite_name(), "icon-hoa");
  EXPECT_EQ(Item(0).object().local_scale(), Vec3(1, 1, 1));
  (void)from;
  // One Pump covers the flight. On arrival the flying sprite is hidden and the animation takes its
  // place at the target seat.
  Pump();
  EXPECT_TRUE(platform::engine::ApproximatelyEqual(Item(0).object().local_position(), to));
  EXPECT_TRUE(Shown(Item(0).ani));
  EXPECT_EQ(Item(0).ani->current_animation(), "hoa");
  EXPECT_FALSE(Shown(Item(0).spriteBay));
  Pump();
  Pump();
  Pump();
  Pump();
  EXPECT_TRUE(Items().empty()) << "gone about 2.7 s after the throw";
}

TEST_F(DaoCuTest, TargetsKindsAndSeatlessPlayers) {
  struct Case {
    int32_t from, to;
    DaoCuGiaoLuu kind;
    bool shown;
  };
  const Case cases[] = {{kOther, -1, DaoCuGiaoLuu::Kiss, true},
                        {999, kOther, DaoCuGiaoLuu::Kiss, false},
                        {kOther, 999, DaoCuGiaoLuu::Kiss, false},
                        {kOther, kUser, DaoCuGiaoLuu::Bua, false},
                        {kOther, kUser, static_cast<DaoCuGiaoLuu>(77), false}};
  for (const Case& c : cases) {
    Throw(c.from, c.to, c.kind);
    EXPECT_EQ(Items().size(), c.shown ? 1u : 0u) << c.from << " " << c.to;
    // Seven pumps outlast an item's whole life, so the Kiss of the first case is gone before the
    // next case expects an empty area.
    for (int i = 0; i < 6; ++i) Pump();
    Pump();
  }
  // Leaving key 2 out is not the same as sending -1: the item is not thrown at the table instead.
  Event(HanhDong::DungDaoCuGiaoLuu, Keys({{1, kOther}, {3, int32_t{5}}}));
  EXPECT_TRUE(Items().empty()) << "a missing target is skipped";
}

TEST_F(DaoCuTest, TheTableItselfAndTheEnvelope) {
  Throw(kOther, -1, DaoCuGiaoLuu::ThuKB);
  Throw(kOther, kUser, DaoCuGiaoLuu::Like);
  ASSERT_EQ(Items().size(), 2u) << "two items fly independently";
  // The children stand in throwing order, so Item(0) is the envelope, enlarged to 1.4, and Item(1)
  // the Like.
  EXPECT_EQ(Item(0).object().local_scale(), Vec3(1.4f, 1.4f, 1.4f));
  Pump();
  Pump();
  EXPECT_TRUE(platform::engine::ApproximatelyEqual(Item(0).object().local_position(), {0, 256, 0}));
  EXPECT_TRUE(Shown(Item(0).spriteBay)) << "the envelope stays as it flew";
  EXPECT_FALSE(Shown(Item(0).ani));
  EXPECT_TRUE(Shown(Item(1).ani));
}

TEST_F(DaoCuTest, ThePanelOpensOnTheEmotesAndSendsItemsAndEmotes) {
  seat(0).ClickNguoiChoi();
  ASSERT_TRUE(Shown(lobby().panelNemDaoCu));
  EXPECT_EQ(panel().idnc, kUser);
  EXPECT_TRUE(Shown(panel().EMO));
  EXPECT_FALSE(Shown(panel().DCGL));
  EXPECT_TRUE(Shown(panel().btnInFo));
  // The panel throws at the uid it was opened for, here the user's own seat, so key 2 repeats
  // idnc.
  panel().NemDaoCu(DaoCuGiaoLuu::Hoa);
  const auto sent = LastSent(static_cast<int32_t>(HanhDong::DungDaoCuGiaoLuu));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<int32_t>(2), kUser);
  EXPECT_EQ(sent->parameters.Get<int32_t>(3), 6);

  // With -1 the panel stands for the table, which has no player's profile, so the info button is
  // hidden. The position given here is where the panel appears.
  panel().SetContent(-1, {500, -220, 0});
  lobby().activePanelNemDaoCu(true);
  EXPECT_FALSE(Shown(panel().btnInFo));
  EXPECT_EQ(lobby().panelNemDaoCu->local_position(), Vec3(500, -220, 0));
  // An emote travels as a chat text and not as an item, so the command to look for is ChatRoom
  // with the code in key 3.
  panel().GuiBieuCam(":VIP7:");
  EXPECT_FALSE(Shown(lobby().panelNemDaoCu));
  const auto chat = LastSent(static_cast<int32_t>(HanhDong::ChatRoom));
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->parameters.Get<std::string>(3), ":VIP7:");
}

// HuongLen turns the up axis towards a direction, whatever its length: for (-50, 0, 0) up becomes
// (-1, 0, 0). A zero vector points nowhere, and the identity rotation, whose w is 1, is returned.
TEST(DCGLBanTest, AZeroDirectionLeavesItUnrotated) {
  const auto same = DCGLBan::HuongLen({0, 0, 0});
  EXPECT_FLOAT_EQ(same.w, 1);
  const Vec3 up = DCGLBan::HuongLen({-50, 0, 0}).Rotate({0, 1, 0});
  EXPECT_TRUE(platform::engine::ApproximatelyEqual(up, {-1, 0, 0}));
}

}  // namespace
}  // namespace table::testing
