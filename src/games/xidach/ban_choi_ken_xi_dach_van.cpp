// The Xi Dach round up to the first turns, on the banker tables' body (ban_choi_co_cai.h): the
// stake chips by denomination, the round start with its betting countdown, the deal with its
// special hands, the owner change, a player arriving, and a freed seat.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/banker/ban_cai_doc.h"
#include "games/xidach/ban_choi_ken_xi_dach.h"
#include "net/doc_khoa.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/item_la_bai.h"
#include "table/chips/chia_chip.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace xidach {

using banker::BoQua;
using banker::Uids;
using core::Hien;
using core::UserInfor;
using net::HanhDong;
using platform::engine::Routine;
using platform::engine::Wait;
using platform::messaging::ParameterTable;

namespace {

// The stake chips sit this much above one another.
constexpr float kDoCaoChipXiDach = 3;

}  // namespace

// --- Chip stacks ---

BanChoi_KenXiDach::ChipList& BanChoi_KenXiDach::TaoChipCuoc(ChipList& list, int64_t amount,
                                                            Vec3 start, Vec3 stack) {
  // The amount is broken into a plan of chips, and the plan's order is also the stacking order
  // from the bottom up. An empty plan, or a table without its ListChipCuoc parent, adds no chips,
  // yet the sound below still plays and the list comes back as it was.
  const std::vector<table::ChipTrongChong> plan = table::KeHoachChongChip(amount);
  for (size_t j = 0; j < plan.size() && ListChipCuoc; ++j) {
    const table::ChipTrongChong& c = plan[j];
    Object* chip = core::Tool::TaoDoiTuong(kMauChip, ListChipCuoc.get(), {1, 1, 1}, start);
    // Chips made before a failed creation stay in the list, so the caller may hold a shorter stack
    // than planned.
    if (!chip) break;
    if (auto* sprite = chip->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name(std::string(c.sprite));
    }
    // Height follows the plan index: chip 0 lies at stack.y, chip 1 at +3, chip 4 at +12.
    const Vec3 spot{stack.x, stack.y + kDoCaoChipXiDach * static_cast<float>(j), stack.z};
    // An immediate chip goes to its spot with zero duration; the others fly from 30 below the
    // start point, each over its own time from the plan.
    if (c.hien_ngay) {
      core::Tool_Effect::Move_ObNotFrom(*chip, spot, 0, nullptr);
    } else {
      core::Tool_Effect::Move_Ob(*chip, {start.x, start.y - 30, start.z}, spot, c.thoi_gian, nullptr);
    }
    list.emplace_back(chip);
  }
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->cuoc);
  return list;
}

// --- The round start ---

void BanChoi_KenXiDach::BatDauVan(const table::EventData& e) {
  constexpr HanhDong kStart = HanhDong::BDGame;
  const ParameterTable& p = e.parameters;
  const UserInfor& user = UserInfor::getInst();
  if (donghoDemNgc) donghoDemNgc->DungDongHo();
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ThietLapNDDemNguocVanMoi(false);
  XoaChipCuoc();
  ResetBanChoi();

  // The list under key 1 serves twice: it marks the playing seats here and decides further down
  // whether the user may bet. A uid with no seat is skipped.
  const std::vector<int32_t> players = Uids(net::DocMang(p, 1, kStart));
  for (int32_t uid : players) {
    if (NguoiChoi_XiDach* seat = Ghe(uid)) {
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::DangChoi);
      seat->HienAn_ImgHandRank(false);
    }
  }
  // Keep this ahead of MoDatCuoc, which takes its branches by comparing the user with IdChuong.
  DocChuong(p, 4);
  // This reset hides the stake panels, so it has to precede the stakes entered on the next line;
  // the other way round it would hide a panel they had opened.
  for (auto* seat : CacGhe()) seat->ThietLapLaiTatCa();
  DatCuocVaoVan(p, {1, 2, 3});

  // A missing time counts as 0 seconds, and the betting step is still entered.
  const int32_t seconds = net::Doc<int32_t>(p, 5, kStart).value_or(0);
  const bool in_round = std::find(players.begin(), players.end(), user.Uid) != players.end();
  // Here being listed and being allowed to bet are the same thing, so a user outside the list just
  // gets the waiting countdown.
  MoDatCuoc(in_round, in_round, seconds);
}

