// The Baccarat deal and result: the cards flying from the shoe with both points labels, then the
// result sequence (losing spots to the dealer, the dealer paying the winning spots, winners and
// refunds taking theirs, the road, balances, effects and voices) and the cleared table.
#include <algorithm>
#include <string>

#include "core/result_records.h"
#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bettables/baccarat_board.h"
#include "games/bettables/tra_chip.h"
#include "games/bettables/xoc_dia_doc.h"
#include "platform/engine/world.h"
#include "platform/services/json_record.h"
#include "platform/ui/label.h"
#include "table/card/class_la_bai.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace games::bettables {

using core::UserInfor;
using net::HanhDong;
using KD = ThamSoChiaBaiBaccarat;
using KQ = net::ThamSoKQBaccarat;
namespace doc = xoc_dia;

namespace {

// Takes a pointer to the clip member, so a caller can name a clip without first fetching the
// manager. Without a manager nothing plays.
void Phat(core::Sounds_Manager::OptionalClip core::Sounds_Manager::*clip) {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->*clip);
}

// A points label takes the hand's points when its card lands.
std::function<void()> HienDiem(platform::engine::Ref<platform::ui::Label> label, int32_t points) {
  // The label is held by a Ref and tested when the callback runs, since it can be gone by the time
  // the card lands.
  return [label, points] {
    if (!label) return;
    label->set_text(std::to_string(points));
    label->object().SetActive(true);
  };
}

// The records of a spot list text; none, logged, when it does not parse.
std::vector<core::KetQuaCuaBaccarat> DocBanGhi(const std::string& text, const char* what) {
  // An empty text means there are no records and is not logged; only a text that fails to parse
  // is.
  if (text.empty()) return {};
  auto records = platform::services::ReadJson<std::vector<core::KetQuaCuaBaccarat>>(text);
  if (!records) {
    doc::BoQua(HanhDong::KetThucVanDau, what);
    return {};
  }
  return std::move(*records);
}

}  // namespace

// Passes the pool through DamBaoSoChip with the count n before handing it out, because a payout
// may need more chips than the losing spot held. An unknown spot gives null.
table::ChipCuaDat* Game_Baccarat::LayChipCua(int32_t n, int64_t spot) {
  table::ChipCuaDat* pool = DanhSachChipCua(spot);
  if (pool) DamBaoSoChip(*pool, n, ListChipCuoc.get(), kCoChip);
  return pool;
}

// Chips for a player without a seat go to one common point, a constant separate from the one where
// unseated bettors' chips start.
platform::engine::Vec3 Game_Baccarat::DiemNguoiNhan(int32_t uid) const {
  if (Player_TaiXocBau* seat = Ghe(uid)) return seat->object().local_position();
  return kDiemTraKhongGhe;
}

// --- The deal ---

void Game_Baccarat::ChiaLa(bool player, size_t index, int64_t number, size_t slot, float angle,
                           std::function<void()> landed) {
  // Returns before anything moves when the hand, card or slot does not exist. `landed` is then
  // never called, so a points label tied to this card keeps its old state.
  const auto& hand = player ? ListLaBaiPlayers : ListLaBaiBankers;
  if (index >= hand.size() || !hand[index] || slot >= ViTriLaBai.size()) return;
  table::ItemLaBai* card = hand[index].get();
  std::string face = table::ItemLaBai::kBack;
  // Only 0 to 51 are card numbers; the back chosen above remains the face for anything else.
  if (number >= 0 && number <= 51) {
    face = table::Class_LaBai(core::EnumGameId::GBaccarat, static_cast<int32_t>(number),
                              static_cast<int32_t>(index))
               .SpriteName();
  } else {
    // A number of no card: the card still flies and lands, showing its back.
    doc::BoQua(HanhDong::ChiaBai, "a card number outside 0..51: its back is shown");
  }
  card->HienThiBai(face, false, nullptr, ViTriLaBai[slot]);
  Object& o = card->object();
  platform::engine::Ref<table::ItemLaBai> ref(*card);
  // Turn, scale and move start together and last 0.3 seconds each. The card begins tilted at 75
  // degrees and ends at `angle`, which is 0 for the first two cards and 90 or -90 for a third.
  core::Tool_Effect::RotateOb(o, {0, 0, 75}, {0, 0, angle}, 0.3f, nullptr);
  core::Tool_Effect::Scale_Ob(o, {0.5f, 0.5f, 0.5f}, {0.8f, 0.8f, 0.8f}, 0.3f, 0, [ref] {
    if (ref) ref->currentScale = {0.8f, 0.8f, 0.8f};
  });
  // The move carries the landing work: the card is opened first, then the points label is filled,
  // so the points do not appear before the card arrives. The Ref covers a card destroyed in
  // flight.
  core::Tool_Effect::Move_Ob(o, kDiemChiaBai, ViTriLaBai[slot], 0.3f,
                             [ref, landed = std::move(landed)] {
                               if (!ref) return;
                               ref->MoBai(0.1f, 0);
                               if (landed) landed();
                             });
}

