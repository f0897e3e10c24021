#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <tuple>

#include "platform/render/fonts.h"
#include "platform/render/run_windowed.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/sprite_painter.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "render_fixture.h"

namespace platform::render {
namespace {

using testing::RenderTest;

constexpr Rgba kBackground = kFeltColor;
constexpr ui::Color kRed{1, 0, 0, 1};
constexpr ui::Color kBlue{0, 0, 1, 1};

TEST(SpritePainterTest, NamesMapToTheirPictures) {
  using Kind = SpriteFace::Kind;
  struct Case {
    const char* name;
    bool button;
    Kind kind;
    const char* rank;
    bool red;
    int number;
  };
  const Case cases[] = {
      {"1_bich", false, Kind::kCardFace, "A", false, 0},
      {"10_co", false, Kind::kCardFace, "10", true, 0},
      {"q_ro", false, Kind::kCardFace, "Q", true, 0},
      {"k_chuon", false, Kind::kCardFace, "K", false, 0},
      {"2_bich", false, Kind::kCardFace, "2", false, 0},
      {"Back", false, Kind::kCardBack, "", false, 0},
      {"Chip7", false, Kind::kChip, "", false, 7},
      {"Avatar/ava3", false, Kind::kAvatar, "", false, 3},
      {"Chip7", true, Kind::kButton, "", false, 0},  // a button's face whatever its name
      {"Back", true, Kind::kCardBack, "", false, 0},  // but a deck stays a card's back
      {"vienbai", true, Kind::kOutline, "", false, 0},
      {"bg-item-game", true, Kind::kGameTile, "", false, 0},
      {"Bat-Sach", false, Kind::kChanCard, "8", true, 0},
      {"ChiChi-VanVuong", false, Kind::kChanCard, "Chi", true, 0},
      {"ChiChi-Khong", false, Kind::kChanCard, "Chi", true, 0},
      {"Cuu-VanVuong", false, Kind::kChanCard, "9", true, 0},
      {"Cuu-Sach", false, Kind::kChanCard, "9", true, 0},
      {"Bat-VanCheo", false, Kind::kChanCard, "8", false, 0},
      {"Cuu-Khong", false, Kind::kChanCard, "9", false, 0},
      {"That-VanVuong", false, Kind::kChanCard, "7", false, 0},
      {"Nhi-Sach", false, Kind::kChanCard, "2", false, 0},
      {"xucxac3", false, Kind::kDie, "", false, 3},
      {"icon_xxCua", false, Kind::kDiceFace, "Cua", false, 0},
      {"bg_Huou", false, Kind::kDiceFace, "Huou", false, 0},
      {"bg-black", false, Kind::kDim, "", false, 0},
      {"LevelTB4", true, Kind::kMedal, "", false, 4},  // a seat's medal, although a button
      {"Level12", false, Kind::kMedal, "", false, 12},
      {"cuptx2", false, Kind::kMedal, "cup", false, 2},
      {"timer", false, Kind::kRing, "", false, 0},
      {"vach-song", false, Kind::kSignal, "", false, 0},
      {"clock3", false, Kind::kClock, "", false, 3},
      {"cuptx4", false, Kind::kPlain, "", false, 0},
      {"icon-chuban", false, Kind::kMedal, "", false, -1},
      {"Bat-Pic", false, Kind::kPlain, "", false, 0},
      {"xucxac7", false, Kind::kPlain, "", false, 0},
      // Near misses stay plain rectangles.
      {"11_bich", false, Kind::kPlain, "", false, 0},
      {"0_co", false, Kind::kPlain, "", false, 0},
      {"1_pic", false, Kind::kPlain, "", false, 0},
      {"Chip", false, Kind::kPlain, "", false, 0},
      {"Chip7b", false, Kind::kPlain, "", false, 0},
      {"back", false, Kind::kPlain, "", false, 0},
      {"bg_lobby", false, Kind::kBackground, "", false, 0},
      {"row_odd", false, Kind::kPlain, "", false, 0},
      {"", false, Kind::kPlain, "", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteFace face = ClassifySprite(c.name, c.button);
    EXPECT_EQ(face.kind, c.kind);
    EXPECT_EQ(face.rank, c.rank);
    EXPECT_EQ(face.red, c.red);
    EXPECT_EQ(face.number, c.number);
  }
  EXPECT_EQ(ClassifySprite("1_co").suit_symbol, "\u2665");
  EXPECT_EQ(ClassifySprite("j_chuon").suit_symbol, "\u2663");
}

TEST(SpritePainterTest, ButtonsTakeTheColourOfTheirRole) {
  struct Case {
    const char* name;
    ButtonRole role;
  };
  const Case cases[] = {
      {"btn-btnXacNhan", ButtonRole::kConfirm},
      {"btn-btnDongY", ButtonRole::kConfirm},
      {"btn-btnDangNhap", ButtonRole::kConfirm},
      {"btn-btnDong", ButtonRole::kCancel},
      {"btn-btnDongLai", ButtonRole::kCancel},
      {"btn-btnThoat", ButtonRole::kCancel},
      {"btnX", ButtonRole::kCancel},
      {"btn-btnNapThe", ButtonRole::kMoney},
      {"btn-btnShop", ButtonRole::kMoney},
      {"btn-btnGiftCode", ButtonRole::kMoney},
      {"btn-btnBack", ButtonRole::kNavigation},
      {"btn-btnBanBe", ButtonRole::kNavigation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoleOf(c.name), c.role);
  }
  std::set<uint32_t> colours;
  for (ButtonRole role :
       {ButtonRole::kConfirm, ButtonRole::kCancel, ButtonRole::kNavigation, ButtonRole::kMoney}) {
    Rgba c = RoleColor(role);
    colours.insert(c.r << 16 | c.g << 8 | c.b);
  }
  EXPECT_EQ(colours.size(), 4u);
}

// Counts pixels of a painted picture that are mostly red, and mostly dark.
std::pair<int, int> RedAndDark(SDL_Surface* s) {
  int red = 0;
  int dark = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      Rgba p = PixelAt(s, x, y);
      if (p.a < 200) continue;
      if (p.r > 150 && p.g < 90 && p.b < 90) ++red;
      if (p.r < 60 && p.g < 60 && p.b < 60) ++dark;
    }
  }
  return {red, dark};
}

TEST(SpritePainterTest, CardFacesAreInkedInTheirSuitColour) {
  Fonts fonts;
  ASSERT_TRUE(fonts.ok()) << "DejaVu Sans is missing";
  SurfacePtr hearts = PaintSprite({"q_co", false, "", 100, 140}, fonts);
  SurfacePtr spades = PaintSprite({"1_bich", false, "", 100, 140}, fonts);
  ASSERT_TRUE(hearts && spades);
  EXPECT_EQ(hearts->w, 100);
  EXPECT_EQ(hearts->h, 140);
  auto [hearts_red, hearts_dark] = RedAndDark(hearts.get());
  auto [spades_red, spades_dark] = RedAndDark(spades.get());
  EXPECT_GT(hearts_red, 200);
  EXPECT_EQ(hearts_dark, 0);
  EXPECT_GT(spades_dark, 200);
  EXPECT_EQ(spades_red, 0);
  // The face is white paper with rounded corners: the corner pixel is clear.
  EXPECT_LT(PixelAt(spades.get(), 0, 0).a, 100);
  EXPECT_EQ(PixelAt(spades.get(), 50, 5), (Rgba{250, 250, 247, 255}));
}

TEST(SpritePainterTest, ChipsTakeTheirValueColourAndAvatarsAreDiscs) {
  Fonts fonts;
  SurfacePtr chip = PaintSprite({"Chip9", false, "", 60, 60}, fonts);
  ASSERT_TRUE(chip);
  EXPECT_EQ(PixelAt(chip.get(), 52, 39), ChipColor(9));  // between the spots and the inlay
  EXPECT_NE(ChipColor(1), ChipColor(2));
  EXPECT_EQ(ChipColor(14), ChipColor(1));  // wraps round
  // Dice show their pips: the one's red centre; the six has none in the middle.
  SurfacePtr one = PaintSprite({"xucxac1", false, "", 60, 60}, fonts);
  SurfacePtr six = PaintSprite({"xucxac6", false, "", 60, 60}, fonts);
  ASSERT_TRUE(one && six);
  EXPECT_GT(PixelAt(one.get(), 30, 30).r, 150);
  EXPECT_LT(PixelAt(one.get(), 30, 30).g, 80);
  EXPECT_GT(PixelAt(six.get(), 30, 30).g, 180);
  EXPECT_LT(PixelAt(six.get(), 16, 16).g, 80);
  SurfacePtr avatar = PaintSprite({"Avatar/ava2", false, "A", 64, 64}, fonts);
  ASSERT_TRUE(avatar);
  EXPECT_LT(PixelAt(avatar.get(), 1, 1).a, 50);     // outside the disc
  EXPECT_EQ(PixelAt(avatar.get(), 32, 32).a, 255);  // inside
}

// The rock-paper-scissors hands are discs of their own colours; their choice buttons are lit
// (gold) or dim (slate) plates, on a button as elsewhere.
TEST(SpritePainterTest, HandsAndTheirChoiceButtonsHaveTheirOwnFaces) {
  Fonts fonts;
  SurfacePtr keo = PaintSprite({"keo", false, "", 80, 80}, fonts);
  SurfacePtr bua = PaintSprite({"bua", false, "", 80, 80}, fonts);
  SurfacePtr la = PaintSprite({"la", false, "", 80, 80}, fonts);
  ASSERT_TRUE(keo && bua && la);
  EXPECT_LT(PixelAt(keo.get(), 1, 1).a, 50);  // outside the disc
  EXPECT_NE(PixelAt(keo.get(), 12, 40), PixelAt(bua.get(), 12, 40));
  EXPECT_NE(PixelAt(bua.get(), 12, 40), PixelAt(la.get(), 12, 40));
  for (const char* hand : {"Keo", "Bua", "La"}) {
    SurfacePtr on = PaintSprite({std::string("btn") + hand + "On", true, "", 96, 96}, fonts);
    SurfacePtr off = PaintSprite({std::string("btn") + hand + "Off", true, "", 96, 96}, fonts);
    ASSERT_TRUE(on && off) << hand;
    const Rgba lit = PixelAt(on.get(), 10, 48);
    const Rgba dim = PixelAt(off.get(), 10, 48);
    EXPECT_GT(lit.r + lit.g, dim.r + dim.g + 200) << hand;
  }
}

// A popup's frame hides what lies below it, and a large one is still a framed panel (gold edge),
// not the scene's felt.
TEST(SpritePainterTest, PopupFramesAreOpaqueFramedPanelsAtAnySize) {
  Fonts fonts;
  for (auto [w, h] : {std::pair{600, 400}, std::pair{900, 560}, std::pair{1220, 680}}) {
    SurfacePtr frame = PaintSprite({"bg-popup", false, "", w, h}, fonts);
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(frame.get(), w / 2, h / 2).a, 255) << w << "x" << h;
    Rgba edge = PixelAt(frame.get(), w / 2, 0);
    EXPECT_GT(edge.r, 150) << w << "x" << h;
    EXPECT_LT(edge.b, 120) << w << "x" << h;
  }
}

