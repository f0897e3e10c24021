#pragma once

// The Phom table in the lobby scene, reached as the server reaches it (fake peer, real
// dispatcher): the table fixture plus the Phom templates and the Phom join, deal and turn
// messages.

#include <algorithm>
#include <string>
#include <vector>

#include "games/phom/ban_choi_phom.h"
#include "platform/ui/sprite.h"
#include "table/effects/fill_timer.h"
#include "table/table_fixture.h"

namespace games::phom::testing {

using core::TrangThaiNguoiChoi;
using net::HanhDong;
using platform::messaging::ParameterTable;
using table::testing::Cmd;
using table::testing::Player;

class PhomTableTest : public table::testing::TableTest {
 protected:
  PhomTableTest() { RegisterPhomTemplates(tw->resources()); }

  void EnterPhom() {
    Enter(core::EnumGameId::GPhom);
    Pump();
  }
  BanChoi_Phom& phom() { return dynamic_cast<BanChoi_Phom&>(board()); }
  NguoiChoi_Phom& ghe(size_t i) { return dynamic_cast<NguoiChoi_Phom&>(seat(i)); }
  NguoiChoi_Phom& mine() { return *phom().GheMinh(); }

  // Four players, the user at server seat 0, every one in the hand.
  static std::vector<Player> BonNguoi(TrangThaiNguoiChoi state = TrangThaiNguoiChoi::DangChoi) {
    return {{kUser, 0, state}, {200, 1, state}, {300, 2, state}, {400, 3, state}};
  }
  // A join reply for a hand in progress: `extra` keys are laid over it.
  static ParameterTable RunningJoin(const std::vector<Player>& players, ParameterTable extra) {
    ParameterTable p = JoinReply(players);
    p.Set(4, uint8_t{0});
    for (const auto& [key, value] : extra) p.Set(key, value);
    return p;
  }
  // A hand in progress: the user holds nine cards and is next after 200's discard of 7, with
  // these discards, eaten cards and melds (JSON texts).
  static ParameterTable Restore(std::string discards, std::string eaten, std::string melds) {
    return RunningJoin(BonNguoi(),
                       Keys({{17, int32_t{9}},
                             {18, int32_t{200}},
                             {19, kUser},
                             {20, std::vector<int32_t>{1, 20, 5, 24, 9, 28, 40, 44, 49}},
                             {23, int32_t{20}},
                             {24, discards},
                             {25, eaten},
                             {26, melds},
                             {28, int32_t{7}},
                             {33, std::vector<uint8_t>{1, 2}}}));
  }
  static std::string Rows(const std::string& rows) { return "{\"LaBaiNguoiChoi\":" + rows + "}"; }

  // The values of the user's hand, in display order.
  std::vector<int32_t> Hand() {
    std::vector<int32_t> out;
    for (const auto& c : mine().ListCards) out.push_back(c.Value);
    return out;
  }
  // The hand's two melds (A-2-3 of clubs, 6-7-8 of spades) lead it, in either order.
  bool MeldsFirst() {
    std::vector<int32_t> head = Hand();
    if (head.size() < 6) return false;
    head.resize(6);
    std::sort(head.begin(), head.end());
    return head == std::vector<int32_t>{1, 5, 9, 20, 24, 28};
  }
  Phom_CardItem& Widget(NguoiChoi_Phom& seat, const table::Class_LaBai& card) {
    return *seat.ItemAt(card.Index);
  }
  // Taps the user's hand card at hand position k (as its tap action does).
  void Tap(size_t k) {
    Phom_CardItem& item = Widget(mine(), mine().ListCards.at(k));
    ASSERT_TRUE(item.ActionWhenClick);
    item.ActionWhenClick();
  }
  // The user's turn with these actions (a round start).
  void TurnOfUser(std::vector<uint8_t> actions) {
    Event(HanhDong::BDVongChoiMoi, Keys({{1, kUser}, {2, int32_t{20}}, {4, actions}}));
  }
  // The deal of `hand` to the user among `uids`, after the game start, run to its end.
  void Deal(const std::vector<int32_t>& uids, const std::vector<int32_t>& hand) {
    Event(HanhDong::BDGame, Keys({{1, uids}}));
    Respond(HanhDong::ChiaBai, Keys({{1, uids}, {2, hand}, {3, int32_t{-1}}}));
    tw.Step(3);
  }
  static float X(const platform::engine::Ref<platform::engine::Object>& o) {
    return o->local_position().x;
  }
  // An eat event: `eater` takes `payer`'s last discard; `extra` sets more keys (11: the first to
  // show).
  static ParameterTable Eat(int32_t payer, int32_t eater, ParameterTable extra = {}) {
    ParameterTable p = Keys({{1, payer},
                             {2, eater},
                             {4, int64_t{5000}},
                             {5, int64_t{3000}},
                             {6, int64_t{1000}},
                             {7, int64_t{-1000}},
                             {8, false},
                             {9, int32_t{-1}},
                             {10, int32_t{-1}},
                             {11, int32_t{-1}},
                             {12, std::vector<uint8_t>{4}},
                             {13, int32_t{-1}}});
    for (const auto& [key, value] : extra) p.Set(key, value);
    return p;
  }
};

}  // namespace games::phom::testing
