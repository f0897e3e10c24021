// The Baccarat table's bets: the chip choice, spot taps and their checks, the bet reply and
// event, the chip pools, and the reset and double with their events and reply.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bettables/baccarat_board.h"
#include "games/bettables/bau_cua_rules.h"
#include "games/bettables/xoc_dia_doc.h"
#include "net/send_data.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace games::bettables {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using KC = net::ThamSoDatCuaBaccarat;
using K = ThamSoBanChoiBaccarat;
namespace doc = xoc_dia;

namespace {

// Silent when there is no sound manager instance, so callers need no check of their own.
void PhatCuoc() {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->cuoc);
}

// A whole number from `from` toward `to`, `to` excluded; `from` when the two are equal.
int32_t TuToi(int32_t from, int32_t to, platform::engine::Random& random) {
  if (from == to) return from;
  if (from < to) return random.Range(from, to);
  // The descending case draws a distance and subtracts it, which keeps `from` reachable and `to`
  // out of reach: from 0 toward -100 gives 0 down to -99.
  return from - random.Range(0, from - to);
}

// The bounds are directed, not a minimum and a maximum: y0 may be the larger one, as in 35 toward
// -10, and TuToi handles both directions.
struct VungRoi {
  int32_t x0, x1, y0, y1;
};
// Indexed by spot value: where a chip lands, each axis from the first bound toward the second.
constexpr std::array<VungRoi, 5> kVungRoi{{{230, 370, 0, -100},
                                           {-370, -230, 0, -100},
                                           {-60, 60, 35, -10},
                                           {40, 150, -90, -120},
                                           {-150, -40, -90, -120}}};

}  // namespace

// A spot outside the table gives the origin without drawing a number. For a real spot x is drawn
// before y; swapping the two changes the points a given random sequence produces.
platform::engine::Vec3 DiemRoiChipBaccarat(int64_t spot, platform::engine::Random& random) {
  if (spot < 0 || spot >= static_cast<int64_t>(kVungRoi.size())) return {0, 0, 0};
  const VungRoi& v = kVungRoi[static_cast<size_t>(spot)];
  const int32_t x = TuToi(v.x0, v.x1, random);
  const int32_t y = TuToi(v.y0, v.y1, random);
  return {static_cast<float>(x), static_cast<float>(y), 0};
}

// The bounds-checked way into ChipCua: null stands for a spot the table does not have, so a spot
// number from a message can be passed as it is. The pool still belongs to the board; callers must
// not delete it.
table::ChipCuaDat* Game_Baccarat::DanhSachChipCua(int64_t spot) {
  if (spot < 0 || spot >= static_cast<int64_t>(ChipCua.size())) return nullptr;
  return &ChipCua[static_cast<size_t>(spot)];
}

// Asks the pool for its count of shown chips, while SoLuotCuocTheoCua reads the DemChip counter.
// An unknown spot counts 0, so the result sequence sees nothing to pay there.
int32_t Game_Baccarat::LaySoChipCua(int64_t spot) const {
  if (spot < 0 || spot >= static_cast<int64_t>(ChipCua.size())) return 0;
  return ChipCua[static_cast<size_t>(spot)].SoChipHienThi();
}

int32_t Game_Baccarat::SoLuotCuocTheoCua(int64_t spot) const {
  if (spot < 0 || spot >= static_cast<int64_t>(ChipCua.size())) return 0;
  return ChipCua[static_cast<size_t>(spot)].DemChip;
}

// Builds a whole landing point and keeps its x, so a y is drawn and dropped as well. Calling this
// and then ToaDoYNgauNhien therefore takes x and y from separate points of the same area.
float Game_Baccarat::ToaDoXNgauNhien(int64_t spot) {
  return DiemRoiChipBaccarat(spot, world().random()).x;
}
float Game_Baccarat::ToaDoYNgauNhien(int64_t spot) {
  if (spot < 0 || spot >= static_cast<int64_t>(kVungRoi.size())) return 0;
  const VungRoi& v = kVungRoi[static_cast<size_t>(spot)];
  return static_cast<float>(TuToi(v.y0, v.y1, world().random()));
}

