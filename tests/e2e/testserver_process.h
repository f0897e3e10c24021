#pragma once

// Runs tools/testserver as a child process for the end-to-end tests: starts it, reads its
// listener lines (ports and certificate fingerprint), and stops or kills it.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace e2e {

struct TestServerListeners {
  int master_port = 0;
  int game_port = 0;
  std::string fingerprint;  // "AB:CD:..." SHA-256 of the server certificate
};

class TestServerProcess {
 public:
  TestServerProcess() = default;
  TestServerProcess(const TestServerProcess&) = delete;
  TestServerProcess& operator=(const TestServerProcess&) = delete;
  ~TestServerProcess() { Stop(SIGTERM); }

  // Starts the server and reads its lines up to "ready". False when it could not start or printed
  // no listeners (it exits at once on an error, so the read ends).
  bool Start(const std::vector<std::string>& args, TestServerListeners& listeners) {
    int out[2];
    if (pipe(out) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      // The server goes when the test goes, even when the test crashes.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::string path = TESTSERVER_PATH;
      std::vector<std::string> copy = args;
      std::vector<char*> argv{path.data()};
      for (auto& a : copy) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(path.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    if (pid_ < 0) {
      close(out[0]);
      return false;
    }
    stdout_ = fdopen(out[0], "r");
    char line[512];
    while (stdout_ && std::fgets(line, sizeof line, stdout_) != nullptr) {
      const std::string text(line);
      if (text.rfind("ready", 0) == 0) break;
      char name[32], host[64], fingerprint[128];
      int port = 0;
      if (std::sscanf(line, "listener %31s host=%63s port=%d sha256=%127s", name, host, &port,
                      fingerprint) == 4) {
        (std::string(name) == "master" ? listeners.master_port : listeners.game_port) = port;
        listeners.fingerprint = fingerprint;
      }
    }
    return listeners.master_port > 0 && listeners.game_port > 0 && !listeners.fingerprint.empty();
  }

  // Ends the server with `signal` (SIGKILL: no chance to say goodbye) and waits for it.
  void Stop(int signal) {
    if (pid_ > 0) {
      kill(pid_, signal);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
    if (stdout_) {
      std::fclose(stdout_);
      stdout_ = nullptr;
    }
  }

 private:
  pid_t pid_ = -1;
  FILE* stdout_ = nullptr;
};

}  // namespace e2e
