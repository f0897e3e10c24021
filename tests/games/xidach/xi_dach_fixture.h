#pragma once

// The Xi Dach table in the lobby scene, reached as the server reaches it (fake peer, real
// dispatcher): the table fixture plus the table's templates and builders of its join reply,
// round start and deal.

#include <string>
#include <vector>

#include "core/tool_format.h"
#include "games/xidach/ban_choi_ken_xi_dach.h"
#include "net/dispatch/parser_data_recive.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/item_la_bai.h"
#include "table/card/item_la_bai_layout.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/layout_check.h"
#include "table/table_fixture.h"

namespace xidach::testing {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using net::HanhDong;
using platform::messaging::ParameterTable;
using table::testing::Cmd;
using table::testing::Player;
using Vec3 = platform::engine::Vec3;

class XiDachTest : public table::testing::TableTest {
 protected:
  static constexpr int64_t kBet = 1000;
  static constexpr int32_t kChuong = 500;  // banks and owns the table by default

  XiDachTest() {
    RegisterXiDachTemplates(tw->resources());
    if (!tw->resources().HasTemplate("CardItem")) table::RegisterCardItemTemplate(tw->resources());
    core::AppServices::Instance().vibration = vibration;
  }

  void EnterXiDach() {
    core::LopLuuTruChung::getInst().GameIDCurrent = EnumGameId::GKenXiDach;
    Enter(EnumGameId::GKenXiDach);
    Pump();
  }
  BanChoi_KenXiDach& xd() { return dynamic_cast<BanChoi_KenXiDach&>(board()); }
  NguoiChoi_XiDach& ghe(size_t i) { return dynamic_cast<NguoiChoi_XiDach&>(seat(i)); }
  NguoiChoi_XiDach* of(int32_t uid) { return xd().Ghe(uid); }