// Throws one chip from `start` to a random point of the spot and returns it. Null means that the
// spot is unknown or that the pool gave no chip; in both cases nothing moves.
platform::engine::Object* Game_Baccarat::DatChip(int64_t spot, std::string_view sprite,
                                                 Vec3 start) {
  table::ChipCuaDat* pool = DanhSachChipCua(spot);
  if (!pool) return nullptr;
  Object* chip = pool->LayChip(ListChipCuoc.get());
  if (!chip) return nullptr;
  // Scale and face are set on each throw, so the chip's look never depends on what it showed
  // before.
  chip->set_local_scale({kCoChip, kCoChip, kCoChip});
  if (auto* face = chip->GetComponent<platform::ui::Sprite>()) {
    face->set_sprite_name(std::string(sprite));
  }
  core::Tool_Effect::Move_Ob(*chip, start, DiemRoiChipBaccarat(spot, world().random()), 0.3f,
                             nullptr);
  return chip;
}

// `pot` is the spot's new total and replaces the text; nothing is added up here. A spot out of
// range or without a label is passed over, so message values can come in unchecked.
void Game_Baccarat::HienPot(int64_t spot, int64_t pot) {
  if (spot < 0 || spot >= static_cast<int64_t>(Cuas.size())) return;
  OCuaBaccarat& cua = Cuas[static_cast<size_t>(spot)];
  if (!cua.LblSoGold) return;
  cua.LblSoGold->set_text(core::Tool_Format::Format_TienChu(pot));
  Hien(cua.LblSoGold, true);
}

// --- Taps ---

void Game_Baccarat::ClickCua(CuaBaccarat spot) {
  // Player and Banker exclude each other, while the other spots have no such check. The two flags
  // are raised by the accepted bet reply, not by the tap itself.
  if (spot == CuaBaccarat::Player && DaDatCuaBanker) {
    return core::Tool::ShowToast("Bạn đã đặt cửa Banker", 1);
  }
  if (spot == CuaBaccarat::Banker && DaDatCuaPlayer) {
    return core::Tool::ShowToast("Bạn đã đặt cửa Player", 1);
  }
  // Three outcomes: no value ends the tap silently, `thieu` tells the user the money is short, and
  // otherwise the amount is sent. Label, chip and balance stay as they are until the reply
  // arrives.
  const auto stake = TienDatCuaChon(Ghe(UserInfor::getInst().Uid), ChipDangChon, tiencuoc);
  if (!stake) return;
  if (stake->thieu) return ThongBao("tiendatkhongdu");
  net::SendData::DatCuocBaccarat(stake->amount, spot);
}

void Game_Baccarat::ClickDatLai() {
  // The total grows with accepted bet replies and drops to 0 on the user's own reset, so a zero
  // here means there is no stake to take back.
  if (TongTienDaCuoc == 0) return ThongBao("datcuoctruoc");
  net::SendData::DatLaiCuoc();
}

void Game_Baccarat::ClickGapDoi() {
  if (TongTienDaCuoc == 0) return ThongBao("datcuoctruoc");
  net::SendData::GapDoiDatCuoc();
}

// --- Bets ---

void Game_Baccarat::DatCuaXocDia(const table::OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::DatCuaXocDia;
  const auto& p = r.parameters;
  const auto code = doc::Doc<uint8_t>(p, KC::PhanHoiDatCua, kTag);
  // Without a result code the reply cannot be told from a refusal, so nothing of it is applied.
  if (!code) return;
  // No banker's code here: code 4 gets the generic text.
  if (const auto refused = KhoaTuChoiDatCua(static_cast<PhanHoiDatCuaXocDia>(*code), false)) {
    return ThongBao(*refused);
  }
  UserInfor& user = UserInfor::getInst();
  const auto spot = doc::Doc<uint8_t>(p, KC::CuaDat, kTag);
  const int64_t stake = doc::Doc<int64_t>(p, KC::SoTien, kTag).value_or(0);
  const int64_t pot = doc::Doc<int64_t>(p, KC::SoGoldPotDatCua, kTag).value_or(0);
  const auto balance = doc::Doc<int64_t>(p, KC::TaiKhoanNC, kTag);
  Player_TaiXocBau* mine = Ghe(user.Uid);
  // Only the seat's figure changes here. user.SoTien keeps the old balance for now, because the
  // chip's face is worked out from the difference further down.
  if (mine && balance) mine->SetGold(*balance);
  user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
  PhatCuoc();
  // The spot is an unsigned byte, so the upper bound is the only check needed. A bad spot costs
  // the label, pot and chip, but the balance is still taken over.
  if (spot && *spot < Cuas.size()) {
    if (*spot == static_cast<uint8_t>(CuaBaccarat::Banker)) DaDatCuaBanker = true;
    if (*spot == static_cast<uint8_t>(CuaBaccarat::Player)) DaDatCuaPlayer = true;
    HienPot(*spot, pot);
    OCuaBaccarat& cua = Cuas[*spot];
    if (cua.LblTienDat) {
      cua.LblTienDat->set_text(core::Tool_Format::Format_TienChu(stake));
      Hien(cua.LblTienDat, true);
    }
    TongTienDaCuoc += stake;
    // What this bet cost, from the balance before and after: 1000 before and 900 in the reply give
    // 100, which picks the chip's face. Without a balance in the reply the difference is 0.
    const int64_t spent = user.SoTien - balance.value_or(user.SoTien);
    // Without the user's seat the chip starts where unseated bettors' chips start.
    const Vec3 start = mine ? mine->object().local_position() : kDiemKhongGhe;
    DatChip(*spot, TenChipTheoTien(tiencuoc, spent), start);
  } else {
    doc::BoQua(kTag, "a bet reply without a spot of the table: no chip");
  }
  // Must stay after the chip is thrown: set earlier, the difference above would be 0 for each bet.
  if (balance) user.SoTien = *balance;
}

