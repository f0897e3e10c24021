// The anti-aliased shapes and the resampling of raster.h (written by hand) against cairo and
// pixman, the libraries librsvg draws the card decks with, on the same pictures in one run.
//
// Shapes: three pictures of the stand-in art as the sprite painter makes them, a button
// (220 x 72, a vertical gradient in a rounded rectangle and a gold frame), a popup panel
// (640 x 420, a rounded fill and its frame) and a chip (96 x 96, a disc, a ring and an inner
// disc), painted by ours and by cairo with the same geometry. Cairo paints premultiplied pixels
// and the renderer takes straight alpha, so cairo's time includes turning its picture into a
// straight-alpha SDL surface, as using it would.
//
// Resampling: a card face at 200 x 280 (the standard deck's "queen_heart" when it is installed,
// else a painted card) scaled to the sizes a hand shows it at (the flip's 22 and 42 x 196, the
// card's 140 x 196 and 100 x 140), by ours (each output pixel the alpha-weighted average of the
// source area it covers) and by pixman's separable convolution with box kernels (the same
// average; cairo's "good" filter builds the same kind of filter). pixman takes premultiplied
// pixels: the face is premultiplied once outside the timing (a cache could hold it so), and the
// result turned back into straight alpha inside it.
//
// Counters of the side-by-side rounds (bench_ratio.h): `ours_us`, `cairo_us` / `pixman_us`, the
// ratio `vs_cairo` / `vs_pixman` (below 1: ours is faster), and how far the two pictures are
// apart: `max_diff` (the largest difference of a channel, 0..255, over the pixels either
// covers) and `mean_diff`.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "bench_ratio.h"
#include "platform/render/card_deck.h"
#include "platform/render/raster.h"

namespace render = platform::render;
using render::Rgba;
using render::SurfacePtr;

namespace {

// --- The pictures, painted by ours and by cairo ---

struct Picture {
  int width;
  int height;
  void (*ours)(SDL_Surface*);
  void (*cairo)(cairo_t*);
};

constexpr Rgba kTop{92, 196, 84, 255};
constexpr Rgba kBottom{30, 112, 40, 255};
constexpr Rgba kGold{230, 186, 92, 255};
constexpr Rgba kPanel{28, 32, 44, 240};
constexpr Rgba kChip{200, 40, 50, 255};
constexpr Rgba kWhite{250, 250, 250, 255};

void SetColour(cairo_t* cr, Rgba c) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  constexpr double kPi = std::numbers::pi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// An outline `t` wide inside the edge, as StrokeRoundedRect draws it.
void StrokeInside(cairo_t* cr, double x, double y, double w, double h, double r, double t, Rgba c) {
  RoundedPath(cr, x + t / 2, y + t / 2, w - t, h - t, std::max(0.0, r - t / 2));
  cairo_set_line_width(cr, t);
  SetColour(cr, c);
  cairo_stroke(cr);
}

void CircleInside(cairo_t* cr, double cx, double cy, double r, double t, Rgba c) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r - t / 2, 0, 2 * std::numbers::pi);
  cairo_set_line_width(cr, t);
  SetColour(cr, c);
  cairo_stroke(cr);
}

void Disc(cairo_t* cr, double cx, double cy, double r, Rgba c) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
  SetColour(cr, c);
  cairo_fill(cr);
}

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures{
      {220, 72,
       [](SDL_Surface* s) {
         render::FillRoundedRectVertical(s, 2, 2, 216, 68, 18, kTop, kBottom);
         render::StrokeRoundedRect(s, 2, 2, 216, 68, 18, 3, kGold);
       },
       [](cairo_t* cr) {
         RoundedPath(cr, 2, 2, 216, 68, 18);
         cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 70);
         cairo_pattern_add_color_stop_rgba(g, 0, kTop.r / 255.0, kTop.g / 255.0, kTop.b / 255.0, 1);
         cairo_pattern_add_color_stop_rgba(g, 1, kBottom.r / 255.0, kBottom.g / 255.0,
                                           kBottom.b / 255.0, 1);
         cairo_set_source(cr, g);
         cairo_fill(cr);
         cairo_pattern_destroy(g);
         StrokeInside(cr, 2, 2, 216, 68, 18, 3, kGold);
       }},
      {640, 420,
       [](SDL_Surface* s) {
         render::FillRoundedRect(s, 4, 4, 632, 412, 24, kPanel);
         render::StrokeRoundedRect(s, 4, 4, 632, 412, 24, 4, kGold);
       },
       [](cairo_t* cr) {
         RoundedPath(cr, 4, 4, 632, 412, 24);
         SetColour(cr, kPanel);
         cairo_fill(cr);
         StrokeInside(cr, 4, 4, 632, 412, 24, 4, kGold);
       }},
      {96, 96,
       [](SDL_Surface* s) {
         render::FillDisc(s, 48, 48, 46, kChip);
         render::StrokeCircle(s, 48, 48, 40, 6, kWhite);
         render::FillDisc(s, 48, 48, 24, kWhite);
       },
       [](cairo_t* cr) {
         Disc(cr, 48, 48, 46, kChip);
         CircleInside(cr, 48, 48, 40, 6, kWhite);
         Disc(cr, 48, 48, 24, kWhite);
       }},
  };
  return pictures;
}

