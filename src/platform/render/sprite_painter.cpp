#include "platform/render/sprite_painter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::render {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The number after `prefix` when the rest of the name is all digits.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view digits = name.substr(prefix.size());
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

uint32_t Fnv1a(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

Rgba Hsv(float h, float s, float v, uint8_t a = 255) {
  h = std::fmod(h, 360.0f);
  float c = v * s;
  float x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1));
  float m = v - c;
  float r = 0, g = 0, b = 0;
  if (h < 60) {
    r = c, g = x;
  } else if (h < 120) {
    r = x, g = c;
  } else if (h < 180) {
    g = c, b = x;
  } else if (h < 240) {
    g = x, b = c;
  } else if (h < 300) {
    r = x, b = c;
  } else {
    r = c, b = x;
  }
  auto to8 = [](float f) { return static_cast<uint8_t>(std::clamp(f * 255 + 0.5f, 0.0f, 255.0f)); };
  return {to8(r + m), to8(g + m), to8(b + m), a};
}

Rgba Shade(Rgba c, float k) {
  auto f = [k](uint8_t v) {
    return static_cast<uint8_t>(std::clamp(static_cast<float>(v) * k, 0.0f, 255.0f));
  };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

bool Contains(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

float Radius(float w, float h, float share, float cap) {
  return std::min(std::min(w, h) * share, cap);
}

// A card's paper with its outline, filling the surface.
void PaintPaper(SDL_Surface* s, float radius, Rgba paper, float edge, Rgba edge_color) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  FillRoundedRect(s, 0, 0, w, h, radius, paper);
  StrokeRoundedRect(s, 0, 0, w, h, radius, edge, edge_color);
}

void PaintCardFace(SDL_Surface* s, Fonts& fonts, const SpriteFace& face) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  PaintPaper(s, std::min(w, h) * 0.08f, {250, 250, 247, 255}, std::max(1.0f, w / 60),
             {120, 120, 120, 255});
  Rgba ink = face.red ? Rgba{200, 30, 40, 255} : Rgba{25, 25, 30, 255};
  int corner = std::max(6, static_cast<int>(h * 0.2f));
  float cx = w * 0.17f + (face.rank == "10" ? w * 0.03f : 0);
  DrawTextCentered(s, fonts, face.rank, corner, kTextBold, ink, cx, h * 0.12f, w * 0.3f);
  DrawTextCentered(s, fonts, face.suit_symbol, corner * 4 / 5, kTextRegular, ink, w * 0.17f,
                   h * 0.28f);
  DrawTextCentered(s, fonts, face.rank, corner, kTextBold, ink, w - cx, h * 0.88f, w * 0.3f);
  if (face.rank == "J" || face.rank == "Q" || face.rank == "K") {
    FillRoundedRect(s, w * 0.3f, h * 0.25f, w * 0.4f, h * 0.5f, w * 0.05f,
                    face.red ? Rgba{250, 225, 225, 255} : Rgba{225, 228, 240, 255});
    DrawTextCentered(s, fonts, face.rank, static_cast<int>(h * 0.3f), kTextBold, ink, w / 2,
                     h * 0.43f);
    DrawTextCentered(s, fonts, face.suit_symbol, static_cast<int>(h * 0.16f), kTextRegular, ink,
                     w / 2, h * 0.64f);
  } else {
    DrawTextCentered(s, fonts, face.suit_symbol, static_cast<int>(h * 0.48f), kTextRegular, ink,
                     w / 2, h / 2);
  }
}

void PaintCardBack(SDL_Surface* s) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float radius = std::min(w, h) * 0.08f;
  FillRoundedRect(s, 0, 0, w, h, radius, {245, 245, 245, 255});
  float inset = std::max(2.0f, w * 0.07f);
  FillRoundedRect(s, inset, inset, w - 2 * inset, h - 2 * inset, radius * 0.6f, {150, 30, 40, 255});
  HatchRoundedRect(s, inset, inset, w - 2 * inset, h - 2 * inset, radius * 0.6f,
                   std::max(4.0f, w / 10), {200, 80, 80, 255});
  StrokeRoundedRect(s, 0, 0, w, h, radius, std::max(1.0f, w / 60), {120, 120, 120, 255});
}

// A long Chan card: cream paper, the rank large at the top, the suit mark under it, and the
// rank again upside down at the foot.
void PaintChanCard(SDL_Surface* s, Fonts& fonts, const SpriteFace& face) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float radius = std::min(w, h) * 0.12f;
  PaintPaper(s, radius, {244, 236, 208, 255}, std::max(1.0f, w / 30), {120, 100, 70, 255});
  Rgba ink = face.red ? Rgba{190, 30, 30, 255} : Rgba{30, 30, 35, 255};
  float inset = std::max(2.0f, w * 0.1f);
  StrokeRoundedRect(s, inset, inset, w - 2 * inset, h - 2 * inset, radius * 0.6f,
                    std::max(1.0f, w / 40), Rgba{ink.r, ink.g, ink.b, 120});
  int rank_px = std::max(6, static_cast<int>(std::min(w * 0.6f, h * 0.2f)));
  DrawTextCentered(s, fonts, face.rank, rank_px, kTextBold, ink, w / 2, h * 0.17f, w * 0.8f);
  int suit_px = std::max(6, static_cast<int>(std::min(w * 0.42f, h * 0.14f)));
  DrawTextCentered(s, fonts, face.suit_symbol, suit_px, kTextBold, ink, w / 2, h * 0.42f, w * 0.8f);
  FillDisc(s, w / 2, h * 0.64f, std::min(w * 0.18f, h * 0.05f), ink);
  DrawTextCentered(s, fonts, face.rank, rank_px * 3 / 4, kTextBold, ink, w / 2, h * 0.86f,
                   w * 0.8f);
}

// A white die with rounded corners and its pips (the one and the four in red).
// A die's body: a white rounded square centred in the surface; returns its left, top and side.
std::array<float, 3> PaintDieBody(SDL_Surface* s) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float side = std::min(w, h);
  float x0 = (w - side) / 2;
  float y0 = (h - side) / 2;
  float radius = side * 0.18f;
  FillRoundedRectVertical(s, x0, y0, side, side, radius, {255, 255, 252, 255},
                          {220, 220, 214, 255});
  StrokeRoundedRect(s, x0, y0, side, side, radius, std::max(1.0f, side / 40), {90, 90, 90, 255});
  return {x0, y0, side};
}

void PaintDie(SDL_Surface* s, int number) {
  auto [x0, y0, side] = PaintDieBody(s);
  Rgba pip = (number == 1 || number == 4) ? Rgba{200, 25, 35, 255} : Rgba{25, 25, 30, 255};
  float r = side * (number == 1 ? 0.13f : 0.085f);
  // The pips of each face on a 3 x 3 grid, row by row from the top left (bit 0).
  static constexpr std::array<uint16_t, 6> kPips = {0x010, 0x101, 0x111, 0x145, 0x155, 0x16d};
  const uint16_t pips = kPips[static_cast<size_t>(std::clamp(number, 1, 6) - 1)];
  for (int cell = 0; cell < 9; ++cell) {
    if (!(pips & (1u << cell))) continue;
    float u = 0.27f + 0.23f * static_cast<float>(cell % 3);
    float v = 0.27f + 0.23f * static_cast<float>(cell / 3);
    FillDisc(s, x0 + side * u, y0 + side * v, r, pip);
  }
}

// A face of the fish-prawn-crab dice: a die-like tile with a disc in the face's colour and its
// name.
void PaintDiceFace(SDL_Surface* s, Fonts& fonts, const SpriteFace& face) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float side = PaintDieBody(s)[2];
  Rgba disc = NameColor(face.rank, 0.65f, 0.8f);
  FillDisc(s, w / 2, h / 2, side * 0.36f, disc);
  DrawTextCentered(s, fonts, face.suit_symbol, std::max(6, static_cast<int>(side * 0.26f)),
                   kTextBold, {255, 255, 255, 255}, w / 2, h / 2, side * 0.7f);
}

void PaintChip(SDL_Surface* s, Fonts& /*fonts*/, int number) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float r = std::min(w, h) / 2;
  float cx = w / 2;
  float cy = h / 2;
  Rgba base = ChipColor(number);
  FillDisc(s, cx, cy, r, base);
  // The edge spots of a casino chip.
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * 3.14159265f / 4;
    FillRoundedRect(s, cx + std::cos(a) * r * 0.8f - r * 0.11f,
                    cy + std::sin(a) * r * 0.8f - r * 0.11f, r * 0.22f, r * 0.22f, r * 0.05f,
                    {245, 245, 245, 255});
  }
  FillDisc(s, cx, cy, r * 0.58f, Shade(base, 1.15f));
  StrokeCircle(s, cx, cy, r * 0.58f, std::max(1.0f, r * 0.06f), {245, 245, 245, 230});
  StrokeCircle(s, cx, cy, r, std::max(1.0f, r * 0.04f), Shade(base, 0.6f));
  // No amount on its face: the tables fly the same chip for every pay-out, so a printed value
  // would say an amount it does not stand for.
}

void PaintAvatar(SDL_Surface* s, Fonts& fonts, const SpriteArt& art, int number) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float r = std::min(w, h) / 2;
  Rgba disc = Hsv(static_cast<float>((number * 47 + 200) % 360), 0.55f, 0.75f);
  FillDisc(s, w / 2, h / 2, r, disc);
  StrokeCircle(s, w / 2, h / 2, r, std::max(1.0f, r * 0.06f), {250, 250, 250, 255});
  if (!art.caption.empty()) {
    DrawTextCentered(s, fonts, art.caption, static_cast<int>(r * 1.1f), kTextBold,
                     {255, 255, 255, 255}, w / 2, h / 2);
  } else {
    // A head and shoulders when the initial is not known.
    FillDisc(s, w / 2, h * 0.4f, r * 0.3f, {255, 255, 255, 220});
    FillRoundedRect(s, w / 2 - r * 0.55f, h * 0.62f, r * 1.1f, r * 0.6f, r * 0.3f,
                    {255, 255, 255, 220});
  }
}

