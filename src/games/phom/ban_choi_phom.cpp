// The Phom table: creation, seats and pools, the lock, the table-level handlers and the join
// restore. The deal is in ban_choi_phom_van.cpp, the turn cycle in ban_choi_phom_luot.cpp, the
// meld layout in ban_choi_phom_phom.cpp.
#include "games/phom/ban_choi_phom.h"

#include <algorithm>
#include <limits>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/phom/ban_choi_phom_doc.h"
#include "net/command_codes.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/bo_cuc_ghe.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/effects/hieu_ung_tra_tien.h"

namespace games::phom {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using net::ThamSoBanChoiPhom;
using platform::messaging::ParameterTable;
using table::Class_LaBai;

namespace {

// Tag of this file's log lines; LogOnce also gets a key, such as "action" or "short rows", that
// tells one kind of problem from another.
constexpr std::string_view kTag = "BanChoi_Phom";

// Seated means waiting or playing. Any other state, watching included, selects the watcher's
// layout in CapNhatViTriChoNgoi and leaves the empty seats without an invitation at the join.
bool Ngoi(TrangThaiNguoiChoi s) {
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}

}  // namespace

// An absent array gives the same empty list as an empty one. Order and repeats are kept. The upper
// bound is BaoU, so an action added after it in the enum would be dropped here until the bound
// moves too.
BanChoi_Phom::Actions DocHanhDong(const std::optional<std::vector<int64_t>>& values) {
  BanChoi_Phom::Actions out;
  if (!values) return out;
  for (const int64_t v : *values) {
    // The test runs on the 64-bit value, before the cast, so an out-of-range number cannot turn
    // into a valid action.
    if (v < 0 || v > static_cast<int64_t>(HanhDongPhom::BaoU)) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "action",
                        "an action outside the known ones is skipped");
      continue;
    }
    out.push_back(static_cast<HanhDongPhom>(v));
  }
  return out;
}

BanChoi_Phom::BanChoi_Phom() : BanChoi_Chung(EnumGameId::GPhom) {}

void BanChoi_Phom::Awake() {
  BanChoi_Chung::Awake();
  GameId = EnumGameId::GPhom;
  Phat(&core::Sounds_Manager::vaothoatban);
}

void BanChoi_Phom::Start() { net::SendData::DaVaoBan(); }

// A disabled board must not keep routines or the delayed HienPhom call that would still touch its
// seats and buttons.
void BanChoi_Phom::OnDisable() { DungCacHieuUng(); }

// --- Seats ---

NguoiChoi_Phom* BanChoi_Phom::Ghe(int32_t uid) const { return GheTheoKieu<NguoiChoi_Phom>(uid); }

NguoiChoi_Phom* BanChoi_Phom::GheMinh() const { return Ghe(UserInfor::getInst().Uid); }

std::vector<NguoiChoi_Phom*> BanChoi_Phom::CacGhe() const {
  return CacGheTheoKieu<NguoiChoi_Phom>();
}

// Gives each seat of CacGhe its own pool of hidden card widgets. The first call instantiates them;
// later calls hand out the widgets already under the card area, in child order, and create none.
// With 10 cards per seat, four seats take 40 widgets; a later call for two seats reuses the first
// 20.
void BanChoi_Phom::TaoViTriNguoiChoi(int32_t seat_count) {
  BanChoi_Chung::TaoViTriNguoiChoi(seat_count);
  // A lone opponent sits opposite the user.
  if (seat_count == 2 && listPlayer.size() >= 2 && listPlayer[1])
    listPlayer[1]->ThietLap(GameId, 2);
  const int32_t per_seat = std::max(table::Class_ThietLapGame::NumCardsPerPlayer(GameId), 0);
  // Creation and the later search must use the same parent, and only its direct children are
  // searched. A widget moved under another object would no longer be found for a pool.
  Object* area = ListCardsArea ? ListCardsArea.get() : &object();
  std::vector<Phom_CardItem*> existing;
  if (DaTaoLaBai) {
    for (Object* child : area->children()) {
      if (auto* item = child->GetComponent<Phom_CardItem>()) existing.push_back(item);
    }
  }
  // Runs on across the seats, not from zero for each, so no widget ends up in two pools.
  size_t next = 0;
  const auto seats = CacGhe();
  for (size_t s = 0; s < seats.size(); ++s) {
    NguoiChoi_Phom& seat = *seats[s];
    seat.ListCardItems.clear();
    for (int32_t k = 0; k < per_seat; ++k) {
      Phom_CardItem* item = nullptr;
      if (DaTaoLaBai) {
        if (next < existing.size()) item = existing[next++];
      } else if (Object* made = world().Instantiate(Phom_CardItem::kTemplate, area)) {
        made->set_name("Card" + std::to_string(s) + "_" + std::to_string(k));
        item = made->GetComponent<Phom_CardItem>();
      }
      if (!item) {
        platform::LogOnce(platform::LogLevel::kError, kTag, "card template",
                          "no card widget for a seat's pool");
        // Ends this seat's pool only; the outer loop still goes on to the next seat.
        break;
      }
      item->object().SetActive(false);
      item->banChoi = this;
      seat.ListCardItems.emplace_back(item);
    }
  }
  DaTaoLaBai = true;
}

