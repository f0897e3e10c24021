/*
 * Supplies the Poker-specific steps that the shared betting table calls while it joins, resets,
 * starts a hand or empties a seat. The shared code fixes the order; the hooks here add the dealer
 * button, the win plate, the hand-kind plate and the five board cards. Board card objects are made
 * once per join and afterwards just hidden and shown again. The hooks that take a base seat cast
 * it to the Poker seat and do nothing if it is another kind.
 */
#include "games/poker/poker/ban_choi_poker.h"

#include "core/tool.h"
#include "core/ui/hien.h"
#include "core/ui/tool_effect.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/item_la_bai.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace games::poker {

using core::Hien;

BanChoi_Poker::BanChoi_Poker() : BanChoi_Cuoc(core::EnumGameId::GPoker) {
  chip.ThoiGianTraChip = 0.13f;
  chip.AmBatDauTra = &core::Sounds_Manager::TinhTien;
}

// Replaces the base version, which stops the clock: here the clock's object is hidden.
void BanChoi_Poker::DungDongHoBan() {
  if (dongHo) dongHo->object().SetActive(false);
}

void BanChoi_Poker::AnKhiVaoBan() {
  Hien(goAuto, true);
  Hien(sptDealer, false);
  Hien(btnShowBai, false);
  Hien(btnAllIn, false);
  if (nenWin) nenWin->object().SetActive(false);
  Hien(sptKQ, false);
  // Back to the starting place, so the first deal after a join slides the button from here and not
  // from the last table's dealer.
  vecposDealer = {-32, 168, 0};
}

// Runs after the layout and before LamMoiBan, whose XoaHetChip hides the five new cards again. If
// the reply has no blind, the old TienSmallBlind stays.
void BanChoi_Poker::TruocLamMoiKhiVao(const table::OperationResponse& r) {
  MangBaiTrenBan.fill(-1);
  DsBaiTrenBan.clear();
  TaoBaiTrenBan();
  if (auto blind =
          net::Doc<int64_t>(r.parameters, net::ThamSoBanChoiPoker::SBBB, net::HanhDong::VaoBan)) {
    TienSmallBlind = *blind;
  }
}

void BanChoi_Poker::TaoBaiTrenBan() {
  BoardCardItems.clear();
  if (!ListCardsArea) return;
  core::Tool::XoaDoiTuong(ListCardsArea.get());
  for (float x : {-160.f, -80.f, 0.f, 80.f, 160.f}) {
    table::ItemLaBai* item =
        table::TaoLaBaiTuMau(world(), ListCardsArea.get(), "BanChoi_Poker", "the board");
    // A failed creation leaves fewer than five items, so users of BoardCardItems must check its
    // size.
    if (!item) return;
    item->ResetAll();
    item->ThietLapDepth(4);
    item->object().SetActive(false);
    item->object().set_local_position({x, 40, 0});
    BoardCardItems.emplace_back(item);
  }
}

// Hides the cards but leaves MangBaiTrenBan alone; HienBaiTrenBan still needs it to tell old cards
// from new ones.
void BanChoi_Poker::AnBaiTrenBan() {
  if (BoardCardItems.empty()) return;
  for (auto& item : BoardCardItems) {
    if (item) item->object().SetActive(false);
  }
  DsBaiTrenBan.clear();
}

void BanChoi_Poker::XoaHetChip() {
  AnBaiTrenBan();
  BanChoi_Cuoc::XoaHetChip();
}

void BanChoi_Poker::ThietLapViTriDealer(Vec3 from, Vec3 to) {
  HienAnDealer(true);
  if (sptDealer) core::Tool_Effect::Move_Ob(*sptDealer, from, to, 0.7f, nullptr);
  // Remembered as the start of the next slide.
  vecposDealer = to;
}

void BanChoi_Poker::HienAnDealer(bool show) { Hien(sptDealer, show); }

void BanChoi_Poker::HienAnThang(bool show, bool background, const std::string& text, bool) {
  if (nenWin) {
    nenWin->object().SetActive(show);
    if (background) {
      nenWin->set_sprite_name("bang-diem-to");
      if (auto size = nenWin->natural_size()) nenWin->SetDimensions(size->width, size->height);
    } else {
      nenWin->set_sprite_name(" ");
    }
  }
  if (thongbaowin) thongbaowin->set_text(text);
}

void BanChoi_Poker::HienAnKieuBai(bool show) { Hien(sptKQ, show); }
void BanChoi_Poker::HienAnNutShowBai(bool show) { Hien(btnShowBai, show); }

void BanChoi_Poker::LamMoiGhe(NguoiChoi_Cuoc& base) {
  auto* seat = dynamic_cast<NguoiChoi_Poker*>(&base);
  if (!seat) return;
  seat->resetSumBet();
  seat->ThietLapLaiTienCuocVong();
  seat->Active_PanelBet(false);
  // The name replaces an action word such as "Small Blind"; an empty seat keeps its label.
  if (!seat->TenHienThi.empty()) seat->ThietLapTenHienThi(seat->TenHienThi);
  Hien(seat->sprBoBai, false);
  seat->HienAn_ImgHandRank(false);
  seat->HienAn_Borderwin(false);
  seat->Active2Bai(false);
  seat->DeleteCard();
}

void BanChoi_Poker::LamMoiBanThem() {
  IdDealer = IdBigBlind = IdSmallBlind = -1;
  if (ListCardChia) core::Tool::XoaDoiTuong(ListCardChia.get());
  HienAnThang(false, false, "");
  HienAnKieuBai(false);
}

// The fold flight is for a player who leaves in the middle of a hand; standing up passes false and
// just loses the cards.
void BanChoi_Poker::XoaBaiKhiRoi(NguoiChoi_Cuoc& base, bool playing) {
  auto* seat = dynamic_cast<NguoiChoi_Poker*>(&base);
  if (!seat) return;
  if (playing) seat->BoBai();
  seat->DeleteCard();
}

void BanChoi_Poker::XoaHienThiGhe(NguoiChoi_Cuoc& base) {
  if (auto* seat = dynamic_cast<NguoiChoi_Poker*>(&base)) seat->ThietLapLaiTatCa();
}

// Event_StartGame resets the automatic toggles itself only for games with an ante, so Poker has to
// do it here.
void BanChoi_Poker::SauBatDau() {
  ResetAuto();
  HienAnThang(false, false, "");
}

void BanChoi_Poker::SauDemNguoc() {
  HienAnThang(false, false, "");
  HienAnNutShowBai(false);
}

}  // namespace games::poker
