/*
 * Runs the loader against a local TestHttpServer, with a disk cache in a temporary folder and a
 * clock the test moves by hand. A load works in the background, and its result waits in queue_
 * until Drain runs the callback; so a test calls WaitIdle first and Drain second, which
 * LoadAndWait bundles. The server's hit counts tell a cache hit from a download. Cancelling or
 * dropping a handle, or destroying the loader, must keep the callback from running even when the
 * result is already queued.
 */
#include "platform/services/web/web_asset_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/services/temp_folder.h"
#include "platform/services/test_http_server.h"
#include "platform/services/test_pictures.h"

namespace platform::services {
namespace {

using namespace std::chrono_literals;
// Shortens the tests' calls; the arguments pass straight through, so the server's defaults still
// apply.
template <class... A>
testing::TestHttpServer::Route Answer(A&&... args) {
  return testing::TestHttpServer::Answer(std::forward<A>(args)...);
}

class WebAssetLoaderTest : public ::testing::Test {
 protected:
  WebAssetLoaderTest() {
    png_ = testing::PngBytes(8, 8);
    server_.SetRoute("/a.png", Answer(200, std::string(png_.begin(), png_.end()), "image/png"));
    auto jpeg = testing::JpegBytes(20, 10);
    server_.SetRoute("/b.jpg", Answer(200, std::string(jpeg.begin(), jpeg.end()), "image/jpeg"));
    server_.SetRoute("/text", Answer(200, "xin chào", "text/plain"));
    server_.SetRoute("/slow.png",
                     Answer(200, std::string(png_.begin(), png_.end()), "image/png", "",
                            /*gated=*/true));
  }

  std::unique_ptr<WebAssetLoader> MakeLoader(size_t max_body = 16u << 20,
                                             std::string http_library = "") {
    WebAssetLoader::Options options;
    options.http_library = std::move(http_library);
    // One folder for the loaders of a test: a second loader finds what the first one stored, while
    // the next test gets a new fixture and an empty cache.
    options.cache_folder = temp_.path() / "webcache";
    // Reads now_ at each call, so adding to it ages the cache without sleeping.
    options.now_seconds = [this] { return now_; };
    options.max_body_bytes = max_body;
    return std::make_unique<WebAssetLoader>(queue_, options);
  }

  // Runs one load to its end and returns what the callback saw (nullopt: no callback).
  std::optional<WebLoadResult> LoadAndWait(WebAssetLoader& loader, const std::string& url,
                                           WebLoadOptions options = {}, bool picture = true) {
    std::optional<WebLoadResult> seen;
    auto cb = [&](const WebLoadResult& r) { seen = r; };
    // h has to live past Drain, since dropping a handle cancels its load.
    WebLoadHandle h =
        picture ? loader.LoadPicture(url, options, cb) : loader.LoadBytes(url, options, cb);
    EXPECT_TRUE(loader.WaitIdle(20s));
    // WaitIdle comes first: draining earlier could miss the result and return nullopt.
    queue_.Drain();
    return seen;
  }

