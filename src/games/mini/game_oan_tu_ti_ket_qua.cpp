// The Oan Tu Ti round's end: the reveal of the hands one match-up at a time with the user's
// counters (response 29), the settlement with its amounts, sweeps and balances (event 46), and
// the coefficient table.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/mini/game_oan_tu_ti.h"
#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::mini {

using core::UserInfor;
using net::HanhDong;
using table::HieuUng;

namespace {

// Narrows a wire number to a uid. A value outside 32 bits becomes -1 instead of wrapping:
// 4294967301 would turn into 5 with a plain cast and could hit another player's seat.
int32_t Uid(int64_t v) { return v < INT32_MIN || v > INT32_MAX ? -1 : static_cast<int32_t>(v); }

void PhatRandom(std::string_view name, int count) {
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->PlayRandom(name, count), 1, 1);
  }
}

}  // namespace

// --- Counters ---

void Game_OanTuTi::AnKetQuaChi() {
  // Counts and labels go back to zero together, because CongDemKetQua rewrites a label only when
  // its own count changes. Without the "0" here, an outcome that does not occur in this round
  // would still show the last round's number.
  DemThang = DemThua = DemHoa = 0;
  for (auto* label : {lblSoThang.get(), lblSoThua.get(), lblSoHoa.get()}) {
    if (label) label->set_text("0");
  }
  Hien(goKQ, false);
}

// Adds one match-up to the counter of its outcome, seen from the user's side. Results other than
// these three, such as None, change nothing.
void Game_OanTuTi::CongDemKetQua(KetQuaOanTuTi r) {
  auto add = [](int32_t& count, const Ref<Label>& label) {
    ++count;
    if (label) label->set_text(std::to_string(count));
  };
  switch (r) {
    case KetQuaOanTuTi::Thua:
      add(DemThua, lblSoThua);
      break;
    case KetQuaOanTuTi::Hoa:
      add(DemHoa, lblSoHoa);
      break;
    case KetQuaOanTuTi::Thang:
      add(DemThang, lblSoThang);
      break;
    default:
      break;
  }
}

// --- The reveal ---

void Game_OanTuTi::Respon_TinhKetQuaVanChoi(const table::OperationResponse& r) {
  // Besides hiding the stake buttons this clears clicked, so the slider is no longer recomputed
  // each frame while the hands are shown.
  ResetDatCuoc();
  DongHoDangChay = false;
  // A time of 0 or less is what makes CapNhatDongHo hide the clock at its next run; clearing
  // DongHoDangChay alone would stop the count but leave the clock on screen.
  ThoiGianConLai = -1;
  Hien(goDatCuoc, false);
  HienChonCuoc(false);
  AnKetQuaChi();
  using K = ThamSoTinhKetQuaOanTuTi;
  // The columns come back in the order of the keys listed here, so cot[0] holds uids, cot[1] hands
  // and cot[2] results, with one player per row. Reordering the keys means reordering the reads
  // below.
  const CacMang m = DocCacMang(r.parameters,
                               {static_cast<uint8_t>(K::DSIDNC),
                                static_cast<uint8_t>(K::DSKieuCuocOanTuTi),
                                static_cast<uint8_t>(K::DSKetQuaOanTuTi)},
                               HanhDong::TinhKetQua);
  KetQuaVan kq;
  for (size_t i = 0; i < m.hang; ++i) {
    kq.uids.push_back(Uid(m.cot[0][i]));
    kq.hands.push_back(KieuCuocTuSo(m.cot[1][i]));
    kq.results.push_back(KetQuaTuSo(m.cot[2][i]));
  }
  for (const int32_t uid : kq.uids) {
    if (OanTuTi_Player* seat = Ghe(uid)) Hien(seat->iconReady, false);
  }
  // Finished reveals leave their handles behind; a second reply runs beside the first.
  std::erase_if(TraKetQuaDangChay, [](const auto& h) { return !h.running(); });
  // The lists are moved into the routine's own parameter, since it goes on for seconds after this
  // handler has returned. The handle is kept so that KetThucVanDau can stop the reveal.
  TraKetQuaDangChay.push_back(StartRoutine(TraKetQuaVanChoi(std::move(kq))));
}

