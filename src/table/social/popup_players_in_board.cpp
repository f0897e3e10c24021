/*
 * Turns the reply listing a table's players into a strip of rows, one per player, and shows the
 * popup. The reply holds four parallel arrays, joined by index. Rows with a web avatar are also
 * queued for download, and each finished picture finds its row by its place in that queue. A new
 * reply or Close cancels the running downloads.
 */
#include "table/social/popup_players_in_board.h"

#include <algorithm>

#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/layout_kit.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"
#include "table/popup_depth.h"
#include "table/social/chat_ban.h"

namespace table {
namespace {

constexpr int32_t kTag = static_cast<int32_t>(net::HanhDong::XemDanhSachNguoiChoiTrongBan);

}  // namespace

void ItemNCCungBan::SetContent(int32_t uid, const std::string& name, const std::string& avatar,
                               int32_t level) {
  if (lblUsernane) {
    // Escaped after formatting, so markup characters in a player's name show as plain text and the
    // length limit of 15 applies to the name itself.
    lblUsernane->set_text(platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(name, 15)));
  }
  if (lblUID) lblUID->set_text(platform::ui::LocalizeFormat("layuid", {std::to_string(uid)}));
  if (sprPhuongTien) {
    // The level picks the sprite by name: level 3 gives "LevelTB3". MakePixelPerfect replaces the
    // template's 40 by 40 with the sprite's own size, which the scale then draws at 80%.
    sprPhuongTien->set_sprite_name("LevelTB" + std::to_string(level));
    sprPhuongTien->MakePixelPerfect();
    sprPhuongTien->object().set_local_scale({0.8f, 0.8f, 0.8f});
  }
  // A painted avatar shows the player's initial (the row's name label is not beside it by name).
  if (anhavarta) anhavarta->stands_for = name;
  const core::AvatarSource source = core::PhanLoaiAvatar(avatar);
  // The picture may arrive after the row is gone, so the callback holds a Ref and tests it before
  // touching the row.
  platform::engine::Ref<ItemNCCungBan> self(this);
  avatar_.Show(avatar, [self, source](const std::optional<core::AvatarPicture>& picture) {
    if (self && self->anhavarta) HienAvatar(*self->anhavarta, source, picture);
  });
}

// Called by the popup's download queue, which takes web avatars only; the source is therefore
// built here with its flag set and no address.
void ItemNCCungBan::OnTaiAnhXong(const std::optional<core::AvatarPicture>& picture) {
  if (anhavarta) HienAvatar(*anhavarta, core::AvatarSource{true, {}, {}}, picture);
}

void PopUp_PlayersInBoard::SetContent(const platform::messaging::OperationResponse& r) {
  net::detail::HideLoading();
  const auto& p = r.parameters;
  using K = net::ThamSoDanhSachNguoiChoiTrongBan;
  const auto uids = net::detail::ReadIntegers(p, net::KeyOf(K::UID), kTag);
  const auto avatars = net::detail::Read<std::vector<std::string>>(p, net::KeyOf(K::Ava), kTag);
  const auto names = net::detail::Read<std::vector<std::string>>(p, net::KeyOf(K::TenNC), kTag);
  const auto levels = net::detail::ReadIntegers(p, net::KeyOf(K::Level), kTag);

  // The previous reply's rows go with their queued downloads.
  downloads_.Cancel();
  // These lists are emptied only after the cancel above: a late picture from the old batch would
  // otherwise be matched by index to a row of the new one.
  dsLinkAnh.clear();
  dsDongChoAnh.clear();
  dsDongNguoiChoi.clear();
  viTriAnhDangTai = 0;
  core::Tool::XoaDoiTuong(gridListNguoiChoi.get());

  size_t count = 0;
  // If one array can't be read, count stays 0 and the popup still opens, with no rows.
  if (uids && avatars && names && levels) {
    // Lengths of 4, 4, 3 and 4 give three rows; the fourth player is left out and the skip is
    // logged.
    count = std::min({uids->size(), avatars->size(), names->size(), levels->size()});
    if (count != uids->size() || count != avatars->size() || count != names->size() ||
        count != levels->size()) {
      net::detail::Skipped(kTag, "players beyond the shortest of the four arrays");
    }
  }
  for (size_t i = 0; i < count && gridListNguoiChoi; ++i) {
    platform::engine::Object* row =
        core::Tool::TaoDoiTuong(ItemNCCungBan::kTemplate, gridListNguoiChoi.get(), {1, 1, 1},
                                {-150.0f * static_cast<float>(i), 0, 0});
    // A row that can't be created ends the loop; those already built stay.
    if (!row) break;
    auto* item = row->GetComponent<ItemNCCungBan>();
    if (!item) continue;
    const std::string& avatar = (*avatars)[i];
    item->SetContent(static_cast<int32_t>((*uids)[i]), (*names)[i], avatar,
                     static_cast<int32_t>((*levels)[i]));
    // Both lists grow together, so an index means the same player in each. With web avatars on
    // players 1 and 3 only, download 1 belongs to the row of player 3.
    if (const core::AvatarSource source = core::PhanLoaiAvatar(avatar); source.web) {
      dsLinkAnh.push_back(source.url);
      dsDongChoAnh.emplace_back(item);
    }
    dsDongNguoiChoi.emplace_back(row);
  }
  if (gridListNguoiChoi) {
    // Rows are created at x = 0, -150, -300 and so on; the grid then lays them out in its own
    // cells.
    if (auto* grid = gridListNguoiChoi->GetComponent<platform::ui::Grid>()) grid->Reposition();
  }
  // Brings the list back to its start, undoing any shift left from the previous showing.
  if (ListNguoiChoi) ListNguoiChoi->set_local_position({0, 0, 0});
  TaiAnhTiepTheo();
  net::detail::HideLoading();
  object().SetActive(true);
}

