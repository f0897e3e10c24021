/*
 * Fits the Tien Len table to Sam by overriding the hooks that BanChoi_TLMN calls from its own
 * event handlers; the flow of a hand stays mostly in the base. The addition is the declaration:
 * DemNguocBaoSam opens the window, the buttons send an answer, NguoiChoiBaoSam shows the answer
 * the server reports, and a failed declaration runs through KhiBaoSamThatBai and, after the
 * payout, KetThucVongBaoSam. ChoPhepHieuUngThangThua ties this to the base's result routine: the
 * user's own won or failed declaration clears it, AnThongBaoBan sets it again.
 */
#include "games/tienlen/ban_choi_sam.h"

#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "core/ui_hooks.h"
#include "games/tienlen/rules/luat_choi_sam.h"
#include "games/tienlen/tien_len_helpers.h"
#include "net/dispatch/reply_util.h"
#include "net/network_controller.h"
#include "net/send_data.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::tienlen {
namespace {

using core::EnumGameId;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;
using table::HieuUng;
using TTNC = core::TrangThaiNguoiChoi;

using namespace helpers;

constexpr std::string_view kTag = "BanChoi_Sam";

bool Co(const std::vector<int32_t>& uids, int32_t uid) {
  return std::find(uids.begin(), uids.end(), uid) != uids.end();
}

}  // namespace

BanChoi_Sam::BanChoi_Sam() : BanChoi_TLMN(EnumGameId::GSam) {}

void BanChoi_Sam::Awake() {
  BanChoi_TLMN::Awake();
  // The ready message goes out here because the header overrides OnEnable with an empty body;
  // running the base's OnEnable as well would send it twice.
  net::SendData::DaVaoBan();
}

// --- Hooks ---

bool BanChoi_Sam::CoTheDanh(const CardList& board, const CardList& selection) const {
  return LuatChoiSam::CoTheDanhbai(board, selection);
}

CardList BanChoi_Sam::GoiYBaiCoTheDanh(const CardList& board, const CardList& hand) const {
  return LuatChoiSam::LayBaiCoTheDanh(board, hand, std::nullopt);
}

// True makes onGambleCardsClick refuse the play with a toast instead of sending it.
bool BanChoi_Sam::ChiConHai(const CardList& hand, const CardList& selection) const {
  CardList rest = hand;
  return LuatChoiSam::CheckCon2Cuoi(rest, selection);
}

void BanChoi_Sam::PhatAmChat(bool over) {
  // Chatbai and the base table's ChatBai are two different members, so this override changes the
  // plain chop sound and keeps ChatDe.
  PhatAm(over ? &core::Sounds_Manager::ChatDe : &core::Sounds_Manager::Chatbai);
}

BanChoi_Sam::Vec3 BanChoi_Sam::ViTriBaiKhoiPhuc(const Seat& seat, int32_t i, size_t n) const {
  return seat.ViTriTrenTay(i, n, 0.2f, static_cast<size_t>(SoLaMotTay()));
}

// DatAnhKhoaBan and ThietLapNutKhoaBan change sprites but not visibility, so the handlers that may
// reveal or refresh the lock call this last.
void BanChoi_Sam::AnKhoa() {
  HienWidget(sprSettingKhoaBan, false);
  HienWidget(sprKhoaBan, false);
}

void BanChoi_Sam::ThietLapLuatVaoBan(const ParameterTable& p, int32_t, bool running) {
  AnSoBai = true;
  // A reply without key 28 counts as an unlocked table.
  const bool locked = p.Get<bool>(28).value_or(false);
  DatAnhKhoaBan(locked);
  ThietLapNutKhoaBan(locked);
  AnKhoa();
  // While a match runs the window is left alone here: JoinBoardResponse opens or closes it
  // afterwards from the seconds in the reply.
  if (!running) Hien(Baosam, false);
}

void BanChoi_Sam::ThietLapLuatKhiBatDau(const table::EventData& e) {
  if (donghoDemNgc) donghoDemNgc->DungDongHo();
  const UserInfor& user = UserInfor::getInst();
  Seat* mine = GheCuaToi();
  // Event_StartGame moves the user's seat to its playing place only when key 1 lists the user. A
  // user left out of the hand is put back at place 0, since the seat may still stand where an
  // earlier hand left it.
  if (mine && !Co(DocDanhSach(e.parameters, 1, HanhDong::BDGame), user.Uid)) {
    const auto places = table::Class_ThietLapGame::ViTriPlayer(GameId);
    if (!places.empty()) mine->object().set_local_position(places[0]);
  }
  AnSoBai = true;
  if (user.LaChuBan) AnKhoa();
  Hien(Baosam, false);
}