// Puts the user into the betting phase in one of two roles. The banker never bets, so he gets the
// waiting text even when may_bet is true. Needs IdChuong to be current.
void BanChoi_KenXiDach::MoDatCuoc(bool listed, bool may_bet, int32_t seconds) {
  const int32_t me = UserInfor::getInst().Uid;
  if (listed && me == IdChuong) {
    Hien(goDatCuoc, false);
    BatDauDemNguoc(seconds, "Chờ người chơi đặt cược");
    AnTatCaNut();
  }
  // A listed banker comes through here as well, after the block above. A user who may not bet gets
  // this block alone, which leaves the action buttons as they were.
  if (!may_bet || me == IdChuong) {
    BatDauDemNguoc(seconds, "Chờ người chơi đặt cược");
    Hien(goDatCuoc, false);
  } else {
    BatDauDemNguoc(seconds, "Bắt đầu đặt cược");
    HienThanhTruot(false);
    AnTatCaNut();
    // Shown last, after the other buttons are cleared: btnCuocLai shares its place (560, -305)
    // with btnXetHet and btnHuyCuoc.
    Hien(btnCuocLai, true);
  }
}

// --- The deal ---

void BanChoi_KenXiDach::Response_ChiaBai(const table::OperationResponse& r) {
  // Works in two stages: the reply is decoded into a ChiaBai and the user's hand prepared at once,
  // then a routine plays the deal over several frames from that copy.
  constexpr HanhDong kDeal = HanhDong::ChiaBai;
  using D = ThamSoChiaBaiXiDach;
  const ParameterTable& p = r.parameters;
  Hien(ListCardsArea, true);
  Hien(goDatCuoc, false);

  ChiaBai deal;
  const auto special = banker::DocBaiNguoiChoi(p, Key(D::DSBaiDacBiet), kDeal);
  if (donghoDemNgc) donghoDemNgc->DungDongHo();
  deal.dealt = Uids(net::DocMang(p, Key(D::DSIDNC), kDeal));
  const int32_t me = UserInfor::getInst().Uid;
  if (std::find(deal.dealt.begin(), deal.dealt.end(), me) != deal.dealt.end()) {
    if (NguoiChoi_XiDach* mine = GheMinh()) {
      // Laying the hand fills ListCards and sets CardUsedCount, which is why the deal routine does
      // not count the user's cards again.
      mine->ThietLapBai(banker::LaBai(net::DocMang(p, Key(D::BaiNCChinhDuocChia), kDeal)), false);
      // Ready to be dealt: faces kept closed, at the middle, hidden.
      for (size_t i = 0; i < mine->ListCardItems.size(); ++i) {
        table::ItemLaBai* item = mine->ListCardItems[i].get();
        if (!item) continue;
        if (i < mine->ListCards.size()) {
          item->HienThiBai(mine->ListCards[i].SpriteName(), false, nullptr, {});
        }
        item->object().set_position({0, 0, 0});
        // ThietLapBai has just made these widgets visible. They are hidden again so that the
        // routine can show the first two one at a time as they fly in.
        item->object().SetActive(false);
      }
    }
  }
  Hien(btnCuocLai, false);
  HienThanhTruot(false);
  HienPanelDatCuoc(false);
  clicked = false;

  deal.acting = Uids(net::DocMang(p, Key(D::CacIDDuocChoi), kDeal));
  deal.turn_time = net::Doc<int32_t>(p, Key(D::TurnTime), kDeal).value_or(0);
  // The special hands: whole entries of ids, cards and types only; cards that do not decode
  // show none of them.
  const std::vector<int32_t> special_ids = Uids(net::DocMang(p, Key(D::DSIDBaiDacBiet), kDeal));
  const std::vector<int64_t> special_types = net::DocMang(p, Key(D::DSKieuBaiDacBiet), kDeal);
  if (!special_ids.empty() && special) {
    // The three arrays are parallel, so they are cut to the shortest: 3 ids with 2 hands and 3
    // types give n = 2, and the third id is dropped. The routine can then use one index for them
    // all.
    const size_t n = std::min({special_ids.size(), special->size(), special_types.size()});
    if (n < special_ids.size()) BoQua(kDeal, "special hands' arrays of unequal length");
    deal.special_ids.assign(special_ids.begin(), special_ids.begin() + static_cast<long>(n));
    deal.special_cards.assign(special->begin(), special->begin() + static_cast<long>(n));
    deal.special_types.assign(special_types.begin(), special_types.begin() + static_cast<long>(n));
  }
  // The flag keeps an absent total apart from a real one; without it the seat would be given a
  // total the server never sent.
  if (const auto total = net::Doc<int32_t>(p, Key(D::TongDiem), kDeal)) {
    deal.total = *total;
    deal.has_total = true;
  }
  if (const auto type = net::Doc<uint8_t>(p, Key(D::KieuBai), kDeal)) {
    deal.type = KieuBaiTu(*type);
    deal.has_type = true;
  }
  // Absent: no buttons offered.
  if (p.Has(Key(D::CacHanhDong))) deal.actions = net::DocMang(p, Key(D::CacHanhDong), kDeal);
  // The data is moved into the routine, which takes it by value: the reply belongs to the caller
  // and need not outlive the first wait.
  StartRoutine(TienTrinhChiaBai(std::move(deal)));
}

