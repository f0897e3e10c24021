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
//   from 4.0 s on), BM_BauCuaResetFrame frames while a take-back flies all 350 back to a seat,
//   BM_BauCuaDoubleFrame frames after the user and the eight others double their stakes (the
//   user's new chips flying from its seat, nine balances counting); each is set up again every 24
//   frames (outside the timing).
// - Baccarat: a six-seat table with 30 chips on each of its five spots and six cards dealt:
//   BM_BaccaratResultFrame times frames of the result sequence from 4.0 s on, while Banker and
//   BankerPair go to their winners with the chips the dealer paid from Player and PlayerPair and
//   Tie goes back to its bettors (all five pools in flight, 150 chips); set up again every 24
//   frames (outside the timing).
// - Between hands: BM_<Table>IdleFrame times a frame of each table joined while no hand runs (the
//   bet tables with their round settled), 3 s after the join.
// Every table is joined by one JoinReply built up with its game's players and keys.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/app_context.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "games/bettables/baccarat/baccarat_board.h"
#include "games/bettables/baucua/bau_cua_board.h"
#include "games/bettables/xocdia/game_xoc_dia.h"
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

// The join reply every table takes, built up: four players A..D of 1000 gold at server seats
// 0..3, the user first (at the bottom), 2001 owning the table, no game running unless asked;
// Game() names the table's game (and makes it the session's current one when the table is
// made), Players() seats others and Key() adds a game's own keys.
class JoinReply {
 public:
  explicit JoinReply(bool running = false) {
    p_.Set(0, static_cast<int32_t>(net::HanhDong::VaoBan));
    p_.Set(1, int64_t{7});
    p_.Set(2, false);
    p_.Set(3, int32_t{101});
    p_.Set(4, static_cast<uint8_t>(running ? 0 : 1));
    p_.Set(6, int32_t{4});
    p_.Set(7, int64_t{1000});
    p_.Set(8, kUids);
    p_.Set(9, std::vector<std::string>{"A", "B", "C", "D"});
    p_.Set(10, std::vector<std::string>{"1", "2", "3", "4"});
    p_.Set(11, std::vector<int64_t>{1000, 1000, 1000, 1000});
    const uint8_t state = running ? 2 : 1;
    p_.Set(12, std::vector<uint8_t>(4, state));
    p_.Set(13, std::vector<int32_t>{0, 1, 2, 3});
    p_.Set(14, std::vector<int32_t>{0, 0, 0, 0});
    p_.Set(15, int32_t{2001});
    p_.Set(16, int32_t{20});
    p_.Set(22, uint8_t{0});
  }
  JoinReply& Game(core::EnumGameId game) {
    game_ = game;
    p_.Set(5, static_cast<uint8_t>(game));
    return *this;
  }
  // `uids` in order at server seats 0.., each of 100000 gold, ready, at level `level`.
  JoinReply& Players(const std::vector<int32_t>& uids, const std::string& level = "1") {
    const size_t n = uids.size();
    p_.Set(6, static_cast<int32_t>(n));
    p_.Set(8, uids);
    p_.Set(9, std::vector<std::string>(n, "P"));
    p_.Set(10, std::vector<std::string>(n, level));
    p_.Set(11, std::vector<int64_t>(n, 100000));
    p_.Set(12, std::vector<uint8_t>(n, 1));
    std::vector<int32_t> places(n);
    for (size_t i = 0; i < n; ++i) places[i] = static_cast<int32_t>(i);
    p_.Set(13, places);
    p_.Set(14, std::vector<int32_t>(n, 0));
    return *this;
  }
  JoinReply& Key(uint8_t key, platform::messaging::Value value) {
    p_.Set(key, std::move(value));
    return *this;
  }
  JoinReply& Without(uint8_t key) {
    p_.Erase(key);
    return *this;
  }
  const ParameterTable& table() const { return p_; }
  std::optional<core::EnumGameId> game() const { return game_; }

 private:
  ParameterTable p_;
  std::optional<core::EnumGameId> game_;
};

