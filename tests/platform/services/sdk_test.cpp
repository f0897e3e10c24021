/*
 * Exercises the desktop and fake forms of the platform services: links, remote settings, push
 * messages, analytics, purchases, sibling apps, sign-in, pictures and device facts. Desktop
 * services that answer later are given a queue, so a test makes the call, drains the queue and
 * then looks at what the callback stored. The fakes need no real service: they record calls in
 * public fields and let the test set failures or deliver answers. A log capture has to be alive
 * before the call whose log lines are checked.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/engine/log.h"
#include "platform/services/file_util.h"
#include "platform/services/sdk/android_bridge.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/device.h"
#include "platform/services/sdk/social_network.h"
#include "platform/services/store/catalogue_store.h"
#include "platform/services/store/store_purchases.h"
#include "platform/services/temp_folder.h"
#include "platform/services/test_pictures.h"

namespace platform::services {
namespace {

using namespace std::chrono_literals;

// Waits (bounded) for a file a child process writes.
std::optional<std::string> WaitForFile(const std::filesystem::path& file) {
  // At most 500 tries 10 ms apart, so about five seconds. Asking for a final newline keeps a
  // half-written file from being taken as the answer.
  for (int i = 0; i < 500; ++i) {
    if (auto text = ReadWholeFile(file); text && !text->empty() && text->back() == '\n') {
      return text;
    }
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

TEST(UrlOpenerTest, OnlyWebAndMessengerLinksAreOpenable) {
  struct Case {
    const char* url;
    bool ok;
  };
  // The scheme is compared without regard to case, something has to follow the slashes as the
  // host, and a space or newline in the path refuses the whole link.
  for (const Case& c :
       {Case{"https://example.vn/a?b=1", true}, Case{"HTTP://example.vn", true},
        Case{"fb-messenger://user-thread/123", true}, Case{"file:///etc/passwd", false},
        Case{"FILE:///etc/passwd", false}, Case{"javascript:alert(1)", false},
        Case{"data:text/html,x", false}, Case{"fb-messenger://", false}, Case{"https://", false},
        Case{"https:///x", false}, Case{"mailto:a@b.vn", false}, Case{"https://a.vn/x y", false},
        Case{"https://a.vn/\nx", false}, Case{"", false}, Case{"-https://a.vn", false}}) {
    EXPECT_EQ(IsOpenableUrl(c.url), c.ok) << c.url;
  }
  FakeUrlOpener fake;
  // The fake applies the same link check as the real opener, so code tested against it sees
  // refusals too, and a refused link is kept apart from the opened ones.
  EXPECT_FALSE(fake.OpenUrl("javascript:alert(1)"));
  EXPECT_TRUE(fake.OpenUrl("fb-messenger://user-thread/4"));
  EXPECT_EQ(fake.opened, std::vector<std::string>{"fb-messenger://user-thread/4"});
  EXPECT_EQ(fake.refused, std::vector<std::string>{"javascript:alert(1)"});
}

TEST(UrlOpenerTest, DesktopHandsTheUrlOverAsOneArgumentWithoutAShell) {
  testing::TempFolder temp;
  const auto out = temp.path() / "args";
  const auto pwned = temp.path() / "pwned";
  const auto script = temp.path() / "opener";
  {
    std::ofstream s(script);
    // The script writes its argument count and first argument under a temporary name, then renames
    // the file, so the waiting test finds it complete or not at all. A count of 1 followed by the
    // unchanged link shows that nothing was split or expanded on the way.
    s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
      << out.string() << ".tmp' '" << out.string() << "'\n";
  }
  ::chmod(script.c_str(), 0700);
  DesktopUrlOpener opener(script.string());
  const std::string url = "https://a.vn/x?q=1;touch%20" + pwned.string() + "&$(touch " +
                          pwned.string() + ")`touch " + pwned.string() + "`";
  ASSERT_FALSE(IsOpenableUrl(url));  // it has spaces: refused before anything runs
  // Without a literal space this link passes the check and really reaches the opener, while it
  // still holds text that a shell would expand.
  const std::string tricky = "https://a.vn/x?q=1;$(touch${IFS}" + pwned.string() + ")&`id`";
  ASSERT_TRUE(opener.OpenUrl(tricky));
  auto args = WaitForFile(out);
  ASSERT_TRUE(args);
  EXPECT_EQ(*args, "1\n" + tricky + "\n");
  // This has meaning only after the script's output has arrived; before that the file would be
  // absent in either case.
  EXPECT_FALSE(std::filesystem::exists(pwned));

  ScopedLogCapture log;
  EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(opener.OpenUrl("javascript:alert(document.cookie)"));
  EXPECT_TRUE(log.Contains("url", "refused"));
  EXPECT_FALSE(log.Contains("", "document.cookie"));  // the rest of a refused URL is not logged
  // The link itself is acceptable here, so false means that the program could not be started.
  EXPECT_FALSE(DesktopUrlOpener((temp.path() / "missing").string()).OpenUrl("https://a.vn"));
}

TEST(RemoteConfigTest, CheckIsDeliveredOnTheMainThreadAndBoolsReadLikeTheService) {
  MainThreadQueue queue;
  FakeRemoteConfig config(queue);
  std::optional<DependencyStatus> status;
  // The callback sets the defaults, so they exist only once the queue has run it. It captures
  // locals by reference, which have to outlive the drain.
  config.CheckDependencies([&](DependencyStatus s) {
    status = s;
    config.SetDefaults({{"will_churn", {"false"}}});
  });
  EXPECT_TRUE(config.check_pending());
  config.fetched["will_churn"] = {"true"};
  config.FinishCheck(DependencyStatus::kAvailable);
  EXPECT_FALSE(status);  // posted, not yet run
  queue.Drain();
  ASSERT_EQ(status, DependencyStatus::kAvailable);
  // The fetched true wins over the default false. Clearing the fetched values below brings the
  // default back, and a key with neither reads as false.
  EXPECT_TRUE(config.GetBool("will_churn"));
  config.fetched.clear();
  EXPECT_FALSE(config.GetBool("will_churn"));  // the default
  EXPECT_FALSE(config.GetBool("absent"));

  // Case and surrounding blanks do not matter, but the word has to be one of a fixed set: 2 and
  // truthy below are not taken as true.
  for (const char* yes : {"true", "TRUE", "1", "yes", "y", "on", " On "}) {
    EXPECT_TRUE(RemoteValue{yes}.AsBool()) << yes;
  }
  for (const char* no : {"false", "0", "no", "", "2", "truthy"}) {
    EXPECT_FALSE(RemoteValue{no}.AsBool()) << no;
  }
  EXPECT_EQ(RemoteValue{"42"}.AsInt(), 42);
  // Text that is not a number gives the caller's fallback.
  EXPECT_EQ(RemoteValue{"x"}.AsDouble(1.5), 1.5);

  DesktopRemoteConfig desktop(queue, {{"flag", {"1"}}});
  desktop.SetDefaults({{"will_churn", {"false"}}, {"flag", {"false"}}});
  std::optional<DependencyStatus> desktop_status;
  desktop.CheckDependencies([&](DependencyStatus s) { desktop_status = s; });
  EXPECT_FALSE(desktop_status);
  queue.Drain();
  EXPECT_EQ(desktop_status, DependencyStatus::kAvailable);
  EXPECT_FALSE(desktop.GetBool("will_churn"));
  EXPECT_TRUE(desktop.GetBool("flag"));  // the settings' value over the default
}

TEST(PushAndAnalyticsTest, FakesRecordAndAnswer) {
  FakePushMessaging push;
  std::string token;
  push.SetTokenHandler([&](const std::string& t) { token = t; });
  push.Subscribe("All");
  push.Subscribe("Android");
  // The token reaches the handler during this call; no queue is involved in the fake.
  push.DeliverToken("tok");
  EXPECT_EQ(token, "tok");
  EXPECT_EQ(push.subscriptions, (std::vector<std::string>{"All", "Android"}));

  FakeAnalytics analytics;
  analytics.LogEvent("LOGIN", {{"Type", "Guest"}});
  analytics.LogEvent("SIGN_UP");
  EXPECT_EQ(analytics.names(), (std::vector<std::string>{"LOGIN", "SIGN_UP"}));
  EXPECT_EQ(analytics.events[0].parameters[0].second, "Guest");
  analytics.fail = true;
  EXPECT_FALSE(analytics.LogEvent("X"));

  ScopedLogCapture log;
  DesktopAnalytics desktop;
  EXPECT_TRUE(desktop.LogEvent("STARTGAME", {{"Game", "GTienLen"}}));
  // The desktop version writes the event to the log as its name followed by name=value pairs.
  EXPECT_TRUE(log.Contains("analytics", "STARTGAME Game=GTienLen"));
}

TEST(DeepLinksTest, DesktopLinksArriveOnTheMainThreadAndWaitForAHandler) {
  MainThreadQueue queue;
  std::vector<std::string> seen;
  {
    // The inner scope ends before the queue does, so the task posted by the last Receive outlives
    // the object it was meant for.
    DesktopDeepLinks links(queue);
    // The join makes sure that the link has been posted before the drain below.
    std::thread([&] { links.Receive("https://app.link/x/1/23"); }).join();
    queue.Drain();  // no handler yet: kept
    links.SetHandler([&](const std::string& url) { seen.push_back(url); });
    // Setting the handler hands over the kept link at once, without another drain. Links received
    // later wait for the queue again, as the unchanged size below shows.
    EXPECT_EQ(seen, std::vector<std::string>{"https://app.link/x/1/23"});
    links.Receive("https://app.link/x/2/5");
    EXPECT_EQ(seen.size(), 1u);
    queue.Drain();
    EXPECT_EQ(seen.size(), 2u);
    links.Receive("late");
  }
  queue.Drain();  // its receiver is gone: dropped, no crash
  EXPECT_EQ(seen.size(), 2u);
}

TEST(StorePurchasesTest, FakeKeepsCatalogueOrderAndReportsOutcomes) {
  FakeStorePurchases store;
  store.catalogue = {{"gold.1", "22.000 đ", 22000, "", PurchaseType::kConsumable},
                     {"gold.2", "45.000 đ", 45000, "", PurchaseType::kConsumable},
                     {"vip.sub", "99.000 đ", 99000, "", PurchaseType::kSubscription}};
  std::vector<std::string> outcomes;
  StoreListener listener;
  listener.on_ready = [&] { outcomes.push_back("ready"); };
  listener.on_completed = [&](const StoreProduct& p) {
    outcomes.push_back("completed " + p.id + " " + p.receipt);
  };
  listener.on_failed = [&](const StoreProduct& p) { outcomes.push_back("failed " + p.id); };
  listener.on_deferred = [&](const StoreProduct& p) { outcomes.push_back("deferred " + p.id); };
  listener.on_restored = [&](bool ok) { outcomes.push_back(ok ? "restored" : "not restored"); };
  store.SetListener(listener);
  // With this flag set the fake reports ready from within Initialise, which is why ready comes
  // first among the outcomes.
  store.ready_on_initialise = true;
  store.Initialise();
  ASSERT_EQ(store.AllProducts().size(), 3u);
  EXPECT_EQ(store.AllProducts()[1].id, "gold.2");
  // In the fake a purchase is only noted as a request. The outcome comes when the test calls
  // Complete, Fail or Defer, and these work without an earlier request too, as gold.1 and vip.sub
  // show.
  store.Purchase("gold.2", "gold.2");
  ASSERT_EQ(store.requests.size(), 1u);
  EXPECT_EQ(store.requests[0].payload, "gold.2");
  store.Complete("gold.2", "receipt-xyz");
  store.Fail("gold.1");
  store.Defer("vip.sub");
  store.Restored(true);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"ready", "completed gold.2 receipt-xyz",
                                                "failed gold.1", "deferred vip.sub", "restored"}));

  MainThreadQueue queue;
  DesktopStorePurchases desktop(queue);
  std::vector<std::string> desktop_outcomes;
  // The handlers are given by position, and the null ones leave their outcomes without a listener.
  desktop.SetListener({[&] { desktop_outcomes.push_back("ready"); }, nullptr, nullptr,
                       [&](const StoreProduct& p) { desktop_outcomes.push_back("failed " + p.id); },
                       nullptr});
  desktop.Initialise();
  desktop.Purchase("gold.1", "gold.1");
  queue.Drain();
  EXPECT_TRUE(desktop.AllProducts().empty());
  // One drain delivers both answers in the order of the calls. The failed product still carries
  // the id that was asked for, although the desktop catalogue is empty.
  EXPECT_EQ(desktop_outcomes, (std::vector<std::string>{"ready", "failed gold.1"}));
}

TEST(StorePurchasesTest, TheStandInCatalogueCompletesEachPurchaseOnTheNextFrameWithItsOwnReceipt) {
  ScopedLogCapture log;
  MainThreadQueue queue;
  std::string error;
  // One of the three entries is dropped on loading, which leaves gold.1 and vip.sub and puts
  // vip.sub at index 1. The number 2 in its type field becomes a subscription.
  auto store = CatalogueStorePurchases::FromText(queue, R"({"products": [
      {"id": "gold.1", "description": "22.000 đ", "price": 22000, "type": 0},
      {"id": "", "description": "no id"},
      {"id": "vip.sub", "description": "99.000 đ", "price": 99000, "type": 2}]})", error);
  ASSERT_NE(store, nullptr) << error;
  std::vector<StoreProduct> completed;
  std::vector<std::string> failed;
  bool ready = false;
  // Completed is the third handler and failed the fourth. Both take a product, so swapping them
  // would still compile and would only show up in the results.
  store->SetListener({[&] { ready = true; }, nullptr,
                      [&](const StoreProduct& p) { completed.push_back(p); },
                      [&](const StoreProduct& p) { failed.push_back(p.id); }, nullptr});
  store->Initialise();
  EXPECT_TRUE(log.Contains("store", "stand-in store"));
  const auto products = store->AllProducts();
  ASSERT_EQ(products.size(), 2u);
  EXPECT_EQ(products[1].id, "vip.sub");
  EXPECT_EQ(products[1].type, PurchaseType::kSubscription);
  // Buying the same product twice gives two completions, and their receipts must differ so that
  // the two purchases can be told apart. The unknown gold.9 fails through the same drain.
  store->Purchase("gold.1", "gold.1");
  store->Purchase("gold.1", "gold.1");
  store->Purchase("gold.9", "gold.9");
  EXPECT_TRUE(completed.empty());  // not before the next frame
  queue.Drain();
  EXPECT_TRUE(ready);
  ASSERT_EQ(completed.size(), 2u);
  EXPECT_EQ(completed[0].id, "gold.1");
  EXPECT_EQ(completed[0].localized_price, 22000);
  EXPECT_FALSE(completed[0].receipt.empty());
  EXPECT_NE(completed[0].receipt, completed[1].receipt);
  EXPECT_EQ(failed, std::vector<std::string>{"gold.9"});

  EXPECT_EQ(CatalogueStorePurchases::FromText(queue, "{\"products\": [", error), nullptr);
  EXPECT_EQ(CatalogueStorePurchases::FromFile(queue, "/nonexistent/catalogue.json", error),
            nullptr);
  // The message names the file, so a wrong path can be found from the error alone.
  EXPECT_NE(error.find("/nonexistent/catalogue.json"), std::string::npos);
}

TEST(AndroidBridgeTest, DesktopHasNoSiblingAppAndNeverLogsTheExtra) {
  ScopedLogCapture log;
  DesktopAndroidBridge desktop;
  EXPECT_EQ(
      desktop.LaunchApp("com.sibling.app", IntentExtra{"arguments", "{\"LoginToken\":\"s3\"}"}),
      LaunchResult::kNotInstalled);
  EXPECT_FALSE(desktop.OpenMessenger("123"));
  EXPECT_TRUE(log.Contains("android", "no sibling app"));
  // The extra carries a login token, so the log may say that the launch failed but not what was to
  // be passed along.
  EXPECT_FALSE(log.Contains("", "s3"));

  FakeAndroidBridge fake;
  fake.installed = {"com.sibling.app"};
  EXPECT_EQ(fake.LaunchApp("com.other", std::nullopt), LaunchResult::kNotInstalled);
  EXPECT_EQ(fake.LaunchApp("com.sibling.app", IntentExtra{"arguments", "{}"}),
            LaunchResult::kStarted);
  // The launch of the app that is not installed left no record, so the one entry is the successful
  // start.
  ASSERT_EQ(fake.launches.size(), 1u);
  EXPECT_EQ(fake.launches[0].extra->name, "arguments");
  fake.fail_start = true;
  EXPECT_EQ(fake.LaunchApp("com.sibling.app", std::nullopt), LaunchResult::kStartFailed);
  EXPECT_TRUE(fake.OpenMessenger("page"));
  // Without the plugin the call fails before it is recorded, so the list below holds just the
  // earlier call.
  fake.has_plugin = false;
  EXPECT_FALSE(fake.OpenMessenger("page"));
  EXPECT_EQ(fake.messenger_calls, std::vector<std::string>{"page"});
}

TEST(SocialNetworkTest, DesktopInitialisesAndRefusesSignInFakeAnswers) {
  MainThreadQueue queue;
  DesktopSocialNetwork desktop(queue);
  bool initialised = false;
  desktop.Init([&] { initialised = true; }, nullptr);
  queue.Drain();
  EXPECT_TRUE(initialised);
  EXPECT_TRUE(desktop.IsInitialized());
  std::optional<SocialLoginResult> login;
  desktop.LogInWithReadPermissions({"public_profile", "email"},
                                   [&](const SocialLoginResult& r) { login = r; });
  queue.Drain();
  ASSERT_TRUE(login);
  // The desktop does not leave the caller waiting: the callback runs from the queue with an error
  // text, and nobody is signed in afterwards.
  EXPECT_FALSE(login->error.empty());
  EXPECT_FALSE(desktop.IsLoggedIn());

  FakeSocialNetwork fake;
  std::optional<SocialLoginResult> answer;
  fake.LogInWithReadPermissions({"public_profile", "email"},
                                [&](const SocialLoginResult& r) { answer = r; });
  EXPECT_EQ(fake.login_requests[0], (std::vector<std::string>{"public_profile", "email"}));
  // The fake holds the callback until this call and then runs it directly, so no drain is needed
  // before the answer is checked.
  fake.AnswerLogin(AccessToken{"42", "tok"});
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->error.empty());
  EXPECT_EQ(fake.CurrentAccessToken()->user_id, "42");
  EXPECT_TRUE(fake.LogPurchase(22000, "VND", {{"GoiChon", std::string("gold.1")}}));
  EXPECT_TRUE(fake.LogAppEvent("NAPXU_THANHCONG", std::nullopt, {{"SoXu", int64_t{5}}}));
  fake.fail_calls = true;
  EXPECT_FALSE(fake.LogAppEvent("X", std::nullopt, {}));
  // The purchase is not counted among the app events, and the call made while failing is not
  // recorded, so one entry remains.
  EXPECT_EQ(fake.app_events.size(), 1u);
  fake.LogOut();
  EXPECT_FALSE(fake.IsLoggedIn());
}

TEST(PicturePickerTest, DesktopReadsTheChosenFile) {
  testing::TempFolder temp;
  const auto png = temp.path() / "avatar.png";
  const auto bytes = testing::PngBytes(12, 9);
  ASSERT_TRUE(WriteFileAtomically(png, std::string(bytes.begin(), bytes.end())));
  const auto text = temp.path() / "notes.txt";
  ASSERT_TRUE(WriteFileAtomically(text, "hello"));

  MainThreadQueue queue;
  std::optional<std::filesystem::path> choice = png;
  // The chooser reads the variable by reference at pick time, so the loop below can change the
  // choice without building a new picker.
  DesktopPicturePicker picker(queue, [&] { return choice; });
  // The outer optional tells whether the callback ran, the inner one whether it brought a picture.
  std::optional<std::optional<PickedPicture>> got;
  picker.PickPicture([&](std::optional<PickedPicture> p) { got = std::move(p); });
  EXPECT_FALSE(got);
  queue.Drain();
  ASSERT_TRUE(got && *got);
  EXPECT_EQ((*got)->path, png.string());
  EXPECT_EQ((*got)->picture.width, 12);
  EXPECT_EQ((*got)->picture.height, 9);

  // A file that is no picture, a missing file and no choice at all end alike: the callback still
  // runs, with an empty picture.
  for (auto bad : {std::optional<std::filesystem::path>(text),
                   std::optional<std::filesystem::path>(temp.path() / "missing.png"),
                   std::optional<std::filesystem::path>()}) {
    choice = bad;
    // Cleared so that the answer of the previous round cannot pass for this one.
    got.reset();
    picker.PickPicture([&](std::optional<PickedPicture> p) { got = std::move(p); });
    queue.Drain();
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got);
  }
}

// Sets the time zone for one scope and restores it at the end. The variable belongs to the whole
// process, and tzset has to follow each change for the C library to take it up.
class ScopedTz {
 public:
  explicit ScopedTz(const char* tz) {
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~ScopedTz() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  // Empty when the variable was not set, in which case the destructor removes it rather than
  // setting it to something.
  std::optional<std::string> old_;
};

TEST(DeviceInfoTest, StableIdThatIsNotTheMachineId) {
  testing::TempFolder temp;
  const auto machine_file = temp.path() / "machine-id";
  const std::string machine = "4c4c4544004d3510804bc4c04f363232";
  ASSERT_TRUE(WriteFileAtomically(machine_file, machine + "\n"));
  DesktopDeviceInfo::Options options;
  options.machine_id_file = machine_file;
  const std::string id = DesktopDeviceInfo(options).UniqueId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(id, machine);
  // A new object is built for each reading, so equal ids come from the file and the salt, not from
  // a value cached in the object.
  EXPECT_EQ(id, DesktopDeviceInfo(options).UniqueId());
  options.salt = "another-app";
  // The salt goes into the id, so two apps on one machine get different ids.
  EXPECT_NE(DesktopDeviceInfo(options).UniqueId(), id);

  // Without a machine id: a random one kept in the data folder, stable across runs.
  DesktopDeviceInfo::Options none;
  none.machine_id_file = temp.path() / "absent";
  none.data_folder = temp.path() / "data";
  const std::string fallback = DesktopDeviceInfo(none).UniqueId();
  EXPECT_EQ(fallback.size(), 32u);
  // The second object can know the random id only from the file that the first one wrote.
  EXPECT_EQ(DesktopDeviceInfo(none).UniqueId(), fallback);
  EXPECT_TRUE(IsPrivateToUser(none.data_folder / "device-id"));
}

TEST(DeviceInfoTest, FactsOfTheDesktop) {
  DesktopDeviceInfo device;
  {
    // POSIX zone strings count the hours to add to local time to reach UTC, so the sign is
    // reversed: -7 here means seven hours ahead. One device object serves the three scopes, so the
    // offset cannot be fixed when the object is built.
    ScopedTz tz("<+07>-7");
    EXPECT_EQ(device.UtcOffsetHours(), 7.0);
  }
  {
    ScopedTz tz("<+0630>-6:30");
    // Half hours are kept as a fraction: 6:30 reads as 6.5.
    EXPECT_EQ(device.UtcOffsetHours(), 6.5);
  }
  {
    ScopedTz tz("<-03>3");
    EXPECT_EQ(device.UtcOffsetHours(), -3.0);
  }
  EXPECT_FALSE(device.Model().empty());
  EXPECT_FALSE(device.Name().empty());
  EXPECT_NE(device.OperatingSystem().find("Linux"), std::string::npos);
  // The result depends on the machine running the test, so either answer is accepted.
  const auto reach = device.Reachability();
  EXPECT_TRUE(reach == NetworkReachability::kNotReachable ||
              reach == NetworkReachability::kViaLocalAreaNetwork);
}

}  // namespace
}  // namespace platform::services
