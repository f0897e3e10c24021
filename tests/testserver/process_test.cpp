// Runs the testserver executable with the example scenario and with scenarios of each rule form,
// and talks to it over TLS as a client would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/messaging/client_peer.h"

namespace {

using namespace std::chrono_literals;
namespace msg = platform::messaging;

// Keeps what the peer reports, in order of arrival within each kind. Tests wait for these vectors
// to grow and then read them. The order between a response and an event is not kept here;
// OrderedListener adds that.
struct Listener : msg::PeerListener {
  std::vector<msg::StatusCode> statuses;
  std::vector<msg::OperationResponse> responses;
  std::vector<msg::EventData> events;
  void OnStatusChanged(msg::StatusCode s) override { statuses.push_back(s); }
  void OnOperationResponse(const msg::OperationResponse& r) override { responses.push_back(r); }
  void OnEvent(const msg::EventData& e) override { events.push_back(e); }
  void DebugReturn(msg::DebugLevel, std::string_view) override {}
};

// Owns one child process and the reading end of the pipe from its standard output. Call Start
// once, then ReadUntilReady; the destructor ends the child.
class ServerProcess {
 public:
  // True means only that the fork worked. If the program cannot be run, the child exits with 127
  // and the caller sees it as output that ends before "ready".
  bool Start(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      // Standard output must point at the pipe before the two original descriptors are closed.
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv;
      std::string path = TESTSERVER_PATH;
      argv.push_back(path.data());
      // execv wants pointers to writable characters, so the arguments are copied. The copy and
      // path must stay alive until the call, and the list must end with a null pointer.
      std::vector<std::string> copy = args;
      for (auto& a : copy) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(path.c_str(), argv.data());
      // _exit skips the exit handlers and stdio buffers inherited from the test process, which
      // would otherwise run or be flushed a second time in the child.
      _exit(127);
    }
    // The parent must close its own writing end. While it stayed open, fgets would never see the
    // end of the output, and a server that exits early would hang the test.
    close(out[1]);
    stdout_ = fdopen(out[0], "r");
    return pid_ > 0;
  }
  // Lines up to "ready" (fgets blocks; the server prints them at once or exits).
  std::vector<std::string> ReadUntilReady() {
    std::vector<std::string> lines;
    char buf[512];
    while (std::fgets(buf, sizeof buf, stdout_) != nullptr) {
      std::string line(buf);
      // fgets keeps the newline, so it is cut off before the line is compared with "ready".
      if (!line.empty() && line.back() == '\n') line.pop_back();
      if (line == "ready") break;
      lines.push_back(line);
    }
    // The same return serves both endings, "ready" seen or output closed, and "ready" itself is
    // not in the list. Callers tell them apart by the lines they got.
    return lines;
  }
  ~ServerProcess() {
    // The check matters because kill with -1 would signal every process this user may signal.
    // waitpid then blocks until the child has ended, so that no zombie is left behind.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    if (stdout_) std::fclose(stdout_);
  }

 private:
  pid_t pid_ = -1;
  FILE* stdout_ = nullptr;
};

