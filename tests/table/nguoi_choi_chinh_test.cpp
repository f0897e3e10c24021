// The base seat at a table in the lobby scene: names, avatars, the money offset, touches, the
// numbering of a touched empty seat, chat bubbles and emoticons, the turn timers, and the balance
// count.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "core/tool_format.h"
#include "platform/tween/tweens.h"
#include "platform/ui/anim/animation.h"
#include "table/effects/fill_timer.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/sanh.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

using TTNC = TrangThaiNguoiChoi;
using platform::engine::Vec3;

// The social-item panel as the seats see it.
class PanelDCGL_Thu : public platform::engine::Component, public IPanel_DCGL {
 public:
  void SetContent(int32_t uid, Vec3 position) override {
    this->uid = uid;
    this->position = position;
  }
  int32_t uid = 0;
  Vec3 position;
};

class NguoiChoiChinhTest : public TableTest {
 protected:
  void SetUp() override {
    Enter();
    Join({{kUser, 0, TTNC::NgoiCho, "1234567890123"},
          {7, 1, TTNC::NgoiCho, "12345678901234", 500, ""},
          {8, 2, TTNC::NgoiCho, "[ff0000]Đỏ", 500, "http://a.test/8.png"}});
  }
};

TEST_F(NguoiChoiChinhTest, NamesAreCutAndEscapedAndBadgesNamedByItem) {
  EXPECT_EQ(seat(0).lblName->text(), "1234567890123");
  EXPECT_EQ(seat(1).lblName->text(), "123456789012..");
  EXPECT_EQ(seat(1).TenHienThi, "12345678901234");
  EXPECT_EQ(seat(2).lblName->text(), platform::ui::EscapeMarkup("[ff0000]Đỏ"));
  EXPECT_EQ(seat(2).lblName->runs().size(), 1u) << "no colour change from a name";
  EXPECT_EQ(seat(0).VatPham->sprite_name(), "LevelTB2");
  EXPECT_EQ(seat(0).lblBalance->text(), "1,000");
}

TEST_F(NguoiChoiChinhTest, AvatarsByKindAndANewerOneCancelsTheOlderDownload) {
  EXPECT_EQ(seat(0).Avatar->picture_name(), "Avatar/ava3");
  EXPECT_EQ(seat(1).Avatar->picture_name(), "Avatar/ava0");
  ASSERT_EQ(pictures->requests.size(), 1u);
  EXPECT_EQ(pictures->requests[0]->url, "http://a.test/8.png");

  // The player of seat 2 leaves and another sits there before the download ends.
  Event(HanhDong::DungLen, Keys({{1, int32_t{8}}}));
  Event(HanhDong::VaoBan, JoinEvent({9, 2, TTNC::NgoiCho, "Chín", 100, "http://a.test/9.png"}));
  ASSERT_EQ(pictures->requests.size(), 2u);
  EXPECT_TRUE(pictures->requests[0]->cancelled);
  pictures->Finish(0, core::testing::FakePictureLoader::Sized(64, 64));
  EXPECT_EQ(seat(2).Avatar->pixels(), nullptr) << "the old picture never lands";
  pictures->Finish(1, core::testing::FakePictureLoader::Sized(8, 8));
  EXPECT_EQ(seat(2).Avatar->picture_name(), "Avatar/ava0") << "8 by 8 is a failed download";

  Event(HanhDong::ThayAvatarTrongBan, Keys({{1, int32_t{9}}, {2, std::string("http://b")}}));
  pictures->Finish(2, core::testing::FakePictureLoader::Sized(64, 64));
  EXPECT_NE(seat(2).Avatar->pixels(), nullptr);
  Event(HanhDong::ThayAvartTrongBan, Keys({{1, int32_t{9}}, {2, std::string("5")}}));
  EXPECT_EQ(seat(2).Avatar->picture_name(), "Avatar/ava5");
}