// A glossy rounded button: a lighter top, a darker foot, a darker frame.
void PaintGlossy(SDL_Surface* s, Rgba base, float radius) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  FillRoundedRect(s, 0, 0, w, h, radius, Shade(base, 0.55f));
  float b = std::max(1.5f, h / 28);
  FillRoundedRectVertical(s, b, b, w - 2 * b, h - 2 * b, std::max(0.0f, radius - b),
                          Shade(base, 1.25f), Shade(base, 0.85f));
  FillRoundedRect(s, b * 2, b * 1.5f, w - 4 * b, std::max(1.0f, h * 0.08f),
                  std::max(0.0f, radius - 2 * b), {255, 255, 255, 60});
}

// A highlight frame round a card: a gold edge and nothing inside.
void PaintOutline(SDL_Surface* s) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  StrokeRoundedRect(s, 0, 0, w, h, Radius(w, h, 0.1f, 10), std::max(2.0f, std::min(w, h) / 20),
                    {250, 210, 90, 255});
}

// Four rising bars of the connection's strength.
void PaintSignal(SDL_Surface* s) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  const float gap = std::max(1.0f, w / 16);
  const float bar = (w - 3 * gap) / 4;
  for (int i = 0; i < 4; ++i) {
    const float bar_h = h * (0.35f + 0.65f * static_cast<float>(i) / 3);
    FillRoundedRect(s, static_cast<float>(i) * (bar + gap), h - bar_h, bar, bar_h,
                    std::min(bar, bar_h) * 0.25f, {90, 220, 110, 255});
  }
}

// The turn ring: a green band round an open middle, so the avatar shows through.
void PaintRing(SDL_Surface* s) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float r = std::min(w, h) / 2;
  const float band = std::max(2.0f, r * 0.12f);
  StrokeCircle(s, w / 2, h / 2, r - band / 2, band, {70, 210, 100, 255});
  StrokeCircle(s, w / 2, h / 2, r - band, std::max(1.0f, band / 4), {20, 90, 40, 255});
}

// The table clock: a dark face with a gold rim, its seconds drawn over it in white, and a tick
// mark on the rim that moves with the frame number.
void PaintClock(SDL_Surface* s, int frame) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float r = std::min(w, h) / 2;
  FillDisc(s, w / 2, h / 2, r, {206, 168, 84, 255});
  FillDisc(s, w / 2, h / 2, r * 0.86f, {18, 28, 44, 255});
  const float a = static_cast<float>(frame) * 3.14159265f / 2 - 3.14159265f / 2;
  FillDisc(s, w / 2 + std::cos(a) * r * 0.72f, h / 2 + std::sin(a) * r * 0.72f,
           std::max(1.5f, r * 0.09f), {230, 80, 60, 255});
}

// A tab: the chosen one glows gold, the others are dark with a thin gold edge.
void PaintTab(SDL_Surface* s, bool on) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  const float radius = Radius(w, h, 0.3f, 16);
  if (on) {
    PaintGlossy(s, {214, 160, 50, 255}, radius);
    return;
  }
  FillRoundedRect(s, 0, 0, w, h, radius, {14, 22, 32, 230});
  StrokeRoundedRect(s, 0, 0, w, h, radius, std::max(1.0f, h / 30), {170, 140, 70, 255});
}

void PaintButton(SDL_Surface* s, const SpriteFace& face) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  PaintGlossy(s, RoleColor(face.role), Radius(w, h, 0.3f, 18));
}

void PaintGameTile(SDL_Surface* s, Fonts& fonts, const SpriteArt& art) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  static constexpr std::array<Rgba, 12> kTiles = {{
      {196, 58, 58, 255},   // red
      {40, 128, 196, 255},  // blue
      {46, 150, 90, 255},   // green
      {214, 140, 30, 255},  // amber
      {140, 70, 180, 255},  // violet
      {26, 150, 150, 255},  // teal
      {200, 80, 140, 255},  // rose
      {110, 120, 40, 255},  // olive
      {70, 80, 190, 255},   // indigo
      {226, 100, 40, 255},  // orange
      {150, 60, 70, 255},   // wine
      {60, 140, 200, 255},  // sky
  }};
  Rgba base = kTiles[Fnv1a(art.seed.empty() ? art.name : art.seed) % kTiles.size()];
  float radius = Radius(w, h, 0.14f, 28);
  PaintGlossy(s, base, radius);
  StrokeRoundedRect(s, 0, 0, w, h, radius, std::max(1.5f, w / 90), {226, 190, 100, 255});
  // The big initial only on a tile tall enough to hold it above its caption; a strip's flat tile
  // shows its caption alone.
  if (!art.caption.empty() && h >= w * 0.75f) {
    DrawTextCentered(s, fonts, art.caption, std::max(6, static_cast<int>(h * 0.42f)), kTextBold,
                     {255, 255, 255, 235}, w / 2, h * 0.42f, w * 0.8f);
  }
}

// Full-screen backgrounds are the felt, bar-shaped ones a dark bar with a gold edge, the rest
// rounded panels with a gold frame.
// A gold medal: the level or place in it, a star for the table's owner, plain for level 0.
void PaintMedal(SDL_Surface* s, Fonts& fonts, int number, bool cup) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float r = std::min(w, h) / 2;
  // A cup's medal takes its place's metal: gold, silver, bronze.
  const Rgba gold = !cup || number == 1 ? Rgba{222, 176, 62, 255}
                    : number == 2       ? Rgba{190, 196, 204, 255}
                                        : Rgba{196, 124, 70, 255};
  FillDisc(s, w / 2, h / 2, r, Shade(gold, 0.7f));
  FillDisc(s, w / 2, h / 2, r * 0.84f, gold);
  StrokeCircle(s, w / 2, h / 2, r * 0.84f, std::max(1.0f, r * 0.06f), Shade(gold, 1.3f));
  std::string text = number < 0 ? "\u2605" : number > 0 ? std::to_string(number) : "";
  if (!text.empty() && r >= 6) {
    DrawTextCentered(s, fonts, text, static_cast<int>(r * (number < 0 ? 1.1f : 0.9f)), kTextBold,
                     {70, 40, 10, 255}, w / 2, h / 2, r * 1.5f);
  }
}

// A popup's frame ("bg-popup") is always a framed, opaque panel, whatever its size: a large one
// painted as the felt would not stand out from the scene, and a see-through one lets the labels
// of the screen below show through its own text.
void PaintBackground(SDL_Surface* s, bool popup_frame) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  if (!popup_frame && w >= 900 && h >= 500) {
    FillRadial(s, {26, 104, 66, 255}, {8, 40, 26, 255});
    return;
  }
  Rgba gold{206, 168, 84, 255};
  if (w >= h * 5) {
    FillRoundedRectVertical(s, 0, 0, w, h, 0, {24, 34, 46, 240}, {12, 18, 26, 240});
    float line = std::max(1.0f, h / 40);
    FillRoundedRect(s, 0, 0, w, line, 0, gold);
    FillRoundedRect(s, 0, h - line, w, line, 0, gold);
    return;
  }
  float radius = Radius(w, h, 0.08f, 18);
  const uint8_t alpha = popup_frame ? 255 : 242;
  FillRoundedRectVertical(s, 0, 0, w, h, radius, {30, 42, 56, alpha}, {16, 24, 34, alpha});
  StrokeRoundedRect(s, 0, 0, w, h, radius, std::max(1.5f, std::min(w, h) / 120), gold);
}

void PaintPlain(SDL_Surface* s, std::string_view name) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  if (name.empty()) {
    FillRoundedRect(s, 0, 0, w, h, 0, {255, 255, 255, 255});
    return;
  }
  Rgba fill = NameColor(name, 0.3f, 0.45f);
  float radius = Radius(w, h, 0.2f, 10);
  FillRoundedRect(s, 0, 0, w, h, radius, fill);
  if (w >= 6 && h >= 6) {
    StrokeRoundedRect(s, 0, 0, w, h, radius, std::clamp(std::min(w, h) / 60, 1.0f, 3.0f),
                      Shade(fill, 1.6f));
  }
}

void PaintSmall(SDL_Surface* s, Fonts& fonts, SpriteFace::Kind kind) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float r = std::min(w, h) / 2;
  switch (kind) {
    case SpriteFace::Kind::kDim:
      FillRoundedRect(s, 0, 0, w, h, 0, {0, 0, 0, 255});
      break;
    case SpriteFace::Kind::kInput:
      FillRoundedRect(s, 0, 0, w, h, Radius(w, h, 0.25f, 12), {8, 12, 18, 235});
      StrokeRoundedRect(s, 0, 0, w, h, Radius(w, h, 0.25f, 12), std::max(1.0f, h / 30),
                        {130, 150, 170, 255});
      break;
    case SpriteFace::Kind::kCheckBox:
      FillRoundedRect(s, 0, 0, w, h, Radius(w, h, 0.2f, 8), {8, 12, 18, 235});
      StrokeRoundedRect(s, 0, 0, w, h, Radius(w, h, 0.2f, 8), std::max(1.5f, h / 16),
                        {206, 168, 84, 255});
      break;
    case SpriteFace::Kind::kCheckMark:
      DrawTextCentered(s, fonts, "\u2714", static_cast<int>(h * 0.9f), kTextBold,
                       {90, 220, 120, 255}, w / 2, h / 2);
      break;
    case SpriteFace::Kind::kBadge:
      FillDisc(s, w / 2, h / 2, r, {215, 40, 40, 255});
      StrokeCircle(s, w / 2, h / 2, r, std::max(1.0f, r * 0.12f), {255, 255, 255, 255});
      break;
    case SpriteFace::Kind::kTrack:
      FillRoundedRect(s, 0, 0, w, h, std::min(w, h) / 2, {6, 10, 14, 220});
      break;
    case SpriteFace::Kind::kFill:
      FillRoundedRectVertical(s, 0, 0, w, h, std::min(w, h) / 2, {120, 230, 120, 255},
                              {40, 150, 60, 255});
      break;
    default:
      break;
  }
}

