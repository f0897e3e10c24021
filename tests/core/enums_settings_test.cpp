/*
 * Pins the conversions between enumeration values and their names, and the parsing of settings
 * text. Each settings test opens its own ScopedAppContext before asking for the instance, to keep
 * loaded values out of the next test.
 */
#include <gtest/gtest.h>

#include "core/app_context.h"
#include "core/config/client_settings.h"
#include "core/enums.h"
#include "source_root.h"

namespace core {
namespace {

// Names match by exact case, and an unknown value gives an empty name instead of failing.
TEST(EnumsTest, NamesMatchValues) {
  EXPECT_EQ(ToString(EnumGameId::GBaccarat), "GBaccarat");
  EXPECT_EQ(ToString(EnumGameId::GPhom), "GPhom");
  EXPECT_EQ(ToString(static_cast<EnumGameId>(40)), "");
  EXPECT_EQ(EnumFromName<EnumGameId>("GMauBinhChiAt"), EnumGameId::GMauBinhChiAt);
  EXPECT_EQ(EnumFromName<Cua>("XapBa"), Cua::XapBa);
  EXPECT_EQ(EnumFromName<Cua>("xapba"), std::nullopt);
  EXPECT_EQ(EnumFromValue<KieuDangNhap>(2), KieuDangNhap::Guest);
  EXPECT_EQ(EnumFromValue<KieuDangNhap>(3), std::nullopt);
  EXPECT_EQ(ToString(NhaMangNap::MB), "MB");
}

TEST(ClientSettingsTest, LoadsKeyValueLinesAndSkipsJunk) {
  ScopedAppContext context;
  auto& settings = ClientSettings::Instance();
  // The result counts accepted lines, not distinct keys: a, b and a again make 3, and the later a
  // wins. Blanks and the carriage return around a value are cut.
  EXPECT_EQ(settings.LoadText("# comment\n\n a = 1 \nnot a pair\n = x\nb=two words\r\na=3\n"), 3);
  EXPECT_EQ(settings.Get("a"), "3");
  EXPECT_EQ(settings.Get("b"), "two words");
  EXPECT_EQ(settings.Find("missing"), std::nullopt);
  EXPECT_EQ(settings.Get("missing", "fallback"), "fallback");
}

TEST(ClientSettingsTest, ShippedFileHoldsTheDecryptPassPhrase) {
  ScopedAppContext context;
  auto& settings = ClientSettings::Instance();
  ASSERT_TRUE(settings.LoadFile(CASINO_SOURCE_ROOT "/assets/client.settings"));
  EXPECT_TRUE(settings.Find(ClientSettings::kDecryptPassPhrase).has_value());
}

}  // namespace
}  // namespace core
