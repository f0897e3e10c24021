/*
 * Carries chat both ways between the table and the server. The quick rows, emoticon buttons and
 * input box send through SendData::MChat and then close the panel; nothing is logged at that
 * point. Lines reach the log through ChatGame, which hands an incoming message to the sender's
 * seat and passes plain texts on to the HUD's Chat. MoChatKhiHien resets the panel, the quick
 * lines and the log. ItemChatText stands apart from that path and fits its own height to a text or
 * an animated emoticon.
 */
#include "table/social/chat_ban.h"

#include <cmath>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/text_list.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_chung.h"
#include "table/ban_choi_tong_quan.h"
#include "table/nguoi_choi_chinh.h"
#include "table/sanh.h"

namespace table {
namespace {

constexpr std::string_view kTag = "Chat";

void DongPanelChat() {
  if (ISanh* lobby = Sanh()) {
    if (BanChoi_TongQuan* hud = lobby->banChoi_TongQuan()) hud->DongChat();
  }
}

}  // namespace

std::string DongChatLog(bool mine, std::string_view name, std::string_view text) {
  return std::string(mine ? "[FFCC00]" : "[FF9900]") + platform::ui::EscapeMarkup(name) +
         "[-] [FFFFFFFF]: " + platform::ui::EscapeMarkup(text) + "[-]";
}

// For "An" and "hi" the cut line is "An : hi", giving "[FF931FFF]An :[-] hi". A name too long to
// survive the cut leaves no separate text, so the whole line takes the name's colour.
std::string DongChatNho(std::string_view name, std::string_view text) {
  const std::string ten = std::string(name) + " :";
  const std::string cut =
      core::Tool_Format::Format_UserName(ten + " " + std::string(text), kDoDaiChatNho);
  // The name keeps its colour as long as the cut leaves it whole.
  if (cut.size() >= ten.size() && cut.compare(0, ten.size(), ten) == 0) {
    return "[FF931FFF]" + platform::ui::EscapeMarkup(ten) + "[-]" +
           platform::ui::EscapeMarkup(std::string_view(cut).substr(ten.size()));
  }
  return "[FF931FFF]" + platform::ui::EscapeMarkup(cut) + "[-]";
}

void ItemQuickChat::OnClick() {
  if (lblcontent) net::SendData::MChat(lblcontent->text());
  DongPanelChat();
}

// n counts from 1: 48 gives "emo48" and 49 gives "emodangian1_1". emoticon_id, which OnClick
// reads, is not set here and needs its own assignment.
void ItemEmo::ThietLap(int32_t n) {
  if (imgIcon) {
    imgIcon->set_sprite_name(n < 49 ? "emo" + std::to_string(n)
                                    : "emodangian" + std::to_string(n - 48) + "_1");
    imgIcon->MakePixelPerfect();
  }
  mId = n - 1;
}

void ItemEmo::OnClick() {
  const auto& codes = core::LopLuuTruChung::getInst().EMOTICON_SHORTCUT;
  // The sign is tested before the cast, which would turn a negative id into a huge index.
  if (emoticon_id >= 0 && static_cast<size_t>(emoticon_id) < codes.size()) {
    net::SendData::MChat(codes[static_cast<size_t>(emoticon_id)]);
  } else {
    platform::Log(platform::LogLevel::kWarning, kTag,
                  "emoticon button without a code: " + std::to_string(emoticon_id));
  }
  DongPanelChat();
}

std::string_view ItemChatText::ChuyenMatCuoiVIP(std::string_view code) {
  return NguoiChoi_Chinh::MapToVipEmo(code);
}

void ItemChatText::SetNoiDung(const std::string& avatar, int32_t uid, const std::string& time,
                              const std::string& text) {
  const auto& user = core::UserInfor::getInst();
  // The user's own row takes its picture from the session, whatever avatar came with the message.
  const std::string& shown = uid == user.Uid ? user.LinkAnhDaiDien : avatar;
  const core::AvatarSource source = core::PhanLoaiAvatar(shown);
  platform::engine::Ref<ItemChatText> self(this);
  // The row could be gone by the time the picture arrives, so the callback holds a Ref and tests
  // it first.
  avatar_.Show(shown, [self, source](const std::optional<core::AvatarPicture>& picture) {
    if (self && self->txtAvarta) HienAvatar(*self->txtAvarta, source, picture);
  });
  if (lblThoiGian) lblThoiGian->set_text(time);
  XuLyChat(text);
}

// Picks between two looks and sets sizelb for the one chosen; each branch also hides what the
// other shows, so a row can be filled again.
void ItemChatText::XuLyChat(const std::string& text) {
  const std::string_view emo = ChuyenMatCuoiVIP(text);
  if (emo.empty()) {
    if (anhdong) anhdong->object().SetActive(false);
    if (!lbnND) return;
    lbnND->object().SetActive(true);
    lbnND->set_text(platform::ui::EscapeMarkup(
        text.empty() ? std::string(" ")
                     : core::Tool_Format::Format_UserName(text, kDoDaiDongChat)));
    lbnND->ProcessText();
    const float scale = lbnND->object().local_scale().y;
    const float height = lbnND->printed_size().y;
    // A printed height of 30 at scale 1 gives a row of 110 and a background of 65. The height is
    // read after ProcessText so that it belongs to the new text.
    sizelb = height * scale + 80;
    if (background)
      background->SetDimensions(675, static_cast<int>(std::floor(scale * height + 35)));
    return;
  }
  if (anhdong) {
    anhdong->set_sprite_name(std::string(emo) + "0");
    // The animation component is added on the first emoticon and reused by later ones.
    auto* frames = anhdong->object().GetComponent<platform::ui::FrameAnimation>();
    if (!frames) frames = &anhdong->object().AddComponent<platform::ui::FrameAnimation>();
    frames->set_name_prefix(std::string(emo));
    anhdong->object().SetActive(true);
  }
  if (lbnND) lbnND->object().SetActive(false);
  if (background) background->SetDimensions(675, 100);
  sizelb = 150;
}

void HienAvatar(platform::ui::Texture& texture, const core::AvatarSource& source,
                const std::optional<core::AvatarPicture>& picture) {
  // A downloaded picture wins, then a resource with a known size, then one without. With no
  // picture, a web source falls back to the default avatar, while any other source shows its own
  // resource.
  if (picture && picture->downloaded) {
    texture.SetPicture(picture->downloaded);
  } else if (picture && picture->size) {
    texture.SetPicture(picture->resource, *picture->size);
  } else if (picture) {
    texture.SetPicture(picture->resource);
  } else {
    texture.SetPicture(source.web ? std::string(core::kDefaultAvatar) : source.resource);
  }
}

// A chat event: the sender's seat shows the text or emoticon, the log takes texts only, and the
// sound plays in every case.
void BanChoi_Chung::ChatGame(const EventData& e) {
  constexpr auto tag = static_cast<int32_t>(net::HanhDong::ChatRoom);
  const auto uid = net::detail::ReadNumberInt(e.parameters, 1, tag);
  const auto name = net::detail::ReadText(e.parameters, 2, tag);
  const auto text = net::detail::ReadText(e.parameters, 3, tag);
  // One unreadable field drops the whole event, before the seat, the log or the sound is touched.
  if (!uid || !name || !text) return;
  if (NguoiChoi_Chinh* seat = TimNguoiChoiTheoID(*uid)) seat->onChat(*text);
  if (!core::LopLuuTruChung::getInst().IsEmoticonShortcut(*text)) {
    if (BanChoi_TongQuan* hud = HUD()) hud->Chat(*uid, *name, *text);
  }
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->Chat);
}

