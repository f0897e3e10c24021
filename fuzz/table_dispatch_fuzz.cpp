// fuzz_table_dispatch: random parameter tables for every table tag through the game-server
// dispatcher to a real board, in a headless world with the lobby scene (its controller and the
// table HUD), with frames stepped between messages. Each input is a fresh session on the same
// lobby (built once per process and put back as it was after every input, see Lobby): its first
// byte picks the board and the user's uid and seat. Keys are any key of the tables' key lists,
// typed as the tables read them or random; amounts, bet levels, balances and seat counts come as
// often from the extreme rows and the whole range as small.
// Some messages carry any tag instead, to the lobby's panels and mini-games in the same scene,
// some the lucky wheel's (its entry opens it over the lobby, its spins and purchases, and the
// overlay's calls after an advertisement reward), and now and then the player taps a button that
// shows.
// Checks that nothing crashes; that after every message a table that shows is the current game's
// board (so that every later message, the leave's answer included, reaches it), also when no
// board matches the current game; that after every accepted join response with a table showing
// the seating gate is open and the loading indicator hidden; and that at the end the user's
// leave takes the player from a table that shows back to the lobby.
//
// Each game family adds its board to kBoards. At the Mau Binh boards some messages are a hand's
// end built to reach the result, settlement and instant-win routines; at the Chan board some are
// Chan messages with the Chan keys, or joins into a running hand in any table state.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/app_context.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "games/bettables/baccarat/baccarat_board.h"
#include "games/bettables/baucua/bau_cua_board.h"
#include "games/bettables/xocdia/game_xoc_dia.h"
#include "games/chan/nguoi_choi_chan_moi.h"
#include "games/maubinh/ban_choi_mau_binh.h"
#include "games/mini/game_oan_tu_ti.h"
#include "games/mini/game_vqmm.h"
#include "games/phom/ban_choi_phom.h"
#include "games/poker/poker_templates.h"
#include "games/tienlen/ban_choi_sam.h"
#include "games/tienlen/ban_choi_tlmn.h"
#include "games/xidach/ban_choi_ken_xi_dach.h"
#include "lobby/shell/lobby_setup.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_global_controller.h"
#include "lobby/taixiu/panel_game_tai_xiu.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/dispatch/parser_data_recive.h"
#include "net/server_connection.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"
#include "platform/engine/test_world.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "random_tables.h"
#include "table/ban_choi_chung.h"
#include "table/card/item_la_bai_layout.h"
#include "table/effects/timers_layout.h"
#include "table/nguoi_choi_chinh.h"

