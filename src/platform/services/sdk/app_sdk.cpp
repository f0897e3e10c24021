/*
 * Implements the desktop and fake sides of analytics, push messaging, remote configuration and
 * deep links. The desktop classes log or keep what they are given, and where an answer or a link
 * must reach the app they post it to the main-thread queue, so nothing arrives until the next
 * drain. The fakes record calls and hold callbacks until a test triggers them. Both deep-link
 * classes keep links that arrive without a handler and hand them over, in order, when one is set.
 */
#include "platform/services/sdk/app_sdk.h"

#include <charconv>

#include "platform/engine/log.h"
#include "platform/services/text.h"

namespace platform::services {

// ---- Analytics ----

bool DesktopAnalytics::Record(std::string_view name, const AnalyticsParameters& parameters) {
  // An event level_up with the parameter level of 3 is logged as "level_up level=3".
  std::string line(name);
  for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
  LogInfo("analytics", line);
  return true;
}

bool FakeAnalytics::Record(std::string_view name, const AnalyticsParameters& parameters) {
  // A failed event is not recorded, so events holds only those that returned true.
  if (fail) return false;
  events.push_back({std::string(name), parameters});
  return true;
}

std::vector<std::string> FakeAnalytics::names() const {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(e.name);
  return out;
}

// ---- Push ----

void DesktopPushMessaging::SetTokenHandler(std::function<void(const std::string&)> handler) {
  on_token_ = std::move(handler);
}

void DesktopPushMessaging::SetMessageHandler(std::function<void(const PushMessage&)> handler) {
  on_message_ = std::move(handler);
}

void DesktopPushMessaging::Subscribe(std::string_view topic) {
  // Topics are not deduplicated here: subscribing twice lists a topic twice, and one Unsubscribe
  // removes both entries.
  topics_.emplace_back(topic);
  LogDebug("push", "subscribed to " + std::string(topic) + " (no push service on the desktop)");
}

void DesktopPushMessaging::Unsubscribe(std::string_view topic) {
  std::erase(topics_, std::string(topic));
}

void FakePushMessaging::SetTokenHandler(std::function<void(const std::string&)> handler) {
  on_token_ = std::move(handler);
}

void FakePushMessaging::SetMessageHandler(std::function<void(const PushMessage&)> handler) {
  on_message_ = std::move(handler);
}

void FakePushMessaging::Subscribe(std::string_view topic) { subscriptions.emplace_back(topic); }

void FakePushMessaging::Unsubscribe(std::string_view topic) { unsubscriptions.emplace_back(topic); }

void FakePushMessaging::DeliverToken(const std::string& token) {
  if (on_token_) on_token_(token);
}

void FakePushMessaging::DeliverMessage(const PushMessage& message) {
  if (on_message_) on_message_(message);
}

// ---- Remote configuration ----

bool RemoteValue::AsBool() const {
  std::string lower(TrimWhitespace(text));
  // Only ASCII letters are folded, which is enough for the words compared below and does not
  // depend on the locale.
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower == "true" || lower == "1" || lower == "yes" || lower == "y" || lower == "on";
}

int64_t RemoteValue::AsInt(int64_t fallback) const {
  int64_t v = 0;
  return ParseInt64(text, v) ? v : fallback;
}

double RemoteValue::AsDouble(double fallback) const {
  std::string_view t = TrimWhitespace(text);
  double v = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole trimmed text must be a number: "1.5" gives 1.5, while "1.5x", an empty text and an
  // out-of-range "1e999" give the fallback.
  return res.ec == std::errc() && res.ptr == t.data() + t.size() ? v : fallback;
}

DesktopRemoteConfig::DesktopRemoteConfig(MainThreadQueue& queue,
                                         std::map<std::string, RemoteValue> overrides)
    : queue_(queue), overrides_(overrides.begin(), overrides.end()) {}

void DesktopRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
  if (done) queue_.Post([done = std::move(done)] { done(DependencyStatus::kAvailable); });
}

void DesktopRemoteConfig::SetDefaults(const std::map<std::string, RemoteValue>& defaults) {
  // Replaces the earlier defaults rather than merging into them. The range copy is needed because
  // the member map has another comparator type, std::less<>, which lets GetValue look up a
  // string_view without building a string.
  defaults_ = {defaults.begin(), defaults.end()};
}

RemoteValue DesktopRemoteConfig::GetValue(std::string_view key) const {
  // Overrides win over defaults whatever the order of the calls, as the two maps are never merged.
  if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return {};
}

void FakeRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
  ++checks;
  // There is one slot, so a second check before FinishCheck replaces the first callback.
  pending_ = std::move(done);
}

void FakeRemoteConfig::FinishCheck(DependencyStatus status) {
  if (auto done = std::move(pending_)) {
    queue_.Post([done = std::move(done), status] { done(status); });
  }
  // A moved-from std::function has an unspecified state; the reset makes check_pending() reliably
  // false.
  pending_ = nullptr;
}

void FakeRemoteConfig::SetDefaults(const std::map<std::string, RemoteValue>& values) {
  ++set_defaults_calls;
  defaults = {values.begin(), values.end()};
}

RemoteValue FakeRemoteConfig::GetValue(std::string_view key) const {
  if (auto it = fetched.find(key); it != fetched.end()) return it->second;
  if (auto it = defaults.find(key); it != defaults.end()) return it->second;
  return {};
}

// ---- Deep links ----

void DesktopDeepLinks::SetHandler(Handler handler) {
  handler_ = std::move(handler);
  if (!handler_) return;
  // The list is emptied before any handler runs, so a SetHandler call made from inside the handler
  // does not deliver the same links again.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& url : waiting) handler_(url);
}

void DesktopDeepLinks::Receive(std::string url) {
  // The weak_ptr is tested before this is touched, and it does not keep the object alive. That
  // relies on the object being destroyed on the thread that drains the queue.
  queue_.Post([this, alive = std::weak_ptr<int>(alive_), url = std::move(url)] {
    if (alive.lock()) Dispatch(url);
  });
}

void DesktopDeepLinks::Dispatch(const std::string& url) {
  if (handler_) {
    handler_(url);
  } else {
    waiting_.push_back(url);
  }
}

void FakeDeepLinks::SetHandler(Handler handler) {
  ++handler_sets;
  handler_ = std::move(handler);
  if (!handler_) return;
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& url : waiting) handler_(url);
}

void FakeDeepLinks::Deliver(const std::string& url) {
  if (handler_) {
    handler_(url);
  } else {
    waiting_.push_back(url);
  }
}

}  // namespace platform::services
