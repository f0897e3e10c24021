// The Xoc Dia table: its life, the spots and their chip piles, the seats, the buttons that need
// no round, and the restored table of a join.
#include "games/bettables/game_xoc_dia.h"

#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "games/bettables/xoc_dia_doc.h"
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
using net::HanhDong;
using K = ThamSoBanChoiXocDia;

namespace {

// The landing areas of the six spots, in the fixed order.
constexpr std::array<table::VungChipCua, 6> kVung{{{-350, -140, 75, 130},
                                                    {140, 350, 75, 130},
                                                    {-360, -250, -75, -30},
                                                    {-165, -45, -75, -30},
                                                    {45, 165, -75, -30},
                                                    {250, 360, -75, -30}}};

}  // namespace

Game_XocDia::Game_XocDia(core::EnumGameId game) : BanChoi_Chung(game) {}

void Game_XocDia::Awake() {
  BanChoi_Chung::Awake();
  // The piles are made before TaoDanhSachCua, which ends by clearing them through LamMoiBanCuoc.
  // The first two spots get the limit SLChipCuaTo and the other four SLChipCuaBe; GioiHanChipCua
  // makes the same split by spot value, so the two must agree.
  for (size_t i = 0; i < ChipCua.size(); ++i) {
    ChipCua[i] = table::ChipCuaDat(i < 2 ? SLChipCuaTo : SLChipCuaBe, kVung[i]);
  }
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  TaoDanhSachCua();
  // Only the number is set here; JoinBoardResponse passes it to ChonChipCuoc, which marks the
  // button.
  ChipDangChon = 1;
  if (XocBat) XocBat->Stop();
  XoaChipTrenBan();
}

// The board is fresh on every entry, so the table says it is here once per entry.
void Game_XocDia::OnEnable() { net::SendData::DaVaoBan(); }

void Game_XocDia::OnDisable() {
  StopAllRoutines();
  // The board destroys itself only when it was switched off itself, as NguoiChoiThoatBanEvent
  // does. If just a parent was switched off, active_self() is still true and the board stays. The
  // destroyed() test avoids asking for a second destruction.
  if (!object().destroyed() && !object().active_self()) world().Destroy(&object());
}

// --- Spots and chips ---

int32_t Game_XocDia::GioiHanChipCua(int64_t spot) const {
  return spot == static_cast<int64_t>(Cua::Chan) || spot == static_cast<int64_t>(Cua::Le)
             ? SLChipCuaTo
             : SLChipCuaBe;
}

// Returns a pointer into the board's own array, or nullptr for a value that is no spot, so callers
// must test it.
table::ChipCuaDat* Game_XocDia::DanhSachChipCua(int64_t spot) {
  const auto i = ViTriCuaXocDia(spot);
  return i ? &ChipCua[*i] : nullptr;
}

int32_t Game_XocDia::LaySoChipCua(int64_t spot) const {
  const auto i = ViTriCuaXocDia(spot);
  return i ? ChipCua[*i].SoChipHienThi() : 0;
}

void Game_XocDia::TaoDanhSachCua() {
  // Emptied first, so that a second call does not append the six records again.
  DanhSachCua.clear();
  for (size_t i = 0; i < Cuas.size(); ++i) {
    OCuaXocDia& cua = Cuas[i];
    if (cua.lblTienDat) cua.lblTienDat->set_text("0");
    if (cua.lblTiLe) cua.lblTiLe->set_text("0");
    // Record i pairs kCuaXocDia[i] with the controls of Cuas[i], so Cuas has to be wired in that
    // same order.
    DanhSachCua.emplace_back(kCuaXocDia[i], cua.lblTienDat, cua.btn, cua.lblTiLe);
  }
  LamMoiBanCuoc();
}

void Game_XocDia::XoaChipTrenBan() {
  for (table::ChipCuaDat& pile : ChipCua) pile.XoaChip();
}

