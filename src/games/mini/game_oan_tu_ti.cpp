// The Oan Tu Ti table: its life, the seats and their two layouts, the join with the restored
// round, the owner and the lock, collusion marks, and players leaving or standing up.
#include "games/mini/game_oan_tu_ti.h"

#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "net/dispatch/reply_util.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::mini {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;
using K = ThamSoBanChoiOanTuTi;

namespace {

constexpr uint8_t Key(K k) { return static_cast<uint8_t>(k); }

bool Ngoi(TrangThaiNguoiChoi s) {
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}

template <class T>
std::optional<T> Doc(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return net::detail::Read<T>(p, key, static_cast<int32_t>(tag));
}

// The seat arrays of the two layouts: stake panel, hand marker and the marker's turn. The hand
// marker stands beside the avatar, towards the middle of the table and above the stake panel of
// a side seat, so that the avatar and the balance stay readable while it shows.
constexpr std::array<platform::engine::Vec3, 2> kBangCuoc2{{{0, 110, 0}, {0, -110, 0}}};
constexpr std::array<platform::engine::Vec3, 2> kKetQua2{{{120, 35, 0}, {120, 35, 0}}};
constexpr std::array<platform::engine::Vec3, 2> kGocXoay2{{{0, 180, 30}, {0, 180, 30}}};
constexpr std::array<platform::engine::Vec3, 5> kBangCuoc5{
    {{0, 110, 0}, {200, -30, 0}, {135, -70, 0}, {-135, -70, 0}, {-200, -30, 0}}};
// Seats 3 and 4 have their stake panels at negative x, so their markers stand on the opposite side
// of the avatar, and kGocXoay5 turns them by 0 instead of 180 about y.
constexpr std::array<platform::engine::Vec3, 5> kKetQua5{
    {{120, 35, 0}, {120, 35, 0}, {120, 35, 0}, {-120, 35, 0}, {-120, 35, 0}}};
constexpr std::array<platform::engine::Vec3, 5> kGocXoay5{
    {{0, 180, 30}, {0, 180, 30}, {0, 180, 30}, {0, 0, 30}, {0, 0, 30}}};

}  // namespace

Game_OanTuTi::Game_OanTuTi() : BanChoi_Chung(EnumGameId::GOanTuTi) {}

OanTuTi_Player* Game_OanTuTi::GheMinh() const { return Ghe(UserInfor::getInst().Uid); }

// The slider and the coefficient table start hidden, after the base has done its own set-up.
void Game_OanTuTi::Awake() {
  BanChoi_Chung::Awake();
  HienWidget(BetSlider, false);
  Hien(goBangHeSo, false);
}

void Game_OanTuTi::Start() {
  if (BetSlider) BetSlider->set_number_of_steps(50);
}

void Game_OanTuTi::OnEnable() { net::SendData::DaVaoBan(); }

// Both kinds of routine are stopped first, so no reveal or settlement goes on for a hidden table.
// The object is destroyed only if it was itself switched off and is not already destroyed; being
// hidden through a parent leaves it alive.
void Game_OanTuTi::OnDisable() {
  for (auto& handle : TraKetQuaDangChay) StopRoutine(handle);
  TraKetQuaDangChay.clear();
  StopRoutine(KetThucVanDangChay);
  // A hidden table screen is gone: nothing of a visit survives to the next.
  if (!object().destroyed() && !object().active_self()) world().Destroy(&object());
}

// --- Seats ---

void Game_OanTuTi::TaoViTriNguoiChoi(int32_t seat_count) {
  BanChoi_Chung::TaoViTriNguoiChoi(seat_count);
  const bool hai = seat_count == 2 && listPlayer.size() >= 2;
  // The second seat of a two-seat table is set up again for the two-seat layout, after the base
  // has built the seats.
  if (hai && listPlayer[1]) listPlayer[1]->ThietLap(GameId, 2);
  for (size_t i = 0; i < kSoGheToiDa; ++i) {
    if (hai) {
      // Places past the second repeat the second one's layout, which fills all five entries
      // without reading beyond the two-entry tables.
      const size_t j = std::min<size_t>(i, 1);
      ViTriBangCuoc[i] = kBangCuoc2[j];
      ViTriKetQua[i] = kKetQua2[j];
      GocXoayKetQua[i] = kGocXoay2[j];
    } else {
      ViTriBangCuoc[i] = kBangCuoc5[i];
      ViTriKetQua[i] = kKetQua5[i];
      GocXoayKetQua[i] = kGocXoay5[i];
    }
  }
  ThietLapViTriBan();
}

