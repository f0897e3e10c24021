#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/sprite_painter.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace platform::render {

using engine::Object;

namespace {

constexpr uint64_t kEvictAfterFrames = 180;
constexpr int kMaxArtSide = 4096;

enum class ItemKind { kSprite, kTexture, kLabel };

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

// The initial shown on an avatar: the first letter of a name label beside it (a label whose
// object is called "...name..." or "...ten..." under the avatar's parent), upper-cased.
std::string AvatarInitial(const Object& avatar) {
  const Object* parent = avatar.parent();
  if (!parent) return {};
  for (const ui::Label* label : parent->GetComponentsInChildren<ui::Label>()) {
    std::string name = label->object().name();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("name") == std::string::npos && name.find("ten") == std::string::npos) continue;
    std::string text = ui::StripMarkup(label->text());
    size_t start = text.find_first_not_of(" \t\n");
    if (start == std::string::npos) continue;
    unsigned char first = static_cast<unsigned char>(text[start]);
    size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    std::string initial = text.substr(start, length);
    if (length == 1) initial[0] = static_cast<char>(std::toupper(first));
    return initial;
  }
  return {};
}

// A button's caption when it has no label of its own: its object's name.
std::string ButtonCaption(const Object& object) {
  if (object.GetComponentInChildren<ui::Label>()) return {};
  return object.name();
}

}  // namespace

struct SceneRenderer::Item {
  const ui::Widget* widget;
  ItemKind kind;
  int sorting_order;
  int panel_depth;
  int depth;
  int order;
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer), fonts_(fonts) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Collect(engine::World& world, std::vector<Item>& items) {
  int order = 0;
  std::function<void(Object&)> walk = [&](Object& o) {
    if (!o.active_in_hierarchy()) return;
    for (const auto& component : o.components()) {
      auto* widget = dynamic_cast<const ui::Widget*>(component.get());
      if (!widget || !widget->is_visible()) continue;
      ItemKind kind;
      if (dynamic_cast<const ui::Label*>(widget)) {
        kind = ItemKind::kLabel;
      } else if (dynamic_cast<const ui::Sprite*>(widget)) {
        kind = ItemKind::kSprite;
      } else if (dynamic_cast<const ui::Texture*>(widget)) {
        kind = ItemKind::kTexture;
      } else {
        continue;  // containers draw nothing of their own
      }
      Item item{widget, kind, 0, 0, widget->depth(), order++};
      if (const ui::Panel* panel = widget->panel()) {
        item.sorting_order = panel->sorting_order;
        item.panel_depth = panel->depth;
      }
      items.push_back(item);
    }
    for (Object* child : o.children()) walk(*child);
  };
  for (Object* top : world.top_level()) walk(*top);
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.sorting_order != b.sorting_order) return a.sorting_order < b.sorting_order;
    if (a.panel_depth != b.panel_depth) return a.panel_depth < b.panel_depth;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order < b.order;
  });
}

