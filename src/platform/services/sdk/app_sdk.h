#pragma once

// The app-services SDK seams: analytics events, push messaging, remote configuration and deep
// links. Each has an interface, a desktop implementation (what a desktop can honestly do) and a
// recording fake for tests. Callbacks run on the main thread: the desktop implementations post
// them to the MainThreadQueue; the fakes call them when a test says so.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/main_thread_queue.h"

namespace platform::services {

// ---- Analytics ----

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  // False when the event could not be recorded; callers may ignore it.
  bool LogEvent(std::string_view name, const AnalyticsParameters& parameters = {}) {
    return Record(name, parameters);
  }

 protected:
  virtual bool Record(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

// Writes each event to the program's log under the tag "analytics".
class DesktopAnalytics : public Analytics {
 protected:
  bool Record(std::string_view name, const AnalyticsParameters& parameters) override;
};

class FakeAnalytics : public Analytics {
 public:
  struct Event {
    std::string name;
    AnalyticsParameters parameters;
  };
  // Names of the recorded events, in order.
  std::vector<std::string> names() const;

  std::vector<Event> events;
  bool fail = false;

 protected:
  bool Record(std::string_view name, const AnalyticsParameters& parameters) override;
};

// ---- Push messaging ----

struct PushMessage {
  std::string from;
  std::map<std::string, std::string> data;
  std::string title;
  std::string body;
};

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  virtual void SetTokenHandler(std::function<void(const std::string& token)> handler) = 0;
  virtual void SetMessageHandler(std::function<void(const PushMessage&)> handler) = 0;
  virtual void Subscribe(std::string_view topic) = 0;
  virtual void Unsubscribe(std::string_view topic) = 0;
};

// No push service on the desktop: subscriptions are kept and logged, no token or message arrives.
class DesktopPushMessaging : public PushMessaging {
 public:
  void SetTokenHandler(std::function<void(const std::string&)> handler) override;
  void SetMessageHandler(std::function<void(const PushMessage&)> handler) override;
  void Subscribe(std::string_view topic) override;
  void Unsubscribe(std::string_view topic) override;
  const std::vector<std::string>& topics() const { return topics_; }

 private:
  std::function<void(const std::string&)> on_token_;
  std::function<void(const PushMessage&)> on_message_;
  std::vector<std::string> topics_;
};

class FakePushMessaging : public PushMessaging {
 public:
  void SetTokenHandler(std::function<void(const std::string&)> handler) override;
  void SetMessageHandler(std::function<void(const PushMessage&)> handler) override;
  void Subscribe(std::string_view topic) override;
  void Unsubscribe(std::string_view topic) override;

  // Call the handlers as the service would.
  void DeliverToken(const std::string& token);
  void DeliverMessage(const PushMessage& message);

  std::vector<std::string> subscriptions;    // every Subscribe call, in order
  std::vector<std::string> unsubscriptions;  // every Unsubscribe call
  bool has_token_handler() const { return static_cast<bool>(on_token_); }
  bool has_message_handler() const { return static_cast<bool>(on_message_); }

 private:
  std::function<void(const std::string&)> on_token_;
  std::function<void(const PushMessage&)> on_message_;
};

// ---- Remote configuration ----

enum class DependencyStatus { kAvailable, kUnavailable };

// A remote value as text, read the way the service reads it: as a boolean, "true", "1", "yes",
// "y" and "on" are true (any letter case) and everything else false.
struct RemoteValue {
  std::string text;
  bool AsBool() const;
  int64_t AsInt(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  // Asynchronous; `done` runs on the main thread once the check has finished.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetDefaults(const std::map<std::string, RemoteValue>& defaults) = 0;
  // The fetched value, else the default, else an empty value (false as a boolean).
  virtual RemoteValue GetValue(std::string_view key) const = 0;
  bool GetBool(std::string_view key) const { return GetValue(key).AsBool(); }
};

// The desktop's values are the defaults overlaid with values from the client's settings; the
// dependency check answers "available" on the next drain of the queue.
class DesktopRemoteConfig : public RemoteConfig {
 public:
  DesktopRemoteConfig(MainThreadQueue& queue, std::map<std::string, RemoteValue> overrides = {});
  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(const std::map<std::string, RemoteValue>& defaults) override;
  RemoteValue GetValue(std::string_view key) const override;

 private:
  MainThreadQueue& queue_;
  std::map<std::string, RemoteValue, std::less<>> defaults_;
  std::map<std::string, RemoteValue, std::less<>> overrides_;
};

// The check stays pending until the test calls FinishCheck, which posts the answer to the queue
// (so the continuation runs where the frame loop drains, as in the client).
class FakeRemoteConfig : public RemoteConfig {
 public:
  explicit FakeRemoteConfig(MainThreadQueue& queue) : queue_(queue) {}
  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(const std::map<std::string, RemoteValue>& defaults) override;
  RemoteValue GetValue(std::string_view key) const override;

  void FinishCheck(DependencyStatus status);
  bool check_pending() const { return static_cast<bool>(pending_); }

  std::map<std::string, RemoteValue, std::less<>> fetched;   // what the "server" holds
  std::map<std::string, RemoteValue, std::less<>> defaults;  // what SetDefaults gave
  int checks = 0;
  int set_defaults_calls = 0;

 private:
  MainThreadQueue& queue_;
  std::function<void(DependencyStatus)> pending_;
};

// ---- Deep links ----

class DeepLinks {
 public:
  virtual ~DeepLinks() = default;
  using Handler = std::function<void(const std::string& url)>;
  // Replaces the handler; an empty one unsubscribes. A link that arrived while nobody listened is
  // handed to the next handler set.
  virtual void SetHandler(Handler handler) = 0;
};

// On the desktop a link comes from the command line or another instance: the app calls Receive
// (from any thread); the handler runs on the main thread.
class DesktopDeepLinks : public DeepLinks {
 public:
  explicit DesktopDeepLinks(MainThreadQueue& queue) : queue_(queue) {}
  void SetHandler(Handler handler) override;
  void Receive(std::string url);

 private:
  void Dispatch(const std::string& url);
  MainThreadQueue& queue_;
  Handler handler_;
  std::vector<std::string> waiting_;
  // Posted work checks this, so a link queued after this object is gone is dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class FakeDeepLinks : public DeepLinks {
 public:
  void SetHandler(Handler handler) override;
  // Calls the handler at once (or keeps the link until one is set).
  void Deliver(const std::string& url);
  bool has_handler() const { return static_cast<bool>(handler_); }
  int handler_sets = 0;

 private:
  Handler handler_;
  std::vector<std::string> waiting_;
};

}  // namespace platform::services