// Hands each seat its marker place, turn and stake place, for at most kSoGheToiDa seats. The last
// argument is the address of the table's own multiplier list, not a copy; a join refills that same
// list in place.
void Game_OanTuTi::ThietLapViTriBan() {
  const size_t n = std::min<size_t>(listPlayer.size(), kSoGheToiDa);
  for (size_t i = 0; i < n; ++i) {
    auto* seat = dynamic_cast<OanTuTi_Player*>(listPlayer[i].get());
    if (seat) seat->ThietLap(ViTriKetQua[i], GocXoayKetQua[i], ViTriBangCuoc[i], &DSHeSoSapLang);
  }
}

// --- Owner and lock ---

void Game_OanTuTi::HienChuBan(bool owner) {
  Hien(btnThietLapKhoa, owner);
  HienWidget(sprKhoaBan, !owner);
}

void Game_OanTuTi::DatAnhKhoaBan(bool locked) {
  if (!sprKhoaBan) return;
  sprKhoaBan->set_sprite_name(locked ? "khoabandong" : "mokhoaban");
  sprKhoaBan->MakePixelPerfect();
}

void Game_OanTuTi::SetContentThietLapBan(bool locked) {
  DaKhoaBan = locked;
  if (sprKhoaBanSettting) sprKhoaBanSettting->set_sprite_name(locked ? "nut-khoa-ban" : "nut-mo-ban");
}

// Asks the server for the opposite of the current lock state. DaKhoaBan is not flipped here;
// ThayDoiLuatChoi sets the state and both sprites together.
void Game_OanTuTi::ClickKhoaBan() { net::SendData::ThietLapBanChoi(false, !DaKhoaBan); }

void Game_OanTuTi::ThayDoiLuatChoi(bool /*rule_switch*/, bool locked) {
  DatAnhKhoaBan(locked);
  SetContentThietLapBan(locked);
}

void Game_OanTuTi::Event_ThayDoiChuBan(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::ThayDoiChuBan);
  if (!uid) return;
  ChuyenChuBan(*uid, true);
  HienChuBan(*uid == UserInfor::getInst().Uid);
}

// The message replaces the whole set of marks: every seat is cleared first, so a player absent
// from the list loses the mark, and a missing list leaves nobody marked.
void Game_OanTuTi::Event_CapNhatDanhQuay(const table::EventData& e) {
  for (OanTuTi_Player* seat : CacGhe()) seat->SetDanhQuay(false);
  const auto uids = net::detail::ReadIntegers(e.parameters, 1,
                                              static_cast<int32_t>(HanhDong::CapNhatTrangThaiDanhQuay));
  if (!uids) return;
  for (const int64_t uid : *uids) {
    // Without this check the narrowing cast could turn a large number into another player's uid:
    // 4294967301 would become 5.
    if (uid < INT32_MIN || uid > INT32_MAX) continue;
    if (OanTuTi_Player* seat = Ghe(static_cast<int32_t>(uid))) seat->SetDanhQuay(true);
  }
}

// --- Joining ---

void Game_OanTuTi::HienTienCuocMinh(int64_t amount) {
  if (!lblTienCuoc) return;
  lblTienCuoc->set_text("Tiền Cược: [b][FFFE4FFF]" + core::Tool_Format::Format_TienChu(amount) +
                        " Xu[-][/b]");
}

