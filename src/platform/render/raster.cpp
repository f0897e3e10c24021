#include "platform/render/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::render {
namespace {

uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

// Source-over with straight alpha; `coverage` scales the source alpha.
void Blend(uint32_t& dst, Rgba src, float coverage) {
  float sa = src.a / 255.0f * coverage;
  if (sa <= 0) return;
  float da = static_cast<float>((dst >> 24) & 0xff) / 255.0f;
  float oa = sa + da * (1 - sa);
  auto mix = [&](uint32_t shift, uint8_t sc) {
    float dc = static_cast<float>((dst >> shift) & 0xff);
    float c = (sc * sa + dc * da * (1 - sa)) / oa;
    return static_cast<uint32_t>(std::clamp(c + 0.5f, 0.0f, 255.0f));
  };
  uint32_t r = mix(16, src.r);
  uint32_t g = mix(8, src.g);
  uint32_t b = mix(0, src.b);
  uint32_t a = static_cast<uint32_t>(std::clamp(oa * 255 + 0.5f, 0.0f, 255.0f));
  dst = (a << 24) | (r << 16) | (g << 8) | b;
}

// Signed distance from a pixel centre to the rounded rectangle (negative inside).
float RoundedBoxDistance(float px, float py, float x, float y, float w, float h, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
  float cx = x + w / 2;
  float cy = y + h / 2;
  float qx = std::fabs(px - cx) - (w / 2 - radius);
  float qy = std::fabs(py - cy) - (h / 2 - radius);
  float ox = std::max(qx, 0.0f);
  float oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Calls paint(pixel, px, py, distance) for every pixel near or inside the box.
template <typename Paint>
void ForBox(SDL_Surface* s, float x, float y, float w, float h, Paint paint) {
  if (!s || w <= 0 || h <= 0) return;
  int x0 = std::max(0, static_cast<int>(std::floor(x)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(y)) - 1);
  int x1 = std::min(s->w, static_cast<int>(std::ceil(x + w)) + 1);
  int y1 = std::min(s->h, static_cast<int>(std::ceil(y + h)) + 1);
  for (int py = y0; py < y1; ++py) {
    uint32_t* row = Row(s, py);
    for (int px = x0; px < x1; ++px) paint(row[px], px + 0.5f, py + 0.5f);
  }
}

}  // namespace

SurfacePtr NewArgbSurface(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

namespace {

// Which source pixels each output pixel covers along one axis, and by how much: output i takes
// the pixels from first[i] on, with the weights weights[offset[i]] .. weights[offset[i + 1] - 1]
// (they sum to 1).
struct Taps {
  std::vector<int> first;
  std::vector<int> offset;
  std::vector<float> weights;
  int widest = 1;  // the most pixels one output takes
};

Taps TapsOf(int from, int to) {
  Taps out;
  out.first.resize(static_cast<size_t>(to));
  out.offset.resize(static_cast<size_t>(to) + 1);
  out.weights.reserve(static_cast<size_t>(to) * (from / to + 2));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * step;
    const double end = std::min<double>(from, (i + 1) * step);
    const int first = std::min(from - 1, static_cast<int>(begin));
    const size_t start = out.weights.size();
    for (int k = first; k < from && k < end; ++k) {
      const double covered = std::min<double>(end, k + 1) - std::max<double>(begin, k);
      out.weights.push_back(static_cast<float>(std::max(0.0, covered) / step));
    }
    if (out.weights.size() == start) out.weights.push_back(1);
    out.first[static_cast<size_t>(i)] = first;
    out.offset[static_cast<size_t>(i)] = static_cast<int>(start);
    out.widest = std::max(out.widest, static_cast<int>(out.weights.size() - start));
  }
  out.offset[static_cast<size_t>(to)] = static_cast<int>(out.weights.size());
  return out;
}

}  // namespace

SurfacePtr Resample(const SDL_Surface& source, int width, int height) {
  if (width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) return nullptr;
  SurfacePtr out = NewArgbSurface(width, height);
  if (!out) return nullptr;
  // The four channels of a pixel side by side (b, g, r, a, as the bytes of its word), each
  // summed on its own: the same additions and products, in the same order, as one channel at a
  // time.
  using Quad = float __attribute__((vector_size(16)));
  const Taps columns = TapsOf(source.w, width);
  const Taps rows = TapsOf(source.h, height);
  // Across, every output pixel takes the same number of source pixels, its own weights among
  // zeros: a term of weight 0 adds 0 and leaves the sum as it was, and a loop of one length
  // runs faster than loops of lengths that alternate.
  const size_t span = static_cast<size_t>(columns.widest);
  std::vector<size_t> column_start(static_cast<size_t>(width));
  std::vector<float> column_weights(static_cast<size_t>(width) * span, 0.0f);
  for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
    const size_t first = static_cast<size_t>(columns.first[x]);
    const size_t start = std::min(first, static_cast<size_t>(source.w) - span);
    column_start[x] = start;
    for (int k = columns.offset[x]; k < columns.offset[x + 1]; ++k) {
      column_weights[x * span + (first - start) + static_cast<size_t>(k - columns.offset[x])] =
          columns.weights[static_cast<size_t>(k)];
    }
  }
  // Premultiplied channels (b*a, g*a, r*a, a) of source rows resampled across, one line of the
  // output width per source row. The rows an output row takes follow on from the last one's,
  // so only the last `rows.widest` are kept, in a ring (each source row is resampled once).
  const size_t ring_rows = static_cast<size_t>(rows.widest);
  std::vector<Quad> across(static_cast<size_t>(width) * ring_rows);
  // A source row's pixels as (b, g, r, 1) and their alpha: a weighted alpha times the first
  // gives (b*a, g*a, r*a, a).
  std::vector<Quad> colour(static_cast<size_t>(source.w));
  std::vector<float> alpha(static_cast<size_t>(source.w));
  std::vector<Quad> sum(static_cast<size_t>(width));
  int next_row = 0;  // the first source row not resampled across yet
  for (int y = 0; y < height; ++y) {
    const int first_row = rows.first[static_cast<size_t>(y)];
    const int row_taps = rows.offset[static_cast<size_t>(y)];
    const int taps = rows.offset[static_cast<size_t>(y) + 1] - row_taps;
    next_row = std::max(next_row, first_row);
    for (; next_row < first_row + taps; ++next_row) {
      const auto* in =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) +
                                            static_cast<ptrdiff_t>(next_row) * source.pitch);
      int x = 0;
#if defined(__SSE2__)
      // Four pixels at a time: their bytes widened to words and made floats.
      const __m128i zero = _mm_setzero_si128();
      const __m128 keep = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
      const __m128 one = _mm_set_ps(1.0f, 0, 0, 0);
      for (; x + 4 <= source.w; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i low = _mm_unpacklo_epi8(four, zero);
        const __m128i high = _mm_unpackhi_epi8(four, zero);
        const __m128 pixels[4] = {_mm_cvtepi32_ps(_mm_unpacklo_epi16(low, zero)),
                                  _mm_cvtepi32_ps(_mm_unpackhi_epi16(low, zero)),
                                  _mm_cvtepi32_ps(_mm_unpacklo_epi16(high, zero)),
                                  _mm_cvtepi32_ps(_mm_unpackhi_epi16(high, zero))};
        for (size_t i = 0; i < 4; ++i) {
          const size_t at = static_cast<size_t>(x) + i;
          alpha[at] = _mm_cvtss_f32(_mm_shuffle_ps(pixels[i], pixels[i], 3));
          colour[at] = Quad(_mm_or_ps(_mm_and_ps(pixels[i], keep), one));
        }
      }
#endif
      for (; x < source.w; ++x) {
        const uint32_t p = in[x];
        alpha[static_cast<size_t>(x)] = static_cast<float>(p >> 24);
        colour[static_cast<size_t>(x)] =
            Quad{static_cast<float>(p & 0xff), static_cast<float>((p >> 8) & 0xff),
                 static_cast<float>((p >> 16) & 0xff), 1.0f};
      }
      Quad* line = &across[static_cast<size_t>(next_row) % ring_rows * width];
      for (int x = 0; x < width; ++x) {
        const size_t start = column_start[static_cast<size_t>(x)];
        const float* w = &column_weights[static_cast<size_t>(x) * span];
        Quad s = {0, 0, 0, 0};
        for (size_t k = 0; k < span; ++k) s += colour[start + k] * (alpha[start + k] * w[k]);
        line[x] = s;
      }
    }
    // Down the rows: each sum gathers its terms in the same order as across, from 0.
    std::fill(sum.begin(), sum.end(), Quad{0, 0, 0, 0});
    for (int k = 0; k < taps; ++k) {
      const float w = rows.weights[static_cast<size_t>(row_taps + k)];
      const Quad* line = &across[static_cast<size_t>(first_row + k) % ring_rows * width];
      for (int x = 0; x < width; ++x) sum[static_cast<size_t>(x)] += line[x] * w;
    }
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                            static_cast<ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < width; ++x) {
      const Quad s = sum[static_cast<size_t>(x)];
      if (s[3] < 0.5f) {
        row[x] = 0;
        continue;
      }
      // Colour channels over alpha, alpha itself; each rounded and held to 0..255.
      Quad v = s / s[3] + 0.5f;
      v[3] = s[3] + 0.5f;
#if defined(__SSE2__)
      // Cut to whole numbers and packed with saturation to bytes b, g, r, a: the word itself.
      // Every value here is far inside the range of a 32-bit integer, so saturating after the
      // cut gives what holding to 0..255 before it does.
      const __m128i whole = _mm_cvttps_epi32(__m128(v));
      const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(whole, whole), whole);
      row[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
#else
      using Ints = int32_t __attribute__((vector_size(16)));
      v = v < 0.0f ? Quad{0, 0, 0, 0} : v;
      v = v > 255.0f ? Quad{255, 255, 255, 255} : v;
      const Ints c = __builtin_convertvector(v, Ints);
      row[x] = (static_cast<uint32_t>(c[3]) << 24) | (static_cast<uint32_t>(c[2]) << 16) |
               (static_cast<uint32_t>(c[1]) << 8) | static_cast<uint32_t>(c[0]);
#endif
    }
  }
  return out;
}

