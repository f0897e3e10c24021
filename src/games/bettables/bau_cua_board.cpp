// The Bau Cua table: its life, the spots and their chip pools, the seats, the buttons that need
// no round, the restored table of a join, leaves, stand-ups and the table reset.
#include "games/bettables/bau_cua_board.h"
#include "games/bettables/chip_buttons_layout.h"

#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/tool_effect.h"
#include "games/bettables/enum_cua.h"
#include "games/bettables/tra_chip.h"
#include "games/bettables/xoc_dia_doc.h"
#include "net/send_data.h"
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
using net::HanhDong;
using K = net::ThamSoBanChoiBauCua;
namespace doc = xoc_dia;

// The base wakes first, then the pools get their limit, and only then are the spot records built
// and the chips cleared, as both work on what stands before them.
void BauCuaBoardController::Awake() {
  BanChoi_Chung::Awake();
  ChipDangChon = 1;
  for (table::ChipCuaDat& pool : ChipCua) pool = table::ChipCuaDat(SoChipToiDa, {});
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  TaoDanhSachCua();
  XoaChipTrenBan();
}

// The board is made fresh on every entry, so the table says it is here once per entry.
void BauCuaBoardController::OnEnable() { net::SendData::DaVaoBan(); }

// Hiding the board stops the shake and the result sequence and destroys the board.
void BauCuaBoardController::OnDisable() {
  StopRoutine(routineXoc);
  StopRoutine(routineKetQua);
  StopAllRoutines();
  // active_self() is false only when this object itself was switched off, as
  // NguoiChoiThoatBanEvent does. Hiding a parent leaves it true and the board survives. The
  // destroyed() test keeps a disable caused by destruction from destroying the board twice.
  if (!object().destroyed() && !object().active_self()) world().Destroy(&object());
}

// --- Spots and chips ---

table::ChipCuaDat* BauCuaBoardController::DanhSachChipCua(int64_t spot) {
  // Takes a spot value, not an index. A value that has no pool gives null, which callers must
  // check.
  const auto i = ViTriCuaBauCua(spot);
  return i ? &ChipCua[*i] : nullptr;
}

// XapDoi and values beyond the table count as a full spot, as the collection expects.
int32_t BauCuaBoardController::LaySoChipCua(int64_t spot) const {
  const auto i = ViTriCuaBauCua(spot);
  return i ? ChipCua[*i].SoChipHienThi() : SoChipToiDa;
}

// Reads the pool's DemChip, while LaySoChipCua asks for the chips shown. An unknown spot again
// counts as full, so a caller comparing with the limit places nothing there.
int32_t BauCuaBoardController::SoLuotCuocTheoCua(int64_t spot) const {
  const auto i = ViTriCuaBauCua(spot);
  return i ? ChipCua[*i].DemChip : SoChipToiDa;
}

// Here i is an index in kCuaBauCua order, not a spot value. Null comes back when the index is
// outside the pools or the pool hands out no chip, and in both cases nothing moves.
platform::engine::Object* BauCuaBoardController::DatChip(size_t i, std::string_view sprite,
                                                         Vec3 start, std::string_view name) {
  if (i >= ChipCua.size()) return nullptr;
  table::ChipCuaDat& pool = ChipCua[i];
  Object* chip = pool.LayChip(ListChipCuoc.get(), name);
  if (!chip) return nullptr;
  chip->set_local_scale({kCoChip, kCoChip, kCoChip});
  if (auto* face = chip->GetComponent<Sprite>()) {
    face->set_sprite_name(std::string(sprite));
    // The depth is taken before it is raised below, so each chip is drawn over those placed
    // earlier on the same spot.
    face->set_depth(pool.DoSauChip);
  }
  ++pool.DoSauChip;
  // The index is turned back into its spot value to find the landing point. The world's random
  // source is passed in, so chips on one spot need not land on the same point.
  const Vec3 to = DiemRoiChip(static_cast<int64_t>(kCuaBauCua[i]), world().random());
  core::Tool_Effect::Move_Ob(*chip, start, to, 0.3f, nullptr);
  return chip;
}