void Game_OanTuTi::JoinBoardResponse(const table::OperationResponse& r) {
  // The gate opens on every path, whatever the reply holds (the base's guard does it too).
  struct MoCong {
    ~MoCong() { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false; }
  } mo_cong;
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const ParameterTable& p = r.parameters;
  UserInfor& user = UserInfor::getInst();

  Hien(goBangHeSo, false);
  if (const auto text = Doc<std::string>(p, Key(K::HeSoAnSapLang), kJoin)) {
    DSHeSoSapLang = DocHeSoSapLang(*text);
  } else {
    // Without the text the list is emptied, so multipliers from an earlier join cannot stay on
    // show.
    DSHeSoSapLang.clear();
  }

  // The steps below read the seats, ListUid and the user's state and then adjust the HUD, so the
  // base handles the reply before them.
  BanChoi_Chung::JoinBoardResponse(r);

  table::BanChoi_TongQuan* hud = HUD();
  Hien(dongho, false);
  DongHoDangChay = false;
  ThoiGianConLai = 0;
  if (hud) {
    hud->ThietLapNDDemNguocVanMoi(false);
    Hien(hud->btnDungLen, false);
    hud->CapNhatViTriThongTinBan(false);
  }
  HienThanhTruot(false);
  clicked = false;
  ResetBanChoi();

  // A missing status only rules out restoring a round; the rest of the join still runs.
  const auto status = p.Get<uint8_t>(Key(K::TrangThaiBanChoi));
  if (!status) BoQua(kJoin, "key 4 missing: no round restored");
  if (hud) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  // Without the key the cap is 0, which leaves the slider without a stake.
  HeSoCuocToiDa = Doc<int32_t>(p, Key(K::HeSoTangCuocToiDa), kJoin).value_or(0);
  SetHeSo(DSHeSoSapLang);

  // For a seated user the first empty seat (Uid -1) gets MoiChoi and the other empty ones
  // TrongKhong. With seats 2, 3 and 4 empty, seat 2 gets MoiChoi. Anyone else gets the watching
  // label instead.
  if (Ngoi(user.trangThaiNguoiChoi)) {
    bool first = true;
    for (OanTuTi_Player* seat : CacGhe()) {
      if (seat->Uid != -1) continue;
      seat->ThietLapTrangThaiNC(first ? TrangThaiNguoiChoi::MoiChoi : TrangThaiNguoiChoi::TrongKhong);
      first = false;
    }
  } else if (hud) {
    Hien(hud->lblDangXem, true);
  }

  const auto owner = Doc<int32_t>(p, Key(K::IDChuBan), kJoin);
  // At first the owner's controls show only if the user owns the table and is alone in ListUid.
  // Status 0 below drops the second condition, so that later call must come after this one.
  HienChuBan(owner && *owner == user.Uid && ListUid.size() == 1);

  const bool locked = Doc<bool>(p, Key(K::KhoaBan), kJoin).value_or(false);
  DatAnhKhoaBan(locked);
  SetContentThietLapBan(locked);

  if (status && *status == 0) {
    HienChuBan(owner && *owner == user.Uid);
    KhoiPhucVan(p);
  }
}

