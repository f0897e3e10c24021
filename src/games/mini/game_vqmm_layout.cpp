// The template "VQMM_Game": the wheel with its twelve slot labels and highlights on the left, the
// pointer above it and the spin button on its hub, the lever beside it; the player's picture,
// name, id, balance and spins on the right with auto-spin, the purchase buttons and the links;
// the two forms of the close button; the floating prize text and the coins; the question panel.

#include <cmath>
#include <string>

#include "core/ui/layout_kit.h"
#include "games/mini/game_vqmm.h"
#include "games/mini/hieu_ung_vong_quay.h"
#include "games/mini/thanh_keo_vqmm.h"
#include "platform/engine/resources.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace games::mini {
namespace {

using core::layout::AddBackdrop;
using core::layout::AddButton;
using core::layout::AddInput;
using core::layout::AddLabel;
using core::layout::AddPanel;
using core::layout::AddSprite;
using core::layout::AddToggle;
using core::layout::Call;
using core::layout::Node;
using platform::engine::Object;
using platform::engine::TemplateBuilder;
using platform::ui::Vec3;

// Above the lobby's bars, under the lobby's popups (profile, shop, settings) that it opens.
constexpr int kDepth = 70;
// Shared by the wheel and the coin effect, so the coins stay centred when the wheel is moved. The
// floating prize text and the lever have their own coordinates and must be moved by hand.
constexpr Vec3 kTamVongQuay{-160, 20, 0};
constexpr int kDuongKinh = 480;
constexpr float kBanKinhO = 170;  // where the slot labels sit on the disc

// Only `disc` is rotated, so the highlights and prize labels hang under it, while the rim,
// pointer, spin button and lblIDVan hang under `wheel` and stay still. Depths stack the parts: rim
// 2, disc 3, highlights 4, labels 5, button 7, pointer 8, caption 9. Wire paths start at the root,
// so a renamed or moved node needs its path changed too.
void BuildWheel(TemplateBuilder& b, Object& root, Game_VQMM& game) {
  Object& wheel = Node(root, "VongQuay", kTamVongQuay);
  AddSprite(Node(wheel, "Vanh"), "vqmm-vanh", kDuongKinh + 40, kDuongKinh + 40, 2);
  Object& disc = Node(wheel, "spinWheel");
  AddSprite(disc, "vqmm-dia", kDuongKinh, kDuongKinh, 3);
  auto& turn = disc.AddComponent<HieuUngVongQuay>();
  // The slow curve brakes to a stop, the fast one below keeps one speed to the end: at half the
  // time they have covered 0.75 and 0.5 of the angle.
  turn.AnimationCurveSlow = &HieuUngVongQuay::EaseOutQuad;
  turn.AnimationCurveFast = [](float t) { return t; };
  b.Wire(&game.spinWheel, "VongQuay/spinWheel");
  for (int i = 0; i < Game_VQMM::kSoO; ++i) {
    // Turning the disc by slot i's angle brings it under the pointer at the top, upright.
    const float at_degrees = 90.0f - Game_VQMM::GocCuaO(i);
    // Slot 0 has the angle 120, so it sits at 90 - 120 = -30 degrees, at about (147, -85); a disc
    // turned by 120 carries it to 90 degrees, the top. Higher slots follow clockwise in steps of
    // 30.
    const float at = at_degrees * 3.14159265f / 180.0f;
    const Vec3 place{kBanKinhO * std::cos(at), kBanKinhO * std::sin(at), 0};
    const std::string n = std::to_string(i);
    Object& light = Node(disc, "SprNhapNhay" + n, place);
    // Cancels the disc's rotation for the slot under the pointer: slot 0 is tilted by -30 - 90 =
    // -120, and the disc's 120 brings it back to 0. The label needs the same tilt.
    light.set_local_euler_angles({0, 0, at_degrees - 90});
    AddSprite(light, "vqmm-sang", 110, 150, 4);
    auto& label = AddLabel(disc, "lblGiaiThuong" + n, place, "", 22, 5);
    label.object().set_local_euler_angles({0, 0, at_degrees - 90});
    // The prize text is empty here and filled in later; a long one is made smaller to stay within
    // 100 x 30.
    label.set_overflow(platform::ui::Overflow::kShrinkToFit);
    label.SetDimensions(100, 30);
    label.set_color({1, 1, 1, 1});
    b.Wire(&game.SprNhapNhay[static_cast<size_t>(i)], "VongQuay/spinWheel/SprNhapNhay" + n);
    b.Wire(&game.lblGiaiThuong[static_cast<size_t>(i)], "VongQuay/spinWheel/lblGiaiThuong" + n);
  }
  AddSprite(Node(wheel, "Kim", {0, kDuongKinh / 2.0f + 4, 0}), "vqmm-kim", 56, 72, 8);
  // The spin button on the hub, its caption the button's own label.
  auto& spin = AddButton(wheel, "btnMua", {}, 130, 130, "QUAY", Call(game, &Game_VQMM::ClickQuay));
  spin.object().GetComponent<platform::ui::Sprite>()->set_sprite_name("vqmm-nut");
  spin.object().GetComponent<platform::ui::Sprite>()->set_depth(7);
  if (auto* caption = spin.object().Find("lbl")) {
    caption->GetComponent<platform::ui::Label>()->set_depth(9);
  }
  b.Wire(&game.btnMua, "VongQuay/btnMua");
  b.Wire(&game.lblNut, "VongQuay/btnMua/lbl");
  AddLabel(wheel, "lblIDVan", {-200, -250, 0}, "", 20, 5);
  b.Wire(&game.lblIDVan, "VongQuay/lblIDVan");

  // The lever right of the wheel: pulled to the right, it spins.
  Object& lever = Node(root, "ThanhKeo", {150, 20, 0});
  AddSprite(lever, "vqmm-can", 70, 200, 6);
  lever.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{70, 200, 0});
  lever.AddComponent<ThanhKeoVQMM>();
  b.Wire(&game.thanhKeo, "ThanhKeo");
}

