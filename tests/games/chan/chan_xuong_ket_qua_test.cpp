// Calling a won hand through the dispatcher: the calling phase for another player and for the
// user, the call button, the verdict texts of every kind, the names of a called list, the voices
// and the end of the hand that the verdict starts.
#include <gtest/gtest.h>

#include "games/chan/chan_table_fixture.h"
#include "games/chan/panel_xuong_cuoc.h"
#include "platform/render/skeleton_faces.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"

namespace games::chan::testing {
namespace {

// Follows a won hand from the call request to the end of the hand. VaoVan joins a table whose
// players are already in play, so no draw or deal is needed; ChoXuong then opens the calling phase
// for a winner, and Verdict builds the server's judgement, which writes the title and detail, may
// start an animation and takes the panel down after 7 seconds. The panel pointer is set in VaoVan,
// so it must run before the panel texts are read. The last tests call the voice and naming
// functions directly with lists of cuoc,count items joined by dashes.
class ChanXuongKetQuaTest : public ChanTableTest {
 protected:
  // A hand in play; the player of uid 200 carries a name with markup in it.
  void VaoVan() {
    EnterChan();
    std::vector<Player> players = BonNguoi(TrangThaiNguoiChoi::DangChoi);
    players[1].name = "[FF0000FF]Tí";
    Join(players);
    panel = chan().panel_xuongCuoc->GetComponent<Panel_XuongCuoc>();
  }
  void ChoXuong(int32_t winner, const std::string& actions = "142") {
    Event(HanhDong::ChoXuongCuoc, Keys({{35, winner},
                                        {62, actions},
                                        {34, int32_t{30}},
                                        {51, std::string("7-0,7-0")},
                                        {52, std::string("1-1,1-1")},
                                        {53, std::string("4-2,4-2")}}));
  }
  ParameterTable Verdict(int32_t kind, const std::string& called, int32_t points,
                         int32_t kitty_points, int32_t caller = kUser) {
    // Keys 59 and 60 are fixed lists that the verdict texts draw on: 2,1 is named as the lacking
    // cuoc (Chì) and 17,2 as the surplus one (2 cước Tôm). Key 26 carries the new kitty total.
    // Keys 81 and 82 hold one entry for each uid in key 80.
    return Keys({{54, kind},
                 {56, called},
                 {57, caller},
                 {55, points},
                 {26, int64_t{4200}},
                 {79, kitty_points},
                 {59, std::string("2,1")},
                 {60, std::string("17,2")},
                 {80, std::vector<int32_t>{kUser, 200}},
                 {81, std::vector<int64_t>{500, -500}},
                 {82, std::vector<int64_t>{1500, 500}}});
  }
  std::string Title() { return panel->lbl_xuongCuoc->text(); }
  std::string Detail() { return panel->lbl_Tien->text(); }
  Panel_XuongCuoc* panel = nullptr;
};

TEST_F(ChanXuongKetQuaTest, AnotherPlayersCallIsWaitedForWithoutACountdown) {
  VaoVan();
  ChoXuong(200, "");
  ASSERT_TRUE(Shown(chan().panel_xuongCuoc));
  EXPECT_EQ(panel->ten_nguoi_u->text(), "Người chơi [b][FFDD50FF]" +
                                            platform::ui::EscapeMarkup("[FF0000FF]Tí") +
                                            "[-][/b] đã ù\nChờ người chơi xướng cước");
  // The board of choices belongs to the winner alone; the others see the cards and the waiting
  // line.
  EXPECT_FALSE(Shown(chan().BangCuoc));
  EXPECT_FALSE(Shown(chan().btn_xuongcuoc));
  EXPECT_TRUE(Shown(chan().btn_xemnoc));
  tw.Step(1);
  // The message carries 30 seconds, yet the panel shows no countdown for another player's call;
  // only the clock at the winner's seat runs.
  EXPECT_EQ(panel->lbldemnguocxuong->text(), "");
  EXPECT_TRUE(TimerRuns(ghe(1)));
  EXPECT_FALSE(TimerRuns(mine()));
  EXPECT_EQ(chan().NguoiChoiDenLuot, &ghe(1));
}

// A long name with markup in it is cut to its 20 characters first and escaped after, so the
// cut splits no escape and the name shows as written.
TEST_F(ChanXuongKetQuaTest, ALongNameWithMarkupIsCutThenShownAsWritten) {
  VaoVan();
  ghe(1).TenHienThi = "[b]Tran Van Anh Tuan Dung";
  ChoXuong(200, "");
  const std::string shown = platform::ui::StripMarkup(panel->ten_nguoi_u->text());
  // Only the first line is compared, because the text after the line break is the waiting notice.
  EXPECT_EQ(shown.substr(0, shown.find('\n')), "Người chơi [b]Tran Van Anh Tua.. đã ù");
}

TEST_F(ChanXuongKetQuaTest, TheUsersCallCountsDownAndTheButtonSendsTheChoice) {
  VaoVan();
  ChoXuong(kUser);
  EXPECT_TRUE(Shown(chan().BangCuoc));
  EXPECT_EQ(panel->ten_nguoi_u->text(), "Chọn cước xướng");
  EXPECT_TRUE(Shown(chan().btn_xuongcuoc));
  EXPECT_EQ(At(chan().btn_xuongcuoc), BanChoiChanMoi::kViTriNutXuongCuoc);
  tw.Step(1);
  // 30 seconds from the message less the one just stepped.
  EXPECT_EQ(panel->lbldemnguocxuong->text(), "29");
  EXPECT_TRUE(TimerRuns(mine()));
  for (Btn_XuongCuoc* b : panel->CacNut()) {
    // CacNut runs in cuoc order, so Chi (2) is picked before Leo (16). One click each gives a
    // count of 1, hence 2,1-16,1 in the message sent.
    if (b->xuong_cuoc == XuongCuoc::Chi || b->xuong_cuoc == XuongCuoc::Leo) b->OnClick();
  }
  chan().btn_xuongcuoc->GetComponent<platform::ui::Button>()->on_click();
  Pump();
  ASSERT_EQ(CountSent(Cmd(HanhDong::XuongCuoc)), 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::XuongCuoc))->parameters.Get<std::string>(56), "2,1-16,1");
  // The button goes as soon as the choice is sent, without waiting for the verdict.
  EXPECT_FALSE(Shown(chan().btn_xuongcuoc));
  // The verdict ends the call's countdown.
  Event(HanhDong::XuongCuoc, Verdict(0, "2,1-16,1", 5, 0));
  // The clock moves on after the verdict to show that the countdown, which still had most of its
  // 30 seconds, has really stopped and does not write its label again.
  tw.Step(1);
  EXPECT_EQ(panel->lbldemnguocxuong->text(), "");
  EXPECT_FALSE(panel->DangDemNguoc);
}

