/*
 * Tests a typed key-value store kept in a JSON file, the choice of the user's data folder, and the
 * removal of temporary files left by ended processes. Most tests save through one object and open
 * another on the same path, since only a new object shows what reached the disk. Failures are
 * staged by stopping a save before its rename or by overwriting the file with bad text. Helpers
 * that change the environment or fork act on the whole process and tidy up after themselves.
 */
#include "platform/services/storage/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/engine/log.h"
#include "platform/services/file_util.h"
#include "platform/services/storage/credential_store.h"
#include "platform/services/temp_folder.h"

namespace platform::services {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  // The data folder below the temporary one does not exist at first, so the first save has to
  // create it. Tests that write the file directly save through the store beforehand for that
  // reason.
  std::filesystem::path file() const { return folder_.path() / "data" / "preferences.json"; }
  testing::TempFolder folder_;
};

TEST_F(PreferencesTest, TypedValuesWithDefaultsSurviveReopening) {
  {
    Preferences prefs(file());
    EXPECT_EQ(prefs.load_state(), Preferences::LoadState::kNew);
    EXPECT_EQ(prefs.GetString("Username", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("AmThanh", 1.0f), 1.0f);
    EXPECT_TRUE(prefs.SetString("Username", "Đức_1"));
    EXPECT_TRUE(prefs.SetFloat("AmThanh", 0.1f));
    EXPECT_TRUE(prefs.SetInt("Count", -7));
    EXPECT_TRUE(prefs.SetString("Empty", ""));
  }
  Preferences prefs(file());
  EXPECT_EQ(prefs.load_state(), Preferences::LoadState::kLoaded);
  EXPECT_EQ(prefs.GetString("Username"), "Đức_1");
  EXPECT_EQ(prefs.GetFloat("AmThanh", 1.0f), 0.1f);  // the same float, bit for bit
  EXPECT_EQ(prefs.GetInt("Count"), -7);
  EXPECT_TRUE(prefs.HasKey("Empty"));
  EXPECT_EQ(prefs.GetString("Empty", "x"), "");
  // Another type than the one written reads as the default.
  EXPECT_EQ(prefs.GetInt("Username", 5), 5);
  // The stored type is part of the entry: -7 was written as an int, so asking for a string gives
  // the default, not its text.
  EXPECT_EQ(prefs.GetString("Count", "d"), "d");
  EXPECT_TRUE(prefs.DeleteKey("Username"));
  // Opened afresh while prefs is still in use, which shows that the deletion was written at once.
  EXPECT_FALSE(Preferences(file()).HasKey("Username"));
  EXPECT_TRUE(prefs.DeleteAll());
  EXPECT_FALSE(Preferences(file()).HasKey("Count"));
  // The file is the user's alone.
  EXPECT_TRUE(IsPrivateToUser(file()));
}

TEST_F(PreferencesTest, ACrashBetweenWriteAndRenameKeepsTheOldFile) {
  {
    Preferences prefs(file());
    prefs.SetString("Username", "old");
    prefs.SetInt("Level", 3);
  }
  {
    Preferences::Options crash;
    // The hook runs once the temporary file is written; returning false stops the save there, so
    // the setter reports failure and the old file stays untouched.
    crash.before_rename = [] { return false; };  // the process "dies" here
    Preferences prefs(file(), crash);
    EXPECT_FALSE(prefs.SetString("Username", "new"));
  }
  // A temporary file was left behind, as a crash would leave it.
  bool temp_left = false;
  for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
    temp_left |= entry.path().filename().string().find(".tmp-") != std::string::npos;
  }
  EXPECT_TRUE(temp_left);
  Preferences prefs(file());
  EXPECT_EQ(prefs.load_state(), Preferences::LoadState::kLoaded);
  EXPECT_EQ(prefs.GetString("Username"), "old");
  EXPECT_EQ(prefs.GetInt("Level"), 3);
  // The next good save goes through despite the leftover.
  EXPECT_TRUE(prefs.SetString("Username", "new"));
  EXPECT_EQ(Preferences(file()).GetString("Username"), "new");
}

