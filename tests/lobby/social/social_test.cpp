// The friend list, the mail box, the rankings with the top players, and the invitation list, fed
// through the game-server dispatcher as the server would: rows, requests, avatars downloaded one
// at a time, and replies that do not add up.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/fakes.h"
#include "lobby/lobby_fixture.h"
#include "lobby/notices/popup_tb_xo_xuong.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/social/panel_ds_moi_choi.h"
#include "lobby/social/panel_ds_xep_hang.h"
#include "lobby/social/panel_friend_invite.h"
#include "lobby/social/panel_friendlist.h"
#include "lobby/social/popup_thu_gui_nhan.h"
#include "lobby/social/social_util.h"
#include "net/command_codes.h"
#include "net/dispatch/parser_data_recive.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"

namespace lobby::testing {
namespace {

using core::testing::FakePictureLoader;
using net::HanhDong;
using platform::messaging::ParameterTable;
using platform::ui::Localize;

// The fixture's counting and lookup helpers are called with plain integers, so each action passes
// through this cast.
constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }

class SocialTest : public LobbyTest {
 protected:
  SocialTest() {
    // The dispatchers are installed first, since every reply given to Receive is to reach the
    // panels through them. The picture loader is replaced before the scene loads, so that avatar
    // requests land in the fake and the test decides when each one ends. The game server is
    // connected and pumped before the lobby appears.
    net::InstallDispatchers();
    core::AppServices::Instance().picture_loader = pictures;
    Game();
    Game().KetNoiGameServer();
    Pump();
    LoadScene("Scene_Main");
  }
  Panel_Controller& lobby() { return *Panel_Controller::Instance(); }
  // A missing texture gives an empty string, so a wrong picture shows up as a failed comparison
  // and not as a crash.
  static std::string Shows(const platform::ui::Texture* texture) {
    return texture ? texture->picture_name() : "";
  }

  // Declared last but ready in time: members with initialisers are built before the constructor's
  // body runs. The test keeps this handle to finish the requests that the panels make through the
  // application services.
  std::shared_ptr<FakePictureLoader> pictures = std::make_shared<FakePictureLoader>();
};

ParameterTable Friends(std::vector<int32_t> ids, std::vector<std::string> names,
                       std::vector<std::string> avatars) {
  ParameterTable p;
  // The count is taken from ids, so this has to come before the next line moves ids away. The
  // other two arrays may have different lengths, which a later test uses.
  p.Set(4, std::vector<bool>(ids.size(), true));
  p.Set(1, std::move(ids));
  p.Set(2, std::move(names));
  p.Set(3, std::move(avatars));
  return p;
}

// --- Friends ---

TEST_F(SocialTest, ThreeFriendsGiveThreeRowsAndOneDetailRequestForTheFirst) {
  // The tap only sends the request and turns the loading sign on; the popup is looked for after
  // the reply.
  lobby().panelThanhMenu->ClickBanBe();
  EXPECT_EQ(CountSent(Cmd(HanhDong::LayDSBanBe)), 1);
  EXPECT_TRUE(loading);
  // The second name carries markup that must appear as plain text. The first two avatars are
  // numbers that pick built-in pictures, and the third is an address that has to go through the
  // picture loader.
  Receive(HanhDong::LayDSBanBe,
          Friends({11, 12, 13}, {"an", "[b]binh", "chi"}, {"3", "5", "http://127.0.0.1:9/a"}));
  auto* list = Popup<Panel_Friendlist>("Popup_DSBanBe");
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(loading);
  const auto rows = RowsUnder<ItemFriend>(list->gridListBanBe.get());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Shows(rows[0]->anhavarta.get()), "Avatar/ava3");
  EXPECT_EQ(Shows(rows[1]->anhavarta.get()), "Avatar/ava5");
  EXPECT_EQ(rows[1]->lblUsernane->text(), platform::ui::EscapeMarkup("[b]binh"));
  // The first row is chosen without a tap, which is why its details, and only its, are asked for.
  EXPECT_TRUE(rows[0]->togBB->value());
  EXPECT_FALSE(rows[1]->togBB->value());
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemThongTinBanBe)), 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::XemThongTinBanBe))->parameters.Get<int32_t>(1), 11);
  // The web avatar fails: the default picture.
  ASSERT_EQ(pictures->requests.size(), 1u);
  // The index counts requests, not rows: request 0 belongs to the third row, the only one with a
  // web avatar.
  pictures->Finish(0, std::nullopt);
  EXPECT_EQ(Shows(rows[2]->anhavarta.get()), "Avatar/ava0");

  ParameterTable details;
  details.Set(1, int32_t{11});
  details.Set(2, std::string("an"));
  details.Set(3, int64_t{1500000});
  details.Set(5, std::string("hôm qua"));
  details.Set(6, 57.9f);
  details.Set(7, int32_t{42});
  details.Set(8, std::string("5"));
  Receive(HanhDong::XemThongTinBanBe, details);
  // The rate is cut and not rounded: 57.9 gives 57%, not 58%.
  EXPECT_EQ(list->lblTiLeThang->text(), "57%");
  EXPECT_EQ(list->lblUID->text(), "11");
  // The row showed picture 3, but the details reply says 5, and the details side follows its own
  // reply.
  EXPECT_EQ(Shows(list->anhavarta.get()), "Avatar/ava5");

  // Removing: 35 with the friend's id; its reply drops the row and asks for the list again.
  list->ClickXoaBan();
  // ClickXoaBan is given no id; it has to take the friend chosen in the list, here 11.
  EXPECT_EQ(LastSent(Cmd(HanhDong::HuyKetBan))->parameters.Get<int32_t>(1), 11);
  ParameterTable removed;
  removed.Set(1, int32_t{11});
  Receive(HanhDong::HuyKetBan, removed);
  EXPECT_EQ(RowsUnder<ItemFriend>(list->gridListBanBe.get()).size(), 2u);
  // The first request came from the tap at the start, the second follows the removal. Its reply
  // has not arrived yet, so the two rows counted above are what is left after dropping one
  // locally.
  EXPECT_EQ(CountSent(Cmd(HanhDong::LayDSBanBe)), 2);
}

