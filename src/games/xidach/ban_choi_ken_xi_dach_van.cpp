// The Xi Dach round up to the first turns: the stake controls with the slider recomputed every
// frame and the stake request 48 with its reply and event, every seat's chip stack, the new-round
// countdown, the round start, the deal with its special hands, the owner change, and players
// arriving, leaving and standing up.
#include <algorithm>

#include "core/app_services.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bacay/ba_cay_enums.h"
#include "games/bacay/cuoc_ban_cai.h"
#include "games/xidach/ban_choi_ken_xi_dach.h"
#include "net/dispatch/reply_util.h"
#include "net/network_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/item_la_bai.h"
#include "table/chips/chia_chip.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace xidach {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::engine::Routine;
using platform::engine::Wait;
using platform::messaging::ParameterTable;
using Vec3 = platform::engine::Vec3;

namespace {

template <class T>
std::optional<T> Doc(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return net::detail::Read<T>(p, key, static_cast<int32_t>(tag));
}

std::vector<int64_t> Mang(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return net::detail::ReadIntegers(p, key, static_cast<int32_t>(tag)).value_or(std::vector<int64_t>{});
}

std::vector<int32_t> Uids(const std::vector<int64_t>& v) {
  std::vector<int32_t> out;
  for (int64_t x : v) out.push_back(x < INT32_MIN || x > INT32_MAX ? -1 : static_cast<int32_t>(x));
  return out;
}

bool Ngoi(TrangThaiNguoiChoi s) {
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}

// The stake chips sit this much above one another.
constexpr float kDoCaoChipXiDach = 3;

}  // namespace

// --- The slider, every frame ---

void BanChoi_KenXiDach::HienThanhTruot(bool on) { HienWidget(BetSlider, on); }

bool BanChoi_KenXiDach::ThanhTruotMo() const {
  return BetSlider && BetSlider->object().active_self();
}

void BanChoi_KenXiDach::Update() {
  CapNhatThanhTruot();
  if (ChoLamMoiBan && world().clock().time() - MocThoiGianLamMoi > 5) {
    ChoLamMoiBan = false;
    // The chips go first, then the seats.
    XoaChipCuoc();
    ResetBanChoi();
  }
}

void BanChoi_KenXiDach::CapNhatThanhTruot() {
  if (!clicked || UserInfor::getInst().trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) return;
  NguoiChoi_XiDach* mine = GheMinh();
  if (!mine || !BetSlider) return;
  const bacay::KetQuaThanhTruot r = bacay::TinhThanhTruot(
      BetSlider->value(), Bet, HeSoCuocToiDa, mine->Gold, mine->getBetRound(), bacay::kLuatXiDach);
  if (BetSlider->number_of_steps() != r.so_buoc) BetSlider->set_number_of_steps(r.so_buoc);
  TienCuocChon = r.tien_cuoc;
  if (lblBetValue) lblBetValue->set_text(core::Tool_Format::Format_TienChu(TienCuocChon));
  Hien(btnOkCuoc, true);
  const float next = bacay::GioiHanThanhTruot(BetSlider->value(), HeSoCuocToiDa, bacay::kLuatXiDach);
  if (next != BetSlider->value()) BetSlider->set_value(next);
}

// --- Bet buttons ---

void BanChoi_KenXiDach::ClickCuocLai() {
  HienThanhTruot(true);
  HienPanelDatCuoc(true);
  HienThanhTruot(true);
  clicked = true;
  Hien(btnHuyCuoc, true);
  Hien(btnCuocLai, false);
}

void BanChoi_KenXiDach::clickBtnCuoc() {
  if (!ThanhTruotMo()) {
    HienThanhTruot(true);
    clicked = true;
    if (BetSlider) BetSlider->set_value(0.01f);
  }
  Hien(goDatCuoc, false);
}

void BanChoi_KenXiDach::clickAcceptSlider() {
  clickCuoc(0);
  HienThanhTruot(false);
}

