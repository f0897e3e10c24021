#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// A face once made is held packed (runs of equal pixels: about 20 KB for a number card's mostly
// plain paper, 90 to 100 KB for a court card or the back, against 224 KB unpacked), and only the
// last few faces asked for are held unpacked, ready to be scaled: a card being dealt or flipped
// asks for its face and the back at a few sizes in a row. Forget lets go of them when no card is
// left on screen (of the unpacked ones only, without a cache folder to read the others back from).
//
// With a cache folder, each packed face is also kept there (under a folder named by the deck
// file's name, size and time), and a later run takes it from there: the deck itself, and
// librsvg with it, is opened only when a face is not in the cache. PNG files an earlier version
// kept there are still read (and the face kept again packed). A cache file that is short or
// damaged is logged and the face made again.
class CardFaces {
 public:
  static constexpr int kFaceWidth = 200;
  static constexpr int kFaceHeight = 280;
  static constexpr size_t kUnpackedKept = 3;

  explicit CardFaces(std::filesystem::path file, std::filesystem::path cache = {});

  // The deck, once a face had to be rendered from it (nullptr before, or when it cannot be
  // read: the reason is logged once).
  const CardDeck* deck() const { return deck_.get(); }
  // The element at width x height (straight-alpha ARGB8888); nullptr when the deck has no such
  // element or the size is not positive.
  SurfacePtr Face(std::string_view element, int width, int height);
  // Lets go of the faces held (but the packed ones without a cache folder; the deck, when open,
  // stays open).
  void Forget();

  // This deck's folder in the cache (empty without one).
  const std::filesystem::path& cache_folder() const { return cache_; }
  // How many faces were taken from the cache folder (files read and unpacked or decoded).
  int cache_reads() const { return cache_reads_; }
  // The memory the faces held take: packed bytes and unpacked pixels.
  size_t bytes_held() const;

 private:
  // A face packed, or none (width 0) when the deck could not make it.
  struct Packed {
    int width = 0;
    int height = 0;
    std::string bytes;
  };
  struct Made {
    SurfacePtr face;
    std::string packed;
  };
  Made Make(std::string_view element, int width, int height);
  const SDL_Surface* Unpacked(const std::string& element, const Packed& packed);
  const SDL_Surface* KeepUnpacked(const std::string& element, SurfacePtr face);
  std::filesystem::path CacheFile(std::string_view element, std::string_view extension) const;

  std::filesystem::path file_;
  std::filesystem::path cache_;  // this deck's folder in the cache; empty: no cache
  std::unique_ptr<CardDeck> deck_;
  bool deck_tried_ = false;
  int cache_reads_ = 0;
  std::map<std::string, Packed, std::less<>> packed_;
  // The faces last unpacked, the most recently used last.
  std::vector<std::pair<std::string, SurfacePtr>> unpacked_;
};

// A straight-alpha ARGB8888 picture packed in runs of equal pixels, and back: what the card face
// cache holds. Unpack gives nullptr unless the bytes are a whole picture of width x height.
std::string PackPicture(const SDL_Surface& picture);
SurfacePtr UnpackPicture(std::string_view bytes, int width, int height);

}  // namespace platform::render
