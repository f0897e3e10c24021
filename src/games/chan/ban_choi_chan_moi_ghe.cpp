// Players arriving, leaving and standing up at the Chan table, the owner changing, and the kitty
// messages that a departure brings.

#include <algorithm>
#include <string>

#include "core/app_services.h"
#include "core/enums.h"
#include "core/session/user_infor.h"
#include "core/ui/hien.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/chan/chan_doc.h"
#include "net/dispatch/reply_util.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/bo_cuc_ghe.h"

namespace games::chan {

using core::Hien;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;

namespace {

// Keeps the seats, the list of seated Uids and the HUD in step with server events about players
// joining, leaving and standing up. The join, owner, leave and stand-up handlers read their
// required parameters first and change nothing when one is missing. ListUid and the seats are the
// shared state: a join fills both, and a stand-up clears the seat and then drops the Uid. A leave
// goes through ThoatBanVaDonGhe, while DonGheRoiBan and KhiConMotNguoiChoi hold the Chan part of
// clearing a seat and of a table left with one player.
constexpr std::string_view kTag = "BanChoiChanMoi";

// The kitty amount of both kitty messages.
constexpr uint8_t kSoTien = 2;

}  // namespace

TrangThaiNguoiChoi BanChoiChanMoi::GetSetNone() const { return TrangThaiGheTrong(); }

void BanChoiChanMoi::Rung(int32_t uid) {
  // Events about other players leave the device alone, and so does the user's own Chedorung
  // setting when it is off.
  if (uid != UserInfor::getInst().Uid || !UserInfor::getInst().Chedorung) return;
  if (auto& vibration = core::AppServices::Instance().vibration) vibration->Vibrate();
}

void BanChoiChanMoi::Event_OtherPlayerJoin(const table::EventData& e) {
  using V = net::ThamSoEventVaoBan;
  using core::KeyOf;
  constexpr auto kJoin = static_cast<int32_t>(HanhDong::VaoBan);
  const platform::messaging::ParameterTable& p = e.parameters;
  const auto uid = net::detail::Read<int32_t>(p, KeyOf(V::ID), kJoin);
  const auto server_seat = net::detail::Read<int32_t>(p, KeyOf(V::ViTri), kJoin);
  const auto state_value = net::detail::Read<uint8_t>(p, KeyOf(V::TrangThai), kJoin);
  // An absent byte and a value that maps to no state both end as an empty optional, so the check
  // below covers the two cases.
  const auto state =
      state_value ? core::EnumFromValue<TrangThaiNguoiChoi>(*state_value) : std::nullopt;
  // Only these three are required. The name, gold, avatar and gift fall back to an empty text or 0
  // further down.
  if (!uid || !server_seat || !state) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "join without player",
                      "a join event without its player, seat or state; skipped");
    return;
  }
  ListUid.push_back(*uid);
  ThietLapThuocTinhNguoiChoi(*server_seat, *uid, p.GetOr<std::string>(KeyOf(V::Ten), ""),
                             p.Get<int64_t>(KeyOf(V::Gold)).value_or(0), Bet, *state,
                             p.GetOr<std::string>(KeyOf(V::UrlAvarta), ""),
                             p.Get<int32_t>(KeyOf(V::QuaTang)).value_or(0));
  const TrangThaiNguoiChoi mine = UserInfor::getInst().trangThaiNguoiChoi;
  // A user who is neither waiting nor playing, such as a watcher, gets no invite changes.
  if (mine != TrangThaiNguoiChoi::NgoiCho && mine != TrangThaiNguoiChoi::DangChoi) return;
  // The last empty seat showing its invite keeps it and the other empty seats lose theirs; with
  // none shown, the first empty seat takes the invite.
  const std::vector<NguoiChoiChanMoi*> seats = CacGhe();
  NguoiChoiChanMoi* kept = nullptr;
  NguoiChoiChanMoi* first_empty = nullptr;
  // Uid -1 marks an empty seat. With seats 2, 3 and 5 empty and the invite showing on 3, seats 2
  // and 5 become TrongKhong; with no invite showing, seat 2 becomes MoiChoi.
  for (NguoiChoiChanMoi* s : seats) {
    if (s->Uid != -1) continue;
    if (!first_empty) first_empty = s;
    if (s->goMoiChoi && s->goMoiChoi->active_self()) kept = s;
  }
  if (!kept) {
    if (first_empty) first_empty->ThietLapTrangThaiNC(TrangThaiNguoiChoi::MoiChoi);
    return;
  }
  for (NguoiChoiChanMoi* s : seats) {
    if (s != kept && s->Uid == -1) s->ThietLapTrangThaiNC(TrangThaiNguoiChoi::TrongKhong);
  }
}