Rgba PixelAt(const SDL_Surface* s, int x, int y) {
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
  uint32_t p =
      reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
  return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
          static_cast<uint8_t>(p >> 24)};
}

void FillRoundedRect(SDL_Surface* s, float x, float y, float w, float h, float radius, Rgba color) {
  ForBox(s, x, y, w, h, [&](uint32_t& pixel, float px, float py) {
    float d = RoundedBoxDistance(px, py, x, y, w, h, radius);
    Blend(pixel, color, std::clamp(0.5f - d, 0.0f, 1.0f));
  });
}

void FillRoundedRectVertical(SDL_Surface* s, float x, float y, float w, float h, float radius,
                             Rgba top, Rgba bottom) {
  ForBox(s, x, y, w, h, [&](uint32_t& pixel, float px, float py) {
    float d = RoundedBoxDistance(px, py, x, y, w, h, radius);
    float t = std::clamp((py - y) / h, 0.0f, 1.0f);
    auto mix = [t](uint8_t a, uint8_t b) {
      return static_cast<uint8_t>(
          std::lround(static_cast<float>(a) * (1 - t) + static_cast<float>(b) * t));
    };
    Rgba c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
    Blend(pixel, c, std::clamp(0.5f - d, 0.0f, 1.0f));
  });
}