void BanChoi_Sam::KhiBatDauVong(const table::EventData& e) {
  if (donghoDemNgc) donghoDemNgc->DungDongHo();
  Hien(Baosam, false);
  // The badges of all seats are cleared before the declarer's is shown, so one left by an earlier
  // round cannot stay beside the new one. Without key 3 the declarer is -1.
  for (NguoiChoi_Sam* seat : CacGheSam()) {
    Hien(seat->baosam, false);
    Hien(seat->huybaosam, false);
    Hien(seat->huyhieubaosam, false);
    HienWidget(seat->sprbobai, false);
  }
  const int32_t declarer = e.parameters.Get<int32_t>(3).value_or(-1);
  if (NguoiChoi_Sam* seat = TimGheSam(declarer)) Hien(seat->huyhieubaosam, true);
}

void BanChoi_Sam::AnDieuKhienKhongPhaiChu(HanhDong tag) {
  // An instant win leaves the lock controls as they are.
  if (tag == HanhDong::KetThucVanDau) AnKhoa();
}

// Without key 7 the event is an ordinary chop and the declaration steps are skipped.
bool BanChoi_Sam::CoBaoSam(const ParameterTable& p) const { return p.Get<bool>(7).value_or(false); }

// TinhKetQuaVongDacBiet calls this with the round's winner as `blocker` and its loser as
// `declarer`, just after starting the payout routine. The user's own part plays on the table's
// banner, another player's on that player's seat; a uid without a seat is passed over.
void BanChoi_Sam::KhiBaoSamThatBai(int32_t blocker, int32_t declarer) {
  NguoiChoi_Sam* win = TimGheSam(blocker);
  NguoiChoi_Sam* lose = TimGheSam(declarer);
  constexpr int32_t kThang = static_cast<int32_t>(TrangThaiKQ::Thang);
  constexpr int32_t kThua = static_cast<int32_t>(TrangThaiKQ::Thua);
  if (win) win->SetResult(true, kThang, 4);
  if (lose) lose->SetResult(true, kThua, 4);
  const int32_t me = UserInfor::getInst().Uid;
  if (declarer == me) {
    HienThongBaoBan("", true);
    // Keeps the standard lose banner from playing on top of this one; the AnThongBaoBan in
    // KetThucVongBaoSam lifts the block.
    ChoPhepHieuUngThangThua = false;
    if (QLHieuUngBan) {
      QLHieuUngBan->object().SetActive(true);
      QLHieuUngBan->ChayHieuUng(HieuUng::BaoSamThatBai, 0, {}, {});
    }
    PhatAmNgauNhien("Thua", 4);
  } else if (lose) {
    lose->ChayHieuUng(HieuUng::BaoSamThatBai);
  }
  if (blocker == me) {
    PhatAmNgauNhien("Thang", 9);
    HienThongBaoBan("", true);
    if (QLHieuUngBan) {
      QLHieuUngBan->object().SetActive(true);
      QLHieuUngBan->ChayHieuUng(HieuUng::ChanSamThanhCong, 0, {}, {});
    }
  } else if (win) {
    win->ChayHieuUng(HieuUng::ChanSamThanhCong);
  }
}

// Runs at the end of HieuUngVongDacBiet, when the money labels are settled. It clears the seats as
// the result routine does and hands ListUid to KetThucVanVe, which returns the user to waiting.
void BanChoi_Sam::KetThucVongBaoSam() {
  AnThongBaoBan();
  for (NguoiChoi_Sam* seat : CacGheSam()) {
    Hien(seat->RemainCardsArea, false);
    Hien(seat->huyhieubaosam, false);
    seat->DungChayDemNguocVong();
    seat->AnHieuUng();
    seat->ThietLapLaiHieuUng();
    seat->AnBaiHetNguoiChoi();
  }
  KetThucVanVe(ListUid);
  Hien(btnSortCards, false);
}

// --- Shared operations ---

void BanChoi_Sam::AnThongBaoBan() {
  BanChoi_TLMN::AnThongBaoBan();
  if (QLHieuUngBan) QLHieuUngBan->object().SetActive(false);
  // Because this re-arms the standard banner, a method that wants it blocked must clear the flag
  // after calling AnThongBaoBan, as ThongBaoKetQuaCuaToi does.
  ChoPhepHieuUngThangThua = true;
}

