/*
 * Starts the test server, runs client processes against it, and reads back what each left on disk.
 * SetUp must succeed before a client starts, because the port and certificate fingerprint that the
 * server reports become the client's arguments. Results travel through files: client output goes
 * to numbered files in the test's folder, and the server's requests come from its JSON-lines
 * record, parsed afresh on each query. That lets a test query the record while both processes are
 * still running.
 */
#include "e2e/e2e_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Longer than the 60 seconds passed to the client as --seconds, so 30 seconds remain before it is
// killed.
constexpr auto kClientBound = 90s;
constexpr const char* kClientSeconds = "60";

// Forks and execs with both output streams redirected. The environment is changed after the fork,
// so the test process keeps its own. The child leaves through _exit, which skips the exit handlers
// and stdio buffers inherited from the test: 126 means the folder change failed, 127 that the exec
// did.
pid_t Spawn(const std::string& path, const std::vector<std::string>& args, int out_fd, int err_fd,
            const std::filesystem::path& cwd, const std::string& display = {}) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(126);
    // The client's clock zone is UTC+7, where the card top-up and the exchange group are offered.
    setenv("TZ", "ICT-7", 1);
    if (!display.empty()) {
      setenv("DISPLAY", display.c_str(), 1);
      setenv("SDL_RENDER_DRIVER", "software", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);  // a window run stays silent
    }
    dup2(out_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    // execv wants mutable, null-terminated strings, so argv points into these copies, which must
    // stay alive and unresized until the exec.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    std::string program = path;
    argv.push_back(program.data());
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

// Waits for the child up to `bound`; kills it past the bound. Its exit code, or -1 when killed.
int WaitBounded(pid_t pid, std::chrono::seconds bound) {
  const auto deadline = Clock::now() + bound;
  int status = 0;
  while (Clock::now() < deadline) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(20ms);
  }
  kill(pid, SIGKILL);
  // Blocks only until the killed child is reaped, so no zombie is left.
  waitpid(pid, &status, 0);
  return -1;
}

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folder the clients of one test run in, under the build folder (beside bin/): the pictures
// their steps take by a relative name land there, one folder per test, so tests running side by
// side do not write over each other's and nothing is written into the source tree.
std::filesystem::path RunFolder(const ::testing::TestInfo& test) {
  std::string name = std::string(test.test_suite_name()) + "." + test.name();
  // Parameterized tests have slashes in their names: "Stories/MauBinhResultsTest" becomes
  // "Stories_MauBinhResultsTest", keeping one flat folder per test.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return std::filesystem::path(CLIENT_PATH).parent_path().parent_path() / "e2e-runs" / name;
}

}  // namespace

// Compares whole lines, so a line that merely contains the text does not count.
bool ClientRun::Traced(const std::string& line) const {
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    if (l == line) return true;
  }
  return false;
}

void EndToEndTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir_ = std::filesystem::temp_directory_path() /
         ("casino_e2e_" + std::to_string(getpid()) + "_" + info->name());
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  data_ = dir_ / "data";
  run_dir_ = RunFolder(*info);
  std::filesystem::remove_all(run_dir_);
  std::filesystem::create_directories(run_dir_);

  // Port 0 lets the system choose; Start fills in the real ports and the fingerprint.
  TestServerListeners listeners;
  std::vector<std::string> args = {"--master-port", "0",
                                   "--game-port",   "0",
                                   "--cert-dir",    (dir_ / "cert").string(),
                                   "--record",      (dir_ / "record.jsonl").string()};
  for (const std::string& scenario : Scenarios()) {
    args.push_back("--scenario");
    args.push_back(scenario);
  }
  // A failure here returns before master_ and pin_ are set; GoogleTest then skips the test body
  // but still runs TearDown.
  ASSERT_TRUE(server_.Start(args, listeners));
  master_ = "127.0.0.1:" + std::to_string(listeners.master_port);
  pin_ = listeners.fingerprint;
}

void EndToEndTest::TearDown() {
  // Stopped first, because its record and certificate folder lie inside the folder removed next.
  // After a failed test that folder stays for inspection.
  server_.Stop(SIGTERM);
  if (!HasFailure()) std::filesystem::remove_all(dir_);
  std::error_code ignored;
  std::filesystem::remove(run_dir_, ignored);  // only when no picture was left in it
}

