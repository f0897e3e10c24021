#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/fonts.h"

namespace platform::render {

// Card faces drawn from an SVG card deck installed on the system (the Debian package
// kdegames-card-data-kf5 puts them under <data dir>/carddecks/): one SVG document whose elements
// are named "1_spade" .. "king_heart" and "back". The deck is read at run time like a font; no
// card art ships with the client.

// The deck used when the setting is empty.
inline constexpr std::string_view kDefaultCardDeck = "svg-standard";

// The deck element that shows a card sprite: "1_bich" is "1_spade", "10_co" "10_heart", "q_ro"
// "queen_diamond", "k_chuon" "king_club", "Back" "back". Nothing for other names.
std::optional<std::string> DeckElementOf(std::string_view sprite_name);

// The SVG file a deck setting names: a path to an .svg or .svgz file, or the name of a deck
// folder ("svg-standard", "svg-oxygen" ...) under carddecks/ of the data folders
// ($XDG_DATA_DIRS, else /usr/local/share and /usr/share), whose index.desktop names its file.
// An empty setting is the default deck. Nothing when it is not installed.
std::optional<std::filesystem::path> FindCardDeck(std::string_view setting);

// Whether SVG decks can be read: the build has librsvg's headers and the library opens. The
// library is opened by its system name on the first call (or the first Open), not at start.
bool CardDecksSupported();

// One open deck. Elements are rendered on demand at the size asked for; callers render a face
// once and scale the bitmap (see SceneRenderer), since a render costs far more than a scale.
class CardDeck {
 public:
  // Nullptr, with the reason in `error`, when the file cannot be read as SVG.
  static std::unique_ptr<CardDeck> Open(const std::filesystem::path& file,
                                        std::string* error = nullptr);
  ~CardDeck();
  CardDeck(const CardDeck&) = delete;
  CardDeck& operator=(const CardDeck&) = delete;

  const std::filesystem::path& file() const { return file_; }
  bool Has(std::string_view element) const;
  // How many times Render drew an element (what rasterizing once per face saves).
  int renders() const;
  // The element scaled to fill width x height (straight-alpha ARGB8888); nullptr when the
  // deck has no such element or the size is not positive.
  SurfacePtr Render(std::string_view element, int width, int height) const;

 private:
  struct Impl;
  CardDeck(std::filesystem::path file, std::unique_ptr<Impl> impl);
  std::filesystem::path file_;
  std::unique_ptr<Impl> impl_;
};

// The faces of one deck, each rasterized once and scaled as a bitmap to every size asked for:
// cards change size on screen while they are dealt, lifted and faded, and an SVG render costs
// many times a resample. The one rendering of a face is kFaceWidth x kFaceHeight, twice the
// tables' card sprites (100 x 140) so that a card at its own size is an even average of it, and
// larger than the cards the tables show; a larger card, if one is ever asked for, renders it
// again at that size.
//
// With a cache folder, each rendering is also kept there as a PNG file (under a folder named by
// the deck file's name, size and time), and a later run takes it from there: the deck itself,
// and librsvg with it, is opened only when a face is not in the cache.
class CardFaces {
 public:
  static constexpr int kFaceWidth = 200;
  static constexpr int kFaceHeight = 280;

  explicit CardFaces(std::filesystem::path file, std::filesystem::path cache = {});

  // The deck, once a face had to be rendered from it (nullptr before, or when it cannot be
  // read: the reason is logged once).
  const CardDeck* deck() const { return deck_.get(); }
  // The element at width x height (straight-alpha ARGB8888); nullptr when the deck has no such
  // element or the size is not positive.
  SurfacePtr Face(std::string_view element, int width, int height);

 private:
  SurfacePtr Render(std::string_view element, int width, int height);
  std::filesystem::path CacheFile(std::string_view element) const;

  std::filesystem::path file_;
  std::filesystem::path cache_;  // this deck's folder in the cache; empty: no cache
  std::unique_ptr<CardDeck> deck_;
  bool deck_tried_ = false;
  std::map<std::string, SurfacePtr, std::less<>> rendered_;
};

}  // namespace platform::render
