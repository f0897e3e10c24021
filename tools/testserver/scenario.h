#pragma once

// Scenario files of the test server: typed values written in JSON, rules that match requests and
// answer them. The format is described in README.md beside this file.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/messaging/messages.h"

namespace testserver {

using platform::messaging::OperationRequest;
using platform::messaging::ParameterTable;
using platform::messaging::Value;

// {"i32": 5}, {"i64": "9007199254740993"}, {"s": "text"}, {"table": {...}} and the rest.
std::optional<Value> ValueFromJson(const nlohmann::json& j, std::string& error);
// The same typed form; 64-bit integers are written as strings so they stay exact.
nlohmann::json ValueToJson(const Value& v);
std::optional<ParameterTable> TableFromJson(const nlohmann::json& j, std::string& error);
nlohmann::json TableToJson(const ParameterTable& t);

struct Match {
  std::optional<uint8_t> operation;  // absent: any
  std::optional<int32_t> command;    // key 0; absent: any
  std::optional<bool> encrypted;
  // Typed values must be equal (type included); plain JSON numbers, texts and booleans match
  // any value of that kind with the same content.
  std::map<uint8_t, nlohmann::json> params;
};

struct ScriptedResponse {
  std::optional<uint8_t> operation;  // absent: the request's
  int16_t return_code = 0;
  std::string debug;
  int delay_ms = 0;
  ParameterTable params;
};

struct ScriptedEvent {
  uint8_t code = 200;
  int delay_ms = 0;
  ParameterTable params;
};

struct Rule {
  Match match;
  std::optional<int> times;  // absent: always
  std::optional<ScriptedResponse> response;
  std::vector<ScriptedEvent> events;
  int used = 0;
};

struct Application {
  std::string name;
  std::vector<Rule> rules;
};

struct Scenario {
  Application master{"MASTER", {}};
  Application game{"QUIB", {}};
};

// Replaces each "${name}" of `vars` in `text`.
std::string Substitute(std::string text, const std::map<std::string, std::string>& vars);
std::optional<Scenario> ParseScenario(const std::string& text, std::string& error);

bool Matches(const Match& match, const OperationRequest& request);
// The first rule that matches and has uses left, counted as used; nullptr when none.
Rule* FindRule(Application& app, const OperationRequest& request, int* index);

}  // namespace testserver
