/*
 * Shows the player's settings and writes them back when the popup is closed. OnEnable copies the
 * player record into the switches; ClickTat copies the switches back, applies sound and music,
 * sends the settings to the server and hides the popup, which OnDisable turns into destruction.
 * Flipping a switch therefore has no effect here until ClickTat runs, and logging out through
 * ClickDangXuat leaves the switches unread. The template at the end builds the nodes and wires
 * them to the fields by name.
 */
#include "lobby/shell/panel_cai_dat.h"

#include <string>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "lobby/shell/layout_kit.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/social/social_util.h"
#include "net/network_controller.h"
#include "net/send_data.h"
#include "net/server_connection.h"
#include "platform/audio/audio.h"
#include "platform/engine/world.h"
#include "platform/ui/markup.h"

namespace lobby {
namespace {

using core::EnumGameId;
using core::LopLuuTruChung;
using core::UserInfor;

// The fallback keeps the stored setting when a switch is not wired, so closing the popup cannot
// reset a setting that was never shown.
bool Value(const platform::engine::Ref<platform::ui::Toggle>& toggle, bool fallback) {
  return toggle ? toggle->value() : fallback;
}

void Set(const platform::engine::Ref<platform::ui::Toggle>& toggle, bool on) {
  if (toggle) toggle->set_value(on);
}

}  // namespace

void Panel_CaiDat::OnEnable() {
  const UserInfor& user = UserInfor::getInst();
  if (lblUserName) {
    // Formatting comes before escaping so that the formatter works on the plain name. Escaping
    // then makes markup characters in a name show as typed.
    lblUserName->set_text(
        platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(user.TenHienThi, 18)));
  }
  if (lblUID) lblUID->set_text(std::to_string(user.Uid));

  const EnumGameId game = LopLuuTruChung::getInst().GameIDCurrent;
  Panel_Controller* lobby = Panel_Controller::Instance();
  // The table is detected by its visible HUD, while the mini-games are recognised by the current
  // game id. Either one hides the log-out button.
  const bool at_table = lobby && lobby->TableHudVisible();
  const bool in_mini_game = game == EnumGameId::GJackPot || game == EnumGameId::GVeCao ||
                            game == EnumGameId::GVQMM || game == EnumGameId::GXeng;
  if (btnDangXuat) btnDangXuat->SetActive(!at_table && !in_mini_game);

  social::HienAnh(txtava.get(), user.AnhDaiDien);

  Set(switchRung, user.Chedorung);
  Set(switchNhacNen, user.NhacNen);
  Set(switchSound, user.AmThanh);
  Set(switchMoiChoi, user.NhanMoiChoi);
  Set(switchAddfr, user.NhanAddFriend);
  Set(switchTuDongSansang, user.TuDongSanSang);
  Set(switchTuDongMuaVaoNX, user.TuDongMuaVaoNX);
  Set(switchBatTatTaiXiu, user.BatTatTaiXiu);
}

void Panel_CaiDat::OnDisable() {
  // Hiding the popup destroys it. The check covers the case where the object is being disabled
  // because it is already being destroyed.
  if (!object().destroyed()) world().Destroy(&object());
}

void Panel_CaiDat::ClickTat() {
  // The record is updated first because everything below reads it: the volume, the message to the
  // server, the dice button and the music choice.
  UserInfor& user = UserInfor::getInst();
  user.Chedorung = Value(switchRung, user.Chedorung);
  user.NhacNen = Value(switchNhacNen, user.NhacNen);
  user.AmThanh = Value(switchSound, user.AmThanh);
  user.NhanMoiChoi = Value(switchMoiChoi, user.NhanMoiChoi);
  user.NhanAddFriend = Value(switchAddfr, user.NhanAddFriend);
  user.TuDongSanSang = Value(switchTuDongSansang, user.TuDongSanSang);
  user.TuDongMuaVaoNX = Value(switchTuDongMuaVaoNX, user.TuDongMuaVaoNX);
  user.BatTatTaiXiu = Value(switchBatTatTaiXiu, user.BatTatTaiXiu);

  // The sound switch is all or nothing: the listener volume becomes 1 or 0.
  platform::audio::Audio::Of(world()).set_listener_volume(user.AmThanh ? 1.0f : 0.0f);
  net::SendData::LuuCaiDat(user.AmThanh, user.NhacNen, user.Chedorung, user.NhanMoiChoi,
                           user.NhanAddFriend, user.TuDongSanSang, user.TuDongMuaVaoNX,
                           user.BatTatTaiXiu);

  Panel_Controller* lobby = Panel_Controller::Instance();
  // Reads BatTatTaiXiu from the record, so it must come after the assignments above to show or
  // hide the button by the new choice.
  if (lobby) lobby->HienNutTaiXiu();
  if (!user.NhacNen) {
    // With music switched on, it starts only away from a table; a visible table HUD leaves the
    // music as it is.
    detail::StopMusic();
  } else if (!(lobby && lobby->TableHudVisible())) {
    detail::StartMusic();
  }
  object().SetActive(false);  // which empties the controller's field and destroys the popup
}

