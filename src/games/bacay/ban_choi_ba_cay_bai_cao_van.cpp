// The Ba Cay and Bai Cao round: the table clock, the new-round countdown, the round start with
// its stakes, the banker's change, and players arriving, leaving and standing up.
#include <algorithm>

#include "core/app_services.h"
#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "games/bacay/ba_cay_enums.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "net/dispatch/reply_util.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace bacay {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;
using Vec3 = platform::engine::Vec3;

namespace {

template <class T>
std::optional<T> Doc(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return net::detail::Read<T>(p, key, static_cast<int32_t>(tag));
}

bool Ngoi(TrangThaiNguoiChoi s) {
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}

}  // namespace

// --- The table clock ---

void BanChoi_BaCay_BaiCao::ChayDongHo(int32_t seconds) {
  if (seconds < 1 || !dongHoDemNguoc) return;
  dongHoDemNguoc->object().set_local_position({0, 0, 0});
  dongHoDemNguoc->object().set_local_scale({1, 1, 1});
  dongHoDemNguoc->SetupThoiGian(static_cast<float>(seconds), false);
}

void BanChoi_BaCay_BaiCao::BatDauDemNguoc(int32_t seconds, const std::string& text) {
  if (LaBaCay()) {
    if (aniGopGa) aniGopGa->set_local_position({0, 180, 0});
    if (table::BanChoi_TongQuan* hud = HUD()) hud->HienAnDealer(false);
  }
  if (seconds < 1) return;
  ChayDongHo(seconds);
  if (lblThongBao) {
    lblThongBao->set_text(text);
    lblThongBao->object().SetActive(true);
  }
}

// --- Countdown and start ---

void BanChoi_BaCay_BaiCao::Event_DemNguocVaoVanMoi(const table::EventData& e) {
  StopRoutine(DangChayTraThuong);
  StopRoutine(DangChayTongKet);
  ChayDongHo(Doc<int32_t>(e.parameters, 1, HanhDong::DemNguocVaoVanMoi).value_or(0));
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ThietLapNDDemNguocVanMoi(true);
  ChoLamMoiBan = false;
  ResetBanChoi();
}

void BanChoi_BaCay_BaiCao::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kStart = HanhDong::BDGame;
  const UserInfor& user = UserInfor::getInst();
  if (user.Chedorung) {
    if (auto& vibration = core::AppServices::Instance().vibration) vibration->Vibrate();
  }
  DungGa();
  StopRoutine(DangChayTraThuong);
  if (dongHoDemNguoc) dongHoDemNguoc->DungDongHo();
  ResetBanChoi();

  if (const auto banker = Doc<int32_t>(e.parameters, 2, kStart)) {
    IdChuong = *banker;
  } else {
    BoQua(kStart, "start without its banker: the last one kept");
  }
  for (auto* seat : CacGhe()) {
    seat->ResetAll();
    seat->SetChuong(seat->Uid != -1 && seat->Uid == IdChuong);
  }

  const MangSongSong round = DocMangSongSong(e.parameters, {1, 4, 5}, kStart);
  for (size_t i = 0; i < round.hang; ++i) {
    const int32_t uid = round.Uid(0, i);
    NguoiChoi_BaCay_BaiCao* seat = Ghe(uid);
    if (!seat || uid == IdChuong) continue;
    DatCuocGhe(*seat, round.cot[1][i], round.cot[2][i]);
  }
  // Membership counts every id the server listed, also past a shorter stake array.
  const auto listed = net::detail::ReadIntegers(e.parameters, 1, static_cast<int32_t>(kStart))
                          .value_or(std::vector<int64_t>{});
  const bool in_round = std::find(listed.begin(), listed.end(), int64_t{user.Uid}) != listed.end();

  BatDauDemNguoc(Doc<int32_t>(e.parameters, 3, kStart).value_or(0), "Bắt đầu đặt cược");
  if (LaBaCay()) {
    if (aniGopGa) {
      aniGopGa->set_local_position({0, 180, 0});
      aniGopGa->SetActive(true);
      if (auto* clips = aniGopGa->GetComponent<platform::ui::ClipAnimation>()) {
        clips->Play(kClipGopGa);
      }
    }
    if (table::BanChoi_TongQuan* hud = HUD()) hud->HienAnDealer(false);
    if (in_round) DatViTriNutTuGopGa(false);
    Hien(togTuGopGa, in_round);
    CancelInvoke(kGoiGopGa);
    // The automatic payment goes out 3 s later, unless the toggle or the user's own payment
    // cancels it first.
    const platform::ui::Toggle* toggle = ToggleTuGopGa();
    if (in_round && toggle && toggle->value()) {
      Invoke(kGoiGopGa, kTreTuGopGa, [this] { ClickGopGa(); });
    }
  }
  if (lblTienGa) lblTienGa->set_text("Gà: 0 Xu");

  if (in_round && user.Uid != IdChuong) {
    if (LaBaCay()) Hien(btnGopGa, true);
    ResetDatCuoc();
    Hien(btnCuocLai, true);
  } else {
    if (LaBaCay()) Hien(btnGopGa, in_round && user.Uid == IdChuong);
    HienPanelDatCuoc(false);
    DatViTriNutTuGopGa(true);
    clicked = false;
  }
  BanChoi_Chung::Event_StartGame(e);
  ChoLamMoiBan = false;
  MocThoiGianLamMoi = static_cast<float>(world().clock().time());
}

