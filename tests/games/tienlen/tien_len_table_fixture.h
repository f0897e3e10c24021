#pragma once

// The Tien Len table in the lobby scene, reached through the real dispatcher on a fake game peer:
// the base table fixture with the real seat and board templates, the card widget and a seeded
// world. Helpers build the join, start, deal, play, pass and result messages.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/tienlen/ban_choi_tlmn.h"
#include "platform/services/sdk/device.h"
#include "table/card/item_la_bai.h"
#include "table/card/item_la_bai_layout.h"
#include "table/table_fixture.h"

namespace games::tienlen::testing {

using net::HanhDong;
using platform::messaging::ParameterTable;
using table::testing::Cmd;
using table::testing::Player;
using TTNC = core::TrangThaiNguoiChoi;

class TienLenTest : public table::testing::TableTest {
 protected:
  static constexpr int32_t kA = 7, kB = 8, kC = 9;
  // The user's 13 cards: one of each rank, by value 0 (three of spades) ... 48 (two of spades).
  static std::vector<int32_t> Hand() {
    std::vector<int32_t> hand;
    for (int32_t r = 0; r < 13; ++r) hand.push_back(r * 4 + (r % 4));
    return hand;
  }

  TienLenTest() {
    RegisterTienLenTemplates(tw->resources());
    table::RegisterCardItemTemplate(tw->resources());
    core::AppServices::Instance().vibration = vibration;
  }

  BanChoi_TLMN& tl() { return dynamic_cast<BanChoi_TLMN&>(board()); }
  NguoiChoi_TienLenMienNam& ghe(size_t i) {
    return dynamic_cast<NguoiChoi_TienLenMienNam&>(seat(i));
  }

  // Enters and joins a four-seat table waiting for a game: the user at server seat 0 (client 0),
  // A, B and C at 1, 2 and 3.
  void JoinFour(int32_t owner = kUser) {
    Enter();
    Join({{kUser, 0}, {kA, 1}, {kB, 2}, {kC, 3}}, 4, owner);
  }
  // Start, deal and the deal's animation over.
  void StartAndDeal(const std::vector<int32_t>& hand = Hand(), bool hidden = false) {
    const std::vector<int32_t> uids{kUser, kA, kB, kC};
    Event(HanhDong::BDGame, Keys({{1, uids}, {2, hidden}}));
    Respond(HanhDong::ChiaBai, Keys({{1, hand}, {2, uids}}));
    tw.Step(6);
  }
  void Round(int32_t leader, int32_t seconds = 15) {
    Event(HanhDong::BDVongChoiMoi, Keys({{1, leader}, {2, seconds}}));
  }
  void Play(int32_t who, const std::vector<int32_t>& cards, uint8_t kind, int32_t next,
            int32_t chops = 0) {
    ParameterTable p = Keys({{1, who}, {2, cards}, {3, kind}, {4, next}, {5, int32_t{15}}});
    if (chops != 0) p.Set(6, chops);
    Event(HanhDong::DanhBai, p);
  }
  void Pass(int32_t who, int32_t next) {
    Event(HanhDong::BoLuot, Keys({{1, who}, {2, next}, {3, int32_t{15}}}));
  }
  // Taps the user's hand widget showing `value`.
  void TapCard(int32_t value) {
    for (const auto& card : ghe(0).ListCards) {
      if (card.Value == value) {
        auto& widget = *ghe(0).ListCardItems[static_cast<size_t>(card.Index)];
        ASSERT_TRUE(widget.ActionWhenClick) << value;
        widget.ActionWhenClick();
        tw.Step(0.3);
        return;
      }
    }
    FAIL() << "no card " << value << " in the hand";
  }
  std::vector<int32_t> Selected() {
    std::vector<int32_t> out;
    for (const auto& card : ghe(0).ListCards) {
      if (card.Selected) out.push_back(card.Value);
    }
    return out;
  }
  int ShownWidgets(size_t seat_index) {
    int n = 0;
    for (const auto& w : ghe(seat_index).ListCardItems) n += w && Shown(w) ? 1 : 0;
    return n;
  }
  std::vector<int32_t> SentCards() {
    auto last = LastSent(Cmd(HanhDong::DanhBai));
    if (!last) return {};
    return last->parameters.GetArray<int32_t>(1);
  }

  std::shared_ptr<platform::services::FakeVibration> vibration =
      std::make_shared<platform::services::FakeVibration>();
};

}  // namespace games::tienlen::testing