// Takes the table back to its state before any bet: stakes and totals at "0", highlights off,
// action buttons hidden, piles empty. The ratio texts stay as they are, and so do the four chip
// buttons.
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
  // Raw pointers are gathered so that one loop can handle all five; a button that is not wired
  // gives a null and is skipped.
  for (Object* button : {btnBanChan.get(), btnBanLe.get(), btnCanTat.get(), btnDatlai.get(),
                         btnGapDoi.get()}) {
    if (button) button->SetActive(false);
  }
  XoaChipTrenBan();
}

// Chips count from 1 and slots from 0: n = 3 turns on slot 2 and turns the other three off.
// ChipDangChon is not changed here.
void Game_XocDia::ChonChipCuoc(int32_t n) {
  for (int32_t i = 0; i < 4; ++i) {
    if (!btnCuocx[i]) continue;
    if (auto* toggle = btnCuocx[i]->GetComponent<platform::ui::Toggle>()) toggle->Set(i + 1 == n, false);
  }
  PhongToChipChon(n);
}

void Game_XocDia::PhongToChipChon(int32_t n) {
  for (int32_t i = 0; i < 4; ++i) {
    if (btnCuocx[i]) btnCuocx[i]->set_local_scale(i + 1 == n ? Vec3{1, 1, 1} : Vec3{0.8f, 0.8f, 0.8f});
  }
}

void Game_XocDia::setDemNguoc(int32_t seconds) {
  if (!donghoDemNgc) return;
  // Zero or less stops the clock. Callers read a missing time as 0, so a message without one also
  // ends a countdown that is still running.
  if (seconds <= 0) {
    donghoDemNgc->DungDongHo();
    return;
  }
  donghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
}

void Game_XocDia::StopDemNguoc() {
  if (donghoDemNgc) donghoDemNgc->DungDongHo();
}

void Game_XocDia::ThongBaoNhanh(const std::string& text, float seconds) {
  if (text.empty()) return;
  core::Tool::ShowToast(text, seconds);
}

void Game_XocDia::HienTongCua(size_t i, int64_t total) {
  // An index past the last spot is ignored, as is a spot without a label.
  if (i < Cuas.size() && Cuas[i].lblSoGold) {
    Cuas[i].lblSoGold->set_text(core::Tool_Format::Format_TienChu(total));
  }
}

void Game_XocDia::BatCua(bool on) {
  for (OCuaXocDia& cua : Cuas) {
    if (!cua.btn) continue;
    // Only the collider is switched, so a closed spot stays visible but no longer takes taps.
    if (auto* collider = cua.btn->GetComponent<platform::ui::BoxCollider>()) collider->set_enabled(on);
  }
}

// Chip buttons, repeat, double and the spots go on or off together, so no bet control is left
// behind when a phase closes.
void Game_XocDia::HienNutCuoc(bool on) {
  for (auto& chip : btnCuocx) Hien(chip, on);
  Hien(btnDatlai, on);
  Hien(btnGapDoi, on);
  BatCua(on);
}

void Game_XocDia::DatAlphaCuaVi() {
  // Half transparent while the house (-1) is the banker and opaque otherwise. The alpha does not
  // follow IdNguoiLamCai by itself, so this has to be called after each change of it.
  if (LaKen() && panelCuaVi) panelCuaVi->SetAlpha(IdNguoiLamCai == -1 ? 0.5f : 1.f);
}

bool Game_XocDia::Ngoi() const {
  // Waiting and playing both count as seated. This is not the opposite of Xem(): in a state such
  // as MoiChoi both return false.
  const auto s = UserInfor::getInst().trangThaiNguoiChoi;
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}

bool Game_XocDia::Xem() const {
  return UserInfor::getInst().trangThaiNguoiChoi == TrangThaiNguoiChoi::DungXem;
}

// --- Seats ---

Player_TaiXocBau* Game_XocDia::TimNguoiChoiTheoViTri(int32_t index) const {
  for (const auto& seat : listPlayer) {
    // Compares the seat's client index and not its place in the list. The first match decides: if
    // it is a seat of another type, the result is nullptr and the search does not go on.
    if (seat && seat->ViTriClient == index) return dynamic_cast<Player_TaiXocBau*>(seat.get());
  }
  return nullptr;
}