TEST_F(SocialTest, AnEmptyFriendListShowsItsLabelAndAsksForNoDetails) {
  // Nothing was tapped here: the reply alone is enough to open the popup.
  Receive(HanhDong::LayDSBanBe, Friends({}, {}, {}));
  auto* list = Popup<Panel_Friendlist>("Popup_DSBanBe");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->lblKhongCoBan->active_self());
  EXPECT_FALSE(list->InforNC->active_self());
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemThongTinBanBe)), 0);
}

// Web avatars download one at a time in row order; a failure moves on; a newer list or a closed
// popup drops what is pending.
TEST_F(SocialTest, WebAvatarsDownloadOneAtATimeInRowOrder) {
  const std::string a = "http://127.0.0.1:9/a", b = "http://127.0.0.1:9/b",
                    c = "http://127.0.0.1:9/c";
  Receive(HanhDong::LayDSBanBe, Friends({1, 2, 3}, {"a", "b", "c"}, {a, b, c}));
  auto* list = Popup<Panel_Friendlist>("Popup_DSBanBe");
  ASSERT_NE(list, nullptr);
  const auto rows = RowsUnder<ItemFriend>(list->gridListBanBe.get());
  // One finished download and what must hold after it. An empty row_shows skips the comparison by
  // name, and asked_after is the total number of requests so far, not the number of new ones.
  struct Step {
    std::size_t finish;
    std::optional<platform::services::Picture> picture;
    std::string row_shows;
    std::size_t asked_after;
  };
  // The total goes 1, 2, 3, 3: the first two endings each start the next download although neither
  // gave a usable picture, and after the third there is nothing left to ask for.
  const Step steps[] = {
      {0, FakePictureLoader::Sized(8, 8), "Avatar/ava0", 2},  // the failed-download picture
      {1, std::nullopt, "Avatar/ava0", 3},                    // a failed download
      {2, FakePictureLoader::Sized(64, 64), "", 3},           // a real picture
  };
  ASSERT_EQ(pictures->requests.size(), 1u);
  EXPECT_EQ(pictures->requests[0]->url, a);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    // Checked before each ending: if all three downloads were started together, this would be 3.
    EXPECT_EQ(pictures->open(), 1);
    pictures->Finish(steps[i].finish, steps[i].picture);
    if (!steps[i].row_shows.empty()) {
      EXPECT_EQ(Shows(rows[i]->anhavarta.get()), steps[i].row_shows);
    }
    EXPECT_EQ(pictures->requests.size(), steps[i].asked_after);
  }
  EXPECT_EQ(pictures->requests[1]->url, b);
  EXPECT_EQ(pictures->requests[2]->url, c);
  // The real picture is recognised by its pixels, since the step above names no picture for it.
  EXPECT_TRUE(rows[2]->anhavarta->pixels() != nullptr);

  // A newer list cancels the pending download; closing cancels too.
  Receive(HanhDong::LayDSBanBe, Friends({1, 2}, {"a", "b"}, {a, b}));
  EXPECT_EQ(pictures->open(), 1);
  // Taken before the second list arrives, because that list starts a request of its own. After the
  // three finished downloads and the one still open, asked is 4, so index 3 is the request that
  // must be cancelled.
  const std::size_t asked = pictures->requests.size();
  Receive(HanhDong::LayDSBanBe, Friends({1, 2}, {"a", "b"}, {a, b}));
  EXPECT_TRUE(pictures->requests[asked - 1]->cancelled);
  // Looked up again after the newer lists, so that the pointer from the start of the test is not
  // relied on.
  list = Popup<Panel_Friendlist>("Popup_DSBanBe");
  list->Close();
  // The popup is checked one frame after Close, which leaves time for a removal that waits for the
  // end of the frame.
  tw.StepFrames(1);
  EXPECT_EQ(pictures->open(), 0);
  EXPECT_EQ(Popup<Panel_Friendlist>("Popup_DSBanBe"), nullptr);
  // The lobby's own reference has to be empty too, otherwise it would go on pointing to a popup
  // that is gone.
  EXPECT_FALSE(lobby().panelBanBe);
}

