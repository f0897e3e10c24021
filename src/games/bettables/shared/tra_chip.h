#pragma once

// The chip moves of a bet table's result sequence, shared by the tables that settle spot by spot:
// growing a spot's pool to the chips a payment needs, the dealer's payment onto a winning spot
// (each paid chip wearing the face of the spot chip at its position), handing a spot's chips out
// among its players, and the seat's money effect and the user's voice. The tables decide which
// spots and which players; these pieces only move what they are given, stop at the first chip
// position a list does not hold, and never divide by a player count of zero.

#include <cstdint>
#include <functional>
#include <span>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "table/chips/chip_cua_dat.h"

namespace games::bettables {

class Player_TaiXocBau;

// A chip leaving the table: 0.5 s to `to` (local), hidden on arrival.
void BayChipDi(platform::engine::Object* chip, platform::engine::Vec3 to);

// Makes sure `pool` holds at least `n` chip objects (capped at its limit), new ones made from
// "Chip_prefab" under `parent` at `scale`, hidden.
void DamBaoSoChip(table::ChipCuaDat& pool, int32_t n, platform::engine::Object* parent,
                  float scale);

// The dealer pays `n` chips onto a winning spot: chip p of `pay` takes the face of chip p of
// `own`, shows, and moves in 0.5 s from `from` to `landing()`. Ends at the first position either
// list lacks.
void TraChipLenCua(table::ChipCuaDat& pay, const table::ChipCuaDat& own, int32_t n,
                   platform::engine::Vec3 from,
                   const std::function<platform::engine::Vec3()>& landing);

// Hands the first `shown` chips of a spot to its players in the shares of `ChiaChipThang`: the
// player j takes its positions to `targets[j]`, each spot chip of `own` followed by the chip at the
// same position of `pay` when there is one. A position missing from a list ends that player's
// share; no players moves nothing.
void ChiaChipChoNguoi(const table::ChipCuaDat& own, const table::ChipCuaDat* pay, int32_t shown,
                      std::span<const platform::engine::Vec3> targets);

// A seat's money effect for a round's result: shown, run from the world position `from`.
void HienTienGhe(Player_TaiXocBau& seat, int64_t amount, platform::engine::Vec3 from);

// The user's voice for a round's win: a "Thua" variant for 0 or less, else a "Thang" one.
void PhatGiongKetQua(int64_t won);

}  // namespace games::bettables
