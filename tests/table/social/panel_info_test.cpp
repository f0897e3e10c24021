/*
 * Drives the shared message box through the static calls its callers use, then presses its buttons
 * and checks what is shown and which actions ran. The fixture builds the box from its template and
 * makes it the instance those static calls act on; it also installs the host that core dialogs go
 * through and a fake opener that records links. A caller arms the actions, opens the box and then
 * fills it. OK, Cancel, the cross and hiding the box all disarm both actions, so nothing carries
 * over to the next caller.
 */
#include "table/social/panel_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session_hooks.h"
#include "core/trace.h"
#include "core/ui_hooks.h"
#include "platform/engine/test_world.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/controls/button.h"

namespace table {
namespace {

using platform::engine::TestWorld;
using platform::engine::Vec3;

class PanelInfoTest : public ::testing::Test {
 protected:
  // The template has to be registered before Instantiate can find it by name, and the box must be
  // set as the instance before a static call can reach it.
  PanelInfoTest() {
    RegisterPanelInfoTemplate(tw->resources());
    box = tw->Instantiate("Panel_Info")->GetComponent<Panel_Info>();
    Panel_Info::SetInstance(box);
    core::UiHooks::Instance().message_box = std::make_shared<MessageBoxHost>();
    core::AppServices::Instance().url_opener = opener;
  }

  // A caller's dialog, the way the callers do it.
  void Ask(const std::string& text, Panel_Info::EndClickOk ok, Panel_Info::EndClickCancel cancel) {
    // The actions are armed while the box is still hidden, and opening it must keep them. Either
    // may be null, in which case its button only closes the box.
    Panel_Info::ThietLapNutOK(std::move(ok));
    Panel_Info::ThietLapNutCancel(std::move(cancel));
    box->Open();
    Panel_Info::ThietLapThongTin(text, "thông báo", true);
    Panel_Info::SetLableCancel("Hủy");
    Panel_Info::SetLableOK("Đồng ý");
  }

  // Presses a button of the box as a tap would.
  void Press(const platform::engine::Ref<platform::engine::Object>& button) {
    button->GetComponent<platform::ui::Button>()->Click();
  }

  // Declared first, so it is destroyed last and the world is torn down while the app context still
  // exists.
  core::ScopedAppContext context;
  TestWorld tw;
  Panel_Info* box = nullptr;
  std::shared_ptr<platform::services::FakeUrlOpener> opener =
      std::make_shared<platform::services::FakeUrlOpener>();
  std::vector<std::string> ran;
};

TEST_F(PanelInfoTest, FillsAndArrangesTheBox) {
  // Set before the dialog on purpose: it leaves the box in the messenger layout that the next Ask
  // must undo.
  Panel_Info::SetMessenger(true);
  Ask("Bạn có muốn thoát?", nullptr, nullptr);
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(box->LbHeader->text(), "thông báo");
  EXPECT_EQ(box->lblContent->text(), "Bạn có muốn thoát?");
  EXPECT_EQ(box->lblContent->pivot(), platform::ui::Pivot::kCenter);
  EXPECT_TRUE(box->btnX->active_self());
  EXPECT_EQ(box->ButtonOK->local_position(), Vec3(170, -190, 0));
  EXPECT_EQ(box->ButtonCancel->local_position(), Vec3(-170, -190, 0));
  // A later box without SetMessenger shows Cancel again.
  EXPECT_TRUE(box->ButtonCancel->active_self());
  EXPECT_FALSE(box->ButtonMessenger->active_self());
  EXPECT_EQ(box->lblbtnOK->text(), "Đồng ý");
  EXPECT_EQ(box->lblbtnCancel->text(), "Hủy");

  Panel_Info::SetMessenger(true);
  EXPECT_TRUE(box->ButtonMessenger->active_self());
  EXPECT_FALSE(box->ButtonCancel->active_self());
  // The third argument decides whether the cross is shown. The pivot is optional and is the centre
  // when left out, as in Ask.
  Panel_Info::ThietLapThongTin("x", "y", false, platform::ui::Pivot::kLeft);
  EXPECT_FALSE(box->btnX->active_self());
  EXPECT_EQ(box->lblContent->pivot(), platform::ui::Pivot::kLeft);
}

TEST_F(PanelInfoTest, OkAndCancelHideTheBoxThenRunTheirActionOnce) {
  Ask(
      "a", [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); });
  Press(box->ButtonOK);
  EXPECT_FALSE(box->visible());
  EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
  // Both actions are gone: a box shown again without new ones only closes.
  box->Open();
  Press(box->ButtonCancel);
  box->Open();
  Press(box->ButtonOK);
  EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));

  Ask(
      "b", [&] { ran.push_back("ok2"); }, [&] { ran.push_back("cancel2"); });
  // Cancel drops the OK action along with its own, so "ok2" never gets into the list.
  Press(box->ButtonCancel);
  EXPECT_EQ(ran, (std::vector<std::string>{"ok", "cancel2"}));
}