// --- Mail ---

ParameterTable Mail(std::vector<std::string> ids, std::vector<std::string> titles) {
  ParameterTable p;
  // Taken before titles is moved away. It sizes the arrays 3 to 7, so those match the titles,
  // while ids keeps whatever length the caller gave it.
  const std::size_t n = titles.size();
  p.Set(1, std::move(ids));
  p.Set(2, std::move(titles));
  // The sender carries a colour code on purpose: the mail rows must print it as text and not
  // colour the line with it.
  p.Set(3, std::vector<std::string>(n, "[00ff00]hệ thống"));
  p.Set(4, std::vector<std::string>(n, "10:00"));
  p.Set(5, std::vector<std::string>(n, "01/01"));
  p.Set(6, std::vector<std::string>(n, "nội dung"));
  // Rows built from these zeros are expected to keep btnXemTraThuong hidden.
  p.Set(7, std::vector<int32_t>(n, 0));
  return p;
}

TEST_F(SocialTest, MailRowsReadDeleteAndTheSentBox) {
  lobby().panelThanhMenu->ClickHopThu();
  // Parameter 1 selects the box: 0 when the mail box is opened, 1 once ClickThuDaGui is tapped.
  EXPECT_EQ(LastSent(Cmd(HanhDong::XemHopThu))->parameters.Get<uint8_t>(1), 0);
  Receive(HanhDong::XemHopThu, Mail({"m1", "m2"}, {"Chào", "Quà"}));
  auto* mail = Popup<Popup_ThuGuiNhan>("Popup_HopThu");
  ASSERT_NE(mail, nullptr);
  EXPECT_FALSE(loading);
  auto rows = RowsUnder<ItemThu>(mail->ListThu.get());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->lblChuThich->text(),
            platform::ui::LocalizeFormat(
                "chuthichthu", {platform::ui::EscapeMarkup("[00ff00]hệ thống"), "10:00", "01/01"}));
  EXPECT_FALSE(rows[0]->btnXemTraThuong->active_self());
  rows[0]->ClickDocThu();
  EXPECT_EQ(LastSent(Cmd(HanhDong::DocThu))->parameters.Get<std::string>(1), "m1");
  // Two quick deletions: two requests, both rows gone before any reply.
  rows[0]->ClickXoa();
  // Uses the row pointers collected before the first deletion, so deleting one row must not
  // invalidate or rebuild the other.
  rows[1]->ClickXoa();
  tw.StepFrames(1);
  EXPECT_EQ(CountSent(Cmd(HanhDong::XoaThu)), 2);
  EXPECT_EQ(LastSent(Cmd(HanhDong::XoaThu))->parameters.Get<std::string>(1), "m2");
  EXPECT_TRUE(RowsUnder<ItemThu>(mail->ListThu.get()).empty());
  // The box emptied by hand says so, as an empty reply does.
  EXPECT_TRUE(mail->lblKhongcothu->active_self());
  // The reply finds no row left to remove. The same popup is used afterwards, so it has to get
  // through this unharmed.
  Receive(HanhDong::XoaThu, {});

  mail->ClickThuDaGui();
  EXPECT_TRUE(loading);
  EXPECT_EQ(LastSent(Cmd(HanhDong::XemHopThu))->parameters.Get<uint8_t>(1), 1);
  Receive(HanhDong::XemHopThu, Mail({}, {}));
  EXPECT_FALSE(loading);
  EXPECT_TRUE(mail->lblKhongcothu->active_self());
  // An empty reply shows the label and also hides the list itself.
  EXPECT_FALSE(mail->ListThu->active_self());
}