// Premultiplied ARGB32 rows of `stride` bytes into a straight-alpha ARGB8888 surface.
SurfacePtr Unpremultiplied(const uint8_t* data, int stride, int width, int height) {
  SurfacePtr out = render::NewArgbSurface(width, height);
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                            static_cast<ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = in[x];
      const uint32_t a = p >> 24;
      if (a == 0) {
        row[x] = 0;
      } else if (a == 255) {
        row[x] = p;
      } else {
        auto channel = [&](int shift) {
          return std::min<uint32_t>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a) << shift;
        };
        row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
      }
    }
  }
  return out;
}

SurfacePtr PaintOurs(const Picture& p) {
  SurfacePtr s = render::NewArgbSurface(p.width, p.height);
  p.ours(s.get());
  return s;
}

SurfacePtr PaintCairo(const Picture& p) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  cairo_t* cr = cairo_create(surface);
  p.cairo(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  SurfacePtr out = Unpremultiplied(cairo_image_surface_get_data(surface),
                                   cairo_image_surface_get_stride(surface), p.width, p.height);
  cairo_surface_destroy(surface);
  return out;
}

// How far two straight-alpha pictures of one size are apart, over the pixels either covers.
struct Difference {
  int max = 0;
  double sum = 0;
  size_t channels = 0;
  double mean() const { return channels ? sum / static_cast<double>(channels) : 0; }
};

void AddDifference(const SDL_Surface& a, const SDL_Surface& b, Difference& d) {
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      const Rgba pa = render::PixelAt(&a, x, y);
      const Rgba pb = render::PixelAt(&b, x, y);
      if (pa.a == 0 && pb.a == 0) continue;
      // Colour counts as much as the pixel shows it: a faint edge's colour barely matters.
      const int cover = std::max(pa.a, pb.a);
      const int diffs[] = {std::abs(pa.r - pb.r) * cover / 255, std::abs(pa.g - pb.g) * cover / 255,
                           std::abs(pa.b - pb.b) * cover / 255, std::abs(pa.a - pb.a)};
      for (int c : diffs) {
        d.max = std::max(d.max, c);
        d.sum += c;
        ++d.channels;
      }
    }
  }
}

// The side-by-side timing against `library` and how far apart the pictures are.
void SetCounters(benchmark::State& state, const bench::PairTiming& t, const Difference& d,
                 const std::string& library) {
  state.counters["ours_us"] = t.a_ns / 1e3;
  state.counters[library + "_us"] = t.b_ns / 1e3;
  state.counters["vs_" + library] = t.ratio();
  state.counters["max_diff"] = d.max;
  state.counters["mean_diff"] = d.mean();
}

void BM_ShapesOurs(benchmark::State& state) {
  for (auto _ : state) {
    for (const Picture& p : Pictures()) benchmark::DoNotOptimize(PaintOurs(p));
  }
}
BENCHMARK(BM_ShapesOurs)->Unit(benchmark::kMicrosecond);

void BM_ShapesCairo(benchmark::State& state) {
  for (auto _ : state) {
    for (const Picture& p : Pictures()) benchmark::DoNotOptimize(PaintCairo(p));
  }
}
BENCHMARK(BM_ShapesCairo)->Unit(benchmark::kMicrosecond);

void BM_ShapesOursVsCairo(benchmark::State& state) {
  bench::PairTiming t;
  for (auto _ : state) {
    t = bench::TimeSideBySide(
        [] {
          for (const Picture& p : Pictures()) benchmark::DoNotOptimize(PaintOurs(p));
        },
        [] {
          for (const Picture& p : Pictures()) benchmark::DoNotOptimize(PaintCairo(p));
        },
        5, 11);
  }
  Difference d;
  for (const Picture& p : Pictures()) AddDifference(*PaintOurs(p), *PaintCairo(p), d);
  SetCounters(state, t, d, "cairo");
}
BENCHMARK(BM_ShapesOursVsCairo)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- Resampling ---