// The rank and the mark of a Chan card name ("Bat-Sach", "ChiChi-VanVuong", "9-Sach").
bool ParseChanCard(std::string_view name, SpriteFace& face) {
  size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 >= name.size()) return false;
  std::string_view rank = name.substr(0, dash);
  std::string_view suit = name.substr(dash + 1);
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kRanks = {{
      {"ChiChi", "Chi"},
      {"Nhi", "2"},
      {"Tam", "3"},
      {"Tu", "4"},
      {"Ngu", "5"},
      {"Luc", "6"},
      {"That", "7"},
      {"Bat", "8"},
      {"Cuu", "9"},
  }};
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kMarks = {{
      {"VanVuong", "V\u1ea1n"},
      {"VanCheo", "V\u0103n"},
      {"Sach", "S\u00e1ch"},
      {"Khong", "Kh\u00f4ng"},
  }};
  auto rank_it =
      std::find_if(kRanks.begin(), kRanks.end(), [&](const auto& e) { return e.first == rank; });
  auto mark_it =
      std::find_if(kMarks.begin(), kMarks.end(), [&](const auto& e) { return e.first == suit; });
  if (rank_it == kRanks.end() || mark_it == kMarks.end()) return false;
  face.kind = SpriteFace::Kind::kChanCard;
  face.rank = std::string(rank_it->second);
  face.suit_symbol = std::string(mark_it->second);
  // Red ink: Chi chi of any suit, and Bat or Cuu of VanVuong or Sach; every other card is black.
  face.red = rank == "ChiChi" ||
             ((rank == "Bat" || rank == "Cuu") && (suit == "VanVuong" || suit == "Sach"));
  return true;
}

// The fish-prawn-crab face names and the words shown.
bool ParseDiceFace(std::string_view face_name, SpriteFace& face) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kFaces = {{
      {"Bau", "B\u1ea7u"},
      {"Cua", "Cua"},
      {"Tom", "T\u00f4m"},
      {"Ca", "C\u00e1"},
      {"Ga", "G\u00e0"},
      {"Huou", "H\u01b0\u01a1u"},
  }};
  auto it = std::find_if(kFaces.begin(), kFaces.end(),
                         [&](const auto& e) { return e.first == face_name; });
  if (it == kFaces.end()) return false;
  face.kind = SpriteFace::Kind::kDiceFace;
  face.rank = std::string(it->first);
  face.suit_symbol = std::string(it->second);
  return true;
}


// --- The card tables' art: the felt, markers, plates and the effects' pieces ---

// A polygon (points in 0..1 of the surface, y down), blended over the surface with 4 x 4
// samples per pixel.
void FillPolygon(SDL_Surface* s, std::initializer_list<std::array<float, 2>> unit, Rgba color,
                 float scale = 1) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  std::vector<std::array<float, 2>> pts;
  for (auto p : unit) {
    pts.push_back({(0.5f + (p[0] - 0.5f) * scale) * w, (0.5f + (p[1] - 0.5f) * scale) * h});
  }
  auto inside = [&pts](float x, float y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const auto& a = pts[i];
      const auto& b = pts[j];
      if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) {
        in = !in;
      }
    }
    return in;
  };
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      int hits = 0;
      for (int k = 0; k < 16; ++k) {
        hits += inside(static_cast<float>(x) + (static_cast<float>(k % 4) + 0.5f) / 4,
                       static_cast<float>(y) + (static_cast<float>(k / 4) + 0.5f) / 4);
      }
      if (hits == 0) continue;
      const float a = static_cast<float>(color.a) / 255 * static_cast<float>(hits) / 16;
      const uint32_t d = row[x];
      const float da = static_cast<float>((d >> 24) & 0xff) / 255;
      const float oa = a + da * (1 - a);
      auto mix = [&](int shift, uint8_t c) {
        const float dc = static_cast<float>((d >> shift) & 0xff);
        return static_cast<uint32_t>(
            std::lround((static_cast<float>(c) * a + dc * da * (1 - a)) / std::max(oa, 1e-6f)));
      };
      row[x] = (static_cast<uint32_t>(std::lround(oa * 255)) << 24) | (mix(16, color.r) << 16) |
               (mix(8, color.g) << 8) | mix(0, color.b);
    }
  }
  SDL_UnlockSurface(s);
}

// An arrow pointing down (turned by its object where it points elsewhere), gold on a dark edge.
void PaintArrow(SDL_Surface* s, bool left) {
  std::initializer_list<std::array<float, 2>> down = {{0.36f, 0.04f}, {0.64f, 0.04f}, {0.64f, 0.48f},
                                                      {0.92f, 0.48f}, {0.5f, 0.96f},  {0.08f, 0.48f},
                                                      {0.36f, 0.48f}};
  std::initializer_list<std::array<float, 2>> west = {{0.96f, 0.36f}, {0.96f, 0.64f}, {0.52f, 0.64f},
                                                      {0.52f, 0.92f}, {0.04f, 0.5f},  {0.52f, 0.08f},
                                                      {0.52f, 0.36f}};
  FillPolygon(s, left ? west : down, {70, 40, 10, 255});
  FillPolygon(s, left ? west : down, {250, 205, 70, 255}, 0.8f);
}

// Half of the table: a dark wooden surround, a gold-lined rim and green felt, the two halves
// ("bg-ban" left, or "bg-ban-dealer" at the tables with a dealer, and "bg-ban-phai" right)
// meeting in one oval table.
void PaintTableHalf(SDL_Surface* s, bool right) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  const float x0 = right ? -w : 0;  // the whole table is two halves wide
  FillRoundedRectVertical(s, 0, 0, w, h, 0, {44, 30, 22, 255}, {22, 15, 11, 255});
  const float m = h * 0.03f;
  FillRoundedRectVertical(s, x0 + m, m, 2 * w - 2 * m, h - 2 * m, (h - 2 * m) * 0.42f,
                          {120, 72, 36, 255}, {72, 42, 20, 255});
  const float rim = h * 0.045f;
  const float fx = x0 + m + rim;
  const float fy = m + rim;
  const float fw = 2 * w - 2 * (m + rim);
  const float fh = h - 2 * (m + rim);
  FillRoundedRectVertical(s, fx, fy, fw, fh, fh * 0.4f, {32, 118, 74, 255}, {14, 70, 44, 255});
  StrokeRoundedRect(s, fx, fy, fw, fh, fh * 0.4f, std::max(1.5f, h / 240), {206, 168, 84, 255});
  const float in = h * 0.05f;
  StrokeRoundedRect(s, fx + in, fy + in, fw - 2 * in, fh - 2 * in, (fh - 2 * in) * 0.38f,
                    std::max(1.0f, h / 360), {60, 150, 100, 255});
}

// A round marker with a mark in it (the first to show melds: "1").
void PaintMarker(SDL_Surface* s, Fonts& fonts, std::string_view mark, Rgba disc) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  const float r = std::min(w, h) / 2;
  FillDisc(s, w / 2, h / 2, r, Shade(disc, 0.6f));
  FillDisc(s, w / 2, h / 2, r * 0.84f, disc);
  StrokeCircle(s, w / 2, h / 2, r * 0.84f, std::max(1.0f, r * 0.08f), {255, 255, 255, 230});
  DrawTextCentered(s, fonts, mark, static_cast<int>(r * 1.05f), kTextBold, {255, 255, 255, 255},
                   w / 2, h / 2, r * 1.5f);
}

// The lobby's padlock (below), shut or open.
void PaintLock(SDL_Surface* s, bool closed);

// A plate behind a label: a gold one (dark text on it) or a dark one (light text).
void PaintPlate(SDL_Surface* s, Rgba top, Rgba bottom, Rgba edge) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  const float radius = std::min(w, h) * 0.45f;
  FillRoundedRectVertical(s, 0, 0, w, h, radius, top, bottom);
  StrokeRoundedRect(s, 0, 0, w, h, radius, std::max(1.0f, h / 18), edge);
}

// A stamp across an avatar ("bo-luot": the seat passed) or a badge: a pill with its word.
void PaintStamp(SDL_Surface* s, Fonts& fonts, std::string_view word, Rgba fill, Rgba edge) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  PaintPlate(s, fill, Shade(fill, 0.75f), edge);
  DrawTextCentered(s, fonts, word, static_cast<int>(h * 0.55f), kTextBold, {255, 255, 255, 255},
                   w / 2, h / 2, w * 0.85f);
}

// The three-chi shot: a pistol pointing up, its muzzle flash (frames 1..3) and the bullet hole.
void PaintGun(SDL_Surface* s) {
  const Rgba steel{58, 62, 70, 255};
  FillPolygon(s, {{0.42f, 0.02f}, {0.58f, 0.02f}, {0.58f, 0.5f}, {0.42f, 0.5f}}, steel);
  FillPolygon(s, {{0.3f, 0.42f}, {0.7f, 0.42f}, {0.7f, 0.62f}, {0.3f, 0.62f}}, Shade(steel, 1.3f));
  FillPolygon(s, {{0.45f, 0.58f}, {0.72f, 0.6f}, {0.8f, 0.96f}, {0.52f, 0.98f}},
              {110, 70, 40, 255});
}

