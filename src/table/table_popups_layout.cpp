// Layouts of the table popups. The buy-in popup: a dimmed backdrop, a frame with the chosen
// amount above a slider, the minimum and maximum at the slider's ends with a button under each
// that moves the slider there, and the sit-down and close buttons. The table-settings panel: a
// column at the right edge with its two toggles, the card-count sample, the lock picture and the
// confirm button, and the mask it shows while open.
#include "core/ui/layout_kit.h"
#include "platform/localization/localization.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/slider.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/chips/chip_prefabs_layout.h"
#include "table/popup_depth.h"
#include "table/popup_mua_vao_ngoi_xuong.h"
#include "table/popup_thiet_lap_ban_choi.h"
#include "table/social/chat_ban.h"
#include "table/social/dao_cu_giao_luu.h"
#include "table/social/popup_players_in_board.h"

namespace table {

using namespace core::layout;
using platform::engine::TemplateBuilder;

namespace {

// The slash goes in only after a non-empty prefix, so the settings panel can be wired as a
// template of its own or nested in a larger one: an empty path gives "mask", and "a/b" gives
// "a/b/mask".
std::string Under(const std::string& path, const std::string& child) {
  return path.empty() ? child : path + "/" + child;
}

}  // namespace

// The names given to Wire at the end repeat the names given to the nodes above it, so renaming a
// node means changing both places.
Object& BuildPopupMuaVaoNgoiXuong(TemplateBuilder& b) {
  Object& root = b.root();
  AddPanel(root, 600);
  AddBackdrop(root);
  AddSprite(Node(root, "Frame"), "bg-popup", 760, 420, 1);
  auto& popup = root.AddComponent<Popup_MuaVaoNgoiXuong>();
  auto call = [&popup](void (Popup_MuaVaoNgoiXuong::*method)()) { return Call(popup, method); };

  AddLabel(root, "lblTieuDe", {0, 170, 0}, "Mua chip vào bàn", 30, 3);
  AddLabel(root, "labelMoney", {0, 90, 0}, "0", 34, 3);
  Object& bar = Node(root, "BetSlider", {0, 20, 0});
  AddSprite(bar, "bg-slider", 520, 24, 2);
  auto& fill = AddSprite(Node(bar, "Foreground"), "fg-slider", 520, 24, 3);
  fill.type = platform::ui::SpriteType::kFilled;
  Object& thumb = Node(bar, "Thumb");
  AddSprite(thumb, "thumb-slider", 44, 44, 4);
  // The touch area is as wide as the bar (520) but as high as the thumb (44), so a touch 20 units
  // above the middle still counts although the bar's face ends at 12.
  bar.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{520, 44, 0});
  auto& slider = bar.AddComponent<platform::ui::Slider>();
  slider.foreground = &fill;
  slider.thumb = &thumb;
  // The x positions are the ends of the bar: it is 520 wide around 0, so they lie at -260 and 260.
  // The buttons below use the same two values and must move with them if the bar's width changes.
  AddLabel(root, "lblminBet", {-260, -30, 0}, "", 22, 3);
  AddLabel(root, "lblmaxBet", {260, -30, 0}, "", 22, 3);
  AddButton(root, "btnToiThieu", {-260, -80, 0}, 140, 56, "Tối thiểu",
            call(&Popup_MuaVaoNgoiXuong::clickToiThieu));
  AddButton(root, "btnToiDa", {260, -80, 0}, 140, 56, "Tối đa",
            call(&Popup_MuaVaoNgoiXuong::clickToiDa));
  AddButton(root, "btnMuaVao", {0, -160, 0}, 240, 70, "Ngồi xuống",
            call(&Popup_MuaVaoNgoiXuong::clickMuaVaoNgoiXuong));
  AddButton(root, "btnDong", {350, 180, 0}, 64, 64, "X",
            call(&Popup_MuaVaoNgoiXuong::clickBtnCancel));
  b.Wire(&popup.labelMoney, "labelMoney");
  b.Wire(&popup.BetSlider, "BetSlider");
  b.Wire(&popup.lblminBet, "lblminBet");
  b.Wire(&popup.lblmaxBet, "lblmaxBet");
  return root;
}

