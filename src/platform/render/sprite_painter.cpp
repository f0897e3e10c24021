#include "platform/render/sprite_painter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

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

void PaintCardFace(SDL_Surface* s, Fonts& fonts, const SpriteFace& face) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float radius = std::min(w, h) * 0.08f;
  FillRoundedRect(s, 0, 0, w, h, radius, {250, 250, 247, 255});
  StrokeRoundedRect(s, 0, 0, w, h, radius, std::max(1.0f, w / 60), {120, 120, 120, 255});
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
  FillRoundedRect(s, inset, inset, w - 2 * inset, h - 2 * inset, radius * 0.6f, {30, 60, 140, 255});
  HatchRoundedRect(s, inset, inset, w - 2 * inset, h - 2 * inset, radius * 0.6f,
                   std::max(4.0f, w / 10), {85, 120, 200, 255});
  StrokeRoundedRect(s, 0, 0, w, h, radius, std::max(1.0f, w / 60), {120, 120, 120, 255});
}

void PaintChip(SDL_Surface* s, int number) {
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

void PaintButton(SDL_Surface* s, Fonts& fonts, const SpriteArt& art) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  float radius = std::min(w, h) * 0.3f;
  Rgba base = NameColor(art.name, 0.55f, 0.8f);
  FillRoundedRect(s, 0, 0, w, h, radius, Shade(base, 0.75f));
  FillRoundedRect(s, 1, 1, w - 2, h * 0.55f, radius, Shade(base, 1.1f));
  FillRoundedRect(s, 1, h * 0.3f, w - 2, h * 0.7f - 2, radius, base);
  StrokeRoundedRect(s, 0, 0, w, h, radius, std::max(1.0f, h / 30), Shade(base, 0.5f));
  if (!art.caption.empty()) {
    DrawTextCentered(s, fonts, art.caption,
                     std::max(6, static_cast<int>(std::min(h * 0.45f, 28.0f))), kTextBold,
                     {255, 255, 255, 255}, w / 2, h / 2, w * 0.9f);
  }
}

void PaintPlain(SDL_Surface* s, std::string_view name) {
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  if (name.empty()) {
    FillRoundedRect(s, 0, 0, w, h, 0, {255, 255, 255, 255});
    return;
  }
  Rgba fill = NameColor(name, 0.35f, 0.42f);
  FillRoundedRect(s, 0, 0, w, h, 0, fill);
  if (w >= 6 && h >= 6) {
    StrokeRoundedRect(s, 0, 0, w, h, 0, std::clamp(std::min(w, h) / 100, 1.0f, 3.0f),
                      Shade(fill, 1.5f));
  }
}

}  // namespace

SpriteFace ClassifySprite(std::string_view name, bool on_button) {
  SpriteFace face;
  if (on_button) {
    face.kind = SpriteFace::Kind::kButton;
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
  if (auto n = NumberAfter(name, "Avatar/ava")) {
    face.kind = SpriteFace::Kind::kAvatar;
    face.number = *n;
    return face;
  }
  if (name.substr(0, 7) == "Avatar/") {
    face.kind = SpriteFace::Kind::kAvatar;
    face.number = static_cast<int>(Fnv1a(name) % 97);
    return face;
  }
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
    }
  }
  return face;
}

SurfacePtr PaintSprite(const SpriteArt& art, Fonts& fonts) {
  SurfacePtr s = NewArgbSurface(std::clamp(art.width, 1, 4096), std::clamp(art.height, 1, 4096));
  if (!s) return nullptr;
  SpriteFace face = ClassifySprite(art.name, art.button);
  switch (face.kind) {
    case SpriteFace::Kind::kCardFace:
      PaintCardFace(s.get(), fonts, face);
      break;
    case SpriteFace::Kind::kCardBack:
      PaintCardBack(s.get());
      break;
    case SpriteFace::Kind::kChip:
      PaintChip(s.get(), face.number);
      break;
    case SpriteFace::Kind::kAvatar:
      PaintAvatar(s.get(), fonts, art, face.number);
      break;
    case SpriteFace::Kind::kButton:
      PaintButton(s.get(), fonts, art);
      break;
    case SpriteFace::Kind::kPlain:
      PaintPlain(s.get(), art.name);
      break;
  }
  return s;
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