// The friends button of the mail box opens the friend list above it: every tap on the list lands
// on the list, not on the mail rows drawn at the same place.
TEST_F(SocialTest, TheFriendListOpenedFromTheMailBoxLiesAboveIt) {
  Receive(HanhDong::XemHopThu, Mail({"m1", "m2", "m3"}, {"Chào", "Quà", "Thư"}));
  auto* mail = Popup<Popup_ThuGuiNhan>("Popup_HopThu");
  ASSERT_NE(mail, nullptr);
  mail->ClickBanBe();
  Receive(HanhDong::LayDSBanBe, Friends({11, 12, 13}, {"an", "binh", "chi"}, {"1", "2", "3"}));
  auto* list = Popup<Panel_Friendlist>("Popup_DSBanBe");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(Popup<Popup_ThuGuiNhan>("Popup_HopThu"), nullptr);
  // Lets a frame pass before positions are turned into screen points.
  tw.StepFrames(1);
  std::vector<platform::engine::Object*> targets;
  for (auto* row : RowsUnder<ItemFriend>(list->gridListBanBe.get())) targets.push_back(&row->object());
  targets.push_back(Find("Scene_Main/Camera/Popup_DSBanBe/btnDong"));
  targets.push_back(Find("Scene_Main/Camera/Popup_DSBanBe/InforNC/btnXoaBan"));
  // Three rows and two buttons. Without this count, a list that came up without rows would let the
  // loop pass after testing only the buttons.
  ASSERT_EQ(targets.size(), 5u);
  for (auto* target : targets) {
    // Comes before the name is read, because Find gives a null pointer for a path that does not
    // exist.
    ASSERT_NE(target, nullptr);
    SCOPED_TRACE(target->name());
    // The ray goes through the middle of the target as the player would tap it. Hitting the popup
    // itself or anything inside it is accepted, since a row's label or picture may be what lies on
    // top; a mail row below would fail.
    platform::engine::Object* hit = input().Raycast(input().ScreenPointOf(*target));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == &list->object() || hit->IsChildOf(list->object())) << hit->name();
  }
}

// However long the server's texts, a mail row keeps them left of its buttons, and the rows stay
// one under the other, all at the same place across.
TEST_F(SocialTest, LongMailTextsStayInsideTheirRows) {
  std::string very_long;
  // Twelve repeats make a text of some three hundred characters, far longer than a usual title.
  for (int i = 0; i < 12; ++i) very_long += "Hệ thống bảo trì máy chủ. ";
  ParameterTable p = Mail({"m1", "m2"}, {very_long, "Quà"});
  // Replaces the sender array that Mail filled in. It keeps two entries, so the arrays still agree
  // in length and no row is dropped.
  p.Set(3, std::vector<std::string>{very_long, "Ba"});
  p.Set(6, std::vector<std::string>{very_long + very_long, "Tặng."});
  Receive(HanhDong::XemHopThu, std::move(p));
  auto* mail = Popup<Popup_ThuGuiNhan>("Popup_HopThu");
  ASSERT_NE(mail, nullptr);
  tw.StepFrames(2);
  const auto rows = RowsUnder<ItemThu>(mail->ListThu.get());
  ASSERT_EQ(rows.size(), 2u);
  // The first row is overfull and the second is short, so equal positions show that the length of
  // the text does not push a row sideways.
  EXPECT_FLOAT_EQ(rows[0]->object().local_position().x, rows[1]->object().local_position().x);
  const auto* read = rows[0]->object().Find("btnDocThu");
  ASSERT_NE(read, nullptr);
  // The limit follows btnDocThu, so moving that button in the layout moves the limit with it.
  const float buttons_left = read->local_position().x - 60;
  for (auto* label : {rows[0]->lblTieuDe.get(), rows[0]->lblChuThich.get(),
                      rows[0]->lblNoiDung.get()}) {
    SCOPED_TRACE(label->object().name());
    // Position plus half the printed width is the right edge of a centred label: at -100 with a
    // printed width of 300 it lies at 50. The comparison makes sense only while the labels and the
    // button share a parent, because both positions are local.
    EXPECT_LE(label->object().local_position().x + label->printed_size().x / 2, buttons_left);
    // Keeps the width check honest: a label that printed nothing would fit anywhere.
    EXPECT_FALSE(label->printed_lines().empty());
  }
}

