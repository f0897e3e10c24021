#pragma once

// A headless lobby for the list panels: a fresh context and world with the list templates and the
// sprite sizes, requests recorded, and the loading indicator, toasts and the controller's screen
// operations recorded as lines of `calls` ("loading on", "bet_list on", "toast <text>").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "core/ui_hooks.h"
#include "lobby/lists/list_navigation.h"
#include "lobby/lists/panel_ds_chon_ban_choi.h"
#include "lobby/lists/panel_tao_ban.h"
#include "net/recording_peer.h"
#include "platform/engine/log.h"
#include "platform/engine/test_world.h"
#include "platform/messaging/messages.h"
#include "platform/ui/sprite.h"

namespace lobby::testing {

using Calls = std::vector<std::string>;

class ToastToCalls : public core::IToastSink {
 public:
  explicit ToastToCalls(Calls* calls) : calls_(calls) {}
  void Show(std::string_view text, float) override {
    calls_->push_back("toast " + std::string(text));
  }

 private:
  Calls* calls_;
};

class ListsFixture : public ::testing::Test {
 protected:
  ListsFixture() {
    platform::ResetLogOnce();
    net::testing::InstallRecordingPeers(&sent);
    core::SessionHooks::Instance().show_loading = [this](bool on) {
      calls.push_back(on ? "loading on" : "loading off");
    };
    core::UiHooks::Instance().toast = std::make_shared<ToastToCalls>(&calls);
    auto& nav = ListNavigation::Instance();
    auto record = [this](std::string name) {
      return [this, name](bool on) { calls.push_back(name + (on ? " on" : " off")); };
    };
    nav.show_menu = record("menu");
    nav.menu_layout = [this](bool lobby) {
      calls.push_back(lobby ? "menu_layout lobby" : "menu_layout list");
    };
    nav.show_game_list = record("game_list");
    nav.show_bet_list = record("bet_list");
    nav.show_create_table = [this](bool on) {
      calls.push_back(on ? "create_table on" : "create_table off");
      if (tao_ban) tao_ban->object().SetActive(on);
    };
    nav.create_table_panel = [this] { return tao_ban.get(); };
    auto& resources = tw->resources();
    platform::ui::LoadSpriteSizeFile(resources);
    RegisterListTemplates(resources);
    RegisterTaoBanTemplates(resources);
    core::LopLuuTruChung::getInst().GameIDCurrent = core::EnumGameId::GTLMN;
  }

  // The list panel, shown (as the lobby scene shows it).
  Panel_DSChonBanChoi& List() {
    if (!list) list = tw->Instantiate("Panel_DSChonBanChoi")->GetComponent<Panel_DSChonBanChoi>();
    return *list;
  }
  // The creation popup, built hidden (a scene panel).
  Panel_TaoBan& TaoBan() {
    if (!tao_ban) {
      auto* popup = tw->Instantiate("Panel_TaoBan");
      popup->SetActive(false);
      tao_ban = popup->GetComponent<Panel_TaoBan>();
    }
    return *tao_ban;
  }

  static net::OperationResponse Reply(platform::messaging::ParameterTable p, int16_t code = 0) {
    p.Set(0, int32_t{6});
    return net::OperationResponse{200, code, "", std::move(p)};
  }

  // The game-server requests sent so far, by command.
  std::vector<const platform::messaging::ParameterTable*> Sent(int32_t command) const {
    std::vector<const platform::messaging::ParameterTable*> out;
    for (const auto& s : sent) {
      if (s.parameters.Get<int32_t>(0) == command) out.push_back(&s.parameters);
    }
    return out;
  }

  core::ScopedAppContext context;
  platform::ScopedLogCapture logs;
  platform::engine::TestWorld tw;
  Calls calls;
  std::vector<net::testing::SentOperation> sent;
  platform::engine::Ref<Panel_DSChonBanChoi> list;
  platform::engine::Ref<Panel_TaoBan> tao_ban;
};

}  // namespace lobby::testing