void BuildPlayer(TemplateBuilder& b, Object& root, Game_VQMM& game) {
  Object& player = Node(root, "NguoiChoi", {400, 200, 0});
  Object& avatar = Node(player, "Avatar", {-120, 0, 0});
  // The player's picture is a texture, not a button sprite, so a collider of the same size and a
  // Button are added by hand to make it clickable.
  auto& picture = avatar.AddComponent<platform::ui::Texture>();
  picture.SetDimensions(110, 110);
  picture.set_depth(4);
  avatar.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{110, 110, 0});
  avatar.AddComponent<platform::ui::Button>().on_click = Call(game, &Game_VQMM::ClickAva);
  b.Wire(&game.Avatar, "NguoiChoi/Avatar");
  // Anchors a label by its left edge, so names and amounts of different length grow to the right
  // from x = -50, clear of the picture, whose edge is at -120 + 55 = -65. Returning the label lets
  // a call be chained, as for the balance.
  auto left = [](platform::ui::Label& label) -> platform::ui::Label& {
    label.set_raw_pivot(platform::ui::Pivot::kLeft);
    return label;
  };
  left(AddLabel(player, "lblten", {-50, 36, 0}, "", 26, 4));
  left(AddLabel(player, "lblUID", {-50, 0, 0}, "", 22, 4));
  left(AddLabel(player, "lblSoGold", {-50, -36, 0}, "", 26, 4)).set_color({1, 0.86f, 0.3f, 1});
  b.Wire(&game.lblten, "NguoiChoi/lblten");
  b.Wire(&game.lblUID, "NguoiChoi/lblUID");
  b.Wire(&game.lblSoGold, "NguoiChoi/lblSoGold");
  AddButton(player, "btnNap", {190, -36, 0}, 90, 44, "Nạp", Call(game, &Game_VQMM::ClickNap));

  AddLabel(root, "lblsoluotcon", {380, 100, 0}, "", 26, 4);
  b.Wire(&game.lblsoluotcon, "lblsoluotcon");
  auto& automatic = AddToggle(root, "togTuDong", {300, 45, 0}, "Tự động quay", false);
  automatic.on_change = Call(game, &Game_VQMM::ClickTuDong);
  b.Wire(&game.togTuDong, "togTuDong");

  AddButton(root, "btnMua1Luot", {380, -25, 0}, 240, 56, "Mua 1 lượt",
            Call(game, &Game_VQMM::ClickMua1Luot));
  // The quick-buy packs: a caption and the spin count each; the counts are read as integers.
  constexpr const char* kCounts[] = {"5", "10", "50"};
  // Runs parallel to kCounts: index 0 shows 5 and calls ClickMuaSoLuot1, which passes pack 0 to
  // MuaGoi. Node names count from 1 and the wired arrays from 0, so reorder both lists together.
  constexpr void (Game_VQMM::*kPacks[])() = {&Game_VQMM::ClickMuaSoLuot1,
                                             &Game_VQMM::ClickMuaSoLuot2,
                                             &Game_VQMM::ClickMuaSoLuot3};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string name = "btnMuaNhanh" + n;
    // Centres at x = 260, 380 and 500 leave 10 between buttons 110 wide. The button's own caption
    // stays empty because the two labels below carry the text.
    auto& pack = AddButton(root, name, {260.0f + 120.0f * static_cast<float>(i), -115, 0}, 110, 90,
                           "", Call(game, kPacks[i]));
    AddLabel(pack.object(), "lblSoLuotMuaNhanh", {0, 22, 0}, "Gói " + n, 20, 5);
    AddLabel(pack.object(), "lblSoLuotMuaNhanhSo", {0, -14, 0}, kCounts[i], 30, 5);
    b.Wire(&game.lblSoLuotMuaNhanh[static_cast<size_t>(i)], name + "/lblSoLuotMuaNhanh");
    b.Wire(&game.lblSoLuotMuaNhanhSo[static_cast<size_t>(i)], name + "/lblSoLuotMuaNhanhSo");
  }
  AddButton(root, "btnThietLap", {260, -240, 0}, 140, 56, "Cài đặt",
            Call(game, &Game_VQMM::ClickThietLap));
  AddButton(root, "btnTroGiup", {410, -240, 0}, 140, 56, "Hướng dẫn",
            Call(game, &Game_VQMM::ClickTroGiup));
}

