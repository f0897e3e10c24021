/*
 * Exercises the scenario parser and the rule matcher on JSON literals, with no server or network.
 * The tests parse text and check either the resulting structures or a part of the error message,
 * and two of them feed hand-built requests to FindRule to see which rule answers. FindRule counts
 * uses inside the parsed scenario, so the order of calls within a test matters: a later
 * expectation depends on which rules the earlier calls used up.
 */
#include "scenario.h"

#include <gtest/gtest.h>

#include <limits>

namespace testserver {
namespace {

using nlohmann::json;

// The table holds at least one entry for each type that ValueToJson has a case for, so a type
// added there needs an entry here too.
TEST(TestServerScenarioTest, TypedValuesRoundTripThroughJson) {
  ParameterTable nested;
  nested.Set(3, "Mậu binh");
  ParameterTable t;
  t.Set(0, Value());
  t.Set(1, true);
  t.Set(2, uint8_t{3});
  t.Set(3, int16_t{-2});
  t.Set(4, int32_t{5});
  // This is 2^53 + 1, which a double cannot hold: passed through one it would come back as
  // 9007199254740992.
  t.Set(5, int64_t{9007199254740993});
  t.Set(6, std::numeric_limits<int64_t>::min());
  // 1.5, like 2.25 and 0.5 below, is exact in binary, so comparing for equality after the round
  // trip is fair.
  t.Set(7, 1.5f);
  t.Set(8, 2.25);
  t.Set(9, "text");
  t.Set(10, std::vector<uint8_t>{1, 2});
  t.Set(11, std::vector<bool>{true});
  t.Set(12, std::vector<int16_t>{-1});
  t.Set(13, std::vector<int32_t>{1, 2});
  t.Set(14, std::vector<int64_t>{std::numeric_limits<int64_t>::max()});
  t.Set(15, std::vector<float>{0.5f});
  // With no elements to look at, the type of an empty array survives through its "f64[]" key
  // alone.
  t.Set(16, std::vector<double>{});
  t.Set(17, std::vector<std::string>{"a", "b"});
  t.Set(18, std::vector<std::vector<int32_t>>{{1}, {}});
  t.Set(19, nested);
  const json j = TableToJson(t);
  EXPECT_EQ(j["5"], json({{"i64", "9007199254740993"}}));  // exact, as text
  std::string error;
  // Dumping and parsing again sends the table through real text instead of handing the in-memory
  // JSON straight back.
  auto back = TableFromJson(json::parse(j.dump()), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, t);
}

// Each literal breaks one rule: 256 is one past the top of u8, 40000 is past the i16 limit of
// 32767, and the object with both "i32" and "s" has two type keys.
TEST(TestServerScenarioTest, BadTypedValuesAreErrors) {
  const char* cases[] = {
      R"({"u8": 256})",
      R"({"i16": 40000})",
      R"({"i32": "x"})",
      R"({"i64": 1.5})",
      R"({"s": 3})",
      R"({"nope": 1})",
      R"({"i32": 1, "s": 2})",
      R"(5)",
      R"({"i32[]": [1, "a"]})",
      R"({"table": {"256": {"i32": 1}}})",
      R"({"table": {"1": 5}})",
  };
  for (const char* c : cases) {
    // Declared inside the loop so that a message left by one case cannot satisfy the check of the
    // next.
    std::string error;
    EXPECT_FALSE(ValueFromJson(json::parse(c), error)) << c;
    EXPECT_FALSE(error.empty()) << c;
  }
}

TEST(TestServerScenarioTest, RulesMatchAndCountTheirUses) {
  // Substitution works on the raw text before parsing, so the second rule already holds "4530"
  // when the JSON is read.
  const std::string text = Substitute(R"({
    "game": {"application": "QUIB", "rules": [
      {"match": {"command": 9, "params": {"1": 7, "2": {"s": "x"}}}, "times": 1,
       "response": {"return_code": 3}},
      {"match": {"command": 9}, "response": {"return_code": 4, "params": {"1": {"s": "${p}"}}}}
    ]}})",
                                      {{"p", "4530"}});
  std::string error;
  auto s = ParseScenario(text, error);
  ASSERT_TRUE(s) << error;
  OperationRequest r{200, false, {}};
  // Matches reads a rule's "command" from key 0 of the request.
  r.parameters.Set(0, int32_t{9});
  r.parameters.Set(1, int64_t{7});  // plain 7 matches any integer type
  r.parameters.Set(2, "x");
  int index = -1;
  ASSERT_NE(FindRule(s->game, r, &index), nullptr);
  EXPECT_EQ(index, 0);
  // The same request again: rule 0 has "times" 1 and one use, so it is skipped and the broader
  // rule 1 answers.
  Rule* second = FindRule(s->game, r, &index);  // the first is used up
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(second->timeline.at(0).params.Get<std::string>(1), "4530");
  r.parameters.Set(0, int32_t{10});
  EXPECT_EQ(FindRule(s->game, r, &index), nullptr);