// The first seat's three card areas have two layouts, one for a seated user and one for a watcher.
// The user's state is read at the time of the call, so this has to run again after that state
// changes. Areas the template does not have are skipped.
void BanChoi_Phom::CapNhatViTriChoNgoi() {
  if (listPlayer.empty() || !listPlayer[0]) return;
  table::NguoiChoi_Chinh& seat = *listPlayer[0];
  const bool seated = Ngoi(UserInfor::getInst().trangThaiNguoiChoi);
  if (seat.CardsArea3) {
    seat.CardsArea3->set_local_position(seated ? Vec3{450, 155, 0} : Vec3{-95, 150, 0});
  }
  if (seat.CardsArea) {
    const auto playing = table::Class_ThietLapGame::MinePlayerCardPositionWhenPlaying(GameId);
    seat.CardsArea->set_local_position(seated ? playing.value_or(Vec3{150, 0, 0})
                                              : Vec3{175, 0, 0});
  }
  if (seat.ViTriBaiDanh) {
    const auto rows = table::Class_ThietLapGame::ViTriBaiDanh(GameId);
    const Vec3 watching = rows.empty() ? Vec3{190, 165, 0} : rows[0];
    seat.ViTriBaiDanh->set_local_position(seated ? Vec3{690, 110, 0} : watching);
  }
}

void BanChoi_Phom::activeDealer(bool on) {
  if (iconHaDau) iconHaDau->SetActive(on);
}

// The marker is switched on before it moves, starting from wherever it last stood. For the user
// the given position is ignored in favour of kViTriHaDauCuaMinh; for anyone else it is used as it
// is, in world space.
void BanChoi_Phom::setPosHa(Vec3 world, int32_t uid) {
  activeDealer(true);
  if (!iconHaDau) return;
  const Vec3 target = uid == UserInfor::getInst().Uid ? kViTriHaDauCuaMinh : world;
  core::Tool_Effect::Move_ObPosition(*iconHaDau, iconHaDau->position(), target, 0.7f, {});
}

// The one place here that writes DaKhoaBan, so the flag and both sprites change together. Each
// sprite is resized after its name changes, because the new picture need not have the old one's
// size.
void BanChoi_Phom::SetContentThietLapBan(bool locked) {
  DaKhoaBan = locked;
  if (sprKhoaBan) {
    sprKhoaBan->set_sprite_name(locked ? "khoabandong" : "mokhoaban");
    sprKhoaBan->MakePixelPerfect();
  }
  if (sprKhoaBanSettting) {
    sprKhoaBanSettting->set_sprite_name(locked ? "nut-khoa-ban" : "nut-mo-ban");
    sprKhoaBanSettting->MakePixelPerfect();
  }
}

// Only asks for the opposite of the current lock. DaKhoaBan and the sprites stay as they are until
// ThayDoiLuatChoi or a join brings the new state.
void BanChoi_Phom::ClickKhoaBan() { net::SendData::ThietLapBanChoi(false, !DaKhoaBan); }

void BanChoi_Phom::ThayDoiLuatChoi(bool, bool locked) { SetContentThietLapBan(locked); }

void BanChoi_Phom::HienNutKhoa(bool button) {
  if (btnThietLapKhoa) btnThietLapKhoa->SetActive(button);
  if (sprKhoaBan) sprKhoaBan->object().SetActive(!button);
}

