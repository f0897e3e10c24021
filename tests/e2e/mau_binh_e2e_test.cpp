// The Mau Binh tables end to end: the client program and the test server as processes over TLS,
// a Mau Binh scenario (read before the demo's sign-in and lobby rules) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kXepBai = 73;
constexpr int kBaoBinh = 172;
constexpr int kDaVaoBan = 16;

nlohmann::json Byte(int v) { return {{"u8", v}}; }
nlohmann::json Ints(std::vector<int> v) { return {{"i32[]", v}}; }

class MauBinhTest : public EndToEndTest {};

class MauBinhWaitingTest : public MauBinhTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/mau_binh.json", "tools/testserver/scenarios/demo.json"};
  }
};

class MauBinhRestoreTest : public MauBinhTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/mau_binh_restore.json",
            "tools/testserver/scenarios/demo.json"};
  }
};

class MauBinhChiAtTest : public MauBinhTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/mau_binh_chi_at.json",
            "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(MauBinhWaitingTest, DealtHandIsArrangedEveryWayFinishedMisSetAndArrangedAgain) {
  const ClientRun run = RunClient("mau_binh_waiting.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 1);
  EXPECT_TRUE(run.Traced("trace messagebox Nhắc nhở | Binh lủng, bạn có chắc chắn lựa chọn?"))
      << run.out;
  // One state-0 request for each of the drag, the tap-tap and the chi swap; none for "Xếp lại"
  // in the box; state 1 for "Xác nhận"; state 0 for arranging again.
  const auto sent = GameParams(kXepBai);
  ASSERT_EQ(sent.size(), 5u) << run.out;
  for (size_t i : {0, 1, 2, 4}) EXPECT_EQ(sent[i]["2"], Byte(0)) << i;
  // The drag: the ace of clubs and the eight of diamonds exchanged in the middle chi.
  EXPECT_EQ(sent[0]["3"], Ints({2, 20, 45}));
  EXPECT_EQ(sent[0]["4"], Ints({49, 27, 26, 5, 10}));
  EXPECT_EQ(sent[0]["5"], Ints({3, 15, 31, 39, 43}));
  // The taps: the king of clubs (front) and the three of clubs (middle) exchanged.
  EXPECT_EQ(sent[1]["3"], Ints({2, 20, 5}));
  EXPECT_EQ(sent[1]["4"], Ints({49, 27, 26, 45, 10}));
  // The chi swap: the middle and back chi exchanged whole.
  EXPECT_EQ(sent[2]["3"], Ints({2, 20, 5}));
  EXPECT_EQ(sent[2]["4"], Ints({3, 15, 31, 39, 43}));
  EXPECT_EQ(sent[2]["5"], Ints({49, 27, 26, 45, 10}));
  // The finish, in sending order: high card first, the flush descending, the pair first.
  EXPECT_EQ(sent[3]["2"], Byte(1));
  EXPECT_EQ(sent[3]["3"], Ints({20, 5, 2}));
  EXPECT_EQ(sent[3]["4"], Ints({43, 39, 31, 15, 3}));
  EXPECT_EQ(sent[3]["5"], Ints({27, 26, 49, 45, 10}));
  // Arranging again sends the seat's cards as the server accepted them.
  EXPECT_EQ(sent[4]["3"], sent[3]["3"]);
  EXPECT_EQ(sent[4]["4"], sent[3]["4"]);
  EXPECT_EQ(sent[4]["5"], sent[3]["5"]);
}

TEST_F(MauBinhRestoreTest, AJoinWhileArrangingRestoresThePanelWithTheTimeLeft) {
  const ClientRun run = RunClient("mau_binh_restore.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  const auto sent = GameParams(kXepBai);
  ASSERT_EQ(sent.size(), 1u) << run.out;
  EXPECT_EQ(sent[0]["2"], Byte(1));
  EXPECT_EQ(sent[0]["3"], Ints({45, 20, 2}));
  EXPECT_EQ(sent[0]["4"], Ints({27, 26, 49, 10, 5}));
  EXPECT_EQ(sent[0]["5"], Ints({43, 39, 31, 15, 3}));
}

TEST_F(MauBinhChiAtTest, ADealtInstantWinIsDeclaredWithTheArrangementAndWithdrawn) {
  const ClientRun run = RunClient("mau_binh_chi_at.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  const auto declared = GameParams(kBaoBinh);
  ASSERT_EQ(declared.size(), 2u) << run.out;
  // The declaration carries the arrangement in sending order: pairs first, highest first.
  EXPECT_EQ(declared[0]["1"], nlohmann::json({{"bool", true}}));
  EXPECT_EQ(declared[0]["2"], Ints({7, 4, 46}));
  EXPECT_EQ(declared[0]["3"], Ints({31, 28, 15, 12, 1}));
  EXPECT_EQ(declared[0]["4"], Ints({51, 48, 39, 36, 2}));
  // Arranging again withdraws it with empty chi, beside the state-0 arrangement.
  EXPECT_EQ(declared[1]["1"], nlohmann::json({{"bool", false}}));
  EXPECT_EQ(declared[1]["2"], Ints({0, 0, 0}));
  EXPECT_EQ(declared[1]["3"], Ints({0, 0, 0, 0, 0}));
  EXPECT_EQ(declared[1]["4"], Ints({0, 0, 0, 0, 0}));
  const auto sent = GameParams(kXepBai);
  ASSERT_EQ(sent.size(), 1u) << run.out;
  EXPECT_EQ(sent[0]["2"], Byte(0));
}

}  // namespace
}  // namespace e2e
