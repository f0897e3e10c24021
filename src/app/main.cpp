// The client: boots the platform and the client, loads the sign-in scene and runs the frame loop.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/client_app.h"
#include "app/script_runner.h"

namespace {

// Takes `--script FILE` (or `--script=FILE`) out of the arguments; "" when absent. `ok` is false
// when the flag has no file.
std::string TakeScript(std::vector<std::string>& args, bool& ok) {
  std::string file;
  ok = true;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--script") {
      if (i + 1 >= args.size()) {
        ok = false;
        return {};
      }
      file = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      --i;
    } else if (args[i].rfind("--script=", 0) == 0) {
      file = args[i].substr(9);
      args.erase(args.begin() + static_cast<long>(i));
      --i;
    }
  }
  return file;
}

constexpr const char* kScriptUsage =
    "  --script FILE   play the steps of FILE (tap, tap-sprite, type, drag, slide, back,\n"
    "                  wait, screenshot, expect-...) and exit;\n"
    "                  exit code 1 with the failing line when an expectation does not hold\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool script_ok = true;
  const std::string script_file = TakeScript(args, script_ok);
  app::ParsedCommandLine parsed = app::ParseCommandLine(args);
  if (parsed.help) {
    std::cout << app::Usage() << kScriptUsage;
    return 0;
  }
  if (!script_ok) parsed.error = "--script needs a file";
  if (!parsed.error.empty()) {
    std::cerr << "client: " << parsed.error << "\n" << app::Usage() << kScriptUsage;
    return 2;
  }
  std::optional<app::ScriptRunner> script;
  if (!script_file.empty()) {
    std::string error;
    script = app::ScriptRunner::Load(script_file, &error);
    if (!script) {
      std::cerr << "client: " << error << "\n";
      return 2;
    }
  }
  app::ClientApp client(parsed.options);
  client.Boot();
  if (script) script->Attach(client.world());
  const int code = client.Run();
  if (!script) return code;
  script->Stopped();  // no effect when the script is done
  script->Detach();
  if (script->failed()) {
    std::cerr << "client: script " << script_file << " failed at " << script->failure() << "\n";
    return 1;
  }
  std::cout << "script " << script_file << ": all " << script->step_count() << " steps passed"
            << std::endl;
  return code;
}