// Plays the deal in order: two rounds of one card per player, then the special hands, then the
// turns of those who act. Seats are looked up by uid again after each wait, because a player may
// leave while the routine is suspended.
Routine BanChoi_KenXiDach::TienTrinhChiaBai(ChiaBai deal) {
  const int32_t me = UserInfor::getInst().Uid;
  for (size_t r = 0; r < 2; ++r) {
    for (const int32_t uid : deal.dealt) {
      NguoiChoi_XiDach* seat = Ghe(uid);
      if (!seat) continue;
      // Must come before the position is read: it shifts the card area for a row of two, and the
      // card's target is taken from that area.
      seat->ThietLapLaiViTriBai(2);
      const Vec3 p = seat->CardsArea ? seat->CardsArea->position() : seat->object().position();
      table::ItemLaBai* w = r < seat->ListCardItems.size() ? seat->ListCardItems[r].get() : nullptr;
      if (w) {
        w->ResetAll();
        // Depth 2 for the first card and 3 for the second, so the second overlaps the first.
        w->ThietLapDepth(static_cast<int>(r) + 2);
        const float k = static_cast<float>(r);
        if (uid == me) {
          w->object().set_local_scale({NguoiChoi_XiDach::kTiLeLon, NguoiChoi_XiDach::kTiLeLon, 1});
          w->currentScale = {NguoiChoi_XiDach::kTiLeLon, NguoiChoi_XiDach::kTiLeLon, 1};
          w->object().SetActive(true);
          w->DichuyenLaBai(NoiChia(), p + k * BuocBaiLon, 0.2f, nullptr, true, 0);
          w->MoBai(0.15f, 0.1f);
          w->Opened = false;
          if (auto* sounds = core::Sounds_Manager::Instance()) {
            core::Sounds_Manager::Play(sounds->ChiaBai);
          }
        } else {
          w->HienThiBai(table::ItemLaBai::kBack, false, nullptr, p);
          // Another player's cards are unknown, so his ListCards stays empty and the count is kept
          // by hand. The label offsets in seat 0 depend on it.
          ++seat->CardUsedCount;
          // Client index 0 is the user's place; when someone else sits there, his cards are large
          // and set 0.18 apart instead of 0.12.
          const bool large = seat->ViTriClient == 0;
          const float s = large ? NguoiChoi_XiDach::kTiLeLon : 1.f;
          w->object().set_local_scale({s, s, 1});
          w->currentScale = {s, s, 1};
          w->object().SetActive(true);
          w->DichuyenLaBai(NoiChia(), p + k * (large ? BuocBaiLon : BuocBaiNho), 0.2f, nullptr,
                           true, 0);
        }
      }
      // A seat without a widget still takes its 0.05 s, while a uid without a seat takes none.
      // Three seated players need 6 waits, about 0.3 s.
      co_await Wait(0.05);
    }
  }
  if (!deal.special_ids.empty()) {
    for (size_t i = 0; i < deal.special_ids.size(); ++i) {
      NguoiChoi_XiDach* seat = Ghe(deal.special_ids[i]);
      if (!seat) continue;
      // Replaces the anonymous backs with the real hand, still closed, so that MoHetBai has faces
      // to turn. It also sets the card count, which ThietLapKieuBai uses to place the board in
      // seat 0.
      seat->ThietLapBai(deal.special_cards[i], false);
      seat->MoHetBai(0.15f, 0.2f);
      seat->ThietLapKieuBai(KieuBaiTu(deal.special_types[i]));
    }
    // The turn takes 0.15 s after a delay of 0.2 s, so the cards are open well before the win
    // effect starts.
    co_await Wait(1);
    for (int32_t uid : deal.special_ids) {
      if (NguoiChoi_XiDach* seat = Ghe(uid)) {
        seat->ThietLapKQThangThua(TrangThaiThangThuaXiDach::Thang);
      }
    }
  }
  for (int32_t uid : deal.acting) {
    NguoiChoi_XiDach* seat = Ghe(uid);
    if (!seat) continue;
    seat->ChayDemLuot(deal.turn_time, deal.turn_time);
    // Total, type and actions in the reply are the user's own, so other acting seats get just
    // their turn timer.
    if (uid == me) {
      if (deal.has_total) seat->ThietLapTongDiem(deal.total);
      if (deal.has_type) seat->ThietLapKieuBai(deal.type);
      HienNutTheoHanhDong(me, deal.actions);
    }
  }
  // The banker sees his total and type even when he is not among those acting now. If he is, the
  // same values are simply set twice.
  if (me == IdChuong) {
    if (NguoiChoi_XiDach* mine = GheMinh()) {
      if (deal.has_total) mine->ThietLapTongDiem(deal.total);
      if (deal.has_type) mine->ThietLapKieuBai(deal.type);
    }
  }
  Hien(lblThongBao, false);
}

