/*
 * Draws bets and pots as stacks of chips and flies them between seats and pots. ThietLap sizes the
 * lists and has to run first, because CapNhatPot does nothing before it and every seat and pot is
 * out of range. TaoChongChip makes the chips and lists them; a chip sent off through BayChip
 * leaves its list and is destroyed on arrival. The pot stacks, the pot objects and the payment
 * counts describe the same pots, so a change to one usually needs the others.
 */
#include "table/chips/bo_chip_cuoc.h"

#include <algorithm>
#include <cmath>

#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/tool_effect.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/chips/chia_chip.h"

namespace table {
namespace {

constexpr std::string_view kTag = "BoChipCuoc";

// The clip is a pointer to a member of the sound manager, so a game can choose its sound before a
// manager exists. A null clip, the default for AmKetThucTra, plays nothing.
void Phat(BoChipCuoc::Clip clip) {
  if (!clip) return;
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->*clip);
}

void BoQua(std::string_view what) {
  platform::LogOnce(platform::LogLevel::kWarning, kTag, what, std::string(what) + "; skipped");
}

}  // namespace

void BoChipCuoc::ThietLap(int32_t seats) {
  // A negative seat count becomes 0; cast directly to size_t it would ask for an enormous list.
  const size_t n = static_cast<size_t>(std::max(seats, 0));
  ChipCuocGhe.assign(n, {});
  ChipPot.assign(n, {});
  da_tra_.assign(n, 0);
  DanhSachPot.clear();
  DaCoDanhSachPot = true;
}

// A seat needs a chip list and both of its places: with 9 lists but places for 6, only seats 0 to
// 5 pass. The sign is tested before the casts, which would turn -1 into a huge index.
bool BoChipCuoc::CoGhe(int32_t seat) const {
  return seat >= 0 && static_cast<size_t>(seat) < ChipCuocGhe.size() &&
         static_cast<size_t>(seat) < ViTriGhe.size() &&
         static_cast<size_t>(seat) < ViTriChipCuoc.size();
}

bool BoChipCuoc::CoPot(int32_t pot) const {
  return pot >= 0 && static_cast<size_t>(pot) < ChipPot.size() &&
         static_cast<size_t>(pot) < ViTriPot.size();
}

void BoChipCuoc::ClearBetChip(Object* chip) {
  // Null and already destroyed chips are accepted, so callers can pass list entries unchecked.
  if (chip && !chip->destroyed()) chip->world().Destroy(chip);
}

void BoChipCuoc::BayChip(Object& chip, Vec3 to, float time) {
  // XoaHetChip can destroy the chip in mid-flight, so the arrival callback goes through a Ref
  // instead of a plain reference.
  platform::engine::Ref<Object> self(chip);
  core::Tool_Effect::Move_ObNotFrom(chip, to, time, [self] { ClearBetChip(self.get()); });
}

BoChipCuoc::ChipList& BoChipCuoc::TaoChongChip(ChipList& list, int64_t amount, Vec3 start,
                                               Vec3 base) {
  if (!ListChipCuoc) return list;
  for (const ChipTrongChong& plan : KeHoachChongChip(amount)) {
    Object* chip = core::Tool::TaoDoiTuong(kMauChip, ListChipCuoc.get(), {1, 1, 1}, start);
    // Chips made before a failure stay in the list, so the usual clearing still removes them.
    if (!chip) break;
    if (auto* sprite = chip->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name(std::string(plan.sprite));
    }
    const Vec3 place{base.x, base.y + plan.cao, base.z};
    if (plan.hien_ngay) {
      core::Tool_Effect::Move_Ob(*chip, start, place, 0, nullptr);
    } else {
      // These chips start 30 below the given point and take the plan's time, so they rise into
      // place even when start and base are equal, as they are for pots.
      core::Tool_Effect::Move_Ob(*chip, {start.x, start.y - 30, start.z}, place, plan.thoi_gian,
                                 nullptr);
    }
    list.emplace_back(chip);
  }
  return list;
}

void BoChipCuoc::DatChipGhe(int32_t seat, int64_t amount) {
  if (!CoGhe(seat)) return BoQua("bet chips for a seat out of range");
  const size_t s = static_cast<size_t>(seat);
  TaoChongChip(ChipCuocGhe[s], amount, ViTriGhe[s], ViTriChipCuoc[s]);
}