// The share buttons are named for a fifth of the gold but send the slider's amount, as the
// confirm button would.
void BanChoi_KenXiDach::ClickCuoc1Phan5() {
  if (NguoiChoi_XiDach* mine = GheMinh()) clickCuoc(mine->Gold / 5);
}
void BanChoi_KenXiDach::ClickCuoc2Phan5() {
  if (NguoiChoi_XiDach* mine = GheMinh()) clickCuoc(mine->Gold / 5 * 2);
}
void BanChoi_KenXiDach::ClickCuoc3Phan5() {
  if (NguoiChoi_XiDach* mine = GheMinh()) clickCuoc(mine->Gold / 5 * 3);
}
void BanChoi_KenXiDach::ClickCuoc4Phan5() {
  if (NguoiChoi_XiDach* mine = GheMinh()) clickCuoc(mine->Gold / 5 * 4);
}

void BanChoi_KenXiDach::ClickHuyCuoc() {
  AnTatCaNut();
  Hien(btnCuocLai, true);
}

void BanChoi_KenXiDach::clickCuoc(int64_t /*unused*/) {
  ParameterTable t;
  t.Set(static_cast<uint8_t>(bacay::ThamSoDatCuoc::HanhDong), static_cast<int32_t>(HanhDong::DatCuoc));
  t.Set(static_cast<uint8_t>(bacay::ThamSoDatCuoc::LoaiHanhDongCuoc),
        static_cast<uint8_t>(bacay::LoaiHanhDongBaCay::DatCuoc));
  t.Set(static_cast<uint8_t>(bacay::ThamSoDatCuoc::SoGold), TienCuocChon);
  net::NetworkController::SendMsg(static_cast<int32_t>(HanhDong::DatCuoc), std::move(t));
}

void BanChoi_KenXiDach::HienPanelDatCuoc(bool show) {
  Hien(goDatCuoc, show);
  if (!show) HienThanhTruot(false);
}

// --- The stake reply and event ---

void BanChoi_KenXiDach::DatCuocResponse(const table::OperationResponse& r) {
  switch (r.return_code) {
    case 2:
      core::Tool::ShowToast("Hết thời gian đặt cược", 1);
      break;
    case 1:
      core::Tool::ShowToast("Số Xu cược không phù hợp", 1);
      AnTatCaNut();
      Hien(btnCuocLai, true);
      break;
    default:
      break;
  }
}

void BanChoi_KenXiDach::DatCuocEvent(const table::EventData& e) {
  constexpr HanhDong kBet = HanhDong::DatCuoc;
  using P = bacay::PhanHoiLuotChoiBaCay;
  const auto uid = Doc<int32_t>(e.parameters, bacay::Key(P::IDNguoiVuaCuoc), kBet);
  const auto stake = Doc<int64_t>(e.parameters, bacay::Key(P::SoGoldCuoc), kBet);
  if (!uid || !stake) return bacay::BoQua(kBet, "stake event without its player or amount");
  if (NguoiChoi_XiDach* seat = Ghe(*uid)) {
    seat->setBetRound(*stake);
    seat->setBetPanel(*stake);
    seat->ActiveBetPanel(true);
    DatChipCuoc(seat->ViTriClient, *stake, seat->object().local_position());
    if (const auto balance = Doc<int64_t>(e.parameters, bacay::Key(P::SoDuNgVuaCuoc), kBet)) {
      seat->setDisplayBalance(*balance);
    }
  }
  if (*uid != UserInfor::getInst().Uid) return;
  AnTatCaNut();
  Hien(btnCuocLai, true);
}

// --- Chip stacks ---

void BanChoi_KenXiDach::DatChipCuoc(int32_t client, int64_t amount, Vec3 start) {
  if (!CoGhe(client)) return bacay::BoQua(HanhDong::DatCuoc, "stake chips for a seat out of range");
  ChipList& list = ChipCuocGhe[static_cast<size_t>(client)];
  for (auto& chip : list) ClearBetChip(chip.get());
  list.clear();
  TaoChipCuoc(list, amount, start, ViTriChipCuoc[static_cast<size_t>(client)]);
}