  // "x" is neither "always" nor an integer; ParseList then puts the rule's index in front of the
  // message.
  EXPECT_FALSE(ParseScenario(R"({"game": {"rules": [{"times": "x"}]}})", error));
  EXPECT_NE(error.find("rule 0"), std::string::npos) << error;
  EXPECT_FALSE(ParseScenario("{", error));
  EXPECT_FALSE(ParseScenario(R"({"other": {}})", error));
}

// The "response" object becomes entry 0, the one event becomes entry 1, and the three timeline
// entries follow as 2 to 4.
TEST(TestServerScenarioTest, OldAndTimelineFormsMakeOneTimeline) {
  std::string error;
  auto s = ParseScenario(R"({"game": {"rules": [{
      "response": {"return_code": 2, "debug": "d", "params": {"1": {"from_request": 3}}},
      "events": [{"delay_ms": 5, "code": 201}],
      "timeline": [
        {"delay_ms": 10, "response": 7, "params": {"0": {"i32": 9}}},
        {"delay_ms": 20, "event": true},
        {"delay_ms": 30, "disconnect": true}],
      "repeat": 2}]}})",
                         error);
  ASSERT_TRUE(s) << error;
  const Rule& rule = s->game.rules.at(0);
  using Kind = TimelineEntry::Kind;
  ASSERT_EQ(rule.timeline.size(), 5u);
  EXPECT_EQ(rule.timeline[0].kind, Kind::kResponse);
  EXPECT_EQ(rule.timeline[0].return_code, 2);
  // The answer's key 1 is to come from the request's key 3.
  EXPECT_EQ(rule.timeline[0].copies, (std::map<uint8_t, uint8_t>{{1, 3}}));
  EXPECT_FALSE(rule.timeline[0].operation);
  EXPECT_EQ(rule.timeline[1].code, 201);
  EXPECT_EQ(rule.timeline[2].operation, 7);
  // "event": true names no code, so the default of 200 is filled in.
  EXPECT_EQ(rule.timeline[3].code, 200);
  EXPECT_EQ(rule.timeline[4].kind, Kind::kDisconnect);
  EXPECT_EQ(rule.rounds, 2);
  EXPECT_EQ(rule.round_ms, 30);  // the last delay when no period is given
}