void BoChipCuoc::DatChipPot(int32_t pot, int64_t amount, Vec3 start, Vec3 base) {
  if (!CoPot(pot)) return BoQua("pot chips beyond the layout's pots");
  ChipList& list = ChipPot[static_cast<size_t>(pot)];
  for (auto& chip : list) ClearBetChip(chip.get());
  list.clear();
  // A new stack has no payments yet. With a leftover count of 1, the first of two winners would be
  // taken for the last and get every chip.
  da_tra_[static_cast<size_t>(pot)] = 0;
  TaoChongChip(list, amount, start, base);
}

bool BoChipCuoc::PotThayDoi(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
  return a != b;
}

void BoChipCuoc::CapNhatPot(const std::vector<int64_t>& amounts) {
  if (!DaCoDanhSachPot || !PotThayDoi(amounts, TienCacPot)) return;
  for (auto& [pot, object] : DanhSachPot) ClearBetChip(object.get());
  DanhSachPot.clear();
  for (size_t b = 0; b < amounts.size(); ++b) {
    // A pot of 0 gets no stack or label but keeps its index: {0, 500} draws pot 1 only.
    if (amounts[b] == 0) continue;
    const int32_t pot = static_cast<int32_t>(b);
    if (!CoPot(pot)) {
      BoQua("a pot beyond the layout's pots");
      continue;
    }
    const Vec3 at = ViTriPot[b];
    DatChipPot(pot, amounts[b], at, at);
    if (!ListChipCuoc) continue;
    Object* label_object =
        core::Tool::TaoDoiTuong(kMauPot, ListChipCuoc.get(), {1, 1, 1}, {at.x, at.y - 20, 0});
    if (!label_object) continue;
    if (auto* label = label_object->GetComponentInChildren<platform::ui::Label>(true)) {
      label->set_text(core::Tool_Format::Format_TienChu(amounts[b]));
      // Measured after the text is set, so the background fits this amount: a text of 63.4 by 18
      // gets a background of 83 by 25.
      const auto size = label->printed_size();
      if (auto* background = label_object->GetComponent<platform::ui::Sprite>()) {
        background->SetDimensions(static_cast<int>(std::floor(size.x + 20)),
                                  static_cast<int>(std::floor(size.y + 7)));
      }
    }
    DanhSachPot.emplace_back(pot, label_object);
  }
  // Stored whole, with zeros and skipped pots, because the next call compares the full list with
  // it.
  TienCacPot = amounts;
}

void BoChipCuoc::createChipPotEffect(const ChipList& list, int32_t) {
  if (ViTriPot.empty()) return;
  float i = 1;
  for (const auto& chip : list) {
    // The growing number is the flight time, not a delay: the chips leave together and arrive at
    // 0.1 s, 0.2 s, 0.3 s and so on.
    if (chip) BayChip(*chip, ViTriPot[0], i * 0.1f);
    i += 1;
  }
}

void BoChipCuoc::GomChipGheVaoPot(int32_t seat, float step) {
  if (seat < 0 || static_cast<size_t>(seat) >= ChipCuocGhe.size()) return;
  ChipList& list = ChipCuocGhe[static_cast<size_t>(seat)];
  if (!ViTriPot.empty()) {
    float k = 1;
    for (const auto& chip : list) {
      if (chip) BayChip(*chip, ViTriPot[0], k * step);
      k += 1;
    }
  }
  list.clear();
}

void BoChipCuoc::XoaPotObject(int32_t pot) {
  auto it = std::find_if(DanhSachPot.begin(), DanhSachPot.end(),
                         [pot](const auto& entry) { return entry.first == pot; });
  if (it == DanhSachPot.end()) return;
  ClearBetChip(it->second.get());
  DanhSachPot.erase(it);
}

