#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/fakes.h"
#include "core/session_hooks.h"
#include "core/ui_hooks.h"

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
    hooks.send_join_by_id = [this](EnumGameId game, std::int32_t id, const std::string& pass) {
      Call("join " + std::to_string(static_cast<int>(game)) + " " + std::to_string(id) + " [" +
           pass + "]");
    };
    hooks.show_loading = [this](bool on) { Call(on ? "loading on" : "loading off"); };
    hooks.change_scene = [this](const std::string& s) { Call("scene " + s); };
    hooks.stop_music = [this] { Call("stop_music"); };
    hooks.quit_application = [this] { Call("quit"); };
    hooks.open_url = [this](const std::string& url) { Call("open_url " + url); };
    hooks.reapply_login_config = [this] { Call("login_config"); };
    hooks.reapply_overlay_config = [this] { Call("overlay_config"); };
  }

  void Call(std::string line) { calls.push_back(std::move(line)); }

  ScopedAppContext context;
  std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
  std::shared_ptr<RecordingMessageBox> box = std::make_shared<RecordingMessageBox>();
  std::vector<std::string> calls;
};

}  // namespace core::testing
