// The Xi Dach table: its life, the seats and their card widgets, the position tables, the reset
// between rounds, the clock and notice, the action buttons, and the join with the restored round.
#include "games/xidach/ban_choi_ken_xi_dach.h"

#include <algorithm>

#include "core/session/user_infor.h"
#include "core/ui/hien.h"
#include "games/banker/ban_cai_doc.h"
#include "net/doc_khoa.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/card/item_la_bai.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace xidach {

using banker::BoQua;
using banker::Uids;
using core::EnumGameId;
using core::Hien;
using net::HanhDong;
using platform::messaging::ParameterTable;
using K = ThamSoBanChoiXiDach;
using Vec3 = platform::engine::Vec3;

namespace {

// One seat's row of the five-seat table: its stake panel (local to the seat), whether the stake
// label is right-aligned, and where its stake chips land (local to the board).
struct HangGhe {
  Vec3 panel;
  bool phai;
  Vec3 chip;
};
// Rows are looked up by a seat's ViTriClient, not by its index in listPlayer, so their order is
// fixed: swapping two rows would swap the stake panels and chip places of two seats.
constexpr std::array<HangGhe, 5> kNamGhe{{
    {{20, 113}, false, {-160, -67}},
    {{150, 50}, false, {-375, -121}},
    {{-159, -92}, true, {-293, 147}},
    {{155, -83}, false, {291, 156}},
    {{-155, 100}, true, {366, -72}},
}};

}  // namespace

BanChoi_KenXiDach::BanChoi_KenXiDach()
    : BanChoi_CoCai(EnumGameId::GKenXiDach, {.thanh_truot = &banker::kLuatXiDach,
                                             .giu_moi_choi_cuoi = false,
                                             .an_thong_bao_khi_dung_len = false}) {}

// Looked up by the logged-in user's Uid on each call and not cached, so it follows the user to
// another seat. KhoiPhucVan tests the result for null before laying a hand on it.
NguoiChoi_XiDach* BanChoi_KenXiDach::GheMinh() const { return Ghe(core::UserInfor::getInst().Uid); }

void BanChoi_KenXiDach::OnEnable() {
  net::SendData::DaVaoBan();
  Hien(goDatCuoc, false);
}

// --- Seats ---

void BanChoi_KenXiDach::TaoViTriNguoiChoi(int32_t seat_count) {
  BanChoi_Chung::TaoViTriNguoiChoi(seat_count);
  // A negative count has to become 0 before the cast: -1 cast to size_t would be huge, and the
  // minimum would then be the whole of listPlayer instead of no seat.
  const size_t n =
      std::min<size_t>(listPlayer.size(), static_cast<size_t>(std::max(seat_count, 0)));
  constexpr size_t kPer = NguoiChoi_XiDach::kSoLaToiDa;
  std::vector<table::ItemLaBai*> existing;
  // Only from the second build on are the card widgets under ListCardsArea collected for reuse.
  // Children already destroyed can still be in the list and must not be handed to a seat.
  if (DaTaoBaiGhe && ListCardsArea) {
    for (Object* child : ListCardsArea->children()) {
      if (child->destroyed()) continue;
      if (auto* item = child->GetComponent<table::ItemLaBai>()) existing.push_back(item);
    }
  }
  // Runs on across the seats and is not reset for each one, so no widget goes to two seats: the
  // first seat takes existing[0] to [4], the next [5] to [9]. New widgets are made only once the
  // existing ones are used up.
  size_t next = 0;
  for (size_t s = 0; s < n; ++s) {
    table::NguoiChoi_Chinh* seat = listPlayer[s].get();
    if (!seat) continue;
    // Each seat holds exactly its five: a later build hands the same widgets out again.
    seat->ListCardItems.clear();
    for (size_t k = 0; k < kPer; ++k) {
      table::ItemLaBai* item = nullptr;
      if (next < existing.size()) {
        item = existing[next++];
      } else if (ListCardsArea) {
        Object* made = world().Instantiate(kMauBai, ListCardsArea.get());
        item = made ? made->GetComponent<table::ItemLaBai>() : nullptr;
        // The template may be missing or may carry no ItemLaBai. An object made without one is
        // destroyed again, and this seat keeps the widgets it has so far, so its ListCardItems can
        // be shorter than kPer.
        if (!item) {
          platform::LogOnce(platform::LogLevel::kError, "BanChoi_KenXiDach", "card template",
                            "no card widget for a Xi Dach seat");
          if (made) world().Destroy(made);
          break;
        }
      }
      // Still null here when there is nothing left to reuse and no ListCardsArea to create a
      // widget in.
      if (!item) break;
      item->object().SetActive(false);
      seat->ListCardItems.emplace_back(item);
    }
  }
  DaTaoBaiGhe = true;
}