TEST(TestServerProcessTest, EchoScenarioAnswersAScriptedRequest) {
  // The process id in the name keeps two runs at the same time out of each other's files.
  const auto dir =
      std::filesystem::temp_directory_path() / ("testserver_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string record = (dir / "record.jsonl").string();
  ServerProcess server;
  // The scenario path is relative, so the test has to run from the directory that holds
  // tools/testserver.
  ASSERT_TRUE(server.Start({"--scenario", "tools/testserver/examples/echo.json", "--cert-dir",
                            (dir / "cert").string(), "--record", record}));
  const auto lines = server.ReadUntilReady();
  ASSERT_EQ(lines.size(), 2u);
  // Each buffer is one byte larger than its width in the sscanf format, which leaves room for the
  // closing null: 31 and 32, 63 and 64, 127 and 128.
  char name[32], host[64], fp[128];
  unsigned port = 0;
  ASSERT_EQ(std::sscanf(lines[1].c_str(), "listener %31s host=%63s port=%u sha256=%127s", name,
                        host, &port, fp),
            4)
      << lines[1];
  EXPECT_STREQ(name, "game");
  const std::string address = std::string(host) + ":" + std::to_string(port);
  const std::string fingerprint = fp;
  EXPECT_EQ(fingerprint.size(), 95u);  // 32 hex pairs and 31 colons
  EXPECT_TRUE(std::filesystem::exists(dir / "cert" / "server.key"));
  // The mask keeps only the group-read bit, so a result of none means the group cannot read the
  // private key.
  EXPECT_EQ(std::filesystem::status(dir / "cert" / "server.key").permissions() &
                std::filesystem::perms::group_read,
            std::filesystem::perms::none);

  Listener listener;
  msg::PeerSettings settings;
  settings.trust.mode = msg::TrustSettings::Mode::kPinnedFingerprint;
  // The fingerprint comes from the server's own output, so the server must have printed its
  // listener line before the peer is built with these settings.
  settings.trust.pinned_sha256 = fingerprint;
  msg::ClientPeer peer(&listener, settings);
  ASSERT_TRUE(peer.Connect(address, "QUIB"));
  // Serves the peer until done() holds, or gives up after 5 seconds. Service runs before each
  // check, so done() sees what has just arrived. The steady clock keeps the limit right if the
  // system time changes.
  auto pump = [&](const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
      peer.Service();
      if (done()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  };
  ASSERT_TRUE(pump([&] { return !listener.statuses.empty(); }));
  ASSERT_EQ(listener.statuses[0], msg::StatusCode::kConnected);
  // Encryption is asked for only once the peer is connected, and the chat request goes out only
  // after it is established.
  peer.EstablishEncryption();
  ASSERT_TRUE(pump([&] { return listener.statuses.size() >= 2; }));
  ASSERT_EQ(listener.statuses[1], msg::StatusCode::kEncryptionEstablished);

  msg::ParameterTable chat;
  chat.Set(0, int32_t{13});
  chat.Set(1, "chào");
  peer.SendOperation(200, chat, true, 0, true);
  msg::ParameterTable unmatched;
  unmatched.Set(0, int32_t{77});
  peer.SendOperation(200, unmatched, true, 0, false);
  // The scenario sends its event after the response, so waiting for the event covers both.
  ASSERT_TRUE(pump([&] { return !listener.events.empty(); }));
  ASSERT_EQ(listener.responses.size(), 1u);
  const auto& r = listener.responses[0];
  EXPECT_EQ(r.parameters.Get<int32_t>(0), 13);  // the request's command, filled in
  EXPECT_EQ(r.parameters.Get<std::string>(1), "Xin chào");
  EXPECT_EQ(r.parameters.GetArray<int32_t>(2), (std::vector<int32_t>{1, 2, 3}));
  // This is 2 to the power 53 plus 1, which a double cannot hold. Read through a double, the
  // scenario's number would come back as 9007199254740992.
  EXPECT_EQ(r.parameters.Get<int64_t>(3), 9007199254740993);
  EXPECT_EQ(listener.events[0].parameters.Get<std::string>(1), address);
  EXPECT_EQ(listener.events[0].parameters.Get<std::string>(2), fingerprint);

  // Both requests are recorded, the unmatched one with no rule, and what was sent.
  std::vector<nlohmann::json> recorded;
  std::vector<nlohmann::json> sent;
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // Another process writes the record, so the file is read again from its start until both
  // requests are in it.
  while (recorded.size() < 2 && std::chrono::steady_clock::now() < deadline) {
    // Both lists are emptied on each pass; otherwise lines already read would be counted twice.
    recorded.clear();
    sent.clear();
    std::ifstream in(record);
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line);
      (j.contains("sent") ? sent : recorded).push_back(j);
    }
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0]["command"], 13);
  EXPECT_EQ(recorded[0]["encrypted"], true);
  EXPECT_EQ(recorded[0]["params"]["1"], nlohmann::json({{"s", "chào"}}));
  EXPECT_EQ(recorded[0]["rule"], 0);
  EXPECT_EQ(recorded[1]["command"], 77);
  EXPECT_TRUE(recorded[1]["rule"].is_null());
  // Two sends, both for command 13: the unmatched request caused none.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["sent"], "response");
  EXPECT_EQ(sent[0]["params"]["1"], nlohmann::json({{"s", "Xin chào"}}));
  EXPECT_EQ(sent[1]["sent"], "event");
  std::filesystem::remove_all(dir);
}

// A client peer pinned to the server, with the tags (key 0) of what came in order: "r13" for a
// response, "e41" for an event.
struct Client {
  std::unique_ptr<msg::ClientPeer> peer;
  std::vector<std::string> tags;