// The face the cards are scaled from.
SurfacePtr CardFace() {
  if (std::optional<std::filesystem::path> deck = render::FindCardDeck("");
      deck && render::CardDecksSupported()) {
    if (auto opened = render::CardDeck::Open(*deck)) {
      if (SurfacePtr face = opened->Render("queen_heart", render::CardFaces::kFaceWidth,
                                           render::CardFaces::kFaceHeight)) {
        return face;
      }
    }
  }
  SurfacePtr face =
      render::NewArgbSurface(render::CardFaces::kFaceWidth, render::CardFaces::kFaceHeight);
  render::FillRoundedRect(face.get(), 1, 1, 198, 278, 14, {255, 255, 255, 255});
  render::StrokeRoundedRect(face.get(), 1, 1, 198, 278, 14, 2, {40, 40, 40, 255});
  for (int i = 0; i < 6; ++i) {
    render::FillDisc(face.get(), 50.0f + i % 2 * 100, 50.0f + i / 2 * 90, 22, {200, 20, 30, 255});
  }
  return face;
}

constexpr std::pair<int, int> kCardSizes[] = {{22, 196}, {42, 196}, {140, 196}, {100, 140}};

// The face premultiplied, as pixman takes it.
struct PixmanSource {
  std::vector<uint32_t> pixels;
  pixman_image_t* image = nullptr;
  int width = 0;
  int height = 0;
  explicit PixmanSource(const SDL_Surface& face) : width(face.w), height(face.h) {
    pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Rgba p = render::PixelAt(&face, x, y);
        auto pre = [&](uint8_t c) { return static_cast<uint32_t>((c * p.a + 127) / 255); };
        pixels[static_cast<size_t>(y) * width + x] =
            (uint32_t{p.a} << 24) | (pre(p.r) << 16) | (pre(p.g) << 8) | pre(p.b);
      }
    }
    image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels.data(), width * 4);
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
  }
  ~PixmanSource() { pixman_image_unref(image); }
  PixmanSource(const PixmanSource&) = delete;
  PixmanSource& operator=(const PixmanSource&) = delete;
};

SurfacePtr PixmanResample(const PixmanSource& source, int width, int height) {
  const double sx = static_cast<double>(source.width) / width;
  const double sy = static_cast<double>(source.height) / height;
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy));
  pixman_image_set_transform(source.image, &transform);
  int n_params = 0;
  pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &n_params, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy), PIXMAN_KERNEL_BOX,
      PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 4, 4);
  pixman_image_set_filter(source.image, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n_params);
  free(params);
  std::vector<uint32_t> out(static_cast<size_t>(width) * height);
  pixman_image_t* dest =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, out.data(), width * 4);
  pixman_image_composite32(PIXMAN_OP_SRC, source.image, nullptr, dest, 0, 0, 0, 0, 0, 0, width,
                           height);
  pixman_image_unref(dest);
  return Unpremultiplied(reinterpret_cast<const uint8_t*>(out.data()), width * 4, width, height);
}

void BM_ResampleOurs(benchmark::State& state) {
  const SurfacePtr face = CardFace();
  for (auto _ : state) {
    for (auto [w, h] : kCardSizes) benchmark::DoNotOptimize(render::Resample(*face, w, h));
  }
}
BENCHMARK(BM_ResampleOurs)->Unit(benchmark::kMicrosecond);

void BM_ResamplePixman(benchmark::State& state) {
  const SurfacePtr face = CardFace();
  const PixmanSource source(*face);
  for (auto _ : state) {
    for (auto [w, h] : kCardSizes) benchmark::DoNotOptimize(PixmanResample(source, w, h));
  }
}
BENCHMARK(BM_ResamplePixman)->Unit(benchmark::kMicrosecond);

void BM_ResampleOursVsPixman(benchmark::State& state) {
  const SurfacePtr face = CardFace();
  const PixmanSource source(*face);
  bench::PairTiming t;
  for (auto _ : state) {
    t = bench::TimeSideBySide(
        [&] {
          for (auto [w, h] : kCardSizes) benchmark::DoNotOptimize(render::Resample(*face, w, h));
        },
        [&] {
          for (auto [w, h] : kCardSizes) benchmark::DoNotOptimize(PixmanResample(source, w, h));
        },
        5, 11);
  }
  Difference d;
  for (auto [w, h] : kCardSizes) {
    AddDifference(*render::Resample(*face, w, h), *PixmanResample(source, w, h), d);
  }
  SetCounters(state, t, d, "pixman");
}
BENCHMARK(BM_ResampleOursVsPixman)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