void BuildQuestion(TemplateBuilder& b, Object& root, Game_VQMM& game) {
  Object& panel = Node(root, "xacThucPanel");
  // A panel of its own, five above the screen's, so the question and its backdrop cover the wheel
  // and the controls while it is open.
  AddPanel(panel, kDepth + 5);
  AddBackdrop(panel, 0.4f);
  AddSprite(Node(panel, "Frame"), "bg-popup", 560, 320, 1);
  AddLabel(panel, "lblTieuDe", {0, 110, 0}, "Trả lời để quay", 28, 3);
  AddLabel(panel, "lblPhepToan", {-90, 30, 0}, "", 34, 3);
  AddInput(panel, "inPutXacThuc", {90, 30, 0}, 140, "?");
  auto& wrong = AddLabel(panel, "lblThongBaoXacThuc", {0, -30, 0}, "", 22, 3);
  wrong.set_text(platform::ui::Localize("thongbaoxacthuc"));
  wrong.set_color({1, 0.4f, 0.35f, 1});
  AddButton(panel, "btnXacNhan", {0, -100, 0}, 200, 60, "Xác nhận",
            Call(game, &Game_VQMM::TraLoiXacNhan));
  AddButton(panel, "btnDong", {245, 125, 0}, 56, 56, "X", Call(game, &Game_VQMM::CloseXacNhan));
  b.Wire(&game.xacThucPanel, "xacThucPanel");
  b.Wire(&game.lblPhepToan, "xacThucPanel/lblPhepToan");
  b.Wire(&game.inPutXacThuc, "xacThucPanel/inPutXacThuc");
  b.Wire(&game.lblThongBaoXacThuc, "xacThucPanel/lblThongBaoXacThuc");
  panel.SetActive(false);
}

void BuildVQMMGame(TemplateBuilder& b) {
  Object& root = b.root();
  // The component has to exist before the builders run, because they bind the controls to its
  // methods and wire their nodes into its fields.
  auto& game = root.AddComponent<Game_VQMM>();
  AddPanel(root, kDepth);
  AddBackdrop(root);
  AddSprite(Node(root, "Frame"), "bg-popup", 1200, 690, 1);
  AddLabel(root, "lblTitle", {0, 305, 0}, "VÒNG QUAY MAY MẮN", 32, 3);
  BuildWheel(b, root, game);
  BuildPlayer(b, root, game);

  auto& close = AddButton(root, "btnThoatNgay", {560, 300, 0}, 64, 64, "X",
                          Call(game, &Game_VQMM::ClickTat));
  b.Wire(&game.btnThoatNgay, "btnThoatNgay");
  (void)close;
  auto& registered = AddButton(root, "btnDKThoat", {510, 300, 0}, 170, 60, "Hủy thoát",
                               Call(game, &Game_VQMM::ClickHuyDKThoat));
  // This button spans x = 425 to 595 and overlaps the X at 528 to 592, so the two are meant to be
  // shown one at a time; the screen starts with the X.
  registered.object().SetActive(false);
  b.Wire(&game.btnDKThoat, "btnDKThoat");

  // The prize rising over the wheel, in the amounts' coloured glyphs.
  auto& prize = AddLabel(root, "txtGiaiThuong", {-160, -295, 0}, "", 44, 12);
  prize.font = std::string(platform::ui::kColourGlyphFont);
  b.Wire(&game.txtGiaiThuong, "txtGiaiThuong");
  // Depth 11 puts the coins above the parts of the wheel, and the prize text at 12 stays readable
  // above the coins.
  Object& coins = Node(root, "hieuUngTienBay", kTamVongQuay);
  AddSprite(coins, "xu thuong hang ngay", 220, 220, 11);
  auto& flight = coins.AddComponent<platform::ui::SkeletalAnimation>();
  flight.skeleton_data = "TienBay";
  // As long as Game_VQMM::kThoiGianHienThuong, but written out, so a change of one does not reach
  // the other. The name must match animation_name below.
  flight.DefineAnimation("animation", 3.5f);
  flight.animation_name = "animation";
  b.Wire(&game.hieuUngTienBay, "hieuUngTienBay");

  BuildQuestion(b, root, game);
}

}  // namespace

void RegisterVQMMTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(std::string(Game_VQMM::kTemplate), BuildVQMMGame);
}

}  // namespace games::mini