// Fills the place tables first, then pushes each seat's entry to it. With another seat count the
// tables keep their earlier values, but the seats are still laid out and the chips still cleared.
void BanChoi_KenXiDach::ThietLapViTriBan() {
  if (MaxPlayer == kSoGhe) {
    for (size_t i = 0; i < kNamGhe.size(); ++i) {
      ViTriPanelCuoc[i] = kNamGhe[i].panel;
      CanPhaiNhanCuoc[i] = kNamGhe[i].phai;
      ViTriChipCuoc[i] = kNamGhe[i].chip;
    }
  } else {
    platform::LogOnce(platform::LogLevel::kWarning, "BanChoi_KenXiDach", "seat count",
                      "a Xi Dach table of " + std::to_string(MaxPlayer) +
                          " seats: the stake places stay where they were");
  }
  for (auto* seat : CacGhe()) {
    // Keeps the index inside the place tables: a seat with ViTriClient -1 is laid out as place 0.
    const auto i = static_cast<size_t>(std::clamp(seat->ViTriClient, 0, kSoGhe - 1));
    seat->ThietLap(ViTriPanelCuoc[i], CanPhaiNhanCuoc[i]);
  }
  // The chips are removed before assign replaces every entry of ChipCuocGhe with an empty one. The
  // clamp keeps a negative MaxPlayer from turning into a huge size.
  XoaChipCuoc();
  ChipCuocGhe.assign(static_cast<size_t>(std::clamp(MaxPlayer, 0, kSoGhe)), {});
}

// --- Between rounds ---

void BanChoi_KenXiDach::ResetBanChoi() {
  // A stand of an earlier round is answered for that round, never by a box in this one.
  ChoTraLoiDang = false;
  for (auto* seat : CacGhe()) {
    // Uid -1 marks a seat nobody sits on; it is left as it is.
    if (seat->Uid == -1) continue;
    // The seat at client place 0 goes back to the first position of this game's table. If the game
    // has no positions, it stays where it is.
    if (seat->ViTriClient == 0) {
      const auto places = table::Class_ThietLapGame::ViTriPlayer(GameId);
      if (!places.empty()) seat->object().set_local_position(places[0]);
    }
    seat->ActiveBetPanel(false);
    seat->ThietLapLaiTatCa();
    seat->HienAn_ImgHandRank(false);
    seat->HienAn_Borderwin(false);
    seat->XoaBai();
  }
}

// --- Action buttons ---

void BanChoi_KenXiDach::AnTatCaNut() {
  for (const Ref<Object>* o :
       {&btnRutBai, &btnDang, &btnXet, &btnXetHet, &btnCuocLai, &btnHuyCuoc, &goDatCuoc}) {
    Hien(*o, false);
  }
  HienPanelDatCuoc(false);
}

// Everything is hidden first, so no button of an earlier turn stays up. For the user's uid, the
// actions RutBai and Dang then show btnRutBai and btnDang; for another uid the same list shows
// nothing. Codes without a case are ignored.
void BanChoi_KenXiDach::HienNutTheoHanhDong(int32_t uid, const std::vector<int64_t>& actions) {
  AnTatCaNut();
  if (uid != core::UserInfor::getInst().Uid) return;
  for (int64_t a : actions) {
    switch (a) {
      case static_cast<int64_t>(HanhDongXiDach::RutBai):
        Hien(btnRutBai, true);
        break;
      case static_cast<int64_t>(HanhDongXiDach::Dang):
        Hien(btnDang, true);
        break;
      case static_cast<int64_t>(HanhDongXiDach::Xet):
        Hien(btnXet, true);
        break;
      case static_cast<int64_t>(HanhDongXiDach::XetHet):
        Hien(btnXetHet, true);
        break;
      default:
        break;
    }
  }
}

// --- Joining ---

