#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "platform/render/skeleton_faces.h"
#include "platform/render/sprite_painter.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace platform::render {

using engine::Object;

namespace {

constexpr std::string_view kTag = "render";
constexpr uint64_t kEvictAfterFrames = 180;
// Pictures of at least this many pixels (a quarter of the screen) not drawn for this many frames.
constexpr int64_t kLargeArtPixels = 1280 * 720 / 4;
constexpr uint64_t kEvictLargeAfterFrames = 20;
constexpr int kMaxArtSide = 4096;
// Atlas pages: their side, the largest picture put on one (with its clear border), and how many.
constexpr int kAtlasPageSide = 512;
constexpr int kAtlasMaxItem = 384;
constexpr size_t kAtlasMaxPages = 32;
// The sizes of one card's picture kept at once.
constexpr size_t kCardSizesKept = 3;
// The side of the picture kept for art of one colour.
constexpr int kUniformSide = 4;
// The most boxes a frame's damage is kept in (each is cleared, drawn and sent on its own).
constexpr size_t kMaxDamageBoxes = 8;
// A command partly painted over is drawn in at most this many parts; finding them follows at
// most kMaxOpenPieces at once (past that, it is drawn whole).
constexpr size_t kMaxParts = 8;
constexpr size_t kMaxOpenPieces = 32;
// The depth a skeleton's face draws at among the widgets of its panel: above a seat's parts and
// cards, below the amount label (depth 30) that rises under a table banner.
constexpr int kSkeletonFaceDepth = 29;

SDL_Color ToSdl(ui::Color c) {
  auto f = [](float v) { return static_cast<uint8_t>(std::clamp(v * 255 + 0.5f, 0.0f, 255.0f)); };
  return {f(c.r), f(c.g), f(c.b), f(c.a)};
}

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The point at (u, v) of a quad taken as a parallelogram from its top-left corner; v downwards.
SDL_FPoint At(const std::array<SDL_FPoint, 4>& q, float u, float v) {
  return {q[0].x + (q[1].x - q[0].x) * u + (q[3].x - q[0].x) * v,
          q[0].y + (q[1].y - q[0].y) * u + (q[3].y - q[0].y) * v};
}

uint8_t StyleOf(const ui::TextRun& run) {
  uint8_t style = kTextRegular;
  if (run.bold) style |= kTextBold;
  if (run.italic) style |= kTextItalic;
  if (run.underline) style |= kTextUnderline;
  if (run.strike) style |= kTextStrike;
  return style;
}

// The sector of a radial fill as a fan in uv space (v downwards): the centre, then points on the
// rectangle's edge. Angles are measured with y upwards, clockwise sweeps unless inverted.
std::vector<ui::Vec2> RadialFan(ui::FillDirection direction, float amount, bool invert) {
  ui::Vec2 centre{0.5f, 0.5f};
  float start = 90;
  float sweep = 360;
  if (direction == ui::FillDirection::kRadial180) {
    centre = {0.5f, 0};
    start = invert ? 0 : 180;
    sweep = 180;
  } else if (direction == ui::FillDirection::kRadial90) {
    centre = {0, 0};
    start = invert ? 0 : 90;
    sweep = 90;
  }
  const float sign = invert ? 1.0f : -1.0f;  // clockwise is decreasing angle
  const float total = sweep * std::clamp(amount, 0.0f, 1.0f);
  std::vector<ui::Vec2> out;
  out.push_back({centre.x, 1 - centre.y});
  int steps = std::max(2, static_cast<int>(std::ceil(total / 2)));
  for (int i = 0; i <= steps; ++i) {
    float deg = start + sign * total * static_cast<float>(i) / static_cast<float>(steps);
    float rad = deg * 3.14159265f / 180;
    float dx = std::cos(rad);
    float dy = std::sin(rad);
    // The nearest crossing of the ray with the unit square's edges.
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - centre.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - centre.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
    if (t > 1e8f) t = 0;
    float x = std::clamp(centre.x + dx * t, 0.0f, 1.0f);
    float y = std::clamp(centre.y + dy * t, 0.0f, 1.0f);
    out.push_back({x, 1 - y});
  }
  return out;
}

// The first letter of a text (markup removed), upper-cased when it is ASCII.
std::string FirstLetter(const std::string& marked_up) {
  std::string text = ui::StripMarkup(marked_up);
  size_t start = text.find_first_not_of(" \t\n");
  if (start == std::string::npos) return {};
  unsigned char first = static_cast<unsigned char>(text[start]);
  size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
  std::string initial = text.substr(start, length);
  if (length == 1) initial[0] = static_cast<char>(std::toupper(first));
  return initial;
}

// The initial shown on an avatar: the first letter of a name label beside it (a label whose
// object is called "...name..." or "...ten..." under the avatar's parent).
std::string AvatarInitial(const Object& avatar) {
  const Object* parent = avatar.parent();
  if (!parent) return {};
  for (const ui::Label* label : parent->GetComponentsInChildren<ui::Label>()) {
    std::string name = label->object().name();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("name") == std::string::npos && name.find("ten") == std::string::npos) continue;
    std::string initial = FirstLetter(label->text());
    if (!initial.empty()) return initial;
  }
  return {};
}

// The text of the first label under a game tile: its initial is painted on the tile and the
// whole name picks the tile's colour.
std::string TileTitle(const Object& tile) {
  for (const ui::Label* label : tile.GetComponentsInChildren<ui::Label>()) {
    std::string text = ui::StripMarkup(label->text());
    if (text.find_first_not_of(" \t\n") != std::string::npos) return text;
  }
  return {};
}

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b); }

// Every pixel of the surface the same.
bool OneColour(const SDL_Surface& s) {
  const Rgba first = PixelAt(&s, 0, 0);
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) {
      if (!(PixelAt(&s, x, y) == first)) return false;
    }
  }
  return true;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

bool WholePixels(const SDL_FRect& r) {
  return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.w == std::floor(r.w) &&
         r.h == std::floor(r.h);
}

// Cuts `cut` out of the rectangles of `pieces`, which stay apart: a piece it meets leaves up to
// four (above, below, left and right of it).
void Subtract(std::vector<SDL_Rect>& pieces, const SDL_Rect& cut) {
  for (size_t i = 0; i < pieces.size();) {
    const SDL_Rect p = pieces[i];
    SDL_Rect in;
    if (!SDL_IntersectRect(&p, &cut, &in)) {
      ++i;
      continue;
    }
    pieces[i] = pieces.back();
    pieces.pop_back();
    auto add = [&pieces](SDL_Rect r) {
      if (r.w > 0 && r.h > 0) pieces.push_back(r);
    };
    add({p.x, p.y, p.w, in.y - p.y});
    add({p.x, in.y + in.h, p.w, p.y + p.h - in.y - in.h});
    add({p.x, in.y, in.x - p.x, in.h});
    add({in.x + in.w, in.y, p.x + p.w - in.x - in.w, in.h});
  }
}

// The fully opaque rectangles of a picture: the widest through its middle row and the tallest
// through its middle column (none when its centre is not opaque).
std::array<SDL_Rect, 2> SolidBands(const SDL_Surface& s) {
  std::array<SDL_Rect, 2> out{};
  if (s.w <= 0 || s.h <= 0) return out;
  // ARGB pixels (as PixelAt reads them), read in place: this runs over every picture made.
  auto opaque = [&s](int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                                        static_cast<ptrdiff_t>(y) * s.pitch);
    return (row[x] >> 24) == 0xFF;
  };
  const int mx = s.w / 2;
  const int my = s.h / 2;
  if (!opaque(mx, my)) return out;
  int l = mx, r = mx;
  while (l > 0 && opaque(l - 1, my)) --l;
  while (r + 1 < s.w && opaque(r + 1, my)) ++r;
  auto row_solid = [&](int y) {
    for (int x = l; x <= r; ++x) {
      if (!opaque(x, y)) return false;
    }
    return true;
  };
  int t = my, b = my;
  while (t > 0 && row_solid(t - 1)) --t;
  while (b + 1 < s.h && row_solid(b + 1)) ++b;
  out[0] = {l, t, r - l + 1, b - t + 1};
  t = my;
  b = my;
  while (t > 0 && opaque(mx, t - 1)) --t;
  while (b + 1 < s.h && opaque(mx, b + 1)) ++b;
  auto column_solid = [&](int x) {
    for (int y = t; y <= b; ++y) {
      if (!opaque(x, y)) return false;
    }
    return true;
  };
  l = mx;
  r = mx;
  while (l > 0 && column_solid(l - 1)) --l;
  while (r + 1 < s.w && column_solid(r + 1)) ++r;
  out[1] = {l, t, r - l + 1, b - t + 1};
  return out;
}

SDL_Rect BoundsOf(const SDL_FPoint* points, size_t count) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (size_t i = 0; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    y0 = std::min(y0, points[i].y);
    x1 = std::max(x1, points[i].x);
    y1 = std::max(y1, points[i].y);
  }
  if (x1 < x0) return {0, 0, 0, 0};
  // A pixel of margin for the smoothing of scaled copies.
  SDL_Rect r{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
  r.w = static_cast<int>(std::ceil(x1)) + 1 - r.x;
  r.h = static_cast<int>(std::ceil(y1)) + 1 - r.y;
  return r;
}

// Decoded colour-glyph text: runs of characters of one colour.
struct GlyphRun {
  std::string text;
  Rgba color;
  bool dark = false;  // black glyphs get a light outline to read on the felt
};

std::vector<GlyphRun> DecodeGlyphText(std::string_view text, Rgba plain) {
  struct Word {
    std::string_view word;
    Rgba color;
    bool dark;
  };
  static constexpr std::array<Word, 3> kWords = {{
      {"vang", {255, 208, 40, 255}, false},
      {"den", {24, 24, 28, 255}, true},
      {"xanh", {70, 210, 100, 255}, false},
  }};
  std::vector<GlyphRun> runs;
  auto add = [&runs](std::string_view ch, Rgba color, bool dark) {
    if (runs.empty() || !(runs.back().color == color) || runs.back().dark != dark) {
      runs.push_back({{}, color, dark});
    }
    runs.back().text += ch;
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text.substr(i, 5) == "gopga") {  // the kitty symbol
      add("\u25c9", {255, 208, 40, 255}, false);
      i += 5;
      continue;
    }
    unsigned char first = static_cast<unsigned char>(text[i]);
    size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    length = std::min(length, text.size() - i);
    std::string_view ch = text.substr(i, length);
    i += length;
    const Word* word = nullptr;
    for (const Word& w : kWords) {
      if (text.substr(i, w.word.size()) == w.word) {
        word = &w;
        break;
      }
    }
    if (word) {
      add(ch, word->color, word->dark);
      i += word->word.size();
    } else {
      add(ch, plain, false);
    }
  }
  return runs;
}