TEST_F(PreferencesTest, ADamagedFileIsReportedAndSetAside) {
  {
    Preferences prefs(file());
    prefs.SetString("Username", "abc");
  }
  // A torn write from some other tool.
  {
    std::ofstream out(file(), std::ios::trunc);
    // The text stops in the middle of a string, so it cannot be parsed as JSON.
    out << R"({"version":1,"values":{"Username":["s","ab)";
  }
  ScopedLogCapture log;
  Preferences prefs(file());
  EXPECT_EQ(prefs.load_state(), Preferences::LoadState::kDamaged);
  EXPECT_EQ(prefs.GetString("Username", "none"), "none");
  ASSERT_TRUE(prefs.damaged_copy());
  EXPECT_TRUE(std::filesystem::exists(*prefs.damaged_copy()));
  // Setting the file aside keeps its bytes as they were, so the content can still be examined, and
  // frees the original name for the next save.
  EXPECT_EQ(ReadWholeFile(*prefs.damaged_copy()).value_or(""),
            R"({"version":1,"values":{"Username":["s","ab)");
  EXPECT_TRUE(log.Contains("preferences", "damaged"));
  EXPECT_FALSE(std::filesystem::exists(file()));

  // Wrong shapes are damage too, never a crash.
  for (const char* text : {"[]", R"({"version":"1","values":{}})", R"({"version":1,"values":[]})",
                           R"({"version":1,"values":{"a":["i",1.5]}})",
                           R"({"version":1,"values":{"a":["i",3000000000]}})",
                           R"({"version":1,"values":{"a":["f","x"]}})"}) {
    {
      std::ofstream out(file(), std::ios::trunc);
      out << text;
    }
    // The texts fail in turn on an array at the top, a version given as text, an array for the
    // values, a fraction for an int, 3000000000, which is above the 32-bit limit of 2147483647,
    // and text for a float.
    EXPECT_EQ(Preferences(file()).load_state(), Preferences::LoadState::kDamaged) << text;
  }
}

TEST_F(PreferencesTest, SaveOnRequestWhenNotWritingThrough) {
  Preferences::Options options;
  options.write_through = false;
  Preferences prefs(file(), options);
  prefs.SetString("a", "1");
  // With write-through off a setter changes memory alone, and the file appears with the explicit
  // save.
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(file()).GetString("a"), "1");
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    if (old != nullptr) old_ = old;
    // A null value removes the variable for the scope, so a test can rule out whatever the
    // environment had.
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Kept as a pointer, not a copy, so the name has to outlive the object; the tests pass literals.
  const char* name_;
  // Empty when the variable did not exist before, so that the destructor removes it again.
  std::optional<std::string> old_;
};

TEST(UserDataFolderTest, SettingsThenXdgThenHome) {
  ScopedEnv home("HOME", "/home/tester");
  // A folder given in the settings is used as it stands, without the app name that the other two
  // routes append.
  EXPECT_EQ(UserDataFolder("app", "/srv/x"), "/srv/x");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(UserDataFolder("app"), "/tmp/xdg/app");
    EXPECT_EQ(PreferencesFile("app"), "/tmp/xdg/app/preferences.json");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative");  // ignored, as the XDG rules say
    EXPECT_EQ(UserDataFolder("app"), "/home/tester/.local/share/app");
  }
  // The earlier scopes have already put the old value back, which may be a real one, so it is
  // removed here to reach the fallback under HOME.
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(UserDataFolder("app"), "/home/tester/.local/share/app");
}

}  // namespace
}  // namespace platform::services

namespace platform::services {
namespace {

// The id of a process that has ended (and been reaped).
pid_t EndedProcess() {
  const pid_t child = ::fork();
  // The child leaves through _exit so that it does not run the exit handlers or flush the buffers
  // it shares with the test by copy.
  if (child == 0) ::_exit(0);
  // The wait matters: until it is reaped, an ended child still holds its id and would look like an
  // existing process.
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

void Touch(const std::filesystem::path& file) { std::ofstream(file) << "half"; }

// A write killed half-way leaves "<file>.tmp-<pid>"; opening the store again removes those of
// ended processes, and only those.
TEST(StaleTemporariesTest, OpeningTheStoresRemovesWhatKilledWritesLeft) {
  testing::TempFolder folder;
  const auto prefs_file = folder.path() / "preferences.json";
  const std::string dead = std::to_string(EndedProcess());
  // The parent serves as a process that is still running and is not this one.
  const std::string alive = std::to_string(::getppid());
  for (const std::string& name :
       std::vector<std::string>{"preferences.json.tmp-" + dead, "preferences.json.tmp-" + alive,
                                "preferences.json.tmp-x", "credentials.sealed.tmp-" + dead,
                                "credentials.key.tmp-" + dead, "other.tmp-" + dead}) {
    Touch(folder.path() / name);
  }
  // Opening is enough to trigger the removal; nothing is read or saved here. The two stores look
  // after their own file names.
  Preferences prefs(prefs_file);
  FileCredentialStore credentials(folder.path());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    left.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, and the ids decide how the names sort, so both lists are
  // sorted before they are compared.
  std::sort(left.begin(), left.end());
  // Three of the six files stay: one has an owner that still runs, one ends in something that is
  // not a process id, and one belongs to neither store.
  std::vector<std::string> expected = {"other.tmp-" + dead, "preferences.json.tmp-" + alive,
                                       "preferences.json.tmp-x"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

}  // namespace
}  // namespace platform::services