namespace {

using core::EnumGameId;
using fuzz::Amount;
using fuzz::Amount32;
using fuzz::Bytes;
using fuzz::Count;
using fuzz::RandomValue;
using platform::messaging::EventData;
using platform::messaging::OperationResponse;
using platform::messaging::ParameterTable;
using platform::messaging::Value;

// The base table under a game's id, for the families that have no table of their own yet.
template <EnumGameId kGame>
class BanChoi_Co_So : public table::BanChoi_Chung {
 public:
  BanChoi_Co_So() : BanChoi_Chung(kGame) {}
};

template <class Board>
void RegisterBaseBoard(platform::engine::Resources& resources, const std::string& board,
                       const std::string& seat) {
  resources.RegisterTemplate(board, [](platform::engine::TemplateBuilder& b) {
    auto& table = b.root().AddComponent<Board>();
    b.root().AddChild("ListPlayerArea");
    b.root().AddChild("ListCardsArea");
    b.root().AddChild("ListCardChia");
    b.Wire(&table.ListPlayerArea, "ListPlayerArea");
    b.Wire(&table.ListCardsArea, "ListCardsArea");
    b.Wire(&table.ListCardChia, "ListCardChia");
  });
  resources.RegisterTemplate(seat, [](platform::engine::TemplateBuilder& b) {
    auto& view = b.root().AddComponent<table::NguoiChoi_Chinh>();
    table::BuildNguoiChoiChinh(b, b.root(), view, "");
  });
}

// Both Mau Binh boards, their seat, and the card their seats and panel copy.
void MauBinhBoards(platform::engine::Resources& r) {
  if (r.HasTemplate(games::maubinh::BanChoi_MauBinh::kTemplate)) return;
  games::maubinh::RegisterMauBinhTemplates(r);
  if (!r.HasTemplate("CardItem")) table::RegisterCardItemTemplate(r);
}

// Both Xoc Dia boards and their seat.
void XocDiaBoards(platform::engine::Resources& r) {
  if (!r.HasTemplate(games::bettables::Game_XocDia::kTemplate)) {
    games::bettables::RegisterXocDiaTemplates(r);
  }
}

struct Board {
  EnumGameId game;
  void (*add)(platform::engine::Resources&);
};

// The three betting boards, their seats and the pot plate.
void PokerBoards(platform::engine::Resources& r) {
  games::poker::RegisterPokerTemplates(r);
  table::RegisterCardItemTemplate(r);
}

void BaCayBoard(platform::engine::Resources& r) {
  bacay::RegisterBaCayTemplates(r);
  if (!r.HasTemplate("CardItem")) table::RegisterCardItemTemplate(r);
}

const Board kBoards[] = {
    {EnumGameId::GTLMN,
     [](platform::engine::Resources& r) {
       games::tienlen::RegisterTienLenTemplates(r);
       table::RegisterCardItemTemplate(r);
     }},
    {EnumGameId::GChan,
     [](platform::engine::Resources& r) {
       games::chan::RegisterChanTemplates(r);
     }},
    {EnumGameId::GMauBinh, MauBinhBoards},
    {EnumGameId::GMauBinhChiAt, MauBinhBoards},
    {EnumGameId::GPhom, [](platform::engine::Resources& r) { games::phom::RegisterPhomTemplates(r); }},
    {EnumGameId::GSam,
     [](platform::engine::Resources& r) {
       games::tienlen::RegisterSamTemplates(r);
       table::RegisterCardItemTemplate(r);
     }},
    {EnumGameId::GOanTuTi, games::mini::RegisterOanTuTiTemplates},
    {EnumGameId::GPoker, PokerBoards},
    {EnumGameId::GLieng, PokerBoards},
    {EnumGameId::GXiTo, PokerBoards},
    {EnumGameId::GXocDia, XocDiaBoards},
    {EnumGameId::GKenXocDia, XocDiaBoards},
    {EnumGameId::GBaCay, BaCayBoard},
    {EnumGameId::GBaiCao, BaCayBoard},
    {EnumGameId::GKenXiDach,
     [](platform::engine::Resources& r) {
       xidach::RegisterXiDachTemplates(r);
       if (!r.HasTemplate("CardItem")) table::RegisterCardItemTemplate(r);
     }},
    {EnumGameId::GBauCua, games::bettables::RegisterBauCuaTemplates},
    {EnumGameId::GBaccarat, games::bettables::RegisterBaccaratTemplates},
};

// Every tag that reaches a table or the table's HUD and popups.
constexpr int32_t kTableTags[] = {
    9,   13,  15,  17,  18,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  32,  34,  37,
    41,  43,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,
    61,  62,  63,  64,  67,  68,  71,  73,  86,  90,  97,  99,  100, 102, 105, 106, 107, 117,
    118, 119, 120, 121, 122, 123, 124, 125, 127, 128, 129, 130, 131, 132, 133, 134, 135, 137,
    138, 141, 150, 151, 152, 153, 154, 155, 158, 165, 166, 167, 168, 172, 173};

// A text of JSON as the Phom table reads its card rows, melds and lay-offs (card numbers, uids
// and meld indexes near the values that matter, now and then a null row), or as the lobby reads
// its event notices and an exchange's detail, the Oan Tu Ti table its sweep coefficients, or the
// Bau Cua and Baccarat tables their result records.
std::string JsonText(Bytes& in, int32_t user) {
  auto number = [&](int lo, int span) {
    return std::to_string(lo + static_cast<int>(in.Byte() % span));
  };
  auto row = [&] {
    if (in.Byte() % 16 == 0) return std::string("null");
    std::string s = "[";
    for (uint8_t n = in.Byte() % 10; n > 0; --n) s += number(-2, 56) + (n > 1 ? "," : "");
    return s + "]";
  };
  auto rows = [&] {
    std::string s = "{\"LaBaiNguoiChoi\":[";
    for (uint8_t n = in.Byte() % 5; n > 0; --n) s += row() + (n > 1 ? "," : "");
    return s + "]}";
  };
  auto text = [&] {
    std::string t;
    for (char c : in.Text()) t += c == '"' || c == '\\' || static_cast<uint8_t>(c) < 0x20 ? '_' : c;
    return "\"" + t + "\"";
  };
  std::string s = "[";
  const uint8_t form = in.Byte() % 7;
  if (form == 0) return rows();
  if (form == 4) {
    return "{\"Menhgiathecao\":" + number(-1, 100) + ",\"Serialthe\":" + text() +
           ",\"Mathecao\":" + text() + ",\"Ngayhethan\":" + text() + ",\"Vatpham\":" + text() +
           ",\"Nhamang\":" + number(-1, 6) + ",\"Anhvatpham\":" + text() +
           ",\"kieudoithuong\":" + number(-1, 5) + "}";
  }
  for (uint8_t n = in.Byte() % 5; n > 0; --n) {
    if (form == 1) {
      s += rows();
    } else if (form == 6) {
      // A result record of a spot and its winners: a spot near the Bau Cua faces, or now and
      // then near the five Baccarat spots.
      const std::string spot = in.Byte() % 3 == 0 ? number(-1, 7) : number(10, 12);
      s += "{\"CuaKq\":" + spot + ",\"DsIdThangCua\":[";
      for (uint8_t k = in.Byte() % 4; k > 0; --k) {
        s += std::to_string(in.Byte() < 64 ? user : static_cast<int32_t>(in.Byte() % 12) - 1) +
             (k > 1 ? "," : "");
      }
      s += "]}";
    } else if (form == 5) {
      s += "{\"SoNguoi\":" + number(-1, 8) + ",\"SoLanAn\":" + number(-1, 12) + "}";
    } else if (form == 3) {
      s += "{\"LoaiThongBao\":" + number(0, 8) + ",\"TieuDe\":" + text() +
           ",\"NoiDung\":" + text() + ",\"LinkTai\":" + text() + ",\"Data\":" + text() + "}";
    } else {
      const int32_t id = in.Byte() < 64 ? user : static_cast<int32_t>(in.Byte() % 12) - 1;
      s += "{\"CardValue\":" + number(-2, 56) + ",\"IDBiGui\":" + std::to_string(id) +
           ",\"MeldIndex\":" + number(-1, 5) + "}";
    }
    if (n > 1) s += ",";
  }
  return s + "]";
}

// A value of the kind a table reads under some key, drawn near the values that matter (uids
// near the user's, seats around the table's size, known states), or any random value.
Value TableValue(Bytes& in, int32_t user) {
  auto uid = [&]() -> int32_t {
    const uint8_t b = in.Byte();
    return b < 64 ? user : static_cast<int32_t>(b % 12) - 1;
  };
  auto small = [&] { return Count(in, -2, 12); };
  switch (in.Byte() % 12) {
    case 0:
      return Value(uid());
    case 1:
      return Value(small());
    case 2:
      return Value(static_cast<uint8_t>(in.Byte() % 8));
    case 3:
      return Value(Amount(in));
    case 4:
      return Value((in.Byte() & 1) != 0);
    case 5:
      // A text whose length byte is high is JSON of a table's records instead.
      if (in.Peek() >= 0xF0) {
        in.Byte();
        return Value(JsonText(in, user));
      }
      // One in the band below is a list of Chan cards ("7-2,0-1"), now and then a bad one.
      if (in.Peek() >= 0xE0) {
        std::string cards;
        for (uint8_t n = in.Byte() % 24; n > 0; --n) {
          cards += std::to_string(in.Byte() % 11) + "-" + std::to_string(in.Byte() % 5);
          if (n > 1) cards += ",";
        }
        return Value(cards);
      }
      return Value(in.Text());
    case 6:
      return Value(in.Array<int32_t>(uid));
    case 7:
      return Value(in.Array<int32_t>(small));
    case 8:
      return Value(in.Array<std::string>([&] { return in.Text(); }));
    case 9:
      return Value(in.Array<uint8_t>([&] { return static_cast<uint8_t>(in.Byte() % 8); }));
    case 10:
      return Value(in.Array<int64_t>([&] { return Amount(in); }));
    default:
      return RandomValue(in, 0);
  }
}

// Every key a table reads: the values of the tables' key lists (the ThamSo* and PhanHoi*
// enumerations of net/tham_so.h and of the games' own enumeration headers), and 255, the last
// action of a Chan join.
constexpr uint8_t kTableKeys[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                  16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                                  31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
                                  46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 62, 63, 69, 70,
                                  72, 73, 75, 76, 77, 78, 80, 81, 82, 83, 84, 85, 255};

// Half the keys are the low ones (1 to 28) that most messages carry, half any key of the lists.
uint8_t TableKey(Bytes& in) {
  const uint8_t b = in.Byte();
  return b < 0x80 ? static_cast<uint8_t>(1 + b % 28) : kTableKeys[b % std::size(kTableKeys)];
}

ParameterTable TableMessage(Bytes& in, int32_t tag, int32_t user) {
  ParameterTable table;
  table.Set(0, tag);
  for (uint8_t n = in.Byte() % 16; n > 0 && !in.empty(); --n) {
    table.Set(TableKey(in), TableValue(in, user));
  }
  return table;
}

// A well-formed join reply with random content, so that seats are placed often. Its game (key 5)
// is now and then another board's, a game without a board here, or no game; mostly the table's
// own or absent.
ParameterTable JoinReply(Bytes& in, int32_t user, EnumGameId own) {
  ParameterTable p;
  p.Set(0, int32_t{9});
  switch (in.Byte() % 8) {
    case 0:
      p.Set(5, static_cast<uint8_t>(kBoards[in.Byte() % std::size(kBoards)].game));
      break;
    case 1:
      p.Set(5, static_cast<uint8_t>(in.Byte() % 42));
      break;
    case 2:
    case 3:
      p.Set(5, static_cast<uint8_t>(own));
      break;
    default:
      break;
  }
  p.Set(4, static_cast<uint8_t>(in.Byte() % 3));
  p.Set(6, Count(in, -1, 12));
  p.Set(7, Amount(in));
  p.Set(15, static_cast<int32_t>(in.Byte() % 2 ? user : in.Byte() % 10));
  p.Set(22, static_cast<uint8_t>(in.Byte() % 6));
  p.Set(2, (in.Byte() & 1) != 0);
  const size_t n = in.Byte() % 10;
  std::vector<int32_t> uids, seats, items;
  std::vector<std::string> names, avatars;
  std::vector<int64_t> golds;
  std::vector<uint8_t> states;
  for (size_t i = 0; i < n && !in.empty(); ++i) {
    uids.push_back(in.Byte() % 4 == 0 ? user : static_cast<int32_t>(in.Byte() % 10));
    seats.push_back(static_cast<int32_t>(in.Byte() % 12) - 2);
    items.push_back(in.Byte() % 5);
    names.push_back(in.Text());
    avatars.push_back(in.Byte() % 3 ? std::to_string(in.Byte() % 9) : "http://a.test/x.png");
    golds.push_back(Amount32(in));
    states.push_back(in.Byte() % 7);
  }
  p.Set(8, uids);
  p.Set(9, names);
  p.Set(10, avatars);
  p.Set(11, golds);
  p.Set(12, states);
  p.Set(13, seats);
  // Sometimes one array falls short.
  if (!items.empty() && (in.Byte() & 3) == 0) items.pop_back();
  p.Set(14, items);
  return p;
}

// A Mau Binh hand's end, well formed enough to reach the routines: the result response (29), the
// settlement (46) or the instant win (47), with ids near the user's, arrays about as long as the
// ids (sometimes short), card rows and comparison records as JSON (card numbers and chi indexes
// a little out of range, now and then a row null or a text that does not decode).
ParameterTable MauBinhEnd(Bytes& in, int32_t tag, int32_t user) {
  auto uid = [&]() -> int32_t {
    const uint8_t b = in.Byte();
    return b < 64 ? user : static_cast<int32_t>(b % 12) - 1;
  };
  const size_t n = in.Byte() % 5;
  std::vector<int32_t> ids;
  for (size_t i = 0; i < n; ++i) ids.push_back(uid());
  auto count = [&] { return in.Byte() % 8 == 0 ? n / 2 : n; };
  auto ints = [&](int lo, int span) {
    std::vector<int32_t> v;
    for (size_t i = count(); i > 0; --i) v.push_back(lo + static_cast<int32_t>(in.Byte() % span));
    return v;
  };
  auto longs = [&] {
    std::vector<int64_t> v;
    for (size_t i = count(); i > 0; --i) v.push_back(Amount32(in));
    return v;
  };
  auto json_ints = [](const std::vector<int32_t>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s + "]";
  };
  auto rows = [&](size_t cards) {
    if (in.Byte() % 16 == 0) return in.Text();
    std::string s = "{\"LaBaiNguoiChoi\":[";
    for (size_t i = 0, m = count(); i < m; ++i) {
      std::vector<int32_t> row;
      for (size_t k = 0; k < cards; ++k) row.push_back(static_cast<int32_t>(in.Byte() % 60) - 4);
      s += (i ? "," : "") + (in.Byte() % 16 == 0 ? std::string("null") : json_ints(row));
    }
    return s + "]}";
  };
  ParameterTable p;
  p.Set(0, tag);
  p.Set(1, ids);
  if (tag == 46) {
    p.Set(2, ints(0, 5));
    p.Set(3, ints(-12, 25));
    p.Set(4, longs());
    p.Set(5, longs());
    p.Set(6, in.Byte() & 1 ? uid() : int32_t{-1});
    p.Set(7, static_cast<int32_t>(in.Byte() % 4));
    p.Set(8, ints(-1, 12));
    return p;
  }
  p.Set(2, rows(3));
  p.Set(3, rows(5));
  p.Set(4, rows(5));
  if (tag == 29) {
    std::vector<std::string> records;
    for (uint8_t r = in.Byte() % 5; r > 0; --r) {
      records.push_back(in.Byte() % 16 == 0
                            ? in.Text()
                            : "{\"SoChi\":" + std::to_string(static_cast<int>(in.Byte() % 4) - 1) +
                                  ",\"DSKieuBai\":" + json_ints(ints(-1, 11)) +
                                  ",\"DSSoChiThangThua\":" + json_ints(ints(-6, 13)) + "}");
    }
    p.Set(5, records);
    p.Set(7, ints(-6, 13));
    p.Set(8, std::vector<int32_t>{uid()});
    p.Set(9, rows(3));
    p.Set(10, rows(5));
    p.Set(11, rows(5));
    p.Set(12, std::vector<int32_t>{uid()});
    p.Set(13, rows(3));
    p.Set(14, rows(5));
    p.Set(15, rows(5));
    p.Set(16, std::vector<uint8_t>{static_cast<uint8_t>(in.Byte() % 12)});
    p.Set(17, ids);
    p.Set(18, ints(-12, 25));
    p.Set(19, in.Byte() & 1 ? uid() : int32_t{-1});
    p.Set(20, static_cast<int32_t>(in.Byte() % 4));
    p.Set(21, ints(0, 5));
    p.Set(22, (in.Byte() & 1) != 0);
    p.Set(23, ints(-6, 13));
    return p;
  }
  p.Set(5, ints(0, 12));
  p.Set(6, ints(-12, 25));
  p.Set(7, longs());
  p.Set(8, longs());
  p.Set(9, static_cast<int32_t>(in.Byte() % 4));
  p.Set(10, in.Byte() & 1 ? uid() : int32_t{-1});
  p.Set(11, ints(-12, 25));
  p.Set(12, (in.Byte() & 1) != 0);
  p.Set(13, ints(-6, 13));
  return p;
}

// A lucky-wheel reply: the entry (65, mostly for the wheel), a purchase (69) or a spin (70), its
// keys near the values that matter or of any type.
// A Chan message with the Chan keys (cards, uids, action lists, times, the parallel arrays of a
// hand's end and of a join's piles, now and then a short one), or a join into a hand in progress
// in any table state (key 73) with a last action (key 255).
ParameterTable ChanMessage(Bytes& in, int32_t user, bool join) {
  constexpr int32_t kTags[] = {25,  121, 122, 123, 127, 128, 130, 135, 137, 138,
                               141, 132, 134, 21,  120, 124, 125, 154};
  constexpr uint8_t kKeys[] = {1,  2,  3,  4,  5,  6,  7,  8,  18, 29, 30, 34, 35, 36,
                               37, 38, 40, 41, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
                               53, 62, 63, 69, 70, 75, 76, 78, 80, 81, 82, 83, 84, 85,
                               54, 55, 56, 57, 59, 60, 79, 26, 2};
  ParameterTable p;
  if (join) {
    // The state and the last action first, so that a seed names them in its first bytes.
    const auto state = static_cast<int32_t>(in.Byte() % 13);
    constexpr int32_t kLast[] = {21, 25, 119, 120, 121, 122, 127, 128, 130, 137, 7};
    const int32_t last = kLast[in.Byte() % std::size(kLast)];
    p = JoinReply(in, user, EnumGameId::GChan);
    p.Set(4, uint8_t{0});
    p.Set(73, state);
    p.Set(255, last);
  } else {
    p.Set(0, kTags[in.Byte() % std::size(kTags)]);
  }
  for (uint8_t n = in.Byte() % 20; n > 0 && !in.empty(); --n) {
    const uint8_t key = kKeys[in.Byte() % std::size(kKeys)];
    switch (in.Byte() % 4) {
      case 0: {
        std::string cards;
        for (uint8_t c = in.Byte() % 8; c > 0; --c) {
          cards += std::to_string(in.Byte() % 11) + "-" + std::to_string(in.Byte() % 5);
          if (c > 1) cards += in.Byte() % 2 ? "," : "-";
        }
        p.Set(key, cards);
        break;
      }
      case 1: {
        std::vector<std::string> rows;
        for (uint8_t r = in.Byte() % 6; r > 0; --r) {
          rows.push_back(std::to_string(in.Byte() % 9) + "-" + std::to_string(in.Byte() % 3));
        }
        p.Set(key, rows);
        break;
      }
      default:
        p.Set(key, TableValue(in, user));
    }
  }
  return p;
}

OperationResponse WheelReply(Bytes& in) {
  constexpr int32_t kTags[] = {65, 69, 70};
  const int32_t tag = kTags[in.Byte() % 3];
  auto near = [&](int lo, int span) -> Value {
    if (in.Byte() % 8 == 0) return RandomValue(in, 0);
    return Value(static_cast<int32_t>(lo + static_cast<int>(in.Byte() % span)));
  };
  ParameterTable p;
  p.Set(0, tag);
  for (uint8_t key = 1; key <= 4; ++key) {
    if (in.Byte() % 6 == 0) continue;  // a key left out
    if (tag == 65 && key == 1) {
      p.Set(key, in.Byte() % 8 ? Value(uint8_t{10}) : RandomValue(in, 0));
    } else if (key == 1) {
      p.Set(key, in.Byte() % 8 ? Value(static_cast<uint8_t>(in.Byte() % 3)) : RandomValue(in, 0));
    } else if (key == 2) {
      p.Set(key, near(-2, 16));
    } else if (key == 3) {
      p.Set(key, in.Byte() % 8 ? Value(in.Int<int64_t>()) : RandomValue(in, 0));
    } else {
      p.Set(key, near(-1, 6));
    }
  }
  return OperationResponse{200, 0, "", std::move(p)};
}

// The lobby's builds: a new world may take the old one's address and count to the same version.
uint64_t world_builds = 0;

// The tables in the world, in the world's order. The walk over the whole tree is done again only
// when the tree's structure has changed since the last one (or the lobby was built again): most
// messages change texts and activity only, and the walk after every message cost a tenth of a
// run. A table is held by a Ref, which reads empty once its component is destroyed.
class TablesInWorld {
 public:
  const std::vector<platform::engine::Ref<table::BanChoi_Chung>>& Of(
      platform::engine::World& world) {
    if (world_builds != build_ || world.structure_version() != version_) {
      build_ = world_builds;
      version_ = world.structure_version();
      found_.clear();
      for (platform::engine::Object* top : world.top_level()) {
        for (auto* board : top->GetComponentsInChildren<table::BanChoi_Chung>()) {
          found_.emplace_back(*board);
        }
      }
    }
    return found_;
  }

