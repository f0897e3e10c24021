// The Chan table's button clicks: what each sends, the turn check, the picked card and what the
// buttons do after.

#include <gtest/gtest.h>

#include "chan_table_fixture.h"
#include "platform/ui/controls/button.h"

namespace games::chan::testing {
namespace {

// Clicks run the handler bound to the button found by its path under the table, so a lost binding
// fails as well as a wrong request.
class ChanNutTest : public ChanTableTest {
 protected:
  // A failed ASSERT leaves this helper but not the test that called it, so the checks after a bad
  // path still run.
  void Bam(const std::string& path) {
    Object* o = chan().object().Find(path);
    ASSERT_NE(o, nullptr) << path;
    auto* button = o->GetComponent<platform::ui::Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->on_click) << path;
    button->on_click();
    Pump();
  }
  // Counts requests of every command, so an unchanged size means that nothing at all was sent.
  size_t SoGui() const { return Sent().size(); }
  void Chon(const char* wire) { mine().LaBaiChon = LaBaiChan::FromString(wire, 0); }
};

TEST_F(ChanNutTest, EachTurnButtonSendsItsRequest) {
  struct Case {
    const char* button;
    HanhDong sent;
    // 47 carries the card for a discard and for btn_tracua, 48 for an eat.
    int key;                // the card's key, 0 for none
    bool buttons_stay;
  };
  const Case cases[] = {
      {"btn_danhbai", HanhDong::DanhBai, 47, false}, {"btn_anbai", HanhDong::AnBai, 48, true},
      {"btn_tracua", HanhDong::TraCua, 47, false},   {"btn_bocbai", HanhDong::MoNoc, 0, false},
      {"btn_duoi", HanhDong::CuaDuoi, 0, false},     {"btn_chiu", HanhDong::Chiu, 0, false},
      {"btn_bochiu", HanhDong::BoChiu, 0, false},    {"btn_bou", HanhDong::BoU, 0, false},
      {"btn_baou", HanhDong::BaoU, 0, false},        {"btn_chiuu", HanhDong::ChiuU, 0, false},
  };
  ChiaBaiDenLuotMinh("21,25");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Nine of the ten clicks hide the buttons, so each case shows them and picks the card again
    // instead of starting from what the last case left.
    chan().activeBtnDanhBai(true, 0);
    Chon("6-1");
    const int before = CountSent(Cmd(c.sent));
    Bam(std::string("Actions/") + c.button);
    // Stops the test on a miss, since the next check dereferences the last request sent.
    ASSERT_EQ(CountSent(Cmd(c.sent)), before + 1);
    if (c.key) {
      EXPECT_EQ(LastSent(Cmd(c.sent))->parameters.Get<std::string>(c.key), "6-1");
    }
    EXPECT_EQ(Shown(chan().btn_danhbai), c.buttons_stay);
  }
}

TEST_F(ChanNutTest, ADrawClearsTheEatWarnings) {
  ChiaBaiDenLuotMinh("120");
  // Both warnings start at values other than Khong, so finding Khong afterwards proves that the
  // click reset them.
  mine().LoiAnCa = LuatDanhBai::AnChonCa;
  mine().LoiAnChan = LuatDanhBai::AnCaChuyenCho;
  Bam("Actions/btn_bocbai");
  EXPECT_EQ(mine().LoiAnCa, LuatDanhBai::Khong);
  EXPECT_EQ(mine().LoiAnChan, LuatDanhBai::Khong);
}

TEST_F(ChanNutTest, CardActionsWithoutAPickedCardSendNothing) {
  struct Case {
    const char* button;
    const char* notice;
  };
  const Case cases[] = {{"btn_danhbai", "Chưa chọn bài"},
                        {"btn_anbai", "Chưa chọn bài"},
                        {"btn_tracua", "Bạn chưa chọn quân trả cửa"}};
  ChiaBaiDenLuotMinh("21,25,130");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    mine().LaBaiChon.reset();
    // The first two cases expect the same notice; without blanking the banner, the second could
    // pass on the text left by the first.
    Banner().set_text("");
    const size_t before = SoGui();
    Bam(std::string("Actions/") + c.button);
    EXPECT_EQ(SoGui(), before);
    EXPECT_EQ(Banner().text(), c.notice);
    EXPECT_TRUE(Shown(chan().btn_danhbai));
  }
}

TEST_F(ChanNutTest, OffTurnOnlyTheUButtonsSend) {
  ChiaBaiDenLuotMinh("21");
  chan().NguoiChoiDenLuot = chan().Ghe(200);
  Chon("6-1");
  // Both the user and the seat on turn hold a picked card, so a missing pick cannot be what stops
  // the sends; the turn check has to.
  chan().Ghe(200)->LaBaiChon = LaBaiChan::FromString("6-1", 0);
  const size_t before = SoGui();
  for (const char* b : {"btn_danhbai", "btn_anbai", "btn_tracua", "btn_bocbai", "btn_duoi",
                        "btn_chiu", "btn_bochiu", "btn_xuongcuoc"}) {
    Bam(std::string("Actions/") + b);
  }
  EXPECT_EQ(SoGui(), before);
  Bam("Actions/btn_baou");
  Bam("Actions/btn_chiuu");
  EXPECT_EQ(CountSent(Cmd(HanhDong::BaoU)), 1);
  EXPECT_EQ(CountSent(Cmd(HanhDong::ChiuU)), 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::ChiuU))->parameters.size(), 1u);
}

// No hand is dealt here: joining the table is enough for these buttons. The chat button differs in
// that it opens a panel on the client and sends no request.
TEST_F(ChanNutTest, SideButtonsSendWithoutATurn) {
  VaoBanBonNguoi();
  Bam("Actions/btn_xemnoc");
  Bam("Actions/btn_thietlap");
  Bam("go_ga");
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemNoc)), 1);
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemThietLap)), 1);
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemGaDiem)), 1);
  const size_t before = SoGui();
  Bam("Actions/btn_chat");
  EXPECT_EQ(SoGui(), before);
  EXPECT_TRUE(Shown(hud().PanelChat));
}

// A leading sign is accepted, a comma or decimal point is not. 2147483647 is the largest 32-bit
// value, so 2147483648, one more, is refused.
TEST(ChanIsNumber, ReadsThirtyTwoBitWholeNumbers) {
  const std::pair<const char*, bool> cases[] = {
      {"0", true},   {"17", true},          {"-5", true},  {"+3", true},        {"", false},
      {"1,2", false}, {"2147483647", true}, {"2147483648", false}, {"x", false}, {"1.5", false}};
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(BanChoiChanMoi::IsNumber(text), number) << text;
  }
}

}  // namespace
}  // namespace games::chan::testing
