// The players-in-table popup as the dispatcher's reply 99 reaches it: the rows, the three kinds
// of avatar, the one-at-a-time queue, a second reply replacing the first with its queue, and
// short or missing arrays.
#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/layout_check.h"
#include "table/social/popup_players_in_board.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

using core::testing::FakePictureLoader;

// Each test starts at a table that has already been joined. The popup does not exist until a reply
// builds it, so popup() and row() may be called only after Reply.
class PlayersInBoardTest : public TableTest {
 protected:
  // Enter shuts the gate with ChuaDuocVaoBan before the join reply comes, as in a real entry. It
  // leaves kUser alone in seat 0 of a four-seat table.
  void SetUp() override {
    Enter();
    Join({{kUser, 0}});
  }
  // The four arrays run in parallel: index i of each describes one row. Respond adds the command
  // at key 0 and steps the world, so the reply has been handled when this returns.
  void Reply(std::vector<int32_t> uids, std::vector<std::string> avatars,
             std::vector<std::string> names, std::vector<int32_t> levels) {
    Respond(HanhDong::XemDanhSachNguoiChoiTrongBan,
            Keys({{1, uids}, {2, avatars}, {3, names}, {4, levels}}));
  }
  PopUp_PlayersInBoard& popup() {
    return *lobby().panelDSNguoiChoiTrongBan->GetComponent<PopUp_PlayersInBoard>();
  }
  ItemNCCungBan& row(size_t i) {
    return *popup().dsDongNguoiChoi.at(i)->GetComponent<ItemNCCungBan>();
  }
  // The last download asked for `url` (the queue's; the row asks first).
  size_t LastRequest(const std::string& url) {
    // SIZE_MAX means no request had this url. Callers use the result as an index at once, so ask
    // only for a url that has been requested.
    size_t found = SIZE_MAX;
    for (size_t i = 0; i < pictures->requests.size(); ++i) {
      // There is no break, so a later request for the same url wins.
      if (pictures->requests[i]->url == url) found = i;
    }
    return found;
  }
};

TEST_F(PlayersInBoardTest, RowsShowTheThreeKindsOfAvatar) {
  Reply({7, 8, 9}, {"", "3", "http://img/a.png"}, {"[b]Ann[/b]", "Bob", "Carla"}, {5, 1, 2});
  ASSERT_TRUE(lobby().panelDSNguoiChoiTrongBan);
  EXPECT_TRUE(Shown(lobby().panelDSNguoiChoiTrongBan));
  ASSERT_EQ(popup().dsDongNguoiChoi.size(), 3u);
  EXPECT_EQ(row(0).anhavarta->picture_name(), "Avatar/ava0");
  EXPECT_EQ(row(1).anhavarta->picture_name(), "Avatar/ava3");
  EXPECT_EQ(row(1).anhavarta->stands_for, "Bob");  // a painted avatar's initial
  // Brackets in a player's name are printed as typed and not applied as markup.
  EXPECT_EQ(row(0).lblUsernane->printed_text(), "[b]Ann[/b]");
  EXPECT_EQ(row(0).lblUID->text(), "ID: 7");
  EXPECT_EQ(row(0).sprPhuongTien->sprite_name(), "LevelTB5");
  // Only the web address is queued; the empty avatar and "3" need no download.
  EXPECT_EQ(popup().dsLinkAnh, std::vector<std::string>{"http://img/a.png"});

  pictures->Finish(LastRequest("http://img/a.png"), FakePictureLoader::Sized(64, 64));
  EXPECT_TRUE(row(2).anhavarta->has_picture());
  EXPECT_EQ(row(2).anhavarta->picture_name(), "");
  // The position has moved from 0 to 1, past the only entry in the queue.
  EXPECT_EQ(popup().viTriAnhDangTai, 1);
}

// Every row's avatar, name and level draw above the popup's background and backdrop, inside its
// frame.
TEST_F(PlayersInBoardTest, EachRowDrawsAboveThePopupsBackground) {
  Reply({7, 8}, {"", "3"}, {"Ann", "Bob"}, {5, 1});
  LayoutCheck check(tw.world(), {});
  const auto& root = lobby().panelDSNguoiChoiTrongBan;
  std::vector<table::testing::DrawnBox> under;
  for (const char* name : {"bg", "Backdrop"}) {
    // A child that is not found gives an empty list, so the loop never follows a null pointer.
    for (const auto* w : root->Find(name) ? root->Find(name)->GetComponents<platform::ui::Widget>()
                                          : std::vector<platform::ui::Widget*>{}) {
      if (auto box = check.BoxOf(*w)) under.push_back(*box);
    }
  }
  // Without a box to compare with, the checks below would pass without testing anything.
  ASSERT_FALSE(under.empty());
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    for (const platform::ui::Widget* w :
         {static_cast<const platform::ui::Widget*>(row(i).anhavarta.get()),
          static_cast<const platform::ui::Widget*>(row(i).lblUsernane.get()),
          static_cast<const platform::ui::Widget*>(row(i).sprPhuongTien.get())}) {
      auto box = check.BoxOf(*w);
      ASSERT_TRUE(box) << w->object().name();
      for (const auto& below : under) {
        // Draw order matters only where two boxes share some area.
        if (box->Overlap(below) > 0) {
          EXPECT_GT(box->order, below.order) << below.path << " covers " << box->path;
        }
      }
    }
  }
}

