// Layout of the Mau Binh tables (1280 by 720 around the origin): the seats' area, the arranging
// clock and its label at the top right, the countdown clock, the results box (top right), the
// arrange-again button, the computing notice, the table effects, and the arranging panel above
// everything: three rows
// of cards (chi 1 of 3 at the top, chi 2 and chi 3 of 5), each row with its hand label, toggle
// and check mark, the mis-set marker, the three highlights, and the swap-chi and finish buttons.
// The ace-chi board adds the declare button with the instant-win name, the new-hand notice and
// the instant-win banner. The seat "MauBinh_Player" is the base seat with the hand-type plate,
// the chi count, the outcome, total and instant-win labels and the arranging status.
#include <string>

#include "core/ui/layout_kit.h"
#include "games/maubinh/ban_choi_mau_binh.h"
#include "games/maubinh/nguoi_choi_mau_binh.h"
#include "games/maubinh/panel_xep_bai_mau_binh.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/item_la_bai_layout.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/effects_layout.h"
#include "table/effects/timers_layout.h"

namespace games::maubinh {

using namespace core::layout;
using platform::engine::TemplateBuilder;

namespace {

// The arranging panel's drawing depth, and its clock's, above it.
constexpr int kDoSauPanelXepBai = 40;
constexpr int kDoSauDongHoXepBai = kDoSauPanelXepBai + 1;

template <class Panel, class Card>
Panel& BuildPanel(TemplateBuilder& b, Object& parent, const std::string& path) {
  Object& root = Node(parent, "Panel_XepBaiMauBinh");
  AddPanel(root, kDoSauPanelXepBai);
  auto& panel = root.AddComponent<Panel>();
  // The backdrop takes the taps that miss every card: a card dropped there goes back. It spans
  // the whole window: a narrower one left the side seats' plates (and the top seat's cards)
  // half bright beside it, as if drawn above the panel.
  Object& bg = Node(root, "Background");
  AddSprite(bg, "nenxepbai", 1280, 720, 0).set_color({0.05f, 0.2f, 0.12f, 0.92f});
  bg.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{1280, 720, 0});
  const std::string at = path.empty() ? "Panel_XepBaiMauBinh" : path + "/Panel_XepBaiMauBinh";
  const int sizes[3] = {3, 5, 5};
  const float rows[3] = {210, 20, -170};
  for (int k = 0; k < 3; ++k) {
    auto& widgets = panel.KeoTha(k);
    widgets.resize(static_cast<size_t>(sizes[k]));
    for (int i = 0; i < sizes[k]; ++i) {
      const std::string name = "Chi" + std::to_string(k + 1) + "_" + std::to_string(i);
      Object& card = Node(root, name, panel.ViTriGoc(k, i));
      table::BuildCardItem(b, card, at + "/" + name);
      auto& drag = card.AddComponent<Card>();
      drag.arrangecard = &panel;
      b.Wire(&widgets[static_cast<size_t>(i)], at + "/" + name);
    }
    const std::string label = "lblChi" + std::to_string(k + 1);
    AddLabel(root, label, {410, rows[k] + 20, 0}, "", 24, 20);
    b.Wire(&panel._comboNameText[static_cast<size_t>(k)], at + "/" + label);
    const std::string tog = "togChi" + std::to_string(k + 1);
    AddToggle(root, tog, {410, rows[k] - 30, 0}, "", true);
    b.Wire(&panel.togChi[static_cast<size_t>(k)], at + "/" + tog);
    const std::string check = "sprCheckChi" + std::to_string(k + 1);
    AddSprite(Node(root, check, {460, rows[k] - 30, 0}), "checktoogle", 36, 36, 20);
    b.Wire(&panel.sprCheckChi[static_cast<size_t>(k)], at + "/" + check);
    const std::string effect = "HieuUng_Chi" + std::to_string(k + 1);
    Object& fx = Node(root, effect, {0, rows[k], 0});
    AddSprite(fx, "hieuungchi", 720, 160, 19).set_color({1, 0.9f, 0.3f, 0.35f});
    fx.AddComponent<Panel_XepBaiMauBinh::HieuUng>();
    fx.SetActive(false);
  }
  b.Wire(&panel.HieuUng_Chi1, at + "/HieuUng_Chi1");
  b.Wire(&panel.HieuUng_Chi2, at + "/HieuUng_Chi2");
  b.Wire(&panel.HieuUng_Chi3, at + "/HieuUng_Chi3");
  auto& bad = AddLabel(root, "lblBadarrange", {-140, 300, 0}, "", 28, 25);
  bad.set_text(platform::ui::Localize("BinhLung"));
  bad.set_color({1, 0.3f, 0.3f, 1});
  bad.object().SetActive(false);
  b.Wire(&panel.lblBadarrange, at + "/lblBadarrange");
  AddButton(root, "btnDoiChi", {410, -280, 0}, 160, 56, "Đổi chi",
            Call<Panel_XepBaiMauBinh>(panel, &Panel_XepBaiMauBinh::ClickDoiHaiChi));
  AddButton(root, "btnXong", {230, -280, 0}, 160, 56, "Xong",
            Call<Panel_XepBaiMauBinh>(panel, &Panel_XepBaiMauBinh::ClickBinhXong));
  return panel;
}

template <class Board, class Panel, class Card>
Board& BuildBoard(TemplateBuilder& b) {
  Object& root = b.root();
  auto& board = root.AddComponent<Board>();
  AddPanel(root, 10);
  Node(root, "ListPlayerArea");
  Object& cards = Node(root, "ListCardsArea");
  AddPanel(cards, 12);
  Node(root, "ListCardChia");
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");
  b.Wire(&board.ListCardChia, "ListCardChia");

  Object& clock = Node(root, "dongHoDemNguoc");
  table::BuildDongHoDemNguoc(b, clock, "dongHoDemNguoc");
  b.Wire(&board.dongHoDemNguoc, "dongHoDemNguoc");
  // Under the HUD's top-right buttons, right of the arranging panel's cards and above its
  // backdrop (their own panel draws after it).
  auto& time_left = AddLabel(root, "lbltimeArrange", {570, 215, 0}, "", 30, 30);
  AddPanel(time_left.object(), kDoSauDongHoXepBai);
  b.Wire(&board.lbltimeArrange, "lbltimeArrange");
  Object& clock_face = Node(root, "aniDongHoXepBai", {570, 260, 0});
  AddPanel(clock_face, kDoSauDongHoXepBai);
  AddSprite(clock_face, "clock0", 40, 40, 30);
  b.Wire(&board.aniDongHoXepBai, "aniDongHoXepBai");

  // Top right, clear of the left seat's lit chi.
  Object& results = Node(root, "goTinhKQ", {420, 190, 0});
  AddPanel(results, 20);
  AddSprite(results, "nenketqua", 240, 150, 0).set_color({0, 0, 0, 0.6f});
  for (int k = 0; k < 3; ++k) {
    const float y = 40.f - 40.f * static_cast<float>(k);
    const std::string td = "lblTDchi" + std::to_string(k + 1);
    const std::string kq = "lblkqchi" + std::to_string(k + 1);
    AddLabel(results, td, {-50, y, 0}, "", 22, 2).object().SetActive(false);
    AddLabel(results, kq, {50, y, 0}, "", 22, 2).object().SetActive(false);
    b.Wire(&board.lblTDchi[static_cast<size_t>(k)], "goTinhKQ/" + td);
    b.Wire(&board.lblkqchi[static_cast<size_t>(k)], "goTinhKQ/" + kq);
  }
  results.SetActive(false);
  b.Wire(&board.goTinhKQ, "goTinhKQ");
  Object& chi = Node(root, "goChi");
  // Mid-table, clear of the top seat's outcome label.
  AddLabel(chi, "lblSoChi", {0, -10, 0}, "", 34, 30);
  chi.SetActive(false);
  b.Wire(&board.goChi, "goChi");
  b.Wire(&board.lblSoChi, "goChi/lblSoChi");
  AddLabel(root, "lblDangTinhKQ", {0, 60, 0}, "Đang tính kết quả...", 28, 30)
      .object()
      .SetActive(false);
  b.Wire(&board.lblDangTinhKQ, "lblDangTinhKQ");
  AddButton(root, "btnBinhLai", {520, -300, 0}, 180, 60, "Xếp lại",
            Call<BanChoi_MauBinh>(board, &BanChoi_MauBinh::ClickBinhLai))
      .object()
      .SetActive(false);
  b.Wire(&board.btnBinhLai, "btnBinhLai");
  // The table's banners across the middle of the board, between the side seats' hands and below
  // the top seat's balance and hand name (the board's middle is free at the result), under the
  // arranging panel.
  Object& effects = Node(root, "QLHieuUngBan", {0, -95, 0});
  AddPanel(effects, 38);
  table::BuildQuanLyHieuUngBan(b, effects, "QLHieuUngBan");
  b.Wire(&board.QLHieuUngBan, "QLHieuUngBan");
  // The sweep factors of the table's sweep banners.
  // The sweep factors hold colour-glyph text: their font says so to the window.
  for (const char* name : {"lblHeSoSapLangThang", "lblHeSoSapLangThua"}) {
    AddLabel(root, name, {-60, -75, 0}, "", 40, 32).font =
        std::string(platform::ui::kColourGlyphFont);
  }
  b.Wire(&board.lblHeSoSapLangThang, "lblHeSoSapLangThang");
  b.Wire(&board.lblHeSoSapLangThua, "lblHeSoSapLangThua");

  auto& panel = BuildPanel<Panel, Card>(b, root, "");
  b.Wire(&board._arrangeObj, "Panel_XepBaiMauBinh");
  (void)panel;
  return board;
}

void BuildPlainBoard(TemplateBuilder& b) {
  BuildBoard<BanChoi_MauBinh, Panel_XepBaiMauBinh, LaBaiKeoTha>(b);
}

void BuildAceBoard(TemplateBuilder& b) {
  auto& board = BuildBoard<BanChoi_MauBinh_ChiAt, Panel_XepBaiMauBinhChiAt, LaBaiKeoThaChiAt>(b);
  Object& root = b.root();
  if (auto* panel = root.Find("Panel_XepBaiMauBinh")) {
    if (auto* ace = panel->GetComponent<Panel_XepBaiMauBinhChiAt>()) ace->Board = &board;
  }
  // The ace-chi table runs its clocks on its own clock object.
  b.Wire(&board.goDongHo, "dongHoDemNguoc");
  AddLabel(root, "lblDemNgcVanMoi", {0, 90, 0}, "Ván mới sắp bắt đầu", 28, 30)
      .object()
      .SetActive(false);
  b.Wire(&board.lblDemNgcVanMoi, "lblDemNgcVanMoi");
  auto& declare = AddButton(root, "btnBaoBinh", {-520, -300, 0}, 200, 60, "Báo binh",
                            Call<BanChoi_MauBinh_ChiAt>(board, &BanChoi_MauBinh_ChiAt::GuiBaoBinh));
  // Above the arranging panel: it is offered beside the cards.
  AddPanel(declare.object(), 45);
  AddLabel(declare.object(), "lblKieuToiTrang", {0, 50, 0}, "", 22, 3);
  declare.object().SetActive(false);
  b.Wire(&board.btnBaoBinh, "btnBaoBinh");
  b.Wire(&board.lblKieuToiTrang, "btnBaoBinh/lblKieuToiTrang");
  if (auto* results = root.Find("goTinhKQ")) {
    AddLabel(*results, "lblTieuDeSoChi", {0, 80, 0}, "So Chi", 24, 2);
    b.Wire(&board.lblTieuDeSoChi, "goTinhKQ/lblTieuDeSoChi");
  }
  Object& banner = Node(root, "PanelToiTrang", {0, 330, 0});
  AddPanel(banner, 46);
  auto& toi = banner.AddComponent<Panel_ToiTrangMauBinh>();
  AddLabel(banner, "lblToiTrang", {}, "", 32, 3).set_color({1, 0.85f, 0.2f, 1});
  b.Wire(&toi.lblToiTrang, "PanelToiTrang/lblToiTrang");
  banner.SetActive(false);
  b.Wire(&board.PanelToiTrang, "PanelToiTrang");
}

void BuildSeat(TemplateBuilder& b) {
  Object& root = b.root();
  auto& seat = root.AddComponent<NguoiChoi_MauBinh>();
  table::BuildNguoiChoiChinh(b, root, seat, "");
  Object& plate = Node(root, "nendiem");
  // Above the lit chi, whose cards are raised by 10 over their layout depths.
  AddSprite(plate, "nendiemvangksao", 140, 36, 24);
  AddLabel(plate, "lblDiem", {}, "", 22, 25);
  plate.SetActive(false);
  b.Wire(&seat.nendiem, "nendiem");
  b.Wire(&seat.lblDiem, "nendiem/lblDiem");
  Object& count = Node(root, "slchi");
  AddLabel(count, "lblslChi", {}, "", 22, 15);
  count.SetActive(false);
  b.Wire(&seat.slchi, "slchi");
  b.Wire(&seat.lblslChi, "slchi/lblslChi");
  auto& kind = AddLabel(root, "lblKieuBai", {195, -110, 0}, "", 24, 16);
  AddSprite(Node(kind.object(), "sprnenkieubai"), "nendiemdenksao", 150, 38, 15);
  kind.object().SetActive(false);
  b.Wire(&seat.lblKieuBai, "lblKieuBai");
  b.Wire(&seat.sprnenkieubai, "lblKieuBai/sprnenkieubai");
  Object& total = Node(root, "goTongChiKQ");
  AddSprite(total, "de-thuong", 130, 40, 14);
  AddLabel(total, "lblTongChiKQ", {}, "", 22, 15);
  total.SetActive(false);
  b.Wire(&seat.goTongChiKQ, "goTongChiKQ");
  b.Wire(&seat.lblTongChiKQ, "goTongChiKQ/lblTongChiKQ");
  AddLabel(root, "lblToiTrang", {200, -105, 0}, "", 24, 16).object().SetActive(false);
  b.Wire(&seat.lblToiTrang, "lblToiTrang");
  AddLabel(root, "lblTrangThaiXep", {195, 25, 0}, "", 22, 16).object().SetActive(false);
  b.Wire(&seat.lblTrangThaiXep, "lblTrangThaiXep");
  // The sweep factors under the seat's frame, below its sweep banner: the avatar and the
  // balance stay readable.
  for (const char* name : {"lblHeSoSapLangThang", "lblHeSoSapLangThua"}) {
    AddLabel(root, name, {0, -118, 0}, "", 30, 20).font =
        std::string(platform::ui::kColourGlyphFont);
  }
  b.Wire(&seat.lblHeSoSapLangThang, "lblHeSoSapLangThang");
  b.Wire(&seat.lblHeSoSapLangThua, "lblHeSoSapLangThua");
}

}  // namespace

void RegisterMauBinhTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(BanChoi_MauBinh::kTemplate, BuildPlainBoard);
  resources.RegisterTemplate(BanChoi_MauBinh_ChiAt::kTemplate, BuildAceBoard);
  resources.RegisterTemplate(NguoiChoi_MauBinh::kTemplate, BuildSeat);
}

}  // namespace games::maubinh
