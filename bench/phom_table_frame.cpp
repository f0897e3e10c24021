// A Phom table mid-hand: four seats with their 26-card pools, the user's nine-card hand face up,
// discards on every seat, another player's meld. BM_PhomTableFrame times one frame of it at rest;
// BM_PhomTurn one discard by another player (its flight and the turn routine) run to its end.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/user_infor.h"
#include "games/phom/ban_choi_phom.h"
#include "net/command_codes.h"
#include "platform/engine/log.h"
#include "platform/engine/test_world.h"
#include "platform/engine/world.h"

namespace {

using games::phom::BanChoi_Phom;
using platform::messaging::EventData;
using platform::messaging::OperationResponse;
using platform::messaging::ParameterTable;

constexpr int32_t kUser = 1001;

ParameterTable Join() {
  const std::vector<int32_t> uids{kUser, 2001, 2002, 2003};
  ParameterTable p;
  p.Set(0, static_cast<int32_t>(net::HanhDong::VaoBan));
  p.Set(1, int64_t{7});
  p.Set(2, false);
  p.Set(3, int32_t{101});
  p.Set(4, uint8_t{0});
  p.Set(6, int32_t{4});
  p.Set(7, int64_t{1000});
  p.Set(8, uids);
  p.Set(9, std::vector<std::string>{"A", "B", "C", "D"});
  p.Set(10, std::vector<std::string>{"1", "2", "3", "4"});
  p.Set(11, std::vector<int64_t>{1000, 1000, 1000, 1000});
  p.Set(12, std::vector<uint8_t>{2, 2, 2, 2});
  p.Set(13, std::vector<int32_t>{0, 1, 2, 3});
  p.Set(14, std::vector<int32_t>{0, 0, 0, 0});
  p.Set(15, int32_t{2001});
  p.Set(16, int32_t{20});
  p.Set(17, int32_t{20});
  p.Set(18, int32_t{2003});
  p.Set(19, int32_t{2001});
  p.Set(20, std::vector<int32_t>{0, 4, 8, 13, 18, 23, 25, 34, 39});
  p.Set(22, uint8_t{0});
  p.Set(23, int32_t{14});
  p.Set(24, std::string(R"({"LaBaiNguoiChoi":[[44,45],[48,3],[49,10],[50,7]]})"));
  p.Set(25, std::string(R"({"LaBaiNguoiChoi":[[],[33],[],[]]})"));
  p.Set(26, std::string(
                R"([{"LaBaiNguoiChoi":[]},{"LaBaiNguoiChoi":[]},{"LaBaiNguoiChoi":[[20,21,22]]},)"
                R"({"LaBaiNguoiChoi":[]}])"));
  p.Set(28, int32_t{7});
  p.Set(33, std::vector<uint8_t>{1});
  return p;
}

struct Table {
  platform::engine::TestWorld tw;
  BanChoi_Phom* board = nullptr;
  Table() {
    platform::SetLogSink([](const platform::LogLine&) {});
    core::UserInfor::getInst().Uid = kUser;
    core::UserInfor::getInst().ViTriServer = 0;
    games::phom::RegisterPhomTemplates(tw->resources());
    board = tw->Instantiate(BanChoi_Phom::kTemplate)->GetComponent<BanChoi_Phom>();
    board->JoinBoardResponse(OperationResponse{200, 0, "", Join()});
    tw.Step(1);
  }
};

void BM_PhomTableFrame(benchmark::State& state) {
  Table t;
  for (auto _ : state) t.tw.StepFrames(1);
}
BENCHMARK(BM_PhomTableFrame);

void BM_PhomTurn(benchmark::State& state) {
  Table t;
  int card = 0;
  for (auto _ : state) {
    ParameterTable p;
    p.Set(0, static_cast<int32_t>(net::HanhDong::DanhBai));
    p.Set(1, int32_t{2001});
    p.Set(2, int32_t{40 + card % 8});
    p.Set(3, int32_t{2002});
    p.Set(4, int32_t{20});
    p.Set(7, std::vector<uint8_t>{1});
    t.board->Event_DanhBai(EventData{200, std::move(p)});
    t.tw.StepFrames(15);
    // The pool is 26 widgets: a new hand every few discards, as the game would.
    if (++card % 16 == 0) {
      state.PauseTiming();
      t.board->JoinBoardResponse(OperationResponse{200, 0, "", Join()});
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PhomTurn);

}  // namespace
