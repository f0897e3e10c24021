// The card-picture cache format of our own (PackPicture, runs of equal pixels: `.rle`) against
// PNG through libspng (services::EncodePng and DecodePicture, which an earlier version kept the
// faces in), on the standard deck's faces at 200 x 280 in one run: a number card ("5_club"),
// a court card ("queen_heart") and the back.
//
// Read is the bytes to the straight-alpha surface the renderer scales from (for PNG, the decode
// and the turn from RGBA bytes into ARGB words, as the cache's reader does); write is the
// surface to the bytes. Both are timed in memory: the files are the same bytes, read whole.
// Counters of the side-by-side rounds (bench_ratio.h), per face: `rle_bytes`, `png_bytes`,
// `rle_read_us`, `png_read_us`, `read_vs_png`, `rle_write_us`, `png_write_us`, `write_vs_png`
// (below 1: ours is faster); BM_WholeDeckBytes the bytes of all 53 faces in each. A face is read at
// every start that shows it and whenever it is unpacked again in a run (the renderer keeps only the
// last three unpacked); it is written once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "platform/render/card_deck.h"
#include "platform/render/raster.h"
#include "platform/services/web/picture.h"

namespace render = platform::render;
namespace services = platform::services;
using render::SurfacePtr;

namespace {

constexpr int kWidth = render::CardFaces::kFaceWidth;
constexpr int kHeight = render::CardFaces::kFaceHeight;

SurfacePtr DeckFace(const char* element) {
  std::optional<std::filesystem::path> deck = render::FindCardDeck("");
  if (!deck || !render::CardDecksSupported()) return nullptr;
  auto opened = render::CardDeck::Open(*deck);
  return opened ? opened->Render(element, kWidth, kHeight) : nullptr;
}

const uint32_t* RowOf(const SDL_Surface& s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                           static_cast<ptrdiff_t>(y) * s.pitch);
}
uint32_t* RowOf(SDL_Surface& s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) +
                                     static_cast<ptrdiff_t>(y) * s.pitch);
}

std::vector<uint8_t> WritePng(const SDL_Surface& face) {
  services::Picture picture{face.w, face.h, {}};
  picture.rgba.reserve(static_cast<size_t>(face.w) * face.h * 4);
  for (int y = 0; y < face.h; ++y) {
    const uint32_t* row = RowOf(face, y);
    for (int x = 0; x < face.w; ++x) {
      const uint32_t p = row[x];
      picture.rgba.insert(picture.rgba.end(),
                          {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                           static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
    }
  }
  return services::EncodePng(picture).value_or(std::vector<uint8_t>{});
}

SurfacePtr ReadPng(const std::vector<uint8_t>& bytes) {
  std::optional<services::Picture> picture = services::DecodePicture(bytes);
  if (!picture) return nullptr;
  SurfacePtr face = render::NewArgbSurface(picture->width, picture->height);
  for (int y = 0; face && y < picture->height; ++y) {
    uint32_t* row = RowOf(*face, y);
    const uint8_t* in = &picture->rgba[static_cast<size_t>(y) * picture->width * 4];
    for (int x = 0; x < picture->width; ++x, in += 4) {
      row[x] = (uint32_t{in[3]} << 24) | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
    }
  }
  return face;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y) {
    if (!std::equal(RowOf(a, y), RowOf(a, y) + a.w, RowOf(b, y))) return false;
  }
  return true;
}

void CacheFormat(benchmark::State& state, const char* element) {
  const SurfacePtr face = DeckFace(element);
  if (!face) {
    state.SkipWithError("no standard card deck or no librsvg");
    return;
  }
  const std::string rle = render::PackPicture(*face);
  const std::vector<uint8_t> png = WritePng(*face);
  const SurfacePtr from_rle = render::UnpackPicture(rle, kWidth, kHeight);
  const SurfacePtr from_png = ReadPng(png);
  if (!from_rle || !from_png || !SamePixels(*face, *from_rle) || !SamePixels(*face, *from_png)) {
    state.SkipWithError("a format did not give the face back as it was");
    return;
  }
  bench::PairTiming read, write;
  for (auto _ : state) {
    read = bench::TimeSideBySide(
        [&] { benchmark::DoNotOptimize(render::UnpackPicture(rle, kWidth, kHeight)); },
        [&] { benchmark::DoNotOptimize(ReadPng(png)); }, 10, 11);
    write = bench::TimeSideBySide([&] { benchmark::DoNotOptimize(render::PackPicture(*face)); },
                                  [&] { benchmark::DoNotOptimize(WritePng(*face)); }, 3, 11);
  }
  state.counters["rle_bytes"] = static_cast<double>(rle.size());
  state.counters["png_bytes"] = static_cast<double>(png.size());
  state.counters["rle_read_us"] = read.a_ns / 1e3;
  state.counters["png_read_us"] = read.b_ns / 1e3;
  state.counters["read_vs_png"] = read.ratio();
  state.counters["rle_write_us"] = write.a_ns / 1e3;
  state.counters["png_write_us"] = write.b_ns / 1e3;
  state.counters["write_vs_png"] = write.ratio();
}
BENCHMARK_CAPTURE(CacheFormat, number_card, "5_club")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CacheFormat, court_card, "queen_heart")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CacheFormat, back, "back")->Iterations(1)->Unit(benchmark::kMillisecond);

// The bytes a whole deck's 53 faces take in each format (what the cache folder holds, and the
// packed faces held in memory): `rle_kb` and `png_kb`.
void BM_WholeDeckBytes(benchmark::State& state) {
  std::optional<std::filesystem::path> file = render::FindCardDeck("");
  auto deck = file && render::CardDecksSupported() ? render::CardDeck::Open(*file) : nullptr;
  if (!deck) {
    state.SkipWithError("no standard card deck or no librsvg");
    return;
  }
  std::vector<std::string> elements{"back"};
  for (const char* suit : {"spade", "club", "diamond", "heart"}) {
    for (const char* rank :
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"}) {
      elements.push_back(std::string(rank) + "_" + suit);
    }
  }
  size_t rle = 0, png = 0;
  for (auto _ : state) {
    rle = png = 0;
    for (const std::string& element : elements) {
      const SurfacePtr face = deck->Render(element, kWidth, kHeight);
      if (!face) continue;
      rle += render::PackPicture(*face).size();
      png += WritePng(*face).size();
    }
  }
  state.counters["faces"] = static_cast<double>(elements.size());
  state.counters["rle_kb"] = static_cast<double>(rle) / 1024;
  state.counters["png_kb"] = static_cast<double>(png) / 1024;
}
BENCHMARK(BM_WholeDeckBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
