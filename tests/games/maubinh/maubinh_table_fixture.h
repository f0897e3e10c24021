#pragma once

// The Mau Binh tables in the lobby scene, reached as the server reaches them (fake peer, real
// dispatcher): the table fixture plus the Mau Binh templates, a card helper and the join, deal
// and arranging messages.

#include <string>
#include <vector>

#include "games/maubinh/ban_choi_mau_binh.h"
#include "table/card/item_la_bai.h"
#include "table/card/item_la_bai_layout.h"
#include "table/table_fixture.h"

namespace games::maubinh::testing {

using core::TrangThaiNguoiChoi;
using net::HanhDong;
using platform::messaging::ParameterTable;
using table::testing::Cmd;
using table::testing::Player;

// The server number of the card of value v (2..10, J 11, Q 12, K 13, A 14) and suit s (0 spades,
// 1 clubs, 2 diamonds, 3 hearts).
constexpr int32_t C(int v, int s) { return (v - 2) * 4 + s; }

// A hand in order: chi 1 a high card, chi 2 a pair of eights, chi 3 a flush of hearts.
inline const std::vector<int32_t> kChi1{C(2, 2), C(7, 0), C(13, 1)};
inline const std::vector<int32_t> kChi2{C(8, 2), C(8, 3), C(14, 1), C(3, 1), C(4, 2)};
inline const std::vector<int32_t> kChi3{C(2, 3), C(5, 3), C(9, 3), C(11, 3), C(12, 3)};

class MauBinhTableTest : public table::testing::TableTest {
 protected:
  MauBinhTableTest() {
    RegisterMauBinhTemplates(tw->resources());
    if (!tw->resources().HasTemplate("CardItem")) table::RegisterCardItemTemplate(tw->resources());
  }

  void EnterMauBinh(core::EnumGameId game = core::EnumGameId::GMauBinh) {
    Enter(game);
    Pump();
  }
  BanChoi_MauBinh& mb() { return dynamic_cast<BanChoi_MauBinh&>(board()); }
  BanChoi_MauBinh_ChiAt& at() { return dynamic_cast<BanChoi_MauBinh_ChiAt&>(board()); }
  NguoiChoi_MauBinh& ghe(size_t i) { return dynamic_cast<NguoiChoi_MauBinh&>(seat(i)); }
  NguoiChoi_MauBinh& mine() { return *mb().GheMinh(); }
  Panel_XepBaiMauBinh& panel() { return *mb()._arrangeObj; }

  static std::vector<Player> BaNguoi(TrangThaiNguoiChoi state = TrangThaiNguoiChoi::DangChoi) {
    return {{kUser, 0, state}, {200, 1, state}, {300, 2, state}};
  }
  // A join reply for a hand in progress, `extra` keys laid over it.
  static ParameterTable RunningJoin(const std::vector<Player>& players, ParameterTable extra) {
    ParameterTable p = JoinReply(players);
    p.Set(4, uint8_t{0});
    for (const auto& [key, value] : extra) p.Set(key, value);
    return p;
  }
  // The start and the deal of the in-order hand to the three players, run to its end.
  void Deal(std::vector<int32_t> chi1 = kChi1, std::vector<int32_t> chi2 = kChi2,
            std::vector<int32_t> chi3 = kChi3, bool run = true) {
    const std::vector<int32_t> uids{kUser, 200, 300};
    Event(HanhDong::BDGame, Keys({{1, uids}, {2, std::vector<int64_t>{1000, 1000, 1000}}}));
    Respond(HanhDong::ChiaBai, Keys({{1, uids},
                                     {2, chi1},
                                     {3, chi2},
                                     {4, chi3},
                                     {5, int32_t{60}},
                                     {6, true},
                                     {7, uint8_t{1}}}));
    if (run) tw.Step(3);
  }
  // The requests of the arrangement (command 73) sent so far.
  int Arrangements() { return CountSent(Cmd(HanhDong::XepBaiMauBinh)); }
  static std::vector<int64_t> Chi(const net::testing::FakeSent& s, uint8_t key) {
    return s.parameters.GetIntegers(key).value_or(std::vector<int64_t>{});
  }
  LaBaiKeoTha& Card(int chi, int slot) {
    return *panel()
                ._cardGroupItems[static_cast<size_t>(chi)][static_cast<size_t>(slot)]
                ->object()
                .GetComponent<LaBaiKeoTha>();
  }
};

}  // namespace games::maubinh::testing
