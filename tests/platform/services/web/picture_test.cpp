/*
 * Takes pictures through EncodePng and DecodePicture and checks size, pixels and failures. PNG
 * must come back byte for byte, JPEG only nearly, and damaged, foreign or oversized input must
 * give no picture.
 */
#include "platform/services/web/picture.h"

#include <gtest/gtest.h>

#include "platform/services/test_pictures.h"

namespace platform::services {
namespace {

TEST(PictureTest, PngRoundTripKeepsSizeAndPixels) {
  const Picture original = testing::Gradient(8, 8);
  auto png = EncodePng(original);
  ASSERT_TRUE(png);
  auto decoded = DecodePicture(*png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 8);
  EXPECT_EQ(decoded->height, 8);
  EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(PictureTest, JpegDecodesToRgba) {
  auto jpeg = testing::JpegBytes(33, 17);
  std::string error;
  auto decoded = DecodePicture(jpeg, &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->width, 33);
  EXPECT_EQ(decoded->height, 17);
  ASSERT_EQ(decoded->rgba.size(), 33u * 17 * 4);
  // JPEG is lossy, so the grey of 100 may shift a little; it stores no alpha here, so that is
  // filled in as 255.
  EXPECT_NEAR(decoded->rgba[0], 100, 3);
  EXPECT_EQ(decoded->rgba[3], 255);
}

TEST(PictureTest, DamagedOrForeignDataFailsCleanly) {
  auto png = testing::PngBytes(16, 16);
  auto jpeg = testing::JpegBytes(16, 16);
  std::vector<std::vector<uint8_t>> bad = {
      {},
      {'G', 'I', 'F', '8', '9', 'a'},
      std::vector<uint8_t>(png.begin(), png.begin() + 40),
      std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 30),
  };
  std::vector<uint8_t> corrupt = png;
  // Spoils the middle and leaves the first 40 bytes and the last 12, the closing IEND chunk, so
  // the data still looks like a PNG.
  for (size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5A;
  bad.push_back(corrupt);
  for (const auto& data : bad) {
    std::string error;
    EXPECT_FALSE(DecodePicture(data, &error)) << data.size();
    EXPECT_FALSE(error.empty());
  }
  // Past the limits.
  PictureLimits small{8, 8};
  EXPECT_FALSE(DecodePicture(png, nullptr, small));
  EXPECT_FALSE(DecodePicture(jpeg, nullptr, small));
  // 2 x 2 pixels need 16 bytes of RGBA; these are 3.
  EXPECT_FALSE(EncodePng(Picture{2, 2, {1, 2, 3}}));
}

}  // namespace
}  // namespace platform::services
