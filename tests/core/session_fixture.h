/*
 * Puts session code into a context whose outward calls are written down instead of carried out.
 * Building the fixture points the UI fakes, the session hooks and the link opener at itself; a
 * test then drives code through Run and compares `calls`, `toast` and `box` with what it expects.
 * The hooks and the opener hold a plain pointer to the fixture, so they may be called only while
 * it lives.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/fakes.h"
#include "core/session_hooks.h"
#include "core/ui_hooks.h"
#include "platform/engine/test_world.h"
#include "platform/services/sdk/device.h"
#include "platform/services/storage/preferences.h"

namespace core::testing {

// A fresh context with recording UI fakes and hooks that write what they were asked into
// `calls`, one line per call ("open_url fb-messenger://...").
class SessionFixture : public ::testing::Test {
 protected:
  SessionFixture() {
    UiHooks::Instance().toast = toast;
    UiHooks::Instance().message_box = box;
    auto& hooks = SessionHooks::Instance();
    hooks.send_push_registration = [this](const std::string& t) { Call("push " + t); };
    hooks.send_pause = [this] { Call("pause"); };
    hooks.send_start_game = [this](bool force) { Call(force ? "start true" : "start false"); };
    // The brackets keep an empty password visible: a game of value 3 with id 12 and no password
    // gives "join 3 12 []".
    hooks.send_join_by_id = [this](EnumGameId game, std::int32_t id, const std::string& pass) {
      Call("join " + std::to_string(static_cast<int>(game)) + " " + std::to_string(id) + " [" +
           pass + "]");
    };
    hooks.show_loading = [this](bool on) { Call(on ? "loading on" : "loading off"); };
    hooks.change_scene = [this](const std::string& s) { Call("scene " + s); };
    hooks.stop_music = [this] { Call("stop_music"); };
    AppServices::Instance().url_opener = std::make_shared<Opener>(this);
    hooks.reapply_login_config = [this] { Call("login_config"); };
    hooks.reapply_overlay_config = [this] { Call("overlay_config"); };
  }

  // The error_code overload reports a failed removal without throwing, since an exception leaving
  // a destructor would end the whole test program. A folder that was never created is no error.
  ~SessionFixture() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void Call(std::string line) { calls.push_back(std::move(line)); }

  // Records opened links in `calls` ("open_url ...").
  struct Opener : platform::services::UrlOpener {
    explicit Opener(SessionFixture* f) : fixture(f) {}
    bool OpenUrl(std::string_view url) override {
      fixture->Call("open_url " + std::string(url));
      return true;
    }
    SessionFixture* fixture;
  };

  // Runs `action` in a fresh world and records "quit" when it asked the application to end.
  template <typename Action>
  void Run(Action&& action) {
    // Assigning destroys the earlier world, so pointers into it dangle from here on. The new one
    // stays after the action for the test to inspect.
    world = std::make_unique<platform::engine::TestWorld>();
    action();
    // Read after the action returns, so "quit" comes after the calls the action made, once per Run
    // however often quitting was requested.
    if (world->world().application().quit_requested()) Call("quit");
  }

  // The preferences file of this test, in its own temporary folder.
  platform::services::Preferences& preferences() {
    auto& services = AppServices::Instance();
    // Made on first use, so a test that never asks leaves no folder behind; later calls return the
    // same object.
    if (!services.preferences) {
      std::filesystem::create_directories(folder_);
      services.preferences =
          std::make_shared<platform::services::Preferences>(folder_ / "preferences.json");
    }
    return *services.preferences;
  }

  ScopedAppContext context;
  std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
  std::shared_ptr<RecordingMessageBox> box = std::make_shared<RecordingMessageBox>();
  std::vector<std::string> calls;
  std::unique_ptr<platform::engine::TestWorld> world =
      std::make_unique<platform::engine::TestWorld>();

 private:
  // The process id keeps test programs running side by side apart, the test name the tests within
  // one. current_test_info() is null outside a running test, so the fixture can be built only
  // inside one.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("core_test_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

}  // namespace core::testing
