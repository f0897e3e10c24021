#pragma once

// A hand of five known cards, and the check that each shows on screen as the card deck itself
// renders that element.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/card_deck.h"
#include "platform/render/raster.h"
#include "platform/services/web/picture.h"
#include "platform/ui/sprite.h"

#if CASINO_HAVE_RSVG
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

namespace platform::render::testing {

struct HandCard {
  const char* sprite;
  const char* element;
  float x;  // widget position of the card's centre (y is 0)
};
inline constexpr HandCard kHand[] = {
    {"1_bich", "1_spade", -400},  {"10_co", "10_heart", -250}, {"q_ro", "queen_diamond", -100},
    {"k_chuon", "king_club", 50}, {"Back", "back", 200},
};
inline constexpr int kCardWidth = 100;
inline constexpr int kCardHeight = 136;

// The standard deck, when it is installed and decks can be drawn here (else the test skips with
// kNoDeck).
inline std::optional<std::filesystem::path> UsableDeck() {
  std::optional<std::filesystem::path> deck = FindCardDeck("");
  if (!deck || !CardDecksSupported()) return std::nullopt;
  return deck;
}
inline constexpr const char* kNoDeck =
    "no standard card deck (Debian package kdegames-card-data-kf5) or no librsvg";

// The hand's cards as sprites under `root`, at their places and the card's size.
inline std::vector<engine::Object*> AddHandSprites(engine::Object& root) {
  std::vector<engine::Object*> cards;
  for (const HandCard& card : kHand) {
    engine::Object& o = root.AddChild(card.sprite);
    o.set_local_position({card.x, 0, 0});
    auto& s = o.AddComponent<ui::Sprite>();
    s.set_sprite_name(card.sprite);
    s.SetDimensions(kCardWidth, kCardHeight);
    cards.push_back(&o);
  }
  return cards;
}

// The deck's own picture of an element at w x h: the whole document drawn four times as large so
// that the element's box (with the sliver kept for its outline) fills the picture, each pixel the
// average of its 4 x 4. That is how the face ought to look at the card's size; the client draws a
// face once large and scales it down, and a rendering at the card's own size (its edges
// antialiased shape by shape) is further from it than that. Premultiplied ARGB words.
inline std::optional<std::vector<uint32_t>> DeckRendering(const std::filesystem::path& file,
                                                          const std::string& element, int w,
                                                          int h) {
#if CASINO_HAVE_RSVG
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), nullptr);
  if (!handle) return std::nullopt;
  gdouble dw = 0, dh = 0;
  rsvg_handle_get_intrinsic_size_in_pixels(handle, &dw, &dh);
  RsvgRectangle viewport{0, 0, dw, dh};
  RsvgRectangle ink, box;
  std::string id = "#" + element;
  std::optional<std::vector<uint32_t>> out;
  if (rsvg_handle_get_geometry_for_layer(handle, id.c_str(), &viewport, &ink, &box, nullptr)) {
    constexpr int kTimes = 4;
    double pad = std::max(0.5, box.width * 0.01);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * kTimes, h * kTimes);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, w * kTimes / (box.width + 2 * pad), h * kTimes / (box.height + 2 * pad));
    cairo_translate(cr, -(box.x - pad), -(box.y - pad));
    rsvg_handle_render_document(handle, cr, &viewport, nullptr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<uint32_t> words(static_cast<size_t>(w) * h);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint32_t sum[4] = {0, 0, 0, 0};
        for (int j = 0; j < kTimes; ++j) {
          const auto* row = reinterpret_cast<const uint32_t*>(
              data + static_cast<ptrdiff_t>(y * kTimes + j) * stride);
          for (int i = 0; i < kTimes; ++i) {
            const uint32_t p = row[x * kTimes + i];
            for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xff;
          }
        }
        uint32_t word = 0;
        for (int c = 0; c < 4; ++c) word |= ((sum[c] + 8) / 16) << (8 * c);
        words[static_cast<size_t>(y) * w + x] = word;
      }
    }
    cairo_surface_destroy(s);
    out = std::move(words);
  }
  g_object_unref(handle);
  return out;
#else
  (void)file, (void)element, (void)w, (void)h;
  return std::nullopt;
#endif
}

// Every card of the hand, drawn on `background` in `frame` (a 1280 x 720 picture with the widget
// origin at its centre), matches the deck's picture of its element inside its edge: a few levels
// off on average (fine patterns such as the back's lose a little to scaling), far from any other
// face or the stand-in drawing.
inline void ExpectHandMatchesDeck(const services::Picture& frame, const std::filesystem::path& deck,
                                  Rgba background) {
  for (const HandCard& card : kHand) {
    SCOPED_TRACE(card.sprite);
    std::optional<std::vector<uint32_t>> want =
        DeckRendering(deck, card.element, kCardWidth, kCardHeight);
    ASSERT_TRUE(want) << "the deck has no " << card.element;
    const int left = 640 + static_cast<int>(card.x) - kCardWidth / 2;
    const int top = 360 - kCardHeight / 2;
    int compared = 0;
    int off = 0;
    double total = 0;
    for (int y = 3; y < kCardHeight - 3; ++y) {
      for (int x = 3; x < kCardWidth - 3; ++x) {
        uint32_t p = (*want)[static_cast<size_t>(y) * kCardWidth + x];
        double a = static_cast<double>(p >> 24) / 255;
        auto over = [&](int shift, uint8_t bg) {
          return static_cast<double>((p >> shift) & 0xff) + bg * (1 - a);
        };
        const uint8_t* got =
            &frame.rgba[(static_cast<size_t>(top + y) * frame.width + left + x) * 4];
        double d = std::max({std::fabs(got[0] - over(16, background.r)),
                             std::fabs(got[1] - over(8, background.g)),
                             std::fabs(got[2] - over(0, background.b))});
        total += d;
        if (d > 24) ++off;
        ++compared;
      }
    }
    EXPECT_LT(total / compared, 5.0);
    EXPECT_LT(off, compared / 50);
  }
}

}  // namespace platform::render::testing