// Passes the pool on after DamBaoSoChip has worked on it for n chips. A value without a pool gives
// null and nothing is made.
table::ChipCuaDat* BauCuaBoardController::LayChipCua(int32_t n, int64_t spot) {
  // Every pool's limit is SoChipToiDa (set in Awake), so the growth stops there.
  table::ChipCuaDat* pool = DanhSachChipCua(spot);
  if (pool) DamBaoSoChip(*pool, n, ListChipCuoc.get(), kCoChip);
  return pool;
}

// Pairs Cuas[i] with kCuaBauCua[i], so the widgets must be wired in that same order or stakes
// would show on the wrong spot. The records hold the spot value, which lets the join find labels
// through TimCua. Clearing first keeps a second call from doubling them.
void BauCuaBoardController::TaoDanhSachCua() {
  DanhSachCua.clear();
  for (size_t i = 0; i < Cuas.size(); ++i) {
    OCuaBauCua& cua = Cuas[i];
    if (cua.lblSoGoldPot) cua.lblSoGoldPot->set_text("0");
    if (cua.lblSoGoldCuoc) cua.lblSoGoldCuoc->set_text("0");
    DanhSachCua.emplace_back(kCuaBauCua[i], cua.lblSoGoldPot, cua.lblSoGoldCuoc, cua.btn);
  }
}

void BauCuaBoardController::XoaChipTrenBan() {
  for (table::ChipCuaDat& pool : ChipCua) pool.XoaChip();
}

// Brings the table back to its state before betting: the clip is stopped first, then amounts,
// highlights and win marks are cleared, the cover is put back and the chips are taken away. The
// four chip choices and the spots' colliders are left as they are; HienNutCuoc handles those.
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

void BauCuaBoardController::ChonChipCuoc(int32_t n) { ChonChipTrongHang(btnCuocx, n); }

void BauCuaBoardController::PhongToChipChon(int32_t n) { PhongToChipTrongHang(btnCuocx, n); }

// Zero or a negative time stops the clock instead of starting it, so a missing time read as 0
// needs no special case in the caller.
void BauCuaBoardController::setDemNguoc(int32_t seconds) {
  if (!donghoDemNgc) return;
  if (seconds <= 0) return donghoDemNgc->DungDongHo();
  donghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
}

void BauCuaBoardController::StopDemNguoc() {
  if (donghoDemNgc) donghoDemNgc->DungDongHo();
}

void BauCuaBoardController::ThongBaoNhanh(const std::string& text, float seconds) {
  if (text.empty()) return;
  core::Tool::ShowToast(text, seconds);
}

void BauCuaBoardController::HienPot(size_t i, int64_t total) {
  if (i < Cuas.size() && Cuas[i].lblSoGoldPot) {
    Cuas[i].lblSoGoldPot->set_text(core::Tool_Format::Format_TienChu(total));
  }
}

// Only the colliders are switched. The spots stay visible with their amounts but take no presses.
void BauCuaBoardController::BatCua(bool on) {
  for (OCuaBauCua& cua : Cuas) {
    if (!cua.btn) continue;
    if (auto* collider = cua.btn->GetComponent<platform::ui::BoxCollider>())
      collider->set_enabled(on);
  }
}

// The single switch for betting: chip choices, repeat, double and the spots change together, so no
// control stays usable while the others are closed.
void BauCuaBoardController::HienNutCuoc(bool on) {
  for (auto& chip : btnCuocx) Hien(chip, on);
  Hien(btnDatLai, on);
  Hien(btnGapDoi, on);
  BatCua(on);
}

// Waiting and playing both count as seated. This is not the opposite of Xem(), because the state
// has further values for which both are false.
bool BauCuaBoardController::Ngoi() const {
  const auto s = UserInfor::getInst().trangThaiNguoiChoi;
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}

bool BauCuaBoardController::Xem() const {
  return UserInfor::getInst().trangThaiNguoiChoi == TrangThaiNguoiChoi::DungXem;
}

