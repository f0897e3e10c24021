#pragma once

// The layout check of a table's picture: walks the shown widget tree at a moment of a story and
// reports every overlap, by the rectangles the renderer draws, between the parts a player must be
// able to read and anything that does not belong with them:
// - each seat's avatar, name and balance (its own frame, medal, marks, turn ring and bubbles may
//   lie on them; nothing else may: no card, label or badge of the table or of another seat);
// - the deck counter;
// - the table bar (the buttons and captions along the top);
// - a popup's frame against whatever of the table draws above it.
// Effects (banners, coins, amount labels, thrown items) are not checked while they move, scale or
// turn (a tween of theirs or of an object above them runs) or while a banner pops in; one that
// holds still, as a result's banner or an amount label does for seconds, is read as any other part
// of the table, a skeleton by the face the window draws for its clip and an amount by its glyphs.
// Two overlaps are the tables' own design: a seat's result banner crosses its own avatar (it is
// centred on the seat), and a seat's pay-out coins spill around the seat itself before they fly.
// Every later table's story runs it at the deal and at the result. LAYOUT_CHECK_DUMP=1 prints every
// box it read.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/world.h"
#include "platform/render/skeleton_faces.h"
#include "platform/tween/tweens.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace table::testing {

// A drawn widget: its object's path and its box on the screen (pixels, y downwards).
struct DrawnBox {
  std::string path;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::tuple<int, int, int, int> order;  // the renderer's drawing order
  const platform::engine::Object* object = nullptr;
  float Overlap(const DrawnBox& o) const {
    const float w = std::min(x1, o.x1) - std::max(x0, o.x0);
    const float h = std::min(y1, o.y1) - std::max(y0, o.y0);
    return w > 0 && h > 0 ? w * h : 0;
  }
};

class LayoutCheck {
 public:
  // `roots`: the board, the table bar's HUD and any popup shown over them.
  LayoutCheck(platform::engine::World& world, std::vector<const platform::engine::Object*> roots)
      : world_(world), roots_(std::move(roots)) {}

  // Names below a seat that are its own information cluster: they may lie on its avatar, name
  // and balance.
  std::vector<std::string_view> seat_parts = {"InfosArea", "VatPham",     "iconOwner",  "iconReady",
                                              "FillTimer", "PanelChat0",  "PanelChat1", "chatdong",
                                              "goMoiChoi", "goNgoiXuong", "sprbobai"};
  // Objects whose subtrees are never checked: the table's background, under everything.
  std::vector<std::string_view> background = {"Background"};
  // The effects' holders: what is below them is checked only while it holds still.
  std::vector<std::string_view> effects = {"QLHieuUngBan", "quanlyHieuUng", "hieuUngTraTien",
                                           "Moneys",       "GiftsArea",     "DCGL",
                                           "DCGLBan"};
  // The deck counter's object names and the table bar's.
  std::vector<std::string_view> deck_counter = {"goBaiGiuaBan"};
  std::vector<std::string_view> table_bar = {"TopLeft",    "TopRight",    "lblTenBan",
                                             "lblMucCuoc", "lblLuatChoi", "btnThietLapSoBai"};

  // Every overlap found, one line each ("A covers B"); empty when the picture is clean.
  std::vector<std::string> Overlaps() {
    Collect();
    if (std::getenv("LAYOUT_CHECK_DUMP")) {
      for (const Item& i : items_) {
        std::printf("%d %s %.0f %.0f %.0f %.0f %s\n", static_cast<int>(i.kind), i.box.path.c_str(),
                    i.box.x0, i.box.y0, i.box.x1, i.box.y1, i.group.c_str());
      }
    }
    std::vector<std::string> found;
    for (const Item& guarded : items_) {
      if (guarded.kind == Kind::kOther || guarded.kind == Kind::kSeatPart) continue;
      for (const Item& other : items_) {
        if (&other == &guarded || other.group == guarded.group) continue;
        if (guarded.kind == Kind::kPopup) {
          // What of the table draws above the popup's frame.
          if (other.in_popup || other.box.order <= guarded.box.order) continue;
        } else if (other.in_popup) {
          continue;  // a popup lies over the table by design; its frame is checked above
        }
        if (other.box.Overlap(guarded.box) <= kTolerance) continue;
        // A seat's result banner is centred on the seat: it crosses its own avatar, never its
        // name or balance.
        if (!other.banner_of.empty() && other.banner_of == guarded.group &&
            guarded.box.object->name() == "Avatar") {
          continue;
        }
        found.push_back(other.box.path + " covers " + guarded.box.path);
      }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }

  static std::string Report(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const auto& line : lines) out << "\n  " << line;
    return out.str();
  }

