#pragma once

#include <string>
#include <string_view>

#include "platform/render/fonts.h"
#include "platform/render/raster.h"

namespace platform::render {

// No art ships with the client, so every sprite is painted from its name, in one look: a table
// felt behind everything, dark rounded panels with a gold frame, buttons coloured by their role.
// This file is the one place that maps names to stand-in pictures (the card deck, when one is
// installed, replaces the card faces and the back in front of it). No object name is ever
// printed: a button without a caption of its own shows its face only.
//
//   "1_bich" .. "k_co"     card faces: rank and suit, red hearts and diamonds, black spades and
//   clubs "Back"                 the card back "Bat-Sach" ...         Chan cards: a tall narrow
//   card with its rank and suit mark "xucxac1" .. "xucxac6" a die with its pips "icon_xxCua",
//   "bg_Ga"  a face of the fish-prawn-crab dice: a tile with the face's name "Chip1" .. "Chip13"
//   chips: a disc in the value colour "Avatar/ava3"          the player's avatar: a
//   coloured disc with the player's initial a button's sprite      a rounded button in its role's
//   colour (confirm, cancel, navigation,
//                          money); a game tile ("...game..." on a button) in a colour of its own
//                          with the game's initial
//   "bg-..." backgrounds   full-screen: the felt; bar-shaped: a dark bar; else a rounded panel
//   "bg-black"             the black of a dimming backdrop
//   lobby pictures         gold coins ("xu thuong hang ngay", "iconShop_Tien<n>"), the lucky
//                          wheel, a slot window, a lottery ticket, the reward chest, the
//                          promotion mark, the operators' phone cards, a lock, a clock
//   anything else          a rounded rectangle in a muted colour of its name (white for a sprite
//                          without a name, so that the widget's colour shows as it is)

enum class ButtonRole { kConfirm, kCancel, kNavigation, kMoney };

struct SpriteFace {
  enum class Kind {
    kPlain,
    kCardFace,
    kCardBack,
    kChanCard,
    kDie,
    kDiceFace,
    kChip,
    kAvatar,
    kButton,
    kGameTile,
    kBackground,
    kDim,
    kInput,
    kCheckBox,
    kCheckMark,
    kBadge,
    kTab,    // a tab's face: "tab-on" (number 1) or "tab-off" (0)
    kOutline,  // a card's highlight frame ("vienbai"), open in the middle
    kSignal,  // the connection's strength bars ("vach-song"), filled from the left by the sprite
    kRing,   // a seat's turn ring ("timer"), drawn filled round by the sprite
    kClock,  // the table clock's face ("clock0" .. "clock3")
    kMedal,  // a level medal ("LevelTB<n>", "Level<n>": number n) or the owner's mark (-1)
    kTrack,
    kFill,
    // The lobby's rewards, shop items, phone cards and marks (rank: which one).
    kLobbyArt,
  };
  Kind kind = Kind::kPlain;
  std::string rank;  // cards: "A", "2" .. "10", "J", "Q", "K"; Chan cards: "2" .. "9", "Chi";
                     // medals: "cup" for a ranking's place
  std::string suit_symbol;  // cards: the suit's symbol; Chan cards: the suit's mark
  bool red = false;         // cards: hearts and diamonds; Chan cards: the red suit
  int number = 0;           // chips, dice and avatars: the number in the name
  ButtonRole role = ButtonRole::kNavigation;  // buttons
};

// What a sprite name stands for; `on_button` makes any name a button face (or a game tile).
SpriteFace ClassifySprite(std::string_view name, bool on_button = false);
// Quick tests of ClassifySprite's avatar and game-tile kinds, for every frame.
bool IsAvatarSprite(std::string_view name);
bool IsGameTileSprite(std::string_view name, bool on_button);
// The role of a button, read from its sprite's name.
ButtonRole RoleOf(std::string_view name);

// What to paint: the sprite's name, whether it is the face of a button, a caption (an avatar's
// or a game tile's initial: never an object name), a seed that picks a game tile's colour, and
// the size in pixels.
struct SpriteArt {
  std::string name;
  bool button = false;
  std::string caption;
  int width = 0;
  int height = 0;
  std::string seed = {};
};

// The art at its size, in its natural colours (the widget's colour tints it when drawn).
SurfacePtr PaintSprite(const SpriteArt& art, Fonts& fonts);

// The text painted on a sprite of this name (an avatar's or a tile's initial), empty when none.
std::string ArtText(const SpriteArt& art);

// The value colour of chip n (1..13; others wrap round).
Rgba ChipColor(int number);
// The value a chip's colour stands for ("500M" for chip 1 .. "50K" for chip 13); not painted.
std::string ChipValue(int number);
// The colour of a button role.
Rgba RoleColor(ButtonRole role);
// A stable colour of its own for a name (avatars, tiles and plain sprites pick from it).
Rgba NameColor(std::string_view name, float saturation, float value);

// The felt colour behind everything.
inline constexpr Rgba kFeltColor{14, 62, 40, 255};

}  // namespace platform::render