TEST_F(ChanXuongKetQuaTest, ASeatlessWinnerOpensNoPanel) {
  VaoVan();
  ChoXuong(999);
  EXPECT_FALSE(Shown(chan().panel_xuongCuoc));
  // Viewing the pile does not depend on the winner having a seat, so this button shows even though
  // the panel stays closed.
  EXPECT_TRUE(Shown(chan().btn_xemnoc));
  EXPECT_FALSE(TimerRuns(mine()));
  // Nor does a message with every key missing leave anything half done.
  Event(HanhDong::ChoXuongCuoc, Keys({}));
  EXPECT_FALSE(Shown(chan().panel_xuongCuoc));
}

TEST_F(ChanXuongKetQuaTest, VerdictTexts) {
  struct Case {
    const char* name;
    int32_t kind;
    // Matters only for kind 4, where it selects between the two sets of texts.
    int32_t luat41;
    const char* called;
    int32_t points, kitty_points;
    int32_t caller;
    const char* title;
    const char* detail;
  };
  // Kinds 0 and 1 are right calls, 2 lacks a cuoc, 3 has one too many and 4 is both. An empty
  // called list is titled Xuông. With Luat41 on, kind 4 adds the notice about lacking 4 points at
  // 3 points but not at 4; with it off, a non-empty call gets no such notice even at 2 points. A
  // seatless caller of kind 2 and an unknown kind write nothing.
  const Case cases[] = {
      {"right, plain", 0, 0, "", 2, 0, kUser, "[FFCC00FF]Xuông[-]",
       "Xướng đúng: [FFCC00FF]2 điểm[-]"},
      {"right, with kitty", 0, 0, "18,1", 9, 2, kUser, "[FFCC00FF]Hoa rơi cửa Phật[-]",
       "Xướng đúng: [FFCC00FF]9 điểm[-] [FFFFFFFF](2 gà)[-]"},
      {"right, no kitty", 0, 0, "17,1", 5, 0, kUser, "[FFCC00FF]Có Tôm[-]",
       "Xướng đúng: [FFCC00FF]5 điểm[-]"},
      {"right but short, plain", 1, 0, "", 3, 0, kUser, "Xuông", "Xướng đúng: [FFCC00FF]3 điểm[-]"},
      {"right but short", 1, 0, "17,2", 3, 0, kUser, "[FFCC00FF]2 cước Tôm[-]",
       "Xướng đúng: [FFCC00FF]3 điểm[-]"},
      {"missing, plain", 2, 0, "", 0, 0, kUser, "[FFCC00FF]Xuông[-]",
       "Xướng sai, thiếu cước [FFCC00FF]Chì[-]"},
      {"missing", 2, 0, "17,1", 0, 0, 200, "[FFCC00FF]Có Tôm[-]",
       "Người chơi [FFCC00FF][[]FF0000FF]Tí[-] xướng sai, thiếu các cước [FFCC00FF]Chì[-] "},
      {"missing, seatless caller", 2, 0, "17,1", 0, 0, 999, "", ""},
      {"extra, plain", 3, 0, "", 0, 0, kUser, "[FFCC00FF]Xuông[-]",
       "Xướng sai, thừa cước [FFCC00FF]2 cước Tôm[-]"},
      {"extra", 3, 0, "2,1", 0, 0, kUser, "[FFCC00FF]Chì[-]",
       "Xướng sai thừa cước: [FFCC00FF]2 cước Tôm[-]"},
      {"both, 4-11 on, plain", 4, 1, "", 3, 0, kUser, "[FFCC00FF]Xuông[-]",
       "Xướng đúng. Không đủ 4 điểm, [FFCC00FF]3 điểm[-]"},
      {"both, 4-11 on, 4 points", 4, 1, "2,1", 4, 1, kUser, "[FFCC00FF]Chì[-]",
       "Xướng sai: [FF0000FF]4 điểm[-] [FFFFFFFF](1 gà)[-]"},
      {"both, 4-11 on, 3 points", 4, 1, "2,1", 3, 0, kUser, "[FFCC00FF]Chì[-]",
       "Xướng sai. Không đủ 4 điểm, [FF0000FF]3 điểm[-] [FFFFFFFF](0 gà)[-]"},
      {"both, 4-11 off, plain", 4, 0, "", 3, 0, kUser, "[FFCC00FF]Xuông[-]",
       "Xướng đúng. Không đủ 4 điểm.  [FFCC00FF]3 điểm[-]"},
      {"both, 4-11 off", 4, 0, "2,1", 2, 1, kUser, "[FFCC00FF]Chì[-]",
       "Xướng sai: [FF0000FF]2 điểm[-] [FFFFFFFF](1 gà)[-]"},
      {"unknown kind", 7, 0, "2,1", 2, 1, kUser, "", ""},
  };
  VaoVan();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opens the calling phase again for each row, which brings back the waiting line that the
    // verdict has to remove.
    ChoXuong(200);
    chan().Luat41 = c.luat41;
    // Clears what the previous row wrote, so that the rows expecting empty texts or an untouched
    // kitty of 0 prove that nothing was written.
    panel->ThongBaoketQuaXuongCuoc("", "");
    chan().lbl_tienga->set_text("0");
    Event(HanhDong::XuongCuoc, Verdict(c.kind, c.called, c.points, c.kitty_points, c.caller));
    EXPECT_TRUE(Shown(chan().panel_xuongCuoc));
    EXPECT_FALSE(Shown(chan().BangCuoc));
    EXPECT_EQ(Title(), c.title);
    EXPECT_EQ(Detail(), c.detail);
    // Only a right call updates the kitty.
    EXPECT_EQ(chan().lbl_tienga->text(), c.kind <= 1 ? "4200" : "0");
    // The waiting line goes once a verdict is written.
    if (*c.title) {
      // The waiting notice is the second line of this label, so a label without a line break no
      // longer has it.
      EXPECT_EQ(panel->ten_nguoi_u->text().find('\n'), std::string::npos);
    }
  }
}