  // Players at server seats 0.. in order, all in `state`, 100,000 gold each.
  static std::vector<Player> Players(std::vector<int32_t> uids,
                                     TrangThaiNguoiChoi state = TrangThaiNguoiChoi::NgoiCho) {
    std::vector<Player> out;
    for (size_t i = 0; i < uids.size(); ++i) {
      out.push_back(
          {uids[i], static_cast<int32_t>(i), state, "P" + std::to_string(uids[i]), 100000});
    }
    return out;
  }
  // A join reply of this five-seat table: table bet 1,000, the stake cap 10 bets, owner
  // `banker`, no round under way; `extra` laid over it.
  static ParameterTable XdJoin(const std::vector<Player>& players, int32_t banker = kChuong,
                               ParameterTable extra = {}) {
    ParameterTable p = JoinReply(players, 5, banker);
    p.Set(5, static_cast<uint8_t>(EnumGameId::GKenXiDach));
    p.Set(7, kBet);
    p.Set(28, int32_t{10});
    for (const auto& [key, value] : extra) p.Set(key, value);
    return p;
  }
  void JoinXd(const std::vector<Player>& players, int32_t banker = kChuong,
              ParameterTable extra = {}) {
    Respond(HanhDong::VaoBan, XdJoin(players, banker, std::move(extra)));
  }
  // The round start for `uids` with banker `banker`, each with stake `stake`, balance 99,000.
  void Start(const std::vector<int32_t>& uids, int32_t banker = kChuong, int64_t stake = kBet,
             int32_t seconds = 15) {
    Event(HanhDong::BDGame, Keys({{1, uids},
                                  {2, std::vector<int64_t>(uids.size(), stake)},
                                  {3, std::vector<int64_t>(uids.size(), 99000)},
                                  {4, banker},
                                  {5, seconds}}));
  }
  // The usual table: the user, 200, 300, 400 and the banker 500, all in the round.
  void Play() {
    EnterXiDach();
    JoinXd(Players({kUser, 200, 300, 400, kChuong}));
    Start({kUser, 200, 300, 400, kChuong});
  }
  // A deal to `uids` (the user's two cards 0 and 4, total 7), `acting` starting their turns.
  static ParameterTable Deal(const std::vector<int32_t>& uids, const std::vector<int32_t>& acting,
                             ParameterTable extra = {}) {
    ParameterTable p = Keys({{1, uids},
                             {2, std::vector<int32_t>{0, 4}},
                             {4, int32_t{20}},
                             {5, std::vector<int32_t>{}},
                             {6, std::string("{\"LaBaiNguoiChoi\":[]}")},
                             {7, std::vector<uint8_t>{}},
                             {12, int32_t{7}},
                             {13, uint8_t{3}},
                             {14, std::vector<int32_t>{0, 1}},
                             {15, acting}});
    for (const auto& [key, value] : extra) p.Set(key, value);
    return p;
  }
  // A message handed to the dispatcher at once, without stepping the world (for timings).
  void ReplyNow(HanhDong tag, ParameterTable p, int16_t code = 0) {
    p.Set(0, Cmd(tag));
    net::Parser_DataRecive::parse(table::OperationResponse{200, code, "", std::move(p)});
  }
  void EventNow(HanhDong tag, ParameterTable p) {
    p.Set(0, Cmd(tag));
    net::Parser_DataRecive::parse(table::EventData{200, std::move(p)});
  }
  static std::string CardsRecord(const std::vector<std::vector<int32_t>>& hands) {
    std::string out = "{\"LaBaiNguoiChoi\":[";
    for (size_t i = 0; i < hands.size(); ++i) {
      out += i ? ",[" : "[";
      for (size_t j = 0; j < hands[i].size(); ++j) {
        out += (j ? "," : "") + std::to_string(hands[i][j]);
      }
      out += "]";
    }
    return out + "]}";
  }
  static bool On(const platform::engine::Ref<platform::engine::Object>& o) {
    return o && o->active_in_hierarchy();
  }
  template <class W>
  static bool On(const platform::engine::Ref<W>& w) {
    return w && w->object().active_in_hierarchy();
  }
  // The card widgets of a seat that are shown.
  static size_t CardsShown(const NguoiChoi_XiDach& s) {
    size_t n = 0;
    for (const auto& item : s.ListCardItems) n += item && item->object().active_self() ? 1 : 0;
    return n;
  }
  size_t ChipsOnTable() {
    size_t n = 0;
    for (auto* child : xd().ListChipCuoc->children()) n += child->destroyed() ? 0 : 1;
    return n;
  }
  // Which of the four action buttons and the bet button are shown, as "RDXHC" letters.
  std::string Buttons() {
    std::string out;
    if (On(xd().btnRutBai)) out += "R";
    if (On(xd().btnDang)) out += "D";
    if (On(xd().btnXet)) out += "X";
    if (On(xd().btnXetHet)) out += "H";
    if (On(xd().btnCuocLai)) out += "C";
    return out;
  }
  // Taps what lies at a board's part, the way a player's finger does.
  void Tap(const std::string& part) {
    platform::engine::Object* o = xd().object().Find(part);
    ASSERT_NE(o, nullptr) << part;
    auto& input = platform::ui::Input::Of(tw.world());
    input.Tap(input.WorldToScreen(o->position()));
    Pump();
  }
  // The layout check with this table's named kinds: its notice, the cards (the user's among
  // them: the table lays every hand in one area), the chips and the seats' stake labels.
  void ExpectNothingCovered() {
    table::testing::LayoutCheck layout(tw.world(), {&xd().object(), &hud().object()});
    layout.notice_bars = {"XiDach_Board/ThongBao"};
    layout.user_hand = {"XiDach_Board/ListCardsArea"};
    layout.chips = {"XiDach_Board/ListChipCuoc"};
    layout.stake_labels = {"BetPanel/lblBet"};
    const auto overlaps = layout.Overlaps();
    EXPECT_TRUE(overlaps.empty()) << table::testing::LayoutCheck::Report(overlaps);
  }

  std::shared_ptr<platform::services::FakeVibration> vibration =
      std::make_shared<platform::services::FakeVibration>();
};

}  // namespace xidach::testing
