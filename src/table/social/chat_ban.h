#pragma once

// Table chat: the lines the HUD writes for a chat message, the quick-chat row ("ChatTextItem"),
// the emoticon button of the chat panel and the chat-line row with avatar and time. Names and
// texts come from other players, so they are escaped before they go between colour tags.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/session/avatar.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"

namespace platform::ui {
class Label;
class Sprite;
class Texture;
}  // namespace platform::ui

namespace table {

class BanChoi_TongQuan;

inline constexpr int kDoDaiChatNho = 80;    // the last-chat line's visible characters
inline constexpr int kDoDaiDongChat = 160;  // a chat-line row's text

// The log line: the sender's name in "[FFCC00]" for the signed-in player and "[FF9900]" for
// others, then ": " and the text in white; name and text show literally.
std::string DongChatLog(bool mine, std::string_view name, std::string_view text);
// The last-chat line "name : text" cut to kDoDaiChatNho visible characters (79 and ".." when
// longer), the name part in "[FF931FFF]". The plain text is cut first, so no tag or escape is
// ever split.
std::string DongChatNho(std::string_view name, std::string_view text);

// Quick-chat row: sends its line and closes the chat panel.
class ItemQuickChat : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "ChatTextItem";
  platform::engine::Ref<platform::ui::Label> lblcontent;
  void OnClick();
};

// An emoticon button of the chat panel: sends EMOTICON_SHORTCUT[emoticon_id].
class ItemEmo : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::ui::Sprite> imgIcon;
  int32_t emoticon_id = 0;
  platform::engine::Ref<platform::engine::Object> refParent;
  int32_t mId = 0;

  // Picture "emo<n>" below 49, else "emodangian<n - 48>_1"; mId = n - 1.
  void ThietLap(int32_t n);
  void OnClick();
};

// A chat line with avatar and time showing either the text or the animated emoticon; `sizelb`
// is its height for lists that stack rows.
class ItemChatText : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::ui::Texture> txtAvarta;
  platform::engine::Ref<platform::ui::Label> lbnND;
  platform::engine::Ref<platform::ui::Label> lblThoiGian;
  platform::engine::Ref<platform::ui::Sprite> background;
  platform::engine::Ref<platform::ui::Sprite> anhdong;
  float sizelb = 0;

  void SetNoiDung(const std::string& avatar, int32_t uid, const std::string& time,
                  const std::string& text);
  void XuLyChat(const std::string& text);
  // The animation name of an emoticon code, empty for any other text.
  static std::string_view ChuyenMatCuoiVIP(std::string_view code);

 private:
  core::AvatarLoader avatar_;
};

// Shows an avatar picture on a texture as every table list does (built-in, downloaded, or the
// default for a failed download).
void HienAvatar(platform::ui::Texture& texture, const core::AvatarSource& source,
                const std::optional<core::AvatarPicture>& picture);

// Builds the chat panel's send button, tabs and 24 emoticon buttons under `panel` (the HUD's
// PanelChat) and registers "ChatTextItem" and "ItemChatText".
void BuildChatPanelControls(BanChoi_TongQuan& hud, platform::engine::Object& panel);
void RegisterChatTemplates(platform::engine::Resources& resources);

}  // namespace table
