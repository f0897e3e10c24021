// The base table's message interface: a game table derived from BanChoi_Chung receives the
// dispatcher's messages in the slots it overrides, and every other slot does nothing.

#include "table/ban_choi_chung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/command_codes.h"
#include "net/dispatch_fakes.h"
#include "net/dispatch/parser_data_recive.h"
#include "platform/engine/test_world.h"
#include "table/nguoi_choi_chinh.h"

namespace table {
namespace {

using net::HanhDong;
using net::Parser_DataRecive;
using platform::messaging::ParameterTable;

// A game table that overrides a few slots, the way each game does.
class BanChoi_Thu : public BanChoi_Chung {
 public:
  using BanChoi_Chung::HaPhom;
  void ChatGame(const EventData&) override { seen.push_back("ChatGame"); }
  void HaPhom(const OperationResponse&) override { seen.push_back("HaPhom response"); }
  void LoiDanhBai(const OperationResponse& r) override {
    seen.push_back("LoiDanhBai " + std::to_string(r.return_code));
  }
  void NguoiChoiSanSang(int32_t uid) override {
    BanChoi_Chung::NguoiChoiSanSang(uid);
    seen.push_back("NguoiChoiSanSang " + std::to_string(uid));
  }
  std::vector<std::string> seen;
};

class BoardLobby : public net::testing::RecordingLobby {
 public:
  using RecordingLobby::RecordingLobby;
  net::IBanChoi_Chung* CurrentBoard() override { return table; }
  BanChoi_Chung* table = nullptr;
};

class BanChoiChungTest : public ::testing::Test, public net::testing::DispatchWorld {
 protected:
  BanChoiChungTest() {
    board_lobby.table = &world->CreateObject("TLMN_Board").AddComponent<BanChoi_Thu>();
    net::DispatchTargets::Current().lobby = &board_lobby;
  }
  BanChoi_Thu& table() { return static_cast<BanChoi_Thu&>(*board_lobby.table); }

  static ParameterTable Tagged(int32_t tag) {
    ParameterTable p;
    p.Set(0, tag);
    p.Set(1, int32_t{8});
    return p;
  }

  platform::engine::TestWorld world;
  BoardLobby board_lobby{&calls};
};

TEST_F(BanChoiChungTest, OverriddenSlotsReceiveTheirMessages) {
  Parser_DataRecive::parse(EventData{200, Tagged(13)});
  Parser_DataRecive::parse(OperationResponse{200, 0, "", Tagged(22)});
  Parser_DataRecive::parse(EventData{200, Tagged(22)});  // the event overload keeps the base
  Parser_DataRecive::parse(OperationResponse{200, 1, "", Tagged(21)});
  Parser_DataRecive::parse(EventData{200, Tagged(17)});
  EXPECT_EQ(table().seen, (std::vector<std::string>{"ChatGame", "HaPhom response", "LoiDanhBai 1",
                                                    "NguoiChoiSanSang 8"}));
}

TEST_F(BanChoiChungTest, EverySlotOfTheBaseIsSafeToCall) {
  // Every tag, both kinds, seated: the base bodies run and change nothing.
  for (int32_t tag = 0; tag <= 216; ++tag) {
    session().ChuaDuocVaoBan = false;  // the sign-in and move replies shut it again
    Parser_DataRecive::parse(EventData{200, Tagged(tag)});
    session().ChuaDuocVaoBan = false;
    Parser_DataRecive::parse(OperationResponse{200, 0, "", Tagged(tag)});
  }
  EXPECT_EQ(table().seen.size(), 4u);  // ChatGame, HaPhom response, LoiDanhBai, NguoiChoiSanSang
}

TEST_F(BanChoiChungTest, TheTableIsAComponentOfItsBoard) {
  EXPECT_EQ(world->Find("TLMN_Board")->GetComponent<BanChoi_Chung>(), board_lobby.table);
  auto& seat = world->CreateObject("Seat").AddComponent<NguoiChoi_Chinh>();
  seat.ThietLapDuLieu(1, "A", 100, 10, core::TrangThaiNguoiChoi::NgoiCho, "0", 1);
  seat.ThietLapTrangThaiNC(core::TrangThaiNguoiChoi::SanSang);
}

}  // namespace
}  // namespace table