// The first slot to look in for a type in a table of `mask + 1` slots.
size_t TypeSlot(const std::type_info* type, size_t mask) {
  const uint64_t hash = (reinterpret_cast<uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(hash >> 32) & mask;
}

// Puts an entry {type, value} in the first free slot from its own (the table has one).
template <typename Entry>
void PlaceInTypeTable(std::vector<Entry>& table, const Entry& entry) {
  const size_t mask = table.size() - 1;
  size_t i = TypeSlot(entry.first, mask);
  while (table[i].first) i = (i + 1) & mask;
  table[i] = entry;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts, std::string card_deck,
                             std::filesystem::path card_cache)
    : renderer_(renderer),
      fonts_(fonts),
      deck_setting_(std::move(card_deck)),
      card_cache_(std::move(card_cache)) {}

SceneRenderer::~SceneRenderer() = default;

SceneRenderer::Role SceneRenderer::RoleOfComponent(const engine::Component& component) {
  // roles_ is a small open-addressed table keyed by the type's address, a power of two long and
  // at most half full: a walk asks it for every component of every shown object.
  const std::type_info* type = &typeid(component);
  if (!roles_.empty()) {
    const size_t mask = roles_.size() - 1;
    for (size_t i = TypeSlot(type, mask);; i = (i + 1) & mask) {
      if (roles_[i].first == type) return roles_[i].second;
      if (!roles_[i].first) break;
    }
  }
  Role role = Role::kOther;
  if (dynamic_cast<const ui::Label*>(&component)) {
    role = Role::kLabel;
  } else if (dynamic_cast<const ui::Sprite*>(&component)) {
    role = Role::kSprite;
  } else if (dynamic_cast<const ui::Texture*>(&component)) {
    role = Role::kTexture;
  } else if (dynamic_cast<const ui::Panel*>(&component)) {
    role = Role::kPanel;
  } else if (dynamic_cast<const ui::Button*>(&component)) {
    role = Role::kButton;
  } else if (dynamic_cast<const ui::SkeletalAnimation*>(&component)) {
    role = Role::kSkeleton;
  } else if (dynamic_cast<const ui::Widget*>(&component)) {
    role = Role::kWidget;
  }
  const auto known = static_cast<size_t>(
      std::count_if(roles_.begin(), roles_.end(), [](const auto& entry) { return entry.first; }));
  if (2 * (known + 1) > roles_.size()) {
    auto old = std::exchange(roles_, {});
    roles_.resize(std::max<size_t>(32, 2 * old.size()), {nullptr, Role::kOther});
    for (const auto& entry : old) {
      if (entry.first) PlaceInTypeTable(roles_, entry);
    }
  }
  PlaceInTypeTable(roles_, {type, role});
  return role;
}

void SceneRenderer::Signature::Grow(size_t n) {
  buffer.resize(std::max(2 * buffer.size(), size + n + 1024));
}

uint32_t SceneRenderer::SignComponent(const engine::Component& component, Role role) {
  Signature& sig = signature_;
  sig.Add(static_cast<uint32_t>(role) | (component.enabled() ? 0x100u : 0) |
          (component.is_active_and_enabled() ? 0x200u : 0) |
          (component.destroyed() ? 0x400u : 0));
  switch (role) {
    case Role::kLabel:
    case Role::kSprite:
    case Role::kTexture: {
      const auto& widget = static_cast<const ui::Widget&>(component);
      const ui::Color c = widget.color();
      sig.AddWords(c.r, c.g, c.b, c.a, widget.depth(), widget.width(), widget.height(),
                   static_cast<uint32_t>(widget.pivot()));
      break;
    }
    case Role::kPanel: {
      const auto& panel = static_cast<const ui::Panel&>(component);
      sig.AddWords(panel.alpha(), panel.depth, panel.sorting_order,
                   static_cast<uint32_t>(panel.clipping), panel.base_clip_center.x,
                   panel.base_clip_center.y, panel.base_clip_size.x, panel.base_clip_size.y,
                   panel.clip_offset.x, panel.clip_offset.y, panel.clip_softness.x,
                   panel.clip_softness.y);
      return 0;
    }
    case Role::kSkeleton: {
      const auto& skeleton = static_cast<const ui::SkeletalAnimation&>(component);
      sig.Add(skeleton.skeleton_data);
      sig.Add(skeleton.current_animation());
      sig.Add(skeleton.track_time());
      sig.Add(skeleton.is_complete() ? 1u : 0u);
      const std::optional<float> duration = skeleton.DurationOf(skeleton.current_animation());
      sig.Add(duration.value_or(-1.0f));
      return 0;
    }
    default:
      return 0;
  }
  uint32_t text_at = 0;
  if (role == Role::kLabel) {
    const auto& label = static_cast<const ui::Label&>(component);
    text_at = static_cast<uint32_t>(sig.size);
    sig.Add(label.text());
    sig.Add(label.font);
    const ui::Color effect = label.effect_color;
    const ui::Color top = label.gradient_top;
    const ui::Color bottom = label.gradient_bottom;
    sig.AddWords(label.font_size(), label.final_font_size(),
                 static_cast<uint32_t>(label.alignment()) |
                     (static_cast<uint32_t>(label.overflow()) << 4) |
                     (static_cast<uint32_t>(label.effect_style) << 8) |
                     (label.support_encoding() ? 1u << 12 : 0) |
                     (label.apply_gradient ? 1u << 13 : 0),
                 label.max_line_count(), label.spacing_x(), label.spacing_y(), effect.r, effect.g,
                 effect.b, effect.a, label.effect_distance.x, label.effect_distance.y, top.r,
                 top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a,
                 label.printed_size().x, label.printed_size().y,
                 static_cast<uint32_t>(label.printed_lines().size()));
  } else if (role == Role::kSprite) {
    const auto& sprite = static_cast<const ui::Sprite&>(component);
    sig.Add(sprite.sprite_name());
    sig.Add(sprite.atlas);
    sig.AddWords(static_cast<uint32_t>(sprite.type) |
                     (static_cast<uint32_t>(sprite.fill_direction) << 4) |
                     (sprite.invert_fill ? 1u << 8 : 0),
                 sprite.fill_amount());
  } else {
    const auto& texture = static_cast<const ui::Texture&>(component);
    sig.Add(texture.picture_name());
    // The picture by its address, held until the next frame's signature so that the address
    // cannot name another picture meanwhile.
    const uintptr_t address = reinterpret_cast<uintptr_t>(texture.pixels().get());
    sig.AddWords(texture.pixel_size().width, texture.pixel_size().height,
                 static_cast<uint32_t>(address),
                 static_cast<uint32_t>(static_cast<uint64_t>(address) >> 32));
    if (texture.pixels()) sig.pictures.push_back(texture.pixels());
  }
  return text_at;
}

const std::vector<SceneRenderer::Item>& SceneRenderer::Collect(engine::World& world) {
  collected_.clear();
  collected_chains_.clear();
  clip_links_.clear();
  signature_.Clear();
  labels_.clear();
  chains_.clear();
  walk_roles_.clear();
  // The alphas of the widgets and panels above the object being walked, top down, each
  // object's panel's before its widget's and the ones left out: multiplied from the last, they
  // make ui::AlphaFactor's product to the bit (it multiplies from the object upwards, widget
  // then panel, and a factor of 1 changes nothing), without walking up for every widget.
  alpha_factors_.clear();
  int order = 0;
  auto walk = [&](auto& self, Object& o, int clip, int parent_chain,
                  const ui::Panel* panel_above) -> void {
    if (!o.active_in_hierarchy()) return;
    const auto own_begin = static_cast<uint32_t>(signature_.size);
    // Everything of the object that drawing reads: its name (avatar initials look for labels
    // by name), its transform and each drawing component's state.
    signature_.Add(o.name());
    const engine::Vec3 position = o.local_position();
    const engine::Quat rotation = o.local_rotation();
    const engine::Vec3 scale = o.local_scale();
    const auto components = o.components();
    signature_.AddWords(position.x, position.y, position.z, rotation.x, rotation.y, rotation.z,
                        rotation.w, scale.x, scale.y, scale.z,
                        static_cast<uint32_t>(components.size()));
    bool button = false;
    // The object's first widget and panel, as GetComponent finds them.
    const ui::Widget* own_widget = nullptr;
    const ui::Panel* own_panel = nullptr;
    const size_t roles_begin = walk_roles_.size();
    const auto labels_begin = static_cast<uint32_t>(labels_.size());
    for (const auto& component : components) {
      const Role role = RoleOfComponent(*component);
      walk_roles_.push_back(role);
      const uint32_t text_at = SignComponent(*component, role);
      if (role == Role::kButton) button = true;
      if (!component->destroyed()) {
        if (!own_widget && (role == Role::kLabel || role == Role::kSprite ||
                            role == Role::kTexture || role == Role::kWidget)) {
          own_widget = static_cast<const ui::Widget*>(component.get());
        }
        if (!own_panel && role == Role::kPanel) {
          own_panel = static_cast<const ui::Panel*>(component.get());
        }
        if (role == Role::kLabel) labels_.push_back({own_begin, text_at});
      }
      if (role != Role::kPanel) continue;
      const auto* panel = static_cast<const ui::Panel*>(component.get());
      if (!panel->enabled() || !panel->clips()) continue;
      clip_links_.push_back({panel, &o, clip});
      clip = static_cast<int>(clip_links_.size()) - 1;
    }
    // The nearest panel on the object or above it (Widget::panel).
    const ui::Panel* panel_here = own_panel ? own_panel : panel_above;
    const int chain = static_cast<int>(chains_.size());
    chains_.push_back({parent_chain, own_begin, own_begin, labels_begin});
    float alpha_above = -1;  // AlphaFactor of the parent, once a widget asks
    for (size_t k = 0; k < components.size(); ++k) {
      const auto& component = components[k];
      ItemKind kind;
      switch (walk_roles_[roles_begin + k]) {
        case Role::kLabel:
          kind = ItemKind::kLabel;
          break;
        case Role::kSprite:
          kind = ItemKind::kSprite;
          break;
        case Role::kTexture:
          kind = ItemKind::kTexture;
          break;
        case Role::kSkeleton: {
          // A rig sorts as a widget of the panel above it at its face's depth.
          const auto* skeleton = static_cast<const ui::SkeletalAnimation*>(component.get());
          if (!skeleton->enabled() || skeleton->current_animation().empty()) continue;
          Item item{nullptr, skeleton, ItemKind::kSkeleton, 0, 0, kSkeletonFaceDepth, order++,
                    clip,    false};
          if (panel_here) {
            item.sorting_order = panel_here->sorting_order;
            item.panel_depth = panel_here->depth;
          }
          collected_.push_back(item);
          collected_chains_.push_back(chain);
          continue;
        }
        default:
          continue;  // containers draw nothing of their own
      }
      const auto* widget = static_cast<const ui::Widget*>(component.get());
      if (!widget->is_active_and_enabled()) continue;
      if (alpha_above < 0) {
        alpha_above = 1;
        for (size_t i = alpha_factors_.size(); i-- > 0;) alpha_above *= alpha_factors_[i];
      }
      if (!widget->IsVisibleUnder(alpha_above)) continue;
      Item item{widget, nullptr, kind, 0, 0, widget->depth(), order++, clip, button};
      if (panel_here) {
        item.sorting_order = panel_here->sorting_order;
        item.panel_depth = panel_here->depth;
      }
      collected_.push_back(item);
      collected_chains_.push_back(chain);
    }
    walk_roles_.resize(roles_begin);
    signature_.Add(static_cast<uint32_t>(o.child_count()));
    chains_[static_cast<size_t>(chain)].end = static_cast<uint32_t>(signature_.size);
    const size_t factors_begin = alpha_factors_.size();
    if (own_panel && own_panel->alpha() != 1) alpha_factors_.push_back(own_panel->alpha());
    if (own_widget && own_widget->alpha() != 1) alpha_factors_.push_back(own_widget->alpha());
    o.ForEachChild([&](Object& child) { self(self, child, clip, chain, panel_here); });
    alpha_factors_.resize(factors_begin);
    signature_.Add(0xFFFFFFFFu);  // the end of the object's subtree
    chains_[static_cast<size_t>(chain)].labels_end = static_cast<uint32_t>(labels_.size());
  };
  for (Object* top : world.top_level()) walk(walk, *top, -1, -1, nullptr);
  // The same widgets with the same keys as last frame: the order found then still holds.
  if (collected_ != last_collected_ || sorted_order_.size() != collected_.size()) {
    sorted_order_.resize(collected_.size());
    for (size_t i = 0; i < sorted_order_.size(); ++i) sorted_order_[i] = i;
    std::stable_sort(sorted_order_.begin(), sorted_order_.end(), [this](size_t x, size_t y) {
      const Item& a = collected_[x];
      const Item& b = collected_[y];
      if (a.sorting_order != b.sorting_order) return a.sorting_order < b.sorting_order;
      if (a.panel_depth != b.panel_depth) return a.panel_depth < b.panel_depth;
      if (a.depth != b.depth) return a.depth < b.depth;
      return a.order < b.order;
    });
    last_collected_ = collected_;
  }
  sorted_.clear();
  sorted_chains_.clear();
  for (size_t i : sorted_order_) {
    sorted_.push_back(collected_[i]);
    sorted_chains_.push_back(collected_chains_[i]);
  }
  return sorted_;
}

std::optional<SDL_Rect> SceneRenderer::ClipOf(int link, engine::World& world) {
  if (link < 0) return std::nullopt;
  auto& memo = clip_rects_[static_cast<size_t>(link)];
  if (memo) return *memo;
  const ClipLink& at = clip_links_[static_cast<size_t>(link)];
  const ui::Input& input = ui::Input::Of(world);
  ui::Rect r = at.panel->local_clip_rect();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto [lx, ly] : {std::pair{r.x_min, r.y_min}, std::pair{r.x_min, r.y_max},
                        std::pair{r.x_max, r.y_min}, std::pair{r.x_max, r.y_max}}) {
    ui::Vec2 s = input.WorldToScreen(at.object->TransformPoint({lx, ly, 0}));
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  SDL_Rect rect{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
  rect.w = static_cast<int>(std::ceil(x1)) - rect.x;
  rect.h = static_cast<int>(std::ceil(y1)) - rect.y;
  if (std::optional<SDL_Rect> outer = ClipOf(at.parent, world)) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&*outer, &rect, &both)) both = {0, 0, 0, 0};
    rect = both;
  }
  memo = std::optional<SDL_Rect>(rect);
  return rect;
}

