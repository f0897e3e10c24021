// One headless frame of every card table in the middle of a hand, each joined by the same join
// reply (four players, the user at the bottom) with its game's own keys on top:
// - Tien Len and Sam: the user's hand (13 and 10 cards) face up, the others under their badges,
//   a running turn timer, a money effect on a seat and the fades of covered plays in flight;
//   every 20 frames another seat lays a play again (outside the timing), so that there are
//   always board cards moving and fading. At Sam the declaration window's clock runs too.
// - Phom: the seats' 26-card pools, the user's nine-card hand, discards on every seat, another
//   player's meld; BM_PhomTurn times one discard by another player run to its end.
// - Chan: four seats with their 140 pooled widgets, the user's 19-card fan dealt through the
//   dealer draw, discard rows on every seat and a turn timer; every 20 frames another player
//   draws or discards (outside the timing) and every 90 the hand fans out again, so the fan's
//   tweens and the rows' moves keep running. BM_ChanEndFrame times the frames of a won hand's
//   end during its money flights; BM_ChanVerdictFrame those just after a call's verdict (panel,
//   special animation, chained voices).
// - Mau Binh and Mau Binh ChiAt: the user's hand open in the arranging panel, the others face
//   down, the arranging clock; BM_MauBinhSwap times one card swap in the panel.
// - Oan Tu Ti: five seats with their stake panels mid-reveal (hands, result effects and floating
//   amounts), the counters, the table clock and the stake slider open and recomputed each frame;
//   the reveal starts again every 240 frames (outside the timing).
// - Lieng: a 9-seat table just after a hand start, the four players' ante chips dropping into
//   their stacks; every 20 frames the hand starts again (outside the timing), so that there are
//   always chips in flight.
// - Poker: a 9-seat table mid-hand: the blinds' chips, the pot, the flop just dealt in, the user's
//   turn timer and the raise slider open and recomputed each frame; every 90 frames the round
//   opens again with the board dealt anew (outside the timing).
// - Xoc Dia and its house-banker kind: nine seats mid-pay-out, 300 pooled chips on the six
//   piles with 40 always in flight, a refund of the odd pile in flight, the clock and the money
//   effects of the settlement.
// - The lucky wheel over the lobby scene: BM_LuckyWheelLobbyFrame times a lobby frame with the
//   wheel turning and, once it stops, its prize sequence (highlight, coins, rising text, balance
//   count); a new spin every 9 s (outside the timing) keeps both in every run.
// - Tai Xiu over the lobby scene: BM_TaiXiuLobbyFrame times a lobby frame with the dice panel in
//   its result sequence while both piles (50 chips a side, 100 in all) fly to the winners; every
//   25 frames a new round throws its chips and plays up to that flight again (outside the timing).
// - Bau Cua: a nine-seat table with 50 chips on each of its seven spots (350): BM_BauCuaPayOutFrame
//   times frames of the opening's sequence as the winners take their chips (300 of them in flight,
//   from 4.0 s on), BM_BauCuaResetFrame frames while a take-back flies all 350 back to a seat; each
//   is set up again every 24 frames (outside the timing).
// - Baccarat: a six-seat table with 30 chips on each of its five spots and six cards dealt:
//   BM_BaccaratResultFrame times frames of the result sequence from 4.0 s on, while Banker and
//   BankerPair go to their winners with the chips the dealer paid from Player and PlayerPair and
//   Tie goes back to its bettors (all five pools in flight, 150 chips); set up again every 24
//   frames (outside the timing).
#include <benchmark/benchmark.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/app_context.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "games/bettables/baccarat_board.h"
#include "games/bettables/bau_cua_board.h"
#include "games/bettables/game_xoc_dia.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/maubinh/ban_choi_mau_binh.h"
#include "games/mini/game_oan_tu_ti.h"
#include "games/mini/game_vqmm.h"
#include "games/phom/ban_choi_phom.h"
#include "games/poker/ban_choi_lieng.h"
#include "games/poker/ban_choi_poker.h"
#include "games/poker/ban_choi_xi_to.h"
#include "games/poker/poker_templates.h"
#include "games/tienlen/ban_choi_sam.h"
#include "games/tienlen/ban_choi_tlmn.h"
#include "games/xidach/ban_choi_ken_xi_dach.h"
#include "lobby/shell/lobby_setup.h"
#include "lobby/taixiu/panel_game_tai_xiu.h"
#include "net/command_codes.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/dispatch/parser_data_recive.h"
#include "platform/engine/log.h"
#include "platform/engine/test_world.h"
#include "platform/engine/world.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/input.h"
#include "table/card/item_la_bai_layout.h"
#include "table/chips/chip_prefabs_layout.h"
#include "table/effects/hieu_ung_tra_tien.h"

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

