#include "platform/render/card_deck.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/render/raster.h"

#if CASINO_HAVE_RSVG
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

namespace platform::render {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSuits = {{
    {"bich", "spade"},
    {"chuon", "club"},
    {"ro", "diamond"},
    {"co", "heart"},
}};

// The data folders to look in for carddecks/, in order.
std::vector<std::filesystem::path> DataFolders() {
  std::vector<std::filesystem::path> out;
  const char* xdg = std::getenv("XDG_DATA_DIRS");
  std::stringstream dirs(xdg && *xdg ? xdg : "/usr/local/share:/usr/share");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (!dir.empty()) out.emplace_back(dir);
  }
  return out;
}

// The "SVG=" entry of a deck folder's index.desktop.
std::optional<std::string> SvgEntry(const std::filesystem::path& index) {
  std::ifstream in(index);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("SVG=", 0) == 0 && line.size() > 4) return line.substr(4);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DeckElementOf(std::string_view name) {
  if (name == "Back") return std::string("back");
  size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  std::string_view rank = name.substr(0, underscore);
  std::string_view suit = name.substr(underscore + 1);
  auto suit_it = std::find_if(kSuits.begin(), kSuits.end(),
                              [&](const auto& entry) { return entry.first == suit; });
  if (suit_it == kSuits.end()) return std::nullopt;
  std::string shown;
  if (rank == "j") {
    shown = "jack";
  } else if (rank == "q") {
    shown = "queen";
  } else if (rank == "k") {
    shown = "king";
  } else {
    static constexpr std::array<std::string_view, 10> kNumbers = {"1", "2", "3", "4", "5",
                                                                  "6", "7", "8", "9", "10"};
    if (std::find(kNumbers.begin(), kNumbers.end(), rank) == kNumbers.end()) return std::nullopt;
    shown = std::string(rank);
  }
  return shown + "_" + std::string(suit_it->second);
}

std::optional<std::filesystem::path> FindCardDeck(std::string_view setting) {
  std::error_code ec;
  std::string name(setting.empty() ? kDefaultCardDeck : setting);
  std::filesystem::path as_path(name);
  auto ext = as_path.extension().string();
  if (ext == ".svg" || ext == ".svgz") {
    if (std::filesystem::is_regular_file(as_path, ec)) return as_path;
    return std::nullopt;
  }
  // A folder name only: never a path that climbs out of carddecks/.
  if (name.find('/') != std::string::npos || name == "." || name == "..") return std::nullopt;
  for (const std::filesystem::path& data : DataFolders()) {
    std::filesystem::path folder = data / "carddecks" / name;
    std::optional<std::string> svg = SvgEntry(folder / "index.desktop");
    if (!svg || svg->find('/') != std::string::npos) continue;
    std::filesystem::path file = folder / *svg;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

#if CASINO_HAVE_RSVG

bool CardDecksSupported() { return true; }

struct CardDeck::Impl {
  RsvgHandle* handle = nullptr;
  RsvgRectangle viewport{0, 0, 0, 0};
  // The element's box in the document, found once per element (nullopt: not in the deck).
  mutable std::map<std::string, std::optional<RsvgRectangle>, std::less<>> boxes;

  ~Impl() {
    if (handle) g_object_unref(handle);
  }

  std::optional<RsvgRectangle> Box(std::string_view element) const {
    if (auto it = boxes.find(element); it != boxes.end()) return it->second;
    std::string id = "#" + std::string(element);
    std::optional<RsvgRectangle> box;
    RsvgRectangle ink;
    RsvgRectangle logical;
    GError* error = nullptr;
    if (rsvg_handle_get_geometry_for_layer(handle, id.c_str(), &viewport, &ink, &logical, &error) &&
        logical.width > 0 && logical.height > 0) {
      // The logical box leaves out the stroke of the card's outline: keep a sliver around it.
      double pad = std::max(0.5, logical.width * 0.01);
      box = RsvgRectangle{logical.x - pad, logical.y - pad, logical.width + 2 * pad,
                          logical.height + 2 * pad};
    }
    if (error) g_error_free(error);
    boxes.emplace(std::string(element), box);
    return box;
  }
};

std::unique_ptr<CardDeck> CardDeck::Open(const std::filesystem::path& file, std::string* error) {
  auto impl = std::make_unique<Impl>();
  GError* failure = nullptr;
  impl->handle = rsvg_handle_new_from_file(file.c_str(), &failure);
  if (!impl->handle) {
    if (error) *error = failure ? failure->message : "cannot read the SVG";
    if (failure) g_error_free(failure);
    return nullptr;
  }
  gdouble w = 0;
  gdouble h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(impl->handle, &w, &h) || w <= 0 || h <= 0) {
    // No width and height of its own: the view box is the document's size.
    gboolean has_w = false, has_h = false, has_box = false;
    RsvgLength lw, lh;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(impl->handle, &has_w, &lw, &has_h, &lh, &has_box, &box);
    if (!has_box || box.width <= 0 || box.height <= 0) {
      if (error) *error = "the SVG has no size";
      return nullptr;
    }
    w = box.width;
    h = box.height;
  }
  impl->viewport = {0, 0, w, h};
  return std::unique_ptr<CardDeck>(new CardDeck(file, std::move(impl)));
}

bool CardDeck::Has(std::string_view element) const { return impl_->Box(element).has_value(); }

SurfacePtr CardDeck::Render(std::string_view element, int width, int height) const {
  if (width <= 0 || height <= 0) return nullptr;
  std::optional<RsvgRectangle> box = impl_->Box(element);
  if (!box) return nullptr;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(target);
    return nullptr;
  }
  cairo_t* cr = cairo_create(target);
  cairo_scale(cr, width / box->width, height / box->height);
  cairo_translate(cr, -box->x, -box->y);
  std::string id = "#" + std::string(element);
  GError* error = nullptr;
  bool ok = rsvg_handle_render_layer(impl_->handle, cr, id.c_str(), &impl_->viewport, &error);
  if (error) g_error_free(error);
  cairo_destroy(cr);
  cairo_surface_flush(target);
  SurfacePtr out = ok ? NewArgbSurface(width, height) : nullptr;
  if (out) {
    // Cairo's ARGB32 is premultiplied; the surfaces here carry straight alpha.
    const unsigned char* src = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < height; ++y) {
      const auto* in = reinterpret_cast<const uint32_t*>(src + static_cast<ptrdiff_t>(y) * stride);
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
      for (int x = 0; x < width; ++x) {
        uint32_t p = in[x];
        uint32_t a = p >> 24;
        if (a == 0) {
          row[x] = 0;
          continue;
        }
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        row[x] =
            (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
      }
    }
  }
  cairo_surface_destroy(target);
  return out;
}

#else  // without librsvg: no deck opens, the stand-in drawing stays

bool CardDecksSupported() { return false; }

struct CardDeck::Impl {};

std::unique_ptr<CardDeck> CardDeck::Open(const std::filesystem::path&, std::string* error) {
  if (error) *error = "this build reads no SVG (built without librsvg)";
  return nullptr;
}

bool CardDeck::Has(std::string_view) const { return false; }

SurfacePtr CardDeck::Render(std::string_view, int, int) const { return nullptr; }

#endif

CardDeck::CardDeck(std::filesystem::path file, std::unique_ptr<Impl> impl)
    : file_(std::move(file)), impl_(std::move(impl)) {}

CardDeck::~CardDeck() = default;

}  // namespace platform::render