void SceneRenderer::SetClip(const std::optional<SDL_Rect>& clip) { current_clip_ = clip; }

void SceneRenderer::AddDamage(SDL_Rect box, const SDL_Rect& screen) {
  if (!SDL_IntersectRect(&box, &screen, &box)) return;
  std::vector<SDL_Rect>& boxes = stats_.damage_rects;
  auto area = [](const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; };
  // Merged with any box where the box around both costs no more pixels than the two: a box
  // inside another, or two that overlap or touch much. The merged box may now merge again.
  for (size_t i = 0; i < boxes.size();) {
    const SDL_Rect both = Union(boxes[i], box);
    if (area(both) <= area(boxes[i]) + area(box)) {
      box = both;
      boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  boxes.push_back(box);
  // A short list: past it, the two whose box around both adds the fewest pixels are merged.
  while (boxes.size() > kMaxDamageBoxes) {
    size_t best_a = 0;
    size_t best_b = 1;
    int64_t best_cost = INT64_MAX;
    for (size_t a = 0; a < boxes.size(); ++a) {
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        const int64_t cost = area(Union(boxes[a], boxes[b])) - area(boxes[a]) - area(boxes[b]);
        if (cost < best_cost) {
          best_cost = cost;
          best_a = a;
          best_b = b;
        }
      }
    }
    boxes[best_a] = Union(boxes[best_a], boxes[best_b]);
    boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(best_b));
  }
}

bool SceneRenderer::Command::SameAs(const Command& o) const {
  auto same_color = [](SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  if (geometry != o.geometry || fill != o.fill || texture_id != o.texture_id || blend != o.blend ||
      !same_color(color, o.color) || clip.has_value() != o.clip.has_value() ||
      (clip && !SDL_RectEquals(&*clip, &*o.clip)) || !SDL_RectEquals(&bounds, &o.bounds)) {
    return false;
  }
  if (!geometry) {
    return SDL_RectEquals(&src, &o.src) && dst.x == o.dst.x && dst.y == o.dst.y &&
           dst.w == o.dst.w && dst.h == o.dst.h;
  }
  if (vertices.size() != o.vertices.size() || indices != o.indices) return false;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const SDL_Vertex& a = vertices[i];
    const SDL_Vertex& b = o.vertices[i];
    if (a.position.x != b.position.x || a.position.y != b.position.y ||
        a.tex_coord.x != b.tex_coord.x || a.tex_coord.y != b.tex_coord.y ||
        !same_color(a.color, b.color)) {
      return false;
    }
  }
  return true;
}

void SceneRenderer::Record(Command command) {
  if (!command.texture && !command.fill) return;
  command.clip = current_clip_;
  if (command.clip) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&command.bounds, &*command.clip, &both)) return;
    command.bounds = both;
    for (SDL_Rect& solid : command.solid) {
      if (solid.w > 0 && !SDL_IntersectRect(&solid, &*command.clip, &both)) both = {0, 0, 0, 0};
      if (solid.w > 0) solid = both;
    }
  }
  commands_.push_back(std::move(command));
}

bool SceneRenderer::Draw(engine::World& world) {
  current_clip_.reset();
  const std::vector<Item>& items = Collect(world);
  int out_w = 0;
  int out_h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &out_w, &out_h);
  } else {
    SDL_RenderGetLogicalSize(renderer_, &out_w, &out_h);
    if (out_w <= 0 || out_h <= 0) SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  }
  const ui::Input& input = ui::Input::Of(world);
  for (int v : {out_w, out_h, input.screen_width(), input.screen_height(),
                static_cast<int>(use_atlases), static_cast<int>(skip_covered)}) {
    signature_.Add(v);
  }
  signature_.Add(background.r | (background.g << 8) | (background.b << 16) |
                 (static_cast<uint32_t>(background.a) << 24));
  // The words of the whole picture (sizes, settings) close the signature; a widget's last
  // commands are taken again only while they are the same.
  constexpr size_t kPictureWords = 7;
  same_picture_words_ =
      last_signature_.size >= kPictureWords &&
      std::memcmp(signature_.at(signature_.size - kPictureWords),
                  last_signature_.at(last_signature_.size - kPictureWords),
                  kPictureWords * sizeof(uint32_t)) == 0;
  // Nothing the picture is made of changed since the last frame: its list of commands would
  // come out the same, so none is made and nothing is drawn. Not after a frame that drew a card
  // scaled from another size while it moved: at rest it is drawn at its own size.
  if (!invalidated_ && !scaled_while_resizing_ && signature_.SameWords(last_signature_)) {
    stats_.art_painted = 0;
    stats_.text_rendered = 0;
    stats_.drawn = 0;
    stats_.changed = false;
    stats_.reused = true;
    stats_.damage = {0, 0, 0, 0};
    stats_.damage_rects.clear();
    stats_.damage_pixels = 0;
    return false;
  }
  scaled_while_resizing_ = false;

  ++frame_;
  stats_ = {};
  commands_.clear();
  // The last frame's texts move to last_drawn_texts_ (a reused widget takes its own from there);
  // this frame's are made in the storage of the frame before.
  std::swap(drawn_texts_, last_drawn_texts_);
  drawn_texts_.clear();

  clip_rects_.assign(clip_links_.size(), std::nullopt);
  chain_verdicts_.assign(chains_.size(), 0);
  last_memo_index_made_ = false;
  // Each item's memo is written over the one of two frames ago (keeping its storage).
  memos_.resize(items.size());
  for (size_t index = 0; index < items.size(); ++index) {
    const Item& item = items[index];
    Memo& memo = memos_[index];
    memo.widget = item.widget;
    memo.reach = Reach::kNever;
    std::optional<SDL_Rect> clip = ClipOf(item.clip, world);
    if (clip && (clip->w <= 0 || clip->h <= 0)) continue;
    SetClip(clip);
    const int chain = sorted_chains_[index];
    if (Reuse(item, index, chain, clip)) {
      ++stats_.widgets;
      continue;
    }
    memo.chain = chain;
    memo.commands_begin = commands_.size();
    memo.texts_begin = drawn_texts_.size();
    memo.touched.clear();
    memo.clip = clip;
    memo.epoch = cache_epoch_;
    memo.reach = Reusable(item);
    touched_ = memo.reach != Reach::kNever ? &memo.touched : nullptr;
    switch (item.kind) {
      case ItemKind::kSprite: {
        const auto& sprite = static_cast<const ui::Sprite&>(*item.widget);
        DrawArt(sprite, world, sprite.sprite_name(), item.button, &sprite);
        break;
      }
      case ItemKind::kTexture:
        DrawTexture(static_cast<const ui::Texture&>(*item.widget), world);
        break;
      case ItemKind::kLabel:
        DrawLabel(static_cast<const ui::Label&>(*item.widget), world);
        break;
      case ItemKind::kSkeleton:
        DrawSkeleton(*item.skeleton, world);
        break;
    }
    touched_ = nullptr;
    memo.commands_end = commands_.size();
    memo.texts_end = drawn_texts_.size();
    ++stats_.widgets;
  }
  current_clip_.reset();
  stats_.commands = static_cast<int>(commands_.size());

  const SDL_Rect screen{0, 0, out_w, out_h};
  // Where this frame's list differs from the last: the boxes of the commands that differ, old
  // and new (the common head and tail of the two lists are left alone).
  if (invalidated_) {
    AddDamage(screen, screen);
  } else {
    size_t head = 0;
    const size_t n_new = commands_.size();
    const size_t n_old = last_commands_.size();
    while (head < n_new && head < n_old && commands_[head].SameAs(last_commands_[head])) ++head;
    size_t tail = 0;
    while (tail < n_new - head && tail < n_old - head &&
           commands_[n_new - 1 - tail].SameAs(last_commands_[n_old - 1 - tail])) {
      ++tail;
    }
    if (n_new == n_old) {
      // Same length: only the pairs that differ count.
      for (size_t i = head; i < n_new - tail; ++i) {
        if (commands_[i].SameAs(last_commands_[i])) continue;
        AddDamage(commands_[i].bounds, screen);
        AddDamage(last_commands_[i].bounds, screen);
      }
    } else {
      for (size_t i = head; i < n_new - tail; ++i) AddDamage(commands_[i].bounds, screen);
      for (size_t i = head; i < n_old - tail; ++i) AddDamage(last_commands_[i].bounds, screen);
    }
  }
  invalidated_ = false;
  stats_.changed = !stats_.damage_rects.empty();
  float scale_x = 1;
  float scale_y = 1;
  SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
  // Which pixels a command paints is known in output pixels only when the output is unscaled.
  const bool unscaled = skip_covered && scale_x == 1 && scale_y == 1;
  for (const SDL_Rect& box : stats_.damage_rects) {
    stats_.damage = Union(stats_.damage, box);
    stats_.damage_pixels += static_cast<int64_t>(box.w) * box.h;
    DrawBox(box, unscaled);
  }
  if (stats_.changed) SDL_RenderSetClipRect(renderer_, nullptr);
  std::swap(commands_, last_commands_);
  std::swap(signature_, last_signature_);
  std::swap(labels_, last_labels_);
  std::swap(chains_, last_chains_);
  std::swap(memos_, last_memos_);
  if (frame_ % 60 == 0) {
    Evict();
  } else if (frame_ % 10 == 0) {
    EvictLarge();
  }
  stats_.cached_textures = art_.size() + text_.size() + pictures_.size() + turned_.size();
  return stats_.changed;
}