TEST_F(NguoiChoiChinhTest, TheMoneyEffectOffsetFollowsTheSeatsSide) {
  Enter(EnumGameId::GChan);
  Join({{kUser, 0}});
  // The Chan seats stand at x 0, 540, 0 and -540.
  const float offsets[] = {0, -35, 0, 35};
  // The top seat (y 240) has its name and the table bar above it: its amount rises to its middle
  // beside it instead.
  const Vec3 starts[] = {{0, 0, 0}, {0, 0, 0}, {150, -180, 0}, {0, 0, 0}};
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(seat(i).hieuUngTraTien);
    EXPECT_EQ(seat(i).hieuUngTraTien->xoffset, offsets[i]) << i;
    EXPECT_EQ(seat(i).hieuUngTraTien->PanelValue->local_position(), starts[i]) << i;
    EXPECT_FALSE(Shown(seat(i).hieuUngTraTien->object()));
  }
  EXPECT_EQ(NguoiChoi_Chinh::XOffsetTheoX(-600), 35);
  EXPECT_EQ(NguoiChoi_Chinh::XOffsetTheoX(539), 0);

  // Where the amount goes: up from the seat as far as there is room, else beside it.
  const std::vector<Vec3> seats = {{-470, -90, 0}, {-510, 60, 0}, {-190, 230, 0}, {190, 230, 0},
                                   {470, -90, 0},  {470, 150, 0}, {0, -200, 0}};
  struct Case {
    Vec3 at;
    Vec3 panel;
    bool beside;
  } cases[] = {
      {{0, -200, 0}, {0, 0, 0}, false},            // nothing above: the whole rise
      {{470, -350, 0}, {0, -30, 0}, false},        // up to just below the seat above
      {{-350, 120, 0}, {0, -50, 0}, false},        // up to just below the table bar
      {{0, 205, 0}, {0, -50, 0}, false},           // between the bar's groups: to the screen's edge
      {{640, 300, 0}, {-150, -180, 0}, true},      // too near the top: beside, towards the middle
      {{-190, 230, 0}, {-150, -180, 0}, true},     // its row's other seat stands there: outwards
      {{-470, -90, 0}, {150, -180, 0}, true},      // a seat close above
  };
  for (const Case& c : cases) {
    const auto place = NguoiChoi_Chinh::ViTriBangTien(c.at, seats);
    EXPECT_EQ(place.panel, c.panel) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(place.beside, c.beside) << c.at.x << ", " << c.at.y;
  }
  // A seat near the screen's edge keeps the amount towards the middle even with its row's other
  // seat there: outwards it would be cut by the edge.
  const std::vector<Vec3> edge_row = {{-490, 160, 0}, {-260, 263, 0}};
  EXPECT_EQ(NguoiChoi_Chinh::ViTriBangTien(edge_row[0], edge_row).panel, (Vec3{150, -180, 0}));

  // Ready hides the seat's result banner, not its turn timer.
  board().ChuyenLuot(&seat(0), 15, 15);
  seat(0).quanlyHieuUng->object().SetActive(true);
  Event(HanhDong::SanSang, Keys({{1, kUser}}));
  EXPECT_FALSE(Shown(seat(0).quanlyHieuUng->object()));
  EXPECT_TRUE(Shown(seat(0).FillTimer->object()));
}

TEST_F(NguoiChoiChinhTest, AFilledSeatWithAnEmptyStateStaysEmpty) {
  seat(3).ThietLapDuLieu(42, "X", 1, 1, TTNC::TrongKhong, "", 0);
  EXPECT_EQ(seat(3).Uid, -1);
  EXPECT_FALSE(Shown(seat(3).InfosArea));
  EXPECT_FALSE(Shown(seat(3).goMoiChoi));
  EXPECT_FALSE(seat(3).VatPham->object().active_self()) << "a level badge on an empty place";
  seat(3).ThietLapDuLieu(42, "X", 1, 1, TTNC::SanSang, "", 0);
  EXPECT_EQ(seat(3).Uid, 42);
  EXPECT_TRUE(seat(3).Ready);
  EXPECT_TRUE(seat(3).VatPham->object().active_self());
  for (TTNC empty : {TTNC::MoiChoi, TTNC::DungXem, TTNC::TrongKhong}) {
    seat(3).ThietLapTrangThaiNC(empty);
    EXPECT_FALSE(seat(3).VatPham->object().active_self()) << static_cast<int>(empty);
  }
}

TEST_F(NguoiChoiChinhTest, OnATwoSeatTableTheSitDownSignOfPlaceTwoAsksForTheOtherSeat) {
  Join({{kUser, 1}}, 2);
  EXPECT_EQ(seat(0).Uid, kUser);
  // The game tables lay the opponent's seat out at place 2, facing the user.
  seat(1).ThietLap(EnumGameId::GTLMN, 2);
  EXPECT_EQ(seat(1).calcServerPosition(2), 0);
  seat(1).ClicKNgoiXuong();
  const auto sent = LastSent(Cmd(HanhDong::ChonChoNgoi));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<int32_t>(1), 0);
  EXPECT_EQ(sent->parameters.Get<int64_t>(3), 0);

  // Four seats, the first occupied seat at server 2, client 0.
  Join({{7, 2}}, 4, 7);
  core::UserInfor::getInst().ViTriServer = 2;
  Join({{7, 2}}, 4, 7);
  EXPECT_EQ(seat(0).calcServerPosition(1), 3);
  EXPECT_EQ(seat(0).calcServerPosition(3), 1);
}

TEST_F(NguoiChoiChinhTest, TouchesOpenTheProfileOrTheItemPanelOnceEveryThreeSeconds) {
  auto& panel = Find("Scene_Main/Camera")->AddChild("PanelDCGL");
  auto& items = panel.AddComponent<PanelDCGL_Thu>();
  panel.SetActive(false);
  lobby().panelNemDaoCu = &panel;

  seat(1).ClickNguoiChoi();
  seat(1).ClickNguoiChoi();
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemThongTinNguoiChoiCungBan)), 1);
  EXPECT_EQ(core::LopLuuTruChung::getInst().IDPlayerClicked, 7);
  tw.Step(3.1);
  seat(1).ClickNguoiChoi();
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemThongTinNguoiChoiCungBan)), 2);

  seat(0).object().set_local_position({-600, 300, 0});
  seat(0).ClickNguoiChoi();
  EXPECT_TRUE(panel.active_self());
  EXPECT_EQ(items.uid, kUser);
  EXPECT_EQ(items.position, (Vec3{-500, 220, 0}));
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), lobby::Panel_Controller::kThrownItems);

  seat(3).ThietLapTrangThaiNC(TTNC::MoiChoi);
  seat(3).CliCkMoiChoi();
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(),
            lobby::Panel_Controller::kInvitePlayers);
}

