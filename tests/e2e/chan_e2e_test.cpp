// The Chan table end to end: the client program and the test server as processes over TLS, the
// Chan scenario (read before the demo's sign-in and lobby rules) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kDaVaoBan = 16;
constexpr int kBDGame = 18;
constexpr int kHoanThanhBocCai = 126;
constexpr int kCaiDatBanChoiChan = 132;
constexpr int kThoatBan = 28;
constexpr int kXuongCuoc = 125;
constexpr int kDanhBai = 21;
constexpr int kAnBai = 25;
constexpr int kMoNoc = 120;
constexpr int kCuaDuoi = 121;
constexpr int kChiu = 122;
constexpr int kBaoU = 129;
constexpr int kTraCua = 130;
constexpr int kXemNoc = 131;
constexpr int kXemThietLap = 133;
constexpr int kChiuU = 139;
constexpr int kXemGaDiem = 158;

class ChanTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/chan.json", "tools/testserver/scenarios/demo.json"};
  }
};

nlohmann::json I32(int v) { return {{"i32", v}}; }

TEST_F(ChanTest, StartDealerDrawDealTurnsSettingsViewsAndLeave) {
  const ClientRun run = RunClient("chan_table.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 1);
  EXPECT_EQ(CountRequests("game", kBDGame), 1);
  // The pile tapped twice is sent once, with its number.
  const auto draws = GameParams(kHoanThanhBocCai);
  ASSERT_EQ(draws.size(), 1u) << run.out;
  EXPECT_EQ(draws[0]["42"], nlohmann::json({{"u8", 3}}));
  EXPECT_TRUE(run.Traced("trace banner Mời bạn bốc cái")) << run.out;
  // The discard without a picked card sent nothing; the picked card went out in the eat and the
  // discard.
  EXPECT_TRUE(run.Traced("trace banner Chưa chọn bài")) << run.out;
  const auto eats = GameParams(kAnBai);
  ASSERT_EQ(eats.size(), 1u) << run.out;
  EXPECT_EQ(eats[0]["48"], nlohmann::json({{"s", "3-0"}}));
  const auto discards = GameParams(kDanhBai);
  ASSERT_EQ(discards.size(), 1u) << run.out;
  EXPECT_EQ(discards[0]["47"], nlohmann::json({{"s", "3-0"}}));
  // The settings as the popup was filled, with the 4-11 rule turned on.
  const auto settings = GameParams(kCaiDatBanChoiChan);
  ASSERT_EQ(settings.size(), 1u) << run.out;
  const auto& s = settings[0];
  EXPECT_EQ(s["2"], nlohmann::json({{"bool", false}}));
  EXPECT_EQ(s["3"], nlohmann::json({{"s", ""}}));
  EXPECT_EQ(s["5"], I32(1));
  EXPECT_EQ(s["6"], I32(1001));
  EXPECT_EQ(s["7"], I32(1));
  EXPECT_EQ(s["8"], I32(1));
  EXPECT_EQ(s["9"], I32(2));
  EXPECT_EQ(s["10"], I32(0));
  EXPECT_EQ(s["11"], I32(1));
  EXPECT_EQ(CountRequests("game", kThoatBan), 1);
}

// A hand the server plays for the others to a draw for all.
class ChanPlayTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/chan-play.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(ChanPlayTest, EatsChiuTraCuaWaitsKittyAndADrawForAll) {
  const ClientRun run = RunClient("chan_play.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  for (const char* banner :
       {"Chờ người chơi chíu", "Thiết lập bàn chơi thay đổi từ ván sau",
        "Người chơi Tuấn bị chíu góp tiền vào gà",
        "Người chơi Minh nhái quân Ngu-VanCheo cả làng góp tiền vào gà", "Hòa cả làng"}) {
    EXPECT_TRUE(run.Traced(std::string("trace banner ") + banner)) << banner << run.out;
  }
  EXPECT_EQ(CountRequests("game", kThoatBan), 1);
}

// Joins into hands in progress, one scenario each (tools/testserver/scenarios/chan-join-*.json).
class ChanJoinPlayTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/chan-join-play.json",
            "tools/testserver/scenarios/demo.json"};
  }
};
class ChanJoinDrawTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/chan-join-draw.json",
            "tools/testserver/scenarios/demo.json"};
  }
};
class ChanJoinCallTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/chan-join-call.json",
            "tools/testserver/scenarios/demo.json"};
  }
};
class ChanJoinResultTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/chan-join-result.json",
            "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(ChanJoinPlayTest, AfterADrawTheHandPilesTableCardAndClockComeBack) {
  const ClientRun run = RunClient("chan_join_play.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kThoatBan), 1);
}

