/*
 * Gives screens and tables static helpers that forward to whichever toast panel, analytics
 * service, social network or world is present. When one is absent, the helper logs and drops the
 * work, returns null or falls back, so callers need no check of their own. Decrypt instead chains
 * the platform's crypto functions and gives up at the first step that fails.
 */
#include "core/tool.h"

#include <random>

#include "core/app_services.h"
#include "core/config/client_settings.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/ui_hooks.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/services/crypto.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/social_network.h"
#include "platform/services/text.h"

namespace core {

void Tool::ShowToast(std::string_view text, float seconds) {
  if (text.empty()) return;
  auto& toast = UiHooks::Instance().toast;
  if (!toast) {
    // Logged once, since toasts may be requested many times while no panel is set.
    platform::LogOnce(platform::LogLevel::kWarning, "Tool", "no toast",
                      "no toast panel; toasts are dropped");
    return;
  }
  toast->Show(BoundedText(text), seconds);
}

namespace {

// Both public event methods end here. The two destinations are independent: a Facebook sign-in
// adds the social network and does not replace analytics, and a missing analytics service does not
// stop the social event.
void LogEventTo(std::string_view name, const platform::services::AnalyticsParameters& parameters) {
  auto& services = AppServices::Instance();
  if (LopLuuTruChung::getInst().kieuDangNhap == KieuDangNhap::Facebook && services.social_network) {
    // The social network takes its own parameter type, so the pairs are copied over one by one.
    platform::services::EventParameters social;
    for (const auto& [key, value] : parameters) social.emplace(key, value);
    services.social_network->LogAppEvent(name, std::nullopt, social);  // a refusal is ignored
  }
  if (services.analytics) {
    services.analytics->LogEvent(name, parameters);
  } else {
    platform::LogOnce(platform::LogLevel::kWarning, "Tool", "no analytics",
                      "no analytics service; events are dropped");
  }
}

}  // namespace

void Tool::LogEvent(std::string_view name) { LogEventTo(name, {}); }

void Tool::LogEventWithParame(std::string_view name, std::string_view parameter,
                              std::string_view value) {
  LogEventTo(name, {{std::string(parameter), std::string(value)}});
}

platform::engine::Object* Tool::TaoDoiTuong(std::string_view template_name,
                                            platform::engine::Object* parent,
                                            platform::engine::Vec3 scale,
                                            platform::engine::Vec3 local_position) {
  auto* world = platform::engine::World::CurrentOrNull();
  if (!world) {
    platform::LogError("Tool", "no world to build " + std::string(template_name) + " in");
    return nullptr;
  }
  return world->Instantiate(template_name, parent, scale, local_position);
}

void Tool::XoaDoiTuong(platform::engine::Object* parent) {
  // A null parent is accepted and nothing is destroyed or unloaded.
  if (!parent) return;
  auto& world = parent->world();
  for (platform::engine::Object* child : parent->children()) world.Destroy(child);
  world.resources().UnloadUnused();
}

std::int32_t Tool::TuyChon(std::int32_t min, std::int32_t max) {
  if (min > max) {
    platform::LogError(
        "Tool", "TuyChon with min " + std::to_string(min) + " above max " + std::to_string(max));
    return min;
  }
  // An empty range has to end here: the fallback below would otherwise build a distribution from
  // min to min - 1, which is undefined.
  if (min == max) return min;
  // The world's source comes first, so draws follow its seed whenever a world exists.
  if (auto* world = platform::engine::World::CurrentOrNull())
    return world->random().Range(min, max);
  // Without a world (tools, early start-up): a generator seeded with 32 fresh random bits.
  std::uint32_t seed = 0;
  platform::services::SecureRandom(std::span(reinterpret_cast<std::uint8_t*>(&seed), sizeof(seed)));
  std::mt19937 generator(seed);
  // The distribution includes both ends, hence max - 1: TuyChon(1, 7) draws 1 to 6. The
  // subtraction cannot overflow, because min < max at this point.
  return std::uniform_int_distribution<std::int32_t>(min, max - 1)(generator);
}

// The pass phrase is looked up on each call, before the text is examined, so without one even
// malformed input returns at the first check. The missing phrase is logged once; bad Base64 and
// failed deciphering return nullopt without a log line here.
std::optional<std::string> Tool::Decrypt(std::string_view base64) {
  namespace services = platform::services;
  const auto phrase = ClientSettings::Instance().Find(ClientSettings::kDecryptPassPhrase);
  if (!phrase) {
    platform::LogOnce(platform::LogLevel::kError, "Tool", "no pass phrase",
                      "no decrypt pass phrase in the client settings");
    return std::nullopt;
  }
  // MD5 yields 16 bytes, exactly the two 8-byte DES keys that the two-key form needs.
  const auto key = services::Md5(services::AsBytes(*phrase));
  const auto cipher = services::Base64Decode(base64);
  if (!cipher) return std::nullopt;
  const auto plain = services::TripleDesEcbDecrypt(key, *cipher);
  if (!plain) return std::nullopt;
  std::string text = services::BytesToString(*plain);
  // Bytes that are no UTF-8 read as replacement characters, as a text decoder would show them.
  if (!services::IsValidUtf8(text)) text = services::EncodeUtf8(services::DecodeUtf8(text));
  return text;
}

}  // namespace core