void BanChoiChanMoi::Event_ThayDoiChuBan(const table::EventData& e) {
  const auto owner = net::detail::Read<int32_t>(e.parameters, 1,
                                                static_cast<int32_t>(HanhDong::ThayDoiChuBan));
  if (!owner) return;
  ChuyenChuBan(*owner, true);
  // Between hands the owner gets the start button in place of the ready button. During a hand the
  // HUD stays as it is.
  if (*owner == UserInfor::getInst().Uid && Status == table::TrangThaiBanChoi::ChuaChoi) {
    if (table::BanChoi_TongQuan* hud = HUD()) {
      Hien(hud->btnReady, false);
      Hien(hud->btnStart, true);
      Hien(hud->anibantay, false);
      if (hud->lblthongbaovanmoi) hud->lblthongbaovanmoi->object().SetActive(false);
    }
  }
  activeBtnThietLap(true);
}

// The user's own leave is passed on even when the user holds no seat; only other players need one.
void BanChoiChanMoi::NguoiChoiThoatBanEvent(const table::EventData& e) {
  const auto uid =
      net::detail::Read<int32_t>(e.parameters, 1, static_cast<int32_t>(HanhDong::ThoatBanChoi));
  if (!uid) return;
  // Another player without a seat here: nothing to free, and no new hand to prepare for it.
  if (*uid != UserInfor::getInst().Uid && (*uid == -1 || !Ghe(*uid))) {
    platform::LogOnce(platform::LogLevel::kInfo, kTag, "leave without seat",
                      "a leave of a player without a seat; skipped");
    return;
  }
  ThoatBanVaDonGhe(e);
}

void BanChoiChanMoi::DonGheRoiBan(table::NguoiChoi_Chinh& seat) {
  // A seat of another type is left alone, as the cast then gives null.
  if (auto* chan = dynamic_cast<NguoiChoiChanMoi*>(&seat)) chan->BatDauVanMoi();
}

// Relies on the leaver already being gone from ListUid: of two players, the size is 1 only after
// the removal.
void BanChoiChanMoi::KhiConMotNguoiChoi() {
  // The second-to-last has left: the one who stays waits for a new hand.
  if (ListUid.size() == 1) ResetBatDauVan();
}

void BanChoiChanMoi::NguoiChoiDungDay(const table::EventData& e) {
  const auto uid =
      net::detail::Read<int32_t>(e.parameters, 1, static_cast<int32_t>(HanhDong::DungLen));
  if (!uid) return;
  UserInfor& user = UserInfor::getInst();
  const bool me = *uid == user.Uid;
  table::BanChoi_TongQuan* hud = HUD();
  if (me) {
    // Set before the seat lookup, so a user without a seat still becomes a watcher.
    user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
    if (hud && hud->btnHuyDKThoat && hud->btnHuyDKThoat->active_self()) {
      Hien(hud->btnHuyDKThoat, false);
      Hien(hud->btnThoatNgay, true);
    }
  }
  // -1 belongs to empty seats, so it counts as no seat without a lookup.
  NguoiChoiChanMoi* seat = *uid == -1 ? nullptr : Ghe(*uid);
  if (!seat) {
    platform::LogOnce(platform::LogLevel::kInfo, kTag, "stand-up without seat",
                      "a stand-up of a player without a seat; skipped");
    return;
  }
  AnHetDoiTuong();
  if (me) {
    // The user's seat object returns to place 0 of this game's layout; if the layout has no such
    // place, it stays where it is.
    if (auto place = table::BoCucGhe::ViTri(GameId, 0)) {
      seat->object().set_local_position(place->ViTriPlayer);
    }
    ThongBao("bandahettienchoi");
    DatTrangThaiGheTrong(TrangThaiNguoiChoi::DungXem);
    if (hud) Hien(hud->lblDangXem, true);
  }
  seat->BatDauVanMoi();
  seat->ThietLapTrangThaiNC(GetSetNone());
  // Removes each copy of the Uid and does nothing if there is none.
  std::erase(ListUid, *uid);
}

void BanChoiChanMoi::CapNhatTienGaEvent(const table::EventData& e) {
  ThongBaoChu("Người chơi thoát bàn cập nhật lại tiền gà");
  const auto amount = net::detail::Read<int64_t>(
      e.parameters, kSoTien, static_cast<int32_t>(HanhDong::CapNhapTienGaChan));
  // The notice above does not depend on the amount; the label keeps its old text when the amount
  // is missing.
  if (amount && lbl_tienga) lbl_tienga->set_text(std::to_string(*amount));
}

void BanChoiChanMoi::CapNhatTienGaRespon(const table::OperationResponse& r) {
  const auto amount = net::detail::Read<int64_t>(
      r.parameters, kSoTien, static_cast<int32_t>(HanhDong::CapNhapTienGaChan));
  // The amount is the whole point of this notice, so without it nothing is shown. The pot label is
  // not touched here, unlike in the event handler.
  if (!amount) return;
  ThongBaoChu("Rời khỏi bàn trả lại + " + std::to_string(*amount) + " tiền gà");
}

}  // namespace games::chan