void BanChoi_KenXiDach::JoinBoardResponse(const table::OperationResponse& r) {
  // The gate opens on every path, whatever the reply holds.
  const MoCongVaoBan mo_cong;
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const ParameterTable& p = r.parameters;

  if (donghoDemNgc) donghoDemNgc->DungDongHo();
  table::BanChoi_TongQuan* hud = HUD();
  if (hud) hud->ThietLapNDDemNguocVanMoi(false);
  AnTatCaNut();

  BanChoi_Chung::JoinBoardResponse(r);

  // Must come before KhoiPhucVan, since it clears the hands, stake panels and results that the
  // restore puts on the seats. ThietLapViTriBan below must also run first, because it removes the
  // stake chips.
  ResetBanChoi();
  // Asked for again instead of keeping the pointer from before the base join; it can be null
  // either time.
  hud = HUD();
  if (hud) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  Hien(goDatCuoc, false);
  ThietLapViTriBan();
  HeSoCuocToiDa = net::Doc<int32_t>(p, K::HeSoTangCuocToiDa, kJoin).value_or(0);
  DatGheTrongKhiVao();
  // Set before the restore, which compares each player's id with IdChuong to find the banker.
  IdChuong = net::Doc<int32_t>(p, K::IDChuBan, kJoin).value_or(-1);
  const auto status = net::Doc<uint8_t>(p, K::TrangThaiBanChoi, kJoin);
  // Only status 0 has a round to restore. A reply without the status leaves the table as reset.
  if (status && *status == 0) KhoiPhucVan(p);
}

