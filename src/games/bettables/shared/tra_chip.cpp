/*
 * Moves the chips of a settled spot between the dealer, the table and the seats. A pool has to be
 * grown before a payment, since paying uses only chips the pool already holds. Spot chips and paid
 * chips are tied by their position in the two lists, which is how a pair reaches the same player.
 */
#include "games/bettables/shared/tra_chip.h"

#include <algorithm>

#include "core/tool.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bettables/shared/bettables_enums.h"
#include "games/bettables/shared/player_tai_xoc_bau.h"
#include "platform/ui/sprite.h"
#include "table/chips/chip_prefabs_layout.h"
#include "table/effects/hieu_ung_tra_tien.h"

namespace games::bettables {

using platform::engine::Object;
using platform::engine::Vec3;

void BayChipDi(Object* chip, Vec3 to) {
  if (chip) core::Tool_Effect::MovethemDisable(*chip, to, 0.5f);
}

void DamBaoSoChip(table::ChipCuaDat& pool, int32_t n, Object* parent, float scale) {
  // A negative `n` asks for nothing, and a pool is never shrunk: with 10 chips held, a wish for 4
  // leaves 10.
  const auto want = static_cast<size_t>(std::clamp(n, 0, pool.GioiHanDung()));
  while (pool.DanhSach.size() < want && parent) {
    Object* chip = core::Tool::TaoDoiTuong(table::kChipPrefab, parent, {scale, scale, scale}, {});
    // Without this exit a failed creation would loop for ever, as the pool's size would not grow.
    if (!chip) break;
    chip->SetActive(false);
    pool.DanhSach.emplace_back(*chip);
  }
}

void TraChipLenCua(table::ChipCuaDat& pay, const table::ChipCuaDat& own, int32_t n, Vec3 from,
                   const std::function<Vec3()>& landing) {
  for (int32_t k = 0; k < n; ++k) {
    const auto at = static_cast<size_t>(k);
    if (at >= pay.DanhSach.size() || at >= own.DanhSach.size()) break;
    Object* chip = pay.DanhSach[at].get();
    Object* model = own.DanhSach[at].get();
    if (!chip || !model) break;
    auto* face = chip->GetComponent<platform::ui::Sprite>();
    auto* model_face = model->GetComponent<platform::ui::Sprite>();
    if (face && model_face) face->set_sprite_name(model_face->sprite_name());
    chip->SetActive(true);
    // `landing` is called anew for each chip, so a caller that draws random points scatters the
    // pile.
    core::Tool_Effect::Move_Ob(*chip, from, landing(), 0.5f, nullptr);
  }
}

void ChiaChipChoNguoi(const table::ChipCuaDat& own, const table::ChipCuaDat* pay, int32_t shown,
                      std::span<const Vec3> targets) {
  // For 7 chips and 3 players the shares are [0, 3), [3, 6) and [6, 7).
  const auto shares = ChiaChipThang(shown, static_cast<int32_t>(targets.size()));
  for (size_t j = 0; j < shares.size(); ++j) {
    for (int32_t c = shares[j].begin; c < shares[j].end; ++c) {
      const auto at = static_cast<size_t>(c);
      if (at >= own.DanhSach.size()) break;
      // Tested before either chip moves, so a spot chip without its paid partner stays where it
      // is.
      if (pay && at >= pay->DanhSach.size()) break;
      BayChipDi(own.DanhSach[at].get(), targets[j]);
      if (pay) BayChipDi(pay->DanhSach[at].get(), targets[j]);
    }
  }
}

void HienTienGhe(Player_TaiXocBau& seat, int64_t amount, Vec3 from) {
  if (!seat.hieuUngTraTien) return;
  seat.hieuUngTraTien->object().SetActive(true);
  seat.hieuUngTraTien->RunEffect(amount, from, false);
}

void PhatGiongKetQua(int64_t won) {
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(won <= 0 ? sounds->PlayRandom("Thua", 4)
                                        : sounds->PlayRandom("Thang", 9));
  }
}

}  // namespace games::bettables