// Shows a bet announced to the table. Unlike the reply, it picks the chip's face from the amount
// in the message and leaves the user's stake label, running total and side flags alone.
void Game_Baccarat::DatCuaXocDia(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DatCuaXocDia;
  const auto& p = e.parameters;
  const auto spot = doc::Doc<uint8_t>(p, KC::CuaDat, kTag);
  const int64_t amount = doc::Doc<int64_t>(p, KC::SoTien, kTag).value_or(0);
  const auto uid = doc::Doc<int32_t>(p, KC::IDNguoiDatCua, kTag);
  const int64_t pot = doc::Doc<int64_t>(p, KC::SoGoldPotDatCua, kTag).value_or(0);
  const auto balance = doc::Doc<int64_t>(p, KC::TaiKhoanNC, kTag);
  // Without a bettor there is no seat to update and no starting point for the chip, so the whole
  // event is dropped.
  if (!uid) return;
  if (*uid == UserInfor::getInst().Uid) {
    UserInfor::getInst().trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
  }
  Vec3 start = kDiemKhongGhe;
  // The seat's gold is updated before the spot is checked, so a bet on an unknown spot still
  // corrects the balance shown. A bettor without a seat throws from the common point.
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    if (balance) seat->SetGold(*balance);
    start = seat->object().local_position();
  }
  if (!spot || *spot >= Cuas.size()) return doc::BoQua(kTag, "a bet on no spot of the table");
  PhatCuoc();
  HienPot(*spot, pot);
  DatChip(*spot, TenChipTheoTien(tiencuoc, amount), start);
}

// --- Reset and double ---

void Game_Baccarat::DatLaiCuoc(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DatLaiCuoc;
  const auto& p = e.parameters;
  const auto pots = doc::Mang(p, K::MangGoldDatCua, kTag);
  const auto taken = doc::Mang(p, K::MangGoldNCDatCua, kTag);
  const auto spots = doc::Mang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const auto uid = doc::Doc<int32_t>(p, KC::IDNguoiDatCua, kTag);
  const auto balance = doc::Doc<int64_t>(p, KC::TaiKhoanNC, kTag);
  if (!uid) return;
  UserInfor& user = UserInfor::getInst();
  // Only the user's own reset clears the stake labels, the running total and the side flags; after
  // it either Player or Banker can be chosen again. Another player's reset goes straight to the
  // pots and chips.
  if (*uid == user.Uid) {
    for (OCuaBaccarat& cua : Cuas) {
      if (cua.LblTienDat) cua.LblTienDat->set_text("0");
      Hien(cua.LblTienDat, false);
    }
    TongTienDaCuoc = 0;
    if (balance) user.SoTien = *balance;
    DaDatCuaPlayer = DaDatCuaBanker = false;
  }
  Vec3 target = kDiemKhongGhe;
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    if (balance) seat->SetGold(*balance);
    target = seat->object().local_position();
  }
  // The three arrays run in parallel: entry i holds a spot, its pot and the amount taken from it.
  // Cutting to the shortest, such as 2 for lengths 3, 3 and 2, keeps the indexing below in range.
  const size_t n = std::min({spots.size(), pots.size(), taken.size()});
  if (n < spots.size() || n < pots.size() || n < taken.size()) {
    doc::BoQua(kTag, "reset arrays of unequal length: whole entries only");
  }
  for (size_t i = 0; i < n; ++i) {
    HienPot(spots[i], pots[i]);
    table::ChipCuaDat* pool = DanhSachChipCua(spots[i]);
    if (!pool) continue;
    const int32_t shown = LaySoChipCua(spots[i]);
    const int32_t m = SoChipTraLai(pots[i], taken[i], shown);
    // Takes the last m of the shown chips, treating the first `shown` entries of the list as the
    // visible ones: with 10 shown and 3 to return, entries 7, 8 and 9 fly to the player.
    for (int32_t k = shown - m; k < shown; ++k) {
      if (k < 0 || static_cast<size_t>(k) >= pool->DanhSach.size()) break;
      if (Object* chip = pool->DanhSach[static_cast<size_t>(k)].get()) {
        core::Tool_Effect::MovethemDisable(*chip, target, 0.5f);
      }
    }
  }
}