void Panel_CaiDat::ClickDangXuat() {
  // The log-out message is sent before TaoPeerMoi acts on the game connection. The steps after
  // ChangeScene use no field of this popup, so they do not depend on it outliving the scene.
  net::SendData::MLogout();
  if (auto* game = net::NetworkController::Instance()) game->TaoPeerMoi();
  SignOutSocial();
  detail::ChangeScene(std::string(net::kSceneLogin));
  detail::StopMusic();
  LopLuuTruChung::getInst().Logged = false;
}

void RegisterPanelCaiDatTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(Panel_CaiDat::kTemplate, [](platform::engine::TemplateBuilder& b) {
    using namespace layout;
    Object& root = b.root();
    AddPanel(root, 500);
    AddBackdrop(root);
    AddSprite(Node(root, "Frame"), "bg-popup", 900, 600, 1);
    AddLabel(root, "lblTitle", {0, 260, 0}, "Cài đặt", 32);
    auto& popup = root.AddComponent<Panel_CaiDat>();

    Object& info = Node(root, "ThongTin", {-250, 170, 0});
    // Pictures draw above the frame (depth 1), as the labels do.
    auto& avatar = Node(info, "txtava").AddComponent<platform::ui::Texture>();
    avatar.SetDimensions(96, 96);
    avatar.set_depth(2);
    AddLabel(info, "lblUserName", {160, 20, 0}, "", 26);
    AddLabel(info, "lblUID", {160, -20, 0}, "", 22);

    struct Switch {
      const char* name;
      const char* caption;
      platform::engine::Ref<platform::ui::Toggle> Panel_CaiDat::*field;
    };
    // Each row ties a node name and caption to the field it fills. The node name serves both to
    // create the toggle and to wire it, so the two cannot drift apart.
    const Switch switches[] = {
        {"switchNhacNen", "Nhạc nền", &Panel_CaiDat::switchNhacNen},
        {"switchSound", "Âm thanh", &Panel_CaiDat::switchSound},
        {"switchRung", "Rung", &Panel_CaiDat::switchRung},
        {"switchMoiChoi", "Nhận lời mời chơi", &Panel_CaiDat::switchMoiChoi},
        {"switchAddfr", "Nhận lời mời kết bạn", &Panel_CaiDat::switchAddfr},
        {"switchTuDongSansang", "Tự động sẵn sàng", &Panel_CaiDat::switchTuDongSansang},
        {"switchTuDongMuaVaoNX", "Tự động mua vào", &Panel_CaiDat::switchTuDongMuaVaoNX},
        {"switchBatTatTaiXiu", "Hiện nút Tài Xỉu", &Panel_CaiDat::switchBatTatTaiXiu},
    };
    // Lays the rows out in two columns of four: i = 5 gives x = 60 and y = 60 - 70 * 1 = -10. The
    // bound must match the length of the table above, so a ninth switch needs both changed.
    for (int i = 0; i < 8; ++i) {
      const float x = i < 4 ? -380.0f : 60.0f;
      const float y = 60.0f - 70.0f * static_cast<float>(i % 4);
      // The initial false is only a placeholder; OnEnable sets the switch from the player record.
      AddToggle(root, switches[i].name, {x, y, 0}, switches[i].caption, false);
      b.Wire(&(popup.*(switches[i].field)), switches[i].name);
    }
    AddButton(root, "btnDangXuat", {-150, -250, 0}, 240, 70, "Đăng xuất",
              Call(popup, &Panel_CaiDat::ClickDangXuat));
    AddButton(root, "btnDong", {150, -250, 0}, 240, 70, "Đóng",
              Call(popup, &Panel_CaiDat::ClickTat));
    // Paths start at the root, so the labels and the avatar need the "ThongTin/" prefix. Renaming
    // a node means changing its path here too.
    b.Wire(&popup.lblUserName, "ThongTin/lblUserName");
    b.Wire(&popup.lblUID, "ThongTin/lblUID");
    b.Wire(&popup.txtava, "ThongTin/txtava");
    b.Wire(&popup.btnDangXuat, "btnDangXuat");
  });
}

}  // namespace lobby