void PaintFlash(SDL_Surface* s, int frame) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  const float r = std::min(w, h) / 2 * (0.6f + 0.2f * static_cast<float>(std::clamp(frame, 1, 3)));
  FillPolygon(s,
              {{0.5f, 0.0f}, {0.6f, 0.38f}, {1.0f, 0.5f}, {0.6f, 0.62f}, {0.5f, 1.0f},
               {0.4f, 0.62f}, {0.0f, 0.5f}, {0.4f, 0.38f}},
              {255, 170, 40, 230}, r * 2 / std::min(w, h));
  FillDisc(s, w / 2, h / 2, r * 0.45f, {255, 240, 150, 255});
}

void PaintBulletHole(SDL_Surface* s) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  const float r = std::min(w, h) / 2;
  FillDisc(s, w / 2, h / 2, r * 0.7f, {40, 36, 32, 140});
  StrokeCircle(s, w / 2, h / 2, r * 0.5f, std::max(1.0f, r * 0.08f), {200, 200, 200, 180});
  FillDisc(s, w / 2, h / 2, r * 0.32f, {10, 10, 10, 255});
}

// A thrown item or a small mark: a glyph on a light disc.
void PaintGlyphDisc(SDL_Surface* s, Fonts& fonts, std::string_view glyph, Rgba ink, Rgba disc) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  const float r = std::min(w, h) / 2;
  FillDisc(s, w / 2, h / 2, r, Shade(disc, 0.7f));
  FillDisc(s, w / 2, h / 2, r * 0.9f, disc);
  DrawTextCentered(s, fonts, glyph, static_cast<int>(r * 1.3f), kTextBold, ink, w / 2, h / 2,
                   r * 1.6f);
}

// An emoticon frame ("<name><n>", the chat's animated faces): a round yellow face whose mood
// follows the name, nodding with the frame number.
bool PaintEmoticon(SDL_Surface* s, Fonts& fonts, std::string_view name) {
  static constexpr std::array<std::string_view, 24> kNames = {
      "aothuat", "chem",  "loanxa",  "dauhang", "hamom",      "hoangso",   "khoc",
      "rungrung", "kinhhai", "like", "longlanh", "maulua",    "ngatxiu",   "nghap",
      "nhodai",  "non",   "quy",     "sao",     "thaphuong",  "thenthung", "toatmohoi",
      "traitim", "tucgian", "cuoihipmat"};
  const size_t digits = name.find_first_of("0123456789");
  if (digits == std::string_view::npos || !NumberAfter(name, name.substr(0, digits))) return false;
  const std::string_view mood = name.substr(0, digits);
  if (std::find(kNames.begin(), kNames.end(), mood) == kNames.end()) return false;
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  const float r = std::min(w, h) / 2 * 0.92f;
  const float dy = (*NumberAfter(name, mood) % 2) * r * 0.06f;
  const bool angry = mood == "chem" || mood == "maulua" || mood == "tucgian" || mood == "quy";
  const Rgba face = angry ? Rgba{236, 96, 60, 255} : Rgba{250, 206, 60, 255};
  const Rgba ink{70, 40, 10, 255};
  FillDisc(s, w / 2, h / 2 + dy, r, Shade(face, 0.75f));
  FillDisc(s, w / 2, h / 2 + dy, r * 0.9f, face);
  if (mood == "traitim" || mood == "longlanh" || mood == "sao") {
    const std::string_view eye = mood == "traitim" ? "\u2665" : "\u2605";
    const Rgba eye_ink = mood == "traitim" ? Rgba{220, 30, 50, 255} : Rgba{255, 255, 255, 255};
    for (float side : {-1.0f, 1.0f}) {
      DrawTextCentered(s, fonts, eye, static_cast<int>(r * 0.55f), kTextBold, eye_ink,
                       w / 2 + side * r * 0.35f, h / 2 - r * 0.2f + dy);
    }
  } else {
    FillDisc(s, w / 2 - r * 0.33f, h / 2 - r * 0.2f + dy, r * 0.11f, ink);
    FillDisc(s, w / 2 + r * 0.33f, h / 2 - r * 0.2f + dy, r * 0.11f, ink);
  }
  if (mood == "khoc" || mood == "toatmohoi") {
    FillDisc(s, w / 2 + r * 0.45f, h / 2 + r * 0.05f + dy * 3, r * 0.12f, {80, 160, 240, 255});
  }
  const bool sad = mood == "khoc" || mood == "ngatxiu" || mood == "thaphuong" || angry;
  const float mouth_w = mood == "kinhhai" || mood == "hoangso" ? r * 0.3f : r * 0.7f;
  FillRoundedRect(s, w / 2 - mouth_w / 2, h / 2 + r * (sad ? 0.4f : 0.3f) + dy, mouth_w,
                  r * (mood == "kinhhai" || mood == "hoangso" ? 0.3f : 0.16f), r * 0.08f, ink);
  return true;
}

// The items players throw at each other, by the name of their flying sprite.
bool PaintSocialItem(SDL_Surface* s, Fonts& fonts, std::string_view name) {
  const Rgba light{250, 246, 236, 255};
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  if (name == "icon-hoa") {
    PaintGlyphDisc(s, fonts, "\u273f", {220, 60, 140, 255}, light);
  } else if (name == "icon-kiss") {
    PaintGlyphDisc(s, fonts, "\u2665", {220, 30, 50, 255}, light);
  } else if (name == "icon-thuoc") {
    PaintGlyphDisc(s, fonts, "\u2615", {120, 70, 30, 255}, light);
  } else if (name == "icon-bua") {
    PaintGlyphDisc(s, fonts, "\u2692", {70, 70, 80, 255}, light);
  } else if (name == "icon-na") {
    PaintGlyphDisc(s, fonts, "\u2604", {220, 110, 20, 255}, light);
  } else if (name == "icon-tay") {
    PaintGlyphDisc(s, fonts, "\u263a", {230, 160, 20, 255}, light);
  } else if (name == "iconHopThu_LaThu") {
    PaintGlyphDisc(s, fonts, "\u2709", {40, 90, 170, 255}, light);
  } else if (name == "icon-nuoc") {
    FillPolygon(s, {{0.5f, 0.05f}, {0.8f, 0.55f}, {0.72f, 0.85f}, {0.5f, 0.95f}, {0.28f, 0.85f},
                    {0.2f, 0.55f}},
                {60, 140, 220, 255});
  } else if (name == "icon-bom") {
    const float r = std::min(w, h) / 2;
    FillDisc(s, w * 0.45f, h * 0.55f, r * 0.7f, {30, 30, 36, 255});
    FillDisc(s, w * 0.35f, h * 0.45f, r * 0.18f, {110, 110, 120, 255});
    FillDisc(s, w * 0.8f, h * 0.18f, r * 0.16f, {255, 170, 40, 255});
  } else if (name == "dan") {
    FillRoundedRectVertical(s, w * 0.3f, 0, w * 0.4f, h, w * 0.2f, {250, 214, 100, 255},
                            {176, 128, 40, 255});
  } else if (NumberAfter(name, "ban")) {
    PaintGun(s);
  } else if (auto n = NumberAfter(name, "no")) {
    PaintFlash(s, *n % 3 + 1);
  } else {
    return false;
  }
  return true;
}

// Rock-paper-scissors: the hands "keo", "bua" and "la" as coloured discs with their sign, the
// choice buttons "btn<Hand>On" (lit, gold) and "btn<Hand>Off" (dim, slate) as plates
// with the sign and the hand's name, and the shaking hand "taylac" as a question mark. False for any
// other name.
bool PaintHandArt(SDL_Surface* s, Fonts& fonts, std::string_view name) {
  struct Hand {
    std::string_view key, sign, caption;
    Rgba colour;
  };
  static constexpr std::array<Hand, 3> kHands = {{
      {"keo", "\u2702", "K\u00e9o", {70, 150, 220, 255}},
      {"bua", "\u2692", "B\u00faa", {210, 90, 60, 255}},
      {"la", "\u2767", "L\u00e1", {70, 170, 90, 255}},
  }};
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  if (name == "taylac") {
    PaintGlyphDisc(s, fonts, "?", {255, 255, 255, 255}, {120, 110, 160, 255});
    return true;
  }
  for (const Hand& hand : kHands) {
    std::string lit = "btn";
    lit += static_cast<char>(std::toupper(static_cast<unsigned char>(hand.key[0])));
    lit += hand.key.substr(1);
    const bool on = name == lit + "On";
    const bool off = name == lit + "Off";
    if (name == hand.key) {
      const float r = std::min(w, h) / 2;
      FillDisc(s, w / 2, h / 2, r, Shade(hand.colour, 0.6f));
      FillDisc(s, w / 2, h / 2, r * 0.9f, hand.colour);
      // The sign alone: a seat may show its hand mirrored.
      DrawTextCentered(s, fonts, hand.sign, static_cast<int>(r * 1.2f), kTextBold,
                       {255, 255, 255, 255}, w / 2, h / 2, r * 1.5f);
      return true;
    }
    if (!on && !off) continue;
    const Rgba plate = on ? Rgba{240, 190, 60, 255} : Rgba{60, 70, 86, 255};
    const Rgba ink = on ? Rgba{70, 40, 10, 255} : Rgba{165, 170, 180, 255};
    const float r = std::min(w, h) * 0.2f;
    FillRoundedRect(s, 0, 0, w, h, r, Shade(plate, 0.65f));
    FillRoundedRect(s, w * 0.05f, h * 0.05f, w * 0.9f, h * 0.9f, r * 0.8f, plate);
    DrawTextCentered(s, fonts, hand.sign, static_cast<int>(h * 0.42f), kTextBold, ink, w / 2,
                     h * 0.4f, w * 0.8f);
    DrawTextCentered(s, fonts, hand.caption, static_cast<int>(h * 0.2f), kTextBold, ink, w / 2,
                     h * 0.78f, w * 0.85f);
    return true;
  }
  return false;
}