// The lobby's reward, shop and operator pictures have faces of their own, never a plain box,
// also on a button (the promotion mark is tapped).
TEST(SpritePainterTest, LobbyPicturesHaveTheirOwnFaces) {
  struct Case {
    const char* name;
    bool button;
    const char* rank;
    int number;
  };
  const Case cases[] = {
      {"xu thuong hang ngay", false, "coins", 0},
      {"iconShop_Tien6", false, "coins", 6},
      {"itemVQMM", false, "wheel", 0},
      {"slot", false, "slot", 0},
      {"thethuongngay", false, "slot", 0},
      {"xo so", false, "ticket", 0},
      {"ruong thuong", false, "chest", 0},
      {"icon-km", true, "promotion", 0},
      {"vtt", false, "card", 0},
      {"mbb", false, "card", 1},
      {"vnn", false, "card", 2},
      {"khoabandong", false, "lock", 1},
      {"nut-khoa-ban", true, "lock", 1},  // a table's lock switch is a button
      {"nut-mo-ban", true, "lock", 0},
      {"on", false, "presence", 1},
      {"off", false, "presence", 0},
      {"loading", false, "spinner", 0},
  };
  Fonts fonts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SpriteFace face = ClassifySprite(c.name, c.button);
    EXPECT_EQ(face.kind, SpriteFace::Kind::kLobbyArt);
    EXPECT_EQ(face.rank, c.rank);
    EXPECT_EQ(face.number, c.number);
    SurfacePtr art = PaintSprite({c.name, c.button, "", 72, 72}, fonts);
    ASSERT_TRUE(art);
    int drawn = 0;  // pixels painted nearly opaque, of the 72 x 72
    for (int y = 0; y < 72; ++y) {
      for (int x = 0; x < 72; ++x) drawn += PixelAt(art.get(), x, y).a > 200 ? 1 : 0;
    }
    EXPECT_GT(drawn, 72 * 72 / 25);
  }
  // A gold coin is gold in its ring, the operators' cards differ in colour.
  SurfacePtr coin = PaintSprite({"xu thuong hang ngay", false, "", 72, 72}, fonts);
  EXPECT_GT(PixelAt(coin.get(), 36, 8).r, 200);
  SurfacePtr viettel = PaintSprite({"vtt", false, "", 150, 86}, fonts);
  SurfacePtr vina = PaintSprite({"vnn", false, "", 150, 86}, fonts);
  EXPECT_NE(PixelAt(viettel.get(), 120, 30), PixelAt(vina.get(), 120, 30));
}

