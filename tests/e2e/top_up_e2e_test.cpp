// The top-up end to end: the client program and the test server as processes, the demo scenario
// answering (small scenarios before it where a run needs other answers), the steps tapping and
// typing as a player would, the client in the UTC+7 zone. The card form, a store purchase that
// survives a killed client, replies that do not add up, and the demo's road with screenshots.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"
#include "e2e/popup_shots.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kStoreReceipt = 5;
constexpr int kPause = 85;
constexpr int kPromotions = 92;
constexpr int kMaintenance = 96;
constexpr int kCard = 204;
constexpr const char* kPin = "7391046285173";
constexpr const char* kSerial = "58204917362";

class TopUpTest : public EndToEndTest {
 protected:
  void SetUp() override {
    EndToEndTest::SetUp();
    // The desktop's stand-in store sells the demo's packages.
    fs::create_directories(data_);
    std::ofstream(data_ / "client.settings")
        << "store_catalogue = "
        << fs::absolute("tools/testserver/scenarios/demo-store.json").string() << "\n";
  }
  // The server starts before a test's body runs: each test's own scenarios go by its name.
  std::vector<std::string> Scenarios() const override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::pair<const char*, std::vector<const char*>> before[] = {
        {"TheCardFormChecksSendsEncryptedAndShowsTheVerdicts", {"card.json"}},
        {"AnOperatorUnderMaintenanceLeavesTheOthers", {"maintenance.json", "card.json"}},
        {"APurchaseOutlivesAKilledClientAndIsCreditedOnce", {"store.json"}},
        {"AReceiptAnsweredBeforeTheSignInWaitsForTheNextSend", {"store_later.json"}},
        {"RepliesThatDoNotAddUpAreSkippedAndTheLobbyGoesOn", {"bad_input.json", "card.json"}},
    };
    std::vector<std::string> files;
    for (const auto& [name, own] : before) {
      if (test != name) continue;
      for (const char* file : own) files.push_back(std::string("tests/e2e/top_up/") + file);
    }
    files.push_back("tools/testserver/scenarios/demo.json");
    return files;
  }
  ClientRun Run(const std::string& steps) {
    ClientRun run = RunClient("tests/e2e/top_up/" + steps);
    EXPECT_EQ(run.exit_code, 0) << run.err << run.out;
    return run;
  }
  // Every file of the data folder, read whole.
  std::string DataFolderText() const {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(data_)) {
      if (entry.is_regular_file()) all += ReadFile(entry.path());
    }
    return all;
  }
  static bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
  }
};

TEST_F(TopUpTest, TheCardFormChecksSendsEncryptedAndShowsTheVerdicts) {
  const ClientRun run = Run("card.steps");
  EXPECT_TRUE(run.Traced("trace popup Panel_BuyCoinCard")) << run.out;
  EXPECT_TRUE(run.Traced("trace toast Số seri thẻ Viettel phải dài từ 11 đến 15 ký tự")) << run.out;
  EXPECT_GE(GameParams(kPromotions).size(), 1u);
  EXPECT_GE(GameParams(kMaintenance).size(), 1u);
  // The short serial sent nothing; the two cards went encrypted with operator, serial, PIN, value.
  std::vector<Recorded> cards;
  for (const auto& r : Requests()) {
    if (r.listener == "game" && r.command == kCard) cards.push_back(r);
  }
  ASSERT_EQ(cards.size(), 2u);
  for (const auto& card : cards) {
    EXPECT_TRUE(card.encrypted);
    EXPECT_EQ(card.params["1"], json({{"u8", 0}}));
    EXPECT_EQ(card.params["2"], json({{"s", kSerial}}));
    EXPECT_EQ(card.params["3"], json({{"s", kPin}}));
    EXPECT_EQ(card.params["4"], json({{"i32", 12345}}));
  }
  EXPECT_TRUE(Has(run.out, "trace messagebox Thông báo | Số seri không đúng")) << run.out;
  EXPECT_TRUE(
      Has(run.out, "trace messagebox Thông báo | Nạp thẻ thành công, bạn nhận được 75,000 Xu."))
      << run.out;
  // The card's PIN and serial are nowhere but in the request.
  for (const char* secret : {kPin, kSerial}) {
    EXPECT_FALSE(Has(run.out, secret)) << secret;
    EXPECT_FALSE(Has(run.err, secret)) << secret;
    EXPECT_FALSE(Has(DataFolderText(), secret)) << secret;
  }
}

TEST_F(TopUpTest, AnOperatorUnderMaintenanceLeavesTheOthers) { Run("maintenance.steps"); }