// Reveals the hands on one of two paths. A user who is not in the list sees each seat's hand and,
// a second later, its result. A user who is in it sees entry 0 as the fixed own side, against the
// other entries one by one, with results[i] read as the own side's result against opponent i. Each
// opponent takes two seconds, so three opponents take about six.
platform::engine::Routine Game_OanTuTi::TraKetQuaVanChoi(KetQuaVan kq) {
  Hien(goSoCuoc, true);
  const int32_t me = UserInfor::getInst().Uid;
  const size_t n = kq.uids.size();
  if (std::find(kq.uids.begin(), kq.uids.end(), me) == kq.uids.end()) {
    for (size_t i = 0; i < n; ++i) {
      if (OanTuTi_Player* seat = Ghe(kq.uids[i])) seat->SetKieuCuoc(kq.hands[i]);
      co_await platform::engine::Wait(1);
      // The seat is looked up again after the wait: the player may have left in that second, and a
      // pointer kept across the wait could be stale.
      if (OanTuTi_Player* seat = Ghe(kq.uids[i])) seat->SetKetQuaThangThua(kq.results[i]);
    }
    Hien(goKQ, false);
    co_return;
  }
  // Entry 0 exists here, because an empty list cannot contain the user and has already returned
  // above.
  const int32_t own_uid = kq.uids[0];
  if (OanTuTi_Player* own = Ghe(own_uid)) {
    own->SetKieuCuoc(kq.hands[0]);
    Hien(goKQ, true);
  }
  int32_t shown = -1;  // the opponent on screen, by uid
  for (size_t i = 1; i < n; ++i) {
    if (kq.uids[i] == me) continue;
    // Both results of the previous match-up are cleared before the next hand shows, or the old
    // outcome would stand beside the new opponent's hand for a second.
    if (shown != -1) {
      if (OanTuTi_Player* opp = Ghe(shown)) opp->SetKetQuaThangThua(KetQuaOanTuTi::None);
      if (OanTuTi_Player* own = Ghe(own_uid)) own->SetKetQuaThangThua(KetQuaOanTuTi::None);
    }
    shown = kq.uids[i];
    if (OanTuTi_Player* opp = Ghe(shown)) opp->SetKieuCuoc(kq.hands[i]);
    co_await platform::engine::Wait(1);
    const KetQuaOanTuTi r = kq.results[i];
    OanTuTi_Player* opp = Ghe(shown);
    OanTuTi_Player* own = Ghe(own_uid);
    // The amount depends on the round stakes of both seats. If either seat is gone the stake is 0
    // and no amount is shown, though the remaining seat still gets its result.
    const int64_t stake = opp && own ? LayTienNhoHon(opp->getBetRound(), own->getBetRound()) : 0;
    if (opp) {
      opp->SetKetQuaThangThua(KetQuaDoiThu(r));
      if (own) opp->SetTienThangThua(KetQuaDoiThu(r), stake);
    }
    if (own) {
      own->SetKetQuaThangThua(r);
      if (opp) own->SetTienThangThua(r, stake);
    }
    // The counter moves a second after the result appears, so a reveal stopped in between leaves
    // this match-up uncounted.
    co_await platform::engine::Wait(1);
    CongDemKetQua(r);
  }
}

// --- The settlement ---

void Game_OanTuTi::KetThucVanDau(const table::EventData& e) {
  using K = ThamSoKetThucVanDauOanTuTi;
  const CacMang m = DocCacMang(e.parameters,
                               {static_cast<uint8_t>(K::DSIDNC),
                                static_cast<uint8_t>(K::DSKetQuaOanTuTi),
                                static_cast<uint8_t>(K::DSSoGoldThangThua),
                                static_cast<uint8_t>(K::DSSoGoldTongNC)},
                               HanhDong::KetThucVanDau);
  KetThucVan kq;
  for (size_t i = 0; i < m.hang; ++i) {
    kq.uids.push_back(Uid(m.cot[0][i]));
    kq.results.push_back(KetQuaTuSo(m.cot[1][i]));
    kq.amounts.push_back(m.cot[2][i]);
    kq.totals.push_back(m.cot[3][i]);
  }
  // The settlement replaces whatever reveal is still running. A reveal left alive would later
  // clear or overwrite the final results on the seats.
  for (auto& handle : TraKetQuaDangChay) StopRoutine(handle);
  TraKetQuaDangChay.clear();
  KetThucVanDangChay = StartRoutine(HieuUngKetThucVanDau(std::move(kq)));
}

