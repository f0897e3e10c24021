#pragma once

// The Ba Cay and Bai Cao table in the lobby scene, reached as the server reaches it (fake peer,
// real dispatcher): the table fixture plus the table's templates and builders of its join reply
// and round start.

#include <string>
#include <vector>

#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "net/dispatch/parser_data_recive.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "table/card/item_la_bai_layout.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/table_fixture.h"

namespace bacay::testing {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using net::HanhDong;
using platform::messaging::ParameterTable;
using table::testing::Cmd;
using table::testing::Player;

class BaCayTest : public table::testing::TableTest {
 protected:
  static constexpr int64_t kBet = 1000;

  BaCayTest() {
    RegisterBaCayTemplates(tw->resources());
    if (!tw->resources().HasTemplate("CardItem")) table::RegisterCardItemTemplate(tw->resources());
    core::AppServices::Instance().vibration = vibration;
  }

  void EnterBaCay(EnumGameId game = EnumGameId::GBaCay) {
    core::LopLuuTruChung::getInst().GameIDCurrent = game;
    Enter(game);
    Pump();
  }
  BanChoi_BaCay_BaiCao& bc() { return dynamic_cast<BanChoi_BaCay_BaiCao&>(board()); }
  NguoiChoi_BaCay_BaiCao& ghe(size_t i) { return dynamic_cast<NguoiChoi_BaCay_BaiCao&>(seat(i)); }
  NguoiChoi_BaCay_BaiCao* of(int32_t uid) { return bc().Ghe(uid); }

  // Players at server seats 0.. in order, all in `state`, 100,000 gold each.
  static std::vector<Player> Players(std::vector<int32_t> uids,
                                     TrangThaiNguoiChoi state = TrangThaiNguoiChoi::NgoiCho) {
    std::vector<Player> out;
    for (size_t i = 0; i < uids.size(); ++i) {
      out.push_back({uids[i], static_cast<int32_t>(i), state, "P" + std::to_string(uids[i]),
                     100000});
    }
    return out;
  }
  // A join reply of this table: table bet 1,000, the stake cap 10 bets, banker `banker`, no round
  // under way; `extra` laid over it.
  static ParameterTable BcJoin(const std::vector<Player>& players, int32_t seats, int32_t banker,
                               EnumGameId game = EnumGameId::GBaCay, ParameterTable extra = {}) {
    ParameterTable p = JoinReply(players, seats, banker);
    p.Set(5, static_cast<uint8_t>(game));
    p.Set(7, kBet);
    p.Set(29, int32_t{10});
    for (const auto& [key, value] : extra) p.Set(key, value);
    return p;
  }
  void JoinBc(const std::vector<Player>& players, int32_t seats, int32_t banker,
              EnumGameId game = EnumGameId::GBaCay, ParameterTable extra = {}) {
    Respond(HanhDong::VaoBan, BcJoin(players, seats, banker, game, std::move(extra)));
  }
  // The round start for `uids` with banker `banker`, each with stake `stake` and balance 99,000.
  void Start(const std::vector<int32_t>& uids, int32_t banker, int64_t stake = kBet,
             int32_t seconds = 15) {
    Event(HanhDong::BDGame, Keys({{1, uids},
                                  {2, banker},
                                  {3, seconds},
                                  {4, std::vector<int64_t>(uids.size(), stake)},
                                  {5, std::vector<int64_t>(uids.size(), 99000)}}));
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
  // A cards record of the given hands.
  static std::string CardsRecord(const std::vector<std::vector<int32_t>>& hands) {
    std::string out = "{\"LaBaiNguoiChoi\":[";
    for (size_t i = 0; i < hands.size(); ++i) {
      out += i ? ",[" : "[";
      for (size_t j = 0; j < hands[i].size(); ++j) {
        out += (j ? "," : "") + std::to_string(hands[i][j]);
      }
      out += "]";
    }
    return out + "]}";
  }
  static bool On(const platform::engine::Ref<platform::engine::Object>& o) {
    return o && o->active_self();
  }
  template <class W>
  static bool On(const platform::engine::Ref<W>& w) {
    return w && w->object().active_self();
  }
  // The chips standing in front of client seat `i`.
  size_t Chips(size_t i) {
    size_t n = 0;
    for (const auto& chip : bc().ChipCuocGhe.at(i)) n += chip && !chip->destroyed() ? 1 : 0;
    return n;
  }
  size_t ChipsOnTable() {
    size_t n = 0;
    for (auto* child : bc().ListChipCuoc->children()) n += child->destroyed() ? 0 : 1;
    return n;
  }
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

}  // namespace bacay::testing
