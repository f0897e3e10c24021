#include "scenario.h"

#include <gtest/gtest.h>

#include <limits>

namespace testserver {
namespace {

using nlohmann::json;

TEST(TestServerScenarioTest, TypedValuesRoundTripThroughJson) {
  ParameterTable nested;
  nested.Set(3, "Mậu binh");
  ParameterTable t;
  t.Set(0, Value());
  t.Set(1, true);
  t.Set(2, uint8_t{3});
  t.Set(3, int16_t{-2});
  t.Set(4, int32_t{5});
  t.Set(5, int64_t{9007199254740993});
  t.Set(6, std::numeric_limits<int64_t>::min());
  t.Set(7, 1.5f);
  t.Set(8, 2.25);
  t.Set(9, "text");
  t.Set(10, std::vector<uint8_t>{1, 2});
  t.Set(11, std::vector<bool>{true});
  t.Set(12, std::vector<int16_t>{-1});
  t.Set(13, std::vector<int32_t>{1, 2});
  t.Set(14, std::vector<int64_t>{std::numeric_limits<int64_t>::max()});
  t.Set(15, std::vector<float>{0.5f});
  t.Set(16, std::vector<double>{});
  t.Set(17, std::vector<std::string>{"a", "b"});
  t.Set(18, std::vector<std::vector<int32_t>>{{1}, {}});
  t.Set(19, nested);
  const json j = TableToJson(t);
  EXPECT_EQ(j["5"], json({{"i64", "9007199254740993"}}));  // exact, as text
  std::string error;
  auto back = TableFromJson(json::parse(j.dump()), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, t);
}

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
    std::string error;
    EXPECT_FALSE(ValueFromJson(json::parse(c), error)) << c;
    EXPECT_FALSE(error.empty()) << c;
  }
}

TEST(TestServerScenarioTest, RulesMatchAndCountTheirUses) {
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
  r.parameters.Set(0, int32_t{9});
  r.parameters.Set(1, int64_t{7});  // plain 7 matches any integer type
  r.parameters.Set(2, "x");
  int index = -1;
  ASSERT_NE(FindRule(s->game, r, &index), nullptr);
  EXPECT_EQ(index, 0);
  Rule* second = FindRule(s->game, r, &index);  // the first is used up
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(second->response->params.Get<std::string>(1), "4530");
  r.parameters.Set(0, int32_t{10});
  EXPECT_EQ(FindRule(s->game, r, &index), nullptr);

  EXPECT_FALSE(ParseScenario(R"({"game": {"rules": [{"times": "x"}]}})", error));
  EXPECT_NE(error.find("rule 0"), std::string::npos) << error;
  EXPECT_FALSE(ParseScenario("{", error));
  EXPECT_FALSE(ParseScenario(R"({"other": {}})", error));
}

}  // namespace
}  // namespace testserver
