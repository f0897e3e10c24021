/*
 * Compares Resample with a slow reference written out in this file, requiring equal ARGB words and
 * not merely close ones. Spans turns a size change along one axis into weights, and PlainResample
 * applies them to the columns and then to the rows. Noise supplies repeatable source pixels for
 * both sides. The tests cover many size pairs, a source that is a window into a larger surface,
 * and sizes that must give no surface.
 */
#include "platform/render/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "render_fixture.h"

namespace platform::render {
namespace {

// The plain form of the resample: per output pixel, the weighted sums of the source pixels it
// covers, across then down. Card faces on screen are drawn with Resample's output, so its
// faster form must give these very bits.
struct Span {
  // Source index that weights[0] applies to; weights[k] belongs to pixel first + k.
  int first = 0;
  std::vector<float> weights;
};

// Going from 3 to 2 the step is 1.5: output 0 takes pixels 0 and 1 with weights 2/3 and 1/3,
// output 1 takes pixels 1 and 2 with 1/3 and 2/3.
std::vector<Span> Spans(int from, int to) {
  std::vector<Span> out(static_cast<size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * step;
    const double end = std::min<double>(from, (i + 1) * step);
    Span& span = out[static_cast<size_t>(i)];
    span.first = std::min(from - 1, static_cast<int>(begin));
    for (int k = span.first; k < from && k < end; ++k) {
      const double covered = std::min<double>(end, k + 1) - std::max<double>(begin, k);
      span.weights.push_back(static_cast<float>(std::max(0.0, covered) / step));
    }
    // Keeps a span from being empty if rounding leaves no source pixel before its end; the nearest
    // one then counts in full.
    if (span.weights.empty()) span.weights.push_back(1);
  }
  return out;
}

// Float sums depend on the order of additions, so reordering the passes or loops here can change
// the last bit and break the exact comparison.
std::vector<uint32_t> PlainResample(const SDL_Surface& source, int width, int height) {
  const std::vector<Span> columns = Spans(source.w, width);
  const std::vector<Span> rows = Spans(source.h, height);
  // Intermediate picture: already the output's width, still the source's height.
  std::vector<std::array<float, 4>> across(static_cast<size_t>(width) * source.h);
  for (int y = 0; y < source.h; ++y) {
    for (int x = 0; x < width; ++x) {
      const Span& span = columns[static_cast<size_t>(x)];
      std::array<float, 4> sum{0, 0, 0, 0};
      for (size_t k = 0; k < span.weights.size(); ++k) {
        const Rgba p = PixelAt(&source, span.first + static_cast<int>(k), y);
        // Colours are weighted by alpha so that clear pixels lend no tint. Opaque red and a clear
        // pixel at half each sum to alpha 127.5 and red 32512.5; the later division gives red 255
        // at alpha 128.
        const float a = static_cast<float>(p.a) * span.weights[k];
        sum[0] += a;
        sum[1] += a * static_cast<float>(p.r);
        sum[2] += a * static_cast<float>(p.g);
        sum[3] += a * static_cast<float>(p.b);
      }
      across[static_cast<size_t>(y) * width + x] = sum;
    }
  }
  std::vector<uint32_t> out;
  for (int y = 0; y < height; ++y) {
    const Span& span = rows[static_cast<size_t>(y)];
    for (int x = 0; x < width; ++x) {
      std::array<float, 4> sum{0, 0, 0, 0};
      for (size_t k = 0; k < span.weights.size(); ++k) {
        const auto& p = across[static_cast<size_t>(span.first + static_cast<int>(k)) * width + x];
        for (size_t c = 0; c < 4; ++c) sum[c] += p[c] * span.weights[k];
      }
      // Alpha that would round to 0 gives an all-zero word, which also keeps the division below
      // away from zero.
      if (sum[0] < 0.5f) {
        out.push_back(0);
        continue;
      }
      auto channel = [&](size_t c) {
        return static_cast<uint32_t>(std::clamp(sum[c] / sum[0] + 0.5f, 0.0f, 255.0f));
      };
      const auto a = static_cast<uint32_t>(std::clamp(sum[0] + 0.5f, 0.0f, 255.0f));
      out.push_back((a << 24) | (channel(1) << 16) | (channel(2) << 8) | channel(3));
    }
  }
  return out;
}

// Noise with every kind of alpha (none, full, between) and runs of one colour, as a card face
// has: flat paper, antialiased ink and transparent corners.
SurfacePtr Noise(int w, int h, uint32_t seed) {
  SurfacePtr s = NewArgbSurface(w, h);
  std::mt19937 random(seed);
  uint32_t last = 0;
  for (int y = 0; y < h; ++y) {
    // The pitch counts bytes, so the row offset is added before the cast to words.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const uint32_t pick = random() % 6;
      if (pick == 0) {
        last = 0;
      } else if (pick == 1) {
        last = 0xff000000u | (random() & 0xffffff);
      } else if (pick == 2) {
        last = random();
      }  // else the last pixel again
      row[x] = last;
    }
  }
  return s;
}

TEST(ResampleTest, GivesThePlainWeightedAverageBitForBit) {
  struct Case {
    int from_w, from_h, to_w, to_h;
  };
  // Covers shrinking, enlarging, single rows and columns, an unchanged size, and 6x4 to 4x6, which
  // shrinks one way while it enlarges the other.
  const Case cases[] = {
      {200, 280, 140, 196}, {200, 280, 22, 196}, {200, 280, 119, 196}, {200, 280, 100, 140},
      {200, 280, 1, 1},     {200, 280, 1, 280},  {200, 280, 200, 1},   {13, 17, 12, 16},
      {13, 17, 14, 18},     {3, 5, 7, 11},       {1, 1, 5, 3},         {7, 3, 200, 2},
      {9, 9, 9, 9},         {1, 7, 1, 3},        {5, 1, 3, 1},         {6, 4, 4, 6},
  };
  uint32_t seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from_w) + "x" + std::to_string(c.from_h) + " to " +
                 std::to_string(c.to_w) + "x" + std::to_string(c.to_h));
    SurfacePtr source = Noise(c.from_w, c.from_h, seed++);
    SurfacePtr out = Resample(*source, c.to_w, c.to_h);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->w, c.to_w);
    ASSERT_EQ(out->h, c.to_h);
    EXPECT_EQ(testing::SurfaceWords(*out), PlainResample(*source, c.to_w, c.to_h));
  }
}

TEST(ResampleTest, ReadsASourceWhoseRowsAreLongerThanItsWidth) {
  // A part of a larger surface: the rows are the parent's pitch apart.
  SurfacePtr parent = Noise(31, 20, 7);
  // Copies only the struct: the pixels still belong to parent, which must outlive part.
  SDL_Surface part = *parent;
  // Starts 3 rows down and 5 four-byte pixels in; 17 x 11 from there stays inside the 31 x 20
  // parent.
  part.pixels = static_cast<uint8_t*>(parent->pixels) + 3 * parent->pitch + 5 * 4;
  part.w = 17;
  part.h = 11;
  SurfacePtr out = Resample(part, 10, 6);
  ASSERT_TRUE(out);
  EXPECT_EQ(testing::SurfaceWords(*out), PlainResample(part, 10, 6));
}

TEST(ResampleTest, NoSizeGivesNoSurface) {
  SurfacePtr source = Noise(4, 4, 3);
  EXPECT_FALSE(Resample(*source, 0, 4));
  EXPECT_FALSE(Resample(*source, 4, -1));
}

}  // namespace
}  // namespace platform::render
