/*
 * Makes small pictures in memory as raw pixels, PNG and JPEG, so the tests need no image files.
 * Gradient gives pixels to compare exactly, PngBytes passes them through EncodePng, and JpegBytes
 * goes to libjpeg directly.
 */
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "platform/services/web/picture.h"

namespace platform::services::testing {

// A picture whose pixel (x, y) is (x * 16, y * 16, 128, 255).
inline Picture Gradient(int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  p.rgba.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* px = &p.rgba[(static_cast<size_t>(y) * width + x) * 4];
      // The cast wraps at 256, so columns repeat every 16 pixels: x = 15 gives 240, x = 16 gives 0
      // again.
      px[0] = static_cast<uint8_t>(x * 16);
      px[1] = static_cast<uint8_t>(y * 16);
      px[2] = 128;
      px[3] = 255;
    }
  }
  return p;
}

inline std::vector<uint8_t> PngBytes(int width, int height) {
  // A failed encode shows up as an empty vector.
  return EncodePng(Gradient(width, height)).value_or(std::vector<uint8_t>{});
}

// A grey JPEG of the given size, made with libjpeg.
inline std::vector<uint8_t> JpegBytes(int width, int height) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3, 100);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  // out and size are final only after jpeg_finish_compress; libjpeg allocated the buffer, so it is
  // copied and then freed here.
  std::vector<uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&cinfo);
  std::free(out);
  return bytes;
}

}  // namespace platform::services::testing