// The user and `others` more players, 2001 up.
std::vector<int32_t> Uids(int32_t others) {
  std::vector<int32_t> uids{kUser};
  for (int32_t i = 1; i <= others; ++i) uids.push_back(2000 + i);
  return uids;
}

// A game's templates with the chip prefabs its table throws.
template <void (*kRegister)(platform::engine::Resources&)>
void WithChips(platform::engine::Resources& r) {
  kRegister(r);
  table::RegisterChipPrefabTemplates(r);
}

// A headless world with the table's templates, the board under a UI root, joined by `join`.
template <class Board>
struct Table {
  core::ScopedAppContext context;
  platform::engine::TestWorld tw;
  Board* board = nullptr;
  template <class Register>
  Table(Register register_templates, const JoinReply& join) {
    platform::SetLogSink([](const platform::LogLine&) {});
    core::UserInfor::getInst().Uid = kUser;
    core::UserInfor::getInst().ViTriServer = 0;
    if (join.game()) core::LopLuuTruChung::getInst().GameIDCurrent = *join.game();
    register_templates(tw->resources());
    table::RegisterCardItemTemplate(tw->resources());
    auto& root = tw->CreateObject("Camera");
    root.AddComponent<platform::ui::UiRoot>();
    board = tw->Instantiate(std::string(Board::kTemplate), &root)->template GetComponent<Board>();
    board->JoinBoardResponse(OperationResponse{200, 0, "", join.table()});
    tw.Step(1);
  }
};

// Times one frame an iteration; every `period` frames, outside the timing, `again` brings the
// table back to the moment the frames are timed at (a new turn, round or flight), so that every
// timed frame is of that moment and not of a table gone quiet.
template <class Again>
void TimeFrames(benchmark::State& state, platform::engine::TestWorld& tw, int period, Again again) {
  int frame = 0;
  for (auto _ : state) {
    if (++frame % period == 0) {
      state.PauseTiming();
      again();
      state.ResumeTiming();
    }
    tw.StepFrames(1);
  }
}

// How many of a layer's children show (the chips still on the table or in flight).
int ShownChildren(const platform::engine::Object& layer) {
  int n = 0;
  for (const platform::engine::Object* child : layer.children()) n += child->active_self();
  return n;
}

// --- Tien Len and Sam ---

template <class Board>
void SheddingFrame(benchmark::State& state,
                   void (*register_templates)(platform::engine::Resources&),
                   const std::vector<int32_t>& hand) {
  Table<Board> t(
      [register_templates](platform::engine::Resources& r) {
        games::tienlen::RegisterTienLenTemplates(r);
        register_templates(r);
      },
      JoinReply());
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
  int32_t who = 2003;
  TimeFrames(state, t.tw, 20, [&] {
    const int32_t next = who == 2003 ? 2001 : who + 1;
    play(who, {3, 8, 13}, next);
    who = next;
  });
  state.counters["board_cards"] = static_cast<double>(board->BoardCardItems.size());
}

void BM_TableFrame(benchmark::State& state) {
  SheddingFrame<games::tienlen::BanChoi_TLMN>(state, [](platform::engine::Resources&) {},
                                              {0, 5, 10, 15, 16, 21, 26, 31, 32, 37, 42, 47, 48});
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);

void BM_SamTableFrame(benchmark::State& state) {
  SheddingFrame<games::tienlen::BanChoi_Sam>(state, games::tienlen::RegisterSamTemplates,
                                             {0, 5, 10, 15, 16, 21, 26, 31, 32, 37});
}
BENCHMARK(BM_SamTableFrame)->Unit(benchmark::kMicrosecond);

// --- Phom ---

