#pragma once

// The betting tables in the lobby scene, reached as the server reaches them (fake peer, real
// dispatcher): the table fixture plus the betting templates and the card widget.

#include <vector>

#include "games/poker/lieng/ban_choi_lieng.h"
#include "games/poker/poker/ban_choi_poker.h"
#include "games/poker/poker_templates.h"
#include "games/poker/xito/ban_choi_xi_to.h"
#include "table/card/item_la_bai.h"
#include "table/card/item_la_bai_layout.h"
#include "table/layout_check.h"
#include "table/table_fixture.h"

namespace games::poker::testing {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using net::HanhDong;
using platform::messaging::ParameterTable;
using table::testing::Player;

class PokerTableTest : public table::testing::TableTest {
 protected:
  PokerTableTest() {
    RegisterPokerTemplates(tw->resources());
    if (!tw->resources().HasTemplate("CardItem")) table::RegisterCardItemTemplate(tw->resources());
  }

  void EnterGame(EnumGameId game) {
    Enter(game);
    Pump();
  }
  BanChoi_Cuoc& ban() { return dynamic_cast<BanChoi_Cuoc&>(board()); }
  NguoiChoi_Cuoc& ghe(size_t i) { return dynamic_cast<NguoiChoi_Cuoc&>(seat(i)); }
  // The layout check of the table at a moment of a hand: besides the seats, the chips (bets and
  // pots; in flight left out) stand off every bet amount, and the next hand's countdown, were it
  // up, covers no seat's name or balance and no card of the user's.
  void ExpectLaidOut(const char* when) {
    table::testing::LayoutCheck check(tw.world(), {&ban().object(), &hud().object()});
    check.effects.push_back("lblWinMoney");   // the won amount rises over the seat and fades
    check.effects.push_back("ListChipCuoc");  // the pots fly to their winners
    check.chips = {"ListChipCuoc"};
    check.stake_labels = {"BetPanel/lblBet"};
    check.notice_bars = {"lblthongbaovanmoi"};
    for (const auto& card : ghe(0).ListCardItems) check.user_hand.push_back(card->object().path());
    auto overlaps = check.Overlaps();
    EXPECT_TRUE(overlaps.empty()) << when << table::testing::LayoutCheck::Report(overlaps);
  }
  // Live chip and pot objects on the table.
  size_t ChipObjects() { return ban().ListChipCuoc->children().size(); }

  // Enters `game` and joins a table of `seats` with `players` (no hand running).
  void JoinTable(EnumGameId game, const std::vector<Player>& players, int32_t seats) {
    EnterGame(game);
    ParameterTable p = JoinReply(players, seats);
    p.Set(5, static_cast<uint8_t>(game));
    Respond(HanhDong::VaoBan, std::move(p));
  }
  void Start(const std::vector<int32_t>& uids, const std::vector<int64_t>& golds,
             std::optional<int64_t> ante) {
    ParameterTable p = Keys({{1, uids}, {2, golds}});
    if (ante) p.Set(3, *ante);
    Event(HanhDong::BDGame, std::move(p));
  }
};

}  // namespace games::poker::testing
