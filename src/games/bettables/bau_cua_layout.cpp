// Layout of the Bau Cua table (1280 by 720 around the origin): nine seats around the table, drawn
// above the chips so that a pile at the edge of a spot slides under a seat; the bowl with its
// three dice and its cover in the middle, under the dealer; the six faces in two columns (Cua, Ca
// and Ga at the left, Bau, Tom and Huou at the right, top to bottom) and the triple at the bottom
// middle, each with its pot, the user's stake, a highlight and a win mark over its landing area;
// the chip container above them; the four chip choices, reset and double at the bottom; register,
// sit, invite and the player list at the bottom left, clear of the table bar's chat button; the
// clock and the history strip (last faces, face counters, the list button) under the triple; the
// history list as a panel over the table.
#include <string>

#include "core/ui/layout_kit.h"
#include "games/bettables/bau_cua_board.h"
#include "games/bettables/chip_buttons_layout.h"
#include "games/bettables/game_xoc_dia.h"
#include "games/bettables/lich_su.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/effects/timers_layout.h"

namespace games::bettables {

using namespace core::layout;
using platform::engine::TemplateBuilder;

namespace {

using Board = BauCuaBoardController;

struct CuaLayout {
  const char* ten;  // the suffix of the spot's widget names
  const char* mat;  // the face picture's name after "bg_"
  Vec3 at;
  int w, h;
  void (Board::*click)();
};

// In kCuaBauCua order: Bau, Cua, Tom, Ca, Huou, Ga, XapBa.
const std::array<CuaLayout, 7> kCua{{
    {"Bau", "Bau", {300, 152, 0}, 170, 100, &Board::ClickCuaBau},
    {"Cua", "Cua", {-200, 152, 0}, 170, 100, &Board::ClickCuaCua},
    {"Tom", "Tom", {300, 37, 0}, 170, 100, &Board::ClickCuaTom},
    {"Ca", "Ca", {-200, 37, 0}, 170, 100, &Board::ClickCuaCa},
    {"Huou", "Huou", {300, -80, 0}, 170, 100, &Board::ClickCuaHuou},
    {"Ga", "Ga", {-200, -80, 0}, 170, 100, &Board::ClickCuaGa},
    {"3Con", "", {45, -80, 0}, 150, 90, &Board::ClickCuaXapBa},
}};

void BuildSpots(TemplateBuilder& b, Object& root, Board& board) {
  Object& spots = Node(root, "Cua");
  AddPanel(spots, 15);
  for (size_t i = 0; i < kCua.size(); ++i) {
    const CuaLayout& c = kCua[i];
    const std::string t = c.ten;
    const std::string base = "Cua/";
    auto click = c.click;
    auto& button = AddButton(spots, "btn" + t, c.at, c.w, c.h, "", Call(board, click));
    button.object().GetComponent<platform::ui::Sprite>()->set_color({0.1f, 0.35f, 0.2f, 0.6f});
    b.Wire(&board.Cuas[i].btn, base + "btn" + t);
    if (*c.mat) {
      AddSprite(Node(button.object(), "Mat"), std::string("bg_") + c.mat, 64, 64, 3);
    } else {
      AddLabel(button.object(), "lblTen", {0, 0, 0}, "XẬP BA", 20, 3);
    }
    AddLabel(spots, "lblSoGoldPot" + t, {c.at.x, c.at.y + c.h / 2.f - 12, 0}, "0", 18, 4);
    b.Wire(&board.Cuas[i].lblSoGoldPot, base + "lblSoGoldPot" + t);
    auto& own =
        AddLabel(spots, "lblSoGoldCuoc" + t, {c.at.x, c.at.y - c.h / 2.f + 12, 0}, "0", 18, 4);
    own.set_color({1, 0.9f, 0.3f, 1});
    b.Wire(&board.Cuas[i].lblSoGoldCuoc, base + "lblSoGoldCuoc" + t);
    Object& hl = Node(spots, "Hl" + t, c.at);
    AddSprite(hl, "hl-cua", c.w + 10, c.h + 10, 3).set_color({1, 1, 0.4f, 0.5f});
    hl.SetActive(false);
    b.Wire(&board.Cuas[i].Hl, base + "Hl" + t);
    // The win mark lights the whole spot.
    Object& mark = Node(spots, "Lt" + t, c.at);
    AddSprite(mark, "hl-cua", c.w + 8, c.h, 5).set_color({1, 0.85f, 0.2f, 0.45f});
    mark.SetActive(false);
    b.Wire(&board.Cuas[i].Lt, base + "Lt" + t);
  }
}

void BuildBowl(TemplateBuilder& b, Object& root, Board& board) {
  Object& bowl = Node(root, "XocBat", {0, 67, 0});
  bowl.set_local_scale({1.5f, 1.5f, 1.5f});
  AddPanel(bowl, 22);
  AddSprite(Node(bowl, "Dia"), "dia-bat", 100, 70, 1);
  const float xs[3] = {-24, 0, 24};
  const float ys[3] = {-8, 10, -8};
  for (size_t i = 0; i < 3; ++i) {
    const std::string name = "xx" + std::to_string(i + 1);
    AddSprite(Node(bowl, name, {xs[i], ys[i], 0}), "icon_xxBau", 24, 24, 2);
    b.Wire(&board.xx[i], "XocBat/" + name);
  }
  Object& cover = Node(bowl, "Bat");
  AddSprite(cover, "bat-xoc-dia", 96, 70, 4);
  b.Wire(&board.Bat, "XocBat/Bat");
  auto& clips = bowl.AddComponent<platform::ui::ClipAnimation>();
  clips.AddClip("ResetBat", 0.2f);
  clips.AddClip("TatBatBauCua", 1.0f);
  clips.AddClip("TatBat", 1.0f);
  b.Wire(&board.XocBat, "XocBat");
}

void BuildControls(TemplateBuilder& b, Object& root, Board& board) {
  Object& controls = Node(root, "NutCuoc");
  AddPanel(controls, 30);
  AddChipButtons(b, controls, "btnCuocx", "lblTiencuoc", board.btnCuocx,
                 board.lblTiencuoc, false, [&board](int32_t n) { board.ClickCuoc(n); });
  auto button = [&](Object& parent, const std::string& path, const char* name, Vec3 at,
                    const char* caption, void (Board::*click)(),
                    platform::engine::Ref<Object>* field) {
    AddButton(parent, name, at, 140, 50, caption, Call(board, click)).object().SetActive(false);
    b.Wire(field, path + name);
  };
  button(controls, "NutCuoc/", "btnDatLai", {345, -300, 0}, "Đặt lại", &Board::ClickDatLai,
         &board.btnDatLai);
  button(controls, "NutCuoc/", "btnGapDoi", {500, -300, 0}, "Gấp đôi", &Board::ClickGapDoi,
         &board.btnGapDoi);
  Object& side = Node(root, "NutBan");
  AddPanel(side, 30);
  button(side, "NutBan/", "btnXinLamCai", {-565, -225, 0}, "Làm cái", &Board::ClickDKLamCai,
         &board.btnXinLamCai);
  button(side, "NutBan/", "btnNgoiXuong", {-420, -270, 0}, "Ngồi xuống", &Board::ClicKNgoiXuong,
         &board.btnNgoiXuong);
  button(side, "NutBan/", "btnMoiChoi", {-420, -270, 0}, "Mời chơi", &Board::CliCkMoiChoi,
         &board.btnMoiChoi);
  AddButton(side, "btnDanhSach", {-420, -330, 0}, 120, 40, "Người chơi",
            Call(board, &Board::ClickXemDsNcTrongBan));
  AddLabel(side, "lblTongSoNguoiChoi", {-345, -330, 0}, "0", 18, 4);
  b.Wire(&board.lblTongSoNguoiChoi, "NutBan/lblTongSoNguoiChoi");
}

// The counters run Bau, Cua, Tom, Ca, Huou, Ga, as the server counts them.
constexpr std::array<const char*, 6> kMatDem{"Bau", "Cua", "Tom", "Ca", "Huou", "Ga"};

void BuildHistory(TemplateBuilder& b, Object& root, Board& board) {
  Object& strip = Node(root, "LichSu", {150, -200, 0});
  AddPanel(strip, 26);
  for (size_t i = 0; i < 3; ++i) {
    const std::string name = "sprLs" + std::to_string(i + 1);
    AddSprite(Node(strip, name, {-60.f + 30.f * static_cast<float>(i), 0, 0}), "bg_Bau", 26, 26, 2);
    b.Wire(&board.sprLs[i], "LichSu/" + name);
  }
  AddButton(strip, "btnLichSu", {70, 0, 0}, 100, 32, "Lịch sử",
            Call(board, &Board::ClickXemListLichSu));
  for (size_t i = 0; i < kMatDem.size(); ++i) {
    const float x = -80.f + 45.f * static_cast<float>(i);
    AddSprite(Node(strip, std::string("Mat") + kMatDem[i], {x, -32, 0}),
              std::string("bg_") + kMatDem[i], 20, 20, 2);
    const std::string name = std::string("lblLs") + kMatDem[i] + "Ngoai";
    AddLabel(strip, name, {x + 19, -32, 0}, "0", 16, 3);
    b.Wire(&board.lblLsNgoai[i], "LichSu/" + name);
  }

  // The list, over the table.
  Object& panel = Node(root, "DanhSachLichSu");
  AddPanel(panel, 40);
  AddBackdrop(panel, 0.4f);
  AddSprite(Node(panel, "Frame"), "bg-popup", 340, 580, 1);
  AddLabel(panel, "lblTitle", {0, 255, 0}, "Lịch sử", 26, 3);
  AddButton(panel, "btnDong", {140, 255, 0}, 44, 44, "×", Call(board, &Board::ClickTatListLichSu));
  for (size_t i = 0; i < kMatDem.size(); ++i) {
    const float x = -125.f + 50.f * static_cast<float>(i);
    AddSprite(Node(panel, std::string("Mat") + kMatDem[i], {x, -262, 0}),
              std::string("bg_") + kMatDem[i], 20, 20, 2);
    const std::string name = std::string("lblLs") + kMatDem[i];
    AddLabel(panel, name, {x + 20, -262, 0}, "0", 16, 3);
    b.Wire(&board.lblLs[i], "DanhSachLichSu/" + name);
  }
  auto& empty = AddLabel(panel, "lichsuvantrc", {0, 0, 0}, "Chưa có ván nào", 22, 3);
  empty.object().SetActive(false);
  b.Wire(&board.lichsuvantrc, "DanhSachLichSu/lichsuvantrc");
  // The rows sit at (-180, 460 - 75 k) in the list, which rests at its parent's origin: the
  // parent puts the top row at the panel's top and the rows in its middle.
  Object& frame = Node(panel, "KhungLichSu", {115, -260, 0});
  Object& list = Node(frame, "ListLichSu");
  auto& clip = AddPanel(list, 41);
  clip.clipping = platform::ui::Clipping::kSoftClip;
  clip.base_clip_center = {-115, 250};
  clip.base_clip_size = {300, 480};
  auto& view = list.AddComponent<platform::ui::ScrollView>();
  view.movement = platform::ui::ScrollMovement::kVertical;
  view.disable_drag_if_fits = true;
  b.Wire(&board.ListLichSu, "DanhSachLichSu/KhungLichSu/ListLichSu");
  panel.SetActive(false);
  b.Wire(&board.DanhSachLichSu, "DanhSachLichSu");
}

void BuildBoard(TemplateBuilder& b, Board& board) {
  Object& root = b.root();
  AddPanel(root, 10);
  BuildSpots(b, root, board);
  // Below the seats' own panels, so that a pile at the edge of a spot slides under a seat.
  Object& chips = Node(root, "ListChipCuoc");
  AddPanel(chips, 18);
  b.Wire(&board.ListChipCuoc, "ListChipCuoc");
  BuildBowl(b, root, board);
  Node(root, "ListPlayerArea");
  Node(root, "ListCardsArea");
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");
  BuildControls(b, root, board);
  Object& clock = Node(root, "donghoDemNgc", {-60, -180, 0});
  AddPanel(clock, 28);
  table::BuildDongHoDemNguoc(b, clock, "donghoDemNgc");
  b.Wire(&board.donghoDemNgc, "donghoDemNgc");
  BuildHistory(b, root, board);
}

// One row of the history list: three faces on their backgrounds.
void BuildRow(TemplateBuilder& b) {
  Object& root = b.root();
  auto& row = root.AddComponent<ItemLichSuTomCuaCa>();
  platform::engine::Ref<platform::ui::Sprite>* bgs[3] = {&row.nenLs1, &row.nenLs2, &row.nenLs3};
  platform::engine::Ref<platform::ui::Sprite>* icons[3] = {&row.iconLs1, &row.iconLs2,
                                                           &row.iconLs3};
  for (size_t i = 0; i < 3; ++i) {
    const Vec3 at{65.f * static_cast<float>(i), 0, 0};
    const std::string n = std::to_string(i + 1);
    AddSprite(Node(root, "nenLs" + n, at), "nen-ls", 60, 60, 1).set_color({0.3f, 0.3f, 0.35f, 1});
    AddSprite(Node(root, "iconLs" + n, at), "bg_Bau", 48, 48, 2);
    b.Wire(bgs[i], "nenLs" + n);
    b.Wire(icons[i], "iconLs" + n);
  }
}

}  // namespace

void RegisterBauCuaTemplates(platform::engine::Resources& resources) {
  // The seat is the bet tables' shared one, registered with the Xoc Dia tables.
  if (!resources.HasTemplate(Player_TaiXocBau::kTemplate)) RegisterXocDiaTemplates(resources);
  resources.RegisterTemplate(BauCuaBoardController::kTemplate, [](TemplateBuilder& b) {
    BuildBoard(b, b.root().AddComponent<BauCuaBoardController>());
  });
  resources.RegisterTemplate(BauCuaBoardController::kMauLichSu, BuildRow);
}

}  // namespace games::bettables