// -1 stands for the house, so it is ruled out before the comparison. Otherwise a user id still at
// -1 would pass for the banker.
bool BauCuaBoardController::LaCai() const {
  return IdNguoiLamCai != -1 && IdNguoiLamCai == UserInfor::getInst().Uid;
}

// --- Seats ---

Player_TaiXocBau* BauCuaBoardController::TimNguoiChoiTheoViTri(int32_t index) const {
  // Matches the seat's own client index rather than its place in the list, unlike setPlayerData.
  // Null means no such seat or a seat of another type.
  for (const auto& seat : listPlayer) {
    if (seat && seat->ViTriClient == index) return dynamic_cast<Player_TaiXocBau*>(seat.get());
  }
  return nullptr;
}

int32_t BauCuaBoardController::TimViTriClient(int32_t server_seat) const {
  std::vector<GheBauCua> seats;
  for (const auto& seat : listPlayer) {
    if (seat) seats.push_back({seat->Uid, seat->ViTriClient});
  }
  // The namespace is needed: the plain name would find this method, not the free function that
  // works on the collected pairs.
  return bettables::TimViTriClient(seats, server_seat);
}

void BauCuaBoardController::setPlayerData(int32_t server_seat, int32_t uid, const std::string& name,
                                          int64_t gold, int64_t bet, TrangThaiNguoiChoi state,
                                          const std::string& avatar, int32_t item) {
  if (listPlayer.empty()) return;
  // The result is a client index; the seat is the one at that place of the list, which a smaller
  // table (or the server's own index when no seat is free) may not have.
  const int32_t index = TimViTriClient(server_seat);
  if (index < 0 || static_cast<size_t>(index) >= listPlayer.size()) {
    return doc::BoQua(HanhDong::VaoBan, "a joining player's seat outside the table: not shown");
  }
  auto* seat = dynamic_cast<Player_TaiXocBau*>(listPlayer[static_cast<size_t>(index)].get());
  if (seat) seat->ThietLapDuLieu(uid, name, gold, bet, state, avatar, item);
}

// Returns user ids, not seat positions. Empty seats carry -1 and are left out, so the list request
// names only people who sit.
std::vector<int32_t> BauCuaBoardController::TimViTriNgoiTrongBan() const {
  std::vector<int32_t> ids;
  for (const auto& seat : listPlayer) {
    if (seat && seat->Uid != -1) ids.push_back(seat->Uid);
  }
  return ids;
}

// Besides returning the state for a seat that has just been emptied, this switches the invite and
// sit buttons. It ignores the limit on people, so the leave and stand-up handlers call HienNutNgoi
// afterwards.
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

// The position is local to the seat's parent. Someone without a seat, such as a watcher, gets the
// caller's fallback point.
platform::engine::Vec3 BauCuaBoardController::DiemNguoi(int32_t uid, Vec3 fallback) const {
  if (Player_TaiXocBau* seat = Ghe(uid)) return seat->object().local_position();
  return fallback;
}

void BauCuaBoardController::CapNhatSoNguoi(int32_t n) {
  // Shows only the people beyond the nine seats: 9 gives "0", 10 gives "1" and 25 gives "16".
  if (lblTongSoNguoiChoi) lblTongSoNguoiChoi->set_text(n >= 10 ? std::to_string(n - 9) : "0");
}

void BauCuaBoardController::HienNutLamCai(int32_t n) {
  // Asking to be banker needs at least two people, no player as banker (an id below 1) and a user
  // who is not just watching.
  Hien(btnXinLamCai, n > 1 && IdNguoiLamCai < 1 && !Xem());
}

void BauCuaBoardController::HienNutNgoi(int32_t n) {
  // From 30 people on neither button is offered. At 29 or fewer exactly one shows: invite for a
  // seated user, sit for anyone else.
  if (n > 29) {
    Hien(btnNgoiXuong, false);
    Hien(btnMoiChoi, false);
    return;
  }
  Hien(btnNgoiXuong, !Ngoi());
  Hien(btnMoiChoi, Ngoi());
}

