#pragma once

// Pictures decoded from PNG (libspng) or JPEG (libjpeg): width, height and RGBA pixels.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::services {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

struct PictureLimits {
  int max_width = 8192;
  int max_height = 8192;
};

// Decodes PNG or JPEG, told apart by their signatures. Damaged data, another format, or a picture
// past the limits gives std::nullopt and, when given, a reason in `error`; never a crash.
std::optional<Picture> DecodePicture(std::span<const uint8_t> data, std::string* error = nullptr,
                                     const PictureLimits& limits = {});

// PNG bytes of a picture (RGBA, 8 bits a channel), e.g. for an avatar upload.
std::optional<std::vector<uint8_t>> EncodePng(const Picture& picture);

}  // namespace platform::services