 private:
  uint64_t build_ = 0;
  uint64_t version_ = 0;
  std::vector<platform::engine::Ref<table::BanChoi_Chung>> found_;
};

// The tables that show, in the world's order.
std::vector<table::BanChoi_Chung*> ShownTables(platform::engine::World& world) {
  static TablesInWorld tables;
  std::vector<table::BanChoi_Chung*> shown;
  for (const auto& board : tables.Of(world)) {
    if (board && board->object().active_in_hierarchy()) shown.push_back(board.get());
  }
  return shown;
}

// A table that shows is the current board of the lobby showing: the dispatcher reaches no other.
// (A message may load the lobby's scene again, which makes a new controller.)
bool TablesAgree(platform::engine::World& world) {
  lobby::Panel_Controller* controller = lobby::Panel_Controller::Instance();
  for (table::BanChoi_Chung* board : ShownTables(world)) {
    if (!controller || controller->CurrentBoard() != board) return false;
  }
  return true;
}

// What an input can leave behind in the world once the player is back in the lobby: every
// object (by its name, place in the tree and activity), the routines still running and the
// delayed calls still due.
uint64_t WorldPrint(platform::engine::World& world) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  auto visit = [&](auto& self, const platform::engine::Object& o, uint64_t depth) -> void {
    mix(std::hash<std::string>{}(o.name()));
    mix(depth * 2 + (o.active_self() ? 1 : 0));
    o.ForEachChild([&](const platform::engine::Object& child) { self(self, child, depth + 1); });
  };
  for (platform::engine::Object* top : world.top_level()) visit(visit, *top, 0);
  mix(world.running_routine_count());
  mix(world.pending_invoke_count());
  return h;
}