TEST_F(PanelInfoTest, AnActionThatOpensANewBoxKeepsTheNewAction) {
  Ask(
      "first",
      [&] {
        // This action arms and opens a second dialog while the first press is still being handled.
        // The box must therefore hide and forget the old actions before it runs one; done
        // afterwards, that would close the second dialog and wipe "second ok".
        ran.push_back("first ok");
        Ask(
            "second", [&] { ran.push_back("second ok"); }, nullptr);
      },
      nullptr);
  Press(box->ButtonOK);
  ASSERT_TRUE(box->visible());
  EXPECT_EQ(box->lblContent->text(), "second");
  Press(box->ButtonOK);
  EXPECT_EQ(ran, (std::vector<std::string>{"first ok", "second ok"}));
  EXPECT_FALSE(box->visible());
}

TEST_F(PanelInfoTest, ClosingWithTheCrossOrHidingLeavesNothingArmed) {
  Ask(
      "a", [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); });
  Press(box->btnX);
  EXPECT_FALSE(box->visible());
  EXPECT_FALSE(box->endClickOk);
  EXPECT_FALSE(box->endClickCancel);
  // The next caller sets only its text: neither old action fires.
  box->Open();
  Press(box->ButtonOK);
  EXPECT_TRUE(ran.empty());

  Ask(
      "b", [&] { ran.push_back("ok"); }, nullptr);
  // No button is pressed here, so disarming has to hang on the box being hidden and not on the
  // click handlers alone.
  box->object().SetActive(false);  // hidden by other code (a connection giving up)
  box->Open();
  Press(box->ButtonOK);
  EXPECT_TRUE(ran.empty());
}

TEST_F(PanelInfoTest, MessengerOpensTheSupportChatAndKeepsTheBoxOpen) {
  // Held by reference, so the changes below reach the box at its next press.
  auto& config = core::LopLuuTruChung::getInst().clientConfig;
  Ask("a", nullptr, nullptr);
  Panel_Info::SetMessenger(true);
  Press(box->ButtonMessenger);
  EXPECT_TRUE(box->visible());
  // The spaces around the id are trimmed before the link is built. The pro id set next to it stays
  // unused until support_pro_condition returns true, so the second press still opens 1234 and only
  // the third opens 999.
  config.UserFanpageFb = "  1234 ";
  config.UserFanPagePro = "999";
  Press(box->ButtonMessenger);
  core::SessionHooks::Instance().support_pro_condition = [] { return true; };
  Press(box->ButtonMessenger);
  EXPECT_EQ(opener->opened, (std::vector<std::string>{"fb-messenger://user-thread/5",
                                                      "fb-messenger://user-thread/1234",
                                                      "fb-messenger://user-thread/999"}));
}

TEST_F(PanelInfoTest, CoreDialogsShowThroughTheHostAndAreTraced) {
  std::vector<std::string> traced;
  core::Trace::SetSink([&](core::TraceKind kind, std::string_view text) {
    // The view is copied into a string, because the text it points to need not outlive the call.
    // Other kinds of trace are ignored, so the size check below counts dialogs only.
    if (kind == core::TraceKind::kMessageBox) traced.emplace_back(text);
  });
  // Core does not call Panel_Info itself: the notice arrives through the message_box hook that the
  // fixture filled with a MessageBoxHost.
  core::LopLuuTruChung::getInst().ThongBaoServerChoUser("Máy chủ bảo trì");
  ASSERT_TRUE(box->visible());
  EXPECT_EQ(box->lblContent->text(), "Máy chủ bảo trì");
  EXPECT_TRUE(box->ButtonCancel->active_self());
  ASSERT_EQ(traced.size(), 1u);
  EXPECT_NE(traced[0].find("Máy chủ bảo trì"), std::string::npos);
}

TEST_F(PanelInfoTest, WithoutABoxTheOperationsDoNothing) {
  // The fixture's own pointer still reaches the live box, so the test can see that neither the
  // static calls nor the host opened or armed it.
  Panel_Info::SetInstance(nullptr);
  Panel_Info::ThietLapNutOK([&] { ran.push_back("ok"); });
  Panel_Info::ThietLapThongTin("a", "b", true);
  MessageBoxHost().Show({});
  EXPECT_FALSE(box->visible());
  EXPECT_FALSE(box->endClickOk);
}

}  // namespace
}  // namespace table