// Returns the client index of the first empty seat in list order: with ids 5, 9, -1 that is the
// third seat's, if kSoGhe is above 2. Null entries are not counted. Once kSoGhe occupied seats are
// passed the answer is 8, and a shorter list without an empty seat gives back the argument.
int32_t Game_XocDia::TimViTriClient(int32_t server_seat) const {
  int32_t occupied = 0;
  for (const auto& seat : listPlayer) {
    if (!seat) continue;
    if (seat->Uid == -1) return occupied >= kSoGhe ? 8 : seat->ViTriClient;
    ++occupied;
    if (occupied >= kSoGhe) return 8;
  }
  return server_seat;
}

void Game_XocDia::setPlayerData(int32_t server_seat, int32_t uid, const std::string& name,
                                int64_t gold, int64_t bet, TrangThaiNguoiChoi state,
                                const std::string& avatar, int32_t item) {
  if (listPlayer.empty()) return;
  const int32_t index = TimViTriClient(server_seat);
  // A full list answers with the server's own index, which need not be a place on this table.
  if (index < 0 || static_cast<size_t>(index) >= listPlayer.size()) {
    return xoc_dia::BoQua(HanhDong::VaoBan, "a joining player's seat outside the table: not shown");
  }
  // The client index serves as a list index here, which relies on listPlayer standing in client
  // index order.
  auto* seat = dynamic_cast<Player_TaiXocBau*>(listPlayer[static_cast<size_t>(index)].get());
  if (seat) seat->ThietLapDuLieu(uid, name, gold, bet, state, avatar, item);
}

std::vector<int32_t> Game_XocDia::TimViTriNgoiTrongBan() const {
  std::vector<int32_t> ids;
  for (const auto& seat : listPlayer) {
    if (seat && seat->Uid != -1) ids.push_back(seat->Uid);
  }
  return ids;
}

// Chooses the state for a seat that has just become free. A user who is not seated gets DungXem.
// For a seated user the seat becomes MoiChoi, unless another empty seat already shows its
// goMoiChoi; then it becomes TrongKhong, so the invitation is not shown twice.
core::TrangThaiNguoiChoi Game_XocDia::GetSetNone() const {
  if (!Ngoi()) return TrangThaiNguoiChoi::DungXem;
  for (const auto& seat : listPlayer) {
    if (seat && seat->Uid == -1 && seat->goMoiChoi && seat->goMoiChoi->active_self()) {
      return TrangThaiNguoiChoi::TrongKhong;
    }
  }
  return TrangThaiNguoiChoi::MoiChoi;
}

platform::engine::Vec3 Game_XocDia::DiemNguoi(int32_t uid, Vec3 fallback) const {
  // A player without a seat on the table gets the fallback point, so callers always have a
  // position to use.
  if (Player_TaiXocBau* seat = Ghe(uid)) return seat->object().local_position();
  return fallback;
}

// The flags choose the parts to refresh: rule1 the counter, rule2 the button for becoming banker,
// rule3 the sit and invite buttons. Event handlers call it twice, leaving rule3 until the seat and
// the user's state have been updated.
void Game_XocDia::CapNhatSoNguoi(int32_t n, bool rule1, bool rule2, bool rule3) {
  if (rule1 && lblTongSoNguoiChoi) {
    // The text counts the people beyond the first nine: 12 shows "3", while 9 or fewer show "0".
    lblTongSoNguoiChoi->set_text(n >= 10 ? std::to_string(n - 9) : "0");
  }
  // Needs at least two people, no player as banker (-1 and 0 both pass) and a user who is not
  // watching.
  if (rule2) Hien(btnDKLamCai, n >= 2 && IdNguoiLamCai < 1 && !Xem());
  if (rule3) {
    // From 30 people on neither button is shown. Below that exactly one is meant for the user:
    // sitting down when not seated, inviting when seated.
    if (n >= 30) {
      Hien(btnNgoiXuong, false);
      Hien(btnMoiChoi, false);
    } else {
      Hien(btnNgoiXuong, !Ngoi());
      Hien(btnMoiChoi, Ngoi());
    }
  }
}

