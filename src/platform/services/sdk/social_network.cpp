#include "platform/services/sdk/social_network.h"

#include "platform/engine/log.h"

namespace platform::services {

namespace {

constexpr std::string_view kTag = "social";

std::string Describe(const EventParameters& parameters) {
  std::string out;
  for (const auto& [name, value] : parameters) {
    out += out.empty() ? " " : ", ";
    out += name + "=";
    std::visit(
        [&out](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            out += v;
          } else {
            out += std::to_string(v);
          }
        },
        value);
  }
  return out;
}

}  // namespace

void DesktopSocialNetwork::Init(std::function<void()> on_initialized,
                                std::function<void(bool)> /*on_visibility*/) {
  initialized_ = true;
  LogInfo(kTag, "no social-network SDK on the desktop; events go to the log");
  if (on_initialized) queue_.Post(std::move(on_initialized));
}

bool DesktopSocialNetwork::ActivateApp() {
  LogDebug(kTag, "app activated");
  return initialized_;
}

void DesktopSocialNetwork::LogInWithReadPermissions(
    std::vector<std::string> /*permissions*/, std::function<void(const SocialLoginResult&)> done) {
  LogWarning(kTag, "social sign-in is not available on the desktop");
  if (done) {
    queue_.Post([done = std::move(done)] {
      done(SocialLoginResult{false, "social sign-in is not available on the desktop"});
    });
  }
}

bool DesktopSocialNetwork::LogAppEvent(std::string_view name, std::optional<double> value_to_sum,
                                       const EventParameters& parameters) {
  LogDebug(kTag, "app event " + std::string(name) +
                     (value_to_sum ? " sum=" + std::to_string(*value_to_sum) : "") +
                     Describe(parameters));
  return initialized_;
}

bool DesktopSocialNetwork::LogPurchase(double amount, std::string_view currency,
                                       const EventParameters& parameters) {
  LogDebug(kTag, "purchase " + std::to_string(amount) + " " + std::string(currency) +
                     Describe(parameters));
  return initialized_;
}

void FakeSocialNetwork::Init(std::function<void()> on_initialized,
                             std::function<void(bool)> on_visibility) {
  ++init_calls;
  on_initialized_ = std::move(on_initialized);
  on_visibility_ = std::move(on_visibility);
  if (complete_init_at_once) CompleteInit();
}

void FakeSocialNetwork::CompleteInit() {
  initialized = true;
  if (auto cb = std::move(on_initialized_)) cb();
  on_initialized_ = nullptr;
}

void FakeSocialNetwork::ReportVisibility(bool shown) {
  if (on_visibility_) on_visibility_(shown);
}

bool FakeSocialNetwork::ActivateApp() {
  ++activations;
  return !fail_calls;
}

void FakeSocialNetwork::LogInWithReadPermissions(
    std::vector<std::string> permissions, std::function<void(const SocialLoginResult&)> done) {
  login_requests.push_back(std::move(permissions));
  pending_login_ = std::move(done);
}

void FakeSocialNetwork::AnswerLogin(std::optional<AccessToken> answer, std::string error) {
  SocialLoginResult result;
  if (answer) {
    token = std::move(answer);
  } else {
    result.cancelled = error.empty();
    result.error = std::move(error);
  }
  if (auto cb = std::move(pending_login_)) cb(result);
  pending_login_ = nullptr;
}

void FakeSocialNetwork::LogOut() {
  ++logouts;
  token.reset();
}

bool FakeSocialNetwork::LogAppEvent(std::string_view name, std::optional<double> value_to_sum,
                                    const EventParameters& parameters) {
  if (fail_calls) return false;
  app_events.push_back({std::string(name), value_to_sum, parameters});
  return true;
}

bool FakeSocialNetwork::LogPurchase(double amount, std::string_view currency,
                                    const EventParameters& parameters) {
  if (fail_calls) return false;
  purchases.push_back({amount, std::string(currency), parameters});
  return true;
}

}  // namespace platform::services