void FillRadial(SDL_Surface* s, Rgba centre, Rgba edge) {
  if (!s) return;
  const float cx = static_cast<float>(s->w) / 2;
  const float cy = static_cast<float>(s->h) / 2;
  const float reach = std::hypot(cx, cy);
  for (int y = 0; y < s->h; ++y) {
    uint32_t* row = Row(s, y);
    for (int x = 0; x < s->w; ++x) {
      float t =
          std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) / reach;
      t = t * t;
      auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint32_t>(
            std::lround(static_cast<float>(a) * (1 - t) + static_cast<float>(b) * t));
      };
      row[x] = 0xff000000u | (mix(centre.r, edge.r) << 16) | (mix(centre.g, edge.g) << 8) |
               mix(centre.b, edge.b);
    }
  }
}

void StrokeRoundedRect(SDL_Surface* s, float x, float y, float w, float h, float radius,
                       float thickness, Rgba color) {
  ForBox(s, x, y, w, h, [&](uint32_t& pixel, float px, float py) {
    float d = RoundedBoxDistance(px, py, x, y, w, h, radius);
    float ring = std::fabs(d + thickness / 2) - thickness / 2;
    Blend(pixel, color, std::clamp(0.5f - ring, 0.0f, 1.0f));
  });
}

void HatchRoundedRect(SDL_Surface* s, float x, float y, float w, float h, float radius,
                      float period, Rgba color) {
  period = std::max(period, 2.0f);
  ForBox(s, x, y, w, h, [&](uint32_t& pixel, float px, float py) {
    float d = RoundedBoxDistance(px, py, x, y, w, h, radius);
    float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
    if (inside <= 0) return;
    // Two crossing families of lines, each a pixel and a half wide.
    float a = std::fmod(px + py, period);
    float b = std::fmod(px - py + 4096 * period, period);
    float line = std::max(std::clamp(1.5f - std::min(a, period - a), 0.0f, 1.0f),
                          std::clamp(1.5f - std::min(b, period - b), 0.0f, 1.0f));
    Blend(pixel, color, inside * line);
  });
}

