/*
 * Drives avatar changes through the session store with a fake loader, so a test decides when a
 * download ends and with what result. SetAva records the reference at once, then either shows a
 * built-in picture or makes a loader request; the show_avatar hook appends what is shown to a list
 * the tests read back. Requests are numbered from 0 in the order they were made, and Finish takes
 * that number. Further tests cover lists of downloads that run one at a time, and a web loader
 * whose results arrive through a main-thread queue.
 */
#include "core/session/avatar.h"

#include <gtest/gtest.h>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_fixture.h"

namespace core {
namespace {

using testing::FakePictureLoader;

class AvatarTest : public testing::SessionFixture {
 protected:
  AvatarTest() {
    AppServices::Instance().picture_loader = loader;
    // Only these two pictures get a size. A reference such as "7" or "4" still resolves to a name,
    // but no picture stands behind it and "none" is shown.
    world->world().resources().SetPictureSize("Avatar/ava0", {100, 100});
    world->world().resources().SetPictureSize("Avatar/ava12", {100, 100});
    SessionHooks::Instance().show_avatar = [this](const std::optional<AvatarPicture>& p) {
      shown.push_back(p);
    };
  }

  // What the last shown picture was: a resource name, "download WxH" or "none".
  std::string LastShown() const {
    // Tells a hook that has not run from one that ran with an empty picture, which reads "none".
    if (shown.empty()) return "nothing shown";
    const auto& p = shown.back();
    if (!p) return "none";
    if (p->built_in()) return p->resource;
    return "download " + std::to_string(p->size->width) + "x" + std::to_string(p->size->height);
  }