std::optional<SDL_Rect> SceneRenderer::ClipOf(const Object& object, engine::World& world) {
  const ui::Input& input = ui::Input::Of(world);
  std::optional<SDL_Rect> clip;
  for (const Object* at = &object; at; at = at->parent()) {
    const ui::Panel* panel = at->GetComponent<ui::Panel>();
    if (!panel || !panel->enabled() || !panel->clips()) continue;
    auto [it, fresh] = panel_clips_.try_emplace(panel);
    if (fresh) {
      ui::Rect r = panel->local_clip_rect();
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (auto [lx, ly] : {std::pair{r.x_min, r.y_min}, std::pair{r.x_min, r.y_max},
                            std::pair{r.x_max, r.y_min}, std::pair{r.x_max, r.y_max}}) {
        ui::Vec2 s = input.WorldToScreen(at->TransformPoint({lx, ly, 0}));
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
      }
      SDL_Rect rect{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
      rect.w = static_cast<int>(std::ceil(x1)) - rect.x;
      rect.h = static_cast<int>(std::ceil(y1)) - rect.y;
      it->second = rect;
    }
    const SDL_Rect& rect = *it->second;
    if (!clip) {
      clip = rect;
    } else {
      SDL_Rect both;
      if (!SDL_IntersectRect(&*clip, &rect, &both)) both = {0, 0, 0, 0};
      clip = both;
    }
  }
  return clip;
}

void SceneRenderer::SetClip(const std::optional<SDL_Rect>& clip) {
  if (clip_set_ && current_clip_.has_value() == clip.has_value() &&
      (!clip || SDL_RectEquals(&*clip, &*current_clip_))) {
    return;
  }
  SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
  current_clip_ = clip;
  clip_set_ = true;
}

void SceneRenderer::Draw(engine::World& world) {
  ++frame_;
  stats_ = {};
  panel_clips_.clear();
  clip_set_ = false;
  SetClip(std::nullopt);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
  SDL_RenderFillRect(renderer_, nullptr);

  std::vector<Item> items;
  Collect(world, items);
  for (const Item& item : items) {
    std::optional<SDL_Rect> clip = ClipOf(item.widget->object(), world);
    if (clip && (clip->w <= 0 || clip->h <= 0)) continue;
    SetClip(clip);
    switch (item.kind) {
      case ItemKind::kSprite:
        DrawSprite(static_cast<const ui::Sprite&>(*item.widget), world);
        break;
      case ItemKind::kTexture:
        DrawTexture(static_cast<const ui::Texture&>(*item.widget), world);
        break;
      case ItemKind::kLabel:
        DrawLabel(static_cast<const ui::Label&>(*item.widget), world);
        break;
    }
    ++stats_.widgets;
  }
  SetClip(std::nullopt);
  if (frame_ % 60 == 0) Evict();
  stats_.cached_textures = art_.size() + text_.size() + pictures_.size() + turned_.size();
}

void SceneRenderer::DrawSprite(const ui::Sprite& sprite, engine::World& world) {
  const Object& o = sprite.object();
  bool button = o.GetComponent<ui::Button>() != nullptr;
  DrawArt(sprite, world, sprite.sprite_name(), button, button ? ButtonCaption(o) : std::string(),
          &sprite);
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
  DrawArt(texture, world, texture.picture_name(), false, AvatarInitial(texture.object()), nullptr);
}

void SceneRenderer::DrawArt(const ui::Widget& widget, engine::World& world, const std::string& name,
                            bool button, const std::string& caption, const ui::Sprite* fill) {
  const ui::Input& input = ui::Input::Of(world);
  const Object& o = widget.object();
  ui::Rect r = widget.local_rect();
  auto s = [&](float x, float y) {
    ui::Vec2 p = input.WorldToScreen(o.TransformPoint({x, y, 0}));
    return SDL_FPoint{p.x, p.y};
  };
  Corners quad{s(r.x_min, r.y_max), s(r.x_max, r.y_max), s(r.x_max, r.y_min), s(r.x_min, r.y_min)};
  int w = static_cast<int>(std::lround(Distance(quad[0], quad[1])));
  int h = static_cast<int>(std::lround(Distance(quad[0], quad[3])));
  if (w < 1 || h < 1) return;
  w = std::min(w, kMaxArtSide);
  h = std::min(h, kMaxArtSide);
  std::string shown_caption = caption;
  if (ClassifySprite(name, button).kind == SpriteFace::Kind::kAvatar && caption.empty()) {
    shown_caption = AvatarInitial(o);
  }
  std::string key = name;
  key += '\x1f';
  key += button ? 'b' : 's';
  key += shown_caption;
  key += '\x1f';
  key += std::to_string(w);
  key += 'x';
  key += std::to_string(h);
  Cached* art = ArtTexture(key, name, button, shown_caption, w, h);
  if (!art || !art->texture) return;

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
        DrawFan(art->texture.get(), quad, RadialFan(fill->fill_direction, a, fill->invert_fill),
                color);
        return;
    }
  }
  DrawQuad(*art, quad, {0, 0, 1, 1}, {color, color, color, color});
}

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
  // The label's local space, from its top-left corner with y downwards, as an affine map.
  const SDL_FPoint origin = s(r.x_min, r.y_max);
  const SDL_FPoint ex = s(r.x_min + 1, r.y_max);
  const SDL_FPoint ey = s(r.x_min, r.y_max - 1);
  const SDL_FPoint ux{ex.x - origin.x, ex.y - origin.y};
  const SDL_FPoint uy{ey.x - origin.x, ey.y - origin.y};
  const float scale_x = std::hypot(ux.x, ux.y);
  const float scale_y = std::hypot(uy.x, uy.y);
  if (scale_x <= 1e-4f || scale_y <= 1e-4f) return;
  auto map = [&](float x, float y) {
    return SDL_FPoint{origin.x + ux.x * x + uy.x * y, origin.y + ux.y * x + uy.y * y};
  };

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

