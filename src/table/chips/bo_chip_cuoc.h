#pragma once

// The chips of a betting table: one stack in front of each seat for its bet of the round, one
// stack per pot in the middle with its amount label, and the flights between them. Chips and pot
// objects are made from the "Chip_prefab" and "Pot_prefab" templates under `ListChipCuoc`; the
// table fills the places (`ViTriGhe`, `ViTriChipCuoc`, `ViTriPot`) from its layout. The server
// computes every amount; this only draws what it is sent.
//
// Each pot object is kept by the index of its pot, so a pot of 0 before it does not shift the
// labels. A pot shared by n winners is paid in n calls: each takes what is left over the winners
// still to come, so the last one takes the rest and the pot goes. Pot indexes beyond the layout's
// rows and seats out of range are skipped with a log line.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/sounds_manager.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace table {

class BoChipCuoc {
 public:
  using Object = platform::engine::Object;
  using Vec3 = platform::engine::Vec3;
  using ChipList = std::vector<platform::engine::Ref<Object>>;
  using Clip = core::Sounds_Manager::OptionalClip core::Sounds_Manager::*;

  static constexpr const char* kMauChip = "Chip_prefab";
  static constexpr const char* kMauPot = "Pot_prefab";

  // --- Set by the table ---
  platform::engine::Ref<Object> ListChipCuoc;
  std::vector<Vec3> ViTriGhe, ViTriChipCuoc, ViTriPot;
  // Per game: the step of a pay-out flight, the sound at its start and (Xi To) at its end.
  float ThoiGianTraChip = 0.1f;
  Clip AmBatDauTra = &core::Sounds_Manager::cuoc;
  Clip AmKetThucTra = nullptr;

  // --- State ---
  std::vector<ChipList> ChipCuocGhe;  // by client seat
  std::vector<ChipList> ChipPot;      // by pot index
  // The pot objects with their pot index, in pot order.
  std::vector<std::pair<int32_t, platform::engine::Ref<Object>>> DanhSachPot;
  std::vector<int64_t> TienCacPot;
  bool DaCoDanhSachPot = false;

  // New empty chip lists for `seats` seats (and as many pots) and an empty pot list.
  void ThietLap(int32_t seats);

  // Builds the chips for `amount` from `start` up to a stack at `base` and appends them.
  ChipList& TaoChongChip(ChipList& list, int64_t amount, Vec3 start, Vec3 base);
  void DatChipGhe(int32_t seat, int64_t amount);
  void DatChipPot(int32_t pot, int64_t amount, Vec3 start, Vec3 base);
  // Redraws every pot when the amounts changed.
  void CapNhatPot(const std::vector<int64_t>& amounts);
  static bool PotThayDoi(const std::vector<int64_t>& a, const std::vector<int64_t>& b);
  // Sends the chips of `list` to pot 0's place, each destroyed on arrival; the caller empties it.
  void createChipPotEffect(const ChipList& list, int32_t seat);
  // Sends a seat's bet chips to pot 0's place and empties its list; `step` is the time step.
  void GomChipGheVaoPot(int32_t seat, float step);
  // One winner's share of pot `pot`, to client seat `seat`, of `winners` sharing it.
  void TraChipPot(int32_t seat, int32_t pot, int32_t winners);
  // Pot `pot`'s chips (or, for -1, every pot label) and then seat `bet_seat`'s bet chips (none
  // for -1) to client seat `seat`.
  void GomChipVeNguoi(int32_t seat, int32_t pot, int32_t bet_seat);
  // Every chip, every pot object and every object under ListChipCuoc; the lists stay, emptied.
  void XoaHetChip();
  static void ClearBetChip(Object* chip);

  // The pot object of pot `pot`, or nullptr.
  Object* PotObject(int32_t pot) const;
  // The number of chips of pot `pot` / of seat `seat`'s bet (0 when out of range).
  size_t SoChipPot(int32_t pot) const;
  size_t SoChipGhe(int32_t seat) const;

 private:
  bool CoGhe(int32_t seat) const;
  bool CoPot(int32_t pot) const;
  void BayChip(Object& chip, Vec3 to, float time);
  void XoaPotObject(int32_t pot);
  // Payments made so far from each pot since it was drawn.
  std::vector<int32_t> da_tra_;
};

}  // namespace table
