#include "platform/services/web/picture.h"

#include <spng.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace platform::services {

namespace {

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

struct SpngDeleter {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngCtx = std::unique_ptr<spng_ctx, SpngDeleter>;

std::optional<Picture> DecodePng(std::span<const uint8_t> data, std::string* error,
                                 const PictureLimits& limits) {
  SpngCtx ctx(spng_ctx_new(0));
  if (!ctx) return std::nullopt;
  // Checksum errors in ancillary chunks are skipped; critical ones still fail.
  spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
  spng_set_image_limits(ctx.get(), static_cast<uint32_t>(limits.max_width),
                        static_cast<uint32_t>(limits.max_height));
  spng_set_chunk_limits(ctx.get(), 4u << 20, 16u << 20);
  int rc = spng_set_png_buffer(ctx.get(), data.data(), data.size());
  spng_ihdr ihdr{};
  if (rc == 0) rc = spng_get_ihdr(ctx.get(), &ihdr);
  size_t size = 0;
  if (rc == 0) rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size);
  if (rc != 0) {
    SetError(error, std::string("PNG: ") + spng_strerror(rc));
    return std::nullopt;
  }
  Picture picture;
  picture.width = static_cast<int>(ihdr.width);
  picture.height = static_cast<int>(ihdr.height);
  picture.rgba.resize(size);
  rc = spng_decode_image(ctx.get(), picture.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
  if (rc != 0) {
    SetError(error, std::string("PNG: ") + spng_strerror(rc));
    return std::nullopt;
  }
  return picture;
}

// libjpeg reports fatal errors through error_exit, which must not return: jump back out.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void JpegSilence(j_common_ptr, int) {}

// Only plain C objects live between setjmp and the jumps back to it.
bool DecodeJpegInto(std::span<const uint8_t> data, const PictureLimits& limits, Picture& picture,
                    char* message) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  std::memset(&cinfo, 0, sizeof cinfo);
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.emit_message = JpegSilence;
  err.message[0] = '\0';
  if (setjmp(err.jump) != 0) {
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.image_width == 0 || cinfo.image_height == 0 ||
      cinfo.image_width > static_cast<JDIMENSION>(limits.max_width) ||
      cinfo.image_height > static_cast<JDIMENSION>(limits.max_height)) {
    std::strncpy(message, "picture too large", JMSG_LENGTH_MAX - 1);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  cinfo.out_color_space = JCS_EXT_RGBA;  // libjpeg-turbo writes RGBA rows directly
  jpeg_start_decompress(&cinfo);
  picture.width = static_cast<int>(cinfo.output_width);
  picture.height = static_cast<int>(cinfo.output_height);
  // Sized before decoding rows; the vector belongs to the caller, so a jump leaks nothing.
  picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = picture.rgba.data() + static_cast<size_t>(cinfo.output_scanline) *
                                             static_cast<size_t>(picture.width) * 4;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

}  // namespace

std::optional<Picture> DecodePicture(std::span<const uint8_t> data, std::string* error,
                                     const PictureLimits& limits) {
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data.size() >= sizeof kPng && std::memcmp(data.data(), kPng, sizeof kPng) == 0) {
    return DecodePng(data, error, limits);
  }
  if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    Picture picture;
    char message[JMSG_LENGTH_MAX] = {};
    if (!DecodeJpegInto(data, limits, picture, message)) {
      SetError(error, std::string("JPEG: ") + message);
      return std::nullopt;
    }
    return picture;
  }
  SetError(error, "not a PNG or JPEG picture");
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> EncodePng(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) {
    return std::nullopt;
  }
  SpngCtx ctx(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!ctx) return std::nullopt;
  spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr ihdr{};
  ihdr.width = static_cast<uint32_t>(picture.width);
  ihdr.height = static_cast<uint32_t>(picture.height);
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  int rc = spng_set_ihdr(ctx.get(), &ihdr);
  if (rc == 0) {
    rc = spng_encode_image(ctx.get(), picture.rgba.data(), picture.rgba.size(), SPNG_FMT_PNG,
                           SPNG_ENCODE_FINALIZE);
  }
  if (rc != 0) return std::nullopt;
  size_t len = 0;
  void* buffer = spng_get_png_buffer(ctx.get(), &len, &rc);
  if (buffer == nullptr || rc != 0) return std::nullopt;
  std::vector<uint8_t> out(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + len);
  std::free(buffer);
  return out;
}

}  // namespace platform::services