TEST_F(PlayersInBoardTest, AnEightByEightPictureShowsTheDefault) {
  Reply({7}, {"http://img/a.png"}, {"Ann"}, {1});
  // The download itself succeeds; the 8 by 8 size alone sends the row back to ava0, where 64 by 64
  // is accepted.
  pictures->Finish(LastRequest("http://img/a.png"), FakePictureLoader::Sized(8, 8));
  EXPECT_EQ(row(0).anhavarta->picture_name(), "Avatar/ava0");
}

TEST_F(PlayersInBoardTest, ASecondReplyDropsTheFirstRowsAndTheirQueue) {
  Reply({7, 8}, {"http://img/a.png", "http://img/b.png"}, {"Ann", "Bob"}, {1, 1});
  // Take the index now: the old request is looked up by it after its rows are gone.
  const size_t old_a = LastRequest("http://img/a.png");
  Reply({9}, {"http://img/c.png"}, {"Carla"}, {1});
  Pump();
  ASSERT_EQ(popup().dsDongNguoiChoi.size(), 1u);
  EXPECT_EQ(popup().dsDongChoAnh.size(), 1u);
  EXPECT_TRUE(pictures->requests[old_a]->cancelled) << "the old queue stops with its rows";
  pictures->Finish(old_a, FakePictureLoader::Sized(64, 64));  // a late answer changes nothing
  // Still 0: the late answer for a.png must not count as the one for c.png.
  EXPECT_EQ(popup().viTriAnhDangTai, 0);
  pictures->Finish(LastRequest("http://img/c.png"), FakePictureLoader::Sized(64, 64));
  EXPECT_TRUE(row(0).anhavarta->has_picture());
  EXPECT_EQ(popup().viTriAnhDangTai, 1);
}

TEST_F(PlayersInBoardTest, ShortOrMissingArraysShowWhatIsWholeAndStillOpen) {
  // Only one name came for two players, so one row is whole and the second is left out.
  Reply({7, 8}, {"", ""}, {"Ann"}, {1, 2});
  EXPECT_EQ(popup().dsDongNguoiChoi.size(), 1u);
  Respond(HanhDong::XemDanhSachNguoiChoiTrongBan, Keys({{1, std::vector<int32_t>{7}}}));
  EXPECT_EQ(popup().dsDongNguoiChoi.size(), 0u);
  EXPECT_TRUE(Shown(lobby().panelDSNguoiChoiTrongBan));

  popup().Close();
  Pump();
  EXPECT_FALSE(lobby().panelDSNguoiChoiTrongBan) << "a hidden popup is gone";
  Reply({7}, {""}, {"Ann"}, {1});
  EXPECT_TRUE(Shown(lobby().panelDSNguoiChoiTrongBan)) << "the next reply builds a new one";
}

TEST_F(PlayersInBoardTest, OverATableThePopupTakesEveryTapAndReadyWaitsBehindIt) {
  // Player 7 is the owner here, so the user is an ordinary player with Ready on show.
  Join({{kUser, 0}, {7, 1}}, 4, 7);
  ASSERT_TRUE(Shown(hud().btnReady));
  Reply({7, 8}, {"", ""}, {"Ann", "Bob"}, {1, 1});
  const platform::engine::Object& shown = *lobby().panelDSNguoiChoiTrongBan;
  // Ready and the waiting notice lie inside the popup's frame, the other seat behind its
  // backdrop: every one of those taps reaches the popup.
  const platform::engine::Object* behind[] = {
      hud().btnReady.get(), &hud().lblthongbaovanmoi->object(), seat(1).InfosArea.get()};
  for (const platform::engine::Object* target : behind) {
    ASSERT_NE(target, nullptr);
    platform::engine::Object* hit = input().Raycast(input().ScreenPointOf(*target));
    ASSERT_NE(hit, nullptr) << target->path();
    EXPECT_TRUE(hit == &shown || hit->IsChildOf(shown))
        << target->path() << " reaches " << hit->path();
  }
  // Nothing of the table draws over the popup's frame.
  auto over = LayoutCheck(tw.world(), {Find("Scene_Main/Camera/TLMN_Board"),
                                       Find("Scene_Main/Camera/BanChoi_TongQuan"), &shown})
                  .Overlaps();
  EXPECT_TRUE(over.empty()) << LayoutCheck::Report(over);
  // The point is taken once and used for both taps, so only the popup differs between them.
  const auto ready = input().ScreenPointOf(*hud().btnReady);
  input().Tap(ready);
  Pump();
  EXPECT_EQ(CountSent(Cmd(HanhDong::SanSang)), 0) << "a tap on Ready under the popup sends nothing";

  popup().Close();
  Pump();
  input().Tap(ready);
  Pump();
  // The count runs over the whole test: 0 under the popup, then 1.
  EXPECT_EQ(CountSent(Cmd(HanhDong::SanSang)), 1) << "closed, Ready takes the tap";
}

}  // namespace
}  // namespace table::testing