// The tables' sprites by name; false for a name that is none of them.
bool PaintTableArt(SDL_Surface* s, Fonts& fonts, std::string_view name) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  if (name == "bg-ban" || name == "bg-ban-phai" || name == "bg-ban-dealer") {
    // The dealer tables' left half is the same table; the dealer figure sits on it.
    PaintTableHalf(s, name == "bg-ban-phai");
  } else if (name == "vien-avatar") {
    // An avatar's frame: a gold rim round an open middle, so the picture under it shows.
    const float r = std::min(w, h) / 2;
    const float band = std::max(2.0f, r * 0.07f);
    StrokeCircle(s, w / 2, h / 2, r - band / 2, band, {214, 176, 92, 255});
  } else if (name == "muiten") {
    PaintArrow(s, false);
  } else if (name == "ban-tay") {
    PaintArrow(s, true);
  } else if (name == "icon-hadau") {
    PaintMarker(s, fonts, "1", {200, 40, 40, 255});
  } else if (name == "icon-dealer") {
    // Poker's dealer button beside the dealer's seat.
    PaintMarker(s, fonts, "D", {36, 38, 46, 255});
  } else if (name == "gagop1" || name == "gagop2" || name == "gagop3" || name == "icon-gopga" ||
             name == "icon-ga") {
    // The kitty ("gà"): Ba Cay's figure's frames and the seat's paid mark, Chan's kitty plate.
    PaintMarker(s, fonts, "Gà", {206, 112, 28, 255});
  } else if (name == "mokhoaban") {
    PaintLock(s, false);
  } else if (name == "danhdauphom") {
    // White, so that the widget's tint gives the meld's colour.
    FillRoundedRect(s, 0, 0, w, h, std::min(w, h) * 0.45f, {255, 255, 255, 255});
  } else if (name == "hieuungchi") {
    // A glowing frame round a row of cards, in the widget's tint.
    const float r = std::min(w, h) * 0.25f;
    StrokeRoundedRect(s, 0, 0, w, h, r, std::max(2.0f, h * 0.05f), {255, 255, 255, 255});
    StrokeRoundedRect(s, h * 0.05f, h * 0.05f, w - h * 0.1f, h - h * 0.1f, r * 0.8f,
                      std::max(1.0f, h * 0.03f), {255, 255, 255, 140});
  } else if (name == "nendiemvangksao" || name == "de-thuong") {
    PaintPlate(s, {250, 214, 100, 255}, {214, 160, 50, 255}, {120, 80, 20, 255});
  } else if (name == "nendiemdenksao") {
    PaintPlate(s, {34, 40, 52, 235}, {14, 18, 26, 235}, {150, 150, 160, 255});
  } else if (name == "nendiemmacdinh") {
    // The plain points board under dark text (a Ba Cay hand the user opened).
    PaintPlate(s, {246, 244, 236, 255}, {206, 202, 190, 255}, {120, 116, 104, 255});
  } else if (name == "bi-de") {
    PaintPlate(s, {150, 40, 40, 240}, {96, 20, 20, 240}, {230, 150, 120, 255});
  } else if (name == "checktoogle") {
    DrawTextCentered(s, fonts, "\u2714", static_cast<int>(h * 0.9f), kTextBold,
                     {90, 220, 120, 255}, w / 2, h / 2);
  } else if (name == "false") {
    DrawTextCentered(s, fonts, "\u2716", static_cast<int>(h * 0.9f), kTextBold,
                     {230, 70, 60, 255}, w / 2, h / 2);
  } else if (name == "bo-luot") {
    PaintStamp(s, fonts, "B\u1ecf l\u01b0\u1ee3t", {20, 24, 30, 215}, {160, 160, 170, 255});
  } else if (name == "icon-bobai") {
    // The betting tables' folded seat.
    PaintStamp(s, fonts, "B\u1ecf b\u00e0i", {20, 24, 30, 215}, {160, 160, 170, 255});
  } else if (name == "bao-sam") {
    PaintStamp(s, fonts, "B\u00e1o S\u00e2m", {190, 36, 40, 235}, {240, 200, 90, 255});
  } else if (name == "huy-bao-sam") {
    PaintStamp(s, fonts, "Kh\u00f4ng b\u00e1o", {20, 24, 30, 215}, {160, 160, 170, 255});
  } else if (name == "huy-hieu-bao-sam") {
    PaintStamp(s, fonts, "S\u00e2m", {190, 36, 40, 255}, {240, 200, 90, 255});
  } else if (name == "KhauSung") {
    PaintGun(s);
  } else if (auto n = NumberAfter(name, "TiaLua")) {
    PaintFlash(s, *n);
  } else if (name == "VetDan") {
    PaintBulletHole(s);
  } else if (name == "icon-danhquay") {
    PaintMarker(s, fonts, "!", {210, 60, 30, 255});
  } else if (name == "iconlsbanker" || name == "iconlsplayer" || name == "iconlstie") {
    // The Baccarat road's markers: red Banker, blue Player, green Tie.
    const char* letter = name == "iconlsbanker" ? "B" : name == "iconlsplayer" ? "P" : "T";
    const Rgba disc = name == "iconlsbanker"   ? Rgba{200, 40, 40, 255}
                      : name == "iconlsplayer" ? Rgba{40, 90, 200, 255}
                                               : Rgba{40, 160, 70, 255};
    PaintGlyphDisc(s, fonts, letter, {255, 255, 255, 255}, disc);
  } else if (name == "icon-mat-mang") {
    PaintGlyphDisc(s, fonts, "\u2716", {220, 40, 40, 255}, {200, 200, 205, 255});
  } else if (name == "icon_xu1" || name == "icon_xu2") {
    // The dice tables' coins: the white face and the red face.
    const float r = std::min(w, h) / 2;
    const Rgba face = name == "icon_xu1" ? Rgba{240, 240, 235, 255} : Rgba{200, 36, 40, 255};
    FillDisc(s, w / 2, h / 2, r, Shade(face, 0.6f));
    FillDisc(s, w / 2, h / 2, r * 0.86f, face);
  } else if (name == "dia-xoc-dia" || name == "bat-xoc-dia") {
    // The dice tables' plate (white with a gold rim) and the bowl over it (lacquered red).
    const float r = std::min(w, h) / 2;
    const bool bowl = name == "bat-xoc-dia";
    const Rgba face = bowl ? Rgba{150, 30, 34, 255} : Rgba{236, 232, 222, 255};
    FillDisc(s, w / 2, h / 2, r, {200, 160, 70, 255});
    FillDisc(s, w / 2, h / 2, r * 0.9f, face);
    if (bowl) {
      FillDisc(s, w / 2, h / 2, r * 0.35f, {200, 160, 70, 255});
      FillDisc(s, w * 0.4f, h * 0.36f, r * 0.14f, {230, 120, 110, 200});
    }
  } else if (name == "icon_Xiu") {
    // The history's even result (white) and odd result (red).
    PaintGlyphDisc(s, fonts, "C", {30, 30, 30, 255}, {240, 240, 235, 255});
  } else if (name == "icon_Tai") {
    PaintGlyphDisc(s, fonts, "L", {255, 255, 255, 255}, {200, 36, 40, 255});
  } else {
    return PaintSocialItem(s, fonts, name) || PaintEmoticon(s, fonts, name);
  }
  return true;
}

// ---- The lobby's pictures: rewards, shop items, operators' cards and small marks ----

// The lobby pictures by name: what each stands for (`rank`) and its variant (`number`).
bool ClassifyLobbyArt(std::string_view name, SpriteFace& face) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kNames = {{
      {"xu thuong hang ngay", "coins"},
      {"itemVQMM", "wheel"},
      {"vqmm-dia", "wheel-disc"},
      {"vqmm-vanh", "wheel-rim"},
      {"vqmm-kim", "wheel-pointer"},
      {"vqmm-can", "wheel-lever"},
      {"vqmm-sang", "wheel-light"},
      {"vqmm-nut", "wheel-hub"},
      {"slot", "slot"},
      {"thethuongngay", "slot"},
      {"xo so", "ticket"},
      {"ruong thuong", "chest"},
      {"icon-km", "promotion"},
      {"vtt", "card"},
      {"mbb", "card"},
      {"vnn", "card"},
      {"khoaban", "lock"},
      {"khoabandong", "lock"},
      // A table's lock switch keeps its padlock on the button it is.
      {"nut-mo-ban", "lock"},
      {"nut-khoa-ban", "lock"},
      {"icon-dongho", "clock"},
      {"vongsang", "glow"},
      {"nen-ketqua", "result"},
      {"icon-caican", "balance"},
      {"on", "presence"},
      {"off", "presence"},
      {"btn-taixiu", "dice"},
      {"iconkqTai", "tai"},
      {"iconkqXiu", "xiu"},
      {"loading", "spinner"},
  }};
  if (auto n = NumberAfter(name, "iconShop_Tien")) {
    face.kind = SpriteFace::Kind::kLobbyArt;
    face.rank = "coins";
    face.number = *n;
    return true;
  }
  auto it = std::find_if(kNames.begin(), kNames.end(),
                         [&](const auto& entry) { return entry.first == name; });
  if (it == kNames.end()) return false;
  face.kind = SpriteFace::Kind::kLobbyArt;
  face.rank = std::string(it->second);
  const bool second =
      name == "mbb" || name == "khoabandong" || name == "nut-khoa-ban" || name == "on";
  face.number = second ? 1 : name == "vnn" ? 2 : 0;
  return true;
}

