#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/resources.h"
#include "platform/services/web/picture.h"
#include "platform/ui/widget.h"

namespace platform::ui {

enum class SpriteType { kSimple, kSliced, kTiled, kFilled };
enum class FillDirection { kHorizontal, kVertical, kRadial90, kRadial180, kRadial360 };

// A picture from an atlas, named by sprite. A filled sprite shows only `fill_amount` (0..1) of
// itself, in its fill direction (timers, bars). Its natural size comes from the sprite-size
// table (assets/sprites) held by the world's resources.
class Sprite : public Widget {
 public:
  std::string atlas;

  const std::string& sprite_name() const { return sprite_name_; }
  void set_sprite_name(std::string name) {
    if (name == sprite_name_) return;
    sprite_name_ = std::move(name);
    NoteContentChange();
  }

  SpriteType type = SpriteType::kSimple;
  FillDirection fill_direction = FillDirection::kHorizontal;
  bool invert_fill = false;
  float fill_amount() const { return fill_amount_; }
  // Clamped to 0..1.
  void set_fill_amount(float amount);

  // The sprite's size in the sprite-size table (none when the table does not know it).
  std::optional<engine::PictureSize> natural_size() const;
  // Resizes the widget to the sprite's natural size; a sprite missing from the table keeps its
  // size (and is logged once).
  void MakePixelPerfect() override;

 private:
  std::string sprite_name_;
  float fill_amount_ = 1;
};

// A picture of its own (an avatar, a downloaded image): a name or the decoded pixels, and the
// picture's pixel size.
class Texture : public Widget {
 public:
  // A picture resource by name ("Avatar/ava0"); its pixel size from the sprite-size table when
  // it is there.
  void SetPicture(std::string name);
  void SetPicture(std::string name, engine::PictureSize size);
  // Decoded pixels (a download).
  void SetPicture(std::shared_ptr<const services::Picture> picture);
  void ClearPicture();

  // The name of whom the picture shows (an avatar's player): a face painted in its place shows
  // its first letter. Empty: the window takes a name label beside the picture.
  std::string stands_for;

  const std::string& picture_name() const { return picture_name_; }
  const std::shared_ptr<const services::Picture>& pixels() const { return pixels_; }
  engine::PictureSize pixel_size() const { return pixel_size_; }
  bool has_picture() const { return !picture_name_.empty() || pixels_ != nullptr; }

  // Resizes the widget to the picture's pixel size.
  void MakePixelPerfect() override;

 private:
  std::string picture_name_;
  std::shared_ptr<const services::Picture> pixels_;
  engine::PictureSize pixel_size_;
};

// Reads the sprite-size table: lines "name<TAB>width<TAB>height" (blank lines and lines starting
// with '#' skipped) into the picture sizes of `resources`. Bad lines are logged and skipped.
// Returns the number of sizes read.
int LoadSpriteSizes(engine::Resources& resources, std::string_view table);
// Reads assets/sprites (or the file given); false when it cannot be read.
bool LoadSpriteSizeFile(engine::Resources& resources, const std::string& path = {});

}  // namespace platform::ui
