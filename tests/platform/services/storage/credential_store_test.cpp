/*
 * Checks two credential stores, one that keeps sealed values and their key in separate files of a
 * folder and one that lives in memory. The file tests go behind the store's back, reading bytes
 * and mode bits or changing them, and then ask the store again.
 */
#include "platform/services/storage/credential_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/engine/log.h"
#include "platform/services/file_util.h"
#include "platform/services/temp_folder.h"

namespace platform::services {
namespace {

mode_t ModeOf(const std::filesystem::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  // Keeps the permission bits alone. If stat fails, the zeroed struct gives 0, which equals none
  // of the expected modes.
  return st.st_mode & 0777;
}

TEST(FileCredentialStoreTest, SecretsAreSealedAndPrivateToTheUser) {
  testing::TempFolder temp;
  const auto folder = temp.path() / "data";
  const std::string secret = "mậtkhẩu_Bí_Mật_123";
  {
    FileCredentialStore store(folder);
    EXPECT_FALSE(store.Get("Pass"));
    ASSERT_TRUE(store.Set("Pass", secret));
    ASSERT_TRUE(store.Set("Other", "x"));
  }
  // A second object over the same folder, so the secret has to come back from disk.
  FileCredentialStore store(folder);
  EXPECT_EQ(store.Get("Pass"), secret);
  EXPECT_EQ(ModeOf(store.sealed_file()), 0600u);
  EXPECT_EQ(ModeOf(store.key_file()), 0600u);
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_NE(store.sealed_file(), store.key_file());

  // Neither file holds the secret, nor its name, in clear.
  for (const auto& file : {store.sealed_file(), store.key_file()}) {
    const std::string bytes = ReadWholeFile(file).value_or("");
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find(secret), std::string::npos);
    EXPECT_EQ(bytes.find("Pass"), std::string::npos);
    EXPECT_EQ(bytes.find("khẩu"), std::string::npos);
  }

  EXPECT_TRUE(store.Delete("Pass"));
  EXPECT_TRUE(store.Delete("Pass"));  // already gone
  EXPECT_FALSE(FileCredentialStore(folder).Get("Pass"));
  EXPECT_EQ(FileCredentialStore(folder).Get("Other"), "x");
}

TEST(FileCredentialStoreTest, WideRightsAreNarrowed) {
  testing::TempFolder temp;
  FileCredentialStore store(temp.path());
  ASSERT_TRUE(store.Set("Pass", "p"));
  ::chmod(store.key_file().c_str(), 0644);
  ::chmod(store.sealed_file().c_str(), 0644);
  ScopedLogCapture log;
  // Reading is enough to narrow the rights of both files, and the value is still returned.
  EXPECT_EQ(store.Get("Pass"), "p");
  EXPECT_EQ(ModeOf(store.key_file()), 0600u);
  EXPECT_EQ(ModeOf(store.sealed_file()), 0600u);
  EXPECT_TRUE(log.Contains("credentials", "narrowing"));
}

TEST(FileCredentialStoreTest, ATamperedFileOrALostKeyIsSetAsideNotFatal) {
  testing::TempFolder temp;
  FileCredentialStore store(temp.path());
  ASSERT_TRUE(store.Set("Pass", "p"));
  {
    std::fstream f(store.sealed_file(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(20);
    const char c = static_cast<char>(f.get());
    // A file stream needs a seek between reading and writing, and this one also goes back to the
    // byte just read. Flipping its lowest bit guarantees a changed byte.
    f.seekp(20);
    f.put(static_cast<char>(c ^ 1));
  }
  ScopedLogCapture log;
  EXPECT_FALSE(store.Get("Pass"));
  EXPECT_TRUE(log.Contains("credentials", "set aside"));
  // The damaged file no longer has its old name, so the next Set starts a new one.
  EXPECT_FALSE(std::filesystem::exists(store.sealed_file()));
  ASSERT_TRUE(store.Set("Pass", "again"));
  EXPECT_EQ(store.Get("Pass"), "again");

  std::filesystem::remove(store.key_file());
  // The sealed file still exists, but without its key the value cannot be recovered and reads as
  // absent.
  EXPECT_FALSE(store.Get("Pass"));
  ASSERT_TRUE(store.Set("Pass", "fresh"));  // a new key is made
  EXPECT_EQ(store.Get("Pass"), "fresh");
}

TEST(MemoryCredentialStoreTest, GetSetDeleteAndFailures) {
  MemoryCredentialStore store;
  EXPECT_FALSE(store.Get("Pass"));
  EXPECT_TRUE(store.Set("Pass", "a"));
  EXPECT_EQ(store.Get("Pass"), "a");
  store.fail_writes = true;
  EXPECT_FALSE(store.Set("Pass", "b"));
  EXPECT_FALSE(store.Delete("Pass"));
  // A refused write or delete leaves the earlier value in place.
  EXPECT_EQ(store.Get("Pass"), "a");
  store.fail_writes = false;
  EXPECT_TRUE(store.Delete("Pass"));
  EXPECT_FALSE(store.Get("Pass"));
}

}  // namespace
}  // namespace platform::services
