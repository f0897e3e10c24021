/*
 * Checks how a signed-in session is handed to a sibling Android app, and where logged events go,
 * with fakes standing in for the platform services. The fixtures put their fakes into the shared
 * AppServices before each test body runs. A test then sets what is installed, who signed it or how
 * the player signed in, makes the call, and reads what the fakes recorded. Opened store pages show
 * up in `calls`, which tests clear between steps so that each check sees one attempt.
 */
#include "core/addon.h"

#include <gtest/gtest.h>

#include <map>

#include "core/app_services.h"
#include "core/config/client_settings.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session_fixture.h"
#include "core/tool.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/social_network.h"

namespace core {
namespace {

// The colon-separated, upper-case form of a 32-byte fingerprint. The genuine-sibling test installs
// the same bytes as 64 lower-case digits without colons, so the hand-off succeeds only if matching
// ignores both differences.
constexpr std::string_view kSiblingCert =
    "AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:"
    "89";

// Answers from a map the tests fill. A package that is not in it gives nullopt, which is distinct
// from a package with an empty list of certificates.
class FakeSignatures : public IPackageSignatures {
 public:
  std::optional<std::vector<std::string>> SigningCertificatesSha256(
      std::string_view package_name) override {
    auto it = installed.find(std::string(package_name));
    if (it == installed.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, std::vector<std::string>> installed;
};

class AddonTest : public testing::SessionFixture {
 protected:
  // The fakes are initialized where they are declared, so they exist by the time this body shares
  // them. The fixture keeps its own pointers, through which tests change the fakes and read their
  // records afterwards.
  AddonTest() {
    auto& services = AppServices::Instance();
    services.android_bridge = bridge;
    services.package_signatures = signatures;
    auto& settings = ClientSettings::Instance();
    settings.Set(ClientSettings::kSiblingStoreUrl, "https://store.example.test/sibling");
    settings.Set(ClientSettings::kSiblingSigningCertSha256, kSiblingCert);
  }

  // Installs the sibling app, signed by `certificate`.
  void Install(std::string certificate) {
    // The two fakes are separate sources: the bridge knows that the package is there, the
    // signatures know who signed it. A hand-off needs both, so both are filled under the same
    // name.
    bridge->installed.push_back(sibling);
    signatures->installed[sibling] = {std::move(certificate)};
  }

  // The arguments are fixed so that tests can compare the whole message and search the log for the
  // token.
  Addon::LaunchResult HandOff() {
    return Addon::PutExtraString("10.0.0.5:4530", "QUIB", "secret-token", KieuDangNhap::Guest,
                                 "device-1");
  }

  std::shared_ptr<platform::services::FakeAndroidBridge> bridge =
      std::make_shared<platform::services::FakeAndroidBridge>();
  std::shared_ptr<FakeSignatures> signatures = std::make_shared<FakeSignatures>();
  std::string sibling = platform::ui::Localize("PackageGetIAP");
  // What `calls` holds after exactly one fall-back to the store; a second opening would make the
  // comparison fail.
  const std::vector<std::string> store_page = {"open_url https://store.example.test/sibling"};
};

TEST_F(AddonTest, HandsTheSessionToTheGenuineSibling) {
  Install("abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123456789");
  EXPECT_EQ(HandOff(), Addon::LaunchResult::kStarted);
  ASSERT_EQ(bridge->launches.size(), 1u);
  EXPECT_EQ(bridge->launches[0].package_name, sibling);
  ASSERT_TRUE(bridge->launches[0].extra.has_value());
  EXPECT_EQ(bridge->launches[0].extra->name, "arguments");
  // Compared as text, so the order of the keys counts as well as their values, and the Guest
  // sign-in must go out as the number 2.
  EXPECT_EQ(bridge->launches[0].extra->value,
            R"({"LoginToken":"secret-token","GameServerAddress":"10.0.0.5:4530",)"
            R"("GameServerAppId":"QUIB","Devicesid":"device-1","kieuDangNhap":2})");
  EXPECT_TRUE(calls.empty());  // no store page
}

TEST_F(AddonTest, NothingIsHandedToAnImpostorOrAMissingApp) {
  platform::ScopedLogCapture log;
  // Not installed.
  EXPECT_EQ(HandOff(), Addon::LaunchResult::kNotInstalled);
  EXPECT_EQ(calls, store_page);

  // Installed under the sibling's name but signed by someone else.
  calls.clear();
  // 2 + 62 gives the full 64 digits, so the refusal comes from a different fingerprint and not
  // from a wrong length.
  Install("00" + std::string(62, '1'));
  EXPECT_EQ(HandOff(), Addon::LaunchResult::kNotInstalled);
  EXPECT_TRUE(bridge->launches.empty());
  EXPECT_EQ(calls, store_page);

  // No certificate configured: no check can pass.
  calls.clear();
  ClientSettings::Instance().Set(ClientSettings::kSiblingSigningCertSha256, "");
  // The sibling is still installed from the step above and now carries the expected certificate,
  // which leaves the empty setting as the only reason to refuse.
  signatures->installed[sibling] = {std::string(kSiblingCert)};
  EXPECT_EQ(HandOff(), Addon::LaunchResult::kNotInstalled);
  EXPECT_TRUE(bridge->launches.empty());

  // The capture spans all three refusals, so the token must stay out of the log whatever the
  // reason was.
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find("secret-token"), std::string::npos) << line.text;
  }
}

TEST_F(AddonTest, ADesktopHasNoSiblingAndSaysSo) {
  // A null signature reader stands for a platform without a sibling app. The result is the same as
  // for a missing app, so the log line is what tells the two apart.
  AppServices::Instance().package_signatures.reset();
  platform::ScopedLogCapture log;
  EXPECT_EQ(HandOff(), Addon::LaunchResult::kNotInstalled);
  EXPECT_TRUE(log.Contains("Addon", "no sibling app on this platform"));
  EXPECT_EQ(calls, store_page);
}

TEST_F(AddonTest, AFailedStartReachesTheCaller) {
  Install(std::string(kSiblingCert));
  // The app is present and its certificate matches, so the start itself is what fails. That has
  // its own result and opens no store page, since there is nothing to install.
  bridge->fail_start = true;
  EXPECT_EQ(HandOff(), Addon::LaunchResult::kStartFailed);
  EXPECT_TRUE(calls.empty());
}

TEST_F(AddonTest, LaunchAppFallsBackToTheStorePage) {
  // The package asked for is not the sibling, yet the page opened is the one configured for the
  // sibling.
  EXPECT_EQ(Addon::LaunchApp("vn.example.other"), Addon::LaunchResult::kNotInstalled);
  EXPECT_EQ(calls, store_page);
  calls.clear();
  bridge->installed.push_back("vn.example.other");
  EXPECT_EQ(Addon::LaunchApp("vn.example.other"), Addon::LaunchResult::kStarted);
  // Unlike the hand-off, a plain launch carries no extra, so no session data goes with it.
  EXPECT_FALSE(bridge->launches.back().extra.has_value());
  EXPECT_TRUE(calls.empty());

  EXPECT_TRUE(Addon::OpenMessenger("123"));
  EXPECT_EQ(bridge->messenger_calls, (std::vector<std::string>{"123"}));
}

TEST_F(AddonTest, CertificateMatching) {
  const std::vector<std::string> certs = {std::string(64, 'a')};
  EXPECT_TRUE(Addon::CertificateMatches(std::string(64, 'A'), certs));
  // The two strings are equal, so only the length can make this fail.
  EXPECT_FALSE(Addon::CertificateMatches("aa", {"aa"}));  // not a SHA-256 fingerprint
  EXPECT_FALSE(Addon::CertificateMatches(std::string(64, 'b'), certs));
}

// The sign-in kind in the shared session state decides where an event goes, so each test sets it
// before logging.
class LogEventTest : public testing::SessionFixture {
 protected:
  LogEventTest() {
    AppServices::Instance().analytics = analytics;
    AppServices::Instance().social_network = social;
  }
  std::shared_ptr<platform::services::FakeAnalytics> analytics =
      std::make_shared<platform::services::FakeAnalytics>();
  std::shared_ptr<platform::services::FakeSocialNetwork> social =
      std::make_shared<platform::services::FakeSocialNetwork>();
};

TEST_F(LogEventTest, AGuestLogsToAnalyticsOnly) {
  LopLuuTruChung::getInst().kieuDangNhap = KieuDangNhap::Guest;
  Tool::LogEventWithParame("VaoBan", "Game", "GPhom");
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0].name, "VaoBan");
  EXPECT_EQ(analytics->events[0].parameters,
            (platform::services::AnalyticsParameters{{"Game", "GPhom"}}));
  EXPECT_TRUE(social->app_events.empty());
}

TEST_F(LogEventTest, ASocialSignInLogsToBothEvenWhenTheSocialNetworkFails) {
  LopLuuTruChung::getInst().kieuDangNhap = KieuDangNhap::Facebook;
  Tool::LogEvent("SIGN_UP");
  ASSERT_EQ(social->app_events.size(), 1u);
  EXPECT_EQ(social->app_events[0].name, "SIGN_UP");
  EXPECT_FALSE(social->app_events[0].value_to_sum.has_value());
  EXPECT_TRUE(social->app_events[0].parameters.empty());

  // Set after the first event has gone through. The names below then show that the second event
  // reached analytics although the social call failed.
  social->fail_calls = true;
  Tool::LogEventWithParame("NapXu", "SoXu", "1000");
  EXPECT_EQ(analytics->names(), (std::vector<std::string>{"SIGN_UP", "NapXu"}));
}

}  // namespace
}  // namespace core
