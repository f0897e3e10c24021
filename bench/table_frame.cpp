// One headless frame of every card table in the middle of a hand, each joined by the same join
// reply (four players, the user at the bottom) with its game's own keys on top:
// - Tien Len and Sam: the user's hand (13 and 10 cards) face up, the others under their badges,
//   a running turn timer, a money effect on a seat and the fades of covered plays in flight;
//   every 20 frames another seat lays a play again (outside the timing), so that there are
//   always board cards moving and fading. At Sam the declaration window's clock runs too.
// - Phom: the seats' 26-card pools, the user's nine-card hand, discards on every seat, another
//   player's meld; BM_PhomTurn times one discard by another player run to its end.
// - Mau Binh and Mau Binh ChiAt: the user's hand open in the arranging panel, the others face
//   down, the arranging clock; BM_MauBinhSwap times one card swap in the panel.
#include <benchmark/benchmark.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/app_context.h"
#include "core/user_infor.h"
#include "games/maubinh/ban_choi_mau_binh.h"
#include "games/phom/ban_choi_phom.h"
#include "games/tienlen/ban_choi_sam.h"
#include "games/tienlen/ban_choi_tlmn.h"
#include "net/command_codes.h"
#include "platform/engine/log.h"
#include "platform/engine/test_world.h"
#include "platform/engine/world.h"
#include "platform/ui/input.h"
#include "table/hieu_ung_tra_tien.h"
#include "table/item_la_bai_layout.h"