BanChoi_KenXiDach::ChipList& BanChoi_KenXiDach::TaoChipCuoc(ChipList& list, int64_t amount,
                                                            Vec3 start, Vec3 stack) {
  const std::vector<table::ChipTrongChong> plan = table::KeHoachChongChip(amount);
  for (size_t j = 0; j < plan.size() && ListChipCuoc; ++j) {
    const table::ChipTrongChong& c = plan[j];
    Object* chip = core::Tool::TaoDoiTuong(kMauChip, ListChipCuoc.get(), {1, 1, 1}, start);
    if (!chip) break;
    if (auto* sprite = chip->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name(std::string(c.sprite));
    }
    const Vec3 spot{stack.x, stack.y + kDoCaoChipXiDach * static_cast<float>(j), stack.z};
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

void BanChoi_KenXiDach::TraChip(const ChipList& chips, Vec3 target) {
  float k = 1;
  for (const auto& chip : chips) {
    if (!chip) continue;
    core::Tool_Effect::MoveThenDelete(*chip, target, 0.15f * k, 0.05f * (k - 1));
    k += 1;
  }
}

void BanChoi_KenXiDach::ClearBetChip(Object* chip) {
  if (chip && !chip->destroyed()) chip->world().Destroy(chip);
}

void BanChoi_KenXiDach::XoaChipCuoc() {
  if (ListChipCuoc) core::Tool::XoaDoiTuong(ListChipCuoc.get());
  for (auto& list : ChipCuocGhe) list.clear();
}

void BanChoi_KenXiDach::Rung(int32_t uid) {
  const UserInfor& user = UserInfor::getInst();
  if (uid != user.Uid || !user.Chedorung) return;
  if (auto& vibration = core::AppServices::Instance().vibration) vibration->Vibrate();
}

// --- Countdown and start ---

void BanChoi_KenXiDach::Event_DemNguocVaoVanMoi(const table::EventData& e) {
  ChayDongHo(Doc<int32_t>(e.parameters, 1, HanhDong::DemNguocVaoVanMoi).value_or(0));
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ThietLapNDDemNguocVanMoi(true);
  ChoLamMoiBan = false;
  ResetBanChoi();
}

void BanChoi_KenXiDach::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kStart = HanhDong::BDGame;
  const ParameterTable& p = e.parameters;
  const UserInfor& user = UserInfor::getInst();
  if (user.Chedorung) {
    if (auto& vibration = core::AppServices::Instance().vibration) vibration->Vibrate();
  }
  if (donghoDemNgc) donghoDemNgc->DungDongHo();
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ThietLapNDDemNguocVanMoi(false);
  XoaChipCuoc();
  ResetBanChoi();

  const std::vector<int32_t> players = Uids(Mang(p, 1, kStart));
  for (int32_t uid : players) {
    if (NguoiChoi_XiDach* seat = Ghe(uid)) {
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::DangChoi);
      seat->HienAn_ImgHandRank(false);
    }
  }
  if (const auto banker = Doc<int32_t>(p, 4, kStart)) {
    IdChuong = *banker;
  } else {
    bacay::BoQua(kStart, "start without its banker: the last one kept");
  }
  for (auto* seat : CacGhe()) seat->ThietLapLaiTatCa();

  const bacay::MangSongSong round = bacay::DocMangSongSong(p, {1, 2, 3}, kStart);
  for (size_t i = 0; i < round.hang; ++i) {
    const int32_t uid = round.Uid(0, i);
    NguoiChoi_XiDach* seat = Ghe(uid);
    if (!seat || uid == IdChuong) continue;
    seat->setBetRound(round.cot[1][i]);
    seat->setBetPanel(round.cot[1][i]);
    seat->ActiveBetPanel(true);
    DatChipCuoc(seat->ViTriClient, round.cot[1][i], seat->object().local_position());
    seat->setDisplayBalance(round.cot[2][i]);
  }

  const int32_t seconds = Doc<int32_t>(p, 5, kStart).value_or(0);
  const bool in_round = std::find(players.begin(), players.end(), user.Uid) != players.end();
  if (in_round && user.Uid == IdChuong) {
    Hien(goDatCuoc, false);
    BatDauDemNguoc(seconds, "Chờ người chơi đặt cược");
    AnTatCaNut();
  }
  if (!in_round || user.Uid == IdChuong) {
    BatDauDemNguoc(seconds, "Chờ người chơi đặt cược");
    Hien(goDatCuoc, false);
  } else {
    BatDauDemNguoc(seconds, "Bắt đầu đặt cược");
    HienThanhTruot(false);
    AnTatCaNut();
    Hien(btnCuocLai, true);
  }
  BanChoi_Chung::Event_StartGame(e);
  ChoLamMoiBan = false;
  MocThoiGianLamMoi = static_cast<float>(world().clock().time());
}

// --- The deal ---