TEST_F(NguoiChoiChinhTest, ChatShowsABubbleForSixSecondsAndAnEmoticonForThree) {
  NguoiChoi_Chinh& s = seat(1);
  const size_t i = static_cast<size_t>(s.PanelChatIndex);
  s.onChat("[ff0000]một câu rất dài hơn ba mươi ký tự ở đây");
  EXPECT_TRUE(Shown(s.PanelChat[i]));
  EXPECT_EQ(s.lblChat[i]->text(), platform::ui::EscapeMarkup("[ff0000]một câu rất dài hơn b.."));
  EXPECT_GT(s.BackgroundChat[i]->width(), 30);
  tw.Step(5.9);
  EXPECT_TRUE(Shown(s.PanelChat[i]));
  tw.Step(0.2);
  EXPECT_FALSE(Shown(s.PanelChat[i]));

  s.onChat(":VIP10:");
  EXPECT_TRUE(Shown(s.chatdong));
  EXPECT_EQ(s.chatdong->object().GetComponent<platform::ui::FrameAnimation>()->name_prefix(),
            "like");
  EXPECT_EQ(s.thoiGianHienChat, 3);
  tw.Step(3.1);
  EXPECT_FALSE(Shown(s.chatdong));
  EXPECT_EQ(NguoiChoi_Chinh::MapToVipEmo(":VIP24:"), "cuoihipmat");
  EXPECT_EQ(NguoiChoi_Chinh::MapToVipEmo(":vip10:"), "");
}

// Runs a call in the frame's update (a handler that changes a balance mid-frame).
class InFrame : public platform::engine::Component {
 public:
  std::function<void()> call;

 protected:
  void Update() override {
    if (call) std::exchange(call, nullptr)();
  }
};

TEST_F(NguoiChoiChinhTest, OverlappingBalanceCountsShowEveryFrameAsBeforeWithOneCountRunning) {
  NguoiChoi_Chinh& s = seat(1);
  auto& tweens = platform::tween::Tweens::Of(s.object());
  // The counts as they ran when each went on to its end: the same 1 s counts, on their own.
  auto& before = tw->CreateObject("before");
  int64_t shown = s.TienHienThi;
  std::string text = s.lblBalance->text();
  auto land = [&](int64_t gold) {
    s.SetGold(gold);
    tweens.Value(before, shown, gold, 1.0, [&](int64_t v) {
      shown = v;
      text = core::Tool_Format::Format_TienChu(v);
    });
  };
  auto& handler = tw->CreateObject("handler").AddComponent<InFrame>();
  // Chips landing between frames and one inside a frame, the counts overlapping.
  const std::vector<std::pair<int, int64_t>> landings = {
      {0, 2'500}, {12, 90'000}, {13, 40}, {30, 1'000'000}, {100, 7}};
  for (int frame = 0; frame < 200; ++frame) {
    for (const auto& [at, gold] : landings) {
      if (at == frame && gold == 1'000'000) {
        handler.call = [&land, gold] { land(gold); };
      } else if (at == frame) {
        land(gold);
      }
    }
    tw.StepFrames(1);
    ASSERT_EQ(s.lblBalance->text(), text) << "frame " << frame;
    if (tweens.CountOn(before) > 0 && frame != 30) {
      EXPECT_EQ(tweens.CountOn(s.object()), 1) << "frame " << frame;
    }
  }
  EXPECT_EQ(s.TienHienThi, 7);
  EXPECT_EQ(s.lblBalance->text(), "7");
}

TEST_F(NguoiChoiChinhTest, ATurnChangeStopsEverySeatsTimer) {
  // Seat 3's player is not in the table's uid list (a game removed it), yet its timer runs.
  seat(3).ThietLapDuLieu(55, "X", 1, 1, TTNC::DangChoi, "", 0);
  board().ChuyenLuot(&seat(3), 15, 15);
  EXPECT_TRUE(seat(3).FillTimer->running());
  board().ChuyenLuot(&seat(1), 15, 10);
  EXPECT_FALSE(seat(3).FillTimer->running()) << "two timers never run at once";
  EXPECT_TRUE(seat(1).FillTimer->running());
  EXPECT_TRUE(Shown(seat(1).FillTimer->object()));
  board().ChuyenLuot(&seat(1), 15, 0);
  EXPECT_FALSE(seat(1).FillTimer->running()) << "remaining 0 only stops";
  board().ChuyenLuot(nullptr, 15, 15);
}

}  // namespace
}  // namespace table::testing