constexpr Rgba kGold{232, 184, 60, 255};
constexpr Rgba kInk{60, 36, 8, 255};

void PaintCoin(SDL_Surface* s, Fonts& fonts, float cx, float cy, float r, bool front) {
  FillDisc(s, cx, cy, r, Shade(kGold, 0.62f));
  FillDisc(s, cx, cy, r * 0.88f, kGold);
  StrokeCircle(s, cx, cy, r * 0.68f, std::max(1.0f, r * 0.07f), Shade(kGold, 0.75f));
  FillDisc(s, cx - r * 0.3f, cy - r * 0.35f, r * 0.18f, {255, 244, 200, 150});
  if (front && r >= 7) {
    DrawTextCentered(s, fonts, "Xu", static_cast<int>(r * 0.75f), kTextBold, kInk, cx, cy,
                     r * 1.2f);
  }
}

// Gold coins: one for the smaller amounts, a pile of up to three for the larger packages.
void PaintCoins(SDL_Surface* s, Fonts& fonts, int number) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  const int coins = std::clamp(1 + number / 3, 1, 3);
  const float r = std::min(w, h) * (coins == 1 ? 0.46f : 0.34f);
  if (coins >= 3) PaintCoin(s, fonts, w * 0.64f, h * 0.36f, r, false);
  if (coins >= 2) PaintCoin(s, fonts, w * 0.36f, h * 0.42f, r, false);
  PaintCoin(s, fonts, coins == 1 ? w / 2 : w * 0.54f, coins == 1 ? h / 2 : h * 0.62f, r, true);
}

// The lucky wheel: coloured sectors in a gold rim round a hub.
void PaintWheel(SDL_Surface* s) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  const float r = std::min(w, h) / 2;
  const float cx = w / 2;
  const float cy = h / 2;
  static constexpr std::array<Rgba, 4> kSectors = {
      {{214, 52, 52, 255}, {250, 250, 245, 255}, {40, 120, 200, 255}, {250, 250, 245, 255}}};
  FillDisc(s, cx, cy, r, Shade(kGold, 0.7f));
  constexpr int kCount = 8;
  const float step = 2 * 3.14159265f / kCount;
  for (int k = 0; k < kCount; ++k) {
    const Rgba color = kSectors[static_cast<size_t>(k) % kSectors.size()];
    for (float a = 0; a < step; a += step / 6) {
      const float angle = static_cast<float>(k) * step + a;
      for (float t = 0.2f; t < 0.78f; t += 0.12f) {
        FillDisc(s, cx + std::cos(angle) * r * t, cy + std::sin(angle) * r * t,
                 r * (0.06f + t * 0.09f), color);
      }
    }
  }
  StrokeCircle(s, cx, cy, r * 0.86f, std::max(1.5f, r * 0.1f), kGold);
  FillDisc(s, cx, cy, r * 0.16f, kGold);
  FillDisc(s, cx, r * 0.1f + 1, r * 0.1f, {214, 52, 52, 255});
}

// The lucky wheel's own parts. The disc: twelve sectors of alternating colours whose middles lie
// every 30 degrees from its right-hand side (where the slot labels sit), in a thin gold line.
void PaintWheelDisc(SDL_Surface* s) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  const float r = std::min(w, h) / 2;
  static constexpr std::array<Rgba, 4> kSectors = {
      {{196, 40, 48, 255}, {34, 96, 176, 255}, {228, 150, 30, 255}, {40, 140, 84, 255}}};
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - w / 2;
      const float dy = h / 2 - (static_cast<float>(y) + 0.5f);
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d > r) continue;
      float degrees = std::atan2(dy, dx) * 180.0f / 3.14159265f + 15.0f;
      if (degrees < 0) degrees += 360;
      const int sector = static_cast<int>(degrees / 30.0f) % 12;
      const float within = std::fmod(degrees, 30.0f);
      Rgba c = kSectors[static_cast<size_t>(sector) % kSectors.size()];
      if (within < 0.8f || d > r * 0.97f) c = kGold;                   // sector lines, edge
      if (d < r * 0.3f) c = Shade(c, 0.8f);                              // towards the hub
      row[x] = (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    }
  }
  SDL_UnlockSurface(s);
}

void PaintWheelPart(SDL_Surface* s, Fonts& fonts, std::string_view part) {
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  const float r = std::min(w, h) / 2;
  if (part == "wheel-disc") {
    PaintWheelDisc(s);
  } else if (part == "wheel-rim") {
    // A gold ring studded with lamps round the disc.
    FillDisc(s, w / 2, h / 2, r, Shade(kGold, 0.55f));
    StrokeCircle(s, w / 2, h / 2, r * 0.97f, std::max(2.0f, r * 0.05f), kGold);
    for (int i = 0; i < 24; ++i) {
      const float a = static_cast<float>(i) * 2 * 3.14159265f / 24;
      FillDisc(s, w / 2 + std::cos(a) * r * 0.96f, h / 2 + std::sin(a) * r * 0.96f, r * 0.025f,
               i % 2 ? Rgba{255, 248, 210, 255} : Rgba{255, 200, 80, 255});
    }
  } else if (part == "wheel-pointer") {
    // A red arrow pointing down at the slot under it, gold edged.
    FillPolygon(s, {{0.1f, 0.05f}, {0.9f, 0.05f}, {0.5f, 0.95f}}, kGold);
    FillPolygon(s, {{0.1f, 0.05f}, {0.9f, 0.05f}, {0.5f, 0.95f}}, {210, 40, 40, 255}, 0.72f);
  } else if (part == "wheel-lever") {
    // A slot machine's handle: a track with a red knob at its top.
    FillRoundedRect(s, w * 0.38f, h * 0.2f, w * 0.24f, h * 0.78f, w * 0.12f, {150, 150, 160, 255});
    FillRoundedRect(s, w * 0.44f, h * 0.22f, w * 0.12f, h * 0.74f, w * 0.06f, {90, 90, 100, 255});
    FillDisc(s, w / 2, w / 2, w * 0.45f, {120, 16, 24, 255});
    FillDisc(s, w / 2, w / 2, w * 0.38f, {220, 44, 50, 255});
    FillDisc(s, w * 0.4f, w * 0.38f, w * 0.1f, {255, 200, 200, 200});
    if (h > 60) {
      DrawTextCentered(s, fonts, "→", static_cast<int>(w * 0.5f), kTextBold,
                       {255, 255, 255, 230}, w / 2, h * 0.62f);
    }
  } else if (part == "wheel-light") {
    // The lit slot: a warm glow, brightest at its middle.
    for (int i = 0; i < 8; ++i) {
      const float k = static_cast<float>(i) / 8;
      FillRoundedRect(s, w * k * 0.3f, h * k * 0.3f, w * (1 - k * 0.6f), h * (1 - k * 0.6f),
                      std::min(w, h) * 0.3f, {255, 236, 130, static_cast<uint8_t>(22 + 8 * i)});
    }
  } else {  // "wheel-hub": the spin button on the hub, a gold boss with a red face
    FillDisc(s, w / 2, h / 2, r, Shade(kGold, 0.6f));
    FillDisc(s, w / 2, h / 2, r * 0.9f, kGold);
    FillDisc(s, w / 2, h / 2, r * 0.76f, {190, 30, 40, 255});
    FillDisc(s, w / 2 - r * 0.25f, h / 2 - r * 0.3f, r * 0.2f, {255, 190, 190, 120});
  }
}

// A slot machine's window of three sevens.
void PaintSlot(SDL_Surface* s, Fonts& fonts) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  const float side = std::min(w, h);
  const float x0 = (w - side) / 2;
  const float y0 = (h - side * 0.8f) / 2;
  FillRoundedRectVertical(s, x0, y0, side, side * 0.8f, side * 0.14f, {226, 62, 60, 255},
                          {150, 30, 34, 255});
  StrokeRoundedRect(s, x0, y0, side, side * 0.8f, side * 0.14f, std::max(1.0f, side / 30), kGold);
  const float cell = side * 0.26f;
  for (int i = 0; i < 3; ++i) {
    const float x = x0 + side * 0.1f + static_cast<float>(i) * (cell + side * 0.02f);
    FillRoundedRect(s, x, y0 + side * 0.2f, cell, side * 0.4f, side * 0.04f, {252, 250, 240, 255});
    DrawTextCentered(s, fonts, "7", static_cast<int>(side * 0.34f), kTextBold, {200, 30, 40, 255},
                     x + cell / 2, y0 + side * 0.4f);
  }
}

// A lottery ticket: a cream slip with a perforation and its mark.
void PaintTicket(SDL_Surface* s, Fonts& fonts) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  const float th = h * 0.62f;
  const float y0 = (h - th) / 2;
  FillRoundedRect(s, 0, y0, w, th, std::min(w, th) * 0.12f, {250, 226, 140, 255});
  StrokeRoundedRect(s, 0, y0, w, th, std::min(w, th) * 0.12f, std::max(1.0f, h / 40),
                    {190, 120, 30, 255});
  for (float y = y0 + th * 0.1f; y < y0 + th * 0.9f; y += th * 0.16f) {
    FillRoundedRect(s, w * 0.3f, y, std::max(1.0f, w / 40), th * 0.08f, 0, {190, 120, 30, 255});
  }
  DrawTextCentered(s, fonts, "\u2605", static_cast<int>(th * 0.5f), kTextBold, {200, 40, 40, 255},
                   w * 0.15f, h / 2);
  DrawTextCentered(s, fonts, "V\u00c9", static_cast<int>(th * 0.42f), kTextBold, kInk, w * 0.65f,
                   h / 2, w * 0.6f);
}

