// The one key reader every table and screen uses: typed reads by key enumeration or byte, the
// optional key that is not logged when absent, and the integer arrays held to a width.
#include "net/doc_khoa.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "net/command_codes.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/messaging/value.h"

namespace net {
namespace {

using platform::messaging::ParameterTable;
using K = ThamSoKetThucVanTaiXiu;

// Fills parameter tables in memory and reads them back through the single-value readers and the
// array readers. A read that fails hands back nullopt or an empty vector, so the tests pair the
// returned value with the captured log line to tell why it failed. The fixture holds one log
// capture per test, and the tag below is passed to the readers so that its number, 149, shows up
// in the expected lines.
constexpr HanhDong kTag = HanhDong::KetThucDatCuocTaiXiu;

class DocKhoaTest : public testing::Test {
 protected:
  // Two tests expect the same line for tag 149 and key 2, so a line already logged once in one
  // test must not stay suppressed in the next.
  void SetUp() override { platform::ResetLogOnce(); }
  platform::ScopedLogCapture log;
};

TEST_F(DocKhoaTest, ReadsByEnumeratorOrByteAndLogsWhatIsMissingOrMistyped) {
  ParameterTable p;
  p.Set(KeyOf(K::ThoiGianVaoVanMoi), int64_t{15});  // any integer width that fits
  p.Set(KeyOf(K::CuaVe), std::string("Tai"));

  EXPECT_EQ(Doc<int32_t>(p, K::ThoiGianVaoVanMoi, kTag), 15);
  // Key 3 is the number behind ThoiGianVaoVanMoi, so both spellings reach the same int64 entry,
  // and 15 fits the int32 asked for.
  EXPECT_EQ(Doc<int32_t>(p, 3, kTag), 15);
  EXPECT_FALSE(log.Contains("dispatch", "key 3"));

  // Key 2 is present but holds text, while key 1 further down was never set; both give nullopt and
  // the same wording.
  EXPECT_EQ(Doc<int32_t>(p, K::CuaVe, kTag), std::nullopt);
  EXPECT_TRUE(log.Contains("dispatch", "tag 149: key 2 missing or of another type; skipped"));
  EXPECT_EQ(Doc<int32_t>(p, K::MangKQXX, kTag), std::nullopt);
  EXPECT_TRUE(log.Contains("dispatch", "tag 149: key 1 missing or of another type; skipped"));
}

TEST_F(DocKhoaTest, AnOptionalKeyIsSilentWhenAbsentAndLoggedWhenMistyped) {
  ParameterTable p;
  EXPECT_EQ(DocNeuCo<int32_t>(p, K::ThoiGianVaoVanMoi, kTag), std::nullopt);
  EXPECT_TRUE(log.lines().empty());

  p.Set(KeyOf(K::ThoiGianVaoVanMoi), std::string("soon"));
  EXPECT_EQ(DocNeuCo<int32_t>(p, K::ThoiGianVaoVanMoi, kTag), std::nullopt);
  EXPECT_TRUE(log.Contains("dispatch", "key 3 missing or of another type"));

  p.Set(KeyOf(K::ThoiGianVaoVanMoi), int32_t{7});
  EXPECT_EQ(DocNeuCo<int32_t>(p, K::ThoiGianVaoVanMoi, kTag), 7);
}

TEST_F(DocKhoaTest, IntegerArraysWidenOrSkipTheEntriesOutsideThirtyTwoBits) {
  // 2147483648, the first value above the int32 range.
  constexpr int64_t kBig = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  ParameterTable p;
  p.Set(KeyOf(K::MangKQXX), std::vector<uint8_t>{1, 4, 6});
  p.Set(KeyOf(K::ThoiGianVaoVanMoi), std::vector<int64_t>{5, kBig, -5});

  EXPECT_EQ(DocMang(p, K::MangKQXX, kTag), (std::vector<int64_t>{1, 4, 6}));
  EXPECT_EQ(DocMangInt(p, K::MangKQXX, kTag), (std::vector<int32_t>{1, 4, 6}));
  EXPECT_EQ(DocMang(p, K::ThoiGianVaoVanMoi, kTag), (std::vector<int64_t>{5, kBig, -5}));
  // Only the entry that does not fit is dropped; 5 and -5 keep their order, so positions can shift
  // against the source array.
  EXPECT_EQ(DocMangInt(p, K::ThoiGianVaoVanMoi, kTag), (std::vector<int32_t>{5, -5}));
  EXPECT_TRUE(log.Contains("dispatch", "tag 149: an integer entry out of range; skipped"));

  // Missing or not an array: empty, logged.
  p.Set(KeyOf(K::CuaVe), std::string("Xiu"));
  EXPECT_TRUE(DocMang(p, K::CuaVe, kTag).empty());
  EXPECT_TRUE(DocMangInt(p, K::CuaVe, kTag).empty());
  EXPECT_TRUE(DocMangInt(ParameterTable{}, K::CuaVe, kTag).empty());
  EXPECT_TRUE(log.Contains("dispatch", "tag 149: key 2 missing or of another type; skipped"));
}

}  // namespace
}  // namespace net
