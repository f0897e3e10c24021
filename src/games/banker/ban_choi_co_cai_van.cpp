// The banker tables' round around the cards: the round start's banker and stakes, the new-round
// countdown, players arriving, leaving and standing up, the join's empty seats and gate, and the
// banker's chips to a winner at the pay-out.
#include <algorithm>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/ui/hien.h"
#include "core/ui/tool_effect.h"
#include "games/banker/ban_cai_doc.h"
#include "games/banker/ban_choi_co_cai.h"
#include "net/doc_khoa.h"
#include "net/tham_so.h"
#include "platform/engine/world.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"

namespace banker {

using core::Hien;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;

// --- The round start ---

void BanChoi_CoCai::Event_StartGame(const table::EventData& e) {
  // Vibrates for each round start, whoever sits at the table, provided the user's setting is on
  // and the platform offers a vibration service.
  if (UserInfor::getInst().Chedorung) {
    if (auto& vibration = core::AppServices::Instance().vibration) vibration->Vibrate();
  }
  // The table's own steps run before the base's start, so a banker and stakes they read are in
  // place when the base begins. The reset mark goes last with false: a reset still waiting from
  // the previous pay-out would otherwise clear the chips of the round that has just started.
  BatDauVan(e);
  BanChoi_Chung::Event_StartGame(e);
  GhiMocThoiGian(false);
}

// Has to run before DatCuocVaoVan in the same message, because that method compares each player
// with IdChuong to leave the banker out.
void BanChoi_CoCai::DocChuong(const ParameterTable& p, uint8_t key) {
  if (const auto banker = net::Doc<int32_t>(p, key, HanhDong::BDGame)) {
    IdChuong = *banker;
  } else {
    BoQua(HanhDong::BDGame, "start without its banker: the last one kept");
  }
}

// The order of the keys is fixed: column 0 holds the players, 1 the stakes, 2 the balances, so a
// caller must pass all three. With players 7, 8, 9, stakes 100, 200, 300 and IdChuong 8, seats 7
// and 9 receive 100 and 300, and row 8 is passed over along with its balance.
void BanChoi_CoCai::DatCuocVaoVan(const ParameterTable& p, std::initializer_list<uint8_t> keys) {
  const MangSongSong round = DocMangSongSong(p, keys, HanhDong::BDGame);
  for (size_t i = 0; i < round.hang; ++i) {
    const int32_t uid = round.Uid(0, i);
    NguoiChoi_CoCai* seat = GheCuoc(uid);
    if (!seat || uid == IdChuong) continue;
    DatCuocGhe(*seat, round.cot[1][i], round.cot[2][i]);
  }
}

// A missing time counts as 0 seconds and the rest still runs, so the table is reset even when the
// message is incomplete.
void BanChoi_CoCai::Event_DemNguocVaoVanMoi(const table::EventData& e) {
  ChayDongHo(net::Doc<int32_t>(e.parameters, 1, HanhDong::DemNguocVaoVanMoi).value_or(0));
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ThietLapNDDemNguocVanMoi(true);
  // The reset happens right here, so the timed one is called off first; left pending, it would
  // reset the table a second time during the countdown.
  ChoLamMoiBan = false;
  ResetBanChoi();
}

// --- Arrivals ---

void BanChoi_CoCai::Event_OtherPlayerJoin(const table::EventData& e) {
  using V = net::ThamSoEventVaoBan;
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const ParameterTable& p = e.parameters;
  const auto uid = net::Doc<int32_t>(p, V::ID, kJoin);
  const auto server_seat = net::Doc<int32_t>(p, V::ViTri, kJoin);
  const auto state_value = net::Doc<uint8_t>(p, V::TrangThai, kJoin);
  // A state byte that matches no enum value leaves this empty, and the event is then dropped just
  // as for a missing key.
  const auto state =
      state_value ? core::EnumFromValue<TrangThaiNguoiChoi>(*state_value) : std::nullopt;
  if (!uid || !server_seat || !state) return BoQua(kJoin, "join event without its player");
  // Added before seating, so the player counts in ListUid even when XepNguoiVao returns false.
  ListUid.push_back(*uid);
  if (!XepNguoiVao({*uid, *server_seat, *state}, p)) return;

  if (!Ngoi(UserInfor::getInst().trangThaiNguoiChoi)) return;
  // The empty seat that shows the invite keeps it; without one the first empty seat takes it.
  table::NguoiChoi_Chinh* v = nullptr;
  // With seats 2 and 4 both empty and showing the invite, giu_moi_choi_cuoi lets the scan run on
  // to 4 and the loop below blanks 2; without it the scan stops at 2 and 4 is blanked.
  for (const auto& s : listPlayer) {
    if (!s || s->Uid != -1 || !core::DangHien(s->goMoiChoi)) continue;
    v = s.get();
    if (!luat_.giu_moi_choi_cuoi) break;
  }
  for (const auto& s : listPlayer) {
    if (!s || s->Uid != -1) continue;
    if (!v) {
      s->ThietLapTrangThaiNC(TrangThaiNguoiChoi::MoiChoi);
      return;
    }
    if (s.get() != v) s->ThietLapTrangThaiNC(TrangThaiNguoiChoi::TrongKhong);
  }
}

// --- Leaving and standing up ---

void BanChoi_CoCai::GiaiPhongGhe(int32_t uid) {
  if (NguoiChoi_CoCai* seat = GheCuoc(uid)) {
    DonGhe(*seat);
    seat->ThietLapTrangThaiNC(GetSetNone());
  }
  // Runs even when the uid has no seat, so a watcher is dropped too, and it removes all copies if
  // the uid was added more than once.
  std::erase(ListUid, uid);
}

// Call it after GiaiPhongGhe, when the list no longer holds the one who went: of two players one
// leaves, the size is 1 and the notice goes.
void BanChoi_CoCai::AnThongBaoKhiVang() {
  if (ListUid.size() > 1) return;
  if (table::BanChoi_TongQuan* hud = HUD()) Hien(hud->lblthongbaovanmoi, false);
}

void BanChoi_CoCai::NguoiChoiThoatBanEvent(const table::EventData& e) {
  const auto uid = net::Doc<int32_t>(e.parameters, 1, HanhDong::ThoatBanChoi);
  if (!uid) return BoQua(HanhDong::ThoatBanChoi, "leave event without its player");
  if (*uid == UserInfor::getInst().Uid) {
    // The base plays the sound, returns to the table list and hides the board, which then
    // destroys itself.
    BanChoi_Chung::NguoiChoiThoatBanEvent(e);
    return;
  }
  GiaiPhongGhe(*uid);
  AnThongBaoKhiVang();
}

void BanChoi_CoCai::NguoiChoiDungDay(const table::EventData& e) {
  const auto uid = net::Doc<int32_t>(e.parameters, 1, HanhDong::DungLen);
  if (!uid) return BoQua(HanhDong::DungLen, "stand-up event without its player");
  GiaiPhongGhe(*uid);
  if (luat_.an_thong_bao_khi_dung_len) AnThongBaoKhiVang();
  UserInfor& user = UserInfor::getInst();
  if (*uid != user.Uid) return;
  DatTrangThaiGheTrong(TrangThaiNguoiChoi::DungXem);
  // The hook runs while the user's state still has its former value; only the next line makes him
  // a watcher, after which arrivals no longer move the invite for him.
  KhiToiDungLen();
  user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
  user.DaTungNgoi = true;
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->lblDangXem, true);
    if (core::DangHien(hud->btnHuyDKThoat)) {
      Hien(hud->btnHuyDKThoat, false);
      Hien(hud->btnThoatNgay, true);
    }
  }
}

