/*
 * Holds what sprites and textures show, and loads the table their sizes come from. LoadSpriteSizes
 * parses lines into the resources; a Sprite looks its size up there on each call, while a Texture
 * stores the size when its picture is set. A table loaded later therefore reaches existing
 * sprites, but a texture only at its next SetPicture. A texture holds a name or pixels, not both,
 * and each picture setter ends with NoteContentChange.
 */
#include "platform/ui/sprite.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "source_root.h"

namespace platform::ui {
namespace {
constexpr std::string_view kTag = "ui";
}

void Sprite::set_fill_amount(float amount) { fill_amount_ = std::clamp(amount, 0.0f, 1.0f); }

std::optional<engine::PictureSize> Sprite::natural_size() const {
  return world().resources().FindPictureSize(sprite_name_);
}

void Sprite::MakePixelPerfect() {
  auto size = natural_size();
  if (!size) {
    // The key carries the sprite name, so each missing sprite has its own.
    LogOnce(LogLevel::kWarning, kTag, "sprite:" + sprite_name_,
            "sprite '" + sprite_name_ + "' is not in the sprite-size table");
    return;
  }
  SetDimensions(size->width, size->height);
}

void Texture::SetPicture(std::string name) {
  // Looked up before the name is moved from.
  auto size = world().resources().FindPictureSize(name);
  SetPicture(std::move(name), size.value_or(engine::PictureSize{}));
}

void Texture::SetPicture(std::string name, engine::PictureSize size) {
  picture_name_ = std::move(name);
  pixels_.reset();
  pixel_size_ = size;
  NoteContentChange();
}

void Texture::SetPicture(std::shared_ptr<const services::Picture> picture) {
  picture_name_.clear();
  // Reads the size before the move below empties the pointer; a null picture resets it.
  pixel_size_ =
      picture ? engine::PictureSize{picture->width, picture->height} : engine::PictureSize{};
  pixels_ = std::move(picture);
  NoteContentChange();
}

void Texture::ClearPicture() {
  picture_name_.clear();
  pixels_.reset();
  pixel_size_ = {};
  NoteContentChange();
}

void Texture::MakePixelPerfect() {
  // Without a positive width and height the widget keeps its dimensions.
  if (pixel_size_.width > 0 && pixel_size_.height > 0) {
    SetDimensions(pixel_size_.width, pixel_size_.height);
  }
}

int LoadSpriteSizes(engine::Resources& resources, std::string_view table) {
  int count = 0;
  int line_number = 0;
  size_t pos = 0;
  while (pos < table.size()) {
    size_t end = table.find('\n', pos);
    // Lets the last line do without a line break.
    if (end == std::string_view::npos) end = table.size();
    std::string_view line = table.substr(pos, end - pos);
    pos = end + 1;
    ++line_number;
    // For CRLF files: a trailing '\r' would make the height fail the check that the whole field
    // was read.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    size_t t1 = line.find('\t');
    // Passes npos on, since npos + 1 would wrap to 0 and restart the search at the front.
    size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    int w = 0;
    int h = 0;
    bool ok = t1 != std::string_view::npos && t2 != std::string_view::npos && t1 > 0;
    if (ok) {
      std::string_view ws = line.substr(t1 + 1, t2 - t1 - 1);
      std::string_view hs = line.substr(t2 + 1);
      auto r1 = std::from_chars(ws.data(), ws.data() + ws.size(), w);
      auto r2 = std::from_chars(hs.data(), hs.data() + hs.size(), h);
      // from_chars stops at the first character that doesn't fit, so each field must be read to
      // its end: "64px" or a fourth column is rejected.
      ok = r1.ec == std::errc() && r1.ptr == ws.data() + ws.size() && r2.ec == std::errc() &&
           r2.ptr == hs.data() + hs.size() && w > 0 && h > 0;
    }
    if (!ok) {
      LogWarning(kTag, "sprite table line " + std::to_string(line_number) +
                           " is not \"name<TAB>width<TAB>height\"");
      continue;
    }
    resources.SetPictureSize(std::string(line.substr(0, t1)), {w, h});
    ++count;
  }
  return count;
}

bool LoadSpriteSizeFile(engine::Resources& resources, const std::string& path) {
  std::filesystem::path file =
      path.empty() ? std::filesystem::path(CASINO_SOURCE_ROOT) / "assets" / "sprites"
                   : std::filesystem::path(path);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError(kTag, "cannot read the sprite-size table " + file.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Bad lines don't affect the result, which is false only if the file can't be opened.
  LoadSpriteSizes(resources, text.str());
  return true;
}

}  // namespace platform::ui
