#pragma once

#include <filesystem>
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

// Whether this build can read SVG decks (it was built with librsvg).
bool CardDecksSupported();

// One open deck. Elements are rendered on demand at the size asked for, so faces are sharp at
// any size; callers cache what they render.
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
  // The element scaled to fill width x height (straight-alpha ARGB8888); nullptr when the
  // deck has no such element or the size is not positive.
  SurfacePtr Render(std::string_view element, int width, int height) const;

 private:
  struct Impl;
  CardDeck(std::filesystem::path file, std::unique_ptr<Impl> impl);
  std::filesystem::path file_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::render
