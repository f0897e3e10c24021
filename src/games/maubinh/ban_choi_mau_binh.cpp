// The Mau Binh tables: creation, the per-frame clocks, the countdown, joining and restoring a hand,
// other players joining, leaving and standing up, the start and the deal.
#include "games/maubinh/ban_choi_mau_binh.h"

#include <algorithm>
#include <cmath>

#include "core/checked_math.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/ui/hien.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/item_la_bai.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::maubinh {

using core::EnumGameId;
using core::Hien;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using net::ThamSoBanChoiMauBinh;
using net::ThamSoChiaBaiMauBinh;
using platform::messaging::ParameterTable;
using platform::ui::Localize;

namespace {

constexpr std::string_view kTag = "BanChoi_MauBinh";

// True for a user who has a seat, waiting or playing. The join and Event_OtherPlayerJoin offer an
// invitation on a free seat only in that case.
bool Ngoi(TrangThaiNguoiChoi s) {
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}
// Scoped enums do not convert by themselves, so these overloads give the byte keys that the
// parameter tables are read with.
uint8_t K(ThamSoBanChoiMauBinh k) { return static_cast<uint8_t>(k); }
uint8_t K(ThamSoChiaBaiMauBinh k) { return static_cast<uint8_t>(k); }

// Rows for the other players, whose cards a deal or restore does not carry. KhoiPhucGhe passes
// them with the last SetCards argument true, while the user's own rows go with false.
const std::vector<int32_t> kUpChi1{1, 1, 1};
const std::vector<int32_t> kUpChi23{1, 1, 1, 1, 1};

// The user's hand of a deal or a restore: kept only when it is 3, 5 and 5 different cards.
BaChi DocBaiMinh(const ParameterTable& p, uint8_t k1, uint8_t k2, uint8_t k3, HanhDong tag) {
  // A missing array counts as an empty row. Three empty rows are returned without a log line,
  // while a partial hand such as 3, 5 and 0 cards is logged and becomes three empty rows. A
  // non-empty result is therefore complete, and callers need to test only bai[0].
  BaChi bai{DocMangSo(p, k1, tag).value_or(std::vector<int32_t>{}),
            DocMangSo(p, k2, tag).value_or(std::vector<int32_t>{}),
            DocMangSo(p, k3, tag).value_or(std::vector<int32_t>{})};
  const bool empty = bai[0].empty() && bai[1].empty() && bai[2].empty();
  if (!empty && !BaChiHopLe(bai[0], bai[1], bai[2])) {
    BoQua(tag, "a hand that is not 3, 5 and 5 different cards: the user's cards are not shown");
    return {};
  }
  return bai;
}

}  // namespace

// --- The banner ---

void Panel_ToiTrangMauBinh::SetToiTrang(const std::string& name) {
  if (lblToiTrang) lblToiTrang->set_text(name);
  clip = "HieuUngBaoBinh";
  object().SetActive(true);
}

// --- Creation and frames ---

BanChoi_MauBinh::BanChoi_MauBinh() : BanChoi_MauBinh(EnumGameId::GMauBinh) {}
// The game id is what later tells the join whether to read the BaoBinh key.
BanChoi_MauBinh::BanChoi_MauBinh(EnumGameId game) : BanChoi_Chung(game) {}

void BanChoi_MauBinh::Awake() {
  BanChoi_Chung::Awake();
  HienPanel(false);
  Phat(&core::Sounds_Manager::vaothoatban);
}

void BanChoi_MauBinh::Start() { net::SendData::DaVaoBan(); }

// Stops the deal as well as the result routines, so none of them resumes on a table that has been
// disabled.
void BanChoi_MauBinh::OnDisable() {
  StopRoutine(ChiaBaiDangChay);
  DungHieuUngKetQua();
}

// Shared code stops the clock through this method and not through the field, because the ace-chi
// table has a version that returns its own goDongHo.
table::DongHoDemNguoc* BanChoi_MauBinh::DongHo() const { return dongHoDemNguoc.get(); }

// The base table has no per-frame work of its own: its default Update would take this one off
// the frame's list for good.
void BanChoi_MauBinh::Update() {
  if (DangDemXepBai) {
    ThoiGianXepBaiConLai -= static_cast<float>(world().clock().delta_time());
    if (lbltimeArrange) {
      // Clamped so that the last frame does not show a negative number, then rounded to the
      // nearest second: 12.6 shows "13" and 12.4 shows "12".
      const long shown = std::lround(std::max(ThoiGianXepBaiConLai, 0.f));
      lbltimeArrange->set_text(std::to_string(shown));
    }
    if (PanelMo() && aniDongHoXepBai) {
      // The cast truncates, so the clock animation starts just below 4 seconds: 4.0 still shows
      // the fixed sprite, 3.9 sets the flag.
      if (static_cast<int>(ThoiGianXepBaiConLai) < 4) {
        aniDongHoDangChay = true;
      } else {
        aniDongHoDangChay = false;
        aniDongHoXepBai->set_sprite_name("clock0");
      }
    }
  }
  // Outside the block above on purpose of its effect: code that only writes 0 to the remaining
  // time, as the countdown and the start do, also ends the count on the next frame.
  if (ThoiGianXepBaiConLai <= 0) DangDemXepBai = false;
  // The arranging count and its clock show while it runs, not stale over the comparison.
  if (lbltimeArrange && lbltimeArrange->object().active_self() != DangDemXepBai) {
    lbltimeArrange->object().SetActive(DangDemXepBai);
  }
  if (aniDongHoXepBai && aniDongHoXepBai->object().active_self() != DangDemXepBai) {
    aniDongHoXepBai->object().SetActive(DangDemXepBai);
  }
  // Results stay up for five seconds after the stamped time. The flag is dropped before the
  // cleanup so that it runs once and not on each later frame.
  if (DangHienKetQua && world().clock().time() > ThoiDiemHienKetQua + 5) {
    DangHienKetQua = false;
    LamMoiBan();
  }
}

// --- Seats ---