// --- Buttons without a round ---

void BauCuaBoardController::ClickDKLamCai() {
  net::SendData::DangKyLamCaiXocDia();
  // Hidden at once so that a second press cannot repeat the request. A later join, leave or
  // stand-up event decides again through HienNutLamCai.
  Hien(btnXinLamCai, false);
}

void BauCuaBoardController::ClicKNgoiXuong() { net::SendData::ChonViTriNgoi(0, 0); }

void BauCuaBoardController::CliCkMoiChoi() {
  if (table::ISanh* lobby = table::Sanh()) lobby->HienAnMoiChoi(true);
}

void BauCuaBoardController::ClickXemDsNcTrongBan() {
  net::SendData::LayDsNcTrongBan(TimViTriNgoiTrongBan());
}

// --- Joining ---

void BauCuaBoardController::JoinBoardResponse(const table::OperationResponse& r) {
  // The gate opens on every path, whatever the reply holds.
  struct MoCong {
    // The destructor runs when the method ends, so the flag stays set while the table is being
    // restored and also clears on an early return.
    ~MoCong() { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false; }
  } mo_cong;
  constexpr HanhDong kTag = HanhDong::VaoBan;
  const auto& p = r.parameters;
  BanChoi_Chung::JoinBoardResponse(r);
  const auto pots = doc::Mang(p, K::MangGoldDatCua, kTag);
  const auto own = doc::Mang(p, K::MangGoldNCDatCua, kTag);
  const auto spots = doc::Mang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  // Presence is tested apart from the arrays' contents: a reply with empty arrays is a table
  // without stakes and passes quietly, while a missing key is reported below.
  const bool have_stakes = p.Has(static_cast<uint8_t>(K::MangGoldDatCua)) &&
                           p.Has(static_cast<uint8_t>(K::MangGoldNCDatCua)) &&
                           p.Has(static_cast<uint8_t>(K::DSCuaNguoiChoiDatCuoc));
  const int32_t people = doc::Doc<int32_t>(p, K::TongSoNguoiChoi, kTag).value_or(0);
  const int32_t seconds = doc::Doc<int32_t>(p, K::ThoiGianDemNguocConLai, kTag).value_or(0);
  // A reply without a banker counts as the house. The id is stored before the betting state is
  // handled, because LaCai() reads it there.
  const int32_t banker = doc::Doc<int32_t>(p, K::IdNguoiLamCai, kTag).value_or(-1);
  if (XocBat) XocBat->Play("ResetBat");
  SoNguoiTrongBan = people;
  const auto state = doc::Doc<uint8_t>(p, K::TrangThaiBanChoi, kTag);
  // The house (-1) has no seat, though an empty seat carries the id -1.
  Player_TaiXocBau* banker_seat = banker == -1 ? nullptr : Ghe(banker);
  IdNguoiLamCai = banker;
  ChonChipCuoc(ChipDangChon);
  // The owner mark is set whenever the banker has a seat here. The request button needs two people
  // and the house as banker, and is hidden again further down for a watcher.
  if (people < 2 || banker != -1) {
    Hien(btnXinLamCai, false);
    if (banker_seat) banker_seat->SetOwner(true);
  } else {
    Hien(btnXinLamCai, true);
  }
  table::BanChoi_TongQuan* hud = HUD();
  if (hud) Hien(hud->btnStart, false);
  if (Ngoi()) {
    DatTrangThaiGheTrong(TrangThaiNguoiChoi::TrongKhong);
    Hien(btnNgoiXuong, false);
    Hien(btnMoiChoi, true);
  } else {
    Hien(btnNgoiXuong, true);
    Hien(btnMoiChoi, false);
  }
  // Comes after the choice above and overrides it: the same limit of 30 people as in HienNutNgoi.
  if (people > 29) {
    Hien(btnNgoiXuong, false);
    Hien(btnMoiChoi, false);
  }
  CapNhatSoNguoi(people);
  if (donghoDemNgc) donghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
  setDemNguoc(seconds);
  doc::AnLoading();

  // Own stakes and pots are indexed into the spot list: whole entries only.
  if (!have_stakes) {
    doc::BoQua(kTag, "a join without pots, stakes or their spots: none restored");
  } else {
    if (own.size() > spots.size() || pots.size() > spots.size()) {
      doc::BoQua(kTag, "pots or stakes beyond their spots: only whole entries restored");
    }
    // spots[i] is a spot value, so the label is looked up rather than indexed, and a value without
    // a record is passed over. With three stakes and two spots the smaller size gives two rounds,
    // and the third stake is dropped.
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
  // The four chip values follow from the table's stake. Without one in the reply, the Bet already
  // held is used.
  tiencuoc = TienCuocTheoBet(doc::Doc<int64_t>(p, K::TienCuocBan, kTag).value_or(Bet));
  for (size_t i = 0; i < 4; ++i) {
    if (lblTiencuoc[i]) lblTiencuoc[i]->set_text(core::Tool_Format::Format_TienChu(tiencuoc[i]));
  }

  // A missing state equals neither value and falls to the last branch. The banker does too, even
  // while bets are open, and so gets no betting controls.
  if (state == static_cast<uint8_t>(TrangThaiBanBauCua::DatCua) && !LaCai()) {
    ThongBao("moidatcuoc");
    HienNutCuoc(true);
  } else if (state == static_cast<uint8_t>(TrangThaiBanBauCua::ChonNguoiLamCai)) {
    // The countdown keeps running here, whereas the last branch stops it.
    ThongBao("chovanmoi");
    HienNutCuoc(false);
  } else {
    ThongBao("chovanmoi");
    StopDemNguoc();
    HienNutCuoc(false);
  }
  // Must follow the state branches, since an open betting phase has just shown the controls to a
  // watcher as well.
  if (Xem()) {
    HienNutCuoc(false);
    Hien(btnXinLamCai, false);
  }
  SetLichSu(doc::Mang(p, K::MangLichSu, kTag), doc::Mang(p, K::KetQuaVanTruoc, kTag));
}

void BauCuaBoardController::Event_OtherPlayerJoin(const table::EventData& e) {
  using V = ThamSoEventVaoBan;
  constexpr HanhDong kTag = HanhDong::VaoBan;
  const auto& p = e.parameters;
  // When the event carries no count, the stored SoNguoiTrongBan stands in, so the label and
  // buttons still get a usable number.
  const int32_t n = doc::Doc<int32_t>(p, K::TongSoNguoiChoi, kTag).value_or(SoNguoiTrongBan);
  CapNhatSoNguoi(n);
  HienNutLamCai(n);
  if (const auto uid = doc::Doc<int32_t>(p, V::ID, kTag)) {
    ListUid.push_back(*uid);
    // A missing state is taken as 1. The byte is capped at 5 before the cast, so 200 becomes 5.
    const auto state = doc::Doc<uint8_t>(p, V::TrangThai, kTag).value_or(1);
    setPlayerData(doc::Doc<int32_t>(p, V::ViTri, kTag).value_or(-1), *uid,
                  doc::Doc<std::string>(p, V::Ten, kTag).value_or(""),
                  doc::Doc<int64_t>(p, V::Gold, kTag).value_or(0), Bet,
                  static_cast<TrangThaiNguoiChoi>(std::min<uint8_t>(state, 5)),
                  doc::Doc<std::string>(p, V::UrlAvarta, kTag).value_or(""),
                  doc::Doc<int32_t>(p, V::QuaTang, kTag).value_or(-1));
  }
  HienNutNgoi(n);
}

void BauCuaBoardController::NguoiChoiThoatBanEvent(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::ThoatBanChoi;
  const auto& p = e.parameters;
  const auto uid = doc::Doc<int32_t>(p, 1, kTag);
  const int32_t n = doc::Doc<int32_t>(p, 2, kTag).value_or(SoNguoiTrongBan);
  CapNhatSoNguoi(n);
  HienNutLamCai(n);
  // Without an id the head count and the banker button are already refreshed, but no seat is
  // touched.
  if (!uid) return;
  if (*uid == UserInfor::getInst().Uid) {
    Hien(btnXinLamCai, false);
    core::LopLuuTruChung::getInst().ThoatBan = true;
    if (table::ISanh* lobby = table::Sanh()) lobby->RoiBanChoi();
    // Switching the board off leads to OnDisable, which stops its routines and destroys it. Hence
    // the return straight after, and the lobby is told before.
    object().SetActive(false);
    return;
  }
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    Hien(seat->RemainCardsArea, false);
    seat->ThietLapTrangThaiNC(GetSetNone());
    // The id may be absent from the list, and erasing the end iterator would be undefined, so the
    // result of the search is tested first.
    if (auto it = std::find(ListUid.begin(), ListUid.end(), *uid); it != ListUid.end())
      ListUid.erase(it);
  }
  HienNutNgoi(n);
}

