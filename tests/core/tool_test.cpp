/*
 * Exercises the general helpers: toasts, sorting, random choice, building and clearing objects,
 * and decryption. The fixture gives each test its own context, so settings and the recording toast
 * start fresh. Tests that need objects or scripted random numbers also create a world. For
 * decryption the fixture plays the sending side, and fixed ciphertexts check the result
 * independently of it.
 */
#include "core/tool.h"

#include <gtest/gtest.h>

#include "core/app_context.h"
#include "core/config/client_settings.h"
#include "core/fakes.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/test_world.h"
#include "platform/services/crypto.h"
#include "source_root.h"

namespace core {
namespace {

namespace services = platform::services;

class ToolTest : public ::testing::Test {
 protected:
  ToolTest() { UiHooks::Instance().toast = toast; }

  // The server's side of the cipher, for making test inputs.
  static std::string Encipher(std::string_view phrase, std::string_view plain) {
    // The MD5 digest of the phrase is used directly as the key, so both sides must hold the phrase
    // as the same UTF-8 bytes.
    auto key = services::Md5(services::AsBytes(phrase));
    return services::Base64Encode(*services::TripleDesEcbEncrypt(key, services::AsBytes(plain)));
  }

  ScopedAppContext context;
  std::shared_ptr<testing::RecordingToast> toast = std::make_shared<testing::RecordingToast>();
};

TEST_F(ToolTest, ShowToastSkipsEmptyTexts) {
  Tool::ShowToast("", 1);
  EXPECT_TRUE(toast->shown.empty());
  Tool::ShowToast("Xin chào", 1.5f);
  ASSERT_EQ(toast->shown.size(), 1u);
  EXPECT_EQ(toast->shown[0].text, "Xin chào");
  EXPECT_EQ(toast->shown[0].seconds, 1.5f);
}

// Keys 3, 5, 3, 1 sorted downwards give b, a, c, d, with a before c as in the input. Merely
// reversing the ascending result "dacb" would give "bcad" and lose that order. ACCENDINGValue
// sorts downwards too, whatever its name suggests.
TEST_F(ToolTest, SapXepIsStableInBothDirections) {
  struct Item {
    int key;
    char name;
  };
  const std::vector<Item> original = {{3, 'a'}, {5, 'b'}, {3, 'c'}, {1, 'd'}};
  auto names = [](const std::vector<Item>& items) {
    std::string out;
    for (const auto& item : items) out += item.name;
    return out;
  };
  auto key = [](const Item& item) { return item.key; };
  for (Dir dir : {Dir::DECENDING, Dir::ACCENDINGValue}) {
    auto items = original;
    Tool::SapXep(items, key, dir);
    EXPECT_EQ(names(items), "bacd");
  }
  auto items = original;
  Tool::SapXep(items, key, Dir::ASCENDING);
  EXPECT_EQ(names(items), "dacb");
  // A bool works as a key: false sorts before true, so b and d come ahead of a and c, each pair in
  // input order.
  auto by_flag = original;
  Tool::SapXep(
      by_flag, [](const Item& item) { return item.key == 3; }, Dir::ASCENDING);
  EXPECT_EQ(names(by_flag), "bdac");
}

// The upper bound is exclusive, so -5 to 5 yields -5 up to 4. No world exists in this test, so the
// draw must work without one.
TEST_F(ToolTest, TuyChonStaysInItsRange) {
  bool seen_low = false;
  bool seen_high = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = Tool::TuyChon(-5, 5);
    ASSERT_GE(v, -5);
    ASSERT_LE(v, 4);
    seen_low |= v == -5;
    seen_high |= v == 4;
  }
  EXPECT_TRUE(seen_low);
  EXPECT_TRUE(seen_high);
  // An empty or reversed range returns the lower argument instead of failing.
  EXPECT_EQ(Tool::TuyChon(7, 7), 7);
  EXPECT_EQ(Tool::TuyChon(8, 7), 8);
}

TEST_F(ToolTest, ObjectsFromTemplatesAndClearingChildren) {
  platform::engine::TestWorld world;
  world->resources().RegisterTemplate("Row", [](platform::engine::TemplateBuilder& b) {
    b.world().CreateObject("Label", &b.root());
  });
  auto& parent = world->CreateObject("List");
  using platform::engine::Vec3;
  // A scale of all zeros means none was given, and the object gets 1, 1, 1; the second row shows
  // that other scales are kept.
  auto* one = Tool::TaoDoiTuong("Row", &parent, Vec3(0, 0, 0), Vec3(5, -10, 0));
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->name(), "Row");
  EXPECT_EQ(one->local_scale().x, 1.0f);
  EXPECT_EQ(one->local_scale().z, 1.0f);
  EXPECT_EQ(one->local_position().y, -10.0f);
  auto* two = Tool::TaoDoiTuong("Row", &parent, Vec3(2, 2, 1), Vec3());
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->local_scale().x, 2.0f);
  EXPECT_EQ(two->local_scale().z, 1.0f);
  // An unknown template gives null and adds nothing to the parent, whose count stays at 2.
  EXPECT_EQ(Tool::TaoDoiTuong("Missing", &parent, Vec3(), Vec3()), nullptr);
  EXPECT_EQ(parent.child_count(), 2);

  // Read beforehand because only the increase counts: one clearing asks for one unload, however
  // many children go.
  const int unloads = world->resources().unload_requests();
  Tool::XoaDoiTuong(&parent);
  EXPECT_EQ(parent.child_count(), 0);  // detached at once, freed at the frame's end
  EXPECT_EQ(world->resources().unload_requests(), unloads + 1);
  world.Step(0.1);
}