SceneRenderer::Reach SceneRenderer::Reusable(const Item& item) const {
  // What a widget draws follows from its own object and those above it, except for a card
  // (drawn from another size while it changes size) and a rig (drawn by its time), never taken
  // again, a game tile (its title from the labels under it) and an avatar (its initial from a
  // label beside it), taken again while those labels are the same too.
  if (item.kind == ItemKind::kSkeleton || !item.widget) return Reach::kNever;
  const std::string* name = nullptr;
  if (item.kind == ItemKind::kSprite) {
    name = &static_cast<const ui::Sprite&>(*item.widget).sprite_name();
  } else if (item.kind == ItemKind::kTexture) {
    name = &static_cast<const ui::Texture&>(*item.widget).picture_name();
  }
  if (name && !name->empty()) {
    if (DeckElementOf(*name)) return Reach::kNever;
    if (IsGameTileSprite(*name, item.button)) return Reach::kOwnLabels;
    if (IsAvatarSprite(*name)) return Reach::kParentLabels;
  }
  return Reach::kChain;
}

bool SceneRenderer::SameChain(int now, int then) {
  // The objects from this one up to the top, each with the same words as then. Widgets share
  // the objects above them: what was found for an object (against the same one of the last
  // frame) holds for every widget under it, so each pair is compared once a frame.
  auto same_words = [this](const Chain& a, const Chain& b) {
    const uint32_t length = a.end - a.begin;
    return length == b.end - b.begin &&
           std::memcmp(signature_.at(a.begin), last_signature_.at(b.begin),
                       length * sizeof(uint32_t)) == 0;
  };
  int a = now;
  int b = then;
  bool same = false;
  for (;;) {
    if (a < 0 || b < 0) {
      same = a < 0 && b < 0;
      break;
    }
    const int verdict = chain_verdicts_[static_cast<size_t>(a)];
    if (verdict == b + 1 || verdict == -1 - b) {
      same = verdict > 0;
      break;
    }
    if (!same_words(chains_[static_cast<size_t>(a)], last_chains_[static_cast<size_t>(b)])) {
      same = false;
      break;
    }
    a = chains_[static_cast<size_t>(a)].parent;
    b = last_chains_[static_cast<size_t>(b)].parent;
  }
  // Every pair passed on the way (and the one that differed) has the same answer.
  for (int x = now, y = then; x >= 0 && y >= 0;) {
    chain_verdicts_[static_cast<size_t>(x)] = same ? y + 1 : -1 - y;
    if (x == a) break;
    x = chains_[static_cast<size_t>(x)].parent;
    y = last_chains_[static_cast<size_t>(y)].parent;
  }
  return same;
}

bool SceneRenderer::Reuse(const Item& item, size_t index, int chain,
                          const std::optional<SDL_Rect>& clip) {
  if (invalidated_ || !same_picture_words_ || !item.widget) return false;
  // The widget's memo of the last frame: at the same place while the items are the same.
  Memo* found = nullptr;
  if (index < last_memos_.size() && last_memos_[index].widget == item.widget) {
    found = &last_memos_[index];
  } else {
    if (!last_memo_index_made_) {
      last_memo_index_.clear();
      for (size_t i = 0; i < last_memos_.size(); ++i) {
        if (last_memos_[i].reach != Reach::kNever) last_memo_index_.emplace(last_memos_[i].widget, i);
      }
      last_memo_index_made_ = true;
    }
    auto it = last_memo_index_.find(item.widget);
    if (it == last_memo_index_.end()) return false;
    found = &last_memos_[it->second];
  }
  Memo& then = *found;
  if (then.reach == Reach::kNever || then.epoch != cache_epoch_ ||
      then.clip.has_value() != clip.has_value() || (clip && !SDL_RectEquals(&*then.clip, &*clip)) ||
      !SameChain(chain, then.chain)) {
    return false;
  }
  // A tile's or avatar's text comes from the labels of a subtree: the same as then too.
  auto same_text = [this](uint32_t now, uint32_t then) {
    const size_t length = signature_.TextWords(now);
    return length == last_signature_.TextWords(then) &&
           std::memcmp(signature_.at(now), last_signature_.at(then),
                       length * sizeof(uint32_t)) == 0;
  };
  auto same_labels = [&](int a, int b) {
    if (a < 0 || b < 0) return a < 0 && b < 0;
    const Chain& x = chains_[static_cast<size_t>(a)];
    const Chain& y = last_chains_[static_cast<size_t>(b)];
    if (x.labels_end - x.labels_begin != y.labels_end - y.labels_begin) return false;
    for (uint32_t i = x.labels_begin, j = y.labels_begin; i < x.labels_end; ++i, ++j) {
      if (!same_text(labels_[i].name, last_labels_[j].name) ||
          !same_text(labels_[i].text, last_labels_[j].text)) {
        return false;
      }
    }
    return true;
  };
  if (then.reach == Reach::kOwnLabels && !same_labels(chain, then.chain)) return false;
  if (then.reach == Reach::kParentLabels &&
      !same_labels(chains_[static_cast<size_t>(chain)].parent,
                   last_chains_[static_cast<size_t>(then.chain)].parent)) {
    return false;
  }
  // The same widget in the same state under the same objects: last frame's commands, its
  // texts (moved: each memo's are taken once), and its pictures marked as drawn.
  Memo& again = memos_[index];
  again.chain = chain;
  again.clip = clip;
  again.epoch = then.epoch;
  again.reach = then.reach;
  again.touched.swap(then.touched);
  again.commands_begin = commands_.size();
  commands_.insert(commands_.end(),
                   last_commands_.begin() + static_cast<ptrdiff_t>(then.commands_begin),
                   last_commands_.begin() + static_cast<ptrdiff_t>(then.commands_end));
  again.commands_end = commands_.size();
  again.texts_begin = drawn_texts_.size();
  drawn_texts_.insert(
      drawn_texts_.end(),
      std::make_move_iterator(last_drawn_texts_.begin() + static_cast<ptrdiff_t>(then.texts_begin)),
      std::make_move_iterator(last_drawn_texts_.begin() + static_cast<ptrdiff_t>(then.texts_end)));
  again.texts_end = drawn_texts_.size();
  for (Cached* cached : again.touched) cached->last_used = frame_;
  ++stats_.reused_widgets;
  return true;
}

void SceneRenderer::MarkSolid(Command& c, const Cached* source) {
  // Only a copy at its own size or a fill, on whole pixels, is known pixel by pixel; drawn in
  // parts, each part clipped, it gives the pixels it gives whole.
  if (c.geometry || !WholePixels(c.dst)) return;
  const SDL_Rect dst{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y),
                     static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
  if (!c.fill && (c.src.w != dst.w || c.src.h != dst.h)) return;
  c.cuts_exactly = true;
  // Unblended, it sets its whole rectangle; blended at full alpha, the picture's opaque parts
  // (a tint leaves an opaque pixel opaque).
  if (!c.blend) {
    c.solid[0] = dst;
    return;
  }
  if (c.fill || !source || c.color.a != 255) return;
  const int origin_x = source->page ? source->rect.x : 0;
  const int origin_y = source->page ? source->rect.y : 0;
  for (size_t i = 0; i < c.solid.size(); ++i) {
    const SDL_Rect& band = source->solid[i];
    if (band.w <= 0 || band.h <= 0) continue;
    const SDL_Rect in_texture{band.x + origin_x, band.y + origin_y, band.w, band.h};
    SDL_Rect part;
    if (!SDL_IntersectRect(&in_texture, &c.src, &part)) continue;
    c.solid[i] = {part.x - c.src.x + dst.x, part.y - c.src.y + dst.y, part.w, part.h};
  }
}

