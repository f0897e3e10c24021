// The Xoc Dia covering turn: the banker covers all or sells a side, another player buys it, the
// stakes of a side that is not covered fly back to their bettors, and the house of the
// house-banker kind covers a side bettor by bettor.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/tool_effect.h"
#include "games/bettables/game_xoc_dia.h"
#include "games/bettables/xoc_dia_doc.h"
#include "net/send_data.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/chips/chip_prefabs_layout.h"
#include "table/effects/hieu_ung_tra_tien.h"

namespace games::bettables {

using core::UserInfor;
using net::HanhDong;
using K = ThamSoBanChoiXocDia;

namespace {

// These are keys into the message's parameter table. The first two belong to the refund arrays,
// the third to the permission to buy and the last to the per-bettor flags that DocTraLai reads as
// booleans.
constexpr uint8_t kDSIDNguoiChoi = 8, kMangTienGoldTraVe = 41, kDuocPhepMuaCua = 50,
                  kDSTrangThai = 12;
constexpr int64_t kChan = static_cast<int64_t>(Cua::Chan);
constexpr int64_t kLe = static_cast<int64_t>(Cua::Le);

// The side arrives as a plain byte, so it is tested here before a banner is chosen. Without the
// test, the two-way choices below would announce some other spot as Lẻ.
bool LaChanLe(int64_t side) { return side == kChan || side == kLe; }

// The chip is activated before it moves because one taken from the pile may be hidden, and a null
// entry is passed over.
void Bay(platform::engine::Object* chip, platform::engine::Vec3 to) {
  if (!chip) return;
  chip->SetActive(true);
  core::Tool_Effect::MovethemDisable(*chip, to, 0.5f);
}

// The refund's arrays, kept to the bettors whose entries every one of them holds.
Game_XocDia::TraLaiCua DocTraLai(const platform::messaging::ParameterTable& p, HanhDong tag,
                                 bool per_bettor) {
  // The arrays belong together by index. The routines below index them with a position in ids, so
  // they must leave here with one common length.
  Game_XocDia::TraLaiCua tra;
  const auto ids = xoc_dia::Mang(p, kDSIDNguoiChoi, tag);
  tra.gold = xoc_dia::Mang(p, K::DSMangTienGold, tag);
  tra.refund = xoc_dia::Mang(p, kMangTienGoldTraVe, tag);
  tra.side = xoc_dia::Doc<uint8_t>(p, K::CuaBanCanCua, tag).value_or(-1);
  // With 5 ids, 4 balances and 5 refunds, n is 4 and unequal is true, so the fifth bettor is
  // dropped whole instead of being paired with a missing balance.
  size_t n = std::min({ids.size(), tra.gold.size(), tra.refund.size()});
  bool unequal = n != ids.size() || n != tra.gold.size() || n != tra.refund.size();
  if (per_bettor) {
    tra.stake_after = xoc_dia::Mang(p, K::MangGoldNCDatCua, tag);
    tra.new_chip = xoc_dia::Doc<std::vector<bool>>(p, kDSTrangThai, tag).value_or(std::vector<bool>{});
    // The comparison needs the sizes as received, so it has to come before the resize calls that
    // make the arrays agree.
    unequal = unequal || tra.stake_after.size() != ids.size() || tra.new_chip.size() != ids.size();
    n = std::min({n, tra.stake_after.size(), tra.new_chip.size()});
    tra.stake_after.resize(n);
    tra.new_chip.resize(n);
  }
  if (unequal) xoc_dia::BoQua(tag, "refund arrays of unequal length: cut to the shortest");
  for (size_t i = 0; i < n; ++i) tra.ids.push_back(static_cast<int32_t>(ids[i]));
  tra.gold.resize(n);
  tra.refund.resize(n);
  return tra;
}

}  // namespace

// The number picked here is appended to "Chip" as a sprite name in TraLaiTienTheoNguoi, so a wider
// range needs sprites of the matching names.
int32_t Game_XocDia::NgauNhienTuMotDenBon() { return core::Tool::TuyChon(1, 5); }

// --- The banker's turn ---

void Game_XocDia::BatDauCanCua(int32_t seconds) {
  // The running countdown is stopped before the new one is set, so the previous phase's clock does
  // not go on beside it. Both callers pass 0 when the message carries no time.
  StopDemNguoc();
  setDemNguoc(seconds);
  BatCua(false);
  Hien(btnDatlai, false);
  Hien(btnGapDoi, false);
}

// The three click handlers call this before they send, so a second click cannot send another
// choice while the first is on its way.
void Game_XocDia::AnNutChonCua() {
  Hien(btnBanChan, false);
  Hien(btnBanLe, false);
  Hien(btnCanTat, false);
}

void Game_XocDia::CaiCanCuaEvent(const table::EventData& e) {
  ThongBaoNhanh(platform::ui::Localize("caicancua"), 3);
  BatDauCanCua(
      xoc_dia::Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, HanhDong::CaiCanCua).value_or(0));
}

