/*
 * Checks the layer that turns a command code and a parameter table into one operation on a sender.
 * A Peer owns its sender, writes the code under key 0 and passes the table on, plain or encrypted.
 * The static sends of the two controllers look up the current peer of their own connection and end
 * in the same path. The last tests cover requests that find no peer or no sender: they are dropped
 * with a log line whose level depends on whether the quit has been noted.
 */
#include "net/peer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app_context.h"
#include "net/network_controller.h"
#include "net/network_controller_master.h"
#include "net/recording_peer.h"
#include "platform/engine/log.h"

namespace net {
namespace {

using platform::messaging::ParameterTable;
using platform::messaging::Value;
using platform::messaging::ValueType;
using testing::Connection;
using testing::RecordingSender;
using testing::SentOperation;

// Whatever the builder left under key 0 (another type, another width, nothing), the wire carries
// the send's code as a 32-bit integer, and the other keys are untouched.
TEST(PeerTest, KeyZeroIsOverwrittenWithTheCodeAsInt32) {
  // The cases cover no value, a narrower integer, a wider integer, a string and the right type
  // with the wrong number.
  const std::vector<std::optional<Value>> key0_before = {
      std::nullopt, Value(uint8_t{9}), Value(int64_t{9}), Value(std::string("VaoBan")),
      Value(int32_t{123})};
  for (const auto& before : key0_before) {
    std::vector<SentOperation> log;
    // A fresh peer and log for each case keep index 0 valid below.
    Peer peer(std::make_unique<RecordingSender>(Connection::kGame, &log, nullptr));
    ParameterTable table;
    if (before) table.Set(0, *before);
    table.Set(3, int32_t{42});
    peer.SendMsg(9, table);

    ASSERT_EQ(log.size(), 1u);
    const Value* key0 = log[0].parameters.Find(0);
    ASSERT_NE(key0, nullptr);
    EXPECT_EQ(key0->type(), ValueType::kInt32);
    EXPECT_EQ(*key0->As<int32_t>(), 9);
    // Key 3 and key 0 make two entries, whether key 0 was replaced or had to be added.
    EXPECT_EQ(log[0].parameters.size(), 2u);
    EXPECT_EQ(log[0].parameters.Get<int32_t>(3), 42);
  }
}

TEST(PeerTest, PlainAndEncryptedSendsUseOperation200ReliableChannel0) {
  std::vector<SentOperation> log;
  Peer peer(std::make_unique<RecordingSender>(Connection::kGame, &log, nullptr));
  peer.SendMsg(17, ParameterTable{});
  peer.SendMsgEncry(2, ParameterTable{});
  ASSERT_EQ(log.size(), 2u);
  // Both kinds share operation, reliability and channel, so the encrypt flag checked after the
  // loop is the one difference between them.
  for (const SentOperation& op : log) {
    EXPECT_EQ(op.operation_code, 200);
    EXPECT_TRUE(op.reliable);
    EXPECT_EQ(op.channel, 0);
  }
  EXPECT_FALSE(log[0].encrypt);
  EXPECT_TRUE(log[1].encrypt);
}

TEST(PeerTest, StaticSendsGoThroughEachConnectionsCurrentPeer) {
  core::ScopedAppContext context;
  std::vector<SentOperation> log;
  testing::InstallRecordingPeers(&log);

  // The calls alternate between connections and kinds, so a mix-up of peers or of the flag shows
  // in the log's order.
  NetworkController::SendMsg(14, ParameterTable{});
  NetworkControllerMaster::SendMsgEncry(1, ParameterTable{});
  NetworkController::SendMsgEncry(2, ParameterTable{});
  NetworkControllerMaster::SendMsg(3, ParameterTable{});

  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].connection, Connection::kGame);
  EXPECT_FALSE(log[0].encrypt);
  EXPECT_EQ(log[1].connection, Connection::kMaster);
  EXPECT_TRUE(log[1].encrypt);
  EXPECT_EQ(log[2].connection, Connection::kGame);
  EXPECT_TRUE(log[2].encrypt);
  EXPECT_EQ(log[3].connection, Connection::kMaster);
  EXPECT_FALSE(log[3].encrypt);

  // A renewed peer replaces the old one; the old one is handed back and gets nothing more.
  std::vector<SentOperation> renewed_log;
  // Ownership of the old peer comes back to the caller. Holding it here keeps it alive, so the
  // unchanged log proves that it is unused and not merely destroyed.
  auto old_peer = NetworkController::SetCurrentPeer(std::make_unique<Peer>(
      std::make_unique<RecordingSender>(Connection::kGame, &renewed_log, nullptr)));
  EXPECT_NE(old_peer, nullptr);
  NetworkController::SendMsg(16, ParameterTable{});
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(renewed_log.size(), 1u);
}

TEST(PeerTest, SendWithoutPeerIsDroppedWithALogLine) {
  core::ScopedAppContext context;
  platform::ScopedLogCapture capture;
  // No recording peers are installed in this new context, so both connections start without one.
  EXPECT_EQ(NetworkController::CurrentPeer(), nullptr);
  NetworkController::SendMsg(17, ParameterTable{});
  NetworkControllerMaster::SendMsgEncry(1, ParameterTable{});
  EXPECT_TRUE(capture.Contains("net", "request 17 dropped"));
  EXPECT_TRUE(capture.Contains("net", "request 1 dropped"));
}

// A drop is a warning while the client runs; once it has closed its connections on quitting, the
// exits that the screens send as they are torn down go nowhere, as expected: said at info.
TEST(PeerTest, ADropAfterTheQuitClosedTheConnectionsIsSaidAtInfo) {
  core::ScopedAppContext context;
  platform::ScopedLogCapture capture;
  NetworkController::SendMsg(157, ParameterTable{});
  NoteConnectionsClosedOnQuit();
  NetworkController::SendMsg(145, ParameterTable{});
  // A peer without a sender is a second way to lose a request, with its own text but the same
  // choice of level.
  Peer without_sender(nullptr);
  without_sender.SendMsg(146, ParameterTable{});
  std::vector<std::pair<platform::LogLevel, std::string>> drops;
  for (const auto& line : capture.lines()) {
    // Only lines tagged net are compared, so logging from elsewhere cannot disturb the exact list.
    if (line.tag == "net") drops.emplace_back(line.level, line.text);
  }
  using L = platform::LogLevel;
  const std::vector<std::pair<L, std::string>> expected = {
      {L::kWarning, "request 157 dropped: no peer"},
      {L::kInfo, "request 145 dropped: no peer"},
      {L::kInfo, "request 146 dropped: peer has no sender"}};
  EXPECT_EQ(drops, expected);
}

}  // namespace
}  // namespace net
