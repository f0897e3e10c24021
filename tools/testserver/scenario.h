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

// One send of a rule's timeline, `delay_ms` after the request (or after the start of its round):
// a response, an event, or the closing of the peer's connection.
struct TimelineEntry {
  enum class Kind { kResponse, kEvent, kDisconnect };
  Kind kind = Kind::kEvent;
  int delay_ms = 0;
  std::optional<uint8_t> operation;  // a response's operation code; absent: the request's
  uint8_t code = 200;                // an event's code
  int16_t return_code = 0;
  std::string debug;
  ParameterTable params;
  // Keys of the answer taken from the request, typed as they came: answer key -> request key.
  std::map<uint8_t, uint8_t> copies;
};

struct Rule {
  Match match;
  std::optional<int> times;  // absent: always
  std::string id;            // empty: none
  std::string after;         // the id of the rule that must have answered first; empty: none
  std::optional<size_t> after_index;  // `after` resolved within its application
  std::vector<TimelineEntry> timeline;
  // Rounds of the timeline: 1 plays it once; absent with `repeat_forever` until the peer leaves.
  int rounds = 1;
  bool repeat_forever = false;
  int round_ms = 0;  // from the start of one round to the next
  int used = 0;
};

struct Application {
  std::string name;
  bool named = false;  // the file said which application this is
  std::vector<Rule> rules;
};

struct Scenario {
  Application master{"MASTER", false, {}};
  Application game{"QUIB", false, {}};
};

// Replaces each "${name}" of `vars` in `text`.
std::string Substitute(std::string text, const std::map<std::string, std::string>& vars);
// One file's scenario, its `after` not yet resolved (see ResolveScenario).
std::optional<Scenario> ParseScenarioFile(const std::string& text, std::string& error);
// One file's scenario, resolved (ParseScenarios of that one text).
std::optional<Scenario> ParseScenario(const std::string& text, std::string& error);
// Appends the rules of `more` after those of `into` (earlier files match first). A file that
// names another application than an earlier one did is an error.
bool AppendScenario(Scenario& into, Scenario more, std::string& error);
// Resolves every `after` to its rule; an unknown or twice-used id is an error.
bool ResolveScenario(Scenario& scenario, std::string& error);
// Parses, appends and resolves the texts in order.
std::optional<Scenario> ParseScenarios(const std::vector<std::string>& texts, std::string& error);

bool Matches(const Match& match, const OperationRequest& request);
// The first rule that matches, has uses left and whose `after` rule has answered, counted as
// used; nullptr when none.
Rule* FindRule(Application& app, const OperationRequest& request, int* index);

}  // namespace testserver