// The person stays at the table as a watcher, so for the user's own id the board is kept and only
// the controls change. An id without a seat still refreshes the count and the buttons.
void BauCuaBoardController::NguoiChoiDungDay(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DungLen;
  const auto& p = e.parameters;
  const auto uid = doc::Doc<int32_t>(p, 1, kTag);
  const int32_t n = doc::Doc<int32_t>(p, 2, kTag).value_or(SoNguoiTrongBan);
  CapNhatSoNguoi(n);
  HienNutLamCai(n);
  Player_TaiXocBau* seat = uid ? Ghe(*uid) : nullptr;
  if (seat) {
    seat->HienWinLight(false);
    seat->KetThucLuot();
    // For the user's own seat this runs before the state below becomes DungXem, so GetSetNone may
    // still see a seated user. The sit and invite buttons are therefore set again below.
    seat->ThietLapTrangThaiNC(GetSetNone());
    if (auto it = std::find(ListUid.begin(), ListUid.end(), *uid); it != ListUid.end())
      ListUid.erase(it);
    if (*uid == UserInfor::getInst().Uid) {
      Hien(btnXinLamCai, false);
      if (XocBat) XocBat->Play("ResetBat");
      seat->object().set_local_position({-250, -260, 0});
      ThongBao("bandahettienchoi");
      // Has to precede the closing HienNutNgoi call, which reads this state through Ngoi() and
      // would otherwise offer invite instead of sit.
      UserInfor::getInst().trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
      UserInfor::getInst().DaTungNgoi = true;
      Hien(btnNgoiXuong, true);
      Hien(btnMoiChoi, false);
      HienNutCuoc(false);
      // The swap happens only while the cancel button is showing, so a user who had not asked to
      // leave sees no change in these two.
      if (table::BanChoi_TongQuan* hud = HUD();
          hud && hud->btnHuyDKThoat && hud->btnHuyDKThoat->active_self()) {
        Hien(hud->btnHuyDKThoat, false);
        Hien(hud->btnThoatNgay, true);
      }
    }
  }
  HienNutNgoi(n);
}

void BauCuaBoardController::ToiTrang(const table::EventData& e) {
  StopDemNguoc();
  ThongBao("ngchoithoatresetban");
  const auto banker = doc::Doc<int32_t>(e.parameters, 1, HanhDong::EarlyWin);
  // Without a banker in the event the old id is kept. The clock, the message and the bowl are
  // still reset, and only the owner mark is left alone.
  if (banker) IdNguoiLamCai = *banker;
  if (XocBat) XocBat->Play("ResetBat");
  if (!banker) return;
  // Empty seats also carry the id -1, so a search for the house could hit one of them. The user's
  // own seat is taken in that case.
  table::NguoiChoi_Chinh* seat = *banker == -1 ? GetMinePlayer() : Ghe(*banker);
  if (seat) seat->SetOwner(false);
}

}  // namespace games::bettables
