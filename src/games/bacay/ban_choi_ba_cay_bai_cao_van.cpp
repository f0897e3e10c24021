// The Ba Cay and Bai Cao round on the banker tables' (ban_choi_co_cai.h): the clock's notice with
// the kitty figure, the new-round countdown, the round start with its stakes and the kitty, the
// banker's change, a player arriving at the turned server seat, and a freed seat.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/ui/hien.h"
#include "games/bacay/ba_cay_enums.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "net/doc_khoa.h"
#include "net/tham_so.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace bacay {

using core::Hien;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;

// --- The table clock ---

void BanChoi_BaCay_BaiCao::BatDauDemNguoc(int32_t seconds, const std::string& text) {
  if (LaBaCay()) {
    if (aniGopGa) aniGopGa->set_local_position({0, 180, 0});
    if (table::BanChoi_TongQuan* hud = HUD()) hud->HienAnDealer(false);
  }
  BanChoi_CoCai::BatDauDemNguoc(seconds, text);
}

// --- Countdown and start ---

void BanChoi_BaCay_BaiCao::Event_DemNguocVaoVanMoi(const table::EventData& e) {
  StopRoutine(DangChayTraThuong);
  StopRoutine(DangChayTongKet);
  BanChoi_CoCai::Event_DemNguocVaoVanMoi(e);
}

void BanChoi_BaCay_BaiCao::BatDauVan(const table::EventData& e) {
  constexpr HanhDong kStart = HanhDong::BDGame;
  const UserInfor& user = UserInfor::getInst();
  DungGa();
  StopRoutine(DangChayTraThuong);
  if (dongHoDemNguoc) dongHoDemNguoc->DungDongHo();
  ResetBanChoi();

  DocChuong(e.parameters, 2);
  for (auto* seat : CacGhe()) {
    seat->ResetAll();
    seat->SetChuong(seat->Uid != -1 && seat->Uid == IdChuong);
  }
  DatCuocVaoVan(e.parameters, {1, 4, 5});
  // Membership counts every id the server listed, also past a shorter stake array.
  const std::vector<int64_t> listed = net::DocMang(e.parameters, 1, kStart);
  const bool in_round = std::find(listed.begin(), listed.end(), int64_t{user.Uid}) != listed.end();

  BatDauDemNguoc(net::Doc<int32_t>(e.parameters, 3, kStart).value_or(0), "Bắt đầu đặt cược");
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
}

// --- The banker ---

void BanChoi_BaCay_BaiCao::Event_ThayDoiChuBan(const table::EventData& e) {
  const auto uid = net::Doc<int32_t>(e.parameters, 1, HanhDong::ThayDoiChuBan);
  if (!uid) return BoQua(HanhDong::ThayDoiChuBan, "owner change without its player");
  ChuyenChuBan(*uid, true);
  IdChuong = *uid;
  XepChoChuong(IdChuong);
}

// --- Arrivals ---

// The player takes the seat his server seat turns to, so that the user's own is client seat 0;
// a seat number outside the table, or a taken seat, gives him the first empty seat.
bool BanChoi_BaCay_BaiCao::XepNguoiVao(const NguoiVao& who, const ParameterTable& p) {
  if (listPlayer.empty()) return false;
  const int32_t own = UserInfor::getInst().ViTriServer;
  int32_t c = who.server_seat;
  if (own >= 0 && own < MaxPlayer) {
    c = who.server_seat - own;
    if (c < 0) c += MaxPlayer;
  }
  using V = net::ThamSoEventVaoBan;
  auto fill = [&](NguoiChoi_BaCay_BaiCao& seat) {
    seat.ThietLapDuLieu(who.uid, p.GetOr<std::string>(net::KeyOf(V::Ten), ""),
                        p.Get<int64_t>(net::KeyOf(V::Gold)).value_or(0), Bet, who.state,
                        p.GetOr<std::string>(net::KeyOf(V::UrlAvarta), ""),
                        p.Get<int32_t>(net::KeyOf(V::QuaTang)).value_or(0));
  };
  NguoiChoi_BaCay_BaiCao* seat = TimNguoiChoiTheoViTri(c);
  if (seat && seat->Uid == -1) {
    seat->ViTriServer = who.server_seat;
    fill(*seat);
    return true;
  }
  if (!seat) BoQua(HanhDong::VaoBan, "join event's seat is not a seat of this table");
  for (auto* s : CacGhe()) {
    if (s->Uid == -1) {
      fill(*s);
      return true;
    }
  }
  return false;
}

// --- Leaving and standing up ---

void BanChoi_BaCay_BaiCao::DonGhe(banker::NguoiChoi_CoCai& base) {
  XoaChipGhe(base.ViTriClient);
  base.KetThucLuot();
  if (auto* seat = dynamic_cast<NguoiChoi_BaCay_BaiCao*>(&base)) {
    seat->ResetAll();
    seat->SetChuong(false);
  }
}

}  // namespace bacay