TEST(FontsTest, OneSetClosedLeavesAnotherWorking) {
  auto first = std::make_unique<Fonts>();
  ASSERT_TRUE(first->ok());
  {
    Fonts second;
    EXPECT_TRUE(second.RenderWhite("Một", 20, kTextRegular));
  }
  // The library is still up for the first set (closing the second once shut it under it).
  EXPECT_TRUE(first->RenderWhite("Hai", 24, kTextBold));
  first.reset();
  EXPECT_EQ(Fonts::Shared().get(), Fonts::Shared().get());
}

TEST_F(RenderTest, DrawsByPanelOrderThenDepthThenTreeOrder) {
  ui::Sprite& a = AddSprite("A", "", {-20, 0}, 100, 100, 1, kRed);
  ui::Sprite& b = AddSprite("B", "", {20, 0}, 100, 100, 2, kBlue);
  Rgba red{255, 0, 0, 255};
  Rgba blue{0, 0, 255, 255};
  services::Picture p = Frame();
  EXPECT_TRUE(Near(At(p, {0, 0}), blue)) << At(p, {0, 0});
  EXPECT_TRUE(Near(At(p, {-60, 0}), red));
  EXPECT_TRUE(Near(At(p, {200, 200}), kBackground));

  a.set_depth(3);
  p = Frame();
  EXPECT_TRUE(Near(At(p, {0, 0}), red));

  // Equal depths: the later in the tree is above.
  a.set_depth(2);
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), blue));

  // A panel's sorting order beats any widget depth.
  engine::Object& top = root().AddChild("Top");
  top.AddComponent<ui::Panel>().sorting_order = 1;
  b.object().SetParent(&top);
  a.set_depth(100);
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), blue));
}

// A row of Chan cards drawn offscreen at their table size: each is inked red or black by the
// red rule (Chi chi of any suit; Bat and Cuu of VanVuong or Sach), never both.
TEST_F(RenderTest, ChanCardsAreInkedRedOrBlackByTheRedRule) {
  struct Case {
    const char* name;
    bool red;
  };
  const Case cases[] = {{"Bat-Sach", true},       {"Cuu-VanVuong", true}, {"ChiChi-Khong", true},
                        {"Cuu-Sach", true},       {"Bat-VanCheo", false}, {"Cuu-Khong", false},
                        {"That-VanVuong", false}, {"Nhi-Sach", false}};
  constexpr int kW = 48, kH = 220, kStep = 100;
  const float left = -kStep * 3.5f;
  for (size_t i = 0; i < std::size(cases); ++i) {
    AddSprite(cases[i].name, cases[i].name, {left + kStep * static_cast<float>(i), 0}, kW, kH);
  }
  const services::Picture p = Frame();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    int red = 0, dark = 0;
    const float cx = left + kStep * static_cast<float>(i);
    for (int y = -kH / 2; y < kH / 2; ++y) {
      for (int x = -kW / 2; x < kW / 2; ++x) {
        Rgba c = At(p, {cx + static_cast<float>(x), static_cast<float>(y)});
        if (c.r > 150 && c.g < 90 && c.b < 90) ++red;
        if (c.r < 60 && c.g < 60 && c.b < 60) ++dark;
      }
    }
    EXPECT_GT(cases[i].red ? red : dark, 100);
    EXPECT_EQ(cases[i].red ? dark : red, 0);
  }
}

TEST_F(RenderTest, TurnedWidgetsDrawTurnedAndFollowTheirColour) {
  ui::Sprite& s = AddSprite("Bar", "", {0, 0}, 200, 60, 0, kRed);
  s.object().set_local_euler_angles({0, 0, 90});
  Rgba red{255, 0, 0, 255};
  services::Picture p = Frame();
  EXPECT_TRUE(Near(At(p, {0, 80}), red));
  EXPECT_TRUE(Near(At(p, {80, 0}), kBackground));
  // The turned copy is reused, and a new colour still shows.
  s.set_color(kBlue);
  p = Frame();
  EXPECT_TRUE(Near(At(p, {0, -80}), {0, 0, 255, 255}));
  s.object().set_local_euler_angles({0, 0, 45});
  p = Frame();
  EXPECT_TRUE(Near(At(p, {50, 50}), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(At(p, {-50, 50}), kBackground));
}

TEST_F(RenderTest, AlphaReachesTheSubtreeAndHiddenWidgetsDrawNothing) {
  engine::Object& group = root().AddChild("Group");
  auto& panel = group.AddComponent<ui::Panel>();
  panel.SetAlpha(0.5f);
  ui::Sprite& s = AddSprite("S", "", {0, 0}, 100, 100, 0, {1, 1, 1, 1}, &group);
  Rgba half = At(Frame(), {0, 0});
  // White at half over the background.
  EXPECT_TRUE(Near(half, {134, 158, 147, 255}, 8)) << half;

  s.object().SetActive(false);
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), kBackground));
  s.object().SetActive(true);
  s.SetAlpha(0);
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), kBackground));
}