// Seats `uids` in the join in order, each with 100000 gold and ready.
void SeatPeople(ParameterTable& join, const std::vector<int32_t>& uids) {
  const size_t n = uids.size();
  join.Set(6, static_cast<int32_t>(n));
  join.Set(8, uids);
  join.Set(9, std::vector<std::string>(n, "P"));
  join.Set(10, std::vector<std::string>(n, "1"));
  join.Set(11, std::vector<int64_t>(n, 100000));
  join.Set(12, std::vector<uint8_t>(n, 1));
  std::vector<int32_t> places(n);
  for (size_t i = 0; i < n; ++i) places[i] = static_cast<int32_t>(i);
  join.Set(13, places);
  join.Set(14, std::vector<int32_t>(n, 0));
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

// --- Chan ---

ParameterTable ChanEvent(std::initializer_list<std::pair<uint8_t, platform::messaging::Value>> kv) {
  ParameterTable p;
  for (const auto& [k, v] : kv) p.Set(k, v);
  return p;
}

void BM_ChanTableFrame(benchmark::State& state) {
  using games::chan::BanChoiChanMoi;
  Table<BanChoiChanMoi> t(games::chan::RegisterChanTemplates, Join(false));
  BanChoiChanMoi* board = t.board;
  board->Event_StartGame(
      {200, ChanEvent({{1, kUids}, {3, kUser}, {4, int32_t{15}}, {5, std::string("2-1")}})});
  t.tw.Step(1.2);
  std::string hand;
  for (int i = 0; i < 19; ++i) hand += (i ? "," : "") + std::to_string(i % 9) + "-" +
                                       std::to_string(i % 3);
  board->BatDauChoiChan({200, ChanEvent({{8, kUids},
                                         {34, int32_t{20}},
                                         {41, int32_t{2001}},
                                         {42, uint8_t{2}},
                                         {43, int32_t{23}},
                                         {62, std::string("")},
                                         {63, hand}})});
  t.tw.Step(3);
  int step = 0;
  auto turn = [&] {
    const int32_t who = kUids[1 + static_cast<size_t>(step % 3)];
    const int32_t next = kUids[1 + static_cast<size_t>((step + 1) % 3)];
    if (auto* seat = board->Ghe(who); seat && seat->CardsUsedCount > 30) seat->BatDauVanMoi();
    const std::string card = std::to_string(step % 9) + "-" + std::to_string(step % 3);
    if (step % 2 == 0) {
      board->MoNoc({200, ChanEvent({{35, who}, {45, card}, {43, int32_t{20}}, {44, int32_t{0}},
                                    {34, int32_t{20}}, {62, std::string("")}})});
    } else {
      board->Event_DanhBai({200, ChanEvent({{35, who}, {46, next}, {47, card}, {44, int32_t{0}},
                                            {34, int32_t{20}}, {62, std::string("")}})});
    }
    ++step;
  };
  for (int i = 0; i < 12; ++i) turn();
  t.tw.Step(1);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    if (frame % 20 == 0 || frame % 90 == 0) {
      state.PauseTiming();
      if (frame % 20 == 0) turn();
      if (frame % 90 == 0) board->GheMinh()->XepBai(1);
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
  state.counters["hand"] = static_cast<double>(board->GheMinh()->ListLaBaiTay.size());
}
BENCHMARK(BM_ChanTableFrame)->Unit(benchmark::kMicrosecond);

// The Chan table during the end of a won hand: one winner, three losers, the money flights, the
// seat marks and the table's lose effect in flight; every 240 frames the end starts again and is
// stepped to its flights (outside the timing).
void BM_ChanEndFrame(benchmark::State& state) {
  using games::chan::BanChoiChanMoi;
  Table<BanChoiChanMoi> t(games::chan::RegisterChanTemplates, Join(false));
  BanChoiChanMoi* board = t.board;
  auto end = [&] {
    board->BatDauKetThucVan(board->EndGameChan({-3000, 9000, -3000, -3000},
                                               {kUids[0], kUids[1], kUids[2], kUids[3]},
                                               {97000, 259000, 177000, 87000}));
    t.tw.Step(7.05);
  };
  end();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 240 == 0) {
      state.PauseTiming();
      end();
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
}
BENCHMARK(BM_ChanEndFrame)->Unit(benchmark::kMicrosecond);

// The Chan table just after a verdict: the calling panel with the winner's cards and the verdict
// texts, a special cuoc's animation and a chain of three voices; every 120 frames the calling
// phase and the verdict come again (outside the timing).
void BM_ChanVerdictFrame(benchmark::State& state) {
  using games::chan::BanChoiChanMoi;
  Table<BanChoiChanMoi> t(games::chan::RegisterChanTemplates, Join(false));
  BanChoiChanMoi* board = t.board;
  auto verdict = [&] {
    board->ChoXuongCuoc({200, ChanEvent({{35, kUids[1]},
                                         {62, std::string("")},
                                         {34, int32_t{30}},
                                         {51, std::string("7-0,7-0,1-1,1-1")},
                                         {52, std::string("2-2,2-2")},
                                         {53, std::string("4-2,4-2")}})});
    board->NCXuongCuoc({200, ChanEvent({{54, int32_t{0}},
                                        {56, std::string("18,1-16,2-9,3")},
                                        {57, kUids[1]},
                                        {55, int32_t{12}},
                                        {26, int64_t{4200}},
                                        {79, int32_t{1}}})});
  };
  verdict();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 120 == 0) {
      state.PauseTiming();
      verdict();
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
}
BENCHMARK(BM_ChanVerdictFrame)->Unit(benchmark::kMicrosecond);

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

// --- Oan Tu Ti ---

void BM_OanTuTiTableFrame(benchmark::State& state) {
  const std::vector<int32_t> uids{kUser, 2001, 2002, 2003, 2004};
  ParameterTable join = Join(false);
  join.Set(5, uint8_t{29});
  SeatPeople(join, uids);
  join.Set(23, int32_t{10});
  join.Set(31, std::string(R"([{"SoNguoi":3,"SoLanAn":2},{"SoNguoi":5,"SoLanAn":4}])"));
  join.Set(33, false);
  Table<games::mini::Game_OanTuTi> t(games::mini::RegisterOanTuTiTemplates, join);
  auto& board = *t.board;
  ParameterTable start;
  start.Set(1, uids);
  start.Set(2, int32_t{600});
  start.Set(3, std::vector<int64_t>{5000, 2000, 3000, 8000, 1000});
  start.Set(4, std::vector<int64_t>(5, 100000));
  ParameterTable results;
  results.Set(1, uids);
  results.Set(2, std::vector<uint8_t>{2, 1, 3, 2, 1});
  results.Set(3, std::vector<uint8_t>{0, 3, 1, 2, 3});
  auto reveal = [&] {
    board.Respon_TinhKetQuaVanChoi(OperationResponse{200, 0, "", results});
    board.BatDauDemNguoc(600, "", true);
    board.clickBtnCuoc();
    board.BetSlider->set_value(0.5f);
  };
  board.Event_StartGame(EventData{200, start});
  reveal();
  t.tw.Step(1.5);  // into the second match-up
  if (board.CacGhe().size() != 5 || !board.BetSlider->object().active_self() ||
      !board.clicked || board.SoTienDatCuoc <= 0 || board.TraKetQuaDangChay.empty() ||
      !board.TraKetQuaDangChay.back().running()) {
    state.SkipWithError("the Oan Tu Ti table is not mid-reveal with its slider open");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 240 == 0) {
      state.PauseTiming();
      reveal();
      t.tw.Step(1.5);
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
}
BENCHMARK(BM_OanTuTiTableFrame)->Unit(benchmark::kMicrosecond);

// --- Lieng ---

void BM_LiengTableFrame(benchmark::State& state) {
  ParameterTable join = Join(false);
  join.Set(6, int32_t{9});
  Table<games::poker::BanChoi_Lieng> t(
      [](platform::engine::Resources& r) {
        games::poker::RegisterPokerTemplates(r);
        table::RegisterChipPrefabTemplates(r);
      },
      join);
  ParameterTable start;
  start.Set(1, kUids);
  start.Set(2, std::vector<int64_t>{100000, 100000, 100000, 100000});
  start.Set(3, int64_t{1750});
  t.board->Event_StartGame({200, start});
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 20 == 0) {
      state.PauseTiming();
      t.board->Event_StartGame({200, start});
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
  state.counters["chips"] = static_cast<double>(t.board->ListChipCuoc->children().size());
}
BENCHMARK(BM_LiengTableFrame)->Unit(benchmark::kMicrosecond);

// --- Poker ---

// A 9-seat Poker table with every seat taken, mid-hand: chip stacks before each seat, three pots,
// the flop flipping in again every 90 frames, the user's turn timer running and the slider open.
void BM_PokerHandFrame(benchmark::State& state) {
  const std::vector<int32_t> uids{kUser, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008};
  ParameterTable join = Join(false);
  SeatPeople(join, uids);
  Table<games::poker::BanChoi_Poker> t(
      [](platform::engine::Resources& r) {
        games::poker::RegisterPokerTemplates(r);
        table::RegisterChipPrefabTemplates(r);
        if (!r.HasTemplate("CardItem")) table::RegisterCardItemTemplate(r);
      },
      join);
  ParameterTable start;
  start.Set(1, uids);
  start.Set(2, std::vector<int64_t>(9, 100000));
  t.board->Event_StartGame({200, start});
  t.board->Bet = 100;
  ParameterTable deal;
  deal.Set(0, int32_t{48});
  deal.Set(1, int32_t{5});
  deal.Set(2, std::vector<int32_t>{12, 25});
  deal.Set(3, int32_t{2001});
  deal.Set(4, int32_t{2003});
  deal.Set(5, int32_t{2002});
  deal.Set(6, kUser);
  deal.Set(7, int32_t{15});
  deal.Set(8, int64_t{200});
  deal.Set(16, std::vector<int32_t>{2, 3});
  deal.Set(18, uids);
  t.board->DatCuocResponse(OperationResponse{200, 0, "", deal});
  t.tw.Step(2);
  ParameterTable round;
  round.Set(0, int32_t{20});
  round.Set(1, int32_t{2});
  round.Set(6, kUser);
  round.Set(7, int32_t{15});
  round.Set(10, int32_t{2003});
  round.Set(11, int64_t{99800});
  round.Set(13, int64_t{200});
  round.Set(15, std::vector<int32_t>{3, 17, 30, -1, -1});
  round.Set(16, std::vector<int32_t>{1, 3});
  round.Set(17, std::vector<int64_t>{1800, 600, 200});
  auto open_round = [&] {
    t.board->MangBaiTrenBan.fill(-1);
    for (int32_t seat = 0; seat < 9; ++seat) t.board->DatChipGhe(seat, 200);
    t.board->Event_BatDauVongChoiMoi({200, round});
    t.tw.Step(2);
    t.board->clickBtnCuoc();
    if (t.board->BetSlider) t.board->BetSlider->set_value(0.4f);
  };
  open_round();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 90 == 0) {
      state.PauseTiming();
      open_round();
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
  state.counters["chips"] = static_cast<double>(t.board->ListChipCuoc->children().size());
  state.counters["seats"] = static_cast<double>(t.board->CacGhe().size());
}
BENCHMARK(BM_PokerHandFrame)->Unit(benchmark::kMicrosecond);

// A Xi To table of five mid-hand: every seat holding four cards and its fifth in flight (the
// extra-card round again every 60 frames), the table clock and the choice clock running.
void BM_XiToHandFrame(benchmark::State& state) {
  const std::vector<int32_t> uids{kUser, 2001, 2002, 2003, 2004};
  ParameterTable join = Join(false);
  SeatPeople(join, uids);
  Table<games::poker::BanChoi_XiTo> t(
      [](platform::engine::Resources& r) {
        games::poker::RegisterPokerTemplates(r);
        table::RegisterChipPrefabTemplates(r);
      },
      join);
  ParameterTable start;
  start.Set(1, uids);
  start.Set(2, std::vector<int64_t>(5, 100000));
  start.Set(3, int64_t{100});
  t.board->Event_StartGame({200, start});
  t.board->Bet = 100;
  ParameterTable deal;
  deal.Set(0, int32_t{48});
  deal.Set(1, int32_t{5});
  deal.Set(2, std::vector<int32_t>{12, 25});
  deal.Set(14, uids);
  deal.Set(16, int32_t{10});
  t.board->DatCuocResponse(OperationResponse{200, 0, "", deal});
  t.tw.Step(2.5);
  ParameterTable reveal;
  reveal.Set(2, uids);
  reveal.Set(3, std::vector<int32_t>{25, 7, 8, 9, 10});
  reveal.Set(4, std::vector<int32_t>{1, 3});
  reveal.Set(6, int32_t{15});
  reveal.Set(7, int32_t{2001});
  t.board->TayBaiXiTo(EventData{200, reveal});
  ParameterTable round;
  round.Set(1, int32_t{1});
  round.Set(3, int32_t{2001});
  round.Set(4, int32_t{15});
  round.Set(12, std::vector<int32_t>{1, 3});
  round.Set(13, std::vector<int64_t>{500});
  round.Set(14, uids);
  round.Set(15, std::vector<int32_t>{30, 31, 32, 33, 34});
  const std::vector<int32_t> four{12, 25, 14, 15};
  auto open_round = [&] {
    for (int32_t uid : uids) {
      if (auto* seat = t.board->GheXiTo(uid)) seat->ThietLapBai(four);
    }
    t.board->Event_BatDauVongChoiMoi({200, round});
    t.board->ChayDongHoTayBai(10);
  };
  open_round();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 60 == 0) {
      state.PauseTiming();
      open_round();
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
  size_t cards = 0;
  for (auto* seat : t.board->CacGhe()) cards += seat->ListCards.size();
  state.counters["cards"] = static_cast<double>(cards);
}
BENCHMARK(BM_XiToHandFrame)->Unit(benchmark::kMicrosecond);

void BM_LuckyWheelLobbyFrame(benchmark::State& state) {
  core::ScopedAppContext context;
  platform::engine::TestWorld tw;
  platform::SetLogSink([](const platform::LogLine&) {});
  net::DispatchTargets::Current().loaded_scene = [] { return std::string("Scene_Main"); };
  core::UserInfor::getInst().Uid = kUser;
  core::UserInfor::getInst().SoTien = 100000;
  lobby::RegisterLobbyTemplates(tw->resources());
  games::mini::RegisterVQMMTemplates(tw->resources());
  tw->set_scene_load_frames(1);
  tw->LoadSceneAsync("Scene_Main");
  tw.StepFrames(3);
  auto reply = [](int32_t tag, ParameterTable p) {
    p.Set(0, tag);
    net::Parser_DataRecive::parse(OperationResponse{200, 0, "", std::move(p)});
  };
  ParameterTable enter;
  enter.Set(1, uint8_t{10});
  enter.Set(4, int32_t{1000000});
  reply(static_cast<int32_t>(net::HanhDong::VaoMiniGame), std::move(enter));
  int32_t slot = 0;
  auto spin = [&] {
    ParameterTable p;
    p.Set(1, uint8_t{0});
    p.Set(2, slot);
    p.Set(3, int64_t{1});
    reply(static_cast<int32_t>(net::HanhDong::QuayVQMM), std::move(p));
    slot = (slot + 5) % games::mini::Game_VQMM::kSoO;
  };
  spin();
  tw.StepFrames(1);
  auto* wheel = tw->Find("Scene_Main/Camera/VQMM_Game");
  auto* game = wheel ? wheel->GetComponent<games::mini::Game_VQMM>() : nullptr;
  if (!game || !game->DangQuay) {
    state.SkipWithError("the wheel did not open and turn");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 540 == 0) {  // the turn (6 s) and the prize (3.5 s) both shown in each run
      state.PauseTiming();
      spin();
      state.ResumeTiming();
    }
    tw.StepFrames(1);
  }
}
BENCHMARK(BM_LuckyWheelLobbyFrame)->Unit(benchmark::kMicrosecond);

void BM_TaiXiuLobbyFrame(benchmark::State& state) {
  core::ScopedAppContext context;
  platform::engine::TestWorld tw;
  platform::SetLogSink([](const platform::LogLine&) {});
  net::DispatchTargets::Current().loaded_scene = [] { return std::string("Scene_Main"); };
  core::UserInfor::getInst().Uid = kUser;
  core::UserInfor::getInst().SoTien = 100000;
  lobby::RegisterLobbyTemplates(tw->resources());
  lobby::RegisterTaiXiuTemplates(tw->resources());
  tw->set_scene_load_frames(1);
  tw->LoadSceneAsync("Scene_Main");
  tw.StepFrames(3);
  ParameterTable open;
  open.Set(0, static_cast<int32_t>(net::HanhDong::MoTaiXiu));
  open.Set(6, int32_t{30});
  open.Set(11, std::vector<uint8_t>(20, 1));
  net::Parser_DataRecive::parse(OperationResponse{200, 0, "", std::move(open)});
  auto event = [](net::HanhDong tag, ParameterTable p) {
    p.Set(0, static_cast<int32_t>(tag));
    net::Parser_DataRecive::parse(EventData{200, std::move(p)});
  };
  auto round = [&] {
    tw.Step(0.6);  // the last flight lands first, so that no old move hides a chip thrown anew
    ParameterTable start;
    start.Set(1, int32_t{15});
    start.Set(2, int64_t{1});
    event(net::HanhDong::DemNguocDatCuocTaiXiu, std::move(start));
    for (int64_t i = 1; i <= 100; ++i) {
      ParameterTable bet;
      bet.Set(2, static_cast<uint8_t>(i % 2 + 1));
      bet.Set(4, i * 1000);
      bet.Set(5, int32_t{1});
      bet.Set(6, int32_t{2001});
      event(net::HanhDong::DatCuocTaiXiuMoi, std::move(bet));
    }
    ParameterTable end;
    end.Set(1, std::vector<int32_t>{6, 5, 4});
    end.Set(2, uint8_t{1});
    end.Set(3, int32_t{15});
    event(net::HanhDong::KetThucDatCuocTaiXiu, std::move(end));
    // Past the shake, the bowl, the losing pile and the banker's payout: both piles, 100 chips,
    // now fly to the winners.
    tw.Step(8.55);
  };
  round();
  auto* panel = tw->Find("Scene_Main/Camera/Panel_GameTaiXiu");
  auto* game = panel ? panel->GetComponent<lobby::Panel_GameTaiXiu>() : nullptr;
  auto flying = [&] {
    int n = 0;
    for (const auto* chips : {&game->ChipTai, &game->ChipXiu}) {
      for (const auto& chip : chips->DanhSach) n += chip && chip->active_self() ? 1 : 0;
    }
    return n;
  };
  if (!game || !game->dang_chay_ket_qua() || flying() != 100) {
    state.SkipWithError("the dice panel did not open and play its result");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 25 == 0) {  // the 0.5 s flight: every timed frame has the 100 chips moving
      state.PauseTiming();
      round();
      state.ResumeTiming();
    }
    tw.StepFrames(1);
  }
  state.counters["chips"] = flying();
}
BENCHMARK(BM_TaiXiuLobbyFrame)->Unit(benchmark::kMicrosecond);

// --- Ba Cay and Bai Cao ---

// A nine-seat table of nine players, 2009 banks; the result of a round whose losers' stacks fly
// to the banker while the banker pays the winners, every seat's money change in flight. The
// result is sent again every 90 frames (1.5 s), so the frames stay mid-pay-out. At Ba Cay two
// kitty payments (the user's and another player's) fly their chips in as well.
template <core::EnumGameId kGame>
void BM_BaCayFrame(benchmark::State& state) {
  std::vector<int32_t> uids{kUser};
  for (int32_t i = 1; i < 9; ++i) uids.push_back(2000 + i);
  ParameterTable join = Join(false);
  join.Set(5, static_cast<uint8_t>(kGame));
  SeatPeople(join, uids);
  join.Set(15, int32_t{2008});
  join.Set(29, int32_t{10});
  core::LopLuuTruChung::getInst().GameIDCurrent = kGame;
  Table<bacay::BanChoi_BaCay_BaiCao> t(
      [](platform::engine::Resources& r) {
        bacay::RegisterBaCayTemplates(r);
        table::RegisterChipPrefabTemplates(r);
      },
      join);
  ParameterTable start;
  start.Set(1, uids);
  start.Set(2, int32_t{2008});
  start.Set(3, int32_t{15});
  start.Set(4, std::vector<int64_t>(9, 250000000));
  start.Set(5, std::vector<int64_t>(9, 90000));
  ParameterTable result;
  result.Set(11, int32_t{2008});
  result.Set(12, std::vector<int32_t>{2001, 2002, 2003, 2004});
  result.Set(13, std::vector<int32_t>{kUser, 2005, 2006, 2007});
  result.Set(14, uids);
  result.Set(16, int32_t{-1});
  result.Set(19, std::string(R"({"LaBaiNguoiChoi":[[0,1,2],[3,4,5],[6,7,8],[9,10,11],[12,13,14],[15,16,17],[18,19,20],[21,22,23],[24,25,26]]})"));
  result.Set(20, std::vector<int32_t>{9, 1, 2, 3, 4, 8, 7, 6, 5});
  result.Set(21, std::vector<int64_t>(9, 100000));
  result.Set(22, std::vector<int64_t>(4, 110000));
  result.Set(23, std::vector<int64_t>(4, 10000));
  result.Set(25, int64_t{-20000});
  result.Set(30, std::vector<int32_t>(9, 1));
  result.Set(32, std::vector<uint8_t>{13, 1, 2, 3, 4, 9, 10, 11, 0});
  result.Set(33, true);
  result.Set(27, std::vector<int32_t>{2008});
  result.Set(28, std::vector<int64_t>{0});
  ParameterTable kitty;
  kitty.Set(2, int64_t{5000});
  kitty.Set(4, int64_t{95000});
  auto round = [&] {
    t.board->Event_StartGame({200, start});
    t.tw.StepFrames(60);
    t.board->Event_TinhKetQuaVanChoi({200, result});
    t.tw.StepFrames(150);  // into the losers' and the banker's flights
    if (kGame == core::EnumGameId::GBaCay) {
      for (const int32_t payer : {kUser, int32_t{2005}}) {
        kitty.Set(1, payer);
        t.board->GopGaChungEvent({200, kitty});
      }
    }
  };
  round();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 90 == 0) {
      state.PauseTiming();
      round();
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
  state.counters["chips"] = static_cast<double>(t.board->ListChipCuoc->children().size());
}
BENCHMARK_TEMPLATE(BM_BaCayFrame, core::EnumGameId::GBaCay)
    ->Name("BM_BaCayTableFrame")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BaCayFrame, core::EnumGameId::GBaiCao)
    ->Name("BM_BaiCaoTableFrame")
    ->Unit(benchmark::kMicrosecond);