void BanChoi_KenXiDach::Response_ChiaBai(const table::OperationResponse& r) {
  constexpr HanhDong kDeal = HanhDong::ChiaBai;
  using D = ThamSoChiaBaiXiDach;
  const ParameterTable& p = r.parameters;
  Hien(ListCardsArea, true);
  Hien(goDatCuoc, false);

  ChiaBai deal;
  const auto special = bacay::DocBaiNguoiChoi(p, Key(D::DSBaiDacBiet), kDeal);
  if (donghoDemNgc) donghoDemNgc->DungDongHo();
  deal.dealt = Uids(Mang(p, Key(D::DSIDNC), kDeal));
  const int32_t me = UserInfor::getInst().Uid;
  if (std::find(deal.dealt.begin(), deal.dealt.end(), me) != deal.dealt.end()) {
    if (NguoiChoi_XiDach* mine = GheMinh()) {
      std::vector<int32_t> hand;
      for (int64_t c : Mang(p, Key(D::BaiNCChinhDuocChia), kDeal)) {
        hand.push_back(static_cast<int32_t>(std::clamp<int64_t>(c, INT32_MIN, INT32_MAX)));
      }
      mine->ThietLapBai(hand, false);
      // Ready to be dealt: faces kept closed, at the middle, hidden.
      for (size_t i = 0; i < mine->ListCardItems.size(); ++i) {
        table::ItemLaBai* item = mine->ListCardItems[i].get();
        if (!item) continue;
        if (i < mine->ListCards.size()) {
          item->HienThiBai(mine->ListCards[i].SpriteName(), false, nullptr, {});
        }
        item->object().set_position({0, 0, 0});
        item->object().SetActive(false);
      }
    }
  }
  Hien(btnCuocLai, false);
  HienThanhTruot(false);
  HienPanelDatCuoc(false);
  clicked = false;

  deal.acting = Uids(Mang(p, Key(D::CacIDDuocChoi), kDeal));
  deal.turn_time = Doc<int32_t>(p, Key(D::TurnTime), kDeal).value_or(0);
  // The special hands: whole entries of ids, cards and types only; cards that do not decode
  // show none of them.
  const std::vector<int32_t> special_ids = Uids(Mang(p, Key(D::DSIDBaiDacBiet), kDeal));
  const std::vector<int64_t> special_types = Mang(p, Key(D::DSKieuBaiDacBiet), kDeal);
  if (!special_ids.empty() && special) {
    const size_t n = std::min({special_ids.size(), special->size(), special_types.size()});
    if (n < special_ids.size()) bacay::BoQua(kDeal, "special hands' arrays of unequal length");
    deal.special_ids.assign(special_ids.begin(), special_ids.begin() + static_cast<long>(n));
    deal.special_cards.assign(special->begin(), special->begin() + static_cast<long>(n));
    deal.special_types.assign(special_types.begin(), special_types.begin() + static_cast<long>(n));
  }
  if (const auto total = Doc<int32_t>(p, Key(D::TongDiem), kDeal)) {
    deal.total = *total;
    deal.has_total = true;
  }
  if (const auto type = Doc<uint8_t>(p, Key(D::KieuBai), kDeal)) {
    deal.type = KieuBaiTu(*type);
    deal.has_type = true;
  }
  // Absent: no buttons offered.
  if (p.Has(Key(D::CacHanhDong))) deal.actions = Mang(p, Key(D::CacHanhDong), kDeal);
  StartRoutine(TienTrinhChiaBai(std::move(deal)));
}