// Unlike the base version this does not move the label, which keeps its current place on the
// board.
void BanChoi_Sam::HienThongBaoBan(const std::string& text, bool white) {
  if (!lblThongBao) return;
  lblThongBao->set_text(text);
  lblThongBao->set_color(white ? kTrang : kVang);
  lblThongBao->object().SetActive(true);
}

void BanChoi_Sam::ThietLapNutKhoaBan(bool locked) {
  // ClickKhoaBan sends the opposite of this value, so it has to follow the state the server last
  // reported.
  DaKhoaBan = locked;
  if (sprSettingKhoaBan) sprSettingKhoaBan->set_sprite_name(locked ? "nut-khoa-ban" : "nut-mo-ban");
}

void BanChoi_Sam::DatDongHo(float y) {
  if (!donghoDemNgc) return;
  donghoDemNgc->object().set_local_position({0, y, 0});
  donghoDemNgc->object().set_local_scale({1, 1, 1});
}

void BanChoi_Sam::MoCuaSoBaoSam(int32_t seconds, bool asked) {
  // Zero or less closes the window and stops the clock. With 3 seconds the clock is set up twice,
  // with 10 once.
  if (seconds < 1) {
    Hien(Baosam, false);
    if (donghoDemNgc) donghoDemNgc->DungDongHo();
    return;
  }
  // The clock is started once more, flagged, in the last three seconds; it never reads the flag.
  Hien(Baosam, true);
  if (donghoDemNgc) {
    donghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
    if (seconds <= 3) donghoDemNgc->SetupThoiGian(static_cast<float>(seconds), true);
  }
  Hien(btnBaoSam, asked);
  Hien(btnHuyBaoSam, asked);
}

// --- Controls ---

void BanChoi_Sam::ClickKhoaBan() { net::SendData::ThietLapBanChoi(true, !DaKhoaBan); }

// Declaring asks for confirmation first, while ClickHuyBaoSam sends its refusal at once. Both use
// the same message and differ in key 1; neither closes the window, which waits for the server's
// BaoSam event.
void BanChoi_Sam::ClickBaoSam() {
  core::MessageBoxRequest box;
  box.text = platform::ui::Localize("hoilaibaosam");
  box.title = platform::ui::Localize("nhacnho");
  box.show_close = true;
  box.ok_label = platform::ui::Localize("dongy");
  box.cancel_label = platform::ui::Localize("huybo");
  // The box can outlive the board, so the callback holds a Ref and tests it before sending.
  platform::engine::Ref<BanChoi_Sam> self(this);
  box.on_ok = [self] {
    if (self) self->GuiBaoSam();
  };
  core::ShowMessageBox(kTag, std::move(box));
}

void BanChoi_Sam::GuiBaoSam() {
  ParameterTable p;
  p.Set(1, true);
  net::NetworkController::SendMsg(Tag(HanhDong::BaoSam), std::move(p));
}

void BanChoi_Sam::ClickHuyBaoSam() {
  ParameterTable p;
  p.Set(1, false);
  net::NetworkController::SendMsg(Tag(HanhDong::BaoSam), std::move(p));
}

// --- Handlers ---

void BanChoi_Sam::Event_ThayDoiChuBan(const table::EventData& e) {
  const auto owner = Doc<int32_t>(e.parameters, 1, HanhDong::ThayDoiChuBan);
  if (!owner) return;
  ChuBanMoi(*owner);
  AnKhoa();
}

// The first argument is ignored: Sam hides the counts whatever the event says, so there is no
// toast about it either.
void BanChoi_Sam::ThayDoiLuatChoi(bool, bool locked) {
  DatAnhKhoaBan(locked);
  ThietLapNutKhoaBan(locked);
}

void BanChoi_Sam::NguoiChoiThoatBanEvent(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::ThoatBanChoi);
  // Worked out before the base call, because the user's own departure tears the board down and
  // nothing of it may be touched afterwards.
  const bool other = uid && *uid != UserInfor::getInst().Uid;
  BanChoi_TLMN::NguoiChoiThoatBanEvent(e);
  if (!other || ListUid.size() > 1) return;
  if (table::BanChoi_TongQuan* hud = HUD()) HienWidget(hud->lblthongbaovanmoi, false);
}

void BanChoi_Sam::NguoiChoiDungDay(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::DungLen);
  // A uid without a seat changes nothing, not even the user's own state.
  if (!uid || !TimGhe(*uid)) return;
  BanChoi_TLMN::NguoiChoiDungDay(e);
}