  // True as soon as done() holds, false when the limit passes first. The peer is served only while
  // this runs, so a test that expects messages has to keep pumping.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      peer->Service();
      if (done()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }
  void PumpFor(std::chrono::milliseconds span) {
    // The condition is never met, so the peer is served for the whole span. Use it to show that
    // nothing more arrives.
    Pump([] { return false; }, span);
  }
  // The table is taken by value, so the caller's copy keeps its contents while key 0 is set to the
  // command here.
  void Send(int32_t command, msg::ParameterTable params = {}) {
    params.Set(0, command);
    peer->SendOperation(200, params, true, 0, true);
  }
};

// A listener that also keeps the order of responses and events.
struct OrderedListener : Listener {
  // Not owned: it points at the tags of a Client. It must be set before the peer connects, because
  // each message is written through it unchecked.
  std::vector<std::string>* order = nullptr;
  void OnOperationResponse(const msg::OperationResponse& r) override {
    Listener::OnOperationResponse(r);
    // A message without a command at key 0 shows up as "r-1" in the order.
    order->push_back("r" + std::to_string(r.parameters.Get<int32_t>(0).value_or(-1)));
  }
  void OnEvent(const msg::EventData& e) override {
    Listener::OnEvent(e);
    order->push_back("e" + std::to_string(e.parameters.Get<int32_t>(0).value_or(-1)));
  }
};

