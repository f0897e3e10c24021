// The example story of the test server (tools/testserver/examples/story.json with its steps),
// played by the client program over TLS: a request and its answer, a reply the server pushes on
// its own, and a later answer to the same request; the trace and the server's record show the
// whole story in order.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

class StoryEndToEndTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/examples/story.json", "tools/testserver/scenarios/demo.json"};
  }
};

// The lines of `text` that start with one of `prefixes`, in order.
std::vector<std::string> LinesStartingWith(const std::string& text,
                                           const std::vector<std::string>& prefixes) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    for (const auto& prefix : prefixes) {
      if (line.rfind(prefix, 0) == 0) {
        out.push_back(line);
        break;
      }
    }
  }
  return out;
}

TEST_F(StoryEndToEndTest, ARequestAPushedReplyAndALaterAnswerToTheSameRequest) {
  const ClientRun run = RunClient("tools/testserver/examples/story.steps");
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;

  EXPECT_EQ(LinesStartingWith(run.out, {"trace request game LayDSMucCuoc",
                                        "trace message game response LayDSMucCuoc",
                                        "trace message game response ThayDoiGold"}),
            (std::vector<std::string>{"trace request game LayDSMucCuoc(6)",
                                      "trace message game response LayDSMucCuoc(6) return 0",
                                      "trace message game response ThayDoiGold(72) return 0",
                                      "trace request game LayDSMucCuoc(6)",
                                      "trace message game response LayDSMucCuoc(6) return 0"}));
  EXPECT_TRUE(run.Traced("trace popup Panel_DSChonBanChoi")) << run.out;

  // The server's record: what came and what went, in the order they happened. The first answer
  // and the pushed gold come from the story's first rule, the later answer from its second.
  std::vector<std::string> story;
  std::istringstream record(ReadFile(dir_ / "record.jsonl"));
  for (std::string line; std::getline(record, line);) {
    const auto j = nlohmann::json::parse(line);
    if (j["listener"] != "game" || !j["command"].is_number_integer()) continue;
    const int command = j["command"];
    if (command != 6 && command != 72) continue;
    story.push_back(j.value("sent", "request") + " " + std::to_string(command) + " rule " +
                    j["rule"].dump());
  }
  EXPECT_EQ(story,
            (std::vector<std::string>{"request 6 rule 0", "response 6 rule 0", "response 72 rule 0",
                                      "request 6 rule 1", "response 6 rule 1"}));
}

}  // namespace
}  // namespace e2e