// --- Xoc Dia ---

// Nine players at a Xoc Dia table of either kind (the shared join with nine seats and the dice
// tables' keys on top), the house banking while betting runs.
ParameterTable XocDiaJoin(core::EnumGameId game) {
  ParameterTable p = Join(false);
  std::vector<int32_t> ids{kUser};
  for (int32_t i = 1; i < 9; ++i) ids.push_back(2000 + i);
  p.Set(4, uint8_t{2});
  p.Set(5, static_cast<uint8_t>(game));
  p.Set(6, int32_t{9});
  p.Set(8, ids);
  p.Set(9, std::vector<std::string>(9, "P"));
  p.Set(10, std::vector<std::string>(9, "2"));
  p.Set(11, std::vector<int64_t>(9, 100000));
  p.Set(12, std::vector<uint8_t>(9, 1));
  p.Set(13, std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8});
  p.Set(14, std::vector<int32_t>(9, 0));
  p.Set(23, int32_t{9});
  p.Set(29, int32_t{1000000});
  p.Set(30, int32_t{-1});
  return p;
}

// A bet of `uid` on `spot`: a chip flying from the seat to the pile.
EventData XocDiaBet(int32_t uid, uint8_t spot) {
  ParameterTable p;
  p.Set(34, uid);
  p.Set(24, spot);
  p.Set(35, int64_t{1000});
  p.Set(38, int64_t{50000});
  p.Set(40, int64_t{90000});
  return {200, std::move(p)};
}

