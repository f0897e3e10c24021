// Layout of the Bau Cua table (1280 by 720 around the origin): nine seats around the table, drawn
// above the chips so that a pile at the edge of a spot slides under a seat; the bowl with its
// three dice and its cover in the middle, under the dealer; the six faces in two columns (Cua, Ca
// and Ga at the left, Bau, Tom and Huou at the right, top to bottom) and the triple at the bottom
// middle, each with its pot, the user's stake, a highlight and a win mark over its landing area;
// a spot's face (the triple's caption), pot and own stake stand in a strip beside its landing
// area, so that no chip lands on them;
// the chip container above them; the four chip choices, reset and double at the bottom; register,
// sit, invite and the player list at the bottom left, clear of the table bar's chat button; the
// clock and the history strip (last faces, face counters, the list button) under the triple; the
// history list as a panel over the table.
#include <string>

#include "core/ui/layout_kit.h"
#include "games/bettables/baucua/bau_cua_board.h"
#include "games/bettables/shared/ban_choi_dat_cua_layout.h"
#include "games/bettables/shared/lich_su.h"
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
  float strip_x;  // the x of the strip with the face, the pot and the own stake
  void (Board::*click)();
};

// In kCuaBauCua order: Bau, Cua, Tom, Ca, Huou, Ga, XapBa. Each spot covers its chips' landing
// area (x 250 to 350 at the right, -250 to -151 at the left, -10 to 99 for the triple, and a
// chip's half around it) and the strip: inside the right column (the seats at the right come
// close to it), outside the left one (the bowl comes close inside) and left of the triple.
const std::array<CuaLayout, 7> kCua{{
    {"Bau", "Bau", {265, 152, 0}, 210, 100, 195, &Board::ClickCuaBau},
    {"Cua", "Cua", {-238, 152, 0}, 216, 100, -305, &Board::ClickCuaCua},
    {"Tom", "Tom", {265, 37, 0}, 210, 100, 195, &Board::ClickCuaTom},
    {"Ca", "Ca", {-238, 37, 0}, 216, 100, -305, &Board::ClickCuaCa},
    {"Huou", "Huou", {265, -80, 0}, 210, 100, 195, &Board::ClickCuaHuou},
    {"Ga", "Ga", {-238, -80, 0}, 216, 100, -305, &Board::ClickCuaGa},
    {"3Con", "", {-1, -80, 0}, 242, 90, -76, &Board::ClickCuaXapBa},
}};

void BuildSpots(TemplateBuilder& b, Object& root, Board& board) {
  Object& spots = Node(root, "Cua");
  AddPanel(spots, 15);
  for (size_t i = 0; i < kCua.size(); ++i) {
    const CuaLayout& c = kCua[i];
    const std::string t = c.ten;
    const std::string base = "Cua/";
    auto click = c.click;
    auto& button = AddNutCua(b, spots, base, "btn" + t, c.at, c.w, c.h, kMauNutCua,
                             Call(board, click), &board.Cuas[i].btn);
    const Vec3 strip{c.strip_x - c.at.x, 0, 0};  // in the button's space
    if (*c.mat) {
      AddSprite(Node(button.object(), "Mat", strip), std::string("bg_") + c.mat, 48, 48, 3);
    } else {
      AddLabel(button.object(), "lblTen", strip, "XẬP BA", 18, 3);
    }
    AddLabel(spots, "lblSoGoldPot" + t, {c.strip_x, c.at.y + c.h / 2.f - 12, 0}, "0", 18, 4);
    b.Wire(&board.Cuas[i].lblSoGoldPot, base + "lblSoGoldPot" + t);
    auto& own =
        AddLabel(spots, "lblSoGoldCuoc" + t, {c.strip_x, c.at.y - c.h / 2.f + 12, 0}, "0", 18, 4);
    own.set_color({1, 0.9f, 0.3f, 1});
    b.Wire(&board.Cuas[i].lblSoGoldCuoc, base + "lblSoGoldCuoc" + t);
    AddDauCua(b, spots, base, "Hl" + t, c.at, c.w + 10, c.h + 10, 3, kMauSangCua,
              &board.Cuas[i].Hl);
    // The win mark lights the whole spot.
    AddDauCua(b, spots, base, "Lt" + t, c.at, c.w + 8, c.h, 5, kMauThangCua, &board.Cuas[i].Lt);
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
  const NutBanCuoc nut =
      AddNutBanCuoc(b, root, board,
                    {"btnCuocx", "lblTiencuoc", "btnDatLai", "btnGapDoi", "btnNgoiXuong",
                     "btnMoiChoi", "btnDanhSach", "lblTongSoNguoiChoi"},
                    false, {{-420, -270, 0}, {-420, -330, 0}, {-345, -330, 0}});
  AddNutAn(b, nut.ban, "NutBan/", "btnXinLamCai", {-565, -225, 0}, "Làm cái",
           Call<BanChoi_XocBat>(board, &Board::ClickDKLamCai), &board.btnXinLamCai);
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
  AddHopChip(b, root, board, 18);
  BuildBowl(b, root, board);
  AddVungGhe(b, root, board);
  BuildControls(b, root, board);
  AddDongHo(b, root, board, "donghoDemNgc", {-60, -180, 0});
  // The round's notices stand between the top seats, above the dealer's chips: the middle of the
  // screen, where the app's toast would show them, holds Ca's and Tom's spots.
  AddThongBaoBan(b, root, board, {0, 297, 0}, 290);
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
  RegisterGheTaiXocBau(resources);
  resources.RegisterTemplate(BauCuaBoardController::kTemplate, [](TemplateBuilder& b) {
    BuildBoard(b, b.root().AddComponent<BauCuaBoardController>());
  });
  resources.RegisterTemplate(BauCuaBoardController::kMauLichSu, BuildRow);
}

}  // namespace games::bettables