// --- Buttons without a round ---

void Game_XocDia::ClickDKLamCai() {
  net::SendData::DangKyLamCaiXocDia();
  // Hidden right after sending, so a second tap cannot repeat the request; CapNhatSoNguoi with
  // rule2 may show it again.
  Hien(btnDKLamCai, false);
}

void Game_XocDia::ClicKNgoiXuong() { net::SendData::ChonViTriNgoi(0, 0); }

void Game_XocDia::CliCkMoiChoi() {
  if (table::ISanh* lobby = table::Sanh()) lobby->HienAnMoiChoi(true);
}

void Game_XocDia::ClickXemDsNcTrongBan() { net::SendData::LayDsNcTrongBan(TimViTriNgoiTrongBan()); }

// --- Joining ---

void Game_XocDia::JoinBoardResponse(const table::OperationResponse& r) {
  // The gate opens on every path, whatever the reply holds.
  struct MoCong {
    ~MoCong() { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false; }
  } mo_cong;
  constexpr HanhDong kTag = HanhDong::VaoBan;
  const auto& p = r.parameters;
  BanChoi_Chung::JoinBoardResponse(r);
  ChonChipCuoc(ChipDangChon);
  // A reply without a banker counts as the house, -1. The value is stored before DatAlphaCuaVi and
  // the tests below, which depend on it.
  IdNguoiLamCai = xoc_dia::Doc<int32_t>(p, K::IdNguoiLamCai, kTag).value_or(-1);
  TongSoNguoiChoi = xoc_dia::Doc<int32_t>(p, K::TongSoNguoiChoi, kTag).value_or(0);
  DatAlphaCuaVi();
  const bool xem = Xem();
  if (IdNguoiLamCai == -1 && TongSoNguoiChoi >= 2 && !xem) {
    Hien(btnDKLamCai, true);
  } else {
    Hien(btnDKLamCai, false);
    if (IdNguoiLamCai != -1) {
      if (auto* seat = Ghe(IdNguoiLamCai)) seat->SetOwner(true);
      // The buyer is looked up only when a player is the banker, and his seat gets the same owner
      // mark as the banker's.
      const int32_t buyer = xoc_dia::Doc<int32_t>(p, K::IDNguoiMuaCua, kTag).value_or(-1);
      if (buyer != -1) {
        if (auto* seat = Ghe(buyer)) seat->SetOwner(true);
      }
    }
  }
  table::BanChoi_TongQuan* hud = HUD();
  if (hud) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  CapNhatSoNguoi(TongSoNguoiChoi, false, false, true);
  if (Ngoi()) DatTrangThaiGheTrong(TrangThaiNguoiChoi::TrongKhong);
  xoc_dia::AnLoading();

  // Totals: a short array leaves the missing spots at "0".
  const auto totals = xoc_dia::Mang(p, K::MangGoldDatCua, kTag);
  for (size_t i = 0; i < Cuas.size(); ++i) HienTongCua(i, i < totals.size() ? totals[i] : 0);
  // Ratios, paired with their spots as far as both arrays go.
  const auto spots = xoc_dia::Mang(p, K::DanhSachTenCua, kTag);
  const auto ratios = xoc_dia::Doc<std::vector<float>>(p, K::TiLeAn, kTag).value_or(std::vector<float>{});
  for (size_t j = 0; j < std::min(spots.size(), ratios.size()); ++j) {
    // A spot value that matches no record is skipped, and the remaining pairs are still applied.
    if (EnumCuaXocDia* record = TimCua(std::span(DanhSachCua), spots[j])) {
      if (record->lblTiLe) record->lblTiLe->set_text(TextTiLe(ratios[j]));
    }
  }
  CapNhatSoNguoi(TongSoNguoiChoi, true, false, false);
  // Starts the clock with the time left. The last branch of the phase test below stops it again,
  // so this must come first.
  setDemNguoc(xoc_dia::Doc<int32_t>(p, K::ThoiGianDemNguocConLai, kTag).value_or(0));
  // Own stakes: texts only; a label shows with the user's next stake on its spot.
  const auto own_spots = xoc_dia::Mang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const auto own = xoc_dia::Mang(p, K::MangGoldNCDatCua, kTag);
  for (size_t j = 0; j < std::min(own_spots.size(), own.size()); ++j) {
    if (EnumCuaXocDia* record = TimCua(std::span(DanhSachCua), own_spots[j])) {
      if (record->LblTheHien) record->LblTheHien->set_text(core::Tool_Format::Format_TienChu(own[j]));
    }
  }
  // Without a stake in the reply the four chip amounts are worked out from Bet.
  tiencuoc = TienCuocTheoBet(xoc_dia::Doc<int64_t>(p, K::TienCuocBan, kTag).value_or(Bet));
  for (size_t i = 0; i < 4; ++i) {
    if (lblTiencuoc[i]) lblTiencuoc[i]->set_text(core::Tool_Format::Format_TienChu(tiencuoc[i]));
  }
  if (XocBat) XocBat->Play("ResetBat");

  // The first test keeps a user id of -1 from being taken for the house.
  const bool banker = IdNguoiLamCai != -1 && IdNguoiLamCai == UserInfor::getInst().Uid;
  const auto state = xoc_dia::Doc<uint8_t>(p, K::TrangThaiBanChoi, kTag);
  // A missing phase equals neither value and ends in the last branch, with the bets closed. The
  // banker ends there during DatCua as well.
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
  // Comes after the phase test, because its first branch turns the bet buttons on for a watcher
  // too.
  if (xem || banker) {
    HienNutCuoc(false);
    Hien(btnDKLamCai, false);
  }
  LichSu.TaoLichSuVanChoi(xoc_dia::Mang(p, K::LichSuBanChoi, kTag));
}