// The reply starts the same clock as the event but also opens the three choice buttons, which the
// event version leaves alone.
void Game_XocDia::CaiCanCua(const table::OperationResponse& r) {
  BatDauCanCua(
      xoc_dia::Doc<int32_t>(r.parameters, K::ThoiGianLuotChoi, HanhDong::CaiCanCua).value_or(0));
  Hien(btnBanChan, true);
  Hien(btnBanLe, true);
  Hien(btnCanTat, true);
}

void Game_XocDia::ClickBanChan() {
  AnNutChonCua();
  net::SendData::BanCua(Cua::Chan);
}

void Game_XocDia::ClickBanLe() {
  AnNutChonCua();
  net::SendData::BanCua(Cua::Le);
}

// Covering everything ends the turn, so the clock goes; selling leaves it for the buyers.
void Game_XocDia::ClickCanTat() {
  AnNutChonCua();
  StopDemNguoc();
  net::SendData::BanCua(Cua::CaiCanCua);
}

// --- Selling and buying ---

void Game_XocDia::BanCua(const table::OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::BanCua;
  const auto side = xoc_dia::Doc<uint8_t>(r.parameters, K::CuaBanCanCua, kTag);
  if (!side || !LaChanLe(*side)) return xoc_dia::BoQua(kTag, "a sale of no side: not offered");
  const bool chan = *side == kChan;
  ThongBaoNhanh(chan ? "Nhà cái bán cửa Chẵn" : "Nhà cái bán cửa Lẻ", 3);
  // The banner above appears whether or not the player may buy. Unless the permission is exactly
  // 1, and a missing one counts as 0, the chip buttons stay as they are and no offer is shown.
  if (xoc_dia::Doc<int32_t>(r.parameters, kDuocPhepMuaCua, kTag).value_or(0) != 1) return;
  for (auto& chip : btnCuocx) Hien(chip, false);
  Hien(btnMuaCua, true);
  if (lblMuacua) lblMuacua->set_text(chan ? "Mua cửa chẵn" : "Mua cửa lẻ");
}

void Game_XocDia::ClickMuaCua() {
  Hien(btnMuaCua, false);
  net::SendData::MuaCua();
}

void Game_XocDia::MuaCua(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::MuaCua;
  // The side is sold whoever bought it: nobody else is offered it any longer.
  Hien(btnMuaCua, false);
  if (table::BanChoi_TongQuan* hud = HUD()) Hien(hud->btnStart, false);
  const auto buyer = xoc_dia::Doc<int32_t>(e.parameters, K::IDNguoiMuaCua, kTag);
  const auto side = xoc_dia::Doc<uint8_t>(e.parameters, K::CuaBanCanCua, kTag);
  // A missing buyer id and a buyer without a seat end alike: the offer is already withdrawn, but
  // no banner or owner mark follows.
  Player_TaiXocBau* seat = buyer ? Ghe(*buyer) : nullptr;
  if (!seat) return;
  if (!side || !LaChanLe(*side)) {
    xoc_dia::BoQua(kTag, "a purchase of no side: not announced");
  } else {
    // The name is another player's text: shown as written, never read as markup.
    ThongBaoNhanh(platform::ui::LocalizeFormat(*side == kChan ? "nguoichoimuacuachan"
                                                              : "nguoichoimuacuale",
                                               {platform::ui::EscapeMarkup(seat->TenHienThi)}),
                  3);
  }
  // The buyer is marked even when the side could not be read. For the players it lists,
  // TraKetQuaVanChoi later sets the mark again from the banker's id, which takes it off a buyer
  // who is not the banker.
  seat->SetOwner(true);
}

