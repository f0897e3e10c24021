/*
 * Finds an SVG card deck on disk, rasterizes its elements through a librsvg opened at run time,
 * and hands them out as straight-alpha bitmaps. CardFaces::Face looks for a master bitmap in the
 * packed map, has Make fill a gap from the cache folder or from the deck, then unpacks the master
 * and resamples it to the size asked for. Make tries to open the CardDeck at most once, and the
 * deck reaches librsvg and cairo through one shared SvgLibrary table. PackPicture and
 * UnpackPicture hold the run-length form used both in memory and in the cache files. Nothing here
 * locks, so calls on one object must not overlap.
 */
#include "platform/render/card_deck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "platform/render/raster.h"
#include "platform/services/file_util.h"
#include "platform/services/web/picture.h"

#if CASINO_HAVE_RSVG
#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <type_traits>
#endif

namespace platform::render {
namespace {

constexpr std::string_view kTag = "render";

// Suit names as the sprites spell them, each with the word the deck's element ids use.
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
  // A variable that is set but empty counts as unset, so both cases search the two default
  // folders.
  std::stringstream dirs(xdg && *xdg ? xdg : "/usr/local/share:/usr/share");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty part, as in "/a::/b", would become a relative path and search the working
    // directory.
    if (!dir.empty()) out.emplace_back(dir);
  }
  return out;
}