Routine BanChoi_KenXiDach::TienTrinhChiaBai(ChiaBai deal) {
  const int32_t me = UserInfor::getInst().Uid;
  for (size_t r = 0; r < 2; ++r) {
    for (const int32_t uid : deal.dealt) {
      NguoiChoi_XiDach* seat = Ghe(uid);
      if (!seat) continue;
      seat->ThietLapLaiViTriBai(2);
      const Vec3 p = seat->CardsArea ? seat->CardsArea->position() : seat->object().position();
      table::ItemLaBai* w = r < seat->ListCardItems.size() ? seat->ListCardItems[r].get() : nullptr;
      if (w) {
        w->ResetAll();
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
          ++seat->CardUsedCount;
          const bool large = seat->ViTriClient == 0;
          const float s = large ? NguoiChoi_XiDach::kTiLeLon : 1.f;
          w->object().set_local_scale({s, s, 1});
          w->currentScale = {s, s, 1};
          w->object().SetActive(true);
          w->DichuyenLaBai(NoiChia(), p + k * (large ? BuocBaiLon : BuocBaiNho), 0.2f, nullptr,
                           true, 0);
        }
      }
      co_await Wait(0.05);
    }
  }
  if (!deal.special_ids.empty()) {
    for (size_t i = 0; i < deal.special_ids.size(); ++i) {
      NguoiChoi_XiDach* seat = Ghe(deal.special_ids[i]);
      if (!seat) continue;
      seat->ThietLapBai(deal.special_cards[i], false);
      seat->MoHetBai(0.15f, 0.2f);
      seat->ThietLapKieuBai(KieuBaiTu(deal.special_types[i]));
    }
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
    if (uid == me) {
      if (deal.has_total) seat->ThietLapTongDiem(deal.total);
      if (deal.has_type) seat->ThietLapKieuBai(deal.type);
      HienNutTheoHanhDong(me, deal.actions);
    }
  }
  if (me == IdChuong) {
    if (NguoiChoi_XiDach* mine = GheMinh()) {
      if (deal.has_total) mine->ThietLapTongDiem(deal.total);
      if (deal.has_type) mine->ThietLapKieuBai(deal.type);
    }
  }
  HienWidget(lblThongBao, false);
}

// --- The owner ---

void BanChoi_KenXiDach::Event_ThayDoiChuBan(const table::EventData& e) {
  constexpr HanhDong kOwner = HanhDong::ThayDoiChuBan;
  const auto uid = Doc<int32_t>(e.parameters, 1, kOwner);
  if (!uid) return bacay::BoQua(kOwner, "owner change without its player");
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

void BanChoi_KenXiDach::Event_OtherPlayerJoin(const table::EventData& e) {
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const ParameterTable& p = e.parameters;
  const auto uid = Doc<int32_t>(p, 1, kJoin);
  const auto server_seat = Doc<int32_t>(p, 4, kJoin);
  const auto state_value = Doc<uint8_t>(p, 5, kJoin);
  const auto state =
      state_value ? core::EnumFromValue<TrangThaiNguoiChoi>(*state_value) : std::nullopt;
  if (!uid || !server_seat || !state) return bacay::BoQua(kJoin, "join event without its player");
  ListUid.push_back(*uid);
  ThietLapThuocTinhNguoiChoi(*server_seat, *uid, p.GetOr<std::string>(2, ""),
                             p.Get<int64_t>(3).value_or(0), Bet, *state, p.GetOr<std::string>(6, ""),
                             p.Get<int32_t>(7).value_or(0));
  if (!Ngoi(UserInfor::getInst().trangThaiNguoiChoi)) return;
  NguoiChoi_XiDach* v = nullptr;
  for (auto* s : CacGhe()) {
    if (s->Uid == -1 && s->goMoiChoi && s->goMoiChoi->active_self()) {
      v = s;
      break;
    }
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

void BanChoi_KenXiDach::GiaiPhongGhe(int32_t uid) {
  if (NguoiChoi_XiDach* seat = Ghe(uid)) {
    seat->XoaBai();
    seat->KetThucLuot();
    seat->ThietLapLaiTatCa();
    seat->ThietLapTrangThaiNC(GetSetNone());
  }
  std::erase(ListUid, uid);
}

void BanChoi_KenXiDach::NguoiChoiThoatBanEvent(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::ThoatBanChoi);
  if (!uid) return bacay::BoQua(HanhDong::ThoatBanChoi, "leave event without its player");
  if (*uid == UserInfor::getInst().Uid) {
    // The base plays the sound, returns to the table list and hides the board, which then
    // destroys itself.
    BanChoi_Chung::NguoiChoiThoatBanEvent(e);
    return;
  }
  GiaiPhongGhe(*uid);
  if (ListUid.size() <= 1) {
    if (table::BanChoi_TongQuan* hud = HUD()) HienWidget(hud->lblthongbaovanmoi, false);
  }
}

void BanChoi_KenXiDach::NguoiChoiDungDay(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::DungLen);
  if (!uid) return bacay::BoQua(HanhDong::DungLen, "stand-up event without its player");
  GiaiPhongGhe(*uid);
  UserInfor& user = UserInfor::getInst();
  if (*uid != user.Uid) return;
  DatTrangThaiGheTrong(TrangThaiNguoiChoi::DungXem);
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

}  // namespace xidach