// --- Refunds ---

void Game_XocDia::BanCua(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::BanCua;
  TraLaiCua tra = DocTraLai(e.parameters, kTag, false);
  // Balances reach the seats at once, while chips and refund amounts follow in the routine. This
  // loop must run before tra is moved away.
  for (size_t i = 0; i < tra.ids.size(); ++i) {
    if (Player_TaiXocBau* seat = Ghe(tra.ids[i])) seat->SetGold(tra.gold[i]);
  }
  if (LaChanLe(tra.side)) {
    ThongBaoNhanh(tra.side == kChan ? "Nhà cái đuổi cửa Chẵn" : "Nhà cái đuổi cửa Lẻ", 3);
  } else {
    xoc_dia::BoQua(kTag, "stakes returned on no side: no chips move");
  }
  StartRoutine(TraLaiTienCua(std::move(tra)));
}

void Game_XocDia::HienTienTraLai(const TraLaiCua& tra) {
  for (size_t i = 0; i < tra.ids.size(); ++i) {
    Player_TaiXocBau* seat = Ghe(tra.ids[i]);
    if (!seat || tra.refund[i] == 0 || !seat->hieuUngTraTien) continue;
    seat->hieuUngTraTien->object().SetActive(true);
    seat->hieuUngTraTien->RunEffect(tra.refund[i], seat->object().position(), true);
  }
}

// Taking tra by value lets the coroutine own its data across the wait, after the event handler has
// returned. The pile is used before the wait and not after it. If the side has no pile, the refund
// amounts and balances are still shown.
platform::engine::Routine Game_XocDia::TraLaiTienCua(TraLaiCua tra) {
  if (table::ChipCuaDat* pile = DanhSachChipCua(tra.side)) {
    // Each bettor takes the next share of the shown pile, the last one what is left; nobody
    // listed, nothing moves.
    if (tra.ids.empty()) xoc_dia::BoQua(HanhDong::BanCua, "stakes returned to nobody: no chips move");
    const auto shares = ChiaChipThang(pile->SoChipHienThi(), static_cast<int32_t>(tra.ids.size()));
    for (size_t k = 0; k < shares.size(); ++k) {
      const Vec3 to = DiemNguoi(tra.ids[k], DiemTraLaiCua());
      // A share is a half-open range of chip indices: begin 3 and end 5 send chips 3 and 4 to
      // bettor k.
      for (int32_t c = shares[k].begin; c < shares[k].end; ++c) {
        const auto index = static_cast<size_t>(c);
        if (index < pile->DanhSach.size()) Bay(pile->DanhSach[index].get(), to);
      }
    }
    // The count and the labels drop to zero without waiting for the flight. The chip objects stay
    // in DanhSach.
    pile->DemChip = 0;
    if (const auto i = ViTriCuaXocDia(tra.side)) {
      HienTongCua(*i, 0);
      if (Cuas[*i].lblTienDat) Cuas[*i].lblTienDat->set_text("0");
    }
  }
  co_await platform::engine::Wait(1);
  HienTienTraLai(tra);
  CapNhatTienNguoiChoi(tra.gold, tra.ids);
}

void Game_XocDia::CaiCanCuaXocDia(const table::EventData& e) {
  // Only the house-banker kind has the house covering bettor by bettor.
  if (!LaKen()) return;
  constexpr HanhDong kTag = HanhDong::CanCuaXocDia;
  const auto& p = e.parameters;
  TraLaiCua tra = DocTraLai(p, kTag, true);
  // The side is read before tra is moved into the routine, because the total at the end still
  // needs it.
  const int64_t side = tra.side;
  StartRoutine(TraLaiTienTheoNguoi(std::move(tra)));
  // A banker id of -1 dims the panel to 0.5 and a player's id restores it to 1. A message without
  // the id leaves the panel alone.
  if (const auto banker = xoc_dia::Doc<int32_t>(p, K::IdNguoiLamCai, kTag); banker && panelCuaVi) {
    panelCuaVi->SetAlpha(*banker == -1 ? 0.5f : 1.f);
  }
  // The side's new total is one number; anything else leaves the label as it was.
  const auto total = xoc_dia::Doc<int64_t>(p, K::MangGoldDatCua, kTag);
  if (total && LaChanLe(side)) HienTongCua(side == kChan ? 0 : 1, *total);
}