NguoiChoi_MauBinh* BanChoi_MauBinh::Ghe(int32_t uid) const {
  // The result can be null when no seat of this type matches the uid, so callers test it before
  // use.
  return GheTheoKieu<NguoiChoi_MauBinh>(uid);
}
NguoiChoi_MauBinh* BanChoi_MauBinh::GheMinh() const { return Ghe(UserInfor::getInst().Uid); }

std::vector<NguoiChoi_MauBinh*> BanChoi_MauBinh::CacGhe() const {
  return CacGheTheoKieu<NguoiChoi_MauBinh>();
}

void BanChoi_MauBinh::TaoViTriNguoiChoi(int32_t seat_count) {
  BanChoi_Chung::TaoViTriNguoiChoi(seat_count);
  // The base call above runs each time, but the card widgets are built once. Without this guard a
  // second call would add another set of widgets to each seat.
  if (da_tao_la_bai_) return;
  for (NguoiChoi_MauBinh* seat : CacGhe()) {
    // The cards hang under CardsArea when the seat has one, otherwise under the seat itself.
    // TienTrinhChiaBai picks its base position by the same rule.
    Object* area = seat->CardsArea ? seat->CardsArea.get() : &seat->object();
    seat->ListCardItems.clear();
    for (int k = 0; k < NguoiChoi_MauBinh::kSoLaBai; ++k) {
      table::ItemLaBai* item = table::TaoLaBaiTuMau(world(), area, kTag, "a seat");
      // A failed creation leaves a shorter list, which is why the deal compares the card number
      // with the list size before using a widget.
      if (!item) break;
      item->object().set_name("Card" + std::to_string(k));
      item->object().set_local_scale(Vec3{1, 1, 1} * NguoiChoi_MauBinh::kCoBai);
      item->object().SetActive(false);
      seat->ListCardItems.emplace_back(item);
    }
    seat->DaChiaNhomLaBai = false;
  }
  da_tao_la_bai_ = true;
}

// --- Operations ---

bool BanChoi_MauBinh::PanelMo() const {
  // An active object is not enough: a parent may be hidden or the component disabled, and both
  // count as closed here.
  return _arrangeObj && _arrangeObj->object().active_in_hierarchy() && _arrangeObj->enabled();
}

void BanChoi_MauBinh::HienPanel(bool on) {
  if (_arrangeObj) _arrangeObj->object().SetActive(on);
}

void BanChoi_MauBinh::MoPanel(const BaChi& bai) {
  HienPanel(true);
  Phat(&core::Sounds_Manager::ChonBai);
  if (_arrangeObj) _arrangeObj->ThietLapMangBai(bai[0], bai[1], bai[2]);
}

// Uses the arranging panel as the calculator: it loads the rows, reads the lung flag and leaves
// the panel hidden, even if it was open before. The rows stay loaded, and some callers ignore the
// result and call it for that. Without a panel the answer is false.
bool BanChoi_MauBinh::KiemTraLung(const BaChi& bai) {
  if (!_arrangeObj) return false;
  HienPanel(true);
  _arrangeObj->ThietLapMangBai(bai[0], bai[1], bai[2]);
  HienPanel(false);
  return _arrangeObj->lung;
}

// Clears the table between hands: result labels, effects and running result routines first, then
// each seat with its cards. It is reached from the next-hand countdown and from the five-second
// timer in Update.
void BanChoi_MauBinh::LamMoiBan() {
  AnKetQuaChi();
  if (QLHieuUngBan) QLHieuUngBan->object().SetActive(false);
  DungHieuUngKetQua();
  for (NguoiChoi_MauBinh* seat : CacGhe()) {
    seat->ResetAll();
    seat->DeleteCards();
  }
}

void BanChoi_MauBinh::AnKetQuaChi() {
  for (auto& l : lblkqchi) {
    if (l) l->object().SetActive(false);
  }
  for (auto& l : lblTDchi) {
    // Cleared too: the ace-chi settlement reads row 0's title to tell an ace phase.
    if (l) {
      l->set_text("");
      l->object().SetActive(false);
    }
  }
  Hien(goTinhKQ, false);
  // Runs last as a hook for the heading; the ace-chi version writes its "So Chi" title here.
  DatTieuDeKetQua();
}

void BanChoi_MauBinh::DungHieuUngKetQua() {
  Hien(goChi, false);
  StopRoutine(KetThucVanDangChay);
  StopRoutine(SoChiDangChay);
  // The instant win's too: the join, the countdown and the start come through here, and its end
  // must not land on the next hand.
  StopRoutine(EarlyWinDangChay);
}

// Starts the five-second display that Update ends. Calling it again with true restarts the five
// seconds; with false the new stamp has no effect, since Update reads it only while the flag is
// set.
void BanChoi_MauBinh::setshowwwin(bool show) {
  DangHienKetQua = show;
  ThoiDiemHienKetQua = world().clock().time();
}

void BanChoi_MauBinh::BatDemNguocVanMoi(int32_t s) {
  // Zero or a negative number starts no clock and shows no notice.
  if (s < 1) return;
  if (dongHoDemNguoc) {
    // The same widget also counts the arranging time at y = 10, so both methods set its position
    // before starting it.
    dongHoDemNguoc->object().set_local_position({0, 0, 0});
    dongHoDemNguoc->SetupThoiGian(static_cast<float>(s), false);
  }
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ThietLapNDDemNguocVanMoi(true);
}

// A call with 30 sets the flag and the remaining time, which Update then lowers frame by frame. A
// call with -1, as the join makes, leaves the flag off, and Update hides the label and the clock
// on its next run.
void BanChoi_MauBinh::BatDongHoXepBai(int32_t n) {
  // Stopping (n <= 0) stops the count at once: the label keeps the last whole second shown.
  DangDemXepBai = n > 0;
  ThoiGianXepBaiConLai = static_cast<float>(n);
  if (dongHoDemNguoc) {
    dongHoDemNguoc->object().set_local_position({0, 10, 0});
    dongHoDemNguoc->SetupThoiGian(static_cast<float>(n), false);
  }
}

