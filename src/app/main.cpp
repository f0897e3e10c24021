// The client: checks the command line, boots the platform and the client, loads the sign-in scene
// and runs the frame loop.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/client_app.h"
#include "app/script_runner.h"

namespace {

int Exit(app::ExitCode code) { return static_cast<int>(code); }

int BadUsage(const std::string& message) {
  std::cerr << "client: " << message << "\n"
            << "(client --help lists the options)\n";
  return Exit(app::ExitCode::kBadUsage);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParsedCommandLine parsed = app::ParseCommandLine(args);
  // The error is looked at before --help and --version, so `--help --bogus` ends with code 2 and
  // no usage text.
  if (!parsed.error.empty()) return BadUsage(parsed.error);
  if (parsed.help) {
    std::cout << app::Usage();
    return Exit(app::ExitCode::kOk);
  }
  if (parsed.version) {
    std::cout << "client " << app::Version() << "\n";
    return Exit(app::ExitCode::kOk);
  }
  const app::ClientOptions& options = parsed.options;
  // Runs after the help and version exits, so those two make no data folder.
  if (std::string problem = app::CheckStartUp(options, app::ClientApp::kAppName);
      !problem.empty()) {
    return BadUsage(problem);
  }
  std::optional<app::ScriptRunner> script;
  const std::string script_file = options.script.string();
  if (!options.script.empty()) {
    std::string error;
    script = app::ScriptRunner::Load(options.script, &error);
    if (!script) return BadUsage(error);
    // A script without steps would quit on its first tick and count as passed.
    if (script->step_count() == 0) return BadUsage("the script " + script_file + " has no steps");
  }
  app::ClientApp client(options);
  client.Boot();
  // The frame hook holds a pointer to this runner, so the runner must stay where it is until
  // Detach.
  if (script) script->Attach(client.world());
  const int code = client.Run();
  if (!script) return code;
  // Marks a script cut short, by --seconds or a closed window, as failed; it must come before
  // failed() is read.
  script->Stopped();  // no effect when the script is done
  script->Detach();
  if (script->failed()) {
    std::cerr << "client: script " << script_file << " failed at " << script->failure() << "\n";
    return Exit(app::ExitCode::kFailed);
  }
  std::cout << "script " << script_file << ": all " << script->step_count() << " steps passed"
            << std::endl;
  // Still the run's own code: it can be 1 after a passed script when the screenshot could not be
  // written.
  return code;
}
