// The winning-hand calling panel on the Chan table: the click cycles, the summary and the choice
// texts, the card grids, the countdown, names and voices.
#include <gtest/gtest.h>

#include "games/chan/chan_table_fixture.h"
#include "games/chan/panel_xuong_cuoc.h"
#include "platform/ui/layout.h"

namespace games::chan::testing {
namespace {

class ChanXuongCuocTest : public ChanTableTest {
 protected:
  void SetUp() override {
    VaoBanBonNguoi();
    panel = chan().panel_xuongCuoc->GetComponent<Panel_XuongCuoc>();
    ASSERT_NE(panel, nullptr);
    panel->HienThiGiaoGien("7-0,7-0", "1-1,1-1", "4-2,4-2", "Chọn cước xướng", true);
  }
  Btn_XuongCuoc& Nut(XuongCuoc c) {
    for (Btn_XuongCuoc* b : panel->CacNut()) {
      if (b->xuong_cuoc == c) return *b;
    }
    throw std::logic_error("no button");
  }
  std::string TomTat() { return Nut(XuongCuoc::Xuong).lbl_xuongcuoc->text(); }
  static int SoLa(const platform::engine::Ref<platform::ui::Grid>& g) {
    return g->object().child_count();
  }
  Panel_XuongCuoc* panel = nullptr;
};

TEST_F(ChanXuongCuocTest, TheBoardHoldsEveryCuocInOrderWithItsCaption) {
  const auto buttons = panel->CacNut();
  ASSERT_EQ(buttons.size(), 26u);
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(buttons[i]->xuong_cuoc), i);
  }
  EXPECT_EQ(panel->getTenCuoc(10), "Bạch thủ");
  EXPECT_EQ(panel->getTenCuoc(3), "Thiên ù");
  EXPECT_EQ(panel->getTenCuoc(26), std::nullopt);
  EXPECT_EQ(Btn_XuongCuoc::GetTenCuoc(26), "");
  EXPECT_EQ(Btn_XuongCuoc::GetTenCuoc(-1), "");
  EXPECT_EQ(Btn_XuongCuoc::GetTenCuoc(20), "Cá Lội Sân Đình");
  for (XuongCuoc c : {XuongCuoc::ThienKhai, XuongCuoc::Chiu, XuongCuoc::CoAnBon, XuongCuoc::Leo,
                      XuongCuoc::Tom}) {
    EXPECT_EQ(Nut(c).MaxCount, 3);
  }
  EXPECT_EQ(Nut(XuongCuoc::Chi).MaxCount, 1);
  // Clip k for a count of k; none past the counts.
  EXPECT_EQ(panel->GetAudioClip(16, 2)->name, "XuongCuoc_16_2");
  EXPECT_FALSE(panel->GetAudioClip(16, 4));
  EXPECT_FALSE(panel->GetAudioClip(2, 0));
  EXPECT_FALSE(panel->GetAudioClip(30, 1));
}

TEST_F(ChanXuongCuocTest, ClickCyclesBuildTheChoiceInPickOrder) {
  Btn_XuongCuoc& chi = Nut(XuongCuoc::Chi);
  Btn_XuongCuoc& leo = Nut(XuongCuoc::Leo);
  chi.OnClick();
  EXPECT_EQ(chi.NhanTen()->color(), Btn_XuongCuoc::kMauChon);
  leo.OnClick();
  leo.OnClick();
  EXPECT_EQ(TomTat(), "Chì - 2 Lèo");
  EXPECT_EQ(panel->TraVeXuongCuoc(), "2,1-16,2");
  chi.OnClick();  // deselects
  EXPECT_EQ(chi.Count, 0);
  EXPECT_EQ(chi.NhanTen()->color(), (platform::engine::Color{1, 1, 1, 1}));
  chi.OnClick();  // picked again: to the end of the list
  EXPECT_EQ(panel->TraVeXuongCuoc(), "16,2-2,1");
  EXPECT_EQ(TomTat(), "2 Lèo - Chì");
  leo.OnClick();
  leo.OnClick();  // the fourth click of a three-count cuoc deselects it
  EXPECT_EQ(panel->TraVeXuongCuoc(), "2,1");
  chi.OnClick();
  EXPECT_EQ(panel->TraVeXuongCuoc(), "");
  EXPECT_EQ(TomTat(), "");
  // A count of one of a many-count cuoc still shows its number.
  Nut(XuongCuoc::Tom).OnClick();
  EXPECT_EQ(TomTat(), "1 Tôm");
  // A new fill starts an empty choice.
  panel->HienThiGiaoGien("", "", "", "t", true);
  EXPECT_TRUE(panel->DsCuocXuong.empty());
  EXPECT_EQ(TomTat(), "");
  EXPECT_EQ(Nut(XuongCuoc::Tom).Count, 0);
}

TEST_F(ChanXuongCuocTest, GridsAndTheChoiceArea) {
  struct Case {
    const char* name;
    const char *chan, *ca, *u;
    bool winner;
    int chans, cas, us;
  };
  const Case cases[] = {
      {"all three", "7-0,7-0", "1-1,1-1", "4-2,4-2", true, 2, 2, 2},
      {"no ca: the winning pair in the ca grid", "7-0,7-0", "", "7-0,7-0", false, 2, 2, 0},
      {"a trailing comma and a bad card", "7-0,7-0,", "1-1,zz", "", true, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->HienThiGiaoGien(c.chan, c.ca, c.u, "Chọn cước xướng", c.winner);
    tw.Step(0.05);
    EXPECT_EQ(SoLa(panel->grid_chan), c.chans);
    EXPECT_EQ(SoLa(panel->grid_ca), c.cas);
    EXPECT_EQ(SoLa(panel->grid_u), c.us);
    EXPECT_EQ(Shown(chan().BangCuoc), c.winner);
    EXPECT_EQ(panel->ten_nguoi_u->text(), "Chọn cước xướng");
  }
  // Hiding empties the grids; the result labels stay.
  panel->ThongBaoketQuaXuongCuoc("Chì", "Xướng đúng");
  chan().panel_xuongCuoc->SetActive(false);
  tw.Step(0.05);
  EXPECT_EQ(SoLa(panel->grid_chan), 0);
  EXPECT_EQ(panel->lbl_xuongCuoc->text(), "Chì");
  EXPECT_EQ(panel->lbl_Tien->text(), "Xướng đúng");
}

TEST_F(ChanXuongCuocTest, CountdownShowsRoundedSecondsAndEndsEmpty) {
  panel->SetDemNguocTime(-1);
  tw.Step(0.1);
  EXPECT_EQ(panel->lbldemnguocxuong->text(), "");
  panel->SetDemNguocTime(30);
  tw.Step(0.02);
  EXPECT_EQ(panel->lbldemnguocxuong->text(), "30");
  panel->SetDemNguocTime(0);  // leaves a running countdown running
  tw.Step(25.4);
  EXPECT_EQ(panel->lbldemnguocxuong->text(), "5");
  tw.Step(5);
  EXPECT_FALSE(panel->DangDemNguoc);
  EXPECT_EQ(panel->lbldemnguocxuong->text(), "");
}

}  // namespace
}  // namespace games::chan::testing
