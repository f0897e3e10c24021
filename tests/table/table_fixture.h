#pragma once

// A table in the lobby scene, reached the way the server reaches it: the game connection on a
// fake peer, the real dispatcher, the lobby scene with its controller and HUD, and small test
// boards and seat templates ("TLMN_Board" with "TLMN_Player", "Chan_Board" with "Chan_Player")
// built on the base table and the base seat. Messages are pushed on the peer and the world is
// stepped until they are delivered.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fakes.h"
#include "lobby/lobby_fixture.h"
#include "lobby/shell/panel_controller.h"
#include "net/command_codes.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_chung.h"
#include "table/ban_choi_tong_quan.h"
#include "table/nguoi_choi_chinh.h"

namespace table::testing {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using net::HanhDong;
using platform::messaging::EventData;
using platform::messaging::OperationResponse;
using platform::messaging::ParameterTable;

constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }

// A game table as the games write one: the base bodies, plus a record of what reached it, and
// the leave of a game that destroys its board.
class BanChoi_Thu : public BanChoi_Chung {
 public:
  BanChoi_Thu() : BanChoi_Chung(EnumGameId::GTLMN) {}
  void NguoiChoiThoatBanEvent(const EventData& e) override {
    BanChoi_Chung::NguoiChoiThoatBanEvent(e);
    if (destroy_on_leave && !object().active_self()) world().Destroy(&object());
  }
  void LoiDanhBai(const OperationResponse& r) override {
    ++loi_danh_bai;
    BanChoi_Chung::LoiDanhBai(r);
  }
  bool destroy_on_leave = false;
  int loi_danh_bai = 0;
};

class BanChoi_ChanThu : public BanChoi_Chung {
 public:
  BanChoi_ChanThu() : BanChoi_Chung(EnumGameId::GChan) {}
};

template <class Board>
void RegisterBoard(platform::engine::Resources& resources, const std::string& name) {
  resources.RegisterTemplate(name, [](platform::engine::TemplateBuilder& b) {
    auto& board = b.root().AddComponent<Board>();
    b.root().AddChild("ListPlayerArea");
    b.root().AddChild("ListCardsArea");
    b.root().AddChild("ListCardChia");
    b.Wire(&board.ListPlayerArea, "ListPlayerArea");
    b.Wire(&board.ListCardsArea, "ListCardsArea");
    b.Wire(&board.ListCardChia, "ListCardChia");
  });
}

inline void RegisterSeat(platform::engine::Resources& resources, const std::string& name) {
  resources.RegisterTemplate(name, [](platform::engine::TemplateBuilder& b) {
    auto& seat = b.root().AddComponent<NguoiChoi_Chinh>();
    BuildNguoiChoiChinh(b, b.root(), seat, "");
  });
}

// One player of a join reply.
struct Player {
  int32_t uid;
  int32_t seat;
  TrangThaiNguoiChoi state = TrangThaiNguoiChoi::NgoiCho;
  std::string name = "P";
  int64_t gold = 1000;
  std::string avatar = "3";
  int32_t item = 2;
};

class TableTest : public lobby::testing::LobbyTest {
 protected:
  static constexpr int32_t kUser = 100;

  TableTest() {
    net::InstallDispatchers();
    Game();
    core::LopLuuTruChung::getInst().GameServerAddress = "game.test:4530";
    Game().KetNoiGameServer();
    Pump();
    auto& user = core::UserInfor::getInst();
    user.Uid = kUser;
    user.ViTriServer = 0;
    core::AppServices::Instance().picture_loader = pictures;
    RegisterBoard<BanChoi_Thu>(tw->resources(), "TLMN_Board");
    RegisterBoard<BanChoi_ChanThu>(tw->resources(), "Chan_Board");
    RegisterSeat(tw->resources(), "TLMN_Player");
    RegisterSeat(tw->resources(), "Chan_Player");
    LoadScene("Scene_Main");
  }

  lobby::Panel_Controller& lobby() { return *lobby::Panel_Controller::Instance(); }
  // Enters a game's table as the seat-choice reply does, with the gate shut until the join.
  void Enter(EnumGameId game = EnumGameId::GTLMN) {
    core::LopLuuTruChung::getInst().ChuaDuocVaoBan = true;
    lobby().VaoGame(game);
  }
  BanChoi_Chung& board() { return *dynamic_cast<BanChoi_Chung*>(lobby().CurrentBoard()); }
  BanChoi_Thu& tlmn() { return dynamic_cast<BanChoi_Thu&>(board()); }
  BanChoi_TongQuan& hud() { return *lobby().banChoi_TongQuan(); }
  NguoiChoi_Chinh& seat(size_t i) { return *board().GetListPlayer().at(i); }
  static bool Shown(const platform::engine::Ref<platform::engine::Object>& object) {
    return object && object->active_in_hierarchy();
  }
  template <class W>
  static bool Shown(const platform::engine::Ref<W>& widget) {
    return widget && widget->object().active_in_hierarchy();
  }

  // Messages from the server, delivered through the dispatcher.
  void Respond(HanhDong tag, ParameterTable p, int16_t code = 0) {
    p.Set(0, Cmd(tag));
    factory.peers.back()->PushResponse(OperationResponse{200, code, "", std::move(p)});
    Pump();
  }
  void Event(HanhDong tag, ParameterTable p) {
    p.Set(0, Cmd(tag));
    factory.peers.back()->PushEvent(EventData{200, std::move(p)});
    Pump();
  }
  static ParameterTable Keys(
      std::initializer_list<std::pair<uint8_t, platform::messaging::Value>> entries) {
    ParameterTable p;
    for (const auto& [key, value] : entries) p.Set(key, value);
    return p;
  }

  // A join reply for a table with `seats` seats, no game running (key 4 = 1), owner `owner`.
  static ParameterTable JoinReply(const std::vector<Player>& players, int32_t seats = 4,
                                  int32_t owner = kUser, uint8_t result = 0) {
    ParameterTable p;
    p.Set(1, int64_t{77});
    p.Set(2, false);
    p.Set(3, int32_t{12});
    p.Set(4, uint8_t{1});
    p.Set(6, seats);
    p.Set(7, int64_t{1000});
    p.Set(15, owner);
    p.Set(16, int32_t{15});
    p.Set(22, result);
    std::vector<int32_t> uids, seat_ids, items;
    std::vector<std::string> names, avatars;
    std::vector<int64_t> golds;
    std::vector<uint8_t> states;
    for (const Player& player : players) {
      uids.push_back(player.uid);
      seat_ids.push_back(player.seat);
      items.push_back(player.item);
      names.push_back(player.name);
      avatars.push_back(player.avatar);
      golds.push_back(player.gold);
      states.push_back(static_cast<uint8_t>(player.state));
    }
    p.Set(8, uids);
    p.Set(9, names);
    p.Set(10, avatars);
    p.Set(11, golds);
    p.Set(12, states);
    p.Set(13, seat_ids);
    p.Set(14, items);
    return p;
  }
  void Join(const std::vector<Player>& players, int32_t seats = 4, int32_t owner = kUser,
            uint8_t result = 0) {
    Respond(HanhDong::VaoBan, JoinReply(players, seats, owner, result));
  }
  ParameterTable JoinEvent(const Player& player) {
    return Keys({{1, player.uid},
                 {2, player.name},
                 {3, player.gold},
                 {4, player.seat},
                 {5, static_cast<uint8_t>(player.state)},
                 {6, player.avatar},
                 {7, player.item}});
  }

  std::shared_ptr<core::testing::FakePictureLoader> pictures =
      std::make_shared<core::testing::FakePictureLoader>();
};

}  // namespace table::testing
