// The betting seats per class, and the lottery winner row.
#include <gtest/gtest.h>

#include "core/tool_format.h"
#include "games/poker/poker/item_xo_so_chung_poker.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "poker_table_fixture.h"

namespace games::poker::testing {
namespace {

class BettingSeatTest : public PokerTableTest {};

TEST_F(BettingSeatTest, WinAmountText) {
  JoinTable(EnumGameId::GPoker, {{kUser, 0}, {200, 1}}, 9);
  auto& s = dynamic_cast<NguoiChoi_Poker&>(seat(1));
  // Only a gain is written: zero and negative amounts give an empty text, while 1 gives a coloured
  // +1.
  for (int64_t amount : {0, -7}) {
    s.ThietLaplblThang(amount, core::MauChu::Xanh);
    EXPECT_EQ(s.lblWinMoney->text(), "") << amount;
  }
  s.ThietLaplblThang(1, core::MauChu::Xanh);
  EXPECT_EQ(s.lblWinMoney->text(), core::Tool_Format::ChuyenMauChu("+1", core::MauChu::Xanh));
  // The rise ends hidden after its fade.
  s.HieuUngThang();
  EXPECT_TRUE(Shown(s.lblWinMoney));
  // Long enough for the rise and the fade to finish, after which the label hides itself.
  tw.Step(4.2);
  EXPECT_FALSE(Shown(s.lblWinMoney));
}

TEST_F(BettingSeatTest, PokerCardsAndSmallCards) {
  JoinTable(EnumGameId::GPoker, {{kUser, 0}, {200, 1}}, 9);
  auto& me = dynamic_cast<NguoiChoi_Poker&>(seat(0));
  const std::vector<int32_t> cards{12, 40};
  me.ThietLapMangBai(cards);
  ASSERT_EQ(me.ListCards.size(), 2u);
  EXPECT_TRUE(Shown(me.ListCardItems[1]));
  // The user's second card lies 35 to the right of the hand's start at 125 and is drawn at 1.2
  // times its size.
  EXPECT_FLOAT_EQ(me.ListCardItems[1]->object().local_position().x, 125 + 35);
  EXPECT_FLOAT_EQ(me.ListCardItems[1]->object().local_scale().x, 1.2f);
  // An empty array only removes the cards.
  me.ThietLapMangBai({});
  EXPECT_TRUE(me.ListCards.empty());
  EXPECT_FALSE(Shown(me.ListCardItems[0]));

  // The owner's star at the frame's corner draws above the seat's shown cards, which a top seat
  // lays from that corner.
  me.ThietLapMangBai(cards);
  // The comparison is strict, since a card at the same depth as the star would leave their drawing
  // order open.
  const int star = me.iconOwner->GetComponent<platform::ui::Sprite>()->depth();
  for (const auto& item : me.ListCardItems) EXPECT_LT(item->Background->depth(), star);
  me.ThietLapMangBai({});

  auto& other = dynamic_cast<NguoiChoi_Poker&>(seat(1));
  // The small cards sit in the group object labai, so they show only while the group does.
  other.Active2Bai(true);
  EXPECT_TRUE(Shown(other.BaiNho[1]));
  // Hiding card 1 hides the whole group.
  other.ActiveBaiNho1(false);
  EXPECT_FALSE(Shown(other.labai));
  EXPECT_FALSE(Shown(other.BaiNho[1]));
  // Laying the seat out again makes no second set of card items.
  other.TaoLaBai();
  ban().ThietLapBoCuc();
  EXPECT_EQ(other.ListCardItems.size(), 2u);
  // Hidden children are counted too, so a second set that was made but left inactive would be
  // found here.
  EXPECT_EQ(other.object().GetComponentsInChildren<table::ItemLaBai>(true).size(), 2u);
}

TEST_F(BettingSeatTest, LiengHandTypesAndTheFold) {
  JoinTable(EnumGameId::GLieng, {{kUser, 0}, {200, 1}}, 9);
  auto& s = dynamic_cast<NguoiChoi_Lieng&>(seat(1));
  // Types below 10 show their points in white on the dark plate; named types from 10 on change
  // both the text colour and the plate.
  s.SetTypeCard(9);
  EXPECT_EQ(s.lblDiem->text(), platform::ui::LocalizeFormat("Diem", {"9"}));
  EXPECT_EQ(s.lblDiem->color(), kTrang);
  EXPECT_EQ(s.nendiem->sprite_name(), "nendiemdenksao");
  EXPECT_TRUE(Shown(s.lblDiem));
  s.SetTypeCard(10);
  EXPECT_EQ(s.lblDiem->text(), platform::ui::Localize("Anh"));
  EXPECT_EQ(s.lblDiem->color(), kDen);
  EXPECT_EQ(s.nendiem->sprite_name(), "nendiemvangksao");
  // A negative type only hides the label. The last text stays in it, so visibility, not text,
  // tells whether a type is shown.
  s.SetTypeCard(-1);
  EXPECT_FALSE(Shown(s.lblDiem));
  EXPECT_EQ(s.lblDiem->text(), platform::ui::Localize("Anh"));

  // A revealed pair goes back home, face down, the next time the small cards show.
  const std::vector<int32_t> pair{3, 7};
  s.SetBaiNho(pair);
  // Lets the reveal finish first, so the cards really are away from home and face up when they are
  // shown again.
  tw.Step(1);
  s.Active2LaBai(true);
  EXPECT_EQ(s.BaiNho[0]->sprite_name(), "Back");
  EXPECT_FLOAT_EQ(s.BaiNho[1]->object().local_position().x, 10);
  // The fold flight ends with the cards hidden at home.
  s.ThietLapBoBai();
  EXPECT_TRUE(Shown(s.sprbobai));
  tw.Step(1);
  EXPECT_FALSE(Shown(s.labai));
  // The flight moves the whole group, so its position has to be put back for the next hand as well
  // as hidden.
  EXPECT_FLOAT_EQ(s.labai->local_position().x, s.ViTriLaBai.x);
}

TEST_F(BettingSeatTest, XiToRowsAndNames) {
  JoinTable(EnumGameId::GXiTo, {{kUser, 0}, {200, 1}}, 5);
  auto& other = dynamic_cast<NguoiChoi_XiTo&>(seat(1));
  // A card of -1 is one the client may not see: it still takes its place in the row, but with the
  // back sprite.
  const std::vector<int32_t> two{-1, 23};
  other.ThietLapBai(two);
  ASSERT_EQ(other.ListCards.size(), 2u);
  // Two cards stand 35 apart around the seat's middle, at -18 and 17.
  EXPECT_FLOAT_EQ(other.ListCardItems[0]->object().local_position().x, -18);
  EXPECT_FLOAT_EQ(other.ListCardItems[1]->object().local_position().x, 17);
  EXPECT_EQ(other.ListCardItems[0]->Background->sprite_name(), "Back");

  auto& me = dynamic_cast<NguoiChoi_XiTo&>(seat(0));
  // The first call lays two cards and each added one lays a further card, which makes four. The
  // row is centred again as it grows: 80 apart, from -120 to 120.
  me.BaiHienDau(20);
  me.ThemCard(30);
  me.ThemCard(31);
  ASSERT_EQ(me.ListCards.size(), 4u);
  const float xs[] = {-120, -40, 40, 120};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(me.ListCardItems[i]->object().local_position().x, xs[i]) << i;
  }
  // A number past the last type and a negative one both fall to the name of the highest hand.
  EXPECT_EQ(NguoiChoi_XiTo::parseResultToString(9), NguoiChoi_XiTo::parseResultToString(-1));
  EXPECT_EQ(NguoiChoi_XiTo::parseResultToString(-1), platform::ui::Localize("ThungPhaSanh"));
  me.HienAnMask(true);
  // The mask greys the avatar, and lifting it must bring back plain white or the picture would
  // stay tinted.
  EXPECT_EQ(me.Avatar->color(), kXam);
  me.HienAnMask(false);
  EXPECT_EQ(me.Avatar->color(), kTrang);
}

TEST_F(BettingSeatTest, LotteryRow) {
  tw->Instantiate(ItemXoSoChungPoker::kTemplate);
  auto* row = tw->Find(ItemXoSoChungPoker::kTemplate)->GetComponent<ItemXoSoChungPoker>();
  // The name has exactly 12 characters, though more bytes in UTF-8, so it is kept whole: the limit
  // counts characters. A picture given as a number names a built-in avatar and needs no download.
  row->SetContent("Mười hai chữ", "12", 5000, 0, 4, 8, 12, 51, "10:30");
  EXPECT_EQ(row->lblTen->text(), "Mười hai chữ");
  EXPECT_EQ(row->anh->picture_name(), "Avatar/ava12");
  EXPECT_EQ(pictures->requests.size(), 0u);
  EXPECT_EQ(row->bai5->sprite_name(), ItemXoSoChungPoker::LaySpriteNameBai(51));
  EXPECT_EQ(row->lblThoiGian->text(), "10:30");
  // A longer name goes through the 12-character format, and a picture given as a web address makes
  // one request.
  row->SetContent("Tên dài hơn mười hai", "https://a.test/p.png", 1, 0, 0, 0, 0, 0, "");
  EXPECT_EQ(row->lblTen->text(), core::Tool_Format::Format_UserName("Tên dài hơn mười hai", 12));
  ASSERT_EQ(pictures->requests.size(), 1u);
  // An 8 by 8 picture with four zero bytes per pixel stands for a download that failed, and the
  // row falls back to the avatar numbered 0.
  platform::services::Picture failed{8, 8, std::vector<uint8_t>(8 * 8 * 4, 0)};
  pictures->Finish(0, failed);
  EXPECT_EQ(row->anh->picture_name(), "Avatar/ava0");
}

}  // namespace
}  // namespace games::poker::testing
