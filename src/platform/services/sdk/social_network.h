#pragma once

// The social-network SDK seam: initialisation, app activation, sign-in with read permissions,
// the access token, sign-out, app events and purchase events.
//
// Errors are values, never exceptions: LogAppEvent and LogPurchase return false when the SDK
// refused, so callers that must swallow SDK errors simply ignore the result. Callbacks arrive on
// the main thread (through the MainThreadQueue).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/main_thread_queue.h"

namespace platform::services {

using EventValue = std::variant<std::string, int64_t, double>;
using EventParameters = std::map<std::string, EventValue>;

struct AccessToken {
  std::string user_id;
  std::string token;
};

struct SocialLoginResult {
  bool cancelled = false;
  std::string error;  // empty on success
};

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  // `on_initialized` runs once the SDK is ready; `on_visibility(shown)` when the SDK's own screens
  // hide or show the game.
  virtual void Init(std::function<void()> on_initialized,
                    std::function<void(bool shown)> on_visibility) = 0;
  virtual bool ActivateApp() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                        std::function<void(const SocialLoginResult&)> done) = 0;
  // The signed-in user's token; never logged.
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  virtual void LogOut() = 0;
  virtual bool LogAppEvent(std::string_view name, std::optional<double> value_to_sum,
                           const EventParameters& parameters) = 0;
  virtual bool LogPurchase(double amount, std::string_view currency,
                           const EventParameters& parameters) = 0;
};

// No SDK on the desktop: it initialises (so callers take their normal road), logs events to the
// program's log, and refuses sign-in with a clear error.
class DesktopSocialNetwork : public SocialNetwork {
 public:
  explicit DesktopSocialNetwork(MainThreadQueue& queue) : queue_(queue) {}

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> on_initialized,
            std::function<void(bool shown)> on_visibility) override;
  bool ActivateApp() override;
  bool IsLoggedIn() const override { return false; }
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                std::function<void(const SocialLoginResult&)> done) override;
  std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
  void LogOut() override {}
  bool LogAppEvent(std::string_view name, std::optional<double> value_to_sum,
                   const EventParameters& parameters) override;
  bool LogPurchase(double amount, std::string_view currency,
                   const EventParameters& parameters) override;

 private:
  MainThreadQueue& queue_;
  bool initialized_ = false;
};

// Records every call; tests answer sign-ins and make calls fail.
class FakeSocialNetwork : public SocialNetwork {
 public:
  struct AppEvent {
    std::string name;
    std::optional<double> value_to_sum;
    EventParameters parameters;
  };
  struct Purchase {
    double amount = 0;
    std::string currency;
    EventParameters parameters;
  };

  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> on_initialized,
            std::function<void(bool shown)> on_visibility) override;
  bool ActivateApp() override;
  bool IsLoggedIn() const override { return token.has_value(); }
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                std::function<void(const SocialLoginResult&)> done) override;
  std::optional<AccessToken> CurrentAccessToken() const override { return token; }
  void LogOut() override;
  bool LogAppEvent(std::string_view name, std::optional<double> value_to_sum,
                   const EventParameters& parameters) override;
  bool LogPurchase(double amount, std::string_view currency,
                   const EventParameters& parameters) override;

  // Finishes the pending sign-in: with a token it succeeds, without one it is cancelled.
  void AnswerLogin(std::optional<AccessToken> answer, std::string error = "");
  // Completes Init (when `complete_init_at_once` is off) and reports visibility changes.
  void CompleteInit();
  void ReportVisibility(bool shown);

  // State tests read and set.
  bool initialized = false;
  bool complete_init_at_once = true;
  bool fail_calls = false;  // ActivateApp, LogAppEvent and LogPurchase return false
  std::optional<AccessToken> token;
  int init_calls = 0;
  int activations = 0;
  int logouts = 0;
  std::vector<std::vector<std::string>> login_requests;
  std::vector<AppEvent> app_events;
  std::vector<Purchase> purchases;

 private:
  std::function<void()> on_initialized_;
  std::function<void(bool)> on_visibility_;
  std::function<void(const SocialLoginResult&)> pending_login_;
};

}  // namespace platform::services