// The panel is built into the given root, which need not be the template's own. The path must then
// lead from the template's root to that object, because the wired names are prefixed with it.
Popup_ThietLapBanChoi& BuildPopupThietLapBanChoi(TemplateBuilder& b, Object& root,
                                                 const std::string& path) {
  root.set_local_position(Popup_ThietLapBanChoi::kDong);
  AddPanel(root, kPopupOverTableDepth);
  auto& panel = root.AddComponent<Popup_ThietLapBanChoi>();
  auto call = [&panel](void (Popup_ThietLapBanChoi::*method)()) { return Call(panel, method); };
  Object& mask = Node(root, "mask", {-325, 75, 0});
  AddBackdrop(mask, 0.01f);
  // The opening button sits outside the frame: 60 wide around -60, it covers -90 to -30, while the
  // frame, 240 wide around 150, covers 30 to 270. Both are children of the root, so they move
  // together with it.
  AddButton(root, "btnMoDong", {-60, 0, 0}, 60, 120, "", call(&Popup_ThietLapBanChoi::ClickMoDong));
  AddSprite(Node(root, "Frame", {150, 0, 0}), "bg-thietlap", 240, 400, 1);
  // Each toggle shares its row with the node that belongs to it: y 120 holds this one and goSoBai,
  // y 40 holds togKhoaBan and sprKhoaBan. Both toggles start switched off.
  AddToggle(root, "togAnSoBai", {80, 120, 0}, "Ẩn số bài", false);
  Object& sample = Node(root, "goSoBai", {200, 120, 0});
  AddLabel(sample, "lbl", {}, "13", 24, 3);
  AddToggle(root, "togKhoaBan", {80, 40, 0}, "Khóa bàn", false);
  AddSprite(Node(root, "sprKhoaBan", {200, 40, 0}), "khoaban", 48, 48, 3);
  AddButton(root, "btnXacNhan", {150, -120, 0}, 180, 64, "Xác nhận",
            call(&Popup_ThietLapBanChoi::ClickXacNhan));
  b.Wire(&panel.togAnSoBai, Under(path, "togAnSoBai"));
  b.Wire(&panel.togKhoaBan, Under(path, "togKhoaBan"));
  b.Wire(&panel.goSoBai, Under(path, "goSoBai"));
  b.Wire(&panel.sprKhoaBan, Under(path, "sprKhoaBan"));
  b.Wire(&panel.mask, Under(path, "mask"));
  return panel;
}

void RegisterTablePopupTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(std::string(Popup_MuaVaoNgoiXuong::kTemplate),
                             [](TemplateBuilder& b) { BuildPopupMuaVaoNgoiXuong(b); });
  // Here the panel is the whole template, so its root is the builder's root and the path is empty.
  resources.RegisterTemplate(std::string(Popup_ThietLapBanChoi::kTemplate), [](TemplateBuilder& b) {
    BuildPopupThietLapBanChoi(b, b.root(), "");
  });
}

// The lookup is set ahead of the first registration, so nothing registered below can be built
// without it. Its lambda captures nothing and can outlive this call.
void RegisterTableTemplates(platform::engine::Resources& resources) {
  // The layout tables take the game names through the toolkit's lookup when they are built.
  Class_ThietLapGame::SetTextLookup(
      [](std::string_view key) { return platform::ui::Localize(key); });
  RegisterBanChoiTongQuanTemplate(resources);
  RegisterTablePopupTemplates(resources);
  RegisterChatTemplates(resources);
  RegisterPlayersInBoardTemplates(resources);
  RegisterDaoCuTemplates(resources);
  RegisterChipPrefabTemplates(resources);
}

}  // namespace table
