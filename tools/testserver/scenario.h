#pragma once

// Scenario files of the test server: typed values written in JSON, rules that match requests and
// answer them. The format is described in README.md beside this file.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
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

// Whole numbers the server keeps for each peer by name, from the section's starting values, while
// the peer stays connected: stakes on a spot, a player's balance, a hand the player chose.
using Counters = std::map<std::string, int64_t>;

// One term of a counter's change: a number, the request's integer key `request_key`, or the
// counter `counter`, times `scale` (the product rounded to the nearest whole number).
struct CounterTerm {
  int64_t number = 0;
  std::optional<uint8_t> request_key;
  std::string counter;  // empty: not a counter
  double scale = 1;
};

// {"counter": NAME, "set" | "add": TERMS, "map": {...}}: the counter after the change (or as it
// is), given through `map` when the map has that number.
struct CounterValue {
  std::string name;
  enum class Change { kNone, kSet, kAdd };
  Change change = Change::kNone;
  std::vector<CounterTerm> terms;
  std::map<int64_t, int64_t> map;
};

// A key of an answer worked out when it is sent: a counter value typed "u8", "i16", "i32" or
// "i64", or an array of such integers whose elements are numbers or counter values.
struct ComputedValue {
  std::string type = "i64";
  bool array = false;
  std::vector<std::variant<int64_t, CounterValue>> elements;  // one when not an array
};

// One send of a rule's timeline, `delay_ms` after the request (or after the start of its round):
// a response, an event, the closing of the peer's connection, or changes of counters (nothing
// sent).
struct TimelineEntry {
  enum class Kind { kResponse, kEvent, kDisconnect, kCounters };
  Kind kind = Kind::kEvent;
  int delay_ms = 0;
  std::optional<uint8_t> operation;  // a response's operation code; absent: the request's
  uint8_t code = 200;                // an event's code
  int16_t return_code = 0;
  std::string debug;
  ParameterTable params;
  // Keys of the answer taken from the request, typed as they came: answer key -> request key.
  std::map<uint8_t, uint8_t> copies;
  // Keys worked out from the peer's counters when the answer is sent.
  std::map<uint8_t, ComputedValue> computed;
  // A counters entry: each counter set to its terms' sum, in order.
  std::vector<std::pair<std::string, std::vector<CounterTerm>>> counter_sets;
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
  Counters counters;  // each peer's starting values
};

struct Scenario {
  Application master{"MASTER", false, {}, {}};
  Application game{"QUIB", false, {}, {}};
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

// The answer's computed keys, set into `params` from the peer's `counters` (changing them as the
// values say), and a counters entry's changes.
void ApplyCounters(const TimelineEntry& entry, const OperationRequest& request, Counters& counters,
                   ParameterTable& params);

bool Matches(const Match& match, const OperationRequest& request);
// The first rule that matches, has uses left and whose `after` rule has answered, counted as
// used; nullptr when none.
Rule* FindRule(Application& app, const OperationRequest& request, int* index);

}  // namespace testserver