// TuyChon takes no world argument, yet the world created here supplies its numbers, handed out in
// the scripted order.
TEST_F(ToolTest, TuyChonDrawsFromTheWorldsRandomSource) {
  platform::engine::TestWorld world;
  world->random().ScriptInts({3, -5});
  EXPECT_EQ(Tool::TuyChon(-5, 5), 3);
  EXPECT_EQ(Tool::TuyChon(-5, 5), -5);
}

TEST_F(ToolTest, DecryptUsesThePassPhraseOfTheSettings) {
  auto& settings = ClientSettings::Instance();
  EXPECT_EQ(Tool::Decrypt(Encipher("phrase", "x")), std::nullopt);  // nothing configured

  settings.Set(ClientSettings::kDecryptPassPhrase, "mật khẩu");
  EXPECT_EQ(Tool::Decrypt(Encipher("mật khẩu", "Chào bạn")), "Chào bạn");
  // An empty text still encrypts to one full block of padding, so decrypting it succeeds with "",
  // which callers can tell apart from the nullopt of a failure.
  EXPECT_EQ(Tool::Decrypt(Encipher("mật khẩu", "")), "");
  EXPECT_EQ(Tool::Decrypt(Encipher("other", "Chào bạn")), std::nullopt);  // bad padding
  EXPECT_EQ(Tool::Decrypt("not base64!"), std::nullopt);
  EXPECT_EQ(Tool::Decrypt("QUJD"), std::nullopt);  // not whole blocks
}

// Encipher and Decrypt could share a mistake and still agree with each other; fixed ciphertexts
// made by another tool would expose it.
TEST_F(ToolTest, DecryptKnownAnswers) {
  // Made outside the client: key = MD5 of the phrase, two-key triple DES, ECB, PKCS#7 padding
  // (printf '%s' TEXT | openssl enc -des-ede -K "$(printf '%s' PHRASE | openssl md5 -binary |
  // xxd -p)" -nosalt -base64).
  auto& settings = ClientSettings::Instance();
  settings.Set(ClientSettings::kDecryptPassPhrase, "mật khẩu");
  EXPECT_EQ(Tool::Decrypt("5La7Jm7Ujc4/iwsdITkfhA=="), "Chào bạn");
  // Changing the phrase between two calls takes effect at once, so Decrypt must not keep a key
  // from an earlier call.
  settings.Set(ClientSettings::kDecryptPassPhrase, "birdLanTamDungXe");
  EXPECT_EQ(Tool::Decrypt("1S7YCJif+WleZcBohwKHH3swScJN9eGfmUXEZgCIGBA="),
            "https://example.test/?a=1");
}

TEST_F(ToolTest, DecryptWithTheShippedSetting) {
  // CASINO_SOURCE_ROOT has to be a string literal, as it is joined to the path by adjacency. The
  // ASSERT stops the test here if the file can't be loaded, before a phrase is read from it.
  ASSERT_TRUE(ClientSettings::Instance().LoadFile(CASINO_SOURCE_ROOT "/assets/client.settings"));
  const auto phrase = ClientSettings::Instance().Get(ClientSettings::kDecryptPassPhrase);
  EXPECT_EQ(Tool::Decrypt(Encipher(phrase, "https://example.test/?a=1")),
            "https://example.test/?a=1");
}

}  // namespace
}  // namespace core