void SceneRenderer::DrawBox(const SDL_Rect& box, bool find_covered) {
  // What shows of each command is found front to back: the part of the box it touches less what
  // the later commands paint whatever is under them. A command with nothing showing is left
  // out; one that can be drawn in parts is drawn only where it shows, in a few parts. Pixels
  // painted over by a later command decide nothing, so the picture is the same.
  covers_.clear();
  box_plan_.clear();
  plan_pieces_.clear();
  // Leaves in pieces_ what of `area` no cover paints; `area` whole when that takes too many.
  auto showing = [this](const SDL_Rect& area) {
    pieces_.assign(1, area);
    for (const SDL_Rect& cover : covers_) {
      if (!Overlaps(cover, area)) continue;
      Subtract(pieces_, cover);
      if (pieces_.empty()) return;
      if (pieces_.size() > kMaxOpenPieces) {
        pieces_.assign(1, area);
        return;
      }
    }
  };
  auto cut_up = [this](const SDL_Rect& area) {
    return pieces_.size() <= kMaxParts &&
           !(pieces_.size() == 1 && SDL_RectEquals(&pieces_[0], &area));
  };
  for (size_t i = commands_.size(); i-- > 0;) {
    const Command& c = commands_[i];
    SDL_Rect area;
    if (!SDL_IntersectRect(&c.bounds, &box, &area)) continue;
    if (!find_covered) {
      box_plan_.emplace_back(i, -1);
      continue;
    }
    showing(area);
    if (pieces_.empty()) continue;
    int parts = -1;
    if (c.cuts_exactly && cut_up(area)) {
      parts = static_cast<int>(plan_pieces_.size());
      plan_pieces_.insert(plan_pieces_.end(), pieces_.begin(), pieces_.end());
      plan_pieces_.push_back({0, 0, 0, 0});  // the end of its parts
    }
    box_plan_.emplace_back(i, parts);
    for (const SDL_Rect& solid : c.solid) {
      SDL_Rect in;
      if (solid.w > 0 && SDL_IntersectRect(&solid, &area, &in)) covers_.push_back(in);
    }
  }
  // The background where nothing paints over it.
  if (find_covered) {
    showing(box);
  } else {
    pieces_.assign(1, box);
  }
  if (!pieces_.empty()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    if (pieces_.size() > kMaxParts) pieces_.assign(1, box);
    for (const SDL_Rect& piece : pieces_) {
      SDL_RenderSetClipRect(renderer_, &piece);
      SDL_RenderFillRect(renderer_, &piece);
    }
  }
  // A picture copied blended at its own size, untinted and at full alpha, has its opaque
  // rectangle copied without blending (an opaque pixel blended is the picture's pixel: the same
  // colours for less work) and the rest blended.
  auto draw_part = [this](const Command& c, const SDL_Rect& part) {
    const bool plain = c.color.r == 255 && c.color.g == 255 && c.color.b == 255 &&
                       c.color.a == 255;
    if (c.blend && !c.fill && c.cuts_exactly && plain) {
      SDL_Rect inside{0, 0, 0, 0};
      for (const SDL_Rect& solid : c.solid) {
        SDL_Rect in;
        if (solid.w > 0 && SDL_IntersectRect(&solid, &part, &in) &&
            static_cast<int64_t>(in.w) * in.h > static_cast<int64_t>(inside.w) * inside.h) {
          inside = in;
        }
      }
      if (inside.w > 0) {
        Execute(c, inside, true);
        pieces_.assign(1, part);
        Subtract(pieces_, inside);
        for (const SDL_Rect& piece : pieces_) Execute(c, piece);
        return;
      }
    }
    Execute(c, part);
  };
  for (size_t k = box_plan_.size(); k-- > 0;) {
    const auto [index, parts] = box_plan_[k];
    const Command& command = commands_[index];
    if (parts < 0) {
      SDL_Rect area;
      SDL_IntersectRect(&command.bounds, &box, &area);
      stats_.drawn_pixels += static_cast<int64_t>(area.w) * area.h;
      // All it touches is in its bounds: clipped to them, it draws the same.
      if (find_covered && command.cuts_exactly) {
        draw_part(command, area);
      } else {
        Execute(command, box);
      }
    } else {
      for (size_t p = static_cast<size_t>(parts); plan_pieces_[p].w > 0; ++p) {
        stats_.drawn_pixels += static_cast<int64_t>(plan_pieces_[p].w) * plan_pieces_[p].h;
        draw_part(command, plan_pieces_[p]);
      }
    }
    ++stats_.drawn;
  }
}

void SceneRenderer::Execute(const Command& c, const SDL_Rect& damage, bool unblended) {
  SDL_Rect clip = damage;
  if (c.clip && !SDL_IntersectRect(&damage, &*c.clip, &clip)) return;
  SDL_RenderSetClipRect(renderer_, &clip);
  if (c.fill) {
    SDL_SetRenderDrawBlendMode(renderer_, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(renderer_, &c.dst);
    return;
  }
  if (c.geometry) {
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    SDL_RenderGeometry(renderer_, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                       c.indices.data(), static_cast<int>(c.indices.size()));
    return;
  }
  SDL_SetTextureBlendMode(c.texture,
                          c.blend && !unblended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(c.texture, c.color.a);
  SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
}

void SceneRenderer::DrawTexture(const ui::Texture& texture, engine::World& world) {
  if (const auto& pixels = texture.pixels()) {
    if (pixels->width <= 0 || pixels->height <= 0 ||
        pixels->rgba.size() != static_cast<size_t>(pixels->width) * pixels->height * 4) {
      return;
    }
    auto [it, fresh] = pictures_.try_emplace(pixels.get());
    PictureEntry& entry = it->second;
    if (fresh || entry.source.lock() != pixels) {
      entry.source = pixels;
      entry.cached.id = next_id_++;
      entry.cached.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, pixels->width,
                                                   pixels->height));
      if (entry.cached.texture) {
        SDL_UpdateTexture(entry.cached.texture.get(), nullptr, pixels->rgba.data(),
                          pixels->width * 4);
        SDL_SetTextureBlendMode(entry.cached.texture.get(), SDL_BLENDMODE_BLEND);
      }
      entry.cached.width = pixels->width;
      entry.cached.height = pixels->height;
    }
    entry.cached.last_used = frame_;
    Touch(entry.cached);
    if (!entry.cached.texture) return;
    const ui::Input& input = ui::Input::Of(world);
    ui::Rect r = texture.local_rect();
    const Object& o = texture.object();
    auto s = [&](float x, float y) {
      ui::Vec2 p = input.WorldToScreen(o.TransformPoint({x, y, 0}));
      return SDL_FPoint{p.x, p.y};
    };
    Corners quad{s(r.x_min, r.y_max), s(r.x_max, r.y_max), s(r.x_max, r.y_min),
                 s(r.x_min, r.y_min)};
    ui::Color c = texture.color();
    c.a = texture.final_alpha();
    SDL_Color color = ToSdl(c);
    DrawQuad(entry.cached, quad, {0, 0, 1, 1}, {color, color, color, color});
    return;
  }
  if (texture.picture_name().empty()) return;
  DrawArt(texture, world, texture.picture_name(), false, nullptr);
}

void SceneRenderer::DrawArt(const ui::Widget& widget, engine::World& world, const std::string& name,
                            bool button, const ui::Sprite* fill) {
  const ui::Input& input = ui::Input::Of(world);
  const Object& o = widget.object();
  ui::Rect r = widget.local_rect();
  auto s = [&](float x, float y) {
    ui::Vec2 p = input.WorldToScreen(o.TransformPoint({x, y, 0}));
    return SDL_FPoint{p.x, p.y};
  };
  // Three corners place the fourth: the widget's transform and the UI camera are affine.
  const SDL_FPoint top_left = s(r.x_min, r.y_max);
  const SDL_FPoint top_right = s(r.x_max, r.y_max);
  const SDL_FPoint bottom_left = s(r.x_min, r.y_min);
  Corners quad{top_left,
               top_right,
               {top_right.x + bottom_left.x - top_left.x, top_right.y + bottom_left.y - top_left.y},
               bottom_left};
  int w = static_cast<int>(std::lround(Distance(quad[0], quad[1])));
  int h = static_cast<int>(std::lround(Distance(quad[0], quad[3])));
  if (w < 1 || h < 1) return;
  w = std::min(w, kMaxArtSide);
  h = std::min(h, kMaxArtSide);
  SpriteArt spec{name, button, {}, w, h, {}};
  if (IsGameTileSprite(name, button)) {
    spec.seed = TileTitle(o);
    spec.caption = FirstLetter(spec.seed);
  } else if (!button && IsAvatarSprite(name)) {
    spec.caption = AvatarInitial(o);
  }
  std::string key = name;
  key += '\x1f';
  key += button ? 'b' : 's';
  key += spec.caption;
  key += '\x1f';
  key += spec.seed;
  key += '\x1f';
  key += std::to_string(w);
  key += 'x';
  key += std::to_string(h);
  Cached* art = nullptr;
  if (!art_.contains(key)) {
    art = WhileResizing(widget, name, w, h);
    if (art) scaled_while_resizing_ = true;
  }
  if (!art) art = ArtTexture(key, spec);
  if (!art || !art->tex()) return;
  if (!art->text.empty()) drawn_texts_.push_back(art->text);

  ui::Color c = widget.color();
  c.a = widget.final_alpha();
  SDL_Color color = ToSdl(c);
  if (fill && fill->type == ui::SpriteType::kFilled && fill->fill_amount() < 1) {
    float a = fill->fill_amount();
    if (a <= 0) return;
    switch (fill->fill_direction) {
      case ui::FillDirection::kHorizontal: {
        float u0 = fill->invert_fill ? 1 - a : 0;
        Corners part{At(quad, u0, 0), At(quad, u0 + a, 0), At(quad, u0 + a, 1), At(quad, u0, 1)};
        DrawQuad(*art, part, {u0, 0, a, 1}, {color, color, color, color});
        return;
      }
      case ui::FillDirection::kVertical: {
        float v0 = fill->invert_fill ? 0 : 1 - a;
        Corners part{At(quad, 0, v0), At(quad, 1, v0), At(quad, 1, v0 + a), At(quad, 0, v0 + a)};
        DrawQuad(*art, part, {0, v0, 1, a}, {color, color, color, color});
        return;
      }
      default:
        DrawFan(*art, quad, RadialFan(fill->fill_direction, a, fill->invert_fill), color);
        return;
    }
  }
  DrawQuad(*art, quad, {0, 0, 1, 1}, {color, color, color, color});
}

