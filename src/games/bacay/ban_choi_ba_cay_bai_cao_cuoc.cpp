// The Ba Cay and Bai Cao stake controls on the banker tables' (ban_choi_co_cai.h): the all-in
// button, the closed controls with the kitty toggle beside them, the kitty button after the
// user's own stake, and the seats' chip stacks of a random number of chips.
#include <algorithm>

#include "core/tool.h"
#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bacay/ba_cay_enums.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "platform/ui/sprite.h"

namespace bacay {

using core::Hien;
using Vec3 = platform::engine::Vec3;

void BanChoi_BaCay_BaiCao::ClickAllIn() {
  clickCuoc(0);
  HienThanhTruot(false);
}

// --- Panel states ---

void BanChoi_BaCay_BaiCao::ResetDatCuoc() {
  Hien(goDatCuoc, false);
  DatViTriNutTuGopGa(true);
  clicked = false;
  HienThanhTruot(false);
  Hien(btnCuocLai, false);
  Hien(btnHuyCuoc, false);
}

void BanChoi_BaCay_BaiCao::DatViTriNutTuGopGa(bool closed) {
  if (togTuGopGa) togTuGopGa->set_local_position(closed ? Vec3{-452, 50, 0} : Vec3{-780, 50, 0});
}

void BanChoi_BaCay_BaiCao::AnNutHanhDong() {
  HienPanelDatCuoc(false);
  DatViTriNutTuGopGa(true);
  for (const Ref<Object>* o : {&btnCuocLai, &btnHuyCuoc, &btnLatBai, &btnNanBai}) Hien(*o, false);
  clicked = false;
}

// At Ba Cay the kitty button shows again after the user's own stake, unless his seat's item
// stands where it would.
void BanChoi_BaCay_BaiCao::SauCuocCuaToi(banker::NguoiChoi_CoCai* seat) {
  if (LaBaCay())
    Hien(btnGopGa, seat != nullptr && !(seat->VatPham && seat->VatPham->object().active_self()));
}

// --- Chip stacks ---

Vec3 BanChoi_BaCay_BaiCao::ViTriGhe(int32_t client) const {
  return ViTriNguoiChoi[static_cast<size_t>(std::clamp(client, 0, 9))];
}

// A seat's chips start from its layout place.
Vec3 BanChoi_BaCay_BaiCao::NoiBayChip(const banker::NguoiChoi_CoCai& seat) const {
  return ViTriGhe(seat.ViTriClient);
}

void BanChoi_BaCay_BaiCao::DatChipCuoc(int32_t client, int64_t amount) {
  DatChipCuoc(client, amount, ViTriGhe(client));
}

BanChoi_BaCay_BaiCao::ChipList& BanChoi_BaCay_BaiCao::TaoChipCuoc(ChipList& list, int64_t amount,
                                                                  Vec3 start, Vec3 stack) {
  const auto [lo, hi] = banker::KhoangSoChipBaCay(amount);
  const int count = core::Tool::TuyChon(lo, hi + 1);
  for (int k = 1; k <= count && ListChipCuoc; ++k) {
    Object* chip = core::Tool::TaoDoiTuong(kMauChip, ListChipCuoc.get(), {1, 1, 1}, start);
    if (!chip) break;
    if (auto* sprite = chip->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name("Chip" +
                              std::to_string(core::Tool::TuyChon(1, banker::kSoHinhChip + 1)));
    }
    core::Tool_Effect::Move_Ob(*chip, {start.x, start.y - 30, start.z},
                               {stack.x, stack.y + 5.f * static_cast<float>(k - 1), stack.z},
                               0.15f * static_cast<float>(k), nullptr);
    list.emplace_back(chip);
  }
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->cuoc);
  return list;
}

}  // namespace bacay