TEST_F(ChanXuongKetQuaTest, ARightCallShowsItsAnimationThenTheHandEnds) {
  VaoVan();
  ChoXuong(kUser);
  // Brings the discard button up first, so that its absence after the verdict is the verdict's
  // doing.
  chan().activeBtnDanhBai(true, 0);
  Event(HanhDong::XuongCuoc, Verdict(0, "18,1", 9, 0));
  EXPECT_FALSE(Shown(chan().btn_danhbai));
  EXPECT_TRUE(Shown(chan().hieuUngHoaRoiCuaPhat));
  EXPECT_EQ(chan().lblTenCuocXuong->text(), "Hoa rơi cửa Phật");
  // By 3.6 s the animation's panel has closed, while the calling panel stays up to show the
  // result.
  tw.Step(3.6);
  EXPECT_FALSE(Shown(chan().panelhieuUngXuongCuoc));
  EXPECT_TRUE(Shown(chan().panel_xuongCuoc));
  // 3.6 + 3.5 = 7.1 s, just past the 7 s at which the hand ends.
  tw.Step(3.5);  // the end of the hand takes the panel down at 7 s
  EXPECT_FALSE(Shown(chan().panel_xuongCuoc));
}

// Each special cuoc's animation draws a face of its own, saying the cuoc, at full size a second
// in; nothing else of it draws (no empty box behind or in its place).
TEST_F(ChanXuongKetQuaTest, EachSpecialCuocsAnimationShowsItsFace) {
  struct Case {
    const char* called;
    // A pointer to member lets each row name the table field that holds its animation.
    platform::engine::Ref<platform::ui::SkeletalAnimation> BanChoiChanMoi::*animation;
    std::string_view text;
  };
  const Case cases[] = {
      {"18,1", &BanChoiChanMoi::hieuUngHoaRoiCuaPhat, "Hoa rơi cửa Phật"},
      {"19,1", &BanChoiChanMoi::hieuUngNhaLauXeHoi, "Nhà lầu xe hơi"},
      {"20,1", &BanChoiChanMoi::hieuUngCaLoiSanDinh, "Cá lội sân đình"},
      {"22,1", &BanChoiChanMoi::hieuUngCaNhayManThuyen, "Cá nhảy mạn thuyền"},
      {"25,1", &BanChoiChanMoi::hieuUngChuaDoNatHoa, "Chùa đổ nát hoa"},
  };
  VaoVan();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.called);
    chan().HienHieuUngCuocXuong(c.called);
    tw.Step(1);
    platform::ui::SkeletalAnimation* a = (chan().*c.animation).get();
    ASSERT_TRUE(a && a->object().active_in_hierarchy());
    // The face is looked up by skeleton data and the clip now playing, so a clip without a face of
    // its own gives null here.
    const auto* face = platform::render::FindSkeletonFace(a->skeleton_data, a->current_animation());
    ASSERT_NE(face, nullptr) << "no face for clip \"" << a->current_animation() << "\"";
    EXPECT_NE(face->look, platform::render::FaceLook::kNone);
    EXPECT_EQ(face->text, c.text);
    // The frame is worked out from the animation's own track time, clip length and completion, so
    // this checks what is drawn at this very moment.
    const auto frame = platform::render::FaceFrameAt(
        *face, a->track_time(), a->DurationOf(a->current_animation()), a->is_complete());
    ASSERT_TRUE(frame);
    EXPECT_GE(frame->scale, 1);
    // A sprite with a name would draw something besides the face, so the sprites below the
    // animation must have none.
    for (const auto* sprite : a->object().GetComponentsInChildren<platform::ui::Sprite>()) {
      EXPECT_TRUE(sprite->sprite_name().empty()) << sprite->sprite_name();
    }
    // 1 + 3 = 4 s in total, past the time the animation panel closes, so the next row starts
    // without it.
    tw.Step(3);  // its panel is taken down
  }
}