TEST_F(RenderTest, ClippingPanelsCutTheirContent) {
  engine::Object& list = root().AddChild("List");
  auto& panel = list.AddComponent<ui::Panel>();
  panel.clipping = ui::Clipping::kSoftClip;
  panel.base_clip_size = {100, 100};
  AddSprite("Row", "", {0, 0}, 300, 300, 0, kRed, &list);
  services::Picture p = Frame();
  EXPECT_TRUE(Near(At(p, {0, 0}), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(p, {45, 45}), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(p, {80, 0}), kBackground));
  EXPECT_TRUE(Near(At(p, {0, -80}), kBackground));

  // The region moves with the clip offset (a scroll view scrolls this way).
  panel.clip_offset = {100, 0};
  p = Frame();
  EXPECT_TRUE(Near(At(p, {120, 0}), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(p, {0, 0}), kBackground));
}

TEST_F(RenderTest, FilledSpritesShowTheirFillAmount) {
  ui::Sprite& bar = AddSprite("Bar", "", {0, 0}, 200, 100, 0, kRed);
  bar.type = ui::SpriteType::kFilled;
  bar.set_fill_amount(0.5f);
  Rgba red{255, 0, 0, 255};
  services::Picture p = Frame();
  EXPECT_TRUE(Near(At(p, {-50, 0}), red));
  EXPECT_TRUE(Near(At(p, {50, 0}), kBackground));
  bar.invert_fill = true;
  p = Frame();
  EXPECT_TRUE(Near(At(p, {-50, 0}), kBackground));
  EXPECT_TRUE(Near(At(p, {50, 0}), red));

  bar.invert_fill = false;
  bar.fill_direction = ui::FillDirection::kVertical;
  p = Frame();
  EXPECT_TRUE(Near(At(p, {0, -25}), red));
  EXPECT_TRUE(Near(At(p, {0, 25}), kBackground));

  // A radial timer at a quarter: clockwise from twelve o'clock.
  bar.SetDimensions(200, 200);
  bar.fill_direction = ui::FillDirection::kRadial360;
  bar.set_fill_amount(0.25f);
  p = Frame();
  EXPECT_TRUE(Near(At(p, {50, 50}), red));
  EXPECT_TRUE(Near(At(p, {-50, 50}), kBackground));
  EXPECT_TRUE(Near(At(p, {50, -50}), kBackground));

  bar.set_fill_amount(0);
  EXPECT_TRUE(Near(At(Frame(), {50, 50}), kBackground));
}

// The pixels of the rectangle that differ from the background, by colour family.
struct Ink {
  int red = 0;
  int green = 0;
  int other = 0;
};
Ink InkIn(const services::Picture& p, int x0, int y0, int x1, int y1) {
  Ink ink;
  for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
      const uint8_t* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
      Rgba px{c[0], c[1], c[2], 255};
      if (testing::RenderTest::NearColor(px, kBackground)) continue;
      if (px.r > 150 && px.g < 80) {
        ++ink.red;
      } else if (px.g > 150 && px.r < 80) {
        ++ink.green;
      } else {
        ++ink.other;
      }
    }
  }
  return ink;
}

TEST_F(RenderTest, LabelsDrawTheirMarkupColoursInsideTheirBox) {
  engine::Object& o = root().AddChild("Title");
  auto& label = o.AddComponent<ui::Label>();
  label.set_font_size(40);
  label.set_text("[FF0000]Đăng[-] [00FF00]nhập");
  ASSERT_FALSE(label.printed_lines().empty());
  services::Picture p = Frame();
  ui::Vec2 size = label.printed_size();
  int x0 = 640 - static_cast<int>(size.x / 2);
  int x1 = 640 + static_cast<int>(size.x / 2);
  int y0 = 360 - static_cast<int>(size.y / 2);
  int y1 = 360 + static_cast<int>(size.y / 2);
  Ink inside = InkIn(p, x0, y0, x1 + 1, y1 + 1);
  EXPECT_GT(inside.red, 40);
  EXPECT_GT(inside.green, 40);
  // The red word comes first.
  Ink left = InkIn(p, x0, y0, 640, y1 + 1);
  EXPECT_GT(left.red, left.green);
  Ink outside = InkIn(p, 0, 0, 1280, y0 - 2);
  EXPECT_EQ(outside.red + outside.green + outside.other, 0);
}

TEST_F(RenderTest, TexturesDrawTheirPixelsAndButtonsTheirFace) {
  engine::Object& o = root().AddChild("Photo");
  o.set_local_position({-200, 0, 0});
  auto& texture = o.AddComponent<ui::Texture>();
  auto picture = std::make_shared<services::Picture>();
  picture->width = 2;
  picture->height = 2;
  for (int i = 0; i < 4; ++i) picture->rgba.insert(picture->rgba.end(), {255, 0, 255, 255});
  texture.SetPicture(picture);
  texture.SetDimensions(64, 64);

  ui::Sprite& face = AddSprite("Ok", "btn_ok", {200, 0}, 160, 60);
  face.object().AddComponent<ui::Button>();
  services::Picture p = Frame();
  EXPECT_TRUE(Near(At(p, {-200, 0}), {255, 0, 255, 255}));
  // A rounded rectangle: the corner shows the background, the middle does not.
  EXPECT_TRUE(Near(At(p, {200 - 79, 29}), kBackground));
  EXPECT_FALSE(Near(At(p, {200 - 60, 0}), kBackground));
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheLogicalPicture) {
  AddSprite("Card", "1_co", {0, 0}, 100, 140);
  test_world().StepFrames(1);
  auto path = std::filesystem::temp_directory_path() /
              ("render_test_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(window().SaveScreenshot(world(), path.string()));
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(path);
  std::optional<services::Picture> png = services::DecodePicture(bytes);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 1280);
  EXPECT_EQ(png->height, 720);
  EXPECT_TRUE(Near(At(*png, {0, 60}), {250, 250, 247, 255}));
  EXPECT_FALSE(window().SaveScreenshot(world(), "/nonexistent-dir/x.png"));
}

