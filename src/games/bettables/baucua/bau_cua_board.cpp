// The Bau Cua table: its spots and their chip pools, the seats, the restored table of a join and
// leaving; the rest of its life, the counts and the sit buttons are the bet tables' base's.
#include "games/bettables/baucua/bau_cua_board.h"

#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "games/bettables/shared/dat_cua_util.h"
#include "games/bettables/shared/enum_cua.h"
#include "games/bettables/shared/tra_chip.h"
#include "net/doc_khoa.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/sanh.h"

namespace games::bettables {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using K = net::ThamSoBanChoiBauCua;

namespace {

const DacDiemBanCuoc kDacDiem = [] {
  DacDiemBanCuoc d;
  d.khoa = KhoaDatCuaTheo<K>();
  d.so_cua = kCuaBauCua.size();
  d.so_ghe = BauCuaBoardController::kSoGhe;
  d.khoa_so_nguoi_vao = static_cast<uint8_t>(K::TongSoNguoiChoi);
  d.diem_khong_ghe = BauCuaBoardController::kDiemKhongGhe;
  d.diem_tra_khong_ghe = BauCuaBoardController::kDiemTraVe;
  d.co_chip = BauCuaBoardController::kCoChip;
  d.gioi_han_chip = BauCuaBoardController::SoChipToiDa;
  // XapDoi and values beyond the table count as a full spot, as the collection expects.
  d.chip_ngoai_cua = BauCuaBoardController::SoChipToiDa;
  // The own-stake labels stay shown; every bet event sounds, and makes the user a player only
  // with an amount; a take-back's pots show before its bettor is known; the double's reply sets
  // the pots of the spots it lists; the people count of a leave or stand-up is not kept.
  d.hien_tien_dat = false;
  d.cuoc_moi_su_kien = true;
  d.pot_tra_lai_truoc = true;
  d.pot_gap_doi_theo_cua = true;
  d.luu_so_nguoi_khi_roi = false;
  return d;
}();

}  // namespace

BauCuaBoardController::BauCuaBoardController()
    : BanChoi_XocBat(core::EnumGameId::GBauCua, kDacDiem) {}

// Hiding the board stops the shake and the result sequence and destroys the board.
void BauCuaBoardController::OnDisable() {
  StopRoutine(routineXoc);
  StopRoutine(routineKetQua);
  BanChoi_XocBat::OnDisable();
}

// --- Spots and chips ---

platform::engine::Vec3 BauCuaBoardController::DiemRoiCua(size_t i) {
  return DiemRoiChip(static_cast<int64_t>(kCuaBauCua[i]), world().random());
}

void BauCuaBoardController::TaoDanhSachCua() {
  DanhSachCua.clear();
  for (size_t i = 0; i < Cuas.size(); ++i) {
    OCuaBauCua& cua = Cuas[i];
    if (cua.lblSoGoldPot) cua.lblSoGoldPot->set_text("0");
    if (cua.lblSoGoldCuoc) cua.lblSoGoldCuoc->set_text("0");
    DanhSachCua.emplace_back(kCuaBauCua[i], cua.lblSoGoldPot, cua.lblSoGoldCuoc, cua.btn);
  }
}

void BauCuaBoardController::ResetBatDauCuoc() {
  if (XocBat) XocBat->Stop();
  for (OCuaBauCua& cua : Cuas) {
    if (cua.lblSoGoldPot) cua.lblSoGoldPot->set_text("0");
    if (cua.lblSoGoldCuoc) cua.lblSoGoldCuoc->set_text("0");
    Hien(cua.Hl, false);
    Hien(cua.Lt, false);
  }
  Hien(btnDatLai, false);
  Hien(btnGapDoi, false);
  Hien(Bat, true);
  XoaChipTrenBan();
}

// --- Seats ---

int32_t BauCuaBoardController::TimViTriClient(int32_t server_seat) const {
  std::vector<GheBauCua> seats;
  for (const auto& seat : listPlayer) {
    if (seat) seats.push_back({seat->Uid, seat->ViTriClient});
  }
  return bettables::TimViTriClient(seats, server_seat);
}

core::TrangThaiNguoiChoi BauCuaBoardController::GetSetNone() {
  if (Ngoi()) {
    Hien(btnMoiChoi, true);
    Hien(btnNgoiXuong, false);
    return TrangThaiNguoiChoi::TrongKhong;
  }
  Hien(btnMoiChoi, false);
  Hien(btnNgoiXuong, true);
  return TrangThaiNguoiChoi::DungXem;
}

// --- Joining ---

void BauCuaBoardController::KhoiPhucBan(const platform::messaging::ParameterTable& p) {
  constexpr HanhDong kTag = HanhDong::VaoBan;
  const auto pots = DocMang(p, K::MangGoldDatCua, kTag);
  const auto own = DocMang(p, K::MangGoldNCDatCua, kTag);
  const auto spots = DocMang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const bool have_stakes = p.Has(static_cast<uint8_t>(K::MangGoldDatCua)) &&
                           p.Has(static_cast<uint8_t>(K::MangGoldNCDatCua)) &&
                           p.Has(static_cast<uint8_t>(K::DSCuaNguoiChoiDatCuoc));
  const int32_t people = Doc<int32_t>(p, K::TongSoNguoiChoi, kTag).value_or(0);
  const int32_t seconds = Doc<int32_t>(p, K::ThoiGianDemNguocConLai, kTag).value_or(0);
  const int32_t banker = Doc<int32_t>(p, K::IdNguoiLamCai, kTag).value_or(-1);
  if (XocBat) XocBat->Play("ResetBat");
  SoNguoiTrongBan = people;
  const auto state = Doc<uint8_t>(p, K::TrangThaiBanChoi, kTag);
  // The house (-1) has no seat, though an empty seat carries the id -1.
  Player_TaiXocBau* banker_seat = banker == -1 ? nullptr : Ghe(banker);
  DatNguoiLamCai(banker);
  if (people < 2 || banker != -1) {
    Hien(btnXinLamCai, false);
    if (banker_seat) banker_seat->SetOwner(true);
  } else {
    Hien(btnXinLamCai, true);
  }
  table::BanChoi_TongQuan* hud = HUD();
  if (hud) Hien(hud->btnStart, false);
  KhoiPhucNutNgoi(people);
  HienSoNguoi(people);
  if (donghoDemNgc) donghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
  setDemNguoc(seconds);

  // Own stakes and pots are indexed into the spot list: whole entries only.
  if (!have_stakes) {
    BoQua(kTag, "a join without pots, stakes or their spots: none restored");
  } else {
    if (own.size() > spots.size() || pots.size() > spots.size()) {
      BoQua(kTag, "pots or stakes beyond their spots: only whole entries restored");
    }
    for (size_t i = 0; i < std::min(own.size(), spots.size()); ++i) {
      if (CuaTomCuaCa* record = TimCua(std::span(DanhSachCua), spots[i]);
          record && record->lblTienDat) {
        record->lblTienDat->set_text(core::Tool_Format::Format_TienChu(own[i]));
      }
    }
    for (size_t i = 0; i < std::min(pots.size(), spots.size()); ++i) {
      if (CuaTomCuaCa* record = TimCua(std::span(DanhSachCua), spots[i]);
          record && record->LblPot) {
        record->LblPot->set_text(core::Tool_Format::Format_TienChu(pots[i]));
      }
    }
  }

  if (state == static_cast<uint8_t>(TrangThaiBanBauCua::DatCua) && !LaCai()) {
    ThongBao("moidatcuoc");
    HienNutCuoc(true);
  } else if (state == static_cast<uint8_t>(TrangThaiBanBauCua::ChonNguoiLamCai)) {
    ThongBao("chovanmoi");
    HienNutCuoc(false);
  } else {
    ThongBao("chovanmoi");
    StopDemNguoc();
    HienNutCuoc(false);
  }
  if (Xem()) {
    HienNutCuoc(false);
    Hien(btnXinLamCai, false);
  }
  SetLichSu(DocMang(p, K::MangLichSu, kTag), DocMang(p, K::KetQuaVanTruoc, kTag));
}

// --- Leaving and standing up ---

void BauCuaBoardController::NguoiChoiThoatBanEvent(const table::EventData& e) {
  const auto [uid, n] = DocNguoiRoi(e.parameters, HanhDong::ThoatBanChoi);
  CapNhatSoNguoi(n);
  if (!uid) return;
  if (*uid == UserInfor::getInst().Uid) {
    Hien(btnXinLamCai, false);
    return RoiBanCuaToi();
  }
  if (Player_TaiXocBau* seat = Ghe(*uid)) BoGheRoi(*seat, *uid, GetSetNone());
  HienNutNgoi(n);
}

// The bowl closes again over the user who stands up.
void BauCuaBoardController::KhiToiDungDay() {
  BanChoi_XocBat::KhiToiDungDay();
  if (XocBat) XocBat->Play("ResetBat");
}

}  // namespace games::bettables