// The headless client in the lobby scene with every board's templates. Building it costs many
// times what an input does, so it is built once and kept for the next input as long as an input
// leaves it as it found it: the session's records are put back as they were after the build, and
// an input that leaves anything else behind (a panel or popup, any other object, a routine or a
// delayed call, a flag of the scene changed) has the lobby built again before the next one.
// So every input starts from the same lobby, and a finding replays alone.
class Lobby {
 public:
  Lobby() { Build(); }

  platform::engine::TestWorld& world() { return *world_; }
  lobby::Panel_Controller& controller() { return *controller_; }
  bool loading = false;

  // Before an input.
  void Reset() {
    if (world_) PutBack();
    if (!world_ || WorldPrint(world_->world()) != clean_print_) Build();
    core::UserInfor::getInst() = clean_user_;
    core::LoadingWaits::Instance() = clean_waits_;
    // The session store holds a loader that cannot be copied: every input gets a new one.
    core::AppContext::Current().Reset<core::LopLuuTruChung>();
    world_->world().random().Seed(1);
    loading = false;
  }

 private:
  // The lobby's screens as they were after the build: each object of the build back to its own
  // activity, every object made since destroyed (with its routines and delayed calls), then a
  // frame to free them.
  void PutBack() {
    platform::engine::World& world = world_->world();
    std::vector<platform::engine::Object*> extra;
    // The walk only reads the tree (the destroys come after it), so it copies no child lists.
    auto visit = [&](auto& self, platform::engine::Object& o) -> void {
      if (!clean_set_.contains(&o)) {
        extra.push_back(&o);
        return;
      }
      o.ForEachChild([&](platform::engine::Object& child) { self(self, child); });
    };
    for (platform::engine::Object* top : world.top_level()) visit(visit, *top);
    for (platform::engine::Object* o : extra) world.Destroy(o);
    for (const auto& [ref, active] : clean_objects_) {
      if (ref && ref->active_self() != active) ref->SetActive(active);
    }
    for (const auto& [label, text] : clean_texts_) {
      if (label && label->text() != text) label->set_text(text);
    }
    world_->StepFrames(1);
  }

