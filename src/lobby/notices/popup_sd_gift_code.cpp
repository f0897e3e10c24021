/*
 * Handles gift codes from entry to reward. Popup_SDGiftCode sends a typed code or asks for the
 * player's codes, and ThietLapDSMaThuong turns that reply into ItemGiftcode rows, which can each
 * send their own code. Panel_DoiMaGiftCode shows what was received in two modes, told apart by
 * laQuaGiftCode: SetContent for rewards by kind, ThietLapCongGoldTuServer for a gold grant. The
 * mode set last decides what ClickNhanThuong does, so one of the two has to run before the player
 * collects.
 */
#include "lobby/notices/popup_sd_gift_code.h"

#include <algorithm>
#include <limits>

#include "core/app_services.h"
#include "core/checked_math.h"
#include "core/config/client_settings.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui_hooks.h"
#include "lobby/notices/notice_rules.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/text.h"
#include "platform/tween/tweens.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/markup.h"
#include "platform/ui/panel.h"

namespace lobby {
namespace {

using platform::engine::Vec3;
using platform::tween::Tweens;
constexpr std::string_view kTag = "gift codes";

void PlayReward() {
  if (auto* sounds = core::Sounds_Manager::Instance())
    core::Sounds_Manager::Play(sounds->nhanqua, 1, 1);
}

// The server's list entry i, or empty.
std::string At(const std::vector<std::string>& list, size_t i) {
  return i < list.size() ? list[i] : std::string();
}

}  // namespace

// --- Row ---

void ItemGiftcode::SetContent(const std::string& code, const std::string& content,
                              const std::string& date) {
  // The code is kept exactly as received, because ClickNhan sends it back; only the displayed
  // texts are altered.
  maGift = code;
  // The text is bounded first and escaped after, so the limit applies to the text itself, and any
  // markup in it appears as plain characters.
  if (lblContent) lblContent->set_text(platform::ui::EscapeMarkup(core::BoundedText(content)));
  if (lblNgayGui) lblNgayGui->set_text(platform::ui::EscapeMarkup(core::BoundedText(date)));
}

// The session's count drops as soon as the request is sent, without waiting for a reply, and the
// top bar is then given the new number: 3 becomes 2.
void ItemGiftcode::ClickNhan() {
  net::SendData::MNhapMaGiftCode(maGift);
  core::LopLuuTruChung& session = core::LopLuuTruChung::getInst();
  session.countSLGiftcode -= 1;
  Panel_Controller* lobby = Panel_Controller::Instance();
  if (lobby && lobby->panelThanhMenu) {
    lobby->panelThanhMenu->HienThiSoLuongGiftcodeMoi(session.countSLGiftcode);
  }
}

// --- Gift-code popup ---

void Popup_SDGiftCode::Awake() {
  // The link comes from the client settings. The button shows only if it is a web address, and
  // VaoFanpage tests it again before opening.
  linkfanpage = core::ClientSettings::Instance().Get(kFanpageSetting);
  if (btnVaoFanpage) btnVaoFanpage->SetActive(platform::services::IsWebUrl(linkfanpage));
}

void Popup_SDGiftCode::OnDisable() { world().resources().UnloadUnused(); }

void Popup_SDGiftCode::ClickDoiThuong() {
  // Surrounding spaces are removed, so " AB12 " is sent as "AB12". A missing input field or one
  // with only spaces counts as empty: a toast is shown and nothing is sent.
  const std::string code =
      inputma ? std::string(platform::services::TrimWhitespace(inputma->value())) : std::string();
  if (code.empty()) {
    core::Tool::ShowToast("Vui lòng nhập mã gift", 1);
    return;
  }
  detail::AwaitReply(net::HanhDong::NhapGiftCode);
  net::SendData::MNhapMaGiftCode(code);
}

void Popup_SDGiftCode::ClickGCNhan() {
  // The wait is set up before the request goes out. ThietLapDSMaThuong, which takes the list, ends
  // by hiding the loading sign.
  detail::AwaitReply(net::HanhDong::XemGiftCode);
  net::SendData::XemGiftCode();
}

void Popup_SDGiftCode::VaoFanpage() {
  if (!platform::services::IsWebUrl(linkfanpage)) return;
  core::AppServices::OpenUrl(linkfanpage);
}

void Popup_SDGiftCode::ClickTat() { object().SetActive(false); }

// Texts, codes and dates arrive as three parallel arrays matched by index. The texts set the
// number of entries; a missing date only leaves that field blank.
void Popup_SDGiftCode::ThietLapDSMaThuong(const net::OperationResponse& r) {
  if (scrollGC) {
    // Rows of the previous list are removed and the scroll put back to its start before new ones
    // are added, or both lists would show together.
    core::Tool::XoaDoiTuong(scrollGC.get());
    if (auto* scroll = scrollGC->GetComponent<platform::ui::ScrollView>()) scroll->ResetPosition();
    if (auto* panel = scrollGC->GetComponent<platform::ui::Panel>()) panel->clip_offset = {0, 0};
    scrollGC->set_local_position({0, -83, 0});
  }
  using K = net::ThamSoXemGiftCode;
  using net::KeyOf;
  const auto& p = r.parameters;
  const std::vector<std::string> texts = p.GetArray<std::string>(KeyOf(K::NoiDung));
  const std::vector<std::string> codes = p.GetArray<std::string>(KeyOf(K::MaGift));
  const std::vector<std::string> dates = p.GetArray<std::string>(KeyOf(K::NgayGui));
  // Tells a wrong type from an empty list: the warning needs the key to be present, the array to
  // come out empty and the typed read to fail. A list that is really empty passes silently.
  if (p.Has(KeyOf(K::NoiDung)) && texts.empty() &&
      !p.Get<std::vector<std::string>>(KeyOf(K::NoiDung))) {
    platform::LogWarning(kTag, "gift-code list: key 1 is not a list of texts");
  }
  // A row needs its code; entries without one are skipped.
  size_t shown = 0;
  if (scrollGC) {
    for (size_t i = 0; i < texts.size(); ++i) {
      // Limits how many row objects one reply can create, whatever length the server sends.
      if (shown == notices::kMaxListRows) {
        platform::LogWarning(kTag, "gift-code list cut at its first " +
                                       std::to_string(notices::kMaxListRows) + " codes");
        break;
      }
      // Codes are matched by index, so once they run out no later entry has one and the loop can
      // end: 5 texts with 3 codes give 3 rows and one warning.
      if (i >= codes.size()) {
        platform::LogWarning(kTag, "gift-code list entries without their code skipped");
        break;
      }
      // Rows are 105 units apart going down from y 55: the first at 55, the second at -50, the
      // third at -155.
      platform::engine::Object* row =
          core::Tool::TaoDoiTuong(ItemGiftcode::kTemplate, scrollGC.get(), Vec3{1, 1, 1},
                                  Vec3{0, 55 - 105 * static_cast<float>(shown), 0});
      // If a row cannot be created the loop ends, and the rows made so far stay.
      if (!row) break;
      row->set_name("prefabGiftcode" + std::to_string(shown));
      if (auto* item = row->GetComponent<ItemGiftcode>()) {
        item->SetContent(codes[i], texts[i], At(dates, i));
      }
      ++shown;
    }
  }
  // Shown when no row was made, which includes a missing scroll object as well as an empty list.
  if (lblKcoGC) lblKcoGC->SetActive(shown == 0);
  detail::HideLoading();
}

// --- Reward-received popup ---

platform::engine::Ref<platform::engine::Object> Panel_DoiMaGiftCode::Slot(size_t i) const {
  // Indexes 0 and 1 pick the first two slots and anything higher picks the third. SlotSprite and
  // SlotLabel follow the same mapping, so one index addresses a matching set.
  return i == 0 ? ItemPhanThuong1 : i == 1 ? ItemPhanThuong2 : ItemPhanThuong3;
}
platform::engine::Ref<platform::ui::Sprite> Panel_DoiMaGiftCode::SlotSprite(size_t i) const {
  return i == 0 ? phanthuong1 : i == 1 ? phanthuong2 : phanthuong3;
}
platform::engine::Ref<platform::ui::Label> Panel_DoiMaGiftCode::SlotLabel(size_t i) const {
  return i == 0 ? lbl1 : i == 1 ? lbl2 : lbl3;
}

void Panel_DoiMaGiftCode::SetCollectLabel(const std::string& text) {
  if (!goNhanQua) return;
  if (auto* label = goNhanQua->GetComponentInChildren<platform::ui::Label>(true)) {
    label->set_text(text);
  }
}

void Panel_DoiMaGiftCode::Show() {
  PlayReward();
  object().SetActive(true);
}

void Panel_DoiMaGiftCode::SetContent(const std::vector<int32_t>& kinds,
                                     const std::vector<int64_t>& amounts) {
  // ClickNhanThuong hides this button when a gift is collected, so it has to be switched on again
  // for the next one.
  if (goNhanQua) goNhanQua->SetActive(true);
  SetCollectLabel(platform::ui::Localize("NHANQUA"));
  // All slots go off first, because the new gift may fill fewer of them than the last one did.
  for (size_t i = 0; i < notices::kRewardSlots; ++i) {
    if (auto slot = Slot(i)) slot->SetActive(false);
  }
  const std::vector<notices::RewardSlot> slots = notices::RewardSlots(kinds, amounts);
  for (size_t i = 0; i < slots.size(); ++i) {
    const notices::RewardSlot& reward = slots[i];
    if (auto slot = Slot(i)) {
      slot->SetActive(true);
      // Collecting leaves the slots moved to the corner and shrunk to 0.7, so the position is set
      // anew and the scale is brought back to 1.
      slot->set_local_position(reward.at);
      Tweens::Of(world()).Scale(*slot, Vec3{1, 1, 1}, 1);
    }
    if (auto sprite = SlotSprite(i)) {
      sprite->set_sprite_name(reward.sprite);
      sprite->MakePixelPerfect();
    }
    if (auto label = SlotLabel(i)) {
      label->set_text(platform::ui::LocalizeFormat(
          reward.label_key, {core::Tool_Format::Format_TienChu(reward.amount)}));
    }
  }
  if (const int64_t spins = notices::WheelSpins(slots); spins > 0) {
    core::UserInfor& user = core::UserInfor::getInst();
    // The sum is made in 64 bits and capped before it is narrowed: 2147483640 spins plus 10 would
    // not fit in 32 bits and become 2147483647.
    const int64_t total =
        std::min<int64_t>(int64_t{user.SoLuotVQMM} + spins, std::numeric_limits<int32_t>::max());
    user.SoLuotVQMM = static_cast<int32_t>(total);
    Panel_Controller* lobby = Panel_Controller::Instance();
    if (lobby && lobby->panelThanhMenu) lobby->panelThanhMenu->CapNhatVqmm();
  }
  if (lblLyDo) lblLyDo->set_text("");
  // Makes ClickNhanThuong play only the collecting animation. Gold among these rewards is not
  // added to the balance here, while wheel spins were already counted above.
  laQuaGiftCode = true;
  PlayReward();
  if (Panel_Controller* lobby = Panel_Controller::Instance(); lobby && lobby->panelGiftCode_) {
    lobby->panelGiftCode_->SetActive(false);
  }
  object().SetActive(true);
}

// Shows a gold grant in the first slot alone. The amount is only stored here; the balance changes
// when the player presses the button and ClickNhanThuong runs.
void Panel_DoiMaGiftCode::ThietLapCongGoldTuServer(int64_t amount, const std::string& reason) {
  if (lblLyDo) lblLyDo->set_text(platform::ui::EscapeMarkup(core::BoundedText(reason)));
  if (goNhanQua) goNhanQua->SetActive(true);
  soTienCong = amount;
  laQuaGiftCode = false;
  // The other two slots may still be on from an earlier gift, so they are hidden.
  if (ItemPhanThuong2) ItemPhanThuong2->SetActive(false);
  if (ItemPhanThuong3) ItemPhanThuong3->SetActive(false);
  if (ItemPhanThuong1) {
    ItemPhanThuong1->set_local_position({0, 30, 0});
    ItemPhanThuong1->SetActive(true);
    Tweens::Of(world()).Scale(*ItemPhanThuong1, Vec3{1, 1, 1}, 1);
  }
  if (phanthuong1) {
    phanthuong1->set_sprite_name("iconShop_Tien6");
    phanthuong1->SetDimensions(175, 150);
  }
  // The button offers collecting only for a positive amount; for zero or less it carries the
  // "Dong" text, though pressing it takes the same path.
  SetCollectLabel(platform::ui::Localize(amount > 0 ? "NHANQUA" : "Dong"));
  if (lbl1) lbl1->set_text(notices::GrantLine(amount));
  Show();
}

void Panel_DoiMaGiftCode::ClickNhanThuong() {
  if (!laQuaGiftCode) {
    core::UserInfor& user = core::UserInfor::getInst();
    // Saturating: a grant never wraps the balance round.
    user.SoTien = core::SaturatingAdd(user.SoTien, soTienCong);
    // The session's grant amount is cleared once the gold is in the balance, and before
    // HienCacThongBao goes on with the notices.
    core::LopLuuTruChung::getInst().SoTienCongSV = 0;
    Panel_Controller* lobby = Panel_Controller::Instance();
    // The popup is closed before the next notices are brought up, so it does not stay open along
    // with them.
    object().SetActive(false);
    // The chain goes on to the notices the grant held back.
    if (lobby) lobby->HienCacThongBao();
    return;
  }
  // Hidden while the slots fly off, so the button cannot be pressed again during the animation.
  if (goNhanQua) goNhanQua->SetActive(false);
  Tweens& tweens = Tweens::Of(world());
  // The tween can outlast the popup, so its callback holds a Ref and tests it before closing the
  // object.
  platform::engine::Ref<Panel_DoiMaGiftCode> self(this);
  for (size_t i = 0; i < notices::kRewardSlots; ++i) {
    auto slot = Slot(i);
    if (!slot) continue;
    tweens.MoveLocal(*slot, Vec3{-195, 285, 0}, 1);
    platform::tween::TweenOptions options;
    if (i == 0) {
      options.on_complete = [self] {
        if (self) self->object().SetActive(false);
      };
    }
    // The first slot's scale runs 1.1 against 1.0 for the others and for the moves. Its completion
    // closes the popup, so the rest have time to finish first.
    tweens.Scale(*slot, Vec3{1, 1, 1}, Vec3{0.7f, 0.7f, 0.7f}, i == 0 ? 1.1 : 1.0,
                 std::move(options));
  }
}

}  // namespace lobby
