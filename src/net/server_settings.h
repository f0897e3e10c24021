#pragma once

// The server addresses and the certificate to trust are deployment settings, read from the
// client's settings (core::ClientSettings: the settings files, or `--master` / `--pin` on the
// command line through ApplyConnectionArguments).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/client_settings.h"
#include "platform/messaging/tls.h"

namespace net {

struct ServerSettings {
  // "host[:port]" of the master server; the port defaults to kDefaultPort.
  static constexpr std::string_view kMasterServer = "master_server";
  // Comma-separated hosts of the game-server list (a private-network and a public host); each
  // entry takes kDefaultPort. Only the number of entries matters to the connection.
  static constexpr std::string_view kGameServerHosts = "game_server_hosts";
  // SHA-256 fingerprint of the servers' certificate (hex, ':' and case ignored).
  static constexpr std::string_view kPinSha256 = "server_pin_sha256";
  // Path of a PEM file holding the servers' certificate; wins over the fingerprint.
  static constexpr std::string_view kPinCertificateFile = "server_pin_certificate";

  static constexpr int kDefaultPort = 4530;

  // The master list: one entry, the master server.
  static std::vector<std::string> MasterServerList(const core::ClientSettings& settings);
  // The game-server list: two entries unless the settings name another number of hosts.
  static std::vector<std::string> GameServerList(const core::ClientSettings& settings);
  // How both connections check the servers' certificate: a pinned certificate, a pinned
  // fingerprint, or the system trust store when neither is set. A pinned file that cannot be read
  // trusts nothing (the handshake fails), never the system store.
  static platform::messaging::TrustSettings Trust(const core::ClientSettings& settings);
};

// Takes `--master HOST[:PORT]` and `--pin FINGERPRINT` (also as `--flag=value`) out of `args`
// into `settings`; returns the other arguments in order.
std::vector<std::string> ApplyConnectionArguments(std::span<const std::string> args,
                                                  core::ClientSettings& settings);

}  // namespace net
