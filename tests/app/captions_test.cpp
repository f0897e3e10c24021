// Every button a player meets in the message box, the table-creation popup and the lobby's two
// bars says what it does: a caption or a glyph of its own, never an object's name, and one that
// fits on its button; the window's picture of them shows no object name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/client_app.h"
#include "core/app_context.h"
#include "core/ui_hooks.h"
#include "platform/engine/clock.h"
#include "platform/engine/object.h"
#include "platform/render/window.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"

namespace app {
namespace {

using platform::engine::Object;

// Walks the tree depth first, adding each object before its children. A name used by several
// objects is stored once, which is enough because the tests only ask whether a text is among the
// names.
void CollectNames(const Object& object, std::set<std::string>& names) {
  names.insert(object.name());
  for (const Object* child : object.children()) CollectNames(*child, names);
}

// The members stand below the constructor but are initialised before its body runs, in their
// declared order, so the folder and the clock are ready when the client is made.
class CaptionsTest : public ::testing::Test {
 protected:
  CaptionsTest() {
    ClientOptions options;
    options.headless = true;
    options.data_dir = folder;
    client = std::make_unique<ClientApp>(options, clock);
    client->Boot();
  }
  ~CaptionsTest() override {
    // The client goes first, so whatever it does with its data folder while being destroyed
    // happens before the folder is deleted. The error_code form keeps a failed delete from
    // throwing out of the destructor.
    client.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  void Step(double seconds) {
    // The small margin absorbs rounding in the sum. With a frame of 0.1, ten additions give
    // 0.9999999999999999, and without the margin Step(1) would run an eleventh frame.
    for (double t = 0; t < seconds - 1e-9; t += ClientApp::kFrameSeconds) {
      // The clock moves before the frame runs, so the frame sees the time it stands for.
      clock->Advance(ClientApp::kFrameSeconds);
      client->Frame(ClientApp::kFrameSeconds);
    }
  }

  // The process id keeps test programs running at the same time apart. Tests within one process
  // share the name, and each deletes the folder when it ends.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("captions_test_" + std::to_string(::getpid()));
  core::ScopedAppContext context;
  std::shared_ptr<platform::engine::ManualRealClock> clock =
      std::make_shared<platform::engine::ManualRealClock>();
  std::unique_ptr<ClientApp> client;
  std::set<std::string> names;  // of every object in the world

  void ShowLobbyCreationAndBox();
};

// The lobby with its two bars, the table-creation popup and a message box, all shown.
void CaptionsTest::ShowLobbyCreationAndBox() {
  Step(1);
  // The load is asynchronous, so frames have to run before the new scene can be checked.
  client->world().LoadSceneAsync("Scene_Main");
  Step(1);
  ASSERT_EQ(client->world().active_scene(), "Scene_Main");
  core::MessageBoxRequest box;
  box.title = "Thông báo";
  box.text = "Nội dung";
  box.ok_label = "Đồng ý";
  box.cancel_label = "Đóng lại";
  core::ShowMessageBox("test", std::move(box));
  Object* creation = client->world().Find("Scene_Main/Camera/Panel_TaoBan");
  ASSERT_NE(creation, nullptr);
  creation->SetActive(true);
  Step(0.2);
  // The names are collected last, when all the screens are up, so objects made along the way are
  // in the set too.
  for (const Object* top : client->world().top_level()) CollectNames(*top, names);
}

TEST_F(CaptionsTest, EveryButtonShowsACaptionThatFitsAndIsNoObjectName) {
  ShowLobbyCreationAndBox();
  // An ASSERT inside the helper ends only the helper. Without this check the test would carry on
  // with screens that may not be there.
  if (HasFatalFailure()) return;

  const char* const roots[] = {"PanelGlobal/panelPopup", "Scene_Main/Camera/Panel_TaoBan",
                               "Scene_Main/Camera/PanelMenu", "Scene_Main/Camera/PanelMenuDuoi"};
  int buttons = 0;
  for (const char* path : roots) {
    Object* root = client->world().Find(path);
    ASSERT_NE(root, nullptr) << path;
    ASSERT_TRUE(root->active_in_hierarchy()) << path;
    for (const auto* button : root->GetComponentsInChildren<platform::ui::Button>()) {
      const Object& o = button->object();
      ++buttons;
      const auto* label = o.GetComponentInChildren<platform::ui::Label>();
      ASSERT_NE(label, nullptr) << path << ": " << o.name() << " has no caption";
      // Markup is stripped before comparing, so a caption made of nothing but markup counts as
      // empty, and an object name wrapped in markup is still recognised.
      const std::string text = platform::ui::StripMarkup(label->text());
      EXPECT_NE(text, "") << o.name();
      EXPECT_EQ(names.count(text), 0u) << o.name() << " shows the object name " << text;
      // The caption fits its button's face.
      if (const auto* face = o.GetComponent<platform::ui::Sprite>()) {
        // Only a button with a sprite on its own object is measured; a caption exactly as wide as
        // the face passes.
        EXPECT_LE(label->printed_size().x, static_cast<float>(face->width()))
            << o.name() << ": \"" << text << "\" is wider than its button";
      }
    }
  }
  // Roots without buttons would pass the loop with nothing checked, so at least 11 buttons must
  // have been seen.
  EXPECT_GT(buttons, 10);
}

TEST_F(CaptionsTest, TheScreenshotDrawsNoObjectName) {
  ShowLobbyCreationAndBox();
  if (HasFatalFailure()) return;
  platform::render::WindowOptions options;
  options.offscreen = true;
  options.card_deck = "none";
  std::string error;
  auto window = platform::render::Window::Open(client->world(), options, &error);
  ASSERT_TRUE(window) << error;
  const std::filesystem::path shot = folder / "captions.png";
  ASSERT_TRUE(window->SaveScreenshot(client->world(), shot.string()));
  const std::vector<std::string>& drawn = window->drawn_texts();
  const std::set<std::string> texts(drawn.begin(), drawn.end());
  for (const std::string& text : texts) {
    EXPECT_EQ(names.count(text), 0u) << "the picture shows the object name \"" << text << "\"";
  }
  // The glyphs and captions stand where the names stood.
  for (const char* caption : {"×", "+", "−", "Chính sách", "Cài đặt", "Đồng ý", "Đóng lại"}) {
    // The set keeps a text once however often it was drawn, so 1 means at least once: two "×"
    // glyphs still count as 1.
    EXPECT_EQ(texts.count(caption), 1u) << caption;
  }
}

TEST_F(CaptionsTest, LongTopBarCaptionsShrinkToTheirButtons) {
  Step(1);
  client->world().LoadSceneAsync("Scene_Main");
  Step(1);
  for (const char* path :
       {"Scene_Main/Camera/PanelMenu/btnChinhsach", "Scene_Main/Camera/PanelMenu/btnThietLap"}) {
    Object* button = client->world().Find(path);
    ASSERT_NE(button, nullptr) << path;
    const auto* label = button->GetComponentInChildren<platform::ui::Label>();
    ASSERT_NE(label, nullptr) << path;
    // The three checks belong together: a smaller final size shows that the caption did shrink,
    // the single line that it did not wrap instead, and the width that it shrank enough.
    EXPECT_LT(label->final_font_size(), label->font_size()) << path;
    EXPECT_EQ(label->printed_lines().size(), 1u) << path;
    EXPECT_LE(label->printed_size().x, static_cast<float>(label->width())) << path;
  }
}

}  // namespace
}  // namespace app
