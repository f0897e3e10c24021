// What a headless client loads: none of the window's libraries (SDL2, SDL2_ttf, fontconfig and
// what they bring), none of the SVG stack the card decks are drawn with and not libcurl with the
// libraries it brings. They are opened when a window, an offscreen picture, a card deck or the
// first download needs them. Its own program, so that no
// other test has opened them in this process before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/client_app.h"
#include "core/app_context.h"
#include "platform/engine/clock.h"
#include "platform/render/card_deck.h"
#include "platform/render/window_libraries.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/test_http_server.h"
#include "platform/services/web/web_asset_loader.h"

namespace app {
namespace {

// The file names of the shared objects mapped into this process.
std::set<std::string> LoadedObjects() {
  std::set<std::string> out;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string name = std::filesystem::path(line.substr(slash)).filename().string();
    if (name.find(".so") != std::string::npos) out.insert(name);
  }
  return out;
}

// The loaded objects whose names start with one of `prefixes`.
std::set<std::string> Matching(const std::set<std::string>& loaded,
                               std::initializer_list<std::string_view> prefixes) {
  std::set<std::string> out;
  for (const std::string& name : loaded) {
    for (std::string_view prefix : prefixes) {
      if (name.rfind(prefix, 0) == 0) out.insert(name);
    }
  }
  return out;
}

TEST(LoadedLibrariesTest, AHeadlessBootLoadsNeitherTheWindowsLibrariesNorTheSvgStackNorCurl) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("loaded_libraries_" + std::to_string(::getpid()));
  {
    core::ScopedAppContext context;
    auto clock = std::make_shared<platform::engine::ManualRealClock>();
    ClientOptions options;
    options.headless = true;
    options.data_dir = folder;
    ClientApp client(options, clock);
    client.Boot();
    for (int frame = 0; frame < 60; ++frame) {
      clock->Advance(ClientApp::kFrameSeconds);
      client.Frame(ClientApp::kFrameSeconds);
    }
    ASSERT_EQ(client.world().active_scene(), "Scene_Login");
    const std::set<std::string> loaded = LoadedObjects();
    ASSERT_FALSE(loaded.empty()) << "nothing read from /proc/self/maps";
    EXPECT_EQ(Matching(loaded, {"librsvg", "libcairo", "libpango", "libglib", "libgobject",
                                "libgio", "libgdk_pixbuf", "libxml2", "libicu"}),
              std::set<std::string>{});
    EXPECT_EQ(Matching(loaded, {"libSDL2", "libfontconfig", "libfreetype", "libharfbuzz", "libX11",
                                "libxcb"}),
              std::set<std::string>{});
    // libcurl and what it brings (TLS, Kerberos, LDAP, SSH, HTTP/2, name handling); OpenSSL
    // itself stays: the game connection uses it from the start.
    EXPECT_EQ(
        Matching(loaded, {"libcurl",   "libnghttp2", "libidn2",   "librtmp",      "libssh2",
                          "libpsl",    "libgssapi",  "libkrb5",   "libk5crypto",  "libldap",
                          "liblber",   "libsasl2",   "libbrotli", "libunistring", "libgnutls",
                          "libnettle", "libhogweed", "libgmp",    "libp11-kit",   "libtasn1"}),
        std::set<std::string>{});
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);

  // Asked for, they are opened (so the checks above can see them).
  std::string why;
  if (platform::render::WindowLibrariesAvailable(&why)) {
    EXPECT_NE(Matching(LoadedObjects(), {"libSDL2-2.0", "libSDL2_ttf"}).size(), 0u);
  }
  {
    // A download after such a boot opens libcurl and works.
    platform::services::testing::TestHttpServer server;
    server.SetRoute("/a.txt", platform::services::testing::TestHttpServer::Answer(200, "xin chào",
                                                                                  "text/plain"));
    platform::services::MainThreadQueue queue;
    platform::services::WebAssetLoader loader(queue, {});
    std::optional<platform::services::WebLoadResult> seen;
    auto handle = loader.LoadBytes(server.Url("/a.txt"), {.use_cache = false},
                                   [&](const platform::services::WebLoadResult& r) { seen = r; });
    ASSERT_TRUE(loader.WaitIdle(std::chrono::seconds(20)));
    queue.Drain();
    ASSERT_TRUE(seen) << "no callback";
    EXPECT_TRUE(seen->ok) << seen->error;
    EXPECT_EQ(std::string(seen->bytes.begin(), seen->bytes.end()), "xin chào");
    EXPECT_NE(Matching(LoadedObjects(), {"libcurl"}).size(), 0u);
  }
  if (platform::render::CardDecksSupported()) {
    EXPECT_NE(Matching(LoadedObjects(), {"librsvg"}).size(), 0u);
  }
}

}  // namespace
}  // namespace app