platform::engine::Routine Game_XocDia::TraLaiTienTheoNguoi(TraLaiCua tra) {
  table::ChipCuaDat* pile = DanhSachChipCua(tra.side);
  const bool big = LaChanLe(tra.side);
  const int32_t user = UserInfor::getInst().Uid;
  int32_t m = 0;
  for (size_t i = 0; i < tra.ids.size(); ++i) {
    // This comes before the test for a pile, so the user's own stake label is refreshed even when
    // no chip can fly.
    if (tra.ids[i] == user && big) {
      if (const auto own = ViTriCuaXocDia(tra.side); own && Cuas[*own].lblTienDat) {
        Cuas[*own].lblTienDat->set_text(core::Tool_Format::Format_TienChu(tra.stake_after[i]));
      }
    }
    const Vec3 to = DiemNguoi(tra.ids[i], {0, -250, 0});
    if (!pile) continue;
    const int32_t limit = GioiHanChipCua(tra.side);
    if (tra.new_chip[i]) {
      if (big) {
        // One chip more on the side, so that one can leave it while the pile stays as it was.
        Object* chip = nullptr;
        // A chip is created only when the count has used up the list and both limits allow it.
        // With 12 chips and DemChip at 12 below the limit, a thirteenth is made; with DemChip at
        // 9, chip 9 is reused. With 100 chips at a limit of 100 and DemChip at 103, the index
        // wraps to 3. The max with 0 keeps a negative count from turning into a huge unsigned
        // index.
        const size_t size = pile->DanhSach.size();
        if (static_cast<size_t>(std::max(pile->DemChip, 0)) >= size &&
            size < static_cast<size_t>(limit) && pile->SoChipHienThi() < limit && ListChipCuoc) {
          chip = core::Tool::TaoDoiTuong(table::kChipPrefab, ListChipCuoc.get(), {1, 1, 1}, {});
          if (chip) pile->DanhSach.emplace_back(*chip);
        } else if (const size_t index = static_cast<size_t>(std::max(pile->DemChip, 0) % 100);
                   index < size) {
          chip = pile->DanhSach[index].get();
        }
        if (chip) {
          chip->set_local_position({pile->ToaDoXNgauNhien(), pile->ToaDoYNgauNhien(), 0});
          ++pile->DemChip;
          chip->SetActive(true);
          if (auto* face = chip->GetComponent<platform::ui::Sprite>()) {
            face->set_sprite_name("Chip" + std::to_string(NgauNhienTuMotDenBon()));
            face->set_depth(pile->DoSauChip);
          }
          ++pile->DoSauChip;
        } else {
          xoc_dia::BoQua(HanhDong::CanCuaXocDia, "no chip to put on the side: skipped");
        }
      }
      // The chip to leave is the last one counted: a count of 7 gives index 6, and an empty side
      // gives -1, which the range test rejects.
      const int32_t top = LaySoChipCua(tra.side) - 1;
      if (top >= 0 && top < 100 && static_cast<size_t>(top) < pile->DanhSach.size()) {
        Bay(pile->DanhSach[static_cast<size_t>(top)].get(), to);
        ++m;
      }
    } else {
      const int32_t top = LaySoChipCua(tra.side) - 1;
      if (top >= 0 && top < 100 && static_cast<size_t>(top) < pile->DanhSach.size()) {
        Bay(pile->DanhSach[static_cast<size_t>(top)].get(), to);
        if (big) --pile->DemChip;
      }
    }
  }
  // Chips that left in the new_chip branch are taken off here, while the other branch lowers the
  // count at once. From 10, two bettors with a new chip and one without give 10 + 2 - 1 = 11, then
  // minus m = 2 leaves 9. A bettor with a new chip thus leaves the count unchanged and one without
  // lowers it by 1.
  if (pile && big) pile->DemChip = std::max(pile->DemChip - m, 0);
  co_await platform::engine::Wait(1);
  HienTienTraLai(tra);
  // The refund amounts stay on show for a while before the balances are updated.
  co_await platform::engine::Wait(1.5f);
  CapNhatTienNguoiChoi(tra.gold, tra.ids);
  co_await platform::engine::Wait(2);
}

}  // namespace games::bettables