TEST_F(TopUpTest, APurchaseOutlivesAKilledClientAndIsCreditedOnce) {
  ClientProcess client = StartClient("tests/e2e/top_up/store.steps");
  ASSERT_TRUE(WaitForRequest("game", kStoreReceipt)) << ReadFile(client.err_file);
  const ClientRun killed = KillClient(client);
  // The pause went before the receipt, and the receipt waits in its own file.
  const auto all = Requests();
  int pause = -1, receipt = -1;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].command == kPause && pause < 0) pause = static_cast<int>(i);
    if (all[i].command == kStoreReceipt && receipt < 0) receipt = static_cast<int>(i);
  }
  EXPECT_GE(pause, 0);
  EXPECT_LT(pause, receipt);
  const auto first = GameParams(kStoreReceipt);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]["2"], json({{"s", "demo.gold.1"}}));
  EXPECT_EQ(first[0]["4"], json({{"i32", 1001}}));
  const json receipt_text = first[0]["3"];
  ASSERT_TRUE(receipt_text.contains("s"));
  const fs::path queue = data_ / "purchases.pending";
  ASSERT_TRUE(fs::exists(queue));
  struct stat st {};
  ASSERT_EQ(::stat(queue.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(Has(ReadFile(queue), "demo.gold.1"));
  // No receipt in what the client printed.
  EXPECT_FALSE(Has(killed.out, receipt_text["s"].get<std::string>()));
  EXPECT_FALSE(Has(killed.err, receipt_text["s"].get<std::string>()));

  // The next start sends it again, and the server credits it.
  Run("start.steps");
  const auto again = GameParams(kStoreReceipt);
  ASSERT_GE(again.size(), 2u);
  for (const auto& r : again) EXPECT_EQ(r["3"], receipt_text);
  EXPECT_FALSE(Has(ReadFile(queue), "demo.gold.1"));
  // The start after that has nothing left to send.
  Run("start.steps");
  EXPECT_EQ(GameParams(kStoreReceipt).size(), again.size());
}

// The first send leaves on connecting, before the token sign-in: a server that cannot take it yet
// answers with an error, and the receipt waits for the send after the sign-in, which credits it.
TEST_F(TopUpTest, AReceiptAnsweredBeforeTheSignInWaitsForTheNextSend) {
  fs::create_directories(data_);
  const fs::path queue = data_ / "purchases.pending";
  std::ofstream(queue) << R"({"version": 1, "entries": [{"product_id": "demo.gold.1",)"
                       << R"( "receipt": "receipt-from-an-earlier-run", "uid": 1001, "type": 0}]})";
  Run("sign_in.steps");
  const auto sent = GameParams(kStoreReceipt);
  ASSERT_EQ(sent.size(), 2u) << "sent on connecting and again after the sign-in";
  for (const auto& r : sent) EXPECT_EQ(r["3"], json({{"s", "receipt-from-an-earlier-run"}}));
  EXPECT_FALSE(Has(ReadFile(queue), "receipt-from-an-earlier-run"));
}

TEST_F(TopUpTest, RepliesThatDoNotAddUpAreSkippedAndTheLobbyGoesOn) {
  // A damaged queue file is set aside, never deleted.
  fs::create_directories(data_);
  std::ofstream(data_ / "purchases.pending") << "{\"entries\": [{\"product_id\": ";
  const ClientRun run = Run("bad_input.steps");
  bool set_aside = false;
  for (const auto& entry : fs::directory_iterator(data_)) {
    set_aside |= entry.path().filename().string().rfind("purchases.pending.damaged-", 0) == 0;
  }
  EXPECT_TRUE(set_aside);
  EXPECT_EQ(GameParams(kCard).size(), 1u);
  const std::string logs = run.err + run.out;
  EXPECT_TRUE(Has(logs, "no receipt was sent")) << logs;
  EXPECT_TRUE(Has(logs, "without its operator list")) << logs;
  EXPECT_TRUE(Has(logs, "tag 204: key 5")) << logs;
}

TEST_F(TopUpTest, TheDemoReachesBothTabsTheSecondPopupAndThePrompt) {
  const fs::path steps = StepsWithShots("tools/testserver/scenarios/demo-top-up.steps", dir_);
  const ClientRun run = RunClient(steps.string());
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  for (const char* shot : {"top_up_prompt.png", "top_up_store.png", "top_up_cards.png",
                           "top_up_form.png", "top_up_second.png"}) {
    ExpectPopupShot(dir_, shot);
  }
  EXPECT_TRUE(run.Traced("trace popup PanelPopupMoNap")) << run.out;
  EXPECT_TRUE(run.Traced("trace popup Popup_NapTien")) << run.out;
}

}  // namespace
}  // namespace e2e