  void Build() {
    ++world_builds;
    world_.reset();
    context_.reset();
    context_ = std::make_unique<core::ScopedAppContext>();
    world_ = std::make_unique<platform::engine::TestWorld>();
    core::SessionHooks::Instance().show_loading = [this](bool on) { loading = on; };
    // A scene change loads the scene, as the app's overlay does: a sign-in reply that loads the
    // lobby again takes the table with the old lobby. (An input that does so has the lobby
    // built again before the next one, by the print.)
    core::SessionHooks::Instance().change_scene = [this](const std::string& scene) {
      (*world_)->LoadSceneAsync(scene);
    };
    net::DispatchTargets::Current().loaded_scene = [] { return std::string(net::kSceneMain); };
    auto& world = *world_;
    auto& resources = world->resources();
    lobby::RegisterLobbyTemplates(resources);
    table::RegisterTimerTemplates(resources);
    for (const Board& b : kBoards) b.add(resources);
    games::mini::RegisterVQMMTemplates(resources);
    lobby::RegisterTaiXiuTemplates(resources);  // the dice panel takes 143 to 161 in the lobby
    world->set_scene_load_frames(1);
    world->LoadSceneAsync(std::string(net::kSceneMain));
    world.StepFrames(3);
    controller_ = lobby::Panel_Controller::Instance();
    if (!controller_) std::abort();
    clean_user_ = core::UserInfor::getInst();
    clean_waits_ = core::LoadingWaits::Instance();
    clean_objects_.clear();
    clean_texts_.clear();
    clean_set_.clear();
    auto keep = [&](auto& self, platform::engine::Object& o) -> void {
      clean_objects_.push_back(
          {platform::engine::Ref<platform::engine::Object>(o), o.active_self()});
      if (auto* label = o.GetComponent<platform::ui::Label>())
        clean_texts_.push_back({label, label->text()});
      clean_set_.insert(&o);
      for (platform::engine::Object* child : o.children()) self(self, *child);
    };
    for (platform::engine::Object* top : world->top_level()) keep(keep, *top);
    clean_print_ = WorldPrint(world.world());
  }