// Compares the value alone, so the same card matches whatever its index is. With no last discard
// nothing matches.
bool BanChoi_Phom::TrungBaiVuaDanh(const Class_LaBai& card) const {
  return CardVuaDanh && CardVuaDanh->Value == card.Value;
}

// Works on a widget rather than a card, so the match goes by sprite name; the widget must already
// show its face for this to succeed.
bool BanChoi_Phom::ItemTrungBaiVuaDanh(const Phom_CardItem& item) const {
  return CardVuaDanh && item.BackgroundSpriteName == CardVuaDanh->SpriteName();
}

void BanChoi_Phom::ResetHieuUng() {
  if (lblThongBao) lblThongBao->object().SetActive(false);
}

// A turn can leave two things pending, a routine and a delayed call, and both must go. The call is
// cancelled by name, so the string has to stay equal to the one it was scheduled under.
void BanChoi_Phom::DungLuotCho() {
  StopRoutine(hieuungchuyenluot);
  CancelInvoke("HienPhom");
}

// The lay-off wait is stopped here but not by DungLuotCho, so calling only the latter leaves it
// running. The eat handles are cleared once stopped, which keeps finished ones from piling up in
// the list.
void BanChoi_Phom::DungCacHieuUng() {
  DungLuotCho();
  StopRoutine(hieuungchiabai);
  StopRoutine(hieuungketthuc);
  StopRoutine(hieuungtoitrang);
  for (auto& eat : hieuunganbai) StopRoutine(eat);
  hieuunganbai.clear();
  StopRoutine(hieuungguibai);
}

// --- Table-level handlers ---

void BanChoi_Phom::NguoiChoiSanSang(int32_t uid) {
  BanChoi_Chung::NguoiChoiSanSang(uid);
  table::BanChoi_TongQuan* hud = HUD();
  if (!hud) return;
  const UserInfor& user = UserInfor::getInst();
  // From here on uid plays no part: what changes is the local user's own HUD, whoever became
  // ready. The ready prompt goes only to a user found in ListUid, so one who is not in the list
  // gets none.
  if (Status != table::TrangThaiBanChoi::ChuaChoi) return;
  if (user.LaChuBan) {
    if (hud->lblthongbaovanmoi) hud->lblthongbaovanmoi->object().SetActive(false);
    table::BanChoi_TongQuan::Hien(hud->anibantay, true);
  } else if (std::find(ListUid.begin(), ListUid.end(), user.Uid) != ListUid.end()) {
    hud->ThongBaoVanMoi(table::BanChoi_TongQuan::kHaySanSang, true);
  }
}

void BanChoi_Phom::Event_ThayDoiChuBan(const table::EventData& e) {
  const auto owner = Doc<int32_t>(e.parameters, 1, HanhDong::ThayDoiChuBan);
  // Without an owner uid the table keeps its present owner and buttons.
  if (!owner) return;
  ChuyenChuBan(*owner, true);
  const UserInfor& user = UserInfor::getInst();
  const bool mine = *owner == user.Uid;
  if (table::BanChoi_TongQuan* hud = HUD();
      hud && mine && Status == table::TrangThaiBanChoi::ChuaChoi) {
    // An owner starts the hand instead of declaring ready, so one button replaces the other. This
    // applies only between hands.
    table::BanChoi_TongQuan::Hien(hud->btnReady, false);
    table::BanChoi_TongQuan::Hien(hud->btnStart, true);
    table::BanChoi_TongQuan::Hien(hud->anibantay, false);
    if (hud->lblthongbaovanmoi) hud->lblthongbaovanmoi->object().SetActive(false);
  }
  // The new owner gets the lock button during a hand, or when alone at the table. Between hands
  // with two uids in ListUid, even the owner sees just the icon.
  HienNutKhoa(mine && (Status == table::TrangThaiBanChoi::DangChoi || ListUid.size() == 1));
}