// k counts from zero, so row 0 is titled "Chi 1: ".
std::string BanChoi_MauBinh::TieuDeChi(int k) const {
  return "Chi " + std::to_string(k + 1) + ": ";
}

// Leaves the mark where the seat's label already stands, or uses the zero position when there is
// no label. After a fresh arrangement HienLungSauXep uses a fixed position instead.
void BanChoi_MauBinh::HienLungKhoiPhuc(NguoiChoi_MauBinh& seat) {
  seat.HienLung(seat.lblKieuBai ? seat.lblKieuBai->object().local_position() : Vec3{});
}

void BanChoi_MauBinh::HienLungSauXep(NguoiChoi_MauBinh& seat) { seat.HienLung({195, -55, 0}); }

// KhoiPhucGhe calls this after it has opened the panel or shown the rearrange button, so hiding
// both here undoes that: a hand that wins at once is not arranged on this table. The last argument
// matters only to the ace-chi version.
void BanChoi_MauBinh::KhoiPhucToiTrang(NguoiChoi_MauBinh& seat, int kieu, bool /*baobinh*/) {
  seat.SetUserName(seat.TenHienThi);
  seat.SetToiTrang(kieu);
  HienPanel(false);
  Hien(btnBinhLai, false);
}

// Called by the deal once the last card is out. With choxepbai true the panel opens with the dealt
// rows; with false the hand wins at once, so the seat shows the name and the win and no panel
// opens.
void BanChoi_MauBinh::MoPanelSauChia(NguoiChoi_MauBinh& seat, const DuLieuChia& d) {
  if (d.choxepbai) {
    MoPanel(d.bai);
  } else {
    seat.SetUserName(seat.TenHienThi);
    seat.SetToiTrang(d.kieutoitrang);
    HienPanel(false);
    Hien(btnBinhLai, false);
  }
}

// --- Countdown and joining ---

void BanChoi_MauBinh::Event_DemNguocVaoVanMoi(const table::EventData& e) {
  Hien(btnBinhLai, false);
  Hien(lblDangTinhKQ, false);
  // Without the seconds no clock starts, but the cleanup below still runs.
  if (const auto s = Doc<int32_t>(e.parameters, 1, HanhDong::DemNguocVaoVanMoi)) {
    BatDemNguocVanMoi(*s);
  }
  ThoiGianXepBaiConLai = 0;
  // Dropped so that the timer in Update does not clear the table a second time during the
  // countdown.
  DangHienKetQua = false;
  LamMoiBan();
  // Comes after the cleanup; the ace-chi table forgets the last hand's instant win here.
  SauDemNguocVanMoi();
}