// Rebuilds a round in progress from the join reply. Stakes are restored whatever the phase; then
// VongChoi chooses between showing finished results (1) and reopening the choice of a hand (0).
// Any other or missing phase leaves just the stakes.
void Game_OanTuTi::KhoiPhucVan(const ParameterTable& p) {
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const UserInfor& user = UserInfor::getInst();
  const CacMang stakes = DocCacMang(p, {Key(K::DSIDNCDaDatCuoc), Key(K::DSSoGoldNCDatCuoc)}, kJoin);
  const std::vector<int64_t>& uids = stakes.cot[0];
  auto uid_at = [&](size_t i) {
    const int64_t v = uids[i];
    return v < INT32_MIN || v > INT32_MAX ? -1 : static_cast<int32_t>(v);
  };
  // This looks through the whole uid column, so a user whose stake entry is missing still counts
  // as being in the round.
  bool user_in_round = false;
  for (size_t i = 0; i < uids.size(); ++i) user_in_round |= uid_at(i) == user.Uid;

  for (size_t i = 0; i < stakes.hang; ++i) {
    OanTuTi_Player* seat = Ghe(uid_at(i));
    if (!seat) continue;
    const int64_t stake = stakes.cot[1][i];
    // A stake of zero or less hides the panel and leaves the seat's stored stake untouched.
    if (stake <= 0) {
      seat->HienAnBetPanel(false);
      continue;
    }
    seat->setBetRound(stake);
    seat->setBetPanel(stake);
    seat->HienAnBetPanel(true);
    if (seat->Uid == user.Uid) HienTienCuocMinh(stake);
  }

  const auto vong = Doc<uint8_t>(p, Key(K::VongChoi), kJoin);
  if (!vong) return;
  // In this phase the hands are already decided, so the choice controls close and each playing
  // seat gets its hand, result and balance at once, without the one-by-one reveal.
  if (*vong == 1) {
    HienChonCuoc(false);
    Hien(goDatCuoc, false);
    const CacMang kq = DocCacMang(p,
                                  {Key(K::DSIDNCDaDatCuoc), Key(K::DSKieuChonCuoc),
                                   Key(K::DSKetQuaOanTuTi), Key(K::DSSoGoldThangThua),
                                   Key(K::DSMangTienGold)},
                                  kJoin);
    // The uid column has the same key in both reads, so row j here belongs to the player at
    // uids[j].
    for (size_t j = 0; j < kq.hang; ++j) {
      OanTuTi_Player* seat = Ghe(uid_at(j));
      if (!seat || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
      seat->SetKieuCuoc(KieuCuocTuSo(kq.cot[1][j]));
      seat->ThietLapKetQuaCuoi(KetQuaTuSo(kq.cot[2][j]), kq.cot[3][j]);
      seat->setDisplayBalance(kq.cot[4][j]);
    }
    return;
  }
  if (*vong != 0) return;
  ResetDatCuoc();
  // Being listed is not enough: the user must also be in state DangChoi to get the stake area
  // back.
  const bool playing = user_in_round && user.trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi;
  if (playing) {
    Hien(goDatCuoc, true);
    Hien(btnCuocLai, true);
    HienThanhTruot(false);
  } else {
    Hien(goDatCuoc, false);
  }
  clicked = false;
  // A missing time counts as 0 seconds. The last argument hides the notice for a user who is in
  // the round.
  BatDauDemNguoc(Doc<int32_t>(p, Key(K::TurnTime), kJoin).value_or(0), "Bắt đầu đặt cược",
                 user_in_round);
  // Kept optional so that a missing key, which is logged, can be told from a sent value that reads
  // as None.
  const auto own = p.Get<int64_t>(Key(K::KieuCuocNCChinh));
  for (size_t j = 0; j < uids.size(); ++j) {
    OanTuTi_Player* seat = Ghe(uid_at(j));
    if (!seat || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
    // Every playing seat shows its waiting sign, while the steps after the uid check restore the
    // hand and the choice panel for the user's own seat alone.
    Hien(seat->goChoCuoc, true);
    if (seat->Uid != user.Uid) continue;
    const KieuCuocOanTuTi hand = own ? KieuCuocTuSo(*own) : KieuCuocOanTuTi::None;
    if (!own) BoQua(kJoin, "key 30 missing: the user's hand reads as None");
    seat->SetKieuCuoc(hand);
    if (panelChonCuoc) {
      // A hand already picked is marked again on the panel. With None the buttons are reset and
      // CheckAuto may pick one.
      if (hand != KieuCuocOanTuTi::None) {
        panelChonCuoc->SetKetQuaDangChon(hand);
        panelChonCuoc->SetSangCuoc(hand);
      } else {
        // Shown before the automatic pick, so that its draw keeps its own time-out.
        panelChonCuoc->ResetCacNut();
        HienChonCuoc(true);
        panelChonCuoc->CheckAuto();
      }
    }
    HienChonCuoc(true);
    Hien(btnChonLaiCuoc, true);
  }
}

// --- Leaving and standing up ---

void Game_OanTuTi::GiaiPhongGhe(int32_t uid) {
  OanTuTi_Player* seat = Ghe(uid);
  // A uid without a seat ends here, so ListUid is left as it is too.
  if (!seat) return;
  seat->ResetAll();
  // The mark was the player's, not the seat's.
  seat->SetDanhQuay(false);
  seat->KetThucLuot();
  seat->ThietLapTrangThaiNC(TrangThaiGheTrong());
  // ListUid has to follow the seats, because the join counts its entries to decide whether the
  // owner is alone.
  std::erase(ListUid, uid);
}

void Game_OanTuTi::NguoiChoiThoatBanEvent(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::ThoatBanChoi);
  if (!uid) return;
  // When the user leaves, only the base acts, and no seat is touched after it because the board is
  // on its way out. For another player the base is not called and just that seat is freed.
  if (*uid == UserInfor::getInst().Uid) {
    // The base leaves for the lobby and hides the board, which destroys it.
    BanChoi_Chung::NguoiChoiThoatBanEvent(e);
    return;
  }
  GiaiPhongGhe(*uid);
}

void Game_OanTuTi::NguoiChoiDungDay(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::DungLen);
  if (!uid) return;
  GiaiPhongGhe(*uid);
  UserInfor& user = UserInfor::getInst();
  // The seat is freed for whoever stood up; the steps from here on turn the user alone into a
  // watcher.
  if (*uid != user.Uid) return;
  DatTrangThaiGheTrong(TrangThaiNguoiChoi::DungXem);
  user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
  user.DaTungNgoi = true;
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->lblDangXem, true);
    // The two buttons are swapped only if btnHuyDKThoat is showing at this moment; otherwise both
    // stay as they are.
    if (hud->btnHuyDKThoat && hud->btnHuyDKThoat->active_self()) {
      Hien(hud->btnHuyDKThoat, false);
      Hien(hud->btnThoatNgay, true);
    }
  }
}

}  // namespace games::mini