 private:
  // Overlaps of less than this many square pixels are anti-aliased edges touching.
  static constexpr float kTolerance = 6;
  enum class Kind { kSeatInfo, kSeatPart, kDeck, kBar, kPopup, kOther };
  struct Item {
    DrawnBox box;
    Kind kind;
    std::string group;
    bool in_popup = false;
    std::string banner_of;  // for the parts of a seat's own result banner: the seat
  };

  static bool Named(const platform::engine::Object& o, const std::vector<std::string_view>& names) {
    return std::find(names.begin(), names.end(), o.name()) != names.end();
  }
  // The width of a colour glyph, in font sizes (bold digits and signs).
  static constexpr float kGlyphWidth = 0.55f;
  // The characters a colour-glyph text draws: each character may be followed by its colour word.
  static size_t GlyphCount(std::string_view text) {
    size_t count = 0;
    size_t i = 0;
    while (i < text.size()) {
      if (text.substr(i, 5) == "gopga") {
        ++count;
        i += 5;
        continue;
      }
      const auto first = static_cast<unsigned char>(text[i]);
      i += first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
      ++count;
      for (std::string_view word : {"vang", "den", "xanh"}) {
        if (text.substr(std::min(i, text.size()), word.size()) == word) {
          i += word.size();
          break;
        }
      }
    }
    return count;
  }
  // An effect's object in motion: a tween of the runner or a moving tweener (position, scale,
  // rotation) runs on it. A fade waiting to start leaves it standing where it is read.
  bool Moving(const platform::engine::Object& o) const {
    if (platform::tween::Tweens::Of(world_).CountOn(o) > 0) return true;
    for (const auto& component : o.components()) {
      const auto* tweener = dynamic_cast<const platform::ui::Tweener*>(component.get());
      if (tweener && tweener->enabled() && !dynamic_cast<const platform::ui::TweenAlpha*>(tweener) &&
          !dynamic_cast<const platform::ui::TweenColor*>(tweener)) {
        return true;
      }
    }
    return false;
  }
  static bool IsPopup(const platform::engine::Object& o) {
    const std::string& n = o.name();
    // The popups and the panels opened over a table (the players list, the arranging panel, the
    // invitations, the thrown items).
    return n.rfind("Popup", 0) == 0 || n.rfind("PopUp", 0) == 0 || n.rfind("Panel_", 0) == 0;
  }
  // A seat: an object with an "InfosArea" and an "Avatar" child.
  static bool IsSeat(const platform::engine::Object& o) {
    return o.Find("InfosArea") && o.Find("Avatar");
  }

