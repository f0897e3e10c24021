/*
 * Turns the table's calls into what one seat shows during a game. ThietLap fixes the layout once,
 * ThietLapDuLieu fills the seat for a player, SetKieuCuoc switches between the waiting mark and
 * the chosen hand, and ResetAll clears the round. Results take two paths: SetKetQuaThangThua runs
 * the effect and writes the sweep multiplier, while the amounts go through ThietLaplblThang to
 * HieuUngThang, which floats the label and hides it at the end. The coefficient list is borrowed
 * from the table through a pointer and is never changed here.
 */
#include "games/mini/oan_tu_ti_player.h"

#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/tool_effect.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::mini {

using table::HieuUng;

namespace {

// An empty reference is skipped, so a seat template without one of these parts still works.
template <class W>
void HienWidget(const platform::engine::Ref<W>& widget, bool on) {
  if (widget) widget->object().SetActive(on);
}
void Hien(const platform::engine::Ref<platform::engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// The waiting mark and the hand get the same position and rotation because they replace each other
// in one spot. The seat must already stand at its place, since the float offset is worked out from
// its local x.
void OanTuTi_Player::ThietLap(Vec3 p, Vec3 r, Vec3 q, const DanhSachHeSo* list) {
  Hien(iconReady, false);
  for (Object* marker : {goChoCuoc.get(), sprKQ ? &sprKQ->object() : nullptr}) {
    if (!marker) continue;
    marker->set_local_position(p);
    marker->set_local_euler_angles(r);
  }
  if (sprKQ) sprKQ->set_depth(13);
  if (BetPanel) BetPanel->ThietLap(q);
  ResetAll();
  HienWidget(lblWinMoney, false);
  DSHeSoSapLang = list;
  // Seats at the left and right edges float their amount inwards.
  const float x = object().local_position().x;
  // The limits are inclusive: a seat at x -540 floats its amount 30 to the right, one at 540
  // floats it 30 to the left, and one at 0 goes straight up.
  DoLechNhanThang = x <= -540 ? 30.f : x >= 540 ? -30.f : 0.f;
}

void OanTuTi_Player::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold,
                                    int64_t bet, core::TrangThaiNguoiChoi state,
                                    const std::string& avatar, int32_t item_id) {
  // The previous game's display is cleared before the base class fills in the new player. The
  // suspect icon is switched off separately because ResetAll leaves it alone.
  ResetAll();
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
  SetDanhQuay(false);
}

void OanTuTi_Player::ResetAll() {
  Hien(iconReady, false);
  TienCuocVan = 0;
  Hien(goChoCuoc, false);
  HienWidget(sprKQ, false);
  HienAnBetPanel(false);
  HienWidget(quanlyHieuUng, false);
  HienWidget(lblWinMoney, false);
}

void OanTuTi_Player::HienAnBetPanel(bool show) {
  if (BetPanel) BetPanel->HienAn(show);
}

void OanTuTi_Player::setBetPanel(int64_t amount) {
  if (BetPanel) BetPanel->ThietLapTienCuoc(amount);
}

void OanTuTi_Player::SetDanhQuay(bool show) { Hien(icondanhquay, show); }

void OanTuTi_Player::ClickIconDanhQuay() {
  core::Tool::ShowToast(
      "Những tài khoản đánh dấu có nghi vấn đánh quây, nên cân nhắc chơi tiếp.", 2);
}

void OanTuTi_Player::SetKieuCuoc(KieuCuocOanTuTi kind) {
  const std::string_view sprite = TenKieuCuoc(kind);
  if (sprite.empty()) {
    Hien(goChoCuoc, true);
    HienWidget(sprKQ, false);
    return;
  }
  Hien(goChoCuoc, false);
  if (!sprKQ) return;
  sprKQ->set_sprite_name(std::string(sprite));
  // The natural size comes from the sprite, so the name has to be set first. The scale then halves
  // it: a picture 200 wide shows as 100.
  sprKQ->MakePixelPerfect();
  sprKQ->object().set_local_scale({0.5f, 0.5f, 0.5f});
  sprKQ->object().SetActive(true);
}

// The qualified call reaches the free function of the same name, which this method would otherwise
// hide.
int32_t OanTuTi_Player::LayHeSoSapLang(KetQuaOanTuTi result) const {
  return DSHeSoSapLang ? games::mini::LayHeSoSapLang(*DSHeSoSapLang, result) : 0;
}

void OanTuTi_Player::SetKetQuaThangThua(KetQuaOanTuTi result) {
  // The effect object is hidden by ResetAll, so it is activated before the effect is run on it.
  auto play = [this](HieuUng kind) {
    if (!quanlyHieuUng) return;
    quanlyHieuUng->object().SetActive(true);
    quanlyHieuUng->ChayHieuUng(kind);
  };
  switch (result) {
    case KetQuaOanTuTi::Thua:
    case KetQuaOanTuTi::Hoa:
    case KetQuaOanTuTi::Thang:
      if (lblHeSoSapLang) lblHeSoSapLang->set_text("");
      play(result == KetQuaOanTuTi::Thua  ? HieuUng::Thua
           : result == KetQuaOanTuTi::Hoa ? HieuUng::Hoa
                                          : HieuUng::Thang);
      break;
    // A sweep with a coefficient of 4 reads "x4". The plain results above blank the label, so an
    // earlier multiplier does not stay beside them.
    case KetQuaOanTuTi::SapLang3Nguoi:
    case KetQuaOanTuTi::SapLang4Nguoi:
    case KetQuaOanTuTi::SapLang5Nguoi:
      play(HieuUng::SapLang);
      if (lblHeSoSapLang) {
        lblHeSoSapLang->set_text(core::Tool_Format::ChuyenMauChu(
            "x" + std::to_string(LayHeSoSapLang(result)), core::MauChu::Vang));
      }
      break;
    default:
      HienWidget(quanlyHieuUng, false);
      break;
  }
}

// The amount comes in unsigned and the result supplies the sign: a loss of 500 is passed on as
// -500.
void OanTuTi_Player::SetTienThangThua(KetQuaOanTuTi result, int64_t amount) {
  if (result == KetQuaOanTuTi::Thua) {
    ThietLaplblThang(-amount);
  } else if (result == KetQuaOanTuTi::Thang) {
    ThietLaplblThang(amount);
  }
}

// Here the amount must already carry its sign, as it goes to the label whatever the result is.
void OanTuTi_Player::ThietLapKetQuaCuoi(KetQuaOanTuTi result, int64_t amount) {
  ThietLaplblThang(amount);
  SetKetQuaThangThua(result);
}

void OanTuTi_Player::ThietLaplblThang(int64_t amount) {
  if (amount == 0 || !lblWinMoney) return;
  lblWinMoney->set_text(amount > 0 ? table::MoneyGlyphs("+", amount, core::MauChu::Vang)
                                   : table::MoneyGlyphs("-", amount, core::MauChu::Den));
  HieuUngThang();
}

// The label rises from y -65 to 115 while it grows from nothing, stays opaque for 3 s, then fades
// for 1 s and is hidden after about 4 s.
void OanTuTi_Player::HieuUngThang() {
  if (!lblWinMoney) return;
  Object& label = lblWinMoney->object();
  label.SetActive(true);
  core::Tool_Effect::Move_Ob(label, {DoLechNhanThang, -65, 0}, {DoLechNhanThang, 115, 0}, 1, {});
  if (auto* fade = label.GetComponent<platform::ui::TweenAlpha>()) {
    fade->style = platform::ui::TweenStyle::kOnce;
    fade->from = 1;
    fade->to = 0;
    fade->delay = 3;
    fade->duration = 1;
    // The fade is reused for each amount, so old callbacks are dropped and the alpha is put back
    // to 1 before it plays again.
    fade->ClearOnFinished();
    fade->ResetToBeginning();
    fade->PlayForward();
    // The callback runs seconds later, when the seat may be gone, so it holds a reference that it
    // checks instead of a bare pointer.
    platform::engine::Ref<OanTuTi_Player> self(*this);
    fade->AddOnFinished(
        [self] {
          if (auto* seat = self.get()) seat->AnNhanThang();
        },
        true);
  }
  core::Tool_Effect::Scale_Ob(label, {0, 0, 0}, {1, 1, 1}, 1, 0, {});
}

void OanTuTi_Player::AnNhanThang() { HienWidget(lblWinMoney, false); }

}  // namespace games::mini