TEST_F(ChanXuongKetQuaTest, AnUnknownKindStillEndsTheHand) {
  VaoVan();
  ChoXuong(200);
  // Neither the kind nor the caller can be resolved and the call is empty, so no text can be
  // built, but the end of the hand must still be scheduled.
  Event(HanhDong::XuongCuoc, Verdict(-3, "", 0, 0, 999));
  tw.Step(7.1);
  EXPECT_FALSE(Shown(chan().panel_xuongCuoc));
}

TEST_F(ChanXuongKetQuaTest, VoicesOfACallStartEightTenthsApart) {
  VaoVan();
  MarkClips();
  // The first clip plays at once and the others follow at 0.8 s and 1.6 s. The steps below stop at
  // 0.85 s and 1.65 s, just after each is due.
  chan().AmThanhXuongCuoc("2,1-16,2-9,3");
  EXPECT_EQ(ClipsSinceMark(), std::vector<std::string>{"XuongCuoc_2_1"});
  tw.Step(0.85);
  EXPECT_EQ(ClipsSinceMark().size(), 2u);
  tw.Step(0.8);
  EXPECT_EQ(ClipsSinceMark(),
            (std::vector<std::string>{"XuongCuoc_2_1", "XuongCuoc_16_2", "XuongCuoc_9_3"}));
  // No clip for any item: the one plain call sound.
  MarkClips();
  // Cuoc 30 is past the last one and Chì has no clip for a count of 7, so neither item has a voice
  // and the plain sound plays once, not once per item.
  chan().AmThanhXuongCuoc("30,1-2,7");
  ASSERT_EQ(ClipsSinceMark().size(), 1u);
  EXPECT_EQ(ClipsSinceMark()[0], core::Sounds_Manager::Instance()->Xuong->name);
}