// Runs one server for each test and keeps the listeners of all its clients. Clients are locals of
// the test body, so their peers are gone before the fixture destroys the listeners they point to.
class StoryServerTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Starts the server with these scenario texts (written to files, in this order).
  void Start(const std::vector<std::string>& scenarios) {
    std::filesystem::create_directories(dir_);
    std::vector<std::string> args = {"--cert-dir", (dir_ / "cert").string(), "--record",
                                     (dir_ / "record.jsonl").string()};
    for (size_t i = 0; i < scenarios.size(); ++i) {
      const auto file = dir_ / ("scenario" + std::to_string(i) + ".json");
      // The stream is a temporary, so the file is written out and closed at the end of this
      // statement, before the server starts and reads it.
      std::ofstream(file) << scenarios[i];
      // The option is repeated for each file, and the order matters: rules of an earlier file
      // stand before those of a later one.
      args.push_back("--scenario");
      args.push_back(file.string());
    }
    ASSERT_TRUE(server_.Start(args));
    const auto lines = server_.ReadUntilReady();
    ASSERT_EQ(lines.size(), 2u);
    char host[64], fp[128];
    unsigned port = 0;
    // The name "game" is part of the format here, so three values are read and not four. A
    // listener with another name would stop the match early.
    ASSERT_EQ(std::sscanf(lines[1].c_str(), "listener game host=%63s port=%u sha256=%127s", host,
                          &port, fp),
              3)
        << lines[1];
    address_ = std::string(host) + ":" + std::to_string(port);
    fingerprint_ = fp;
  }

  // A peer on the game listener with encryption established.
  std::unique_ptr<Client> Connect() {
    auto client = std::make_unique<Client>();
    auto listener = std::make_unique<OrderedListener>();
    msg::PeerSettings settings;
    settings.trust.mode = msg::TrustSettings::Mode::kPinnedFingerprint;
    settings.trust.pinned_sha256 = fingerprint_;
    // The fixture holds the listener through a pointer, so its address stays the same when a
    // second Connect makes the vector grow. The first peer's raw pointer stays good.
    ordered_.push_back(std::move(listener));
    ordered_.back()->order = &client->tags;
    client->peer = std::make_unique<msg::ClientPeer>(ordered_.back().get(), settings);
    EXPECT_TRUE(client->peer->Connect(address_, "QUIB"));
    auto& statuses = ordered_.back()->statuses;
    EXPECT_TRUE(client->Pump([&] { return !statuses.empty(); }));
    client->peer->EstablishEncryption();
    // The second status is the answer to EstablishEncryption; the first was the connection.
    EXPECT_TRUE(client->Pump([&] { return statuses.size() >= 2; }));
    EXPECT_EQ(statuses.back(), msg::StatusCode::kEncryptionEstablished);
    return client;
  }
  OrderedListener& ListenerOf(size_t i) { return *ordered_.at(i); }

  // The record's lines, once it holds at least `at_least` of them (or 5 s passed).
  std::vector<nlohmann::json> Record(size_t at_least = 0) const {
    std::vector<nlohmann::json> lines;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The body runs at least once, so Record() with no argument reads the file as it stands and
    // returns. After a timeout the lines found so far are returned, and the caller has to check
    // their number.
    do {
      lines.clear();
      std::ifstream in(dir_ / "record.jsonl");
      for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
      if (lines.size() >= at_least) break;
      std::this_thread::sleep_for(5ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return lines;
  }

  // The test's name is added to the process id, so tests of one run do not share a directory. The
  // fixture is built while its test is current, so current_test_info() is set here.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("testserver_story_" + std::to_string(getpid()) + "_" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ServerProcess server_;
  std::string address_;
  std::string fingerprint_;
  std::vector<std::unique_ptr<OrderedListener>> ordered_;
};

// A table's file before the lobby's: the ready request (40) is answered at once, then the start
// event carries the player's own card back, then the deal follows as a response; the next ready
// gets the later answer. The second file's rules stand behind the first's.
TEST_F(StoryServerTest, TimelinesAfterCopiedValuesAndTwoScenarioFiles) {
  // "times": 1 uses up the first rule, so the second 40 goes to the rule with "after". That rule
  // has no limit and stands before the "lobby file" rule, which therefore never answers.
  Start({R"({"game": {"rules": [
           {"id": "ready", "match": {"command": 40}, "times": 1, "timeline": [
             {"response": true, "params": {"1": {"s": "first"}}},
             {"delay_ms": 30, "event": true, "params": {"0": {"i32": 41}, "1": {"from_request": 1}}},
             {"delay_ms": 60, "response": true, "return_code": 3, "debug": "deal",
              "params": {"0": {"i32": 42}, "2": {"i32[]": [7, 8]}}}]},
           {"after": "ready", "match": {"command": 40}, "response": {"params": {"1": {"s": "later"}}}}
         ]}})",
         R"({"game": {"application": "QUIB", "rules": [
           {"match": {"command": 40}, "response": {"params": {"1": {"s": "lobby file"}}}},
           {"match": {"command": 50}, "response": {"params": {"1": {"s": "lobby"}}}}
         ]}})"});
  auto client = Connect();
  const auto& got = ListenerOf(0);
  msg::ParameterTable card;
  card.Set(1, int16_t{-7});  // copied back as it came: an int16
  client->Send(40, card);
  ASSERT_TRUE(client->Pump([&] { return client->tags.size() >= 3; }));
  // Sent only after all three parts of the timeline are in; sent earlier, its answer could land
  // between them and change the order of the tags.
  client->Send(40);
  ASSERT_TRUE(client->Pump([&] { return client->tags.size() >= 4; }));
  client->Send(50);
  ASSERT_TRUE(client->Pump([&] { return client->tags.size() >= 5; }));
  // The first response sets no key 0 and gets the request's 40, while the delayed one names 42
  // itself.
  EXPECT_EQ(client->tags, (std::vector<std::string>{"r40", "e41", "r42", "r40", "r50"}));
  EXPECT_EQ(got.responses.at(0).parameters.Get<std::string>(1), "first");
  const msg::Value* copied = got.events.at(0).parameters.Find(1);
  ASSERT_NE(copied, nullptr);
  // Compared as a whole Value and not through Get, so that the int16 type is checked with the
  // number.
  EXPECT_EQ(*copied, msg::Value(int16_t{-7}));
  EXPECT_EQ(got.responses.at(1).return_code, 3);
  EXPECT_EQ(got.responses.at(1).debug_message, "deal");
  EXPECT_EQ(got.responses.at(1).parameters.GetArray<int32_t>(2), (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(got.responses.at(2).parameters.Get<std::string>(1), "later");
  EXPECT_EQ(got.responses.at(3).parameters.Get<std::string>(1), "lobby");

  // The record holds requests and sends in the order they happened.
  std::vector<std::string> story;
  // Eight lines are due: three requests and five sends.
  for (const auto& line : Record(8)) {
    story.push_back((line.contains("sent") ? line["sent"].get<std::string>() : "request") + " " +
                    line["command"].dump());
  }
  EXPECT_EQ(story,
            (std::vector<std::string>{"request 40", "response 40", "event 41", "response 42",
                                      "request 40", "response 40", "request 50", "response 50"}));
  const auto record = Record(8);
  EXPECT_EQ(record[3]["return_code"], 3);
  EXPECT_EQ(record[3]["debug"], "deal");
  EXPECT_EQ(record[2]["params"]["1"], nlohmann::json({{"i16", -7}}));
  // Command 50 is matched by the second rule of the second file. The first file holds rules 0 and
  // 1, so this one is 3.
  EXPECT_EQ(record[6]["rule"], 3);  // rules are counted across the files
}

// A timeline repeated three times, one repeated until the peer leaves, and one that closes the
// connection at its moment.
TEST_F(StoryServerTest, RepeatsAndDisconnects) {
  Start({R"({"game": {"rules": [
           {"match": {"command": 60}, "repeat": 3, "repeat_every_ms": 20,
            "timeline": [{"event": true, "params": {"0": {"i32": 61}}}]},
           {"match": {"command": 70}, "repeat": "forever", "repeat_every_ms": 10,
            "timeline": [{"event": true, "params": {"0": {"i32": 71}}}]},
           {"match": {"command": 80}, "timeline": [
             {"event": true, "params": {"0": {"i32": 81}}},
             {"delay_ms": 50, "disconnect": true},
             {"delay_ms": 60, "event": true, "params": {"0": {"i32": 82}}}]}
         ]}})"});
  auto first = Connect();
  first->Send(60);
  // Three rounds 20 ms apart are over well within 200 ms, so a fourth would show in the tags.
  first->PumpFor(200ms);
  EXPECT_EQ(first->tags, (std::vector<std::string>{"e61", "e61", "e61"}));

  first->Send(70);
  // Three tags are left from command 60, so eight means at least five rounds of the endless
  // timeline.
  ASSERT_TRUE(first->Pump([&] { return first->tags.size() >= 8; }));
  first->peer->Disconnect();
  first->PumpFor(100ms);
  auto count_sent = [&] {
    int n = 0;
    // The test for "sent" comes first, so "peer" is read only on lines for sends. Peer 1 is the
    // first client.
    for (const auto& line : Record()) n += line.contains("sent") && line["peer"] == 1 ? 1 : 0;
    return n;
  };
  const int after_leaving = count_sent();
  // At one round every 10 ms, a timeline still running would add about ten lines in this time.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(count_sent(), after_leaving);  // the rounds stopped when the peer left

  auto second = Connect();
  second->Send(80);
  const auto& statuses = ListenerOf(1).statuses;
  ASSERT_TRUE(
      second->Pump([&] { return statuses.back() == msg::StatusCode::kDisconnectByServer; }));
  // The event after the disconnect was due only 10 ms later, so 50 ms is enough for it to show up
  // if it were sent.
  second->PumpFor(50ms);
  EXPECT_EQ(second->tags, (std::vector<std::string>{"e81"}));  // nothing after the close
  const auto record = Record();
  // The record ends with the disconnect, so event 82 was not even tried.
  EXPECT_EQ(record.back()["sent"], "disconnect");
}

