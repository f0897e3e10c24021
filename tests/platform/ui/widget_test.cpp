/*
 * Exercises sprites, labels, panels and textures on real objects under the fixture's UI root.
 * Values are set on one component and read back on another, or after Step has let a tween finish.
 * Size tables reach the widgets through the world's resources, so a name must be registered there
 * before MakePixelPerfect can use it.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

using testing::UiTest;

class WidgetTest : public UiTest {};

TEST_F(WidgetTest, AlphaReachesTheSubtreeByMultiplication) {
  Object& popup = root().AddChild("Popup");
  Panel& panel = popup.AddComponent<Panel>();
  Object& frame = popup.AddChild("Frame");
  Sprite& background = frame.AddComponent<Sprite>();
  Label& title = frame.AddChild("Title").AddComponent<Label>();

  panel.SetAlpha(0.5f);
  background.SetAlpha(0.5f);
  // Panel 0.5 times background 0.5 gives 0.25. The title sits below both and its own alpha was
  // never changed, so it gets the same product.
  EXPECT_FLOAT_EQ(background.final_alpha(), 0.25f);
  EXPECT_FLOAT_EQ(title.final_alpha(), 0.25f);
  EXPECT_TRUE(title.is_visible());
  panel.SetAlpha(0);
  EXPECT_FALSE(title.is_visible());
  popup.SetActive(false);
  // With the panel opaque again, only the inactive popup can still hide the title.
  panel.SetAlpha(1);
  EXPECT_FALSE(title.is_visible());
}

TEST_F(WidgetTest, TweenLibraryFadesReachWidgetsAndPanels) {
  Object& popup = root().AddChild("Popup");
  Sprite& a = popup.AddChild("A").AddComponent<Sprite>();
  Label& b = popup.AddChild("B").AddComponent<Label>();
  tween::Tweens::Of(world()).Fade(popup, 0, 0.5);
  Step(0.5);
  EXPECT_FLOAT_EQ(a.alpha(), 0);
  EXPECT_FLOAT_EQ(b.alpha(), 0);

  // The same call now finds a panel on the faded object itself, and it is the panel's alpha that
  // must move.
  Panel& panel = popup.AddComponent<Panel>();
  tween::Tweens::Of(world()).Fade(popup, 0.25f, 0.1);
  Step(0.1);
  EXPECT_FLOAT_EQ(panel.alpha(), 0.25f);
  tween::Tweens::Of(world()).Colour(a.object(), Color{1, 0, 0, 1}, 0.1);
  Step(0.1);
  EXPECT_EQ(a.color(), (Color{1, 0, 0, 1}));
}

TEST_F(WidgetTest, PivotMovesTheRectangleAroundTheOrigin) {
  Sprite& s = root().AddChild("S").AddComponent<Sprite>();
  s.SetDimensions(100, 40);
  // A 100 by 40 sprite spans 50 and 20 to each side of a centred origin. With the origin at the
  // top left it runs right to 100 and down to -40.
  EXPECT_EQ(s.local_rect(), (Rect{-50, -20, 50, 20}));
  s.set_raw_pivot(Pivot::kTopLeft);
  EXPECT_EQ(s.local_rect(), (Rect{0, -40, 100, 0}));
  // set_pivot keeps the rectangle where it was drawn.
  s.set_pivot(Pivot::kCenter);
  // The middle of the rectangle 0, -40, 100, 0 is (50, -20), so the object moves there.
  EXPECT_EQ(s.object().local_position(), (Vec3{50, -20, 0}));
  EXPECT_EQ(s.local_rect(), (Rect{-50, -20, 50, 20}));
  // A collider that follows the size.
  s.object().AddComponent<BoxCollider>();
  s.auto_resize_box_collider = true;
  s.SetDimensions(60, 30);
  EXPECT_EQ(s.GetComponent<BoxCollider>()->size, (Vec3{60, 30, 0}));
}

TEST_F(WidgetTest, SpritesTakeTheirNaturalSizeFromTheTable) {
  ScopedLogCapture capture;
  // Only LevelTB3 and Back count: one line lacks its height and one has a zero width. Line numbers
  // in the log include the header.
  EXPECT_EQ(LoadSpriteSizes(world().resources(),
                            "# name\twidth\theight\n"
                            "LevelTB3\t64\t32\n"
                            "broken\t64\n"
                            "zero\t0\t10\n"
                            "Back\t100\t140\r\n"),
            2);
  EXPECT_TRUE(capture.Contains("ui", "line 3"));
  EXPECT_TRUE(capture.Contains("ui", "line 4"));
  Sprite& s = root().AddChild("Badge").AddComponent<Sprite>();
  s.set_sprite_name("LevelTB3");
  s.MakePixelPerfect();
  EXPECT_EQ(s.width(), 64);
  EXPECT_EQ(s.height(), 32);
  s.set_sprite_name("Unknown");
  s.MakePixelPerfect();  // keeps its size
  EXPECT_EQ(s.width(), 64);
  EXPECT_TRUE(capture.Contains("ui", "'Unknown' is not in the sprite-size table"));

  s.type = SpriteType::kFilled;
  // Fill amounts are clamped to the range 0 to 1.
  s.set_fill_amount(1.5f);
  EXPECT_EQ(s.fill_amount(), 1);
  s.set_fill_amount(-1);
  EXPECT_EQ(s.fill_amount(), 0);
}

TEST_F(WidgetTest, ProjectSpriteTableLoads) {
  // A fresh Resources, so the names found below can only come from the file.
  engine::Resources resources;
  ASSERT_TRUE(LoadSpriteSizeFile(resources));
  EXPECT_TRUE(resources.FindPictureSize("Avatar/ava0"));
  EXPECT_TRUE(resources.FindPictureSize("Back"));
}

TEST_F(WidgetTest, TexturesKeepTheirPictureAndPixelSize) {
  world().resources().SetPictureSize("Avatar/ava5", {128, 128});
  Texture& t = root().AddChild("Avatar").AddComponent<Texture>();
  t.SetPicture("Avatar/ava5");
  EXPECT_EQ(t.picture_name(), "Avatar/ava5");
  EXPECT_EQ(t.pixel_size(), (engine::PictureSize{128, 128}));
  auto picture = std::make_shared<services::Picture>();
  picture->width = 8;
  picture->height = 8;
  // A picture handed over directly has no name, so the old name must go and the size must come
  // from the picture: 8 by 8, no longer 128 by 128.
  t.SetPicture(picture);
  EXPECT_TRUE(t.picture_name().empty());
  EXPECT_EQ(t.pixel_size(), (engine::PictureSize{8, 8}));
  t.MakePixelPerfect();
  EXPECT_EQ(t.width(), 8);
}

}  // namespace
}  // namespace platform::ui