// The opening: even and a side spot win; every seat is settled (money effects on all nine).
EventData XocDiaOpening() {
  ParameterTable p;
  std::vector<int32_t> ids{kUser};
  for (int32_t i = 1; i < 9; ++i) ids.push_back(2000 + i);
  p.Set(25, std::vector<int32_t>{1, 1, 0, 0});
  p.Set(44, std::vector<uint8_t>{4, 6});
  p.Set(30, int32_t{-1});
  p.Set(8, ids);
  p.Set(11, std::vector<int64_t>(9, 101000));
  p.Set(45, std::vector<int64_t>{1000, -1000, 2000, -2000, 3000, -3000, 4000, -4000, 5000});
  p.Set(52, std::string(R"([{"CuaKq":4,"IdNguoiTraCua":-1,"DsIdThangCua":[1001,2001,2002,2003]},)"
                        R"({"CuaKq":6,"IdNguoiTraCua":-1,"DsIdThangCua":[2004,2005]}])"));
  p.Set(54, int32_t{-1});
  return {200, std::move(p)};
}

// The odd side's stakes given back to eight bettors (the covering turn's refund).
EventData XocDiaRefund() {
  ParameterTable p;
  std::vector<int32_t> ids;
  for (int32_t i = 1; i < 9; ++i) ids.push_back(2000 + i);
  p.Set(31, uint8_t{5});
  p.Set(8, ids);
  p.Set(41, std::vector<int64_t>(8, 1000));
  p.Set(11, std::vector<int64_t>(8, 100000));
  return {200, std::move(p)};
}

