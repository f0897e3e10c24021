/*
 * Drives the dice panel through messages, not direct calls: small builders fill a ParameterTable
 * by numeric key, then pass it to Receive as a reply or to Event as a push. Tests tap the panel's
 * public methods and read its labels and state afterwards. Open has to come before the betting
 * messages, since the scene starts with the panel hidden.
 */
#pragma once

// The dice panel in the lobby scene, fed through the game-server dispatcher as the server would,
// on the stepped clock: a guest with 100,000 gold, the panel's templates registered, and builders
// for the messages the panel takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "lobby/lobby_fixture.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/taixiu/panel_game_tai_xiu.h"
#include "net/command_codes.h"
#include "net/dispatch/parser_data_recive.h"
#include "platform/ui/label.h"

namespace lobby::testing {

using core::CuaTaiXiu;
using net::HanhDong;
using platform::messaging::ParameterTable;

constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }

// The opening snapshot, betting open unless told otherwise.
struct MoBan {
  // NewRound defaults to 502, the round after this one.
  int64_t round = 501;
  int64_t total_tai = 0, total_xiu = 0, own_tai = 0, own_xiu = 0;
  int32_t seconds = 30;
  std::vector<int32_t> dice;
  // 0 is no winner, 1 Tai, 2 Xiu; the history uses the same numbers.
  uint8_t won = 0;
  std::vector<uint8_t> history;
  int64_t minimum = 1000;
  bool waiting = false;

  ParameterTable Table() const {
    ParameterTable p;
    p.Set(1, round);
    p.Set(2, total_tai);
    p.Set(3, total_xiu);
    p.Set(4, own_tai);
    p.Set(5, own_xiu);
    p.Set(6, seconds);
    p.Set(7, dice);
    p.Set(8, won);
    p.Set(9, int32_t{3});
    p.Set(10, int32_t{4});
    p.Set(11, history);
    p.Set(12, minimum);
    p.Set(13, waiting);
    return p;
  }
};

class TaiXiuTest : public LobbyTest {
 protected:
  // Order matters: dispatchers and templates must be ready before LoadScene builds the panel from
  // them.
  TaiXiuTest() {
    net::InstallDispatchers();
    RegisterTaiXiuTemplates(tw->resources());
    Game();
    Game().KetNoiGameServer();
    Pump();
    auto& user = core::UserInfor::getInst();
    user.Uid = 1001;
    user.SoTien = 100000;
    core::LopLuuTruChung::getInst().Logged = true;
    LoadScene("Scene_Main");
  }
  Panel_GameTaiXiu& Panel() {
    auto* panel = Get<Panel_GameTaiXiu>("Scene_Main/Camera/Panel_GameTaiXiu");
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  bool Open(const MoBan& snapshot = {}) {
    Receive(HanhDong::MoTaiXiu, snapshot.Table());
    return Panel().IsActive();
  }
  // All pushes share event code 200, so key 0 carries the command that selects the handler. The
  // single frame lets the panel update before the test looks.
  void Event(HanhDong tag, ParameterTable p) {
    p.Set(0, Cmd(tag));
    net::Parser_DataRecive::parse(net::EventData{200, std::move(p)});
    tw.StepFrames(1);
  }
  void NewRound(int32_t seconds = 30, int64_t round = 502) {
    ParameterTable p;
    p.Set(1, seconds);
    p.Set(2, round);
    Event(HanhDong::DemNguocDatCuocTaiXiu, std::move(p));
  }
  // total is the side's new sum, so repeating a value throws no chip.
  void BetEvent(uint8_t side, int64_t total, int32_t bettor, int32_t people = 1) {
    ParameterTable p;
    p.Set(2, side);
    p.Set(4, total);
    p.Set(5, people);
    p.Set(6, bettor);
    Event(HanhDong::DatCuocTaiXiuMoi, std::move(p));
  }
  // The defaults suit refusals, where only the code counts.
  void BetReply(uint8_t code, uint8_t side = 1, int64_t amount = 0) {
    ParameterTable p;
    p.Set(1, code);
    p.Set(2, side);
    p.Set(3, amount);
    Receive(HanhDong::DatCuocTaiXiuMoi, std::move(p));
  }
  void End(std::vector<int32_t> dice, uint8_t won, int32_t seconds = 15) {
    ParameterTable p;
    p.Set(1, std::move(dice));
    p.Set(2, won);
    p.Set(3, seconds);
    Event(HanhDong::KetThucDatCuocTaiXiu, std::move(p));
  }
  // Objects answer active_in_hierarchy themselves, components through object(); the requires test
  // picks the branch at compile time. A null reference counts as not shown.
  static bool Shown(const auto& ref) {
    if constexpr (requires { ref->active_in_hierarchy(); }) {
      return ref && ref->active_in_hierarchy();
    } else {
      return ref && ref->object().active_in_hierarchy();
    }
  }
  static std::string Text(const platform::engine::Ref<platform::ui::Label>& label) {
    return label ? label->text() : "<none>";
  }
  std::string LastToast() const { return toasts->shown.empty() ? "" : toasts->shown.back(); }
};

}  // namespace lobby::testing