// Works in two passes: results, effects and sounds first, then the seats' balances half a second
// later. The rows are matched to seats by uid in both passes, so a player who leaves during the
// wait is skipped.
platform::engine::Routine Game_OanTuTi::HieuUngKetThucVanDau(KetThucVan kq) {
  UserInfor& user = UserInfor::getInst();
  for (size_t i = 0; i < kq.uids.size(); ++i) {
    const KetQuaOanTuTi r = kq.results[i];
    const int64_t amount = kq.amounts[i];
    if (OanTuTi_Player* seat = Ghe(kq.uids[i])) {
      Hien(seat->goChoCuoc, false);
      seat->HienAnBetPanel(false);
      HienWidget(seat->quanlyHieuUng, false);
      Hien(seat->iconReady, false);
      if (seat->Uid == user.Uid) {
        // An amount of exactly 0 takes the "Thua" sound; "Thang" needs more than 0.
        if (amount <= 0) {
          PhatRandom("Thua", 4);
        } else {
          PhatRandom("Thang", 9);
        }
        // The user's own sweep is shown by the table-wide effect instead of the seat's result.
        // Other players' sweeps stay on their seats.
        if (LaSapLang(r)) {
          SetKetQuaThangThua(r, seat->object().position(), amount);
        } else {
          seat->ThietLapKetQuaCuoi(r, amount);
        }
      } else {
        seat->ThietLapKetQuaCuoi(r, amount);
      }
    }
    // Stands outside the seat check, so the session's money is updated even when the user's seat
    // cannot be found.
    if (kq.uids[i] == user.Uid) user.ThietLapTien(kq.totals[i]);
  }
  co_await platform::engine::Wait(0.5);
  for (size_t i = 0; i < kq.uids.size(); ++i) {
    if (OanTuTi_Player* seat = Ghe(kq.uids[i])) seat->setDisplayBalance(kq.totals[i]);
  }
}

void Game_OanTuTi::SetKetQuaThangThua(KetQuaOanTuTi r, Vec3 position, int64_t amount) {
  if (!LaSapLang(r)) return;
  if (QLHieuUngBan) {
    QLHieuUngBan->object().SetActive(true);
    QLHieuUngBan->ChayHieuUng(HieuUng::SapLang, amount, position, {0, 0, 0});
  }
  if (lblHeSoSapLang) {
    lblHeSoSapLang->set_text(core::Tool_Format::ChuyenMauChu(
        "x" + std::to_string(LayHeSoSapLang(DSHeSoSapLang, r)), core::MauChu::Vang));
  }
}

// --- The coefficient table ---

void Game_OanTuTi::SetHeSo(const DanhSachHeSo& rows) {
  // Stops at the shorter of the two lists: five rows for three labels fill three, and two rows
  // leave the third label's text as it was.
  const size_t n = std::min(rows.size(), lblHeSo.size());
  for (size_t i = 0; i < n; ++i) {
    if (lblHeSo[i]) lblHeSo[i]->set_text("x" + std::to_string(rows[i].SoLanAn));
    if (lblSoNguoi[i]) {
      lblSoNguoi[i]->set_text("Bàn " + std::to_string(rows[i].SoNguoi) + " người");
    }
  }
}

void Game_OanTuTi::ClickMoBangHeSo() {
  if (!goBangHeSo) return;
  // The table must be active before it moves, or the slide from y 100 to y -200 would not be seen.
  goBangHeSo->SetActive(true);
  core::Tool_Effect::Move_Ob(*goBangHeSo, {0, 100, 0}, {0, -200, 0}, 1, {});
}

void Game_OanTuTi::ClickDongBangHeSo() {
  if (goBangHeSo) core::Tool_Effect::MovethemDisable(*goBangHeSo, {0, 100, 0}, 1);
}

}  // namespace games::mini
