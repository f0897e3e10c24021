// The Xoc Dia opening: the coins and the marks, then the pay-out routine (collection, the
// buyer's result, the payment laid beside the winning stakes, the split among the winners, the
// balances, the history) and the cleared board.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bettables/game_xoc_dia.h"
#include "games/bettables/tra_chip.h"
#include "games/bettables/xoc_dia_doc.h"
#include "platform/services/json_record.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/sprite.h"
#include "table/effects/hieu_ung_tra_tien.h"

namespace games::bettables {

using core::UserInfor;
using net::HanhDong;
using K = ThamSoBanChoiXocDia;

namespace {

// These are keys into the opening event's parameter table. MoBat reads them and passes the values
// on in a KetQuaMoBat, except for the results, which go to the member CuaKetQua, and the coins,
// which it draws itself.
constexpr uint8_t kMangDongXu = 25, kMangKetQua = 44, kDSIDNguoiChoi = 8, kDSMangTienGold = 11,
                  kMangTienGoldThang = 45, kDSKetQua = 52, kTienCai = 53, kIDMuaCua = 54,
                  kCuaBan = 31, kTienNgMuaCua = 55, kTienMuaCuaDuocMat = 56;

// The clip is passed as a pointer to member so that it is read from the sound manager only once an
// instance is known to exist. Without one, the call is silent.
void Phat(core::Sounds_Manager::OptionalClip core::Sounds_Manager::*clip) {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->*clip);
}

// Only chips still on the table fly: a hidden one stays where it is.
void Bay(platform::engine::Object* chip, platform::engine::Vec3 to) {
  if (chip && chip->active_self()) BayChipDi(chip, to);
}

// The spot whose pile pays a winning spot: its opposite, which lost.
std::optional<size_t> CuaDoi(size_t i) { return i ^ 1u; }

}  // namespace

void Game_XocDia::MoBat(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::MoBat;
  const auto& p = e.parameters;
  CuaKetQua = xoc_dia::Mang(p, kMangKetQua, kTag);
  StopDemNguoc();
  // The sale and purchase buttons go before the result is shown, so a late click cannot send a
  // choice for a bowl that is already open.
  for (Object* button : {btnBanChan.get(), btnBanLe.get(), btnCanTat.get(), btnMuaCua.get()}) {
    if (button) button->SetActive(false);
  }
  const auto coins = xoc_dia::Mang(p, kMangDongXu, kTag);
  for (size_t i = 0; i < std::min(coins.size(), sprdongxu.size()); ++i) {
    if (sprdongxu[i]) sprdongxu[i]->set_sprite_name(coins[i] != 0 ? "icon_xu1" : "icon_xu2");
  }
  if (XocBat) XocBat->Play("TatBatXocDia");
  Phat(&core::Sounds_Manager::MoDia);
  KetQuaMoBat kq;
  kq.banker = xoc_dia::Doc<int32_t>(p, K::IdNguoiLamCai, kTag).value_or(-1);
  for (int64_t spot : CuaKetQua) {
    const auto i = ViTriCuaXocDia(spot);
    if (!i) continue;
    // Outside the house-banker kind a winning spot gets both marks. In that kind it gets win
    // alone, and spots from index 2 up get it only when a player is banker: with banker -1, index
    // 1 is marked and index 3 is not.
    if (!LaKen()) {
      Hien(Cuas[*i].Hl, true);
      Hien(Cuas[*i].win, true);
    } else if (*i < 2 || kq.banker != -1) {
      Hien(Cuas[*i].win, true);
    }
  }
  const auto ids = xoc_dia::Mang(p, kDSIDNguoiChoi, kTag);
  kq.gold = xoc_dia::Mang(p, kDSMangTienGold, kTag);
  kq.won = xoc_dia::Mang(p, kMangTienGoldThang, kTag);
  // The pay-out loop reads ids, gold and won with the same index j, so they are cut to one length
  // here.
  const size_t n = std::min({ids.size(), kq.gold.size(), kq.won.size()});
  if (n < ids.size() || n < kq.gold.size()) {
    xoc_dia::BoQua(kTag, "per-player arrays of unequal length: cut to the shortest");
  }
  for (size_t j = 0; j < n; ++j) kq.ids.push_back(static_cast<int32_t>(ids[j]));
  kq.gold.resize(n);
  kq.won.resize(n);
  // If the text is missing or does not parse, records stays empty. The two loops over records then
  // do nothing, while collection, balances and history still run.
  if (const auto text = xoc_dia::Doc<std::string>(p, kDSKetQua, kTag)) {
    if (auto records = platform::services::ReadJson<std::vector<KetQuaCuaXocDia>>(*text)) {
      kq.records = std::move(*records);
    } else {
      xoc_dia::BoQua(kTag, "result records that do not parse: no payment laid");
    }
  }
  kq.banker_result = xoc_dia::Doc<int64_t>(p, kTienCai, kTag).value_or(0);
  kq.buyer = xoc_dia::Doc<int32_t>(p, kIDMuaCua, kTag).value_or(-1);
  kq.sold = xoc_dia::Doc<uint8_t>(p, kCuaBan, kTag).value_or(-1);
  kq.buyer_result = xoc_dia::Doc<int64_t>(p, kTienNgMuaCua, kTag).value_or(0);
  kq.buyer_side_result = xoc_dia::Doc<int64_t>(p, kTienMuaCuaDuocMat, kTag).value_or(0);
  StartRoutine(TraKetQuaVanChoi(std::move(kq)));
}