// Counters kept for each peer: a spot's total and the balance follow the stakes sent and the
// others' bets in the timeline, the result pays the stakes at a rate inside arrays, a counters
// entry starts the next round afresh, a chosen hand comes back with the hand it beats, and a
// second peer starts from the section's starting values.
TEST_F(StoryServerTest, CountersAddUpForEachPeer) {
  // Only "gold" has a starting value; "spot" and "mine" begin at 0. Stakes of 200 and 300 bring
  // "spot" and "mine" to 500, and with scale -1 take "gold" from 1000 to 800 and then 500.
  Start({R"({"game": {"counters": {"gold": 1000}, "rules": [
           {"match": {"command": 59}, "response": {"params": {
             "38": {"counter": "spot", "add": {"from_request": 2}},
             "40": {"counter": "gold", "add": {"from_request": 2, "scale": -1}},
             "41": {"counter": "mine", "add": {"from_request": 2}, "as": "i32"}}}},
           {"match": {"command": 60}, "timeline": [
             {"event": true, "params": {"0": {"i32": 61}, "38": {"counter": "spot", "add": 500}}},
             {"delay_ms": 20, "event": true, "params": {"0": {"i32": 62},
               "11": {"i64[]": [250000, {"counter": "gold", "add": {"counter": "mine", "scale": 1.95}}]},
               "45": {"i64[]": [-500, {"counter": "net", "set": {"counter": "mine", "scale": 0.95}}]}}},
             {"delay_ms": 40, "counters": {"spot": 0, "mine": [{"counter": "mine"}, -5000]}},
             {"delay_ms": 40, "event": true, "params": {"0": {"i32": 63},
               "38": {"counter": "spot"}, "41": {"counter": "mine"}}}]},
           {"match": {"command": 166}, "response": {"params": {
             "2": {"counter": "hand", "set": {"from_request": 1}, "as": "u8"},
             "3": {"u8[]": [{"counter": "hand"}, {"counter": "hand", "map": {"1": 3, "2": 1, "3": 2}}]}}}}
         ]}})"});
  auto first = Connect();
  const auto& got = ListenerOf(0);
  auto stake = [&](msg::Value amount) {
    msg::ParameterTable p;
    p.Set(2, std::move(amount));
    first->Send(59, p);
  };
  stake(msg::Value(int64_t{200}));
  stake(msg::Value(int32_t{300}));  // any integer type counts
  ASSERT_TRUE(first->Pump([&] { return got.responses.size() >= 2; }));
  EXPECT_EQ(got.responses[0].parameters.Get<int64_t>(38), 200);
  EXPECT_EQ(got.responses[0].parameters.Get<int64_t>(40), 800);
  EXPECT_EQ(got.responses[1].parameters.Get<int64_t>(38), 500);
  EXPECT_EQ(got.responses[1].parameters.Get<int64_t>(40), 500);
  const msg::Value* mine = got.responses[1].parameters.Find(41);
  ASSERT_NE(mine, nullptr);
  // "as": "i32" fixes the type of this answer, so the whole Value is compared.
  EXPECT_EQ(*mine, msg::Value(int32_t{500}));

  first->Send(60);
  ASSERT_TRUE(first->Pump([&] { return got.events.size() >= 3; }));
  EXPECT_EQ(got.events[0].parameters.Get<int64_t>(38), 1000);  // the others' bet on the stakes
  // The stakes of 500 times 1.95 make 975, added to the 500 gold left: 1475. The plain 250000
  // beside it passes through unchanged.
  EXPECT_EQ(got.events[1].parameters.GetArray<int64_t>(11),
            (std::vector<int64_t>{250000, 500 + 975}));
  // "set" replaces the counter where "add" would build on it: 500 times 0.95 is 475.
  EXPECT_EQ(got.events[1].parameters.GetArray<int64_t>(45), (std::vector<int64_t>{-500, 475}));
  // The counters entry and this event share the 40 ms mark, and the entry is listed first, so the
  // event already carries the new values. The list for "mine" is summed: 500 and -5000 give -4500.
  EXPECT_EQ(got.events[2].parameters.Get<int64_t>(38), 0);
  EXPECT_EQ(got.events[2].parameters.Get<int64_t>(41), 500 - 5000);

  msg::ParameterTable hand;
  hand.Set(1, uint8_t{2});
  first->Send(166, hand);
  ASSERT_TRUE(first->Pump([&] { return got.responses.size() >= 3; }));
  const msg::Value* chosen = got.responses[2].parameters.Find(2);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(*chosen, msg::Value(uint8_t{2}));
  // Key 2 stores the hand before key 3 reads it. For hand 2 the map gives 1, so the array is 2, 1.
  EXPECT_EQ(got.responses[2].parameters.GetArray<uint8_t>(3), (std::vector<uint8_t>{2, 1}));

  auto second = Connect();
  msg::ParameterTable p;
  p.Set(2, int64_t{100});
  second->Send(59, p);
  const auto& other = ListenerOf(1);
  ASSERT_TRUE(second->Pump([&] { return !other.responses.empty(); }));
  EXPECT_EQ(other.responses[0].parameters.Get<int64_t>(38), 100);
  // 1000 less this peer's own 100. The first peer's gold stands at 1475 by now and has no part in
  // it.
  EXPECT_EQ(other.responses[0].parameters.Get<int64_t>(40), 900);
}

TEST(TestServerProcessTest, BadScenarioExitsWithAnError) {
  ServerProcess server;
  // Start succeeds even here, since the fork works. The failure shows in the next line: the server
  // ends without printing to standard output, the pipe closes and no lines come back.
  ASSERT_TRUE(server.Start({"--scenario", "no/such/file.json"}));
  EXPECT_TRUE(server.ReadUntilReady().empty());
}

}  // namespace
