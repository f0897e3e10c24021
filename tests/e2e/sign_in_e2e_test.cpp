// The sign-in road and the lobby shell, end to end: the client and the test server as separate
// processes over TLS on loopback.
#include <gtest/gtest.h>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

// The tests play a steps file and judge it by the scenes traced, the requests recorded and the
// files left in the data folder. A sign-in that succeeds is seen on two listeners, master and
// game, while one refused by the master never reaches the game. Command numbers count per
// listener: 2 is a registration on the master but a sign-in on the game, so a check has to name
// both.
constexpr int kMasterSignIn = 1;
constexpr int kMasterRegister = 2;
constexpr int kGameSignIn = 2;
constexpr int kGameLogOut = 3;

class SignInTest : public EndToEndTest {};

TEST_F(SignInTest, GuestAnsweringTheSumCheckReachesTheLobby) {
  const ClientRun run = RunClient("guest_sign_in.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_TRUE(run.Traced("trace scene Scene_Main")) << run.out;
  const auto requests = Requests();
  bool guest_sign_in = false;
  for (const auto& r : requests) {
    if (r.listener == "master" && r.command == kMasterSignIn) {
      EXPECT_TRUE(r.encrypted);
      // The contains test comes first because reading a missing key of a const json object is not
      // allowed. The default of -1 makes a value of another type fail the comparison instead of
      // throwing.
      guest_sign_in = r.params.contains("4") && r.params["4"].value("u8", -1) == 2;
    }
  }
  EXPECT_TRUE(guest_sign_in);
  EXPECT_EQ(CountRequests("game", kGameSignIn), 1);
}

TEST_F(SignInTest, RememberedAccountKeepsThePasswordInTheCredentialStoreOnly) {
  const ClientRun first = RunClient("account_sign_in.steps");
  ASSERT_EQ(first.exit_code, 0) << first.err << first.out;
  EXPECT_TRUE(first.Traced("trace scene Scene_Main"));

  const std::string preferences = ReadFile(data_ / "preferences.json");
  EXPECT_NE(preferences.find("nguoichoi"), std::string::npos) << preferences;
  EXPECT_NE(preferences.find("StatusCheckPass"), std::string::npos) << preferences;
  EXPECT_EQ(preferences.find("matkhau1"), std::string::npos) << preferences;
  // The file must exist, or not finding the password in it would prove nothing.
  ASSERT_TRUE(std::filesystem::exists(data_ / "credentials.sealed"));
  EXPECT_EQ(ReadFile(data_ / "credentials.sealed").find("matkhau1"), std::string::npos);

  // The next start fills the form from the preferences and the credential store.
  const ClientRun second = RunClient("account_remembered.steps");
  EXPECT_EQ(second.exit_code, 0) << second.err << second.out;
}

TEST_F(SignInTest, WrongPasswordShowsTheRefusalAndStaysOnTheSignInScreen) {
  const ClientRun run = RunClient("wrong_password.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_FALSE(run.Traced("trace scene Scene_Main"));
  EXPECT_EQ(CountRequests("master", kMasterSignIn), 1);
  // The master's refusal ends the road, so no sign-in may go on to the game.
  EXPECT_EQ(CountRequests("game", kGameSignIn), 0);
}

TEST_F(SignInTest, RegistrationFailingItsInputCheckSendsNothing) {
  const ClientRun run = RunClient("register_bad_name.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_TRUE(run.Traced("trace toast Tên tài khoản phải dài từ 5 đến 20 ký tự")) << run.out;
  EXPECT_EQ(CountRequests("master", kMasterRegister), 0);
  // This is wider than the count above: no command of any kind was recorded on either listener.
  EXPECT_TRUE(Requests().empty()) << "the master was not even connected";
}

// The parameter is the steps file, so each way of logging out passes the same checks.
class LogOutTest : public EndToEndTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LogOutTest, ReturnsToTheSignInSceneAndSendsTheLogOut) {
  const ClientRun run = RunClient(GetParam());
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  const size_t lobby = run.out.find("trace scene Scene_Main");
  ASSERT_NE(lobby, std::string::npos);
  // The search starts at the lobby's trace, because a sign-in scene traced before it must not
  // count as the return. With the lobby at 500, a sign-in trace at 100 is passed over and one at
  // 900 is found.
  EXPECT_NE(run.out.find("trace scene Scene_Login", lobby), std::string::npos) << run.out;
  EXPECT_EQ(CountRequests("game", kGameLogOut), 1);
}

// Each file name becomes a test with a fixture of its own; another way out needs only its steps
// file added here.
INSTANTIATE_TEST_SUITE_P(FromSettingsAndBack, LogOutTest,
                         ::testing::Values("log_out_settings.steps", "log_out_back.steps"));

}  // namespace
}  // namespace e2e
