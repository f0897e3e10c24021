#include "platform/render/skeleton_faces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform::render {
namespace {

// How the clips of one skeleton data look and where they sit. The seat banners sit across the
// lower half of the avatar (the name above and the balance below stay readable); the table
// banners over the middle of the board, above the amount label that rises under them.
struct SkeletonLook {
  std::string_view skeleton;
  FaceLook look;
  float width;
  float height;
  float offset_y;
  bool holds;
  float pop_from;
  float pop_seconds;
  float fade_out_seconds;
};

constexpr std::array<SkeletonLook, 17> kLooks = {{
    // The result banners of a seat and of the table.
    {"HieuUngThang", FaceLook::kGoodRibbon, 170, 46, -26, true, 0.5f, 0.25f, 0},
    {"HieuUngThua", FaceLook::kBadRibbon, 170, 46, -26, true, 0.5f, 0.25f, 0},
    {"HieuUngThangBan", FaceLook::kGoodRibbon, 440, 96, 95, true, 0.4f, 0.3f, 0},
    {"HieuUngThuaBan", FaceLook::kBadRibbon, 440, 96, 95, true, 0.4f, 0.3f, 0},
    // The dealer figure of the tables that have one.
    {"dealer", FaceLook::kBadge, 130, 44, 0, true, 1, 0, 0},
    // A thrown item landing on a seat (its template names no skeleton data).
    {"", FaceLook::kBadge, 110, 44, 0, false, 0.6f, 0.15f, 0.3f},
    // The lobby's rigs: the tiles, reward cards, chest and coins around them already show them.
    {"GameTiles", FaceLook::kNone, 0, 0, 0, false, 1, 0, 0},
    {"TheThuongNgay", FaceLook::kNone, 0, 0, 0, false, 1, 0, 0},
    {"RuongThuong", FaceLook::kNone, 0, 0, 0, false, 1, 0, 0},
    {"NhanThuong", FaceLook::kNone, 0, 0, 0, false, 1, 0, 0},
    {"NhanTien", FaceLook::kNone, 0, 0, 0, false, 1, 0, 0},
    // The lucky wheel's flying coins: the coin picture on the same object shows them.
    {"TienBay", FaceLook::kNone, 0, 0, 0, false, 1, 0, 0},
    // Chan's special cuoc, called right: a gold ribbon naming it until the table takes it down.
    {"hieuUngHoaRoiCuaPhat", FaceLook::kGoodRibbon, 440, 96, 0, true, 0.5f, 0.3f, 0},
    {"hieuUngNhaLauXeHoi", FaceLook::kGoodRibbon, 440, 96, 0, true, 0.5f, 0.3f, 0},
    {"hieuUngCaLoiSanDinh", FaceLook::kGoodRibbon, 440, 96, 0, true, 0.5f, 0.3f, 0},
    {"hieuUngCaNhayManThuyen", FaceLook::kGoodRibbon, 440, 96, 0, true, 0.5f, 0.3f, 0},
    {"hieuUngChuaDoNatHoa", FaceLook::kGoodRibbon, 440, 96, 0, true, 0.5f, 0.3f, 0},
}};

// What each clip says. Rows with an empty skeleton serve every skeleton that names the clip;
// the win and loss skeletons share the banner clips ("Nhi" is second place on either).
struct ClipText {
  std::string_view skeleton;
  std::string_view clip;
  std::string_view text;
};

constexpr std::array<ClipText, 37> kTexts = {{
    // Result banners.
    {"", "Thang to", "Thắng"},
    {"", "thua", "Thua"},
    {"", "Nhat", "Nhất"},
    {"", "Nhi", "Nhì"},
    {"", "Ba", "Ba"},
    {"", "Bet", "Bét"},
    {"", "hoa(thua)", "Hòa"},
    {"", "Mom", "Móm"},
    {"", "U", "Ù"},
    {"", "U tron", "Ù tròn"},
    {"", "U den", "Ù đền"},
    {"", "Cong", "Cóng"},
    {"", "Den lang", "Đền làng"},
    {"", "Tai luot", "Tái lượt"},
    {"", "An chot", "Ăn chốt"},
    {"", "Sap lang", "Sập làng"},
    {"", "sap lang", "Sập làng"},
    {"", "Bao sam thanh cong", "Báo Sâm\nthành công"},
    {"", "Bao sam that bai", "Báo Sâm\nthất bại"},
    {"", "Chan sam thanh cong", "Chặn Sâm\nthành công"},
    {"", "Toi trang", "Tới trắng"},
    // The dealer.
    // The dealer sitting idle draws nothing: a "Nhà cái" pill at the top of the board read as
    // a seat's plate that belongs to no seat. Dealing and shaking say what the dealer does.
    {"dealer", "dealer ngoi ban", ""},
    {"dealer", "dealer chia bai", "Chia bài"},
    {"dealer", "dealer xoc dia", "Xóc đĩa"},
    // Thrown items as they land.
    {"", "bom", "Bùm!"},
    {"", "beer", "Dô!"},
    {"", "dep", "Bốp!"},
    {"", "kiss", "Chụt!"},
    {"", "hoa", "Tặng hoa"},
    {"", "dam boc", "Bụp!"},
    {"", "ten lua", "Bùm!"},
    {"", "hand", "Vỗ tay"},
    // Chan's special cuoc (each rig plays its one clip).
    {"hieuUngHoaRoiCuaPhat", "animation", "Hoa rơi cửa Phật"},
    {"hieuUngNhaLauXeHoi", "animation", "Nhà lầu xe hơi"},
    {"hieuUngCaLoiSanDinh", "animation", "Cá lội sân đình"},
    {"hieuUngCaNhayManThuyen", "animation", "Cá nhảy mạn thuyền"},
    {"hieuUngChuaDoNatHoa", "animation", "Chùa đổ nát hoa"},
}};

const SkeletonLook* LookOf(std::string_view skeleton) {
  for (const SkeletonLook& look : kLooks) {
    if (look.skeleton == skeleton) return &look;
  }
  return nullptr;
}

std::vector<SkeletonFace> BuildFaces() {
  std::vector<SkeletonFace> faces;
  for (const SkeletonLook& look : kLooks) {
    for (const ClipText& row : kTexts) {
      if (!row.skeleton.empty() && row.skeleton != look.skeleton) continue;
      // A skeleton's own rows, or the shared ones for the skeletons that show banners and items.
      if (row.skeleton.empty() && look.look == FaceLook::kNone) continue;
      // A clip with no text draws nothing.
      faces.push_back({look.skeleton, row.clip, row.text,
                       row.text.empty() ? FaceLook::kNone : look.look, look.width, look.height,
                       look.offset_y, look.holds, look.pop_from, look.pop_seconds,
                       look.fade_out_seconds});
    }
  }
  return faces;
}

Rgba Mix(Rgba a, Rgba b, float t) {
  auto m = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

}  // namespace

std::span<const SkeletonFace> SkeletonFaces() {
  static const std::vector<SkeletonFace> faces = BuildFaces();
  return faces;
}

const SkeletonFace* FindSkeletonFace(std::string_view skeleton, std::string_view clip) {
  std::span<const SkeletonFace> faces = SkeletonFaces();
  for (const SkeletonFace& face : faces) {
    if (face.skeleton == skeleton && face.clip == clip) return &face;
  }
  // A rig whose clips all draw nothing needs no row per clip.
  if (const SkeletonLook* look = LookOf(skeleton); look && look->look == FaceLook::kNone) {
    static const SkeletonFace kNothing{};
    return &kNothing;
  }
  return nullptr;
}

SkeletonFace UnknownFace(std::string_view clip) {
  return {"", clip, clip, FaceLook::kUnknown, 160, 40, 0, false, 1, 0, 0};
}

std::optional<FaceFrame> FaceFrameAt(const SkeletonFace& face, float time,
                                     std::optional<float> length, bool complete) {
  if (face.look == FaceLook::kNone) return std::nullopt;
  const bool ended = complete || (length && *length > 0 && time >= *length);
  if (ended) {
    if (!face.holds) return std::nullopt;
    return FaceFrame{};
  }
  FaceFrame frame;
  if (face.pop_seconds > 0 && time < face.pop_seconds) {
    float k = std::clamp(time / face.pop_seconds, 0.0f, 1.0f);
    float eased = 1 - (1 - k) * (1 - k);  // quadratic ease-out, as the tweens default to
    frame.scale = face.pop_from + (1 - face.pop_from) * eased;
    frame.alpha = k;
  }
  if (!face.holds && length && face.fade_out_seconds > 0 &&
      time > *length - face.fade_out_seconds) {
    frame.alpha *= std::clamp((*length - time) / face.fade_out_seconds, 0.0f, 1.0f);
  }
  return frame;
}

SurfacePtr PaintSkeletonFace(const SkeletonFace& face, int width, int height, Fonts& fonts) {
  SurfacePtr s = NewArgbSurface(std::clamp(width, 1, 4096), std::clamp(height, 1, 4096));
  if (!s) return nullptr;
  const float w = static_cast<float>(s->w);
  const float h = static_cast<float>(s->h);
  Rgba top{}, bottom{}, edge{}, ink{};
  switch (face.look) {
    case FaceLook::kGoodRibbon:
      top = {255, 222, 110, 255};
      bottom = {206, 140, 24, 255};
      edge = {120, 70, 10, 255};
      ink = {74, 36, 0, 255};
      break;
    case FaceLook::kBadRibbon:
      top = {150, 44, 52, 255};
      bottom = {78, 18, 30, 255};
      edge = {226, 184, 92, 255};
      ink = {255, 255, 255, 255};
      break;
    case FaceLook::kBadge:
      top = {52, 44, 60, 240};
      bottom = {24, 20, 30, 240};
      edge = {226, 184, 92, 255};
      ink = {255, 240, 200, 255};
      break;
    case FaceLook::kUnknown:
      top = {120, 120, 124, 230};
      bottom = {84, 84, 88, 230};
      edge = {200, 200, 204, 255};
      ink = {255, 255, 255, 255};
      break;
    case FaceLook::kNone:
      return s;
  }
  const bool ribbon = face.look == FaceLook::kGoodRibbon || face.look == FaceLook::kBadRibbon;
  float body_x = 0;
  float body_w = w;
  if (ribbon) {
    // The ribbon's tails behind its ends, a shade darker and a little lower.
    const float tail = std::min(w * 0.12f, h * 0.9f);
    body_x = tail * 0.6f;
    body_w = w - 2 * body_x;
    Rgba dark = Mix(bottom, {0, 0, 0, 255}, 0.35f);
    FillRoundedRect(s.get(), 0, h * 0.22f, tail * 1.4f, h * 0.7f, h * 0.08f, dark);
    FillRoundedRect(s.get(), w - tail * 1.4f, h * 0.22f, tail * 1.4f, h * 0.7f, h * 0.08f, dark);
    FillRoundedRectVertical(s.get(), body_x, 0, body_w, h * 0.86f, h * 0.18f, top, bottom);
    StrokeRoundedRect(s.get(), body_x, 0, body_w, h * 0.86f, h * 0.18f, std::max(1.0f, h / 20),
                      edge);
  } else {
    FillRoundedRectVertical(s.get(), 0, 0, w, h, h * 0.5f, top, bottom);
    StrokeRoundedRect(s.get(), 0, 0, w, h, h * 0.5f, std::max(1.0f, h / 18), edge);
  }
  const float body_h = ribbon ? h * 0.86f : h;
  std::string_view text = face.text;
  size_t cut = text.find('\n');
  const float max_w = body_w * 0.86f;
  const float cx = body_x + body_w / 2;
  if (cut == std::string_view::npos) {
    DrawTextCentered(s.get(), fonts, text, std::max(6, static_cast<int>(body_h * 0.62f)), kTextBold,
                     ink, cx, body_h / 2, max_w);
  } else {
    DrawTextCentered(s.get(), fonts, text.substr(0, cut),
                     std::max(6, static_cast<int>(body_h * 0.46f)), kTextBold, ink, cx,
                     body_h * 0.33f, max_w);
    DrawTextCentered(s.get(), fonts, text.substr(cut + 1),
                     std::max(5, static_cast<int>(body_h * 0.3f)), kTextBold, ink, cx,
                     body_h * 0.75f, max_w);
  }
  return s;
}

}  // namespace platform::render
