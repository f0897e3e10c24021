// Decodes arbitrary bytes as a picture: damaged data must fail cleanly, and a decoded picture must
// have as many pixels as its size says.
#include <cstdint>
#include <cstdlib>

#include "platform/services/web/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform::services;
  PictureLimits limits{512, 512};
  auto picture = DecodePicture({data, size}, nullptr, limits);
  if (picture &&
      picture->rgba.size() != static_cast<size_t>(picture->width) * picture->height * 4) {
    std::abort();
  }
  return 0;
}