void SceneRenderer::DrawSkeleton(const ui::SkeletalAnimation& skeleton, engine::World& world) {
  const std::string& clip = skeleton.current_animation();
  const SkeletonFace* face = FindSkeletonFace(skeleton.skeleton_data, clip);
  SkeletonFace unknown;
  if (!face) {
    std::string key = skeleton.skeleton_data + '\x1f' + clip;
    if (unknown_clips_logged_.emplace(key, true).second) {
      LogWarning(kTag, "no face for the clip \"" + clip + "\" of the skeleton \"" +
                           skeleton.skeleton_data + "\": its name is drawn");
    }
    unknown = UnknownFace(clip);
    face = &unknown;
  }
  std::optional<FaceFrame> frame = FaceFrameAt(*face, skeleton.track_time(),
                                               skeleton.DurationOf(clip), skeleton.is_complete());
  if (!frame || frame->alpha <= 0 || frame->scale <= 0) return;
  const ui::Input& input = ui::Input::Of(world);
  const Object& o = skeleton.object();
  const float half_w = face->width / 2;
  const float half_h = face->height / 2;
  auto s = [&](float x, float y) {
    ui::Vec2 p = input.WorldToScreen(
        o.TransformPoint({x * frame->scale, face->offset_y + y * frame->scale, 0}));
    return SDL_FPoint{p.x, p.y};
  };
  const SDL_FPoint top_left = s(-half_w, half_h);
  const SDL_FPoint top_right = s(half_w, half_h);
  const SDL_FPoint bottom_left = s(-half_w, -half_h);
  Corners quad{top_left,
               top_right,
               {top_right.x + bottom_left.x - top_left.x, top_right.y + bottom_left.y - top_left.y},
               bottom_left};
  // Painted at its full size and scaled while it pops, so the pop paints it once.
  int w = static_cast<int>(std::lround(Distance(quad[0], quad[1]) / frame->scale));
  int h = static_cast<int>(std::lround(Distance(quad[0], quad[3]) / frame->scale));
  if (w < 1 || h < 1) return;
  w = std::min(w, kMaxArtSide);
  h = std::min(h, kMaxArtSide);
  std::string key = "\x1eskeleton\x1f";
  key += face->skeleton;
  key += '\x1f';
  key += clip;
  key += '\x1f';
  key += std::to_string(w);
  key += 'x';
  key += std::to_string(h);
  auto [it, fresh] = art_.try_emplace(key);
  Cached& entry = it->second;
  if (fresh) {
    ++stats_.art_painted;
    entry.text = std::string(face->text);
    Fill(entry, PaintSkeletonFace(*face, w, h, fonts_), true, &art_, key);
  }
  entry.last_used = frame_;
  if (!entry.tex()) return;
  // Each line of the face's text, as a label's lines are listed.
  std::string_view text = entry.text;
  while (!text.empty()) {
    size_t cut = text.find('\n');
    drawn_texts_.emplace_back(text.substr(0, cut));
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  // The panels and widgets above it fade it as they fade a widget (a thrown item fading out).
  const float alpha = frame->alpha * ui::AlphaFactor(&o);
  SDL_Color color = ToSdl({1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)});
  DrawQuad(entry, quad, {0, 0, 1, 1}, {color, color, color, color});
}

// A label's local space, from its top-left corner with y downwards, as an affine map to the
// screen.
struct SceneRenderer::LabelSpace {
  SDL_FPoint origin;
  SDL_FPoint ux;
  SDL_FPoint uy;
  float scale_x;
  float scale_y;
  SDL_FPoint Map(float x, float y) const {
    return SDL_FPoint{origin.x + ux.x * x + uy.x * y, origin.y + ux.y * x + uy.y * y};
  }
};

void SceneRenderer::DrawLabel(const ui::Label& label, engine::World& world) {
  const auto& lines = label.printed_lines();
  if (lines.empty() || label.runs().empty()) return;
  const ui::Input& input = ui::Input::Of(world);
  const Object& o = label.object();
  ui::Rect r = label.local_rect();
  auto s = [&](float x, float y) {
    ui::Vec2 p = input.WorldToScreen(o.TransformPoint({x, y, 0}));
    return SDL_FPoint{p.x, p.y};
  };
  LabelSpace space;
  space.origin = s(r.x_min, r.y_max);
  const SDL_FPoint ex = s(r.x_min + 1, r.y_max);
  const SDL_FPoint ey = s(r.x_min, r.y_max - 1);
  space.ux = {ex.x - space.origin.x, ex.y - space.origin.y};
  space.uy = {ey.x - space.origin.x, ey.y - space.origin.y};
  space.scale_x = std::hypot(space.ux.x, space.ux.y);
  space.scale_y = std::hypot(space.uy.x, space.uy.y);
  if (space.scale_x <= 1e-4f || space.scale_y <= 1e-4f) return;
  if (label.font == ui::kColourGlyphFont) {
    DrawGlyphLabel(label, space);
    return;
  }
  for (const std::string& line : lines) {
    if (!line.empty()) drawn_texts_.push_back(line);
  }
  const float scale_x = space.scale_x;
  const float scale_y = space.scale_y;
  auto map = [&space](float x, float y) { return space.Map(x, y); };

  const int font_size = label.final_font_size();
  const int line_px = std::max(1, static_cast<int>(std::lround(font_size * scale_y)));
  const float width = r.width();
  const float height = r.height();
  const ui::Vec2 printed = label.printed_size();
  const float pivot_y = label.pivot_offset().y;
  const float top = pivot_y > 0.75f   ? 0
                    : pivot_y < 0.25f ? height - printed.y
                                      : (height - printed.y) / 2;
  const ui::Alignment align = label.effective_alignment();

  // Which run each byte of the text (markup removed) belongs to.
  std::string plain;
  std::vector<uint16_t> run_of;
  const auto& runs = label.runs();
  for (size_t i = 0; i < runs.size(); ++i) {
    plain += runs[i].text;
    run_of.insert(run_of.end(), runs[i].text.size(), static_cast<uint16_t>(i));
  }
  const float own_alpha = label.color().a;
  const float parent_alpha = own_alpha > 1e-4f ? label.final_alpha() / own_alpha : 0;

  struct Segment {
    Cached* text;
    const ui::TextRun* run;
  };
  size_t cursor = 0;
  std::vector<Segment> segments;
  for (size_t li = 0; li < lines.size(); ++li) {
    const std::string& line = lines[li];
    float line_top =
        top + static_cast<float>(li) * static_cast<float>(font_size + label.spacing_y());
    size_t at = line.empty() ? std::string::npos : plain.find(line, cursor);
    segments.clear();
    auto add = [&](std::string_view text, const ui::TextRun* run) {
      if (Cached* t = TextTexture(std::string(text), line_px, StyleOf(*run))) {
        segments.push_back({t, run});
      }
    };
    if (at == std::string::npos) {
      if (!line.empty()) add(line, &runs.front());
    } else {
      size_t begin = at;
      for (size_t i = at; i <= at + line.size(); ++i) {
        if (i == at + line.size() || run_of[i] != run_of[begin]) {
          if (i > begin)
            add(std::string_view(plain).substr(begin, i - begin), &runs[run_of[begin]]);
          begin = i;
        }
      }
      cursor = at + line.size();
    }
    if (segments.empty()) continue;
    float natural = 0;
    for (const Segment& seg : segments) natural += static_cast<float>(seg.text->width);
    // Lay the line out to the box the toolkit's measure gave it: squeeze, never stretch.
    float measured = ui::MeasureLineWidth(line, font_size, label.spacing_x()) * scale_x;
    float squeeze = (measured > 0 && natural > measured) ? measured / natural : 1.0f;
    float line_width = natural * squeeze / scale_x;  // local units
    float x = 0;
    if (align == ui::Alignment::kCenter) x = (width - line_width) / 2;
    if (align == ui::Alignment::kRight) x = width - line_width;

    for (const Segment& seg : segments) {
      float seg_w = static_cast<float>(seg.text->width) * squeeze / scale_x;
      ui::Color run_color = label.RunColor(*seg.run);
      run_color.a *= parent_alpha;
      // The run at its rendered height, centred in the line's box.
      const float seg_h = static_cast<float>(seg.text->height) / scale_y;
      const float seg_top = line_top + (static_cast<float>(font_size) - seg_h) / 2;
      auto quad_at = [&](float dx, float dy) {
        return Corners{map(x + dx, seg_top + dy), map(x + seg_w + dx, seg_top + dy),
                       map(x + seg_w + dx, seg_top + seg_h + dy),
                       map(x + dx, seg_top + seg_h + dy)};
      };
      if (label.effect_style != ui::EffectStyle::kNone) {
        ui::Color ec = label.effect_color;
        ec.a *= run_color.a;
        SDL_Color e = ToSdl(ec);
        float d_x = label.effect_distance.x;
        float d_y = label.effect_distance.y;
        std::vector<std::pair<float, float>> offsets;
        if (label.effect_style == ui::EffectStyle::kShadow) {
          offsets = {{d_x, d_y}};
        } else {
          offsets = {{d_x, d_y}, {-d_x, d_y}, {d_x, -d_y}, {-d_x, -d_y}};
          if (label.effect_style == ui::EffectStyle::kOutline8) {
            offsets.insert(offsets.end(), {{0, d_y}, {0, -d_y}, {d_x, 0}, {-d_x, 0}});
          }
        }
        for (auto [dx, dy] : offsets) {
          DrawQuad(*seg.text, quad_at(dx, dy), {0, 0, 1, 1}, {e, e, e, e});
        }
      }
      Corners q = quad_at(0, 0);
      if (label.apply_gradient) {
        SDL_Color top_c = ToSdl(ui::Multiply(run_color, label.gradient_top));
        SDL_Color bottom_c = ToSdl(ui::Multiply(run_color, label.gradient_bottom));
        DrawQuad(*seg.text, q, {0, 0, 1, 1}, {top_c, top_c, bottom_c, bottom_c});
      } else {
        SDL_Color c = ToSdl(run_color);
        DrawQuad(*seg.text, q, {0, 0, 1, 1}, {c, c, c, c});
      }
      x += seg_w;
    }
  }
}

// A colour-glyph label as its plain characters in their colours, on one line laid out by the
// label's pivot and alignment; dark glyphs get a light outline and bright ones a dark one, as the
// glyph art has.
void SceneRenderer::DrawGlyphLabel(const ui::Label& label, const LabelSpace& space) {
  ui::Color base = label.color();
  std::vector<GlyphRun> runs =
      DecodeGlyphText(label.text(), {static_cast<uint8_t>(std::lround(base.r * 255)),
                                     static_cast<uint8_t>(std::lround(base.g * 255)),
                                     static_cast<uint8_t>(std::lround(base.b * 255)), 255});
  std::string plain;
  for (const GlyphRun& run : runs) plain += run.text;
  if (plain.empty()) return;
  drawn_texts_.push_back(plain);
  const int font_size = label.final_font_size();
  const int line_px = std::max(1, static_cast<int>(std::lround(font_size * space.scale_y)));
  std::vector<Cached*> textures;
  float natural = 0;
  for (const GlyphRun& run : runs) {
    Cached* t = TextTexture(run.text, line_px, kTextBold);
    textures.push_back(t);
    if (t) natural += static_cast<float>(t->width) / space.scale_x;
  }
  const ui::Rect r = label.local_rect();
  const float width = r.width();
  const float height = r.height();
  const float pivot_y = label.pivot_offset().y;
  const float line_h = static_cast<float>(font_size);
  const float top = pivot_y > 0.75f ? 0 : pivot_y < 0.25f ? height - line_h : (height - line_h) / 2;
  float x = 0;
  const ui::Alignment align = label.effective_alignment();
  if (align == ui::Alignment::kCenter) x = (width - natural) / 2;
  if (align == ui::Alignment::kRight) x = width - natural;
  const float alpha = label.final_alpha();
  for (size_t i = 0; i < runs.size(); ++i) {
    Cached* t = textures[i];
    if (!t) continue;
    const float w = static_cast<float>(t->width) / space.scale_x;
    const float h = static_cast<float>(t->height) / space.scale_y;
    const float y = top + (line_h - h) / 2;
    auto quad_at = [&](float dx, float dy) {
      return Corners{space.Map(x + dx, y + dy), space.Map(x + w + dx, y + dy),
                     space.Map(x + w + dx, y + h + dy), space.Map(x + dx, y + h + dy)};
    };
    const Rgba c = runs[i].color;
    const uint8_t a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    SDL_Color edge = runs[i].dark ? SDL_Color{235, 235, 235, a} : SDL_Color{40, 24, 0, a};
    for (auto [dx, dy] : {std::pair{1.0f, 1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}}) {
      DrawQuad(*t, quad_at(dx, dy), {0, 0, 1, 1}, {edge, edge, edge, edge});
    }
    SDL_Color fill{c.r, c.g, c.b, a};
    DrawQuad(*t, quad_at(0, 0), {0, 0, 1, 1}, {fill, fill, fill, fill});
    x += w;
  }
}