// One frame of a Xoc Dia table mid-pay-out: nine seats, 300 chips on the six piles, 40 of them
// in flight (every 18 frames, outside the timing, 40 more bets land, reusing the pooled chips),
// the clock running and the pay-out routine with its money effects; the piles are refilled and
// the bowl opened again every 480 frames, and every 120 frames the odd pile is refunded to eight
// bettors, its chips and green amounts in flight (both outside the timing).
template <class Board, core::EnumGameId kGame>
void BM_XocDiaPayoutFrame(benchmark::State& state) {
  Table<Board> t(
      [](platform::engine::Resources& r) {
        games::bettables::RegisterXocDiaTemplates(r);
        table::RegisterChipPrefabTemplates(r);
      },
      XocDiaJoin(kGame));
  Board* board = t.board;
  auto fill = [&] {
    // 100 on each big spot and 25 on each side spot.
    for (int k = 0; k < 300; ++k) {
      const auto spot = static_cast<uint8_t>(k < 200 ? 4 + k % 2 : 6 + k % 4);
      board->DatCuaXocDia(XocDiaBet(2001 + k % 8, spot));
    }
    t.tw.Step(0.5);
    board->MoBat(XocDiaOpening());
  };
  fill();
  t.tw.Step(2.5);  // collected and paid: the pay-out is laid and settles next
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    if (frame % 480 == 0) {
      state.PauseTiming();
      fill();
      state.ResumeTiming();
    } else if (frame % 120 == 60) {
      state.PauseTiming();
      board->BanCua(XocDiaRefund());
      state.ResumeTiming();
    } else if (frame % 18 == 0) {
      state.PauseTiming();
      for (int k = 0; k < 40; ++k) {
        board->DatCuaXocDia(XocDiaBet(2001 + k % 8, static_cast<uint8_t>(4 + k % 6)));
      }
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
  state.counters["chips"] = static_cast<double>(board->ListChipCuoc->children().size());
}
BENCHMARK_TEMPLATE(BM_XocDiaPayoutFrame, games::bettables::Game_XocDia, core::EnumGameId::GXocDia)
    ->Name("BM_XocDiaPayoutFrame")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_XocDiaPayoutFrame, games::bettables::Game_XocDiaKen,
                   core::EnumGameId::GKenXocDia)
    ->Name("BM_XocDiaKenPayoutFrame")
    ->Unit(benchmark::kMicrosecond);