  // Declared first, so it is destroyed last: the folder outlives the server and the queue.
  testing::TempFolder temp_;
  testing::TestHttpServer server_;
  MainThreadQueue queue_;
  int64_t now_ = 1'700'000'000;
  std::vector<uint8_t> png_;
};

TEST_F(WebAssetLoaderTest, DeliversDecodedPicturesOnTheMainThreadOnlyWhenDrained) {
  auto loader = MakeLoader();
  std::optional<WebLoadResult> seen;
  std::thread::id delivered_on;
  WebLoadHandle h = loader->LoadPicture(server_.Url("/a.png"), {}, [&](const WebLoadResult& r) {
    seen = r;
    delivered_on = std::this_thread::get_id();
  });
  EXPECT_TRUE(h.pending());
  ASSERT_TRUE(loader->WaitIdle(20s));
  EXPECT_FALSE(seen);  // finished, but not delivered until the frame loop drains
  EXPECT_EQ(queue_.Drain(), 1u);
  ASSERT_TRUE(seen);
  EXPECT_EQ(delivered_on, std::this_thread::get_id());
  EXPECT_TRUE(seen->ok) << seen->error;
  EXPECT_EQ(seen->http_status, 200);
  ASSERT_TRUE(seen->picture);
  EXPECT_EQ(seen->picture->width, 8);
  EXPECT_EQ(seen->picture->height, 8);
  EXPECT_FALSE(h.pending());

  auto jpeg = LoadAndWait(*loader, server_.Url("/b.jpg"));
  ASSERT_TRUE(jpeg && jpeg->ok) << (jpeg ? jpeg->error : "no callback");
  EXPECT_EQ(jpeg->picture->width, 20);
  EXPECT_EQ(jpeg->picture->height, 10);

  auto text = LoadAndWait(*loader, server_.Url("/text"), {}, /*picture=*/false);
  ASSERT_TRUE(text && text->ok);
  EXPECT_EQ(std::string(text->bytes.begin(), text->bytes.end()), "xin chào");
}

TEST_F(WebAssetLoaderTest, CachedPictureIsServedWithoutTheNetworkUntilItsLifeEnds) {
  auto loader = MakeLoader();
  const WebLoadOptions life{true, 3600};
  auto first = LoadAndWait(*loader, server_.Url("/a.png"), life);
  ASSERT_TRUE(first && first->ok);
  EXPECT_FALSE(first->from_cache);
  EXPECT_EQ(server_.Hits("/a.png"), 1);

  // 3599 s old, one second short of its life: still served from disk, and the hit count stays at
  // 1.
  now_ += 3599;
  auto second = LoadAndWait(*loader, server_.Url("/a.png"), life);
  ASSERT_TRUE(second && second->ok);
  EXPECT_TRUE(second->from_cache);
  ASSERT_TRUE(second->picture);
  EXPECT_EQ(second->picture->width, 8);
  EXPECT_EQ(server_.Hits("/a.png"), 1);

  // A fresh loader (a later run of the client) reads the same disk cache.
  loader = MakeLoader();
  EXPECT_TRUE(LoadAndWait(*loader, server_.Url("/a.png"), life)->from_cache);
  EXPECT_EQ(server_.Hits("/a.png"), 1);

  now_ += 1;  // 3600 s old: its life is over
  auto third = LoadAndWait(*loader, server_.Url("/a.png"), life);
  ASSERT_TRUE(third && third->ok);
  EXPECT_FALSE(third->from_cache);
  EXPECT_EQ(server_.Hits("/a.png"), 2);

  // Without the cache, the network every time.
  LoadAndWait(*loader, server_.Url("/a.png"), {false, 3600});
  EXPECT_EQ(server_.Hits("/a.png"), 3);

  // The third load stored a fresh copy and now_ hasn't moved since, so without the clear the next
  // load would come from the cache.
  loader->ClearCache();
  auto after_clear = LoadAndWait(*loader, server_.Url("/a.png"), life);
  ASSERT_TRUE(after_clear && after_clear->ok);
  EXPECT_FALSE(after_clear->from_cache);
  EXPECT_EQ(server_.Hits("/a.png"), 4);
}

TEST_F(WebAssetLoaderTest, ACancelledOrDroppedRequestNeverCallsBack) {
  auto loader = MakeLoader();
  bool cancelled_called = false;
  bool dropped_called = false;
  bool kept_called = false;
  // The cache is off for these loads so that they go to the server.
  WebLoadHandle cancelled = loader->LoadPicture(
      server_.Url("/slow.png"), {false, 0}, [&](const WebLoadResult&) { cancelled_called = true; });
  // Held in an optional so that reset() destroys the handle, which must cancel just as Cancel
  // does.
  std::optional<WebLoadHandle> dropped = loader->LoadPicture(
      server_.Url("/a.png"), {false, 0}, [&](const WebLoadResult&) { dropped_called = true; });
  WebLoadHandle kept = loader->LoadPicture(server_.Url("/b.jpg"), {false, 0},
                                           [&](const WebLoadResult&) { kept_called = true; });
  // The first transfer is on the wire: cancel it there; drop the second while it waits.
  ASSERT_TRUE(server_.WaitForGatedRequest());
  cancelled.Cancel();
  dropped.reset();
  // The server takes one connection at a time, so /b.jpg can't be answered while the first request
  // is held.
  server_.Release();
  ASSERT_TRUE(loader->WaitIdle(20s));
  queue_.Drain();
  EXPECT_FALSE(cancelled_called);
  EXPECT_FALSE(dropped_called);
  EXPECT_TRUE(kept_called);
  EXPECT_FALSE(cancelled.pending());
  cancelled.Cancel();  // again: harmless

  // A result already waiting in the queue is dropped too.
  bool late_called = false;
  WebLoadHandle late = loader->LoadPicture(server_.Url("/a.png"), {false, 0},
                                           [&](const WebLoadResult&) { late_called = true; });
  ASSERT_TRUE(loader->WaitIdle(20s));
  EXPECT_EQ(queue_.pending(), 1u);
  late.Cancel();
  queue_.Drain();
  EXPECT_FALSE(late_called);

  // So is one whose loader went away.
  bool orphan_called = false;
  WebLoadHandle orphan = loader->LoadPicture(server_.Url("/a.png"), {false, 0},
                                             [&](const WebLoadResult&) { orphan_called = true; });
  ASSERT_TRUE(loader->WaitIdle(20s));
  // The handle is still alive here; the loader's end alone must silence the queued result.
  loader.reset();
  queue_.Drain();
  EXPECT_FALSE(orphan_called);
}

TEST_F(WebAssetLoaderTest, OnlyHttpAndHttpsAreFetched) {
  auto loader = MakeLoader();
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/a.png",
                          "http://", "http:///a.png", "data:image/png;base64,AAAA",
                          "http://127.0.0.1/a b.png", "gopher://127.0.0.1/"}) {
    auto r = LoadAndWait(*loader, url);
    ASSERT_TRUE(r) << url;
    EXPECT_FALSE(r->ok) << url;
    EXPECT_EQ(r->error, "only http and https URLs are loaded") << url;
  }
  EXPECT_TRUE(WebAssetLoader::IsAllowedUrl("HTTPS://example.vn/x.png"));
  EXPECT_TRUE(WebAssetLoader::IsAllowedUrl("http://127.0.0.1:8080/a.png?x=1"));

