// The Xi Dach table: its life, the seats and their card widgets, the position tables, the reset
// between rounds, the clock and notice, the action buttons, and the join with the restored round.
#include "games/xidach/ban_choi_ken_xi_dach.h"

#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "games/bacay/ba_cay_enums.h"
#include "net/dispatch/reply_util.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/card/item_la_bai.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace xidach {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;
using K = ThamSoBanChoiXiDach;
using Vec3 = platform::engine::Vec3;

namespace {

template <class T>
std::optional<T> Doc(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return net::detail::Read<T>(p, key, static_cast<int32_t>(tag));
}

bool Ngoi(TrangThaiNguoiChoi s) {
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}

std::vector<int32_t> Uids(const std::vector<int64_t>& v) {
  std::vector<int32_t> out;
  for (int64_t x : v) out.push_back(x < INT32_MIN || x > INT32_MAX ? -1 : static_cast<int32_t>(x));
  return out;
}

// One seat's row of the five-seat table: its stake panel (local to the seat), whether the stake
// label is right-aligned, and where its stake chips land (local to the board).
struct HangGhe {
  Vec3 panel;
  bool phai;
  Vec3 chip;
};
constexpr std::array<HangGhe, 5> kNamGhe{{
    {{20, 113}, false, {-160, -67}},
    {{150, 50}, false, {-375, -121}},
    {{-159, -92}, true, {-293, 147}},
    {{155, -83}, false, {291, 156}},
    {{-155, 100}, true, {366, -72}},
}};

}  // namespace

BanChoi_KenXiDach::BanChoi_KenXiDach() : BanChoi_Chung(EnumGameId::GKenXiDach) {}

NguoiChoi_XiDach* BanChoi_KenXiDach::GheMinh() const { return Ghe(UserInfor::getInst().Uid); }

void BanChoi_KenXiDach::Awake() {
  BanChoi_Chung::Awake();
  core::Sounds_Manager::Play(core::Sounds_Manager::Instance()
                                 ? core::Sounds_Manager::Instance()->vaothoatban
                                 : core::Sounds_Manager::OptionalClip{});
}

void BanChoi_KenXiDach::OnEnable() {
  net::SendData::DaVaoBan();
  Hien(goDatCuoc, false);
}

void BanChoi_KenXiDach::OnDisable() {
  // A hidden table screen is gone: the lobby builds a fresh one on the next entry.
  if (!object().destroyed() && !object().active_self()) world().Destroy(&object());
}

// --- Seats ---

void BanChoi_KenXiDach::TaoViTriNguoiChoi(int32_t seat_count) {
  BanChoi_Chung::TaoViTriNguoiChoi(seat_count);
  const size_t n = std::min<size_t>(listPlayer.size(), static_cast<size_t>(std::max(seat_count, 0)));
  constexpr size_t kPer = NguoiChoi_XiDach::kSoLaToiDa;
  std::vector<table::ItemLaBai*> existing;
  if (DaTaoBaiGhe && ListCardsArea) {
    for (Object* child : ListCardsArea->children()) {
      if (child->destroyed()) continue;
      if (auto* item = child->GetComponent<table::ItemLaBai>()) existing.push_back(item);
    }
  }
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
        if (!item) {
          platform::LogOnce(platform::LogLevel::kError, "BanChoi_KenXiDach", "card template",
                            "no card widget for a Xi Dach seat");
          if (made) world().Destroy(made);
          break;
        }
      }
      if (!item) break;
      item->object().SetActive(false);
      seat->ListCardItems.emplace_back(item);
    }
  }
  DaTaoBaiGhe = true;
}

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
    const auto i = static_cast<size_t>(std::clamp(seat->ViTriClient, 0, kSoGhe - 1));
    seat->ThietLap(ViTriPanelCuoc[i], CanPhaiNhanCuoc[i]);
  }
  XoaChipCuoc();
  ChipCuocGhe.assign(static_cast<size_t>(std::clamp(MaxPlayer, 0, kSoGhe)), {});
}

// --- Between rounds ---