TEST_F(SocialTest, WritingChecksBothInputsAndTheBannerTellsTheResult) {
  Receive(HanhDong::XemHopThu, Mail({}, {}));
  auto* mail = Popup<Popup_ThuGuiNhan>("Popup_HopThu");
  ASSERT_NE(mail, nullptr);
  mail->CLickSoanThu();
  struct Case {
    std::string title, text, toast;
  };
  // Each row leaves one input empty and fills the other, so the toast tells which of the two was
  // refused.
  const Case refused[] = {{"", "nội dung", Localize("tieudetrong")},
                          {"tiêu đề", "", Localize("Noidungtrong")}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.toast);
    // The fake collects toasts over the whole test; clearing it makes the count of one below apply
    // to this try alone.
    toasts->shown.clear();
    mail->inputTieuDe->set_value(c.title);
    mail->inputNoiDung->set_value(c.text);
    mail->ClickGuiThu();
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_EQ(toasts->shown[0], c.toast);
    EXPECT_EQ(CountSent(Cmd(HanhDong::GuiThu)), 0);
    // Nothing typed is lost.
    EXPECT_EQ(mail->inputTieuDe->value(), c.title);
  }
  // A title of spaces is not empty.
  mail->inputTieuDe->set_value("   ");
  mail->inputNoiDung->set_value("xin chào");
  mail->ClickGuiThu();
  ASSERT_EQ(CountSent(Cmd(HanhDong::GuiThu)), 1);
  // The spaces are sent as typed, without trimming. The sign-in popup differs here: it refuses a
  // user name of spaces.
  EXPECT_EQ(LastSent(Cmd(HanhDong::GuiThu))->parameters.Get<std::string>(1), "   ");
  // Both inputs are emptied as soon as the letter is sent, before any reply has come.
  EXPECT_EQ(mail->inputTieuDe->value(), "");
  EXPECT_EQ(mail->inputNoiDung->value(), "");
  auto* banner = lobby().panelThongBaoTuTrenXuong_.get();
  // The last argument is the reply's result: 1 shows the success text, 0 the failure text. Both
  // replies write to the same banner, so the second has to replace the first.
  Receive(HanhDong::GuiThu, {}, 1);
  EXPECT_EQ(banner->lblContent->text(), Localize("guithuthanhcong"));
  Receive(HanhDong::GuiThu, {}, 0);
  EXPECT_EQ(banner->lblContent->text(), Localize("guithuthatbai"));
}

TEST_F(SocialTest, OpeningTheMailBoxClearsTheNewMailMark) {
  lobby().panelThanhMenu->HienThiThuMoi(3);
  EXPECT_TRUE(lobby().panelThanhMenu->thumoi->active_self());
  // The mark is cleared by the arriving mail list; no tap on the mail button is needed.
  Receive(HanhDong::XemHopThu, Mail({"m"}, {"t"}));
  EXPECT_FALSE(lobby().panelThanhMenu->thumoi->active_self());
}

// --- Rankings ---

ParameterTable Ranking(int n) {
  std::vector<std::string> names, avatars;
  std::vector<int64_t> amounts;
  // Builds places from best to last: for n = 5 the amounts run from 5000000 down to 1000000, and
  // the avatars repeat after 8. The product is computed in int before it is widened, which is good
  // for n up to 2147.
  for (int i = 0; i < n; ++i) {
    names.push_back("p" + std::to_string(i + 1));
    avatars.push_back(std::to_string(i % 9));
    amounts.push_back(1000000 * (n - i));
  }
  ParameterTable p;
  p.Set(2, avatars);
  p.Set(3, names);
  p.Set(4, amounts);
  return p;
}

TEST_F(SocialTest, FiveRankingRowsShowThreeCupsThenPlacesFourAndFive) {
  lobby().panelThanhMenu->ClickXepHang();
  // The first tab asks with 1; the exchange tab in the next test asks with 0.
  EXPECT_EQ(LastSent(Cmd(HanhDong::XemXepHang))->parameters.Get<uint8_t>(1), 1);
  Receive(HanhDong::XemXepHang, Ranking(5));
  auto* list = Popup<Panel_DSXepHang>("Popup_DSXepHang");
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(loading);
  const auto rows = RowsUnder<ItemXepHang>(list->gridLSTop.get());
  ASSERT_EQ(rows.size(), 5u);
  const char* cups[] = {"cuptx1", "cuptx2", "cuptx3"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The first three places show a cup, the rest a number, and never both in one row. Index 2
    // gives "cuptx3", index 3 the text "4".
    const bool cup = i < 3;
    EXPECT_EQ(rows[i]->sprXepHangTo->object().active_self(), cup);
    EXPECT_EQ(rows[i]->sprXepHangNho->active_self(), !cup);
    if (cup) {
      EXPECT_EQ(rows[i]->sprXepHangTo->sprite_name(), cups[i]);
    } else {
      EXPECT_EQ(rows[i]->lblXepHang->text(), std::to_string(i + 1));
    }
  }
  EXPECT_TRUE(list->toggleDaiGia->value());
  // The exchange switch is off: no tabs.
  EXPECT_FALSE(list->toggDoi->object().active_self());
}