void Game_XocDia::Event_OtherPlayerJoin(const table::EventData& e) {
  using V = ThamSoEventVaoBan;
  constexpr HanhDong kTag = HanhDong::VaoBan;
  const auto& p = e.parameters;
  const auto uid = xoc_dia::Doc<int32_t>(p, V::ID, kTag);
  const int32_t n = xoc_dia::Doc<int32_t>(p, V::SoNguoiDangChoiTrongBan, kTag).value_or(TongSoNguoiChoi);
  CapNhatSoNguoi(n, true, true, true);
  // Without an id no seat can be filled, but the count above has been refreshed already.
  if (!uid) return;
  ListUid.push_back(*uid);
  // A missing state is read as 1, and larger numbers are cut to 5 before the cast: 9 becomes 5.
  const auto state = xoc_dia::Doc<uint8_t>(p, V::TrangThai, kTag).value_or(1);
  // A missing seat number becomes -1. That matters only when TimViTriClient finds no empty seat
  // and hands it back; setPlayerData then skips the player.
  setPlayerData(xoc_dia::Doc<int32_t>(p, V::ViTri, kTag).value_or(-1), *uid,
                xoc_dia::Doc<std::string>(p, V::Ten, kTag).value_or(""),
                xoc_dia::Doc<int64_t>(p, V::Gold, kTag).value_or(0), Bet,
                static_cast<TrangThaiNguoiChoi>(std::min<uint8_t>(state, 5)),
                xoc_dia::Doc<std::string>(p, V::UrlAvarta, kTag).value_or(""),
                xoc_dia::Doc<int32_t>(p, V::QuaTang, kTag).value_or(-1));
}

