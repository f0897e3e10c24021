// One headless frame of a Tien Len table in the middle of a hand: four seats with their 52 card
// widgets (the user's 13 in the hand, the others' under their badges), a running turn timer, a
// money effect on a seat and the fades of covered plays in flight. Every 20 frames another seat
// lays a play again (outside the timing), so that there are always board cards moving and fading.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/app_context.h"
#include "core/user_infor.h"
#include "games/tienlen/ban_choi_tlmn.h"
#include "platform/engine/log.h"
#include "platform/engine/test_world.h"
#include "platform/ui/input.h"
#include "table/hieu_ung_tra_tien.h"
#include "table/item_la_bai_layout.h"

namespace {

using games::tienlen::BanChoi_TLMN;
using platform::messaging::ParameterTable;

ParameterTable Join() {
  ParameterTable p;
  p.Set(4, uint8_t{1});
  p.Set(6, int32_t{4});
  p.Set(7, int64_t{500});
  p.Set(8, std::vector<int32_t>{1, 2, 3, 4});
  p.Set(9, std::vector<std::string>{"A", "B", "C", "D"});
  p.Set(10, std::vector<std::string>{"1", "2", "3", "4"});
  p.Set(11, std::vector<int64_t>{1000, 1000, 1000, 1000});
  p.Set(12, std::vector<uint8_t>{1, 1, 1, 1});
  p.Set(13, std::vector<int32_t>{0, 1, 2, 3});
  p.Set(14, std::vector<int32_t>{1, 1, 1, 1});
  p.Set(15, int32_t{2});
  p.Set(16, int32_t{20});
  p.Set(22, uint8_t{0});
  return p;
}

void BM_TableFrame(benchmark::State& state) {
  platform::ScopedLogCapture quiet;
  core::ScopedAppContext context;
  platform::engine::TestWorld tw;
  games::tienlen::RegisterTienLenTemplates(tw->resources());
  table::RegisterCardItemTemplate(tw->resources());
  core::UserInfor::getInst().Uid = 1;
  auto& root = tw->CreateObject("Camera");
  root.AddComponent<platform::ui::UiRoot>();
  auto* board = tw->Instantiate(std::string(BanChoi_TLMN::kTemplate), &root)
                    ->GetComponent<BanChoi_TLMN>();
  board->JoinBoardResponse({200, 0, "", Join()});
  const std::vector<int32_t> uids{1, 2, 3, 4};
  board->Event_StartGame({200, [&] {
                            ParameterTable p;
                            p.Set(1, uids);
                            return p;
                          }()});
  ParameterTable deal;
  deal.Set(1, std::vector<int32_t>{0, 5, 10, 15, 16, 21, 26, 31, 32, 37, 42, 47, 48});
  deal.Set(2, uids);
  board->Response_ChiaBai({200, 0, "", deal});
  tw.Step(6);
  auto play = [&](int32_t who, std::vector<int32_t> cards, int32_t next) {
    if (auto* seat = board->TimGhe(who); seat && seat->CardsUsedCount > 8) seat->CardsUsedCount = 0;
    ParameterTable p;
    p.Set(1, who);
    p.Set(2, cards);
    p.Set(3, uint8_t{5});
    p.Set(4, next);
    p.Set(5, int32_t{20});
    board->Event_DanhBai({200, p});
  };
  ParameterTable round;
  round.Set(1, int32_t{2});
  round.Set(2, int32_t{20});
  board->Event_BatDauVongChoiMoi({200, round});
  play(2, {1, 6, 11}, 3);
  play(3, {2, 7, 12}, 4);
  if (auto* seat = board->TimGhe(4); seat && seat->hieuUngTraTien) {
    seat->hieuUngTraTien->object().SetActive(true);
    seat->hieuUngTraTien->RunEffect(2000, seat->object().position(), false);
  }
  int frame = 0;
  int32_t who = 4;
  for (auto _ : state) {
    if (++frame % 20 == 0) {
      state.PauseTiming();
      const int32_t next = who == 4 ? 2 : who + 1;
      play(who, {3, 8, 13}, next);
      who = next;
      state.ResumeTiming();
    }
    tw.StepFrames(1);
  }
  state.counters["board_cards"] = static_cast<double>(board->BoardCardItems.size());
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