// --- Joining ---

BanChoi_CoCai::MoCongVaoBan::~MoCongVaoBan() {
  core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false;
}

void BanChoi_CoCai::DatGheTrongKhiVao() {
  if (Ngoi(UserInfor::getInst().trangThaiNguoiChoi)) {
    // Cleared only by an empty seat, so taken seats in front do not use up the invite: with 1 and
    // 3 empty, 1 shows it and 3 is blank.
    bool first = true;
    for (const auto& seat : listPlayer) {
      if (!seat || seat->Uid != -1) continue;
      seat->ThietLapTrangThaiNC(first ? TrangThaiNguoiChoi::MoiChoi
                                      : TrangThaiNguoiChoi::TrongKhong);
      first = false;
    }
  } else if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->lblDangXem, true);
  }
}

// --- The pay-out ---

void BanChoi_CoCai::ChuongTraChip(Vec3 from, Vec3 to, bool lech) {
  if (!ListChipCuoc) return;
  const int count = core::Tool::TuyChon(3, 10);
  for (int j = 1; j <= count; ++j) {
    Object* chip = core::Tool::TaoDoiTuong(kMauChip, ListChipCuoc.get(), {1, 1, 1},
                                           {from.x, from.y - 30, from.z});
    if (!chip) break;
    if (auto* sprite = chip->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name("Chip" + std::to_string(core::Tool::TuyChon(1, kSoHinhChip + 1)));
    }
    Vec3 at = to;
    if (lech) {
      at.x -= static_cast<float>(core::Tool::TuyChon(-30, 30));
      at.y -= static_cast<float>(core::Tool::TuyChon(-30, 30));
    }
    // Both values grow with j, from 0.15 and 0.05 for the first chip to 1.35 and 0.45 for a ninth,
    // so the chips follow one another instead of moving as one block.
    core::Tool_Effect::MoveThenDelete(*chip, at, 0.15f * static_cast<float>(j),
                                      0.05f * static_cast<float>(j));
  }
}

}  // namespace banker
