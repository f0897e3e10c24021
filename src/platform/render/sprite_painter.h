#pragma once

#include <string>
#include <string_view>

#include "platform/render/fonts.h"
#include "platform/render/raster.h"

namespace platform::render {

// No art ships with the client, so every sprite is painted from its name. This file is the one
// place that maps names to pictures; real art replaces PaintSprite (or the atlas lookup in front
// of it) and nothing else changes.
//
//   "1_bich" .. "k_co"   card faces: rank and suit, red hearts and diamonds, black spades and clubs
//   "Back"               the card back
//   "Chip1" .. "Chip13"  chips in their value colour
//   "Avatar/ava3"        the player's avatar: a coloured disc with the player's initial
//   a button's sprite    a rounded rectangle with its caption
//   anything else        a rectangle of the sprite's size in a colour of its own (white for a
//                        sprite without a name, so that the widget's colour shows as it is)

struct SpriteFace {
  enum class Kind { kPlain, kCardFace, kCardBack, kChip, kAvatar, kButton };
  Kind kind = Kind::kPlain;
  std::string rank;         // card faces: "A", "2" .. "10", "J", "Q", "K"
  std::string suit_symbol;  // card faces: the suit's symbol (U+2660 and the like)
  bool red = false;         // card faces: hearts and diamonds
  int number = 0;           // chips and avatars: the number in the name
};

// What a sprite name stands for; `on_button` makes any name a button face.
SpriteFace ClassifySprite(std::string_view name, bool on_button = false);

// What to paint: the sprite's name, whether it is the face of a button, a caption (a button's
// text when it has no label of its own, an avatar's initial) and the size in pixels.
struct SpriteArt {
  std::string name;
  bool button = false;
  std::string caption;
  int width = 0;
  int height = 0;
};

// The art at its size, in its natural colours (the widget's colour tints it when drawn).
SurfacePtr PaintSprite(const SpriteArt& art, Fonts& fonts);

// The value colour of chip n (1..13; others wrap round).
Rgba ChipColor(int number);
// A stable colour of its own for a name (avatars, buttons and plain sprites pick from it).
Rgba NameColor(std::string_view name, float saturation, float value);

}  // namespace platform::render