// A wooden chest with gold bands and a lock plate.
void PaintChest(SDL_Surface* s) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  const float radius = Radius(w, h, 0.12f, 16);
  FillRoundedRectVertical(s, 0, h * 0.08f, w, h * 0.92f, radius, {150, 84, 40, 255},
                          {96, 50, 22, 255});
  FillRoundedRectVertical(s, 0, h * 0.08f, w, h * 0.36f, radius, {176, 102, 50, 255},
                          {128, 70, 32, 255});
  const float band = std::max(2.0f, h * 0.06f);
  FillRoundedRect(s, 0, h * 0.42f, w, band, 0, kGold);
  FillRoundedRect(s, w * 0.16f, h * 0.08f, band, h * 0.92f, 0, kGold);
  FillRoundedRect(s, w * 0.84f - band, h * 0.08f, band, h * 0.92f, 0, kGold);
  FillRoundedRect(s, w * 0.42f, h * 0.34f, w * 0.16f, h * 0.24f, w * 0.03f, kGold);
  FillDisc(s, w / 2, h * 0.45f, std::max(1.5f, h * 0.035f), kInk);
  StrokeRoundedRect(s, 0, h * 0.08f, w, h * 0.92f, radius, std::max(1.5f, h / 40),
                    Shade(kGold, 0.7f));
}

// An operator's phone card: the operator's colour, a chip and a light band (the value is a
// label drawn over it).
void PaintPhoneCard(SDL_Surface* s, int operator_index) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  static constexpr std::array<Rgba, 3> kColors = {
      {{18, 138, 128, 255}, {30, 84, 186, 255}, {36, 150, 214, 255}}};
  const Rgba base = kColors[static_cast<size_t>(std::clamp(operator_index, 0, 2))];
  const float radius = Radius(w, h, 0.12f, 12);
  FillRoundedRectVertical(s, 0, 0, w, h, radius, Shade(base, 1.2f), Shade(base, 0.75f));
  FillRoundedRect(s, 0, h * 0.7f, w, h * 0.12f, 0, {255, 255, 255, 50});
  FillRoundedRect(s, w * 0.08f, h * 0.12f, w * 0.14f, h * 0.2f, w * 0.02f, kGold);
  StrokeRoundedRect(s, 0, 0, w, h, radius, std::max(1.0f, h / 40), {255, 255, 255, 140});
}

// A padlock: a grey shackle over a gold body, lowered into it when the lock is closed.
void PaintLock(SDL_Surface* s, bool closed) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  StrokeCircle(s, w / 2, h * (closed ? 0.42f : 0.32f), w * 0.3f, std::max(1.5f, w * 0.12f),
               {200, 205, 212, 255});
  FillRoundedRect(s, w * 0.08f, h * 0.42f, w * 0.84f, h * 0.58f, w * 0.12f, kGold);
  FillDisc(s, w / 2, h * 0.66f, std::max(1.0f, w * 0.1f), kInk);
}

// A clock's face with its two hands.
void PaintClockFace(SDL_Surface* s) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  const float r = std::min(w, h) / 2;
  FillDisc(s, w / 2, h / 2, r, kGold);
  FillDisc(s, w / 2, h / 2, r * 0.8f, {252, 250, 242, 255});
  const float hand = std::max(1.5f, r * 0.12f);
  FillRoundedRect(s, w / 2 - hand / 2, h / 2 - r * 0.6f, hand, r * 0.6f, hand / 2, kInk);
  FillRoundedRect(s, w / 2 - hand / 2, h / 2 - hand / 2, r * 0.45f, hand, hand / 2, kInk);
}

void PaintLobbyArt(SDL_Surface* s, Fonts& fonts, const SpriteFace& face) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  const float r = std::min(w, h) / 2;
  if (face.rank == "coins") {
    PaintCoins(s, fonts, face.number);
  } else if (face.rank == "wheel") {
    PaintWheel(s);
  } else if (face.rank.starts_with("wheel-")) {
    PaintWheelPart(s, fonts, face.rank);
  } else if (face.rank == "slot") {
    PaintSlot(s, fonts);
  } else if (face.rank == "ticket") {
    PaintTicket(s, fonts);
  } else if (face.rank == "chest") {
    PaintChest(s);
  } else if (face.rank == "promotion") {
    // The promotion mark: a red disc with a white rim and a per cent sign.
    FillDisc(s, w / 2, h / 2, r, {255, 255, 255, 255});
    FillDisc(s, w / 2, h / 2, r * 0.84f, {226, 48, 40, 255});
    if (r >= 5) {
      DrawTextCentered(s, fonts, "%", static_cast<int>(r * 1.2f), kTextBold, {255, 255, 255, 255},
                       w / 2, h / 2);
    }
  } else if (face.rank == "card") {
    PaintPhoneCard(s, face.number);
  } else if (face.rank == "lock") {
    PaintLock(s, face.number == 1);
  } else if (face.rank == "clock") {
    PaintClockFace(s);
  } else if (face.rank == "glow") {
    for (int i = 0; i < 6; ++i) {
      const float k = static_cast<float>(i) / 6;
      StrokeCircle(s, w / 2, h / 2, r * (1 - k * 0.3f), std::max(1.0f, r * 0.06f),
                   {255, 226, 120, static_cast<uint8_t>(40 + 30 * i)});
    }
  } else if (face.rank == "dice") {
    // The floating dice button: a dark red rounded face in a gold rim.
    const float radius = Radius(w, h, 0.22f, 24);
    FillRoundedRectVertical(s, 0, 0, w, h, radius, {150, 30, 36, 240}, {70, 12, 18, 240});
    StrokeRoundedRect(s, 0, 0, w, h, radius, std::max(1.5f, r * 0.05f), kGold);
  } else if (face.rank == "tai" || face.rank == "xiu") {
    // The last dice result: big (red) or small (blue), its word on a disc.
    const bool tai = face.rank == "tai";
    FillDisc(s, w / 2, h / 2, r, kGold);
    FillDisc(s, w / 2, h / 2, r * 0.86f, tai ? Rgba{200, 36, 40, 255} : Rgba{36, 80, 190, 255});
    if (r >= 8) {
      DrawTextCentered(s, fonts, tai ? "T\u00c0I" : "X\u1ec8U", static_cast<int>(r * 0.6f),
                       kTextBold, {255, 255, 255, 255}, w / 2, h / 2, r * 1.6f);
    }
  } else if (face.rank == "spinner") {
    // The loading indicator: a ring of gold dots fading round it, so its turning shows.
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
      const float a = static_cast<float>(i) * 2 * 3.14159265f / kDots;
      const auto alpha = static_cast<uint8_t>(50 + 205 * i / (kDots - 1));
      FillDisc(s, w / 2 + std::cos(a) * r * 0.78f, h / 2 + std::sin(a) * r * 0.78f, r * 0.16f,
               {kGold.r, kGold.g, kGold.b, alpha});
    }
  } else if (face.rank == "presence") {
    // Somebody plays at this level: a lit green dot; nobody: an unlit one.
    FillDisc(s, w / 2, h / 2, r, {250, 250, 250, 230});
    FillDisc(s, w / 2, h / 2, r * 0.78f,
             face.number == 1 ? Rgba{60, 210, 90, 255} : Rgba{70, 78, 86, 255});
  } else if (face.rank == "result") {
    FillDisc(s, w / 2, h / 2, r, {12, 18, 28, 220});
    StrokeCircle(s, w / 2, h / 2, r, std::max(1.0f, r * 0.06f), kGold);
  } else {  // "balance": the pot being balanced, a gold disc with a level mark
    FillDisc(s, w / 2, h / 2, r, kGold);
    if (r >= 5) {
      DrawTextCentered(s, fonts, "=", static_cast<int>(r * 1.3f), kTextBold, kInk, w / 2, h / 2);
    }
  }
}

}  // namespace

ButtonRole RoleOf(std::string_view name) {
  std::string n = Lower(name);
  // Checked in this order: "dongy" (agree) is a confirmation though it starts like "dong".
  for (std::string_view word : {"xacnhan", "dongy", "dangnhap", "dangky", "dangki", "choingay",
                                "taoban", "login", "register", "confirm", "btn-xanh", "ok"}) {
    if (Contains(n, word)) return ButtonRole::kConfirm;
  }
  for (std::string_view word : {"nap", "shop", "cuahang", "doithuong", "nhanthuong", "giftcode",
                                "qua", "tiencuoc", "muccuoc", "vang", "gold", "coin", "money"}) {
    if (Contains(n, word)) return ButtonRole::kMoney;
  }
  if (n == "btnx" || n == "btn-x" || n.ends_with("close")) return ButtonRole::kCancel;
  for (std::string_view word :
       {"dong", "huy", "thoat", "boqua", "dangxuat", "cancel", "btn-do", "exit", "quit"}) {
    if (Contains(n, word)) return ButtonRole::kCancel;
  }
  return ButtonRole::kNavigation;
}

bool IsAvatarSprite(std::string_view name) { return StartsWith(name, "Avatar/"); }

bool IsGameTileSprite(std::string_view name, bool on_button) {
  if (!on_button) return false;
  constexpr std::string_view kWord = "game";
  for (size_t i = 0; i + kWord.size() <= name.size(); ++i) {
    size_t k = 0;
    while (k < kWord.size() && std::tolower(static_cast<unsigned char>(name[i + k])) == kWord[k]) {
      ++k;
    }
    if (k == kWord.size()) return true;
  }
  return false;
}