TEST_F(RenderTest, RunWindowedEndsAsToldAndWritesTheScreenshot) {
  AddSprite("Chip", "Chip2", {0, 0}, 60, 60);
  world().application().target_frame_rate = 1000000;  // no waiting between frames
  auto path = std::filesystem::temp_directory_path() /
              ("render_run_" + std::to_string(::getpid()) + ".png");
  int frames = 0;
  WindowedRunOptions run;
  run.window.offscreen = true;
  run.screenshot = path.string();
  run.frame = [&](double dt) {
    ++frames;
    world().RunFrame(dt);
  };
  run.should_stop = [&] { return frames == 3; };
  WindowedRunResult result = RunWindowed(world(), run);
  EXPECT_EQ(result.end, RunEnd::kStopped);
  EXPECT_TRUE(result.screenshot_written);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove(path);

  // The application's quit ends it after that frame.
  run.should_stop = nullptr;
  run.screenshot.clear();
  run.frame = [&](double) { world().application().Quit(); };
  EXPECT_EQ(RunWindowed(world(), run).end, RunEnd::kQuit);
}

}  // namespace
}  // namespace platform::render

namespace platform::render {
namespace {

using testing::RenderTest;

// Pixels of a rectangle of the frame by colour: yellow, and any ink off the background.
std::pair<int, int> YellowAndInk(const services::Picture& p, int x0, int y0, int x1, int y1) {
  int yellow = 0;
  int ink = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint8_t* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
      Rgba px{c[0], c[1], c[2], 255};
      if (!RenderTest::NearColor(px, kFeltColor, 10)) ++ink;
      if (px.r > 200 && px.g > 160 && px.b < 90) ++yellow;
    }
  }
  return {yellow, ink};
}

TEST_F(RenderTest, ColourGlyphLabelsShowTheirCharactersInTheirColours) {
  auto& label = root().AddChild("lblValue").AddComponent<ui::Label>();
  label.font = std::string(ui::kColourGlyphFont);
  label.set_font_size(40);
  const std::string encoded = "+vang1vang0vangKvang";
  label.set_text(encoded);
  services::Picture p = Frame();
  EXPECT_EQ(label.text(), encoded);  // what tests of the tables read
  auto [yellow, ink] = YellowAndInk(p, 540, 330, 740, 390);
  EXPECT_GT(yellow, 100);
  EXPECT_EQ(window().drawn_texts(), std::vector<std::string>{"+10K"});
  // The colour words are not drawn: the text is as narrow as "+10K".
  auto [far_yellow, far_ink] = YellowAndInk(p, 0, 300, 520, 420);
  EXPECT_EQ(far_ink, 0);

  // Black glyphs, and text without colour words, keep their characters.
  label.set_text("-den5den");
  Frame();
  EXPECT_EQ(window().drawn_texts(), std::vector<std::string>{"-5"});
}

TEST_F(RenderTest, NoObjectNameIsDrawnAndTheDrawnTextsAreReported) {
  // Buttons without a caption of their own, named as the layouts name them.
  for (const char* name : {"btnX", "ButtonMessenger", "btnTru"}) {
    ui::Sprite& face = AddSprite(name, std::string("btn-") + name, {0, 0}, 120, 60);
    face.object().AddComponent<ui::Button>();
  }
  ui::Sprite& ok = AddSprite("btnDongY", "btn-btnDongY", {0, -200}, 200, 60);
  ok.object().AddComponent<ui::Button>();
  auto& caption = ok.object().AddChild("lbl").AddComponent<ui::Label>();
  caption.set_depth(1);
  caption.set_text("Đồng ý");
  AddSprite("Chip", "Chip9", {300, 0}, 60, 60);
  Frame();
  // A chip shows its colour, no amount.
  EXPECT_EQ(window().drawn_texts(), (std::vector<std::string>{"Đồng ý"}));
}

TEST_F(RenderTest, UnchangedFramesDrawNothingAndATextChangeRedrawsItsBox) {
  AddSprite("Card", "q_co", {-300, 0}, 100, 140);
  auto& label = root().AddChild("lblGold").AddComponent<ui::Label>();
  label.set_font_size(30);
  label.set_text("100.000");
  services::Picture first = Frame();
  const SceneRenderer::Stats& stats = window().scene().stats();
  EXPECT_TRUE(stats.changed);

  services::Picture same = Frame();
  EXPECT_FALSE(window().scene().stats().changed);
  EXPECT_EQ(window().scene().stats().drawn, 0);
  EXPECT_EQ(same.rgba, first.rgba);

  label.set_text("250.000");
  services::Picture changed = Frame();
  EXPECT_TRUE(stats.changed);
  EXPECT_EQ(window().drawn_texts(), std::vector<std::string>{"250.000"});
  // Only the label's box was drawn again; the card is as it was.
  EXPECT_LT(stats.damage.w, 400);
  EXPECT_GT(stats.damage.x, 500);
  EXPECT_NE(changed.rgba, first.rgba);
  EXPECT_EQ(At(changed, {-300, 40}), At(first, {-300, 40}));

  // A whole new frame is the same picture as the partly redrawn one.
  auto fresh = Window::Open(world(), {.offscreen = true, .card_deck = "none"});
  ASSERT_TRUE(fresh);
  std::optional<services::Picture> whole = fresh->Capture(world());
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->rgba, changed.rgba);
}

