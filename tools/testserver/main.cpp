// testserver --scenario FILE [--scenario FILE ...] [--master-port P] [--game-port Q]
//            [--cert-dir DIR] [--record FILE] [--bind ADDRESS]
// Serves the master and the game application on loopback by the rules of the scenarios.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "server.h"

namespace {

// A signal handler may do very little beyond writing a volatile sig_atomic_t, so it just raises
// this flag and the loop in main does the leaving.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Usage(const char* why) {
  std::fprintf(stderr,
               "testserver: %s\n"
               "usage: testserver --scenario FILE [--scenario FILE ...] [--master-port P]\n"
               "                  [--game-port Q] [--cert-dir DIR] [--record FILE]\n"
               "                  [--bind ADDRESS]\n"
               "  the rules of earlier scenario files match first\n",
               why);
  return 2;
}

// Takes the whole text as a decimal number from 0 to 65535 and leaves `port` untouched on failure.
// For "80x" `end` stops at the x, and for an empty text it stays at `text`; both give false.
bool ParsePort(const char* text, uint16_t& port) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0 || v > 65535) return false;
  port = static_cast<uint16_t>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  testserver::ServerOptions options;
  const char* tmp = std::getenv("TMPDIR");
  options.cert_dir = (std::filesystem::path(tmp ? tmp : "/tmp") / "casino-testserver").string();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves `i` on to the option's value, or returns null without moving when the option is the
    // last argument.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (arg == "--help" || arg == "-h") return Usage("scripted master and game server");
    // The name is compared first, so value() consumes an argument just for the option that
    // matches. A missing value makes the condition false, and the argument ends up in the last
    // else.
    if (arg == "--scenario" && (v = value())) {
      options.scenario_paths.push_back(v);
    } else if (arg == "--master-port" && (v = value())) {
      if (!ParsePort(v, options.master_port)) return Usage("bad --master-port");
    } else if (arg == "--game-port" && (v = value())) {
      if (!ParsePort(v, options.game_port)) return Usage("bad --game-port");
    } else if (arg == "--cert-dir" && (v = value())) {
      options.cert_dir = v;
    } else if (arg == "--record" && (v = value())) {
      options.record_path = v;
    } else if (arg == "--bind" && (v = value())) {
      options.bind_address = v;
    } else {
      return Usage(("unknown or incomplete argument " + arg).c_str());
    }
  }
  if (options.scenario_paths.empty()) return Usage("--scenario is required");

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Writing to a connection the peer has closed raises SIGPIPE, which by default ends the process;
  // when ignored, the write returns an error instead.
  std::signal(SIGPIPE, SIG_IGN);

  testserver::TestServer server(options);
  std::string error;
  if (!server.Start(error)) {
    std::fprintf(stderr, "testserver: %s\n", error.c_str());
    return 1;
  }
  for (const auto& l : server.listeners()) {
    std::printf("listener %s host=%s port=%u sha256=%s\n", l.name.c_str(), l.host.c_str(),
                static_cast<unsigned>(l.port), server.fingerprint().c_str());
  }
  std::printf("ready\n");
  // Stdout is fully buffered when it is a pipe, so without the flush a program waiting for "ready"
  // could wait forever.
  std::fflush(stdout);
  while (!g_stop) {
    server.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return 0;
}