// The lists are taken by value because the routine outlives its caller; references would dangle
// after the first wait.
platform::engine::Routine Game_Baccarat::ChiaBaiBaccarat(std::vector<int64_t> baiBankerDuocChia,
                                                         std::vector<int64_t> baiPlayerDuocChia,
                                                         int32_t diemBanker, int32_t diemPlayer) {
  // Exactly two cards for each side mean the opening deal. Any other sizes are read as third
  // cards, and then only the first entry of each list is used.
  if (baiBankerDuocChia.size() == 2 && baiPlayerDuocChia.size() == 2) {
    struct Buoc {
      bool player;
      size_t index;
      int64_t number;
      size_t slot;
    };
    // Both Player cards leave before the Banker's. Index is the place in the hand and slot the
    // place on the table: Player takes slots 0 and 2, Banker 1 and 3.
    const Buoc steps[4] = {{true, 0, baiPlayerDuocChia[0], 0},
                           {true, 1, baiPlayerDuocChia[1], 2},
                           {false, 0, baiBankerDuocChia[0], 1},
                           {false, 1, baiBankerDuocChia[1], 3}};
    for (const Buoc& s : steps) {
      Phat(&core::Sounds_Manager::ChiaBai);
      std::function<void()> landed;
      // Only the second card of a hand carries the points, so the label waits for the full pair.
      if (s.index == 1) {
        landed = s.player ? HienDiem(LblDiemPlayer, diemPlayer) : HienDiem(LblDiemBanker, diemBanker);
      }
      ChiaLa(s.player, s.index, s.number, s.slot, 0, std::move(landed));
      // The wait equals the flight time, so a card leaves about when the one before it lands; the
      // four cards take roughly 1.2 seconds.
      co_await platform::engine::Wait(0.3);
    }
    co_return;
  }
  // Third cards: both fly at once, no sound, no wait.
  if (!baiPlayerDuocChia.empty()) {
    // A third card goes to index 2 and brings the hand's new points, which replace the text set by
    // the first two. A side without a third card keeps its label.
    ChiaLa(true, 2, baiPlayerDuocChia[0], 4, 90, HienDiem(LblDiemPlayer, diemPlayer));
  }
  if (!baiBankerDuocChia.empty()) {
    ChiaLa(false, 2, baiBankerDuocChia[0], 5, -90, HienDiem(LblDiemBanker, diemBanker));
  }
}

void Game_Baccarat::Event_ChiaBai(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::ChiaBai;
  const auto& p = e.parameters;
  // Betting is closed before the message is read, so it ends even if the card lists turn out
  // empty.
  BatTatDatCuoc(false);
  auto banker = doc::Mang(p, KD::BaiBankerDuocChia, kTag);
  auto player = doc::Mang(p, KD::BaiPlayerDuocChia, kTag);
  const int32_t diem_banker = doc::Doc<int32_t>(p, KD::DiemBanker, kTag).value_or(0);
  const int32_t diem_player = doc::Doc<int32_t>(p, KD::DiemPlayer, kTag).value_or(0);
  // An earlier deal runs on: a third card may come while the first two still fly.
  HieuUngChiaBaiDangChay = StartRoutine(
      ChiaBaiBaccarat(std::move(banker), std::move(player), diem_banker, diem_player));
}