// --- The banker ---

void BanChoi_BaCay_BaiCao::Event_ThayDoiChuBan(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::ThayDoiChuBan);
  if (!uid) return BoQua(HanhDong::ThayDoiChuBan, "owner change without its player");
  ChuyenChuBan(*uid, true);
  IdChuong = *uid;
  XepChoChuong(IdChuong);
}

// --- Arrivals ---

void BanChoi_BaCay_BaiCao::Event_OtherPlayerJoin(const table::EventData& e) {
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const ParameterTable& p = e.parameters;
  const auto uid = Doc<int32_t>(p, 1, kJoin);
  const auto server_seat = Doc<int32_t>(p, 4, kJoin);
  const auto state_value = Doc<uint8_t>(p, 5, kJoin);
  const auto state = state_value ? core::EnumFromValue<TrangThaiNguoiChoi>(*state_value)
                                 : std::nullopt;
  if (!uid || !server_seat || !state) return BoQua(kJoin, "join event without its player");
  ListUid.push_back(*uid);
  if (listPlayer.empty()) return;

  const int32_t own = UserInfor::getInst().ViTriServer;
  int32_t c = *server_seat;
  if (own >= 0 && own < MaxPlayer) {
    c = *server_seat - own;
    if (c < 0) c += MaxPlayer;
  }
  auto fill = [&](NguoiChoi_BaCay_BaiCao& seat) {
    seat.ThietLapDuLieu(*uid, p.GetOr<std::string>(2, ""), p.Get<int64_t>(3).value_or(0), Bet,
                        *state, p.GetOr<std::string>(6, ""), p.Get<int32_t>(7).value_or(0));
  };
  NguoiChoi_BaCay_BaiCao* seat = TimNguoiChoiTheoViTri(c);
  if (seat && seat->Uid == -1) {
    seat->ViTriServer = *server_seat;
    fill(*seat);
  } else {
    // A seat number outside the table, or a taken seat: the first empty seat takes him.
    if (!seat) BoQua(kJoin, "join event's seat is not a seat of this table");
    NguoiChoi_BaCay_BaiCao* empty = nullptr;
    for (auto* s : CacGhe()) {
      if (s->Uid == -1) {
        empty = s;
        break;
      }
    }
    if (!empty) return;
    fill(*empty);
  }

  if (!Ngoi(UserInfor::getInst().trangThaiNguoiChoi)) return;
  NguoiChoi_BaCay_BaiCao* v = nullptr;
  for (auto* s : CacGhe()) {
    if (s->Uid == -1 && s->goMoiChoi && s->goMoiChoi->active_self()) v = s;
  }
  if (!v) {
    for (auto* s : CacGhe()) {
      if (s->Uid == -1) {
        s->ThietLapTrangThaiNC(TrangThaiNguoiChoi::MoiChoi);
        break;
      }
    }
    return;
  }
  for (auto* s : CacGhe()) {
    if (s != v && s->Uid == -1) s->ThietLapTrangThaiNC(TrangThaiNguoiChoi::TrongKhong);
  }
}

// --- Leaving and standing up ---

void BanChoi_BaCay_BaiCao::GiaiPhongGhe(int32_t uid) {
  if (NguoiChoi_BaCay_BaiCao* seat = Ghe(uid)) {
    if (CoGhe(seat->ViTriClient)) {
      ChipList& chips = ChipCuocGhe[static_cast<size_t>(seat->ViTriClient)];
      for (auto& chip : chips) ClearBetChip(chip.get());
      chips.clear();
    }
    seat->KetThucLuot();
    seat->ResetAll();
    seat->SetChuong(false);
    seat->ThietLapTrangThaiNC(GetSetNone());
  }
  std::erase(ListUid, uid);
  if (ListUid.size() <= 1) {
    if (table::BanChoi_TongQuan* hud = HUD()) HienWidget(hud->lblthongbaovanmoi, false);
  }
}

void BanChoi_BaCay_BaiCao::NguoiChoiThoatBanEvent(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::ThoatBanChoi);
  if (!uid) return BoQua(HanhDong::ThoatBanChoi, "leave event without its player");
  if (*uid == UserInfor::getInst().Uid) {
    // The base plays the sound, returns to the table list and hides the board, which then
    // destroys itself.
    BanChoi_Chung::NguoiChoiThoatBanEvent(e);
    return;
  }
  GiaiPhongGhe(*uid);
}

void BanChoi_BaCay_BaiCao::NguoiChoiDungDay(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::DungLen);
  if (!uid) return BoQua(HanhDong::DungLen, "stand-up event without its player");
  GiaiPhongGhe(*uid);
  UserInfor& user = UserInfor::getInst();
  if (*uid != user.Uid) return;
  DatTrangThaiGheTrong(TrangThaiNguoiChoi::DungXem);
  AnNutHanhDong();
  user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
  user.DaTungNgoi = true;
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->lblDangXem, true);
    if (hud->btnHuyDKThoat && hud->btnHuyDKThoat->active_self()) {
      Hien(hud->btnHuyDKThoat, false);
      Hien(hud->btnThoatNgay, true);
    }
  }
}

}  // namespace bacay