TEST_F(SocialTest, WithTheExchangeSwitchOnTheOtherTabAsksForItsRanking) {
  auto& config = core::LopLuuTruChung::getInst().clientConfig;
  // BatTatConfig is optional and has to be created before its switch can be set. Both happen
  // before the popup opens, because the popup shows or hides its tabs by this switch.
  config.BatTatConfig.emplace();
  config.BatTatConfig->BatTatDoiThuong = true;
  lobby().panelThanhMenu->ClickXepHang();
  Receive(HanhDong::XemXepHang, Ranking(2));
  auto* list = Popup<Panel_DSXepHang>("Popup_DSXepHang");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->toggDoi->object().active_in_hierarchy());
  list->ClickLayDSDoiThuong();
  EXPECT_EQ(LastSent(Cmd(HanhDong::XemXepHang))->parameters.Get<uint8_t>(1), 0);
  EXPECT_TRUE(loading);
  Receive(HanhDong::XemXepHang, Ranking(0));
  // A ranking without rows still has to end the loading and keep the tab that was tapped.
  EXPECT_FALSE(loading);
  EXPECT_TRUE(list->toggDoi->value());
  EXPECT_FALSE(list->toggleDaiGia->value());
  EXPECT_TRUE(RowsUnder<ItemXepHang>(list->gridLSTop.get()).empty());
}

ParameterTable TopLists() {
  // One table carries two groups. Keys 1 to 4 with the amounts in 9 describe two players, keys 5
  // to 8 a single player without an amount, whose empty avatar is there to bring up the default
  // picture.
  ParameterTable p;
  p.Set(1, std::vector<int32_t>{101, 102});
  p.Set(2, std::vector<std::string>{"giàu", "[b]giàu2"});
  p.Set(3, std::vector<std::string>{"1", "2"});
  p.Set(4, std::vector<int32_t>{3, 4});
  p.Set(9, std::vector<int64_t>{9000000, 8000000});
  p.Set(5, std::vector<int32_t>{201});
  p.Set(6, std::vector<std::string>{"nổi"});
  p.Set(7, std::vector<std::string>{""});
  p.Set(8, std::vector<int32_t>{5});
  return p;
}

TEST_F(SocialTest, TheTopStripFillsFromTheStoredListAndOpensAPlayersDetails) {
  auto* strip =
      Find("Scene_Main/Camera/PanelDSGame/PanelTopNguoiChoi")->GetComponent<PanelTopNguoiChoi>();
  Receive(HanhDong::CapNhatDSTop, TopLists());
  auto rows = RowsUnder<ItemTop>(strip->gridTop.get());
  // Two players of the first group followed by one of the second, so index 2 is the row without
  // gold.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->lblsoxu->object().active_self());
  // The best known come without gold: the name moves over the gold's place.
  EXPECT_FALSE(rows[2]->lblsoxu->object().active_self());
  EXPECT_FLOAT_EQ(rows[2]->lblUsername->object().local_position().y, 0);
  EXPECT_FLOAT_EQ(rows[2]->lblUsername->object().local_position().x,
                  rows[0]->lblUsername->object().local_position().x);
  EXPECT_EQ(rows[2]->sprLevel->sprite_name(), "Level5");
  EXPECT_EQ(Shows(rows[2]->anhavatar.get()), "Avatar/ava0");

  // The stored list fills the strip when the lobby shows again.
  lobby().HienAnDSGame(false);
  lobby().HienAnDSGame(true);
  tw.StepFrames(1);
  // Collected again, since the old pointers may name rows that were replaced when the strip was
  // filled anew.
  rows = RowsUnder<ItemTop>(strip->gridTop.get());
  ASSERT_EQ(rows.size(), 3u);

  rows[1]->OnClick();
  EXPECT_TRUE(loading);
  // The second row stands for the second id of the first group, 102.
  EXPECT_EQ(LastSent(Cmd(HanhDong::XemThongTinTop))->parameters.Get<int32_t>(1), 102);
  ParameterTable top;
  top.Set(1, int32_t{102});
  top.Set(2, std::string("[b]giàu2"));
  top.Set(3, int64_t{8000000});
  // The strip was told level 4 for this player and the details say 3; the text and the picture
  // checked below must follow the details.
  top.Set(4, int32_t{3});
  top.Set(5, std::string("2"));
  Receive(HanhDong::XemThongTinTop, top);
  auto* details = Popup<Panel_ThongTinTop>("Panel_TTTop");
  ASSERT_NE(details, nullptr);
  EXPECT_FALSE(loading);
  EXPECT_EQ(details->lblUID->text(), "UID: 102");
  EXPECT_EQ(details->lblPhuongTien->text(), Localize("Level3"));
  EXPECT_EQ(details->sprLevel->sprite_name(), "LevelTB3");
  EXPECT_EQ(details->lblUsername->text(), platform::ui::EscapeMarkup("[b]giàu2"));
}