 public:
  // The box a widget draws on the screen (none when it draws nothing).
  std::optional<DrawnBox> BoxOf(const platform::ui::Widget& w) const {
    if (!w.is_visible() || w.final_alpha() <= 0.02f) return std::nullopt;
    platform::ui::Rect r = w.local_rect();
    if (const auto* label = dynamic_cast<const platform::ui::Label*>(&w)) {
      if (label->printed_lines().empty()) return std::nullopt;
      // The printed text, placed in its box as the renderer places it.
      const platform::ui::Vec2 printed = label->printed_size();
      float width = std::min(printed.x, r.width());
      float height = std::min(printed.y, r.height());
      if (label->font == platform::ui::kColourGlyphFont) {
        // Colour-glyph text (amounts): the window draws it in one bold line, each character once
        // without its colour word, however wide its box is.
        const size_t glyphs = GlyphCount(label->text());
        if (glyphs == 0) return std::nullopt;
        const auto size = static_cast<float>(label->final_font_size());
        width = static_cast<float>(glyphs) * size * kGlyphWidth;
        height = size;
      }
      float x = r.x_min;
      const auto align = label->effective_alignment();
      if (align == platform::ui::Alignment::kCenter) x += (r.width() - width) / 2;
      if (align == platform::ui::Alignment::kRight) x += r.width() - width;
      const float pivot_y = label->pivot_offset().y;
      float top = pivot_y > 0.75f   ? r.y_max
                  : pivot_y < 0.25f ? r.y_min + height
                                    : r.y_max - (r.height() - height) / 2;
      r = {x, top - height, x + width, top};
    } else if (const auto* sprite = dynamic_cast<const platform::ui::Sprite*>(&w)) {
      if (sprite->sprite_name().empty()) return std::nullopt;
    } else if (const auto* texture = dynamic_cast<const platform::ui::Texture*>(&w)) {
      if (!texture->has_picture()) return std::nullopt;
    }
    const auto& input = platform::ui::Input::Of(world_);
    const auto& o = w.object();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto [lx, ly] : {std::pair{r.x_min, r.y_min}, std::pair{r.x_min, r.y_max},
                          std::pair{r.x_max, r.y_min}, std::pair{r.x_max, r.y_max}}) {
      platform::ui::Vec2 s = input.WorldToScreen(o.TransformPoint({lx, ly, 0}));
      x0 = std::min(x0, s.x);
      y0 = std::min(y0, s.y);
      x1 = std::max(x1, s.x);
      y1 = std::max(y1, s.y);
    }
    DrawnBox box{o.path(), x0, y0, x1, y1, {0, 0, w.depth(), order_}, &o};
    if (const auto* panel = w.panel()) {
      box.order = {panel->sorting_order, panel->depth, w.depth(), order_};
    }
    return box;
  }

  // The box of the face the window draws for a skeleton's clip (a banner, a badge), once it
  // stands at its full size: while it pops in or fades out it is in flight.
  std::optional<DrawnBox> FaceBoxOf(const platform::ui::SkeletalAnimation& skeleton) const {
    namespace render = platform::render;
    const std::string& clip = skeleton.current_animation();
    if (!skeleton.enabled() || clip.empty()) return std::nullopt;
    const render::SkeletonFace* face = render::FindSkeletonFace(skeleton.skeleton_data, clip);
    const render::SkeletonFace unknown = render::UnknownFace(clip);
    if (!face) face = &unknown;
    const auto frame = render::FaceFrameAt(*face, skeleton.track_time(),
                                           skeleton.DurationOf(clip), skeleton.is_complete());
    if (!frame || frame->scale < 1 || frame->alpha < 1) return std::nullopt;
    const auto& input = platform::ui::Input::Of(world_);
    const auto& o = skeleton.object();
    const float w = face->width / 2;
    const float h = face->height / 2;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto [lx, ly] : {std::pair{-w, -h}, std::pair{-w, h}, std::pair{w, -h}, std::pair{w, h}}) {
      platform::ui::Vec2 p = input.WorldToScreen(o.TransformPoint({lx, face->offset_y + ly, 0}));
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    DrawnBox box{o.path(), x0, y0, x1, y1, {0, 0, kFaceDepth, order_}, &o};
    if (const auto* panel = o.GetComponentInParent<platform::ui::Panel>()) {
      box.order = {panel->sorting_order, panel->depth, kFaceDepth, order_};
    }
    return box;
  }

 private:
  // The drawing depth of a skeleton's face within its panel, as the renderer sorts it.
  static constexpr int kFaceDepth = 29;

  void Walk(const platform::engine::Object& o, Kind kind, const std::string& group, bool in_popup,
            bool in_effect = false) {
    if (!o.active_in_hierarchy()) return;
    if (Named(o, background)) return;
    const std::string banner_before = banner_of_;
    Kind here = kind;
    std::string name = group;
    if (in_effect) {
      // Inside an effect: everything moving with it is left out; what stands shares its group.
      if (Moving(o)) return;
      if (o.name() == "Moneys" && !seat_.empty()) {
        // A seat's pay-out coins spill out around the seat itself before they fly: they may lie
        // on its own avatar, name and balance, not on another seat's.
        here = Kind::kSeatPart;
        name = seat_;
      }
    } else if (Named(o, effects) && !in_popup) {
      if (Moving(o)) return;
      in_effect = true;
      here = Kind::kOther;
      name = o.path();
      if (o.name() == "quanlyHieuUng" && o.parent() && o.parent()->path() == seat_) {
        banner_of_ = seat_;
      }
    } else if (IsPopup(o)) {
      here = Kind::kPopup;
      name = o.path();
      in_popup = true;
    } else if (in_popup) {
      // Inside a popup: its own parts.
    } else if (IsSeat(o)) {
      here = Kind::kOther;
      name = o.path();
      seat_ = name;
    } else if (Named(o, deck_counter)) {
      here = Kind::kDeck;
      name = o.path();
    } else if (Named(o, table_bar)) {
      here = Kind::kBar;
      name = o.path();
    } else if (!seat_.empty() && o.parent() && o.parent()->path() == seat_) {
      // A seat's own parts share its group; its cards and counters are others.
      if (o.name() == "Avatar") {
        here = Kind::kSeatInfo;
      } else if (Named(o, seat_parts)) {
        here = Kind::kSeatPart;
      } else {
        here = Kind::kOther;
        name = o.path();
      }
    }
    if (here == Kind::kSeatPart && (o.name() == "lblName" || o.name() == "lblBalance")) {
      here = Kind::kSeatInfo;
    }
    if (here == Kind::kSeatInfo && o.parent() && o.parent()->name() == "InfosArea" &&
        o.name() != "lblName" && o.name() != "lblBalance") {
      here = Kind::kSeatPart;
    }
    for (const auto& component : o.components()) {
      if (const auto* skeleton =
              dynamic_cast<const platform::ui::SkeletalAnimation*>(component.get())) {
        ++order_;
        if (auto box = FaceBoxOf(*skeleton)) {
          items_.push_back(
              {*box, here == Kind::kPopup ? Kind::kSeatPart : here, name, in_popup, banner_of_});
        }
        continue;
      }
      const auto* widget = dynamic_cast<const platform::ui::Widget*>(component.get());
      if (!widget) continue;
      ++order_;
      if (auto box = BoxOf(*widget)) {
        // The popup's frame is what it guards; its contents only come along.
        Kind k = here;
        if (k == Kind::kPopup &&
            !(o.name() == "Frame" || o.name() == "bg" ||
              (dynamic_cast<const platform::ui::Sprite*>(widget) &&
               static_cast<const platform::ui::Sprite*>(widget)->sprite_name() == "bg-popup"))) {
          k = Kind::kSeatPart;  // part of the popup, guards nothing
        }
        items_.push_back({*box, k, name, in_popup, banner_of_});
      }
    }
    const std::string seat_before = seat_;
    for (const platform::engine::Object* child : o.children()) {
      Walk(*child, here == Kind::kPopup ? Kind::kPopup : here, name, in_popup, in_effect);
      seat_ = seat_before;
    }
    banner_of_ = banner_before;
  }

  void Collect() {
    items_.clear();
    order_ = 0;
    for (const platform::engine::Object* root : roots_) {
      seat_.clear();
      banner_of_.clear();
      if (root) Walk(*root, Kind::kOther, root->path(), false);
    }
    // Sort keys were taken in tree order per root: every box's order is comparable.
  }

  platform::engine::World& world_;
  std::vector<const platform::engine::Object*> roots_;
  std::vector<Item> items_;
  std::string seat_;
  std::string banner_of_;
  int order_ = 0;
};

}  // namespace table::testing