// --- The owner ---

void BanChoi_KenXiDach::Event_ThayDoiChuBan(const table::EventData& e) {
  constexpr HanhDong kOwner = HanhDong::ThayDoiChuBan;
  const auto uid = net::Doc<int32_t>(e.parameters, 1, kOwner);
  // Without a uid the current owner stays as he is and no toast appears.
  if (!uid) return BoQua(kOwner, "owner change without its player");
  IdChuong = *uid;
  const std::string name = e.parameters.GetOr<std::string>(2, "");
  // The toast reads markup: a name is shown as written.
  core::Tool::ShowToast("Người chơi " +
                            platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(name, 12)) +
                            " làm Chương!",
                        3);
  ChuyenChuBan(*uid, true);
}

// --- Arrivals ---

// The base seats the player at the seat his server seat maps to.
bool BanChoi_KenXiDach::XepNguoiVao(const NguoiVao& who, const ParameterTable& p) {
  using V = net::ThamSoEventVaoBan;
  // Absent fields do not keep the player out: a missing name or picture becomes empty, a missing
  // balance or gift becomes 0.
  ThietLapThuocTinhNguoiChoi(who.server_seat, who.uid, p.GetOr<std::string>(net::KeyOf(V::Ten), ""),
                             p.Get<int64_t>(net::KeyOf(V::Gold)).value_or(0), Bet, who.state,
                             p.GetOr<std::string>(net::KeyOf(V::UrlAvarta), ""),
                             p.Get<int32_t>(net::KeyOf(V::QuaTang)).value_or(0));
  return true;
}

// --- Leaving and standing up ---

void BanChoi_KenXiDach::DonGhe(banker::NguoiChoi_CoCai& base) {
  if (auto* seat = dynamic_cast<NguoiChoi_XiDach*>(&base)) {
    // ThietLapLaiTatCa clears the card list but leaves the widgets visible; XoaBai is what hides
    // them.
    seat->XoaBai();
    seat->KetThucLuot();
    seat->ThietLapLaiTatCa();
  }
}

}  // namespace xidach