void Game_XocDia::NguoiChoiThoatBanEvent(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::ThoatBanChoi;
  const auto& p = e.parameters;
  const auto uid = xoc_dia::Doc<int32_t>(p, 1, kTag);
  const int32_t n = xoc_dia::Doc<int32_t>(p, 2, kTag).value_or(TongSoNguoiChoi);
  TongSoNguoiChoi = n;
  CapNhatSoNguoi(n, true, true, false);
  if (!uid) return;
  // When the user himself leaves, the lobby is told first and the board is switched off last,
  // since OnDisable then destroys it. The return keeps the seat code below from running on a board
  // that is going away.
  if (*uid == UserInfor::getInst().Uid) {
    core::LopLuuTruChung::getInst().ThoatBan = true;
    if (table::ISanh* lobby = table::Sanh()) lobby->RoiBanChoi();
    object().SetActive(false);
    return;
  }
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    seat->HienWinLight(false);
    Hien(seat->RemainCardsArea, false);
    // GetSetNone() is worked out while this seat still holds the leaver's id, so the seat does not
    // count itself among the empty ones.
    seat->ThietLapTrangThaiNC(GetSetNone());
    if (auto it = std::find(ListUid.begin(), ListUid.end(), *uid); it != ListUid.end()) ListUid.erase(it);
  }
  CapNhatSoNguoi(n, false, false, true);
}

void Game_XocDia::NguoiChoiDungDay(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DungLen;
  const auto& p = e.parameters;
  const auto uid = xoc_dia::Doc<int32_t>(p, 1, kTag);
  const int32_t n = xoc_dia::Doc<int32_t>(p, 2, kTag).value_or(TongSoNguoiChoi);
  TongSoNguoiChoi = n;
  CapNhatSoNguoi(n, true, true, false);
  // A missing id and a player without a seat both give nullptr; then only the counters and buttons
  // are refreshed.
  Player_TaiXocBau* seat = uid ? Ghe(*uid) : nullptr;
  if (seat) {
    seat->HienWinLight(false);
    seat->KetThucLuot();
    seat->ThietLapTrangThaiNC(GetSetNone());
    if (auto it = std::find(ListUid.begin(), ListUid.end(), *uid); it != ListUid.end()) ListUid.erase(it);
    if (*uid == UserInfor::getInst().Uid) {
      Hien(btnDKLamCai, false);
      seat->object().set_local_position({-250, -260, 0});
      ThongBao("bandahettienchoi");
      // Set before the closing CapNhatSoNguoi, whose rule3 asks Ngoi(): the user now counts as not
      // seated. With 20 people btnNgoiXuong stays visible, with 30 that call hides it again.
      UserInfor::getInst().trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
      UserInfor::getInst().DaTungNgoi = true;
      Hien(btnNgoiXuong, true);
      Hien(btnMoiChoi, false);
      HienNutCuoc(false);
      // If btnHuyDKThoat is showing at this moment, btnThoatNgay takes its place; otherwise both
      // stay as they are.
      if (table::BanChoi_TongQuan* hud = HUD(); hud && hud->btnHuyDKThoat &&
                                                hud->btnHuyDKThoat->active_self()) {
        Hien(hud->btnHuyDKThoat, false);
        Hien(hud->btnThoatNgay, true);
      }
    }
  }
  CapNhatSoNguoi(n, false, false, true);
}

void Game_XocDia::ToiTrang(const table::EventData& e) {
  StopDemNguoc();
  LamMoiBanCuoc();
  ThongBao("ngchoithoatresetban");
  if (XocBat) XocBat->Play("ResetBat");
  const auto banker = xoc_dia::Doc<int32_t>(e.parameters, 1, HanhDong::EarlyWin);
  // The table is already cleared at this point; a message without a banker id leaves the current
  // banker in place.
  if (!banker) return;
  IdNguoiLamCai = *banker;
  DatAlphaCuaVi();
  if (*banker == -1) {
    if (auto* mine = GetMinePlayer()) mine->SetOwner(false);
  } else if (auto* seat = Ghe(*banker)) {
    seat->SetOwner(false);
  }
}

}  // namespace games::bettables