// A frame with nothing changed makes no list of commands. Every change is still seen, those
// made by writing a widget's fields directly included, and the picture is then the one a whole
// redraw makes.
TEST_F(RenderTest, UnchangedScenesMakeNoListAndEveryKindOfChangeIsDrawn) {
  engine::Object& group = root().AddChild("Group");
  auto& panel = group.AddComponent<ui::Panel>();
  ui::Sprite& card = AddSprite("Card", "q_co", {-300, 0}, 100, 140, 1, {1, 1, 1, 1}, &group);
  ui::Sprite& bar = AddSprite("Bar", "bar_fill", {0, -200}, 300, 30, 2, {1, 1, 1, 1}, &group);
  engine::Object& name_object = group.AddChild("lblName");
  auto& label = name_object.AddComponent<ui::Label>();
  label.set_font_size(30);
  label.set_text("An");
  auto& avatar = group.AddChild("Avatar").AddComponent<ui::Texture>();
  avatar.object().set_local_position({300, 100, 0});
  avatar.SetDimensions(64, 64);
  auto pixels = [](uint8_t red) {
    auto picture = std::make_shared<services::Picture>();
    picture->width = 2;
    picture->height = 2;
    for (int i = 0; i < 4; ++i) picture->rgba.insert(picture->rgba.end(), {red, 0, 255, 255});
    return picture;
  };
  avatar.SetPicture(pixels(255));
  Frame();
  const SceneRenderer::Stats& stats = window().scene().stats();
  Frame();
  EXPECT_TRUE(stats.reused);
  EXPECT_EQ(stats.drawn, 0);
  EXPECT_EQ(window().drawn_texts(), std::vector<std::string>{"An"});

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a label's effect, written directly",
       [&] { label.effect_style = ui::EffectStyle::kShadow; }},
      {"a label's effect colour",
       [&] {
         label.effect_color = {1, 0, 0, 1};
       }},
      {"a sprite's fill, written directly",
       [&] {
         bar.type = ui::SpriteType::kFilled;
         bar.set_fill_amount(0.5f);
       }},
      {"a widget's depth", [&] { card.set_depth(5); }},
      {"a panel's alpha", [&] { panel.SetAlpha(0.5f); }},
      {"a panel's clipping, written directly",
       [&] {
         panel.clipping = ui::Clipping::kSoftClip;
         panel.base_clip_size = {500, 500};
       }},
      {"the group's position",
       [&] {
         group.set_local_position({10, 5, 0});
       }},
      {"a new picture of the same size", [&] { avatar.SetPicture(pixels(0)); }},
      {"an object hidden", [&] { card.object().SetActive(false); }},
      // Avatars take their initial from a label found by its object's name.
      {"an object renamed", [&] { name_object.set_name("lblPrice"); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    services::Picture after = Frame();
    EXPECT_FALSE(stats.reused);
    auto fresh = Window::Open(world(), {.offscreen = true, .card_deck = "none"});
    ASSERT_TRUE(fresh);
    std::optional<services::Picture> whole = fresh->Capture(world());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->rgba, after.rgba);
    services::Picture again = Frame();
    EXPECT_TRUE(stats.reused);
    EXPECT_EQ(again.rgba, after.rgba);
  }
  // One label changed: the other widgets' commands are last frame's, the picture the same as
  // a whole redraw's.
  label.set_text("Bình");
  services::Picture one = Frame();
  EXPECT_EQ(stats.reused_widgets, 2);  // the bar and the avatar (the card is hidden)
  auto fresh = Window::Open(world(), {.offscreen = true, .card_deck = "none"});
  ASSERT_TRUE(fresh);
  std::optional<services::Picture> whole = fresh->Capture(world());
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->rgba, one.rgba);
  EXPECT_EQ(window().drawn_texts(), std::vector<std::string>{"Bình"});
}

// A game tile's initial comes from the label under it and an avatar's from a name label beside
// it: both are taken again while those labels stay the same (while another label and something
// moving on the tile change every frame), and drawn again, as a whole redraw draws them, when
// the labels change.
TEST_F(RenderTest, TilesAndAvatarsAreTakenAgainUntilTheLabelsTheyShowChange) {
  ui::Sprite& tile = AddSprite("ItemGame1", "btn-game", {-300, 100}, 140, 90);
  tile.object().AddComponent<ui::Button>();
  engine::Object& title_object = tile.object().AddChild("lblTen");
  title_object.set_local_position({0, -70, 0});
  auto& title = title_object.AddComponent<ui::Label>();
  title.set_font_size(20);
  title.set_text("Tiến Lên");
  ui::Sprite& glow = AddSprite("Glow", "", {0, 20}, 30, 30, 1, {1, 1, 1, 1}, &tile.object());
  engine::Object& seat = root().AddChild("Seat");
  seat.set_local_position({300, 0, 0});
  AddSprite("Avatar", "Avatar/ava1", {0, 0}, 80, 80, 0, {1, 1, 1, 1}, &seat);
  engine::Object& name_object = seat.AddChild("lblName");
  name_object.set_local_position({0, -70, 0});
  auto& name = name_object.AddComponent<ui::Label>();
  name.set_font_size(20);
  name.set_text("An");
  engine::Object& ticker_object = root().AddChild("lblTicker");
  ticker_object.set_local_position({0, 300, 0});
  auto& ticker = ticker_object.AddComponent<ui::Label>();
  ticker.set_font_size(20);
  int tick = 0;
  auto frame = [&] {
    ticker.set_text("tin " + std::to_string(++tick));
    glow.object().set_local_position({static_cast<float>(tick % 7), 20, 0});
    return Frame();
  };
  auto drawn = [this](const std::string& text) {
    const auto& texts = window().drawn_texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  frame();
  const SceneRenderer::Stats& stats = window().scene().stats();
  frame();
  EXPECT_EQ(stats.reused_widgets, 4);  // all but the ticker and the glow
  EXPECT_TRUE(drawn("T"));
  EXPECT_TRUE(drawn("A"));

  const std::vector<std::tuple<const char*, std::function<void()>, const char*, const char*>>
      changes = {
          {"the tile's title", [&] { title.set_text("Phỏm"); }, "P", "T"},
          {"the title hidden", [&] { title_object.SetActive(false); }, "", "P"},
          {"the name", [&] { name.set_text("Bình"); }, "B", "A"},
          {"the name label renamed", [&] { name_object.set_name("lblGia"); }, "", "B"},
      };
  for (const auto& [what, change, now_drawn, gone] : changes) {
    SCOPED_TRACE(what);
    change();
    services::Picture after = frame();
    EXPECT_LT(stats.reused_widgets, 4);
    if (*now_drawn) {
      EXPECT_TRUE(drawn(now_drawn));
    }
    EXPECT_FALSE(drawn(gone));
    auto fresh = Window::Open(world(), {.offscreen = true, .card_deck = "none"});
    ASSERT_TRUE(fresh);
    std::optional<services::Picture> whole = fresh->Capture(world());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->rgba, after.rgba);
    EXPECT_EQ(fresh->drawn_texts(), window().drawn_texts());
    frame();
    EXPECT_EQ(stats.reused_widgets, stats.widgets - 2);
  }
}