void BanChoi_KenXiDach::ResetBanChoi() {
  for (auto* seat : CacGhe()) {
    if (seat->Uid == -1) continue;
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

void BanChoi_KenXiDach::GhiMocThoiGian(bool pending) {
  ChoLamMoiBan = pending;
  MocThoiGianLamMoi = static_cast<float>(world().clock().time());
}

// --- Clock and notice ---

void BanChoi_KenXiDach::ChayDongHo(int32_t seconds) {
  if (seconds < 1 || !donghoDemNgc) return;
  donghoDemNgc->object().set_local_position({0, 0, 0});
  donghoDemNgc->object().set_local_scale({1, 1, 1});
  donghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
}

void BanChoi_KenXiDach::BatDauDemNguoc(int32_t seconds, const std::string& text) {
  if (seconds < 1) return;
  if (lblThongBao) {
    lblThongBao->set_text(text);
    lblThongBao->object().SetActive(true);
  }
  ChayDongHo(seconds);
}

// --- Action buttons ---

void BanChoi_KenXiDach::AnTatCaNut() {
  for (const Ref<Object>* o :
       {&btnRutBai, &btnDang, &btnXet, &btnXetHet, &btnCuocLai, &btnHuyCuoc, &goDatCuoc}) {
    Hien(*o, false);
  }
  HienPanelDatCuoc(false);
}

void BanChoi_KenXiDach::HienNutTheoHanhDong(int32_t uid, const std::vector<int64_t>& actions) {
  AnTatCaNut();
  if (uid != UserInfor::getInst().Uid) return;
  for (int64_t a : actions) {
    switch (a) {
      case static_cast<int64_t>(HanhDongXiDach::RutBai): Hien(btnRutBai, true); break;
      case static_cast<int64_t>(HanhDongXiDach::Dang): Hien(btnDang, true); break;
      case static_cast<int64_t>(HanhDongXiDach::Xet): Hien(btnXet, true); break;
      case static_cast<int64_t>(HanhDongXiDach::XetHet): Hien(btnXetHet, true); break;
      default: break;
    }
  }
}

// --- Joining ---

void BanChoi_KenXiDach::JoinBoardResponse(const table::OperationResponse& r) {
  // The gate opens on every path, whatever the reply holds.
  struct MoCong {
    ~MoCong() { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false; }
  } mo_cong;
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const ParameterTable& p = r.parameters;
  UserInfor& user = UserInfor::getInst();

  if (donghoDemNgc) donghoDemNgc->DungDongHo();
  table::BanChoi_TongQuan* hud = HUD();
  if (hud) hud->ThietLapNDDemNguocVanMoi(false);
  AnTatCaNut();

  BanChoi_Chung::JoinBoardResponse(r);

  ResetBanChoi();
  hud = HUD();
  if (hud) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  Hien(goDatCuoc, false);
  ThietLapViTriBan();
  HeSoCuocToiDa = Doc<int32_t>(p, Key(K::HeSoTangCuocToiDa), kJoin).value_or(0);

  if (Ngoi(user.trangThaiNguoiChoi)) {
    bool first = true;
    for (auto* seat : CacGhe()) {
      if (seat->Uid != -1) continue;
      seat->ThietLapTrangThaiNC(first ? TrangThaiNguoiChoi::MoiChoi
                                      : TrangThaiNguoiChoi::TrongKhong);
      first = false;
    }
  } else if (hud) {
    Hien(hud->lblDangXem, true);
  }
  IdChuong = Doc<int32_t>(p, Key(K::IDChuBan), kJoin).value_or(-1);
  const auto status = Doc<uint8_t>(p, Key(K::TrangThaiBanChoi), kJoin);
  if (status && *status == 0) KhoiPhucVan(p);
}

void BanChoi_KenXiDach::KhoiPhucVan(const ParameterTable& p) {
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const UserInfor& user = UserInfor::getInst();
  auto ints = [&](K k) {
    return net::detail::ReadIntegers(p, Key(k), static_cast<int32_t>(kJoin))
        .value_or(std::vector<int64_t>{});
  };
  // Optional arrays: absent means nothing to show, without a log line.
  auto optional_ints = [&](K k) -> std::optional<std::vector<int64_t>> {
    if (!p.Has(Key(k))) return std::nullopt;
    return net::detail::ReadIntegers(p, Key(k), static_cast<int32_t>(kJoin));
  };
  const std::vector<int32_t> ids = Uids(ints(K::DSIDNguoiChoi));
  const int32_t turn = Doc<int32_t>(p, Key(K::IDNguoiDenLuot), kJoin).value_or(-1);
  const int32_t left = Doc<int32_t>(p, Key(K::ThoiGianConLaiCuaLuot), kJoin).value_or(0);
  const int32_t full = Doc<int32_t>(p, Key(K::TurnTime), kJoin).value_or(0);
  const auto state = Doc<uint8_t>(p, Key(K::TrangThaiBanXizach), kJoin);
  const std::vector<int64_t> actions = optional_ints(K::CacHanhDongCuaLuot).value_or(std::vector<int64_t>{});
  const auto totals = optional_ints(K::DSTongDiemBaiNC);
  const auto types = optional_ints(K::DSKieuBaiXiDach);
  const auto changes = optional_ints(K::DSSoGoldThangThua);
  const std::vector<int64_t> stakes = ints(K::DSSoGoldCuoc);
  const std::vector<int64_t> results = ints(K::DSKetQua);
  const std::vector<int64_t> own = ints(K::MangBaiDuocChia);
  const auto cards = bacay::DocBaiNguoiChoi(p, Key(K::MangLaBaiNguoiChoi), kJoin);

  // Whole entries only: a player is restored with the entries every array of his holds.
  size_t n = std::min({ids.size(), stakes.size(), results.size()});
  if (cards) n = std::min(n, cards->size());
  for (const auto* optional : {&totals, &types, &changes}) {
    if (*optional && !(*optional)->empty()) n = std::min(n, (*optional)->size());
  }
  if (n < ids.size()) bacay::BoQua(kJoin, "join arrays shorter than the players: whole entries only");

  NguoiChoi_XiDach* mine = GheMinh();
  if (!own.empty() && mine) {
    std::vector<int32_t> hand;
    for (int64_t c : own) hand.push_back(static_cast<int32_t>(std::clamp<int64_t>(c, INT32_MIN, INT32_MAX)));
    mine->ThietLapBai(hand, true);
  }
  auto stake = [&](size_t i, NguoiChoi_XiDach* s) {
    if (!s || s->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi || stakes[i] <= 0) return false;
    s->setBetRound(stakes[i]);
    s->setBetPanel(stakes[i]);
    s->ActiveBetPanel(true);
    DatChipCuoc(s->ViTriClient, stakes[i], s->object().local_position());
    return true;
  };
  auto lay_cards = [&](size_t i, NguoiChoi_XiDach* s) {
    if (!s || !cards || i >= cards->size()) return;
    const std::vector<int32_t>& hand = (*cards)[i];
    if (hand.empty() || ids[i] == user.Uid) return;
    s->ThietLapBai(hand, hand.front() != -1);
  };
  if (!state) return bacay::BoQua(kJoin, "join without its round state: nothing more restored");

  switch (static_cast<TrangThaiBanXizach>(*state)) {
    case TrangThaiBanXizach::DangChoi: {
      for (size_t i = 0; i < n; ++i) {
        NguoiChoi_XiDach* s = Ghe(ids[i]);
        if (stake(i, s)) {
          lay_cards(i, s);
          s->ThietLapKQThangThua(KetQuaTu(results[i]));
        }
        if (s && ids[i] == IdChuong && s->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
          lay_cards(i, s);
          s->ThietLapKQThangThua(KetQuaTu(results[i]));
        }
      }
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
      if (listed && user.Uid == IdChuong) {
        Hien(goDatCuoc, false);
        BatDauDemNguoc(left, "Chờ người chơi đặt cược");
        AnTatCaNut();
      }
      if (!listed || user.Uid == IdChuong ||
          user.trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) {
        BatDauDemNguoc(left, "Chờ người chơi đặt cược");
        Hien(goDatCuoc, false);
      } else {
        BatDauDemNguoc(left, "Bắt đầu đặt cược");
        HienThanhTruot(false);
        AnTatCaNut();
        Hien(btnCuocLai, true);
      }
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
      if (turn != -1 && left >= 1) {
        HienWidget(lblThongBao, false);
        if (NguoiChoi_XiDach* s = Ghe(turn)) s->ChayDemLuot(full, left);
      }
      HienNutTheoHanhDong(turn, actions);
      break;
    }
    case TrangThaiBanXizach::TinhKetQua: {
      for (size_t i = 0; i < n; ++i) {
        NguoiChoi_XiDach* s = Ghe(ids[i]);
        stake(i, s);
        if (!s || s->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
        s->ThietLapKQThangThua(KetQuaTu(results[i]));
        lay_cards(i, s);
        if (types && i < types->size()) s->ThietLapKieuBai(KieuBaiTu((*types)[i]));
        if (totals && i < totals->size()) s->ThietLapTongDiem(static_cast<int32_t>((*totals)[i]));
        if (changes && i < changes->size()) s->HieuUngTien((*changes)[i]);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace xidach
