/*
 * Opens real SDL windows on a private X display and checks what they draw, how they turn SDL
 * events into input, and how they close and resize. The fixture points the environment at that
 * display before a test opens its window, and puts DISPLAY back after closing it. Input tests
 * queue SDL events with Push, then call Frame, which reads them, steps the world and draws.
 * Picture tests read pixels back with Capture and compare them with known colours, the card deck
 * or a second window. The last test runs outside the fixture because it needs to have no display
 * at all.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "card_hand.h"
#include "platform/render/card_deck.h"
#include "platform/render/private_display.h"
#include "platform/render/scene_renderer.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "render_fixture.h"

namespace platform::render {
namespace {

// Each test opens window_ itself, with its own options, once SetUp has prepared the environment.
// The display belongs to the suite, the window to the single test.
class WindowTest : public testing::RenderTest {
 protected:
  // One display for the whole suite: SDL's video, once started, keeps its connection to it for
  // the rest of the process.
  static void SetUpTestSuite() {
    // Without Xvfb display_ stays null, and SetUp then skips each test instead of failing it.
    std::string xvfb = testing::FindOnPath("Xvfb");
    if (!xvfb.empty()) display_ = std::make_unique<testing::PrivateDisplay>(xvfb);
  }
  static void TearDownTestSuite() { display_.reset(); }

  // Runs before the test body opens a window, as SDL reads both variables when its video and
  // renderer start. A skip or failed assertion here keeps the test body from running.
  void SetUp() override {
    if (!display_) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    ASSERT_FALSE(display_->display().empty()) << "Xvfb did not start";
    // Copied into a string at once, since the pointer from getenv may no longer hold the old value
    // after setenv.
    const char* old = std::getenv("DISPLAY");
    if (old) old_display_ = old;
    ::setenv("DISPLAY", display_->display().c_str(), 1);
    // The same drawing as offscreen, whatever GL the X server has.
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  // The window goes first, while DISPLAY still names the server it is connected to.
  void TearDown() override {
    window_.reset();
    if (old_display_) {
      ::setenv("DISPLAY", old_display_->c_str(), 1);
    } else {
      ::unsetenv("DISPLAY");
    }
  }

  // Queues one mouse event at a logical point, converted to this window's pixels, so tests can use
  // the scene's coordinates whatever the window's size. Nothing reacts until Frame pumps the
  // queue. Types other than motion are filled in as left button events, so pass only button down
  // or up besides motion.
  void Push(Uint32 type, ui::Vec2 logical) {
    ui::Vec2 at = window_->LogicalToWindow(logical);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = window_->window_id();
      e.motion.x = static_cast<int>(at.x);
      e.motion.y = static_cast<int>(at.y);
      // Motion reports the left button as held, which is what makes it part of a drag rather than
      // a plain hover.
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.windowID = window_->window_id();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = static_cast<int>(at.x);
      e.button.y = static_cast<int>(at.y);
    }
    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // an error.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // Reads the window's events and runs a frame, as the program's loop does.
  void Frame() {
    // Input has to reach the world before the step that handles it, and the drawing then shows the
    // outcome. A failed assertion leaves this helper only; the test that called it goes on.
    ASSERT_TRUE(window_->PumpEvents(world()));
    test_world().StepFrames(1);
    window_->Draw(world());
  }

  static inline std::unique_ptr<testing::PrivateDisplay> display_;
  // Empty when DISPLAY was not set, in which case TearDown unsets it rather than leaving an empty
  // value.
  std::optional<std::string> old_display_;
  std::unique_ptr<Window> window_;
};

// Walks one window through its whole life: picture, click, miss, drag, back key, quit. The steps
// build on each other, as clicks keeps its count from the first click to the end of the drag.
TEST_F(WindowTest, ShowsTheTreeAndTakesClicksDragsAndTheBackKey) {
  AddSprite("Background", "bg_login", {0, 0}, 1280, 720);
  AddSprite("Card", "q_co", {-300, 100}, 100, 140, 1);
  AddSprite("Chip", "Chip3", {-150, 100}, 60, 60, 1);
  ui::Sprite& face = AddSprite("Login", "btn_login", {300, -150}, 240, 70, 2);
  engine::Object& button_object = face.object();
  // As large as the sprite, 240 by 70, so the button takes clicks exactly where it is seen.
  button_object.AddComponent<ui::BoxCollider>(engine::Vec3{}, engine::Vec3{240, 70, 0});
  auto& button = button_object.AddComponent<ui::Button>();
  int clicks = 0;
  button.on_click = [&clicks] { ++clicks; };
  engine::Object& caption = button_object.AddChild("Label");
  auto& label = caption.AddComponent<ui::Label>();
  label.set_depth(3);
  label.set_font_size(28);
  label.set_text("Đăng nhập");

  ui::Sprite& handle = AddSprite("Handle", "", {-300, -150}, 80, 80, 2, {1, 0.8f, 0, 1});
  handle.object().AddComponent<ui::BoxCollider>(engine::Vec3{}, engine::Vec3{80, 80, 0});
  auto& drag = ui::EventListener::Get(handle.object());
  int drag_starts = 0;
  int drag_ends = 0;
  drag.on_drag_start = [&] { ++drag_starts; };
  drag.on_drag_end = [&] { ++drag_ends; };

  // A 4:3 window: the 16:9 picture is letterboxed with bars above and below.
  std::string error;
  // The 1280 wide picture shrinks by 960 / 1280 = 0.75, which makes it 540 high and leaves bars of
  // (720 - 540) / 2 = 90 pixels above and below.
  window_ = Window::Open(
      world(), {.title = "render test", .window_width = 960, .window_height = 720}, &error);
  ASSERT_TRUE(window_) << error;
  Frame();

  std::optional<services::Picture> shot = window_->Capture(world());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 960);
  EXPECT_EQ(shot->height, 720);
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < shot->rgba.size(); i += 4) {
    // Red, green and blue packed into one number; alpha is left out so that it can't add colours.
    colours.insert(shot->rgba[i] | shot->rgba[i + 1] << 8 | shot->rgba[i + 2] << 16);
  }
  EXPECT_GT(colours.size(), 50u) << "the frame looks blank";
  auto pixel = [&](int x, int y) {
    const uint8_t* c = &shot->rgba[(static_cast<size_t>(y) * shot->width + x) * 4];
    return Rgba{c[0], c[1], c[2], 255};
  };
  // Row 20 lies within the top 90 pixels, and row 360 is the middle of the picture.
  EXPECT_EQ(pixel(480, 20), (Rgba{0, 0, 0, 255}));  // the bar
  EXPECT_NE(pixel(480, 360), (Rgba{0, 0, 0, 255}));

  // A click where the button is on screen reaches its handler through the input module.
  ui::Vec2 at = ui::Input::Of(world()).ScreenPointOf(button_object);
  Push(SDL_MOUSEBUTTONDOWN, at);
  Push(SDL_MOUSEBUTTONUP, at);
  Frame();
  EXPECT_EQ(clicks, 1);
  // A click beside it does not.
  Push(SDL_MOUSEBUTTONDOWN, at + ui::Vec2{200, 0});
  // 200 from the button's centre is 80 past its edge, half of its 240 width being 120.
  Push(SDL_MOUSEBUTTONUP, at + ui::Vec2{200, 0});
  Frame();
  EXPECT_EQ(clicks, 1);

  // Press, move and release make a drag.
  ui::Vec2 from = ui::Input::Of(world()).ScreenPointOf(handle.object());
  Push(SDL_MOUSEBUTTONDOWN, from);
  // All four events are pumped in one frame, so the drag has to be recognised from their order and
  // not from one frame to the next.
  Push(SDL_MOUSEMOTION, from + ui::Vec2{40, 0});
  Push(SDL_MOUSEMOTION, from + ui::Vec2{80, 0});
  Push(SDL_MOUSEBUTTONUP, from + ui::Vec2{80, 0});
  Frame();
  EXPECT_EQ(drag_starts, 1);
  EXPECT_EQ(drag_ends, 1);
  // The press and release on the handle must not count as a click on the button.
  EXPECT_EQ(clicks, 1);

  // Escape is the back key for one frame.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = window_->window_id();
  key.key.keysym.sym = SDLK_ESCAPE;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  Frame();
  EXPECT_TRUE(ui::Input::Of(world()).back_key_down());
  // No new event is queued, so this frame has to clear the key by itself.
  Frame();
  EXPECT_FALSE(ui::Input::Of(world()).back_key_down());

  // Closing the window ends the pumping.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Called directly, since Frame asserts that pumping goes on.
  EXPECT_FALSE(window_->PumpEvents(world()));
}

TEST_F(WindowTest, AHandShowsTheDecksOwnFacesInARealWindow) {
  std::optional<std::filesystem::path> deck = testing::UsableDeck();
  if (!deck) GTEST_SKIP() << testing::kNoDeck;
  for (const testing::HandCard& card : testing::kHand) {
    AddSprite(card.sprite, card.sprite, {card.x, 0}, testing::kCardWidth, testing::kCardHeight);
  }
  std::string error;
  window_ = Window::Open(world(), {.title = "cards"}, &error);
  ASSERT_TRUE(window_) << error;
  Frame();
  std::optional<services::Picture> shot = window_->Capture(world());
  ASSERT_TRUE(shot);
  // At this width one logical unit is one pixel, which the comparison with the deck's images
  // relies on.
  ASSERT_EQ(shot->width, 1280);
  testing::ExpectHandMatchesDeck(*shot, *deck, kFeltColor);
}

// In a real window (whose surface is the display's pixel format, without alpha) the boxes
// redrawn leaving out what is painted over, and the opaque middles copied unblended, give the
// picture a window drawing everything whole gives.
TEST_F(WindowTest, ARealWindowsPartialFramesAreWholeRedrawsPixelForPixel) {
  AddSprite("Backdrop", "bg_lobby", {0, 0}, 1280, 720, 0);
  AddSprite("Left", "bg-ban", {-320, 0}, 640, 720, 1);
  // Left spans -640 to 0 and Right 0 to 640: together they cover the backdrop, though neither does
  // so alone.
  AddSprite("Right", "bg-ban-phai", {320, 0}, 640, 720, 1);
  std::vector<ui::Sprite*> fan;
  for (const char* name : {"3_bich", "7_co", "q_ro", "1_chuon", "k_ro"}) {
    // The size is read before the card is added, so the cards sit at x = -100, -50, 0, 50 and 100
    // with depths 2 to 6. Each is 100 wide and is half covered by the next.
    fan.push_back(&AddSprite(name, name, {-100.0f + 50.0f * static_cast<float>(fan.size()), -150},
                             100, 140, 2 + static_cast<int>(fan.size())));
  }
  std::string error;
  window_ = Window::Open(world(), {.title = "covers", .card_deck = "none"}, &error);
  ASSERT_TRUE(window_) << error;
  // Opens a second window on the same world with skipping turned off and compares the two
  // pictures. Being new, it has no earlier frame to patch and draws everything. Both windows use
  // the same deck setting, or their cards could differ for another reason.
  auto same_as_everything = [this] {
    auto everything = Window::Open(
        world(), {.title = "everything", .card_deck = "none", .skip_covered = false});
    ASSERT_TRUE(everything);
    std::optional<services::Picture> all = everything->Capture(world());
    std::optional<services::Picture> shown = window_->Capture(world());
    ASSERT_TRUE(all && shown);
    ASSERT_EQ(shown->width, all->width);
    // Compared as a bool, so a mismatch does not print both pixel buffers.
    EXPECT_TRUE(shown->rgba == all->rgba);
  };
  Frame();
  same_as_everything();
  // The changes add up: each one starts from the picture the previous one left, so fan[2] is still
  // lifted when fan[3] fades.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a card lifted", [&] { fan[2]->object().set_local_position({0, -120, 0}); }},
      {"a card faded", [&] { fan[3]->set_color({1, 1, 1, 0.5f}); }},
      {"a card tinted", [&] { fan[1]->set_color({0.6f, 0.6f, 0.6f, 1}); }},
      {"the last card moved over the others", [&] {
         fan[4]->object().set_local_position({-70, -140, 0});
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    Frame();
    // Shows that the frame did redraw something before the two pictures are compared.
    EXPECT_FALSE(window_->scene().stats().damage_rects.empty());
    same_as_everything();
  }
}

// The two passes differ in which window closes first; the survivor must still be able to draw
// text.
TEST_F(WindowTest, AnOffscreenAndARealWindowCloseInEitherOrder) {
  auto& label = root().AddChild("Title").AddComponent<ui::Label>();
  label.set_text("Xin chào");
  for (bool real_first : {true, false}) {
    SCOPED_TRACE(real_first);
    std::string error;
    auto offscreen = Window::Open(world(), {.offscreen = true}, &error);
    auto real = Window::Open(world(), {.title = "fonts"}, &error);
    ASSERT_TRUE(offscreen && real) << error;
    real->Draw(world());
    offscreen->Draw(world());
    if (real_first) real.reset();
    // The other window still draws text with the fonts they shared.
    label.set_text(real_first ? "Một" : "Hai");
    offscreen->Draw(world());
    EXPECT_FALSE(offscreen->drawn_texts().empty());
    offscreen.reset();
    // Already closed when real_first is true; otherwise it now draws after the offscreen window is
    // gone.
    if (real) {
      real->Draw(world());
      real.reset();
    }
  }
}

TEST_F(WindowTest, AResizedWindowDrawsItsPictureAtTheNewSize) {
  AddSprite("Chip", "Chip3", {0, 0}, 200, 200);
  std::string error;
  window_ =
      Window::Open(world(), {.title = "resize", .window_width = 640, .window_height = 360}, &error);
  ASSERT_TRUE(window_) << error;
  Frame();
  // Only asks for the new size; the window learns of it from an event that a later Frame pumps.
  SDL_SetWindowSize(SDL_GetWindowFromID(window_->window_id()), 1280, 720);
  std::optional<services::Picture> shot;
  // At most 40 tries with 25 ms between them, about a second, and the loop ends as soon as a
  // capture is 1280 wide.
  for (int i = 0; i < 40; ++i) {  // the X server reports the new size a little later
    Frame();
    shot = window_->Capture(world());
    if (shot && shot->width == 1280) break;
    SDL_Delay(25);
  }
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 1280);
  // Four bytes a pixel, row by row: (360 * 1280 + 640) * 4 = 1845760.
  const uint8_t* centre = &shot->rgba[(static_cast<size_t>(360) * shot->width + 640) * 4];
  EXPECT_NE((Rgba{centre[0], centre[1], centre[2], 255}), kFeltColor);  // the chip, drawn again
  // The chip reaches from x = 540 to 740, so the point 20, 20 shows bare felt.
  const uint8_t* corner = &shot->rgba[(static_cast<size_t>(20) * shot->width + 20) * 4];
  EXPECT_TRUE(NearColor({corner[0], corner[1], corner[2], 255}, kFeltColor, 40));
}

// Clears both the X11 and the Wayland variable, since either could lead to a display. The old
// values are copied first and put back at the end for the tests that follow in this process.
TEST(WindowOpenTest, RefusesWithoutADisplay) {
  const char* old = std::getenv("DISPLAY");
  std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  ::unsetenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::optional<std::string> saved_wayland =
      wayland ? std::optional<std::string>(wayland) : std::nullopt;
  ::unsetenv("WAYLAND_DISPLAY");
  engine::TestWorld tw;
  std::string error;
  EXPECT_EQ(Window::Open(tw.world(), {}, &error), nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  // A variable that was unset before stays unset.
  if (saved) ::setenv("DISPLAY", saved->c_str(), 1);
  if (saved_wayland) ::setenv("WAYLAND_DISPLAY", saved_wayland->c_str(), 1);
}

}  // namespace
}  // namespace platform::render