// --- Bau Cua ---

template <bool kReset>
void BM_BauCuaFrame(benchmark::State& state) {
  using games::bettables::BauCuaBoardController;
  std::vector<int32_t> uids{kUser};
  for (int32_t i = 1; i < 9; ++i) uids.push_back(2000 + i);
  ParameterTable join = Join(false);
  join.Set(5, static_cast<uint8_t>(core::EnumGameId::GBauCua));
  SeatPeople(join, uids);
  join.Set(23, int32_t{9});
  join.Set(30, int32_t{-1});
  core::LopLuuTruChung::getInst().GameIDCurrent = core::EnumGameId::GBauCua;
  Table<BauCuaBoardController> t(
      [](platform::engine::Resources& r) {
        games::bettables::RegisterBauCuaTemplates(r);
        table::RegisterChipPrefabTemplates(r);
      },
      join);
  BauCuaBoardController* board = t.board;
  auto bet = [&](int32_t who, uint8_t spot) {
    ParameterTable p;
    p.Set(31, who);
    p.Set(24, spot);
    p.Set(32, int64_t{1000});
    p.Set(35, int64_t{50000});
    p.Set(37, int64_t{90000});
    board->DatCuaXocDia(EventData{200, p});
  };
  ParameterTable opening;
  opening.Set(25, std::vector<int32_t>{14, 15, 13});
  opening.Set(41, std::vector<uint8_t>{14, 15, 13});
  opening.Set(30, int32_t{-1});
  opening.Set(8, uids);
  opening.Set(11, std::vector<int64_t>(9, 100000));
  opening.Set(42, std::vector<int64_t>(9, 1000));
  opening.Set(54, std::string(R"([{"CuaKq":14,"DsIdThangCua":[2001,2002,2003]},)"
                              R"({"CuaKq":15,"DsIdThangCua":[2004,2005]},{"CuaKq":13,"DsIdThangCua":[1001,2006,2007,2008]}])"));
  opening.Set(50, std::vector<int32_t>{1, 2, 3, 4, 5, 6});
  opening.Set(51, std::vector<int32_t>{14, 15, 13});
  ParameterTable reset;
  reset.Set(31, int32_t{2004});
  reset.Set(44, std::vector<uint8_t>{12, 13, 14, 15, 16, 17, 19});
  reset.Set(33, std::vector<int64_t>(7, 0));
  reset.Set(34, std::vector<int64_t>(7, 50000));
  reset.Set(37, int64_t{100000});
  auto setup = [&] {
    board->ResetBatDauCuoc();
    t.tw.StepFrames(2);
    for (uint8_t spot : {12, 13, 14, 15, 16, 17, 19}) {
      for (int i = 0; i < 50; ++i) bet(uids[static_cast<size_t>(i % 9)], spot);
    }
    t.tw.Step(0.5);  // every chip at rest on its spot
    if (kReset) {
      board->DatLaiCuoc(EventData{200, reset});
    } else {
      board->MoBat(EventData{200, opening});
      t.tw.Step(4.0);  // the winners take their shares
    }
  };
  auto shown = [&] {
    int n = 0;
    for (platform::engine::Object* chip : board->ListChipCuoc->children()) n += chip->active_self();
    return n;
  };
  setup();
  state.counters["in_flight"] = shown();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 24 == 0) {
      state.PauseTiming();
      setup();
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
  state.counters["chips"] = static_cast<double>(board->ListChipCuoc->children().size());
}
BENCHMARK_TEMPLATE(BM_BauCuaFrame, false)->Name("BM_BauCuaPayOutFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BauCuaFrame, true)->Name("BM_BauCuaResetFrame")->Unit(benchmark::kMicrosecond);

// --- Baccarat ---

void BM_BaccaratResultFrame(benchmark::State& state) {
  using games::bettables::Game_Baccarat;
  std::vector<int32_t> uids{kUser};
  for (int32_t i = 1; i < 6; ++i) uids.push_back(2000 + i);
  ParameterTable join = Join(true);
  join.Set(5, static_cast<uint8_t>(core::EnumGameId::GBaccarat));
  SeatPeople(join, uids);
  join.Set(23, std::vector<uint8_t>(48, 0));
  join.Set(33, uint8_t{1});
  core::LopLuuTruChung::getInst().GameIDCurrent = core::EnumGameId::GBaccarat;
  Table<Game_Baccarat> t(
      [](platform::engine::Resources& r) {
        games::bettables::RegisterBaccaratTemplates(r);
        table::RegisterChipPrefabTemplates(r);
      },
      join);
  Game_Baccarat* board = t.board;
  auto bet = [&](int32_t who, uint8_t spot) {
    ParameterTable p;
    p.Set(4, who);
    p.Set(1, spot);
    p.Set(2, int64_t{1000});
    p.Set(5, int64_t{30000});
    p.Set(6, int64_t{90000});
    board->DatCuaXocDia(EventData{200, p});
  };
  auto deal = [&](std::vector<int32_t> banker, std::vector<int32_t> player) {
    ParameterTable p;
    p.Set(1, std::move(banker));
    p.Set(2, std::move(player));
    p.Set(5, int32_t{8});
    p.Set(6, int32_t{3});
    board->Event_ChiaBai(EventData{200, p});
  };
  ParameterTable end;
  end.Set(3, std::vector<uint8_t>{0, 3});
  end.Set(9, std::vector<uint8_t>{1, 4});
  end.Set(4, uids);
  end.Set(5, std::vector<int64_t>{1000, -1000, 2000, 0, 500, -500});
  end.Set(6, std::vector<int64_t>(6, 100000));
  end.Set(7, std::string(R"([{"CuaKq":0,"DsIdThangCua":[1001,2001,2002]},)"
                         R"({"CuaKq":3,"DsIdThangCua":[2003,2004]}])"));
  end.Set(8, std::string(R"([{"CuaKq":2,"DsIdThangCua":[2005,1001]}])"));
  auto setup = [&] {
    board->LamMoiBanBaccarat();
    board->AnBaiBaccarat();
    t.tw.StepFrames(2);
    for (uint8_t spot = 0; spot < 5; ++spot) {
      for (int i = 0; i < 30; ++i) bet(uids[static_cast<size_t>(i % 6)], spot);
    }
    deal({21, 47}, {0, 4});
    t.tw.Step(1.3);
    deal({9}, {12});
    t.tw.Step(0.5);  // six cards face up, every chip at rest on its spot
    board->KetThucVanDau(EventData{200, end});
    t.tw.Step(4.0);  // the winners and the refunded take their chips
  };
  auto shown = [&] {
    int n = 0;
    for (platform::engine::Object* chip : board->ListChipCuoc->children()) n += chip->active_self();
    return n;
  };
  setup();
  state.counters["in_flight"] = shown();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 24 == 0) {
      state.PauseTiming();
      setup();
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
  state.counters["chips"] = static_cast<double>(board->ListChipCuoc->children().size());
}
BENCHMARK(BM_BaccaratResultFrame)->Unit(benchmark::kMicrosecond);

// --- Xi Dach ---

// A five-seat table of five players, 2004 banks; the round's stakes stand in chips and the banker
// checks the other four, every hand of five cards (25 card widgets) turning, every seat's money
// change floating. The check is sent again every 120 frames (2 s), so the frames stay mid-check.
void BM_XiDachFrame(benchmark::State& state) {
  const std::vector<int32_t> uids{kUser, 2001, 2002, 2003, 2004};
  ParameterTable join = Join(false);
  join.Set(5, static_cast<uint8_t>(core::EnumGameId::GKenXiDach));
  SeatPeople(join, uids);
  join.Set(15, int32_t{2004});
  join.Set(28, int32_t{10});
  core::LopLuuTruChung::getInst().GameIDCurrent = core::EnumGameId::GKenXiDach;
  Table<xidach::BanChoi_KenXiDach> t(
      [](platform::engine::Resources& r) {
        xidach::RegisterXiDachTemplates(r);
        table::RegisterChipPrefabTemplates(r);
      },
      join);
  ParameterTable start;
  start.Set(1, uids);
  start.Set(2, std::vector<int64_t>{1234565, 2345675, 3456785, 4567895, 0});
  start.Set(3, std::vector<int64_t>(5, 90000));
  start.Set(4, int32_t{2004});
  start.Set(5, int32_t{10});
  ParameterTable deal;
  deal.Set(1, uids);
  deal.Set(2, std::vector<int32_t>{0, 4});
  deal.Set(4, int32_t{20});
  deal.Set(15, uids);
  ParameterTable check;
  check.Set(1, std::vector<int32_t>{kUser, 2001, 2002, 2003});
  check.Set(2, std::string(R"({"LaBaiNguoiChoi":[[0,4,8,12,16],[1,5,9,13,17],[2,6,10,14,18],[3,7,11,15,19]]})"));
  check.Set(3, std::vector<uint8_t>{3, 4, 2, 3});
  check.Set(4, std::vector<int32_t>{19, 21, 23, 17});
  check.Set(8, std::vector<int32_t>{0, 0, 1, 2});
  check.Set(9, int32_t{2004});
  check.Set(10, std::vector<int32_t>{20, 24, 28, 32, 36});
  check.Set(11, int32_t{18});
  check.Set(12, uint8_t{3});
  auto round = [&] {
    t.board->Event_StartGame({200, start});
    t.board->Response_ChiaBai({200, 0, "", deal});
    t.tw.StepFrames(60);
    t.board->XetHetXiDach({200, check});
    for (auto* seat : t.board->CacGhe()) {
      seat->HieuUngTien(-25000);
      if (seat->hieuUngTraTien) {
        seat->hieuUngTraTien->object().SetActive(true);
        seat->hieuUngTraTien->RunEffect(25000, seat->object().position(), false);
      }
    }
    t.tw.StepFrames(20);  // the cards turning, the first result on its way
  };
  round();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 120 == 0) {
      state.PauseTiming();
      round();
      state.ResumeTiming();
    }
    t.tw.StepFrames(1);
  }
  state.counters["chips"] = static_cast<double>(t.board->ListChipCuoc->children().size());
  state.counters["cards"] = static_cast<double>(t.board->ListCardsArea->children().size());
}
BENCHMARK(BM_XiDachFrame)->Name("BM_XiDachTableFrame")->Unit(benchmark::kMicrosecond);

}  // namespace