// A seat's plate may show an action ("Small Blind") in place of the name: an avatar whose
// picture says whom it stands for keeps that player's initial, and a change of the player draws
// the new one.
TEST_F(RenderTest, AnAvatarKeepsThePlayersInitialWhileThePlateShowsAnAction) {
  engine::Object& seat = root().AddChild("Seat");
  auto& avatar = seat.AddChild("Avatar").AddComponent<ui::Texture>();
  avatar.SetPicture("Avatar/ava1");
  avatar.SetDimensions(80, 80);
  avatar.stands_for = "lan";
  engine::Object& name_object = seat.AddChild("lblName");
  name_object.set_local_position({0, -70, 0});
  auto& name = name_object.AddComponent<ui::Label>();
  name.set_font_size(20);
  name.set_text("Small Blind");
  auto drawn = [this](const std::string& text) {
    const auto& texts = window().drawn_texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  Frame();
  EXPECT_TRUE(drawn("L"));
  EXPECT_FALSE(drawn("S"));
  avatar.stands_for = "Minh";
  Frame();
  EXPECT_TRUE(drawn("M"));
  EXPECT_FALSE(drawn("L"));
  // With no name given, the label beside it says whom it shows.
  avatar.stands_for.clear();
  Frame();
  EXPECT_TRUE(drawn("S"));
}

// Whether a widget is drawn follows the alphas of every widget and panel above it and of a
// panel on its own object, to the last bit of ui's own reckoning (Widget::is_visible).
TEST_F(RenderTest, AWidgetIsDrawnExactlyWhenItsAlphasAboveLeaveItVisible) {
  engine::Object& a = root().AddChild("A");
  auto& a_panel = a.AddComponent<ui::Panel>();
  ui::Sprite& a_sprite = a.AddComponent<ui::Sprite>();
  a_sprite.SetDimensions(40, 40);
  ui::Sprite& b = AddSprite("B", "", {100, 0}, 40, 40, 0, {1, 1, 1, 1}, &a);
  ui::Sprite& c = AddSprite("C", "", {100, 0}, 40, 40, 0, {1, 1, 1, 1}, &b.object());
  auto& c_panel = c.object().AddComponent<ui::Panel>();
  ui::Sprite& d = AddSprite("D", "", {100, 0}, 40, 40, 0, {1, 1, 1, 1}, &c.object());
  const ui::Sprite* sprites[] = {&a_sprite, &b, &c, &d};
  struct Case {
    float a_panel, a, b, c_panel, c, d;
    int visible;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1, 1, 4},
      {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 4},
      {1, 1, 0, 1, 1, 1, 1},            // a widget at 0 hides what is under it
      {1, 1, 1, 0, 1, 1, 2},            // a panel at 0 hides its own object's widget too
      {0.04f, 0.04f, 1, 1, 1, 1, 4},    // 0.0016 all the way down
      {0.02f, 0.04f, 1, 1, 1, 1, 0},    // 0.0008
      {0.1f, 0.1f, 0.1f, 1, 1, 1, -1},  // about 0.001 under B: as ui reckons it
      {1, 0.3f, 0.1f, 0.1f, 0.3f, 0.35f, -1},
  };
  for (const Case& k : cases) {
    a_panel.SetAlpha(k.a_panel);
    a_sprite.SetAlpha(k.a);
    b.SetAlpha(k.b);
    c_panel.SetAlpha(k.c_panel);
    c.SetAlpha(k.c);
    d.SetAlpha(k.d);
    int visible = 0;
    for (const ui::Sprite* s : sprites) visible += s->is_visible() ? 1 : 0;
    SCOPED_TRACE(::testing::Message() << "case with " << visible << " visible");
    if (k.visible >= 0) {
      EXPECT_EQ(visible, k.visible);
    }
    Frame();
    EXPECT_EQ(window().scene().stats().widgets, visible);
  }
}

// What an opaque backdrop covers whole is not drawn, and the picture is the one drawn with
// everything under it, whole or in part.
TEST_F(RenderTest, WhatAnOpaqueBackdropCoversIsNotDrawn) {
  AddSprite("Under", "q_co", {0, 0}, 100, 140, 0);
  AddSprite("Backdrop", "bg_lobby", {0, 0}, 1280, 720, 1);
  ui::Sprite& over = AddSprite("Over", "k_ro", {200, 0}, 100, 140, 2);
  services::Picture whole = Frame();
  const SceneRenderer::Stats& stats = window().scene().stats();
  auto [all, all_stats] = DrawnWithEverything();
  EXPECT_EQ(whole.rgba, all.rgba);
  EXPECT_EQ(stats.drawn, 2);
  EXPECT_EQ(all_stats.drawn, 3);

  over.object().set_local_position({-20, 10, 0});
  services::Picture moved = Frame();
  EXPECT_FALSE(stats.damage_rects.empty());
  EXPECT_EQ(moved.rgba, DrawnWithEverything().first.rgba);
}