TEST_F(ChanXuongKetQuaTest, NamesOfEveryCuocAgainstTheWordLists) {
  VaoVan();
  const std::vector<std::string> first_words = {"ù",          "Xuông",     "Chì",    "Bạch thủ",
                                                "Thập thành", "Bạch định", "Tám đỏ", "tứ chi",
                                                "Hoa rơi",    "Cá lội",    "Thông"};
  // The later list has the shorter Bạch and Thập, so a caption with one of these words in another
  // phrase goes without Có in a later place but takes it in the first.
  const std::vector<std::string> later_words = {"ù",      "Xuông",  "Chì",     "Bạch",   "Thập",
                                                "Tám đỏ", "tứ chi", "Hoa rơi", "Cá lội", "Thông"};
  // Works out the expected name on its own: 17,2 gives 2 cước Tôm, 17,1 gives Có Tôm, and 2,1
  // gives plain Chì because that word is listed.
  auto reference = [](const std::string& caption, int count,
                      const std::vector<std::string>& words) {
    if (count != 1) return std::to_string(count) + " cước " + caption;
    for (const std::string& w : words) {
      if (caption.find(w) != std::string::npos) return caption;
    }
    return "Có " + caption;
  };
  for (int cuoc = 0; cuoc < kSoCuoc; ++cuoc) {
    const std::string caption = *panel->getTenCuoc(cuoc);
    for (int count : {1, 2}) {
      SCOPED_TRACE(std::to_string(cuoc) + "," + std::to_string(count));
      const std::string item = std::to_string(cuoc) + "," + std::to_string(count);
      EXPECT_EQ(chan().HoXuongCuoc(item), reference(caption, count, first_words));
      // The leading 16,1 yields Có Lèo and pushes the tested item to second place, where the later
      // word list applies.
      EXPECT_EQ(chan().HoXuongCuoc("16,1-" + item),
                "Có Lèo, " + reference(caption, count, later_words));
    }
  }
  // Empty and malformed items and cuoc without a caption name nothing.
  EXPECT_EQ(chan().HoXuongCuoc(""), "");
  // Split at the dashes, only 2,1 is a complete pair with a known cuoc; the empty pieces, x,1, the
  // bare 2, the one without a cuoc, 17,a and 40,1 are dropped and leave no stray comma.
  EXPECT_EQ(chan().HoXuongCuoc("-x,1-2-,3-17,a-40,1-2,1--"), "Chì");
  EXPECT_EQ(chan().HoXuongCuoc("40,1-17,1"), "Có Tôm");
}

}  // namespace
}  // namespace games::chan::testing