void BanChoi_MauBinh::JoinBoardResponse(const table::OperationResponse& r) {
  // Whatever the reply holds, table messages are accepted once the join has run.
  struct MoCong {
    // A destructor does this because the function has several early returns, and each of them must
    // open the gate too.
    ~MoCong() { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false; }
  } mo_cong;
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const ParameterTable& p = r.parameters;
  StopRoutine(ChiaBaiDangChay);
  DungHieuUngKetQua();
  // The results of a hand shown before the line dropped must not clear the restored one.
  DangHienKetQua = false;
  if (table::DongHoDemNguoc* clock = DongHo()) clock->DungDongHo();
  table::BanChoi_TongQuan* hud = HUD();
  if (hud) hud->ThietLapNDDemNguocVanMoi(false);
  AnThongBaoVanMoi();
  Hien(lblDangTinhKQ, false);
  Hien(btnBinhLai, false);

  // Runs after the old routines are stopped and before the seats are used: the code below relies
  // on listPlayer and on the user's state as the join leaves them.
  BanChoi_Chung::JoinBoardResponse(r);

  Hien(goChi, false);
  AnKetQuaChi();
  // Stops a count left from before the join. A hand still being arranged starts it again further
  // down with the server's time.
  BatDongHoXepBai(-1);
  if (hud) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  const UserInfor& user = UserInfor::getInst();
  if (Ngoi(user.trangThaiNguoiChoi)) {
    // A uid of -1 marks a free seat. The first one invites and the rest are shown empty: with
    // seats 2 and 4 free, seat 2 gets MoiChoi and seat 4 TrongKhong.
    bool first = true;
    for (const auto& seat : listPlayer) {
      if (!seat || seat->Uid != -1) continue;
      seat->ThietLapTrangThaiNC(first ? TrangThaiNguoiChoi::MoiChoi
                                      : TrangThaiNguoiChoi::TrongKhong);
      first = false;
    }
  }
  const auto state = Doc<uint8_t>(p, K(ThamSoBanChoiMauBinh::TrangThaiBanChoi), kJoin);
  // Only state 0 has a hand to restore. A missing state is treated like any other value, so the
  // panel and the button are hidden and the join ends here.
  if (!state || *state != 0) {
    HienPanel(false);
    Hien(btnBinhLai, false);
    return;
  }

  DuLieuChia d;
  d.dsidnc =
      DocMangSo(p, K(ThamSoBanChoiMauBinh::DSIDNguoiChoi), kJoin).value_or(std::vector<int32_t>{});
  // A missing time becomes 0, which leads past the arranging branch to the results.
  timexepbai = Doc<int32_t>(p, K(ThamSoBanChoiMauBinh::ThoiGianXepBai), kJoin).value_or(0);
  d.bai = DocBaiMinh(p, K(ThamSoBanChoiMauBinh::DSBaiChi1NCChinh),
                     K(ThamSoBanChoiMauBinh::DSBaiChi2NCChinh),
                     K(ThamSoBanChoiMauBinh::DSBaiChi3NCChinh), kJoin);
  // An absent key leaves the optional empty. KhoiPhucGhe treats that as "no states sent" and
  // handles it differently from an array that is too short.
  if (p.Has(K(ThamSoBanChoiMauBinh::DSTrangThaiXepBai))) {
    d.trangThaiXepBai = DocMangSo(p, K(ThamSoBanChoiMauBinh::DSTrangThaiXepBai), kJoin);
  }
  d.choxepbai = Doc<bool>(p, K(ThamSoBanChoiMauBinh::ChoXepBai), kJoin).value_or(true);
  d.kieutoitrang = Doc<uint8_t>(p, K(ThamSoBanChoiMauBinh::KieuToiTrang), kJoin).value_or(1);
  if (GameId == EnumGameId::GMauBinhChiAt) {
    d.baobinh = Doc<bool>(p, K(ThamSoBanChoiMauBinh::BaoBinh), kJoin).value_or(false);
  }
  DocToiTrang(d.kieutoitrang, d.choxepbai);
  // With effect false the cards appear at once, without the dealing animation.
  KhoiPhucGhe(d, false);

  const bool user_listed = std::find(d.dsidnc.begin(), d.dsidnc.end(), user.Uid) != d.dsidnc.end();
  // Time left means the hand is still being arranged, so the clock restarts with it and the result
  // arrays are not read.
  if (timexepbai >= 1) {
    AnKetQuaChi();
    BatDongHoXepBai(timexepbai);
    NguoiChoi_MauBinh* mine = GheMinh();
    if (user_listed && mine && mine->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
      Hien(btnBinhLai, true);
    }
    return;
  }

  // Arranging is over: the results are known.
  if (table::DongHoDemNguoc* clock = DongHo()) clock->DungDongHo();
  const auto kq = DocMangSo(p, K(ThamSoBanChoiMauBinh::DSSoChiThangThuaKQNCChinh), kJoin);
  const auto chi1 = DocHangBai(p, K(ThamSoBanChoiMauBinh::DSBaiChi1), kJoin);
  const auto chi2 = DocHangBai(p, K(ThamSoBanChoiMauBinh::DSBaiChi2), kJoin);
  const auto chi3 = DocHangBai(p, K(ThamSoBanChoiMauBinh::DSBaiChi3), kJoin);
  const auto kieu = DocMangSo(p, K(ThamSoBanChoiMauBinh::DSKieuThangMauBinh), kJoin);
  const auto tong = DocMangSo(p, K(ThamSoBanChoiMauBinh::DSTongSoChiThangThua), kJoin);
  const auto vang = DocMangLong(p, K(ThamSoBanChoiMauBinh::DSSoGoldThangThua), kJoin);
  const auto tien = DocMangLong(p, K(ThamSoBanChoiMauBinh::DSMangTienGold), kJoin);
  // The user's own row results need a listed uid, a complete hand and the result array; a watching
  // user gets none of these labels.
  if (user_listed && !d.bai[0].empty() && kq) {
    Hien(goTinhKQ, true);
    for (size_t k = 0; k < kq->size() && k < 3; ++k) {
      const int32_t v = (*kq)[k];
      if (lblkqchi[k]) {
        // Zero uses the positive text as well, and a negative number keeps its minus sign when it
        // is put into the text.
        lblkqchi[k]->set_text(
            platform::ui::LocalizeFormat(v >= 0 ? "KQChiDuong" : "KQChiAm", {std::to_string(v)}));
        lblkqchi[k]->object().SetActive(true);
      }
      if (lblTDchi[k]) {
        lblTDchi[k]->set_text(TieuDeChi(static_cast<int>(k)));
        lblTDchi[k]->object().SetActive(true);
      }
    }
  }
  HienPanel(false);
  Hien(btnBinhLai, false);
  // The arrays describe the same players side by side, so one missing array makes the whole set
  // unusable. The panel is already closed by then, whichever way this goes.
  if (!chi1 || !chi2 || !chi3 || !kieu || !tong || !vang || !tien) {
    BoQua(kJoin, "the results of the hand (a key missing): the seats keep their cards");
    return;
  }
  // Index i is one player in the uid list and in each array. The loop ends at the shorter of the
  // uid list and the first row list, and at the first entry that another array lacks.
  for (size_t i = 0; i < chi1->size() && i < d.dsidnc.size(); ++i) {
    if (i >= chi2->size() || i >= chi3->size() || i >= kieu->size() || i >= tong->size() ||
        i >= vang->size() || i >= tien->size()) {
      BoQua(kJoin, "a result entry short of the uid list");
      break;
    }
    NguoiChoi_MauBinh* seat = Ghe(d.dsidnc[i]);
    // A player without a first row is skipped, while a missing second or third row is passed on as
    // an empty one.
    if (!seat || !(*chi1)[i]) continue;
    seat->SetUserName(seat->TenHienThi);
    seat->SetCards(*(*chi1)[i], (*chi2)[i].value_or(std::vector<int32_t>{}),
                   (*chi3)[i].value_or(std::vector<int32_t>{}), false);
    seat->ThietLapKetQuaCuoi((*tong)[i], (*kieu)[i], (*vang)[i]);
    seat->ThietLapTienHienThi((*tien)[i]);
  }
}

// Keeps a single invitation among the free seats once the base class has handled the newcomer. If
// a free seat still invites, the other free seats are emptied. If none does, for example because
// the newcomer took that seat, the first free one starts inviting.
void BanChoi_MauBinh::Event_OtherPlayerJoin(const table::EventData& e) {
  BanChoi_Chung::Event_OtherPlayerJoin(e);
  if (!Ngoi(UserInfor::getInst().trangThaiNguoiChoi)) return;
  table::NguoiChoi_Chinh* inviting = nullptr;
  for (const auto& seat : listPlayer) {
    if (seat && seat->Uid == -1 && seat->goMoiChoi && seat->goMoiChoi->active_self()) {
      inviting = seat.get();
    }
  }
  bool first = true;
  for (const auto& seat : listPlayer) {
    if (!seat || seat->Uid != -1) continue;
    if (!inviting) {
      if (first) seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::MoiChoi);
      first = false;
    } else if (seat.get() != inviting) {
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::TrongKhong);
    }
  }
}

// --- Leaving and standing up ---

void BanChoi_MauBinh::NguoiChoiThoatBanEvent(const table::EventData& e) { ThoatBanVaDonGhe(e); }