JoinReply PhomJoin() {
  return JoinReply(true)
      .Key(17, int32_t{20})
      .Key(18, int32_t{2003})
      .Key(19, int32_t{2001})
      .Key(20, std::vector<int32_t>{0, 4, 8, 13, 18, 23, 25, 34, 39})
      .Key(23, int32_t{14})
      .Key(24, std::string(R"({"LaBaiNguoiChoi":[[44,45],[48,3],[49,10],[50,7]]})"))
      .Key(25, std::string(R"({"LaBaiNguoiChoi":[[],[33],[],[]]})"))
      .Key(26, std::string(R"([{"LaBaiNguoiChoi":[]},{"LaBaiNguoiChoi":[]},)"
                           R"({"LaBaiNguoiChoi":[[20,21,22]]},{"LaBaiNguoiChoi":[]}])"))
      .Key(28, int32_t{7})
      .Key(33, std::vector<uint8_t>{1});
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
      t.board->JoinBoardResponse(OperationResponse{200, 0, "", PhomJoin().table()});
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
  Table<BanChoiChanMoi> t(games::chan::RegisterChanTemplates, JoinReply());
  BanChoiChanMoi* board = t.board;
  board->Event_StartGame(
      {200, ChanEvent({{1, kUids}, {3, kUser}, {4, int32_t{15}}, {5, std::string("2-1")}})});
  t.tw.Step(1.2);
  std::string hand;
  for (int i = 0; i < 19; ++i)
    hand += (i ? "," : "") + std::to_string(i % 9) + "-" + std::to_string(i % 3);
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
      board->MoNoc({200, ChanEvent({{35, who},
                                    {45, card},
                                    {43, int32_t{20}},
                                    {44, int32_t{0}},
                                    {34, int32_t{20}},
                                    {62, std::string("")}})});
    } else {
      board->Event_DanhBai({200, ChanEvent({{35, who},
                                            {46, next},
                                            {47, card},
                                            {44, int32_t{0}},
                                            {34, int32_t{20}},
                                            {62, std::string("")}})});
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
  Table<BanChoiChanMoi> t(games::chan::RegisterChanTemplates, JoinReply());
  BanChoiChanMoi* board = t.board;
  auto end = [&] {
    board->BatDauKetThucVan(board->EndGameChan({-3000, 9000, -3000, -3000},
                                               {kUids[0], kUids[1], kUids[2], kUids[3]},
                                               {97000, 259000, 177000, 87000}));
    t.tw.Step(7.05);
  };
  end();
  TimeFrames(state, t.tw, 240, [&] { end(); });
}
BENCHMARK(BM_ChanEndFrame)->Unit(benchmark::kMicrosecond);

// The Chan table just after a verdict: the calling panel with the winner's cards and the verdict
// texts, a special cuoc's animation and a chain of three voices; every 120 frames the calling
// phase and the verdict come again (outside the timing).
void BM_ChanVerdictFrame(benchmark::State& state) {
  using games::chan::BanChoiChanMoi;
  Table<BanChoiChanMoi> t(games::chan::RegisterChanTemplates, JoinReply());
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
  TimeFrames(state, t.tw, 120, [&] { verdict(); });
}
BENCHMARK(BM_ChanVerdictFrame)->Unit(benchmark::kMicrosecond);

// --- Mau Binh ---