void BanChoi_Sam::JoinBoardResponse(const table::OperationResponse& r) {
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  // The base must run first: it sets the user's state to playing when the hand is restored, and
  // `asked` below depends on that.
  BanChoi_TLMN::JoinBoardResponse(r);
  const ParameterTable& p = r.parameters;
  if (p.Get<uint8_t>(4).value_or(1) != 0) return;
  // The declaration window of the restored match, the clock at its watching place; the user is
  // asked only while playing.
  const UserInfor& user = UserInfor::getInst();
  const bool asked =
      Co(DocDanhSach(p, 8, kJoin), user.Uid) && user.trangThaiNguoiChoi == TTNC::DangChoi;
  DatDongHo(40);
  MoCuaSoBaoSam(p.Get<int32_t>(25).value_or(0), asked);
  if (NguoiChoi_Sam* seat = TimGheSam(p.Get<int32_t>(26).value_or(-1))) {
    Hien(seat->huyhieubaosam, true);
  }
}

void BanChoi_Sam::KetThucVanDau(const table::EventData& e) {
  BanChoi_TLMN::KetThucVanDau(e);
  // The base leaves the pass marks on, and no new round follows to clear them.
  for (Seat* seat : CacGhe()) HienWidget(seat->sprbobai, false);
}

void BanChoi_Sam::ThongBaoKetQuaCuaToi(int32_t kind, int32_t instant_win) {
  // Comes first because it sets ChoPhepHieuUngThangThua to true; the ThangBaoSam branch then
  // clears it for HieuUngTinhKetQua to read.
  AnThongBaoBan();
  if (const std::string_view key = KhoaKieuBaiConLaiSam(kind); !key.empty()) {
    HienThongBaoBan(platform::ui::Localize(key), true);
  } else if (kind == static_cast<int32_t>(KieuBaiConLaiSam::ThangToiTrang)) {
    ThongBaoToiTrang(instant_win);
  } else if (kind == static_cast<int32_t>(KieuBaiConLaiSam::ThangBaoSam)) {
    HienThongBaoBan("", true);
    if (QLHieuUngBan) {
      QLHieuUngBan->object().SetActive(true);
      QLHieuUngBan->ChayHieuUng(HieuUng::BaoSamThanhCong, 0, {}, {});
    }
    ChoPhepHieuUngThangThua = false;
  }
}

void BanChoi_Sam::ThongBaoToiTrang(int32_t instant_win) {
  const std::string_view key = KhoaToiTrangSam(instant_win);
  // A kind without a text yields an empty key and shows nothing.
  if (!key.empty()) HienThongBaoBan(platform::ui::Localize(key), false);
}

void BanChoi_Sam::DemNguocBaoSam(const table::EventData& e) {
  constexpr HanhDong kCount = HanhDong::DemNguocBaoSam;
  const UserInfor& user = UserInfor::getInst();
  if (user.LaChuBan) AnKhoa();
  const auto seconds = Doc<int32_t>(e.parameters, 1, kCount);
  if (!seconds) return;
  const std::vector<int32_t> uids = DocDanhSach(e.parameters, 2, kCount);
  // At zero the seats keep their effects and the call below merely closes the window.
  if (*seconds > 0) {
    for (int32_t uid : uids) {
      if (NguoiChoi_Sam* seat = TimGheSam(uid)) seat->ThietLapLaiHieuUng();
    }
  }
  // A watcher (no seat) the list names anyway is not asked: it holds no hand to declare.
  const bool listed = Co(uids, user.Uid) && GheCuaToi();
  // The clock stands at 30 when the user is asked and at 40 when just watching the countdown.
  DatDongHo(listed ? 30 : 40);
  MoCuaSoBaoSam(*seconds, listed);
}

void BanChoi_Sam::NguoiChoiBaoSam(const table::EventData& e) {
  constexpr HanhDong kSam = HanhDong::BaoSam;
  const auto uid = Doc<int32_t>(e.parameters, 1, kSam);
  const auto declared = Doc<bool>(e.parameters, 2, kSam);
  // Both fields are required: without key 2 it is unknown whether the player declared or refused,
  // so nothing changes.
  if (!uid || !declared) return;
  if (NguoiChoi_Sam* seat = TimGheSam(*uid)) {
    seat->DungChayDemNguocVong();
    seat->ThietLapBaoSam(*declared);
  }
  if (*uid == UserInfor::getInst().Uid) {
    // The user's answer closes the window; the clock goes on.
    Hien(Baosam, false);
    DatDongHo(40);
  }
}

}  // namespace games::tienlen