ClientProcess EndToEndTest::StartClient(const std::string& steps,
                                        const std::filesystem::path& data) {
  // Shared by all tests in the process, so a second client in one test gets its own output files
  // instead of truncating the first's.
  static int run = 0;
  const std::string tag = std::to_string(++run);
  ClientProcess client;
  client.out_file = dir_ / ("client" + tag + ".out");
  client.err_file = dir_ / ("client" + tag + ".err");
  const int out = open(client.out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = open(client.err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Relative to the source root, where the tests run; the client runs in run_dir_.
  const std::string script =
      std::filesystem::absolute(steps.find('/') != std::string::npos
                                    ? std::filesystem::path(steps)
                                    : std::filesystem::path("tests/e2e/steps") / steps)
          .string();
  std::vector<std::string> args = {"--trace",  "--seconds",  kClientSeconds,
                                   "--master", master_,      "--pin",
                                   pin_,       "--data-dir", (data.empty() ? data_ : data).string(),
                                   "--script", script};
  if (display_.empty()) args.insert(args.begin(), "--headless");
  client.pid = Spawn(CLIENT_PATH, args, out, err, run_dir_, display_);
  // The child holds its own duplicates after the fork, so the parent's descriptors can go at once.
  close(out);
  close(err);
  return client;
}

ClientRun EndToEndTest::RunClient(const std::string& steps, const std::filesystem::path& data) {
  ClientProcess client = StartClient(steps, data);
  ClientRun result;
  result.exit_code = WaitBounded(client.pid, kClientBound);
  result.out = Slurp(client.out_file);
  result.err = Slurp(client.err_file);
  return result;
}

bool EndToEndTest::WaitForRequest(const std::string& listener, int command, int count,
                                  std::chrono::seconds bound) const {
  const auto deadline = Clock::now() + bound;
  while (Clock::now() < deadline) {
    // Counts from the start of the record, so requests made before this call count too.
    if (CountRequests(listener, command) >= count) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

ClientRun EndToEndTest::KillClient(ClientProcess& client) {
  ClientRun result;
  // Clearing the pid afterwards makes a second call only reread the files; kill with -1 would
  // signal every process the user may reach.
  if (client.pid > 0) {
    kill(client.pid, SIGKILL);
    int status = 0;
    waitpid(client.pid, &status, 0);
    client.pid = -1;
  }
  result.out = Slurp(client.out_file);
  result.err = Slurp(client.err_file);
  return result;
}

std::vector<Recorded> EndToEndTest::Requests() const {
  std::vector<Recorded> out;
  std::istringstream in(Slurp(dir_ / "record.jsonl"));
  for (std::string line; std::getline(in, line);) {
    // A line still being written may be cut short. With exceptions off it parses to a discarded
    // value, which is not an object and is skipped.
    const auto j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object() || j.contains("sent")) continue;  // what the server sent
    Recorded r;
    r.listener = j.value("listener", "");
    // Without an integer command the optional stays empty and equals no number, so such a request
    // never enters a count.
    if (j.contains("command") && j["command"].is_number_integer()) r.command = j["command"];
    r.encrypted = j.value("encrypted", false);
    if (j.contains("params")) r.params = j["params"];
    out.push_back(std::move(r));
  }
  return out;
}

int EndToEndTest::CountRequests(const std::string& listener, int command) const {
  int n = 0;
  for (const auto& r : Requests()) n += r.listener == listener && r.command == command ? 1 : 0;
  return n;
}

std::vector<nlohmann::json> EndToEndTest::GameParams(int command) const {
  std::vector<nlohmann::json> out;
  for (const auto& r : Requests()) {
    // A request recorded without parameters still adds an entry, a null value, so the size matches
    // CountRequests.
    if (r.listener == "game" && r.command == command) out.push_back(r.params);
  }
  return out;
}

std::string EndToEndTest::ReadFile(const std::filesystem::path& file) const { return Slurp(file); }

}  // namespace e2e