// --- The result ---

void Game_Baccarat::KetThucVanDau(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::KetThucVanDau;
  const auto& p = e.parameters;
  // Stops the deal held in the handle, the newest one started, so that it sends out no further
  // cards during the settlement.
  StopRoutine(HieuUngChiaBaiDangChay);
  if (DonghoDemNgc) DonghoDemNgc->DungDongHo();
  // Kept in a member because the routine reads it again, some four seconds later, to add the
  // results to the road.
  DsCuaKetQua = doc::Mang(p, KQ::KetQua, kTag);
  const auto ids = doc::Mang(p, KQ::DSIDNguoiChoi, kTag);
  auto balances = doc::Mang(p, KQ::TaiKhoanNC, kTag);
  auto wins = doc::Mang(p, KQ::TienThang, kTag);
  std::string winners = doc::Doc<std::string>(p, KQ::DSKetQuaThang, kTag).value_or("");
  std::string refunds = doc::Doc<std::string>(p, KQ::DSTraCua, kTag).value_or("");
  auto losing = doc::Mang(p, KQ::CuaThua, kTag);
  // Ids, balances and wins are cut to a common length so that the routine can index all three with
  // one counter: lengths 5, 4 and 5 settle four players.
  const size_t n = std::min({ids.size(), balances.size(), wins.size()});
  if (n < ids.size() || n < balances.size() || n < wins.size()) {
    doc::BoQua(kTag, "players, balances and wins of unequal length: whole entries only");
  }
  std::vector<int32_t> settled;
  for (size_t i = 0; i < n; ++i) settled.push_back(static_cast<int32_t>(ids[i]));
  balances.resize(n);
  wins.resize(n);
  // The winning spots light up at once, before the routine's first wait. Spots out of range are
  // skipped.
  for (int64_t spot : DsCuaKetQua) {
    if (spot < 0 || spot >= static_cast<int64_t>(Cuas.size())) continue;
    Hien(Cuas[static_cast<size_t>(spot)].Hl, true);
    Hien(Cuas[static_cast<size_t>(spot)].Win, true);
  }
  HieuUngKetQua = StartRoutine(TraKetQuaBaccarat(std::move(settled), std::move(balances),
                                                 std::move(wins), std::move(winners),
                                                 std::move(refunds), std::move(losing)));
}

