// The Xoc Dia table: its spots and their chip piles, the seats, the restored table of a join and
// leaving; the rest of its life, the counts and the sit buttons are the bet tables' base's.
#include "games/bettables/xocdia/game_xoc_dia.h"

#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "net/doc_khoa.h"
#include "net/send_data.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/sanh.h"

namespace games::bettables {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using K = ThamSoBanChoiXocDia;

namespace {

// The landing areas of the six spots, in the fixed order.
constexpr std::array<table::VungChipCua, 6> kVung{{{-350, -140, 75, 130},
                                                   {140, 350, 75, 130},
                                                   {-360, -250, -75, -30},
                                                   {-165, -45, -75, -30},
                                                   {45, 165, -75, -30},
                                                   {250, 360, -75, -30}}};

// Filled once by the lambda and handed to the base constructor, so it holds only what is fixed for
// this kind of table, nothing of a running round.
const DacDiemBanCuoc kDacDiem = [] {
  DacDiemBanCuoc d;
  d.khoa = KhoaDatCuaTheo<ThamSoBanChoiXocDia>();
  d.so_cua = kCuaXocDia.size();
  d.so_ghe = Game_XocDia::kSoGhe;
  d.diem_khong_ghe = d.diem_tra_khong_ghe = Game_XocDia::kDiemKhongGhe;
  // The user's double goes on without the user's seat, from the unseated bettors' place, and
  // each chip doubled onto BaTham sounds again.
  d.gap_doi_can_ghe = false;
  // The last index is BaTham only through the order of kCuaXocDia; reordering that array would
  // move the extra sound to another spot.
  d.cua_am_gap_doi = kCuaXocDia.size() - 1;
  return d;
}();

}  // namespace

Game_XocDia::Game_XocDia(core::EnumGameId game) : BanChoi_XocBat(game, kDacDiem) {}

void Game_XocDia::Awake() {
  BanChoi_XocBat::Awake();
  if (XocBat) XocBat->Stop();
}

// --- Spots and chips ---

void Game_XocDia::TaoChipCua() {
  // Indexes 0 and 1 are the big spots. Cuas, ChipCua, kVung and kCuaXocDia all have to keep the
  // same order.
  for (size_t i = 0; i < ChipCua.size(); ++i) {
    ChipCua[i] = table::ChipCuaDat(i < 2 ? SLChipCuaTo : SLChipCuaBe, kVung[i]);
  }
}

// Each call draws a new point inside the spot's landing area. `i` is not checked here, so it must
// be a valid index of ChipCua.
platform::engine::Vec3 Game_XocDia::DiemRoiCua(size_t i) {
  return {ChipCua[i].ToaDoXNgauNhien(), ChipCua[i].ToaDoYNgauNhien(), 0};
}

// Takes the spot's value, not its index; a value that is neither Chan nor Le gets the small limit.
// The split must agree with the pool sizes given in TaoChipCua.
int32_t Game_XocDia::GioiHanChipCua(int64_t spot) const {
  return spot == static_cast<int64_t>(Cua::Chan) || spot == static_cast<int64_t>(Cua::Le)
             ? SLChipCuaTo
             : SLChipCuaBe;
}

void Game_XocDia::TaoDanhSachCua() {
  // Cleared first so that a second call does not add the six records again. The records refer to
  // the same widgets as Cuas, so a text set through a record shows on the spot.
  DanhSachCua.clear();
  for (size_t i = 0; i < Cuas.size(); ++i) {
    OCuaXocDia& cua = Cuas[i];
    if (cua.lblTienDat) cua.lblTienDat->set_text("0");
    if (cua.lblTiLe) cua.lblTiLe->set_text("0");
    DanhSachCua.emplace_back(kCuaXocDia[i], cua.lblTienDat, cua.btn, cua.lblTiLe);
  }
  LamMoiBanCuoc();
}

// Returns the spots to an empty round. The ratio labels are left alone, so ratios set on joining
// outlast this reset.
void Game_XocDia::LamMoiBanCuoc() {
  for (OCuaXocDia& cua : Cuas) {
    if (cua.lblTienDat) {
      cua.lblTienDat->set_text("0");
      cua.lblTienDat->object().SetActive(false);
    }
    if (cua.lblSoGold) cua.lblSoGold->set_text("0");
    Hien(cua.Hl, false);
    Hien(cua.win, false);
  }
  for (Object* button :
       {btnBanChan.get(), btnBanLe.get(), btnCanTat.get(), btnDatlai.get(), btnGapDoi.get()}) {
    if (button) button->SetActive(false);
  }
  XoaChipTrenBan();
}

void Game_XocDia::DatAlphaCuaVi() {
  // -1 means no banker; the side spots then look half transparent. Only the panel's look changes
  // here.
  if (LaKen() && panelCuaVi) panelCuaVi->SetAlpha(IdNguoiLamCai == -1 ? 0.5f : 1.f);
}

// --- Seats ---

int32_t Game_XocDia::TimViTriClient(int32_t server_seat) const {
  int32_t occupied = 0;
  for (const auto& seat : listPlayer) {
    if (!seat) continue;
    // A uid of -1 marks a free seat, and the first one in list order wins whatever `server_seat`
    // says: after three taken seats, the fourth entry's client position is returned.
    if (seat->Uid == -1) return occupied >= kSoGhe ? 8 : seat->ViTriClient;
    ++occupied;
    if (occupied >= kSoGhe) return 8;
  }
  // Reached only when the list has no free seat and fewer than kSoGhe taken ones, for instance
  // when it is empty.
  return server_seat;
}

// --- Joining ---

void Game_XocDia::KhoiPhucBan(const platform::messaging::ParameterTable& p) {
  constexpr HanhDong kTag = HanhDong::VaoBan;
  // Set first because the register button, the owner marks and the bet buttons below depend on the
  // banker. A missing key counts as no banker.
  DatNguoiLamCai(Doc<int32_t>(p, K::IdNguoiLamCai, kTag).value_or(-1));
  SoNguoiTrongBan = Doc<int32_t>(p, K::TongSoNguoiChoi, kTag).value_or(0);
  const bool xem = Xem();
  if (IdNguoiLamCai == -1 && SoNguoiTrongBan >= 2 && !xem) {
    Hien(btnDKLamCai, true);
  } else {
    Hien(btnDKLamCai, false);
    if (IdNguoiLamCai != -1) {
      if (auto* seat = Ghe(IdNguoiLamCai)) seat->SetOwner(true);
      // The uid under this key gets the same owner mark as the banker, and is read only when there
      // is a banker; -1 or a missing key marks nobody.
      const int32_t buyer = Doc<int32_t>(p, K::IDNguoiMuaCua, kTag).value_or(-1);
      if (buyer != -1) {
        if (auto* seat = Ghe(buyer)) seat->SetOwner(true);
      }
    }
  }
  AnNutHud();
  KhoiPhucNutNgoi(SoNguoiTrongBan);

  // Totals: a short array leaves the missing spots at "0".
  const auto totals = DocMang(p, K::MangGoldDatCua, kTag);
  // Totals are matched by position, in the order of kCuaXocDia; the ratios and own stakes below
  // come with their spots instead.
  for (size_t i = 0; i < Cuas.size(); ++i) HienPot(i, i < totals.size() ? totals[i] : 0);
  // Ratios, paired with their spots as far as both arrays go.
  const auto spots = DocMang(p, K::DanhSachTenCua, kTag);
  const auto ratios = Doc<std::vector<float>>(p, K::TiLeAn, kTag).value_or(std::vector<float>{});
  for (size_t j = 0; j < std::min(spots.size(), ratios.size()); ++j) {
    // Looked up by spot, so the message may list spots in an order of its own. An unknown spot is
    // skipped and the rest still get their ratios.
    if (EnumCuaXocDia* record = TimCua(std::span(DanhSachCua), spots[j])) {
      if (record->lblTiLe) record->lblTiLe->set_text(TextTiLe(ratios[j]));
    }
  }
  HienSoNguoi(SoNguoiTrongBan);
  setDemNguoc(Doc<int32_t>(p, K::ThoiGianDemNguocConLai, kTag).value_or(0));
  // Own stakes: texts only; a label shows with the user's next stake on its spot.
  const auto own_spots = DocMang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const auto own = DocMang(p, K::MangGoldNCDatCua, kTag);
  for (size_t j = 0; j < std::min(own_spots.size(), own.size()); ++j) {
    if (EnumCuaXocDia* record = TimCua(std::span(DanhSachCua), own_spots[j])) {
      if (record->LblTheHien)
        record->LblTheHien->set_text(core::Tool_Format::Format_TienChu(own[j]));
    }
  }
  if (XocBat) XocBat->Play("ResetBat");

  const bool banker = IdNguoiLamCai != -1 && IdNguoiLamCai == UserInfor::getInst().Uid;
  const auto state = Doc<uint8_t>(p, K::TrangThaiBanChoi, kTag);
  // A missing state equals neither value tested here and ends in the last branch, which waits for
  // the next round and stops the countdown started above. The banker joining during DatCua ends
  // there too.
  if (state == static_cast<uint8_t>(TrangThaiBanXocDia::DatCua) && !banker) {
    ThongBao("moidatcuoc");
    HienNutCuoc(true);
  } else if (state == static_cast<uint8_t>(TrangThaiBanXocDia::ChonNguoiLamCai)) {
    ThongBaoNhanh(platform::ui::Localize("demnguocvaovanmoi"), 3);
    Hien(btnDatlai, false);
    Hien(btnGapDoi, false);
    BatCua(false);
  } else {
    ThongBao("chovanmoi");
    StopDemNguoc();
    HienNutCuoc(false);
  }
  // Has to follow the branches: the first one shows the bet buttons to a watcher as well, and this
  // takes them away again.
  if (xem || banker) {
    HienNutCuoc(false);
    Hien(btnDKLamCai, false);
  }
  LichSu.TaoLichSuVanChoi(DocMang(p, K::LichSuBanChoi, kTag));
}

void Game_XocDia::NguoiChoiThoatBanEvent(const table::EventData& e) {
  const auto [uid, n] = DocNguoiRoi(e.parameters, HanhDong::ThoatBanChoi);
  // The head count is applied even when the message gives no uid; only the seat work below needs
  // one.
  SoNguoiTrongBan = n;
  CapNhatSoNguoi(n);
  if (!uid) return;
  // The user's own leaving ends here; the seat and sit button updates below serve the departure of
  // others.
  if (*uid == UserInfor::getInst().Uid) return RoiBanCuaToi();
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    seat->HienWinLight(false);
    BoGheRoi(*seat, *uid, GetSetNone());
  }
  HienNutNgoi(n);
}

}  // namespace games::bettables