// Cleans a seat only when it is of this game's type; the cast gives null for another type and
// nothing happens.
void BanChoi_MauBinh::DonGheRoiBan(table::NguoiChoi_Chinh& ghe) {
  if (auto* seat = dynamic_cast<NguoiChoi_MauBinh*>(&ghe)) {
    seat->ResetAll();
    seat->DeleteCards();
  }
}

void BanChoi_MauBinh::KhiConMotNguoiChoi() {
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ThietLapNDDemNguocVanMoi(false);
  Hien(lblDangTinhKQ, false);
  AnThongBaoVanMoi();
}

void BanChoi_MauBinh::NguoiChoiDungDay(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::DungLen);
  if (!uid) return;
  UserInfor& user = UserInfor::getInst();
  if (*uid == user.Uid) {
    // Done before the seat is handled below, where TrangThaiGheTrong() supplies the state for the
    // freed seat.
    DatTrangThaiGheTrong(TrangThaiNguoiChoi::DungXem);
    user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
    user.DaTungNgoi = true;
    if (table::BanChoi_TongQuan* hud = HUD()) {
      Hien(hud->lblDangXem, true);
      // Replaces the visible btnHuyDKThoat with btnThoatNgay; if the first is not showing, neither
      // button changes.
      if (hud->btnHuyDKThoat && hud->btnHuyDKThoat->active_self()) {
        hud->btnHuyDKThoat->SetActive(false);
        Hien(hud->btnThoatNgay, true);
      }
    }
  }
  if (NguoiChoi_MauBinh* seat = Ghe(*uid)) {
    seat->DeleteCards();
    seat->KetThucLuot();
    seat->ThietLapTrangThaiNC(TrangThaiGheTrong());
  }
  // Outside the seat test, so the uid leaves the list even when no seat was found for it.
  std::erase(ListUid, *uid);
}

// --- Start and deal ---

void BanChoi_MauBinh::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kStart = HanhDong::BDGame;
  // A desktop has nothing to shake; the start sound tells the user.
  ThoiGianXepBaiConLai = 0;
  if (table::DongHoDemNguoc* clock = DongHo()) clock->DungDongHo();
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ThietLapNDDemNguocVanMoi(false);
  AnThongBaoVanMoi();
  HienPanel(false);
  AnKetQuaChi();
  DungHieuUngKetQua();
  const auto uids = DocMangSo(e.parameters, 1, kStart);
  const auto golds = DocMangLong(e.parameters, 2, kStart);
  if (uids) {
    for (size_t i = 0; i < uids->size(); ++i) {
      NguoiChoi_MauBinh* seat = Ghe((*uids)[i]);
      if (!seat) continue;
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::DangChoi);
      seat->ResetAll();
      // Uids and golds match by index. A player past the end of the gold array is still set to
      // playing and reset, but the shown money stays as it was.
      if (!golds || i >= golds->size()) {
        BoQua(kStart, "a player's gold (short array)");
        continue;
      }
      const int64_t gold = (*golds)[i];
      // The rise from the seat's gold, both the server's: one that does not fit is not shown.
      const auto rise = core::CheckedSub(gold, seat->Gold);
      if (!rise) BoQua(kStart, "a player's gold rise past the range: not shown");
      // The rise uses the seat's Gold before the new amount is handed over below: from 500 to 800
      // the effect shows 300. An equal or lower amount plays no effect.
      if (rise && *rise > 0 && seat->hieuUngTraTien) {
        seat->hieuUngTraTien->object().SetActive(true);
        seat->hieuUngTraTien->RunEffect(*rise, seat->object().position(), true);
      }
      seat->ThietLapTienHienThi(gold);
    }
  }
  Hien(lblDangTinhKQ, false);
  BanChoi_Chung::Event_StartGame(e);
  // Cleared so that the five-second timer of the previous results cannot wipe the hand that is
  // starting.
  DangHienKetQua = false;
  ThoiDiemHienKetQua = world().clock().time();
}

void BanChoi_MauBinh::Response_ChiaBai(const table::OperationResponse& r) {
  constexpr HanhDong kDeal = HanhDong::ChiaBai;
  const ParameterTable& p = r.parameters;
  // Kept in a member because the routine needs it only after the last card, when it starts the
  // arranging clock.
  ThoiGianXepBaiChiaBai =
      Doc<int32_t>(p, K(ThamSoChiaBaiMauBinh::ThoiGianXepBai), kDeal).value_or(0);
  DuLieuChia d;
  d.dsidnc = DocMangSo(p, K(ThamSoChiaBaiMauBinh::DSIDNC), kDeal).value_or(std::vector<int32_t>{});
  d.bai = DocBaiMinh(p, K(ThamSoChiaBaiMauBinh::DSBaiChi1), K(ThamSoChiaBaiMauBinh::DSBaiChi2),
                     K(ThamSoChiaBaiMauBinh::DSBaiChi3), kDeal);
  d.choxepbai = Doc<bool>(p, K(ThamSoChiaBaiMauBinh::ChoXepBai), kDeal).value_or(true);
  d.kieutoitrang = Doc<uint8_t>(p, K(ThamSoChiaBaiMauBinh::KieuToiTrang), kDeal).value_or(1);
  DocToiTrang(d.kieutoitrang, d.choxepbai);
  // A newer deal replaces the one still flying.
  StopRoutine(ChiaBaiDangChay);
  // Fills the seats and hides their cards before the routine starts to reveal them one by one. It
  // must also come before the next line, which moves d away.
  KhoiPhucGhe(d, true);
  ChiaBaiDangChay = StartRoutine(TienTrinhChiaBai(std::move(d)));
}

