// One stay at a table, as the server plays it: the user joins and owns the table, another player
// joins and gets ready, the owner starts, the turn passes, money changes, the other player stands
// up, and the user leaves back to the table list.
#include <gtest/gtest.h>

#include "table/effects/fill_timer.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

using TTNC = TrangThaiNguoiChoi;

class BanChoiStoryTest : public TableTest {};

TEST_F(BanChoiStoryTest, JoinPlayAndLeave) {
  auto& user = core::UserInfor::getInst();
  auto& session = core::LopLuuTruChung::getInst();
  loading = true;
  Enter();
  EXPECT_TRUE(session.ChuaDuocVaoBan);
  Event(HanhDong::SanSang, Keys({{1, int32_t{7}}}));  // before the join: dropped

  Join({{kUser, 0, TTNC::NgoiCho, "Tôi", 20000}});
  EXPECT_FALSE(session.ChuaDuocVaoBan);
  EXPECT_FALSE(loading);
  EXPECT_TRUE(user.LaChuBan);
  EXPECT_TRUE(Shown(hud().btnStart));

  Event(HanhDong::VaoBan, JoinEvent({7, 2, TTNC::NgoiCho, "Bảy", 8000}));
  EXPECT_EQ(seat(2).Uid, 7);
  EXPECT_EQ(seat(1).trangThaiNguoiChoi, TTNC::MoiChoi);

  Event(HanhDong::SanSang, Keys({{1, int32_t{7}}}));
  EXPECT_TRUE(seat(2).Ready);

  hud().ClickStartGame();
  EXPECT_EQ(CountSent(Cmd(HanhDong::BDGame)), 1);
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kUser, 7}}}));
  EXPECT_EQ(board().Status, TrangThaiBanChoi::DangChoi);
  EXPECT_EQ(user.trangThaiNguoiChoi, TTNC::DangChoi);
  EXPECT_FALSE(seat(2).Ready);
  EXPECT_FALSE(Shown(hud().btnStart));

  board().ChuyenLuot(&seat(0), 15, 15);
  EXPECT_TRUE(seat(0).FillTimer->running());
  board().ChuyenLuot(&seat(2), 15, 15);
  EXPECT_FALSE(seat(0).FillTimer->running());
  EXPECT_TRUE(seat(2).FillTimer->running());

  board().CapNhatTienNguoiChoi({21000, 7000}, {kUser, 7});
  tw.Step(1.1);
  EXPECT_EQ(seat(0).lblBalance->text(), "21,000");
  EXPECT_EQ(seat(2).lblBalance->text(), "7,000");
  EXPECT_EQ(user.SoTien, 21000);

  board().ChuanBiVanMoi();
  Event(HanhDong::DungLen, Keys({{1, int32_t{7}}}));
  EXPECT_EQ(seat(2).Uid, -1);
  EXPECT_EQ(seat(2).trangThaiNguoiChoi, TTNC::MoiChoi);

  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}, {3, int64_t{42}}}));
  EXPECT_EQ(user.TongSoVanChoi, 42);
  EXPECT_FALSE(Shown(hud().object()));
  EXPECT_FALSE(board().object().active_self());
  EXPECT_TRUE(lobby().BetListVisible());
  EXPECT_TRUE(session.ChuaDuocVaoBan);
}

}  // namespace
}  // namespace table::testing