void BanChoi_Phom::NguoiChoiDungDay(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::DungLen);
  if (!uid) return;
  UserInfor& user = UserInfor::getInst();
  table::BanChoi_TongQuan* hud = HUD();
  if (*uid == user.Uid) {
    // Done before the seat lookup, so the user counts as a watcher even if no seat is found for
    // the uid.
    user.ViTriServer = -1;
    user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
    if (hud && hud->btnHuyDKThoat && hud->btnHuyDKThoat->active_self()) {
      table::BanChoi_TongQuan::Hien(hud->btnHuyDKThoat, false);
      table::BanChoi_TongQuan::Hien(hud->btnThoatNgay, true);
    }
  }
  NguoiChoi_Phom* seat = Ghe(*uid);
  if (!seat) return;
  seat->Active_LaBaiCanh(false);
  seat->ThietLapLaiTatCa();
  seat->ResetHieuUng();
  seat->AnBaiNguoiChoi();
  if (*uid == user.Uid) {
    // Puts the user's seat back at its configured place; with no configured place it stays where
    // it is.
    if (auto place = table::BoCucGhe::ViTri(GameId, 0)) {
      seat->object().set_local_position(place->ViTriPlayer);
    }
    ThongBao("bandahettienchoi");
    DatTrangThaiGheTrong(TrangThaiNguoiChoi::DungXem);
    if (hud) table::BanChoi_TongQuan::Hien(hud->lblDangXem, true);
  }
  seat->ThietLapTrangThaiNC(TrangThaiGheTrong());
  std::erase(ListUid, *uid);
}

void BanChoi_Phom::NguoiChoiThoatBanEvent(const table::EventData& e) { ThoatBanVaDonGhe(e); }

// Clears only the cards and effects of the seat. Its state and ListUid are not changed here,
// unlike in NguoiChoiDungDay. A seat of another type is left alone.
void BanChoi_Phom::DonGheRoiBan(table::NguoiChoi_Chinh& ghe) {
  auto* seat = dynamic_cast<NguoiChoi_Phom*>(&ghe);
  if (!seat) return;
  seat->ThietLapLaiTatCa();
  seat->ResetHieuUng();
  seat->Active_LaBaiCanh(false);
  seat->AnBaiNguoiChoi();
}

void BanChoi_Phom::KhiConMotNguoiChoi() {
  if (table::BanChoi_TongQuan* hud = HUD(); hud && hud->lblthongbaovanmoi) {
    hud->lblthongbaovanmoi->object().SetActive(false);
  }
}

void BanChoi_Phom::Event_CapNhatDanhQuay(const table::EventData& e) {
  // The event carries the full list, not a change, so every mark is cleared first. After {7, 8}, a
  // list of {7, 9} leaves 8 unmarked, and an event without a list clears them all.
  for (NguoiChoi_Phom* seat : CacGhe()) seat->SetDanhQuay(false);
  const auto uids = e.parameters.GetIntegers(1);
  if (!uids) return;
  for (const int64_t uid : *uids) {
    // Checked before narrowing: 4294967303 would otherwise become 7 and mark another player's
    // seat.
    if (uid < std::numeric_limits<int32_t>::min() || uid > std::numeric_limits<int32_t>::max())
      continue;
    if (NguoiChoi_Phom* seat = Ghe(static_cast<int32_t>(uid))) seat->SetDanhQuay(true);
  }
}

// --- The join ---

void BanChoi_Phom::JoinBoardResponse(const table::OperationResponse& r) {
  // Whatever the reply holds, table events are accepted once the join has run.
  struct MoCong {
    // Being in a destructor, this runs on the early return for a table without a running hand as
    // well as after a full restore. The object is declared before the other locals, so it is
    // destroyed after them.
    ~MoCong() { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false; }
  } mo_cong;
  // A routine of an earlier hand must not touch the restored one.
  DungCacHieuUng();
  BanChoi_Chung::JoinBoardResponse(r);
  const ParameterTable& p = r.parameters;
  constexpr HanhDong kJoin = HanhDong::VaoBan;

  LamMoiBan();
  CardVuaDanh.reset();
  // Both are plain pointers to seats and may still refer to the previous hand. They are set again
  // only if the reply holds a running hand.
  TurnPlayer = nullptr;
  NguoiVuaDanh = nullptr;
  SubStatus = VongChoiPhom::NONE;
  TatCacNutHanhDong();
  if (btnSortCards) btnSortCards->SetActive(false);
  if (ListCardsArea) ListCardsArea->SetActive(false);
  activeDealer(false);

  const UserInfor& user = UserInfor::getInst();
  if (Ngoi(user.trangThaiNguoiChoi)) {
    // Only the first empty seat shows the invitation. With seats 2 and 3 empty, 2 becomes MoiChoi
    // and 3 TrongKhong. A watching user skips this loop.
    bool invite = true;
    for (const auto& seat : listPlayer) {
      if (!seat || seat->Uid != -1) continue;
      seat->ThietLapTrangThaiNC(invite ? TrangThaiNguoiChoi::MoiChoi
                                       : TrangThaiNguoiChoi::TrongKhong);
      invite = false;
    }
  }
  CapNhatViTriChoNgoi();

  const std::vector<int32_t> uids = DocMangInt(p, ThamSoBanChoiPhom::DSIDNguoiChoi, kJoin);
  const auto owner = p.Get<int32_t>(static_cast<uint8_t>(ThamSoBanChoiPhom::IDChuBan));
  // A reply without an owner uid counts as someone else's table.
  const bool mine = owner && *owner == user.Uid;
  SetContentThietLapBan(
      p.Get<bool>(static_cast<uint8_t>(ThamSoBanChoiPhom::KhoaBan)).value_or(false));
  // Holds for a table between hands, where the method returns just below. With a hand running, the
  // later call replaces it and the owner gets the button however many players there are.
  HienNutKhoa(mine && uids.size() == 1);
  if (Status != table::TrangThaiBanChoi::DangChoi) return;
  if (ListCardsArea) ListCardsArea->SetActive(true);
  HienNutKhoa(mine);
  KhoiPhucVanDangChoi(r, uids);
}