TEST_F(ChanJoinDrawTest, TheDealerDrawWaitsForTheGuestsTap) {
  const ClientRun run = RunClient("chan_join_draw.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  const auto draws = GameParams(kHoanThanhBocCai);
  ASSERT_EQ(draws.size(), 1u) << run.out;
  EXPECT_EQ(draws[0]["42"], nlohmann::json({{"u8", 2}}));
}

TEST_F(ChanJoinCallTest, TheWinnerCallsOnTheCuocBoard) {
  const ClientRun run = RunClient("chan_join_call.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // The call button sends the board's choice once.
  const auto calls = GameParams(kXuongCuoc);
  ASSERT_EQ(calls.size(), 1u) << run.out;
  EXPECT_EQ(calls[0]["56"], nlohmann::json({{"s", "2,1-16,2"}}));
  EXPECT_TRUE(run.Traced("trace banner Người chơi thoát bàn cập nhật lại tiền gà")) << run.out;
  EXPECT_EQ(CountRequests("game", kThoatBan), 1);
}

TEST_F(ChanJoinResultTest, TheCheckedHandPaysResetsAndWaits) {
  const ClientRun run = RunClient("chan_join_result.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kThoatBan), 1);
}

// Another player wins a running hand and his call is judged.
class ChanOtherWinTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/chan-join-other-win.json",
            "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(ChanOtherWinTest, EverybodyWaitsForTheWinnersCallAndItsVerdict) {
  const ClientRun run = RunClient("chan_join_other_win.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kXuongCuoc), 0);
  EXPECT_EQ(CountRequests("game", kThoatBan), 1);
}

// The table passes to the guest, who asks for its views and plays every turn button once.
class ChanButtonsTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/chan-buttons.json",
            "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(ChanButtonsTest, EachButtonSendsItsRequestThenTheGuestStandsUpAndLeaves) {
  const ClientRun run = RunClient("chan_buttons.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // One request each, the commands alone: settings, kitty points, draw, pass, chiu, chiu u, u and
  // the stock.
  for (const int command : {kXemThietLap, kXemGaDiem, kMoNoc, kCuaDuoi, kChiu, kChiuU, kBaoU,
                            kXemNoc}) {
    const auto sent = GameParams(command);
    ASSERT_EQ(sent.size(), 1u) << command << run.out;
    EXPECT_EQ(sent[0].size(), 1u) << command << sent[0];
  }
  // The tra cua without a card sent nothing; the picked card went out.
  EXPECT_TRUE(run.Traced("trace banner Bạn chưa chọn quân trả cửa")) << run.out;
  const auto returns = GameParams(kTraCua);
  ASSERT_EQ(returns.size(), 1u) << run.out;
  EXPECT_EQ(returns[0]["47"], nlohmann::json({{"s", "3-0"}}));
  const auto calls = GameParams(kXuongCuoc);
  ASSERT_EQ(calls.size(), 1u) << run.out;
  EXPECT_EQ(calls[0]["56"], nlohmann::json({{"s", "1,1-17,1"}}));
  for (const char* banner : {"Bạn đã hết tiền chơi, bạn đang xem bàn này",
                             "Rời khỏi bàn trả lại + 1500 tiền gà"}) {
    EXPECT_TRUE(run.Traced(std::string("trace banner ") + banner)) << banner << run.out;
  }
  EXPECT_EQ(CountRequests("game", kThoatBan), 1);
}

}  // namespace
}  // namespace e2e
