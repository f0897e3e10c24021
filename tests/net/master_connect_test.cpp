// The master's sign-in reply starts the game-server connection at the address it carries.

#include <gtest/gtest.h>

#include "core/session/lop_luu_tru_chung.h"
#include "net/command_codes.h"
#include "net/connection_fixture.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/dispatch/parser_data_receive_master.h"

namespace net::testing {
namespace {

using platform::messaging::OperationResponse;
using platform::messaging::ParameterTable;

// Drives a sign-in reply through the real dispatchers into a real game controller that sits on a
// fake peer. The test puts the reply into the master's response hook and then looks at the connect
// call the peer recorded, so parser, session and controller are covered together.
TEST_F(ConnectionTest, MasterSignInConnectsTheGameServerAtTheReplysAddress) {
  InstallDispatchers();
  LoadScene("Scene_Login");
  NetworkController& game = CreateGame();
  // Set beforehand so that the check after the reply proves the sign-in lifts it.
  game.SetForceDisconnect(true);
  // Emptied so that the address used can only come from the reply.
  core::LopLuuTruChung::getInst().GameServerAddress.clear();

  ParameterTable p;
  p.Set(0, static_cast<int32_t>(HanhDongMasterServer::DangNhap));
  p.Set(1, "game.example.vn");
  p.Set(2, int32_t{4530});
  p.Set(3, "QUIB");
  p.Set(4, "token-abc");
  ConnectionHooks::Current().master.response(OperationResponse{200, 0, "", p});

  EXPECT_FALSE(game.force_disconnect());
  FakeClientPeer& peer = PeerOf(game);
  ASSERT_EQ(peer.connects.size(), 1u);
  // Host from key 1 and port from key 2, joined by a colon.
  EXPECT_EQ(peer.connects[0].address, "game.example.vn:4530");
  EXPECT_EQ(peer.connects[0].application, "QUIB");
}

}  // namespace
}  // namespace net::testing