// Entry i of each per-player array belongs to uids[i], so the same index is used throughout. The
// seats must be restored before the last discard is looked up, because that search goes through
// the discard widgets they have just received.
void BanChoi_Phom::KhoiPhucVanDangChoi(const table::OperationResponse& r,
                                       const std::vector<int32_t>& uids) {
  const ParameterTable& p = r.parameters;
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  auto key = [](ThamSoBanChoiPhom k) { return static_cast<uint8_t>(k); };
  SubStatus = VongChoiPhom::DanhBai;

  const int32_t first = p.Get<int32_t>(key(ThamSoBanChoiPhom::IDHaBaiDauTien)).value_or(-1);
  if (NguoiChoi_Phom* seat = Ghe(first); seat && seat->sprCard) {
    setPosHa(seat->sprCard->object().position(), first);
  }
  CapNhatSoBaiNoc(Doc<int32_t>(p, key(ThamSoBanChoiPhom::SoBaiConLaiTrenBan), kJoin).value_or(0));
  NguoiVuaDanh = Ghe(p.Get<int32_t>(key(ThamSoBanChoiPhom::IDNguoiVuaDanh)).value_or(-1));

  const auto danh = DocHangBai(p, key(ThamSoBanChoiPhom::MangBaiDaDanh), kJoin);
  const auto an = DocHangBai(p, key(ThamSoBanChoiPhom::MangBaiDaAn), kJoin);
  const auto phom = DocCacBoPhom(p, key(ThamSoBanChoiPhom::MangBoPhom), kJoin);
  // Nothing is aborted, as KhoiPhucGhe checks every array against i by itself. With four uids and
  // three discard rows, the fourth player lacks discards but still gets eaten cards or melds.
  if (danh.size() < uids.size() || an.size() < uids.size() || phom.size() < uids.size()) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "short rows",
                      "the join's card rows are shorter than its uid list; those players show no "
                      "cards");
  }
  for (size_t i = 0; i < uids.size(); ++i) {
    if (NguoiChoi_Phom* seat = Ghe(uids[i])) KhoiPhucGhe(*seat, i, r, danh, an, phom);
  }

  const int32_t last = p.Get<int32_t>(key(ThamSoBanChoiPhom::BaiVuaDanhXong)).value_or(-1);
  const int32_t turn = p.Get<int32_t>(key(ThamSoBanChoiPhom::IDNguoiDenLuot)).value_or(-1);
  // The card needs both a valid number and a known discarder; otherwise CardVuaDanh stays empty
  // and nothing on the table counts as the last discard.
  if (last >= 0 && last <= 51 && NguoiVuaDanh) {
    CardVuaDanh = Class_LaBai(GameId, last, static_cast<int32_t>(NguoiVuaDanh->DSLaBaiDanh.size()));
    for (const auto& item : NguoiVuaDanh->DSLaBaiDanhItems) {
      if (!item || !ItemTrungBaiVuaDanh(*item)) continue;
      // The pointer is for the user's own turn only. A missing turn uid reads as -1, and the extra
      // test keeps it from matching a user whose Uid is also -1.
      if (turn != -1 && turn == UserInfor::getInst().Uid) {
        DatChiAnBai(item->object().position() + Vec3{0, 0.2f, 0});
      }
      break;
    }
  }

  StartRoutine(TienTrinhChiaBai(false, uids));

  TurnPlayer = Ghe(turn);
  if (TurnPlayer) {
    const Actions actions = DocHanhDong(p.GetIntegers(key(ThamSoBanChoiPhom::CacHanhDong)));
    // A missing total falls back to the board's TurnTime, and a missing remainder to the full
    // total. A total of 20 with 8 left resumes at 8; without the remainder the turn starts at 20.
    const int32_t total = p.Get<int32_t>(key(ThamSoBanChoiPhom::TurnTime)).value_or(TurnTime);
    const int32_t left =
        p.Get<int32_t>(key(ThamSoBanChoiPhom::ThoiGianConLaiCuaLuot)).value_or(total);
    // The handle is kept so that DungLuotCho can stop this turn when a newer turn message arrives.
    hieuungchuyenluot = StartRoutine(Chuyenturndanhbai(turn, actions, total, left));
    // The user's lay-off choices still pending: marked once the turn's buttons are up.
    if (TurnPlayer == GheMinh()) {
      auto choices = DocGuiBai(p, key(ThamSoBanChoiPhom::ClassGuiBai), kJoin);
      if (!choices.empty()) hieuungguibai = StartRoutine(ChoHienBaiCoTheGui(std::move(choices)));
    }
  }
}