// An invitation that comes while a lobby popup is open lies above it, so it can be answered.
TEST_F(SocialTest, AnInvitationIsAnsweredAboveAnOpenPopup) {
  core::UserInfor::getInst().NhanMoiChoi = true;
  Receive(HanhDong::XemHopThu, Mail({"m1", "m2"}, {"Chào", "Quà"}));
  // Opens a second popup over the mail box, so the invitation has to come out above both.
  Receive(HanhDong::XemXepHang, Ranking(5));
  ASSERT_NE(Popup<Popup_ThuGuiNhan>("Popup_HopThu"), nullptr);
  ASSERT_NE(Popup<Panel_DSXepHang>("Popup_DSXepHang"), nullptr);
  // Handed straight to the panel and not sent through the dispatcher: the test is about where the
  // panel lies, not about how the invitation arrives.
  lobby().panelDuocMoiChoi->ThietLapNoiDung(Invitation("Lan", ""));
  tw.StepFrames(1);
  auto* accept = Find("Scene_Main/Camera/PanelFriendInvite/btnDongY");
  ASSERT_NE(accept, nullptr);
  ASSERT_TRUE(accept->active_in_hierarchy());
  // Tap returns the object that was hit. Getting the button back shows that nothing covers it,
  // which calling its handler directly would not.
  EXPECT_EQ(input().Tap("Scene_Main/Camera/PanelFriendInvite/btnDongY"), accept);
  ASSERT_TRUE(LastSent(Cmd(HanhDong::VaoBan)));
  EXPECT_EQ(LastSent(Cmd(HanhDong::VaoBan))->parameters.Get<int32_t>(3), 77);
}

// --- Invitations ---

ParameterTable Invitable(std::vector<int32_t> ids) {
  ParameterTable p;
  std::vector<std::string> names, avatars;
  for (auto id : ids) {
    names.push_back("n" + std::to_string(id));
    avatars.push_back("1");
  }
  p.Set(2, names);
  p.Set(3, std::vector<int64_t>(ids.size(), 5000));
  p.Set(4, avatars);
  // Moved last, because the loop and the size of the amounts array above still read ids.
  p.Set(1, std::move(ids));
  return p;
}

