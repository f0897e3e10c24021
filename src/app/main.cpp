// The client: boots the platform and the client, loads the sign-in scene and runs the frame loop.
#include <iostream>
#include <string>
#include <vector>

#include "app/client_app.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParsedCommandLine parsed = app::ParseCommandLine(args);
  if (parsed.help) {
    std::cout << app::Usage();
    return 0;
  }
  if (!parsed.error.empty()) {
    std::cerr << "client: " << parsed.error << "\n" << app::Usage();
    return 2;
  }
  app::ClientApp client(parsed.options);
  client.Boot();
  return client.Run();
}