// The position in the list is the spot number. A short list leaves the remaining pots with their
// old text, and entries past the last spot are ignored.
void Game_Baccarat::HienNamPot(const std::vector<int64_t>& pots, HanhDong tag) {
  if (pots.size() < Cuas.size()) doc::BoQua(tag, "fewer than five pots: only those present");
  for (size_t k = 0; k < std::min(pots.size(), Cuas.size()); ++k) {
    HienPot(static_cast<int64_t>(k), pots[k]);
  }
}

// Updates balances and pots only; the extra chips are thrown by the reply handler. The balance
// needs both the player and the amount, while the pots are refreshed even without them.
void Game_Baccarat::GapDoiDatCuoc(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::GapDoiDatCuoc;
  const auto& p = e.parameters;
  const auto uid = doc::Doc<int32_t>(p, KC::IDNguoiDatCua, kTag);
  const auto balance = doc::Doc<int64_t>(p, KC::TaiKhoanNC, kTag);
  if (uid && balance) {
    if (Player_TaiXocBau* seat = Ghe(*uid)) seat->SetGold(*balance);
    if (*uid == UserInfor::getInst().Uid) UserInfor::getInst().SoTien = *balance;
  }
  HienNamPot(doc::Mang(p, K::MangGoldDatCua, kTag), kTag);
}

void Game_Baccarat::GapDoiDatCuoc(const table::OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::GapDoiDatCuoc;
  // Only -1 is read as a refusal, for too little money; any other code goes on as an accepted
  // double.
  if (r.return_code == -1) return ThongBao("tiendatkhongdu");
  const auto& p = r.parameters;
  UserInfor& user = UserInfor::getInst();
  Player_TaiXocBau* mine = Ghe(user.Uid);
  // The seat supplies the gold label and the chips' starting point, so without it the handler
  // leaves before touching balance, pots or stakes.
  if (!mine) return doc::BoQua(kTag, "a double reply without the user's seat: nothing changes");
  const auto stakes = doc::Mang(p, K::MangGoldNCDatCua, kTag);
  const auto spots = doc::Mang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const auto balance = doc::Doc<int64_t>(p, KC::TaiKhoanNC, kTag);
  if (balance) mine->SetGold(*balance);
  HienNamPot(doc::Mang(p, K::MangGoldDatCua, kTag), kTag);
  if (balance) user.SoTien = *balance;
  const Vec3 origin = mine->object().local_position();
  PhatCuoc();
  if (stakes.size() != spots.size()) {
    doc::BoQua(kTag, "double stakes and spots of unequal length: whole entries only");
  }
  platform::engine::Random& random = world().random();
  for (size_t j = 0; j < std::min(stakes.size(), spots.size()); ++j) {
    // Records are matched by their TenCua value, not by position, and the new stake replaces the
    // text. The loop has no early exit, so it updates every record carrying that value.
    for (EnumCuaBaccarat& record : DanhSachCua) {
      if (static_cast<int64_t>(record.TenCua) != spots[j] || !record.LblTheHien) continue;
      record.LblTheHien->set_text(core::Tool_Format::Format_TienChu(stakes[j]));
    }
    // A stake below 1 still gets its label text above, but throws no chip; the same goes for a
    // spot without a pool.
    if (stakes[j] < 1 || !DanhSachChipCua(spots[j])) continue;
    // Both callbacks capture the loop's variables by reference, so they must run before this call
    // returns and must not be stored.
    ThemChipGapDoi([&] { return random.RangeInclusive(1, 4); },
                   [&] {
                     // Each thrown chip gets the face of a random one of the first four chip
                     // values, so the faces need not add up to the stake. tiencuoc must hold at
                     // least four entries.
                     const auto face = static_cast<size_t>(random.RangeInclusive(0, 3));
                     DatChip(spots[j], TenChipTheoTien(tiencuoc, tiencuoc[face]), origin);
                   });
  }
}

}  // namespace games::bettables