// Reads every array first, cuts them to a common length n, lays the user's own hand, then lets the
// round state decide what else is shown. The arrays run in parallel: index i is the same player in
// ids, stakes, results, cards and the optional ones. Expects a table already reset, with its
// places and IdChuong set.
void BanChoi_KenXiDach::KhoiPhucVan(const ParameterTable& p) {
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const core::UserInfor& user = core::UserInfor::getInst();
  auto ints = [&](K k) { return net::DocMang(p, k, kJoin); };
  // Optional arrays: absent means nothing to show, without a log line.
  auto optional_ints = [&](K k) -> std::optional<std::vector<int64_t>> {
    if (!p.Has(Key(k))) return std::nullopt;
    return net::DocMang(p, k, kJoin);
  };
  const std::vector<int32_t> ids = Uids(ints(K::DSIDNguoiChoi));
  const int32_t turn = net::Doc<int32_t>(p, Key(K::IDNguoiDenLuot), kJoin).value_or(-1);
  const int32_t left = net::Doc<int32_t>(p, Key(K::ThoiGianConLaiCuaLuot), kJoin).value_or(0);
  const int32_t full = net::Doc<int32_t>(p, Key(K::TurnTime), kJoin).value_or(0);
  const auto state = net::Doc<uint8_t>(p, Key(K::TrangThaiBanXizach), kJoin);
  const std::vector<int64_t> actions =
      optional_ints(K::CacHanhDongCuaLuot).value_or(std::vector<int64_t>{});
  const auto totals = optional_ints(K::DSTongDiemBaiNC);
  const auto types = optional_ints(K::DSKieuBaiXiDach);
  const auto changes = optional_ints(K::DSSoGoldThangThua);
  const std::vector<int64_t> stakes = ints(K::DSSoGoldCuoc);
  const std::vector<int64_t> results = ints(K::DSKetQua);
  const std::vector<int64_t> own = ints(K::MangBaiDuocChia);
  const auto cards = banker::DocBaiNguoiChoi(p, Key(K::MangLaBaiNguoiChoi), kJoin);

  // Whole entries only: a player is restored with the entries every array of his holds.
  size_t n = std::min({ids.size(), stakes.size(), results.size()});
  if (cards) n = std::min(n, cards->size());
  // An optional array that is present but empty does not count, while a filled one does: four ids,
  // stakes and results with three totals give n = 3. As an empty one leaves n alone, the reads
  // below still check their own bounds.
  for (const auto* optional : {&totals, &types, &changes}) {
    if (*optional && !(*optional)->empty()) n = std::min(n, (*optional)->size());
  }
  if (n < ids.size()) BoQua(kJoin, "join arrays shorter than the players: whole entries only");

  NguoiChoi_XiDach* mine = GheMinh();
  // Done before the state is checked, so the user sees his cards even when the reply lacks the
  // state.
  if (!own.empty() && mine) mine->ThietLapBai(banker::LaBai(own), true);
  // Returns whether a stake was placed: false for a missing seat, a player not in the round, or an
  // amount of 0 or less.
  auto stake = [&](size_t i, NguoiChoi_XiDach* s) {
    if (!s || s->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi || stakes[i] <= 0) return false;
    DatCuocGhe(*s, stakes[i], std::nullopt);
    return true;
  };
  auto lay_cards = [&](size_t i, NguoiChoi_XiDach* s) {
    if (!s || !cards || i >= cards->size()) return;
    const std::vector<int32_t>& hand = (*cards)[i];
    // The user's own hand was already laid from MangBaiDuocChia and must not be replaced by this
    // list's entry.
    if (hand.empty() || ids[i] == user.Uid) return;
    // A first value of -1 stands for cards that are not known: {-1, -1} is laid with false, {12,
    // 30} with true.
    s->ThietLapBai(hand, hand.front() != -1);
  };
  if (!state) return BoQua(kJoin, "join without its round state: nothing more restored");

  switch (static_cast<TrangThaiBanXizach>(*state)) {
    case TrangThaiBanXizach::DangChoi: {
      for (size_t i = 0; i < n; ++i) {
        NguoiChoi_XiDach* s = Ghe(ids[i]);
        if (stake(i, s)) {
          lay_cards(i, s);
          s->ThietLapKQThangThua(KetQuaTu(results[i]));
        }
        // A banker without a stake fails the test above, so his cards and result are restored
        // here: with a stake of 0, stake() returns false and only this branch reaches him.
        if (s && ids[i] == IdChuong && s->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
          lay_cards(i, s);
          s->ThietLapKQThangThua(KetQuaTu(results[i]));
        }
      }
      // Several players can be acting at once in this state, so each listed seat gets a clock. The
      // user's buttons appear only if he is among them; otherwise they stay hidden as the join
      // left them.
      for (int32_t uid : Uids(ints(K::DSIDDangChoi))) {
        NguoiChoi_XiDach* s = Ghe(uid);
        if (!s) continue;
        s->ChayDemLuot(full, left);
        if (uid == user.Uid) HienNutTheoHanhDong(user.Uid, actions);
      }
      break;
    }
    case TrangThaiBanXizach::DatCuoc: {
      for (size_t i = 0; i < n; ++i) stake(i, Ghe(ids[i]));
      const bool listed = std::find(ids.begin(), ids.end(), user.Uid) != ids.end();
      // The user can be listed and yet not be playing, so the two facts are passed separately.
      MoDatCuoc(listed, listed && user.trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi, left);
      break;
    }
    case TrangThaiBanXizach::CaiXetBai: {
      for (size_t i = 0; i < n; ++i) {
        NguoiChoi_XiDach* s = Ghe(ids[i]);
        if (!s || s->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
        stake(i, s);
        lay_cards(i, s);
        s->ThietLapKQThangThua(KetQuaTu(results[i]));
        if (totals && i < totals->size()) s->ThietLapTongDiem(static_cast<int32_t>((*totals)[i]));
        if (types && i < types->size()) s->ThietLapKieuBai(KieuBaiTu((*types)[i]));
        if (ids[i] == IdChuong) {
          lay_cards(i, s);
          s->ThietLapKQThangThua(KetQuaTu(results[i]));
        }
      }
      // No clock is started without a player to act or with less than one unit of time left, and
      // the notice then stays as it is.
      if (turn != -1 && left >= 1) {
        Hien(lblThongBao, false);
        if (NguoiChoi_XiDach* s = Ghe(turn)) s->ChayDemLuot(full, left);
      }
      HienNutTheoHanhDong(turn, actions);
      break;
    }
    case TrangThaiBanXizach::TinhKetQua: {
      for (size_t i = 0; i < n; ++i) {
        NguoiChoi_XiDach* s = Ghe(ids[i]);
        // Called before the null check because stake() does its own.
        stake(i, s);
        if (!s || s->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
        s->ThietLapKQThangThua(KetQuaTu(results[i]));
        lay_cards(i, s);
        if (types && i < types->size()) s->ThietLapKieuBai(KieuBaiTu((*types)[i]));
        if (totals && i < totals->size()) s->ThietLapTongDiem(static_cast<int32_t>((*totals)[i]));
        // Of the restored states, only this one shows the gold won or lost.
        if (changes && i < changes->size()) s->HieuUngTien((*changes)[i]);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace xidach