table::ChipCuaDat* Game_XocDia::LayChipCua(int64_t spot) {
  const auto i = ViTriCuaXocDia(spot);
  if (!i) return nullptr;
  const table::ChipCuaDat& own = ChipCua[*i];
  // Flipping the lowest bit pairs index 0 with 1 and 2 with 3. The paying pile is then asked to
  // hold as many chips as the winning one, so that chip k of the stake has a partner k in the
  // payment.
  table::ChipCuaDat& pay = ChipCua[*CuaDoi(*i)];
  DamBaoSoChip(pay, static_cast<int32_t>(own.DanhSach.size()), ListChipCuoc.get(), 1.f);
  return &pay;
}

// Lays a payment that mirrors the stake: for 7 chips shown on the spot, chips 0 to 6 of the
// opposite pile take on the same faces and move from the payer to random places on the winning
// spot. The opposite pile lends its objects because its own stake has lost.
void Game_XocDia::TraChipVaoCua(int64_t spot, Vec3 from) {
  const auto i = ViTriCuaXocDia(spot);
  if (!i) return;
  table::ChipCuaDat* pay = LayChipCua(spot);
  const table::ChipCuaDat& own = ChipCua[*i];
  const int32_t shown = own.SoChipHienThi();
  for (int32_t k = 0; pay && k < shown; ++k) {
    const auto index = static_cast<size_t>(k);
    // Indices only grow, so once one is past the end of either list the later ones would be too.
    if (index >= pay->DanhSach.size() || index >= own.DanhSach.size()) break;
    Object* chip = pay->DanhSach[index].get();
    Object* model = own.DanhSach[index].get();
    if (!chip || !model) continue;
    auto* face = chip->GetComponent<platform::ui::Sprite>();
    auto* model_face = model->GetComponent<platform::ui::Sprite>();
    if (face && model_face) face->set_sprite_name(model_face->sprite_name());
    chip->SetActive(true);
    core::Tool_Effect::Move_Ob(*chip, from, {own.ToaDoXNgauNhien(), own.ToaDoYNgauNhien(), 0}, 0.5f,
                               nullptr);
  }
}

void Game_XocDia::HienTien(int32_t uid, int64_t amount) {
  if (Player_TaiXocBau* seat = Ghe(uid)) HienTienGhe(*seat, amount, seat->object().position());
}