// Rebuilds one seat in a fixed order: hand, discards, then either shown melds or eaten cards. The
// hand must come before the eaten cards, because the user's own eaten cards are looked up in it.
void BanChoi_Phom::KhoiPhucGhe(NguoiChoi_Phom& seat, size_t i, const table::OperationResponse& r,
                               const std::vector<std::vector<int32_t>>& danh,
                               const std::vector<std::vector<int32_t>>& an,
                               const std::vector<DsLaBaiNguoiChoi>& phom) {
  const ParameterTable& p = r.parameters;
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  seat.ThietLapLaiTatCa();
  const bool playing = seat.trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi;
  // The reply holds a single hand, the user's, read without the index i. Other playing seats only
  // have Active_LaBaiCanh switched on, and a user who is not playing gets no hand.
  if (seat.LaGheMinh() && playing) {
    if (btnSortCards) btnSortCards->SetActive(false);
    const std::vector<int32_t> hand = DocMangInt(p, ThamSoBanChoiPhom::MangBaiDuocChia, kJoin);
    seat.ThietLapCacLaBai(hand, true);
    DatGheMinhKhiDangChoi(seat);
    for (size_t k = 0; k < seat.ListCards.size(); ++k) {
      HienBaiTrenTay(seat, seat.ListCards[k], static_cast<int32_t>(k) + 2, true);
    }
  } else if (playing) {
    seat.Active_LaBaiCanh(true);
  }

  // Discards, in play order; all but the last greyed.
  if (i < danh.size()) {
    const auto& row = danh[i];
    const Vec3 at = seat.ViTriBaiDanh ? seat.ViTriBaiDanh->position() : Vec3{};
    for (size_t w = 0; w < row.size(); ++w) {
      const int32_t n = row[w];
      // A refused number is skipped but its place stays empty, since positions come from w: in {5,
      // 99, 7} the cards lie 0 and 0.24 from the start.
      if (!LaSoBai(n)) continue;
      Phom_CardItem* item = seat.LayItemMoi();
      // No widget left in the pool means none for the later cards either, so the row ends here.
      if (!item) break;
      Class_LaBai card(GameId, n, static_cast<int32_t>(w));
      item->HienThi(card.SpriteName(), true, std::nullopt, nullptr, Vec3{});
      item->ThietLapDoSau(static_cast<int>(w));
      if (w + 1 < row.size() && item->Background) item->Background->set_color(kMauBaiCu);
      item->object().set_position(at + KhoangCachBaiDanh * static_cast<float>(w));
      item->PhongTo(0, {0.9f, 0.9f, 0.9f}, 0);
      // Card and widget are added together, so the same index in both lists means the same
      // discard.
      seat.DSLaBaiDanh.push_back(card);
      seat.DSLaBaiDanhItems.emplace_back(item);
    }
  }

  if (i < phom.size() && !phom[i].LaBaiNguoiChoi.empty()) {
    HienPhomNguoiChoi(seat, phom[i].LaBaiNguoiChoi, false);
    const auto points = p.GetIntegers(static_cast<uint8_t>(ThamSoBanChoiPhom::DSTongDiem));
    // An absent or empty points array is skipped silently, as no results to show. Only when points
    // exist does a result array too short for i cause a log line.
    if (points && !points->empty()) {
      const auto money = p.GetIntegers(static_cast<uint8_t>(ThamSoBanChoiPhom::DSSoGoldThangThua));
      const auto results = p.GetIntegers(static_cast<uint8_t>(ThamSoBanChoiPhom::DSKetQua));
      if (i < points->size() && results && i < results->size()) {
        seat.SetTongDiemKQ(static_cast<int32_t>((*points)[i]),
                           static_cast<KetQuaPhom>(std::clamp<int64_t>((*results)[i], 0, 255)));
      } else {
        platform::LogOnce(platform::LogLevel::kWarning, kTag, "short results",
                          "the join's result arrays are shorter than its uid list");
      }
      if (money && i < money->size() && seat.hieuUngTraTien) {
        seat.DatBangTienCanhGhe();
        seat.hieuUngTraTien->RunEffect((*money)[i], seat.object().position(), false);
      }
    }
    // A seat with shown melds ends here, so no separate row of eaten cards is laid out for it.
    return;
  }

  // Eaten cards, outside any meld.
  if (i >= an.size()) return;
  const auto& row = an[i];
  Vec3 at = seat.RemainCardsArea ? seat.RemainCardsArea->position() : Vec3{};
  // This seat's row starts further left by its whole length, so it ends at the area instead of
  // growing away from it. Three cards lie at -0.36, -0.24 and -0.12 from the area; at another seat
  // they lie at 0, 0.12 and 0.24.
  if (seat.ViTriClient == 1) at = at - KhoangCachBaiAn * static_cast<float>(row.size());
  for (size_t j = 0; j < row.size(); ++j) {
    const int32_t n = row[j];
    if (!LaSoBai(n)) continue;
    if (seat.LaGheMinh()) {
      // The hand holds the eaten card: its widget is tinted, nothing is added.
      const Class_LaBai* card =
          LuatChoiPhom::TimBaiTheoGiaTri(std::span<const Class_LaBai>(seat.ListCards), n);
      // The index of the card found in the hand leads to its widget in the pool.
      Phom_CardItem* item = card ? seat.ItemAt(card->Index) : nullptr;
      if (!item) {
        platform::LogOnce(platform::LogLevel::kWarning, kTag, "eaten not in hand",
                          "a restored eaten card is not in the hand; skipped");
        continue;
      }
      if (item->Background) item->Background->set_color(NguoiChoi_Phom::kMauBaiAn);
      // Stores the hand's own card, index included, rather than a new one numbered by j.
      seat.DSLaBaiAn.push_back(*card);
      seat.DSLaBaiAnItems.emplace_back(item);
      continue;
    }
    Phom_CardItem* item = seat.LayItemMoi();
    if (!item) break;
    Class_LaBai card(GameId, n, static_cast<int32_t>(j));
    item->HienThi(card.SpriteName(), true, std::nullopt, nullptr, Vec3{});
    item->ThietLapDoSau(static_cast<int>(j) + 1);
    item->object().set_position(at);
    item->PhongTo(0, {0.9f, 0.9f, 0.9f}, 0);
    if (item->Background) item->Background->set_color(NguoiChoi_Phom::kMauBaiAn);
    // Moves on only after a card is shown, so a skipped number leaves no gap here, unlike in the
    // discard row.
    at += KhoangCachBaiAn;
    seat.DSLaBaiAn.push_back(card);
    seat.DSLaBaiAnItems.emplace_back(item);
  }
  // Goes one step beyond the next free place: after three cards starting at 0, that is 0.48. With
  // an empty row it still moves, to 0.12 from the area.
  if (!seat.LaGheMinh() && seat.sprCard) seat.sprCard->object().set_position(at + KhoangCachBaiAn);
}

}  // namespace games::phom