// Shared by the restore (effect false) and the deal (effect true). Waiting seats are only reset,
// seats in other states than playing are left alone, and playing seats get their cards. With
// effect true the cards are hidden again, and the panel is left to TienTrinhChiaBai.
void BanChoi_MauBinh::KhoiPhucGhe(const DuLieuChia& d, bool effect) {
  const int32_t user = UserInfor::getInst().Uid;
  for (size_t i = 0; i < d.dsidnc.size(); ++i) {
    NguoiChoi_MauBinh* seat = Ghe(d.dsidnc[i]);
    if (!seat) continue;
    if (seat->trangThaiNguoiChoi == TrangThaiNguoiChoi::NgoiCho) {
      seat->ResetAll();
      continue;
    }
    if (seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
    std::optional<int32_t> xep;
    // xep stays empty both when no states were sent and when the array is too short. Only the
    // second case is logged, and the tests further down tell a known state from an unknown one.
    if (d.trangThaiXepBai) {
      if (i < d.trangThaiXepBai->size()) {
        xep = (*d.trangThaiXepBai)[i];
      } else {
        BoQua(HanhDong::VaoBan, "an arranging state (short array)");
      }
    }
    if (xep) {
      // Zero means the player is still arranging, any other value that the arrangement is done, as
      // in both XepBaiMauBinh handlers.
      if (*xep == 0) {
        seat->SetDangXepBai(true);
        if (seat->Uid != user) seat->PlayClip(NguoiChoi_MauBinh::kDangXep);
      } else {
        seat->SetDangXepBai(false);
        seat->PlayClip(NguoiChoi_MauBinh::kXepXong);
      }
    }
    if (seat->Uid != user) {
      seat->SetCards(kUpChi1, kUpChi23, kUpChi23, true);
      if (effect) seat->DisableAllCard();
      continue;
    }
    // No usable hand for the user: the seat gets no cards and the panel stays untouched.
    if (d.bai[0].empty()) {
      if (effect) seat->DisableAllCard();
      continue;
    }
    seat->SetCards(d.bai[0], d.bai[1], d.bai[2], false);
    if (effect) {
      seat->DisableAllCard();
      continue;
    }
    // A hand in progress: the panel takes the cards.
    if (d.trangThaiXepBai && xep && *xep != 0) {
      if (KiemTraLung(d.bai)) {
        HienLungKhoiPhuc(*seat);
      } else if (seat->lblKieuBai) {
        seat->lblKieuBai->object().SetActive(false);
      }
      Hien(btnBinhLai, true);
    } else if (d.trangThaiXepBai && xep) {
      MoPanel(d.bai);
      Hien(btnBinhLai, false);
    } else {
      KiemTraLung(d.bai);
      Hien(btnBinhLai, true);
    }
    // Comes last because it overrides the panel and button choices made just above.
    if (!d.choxepbai) KhoiPhucToiTrang(*seat, d.kieutoitrang, d.baobinh);
  }
}

// Takes the deal by value, since the coroutine goes on after Response_ChiaBai has returned and a
// reference would dangle. Cards go round the table: the outer loop is the card number, the inner
// one the player.
platform::engine::Routine BanChoi_MauBinh::TienTrinhChiaBai(DuLieuChia d) {
  const int32_t user = UserInfor::getInst().Uid;
  for (NguoiChoi_MauBinh* seat : CacGhe()) seat->PlayClip(NguoiChoi_MauBinh::kXepXong);
  for (int k = 0; k < NguoiChoi_MauBinh::kSoLaBai; ++k) {
    for (const int32_t uid : d.dsidnc) {
      // Looked up again for each card, because a player can leave during the waits and a kept
      // pointer could go stale.
      NguoiChoi_MauBinh* seat = Ghe(uid);
      if (seat && static_cast<size_t>(k) < seat->ListCardItems.size() &&
          seat->ListCardItems[static_cast<size_t>(k)]) {
        table::ItemLaBai& w = *seat->ListCardItems[static_cast<size_t>(k)];
        const bool mine = uid == user && !d.bai[0].empty();
        NguoiChoi_MauBinh::ResetWidget(w);
        const Vec3 base = seat->CardsArea ? seat->CardsArea->position() : seat->object().position();
        // Three rows: cards 0 to 4, cards 5 to 9, and the last ones starting at column 1 so that
        // three cards sit centred over five. Card 7 lands at column 2 and height 0.15, card 11 at
        // column 2 and height 0.3.
        const float c = k < 5    ? static_cast<float>(k)
                        : k < 10 ? static_cast<float>(k - 5)
                                 : static_cast<float>(k - 9);
        const float dy = k < 5 ? 0.f : k < 10 ? 0.15f : 0.3f;
        const Vec3 target{base.x + 0.1f * c, base.y + dy, base.z};
        Phat(&core::Sounds_Manager::ChiaBai);
        seat->HieuUngHienBaiThu(k, 0.11f);
        // Other players' cards show the back, and so do the user's own when the hand did not
        // parse.
        if (!mine) w.HienThiBai(table::ItemLaBai::kBack, false, nullptr, Vec3{});
        w.DichuyenLaBai({0, 0, 0}, target, 0.1f, {}, true, 0);
        if (mine) {
          w.MoBai(0.2f, 0.1f);
          w.Opened = false;
        }
        if (k == NguoiChoi_MauBinh::kSoLaBai - 1) {
          seat->SetDangXepBai(true);
          if (uid != user) seat->PlayClip(NguoiChoi_MauBinh::kDangXep);
        }
      }
      // Stands outside the widget test, so the user's clock starts even if the last card has no
      // widget. It needs the user's uid in the list; a watcher starts no clock here.
      if (k == NguoiChoi_MauBinh::kSoLaBai - 1 && uid == user) {
        co_await platform::engine::Wait(0.2);
        // Fetched again because the user's seat may have changed during the wait.
        NguoiChoi_MauBinh* mine = Ghe(uid);
        // A hand that could not be shown opens no panel; the clock still runs.
        if (mine && !d.bai[0].empty()) MoPanelSauChia(*mine, d);
        BatDongHoXepBai(ThoiGianXepBaiChiaBai);
      }
      // Paid for each uid and card, seat found or not: four players with 13 cards take 52 waits,
      // about 2.6 seconds, plus the 0.2 above.
      co_await platform::engine::Wait(0.05);
    }
  }
}

// --- The arranging phase ---

void BanChoi_MauBinh::XepBaiMauBinh(const table::EventData& e) {
  constexpr HanhDong kTag73 = HanhDong::XepBaiMauBinh;
  const auto uid = Doc<int32_t>(e.parameters, 1, kTag73);
  NguoiChoi_MauBinh* seat = uid ? Ghe(*uid) : nullptr;
  if (!seat) return;
  const auto state = Doc<uint8_t>(e.parameters, 2, kTag73);
  if (!state) return;
  const bool mine = seat->LaGheMinh();
  if (*state != 0) {
    seat->SetDangXepBai(false);
    seat->PlayClip(NguoiChoi_MauBinh::kXepXong);
    if (mine) {
      Hien(btnBinhLai, true);
      HienPanel(false);
    }
    return;
  }
  seat->SetDangXepBai(true);
  if (mine) {
    Hien(btnBinhLai, false);
    HienPanel(true);
    Phat(&core::Sounds_Manager::ChonBai);
  } else {
    seat->PlayClip(NguoiChoi_MauBinh::kDangXep);
  }
}

// The reply form. It adds a return code and, for a finished arrangement, the user's rows under
// keys 3, 4 and 5, which replace the cards on the seat.
void BanChoi_MauBinh::XepBaiMauBinh(const table::OperationResponse& r) {
  constexpr HanhDong kTag73 = HanhDong::XepBaiMauBinh;
  if (r.return_code != 0) {
    // A refused arrangement changes nothing: the panel stays as the user left it.
    BoQua(kTag73, "a refused arrangement (return code not 0)");
    return;
  }
  const ParameterTable& p = r.parameters;
  const auto uid = Doc<int32_t>(p, 1, kTag73);
  NguoiChoi_MauBinh* seat = uid ? Ghe(*uid) : nullptr;
  if (!seat) return;
  const auto state = Doc<uint8_t>(p, 2, kTag73);
  if (!state) return;
  const bool mine = seat->LaGheMinh();
  if (*state == 0) {
    seat->SetDangXepBai(true);
    if (mine) {
      Hien(btnBinhLai, false);
      HienPanel(true);
      Phat(&core::Sounds_Manager::ChonBai);
    }
    return;
  }
  seat->SetDangXepBai(false);
  seat->PlayClip(NguoiChoi_MauBinh::kXepXong);
  if (!mine) return;
  const BaChi bai = DocBaiMinh(p, 3, 4, 5, kTag73);
  Hien(btnBinhLai, true);
  // Without a usable hand the seat keeps the cards it has and only the panel closes.
  if (bai[0].empty()) {
    HienPanel(false);
    return;
  }
  seat->SetCards(bai[0], bai[1], bai[2], false);
  // Also closes the panel, which is why this path has no HienPanel(false) of its own.
  if (KiemTraLung(bai)) {
    HienLungSauXep(*seat);
  } else if (seat->lblKieuBai) {
    seat->lblKieuBai->object().SetActive(false);
  }
}

void BanChoi_MauBinh::ClickBinhLai() {
  if (NguoiChoi_MauBinh* mine = GheMinh()) mine->ClickXepLaiBai();
  // Hook run after the seat's own handling; the ace-chi table withdraws its instant-win
  // declaration here.
  SauBinhLai();
}

// When the window regains focus, an open panel puts its cards back in place. Losing focus, a
// hidden panel or a user without a seat changes nothing.
void BanChoi_MauBinh::OnApplicationFocus(bool focus) {
  if (!focus || !_arrangeObj || !_arrangeObj->object().active_self() || !GheMinh()) return;
  _arrangeObj->SetLaiViTriBai();
}

// --- The ace-chi table ---

BanChoi_MauBinh_ChiAt::BanChoi_MauBinh_ChiAt() : BanChoi_MauBinh(EnumGameId::GMauBinhChiAt) {}

void BanChoi_MauBinh_ChiAt::Awake() {
  BanChoi_MauBinh::Awake();
  // The conditional keeps object() from being called on an absent panel and passes an empty
  // reference instead.
  Hien(PanelToiTrang ? Ref<Object>(&PanelToiTrang->object()) : Ref<Object>(), false);
  Hien(btnBaoBinh, false);
  if (goDongHo) goDongHo->object().set_local_position({0, 10, 0});
  IsBinh = false;
  kieuToiTrang = static_cast<int>(KieuToiTrangMauBinh::None);
}

table::DongHoDemNguoc* BanChoi_MauBinh_ChiAt::DongHo() const { return goDongHo.get(); }

// Same rule for small numbers as the base version, but the notice is this table's own label and
// the clock keeps the position given in Awake.
void BanChoi_MauBinh_ChiAt::BatDemNguocVanMoi(int32_t s) {
  if (s < 1) return;
  Hien(lblDemNgcVanMoi, true);
  if (goDongHo) goDongHo->SetupThoiGian(static_cast<float>(s), false);
}

// Sets the same two fields as the base version, so the inherited Update runs the count without
// knowing which clock is used.
void BanChoi_MauBinh_ChiAt::BatDongHoXepBai(int32_t n) {
  DangDemXepBai = n > 0;
  ThoiGianXepBaiConLai = static_cast<float>(n);
  Hien(lblDemNgcVanMoi, false);
  if (goDongHo) goDongHo->SetupThoiGian(static_cast<float>(n), false);
}

void BanChoi_MauBinh_ChiAt::AnThongBaoVanMoi() { Hien(lblDemNgcVanMoi, false); }

void BanChoi_MauBinh_ChiAt::SauDemNguocVanMoi() {
  Hien(goChi, false);
  // Lets the banner of an instant win appear again in the next hand.
  isDaHien = false;
  kieuToiTrang = static_cast<int>(KieuToiTrangMauBinh::None);
  Hien(btnBaoBinh, false);
  IsBinh = false;
}

void BanChoi_MauBinh_ChiAt::DocToiTrang(int kieu, bool choxepbai) {
  kieuToiTrang = kieu;
  // A hand that does not wait for arranging is one that wins at once, so the flag is the reverse
  // of choxepbai.
  IsBinh = !choxepbai;
}

void BanChoi_MauBinh_ChiAt::HienLungKhoiPhuc(NguoiChoi_MauBinh& seat) {
  seat.HienLung({195, -55, 0});
}

// The ace-chi table writes the mark of its own arrangement in white.
void BanChoi_MauBinh_ChiAt::HienLungSauXep(NguoiChoi_MauBinh& seat) {
  if (seat.lblKieuBai) seat.lblKieuBai->set_color({1, 1, 1, 1});
  BanChoi_MauBinh::HienLungSauXep(seat);
}

// Here the user must declare an instant win. If that was already done, the seat shows it and the
// panel closes. In both cases the banner and the declare button appear, and rearranging stays
// possible, unlike on the base table.
void BanChoi_MauBinh_ChiAt::KhoiPhucToiTrang(NguoiChoi_MauBinh& seat, int kieu, bool baobinh) {
  if (baobinh && kieu != static_cast<int>(KieuToiTrangMauBinh::None)) {
    seat.SetUserName(seat.TenHienThi);
    seat.SetToiTrang(kieu);
    if (seat.lblToiTrang) seat.lblToiTrang->object().set_local_position({200, -55, 0});
    HienPanel(false);
  }
  const std::string name = seat.parseToiTrang(kieu);
  if (lblKieuToiTrang) lblKieuToiTrang->set_text(name);
  Hien(btnBaoBinh, true);
  if (PanelToiTrang) PanelToiTrang->SetToiTrang(name);
  Hien(btnBinhLai, true);
}

// Differs from the base in that the panel opens either way: an instant win adds the banner and the
// declare button, and the user may still arrange the cards.
void BanChoi_MauBinh_ChiAt::MoPanelSauChia(NguoiChoi_MauBinh& seat, const DuLieuChia& d) {
  if (!d.choxepbai) {
    const std::string name = seat.parseToiTrang(d.kieutoitrang);
    if (lblKieuToiTrang) lblKieuToiTrang->set_text(name);
    if (PanelToiTrang) PanelToiTrang->SetToiTrang(name);
  }
  Hien(btnBaoBinh, !d.choxepbai);
  MoPanel(d.bai);
}

void BanChoi_MauBinh_ChiAt::SauBinhLai() {
  if (PanelToiTrang) PanelToiTrang->object().SetActive(false);
  // Takes a declaration back: the flag is false and the rows are zeros in the usual 3, 5 and 5
  // lengths.
  net::SendData::GuiBaoBinh(false, std::vector<int32_t>(3, 0), std::vector<int32_t>(5, 0),
                            std::vector<int32_t>(5, 0));
}

std::string BanChoi_MauBinh_ChiAt::TieuDeChi(int k) const {
  return "Chi " + std::to_string(k + 1) + " :";
}

void BanChoi_MauBinh_ChiAt::DatTieuDeKetQua() {
  if (lblTieuDeSoChi) lblTieuDeSoChi->set_text("So Chi");
}

void BanChoi_MauBinh_ChiAt::GuiBaoBinh() {
  // The seat and the panel change before the server answers; BaoBinhMauBinh later sets the cards
  // and the win from the reply.
  if (NguoiChoi_MauBinh* mine = GheMinh()) {
    mine->SetUserName(mine->TenHienThi);
    if (PanelToiTrang) PanelToiTrang->object().SetActive(false);
    HienPanel(false);
    Hien(btnBinhLai, true);
  }
  std::array<std::vector<int32_t>, 3> chi;
  for (size_t k = 0; k < 3; ++k) {
    // Read after the panel has been hidden, so hiding it must leave the card groups intact.
    // Without a panel three empty rows are sent.
    if (_arrangeObj) chi[k] = SapXepLaiBo(_arrangeObj->_CcardGroup[k]);
  }
  net::SendData::GuiBaoBinh(IsBinh, chi[0], chi[1], chi[2]);
}

void BanChoi_MauBinh_ChiAt::BaoBinhMauBinh(const table::OperationResponse& r) {
  if (r.return_code != 0) return;
  NguoiChoi_MauBinh* mine = GheMinh();
  if (!mine) return;
  constexpr HanhDong kTag172 = HanhDong::BaoBinh;
  const ParameterTable& p = r.parameters;
  mine->SetDangXepBai(false);
  mine->PlayClip(NguoiChoi_MauBinh::kXepXong);
  // A reply without the kind keeps the one already known.
  kieuToiTrang = Doc<uint8_t>(p, 5, kTag172).value_or(static_cast<uint8_t>(kieuToiTrang));
  Hien(btnBinhLai, true);
  const BaChi bai = DocBaiMinh(p, 2, 3, 4, kTag172);
  if (!bai[0].empty()) {
    mine->SetCards(bai[0], bai[1], bai[2], false);
    // The result is not used: the call loads the confirmed rows into the panel and leaves it
    // hidden. The label for the mark is hidden next, since the seat shows the win instead.
    KiemTraLung(bai);
  }
  if (mine->lblKieuBai) mine->lblKieuBai->object().SetActive(false);
  mine->SetToiTrang(kieuToiTrang);
  if (mine->lblToiTrang) mine->lblToiTrang->object().set_local_position({200, -55, 0});
}

// Sets the declare button for the current arrangement and decides whether the banner shows.
// Normally the banner appears once: the first call sets isDaHien and a repeat hides it. If
// kieuToiTrang is 3 and kieu is 4, the flag is cleared first and the banner shows again.
// kieuToiTrang itself is not changed here.
void BanChoi_MauBinh_ChiAt::CapNhapBtnBinh(bool show, const std::string& name, uint8_t kieu) {
  if (lblKieuToiTrang) lblKieuToiTrang->set_text(name);
  IsBinh = show;
  Hien(btnBaoBinh, show);
  auto hide = [this] {
    if (PanelToiTrang) PanelToiTrang->object().SetActive(false);
  };
  if (!show) {
    hide();
    return;
  }
  if (kieu != kieuToiTrang && kieuToiTrang >= 2) {
    isDaHien = false;
  } else if (isDaHien) {
    hide();
    return;
  }
  isDaHien = true;
  if (PanelToiTrang) PanelToiTrang->SetToiTrang(name);
}

}  // namespace games::maubinh
