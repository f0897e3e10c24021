/*
 * Turns stored client settings into the address lists and certificate trust that connections are
 * built from. Command-line arguments are folded into the same settings object first, so they
 * affect a list or trust value only if applied before it is built. Each builder reads the settings
 * afresh and keeps no state, and blank address settings fall back to this machine.
 */
#include "net/server_settings.h"

#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/services/text.h"

namespace net {
namespace {

constexpr std::string_view kTag = "ServerSettings";
constexpr std::string_view kLoopback = "127.0.0.1";

bool HasPort(std::string_view entry) {
  // A bracketed IPv6 host has colons of its own, so only "]:" marks a port: "[::1]" gets the
  // default and becomes "[::1]:4530", while "[::1]:99" stays as it is.
  if (entry.starts_with('[')) return entry.find("]:") != std::string_view::npos;
  return entry.find(':') != std::string_view::npos;
}

std::string WithDefaultPort(std::string_view host) {
  std::string entry(host);
  if (!HasPort(entry)) entry += ":" + std::to_string(ServerSettings::kDefaultPort);
  return entry;
}

}  // namespace

std::vector<std::string> ServerSettings::MasterServerList(const core::ClientSettings& settings) {
  std::string master(platform::services::TrimWhitespace(settings.Get(kMasterServer)));
  if (master.empty()) {
    // The shipped settings name no server: a run without a deployment's settings (or --master)
    // talks to a server on this machine, which is what the bundled test server expects.
    platform::LogOnce(platform::LogLevel::kInfo, kTag, "no-master",
                      "no master_server setting; using the loopback address");
    master = kLoopback;
  }
  return {WithDefaultPort(master)};
}

std::vector<std::string> ServerSettings::GameServerList(const core::ClientSettings& settings) {
  std::vector<std::string> list;
  // The views below point into this string, so it has to outlive the loop.
  const std::string text = settings.Get(kGameServerHosts);
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    // Without a comma the count is npos and substr takes all that remains. "a, ,b:99" yields
    // "a:4530" and "b:99", the blank entry being dropped.
    const std::string_view host = platform::services::TrimWhitespace(rest.substr(0, comma));
    if (!host.empty()) list.push_back(WithDefaultPort(host));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  if (list.empty()) list = {WithDefaultPort(kLoopback), WithDefaultPort("localhost")};
  return list;
}

platform::messaging::TrustSettings ServerSettings::Trust(const core::ClientSettings& settings) {
  using Mode = platform::messaging::TrustSettings::Mode;
  platform::messaging::TrustSettings trust;
  const std::string file(platform::services::TrimWhitespace(settings.Get(kPinCertificateFile)));
  const std::string sha(platform::services::TrimWhitespace(settings.Get(kPinSha256)));
  if (!file.empty()) {
    // The mode is set before the file is read, so a failed read leaves a pinned mode with an empty
    // certificate and does not fall through to the fingerprint.
    trust.mode = Mode::kPinnedCertificate;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream pem;
    if (in) pem << in.rdbuf();
    trust.pinned_certificate_pem = pem.str();
    if (trust.pinned_certificate_pem.empty()) {
      platform::LogError(
          kTag, "cannot read the pinned certificate " + file + "; no server will be trusted");
    }
  } else if (!sha.empty()) {
    trust.mode = Mode::kPinnedFingerprint;
    trust.pinned_sha256 = sha;
  }
  return trust;
}

std::vector<std::string> ApplyConnectionArguments(std::span<const std::string> args,
                                                  core::ClientSettings& settings) {
  struct Flag {
    std::string_view name;
    std::string_view key;
  };
  static constexpr Flag kFlags[] = {{"--master", ServerSettings::kMasterServer},
                                    {"--pin", ServerSettings::kPinSha256}};
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool taken = false;
    for (const Flag& flag : kFlags) {
      if (arg == flag.name) {
        if (i + 1 < args.size()) {
          // The increment consumes the value too, so it is neither examined as a flag nor returned
          // to the caller.
          settings.Set(flag.key, args[++i]);
        } else {
          platform::LogWarning(kTag, std::string(flag.name) + " needs a value; ignored");
        }
        taken = true;
      } else if (arg.starts_with(std::string(flag.name) + "=")) {
        // The extra 1 skips the equals sign: "--pin=AB" drops six characters and stores "AB".
        settings.Set(flag.key, std::string_view(arg).substr(flag.name.size() + 1));
        taken = true;
      }
      if (taken) break;
    }
    if (!taken) rest.push_back(arg);
  }
  return rest;
}

}  // namespace net