namespace {

using platform::messaging::EventData;
using platform::messaging::OperationResponse;
using platform::messaging::ParameterTable;

constexpr int32_t kUser = 1001;
const std::vector<int32_t> kUids{kUser, 2001, 2002, 2003};

// The join every table takes: four players at server seats 0..3, 2001 owning the table; a game
// running when `running` (each game adds its own keys).
ParameterTable Join(bool running) {
  ParameterTable p;
  p.Set(0, static_cast<int32_t>(net::HanhDong::VaoBan));
  p.Set(1, int64_t{7});
  p.Set(2, false);
  p.Set(3, int32_t{101});
  p.Set(4, static_cast<uint8_t>(running ? 0 : 1));
  p.Set(6, int32_t{4});
  p.Set(7, int64_t{1000});
  p.Set(8, kUids);
  p.Set(9, std::vector<std::string>{"A", "B", "C", "D"});
  p.Set(10, std::vector<std::string>{"1", "2", "3", "4"});
  p.Set(11, std::vector<int64_t>{1000, 1000, 1000, 1000});
  const uint8_t state = running ? 2 : 1;
  p.Set(12, std::vector<uint8_t>(4, state));
  p.Set(13, std::vector<int32_t>{0, 1, 2, 3});
  p.Set(14, std::vector<int32_t>{0, 0, 0, 0});
  p.Set(15, int32_t{2001});
  p.Set(16, int32_t{20});
  p.Set(22, uint8_t{0});
  return p;
}

// A headless world with the table's templates, the board under a UI root, joined by `join`.
template <class Board>
struct Table {
  core::ScopedAppContext context;
  platform::engine::TestWorld tw;
  Board* board = nullptr;
  template <class Register>
  Table(Register register_templates, const ParameterTable& join) {
    platform::SetLogSink([](const platform::LogLine&) {});
    core::UserInfor::getInst().Uid = kUser;
    core::UserInfor::getInst().ViTriServer = 0;
    register_templates(tw->resources());
    table::RegisterCardItemTemplate(tw->resources());
    auto& root = tw->CreateObject("Camera");
    root.AddComponent<platform::ui::UiRoot>();
    board = tw->Instantiate(std::string(Board::kTemplate), &root)->template GetComponent<Board>();
    board->JoinBoardResponse(OperationResponse{200, 0, "", join});
    tw.Step(1);
  }
};

// --- Tien Len and Sam ---

template <class Board>
void SheddingFrame(benchmark::State& state, void (*register_templates)(platform::engine::Resources&),
                   const std::vector<int32_t>& hand) {
  Table<Board> t(
      [register_templates](platform::engine::Resources& r) {
        games::tienlen::RegisterTienLenTemplates(r);
        register_templates(r);
      },
      Join(false));
  Board* board = t.board;
  ParameterTable start;
  start.Set(1, kUids);
  board->Event_StartGame({200, start});
  ParameterTable deal;
  deal.Set(1, hand);
  deal.Set(2, kUids);
  board->Response_ChiaBai({200, 0, "", deal});
  t.tw.Step(6);
  const int32_t per_hand = static_cast<int32_t>(hand.size());
  auto play = [&](int32_t who, std::vector<int32_t> cards, int32_t next) {
    if (auto* seat = board->TimGhe(who); seat && seat->CardsUsedCount > per_hand - 5) {
      seat->CardsUsedCount = 0;
    }
    ParameterTable p;
    p.Set(1, who);
    p.Set(2, cards);
    p.Set(3, uint8_t{5});
    p.Set(4, next);
    p.Set(5, int32_t{20});
    board->Event_DanhBai({200, p});
  };
  ParameterTable round;
  round.Set(1, int32_t{2001});
  round.Set(2, int32_t{20});
  board->Event_BatDauVongChoiMoi({200, round});
  play(2001, {1, 6, 11}, 2002);
  play(2002, {2, 7, 12}, 2003);
  if (auto* seat = board->TimGhe(2003); seat && seat->hieuUngTraTien) {
    seat->hieuUngTraTien->object().SetActive(true);
    seat->hieuUngTraTien->RunEffect(2000, seat->object().position(), false);
  }
  if constexpr (std::is_same_v<Board, games::tienlen::BanChoi_Sam>) {
    ParameterTable window;
    window.Set(1, int32_t{1000000});
    window.Set(2, kUids);
    board->DemNguocBaoSam({200, window});
  }
  int frame = 0;
  int32_t who = 2003;
  for (auto _ : state) {
    if (++frame % 20 == 0) {
      state.PauseTiming();
      const int32_t next = who == 2003 ? 2001 : who + 1;
      play(who, {3, 8, 13}, next);
      who = next;
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
  state.counters["board_cards"] = static_cast<double>(board->BoardCardItems.size());
}

void BM_TableFrame(benchmark::State& state) {
  SheddingFrame<games::tienlen::BanChoi_TLMN>(
      state, [](platform::engine::Resources&) {},
      {0, 5, 10, 15, 16, 21, 26, 31, 32, 37, 42, 47, 48});
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);

void BM_SamTableFrame(benchmark::State& state) {
  SheddingFrame<games::tienlen::BanChoi_Sam>(state, games::tienlen::RegisterSamTemplates,
                                             {0, 5, 10, 15, 16, 21, 26, 31, 32, 37});
}
BENCHMARK(BM_SamTableFrame)->Unit(benchmark::kMicrosecond);

// --- Phom ---

ParameterTable PhomJoin() {
  ParameterTable p = Join(true);
  p.Set(17, int32_t{20});
  p.Set(18, int32_t{2003});
  p.Set(19, int32_t{2001});
  p.Set(20, std::vector<int32_t>{0, 4, 8, 13, 18, 23, 25, 34, 39});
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

using PhomTable = Table<games::phom::BanChoi_Phom>;

void BM_PhomTableFrame(benchmark::State& state) {
  PhomTable t(games::phom::RegisterPhomTemplates, PhomJoin());
  for (auto _ : state) t.tw.StepFrames(1);
}
BENCHMARK(BM_PhomTableFrame)->Unit(benchmark::kMicrosecond);

void BM_PhomTurn(benchmark::State& state) {
  PhomTable t(games::phom::RegisterPhomTemplates, PhomJoin());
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
      t.board->JoinBoardResponse(OperationResponse{200, 0, "", PhomJoin()});
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PhomTurn)->Unit(benchmark::kMicrosecond);

// --- Mau Binh ---

ParameterTable MauBinhJoin() {
  ParameterTable p = Join(true);
  p.Erase(16);
  p.Set(23, int32_t{1000000});
  p.Set(24, std::vector<int32_t>{2, 20, 45});
  p.Set(25, std::vector<int32_t>{26, 27, 49, 5, 10});
  p.Set(26, std::vector<int32_t>{3, 15, 31, 39, 43});
  p.Set(35, std::vector<uint8_t>{0, 0, 1, 0});
  p.Set(36, true);
  p.Set(37, uint8_t{1});
  return p;
}

template <class Board>
void BM_MauBinhFrame(benchmark::State& state) {
  Table<Board> t(games::maubinh::RegisterMauBinhTemplates, MauBinhJoin());
  for (auto _ : state) t.tw.StepFrames(1);
}
BENCHMARK_TEMPLATE(BM_MauBinhFrame, games::maubinh::BanChoi_MauBinh)
    ->Name("BM_MauBinhTableFrame")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MauBinhFrame, games::maubinh::BanChoi_MauBinh_ChiAt)
    ->Name("BM_MauBinhChiAtTableFrame")
    ->Unit(benchmark::kMicrosecond);

void BM_MauBinhSwap(benchmark::State& state) {
  Table<games::maubinh::BanChoi_MauBinh> t(games::maubinh::RegisterMauBinhTemplates,
                                           MauBinhJoin());
  auto& panel = *t.board->_arrangeObj;
  for (auto _ : state) {
    auto* a = panel._cardGroupItems[1][0]->object().GetComponent<games::maubinh::LaBaiKeoTha>();
    auto* b = panel._cardGroupItems[2][0]->object().GetComponent<games::maubinh::LaBaiKeoTha>();
    a->ViTriTruocKeo = a->object().local_position();
    a->Tha(&b->object());
  }
}
BENCHMARK(BM_MauBinhSwap)->Unit(benchmark::kMicrosecond);

}  // namespace