JoinReply MauBinhJoin() {
  return JoinReply(true)
      .Without(16)
      .Key(23, int32_t{1000000})
      .Key(24, std::vector<int32_t>{2, 20, 45})
      .Key(25, std::vector<int32_t>{26, 27, 49, 5, 10})
      .Key(26, std::vector<int32_t>{3, 15, 31, 39, 43})
      .Key(35, std::vector<uint8_t>{0, 0, 1, 0})
      .Key(36, true)
      .Key(37, uint8_t{1});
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
  Table<games::maubinh::BanChoi_MauBinh> t(games::maubinh::RegisterMauBinhTemplates, MauBinhJoin());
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

JoinReply OanTuTiJoin() {
  return JoinReply()
      .Game(core::EnumGameId::GOanTuTi)
      .Players(Uids(4))
      .Key(23, int32_t{10})
      .Key(31, std::string(R"([{"SoNguoi":3,"SoLanAn":2},{"SoNguoi":5,"SoLanAn":4}])"))
      .Key(33, false);
}

void BM_OanTuTiTableFrame(benchmark::State& state) {
  const std::vector<int32_t> uids = Uids(4);
  Table<games::mini::Game_OanTuTi> t(games::mini::RegisterOanTuTiTemplates, OanTuTiJoin());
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
  if (board.CacGhe().size() != 5 || !board.BetSlider->object().active_self() || !board.clicked ||
      board.SoTienDatCuoc <= 0 || board.TraKetQuaDangChay.empty() ||
      !board.TraKetQuaDangChay.back().running()) {
    state.SkipWithError("the Oan Tu Ti table is not mid-reveal with its slider open");
    return;
  }
  TimeFrames(state, t.tw, 240, [&] {
    reveal();
    t.tw.Step(1.5);
  });
}
BENCHMARK(BM_OanTuTiTableFrame)->Unit(benchmark::kMicrosecond);

// --- Lieng ---

// Four players at a table of nine.
JoinReply LiengJoin() { return JoinReply().Key(6, int32_t{9}); }

void BM_LiengTableFrame(benchmark::State& state) {
  Table<games::poker::BanChoi_Lieng> t(WithChips<games::poker::RegisterPokerTemplates>,
                                       LiengJoin());
  ParameterTable start;
  start.Set(1, kUids);
  start.Set(2, std::vector<int64_t>{100000, 100000, 100000, 100000});
  start.Set(3, int64_t{1750});
  t.board->Event_StartGame({200, start});
  TimeFrames(state, t.tw, 20, [&] { t.board->Event_StartGame({200, start}); });
  state.counters["chips"] = static_cast<double>(t.board->ListChipCuoc->children().size());
}
BENCHMARK(BM_LiengTableFrame)->Unit(benchmark::kMicrosecond);

// --- Poker ---

void RegisterPoker(platform::engine::Resources& r) {
  WithChips<games::poker::RegisterPokerTemplates>(r);
  if (!r.HasTemplate("CardItem")) table::RegisterCardItemTemplate(r);
}

// A 9-seat Poker table with every seat taken, mid-hand: chip stacks before each seat, three pots,
// the flop flipping in again every 90 frames, the user's turn timer running and the slider open.
void BM_PokerHandFrame(benchmark::State& state) {
  const std::vector<int32_t> uids = Uids(8);
  Table<games::poker::BanChoi_Poker> t(RegisterPoker, JoinReply().Players(uids));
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
  TimeFrames(state, t.tw, 90, [&] { open_round(); });
  state.counters["chips"] = static_cast<double>(t.board->ListChipCuoc->children().size());
  state.counters["seats"] = static_cast<double>(t.board->CacGhe().size());
}
BENCHMARK(BM_PokerHandFrame)->Unit(benchmark::kMicrosecond);

// A Xi To table of five mid-hand: every seat holding four cards and its fifth in flight (the
// extra-card round again every 60 frames), the table clock and the choice clock running.
void BM_XiToHandFrame(benchmark::State& state) {
  const std::vector<int32_t> uids = Uids(4);
  Table<games::poker::BanChoi_XiTo> t(WithChips<games::poker::RegisterPokerTemplates>,
                                      JoinReply().Players(uids));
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
  TimeFrames(state, t.tw, 60, [&] { open_round(); });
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
  TimeFrames(state, tw, 540, [&] {  // the turn (6 s) and the prize (3.5 s) both shown in each run
    spin();
  });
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
  TimeFrames(state, tw, 25, [&] {  // the 0.5 s flight: every timed frame has the 100 chips moving
    round();
  });
  state.counters["chips"] = flying();
}
BENCHMARK(BM_TaiXiuLobbyFrame)->Unit(benchmark::kMicrosecond);

// --- Ba Cay and Bai Cao ---

// A nine-seat table of nine players, 2009 banks; the result of a round whose losers' stacks fly
// to the banker while the banker pays the winners, every seat's money change in flight. The
// result is sent again every 90 frames (1.5 s), so the frames stay mid-pay-out. At Ba Cay two
// kitty payments (the user's and another player's) fly their chips in as well.
JoinReply BaCayJoin(core::EnumGameId game) {
  return JoinReply().Game(game).Players(Uids(8)).Key(15, int32_t{2008}).Key(29, int32_t{10});
}

template <core::EnumGameId kGame>
void BM_BaCayFrame(benchmark::State& state) {
  const std::vector<int32_t> uids = Uids(8);
  Table<bacay::BanChoi_BaCay_BaiCao> t(WithChips<bacay::RegisterBaCayTemplates>, BaCayJoin(kGame));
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
  result.Set(
      19,
      std::string(
          R"({"LaBaiNguoiChoi":[[0,1,2],[3,4,5],[6,7,8],[9,10,11],[12,13,14],[15,16,17],[18,19,20],[21,22,23],[24,25,26]]})"));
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
  TimeFrames(state, t.tw, 90, [&] { round(); });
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
JoinReply XocDiaJoin(core::EnumGameId game) {
  return JoinReply()
      .Game(game)
      .Players(Uids(8), "2")
      .Key(4, uint8_t{2})
      .Key(23, int32_t{9})
      .Key(29, int32_t{1000000})
      .Key(30, int32_t{-1});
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
  const std::vector<int32_t> ids = Uids(8);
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
  Table<Board> t(WithChips<games::bettables::RegisterXocDiaTemplates>, XocDiaJoin(kGame));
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

JoinReply BauCuaJoin() {
  return JoinReply()
      .Game(core::EnumGameId::GBauCua)
      .Players(Uids(8))
      .Key(23, int32_t{9})
      .Key(30, int32_t{-1});
}

enum class BauCuaKind { kPayOut, kTakeBack, kDouble };

template <BauCuaKind kKind>
void BM_BauCuaFrame(benchmark::State& state) {
  using games::bettables::BauCuaBoardController;
  const std::vector<int32_t> uids = Uids(8);
  Table<BauCuaBoardController> t(WithChips<games::bettables::RegisterBauCuaTemplates>,
                                 BauCuaJoin());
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
  opening.Set(
      54,
      std::string(
          R"([{"CuaKq":14,"DsIdThangCua":[2001,2002,2003]},)"
          R"({"CuaKq":15,"DsIdThangCua":[2004,2005]},{"CuaKq":13,"DsIdThangCua":[1001,2006,2007,2008]}])"));
  opening.Set(50, std::vector<int32_t>{1, 2, 3, 4, 5, 6});
  opening.Set(51, std::vector<int32_t>{14, 15, 13});
  const std::vector<uint8_t> spots{12, 13, 14, 15, 16, 17, 19};
  ParameterTable reset;
  reset.Set(31, int32_t{2004});
  reset.Set(44, spots);
  reset.Set(33, std::vector<int64_t>(7, 0));
  reset.Set(34, std::vector<int64_t>(7, 50000));
  reset.Set(37, int64_t{100000});
  // The user's double: its stake on every spot doubled, chips flying from its seat to each.
  ParameterTable doubled;
  doubled.Set(33, std::vector<int64_t>(7, 100000));
  doubled.Set(34, std::vector<int64_t>(7, 12000));
  doubled.Set(44, spots);
  doubled.Set(37, int64_t{50000});
  auto doubled_by = [](int32_t who) {
    ParameterTable p;
    p.Set(31, who);
    p.Set(37, int64_t{80000});
    p.Set(33, std::vector<int64_t>(7, 100000));
    return EventData{200, std::move(p)};
  };
  auto setup = [&] {
    board->ResetBatDauCuoc();
    t.tw.StepFrames(2);
    for (uint8_t spot : spots) {
      for (int i = 0; i < 50; ++i) bet(uids[static_cast<size_t>(i % 9)], spot);
    }
    t.tw.Step(0.5);  // every chip at rest on its spot
    switch (kKind) {
      case BauCuaKind::kPayOut:
        board->MoBat(EventData{200, opening});
        t.tw.Step(4.0);  // the winners take their shares
        break;
      case BauCuaKind::kTakeBack:
        board->DatLaiCuoc(EventData{200, reset});
        break;
      case BauCuaKind::kDouble:
        board->GapDoiDatCuoc(OperationResponse{200, 0, "", doubled});
        for (size_t i = 1; i < uids.size(); ++i) board->GapDoiDatCuoc(doubled_by(uids[i]));
        break;
    }
  };
  setup();
  state.counters["in_flight"] = ShownChildren(*board->ListChipCuoc);
  TimeFrames(state, t.tw, 24, [&] { setup(); });
  state.counters["chips"] = static_cast<double>(board->ListChipCuoc->children().size());
}
BENCHMARK_TEMPLATE(BM_BauCuaFrame, BauCuaKind::kPayOut)
    ->Name("BM_BauCuaPayOutFrame")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BauCuaFrame, BauCuaKind::kTakeBack)
    ->Name("BM_BauCuaResetFrame")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BauCuaFrame, BauCuaKind::kDouble)
    ->Name("BM_BauCuaDoubleFrame")
    ->Unit(benchmark::kMicrosecond);

// --- Baccarat ---

JoinReply BaccaratJoin(bool running) {
  return JoinReply(running)
      .Game(core::EnumGameId::GBaccarat)
      .Players(Uids(5))
      .Key(23, std::vector<uint8_t>(48, 0))
      .Key(33, uint8_t{1});
}

void BM_BaccaratResultFrame(benchmark::State& state) {
  using games::bettables::Game_Baccarat;
  const std::vector<int32_t> uids = Uids(5);
  Table<Game_Baccarat> t(WithChips<games::bettables::RegisterBaccaratTemplates>,
                         BaccaratJoin(true));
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
  setup();
  state.counters["in_flight"] = ShownChildren(*board->ListChipCuoc);
  TimeFrames(state, t.tw, 24, [&] { setup(); });
  state.counters["chips"] = static_cast<double>(board->ListChipCuoc->children().size());
}
BENCHMARK(BM_BaccaratResultFrame)->Unit(benchmark::kMicrosecond);

// --- Xi Dach ---

// A five-seat table of five players, 2004 banks; the round's stakes stand in chips and the banker
// checks the other four, every hand of five cards (25 card widgets) turning, every seat's money
// change floating. The check is sent again every 120 frames (2 s), so the frames stay mid-check.
JoinReply XiDachJoin() {
  return JoinReply()
      .Game(core::EnumGameId::GKenXiDach)
      .Players(Uids(4))
      .Key(15, int32_t{2004})
      .Key(28, int32_t{10});
}

void BM_XiDachFrame(benchmark::State& state) {
  const std::vector<int32_t> uids = Uids(4);
  Table<xidach::BanChoi_KenXiDach> t(WithChips<xidach::RegisterXiDachTemplates>, XiDachJoin());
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
  check.Set(
      2, std::string(
             R"({"LaBaiNguoiChoi":[[0,4,8,12,16],[1,5,9,13,17],[2,6,10,14,18],[3,7,11,15,19]]})"));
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
  TimeFrames(state, t.tw, 120, [&] { round(); });
  state.counters["chips"] = static_cast<double>(t.board->ListChipCuoc->children().size());
  state.counters["cards"] = static_cast<double>(t.board->ListCardsArea->children().size());
}
BENCHMARK(BM_XiDachFrame)->Name("BM_XiDachTableFrame")->Unit(benchmark::kMicrosecond);

// --- Between hands ---

// One frame of a table between hands: joined while no hand runs (the bet tables with their last
// round settled), its entrance played out; nothing moves but what the table runs on its own.
template <class Board>
void BM_IdleFrame(benchmark::State& state, void (*register_templates)(platform::engine::Resources&),
                  const JoinReply& join) {
  Table<Board> t(register_templates, join);
  t.tw.Step(3);
  for (auto _ : state) t.tw.StepFrames(1);
}

void RegisterSam(platform::engine::Resources& r) {
  games::tienlen::RegisterTienLenTemplates(r);
  games::tienlen::RegisterSamTemplates(r);
}

// A bet table's join once its round is settled: the result state, no clock.
JoinReply Settled(JoinReply join) { return join.Key(4, uint8_t{5}).Without(29); }

template <class Board>
void AddIdleFrame(const char* name, void (*register_templates)(platform::engine::Resources&),
                  JoinReply join) {
  benchmark::RegisterBenchmark(name, [register_templates, join](benchmark::State& state) {
    BM_IdleFrame<Board>(state, register_templates, join);
  })->Unit(benchmark::kMicrosecond);
}

const bool kIdleFrames = [] {
  using core::EnumGameId;
  namespace bt = games::bettables;
  AddIdleFrame<games::tienlen::BanChoi_TLMN>("BM_TienLenIdleFrame",
                                             games::tienlen::RegisterTienLenTemplates, JoinReply());
  AddIdleFrame<games::tienlen::BanChoi_Sam>("BM_SamIdleFrame", RegisterSam, JoinReply());
  AddIdleFrame<games::phom::BanChoi_Phom>("BM_PhomIdleFrame", games::phom::RegisterPhomTemplates,
                                          JoinReply());
  AddIdleFrame<games::chan::BanChoiChanMoi>("BM_ChanIdleFrame", games::chan::RegisterChanTemplates,
                                            JoinReply());
  AddIdleFrame<games::maubinh::BanChoi_MauBinh>(
      "BM_MauBinhIdleFrame", games::maubinh::RegisterMauBinhTemplates, JoinReply());
  AddIdleFrame<games::maubinh::BanChoi_MauBinh_ChiAt>(
      "BM_MauBinhChiAtIdleFrame", games::maubinh::RegisterMauBinhTemplates, JoinReply());
  AddIdleFrame<games::mini::Game_OanTuTi>("BM_OanTuTiIdleFrame",
                                          games::mini::RegisterOanTuTiTemplates, OanTuTiJoin());
  AddIdleFrame<games::poker::BanChoi_Lieng>(
      "BM_LiengIdleFrame", WithChips<games::poker::RegisterPokerTemplates>, LiengJoin());
  AddIdleFrame<games::poker::BanChoi_Poker>("BM_PokerIdleFrame", RegisterPoker,
                                            JoinReply().Players(Uids(8)));
  AddIdleFrame<games::poker::BanChoi_XiTo>("BM_XiToIdleFrame",
                                           WithChips<games::poker::RegisterPokerTemplates>,
                                           JoinReply().Players(Uids(4)));
  AddIdleFrame<bacay::BanChoi_BaCay_BaiCao>(
      "BM_BaCayIdleFrame", WithChips<bacay::RegisterBaCayTemplates>, BaCayJoin(EnumGameId::GBaCay));
  AddIdleFrame<bacay::BanChoi_BaCay_BaiCao>("BM_BaiCaoIdleFrame",
                                            WithChips<bacay::RegisterBaCayTemplates>,
                                            BaCayJoin(EnumGameId::GBaiCao));
  AddIdleFrame<xidach::BanChoi_KenXiDach>("BM_XiDachIdleFrame",
                                          WithChips<xidach::RegisterXiDachTemplates>, XiDachJoin());
  AddIdleFrame<bt::Game_XocDia>("BM_XocDiaIdleFrame", WithChips<bt::RegisterXocDiaTemplates>,
                                Settled(XocDiaJoin(EnumGameId::GXocDia)));
  AddIdleFrame<bt::Game_XocDiaKen>("BM_XocDiaKenIdleFrame", WithChips<bt::RegisterXocDiaTemplates>,
                                   Settled(XocDiaJoin(EnumGameId::GKenXocDia)));
  AddIdleFrame<bt::BauCuaBoardController>(
      "BM_BauCuaIdleFrame", WithChips<bt::RegisterBauCuaTemplates>, Settled(BauCuaJoin()));
  AddIdleFrame<bt::Game_Baccarat>("BM_BaccaratIdleFrame", WithChips<bt::RegisterBaccaratTemplates>,
                                  Settled(BaccaratJoin(false)));
  return true;
}();

}  // namespace