void FillDisc(SDL_Surface* s, float cx, float cy, float radius, Rgba color) {
  FillRoundedRect(s, cx - radius, cy - radius, radius * 2, radius * 2, radius, color);
}

void StrokeCircle(SDL_Surface* s, float cx, float cy, float radius, float thickness, Rgba color) {
  StrokeRoundedRect(s, cx - radius, cy - radius, radius * 2, radius * 2, radius, thickness, color);
}

void DrawTextCentered(SDL_Surface* s, Fonts& fonts, std::string_view utf8, int line_height,
                      uint8_t style, Rgba color, float cx, float cy, float max_width) {
  if (!s) return;
  SurfacePtr text = fonts.RenderWhite(utf8, line_height, style);
  if (!text) return;
  float scale_x = 1;
  if (max_width > 0 && text->w > max_width) scale_x = max_width / static_cast<float>(text->w);
  float draw_w = text->w * scale_x;
  float left = cx - draw_w / 2;
  float top = cy - static_cast<float>(text->h) / 2;
  // Nearest sampling along x when squeezed is enough for the small captions of stand-in art.
  for (int ty = 0; ty < text->h; ++ty) {
    int dy = static_cast<int>(std::floor(top)) + ty;
    if (dy < 0 || dy >= s->h) continue;
    const uint32_t* src_row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(text->pixels) + ty * text->pitch);
    uint32_t* dst_row = Row(s, dy);
    int x_begin = std::max(0, static_cast<int>(std::floor(left)));
    int x_end = std::min(s->w, static_cast<int>(std::ceil(left + draw_w)));
    for (int dx = x_begin; dx < x_end; ++dx) {
      int sx = static_cast<int>((static_cast<float>(dx) + 0.5f - left) / scale_x);
      if (sx < 0 || sx >= text->w) continue;
      float coverage = static_cast<float>((src_row[sx] >> 24) & 0xff) / 255.0f;
      Blend(dst_row[dx], color, coverage);
    }
  }
}

}  // namespace platform::render
