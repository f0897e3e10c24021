// Both Mau Binh tables mid-hand: four seats with their 13 card widgets, the user's hand restored
// face up and open in the arranging panel, the others face down, the arranging clock running.
// BM_MauBinhTableFrame / BM_MauBinhChiAtTableFrame time one frame at rest; BM_MauBinhSwap one
// card swap in the panel (the recompute of the three chi and the request).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/user_infor.h"
#include "games/maubinh/ban_choi_mau_binh.h"
#include "net/command_codes.h"
#include "platform/engine/log.h"
#include "platform/engine/test_world.h"
#include "platform/engine/world.h"
#include "table/item_la_bai_layout.h"

namespace {

using games::maubinh::BanChoi_MauBinh;
using games::maubinh::BanChoi_MauBinh_ChiAt;
using platform::messaging::OperationResponse;
using platform::messaging::ParameterTable;

// Join lists this uid first and the Table constructor makes it the logged-in user; the two must
// agree for the hand to be the user's own.
constexpr int32_t kUser = 1001;

// The braces and casts matter: the C++ type passed to Set decides the type stored under the key,
// so int32_t{4} and int64_t{4} are different entries.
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
  p.Set(22, uint8_t{0});
  p.Set(23, int32_t{1000000});
  // Keys 24 to 26 hold the three chi, 3 + 5 + 5 = 13 cards with no number repeated.
  p.Set(24, std::vector<int32_t>{2, 20, 45});
  p.Set(25, std::vector<int32_t>{26, 27, 49, 5, 10});
  p.Set(26, std::vector<int32_t>{3, 15, 31, 39, 43});
  p.Set(35, std::vector<uint8_t>{0, 0, 1, 0});
  p.Set(36, true);
  p.Set(37, uint8_t{1});
  return p;
}

// Builds a ready table for either board class. The board pointer refers to a component inside tw
// and is not deleted here, so it is good only while tw lives.
template <class Board>
struct Table {
  platform::engine::TestWorld tw;
  Board* board = nullptr;
  Table() {
    // Drops every log line, so that writing logs does not count in the frame times.
    platform::SetLogSink([](const platform::LogLine&) {});
    // The user is set before the join response is handled, and the templates are registered before
    // Instantiate asks for one by name.
    core::UserInfor::getInst().Uid = kUser;
    core::UserInfor::getInst().ViTriServer = 0;
    games::maubinh::RegisterMauBinhTemplates(tw->resources());
    table::RegisterCardItemTemplate(tw->resources());
    board = tw->Instantiate(Board::kTemplate)->template GetComponent<Board>();
    board->JoinBoardResponse(OperationResponse{200, 0, "", Join()});
    // Stepped once here, in the constructor, which runs before the timed loops begin.
    tw.Step(1);
  }
};

template <class Board>
void BM_Frame(benchmark::State& state) {
  Table<Board> t;
  for (auto _ : state) t.tw.StepFrames(1);
}
BENCHMARK_TEMPLATE(BM_Frame, BanChoi_MauBinh)->Name("BM_MauBinhTableFrame");
BENCHMARK_TEMPLATE(BM_Frame, BanChoi_MauBinh_ChiAt)->Name("BM_MauBinhChiAtTableFrame");

void BM_MauBinhSwap(benchmark::State& state) {
  Table<BanChoi_MauBinh> t;
  auto& panel = *t.board->_arrangeObj;
  for (auto _ : state) {
    // Both cards are looked up again on every pass, because a swap can change which item a slot
    // holds. The lookups therefore count in the time.
    auto* a = panel._cardGroupItems[1][0]->object().GetComponent<games::maubinh::LaBaiKeoTha>();
    auto* b = panel._cardGroupItems[2][0]->object().GetComponent<games::maubinh::LaBaiKeoTha>();
    // Tha is called directly with no drag before it, so the starting position is filled in by hand
    // from where the card is now.
    a->ViTriTruocKeo = a->object().local_position();
    a->Tha(&b->object());
  }
}
BENCHMARK(BM_MauBinhSwap);

}  // namespace