// The HUD's chat operations.

void BanChoi_TongQuan::ClickChem() {
  // An empty box sends nothing, yet the panel still closes.
  if (inputChat && !inputChat->value().empty()) {
    net::SendData::MChat(inputChat->value());
    inputChat->set_value("");
  }
  DongChat();
}

void BanChoi_TongQuan::ClickMoChatText() {
  Hien(PanelChat, true);
  HienDanhSachChat(true);
}
void BanChoi_TongQuan::ClickMoChatEmo() {
  Hien(PanelChat, true);
  HienDanhSachChat(false);
}
void BanChoi_TongQuan::ClickChatText() { HienDanhSachChat(true); }
void BanChoi_TongQuan::ClickChatEmo() { HienDanhSachChat(false); }
void BanChoi_TongQuan::HienDanhSachChat(bool) { Hien(ListChatText, true); }
void BanChoi_TongQuan::DongChat() { Hien(PanelChat, false); }

void BanChoi_TongQuan::Chat(int32_t uid, const std::string& name, const std::string& text) {
  if (listTxtChat) listTxtChat->Add(DongChatLog(uid == core::UserInfor::getInst().Uid, name, text));
  if (lblchatnho) lblchatnho->set_text(DongChatNho(name, text));
}

void BanChoi_TongQuan::ThietLapDSChatNhanh(const std::vector<std::string>* texts) {
  // A null list keeps the present rows; an empty one clears them.
  if (!texts || !ListChatText) return;
  core::Tool::XoaDoiTuong(ListChatText.get());
  for (const std::string& text : *texts) {
    platform::engine::Object* row =
        core::Tool::TaoDoiTuong(ItemQuickChat::kTemplate, ListChatText.get(), {}, {});
    if (!row) return;
    if (auto* item = row->GetComponent<ItemQuickChat>(); item && item->lblcontent) {
      item->lblcontent->set_text(text);
    }
  }
  // The grid is laid out once, after the last row is in.
  if (auto* grid = ListChatText->GetComponent<platform::ui::Grid>()) grid->Reposition();
}

void BanChoi_TongQuan::MoChatKhiHien() {
  HienDanhSachChat(true);
  Hien(PanelChat, false);
  // The quick lines are read again from the session on each call, so a changed NoiDungChat shows
  // here.
  ThietLapDSChatNhanh(&core::LopLuuTruChung::getInst().NoiDungChat);
  if (lblchatnho) lblchatnho->set_text("");
  if (listTxtChat) listTxtChat->Clear();
}

}  // namespace table