// Called once per winner with the same winner count. Seven chips for three winners go out as 7/3 =
// 2, then 5/2 = 2, then 3/1 = 3.
void BoChipCuoc::TraChipPot(int32_t seat, int32_t pot, int32_t winners) {
  if (seat < 0 || static_cast<size_t>(seat) >= ViTriGhe.size()) return;
  // Comes before the pot test, so a call with a negative pot still plays the starting sound and
  // then returns without a log line.
  Phat(AmBatDauTra);
  if (pot < 0 || static_cast<size_t>(pot) >= ChipPot.size()) {
    if (pot >= 0) BoQua("a pay-out from a pot beyond the layout's pots");
    return;
  }
  const size_t p = static_cast<size_t>(pot);
  ChipList& list = ChipPot[p];
  // A count below 1 from the server counts as one winner; each payment takes its share of what
  // is left over the winners still to be paid, so the last takes the rest.
  const int32_t n = std::max(winners, 1);
  // The lower bound of 1 prevents a division by zero when more payments arrive than there are
  // winners.
  const int32_t left = std::max(n - da_tra_[p], 1);
  const size_t count = list.size() / static_cast<size_t>(left);
  const Vec3 target = ViTriGhe[static_cast<size_t>(seat)];
  for (size_t i = 0; i < count; ++i) {
    if (list[i]) BayChip(*list[i], target, static_cast<float>(i + 1) * ThoiGianTraChip);
  }
  list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
  // Counted even when no chip moved: two chips for three winners give 0, 1 and 1.
  ++da_tra_[p];
  if (list.empty()) XoaPotObject(pot);
  Phat(AmKetThucTra);
}

void BoChipCuoc::GomChipVeNguoi(int32_t seat, int32_t pot, int32_t bet_seat) {
  if (seat < 0 || static_cast<size_t>(seat) >= ViTriGhe.size()) return;
  const Vec3 target = ViTriGhe[static_cast<size_t>(seat)];
  if (pot == -1) {
    for (auto& [index, object] : DanhSachPot) ClearBetChip(object.get());
    DanhSachPot.clear();
  } else if (pot >= 0 && static_cast<size_t>(pot) < ChipPot.size()) {
    ChipList& list = ChipPot[static_cast<size_t>(pot)];
    float i = 1;
    for (const auto& chip : list) {
      if (chip) BayChip(*chip, target, i * 0.1f);
      i += 1;
    }
    list.clear();
  } else {
    // Only the pot part is skipped; the seat's bet chips below are still gathered.
    BoQua("a gathering from a pot beyond the layout's pots");
  }
  if (bet_seat >= 0 && static_cast<size_t>(bet_seat) < ChipCuocGhe.size()) {
    ChipList& list = ChipCuocGhe[static_cast<size_t>(bet_seat)];
    // Counting restarts at 1, so the first bet chip arrives together with the first pot chip.
    float i = 1;
    for (const auto& chip : list) {
      if (chip) BayChip(*chip, target, i * 0.1f);
      i += 1;
    }
    list.clear();
  }
}

void BoChipCuoc::XoaHetChip() {
  for (auto& list : ChipCuocGhe) {
    for (auto& chip : list) ClearBetChip(chip.get());
    list.clear();
  }
  for (auto& list : ChipPot) {
    for (auto& chip : list) ClearBetChip(chip.get());
    list.clear();
  }
  std::fill(da_tra_.begin(), da_tra_.end(), 0);
  for (auto& [pot, object] : DanhSachPot) ClearBetChip(object.get());
  DanhSachPot.clear();
  // Chips still in flight are no longer listed: everything under the parent goes too.
  if (ListChipCuoc) {
    // Chips destroyed above may still be among the children; ClearBetChip passes over them.
    for (Object* child : ListChipCuoc->children()) ClearBetChip(child);
  }
}

BoChipCuoc::Object* BoChipCuoc::PotObject(int32_t pot) const {
  for (const auto& [index, object] : DanhSachPot) {
    if (index == pot) return object.get();
  }
  return nullptr;
}

// Counts listed chips only, so those TraChipPot has sent off are left out even while still flying.
size_t BoChipCuoc::SoChipPot(int32_t pot) const {
  return pot >= 0 && static_cast<size_t>(pot) < ChipPot.size()
             ? ChipPot[static_cast<size_t>(pot)].size()
             : 0;
}

size_t BoChipCuoc::SoChipGhe(int32_t seat) const {
  return seat >= 0 && static_cast<size_t>(seat) < ChipCuocGhe.size()
             ? ChipCuocGhe[static_cast<size_t>(seat)].size()
             : 0;
}

}  // namespace table