  std::unique_ptr<core::ScopedAppContext> context_;
  std::unique_ptr<platform::engine::TestWorld> world_;
  lobby::Panel_Controller* controller_ = nullptr;
  core::UserInfor clean_user_;
  core::LoadingWaits clean_waits_;
  std::vector<std::pair<platform::engine::Ref<platform::engine::Object>, bool>> clean_objects_;
  std::unordered_set<const platform::engine::Object*> clean_set_;
  std::vector<std::pair<platform::engine::Ref<platform::ui::Label>, std::string>> clean_texts_;
  uint64_t clean_print_ = 0;
};

}  // namespace

// AddressSanitizer's options for this target (the environment's ASAN_OPTIONS win over them):
// - malloc_context_size=0: no allocation and free stacks. Every allocation records its stack,
//   and a board's entry allocates a great deal, so the unwinding and the stack store cost about
//   a tenth of a run. A finding's own stack is whole; a use after free or a double free then
//   names no allocating and freeing stacks: replay the input alone with
//   ASAN_OPTIONS=malloc_context_size=30 for them (every input replays alone, see Lobby).
// - strict_memcmp=0: a memcmp checks the bytes it reads up to the first difference, not both
//   whole ranges. Every name and key comparison of the engine goes through memcmp; a
//   comparison whose ranges overrun past the first difference is what goes unreported.
// Malloc's fill of new memory (0xbe) stays: with it an uninitialized read reads the same bytes
// whatever ran before, so an input ends the same alone and inside a run (it cost a few percent).
extern "C" const char* __asan_default_options() {
  return "malloc_context_size=0:strict_memcmp=0";
}

