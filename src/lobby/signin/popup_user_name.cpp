/*
 * Checks a chosen display name, has the player confirm it, sends it and handles a server that
 * stays silent. ClickXacNhan runs CheckTenHienThi and opens a message box whose OK calls
 * GuiDoiTen. That method registers the awaited reply before it sends the name, then starts
 * ChoTraLoi, which ends the wait with a box if nothing else has ended it by the time-out.
 * BuildPopUpUserName lays the popup out hidden.
 */
#include "lobby/signin/popup_user_name.h"

#include "core/session/loading_waits.h"
#include "lobby/shell/layout_kit.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/signin/popup_login.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/regex.h"
#include "platform/services/text.h"

namespace lobby {
namespace {

using platform::ui::Localize;

constexpr std::string_view kNamePattern =
    "^[a-zA-Z0-9-_"
    "ÀÁÂÃÈÉÊÌÍÒÓÔÕÙÚĂĐĨŨƠàáâãèéêếìíòóôộồõùúăđĩũơƯĂẠẢẤẦẨẪẬẮẰẲẴẶẸẺỆẼỀỀỂưăạảấầẩẫậắằẳẵặẹẻẽề"
    "ềệểỄỆỈỊỌỎỐỒỔỖỘỚỜỞỠỢỤỦỨỪễệỉịọỏốồổỗộớờởỡợụủứừỬỮỰỲỴÝỶỸửữựỳỵỷỹý ]*$";

bool Fail(std::string_view key) {
  detail::ToastText(Localize(key), 1);
  return false;
}

// Whether `name` is made of `c` alone (trimming that character from both ends leaves nothing).
bool OnlyOf(std::string_view name, char c) {
  return !name.empty() && name.find_first_not_of(c) == std::string_view::npos;
}

}  // namespace

bool PopUp_UserName::CheckTenHienThi(std::string_view name) {
  static const auto pattern = platform::services::Regex::Compile(kNamePattern);
  if (!pattern || !pattern->IsMatch(name)) return Fail("dattenkytudacbiet");
  // Counts UTF-16 units, not bytes: "Minh Tuấn" has 9 units but 11 bytes in UTF-8. An empty name
  // passes the pattern, whose class may repeat zero times, and is refused here.
  const size_t length = platform::services::Utf16Length(name);
  if (length < 6 || length > 20) return Fail("dattendodai");
  // Refuses a name built from one of these characters alone, such as "______"; a mixture such as
  // "__--__" gets through.
  if (OnlyOf(name, '_') || OnlyOf(name, ' ') || OnlyOf(name, '-')) {
    return Fail("dattenchuaquanhieukitudacbiet");
  }
  if (name == detail::PrefString("Username", "")) return Fail("dattenkhongtrungtentk");
  return true;
}

void PopUp_UserName::ClickXacNhan() {
  if (!inputTen || !CheckTenHienThi(inputTen->value())) return;
  core::MessageBoxRequest box;
  box.text = Localize("luuydatten");
  box.title = Localize("nhacnho");
  box.show_close = true;
  box.ok_label = Localize("Xacnhan");
  // The box can outlast the popup, so its callback holds a Ref and does nothing once the popup is
  // gone.
  platform::engine::Ref<PopUp_UserName> self(this);
  box.on_ok = [self] {
    if (self) self->GuiDoiTen();
  };
  box.cancel_label = Localize("HUYBO");
  detail::ShowBox(std::move(box));
}

void PopUp_UserName::GuiDoiTen() {
  // ChoTraLoi ends this wait with its own box.
  detail::AwaitReply(net::HanhDong::DoiTenHienThi, detail::ReplyTime::kOwn);
  net::SendData::DoiTenHienThi(inputTen ? inputTen->value() : std::string());
  // A new try replaces the timer of the one before, so an old deadline cannot cut the new wait
  // short.
  reply_timer_.Stop();
  reply_timer_ = StartRoutine(ChoTraLoi());
}

platform::engine::Routine PopUp_UserName::ChoTraLoi() {
  constexpr auto kGame = core::WaitChannel::kGame;
  constexpr auto kTag = static_cast<int32_t>(net::HanhDong::DoiTenHienThi);
  const auto serial = core::LoadingWaits::Instance().next_serial();
  // Unscaled time keeps the deadline independent of the game's time scale. Starting at 100 with a
  // 15-second limit, the wait ends at 115; the tolerance of 1e-6 below absorbs rounding.
  const double until = world().clock().unscaled_time() + PopUp_Login::SignInTimeoutSeconds();
  co_await platform::engine::WaitUntil(
      [this, until] { return world().clock().unscaled_time() >= until - 1e-6; });
  // The reply, a lost connection or a box ended the wait before.
  auto& waits = core::LoadingWaits::Instance();
  if (!waits.awaits(kGame, kTag)) co_return;
  platform::LogWarning("PopUp_UserName", "no answer to the display name");
  waits.EndReply(kGame, kTag, "no answer", serial);
  detail::ShowBox(
      core::MakeMessageBox(Localize("dangnhapquathoigian"), "thongbao", "Donglai", "xacnhan"));
}

PopUp_UserName& BuildPopUpUserName(platform::engine::TemplateBuilder& b,
                                   platform::engine::Object& root, const std::string& path) {
  using namespace layout;
  AddPanel(root, 600);
  AddBackdrop(root);
  AddSprite(Node(root, "Frame"), "bg-popup", 700, 400, 1);
  AddLabel(root, "lblTitle", {0, 150, 0}, "Đặt tên hiển thị", 32);
  AddLabel(root, "lblGoiY", {0, 80, 0}, "Tên hiển thị dài từ 6 đến 20 ký tự", 22);
  AddInput(root, "inputTen", {0, 0, 0}, 480, "Tên hiển thị");
  // Added before the button, whose click handler needs the instance.
  auto& popup = root.AddComponent<PopUp_UserName>();
  AddButton(root, "btnXacNhan", {0, -130, 0}, 240, 70, "Xác nhận",
            Call(popup, &PopUp_UserName::ClickXacNhan));
  b.Wire(&popup.inputTen, path.empty() ? "inputTen" : path + "/inputTen");
  root.SetActive(false);
  return popup;
}

}  // namespace lobby