TEST(TestServerScenarioTest, BadRuleFormsAreErrorsThatSayWhere) {
  struct Case {
    const char* rules;
    const char* error;  // a part of the message
  };
  // The checks look for a fragment of each message, so its other words can change without touching
  // this table.
  for (const Case& c : {
           Case{R"([{"timeline": [{"event": true, "response": true}]}])", "one of"},
           Case{R"([{"timeline": [{"delay_ms": 5}]}])", "one of"},
           Case{R"([{"timeline": [{"event": true, "dealy_ms": 5}]}])", "\"dealy_ms\""},
           Case{R"([{"timeline": [{"event": true, "delay_ms": -1}]}])", "negative"},
           Case{R"([{"timeline": [{"disconnect": false}]}])", "disconnect takes true"},
           Case{R"([{"timeline": [{"event": 300}]}])", "out of range"},
           Case{R"([{"response": {"params": {"1": {"from_request": "x"}}}}])", "from_request"},
           Case{R"([{"aftr": "a"}])", "\"aftr\""},
           Case{R"([{"after": "nobody"}])", "\"nobody\""},
           Case{R"([{"id": "a"}, {"id": "a"}])", "twice"},
           Case{R"([{"repeat": 0}])", "repeat takes"},
           Case{R"([{"repeat": "forever", "timeline": [{"event": true}]}])", "repeat_every_ms"},
           Case{R"([{"repeat_every_ms": 5}])", "without repeat"},
           Case{R"([{"response": {"params": {"1": {"counter": "a", "set": 1, "add": 2}}}}])",
                "not both"},
           Case{R"([{"response": {"params": {"1": {"counter": "a", "as": "s"}}}}])", "\"as\""},
           Case{R"([{"response": {"params": {"1": {"counter": "a", "add": {"counter": "b",
                "from_request": 2}}}}}])",
                "one of"},
           Case{R"([{"response": {"params": {"1": {"i32[]": [1, {"i32": 2}]}}}}])",
                "counter value"},
           Case{R"([{"timeline": [{"counters": {"a": "x"}}]}])", "counter a"},
       }) {
    std::string error;
    // Each fragment is just the rules array; it is wrapped here into a whole scenario.
    EXPECT_FALSE(ParseScenario(std::string(R"({"game": {"rules": )") + c.rules + "}}", error))
        << c.rules;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.rules << " -> " << error;
  }
}

TEST(TestServerScenarioTest, AfterWaitsForItsRuleAndEarlierFilesMatchFirst) {
  std::string error;
  auto s = ParseScenarios(
      {R"({"game": {"application": "QUIB", "rules": [
            {"after": "ready", "match": {"command": 5}, "response": {"return_code": 2}},
            {"id": "ready", "match": {"command": 5}, "times": 1, "response": {"return_code": 1}}
          ]}})",
       R"({"game": {"rules": [{"match": {"command": 5}, "response": {"return_code": 3}},
                              {"match": {"command": 6}, "response": {"return_code": 4}}]}})"},
      error);
  ASSERT_TRUE(s) << error;
  // The second file gives no name, so the name from the first one stays.
  EXPECT_EQ(s->game.name, "QUIB");
  OperationRequest r{200, false, {}};
  r.parameters.Set(0, int32_t{5});
  std::vector<int> answered;
  for (int i = 0; i < 3; ++i) {
    int index = -1;
    FindRule(s->game, r, &index);
    answered.push_back(index);
  }
  // The later answer waits until "ready" answered; the second file's rule for 5 never gets a turn.
  EXPECT_EQ(answered, (std::vector<int>{1, 0, 0}));
  r.parameters.Set(0, int32_t{6});
  int index = -1;
  EXPECT_NE(FindRule(s->game, r, &index), nullptr);
  // The first file supplies rules 0 and 1, so the second file's rule for command 6 has index 2 + 1
  // = 3.
  EXPECT_EQ(index, 3);

  // An id of an earlier file can be waited for; another application name is refused.
  EXPECT_TRUE(ParseScenarios(
      {R"({"game": {"rules": [{"id": "a"}]}})", R"({"game": {"rules": [{"after": "a"}]}})"}, error))
      << error;
  EXPECT_FALSE(ParseScenarios(
      {R"({"game": {"application": "QUIB"}})", R"({"game": {"application": "OTHER"}})"}, error));
  EXPECT_NE(error.find("OTHER"), std::string::npos) << error;
}

}  // namespace
}  // namespace testserver
