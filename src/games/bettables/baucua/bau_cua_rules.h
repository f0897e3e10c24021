#pragma once

// The small pure rules of the Bau Cua table that the board and its tests share: the seven shown
// spots in the order of the spot records, all eight spots in the collection order, the losing
// spots of a result, the client seat a joining player takes, the landing point of a chip on a
// spot, and the table's phases.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "platform/engine/math.h"

namespace platform::engine {
class Random;
}

namespace games::bettables {

using core::Cua;

// The table's phase in the join reply.
enum class TrangThaiBanBauCua : uint8_t {
  ChonNguoiLamCai = 0,
  XocDia = 1,
  DatCua = 2,
  MoBat = 3,
  CaiCanCua = 4,
  TinhKetQua = 5,
};

// The seven shown spots, in the order of the spot records (`DanhSachCua`), of the pots of a double
// event and of the chip pools.
inline constexpr std::array<Cua, 7> kCuaBauCua{Cua::Bau,  Cua::Cua, Cua::Tom,  Cua::Ca,
                                               Cua::Huou, Cua::Ga,  Cua::XapBa};
// All eight spots in the order the result collects them (`TatCaCua`).
inline constexpr std::array<Cua, 8> kTatCaCua{Cua::Tom, Cua::Ca,   Cua::Cua,    Cua::Ga,
                                              Cua::Bau, Cua::Huou, Cua::XapDoi, Cua::XapBa};

// The spot's place in kCuaBauCua, or none (XapDoi, or any other value).
std::optional<size_t> ViTriCuaBauCua(int64_t spot);

// kTatCaCua with each element of `results` removed once (its first occurrence), in kTatCaCua
// order. Values that are no spot remove nothing.
std::vector<Cua> LayCuaThua(std::span<const int64_t> results);

// The client seat of a joining player: walking the seats in list order (each given by its player
// id and client index) with a counter from 9, the first empty seat's client index; each occupied
// seat passed counts the counter down. The argument when no seat is empty; 8 once the counter
// reached 0.
struct GheBauCua {
  int32_t uid = -1;
  int32_t vi_tri_client = 0;
};
int32_t TimViTriClient(std::span<const GheBauCua> seats, int32_t server_seat);

// Where a chip lands on a spot, in the table's local space: per axis either a whole number or a
// real number drawn from a range with both ends included; (0, 0, 0) for XapDoi and any other value.
platform::engine::Vec3 DiemRoiChip(int64_t spot, platform::engine::Random& random);

// The face name of a die ("Bau" ... "Huou", "" for another value).
std::string_view TenMatXucXac(int64_t face);

}  // namespace games::bettables