// What later pictures paint over whatever is under them is not drawn: a backdrop under the two
// opaque halves of a table, the parts of a fanned card under the opaque middle of the next. A
// card faded or cut by a clip hides nothing where it is not opaque or not drawn. The picture is
// the one drawn with everything, whole or in part.
TEST_F(RenderTest, WhatLaterPicturesPaintOverIsNotDrawn) {
  AddSprite("Backdrop", "bg_lobby", {0, 0}, 1280, 720, 0);
  AddSprite("Left", "bg-ban", {-320, 0}, 640, 720, 1);
  AddSprite("Right", "bg-ban-phai", {320, 0}, 640, 720, 1);
  std::vector<ui::Sprite*> fan;
  for (const char* name : {"3_bich", "7_co", "q_ro", "1_chuon"}) {
    fan.push_back(&AddSprite(name, name, {-100.0f + 50.0f * static_cast<float>(fan.size()), -150},
                             100, 140, 2 + static_cast<int>(fan.size())));
  }
  // The last card of the fan, under a panel that shows only its right half: the fourth card
  // shows under the half not drawn.
  engine::Object& cut = root().AddChild("Cut");
  cut.set_local_position({75, -150, 0});
  auto& panel = cut.AddComponent<ui::Panel>();
  panel.clipping = ui::Clipping::kSoftClip;
  panel.base_clip_size = {50, 200};
  panel.clip_offset = {25, 0};
  AddSprite("Top", "k_ro", {0, 0}, 100, 140, 6, {1, 1, 1, 1}, &cut);
  auto& label = root().AddChild("lblGold").AddComponent<ui::Label>();
  label.object().set_local_position({-320, 100, 0});
  label.set_font_size(30);
  label.set_depth(7);
  label.set_text("1.250.000");
  services::Picture whole = Frame();
  const SceneRenderer::Stats& stats = window().scene().stats();
  auto [all, all_stats] = DrawnWithEverything();
  EXPECT_EQ(whole.rgba, all.rgba);
  // Not the backdrop, and of the first three cards only what the next leaves showing (less
  // than half of each).
  EXPECT_LT(stats.drawn_pixels, all_stats.drawn_pixels - 1280 * 720 - 3 * 50 * 140);

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a card lifted", [&] { fan[1]->object().set_local_position({-50, -130, 0}); }},
      {"the top card faded", [&] { fan[3]->set_color({1, 1, 1, 0.5f}); }},
      {"the label changed", [&] { label.set_text("980.000"); }},
      {"the cut card moved over the fan", [&] { cut.set_local_position({-60, -160, 0}); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    services::Picture after = Frame();
    EXPECT_FALSE(stats.damage_rects.empty());
    EXPECT_EQ(after.rgba, DrawnWithEverything().first.rgba);
  }
}

// Two small changes at opposite corners redraw two small boxes, not the box around both; a box
// inside or across another is one. The picture is the same as a whole redraw.
TEST_F(RenderTest, ChangesFarApartRedrawTheirOwnBoxesOnly) {
  AddSprite("Card", "q_co", {0, 0}, 100, 140);
  auto label_at = [this](const char* name, ui::Vec2 at) -> ui::Label& {
    engine::Object& o = root().AddChild(name);
    o.set_local_position({at.x, at.y, 0});
    auto& label = o.AddComponent<ui::Label>();
    label.set_font_size(20);
    label.set_text("10");
    return label;
  };
  ui::Label& left = label_at("lblLeft", {-560, 300});
  ui::Label& right = label_at("lblRight", {560, -300});
  ui::Sprite& chip = AddSprite("Chip", "Chip3", {-560, 300}, 30, 30);
  Frame();
  const SceneRenderer::Stats& stats = window().scene().stats();

  left.set_text("20");
  right.set_text("30");
  services::Picture two = Frame();
  ASSERT_EQ(stats.damage_rects.size(), 2u);
  const int64_t around = static_cast<int64_t>(stats.damage.w) * stats.damage.h;
  EXPECT_GT(around, 1000 * 500);
  EXPECT_LT(stats.damage_pixels * 50, around);
  auto fresh = Window::Open(world(), {.offscreen = true, .card_deck = "none"});
  ASSERT_TRUE(fresh);
  std::optional<services::Picture> whole = fresh->Capture(world());
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->rgba, two.rgba);

  // The chip moving over the left label: the two boxes overlap and are one.
  chip.object().set_local_position({-555, 302, 0});
  left.set_text("40");
  Frame();
  EXPECT_EQ(stats.damage_rects.size(), 1u);
}

// A dimming backdrop larger than the screen (kept as one colour, not a picture of its size)
// darkens what is under it by its alpha, straight or turned, and goes with its widget.
TEST_F(RenderTest, BackdropsLargerThanTheScreenDimWhatIsUnderThem) {
  AddSprite("Card", "q_co", {-300, 0}, 100, 140);
  ui::Sprite& dim = AddSprite("Dim", "bg-black", {0, 0}, 2600, 1500, 1, {1, 1, 1, 0.6f});
  services::Picture p = Frame();
  auto dimmed = [](Rgba under) {
    auto f = [](uint8_t c) { return static_cast<uint8_t>(std::lround(c * 0.4)); };
    return Rgba{f(under.r), f(under.g), f(under.b), 255};
  };
  EXPECT_TRUE(Near(At(p, {300, 200}), dimmed(kBackground), 2)) << At(p, {300, 200});
  EXPECT_TRUE(Near(At(p, {-300, 60}), dimmed({250, 250, 247, 255}), 3)) << At(p, {-300, 60});

  dim.SetAlpha(1);
  p = Frame();
  EXPECT_TRUE(Near(At(p, {-300, 0}), {0, 0, 0, 255}, 0)) << At(p, {-300, 0});
  dim.object().set_local_euler_angles({0, 0, 30});
  dim.SetDimensions(400, 300);
  p = Frame();
  EXPECT_TRUE(Near(At(p, {0, 0}), {0, 0, 0, 255}, 0)) << At(p, {0, 0});
  EXPECT_TRUE(Near(At(p, {600, 330}), kBackground)) << At(p, {600, 330});

  dim.object().SetActive(false);
  p = Frame();
  EXPECT_TRUE(Near(At(p, {300, 200}), kBackground)) << At(p, {300, 200});
}

}  // namespace
}  // namespace platform::render