// The order matters here: losing chips are collected, payments are laid, winners take both piles,
// then balances change and the board is cleared. kq is taken by value because it has to outlive
// the handler that started the routine.
platform::engine::Routine Game_XocDia::TraKetQuaVanChoi(KetQuaMoBat kq) {
  co_await platform::engine::Wait(1);
  // Under two results no spot counts as won.
  const int64_t won0 = CuaKetQua.size() >= 2 ? CuaKetQua[0] : -1;
  const int64_t won1 = CuaKetQua.size() >= 2 ? CuaKetQua[1] : -1;
  auto won = [&](int64_t spot) { return spot == won0 || spot == won1; };
  const bool buyer = kq.buyer != -1;
  // A sold side that lost pays the buyer, so its chips fly there and the collection loop leaves
  // that side out. A sold side that won stays on the table for its winners.
  const bool sold_lost = buyer && !won(kq.sold);
  if (sold_lost) {
    if (table::ChipCuaDat* pile = DanhSachChipCua(kq.sold)) {
      const Vec3 to = DiemNguoi(kq.buyer, DiemNguoiMua());
      for (Object* chip : pile->ChipHienThi()) Bay(chip, to);
    }
  }
  const Vec3 banker = kq.banker == -1 ? ViTriNhaCai : DiemNguoi(kq.banker, kDiemKhongGhe);
  bool collected = false;
  for (size_t i = 0; i < kCuaXocDia.size(); ++i) {
    const auto spot = static_cast<int64_t>(kCuaXocDia[i]);
    if (won(spot) || (buyer && spot == kq.sold)) continue;
    // The shown chips are counted before they fly, and the flag lets the sound play once for the
    // whole collection instead of once per spot.
    if (ChipCua[i].SoChipHienThi() > 0) collected = true;
    for (Object* chip : ChipCua[i].ChipHienThi()) Bay(chip, banker);
  }
  if (collected) Phat(&core::Sounds_Manager::allin);
  bool paid = false;
  // Without a buyer there is a plain pause of 1.5. If the sold side lost, the buyer's amount comes
  // after 0.5, once the chips are on their way, and the whole pause is 2. If it won, the amount
  // comes at 1.5, just as the payments start.
  if (!buyer) {
    co_await platform::engine::Wait(1.5f);
  } else if (sold_lost) {
    co_await platform::engine::Wait(0.5f);
    if (kq.buyer_side_result != 0) HienTien(kq.buyer, kq.buyer_side_result);
    co_await platform::engine::Wait(1.5f);
  } else {
    co_await platform::engine::Wait(1.5f);
    HienTien(kq.buyer, kq.buyer_side_result);
  }
  // Pay.
  for (const KetQuaCuaXocDia& record : kq.records) {
    // A payer id of -1 stands for the house, whose chips start from ViTriNhaCai; otherwise they
    // start from the player who pays.
    const Vec3 from = record.IdNguoiTraCua == -1 ? ViTriNhaCai
                                                 : DiemNguoi(record.IdNguoiTraCua, kDiemKhongGhe);
    TraChipVaoCua(record.CuaKq, from);
    if (LaySoChipCua(record.CuaKq) > 0) paid = true;
  }
  if (paid) Phat(&core::Sounds_Manager::allin);
  co_await platform::engine::Wait(2);
  // Settle: each winner takes its share of both piles.
  for (const KetQuaCuaXocDia& record : kq.records) {
    const auto i = ViTriCuaXocDia(record.CuaKq);
    if (!i) continue;
    table::ChipCuaDat* pay = LayChipCua(record.CuaKq);
    const table::ChipCuaDat& own = ChipCua[*i];
    const auto shares = ChiaChipThang(own.SoChipHienThi(),
                                      static_cast<int32_t>(record.DsIdThangCua.size()));
    for (size_t k = 0; k < shares.size(); ++k) {
      const Vec3 to = DiemNguoi(record.DsIdThangCua[k], DiemNguoiThang());
      // The same index is taken from both piles because TraChipVaoCua laid payment chip k for
      // stake chip k. A share from 0 to 3 sends chips 0, 1 and 2 of each pile to that winner.
      for (int32_t c = shares[k].begin; c < shares[k].end; ++c) {
        const auto index = static_cast<size_t>(c);
        if (index < own.DanhSach.size()) Bay(own.DanhSach[index].get(), to);
        if (pay && index < pay->DanhSach.size()) Bay(pay->DanhSach[index].get(), to);
      }
    }
  }
  // The history takes the results as received, even when there are fewer than two and no spot
  // counted as won above.
  for (int64_t spot : CuaKetQua) LichSu.ThemKetQuaLichSu(spot);
  if (paid) Phat(&core::Sounds_Manager::allin);
  UserInfor& user = UserInfor::getInst();
  for (size_t j = 0; j < kq.ids.size(); ++j) {
    const int32_t x = kq.ids[j];
    // The user's stored balance is set before the seat is looked up, so it is right even without a
    // seat.
    if (x == user.Uid) {
      user.ThietLapTien(kq.gold[j]);
      PhatGiongKetQua(kq.won[j]);
    }
    Player_TaiXocBau* seat = Ghe(x);
    if (seat) seat->SetOwner(x == kq.banker);
    // The banker and the buyer show their own totals in place of won[j], and a player who is both
    // can show both.
    if (x == kq.banker || (buyer && x == kq.buyer)) {
      if (x == kq.banker && seat && kq.banker_result != 0) HienTien(x, kq.banker_result);
      if (buyer && x == kq.buyer && seat && kq.buyer_result != 0) {
        // The effect may still be showing the buyer's side result from earlier in the routine, so
        // it is switched off before the total is started.
        if (seat->hieuUngTraTien) seat->hieuUngTraTien->object().SetActive(false);
        HienTien(x, kq.buyer_result);
      }
    } else if (seat && kq.won[j] != 0) {
      seat->HienWinLight(true);
      HienTien(x, kq.won[j]);
    }
  }
  CapNhatTienNguoiChoi(kq.gold, kq.ids);
  co_await platform::engine::Wait(2);
  // Seats are looked up again after the wait, because a player may have left in the meantime.
  for (int32_t x : kq.ids) {
    if (Player_TaiXocBau* seat = Ghe(x)) seat->HienWinLight(false);
  }
  LamMoiBanCuoc();
}

}  // namespace games::bettables