SpriteFace ClassifySprite(std::string_view name, bool on_button) {
  SpriteFace face;
  // Level medals ("LevelTB<n>" on a seat, where it is a button, and "Level<n>" in lists) keep
  // their own face.
  if (auto n = NumberAfter(name, "LevelTB"); n || (n = NumberAfter(name, "Level"))) {
    face.kind = SpriteFace::Kind::kMedal;
    face.number = *n;
    return face;
  }
  // A deck one taps to draw from is still a card's back, and its highlight a frame.
  if (name == "Back") {
    face.kind = SpriteFace::Kind::kCardBack;
    return face;
  }
  if (name == "vienbai") {
    face.kind = SpriteFace::Kind::kOutline;
    return face;
  }
  // The rankings' cups of the first three places: gold, silver and bronze medals.
  if (auto n = NumberAfter(name, "cuptx"); n && *n >= 1 && *n <= 3) {
    face.kind = SpriteFace::Kind::kMedal;
    face.number = *n;
    face.rank = "cup";
    return face;
  }
  // The lobby's pictures keep their face on a button too (the promotion mark is tapped).
  if (ClassifyLobbyArt(name, face)) return face;
  if (on_button) {
    face.kind =
        IsGameTileSprite(name, true) ? SpriteFace::Kind::kGameTile : SpriteFace::Kind::kButton;
    face.role = RoleOf(name);
    return face;
  }
  if (name == "Back") {
    face.kind = SpriteFace::Kind::kCardBack;
    return face;
  }
  if (auto n = NumberAfter(name, "Chip")) {
    face.kind = SpriteFace::Kind::kChip;
    face.number = *n;
    return face;
  }
  if (auto n = NumberAfter(name, "xucxac"); n && *n >= 1 && *n <= 6) {
    face.kind = SpriteFace::Kind::kDie;
    face.number = *n;
    return face;
  }
  if (StartsWith(name, "icon_xx") && ParseDiceFace(name.substr(7), face)) return face;
  if (StartsWith(name, "bg_") && ParseDiceFace(name.substr(3), face)) return face;
  if (auto n = NumberAfter(name, "Avatar/ava")) {
    face.kind = SpriteFace::Kind::kAvatar;
    face.number = *n;
    return face;
  }
  if (IsAvatarSprite(name)) {
    face.kind = SpriteFace::Kind::kAvatar;
    face.number = static_cast<int>(Fnv1a(name) % 97);
    return face;
  }
  if (ParseChanCard(name, face)) return face;
  if (auto underscore = name.find('_'); underscore != std::string_view::npos) {
    std::string rank = Lower(name.substr(0, underscore));
    std::string suit = Lower(name.substr(underscore + 1));
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSuits = {{
        {"bich", "\u2660"},
        {"chuon", "\u2663"},
        {"ro", "\u2666"},
        {"co", "\u2665"},
    }};
    auto suit_it = std::find_if(kSuits.begin(), kSuits.end(),
                                [&](const auto& entry) { return entry.first == suit; });
    std::string shown;
    if (rank == "1") {
      shown = "A";
    } else if (rank == "j" || rank == "q" || rank == "k") {
      shown = std::string(1, static_cast<char>(std::toupper(rank[0])));
    } else if (auto n = NumberAfter(rank, ""); n && *n >= 2 && *n <= 10) {
      shown = rank;
    }
    if (suit_it != kSuits.end() && !shown.empty()) {
      face.kind = SpriteFace::Kind::kCardFace;
      face.rank = shown;
      face.suit_symbol = std::string(suit_it->second);
      face.red = suit == "ro" || suit == "co";
      return face;
    }
  }
  std::string lower = Lower(name);
  if (lower == "bg-black") {
    face.kind = SpriteFace::Kind::kDim;
  } else if (lower == "bg-input") {
    face.kind = SpriteFace::Kind::kInput;
  } else if (lower == "bg-checkbox") {
    face.kind = SpriteFace::Kind::kCheckBox;
  } else if (lower == "icon-check") {
    face.kind = SpriteFace::Kind::kCheckMark;
  } else if (lower == "icon-badge") {
    face.kind = SpriteFace::Kind::kBadge;
  } else if (lower == "vach-song") {
    face.kind = SpriteFace::Kind::kSignal;
  } else if (lower == "timer") {
    face.kind = SpriteFace::Kind::kRing;
  } else if (auto n = NumberAfter(lower, "clock"); n && *n >= 0 && *n <= 3) {
    face.kind = SpriteFace::Kind::kClock;
    face.number = *n;
  } else if (lower == "tab-on" || lower == "tab-off") {
    face.kind = SpriteFace::Kind::kTab;
    face.number = lower == "tab-on" ? 1 : 0;
  } else if (lower == "icon-chuban") {
    face.kind = SpriteFace::Kind::kMedal;
    face.number = -1;
  } else if (lower == "icon-sansang") {
    face.kind = SpriteFace::Kind::kCheckMark;
  } else if (StartsWith(lower, "bg-progress")) {
    face.kind = SpriteFace::Kind::kTrack;
  } else if (StartsWith(lower, "progress")) {
    face.kind = SpriteFace::Kind::kFill;
  } else if (StartsWith(lower, "bg-") || StartsWith(lower, "bg_") || StartsWith(lower, "nen") ||
             lower == "khung") {
    face.kind = SpriteFace::Kind::kBackground;
  }
  return face;
}

SurfacePtr PaintSprite(const SpriteArt& art, Fonts& fonts) {
  SurfacePtr s = NewArgbSurface(std::clamp(art.width, 1, 4096), std::clamp(art.height, 1, 4096));
  if (!s) return nullptr;
  // The hands keep their faces on the choice buttons too.
  if (PaintHandArt(s.get(), fonts, art.name)) return s;
  if (!art.button && PaintTableArt(s.get(), fonts, art.name)) return s;
  SpriteFace face = ClassifySprite(art.name, art.button);
  using Kind = SpriteFace::Kind;
  switch (face.kind) {
    case Kind::kCardFace:
      PaintCardFace(s.get(), fonts, face);
      break;
    case Kind::kCardBack:
      PaintCardBack(s.get());
      break;
    case Kind::kChanCard:
      PaintChanCard(s.get(), fonts, face);
      break;
    case Kind::kDie:
      PaintDie(s.get(), face.number);
      break;
    case Kind::kDiceFace:
      PaintDiceFace(s.get(), fonts, face);
      break;
    case Kind::kChip:
      PaintChip(s.get(), fonts, face.number);
      break;
    case Kind::kAvatar:
      PaintAvatar(s.get(), fonts, art, face.number);
      break;
    case Kind::kButton:
      PaintButton(s.get(), face);
      break;
    case Kind::kGameTile:
      PaintGameTile(s.get(), fonts, art);
      break;
    case Kind::kBackground:
      PaintBackground(s.get(), Lower(art.name) == "bg-popup");
      break;
    case Kind::kPlain:
      PaintPlain(s.get(), art.name);
      break;
    case Kind::kOutline:
      PaintOutline(s.get());
      break;
    case Kind::kSignal:
      PaintSignal(s.get());
      break;
    case Kind::kRing:
      PaintRing(s.get());
      break;
    case Kind::kClock:
      PaintClock(s.get(), face.number);
      break;
    case Kind::kTab:
      PaintTab(s.get(), face.number == 1);
      break;
    case Kind::kMedal:
      PaintMedal(s.get(), fonts, face.number, face.rank == "cup");
      break;
    case Kind::kLobbyArt:
      PaintLobbyArt(s.get(), fonts, face);
      break;
    default:
      PaintSmall(s.get(), fonts, face.kind);
      break;
  }
  return s;
}

std::string ArtText(const SpriteArt& art) { return art.caption; }

std::string ChipValue(int number) {
  static constexpr std::array<std::string_view, 13> kValues = {
      "500M", "200M", "100M", "50M", "20M", "10M", "5M", "2M", "1M", "500K", "200K", "100K", "50K"};
  int index = ((number - 1) % 13 + 13) % 13;
  return std::string(kValues[static_cast<size_t>(index)]);
}

Rgba RoleColor(ButtonRole role) {
  switch (role) {
    case ButtonRole::kConfirm:
      return {40, 150, 84, 255};
    case ButtonRole::kCancel:
      return {186, 56, 50, 255};
    case ButtonRole::kMoney:
      return {206, 138, 22, 255};
    case ButtonRole::kNavigation:
      break;
  }
  return {50, 90, 146, 255};
}

Rgba ChipColor(int number) {
  // Largest value first, as the chip table counts them.
  static constexpr std::array<Rgba, 13> kColors = {{
      {110, 40, 150, 255},   // 1 purple
      {35, 35, 40, 255},     // 2 black
      {230, 120, 20, 255},   // 3 orange
      {210, 170, 30, 255},   // 4 gold
      {220, 80, 150, 255},   // 5 pink
      {20, 140, 140, 255},   // 6 teal
      {30, 80, 190, 255},    // 7 blue
      {40, 150, 60, 255},    // 8 green
      {200, 35, 35, 255},    // 9 red
      {90, 170, 230, 255},   // 10 sky
      {130, 80, 40, 255},    // 11 brown
      {200, 200, 205, 255},  // 12 silver
      {150, 190, 40, 255},   // 13 lime
  }};
  int index = ((number - 1) % 13 + 13) % 13;
  return kColors[static_cast<size_t>(index)];
}

Rgba NameColor(std::string_view name, float saturation, float value) {
  return Hsv(static_cast<float>(Fnv1a(name) % 360), saturation, value);
}

}  // namespace platform::render