  std::shared_ptr<FakePictureLoader> loader = std::make_shared<FakePictureLoader>();
  std::vector<std::optional<AvatarPicture>> shown;
  LopLuuTruChung& store = LopLuuTruChung::getInst();
  UserInfor& user = UserInfor::getInst();
};

TEST_F(AvatarTest, ReferencesAreBuiltInIdsOrWebAddresses) {
  EXPECT_EQ(PhanLoaiAvatar("").resource, "Avatar/ava0");
  // Classifying does not ask whether the picture exists: ava3 has no size in the fixture and its
  // name is still returned.
  EXPECT_EQ(PhanLoaiAvatar("3").resource, "Avatar/ava3");
  EXPECT_TRUE(PhanLoaiAvatar("https://cdn.example.test/a.png").web);
  EXPECT_TRUE(PhanLoaiAvatar("cdn/http/a.png").web);  // "http" anywhere marks a web address
}

TEST_F(AvatarTest, BuiltInAvatarsShowAtOnce) {
  store.SetAva("12");
  EXPECT_EQ(user.LinkAnhDaiDien, "12");
  EXPECT_EQ(LastShown(), "Avatar/ava12");
  ASSERT_TRUE(user.AnhDaiDien.has_value());
  EXPECT_EQ(user.AnhDaiDien->resource, "Avatar/ava12");

  store.SetAva("");
  EXPECT_EQ(LastShown(), "Avatar/ava0");

  store.SetAva("7");  // no such picture among the resources
  EXPECT_EQ(LastShown(), "none");
  EXPECT_FALSE(user.AnhDaiDien.has_value());
  EXPECT_TRUE(loader->requests.empty());
}

TEST_F(AvatarTest, WebAvatarsChangeOnlyWhenTheDownloadEnds) {
  store.SetAva("12");
  // Drops the entry made by "12", so the emptiness check below speaks only of the web address.
  shown.clear();
  store.SetAva("https://cdn.example.test/me.png");
  EXPECT_EQ(user.LinkAnhDaiDien, "https://cdn.example.test/me.png");
  EXPECT_TRUE(shown.empty());
  // The reference and the picture disagree while the download runs: the old picture stays until
  // Finish delivers the new one.
  EXPECT_EQ(user.AnhDaiDien->resource, "Avatar/ava12");
  ASSERT_EQ(loader->requests.size(), 1u);
  EXPECT_EQ(loader->requests[0]->url, "https://cdn.example.test/me.png");

  loader->Finish(0, FakePictureLoader::Sized(64, 48));
  EXPECT_EQ(LastShown(), "download 64x48");
  ASSERT_TRUE(user.AnhDaiDien && user.AnhDaiDien->downloaded);
  EXPECT_EQ(user.AnhDaiDien->downloaded->width, 64);
}

TEST_F(AvatarTest, EightByEightOrFailedDownloadsShowTheDefault) {
  store.SetAva("http://cdn.example.test/a.png");
  loader->Finish(0, FakePictureLoader::Sized(8, 8));
  EXPECT_EQ(LastShown(), "Avatar/ava0");

  store.SetAva("http://cdn.example.test/b.png");
  // Finished requests keep their numbers, so b.png is 1 and c.png is 2.
  loader->Finish(1, std::nullopt);
  EXPECT_EQ(LastShown(), "Avatar/ava0");

  store.SetAva("http://cdn.example.test/c.png");
  // The default is used only when both sides are 8; 8x9 differs in one and is shown as it is.
  loader->Finish(2, FakePictureLoader::Sized(8, 9));
  EXPECT_EQ(LastShown(), "download 8x9");

  // The 8x8 rule sits in the completion handler itself, so it holds without a request too.
  store.OnTaiAnhXong(FakePictureLoader::Sized(8, 8));
  EXPECT_EQ(LastShown(), "Avatar/ava0");
}

TEST_F(AvatarTest, ANewerAvatarCancelsTheOlderDownload) {
  store.SetAva("https://cdn.example.test/old.png");
  store.SetAva("https://cdn.example.test/new.png");
  EXPECT_TRUE(loader->requests[0]->cancelled);
  // The newer request ends first, so a late result that got through would leave 30x30 as the last
  // picture.
  loader->Finish(1, FakePictureLoader::Sized(20, 20));
  loader->Finish(0, FakePictureLoader::Sized(30, 30));  // late: dropped
  EXPECT_EQ(LastShown(), "download 20x20");
  store.SetAva("https://cdn.example.test/third.png");
  store.SetAva("4");  // a built-in picture also wins over the download in flight
  loader->Finish(2, FakePictureLoader::Sized(30, 30));
  EXPECT_EQ(user.LinkAnhDaiDien, "4");
  EXPECT_EQ(LastShown(), "none");
}

TEST_F(AvatarTest, ListsDownloadOneAfterAnotherInRowOrder) {
  SequentialAvatarDownloads downloads;
  std::vector<std::pair<std::size_t, std::string>> rows;
  downloads.Start({"http://a/1.png", "http://a/2.png", "http://a/3.png"},
                  [&](std::size_t index, const std::optional<AvatarPicture>& p) {
                    // Whatever is not built in counts as "download" here, even an empty picture;
                    // only the 8x8 row takes a resource name.
                    rows.emplace_back(index, p && p->built_in() ? p->resource : "download");
                  });
  for (std::size_t i = 0; i < 3; ++i) {
    // Request i + 1 may appear only after Finish(i), so the count grows by one a turn.
    ASSERT_EQ(loader->requests.size(), i + 1);
    EXPECT_EQ(loader->open(), 1);  // never two at once
    EXPECT_EQ(loader->requests[i]->url, "http://a/" + std::to_string(i + 1) + ".png");
    loader->Finish(i, i == 1 ? FakePictureLoader::Sized(8, 8) : FakePictureLoader::Sized(40, 40));
  }
  EXPECT_FALSE(downloads.running());
  EXPECT_EQ(loader->open(), 0);
  EXPECT_EQ(rows, (std::vector<std::pair<std::size_t, std::string>>{
                      {0, "download"}, {1, "Avatar/ava0"}, {2, "download"}}));
}

TEST_F(AvatarTest, ARestartedListDropsTheOldRun) {
  SequentialAvatarDownloads downloads;
  std::vector<std::size_t> rows;
  auto record = [&](std::size_t index, const std::optional<AvatarPicture>&) {
    rows.push_back(index);
  };
  downloads.Start({"http://a/1.png", "http://a/2.png"}, record);
  downloads.Start({"http://b/1.png"}, record);
  loader->Finish(0, FakePictureLoader::Sized(10, 10));  // cancelled
  ASSERT_EQ(loader->requests.size(), 2u);
  loader->Finish(1, FakePictureLoader::Sized(10, 10));
  EXPECT_EQ(rows, (std::vector<std::size_t>{0}));
  // Still two: the late end of a/1.png neither recorded a row nor went on to a/2.png.
  EXPECT_EQ(loader->requests.size(), 2u);
}

}  // namespace
}  // namespace core

#include "core/web_picture_loader.h"

namespace core {
namespace {

TEST(WebPictureLoaderTest, ARefusedAddressReportsNoPicture) {
  platform::services::MainThreadQueue queue;
  platform::services::WebAssetLoader web(queue, {});
  WebPictureLoader loader(web);
  int calls = 0;
  // Starts as true so that false at the end can only come from the callback.
  bool got_picture = true;
  auto request = loader.Load("ftp://cdn.example.test/a.png", [&](auto picture) {
    ++calls;
    got_picture = picture.has_value();
  });
  // The order matters: the loader must be idle before the queue is drained, or the result might
  // not be queued yet.
  ASSERT_TRUE(web.WaitIdle(std::chrono::seconds(5)));
  queue.Drain();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(got_picture);

  auto cancelled = loader.Load("ftp://cdn.example.test/b.png", [&](auto) { ++calls; });
  // Cancelled before the drain, so the count stays at 1 even though the work may already have
  // ended.
  cancelled.Cancel();
  ASSERT_TRUE(web.WaitIdle(std::chrono::seconds(5)));
  queue.Drain();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace core
