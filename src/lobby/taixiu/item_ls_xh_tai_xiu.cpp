/*
 * Fills a list row in one of two forms, a played round or a ranking place. Each form shows its own
 * half, LS or XH, and hides the other, so the same row can serve both lists. The ranking form also
 * keeps the avatar reference in LinkAnh and starts loading it; the picture arrives later in
 * OnTaiAnhXong, which reads LinkAnh again to draw it.
 */
#include "lobby/taixiu/item_ls_xh_tai_xiu.h"

#include "core/tool_format.h"
#include "lobby/taixiu/tai_xiu_doc.h"
#include "lobby/taixiu/tai_xiu_rules.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/social/chat_ban.h"

namespace lobby {

using core::CuaTaiXiu;
using core::Tool_Format;
using taixiu::Chu;
using taixiu::Hien;

std::string ItemLS_XHTaiXiu::ChuThangThua(int64_t win_loss) {
  if (win_loss < 0) {
    // The minus is written by hand in front of the amount's size, inside the colour marks. Zero
    // takes the other branch and gets a plus.
    return "[FF0500FF]-" + Tool_Format::Format_TienChu(taixiu::DoLon(win_loss)) + "[-]";
  }
  return "[FBD603FF]+" + Tool_Format::Format_TienChu(win_loss) + "[-]";
}

void ItemLS_XHTaiXiu::HienTenCua(Label* label, CuaTaiXiu side) {
  if (!label) return;
  // Cleared first, so a side that is neither Xiu nor Tai leaves the label empty and not with the
  // text of an earlier fill.
  label->set_text("");
  if (side == CuaTaiXiu::Xiu) {
    label->set_text("Xỉu");
    label->set_color({1, 1, 1, 1});
  } else if (side == CuaTaiXiu::Tai) {
    label->set_text("Tài");
    label->set_color({1.0f, 53 / 255.0f, 126 / 255.0f, 1});
  }
}

void ItemLS_XHTaiXiu::SetTTLichSu(int64_t round, CuaTaiXiu side_bet, int64_t stake,
                                  CuaTaiXiu side_won, int64_t win_loss, int64_t returned,
                                  const std::string& time) {
  Hien(LS, true);
  Hien(XH, false);
  Chu(lblIDVan, "#" + std::to_string(round));
  HienTenCua(lblCuaDat.get(), side_bet);
  HienTenCua(lblCuaVe.get(), side_won);
  Chu(lblSoGoldDat, Tool_Format::Format_TienChu(stake));
  Chu(lblThoiGian, time);
  Chu(lblTraVe, Tool_Format::Format_TienChu(returned));
  Chu(lblSoGoldAn, ChuThangThua(win_loss));
}

void ItemLS_XHTaiXiu::SetTTXepHang(int32_t rank, const std::string& avatar, const std::string& name,
                                   int64_t winnings) {
  Hien(LS, false);
  Hien(XH, true);
  // Ranks 1 to 3 show the cup "cuptx1" to "cuptx3"; other numbers, zero and below included, go on
  // the badge.
  if (rank >= 1 && rank <= 3) {
    if (sprXepHangTo) {
      sprXepHangTo->set_sprite_name("cuptx" + std::to_string(rank));
      // Called after the name is set, since the size is taken from the new sprite.
      sprXepHangTo->MakePixelPerfect();
    }
    Hien(sprXepHangTo, true);
    Hien(sprXepHangNho, false);
  } else {
    if (scaleAva) {
      scaleAva->set_local_scale({0.7f, 0.7f, 0.7f});
      scaleAva->set_local_position({0, -15, 0});
    }
    Chu(lblXepHang, std::to_string(rank));
    Hien(sprXepHangTo, false);
    Hien(sprXepHangNho, true);
  }
  LinkAnh = avatar;
  Chu(lblUsername, Tool_Format::Format_UserName(name, kDoDaiTen));
  Chu(lblthanhtich, Tool_Format::Format_TienChu(winnings));
  TaiAnhDaiDien(LinkAnh);
}

void ItemLS_XHTaiXiu::TaiAnhDaiDien(const std::string& avatar) {
  Hien(anhavarta, true);
  // The callback holds a checked reference, so a picture that arrives after the row is gone is
  // dropped.
  platform::engine::Ref<ItemLS_XHTaiXiu> self(this);
  DangTaiAnh.Show(avatar, [self](const std::optional<core::AvatarPicture>& picture) {
    if (self) self->OnTaiAnhXong(picture);
  });
}

void ItemLS_XHTaiXiu::OnTaiAnhXong(const std::optional<core::AvatarPicture>& picture) {
  if (!anhavarta) return;
  table::HienAvatar(*anhavarta, core::PhanLoaiAvatar(LinkAnh), picture);
}

}  // namespace lobby