void PopUp_PlayersInBoard::TaiAnhTiepTheo() {
  if (dsLinkAnh.empty()) return;
  viTriAnhDangTai = 0;
  platform::engine::Ref<PopUp_PlayersInBoard> self(this);
  downloads_.Start(dsLinkAnh,
                   [self](size_t index, const std::optional<core::AvatarPicture>& picture) {
                     // The popup may be gone when a picture arrives, and the index is checked
                     // against the current rows before use.
                     if (!self || index >= self->dsDongChoAnh.size()) return;
                     if (ItemNCCungBan* row = self->dsDongChoAnh[index].get())
                       row->OnTaiAnhXong(picture);
                     // Counts finished entries, whether or not a picture came: after index 2 it is
                     // 3.
                     self->viTriAnhDangTai = static_cast<int32_t>(index) + 1;
                   });
}

// Rows stay in the hidden popup until the next SetContent removes them.
void PopUp_PlayersInBoard::Close() {
  downloads_.Cancel();
  object().SetActive(false);
}

void RegisterPlayersInBoardTemplates(platform::engine::Resources& resources) {
  using namespace core::layout;
  using platform::engine::TemplateBuilder;
  resources.RegisterTemplate(std::string(ItemNCCungBan::kTemplate), [](TemplateBuilder& b) {
    Object& root = b.root();
    auto& row = root.AddComponent<ItemNCCungBan>();
    // Drawn above the popup's background (depth 1), with the row's labels.
    auto& avatar = Node(root, "anhavarta", {0, 30, 0}).AddComponent<platform::ui::Texture>();
    avatar.SetDimensions(90, 90);
    avatar.set_depth(3);
    AddLabel(root, "lblUsernane", {0, -35, 0}, "", 20, 3);
    AddLabel(root, "lblUID", {0, -60, 0}, "", 16, 3);
    // Sprite and size here are placeholders until SetContent sets the player's level.
    AddSprite(Node(root, "sprPhuongTien", {40, 70, 0}), "LevelTB1", 40, 40, 4);
    // Each path must match the name given to the node above, or the field won't find its object.
    b.Wire(&row.anhavarta, "anhavarta");
    b.Wire(&row.lblUsernane, "lblUsernane");
    b.Wire(&row.lblUID, "lblUID");
    b.Wire(&row.sprPhuongTien, "sprPhuongTien");
  });
  // A strip of rows over a dimmed backdrop, with a close button.
  resources.RegisterTemplate(std::string(PopUp_PlayersInBoard::kTemplate), [](TemplateBuilder& b) {
    Object& root = b.root();
    auto& popup = root.AddComponent<PopUp_PlayersInBoard>();
    AddPanel(root, kPopupOverTableDepth);
    AddBackdrop(root);
    AddSprite(Node(root, "bg"), "bg-popup", 900, 360, 1);
    AddLabel(root, "lblTitle", {0, 150, 0}, platform::ui::Localize("nguoichoitrongban"), 26, 3);
    Object& scroll = Node(root, "ListNguoiChoi");
    // The -300 offset sits on the grid, not on its parent, so SetContent can reset the parent to
    // zero without losing it.
    Object& grid = Node(scroll, "gridListNguoiChoi", {-300, 10, 0});
    auto& layout = grid.AddComponent<platform::ui::Grid>();
    layout.cell_width = 150;
    layout.cell_height = 200;
    AddButton(root, "btnClose", {420, 150, 0}, 50, 50, "X",
              Call(popup, &PopUp_PlayersInBoard::Close));
    b.Wire(&popup.ListNguoiChoi, "ListNguoiChoi");
    b.Wire(&popup.gridListNguoiChoi, "ListNguoiChoi/gridListNguoiChoi");
  });
}

}  // namespace table