void SceneRenderer::DrawQuad(const Cached& source, const Corners& q, SDL_FRect uv,
                             const std::array<SDL_Color, 4>& colors) {
  SDL_Texture* texture = source.tex();
  if (!texture) return;
  auto same = [](SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  const bool uniform =
      same(colors[0], colors[1]) && same(colors[0], colors[2]) && same(colors[0], colors[3]);
  if (uniform && colors[0].a == 0) return;
  constexpr float kEps = 0.01f;
  const bool axis_aligned = std::fabs(q[0].y - q[1].y) < kEps &&
                            std::fabs(q[3].y - q[2].y) < kEps &&
                            std::fabs(q[0].x - q[3].x) < kEps &&
                            std::fabs(q[1].x - q[2].x) < kEps && q[1].x > q[0].x && q[3].y > q[0].y;
  if (uniform && axis_aligned && source.uniform) {
    // The part of a picture of one colour: a rectangle of that colour tinted as a copy would be,
    // where the copy would have been (snapped to whole pixels at the picture's own size).
    SDL_FRect dst{q[0].x, q[0].y, q[1].x - q[0].x, q[3].y - q[0].y};
    const float painted_w = uv.w * static_cast<float>(source.width);
    const float painted_h = uv.h * static_cast<float>(source.height);
    if (std::fabs(dst.w - painted_w) < 0.5f && std::fabs(dst.h - painted_h) < 0.5f) {
      dst = {std::round(dst.x), std::round(dst.y), std::round(painted_w), std::round(painted_h)};
    }
    const Rgba p = *source.uniform;
    auto tint = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    Command c;
    c.fill = true;
    c.texture_id = source.id;
    c.dst = dst;
    c.color = {tint(p.r, colors[0].r), tint(p.g, colors[0].g), tint(p.b, colors[0].b),
               tint(p.a, colors[0].a)};
    c.blend = c.color.a != 255;
    const SDL_FPoint corners[2] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y + dst.h}};
    c.bounds = BoundsOf(corners, 2);
    MarkSolid(c, nullptr);
    Record(std::move(c));
    return;
  }
  if (uniform && axis_aligned) {
    const int tw = source.width;
    const int th = source.height;
    SDL_Rect src{static_cast<int>(std::lround(uv.x * static_cast<float>(tw))),
                 static_cast<int>(std::lround(uv.y * static_cast<float>(th))), 0, 0};
    src.w =
        std::max(1, static_cast<int>(std::lround((uv.x + uv.w) * static_cast<float>(tw))) - src.x);
    src.h =
        std::max(1, static_cast<int>(std::lround((uv.y + uv.h) * static_cast<float>(th))) - src.y);
    if (source.page) {
      src.x += source.rect.x;
      src.y += source.rect.y;
    }
    SDL_FRect dst{q[0].x, q[0].y, q[1].x - q[0].x, q[3].y - q[0].y};
    // At (almost) the texture's own size: snap to whole pixels so the copy is not rescaled.
    if (std::fabs(dst.w - static_cast<float>(src.w)) < 0.5f &&
        std::fabs(dst.h - static_cast<float>(src.h)) < 0.5f) {
      dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(src.w),
             static_cast<float>(src.h)};
    }
    Command c;
    c.texture = texture;
    c.texture_id = source.id;
    c.src = src;
    c.dst = dst;
    c.color = colors[0];
    c.blend = !(source.opaque && colors[0].a == 255);
    const SDL_FPoint corners[2] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y + dst.h}};
    c.bounds = BoundsOf(corners, 2);
    MarkSolid(c, &source);
    Record(std::move(c));
    return;
  }
  if (uniform) {
    DrawTurned(source, q, uv, colors[0]);
    return;
  }
  const SDL_FPoint tex[4] = {source.Uv(uv.x, uv.y), source.Uv(uv.x + uv.w, uv.y),
                             source.Uv(uv.x + uv.w, uv.y + uv.h), source.Uv(uv.x, uv.y + uv.h)};
  Command c;
  c.geometry = true;
  c.texture = texture;
  c.texture_id = source.id;
  for (size_t i = 0; i < 4; ++i) c.vertices.push_back({q[i], colors[i], tex[i]});
  c.indices = {0, 1, 2, 0, 2, 3};
  c.bounds = BoundsOf(q.data(), 4);
  Record(std::move(c));
}

void SceneRenderer::DrawTurned(const Cached& source, const Corners& q, SDL_FRect uv,
                               SDL_Color color) {
  float x0 = q[0].x, y0 = q[0].y, x1 = q[0].x, y1 = q[0].y;
  for (const SDL_FPoint& p : q) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  const int left = static_cast<int>(std::floor(x0));
  const int top = static_cast<int>(std::floor(y0));
  const int w = std::clamp(static_cast<int>(std::ceil(x1)) - left, 1, kMaxArtSide);
  const int h = std::clamp(static_cast<int>(std::ceil(y1)) - top, 1, kMaxArtSide);
  // The shape relative to its box, to a quarter of a pixel, names the copy.
  std::string key = std::to_string(source.id);
  auto add = [&key](float v) {
    key += ',';
    key += std::to_string(std::lround(v * 4));
  };
  for (const SDL_FPoint& p : q) {
    add(p.x - static_cast<float>(left));
    add(p.y - static_cast<float>(top));
  }
  add(uv.x * 1000);
  add(uv.y * 1000);
  add(uv.w * 1000);
  add(uv.h * 1000);
  auto [it, fresh] = turned_.try_emplace(std::move(key));
  Cached& baked = it->second;
  if (fresh) {
    baked.id = next_id_++;
    baked.width = w;
    baked.height = h;
    baked.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (baked.texture) {
      SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
      SDL_SetRenderTarget(renderer_, baked.texture.get());
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      // Copied, not blended, so the edges keep their own colour with their alpha.
      SDL_Texture* texture = source.tex();
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      const SDL_FPoint tex[4] = {source.Uv(uv.x, uv.y), source.Uv(uv.x + uv.w, uv.y),
                                 source.Uv(uv.x + uv.w, uv.y + uv.h), source.Uv(uv.x, uv.y + uv.h)};
      SDL_Vertex v[4];
      for (size_t i = 0; i < 4; ++i) {
        v[i] = {{q[i].x - static_cast<float>(left), q[i].y - static_cast<float>(top)},
                {255, 255, 255, 255},
                tex[i]};
      }
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
      SDL_SetRenderTarget(renderer_, previous);
      SDL_SetTextureBlendMode(baked.texture.get(), SDL_BLENDMODE_BLEND);
    }
  }
  baked.last_used = frame_;
  Touch(baked);
  if (!baked.texture) return;
  Command c;
  c.texture = baked.texture.get();
  c.texture_id = baked.id;
  c.src = {0, 0, w, h};
  c.dst = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(w),
           static_cast<float>(h)};
  c.color = color;
  c.bounds = {left, top, w, h};
  MarkSolid(c, nullptr);
  Record(std::move(c));
}

void SceneRenderer::DrawFan(const Cached& source, const Corners& quad,
                            const std::vector<ui::Vec2>& uv_points, SDL_Color color) {
  if (uv_points.size() < 3) return;
  Command c;
  c.geometry = true;
  c.texture = source.tex();
  c.texture_id = source.id;
  c.vertices.reserve(uv_points.size());
  for (const ui::Vec2& p : uv_points) {
    c.vertices.push_back({At(quad, p.x, p.y), color, source.Uv(p.x, p.y)});
  }
  for (size_t i = 1; i + 1 < c.vertices.size(); ++i) {
    c.indices.insert(c.indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  }
  c.bounds = BoundsOf(quad.data(), 4);
  Record(std::move(c));
}

SceneRenderer::Cached* SceneRenderer::ArtTexture(const std::string& key, const SpriteArt& spec) {
  auto [it, fresh] = art_.try_emplace(key);
  Cached& entry = it->second;
  if (fresh) {
    ++stats_.art_painted;
    // Cards have textures of their own, not places on an atlas page: they pass through many
    // sizes, and a page is freed only once nothing on it is left.
    const bool card = DeckElementOf(spec.name).has_value();
    SurfacePtr surface = DeckArt(spec.name, spec.width, spec.height);
    if (surface) {
      entry.text.clear();
      Fill(entry, std::move(surface), true);
    } else {
      entry.text = ArtText(spec);
      // A backdrop of one colour is often larger than the screen: painted small first, and
      // kept small when it is one colour indeed.
      if (ClassifySprite(spec.name, spec.button).kind == SpriteFace::Kind::kDim) {
        SpriteArt small = spec;
        small.width = std::min(spec.width, kUniformSide);
        small.height = std::min(spec.height, kUniformSide);
        surface = PaintSprite(small, fonts_);
        if (surface && !OneColour(*surface)) surface.reset();
      }
      if (surface) {
        entry.uniform = PixelAt(surface.get(), 0, 0);
        Fill(entry, std::move(surface), true, &art_, key);
        entry.width = spec.width;
        entry.height = spec.height;
      } else {
        Fill(entry, PaintSprite(spec, fonts_), true, card ? nullptr : &art_, key);
      }
    }
    // Marked as drawn before the trim below, which never drops a picture drawn this frame.
    entry.last_used = frame_;
    if (card) KeepFewCardSizes(spec.name, key);
  }
  entry.last_used = frame_;
  Touch(entry);
  return &entry;
}

SceneRenderer::Cached* SceneRenderer::WhileResizing(const ui::Widget& widget,
                                                    const std::string& name, int width,
                                                    int height) {
  auto sizes = card_sizes_.find(name);
  if (sizes == card_sizes_.end()) return nullptr;  // no picture of it yet, or no card
  // A card whose size changed since the last frame is on its way (dealt, lifted): the picture
  // of it nearest in size is drawn scaled until the size holds for a frame, so that each size
  // it passes through is not made and thrown away.
  Resizing& seen = resizing_[&widget];
  const bool moving = seen.frame + 1 == frame_ && (seen.width != width || seen.height != height);
  seen = {width, height, frame_};
  if (!moving) return nullptr;
  // Nearest in width and height both: in a flip the height holds while the width changes, and
  // a sliver of the card stretched to its whole width would be a blur.
  auto distance = [&](const Cached& c) {
    return std::abs(c.width - width) + std::abs(c.height - height);
  };
  Cached* nearest = nullptr;
  for (const std::string& k : sizes->second) {
    auto it = art_.find(k);
    if (it == art_.end() || !it->second.tex()) continue;
    if (!nearest || distance(it->second) < distance(*nearest)) nearest = &it->second;
  }
  if (nearest) nearest->last_used = frame_;
  return nearest;
}

void SceneRenderer::KeepFewCardSizes(const std::string& name, const std::string& key) {
  // A card changes size every frame while it is dealt, lifted, flipped or faded: its pictures at
  // the sizes it had on the way are dropped as it takes new ones, all but the last few (the rest
  // go with the 180-frame rule). The least recently drawn go first, and never one drawn this
  // frame or the last: that one is on screen (a seat's backs share one name), and the walk may
  // not have reached it yet this frame. Dropped, it would be made again at once, and again.
  std::vector<std::string>& keys = card_sizes_[name];
  // A size dropped by the age rule stays in the list until the next trim; drawn again, it is a
  // fresh picture that must not be counted twice (its old place would drop the new picture).
  std::erase_if(keys, [&](const std::string& k) { return k == key || !art_.contains(k); });
  keys.push_back(key);
  while (keys.size() > kCardSizesKept) {
    size_t oldest = keys.size();
    uint64_t oldest_use = 0;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
      const uint64_t used = art_.find(keys[i])->second.last_used;
      if (used + 1 >= frame_) continue;
      if (oldest == keys.size() || used < oldest_use) {
        oldest = i;
        oldest_use = used;
      }
    }
    if (oldest == keys.size()) break;  // all on screen
    auto it = art_.find(keys[oldest]);
    if (it->second.page_index >= 0) --pages_[static_cast<size_t>(it->second.page_index)].live;
    // Only card widgets draw these pictures, and they keep no memo: the others' memos stand.
    art_.erase(it);
    keys.erase(keys.begin() + static_cast<ptrdiff_t>(oldest));
  }
}

