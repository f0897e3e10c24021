#pragma once

// The layout check of a table's picture: walks the shown widget tree at a moment of a story and
// reports every overlap, by the rectangles the renderer draws, between the parts a player must be
// able to read and anything that does not belong with them:
// - each seat's avatar, name and balance (its own frame, medal, marks, turn ring and bubbles may
//   lie on them; nothing else may: no card, label or badge of the table or of another seat);
// - the deck counter;
// - the table bar (the buttons and captions along the top);
// - a popup's frame against whatever of the table draws above it.
// Effects in flight (banners, coins, amount labels, thrown items) come and go and are not checked.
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
  // Objects whose subtrees are not checked: the table's background, under everything, and the
  // effects in flight.
  std::vector<std::string_view> effects = {"Background",     "QLHieuUngBan", "quanlyHieuUng",
                                           "hieuUngTraTien", "Moneys",       "GiftsArea",
                                           "DCGL",           "DCGLBan"};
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
  };

  static bool Named(const platform::engine::Object& o, const std::vector<std::string_view>& names) {
    return std::find(names.begin(), names.end(), o.name()) != names.end();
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

  std::optional<DrawnBox> BoxOf(const platform::ui::Widget& w) const {
    if (!w.is_visible() || w.final_alpha() <= 0.02f) return std::nullopt;
    platform::ui::Rect r = w.local_rect();
    if (const auto* label = dynamic_cast<const platform::ui::Label*>(&w)) {
      if (label->printed_lines().empty()) return std::nullopt;
      // The printed text, placed in its box as the renderer places it.
      const platform::ui::Vec2 printed = label->printed_size();
      const float width = std::min(printed.x, r.width());
      const float height = std::min(printed.y, r.height());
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

  void Walk(const platform::engine::Object& o, Kind kind, const std::string& group, bool in_popup) {
    if (!o.active_in_hierarchy()) return;
    if (Named(o, effects)) return;
    Kind here = kind;
    std::string name = group;
    if (IsPopup(o)) {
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
        items_.push_back({*box, k, name, in_popup});
      }
    }
    const std::string seat_before = seat_;
    for (const platform::engine::Object* child : o.children()) {
      Walk(*child, here == Kind::kPopup ? Kind::kPopup : here, name, in_popup);
      seat_ = seat_before;
    }
  }

  void Collect() {
    items_.clear();
    order_ = 0;
    for (const platform::engine::Object* root : roots_) {
      seat_.clear();
      if (root) Walk(*root, Kind::kOther, root->path(), false);
    }
    // Sort keys were taken in tree order per root: every box's order is comparable.
  }

  platform::engine::World& world_;
  std::vector<const platform::engine::Object*> roots_;
  std::vector<Item> items_;
  std::string seat_;
  int order_ = 0;
};

}  // namespace table::testing
