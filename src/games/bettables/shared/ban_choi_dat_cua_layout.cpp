/*
 * Builds the shared node trees of the bet tables in code and ties each node to a field of the seat
 * or board. The pattern is the same throughout: a helper adds a named node, sets its look and
 * first visibility, then calls `Wire` with the field and the node's path. The path is text put
 * together apart from the node, so a node's name and parent must change together with its path.
 * Taps go back to the board's Click methods. The two chip-row functions near the top work on the
 * wired buttons instead of building any.
 */
#include "games/bettables/shared/ban_choi_dat_cua_layout.h"

#include "core/ui/layout_kit.h"
#include "core/ui/panel_toast.h"
#include "games/bettables/shared/ban_choi_dat_cua.h"
#include "games/bettables/shared/player_tai_xoc_bau.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/effects/timers_layout.h"

namespace games::bettables {

using namespace core::layout;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::TemplateBuilder;
using platform::engine::Vec3;

namespace {

// The seat's parts sit in the display group that other players' seats scale down.
void BuildSeat(TemplateBuilder& b) {
  Object& root = b.root();
  auto& seat = root.AddComponent<Player_TaiXocBau>();
  // The avatar parts and the win light hang under this node, so one scale on it resizes them
  // together. "ScaleTT" below is its sibling and keeps its own scale.
  Object& group = Node(root, "ScaleAva");
  table::BuildNguoiChoiChinh(b, group, seat, "ScaleAva");
  Object& light = Node(group, "winLight");
  AddSprite(light, "win-light", 130, 130, -1).set_color({1, 0.9f, 0.3f, 0.6f});
  light.SetActive(false);
  b.Wire(&seat.winLight, "ScaleAva/winLight");
  Node(root, "ScaleTT");
  b.Wire(&seat.ScaleTT, "ScaleTT");
  b.Wire(&seat.ScaleAva, "ScaleAva");
}

}  // namespace

void RegisterGheTaiXocBau(platform::engine::Resources& resources) {
  if (!resources.HasTemplate(Player_TaiXocBau::kTemplate)) {
    resources.RegisterTemplate(Player_TaiXocBau::kTemplate, BuildSeat);
  }
}

void AddChipButtons(platform::engine::TemplateBuilder& b, platform::engine::Object& controls,
                    const std::string& button, const std::string& label,
                    std::array<platform::engine::Ref<platform::engine::Object>, 4>& buttons,
                    std::array<platform::engine::Ref<platform::ui::Label>, 4>& labels, bool shown,
                    std::function<void(int32_t)> click) {
  // The same faces in the same order as in `TenChipTheoTien`, so a chip placed for the second
  // value shows "Chip5" like the second button. Change both lists together.
  const char* faces[4] = {"Chip6", "Chip5", "Chip3", "Chip9"};
  for (int32_t n = 1; n <= 4; ++n) {
    const std::string name = button + std::to_string(n);
    // The centres are 85 apart, at x = -20, 65, 150 and 235, which leaves 15 between buttons 70
    // wide. `click` and `n` are captured by value because the tap comes long after this loop has
    // ended.
    auto& chip = AddButton(controls, name, {-20.f + 85.f * static_cast<float>(n - 1), -300, 0}, 70,
                           70, "", [click, n] { click(n); });
    chip.object().GetComponent<platform::ui::Sprite>()->set_sprite_name(faces[n - 1]);
    AddLabel(chip.object(), label, {0, 0, 0}, "", 16, 4);
    if (!shown) chip.object().SetActive(false);
    // The prefix is fixed, so `controls` has to be the node "NutCuoc" directly under the
    // template's root.
    b.Wire(&buttons[static_cast<size_t>(n - 1)], "NutCuoc/" + name);
    b.Wire(&labels[static_cast<size_t>(n - 1)], "NutCuoc/" + name + "/" + label);
  }
}

// With `n` outside 1 to 4 no chip matches: the toggles all go off and the whole row is drawn
// small.
void ChonChipTrongHang(std::array<platform::engine::Ref<platform::engine::Object>, 4>& buttons,
                       int32_t n) {
  for (int32_t i = 0; i < 4; ++i) {
    if (!buttons[i]) continue;
    // A button without a toggle is passed over here but is still scaled by the call below.
    if (auto* toggle = buttons[i]->GetComponent<platform::ui::Toggle>()) toggle->Set(i + 1 == n);
  }
  PhongToChipTrongHang(buttons, n);
}

void PhongToChipTrongHang(std::array<platform::engine::Ref<platform::engine::Object>, 4>& buttons,
                          int32_t n) {
  for (int32_t i = 0; i < 4; ++i) {
    if (buttons[i]) {
      // `n` counts from 1 and `i` from 0: n = 3 enlarges `buttons[2]`.
      buttons[i]->set_local_scale(i + 1 == n ? platform::engine::Vec3{1, 1, 1}
                                             : platform::engine::Vec3{0.8f, 0.8f, 0.8f});
    }
  }
}

void AddVungGhe(TemplateBuilder& b, Object& root, BanChoi_DatCua& board) {
  Node(root, "ListPlayerArea");
  Node(root, "ListCardsArea");
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");
}

void AddHopChip(TemplateBuilder& b, Object& root, BanChoi_DatCua& board, int depth) {
  Object& chips = Node(root, "ListChipCuoc");
  AddPanel(chips, depth);
  b.Wire(&board.ListChipCuoc, "ListChipCuoc");
}

void AddDongHo(TemplateBuilder& b, Object& root, BanChoi_DatCua& board, const std::string& name,
               Vec3 at) {
  Object& clock = Node(root, name, at);
  AddPanel(clock, 28);
  // `name` serves as node name, as path prefix for the clock's own parts and as the wired path, so
  // the clock must stand directly under the root.
  table::BuildDongHoDemNguoc(b, clock, name);
  b.Wire(&board.donghoDemNgc, name);
}

void AddThongBaoBan(TemplateBuilder& b, Object& root, BanChoi_DatCua& board, Vec3 at, float width) {
  Object& strip = Node(root, "ThongBaoBan", at);
  core::BuildPanelToast(b, strip, "ThongBaoBan");
  // Above the spots, the chips and the controls of the table; under its popups.
  strip.GetComponent<platform::ui::Panel>()->depth = 45;
  // The general toast is resized after it is built. The text stays 20 narrower than the background
  // and 6 lower: a width of 400 gives 400 by 56 around 380 by 50.
  if (auto* bg = strip.Find("background")) {
    bg->GetComponent<platform::ui::Sprite>()->SetDimensions(static_cast<int>(width), 56);
  }
  if (auto* text = strip.Find("lblContent")) {
    auto* label = text->GetComponent<platform::ui::Label>();
    label->set_font_size(20);
    label->SetDimensions(static_cast<int>(width) - 20, 50);
  }
  strip.SetActive(false);
  b.Wire(&board.ThongBaoBan, "ThongBaoBan");
}

void AddNutAn(TemplateBuilder& b, Object& parent, const std::string& path, const std::string& name,
              Vec3 at, const char* caption, std::function<void()> click, Ref<Object>* field) {
  // `path` must end in a slash and name `parent`, since the wiring below simply joins it to
  // `name`.
  AddButton(parent, name, at, 140, 50, caption, std::move(click)).object().SetActive(false);
  b.Wire(field, path + name);
}

NutBanCuoc AddNutBanCuoc(TemplateBuilder& b, Object& root, BanChoi_DatCua& board,
                         const TenNutBanCuoc& names, bool chips_shown, const ViTriNutBan& at) {
  Object& controls = Node(root, "NutCuoc");
  AddPanel(controls, 30);
  // The lambda keeps a reference to `board`, which must outlive the buttons. `ClickCuoc` is
  // virtual, so a table's override receives the tap.
  AddChipButtons(b, controls, names.chip, names.nhan_chip, board.btnCuocx, board.lblTiencuoc,
                 chips_shown, [&board](int32_t n) { board.ClickCuoc(n); });
  // Measured from the centres, the last chip ends at x = 235 + 35 = 270 and this button starts at
  // 345 - 70 = 275, so a wider chip row would run into it.
  AddNutAn(b, controls, "NutCuoc/", names.dat_lai, {345, -300, 0}, "Đặt lại",
           Call(board, &BanChoi_DatCua::ClickDatLai), &board.btnDatLai);
  AddNutAn(b, controls, "NutCuoc/", names.gap_doi, {500, -300, 0}, "Gấp đôi",
           Call(board, &BanChoi_DatCua::ClickGapDoi), &board.btnGapDoi);
  Object& side = Node(root, "NutBan");
  AddPanel(side, 30);
  AddNutAn(b, side, "NutBan/", names.ngoi_xuong, at.ngoi, "Ngồi xuống",
           Call(board, &BanChoi_DatCua::ClicKNgoiXuong), &board.btnNgoiXuong);
  // Shares its place with the sit button, so at most one of the two may be shown at a time.
  AddNutAn(b, side, "NutBan/", names.moi_choi, at.ngoi, "Mời chơi",
           Call(board, &BanChoi_DatCua::CliCkMoiChoi), &board.btnMoiChoi);
  // Unlike its neighbours this button starts visible and is wired to no field.
  AddButton(side, names.danh_sach, at.danh_sach, 120, 40, "Người chơi",
            Call(board, &BanChoi_DatCua::ClickXemDsNcTrongBan));
  AddLabel(side, names.so_nguoi, at.so_nguoi, "0", 18, 4);
  b.Wire(&board.lblTongSoNguoiChoi, std::string("NutBan/") + names.so_nguoi);
  // The result holds references to the two nodes, not copies, so what a table adds through it
  // lands in the template itself.
  return {controls, side};
}

platform::ui::Button& AddNutCua(TemplateBuilder& b, Object& parent, const std::string& path,
                                const std::string& name, Vec3 at, int w, int h,
                                platform::engine::Color color, std::function<void()> click,
                                Ref<Object>* field) {
  // The caption is empty and the area starts active. The button is returned so that the caller can
  // go on setting it up.
  auto& button = AddButton(parent, name, at, w, h, "", std::move(click));
  button.object().GetComponent<platform::ui::Sprite>()->set_color(color);
  b.Wire(field, path + name);
  return button;
}

void AddDauCua(TemplateBuilder& b, Object& parent, const std::string& path, const std::string& name,
               Vec3 at, int w, int h, int depth, platform::engine::Color color,
               Ref<Object>* field) {
  Object& mark = Node(parent, name, at);
  // A plain sprite with no button on it. `depth` comes from the caller, who decides whether the
  // mark lies over or under the spot's other parts.
  AddSprite(mark, "hl-cua", w, h, depth).set_color(color);
  mark.SetActive(false);
  b.Wire(field, path + name);
}

}  // namespace games::bettables