void SceneRenderer::ForgetCardFacesWhenGone() {
  // The pictures the age rule dropped leave their card's list; once no card's picture is left
  // (the table's cards are gone), the deck's faces held for scaling go as well.
  for (auto it = card_sizes_.begin(); it != card_sizes_.end();) {
    std::erase_if(it->second, [this](const std::string& k) { return !art_.contains(k); });
    it = it->second.empty() ? card_sizes_.erase(it) : std::next(it);
  }
  if (card_sizes_.empty() && faces_) faces_->Forget();
}

SurfacePtr SceneRenderer::DeckArt(const std::string& name, int width, int height) {
  std::optional<std::string> element = DeckElementOf(name);
  if (!element) return nullptr;
  if (!deck_tried_) {
    deck_tried_ = true;
    if (deck_setting_ == "none") return nullptr;
    std::string shown = deck_setting_.empty() ? std::string(kDefaultCardDeck) : deck_setting_;
    std::optional<std::filesystem::path> file = FindCardDeck(deck_setting_);
    if (!file) {
      LogWarning(kTag, "card deck \"" + shown +
                           "\" is not installed: cards use the stand-in drawing (the Debian "
                           "package kdegames-card-data-kf5 has the decks)");
    } else {
      LogInfo(kTag, "card faces from " + file->string());
      faces_.emplace(*file, card_cache_);
    }
  }
  if (!faces_) return nullptr;
  return faces_->Face(*element, width, height);
}

SceneRenderer::Cached* SceneRenderer::TextTexture(const std::string& text, int line_height,
                                                  uint8_t style) {
  std::string key = text;
  key += '\x1f';
  key += std::to_string(line_height);
  key += '\x1f';
  key += static_cast<char>('0' + style);
  auto [it, fresh] = text_.try_emplace(key);
  Cached& entry = it->second;
  if (fresh) {
    ++stats_.text_rendered;
    Fill(entry, fonts_.RenderWhite(text, line_height, style), false, &text_, key);
  }
  entry.last_used = frame_;
  Touch(entry);
  return entry.tex() ? &entry : nullptr;
}

SDL_FPoint SceneRenderer::Cached::Uv(float u, float v) const {
  if (!page) return {u, v};
  return {(static_cast<float>(rect.x) + u * static_cast<float>(rect.w)) / kAtlasPageSide,
          (static_cast<float>(rect.y) + v * static_cast<float>(rect.h)) / kAtlasPageSide};
}

void SceneRenderer::Fill(Cached& entry, SurfacePtr surface, bool check_opaque, CacheMap* map,
                         const std::string& key) {
  entry.id = next_id_++;
  if (!surface) return;
  entry.width = surface->w;
  entry.height = surface->h;
  entry.opaque = check_opaque;
  for (int y = 0; y < surface->h && entry.opaque; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (PixelAt(surface.get(), x, y).a != 255) {
        entry.opaque = false;
        break;
      }
    }
  }
  entry.solid = {};
  if (check_opaque) {
    entry.solid = entry.opaque ? std::array<SDL_Rect, 2>{SDL_Rect{0, 0, surface->w, surface->h}, {}}
                               : SolidBands(*surface);
  }
  if (map && use_atlases && PlaceOnPage(entry, *surface, map, key)) return;
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
}

bool SceneRenderer::PlaceOnPage(Cached& entry, const SDL_Surface& surface, CacheMap* map,
                                const std::string& key) {
  // A pixel of clear space around every picture, so that smoothing never reads a neighbour.
  const int w = surface.w + 2;
  const int h = surface.h + 2;
  if (w > kAtlasMaxItem || h > kAtlasMaxItem) return false;
  auto fits = [&](AtlasPage& page) -> std::optional<SDL_Point> {
    if (page.shelf_x + w > kAtlasPageSide) {  // a new shelf below
      page.shelf_y += page.shelf_h;
      page.shelf_x = 0;
      page.shelf_h = 0;
    }
    if (page.shelf_y + h > kAtlasPageSide) return std::nullopt;
    SDL_Point at{page.shelf_x, page.shelf_y};
    page.shelf_x += w;
    page.shelf_h = std::max(page.shelf_h, h);
    return at;
  };
  std::optional<SDL_Point> at;
  size_t index = 0;
  for (; index < pages_.size() && !at; ++index) at = fits(pages_[index]);
  if (at) {
    --index;
  } else {
    // No room: empty a page nothing on screen uses, else open a new one.
    for (index = 0; index < pages_.size(); ++index) {
      bool in_use = false;
      for (const auto& [owner, name] : pages_[index].keys) {
        auto it = owner->find(name);
        if (it != owner->end() && it->second.page_index == static_cast<int>(index) &&
            it->second.last_used + 1 >= frame_) {
          in_use = true;
          break;
        }
      }
      if (!in_use) break;
    }
    if (index == pages_.size() && pages_.size() >= kAtlasMaxPages) return false;
    if (index == pages_.size()) {
      AtlasPage page;
      page.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kAtlasPageSide,
                                           kAtlasPageSide));
      if (!page.texture) return false;
      // Cleared a row at a time: a whole page of zeros would be another 4 MB at once.
      const std::vector<uint32_t> clear(kAtlasPageSide, 0);
      for (int y = 0; y < kAtlasPageSide; ++y) {
        const SDL_Rect row{0, y, kAtlasPageSide, 1};
        SDL_UpdateTexture(page.texture.get(), &row, clear.data(), kAtlasPageSide * 4);
      }
      SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
      pages_.push_back(std::move(page));
    } else {
      ResetPage(index);
    }
    at = fits(pages_[index]);
    if (!at) return false;
  }
  AtlasPage& page = pages_[index];
  SurfacePtr padded = NewArgbSurface(w, h);
  if (!padded) return false;
  SDL_Rect inner{1, 1, surface.w, surface.h};
  SDL_SetSurfaceBlendMode(const_cast<SDL_Surface*>(&surface), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(const_cast<SDL_Surface*>(&surface), nullptr, padded.get(), &inner);
  SDL_Rect slot{at->x, at->y, w, h};
  SDL_UpdateTexture(page.texture.get(), &slot, padded->pixels, padded->pitch);
  entry.page = page.texture.get();
  entry.page_index = static_cast<int>(index);
  entry.rect = {at->x + 1, at->y + 1, surface.w, surface.h};
  ++page.live;
  page.keys.emplace_back(map, key);
  return true;
}

void SceneRenderer::ResetPage(size_t index) {
  ++cache_epoch_;
  AtlasPage& page = pages_[index];
  for (const auto& [owner, name] : page.keys) {
    auto it = owner->find(name);
    if (it != owner->end() && it->second.page_index == static_cast<int>(index)) owner->erase(it);
  }
  page.keys.clear();
  page.live = 0;
  page.shelf_x = page.shelf_y = page.shelf_h = 0;
}

void SceneRenderer::EvictLarge() {
  // A screen-sized picture (a scene's background, a large panel) is as much memory as hundreds
  // of small ones: gone from the screen for a while, it goes (a scene change leaves the last
  // scene's background behind, and a popup's frame goes with the popup).
  const size_t dropped = std::erase_if(art_, [this](const auto& kv) {
    const Cached& c = kv.second;
    return c.texture && static_cast<int64_t>(c.width) * c.height >= kLargeArtPixels &&
           c.last_used + kEvictLargeAfterFrames < frame_;
  });
  if (dropped > 0) ++cache_epoch_;
}

void SceneRenderer::Evict() {
  auto stale = [this](const Cached& c) { return c.last_used + kEvictAfterFrames < frame_; };
  auto drop = [&](CacheMap& map) {
    return std::erase_if(map, [&](const auto& kv) {
      if (!stale(kv.second)) return false;
      if (kv.second.page_index >= 0) --pages_[static_cast<size_t>(kv.second.page_index)].live;
      return true;
    });
  };
  size_t dropped = drop(art_) + drop(text_);
  std::erase_if(resizing_, [this](const auto& kv) { return kv.second.frame + 1 < frame_; });
  ForgetCardFacesWhenGone();
  dropped += std::erase_if(turned_, [&](const auto& kv) { return stale(kv.second); });
  dropped += std::erase_if(pictures_, [&](const auto& kv) {
    return stale(kv.second.cached) || kv.second.source.expired();
  });
  // Only what was dropped can leave a memo pointing at nothing (a page emptied says so itself).
  if (dropped > 0) ++cache_epoch_;
  // A page with nothing left on it is filled again from the top.
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i].live <= 0) ResetPage(i);
  }
}

}  // namespace platform::render