// The "SVG=" entry of a deck folder's index.desktop.
std::optional<std::string> SvgEntry(const std::filesystem::path& index) {
  std::ifstream in(index);
  std::string line;
  while (std::getline(in, line)) {
    // getline leaves the carriage return of a CRLF file on the line, and it would become part of
    // the file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The first entry with a value wins: "SVG=a.svgz" gives "a.svgz", while a bare "SVG=" is
    // passed over.
    if (line.rfind("SVG=", 0) == 0 && line.size() > 4) return line.substr(4);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DeckElementOf(std::string_view name) {
  if (name == "Back") return std::string("back");
  // The split is at the first underscore, so "10_co" gives "10" and "co", while "10_co_x" gives
  // the suit "co_x" and is refused.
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
    // Ranks are compared as text, not as numbers: "01", "0" and "11" are all refused.
    if (std::find(kNumbers.begin(), kNumbers.end(), rank) == kNumbers.end()) return std::nullopt;
    shown = std::string(rank);
  }
  return shown + "_" + std::string(suit_it->second);
}

std::optional<std::filesystem::path> FindCardDeck(std::string_view setting) {
  // The error_code overloads below report an unreadable path as "not a file" instead of throwing.
  std::error_code ec;
  std::string name(setting.empty() ? kDefaultCardDeck : setting);
  std::filesystem::path as_path(name);
  auto ext = as_path.extension().string();
  // The extension alone decides, and case counts: a setting ending in .svg is never looked up as a
  // folder name, even when no such file exists.
  if (ext == ".svg" || ext == ".svgz") {
    if (std::filesystem::is_regular_file(as_path, ec)) return as_path;
    return std::nullopt;
  }
  // A folder name only: never a path that climbs out of carddecks/.
  if (name.find('/') != std::string::npos || name == "." || name == "..") return std::nullopt;
  for (const std::filesystem::path& data : DataFolders()) {
    std::filesystem::path folder = data / "carddecks" / name;
    std::optional<std::string> svg = SvgEntry(folder / "index.desktop");
    // The entry must be a bare file name inside its folder. A deck passed over here does not end
    // the search, so a later data folder can still supply one of the same name.
    if (!svg || svg->find('/') != std::string::npos) continue;
    std::filesystem::path file = folder / *svg;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

#if CASINO_HAVE_RSVG

namespace {

constexpr const char* kSvgLibraryName = "librsvg-2.so.2";

// librsvg and the few cairo and GLib calls it takes, opened the first time a deck is: the SVG
// stack (librsvg, cairo, pango, GLib, gdk-pixbuf, libxml2 ...) is a large part of what the
// program would otherwise load at start, and only a window or a screenshot that shows a card
// needs it. The headers give the types; the library is opened by its system name, and every
// function below is looked up in it (and in what it brings with it: cairo, GObject, GLib).
struct SvgLibrary {
  // Either error is empty and all the pointers are set, or error gives the reason and they are all
  // null. Callers therefore test error once and then call without checking each pointer. A new
  // function needs both a member here and a find line in Load.
  decltype(&rsvg_handle_new_from_file) new_from_file = nullptr;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsic_size_in_pixels = nullptr;
  decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsic_dimensions = nullptr;
  decltype(&rsvg_handle_get_geometry_for_layer) geometry_for_layer = nullptr;
  decltype(&rsvg_handle_render_layer) render_layer = nullptr;
  decltype(&g_object_unref) object_unref = nullptr;
  decltype(&g_error_free) error_free = nullptr;
  decltype(&cairo_image_surface_create) image_surface_create = nullptr;
  decltype(&cairo_surface_status) surface_status = nullptr;
  decltype(&cairo_create) create = nullptr;
  decltype(&cairo_scale) scale = nullptr;
  decltype(&cairo_translate) translate = nullptr;
  decltype(&cairo_destroy) destroy = nullptr;
  decltype(&cairo_surface_flush) surface_flush = nullptr;
  decltype(&cairo_image_surface_get_data) image_surface_get_data = nullptr;
  decltype(&cairo_image_surface_get_stride) image_surface_get_stride = nullptr;
  decltype(&cairo_surface_destroy) surface_destroy = nullptr;
  std::string error;  // why it could not be opened (empty when it was)

  // The library, opened once per process (never closed: GLib does not support being unloaded).
  static const SvgLibrary& Get() {
    // The first call runs Load, and a static local is initialized once even if threads race to it.
    // A failure is kept as well: a library installed later is noticed only by a new process.
    static const SvgLibrary library = Load();
    return library;
  }

 private:
  static SvgLibrary Load() {
    SvgLibrary lib;
    // RTLD_NOW makes unresolved functions fail here, where it can be reported, and not in the
    // middle of a drawing. RTLD_LOCAL keeps the symbols out of the lookup of libraries loaded
    // later.
    void* handle = dlopen(kSvgLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      lib.error = std::string("cannot open ") + kSvgLibraryName + ": " + (why ? why : "?");
      return lib;
    }
    bool complete = true;
    auto find = [&](auto& fn, const char* name) {
      // The cast takes its type from the member being filled, so the pointer has the signature the
      // headers declare. dlsym on a handle also searches the libraries it depends on, which is how
      // the cairo and GObject names are found.
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
      // Only the first missing name is reported; the later lookups still run but leave the message
      // alone.
      if (!fn && complete) {
        complete = false;
        lib.error = std::string(kSvgLibraryName) + " has no " + name;
      }
    };
    find(lib.new_from_file, "rsvg_handle_new_from_file");
    find(lib.intrinsic_size_in_pixels, "rsvg_handle_get_intrinsic_size_in_pixels");
    find(lib.intrinsic_dimensions, "rsvg_handle_get_intrinsic_dimensions");
    find(lib.geometry_for_layer, "rsvg_handle_get_geometry_for_layer");
    find(lib.render_layer, "rsvg_handle_render_layer");
    find(lib.object_unref, "g_object_unref");
    find(lib.error_free, "g_error_free");
    find(lib.image_surface_create, "cairo_image_surface_create");
    find(lib.surface_status, "cairo_surface_status");
    find(lib.create, "cairo_create");
    find(lib.scale, "cairo_scale");
    find(lib.translate, "cairo_translate");
    find(lib.destroy, "cairo_destroy");
    find(lib.surface_flush, "cairo_surface_flush");
    find(lib.image_surface_get_data, "cairo_image_surface_get_data");
    find(lib.image_surface_get_stride, "cairo_image_surface_get_stride");
    find(lib.surface_destroy, "cairo_surface_destroy");
    if (!complete) {
      // A fresh table carries only the message, so no caller sees one that is half filled.
      SvgLibrary none;
      none.error = lib.error;
      return none;
    }
    return lib;
  }
};

}  // namespace

bool CardDecksSupported() { return SvgLibrary::Get().error.empty(); }

// The open document and what has been learnt about it. CardDeck's const methods can still change
// it, since a const unique_ptr does not make what it points to const; boxes is mutable because Box
// itself is const.
struct CardDeck::Impl {
  const SvgLibrary& svg = SvgLibrary::Get();
  RsvgHandle* handle = nullptr;
  // The document's size at the origin, set by Open. Box measures and Render draws with this same
  // viewport; with different ones the box would not match the drawing.
  RsvgRectangle viewport{0, 0, 0, 0};
  int renders = 0;
  // The element's box in the document, found once per element (nullopt: not in the deck).
  mutable std::map<std::string, std::optional<RsvgRectangle>, std::less<>> boxes;

  ~Impl() {
    // Still null when Open could not read the file and drops the Impl again.
    if (handle) svg.object_unref(handle);
  }

  // Finds an element's padded box and remembers the answer, a missing element included, so librsvg
  // is asked once per name. Has and Render both depend on it.
  std::optional<RsvgRectangle> Box(std::string_view element) const {
    if (auto it = boxes.find(element); it != boxes.end()) return it->second;
    std::string id = "#" + std::string(element);
    std::optional<RsvgRectangle> box;
    RsvgRectangle ink;
    RsvgRectangle logical;
    GError* error = nullptr;
    // A box without area counts as missing, because Render divides by its width and height.
    if (svg.geometry_for_layer(handle, id.c_str(), &viewport, &ink, &logical, &error) &&
        logical.width > 0 && logical.height > 0) {
      // The logical box leaves out the stroke of the card's outline: keep a sliver around it.
      double pad = std::max(0.5, logical.width * 0.01);
      // The pad is worked out from the width and used on all four sides. A box 240 wide gets 2.4
      // on each side and becomes 244.8 wide; one 30 wide gets the minimum of 0.5 and becomes 31.
      box = RsvgRectangle{logical.x - pad, logical.y - pad, logical.width + 2 * pad,
                          logical.height + 2 * pad};
    }
    if (error) svg.error_free(error);
    boxes.emplace(std::string(element), box);
    return box;
  }
};

// Reads the document and settles its viewport before a CardDeck exists, so an open deck has a
// handle and a positive size. On the early returns after the handle is made, impl's destructor
// releases it.
std::unique_ptr<CardDeck> CardDeck::Open(const std::filesystem::path& file, std::string* error) {
  const SvgLibrary& svg = SvgLibrary::Get();
  if (!svg.error.empty()) {
    if (error) *error = svg.error;
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  GError* failure = nullptr;
  impl->handle = svg.new_from_file(file.c_str(), &failure);
  if (!impl->handle) {
    // The message is copied into the caller's string before the GError that owns it is freed.
    if (error) *error = failure ? failure->message : "cannot read the SVG";
    if (failure) svg.error_free(failure);
    return nullptr;
  }
  gdouble w = 0;
  gdouble h = 0;
  if (!svg.intrinsic_size_in_pixels(impl->handle, &w, &h) || w <= 0 || h <= 0) {
    // No width and height of its own: the view box is the document's size.
    gboolean has_w = false, has_h = false, has_box = false;
    RsvgLength lw, lh;
    RsvgRectangle box;
    svg.intrinsic_dimensions(impl->handle, &has_w, &lw, &has_h, &lh, &has_box, &box);
    if (!has_box || box.width <= 0 || box.height <= 0) {
      if (error) *error = "the SVG has no size";
      return nullptr;
    }
    w = box.width;
    h = box.height;
  }
  impl->viewport = {0, 0, w, h};
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<CardDeck>(new CardDeck(file, std::move(impl)));
}

bool CardDeck::Has(std::string_view element) const { return impl_->Box(element).has_value(); }

int CardDeck::renders() const { return impl_->renders; }

// Draws one element onto a temporary cairo surface, stretched so that its padded box fills the
// whole target, then copies the pixels into a new SDL surface. Width and height scale separately,
// so the proportions are kept only if the caller asks for matching ones.
SurfacePtr CardDeck::Render(std::string_view element, int width, int height) const {
  if (width <= 0 || height <= 0) return nullptr;
  std::optional<RsvgRectangle> box = impl_->Box(element);
  if (!box) return nullptr;
  const SvgLibrary& svg = impl_->svg;
  // Asking for an element the deck lacks does not reach this count.
  ++impl_->renders;
  cairo_surface_t* target = svg.image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports a failed creation through the surface's status and not with a null pointer, and
  // such a surface is still destroyed in the usual way.
  if (svg.surface_status(target) != CAIRO_STATUS_SUCCESS) {
    svg.surface_destroy(target);
    return nullptr;
  }
  cairo_t* cr = svg.create(target);
  // Cairo applies the last transform first: a point is moved by the translate, then scaled. With a
  // box at x 100, 50 wide, and a target 200 wide, x 100 lands on 0 and x 150 on 200. In the other
  // order the offset would not be scaled.
  svg.scale(cr, width / box->width, height / box->height);
  svg.translate(cr, -box->x, -box->y);
  std::string id = "#" + std::string(element);
  GError* error = nullptr;
  bool ok = svg.render_layer(impl_->handle, cr, id.c_str(), &impl_->viewport, &error);
  if (error) svg.error_free(error);
  svg.destroy(cr);
  // Cairo may hold back drawing, so the surface must be flushed before its pixels are read
  // directly.
  svg.surface_flush(target);
  SurfacePtr out = ok ? NewArgbSurface(width, height) : nullptr;
  if (out) {
    // Cairo's ARGB32 is premultiplied; the surfaces here carry straight alpha.
    const unsigned char* src = svg.image_surface_get_data(target);
    // Rows can be padded at the end, and differently on each side, so the source steps by cairo's
    // stride and the target by its own pitch.
    const int stride = svg.image_surface_get_stride(target);
    for (int y = 0; y < height; ++y) {
      const auto* in = reinterpret_cast<const uint32_t*>(src + static_cast<ptrdiff_t>(y) * stride);
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
      for (int x = 0; x < width; ++x) {
        uint32_t p = in[x];
        uint32_t a = p >> 24;
        // A fully transparent pixel has no colour to recover, and the division below would be by
        // zero.
        if (a == 0) {
          row[x] = 0;
          continue;
        }
        // Divides the alpha out again, rounding to nearest: with a at 128, a stored 64 gives
        // (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from spilling
        // into the next one.
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        row[x] =
            (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
      }
    }
  }
  svg.surface_destroy(target);
  return out;
}

#else  // without librsvg: no deck opens, the stand-in drawing stays

bool CardDecksSupported() { return false; }

// Left empty, but it must be a complete type for the unique_ptr in CardDeck to be destroyed.
struct CardDeck::Impl {};

// Fails just as an unreadable deck does, so CardFaces works in both builds without a condition of
// its own.
std::unique_ptr<CardDeck> CardDeck::Open(const std::filesystem::path&, std::string* error) {
  if (error) *error = "this build reads no SVG (built without librsvg)";
  return nullptr;
}

bool CardDeck::Has(std::string_view) const { return false; }

int CardDeck::renders() const { return 0; }

SurfacePtr CardDeck::Render(std::string_view, int, int) const { return nullptr; }

#endif

// Names the cache folder after the deck file. If the size or time cannot be read, cache_ stays
// empty, which the rest of the class takes as having no cache.
CardFaces::CardFaces(std::filesystem::path file, std::filesystem::path cache)
    : file_(std::move(file)) {
  if (cache.empty()) return;
  std::error_code ec;
  const auto size = std::filesystem::file_size(file_, ec);
  if (ec) return;
  const auto time = std::filesystem::last_write_time(file_, ec);
  if (ec) return;
  // Another file, or the same file changed, is another folder: nothing stale is ever taken.
  cache_ = cache / (file_.filename().string() + "-" + std::to_string(size) + "-" +
                    std::to_string(time.time_since_epoch().count()));
}

namespace {

// The packed form: "CFR1", the width and height (4 bytes each, low byte first), then packets,
// each a count byte and pixels (4 bytes each, low byte first): a count c below 128 is c + 1
// pixels as they are, a count c from 128 is c - 126 times the one pixel that follows.
constexpr std::string_view kPackedMagic = "CFR1";
// Four bytes of magic, four of width and four of height.
constexpr size_t kPackedHeader = 12;
// Count bytes 0 to 127 stand for 1 to 128 pixels as they are.
constexpr int kLongestLiteral = 128;
// Count bytes 128 to 255 stand for 2 to 129 equal pixels; a run of one is never written.
constexpr int kLongestRun = 129;

// Shifting fixes the byte order whatever the machine's own is, so WordAt reads back the same
// value.
void PutWord(std::string& out, uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(word >> shift));
}

// Reads byte by byte, so p needs no alignment. The caller must have checked that four bytes are
// left.
uint32_t WordAt(const unsigned char* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint32_t* RowOf(SDL_Surface& s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) +
                                     static_cast<ptrdiff_t>(y) * s.pitch);
}

const uint32_t* RowOf(const SDL_Surface& s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                           static_cast<ptrdiff_t>(y) * s.pitch);
}

}  // namespace

std::string PackPicture(const SDL_Surface& picture) {
  // The rows are joined without their padding, so a run can carry on from the end of one row into
  // the next.
  std::vector<uint32_t> words;
  words.reserve(static_cast<size_t>(picture.w) * picture.h);
  for (int y = 0; y < picture.h; ++y) {
    const uint32_t* row = RowOf(picture, y);
    words.insert(words.end(), row, row + picture.w);
  }
  std::string out(kPackedMagic);
  PutWord(out, static_cast<uint32_t>(picture.w));
  PutWord(out, static_cast<uint32_t>(picture.h));
  const size_t n = words.size();
  // For the pixels A A A B C C this writes 129 and A, 0 and B, then 128 and C: 15 bytes in place
  // of 24.
  for (size_t i = 0; i < n;) {
    size_t run = 1;
    while (i + run < n && run < kLongestRun && words[i + run] == words[i]) ++run;
    if (run >= 2) {
      out.push_back(static_cast<char>(run + 126));
      PutWord(out, words[i]);
      i += run;
      continue;
    }
    // Pixels as they are, up to where two equal ones begin a run.
    size_t literal = 1;
    // The pixel at i is known to differ from the next one or to be the last, so the literal starts
    // at one. The inner bound lets the picture's last pixel, which has no neighbour to compare
    // with, join the literal.
    while (i + literal < n && literal < kLongestLiteral &&
           !(i + literal + 1 < n && words[i + literal] == words[i + literal + 1])) {
      ++literal;
    }
    out.push_back(static_cast<char>(literal - 1));
    for (size_t k = 0; k < literal; ++k) PutWord(out, words[i + k]);
    i += literal;
  }
  return out;
}

SurfacePtr UnpackPicture(std::string_view bytes, int width, int height) {
  if (width <= 0 || height <= 0 || bytes.size() < kPackedHeader ||
      bytes.substr(0, kPackedMagic.size()) != kPackedMagic) {
    return nullptr;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  // The size is checked before anything is allocated, so a header that disagrees with the caller
  // never decides how much memory is taken.
  if (WordAt(p + 4) != static_cast<uint32_t>(width) ||
      WordAt(p + 8) != static_cast<uint32_t>(height)) {
    return nullptr;
  }
  p += kPackedHeader;
  SurfacePtr out = NewArgbSurface(width, height);
  if (!out) return nullptr;
  const size_t total = static_cast<size_t>(width) * height;
  size_t at = 0;  // the next pixel, counted row by row
  while (p < end) {
    const unsigned count = *p++;
    const bool run = count >= 128;
    // A count of 130 is 4 pixels from 4 bytes of data; a count of 2 is 3 pixels from 12 bytes.
    const size_t pixels = run ? count - 126 : count + 1;
    const size_t needed = run ? 4 : pixels * 4;
    // Both limits are tested before the packet is used: its pixels must fit in what is left of the
    // picture and its data in what is left of the input. at never passes total, so the subtraction
    // cannot wrap.
    if (pixels > total - at || static_cast<size_t>(end - p) < needed) return nullptr;
    // A packet may cross row ends, where the surface can have padding, so it is written in parts.
    // At pixel 198 of a 200 wide picture, 5 pixels become 2 on this row and 3 on the next.
    for (size_t left = pixels; left > 0;) {
      const int y = static_cast<int>(at / width);
      const int x = static_cast<int>(at % width);
      const size_t here = std::min(left, static_cast<size_t>(width - x));
      uint32_t* row = RowOf(*out, y) + x;
      if (run) {
        std::fill_n(row, here, WordAt(p));
      } else {
        for (size_t k = 0; k < here; ++k, p += 4) row[k] = WordAt(p);
      }
      at += here;
      left -= here;
    }
    // A run's one pixel is read again for each part above, so it is stepped over only now.
    if (run) p += 4;
  }
  // Input that stops early is refused here; input with too many pixels was refused in the loop.
  if (at != total) return nullptr;
  return out;
}

// Gives names like "king_heart-200x280.rle". It is meaningful only when cache_ is not empty, and
// the size in the name is the standard one.
std::filesystem::path CardFaces::CacheFile(std::string_view element,
                                           std::string_view extension) const {
  return cache_ / (std::string(element) + "-" + std::to_string(kFaceWidth) + "x" +
                   std::to_string(kFaceHeight) + std::string(extension));
}

// Makes a face from the first source that works: the packed cache file, the PNG, then the deck.
// The bitmap and the packed bytes it returns are the same picture; both are empty when no source
// could give it.
CardFaces::Made CardFaces::Make(std::string_view element, int width, int height) {
  // Only the standard size goes through the cache folder; a larger master is rendered from the
  // deck.
  const bool cached_size = width == kFaceWidth && height == kFaceHeight && !cache_.empty();
  const std::filesystem::path packed_file = cached_size ? CacheFile(element, ".rle") : "";
  if (cached_size) {
    if (std::optional<std::string> bytes = services::ReadWholeFile(packed_file)) {
      if (SurfacePtr face = UnpackPicture(*bytes, width, height)) {
        ++cache_reads_;
        return {std::move(face), std::move(*bytes)};
      }
      LogWarning(kTag, "the card face " + packed_file.string() + " is damaged: made again");
    }
  }
  SurfacePtr face;
  if (cached_size) {
    // A PNG kept by an earlier version.
    const std::filesystem::path png_file = CacheFile(element, ".png");
    if (std::optional<std::string> bytes = services::ReadWholeFile(png_file)) {
      std::optional<services::Picture> picture = services::DecodePicture(
          std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
      if (picture && picture->width == width && picture->height == height) {
        face = NewArgbSurface(width, height);
        for (int y = 0; face && y < height; ++y) {
          uint32_t* row = RowOf(*face, y);
          const uint8_t* in = &picture->rgba[static_cast<size_t>(y) * width * 4];
          for (int x = 0; x < width; ++x, in += 4) {
            // The picture's bytes come as red, green, blue, alpha: 10 20 30 ff in hex becomes the
            // word ff102030.
            row[x] =
                (uint32_t{in[3]} << 24) | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
          }
        }
        if (face) ++cache_reads_;
      } else {
        LogWarning(kTag, "the card face " + png_file.string() + " is damaged: made again");
      }
    }
  }
  if (!face) {
    // Set before the attempt, so a deck that fails to open is neither tried nor logged again for
    // the next face.
    if (!deck_tried_) {
      deck_tried_ = true;
      std::string error;
      deck_ = CardDeck::Open(file_, &error);
      if (!deck_) {
        LogWarning(kTag, "cannot read the card deck " + file_.string() + " (" + error +
                             "): cards use the stand-in drawing");
      }
    }
    if (!deck_) return {};
    face = deck_->Render(element, width, height);
    if (!face) return {};
  }
  std::string packed = PackPicture(*face);
  // The outcome of the write is not looked at: the face in memory is good either way, and a later
  // run can make it again.
  if (cached_size && services::EnsureFolder(cache_)) {
    services::WriteFileAtomically(packed_file, packed);
  }
  return {std::move(face), std::move(packed)};
}

// Gives the unpacked master, from the short list if it is there. The list keeps ownership, so the
// pointer holds only until unpacked_ next changes.
const SDL_Surface* CardFaces::Unpacked(const std::string& element, const Packed& packed) {
  auto it = std::find_if(unpacked_.begin(), unpacked_.end(), [&](const auto& entry) {
    return entry.first == element && entry.second->w == packed.width &&
           entry.second->h == packed.height;
  });
  if (it != unpacked_.end()) {
    // Moves the entry found to the back as the most recent: a, b, c with a hit on a becomes b, c,
    // a.
    std::rotate(it, it + 1, unpacked_.end());
    return unpacked_.back().second.get();
  }
  return KeepUnpacked(element, UnpackPicture(packed.bytes, packed.width, packed.height));
}

const SDL_Surface* CardFaces::KeepUnpacked(const std::string& element, SurfacePtr face) {
  if (!face) return nullptr;
  // Drops an older bitmap of the same element, so a name is in the list at most once.
  std::erase_if(unpacked_, [&](const auto& entry) { return entry.first == element; });
  unpacked_.emplace_back(element, std::move(face));
  // The front is the least recently used, so a fourth face pushes out the first.
  if (unpacked_.size() > kUnpackedKept) unpacked_.erase(unpacked_.begin());
  return unpacked_.back().second.get();
}

// Resamples every answer from one master per element. The master is made again only when it is
// smaller than the request in either direction; an entry of width 0 records a failure and is not
// retried.
SurfacePtr CardFaces::Face(std::string_view element, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto it = packed_.find(element);
  if (it == packed_.end() ||
      (it->second.width > 0 && (it->second.width < width || it->second.height < height))) {
    // One factor for both sides keeps the master's proportions, and it never goes below the
    // standard size. A request for 300 x 300 gives the larger of 1.5 and about 1.07, so the master
    // is 300 x 420.
    const double times = std::max(
        {1.0, static_cast<double>(width) / kFaceWidth, static_cast<double>(height) / kFaceHeight});
    const int w = static_cast<int>(std::ceil(kFaceWidth * times));
    const int h = static_cast<int>(std::ceil(kFaceHeight * times));
    Made made = Make(element, w, h);
    Packed packed;
    if (made.face) packed = {w, h, std::move(made.packed)};
    if (it == packed_.end()) {
      it = packed_.emplace(std::string(element), std::move(packed)).first;
    } else {
      it->second = std::move(packed);
    }
    // Just made: kept unpacked as it is, since it is scaled at once.
    KeepUnpacked(it->first, std::move(made.face));
  }
  if (it->second.width == 0) return nullptr;
  const SDL_Surface* master = Unpacked(it->first, it->second);
  if (!master) return nullptr;
  return Resample(*master, width, height);
}

// Clearing the packed map also forgets recorded failures, so those elements are looked for again
// on the next request.
void CardFaces::Forget() {
  unpacked_.clear();
  // Without a cache folder a face let go would be rendered from the deck again: the packed
  // faces stay.
  if (!cache_.empty()) packed_.clear();
}

size_t CardFaces::bytes_held() const {
  size_t total = 0;
  for (const auto& [element, packed] : packed_) total += packed.bytes.size();
  for (const auto& [element, face] : unpacked_) {
    // Pitch times height counts the row padding too. KeepUnpacked refuses null faces, so face can
    // be read without a test.
    total += static_cast<size_t>(face->pitch) * face->h;
  }
  return total;
}

CardDeck::CardDeck(std::filesystem::path file, std::unique_ptr<Impl> impl)
    : file_(std::move(file)), impl_(std::move(impl)) {}

// Defined here because the unique_ptr needs the complete Impl, which the header only declares.
CardDeck::~CardDeck() = default;

}  // namespace platform::render