  // A redirect may not leave http(s) either.
  server_.SetRoute("/to-file", Answer(302, "", "text/plain", "file:///etc/passwd"));
  server_.SetRoute("/to-png", Answer(302, "", "text/plain", server_.Url("/a.png")));
  // The URL asked for is an allowed one; the forbidden one arrives in the Location header, so a
  // check of the first URL alone wouldn't catch it.
  auto bad = LoadAndWait(*loader, server_.Url("/to-file"));
  ASSERT_TRUE(bad);
  EXPECT_FALSE(bad->ok);
  auto good = LoadAndWait(*loader, server_.Url("/to-png"));
  ASSERT_TRUE(good);
  EXPECT_TRUE(good->ok) << good->error;
}

TEST_F(WebAssetLoaderTest, FailuresAreReportedAndNotCached) {
  auto loader = MakeLoader(/*max_body=*/1000);
  auto missing = LoadAndWait(*loader, server_.Url("/missing.png"));
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->ok);
  EXPECT_EQ(missing->http_status, 404);
  EXPECT_EQ(missing->error, "HTTP status 404");
  // Asked again with the same options: a second hit shows that the failure wasn't stored.
  LoadAndWait(*loader, server_.Url("/missing.png"));
  EXPECT_EQ(server_.Hits("/missing.png"), 2);

  // The download succeeds with 200 but the text doesn't decode as a picture, and such a body must
  // not be served from the cache either.
  auto not_picture = LoadAndWait(*loader, server_.Url("/text"));
  ASSERT_TRUE(not_picture);
  EXPECT_FALSE(not_picture->ok);
  EXPECT_FALSE(not_picture->picture);
  LoadAndWait(*loader, server_.Url("/text"));
  EXPECT_EQ(server_.Hits("/text"), 2);

  // 5000 bytes against the limit of 1000 given to MakeLoader above.
  server_.SetRoute("/big", Answer(200, std::string(5000, 'x'), "text/plain"));
  auto big = LoadAndWait(*loader, server_.Url("/big"), {}, /*picture=*/false);
  ASSERT_TRUE(big);
  EXPECT_FALSE(big->ok);
  EXPECT_NE(big->error.find("larger"), std::string::npos);

  // Nothing listens here: a connection error, not a hang.
  auto refused = LoadAndWait(*loader, "http://127.0.0.1:1/a.png");
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok);
  EXPECT_FALSE(refused->error.empty());
}

// Without a libcurl to open, every download fails with the reason, without a crash and without
// reaching the network, and what the cache already holds is still served.
TEST_F(WebAssetLoaderTest, WithoutLibcurlDownloadsFailAndTheCacheStillServes) {
  // Fills the disk cache with the default options, which use it; the second loader then reads the
  // same folder.
  auto working = MakeLoader();
  auto stored = LoadAndWait(*working, server_.Url("/a.png"));
  ASSERT_TRUE(stored && stored->ok);
  working.reset();

  auto loader = MakeLoader(16u << 20, "libcurl-absent.so.0");
  // Twice, because the failed open has to be reported again on a later load, not just on the
  // first.
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto failed = LoadAndWait(*loader, server_.Url("/b.jpg"));
    ASSERT_TRUE(failed) << "no callback";
    EXPECT_FALSE(failed->ok);
    // rfind with position 0 tests for a prefix; the reason that follows it is left unchecked.
    EXPECT_EQ(failed->error.rfind("cannot open libcurl-absent.so.0: ", 0), 0u) << failed->error;
  }
  EXPECT_EQ(server_.Hits("/b.jpg"), 0);

  auto cached = LoadAndWait(*loader, server_.Url("/a.png"));
  ASSERT_TRUE(cached);
  EXPECT_TRUE(cached->ok) << cached->error;
  EXPECT_TRUE(cached->from_cache);
  EXPECT_TRUE(cached->picture);
}

}  // namespace
}  // namespace platform::services