TEST_F(SocialTest, TheInvitationListTicksRowsEachOnceAndInvitesThem) {
  lobby().HienAnMoiChoi(true);
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), Panel_Controller::kInvitePlayers);
  // The panel opens with 1 in this parameter; the friends tab asks with 0.
  EXPECT_EQ(LastSent(Cmd(HanhDong::LayDanhSachMoiChoi))->parameters.Get<uint8_t>(1), 1);
  EXPECT_TRUE(loading);
  Receive(HanhDong::LayDanhSachMoiChoi, Invitable({7, 8, 9}));
  EXPECT_FALSE(loading);
  auto* list = Popup<Panel_DSMoiChoi>("Panel_DSMoiChoi");
  ASSERT_NE(list, nullptr);
  auto rows = RowsUnder<ItemMoiChoi>(list->ListMoiChoi.get());
  ASSERT_EQ(rows.size(), 3u);

  // Each step: what is tapped, then the ids to invite.
  auto tap_row = [&](int i) { rows[i]->togChon->Set(!rows[i]->togChon->value()); };
  // Sets the opposite of the present value, as a tap would, so the effect depends on what state
  // the earlier steps left the toggle in.
  auto tap_all = [&] { list->togChonTatCa->Set(!list->togChonTatCa->value()); };
  struct Step {
    const char* what;
    std::function<void()> tap;
    std::vector<int32_t> ids;
  };
  // Ids are kept in the order they were ticked. "All on" after row 8 adds only the missing ones in
  // row order: 8, 7, 9. Row 7, taken off and put back, moves to the end. The second "all on"
  // changes nothing, as no id may be entered twice. For that tap to mean "on", unticking row 7
  // must have switched the all toggle off, and ticking it again must not have switched it back on.
  const Step steps[] = {
      {"row 8 on", [&] { tap_row(1); }, {8}},
      {"all on", tap_all, {8, 7, 9}},
      {"row 7 off", [&] { tap_row(0); }, {8, 9}},
      {"row 7 on again", [&] { tap_row(0); }, {8, 9, 7}},
      {"all on", tap_all, {8, 9, 7}},
      {"all off", tap_all, {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.tap();
    EXPECT_EQ(list->dsidmoichoi, step.ids);
  }
  EXPECT_FALSE(list->togChonTatCa->value());
  // After "all off" this is the only ticked row, so the invitation must carry 9 alone.
  tap_row(2);
  list->ClickMoiChoi();
  EXPECT_EQ(LastSent(Cmd(HanhDong::MoiChoi))->parameters.Get<std::vector<int32_t>>(1),
            std::vector<int32_t>{9});
  // The panel is hidden, not destroyed: Find still returns it.
  EXPECT_FALSE(Find("Scene_Main/Camera/Panel_DSMoiChoi")->active_self());
}

TEST_F(SocialTest, TheFriendsTabAndAnEmptyInvitationList) {
  lobby().HienAnMoiChoi(true);
  Receive(HanhDong::LayDanhSachMoiChoi, Invitable({7}));
  auto* list = Popup<Panel_DSMoiChoi>("Panel_DSMoiChoi");
  ASSERT_NE(list, nullptr);
  list->ClickTabBanBe();
  EXPECT_EQ(LastSent(Cmd(HanhDong::LayDanhSachMoiChoi))->parameters.Get<uint8_t>(1), 0);
  Receive(HanhDong::LayDanhSachMoiChoi, Invitable({}));
  EXPECT_FALSE(loading);
  EXPECT_TRUE(list->lblkcoai->active_self());
  EXPECT_FALSE(list->ListMoiChoi->active_self());
  // The list with player 7 was replaced, so no id from it may remain to be invited.
  EXPECT_TRUE(list->dsidmoichoi.empty());
}

// --- Replies that do not add up ---

TEST_F(SocialTest, UnequalArraysGiveRowsForTheShortestWithALogLine) {
  // Three ids and avatars but only two names: the shortest array decides, which gives two rows.
  ParameterTable friends = Friends({1, 2, 3}, {"a", "b"}, {"1", "2", "3"});
  Receive(HanhDong::LayDSBanBe, friends);
  auto* list = Popup<Panel_Friendlist>("Popup_DSBanBe");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(RowsUnder<ItemFriend>(list->gridListBanBe.get()).size(), 2u);
  ParameterTable ranking = Ranking(4);
  // Cuts the amounts to three while names and avatars stay at four, so the fourth place is
  // dropped.
  ranking.Set(4, std::vector<int64_t>{1, 2, 3});
  Receive(HanhDong::XemXepHang, ranking);
  auto* ranks = Popup<Panel_DSXepHang>("Popup_DSXepHang");
  ASSERT_NE(ranks, nullptr);
  EXPECT_EQ(RowsUnder<ItemXepHang>(ranks->gridLSTop.get()).size(), 3u);
  EXPECT_TRUE(logs.Contains("", "arrays of unequal length"));
}

TEST_F(SocialTest, WinRatesAndItemNumbers) {
  // The fraction is dropped, and a negative rate gives 0%. NaN and infinity have to be caught
  // before the conversion, because turning them into an integer is undefined in C++; infinity
  // counts as 0%, not as 100%.
  const std::pair<double, const char*> rates[] = {{57.9, "57%"},
                                                  {0, "0%"},
                                                  {100, "100%"},
                                                  {-3, "0%"},
                                                  {std::numeric_limits<double>::quiet_NaN(), "0%"},
                                                  {std::numeric_limits<double>::infinity(), "0%"}};
  for (const auto& [rate, text] : rates) EXPECT_EQ(social::TiLeThang(rate), text) << rate;
  // The digits must follow the prefix directly. A missing number, another character before it, or
  // a text shorter than the prefix gives no value at all, so a caller can tell it from item 0.
  EXPECT_EQ(social::SoVatPham("VatPham12"), 12);
  EXPECT_EQ(social::SoVatPham("VatPham"), std::nullopt);
  EXPECT_EQ(social::SoVatPham("VatPhamx1"), std::nullopt);
  EXPECT_EQ(social::SoVatPham("Vat"), std::nullopt);
}

}  // namespace
}  // namespace lobby::testing