void SceneRenderer::DrawQuad(const Cached& source, const Corners& q, SDL_FRect uv,
                             const std::array<SDL_Color, 4>& colors) {
  SDL_Texture* texture = source.texture.get();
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
  if (uniform && axis_aligned) {
    const int tw = source.width;
    const int th = source.height;
    SDL_Rect src{static_cast<int>(std::lround(uv.x * static_cast<float>(tw))),
                 static_cast<int>(std::lround(uv.y * static_cast<float>(th))), 0, 0};
    src.w =
        std::max(1, static_cast<int>(std::lround((uv.x + uv.w) * static_cast<float>(tw))) - src.x);
    src.h =
        std::max(1, static_cast<int>(std::lround((uv.y + uv.h) * static_cast<float>(th))) - src.y);
    SDL_FRect dst{q[0].x, q[0].y, q[1].x - q[0].x, q[3].y - q[0].y};
    // At (almost) the texture's own size: snap to whole pixels so the copy is not rescaled.
    if (std::fabs(dst.w - static_cast<float>(src.w)) < 0.5f &&
        std::fabs(dst.h - static_cast<float>(src.h)) < 0.5f) {
      dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(src.w),
             static_cast<float>(src.h)};
    }
    SDL_SetTextureBlendMode(
        texture, source.opaque && colors[0].a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, colors[0].r, colors[0].g, colors[0].b);
    SDL_SetTextureAlphaMod(texture, colors[0].a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  if (uniform) {
    DrawTurned(source, q, uv, colors[0]);
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_FPoint tex[4] = {
      {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = {q[static_cast<size_t>(i)], colors[static_cast<size_t>(i)], tex[i]};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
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
      SDL_Texture* texture = source.texture.get();
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      const SDL_FPoint tex[4] = {
          {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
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
  if (!baked.texture) return;
  SDL_SetTextureColorMod(baked.texture.get(), color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(baked.texture.get(), color.a);
  SDL_Rect dst{left, top, w, h};
  SDL_RenderCopy(renderer_, baked.texture.get(), nullptr, &dst);
}

void SceneRenderer::DrawFan(SDL_Texture* texture, const Corners& quad,
                            const std::vector<ui::Vec2>& uv_points, SDL_Color color) {
  if (uv_points.size() < 3) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  std::vector<SDL_Vertex> v;
  v.reserve(uv_points.size());
  for (const ui::Vec2& p : uv_points) v.push_back({At(quad, p.x, p.y), color, {p.x, p.y}});
  std::vector<int> indices;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  }
  SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

SceneRenderer::Cached* SceneRenderer::ArtTexture(const std::string& key, const std::string& name,
                                                 bool button, const std::string& caption, int width,
                                                 int height) {
  auto [it, fresh] = art_.try_emplace(key);
  Cached& entry = it->second;
  if (fresh) {
    ++stats_.art_painted;
    SpriteArt art{name, button, caption, width, height};
    Fill(entry, PaintSprite(art, fonts_), true);
  }
  entry.last_used = frame_;
  return &entry;
}

SceneRenderer::Cached* SceneRenderer::TextTexture(const std::string& text, int line_height,
                                                  uint8_t style) {
  std::string key = text;
  key += '\x1f';
  key += std::to_string(line_height);
  key += '\x1f';
  key += static_cast<char>('0' + style);
  auto [it, fresh] = text_.try_emplace(std::move(key));
  Cached& entry = it->second;
  if (fresh) {
    ++stats_.text_rendered;
    Fill(entry, fonts_.RenderWhite(text, line_height, style), false);
  }
  entry.last_used = frame_;
  return entry.texture ? &entry : nullptr;
}

void SceneRenderer::Fill(Cached& entry, SurfacePtr surface, bool check_opaque) {
  entry.id = next_id_++;
  if (!surface) return;
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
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
}

void SceneRenderer::Evict() {
  auto stale = [this](const Cached& c) { return c.last_used + kEvictAfterFrames < frame_; };
  std::erase_if(art_, [&](const auto& kv) { return stale(kv.second); });
  std::erase_if(text_, [&](const auto& kv) { return stale(kv.second); });
  std::erase_if(turned_, [&](const auto& kv) { return stale(kv.second); });
  std::erase_if(pictures_, [&](const auto& kv) {
    return stale(kv.second.cached) || kv.second.source.expired();
  });
}

}  // namespace platform::render