// The per-input leak check (libFuzzer reruns an input whose allocations outlive it under the
// leak checker) would run on nearly every input, since the lobby kept between inputs holds what
// inputs allocate; and the entropic schedule's bookkeeping, per feature of every run, costs more
// than the run itself on a target whose every run covers tens of thousands of edges. Both are
// off unless the command line names them. Leaks are still checked when the process ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> args(*argv, *argv + *argc);
  auto named = [&](std::string_view flag) {
    return std::any_of(args.begin(), args.end(),
                       [&](const char* a) { return std::string_view(a).starts_with(flag); });
  };
  static char detect_leaks[] = "-detect_leaks=0";
  static char entropic[] = "-entropic=0";
  if (!named("-detect_leaks=")) args.push_back(detect_leaks);
  if (!named("-entropic=")) args.push_back(entropic);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    platform::SetLogSink([](const platform::LogLine&) {});
    return true;
  }();
  (void)quiet;
  static Lobby* const lobby_ptr = new Lobby();
  Lobby& lobby = *lobby_ptr;
  lobby.Reset();
  platform::engine::TestWorld& world = lobby.world();
  lobby::Panel_Controller* controller = &lobby.controller();  // the lobby's at the start
  bool& loading = lobby.loading;

  Bytes in(data, size);
  const uint8_t setup = in.Byte();
  const Board& board = kBoards[setup % std::size(kBoards)];
  auto& user = core::UserInfor::getInst();
  user.Uid = 5;
  user.ViTriServer = static_cast<int32_t>((setup >> 2) % 6) - 1;
  user.TuDongSanSang = (setup & 0x80) != 0;
  auto& session = core::LopLuuTruChung::getInst();
  // Every road to a table signs in first.
  session.Logged = true;
  session.ChuaDuocVaoBan = true;
  controller->VaoGame(board.game);

  const bool mau_binh =
      board.game == EnumGameId::GMauBinh || board.game == EnumGameId::GMauBinhChiAt;
  const bool chan = board.game == EnumGameId::GChan;
  while (!in.empty()) {
    const uint8_t kind = in.Byte();
    const int32_t tag = kTableTags[in.Byte() % std::size(kTableTags)];
    if (mau_binh && (kind & 0x1c) == 0x1c) {
      // A hand's end: the result and the settlement come as responses, the instant win as an event.
      constexpr int32_t kEnds[] = {29, 46, 47};
      const int32_t end = kEnds[in.Byte() % 3];
      ParameterTable message = MauBinhEnd(in, end, user.Uid);
      if (end == 47) {
        net::Parser_DataRecive::parse(EventData{200, std::move(message)});
      } else {
        net::Parser_DataRecive::parse(OperationResponse{200, 0, "", std::move(message)});
      }
    } else if (chan && (kind & 0x1c) == 0x1c) {
      // A Chan message, or a join into a running Chan hand.
      const bool join = (kind & 0x20) != 0;
      ParameterTable message = ChanMessage(in, user.Uid, join);
      const int16_t return_code = static_cast<int16_t>(in.Byte() % 3);
      if (join) loading = true;
      if (join || (kind & 0x40)) {
        net::Parser_DataRecive::parse(OperationResponse{200, return_code, "", std::move(message)});
      } else {
        net::Parser_DataRecive::parse(EventData{200, std::move(message)});
      }
      if (join && return_code == 0 && !ShownTables(world.world()).empty() &&
          (session.ChuaDuocVaoBan || loading)) {
        std::abort();
      }
    } else if ((kind & 0x1c) == 0x18) {
      // Any tag, for the lobby's panels and mini-games that share the scene with the table.
      const int32_t any = in.Byte() % 230;
      ParameterTable message = TableMessage(in, any, user.Uid);
      if (kind & 1) {
        net::Parser_DataRecive::parse(EventData{200, std::move(message)});
      } else {
        const int16_t return_code = static_cast<int16_t>(in.Byte() % 6);
        net::Parser_DataRecive::parse(OperationResponse{200, return_code, "", std::move(message)});
      }
    } else if ((kind & 0x1c) == 0x10) {
      if (kind & 0x20) {
        // What the overlay calls once an advertisement reward is credited.
        auto& hooks = lobby::OverlayHooks::Instance();
        if (hooks.lucky_wheel_open && hooks.lucky_wheel_open()) {
          hooks.wheel_refresh_spins();
          hooks.wheel_continue_auto();
          hooks.wheel_refresh_gold();
        }
      } else {
        net::Parser_DataRecive::parse(WheelReply(in));
      }
    } else if ((kind & 0x1c) == 0x14) {
      // The player taps one of the buttons showing, on whatever the messages left there.
      std::vector<platform::ui::Button*> buttons;
      for (platform::engine::Object* top : world->top_level()) {
        for (platform::ui::Button* button : top->GetComponentsInChildren<platform::ui::Button>()) {
          buttons.push_back(button);
        }
      }
      if (!buttons.empty()) buttons[in.Byte() % buttons.size()]->Click();
    } else if ((kind & 3) == 0) {
      net::Parser_DataRecive::parse(EventData{200, TableMessage(in, tag, user.Uid)});
    } else {
      const bool join_form = (kind & 3) == 1;
      ParameterTable table =
          join_form ? JoinReply(in, user.Uid, board.game) : TableMessage(in, tag, user.Uid);
      const int16_t return_code = static_cast<int16_t>(in.Byte() % 6);
      const bool join =
          table.Get<int32_t>(0) == 9 && return_code != 1 && return_code != 2 && return_code != 4;
      if (join) loading = true;
      net::Parser_DataRecive::parse(OperationResponse{200, return_code, "", std::move(table)});
      // A join that leaves a table showing never leaves the gate shut or the wait showing.
      // (Without a table the lobby goes back to the game's bet levels, whose request then holds
      // the wait.)
      if (join && !ShownTables(world.world()).empty() && (session.ChuaDuocVaoBan || loading)) {
        std::abort();
      }
    }
    // The next message comes after the frames: the table it reaches is the one showing then.
    world.StepFrames(1 + (kind >> 5));
    if (!TablesAgree(world.world())) std::abort();
  }
  // No dead end: from a table that shows, the server's join (when the table still waits for it)
  // and then its leave for the user take the player back to the lobby.
  if (!ShownTables(world.world()).empty()) {
    if (session.ChuaDuocVaoBan) {
      ParameterTable join;
      join.Set(0, int32_t{9});
      net::Parser_DataRecive::parse(OperationResponse{200, 0, "", std::move(join)});
      if (session.ChuaDuocVaoBan || !TablesAgree(world.world())) std::abort();
    }
    ParameterTable leave;
    leave.Set(0, int32_t{28});
    leave.Set(1, user.Uid);
    net::Parser_DataRecive::parse(EventData{200, std::move(leave)});
    world.StepFrames(2);
    if (!ShownTables(world.world()).empty()) std::abort();
  }
  return 0;
}