// Runs the settlement in timed steps: losing chips leave after 1 second, payment follows at 2,
// winners collect at 4 and the table is cleared at 6.5. The order matters, since later steps count
// and move the chips that earlier ones left. Arguments are copies, as the caller has returned by
// then.
platform::engine::Routine Game_Baccarat::TraKetQuaBaccarat(
    std::vector<int32_t> dsIdNgChoi, std::vector<int64_t> dsTienNC,
    std::vector<int64_t> dsTienThang, std::string classkq, std::string dsTraCua,
    std::vector<int64_t> dsCuaThua) {
  co_await platform::engine::Wait(1);
  // Collect the losing spots to the dealer.
  const auto thang = DocBanGhi(classkq, "winning spots that do not parse: none paid");
  const auto tra = DocBanGhi(dsTraCua, "refunded spots that do not parse: none refunded");
  bool collected = false;
  for (int64_t spot : dsCuaThua) {
    table::ChipCuaDat* pool = DanhSachChipCua(spot);
    if (!pool) continue;
    // Remembers whether there was a visible chip to collect, so the sound plays once for all
    // losing spots and not at all for empty ones.
    if (!pool->DanhSach.empty() && LaySoChipCua(spot) > 0) collected = true;
    for (auto& chip : pool->DanhSach) {
      if (chip && chip->active_self()) BayChipDi(chip.get(), kDiemNhaCai);
    }
  }
  if (collected) Phat(&core::Sounds_Manager::allin);
  co_await platform::engine::Wait(1);

  // The dealer pays each winning spot from the pool of the losing spot of the same index.
  bool paid = false;
  // Winning and losing spots are paired by position: the first winner is paid from the first
  // loser's pool. With three winners and two losers the third has no pool to draw on and is
  // logged.
  for (size_t i = 0; i < thang.size(); ++i) {
    const auto w = static_cast<int64_t>(thang[i].CuaKq);
    const int32_t n = LaySoChipCua(w);
    if (n >= 1) paid = true;
    table::ChipCuaDat* own = DanhSachChipCua(w);
    if (i >= dsCuaThua.size()) {
      doc::BoQua(HanhDong::KetThucVanDau, "a winning spot without a losing spot to pay from");
      continue;
    }
    // The payment is counted in chips, not money: six chips shown on the winning spot ask for six
    // from the losing spot's pool.
    table::ChipCuaDat* pay = LayChipCua(n, dsCuaThua[i]);
    if (!own || !pay) continue;
    // The callback gives a new random landing point on the winning spot whenever it is called. It
    // copies w, so it does not depend on the loop's variable.
    TraChipLenCua(*pay, *own, n, kDiemNhaCai, [this, w] {
      return Vec3{ToaDoXNgauNhien(w), ToaDoYNgauNhien(w), 0};
    });
  }
  if (paid) Phat(&core::Sounds_Manager::allin);
  co_await platform::engine::Wait(2);

  // Winners take their spot's chips and the paid ones; refunded players their spot's chips.
  auto targets = [this](const core::KetQuaCuaBaccarat& record) {
    std::vector<Vec3> out;
    for (int32_t uid : record.DsIdThangCua) out.push_back(DiemNguoiNhan(uid));
    return out;
  };
  for (size_t i = 0; i < thang.size() && i < dsCuaThua.size(); ++i) {
    const auto w = static_cast<int64_t>(thang[i].CuaKq);
    table::ChipCuaDat* own = DanhSachChipCua(w);
    if (!own) continue;
    // The count is read again here, after the payout and its wait, rather than carried over from
    // the paying loop.
    const int32_t shown = LaySoChipCua(w);
    table::ChipCuaDat* pay = LayChipCua(shown, dsCuaThua[i]);
    if (!pay) continue;
    ChiaChipChoNguoi(*own, pay, shown, targets(thang[i]));
  }
  for (const core::KetQuaCuaBaccarat& record : tra) {
    const auto r = static_cast<int64_t>(record.CuaKq);
    if (table::ChipCuaDat* own = DanhSachChipCua(r)) {
      // A refund passes no paying pool, so only the chips already on the spot are shared out.
      ChiaChipChoNguoi(*own, nullptr, LaySoChipCua(r), targets(record));
    }
  }
  for (int64_t spot : DsCuaKetQua) ThemLichSuVanChoi(spot);
  if (paid) Phat(&core::Sounds_Manager::allin);
  UserInfor& user = UserInfor::getInst();
  for (size_t i = 0; i < dsIdNgChoi.size(); ++i) {
    if (dsIdNgChoi[i] == user.Uid) {
      // The user's balance changes only now, once the chips are on their way to the winners. The
      // arrays can share the index because KetThucVanDau cut them to one length.
      user.ThietLapTien(dsTienNC[i]);
      PhatGiongKetQua(dsTienThang[i]);
    }
    // A player whose win amount is 0 gets no panel, but the balance is still passed on below.
    if (Player_TaiXocBau* seat = Ghe(dsIdNgChoi[i]); seat && dsTienThang[i] != 0) {
      // The seat places its amount's panel where the rise ends clear of its name.
      HienTienGhe(*seat, dsTienThang[i], seat->object().position());
    }
  }
  CapNhatTienNguoiChoi(dsTienNC, dsIdNgChoi);
  // Leaves the amounts and cards in view for 2.5 seconds before the table is reset and the cards
  // are hidden.
  co_await platform::engine::Wait(2.5);
  LamMoiBanBaccarat();
  AnBaiBaccarat();
}

}  // namespace games::bettables
