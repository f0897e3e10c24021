#pragma once

// The Oan Tu Ti table in the lobby scene, reached as the server reaches it (fake peer, real
// dispatcher): the table fixture plus the Oan Tu Ti templates and builders of its join reply,
// round start, results and settlement.

#include <string>
#include <vector>

#include "games/mini/game_oan_tu_ti.h"
#include "net/dispatch/parser_data_recive.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/table_fixture.h"

namespace games::mini::testing {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using net::HanhDong;
using platform::messaging::ParameterTable;
using table::testing::Cmd;
using table::testing::Player;

inline constexpr const char* kHeSo = R"([{"SoNguoi":3,"SoLanAn":2},{"SoNguoi":4,"SoLanAn":3},{"SoNguoi":5,"SoLanAn":4}])";

class OanTuTiTest : public table::testing::TableTest {
 protected:
  static constexpr int64_t kBet = 1000;

  OanTuTiTest() {
    RegisterOanTuTiTemplates(tw->resources());
    core::AppServices::Instance().vibration = vibration;
  }

  void EnterOanTuTi() {
    Enter(EnumGameId::GOanTuTi);
    Pump();
  }
  Game_OanTuTi& ott() { return dynamic_cast<Game_OanTuTi&>(board()); }
  OanTuTi_Player& ghe(size_t i) { return dynamic_cast<OanTuTi_Player&>(seat(i)); }
  OanTuTi_Player& mine() { return *ott().GheMinh(); }
  OanTuTi_Player* of(int32_t uid) { return ott().Ghe(uid); }
  PanelChonCuocOanTuTi& panel() { return *ott().panelChonCuoc; }

  // Players at seats 0.. in order, all in `state`.
  static std::vector<Player> Players(std::vector<int32_t> uids,
                                     TrangThaiNguoiChoi state = TrangThaiNguoiChoi::DangChoi) {
    std::vector<Player> out;
    for (size_t i = 0; i < uids.size(); ++i) {
      out.push_back({uids[i], static_cast<int32_t>(i), state, "P", 100000});
    }
    return out;
  }
  // A join reply of this game: table bet 1,000, cap 10, the coefficient list, unlocked, no round
  // under way; `extra` laid over it.
  static ParameterTable OttJoin(const std::vector<Player>& players, int32_t seats = 5,
                                int32_t owner = kUser, ParameterTable extra = {}) {
    ParameterTable p = JoinReply(players, seats, owner);
    p.Set(5, uint8_t{29});
    p.Set(7, kBet);
    p.Set(23, int32_t{10});
    p.Set(31, std::string(kHeSo));
    p.Set(32, true);
    p.Set(33, false);
    for (const auto& [key, value] : extra) p.Set(key, value);
    return p;
  }
  void JoinOtt(const std::vector<Player>& players, int32_t seats = 5, int32_t owner = kUser,
               ParameterTable extra = {}) {
    Respond(HanhDong::VaoBan, OttJoin(players, seats, owner, std::move(extra)));
  }
  // The round start for `uids`, each with stake `stake` and balance 100,000, 20 s to choose.
  void Start(const std::vector<int32_t>& uids, int64_t stake = kBet, int32_t seconds = 20) {
    Event(HanhDong::BDGame, Keys({{1, uids},
                                  {2, seconds},
                                  {3, std::vector<int64_t>(uids.size(), stake)},
                                  {4, std::vector<int64_t>(uids.size(), 100000)}}));
  }
  void Results(const std::vector<int32_t>& uids, const std::vector<uint8_t>& hands,
               const std::vector<uint8_t>& results) {
    Respond(HanhDong::TinhKetQua, Keys({{1, uids}, {2, hands}, {3, results}}));
  }
  void Settle(const std::vector<int32_t>& uids, const std::vector<uint8_t>& results,
              const std::vector<int64_t>& amounts, const std::vector<int64_t>& totals) {
    Event(HanhDong::KetThucVanDau, Keys({{1, uids}, {2, results}, {3, amounts}, {4, totals}}));
  }
  // A message handed to the dispatcher at once, without stepping the world (for timings).
  void ReplyNow(HanhDong tag, ParameterTable p, int16_t code = 0) {
    p.Set(0, Cmd(tag));
    net::Parser_DataRecive::parse(table::OperationResponse{200, code, "", std::move(p)});
  }
  void EventNow(HanhDong tag, ParameterTable p) {
    p.Set(0, Cmd(tag));
    net::Parser_DataRecive::parse(table::EventData{200, std::move(p)});
  }
  static bool On(const platform::engine::Ref<platform::engine::Object>& o) {
    return o && o->active_self();
  }
  template <class W>
  static bool On(const platform::engine::Ref<W>& w) {
    return w && w->object().active_self();
  }
  // The hand a seat shows: its sprite, "" when hidden.
  static std::string Hand(const OanTuTi_Player& s) {
    return s.sprKQ && s.sprKQ->object().active_self() ? s.sprKQ->sprite_name() : "";
  }
  // The stake requests (48) sent so far.
  std::vector<net::testing::FakeSent> Stakes() const {
    std::vector<net::testing::FakeSent> out;
    for (auto& s : Sent()) {
      if (s.command() == Cmd(HanhDong::DatCuoc)) out.push_back(s);
    }
    return out;
  }

  std::shared_ptr<platform::services::FakeVibration> vibration =
      std::make_shared<platform::services::FakeVibration>();
};

}  // namespace games::mini::testing
