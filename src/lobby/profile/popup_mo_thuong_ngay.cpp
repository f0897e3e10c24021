/*
 * Runs the card reward from the pick to the credit. SetRuong resets the popup, ClickMoThe locks
 * the cards and sends the request, and MoThuongNgay takes the answer, shows the chosen reward and
 * starts the routine that turns the other cards. That routine ends by showing the collect button,
 * whose click starts the closing flight. Three flags hold this together: waiting_ admits one
 * answer per pick, granted_ records that there is something to add, and credited_ lets CongThuong,
 * reached from the flight and from OnDisable, add it once.
 */
#include "lobby/profile/popup_mo_thuong_ngay.h"

#include <algorithm>

#include "core/tool.h"
#include "lobby/profile/profile_util.h"
#include "lobby/profile/reward_fx.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/ref_util.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/collider.h"

namespace lobby {
namespace {

using detail::ObjectOf;
using detail::SetActive;

using profile::PhanThuongHomQua;
using reward_fx::Sound;

constexpr std::string_view kTag = "Popup_MoThuongNgay";
constexpr std::string_view kWhat = "daily reward (197)";
constexpr std::string_view kFaceDown = "la bai up (loop)";
constexpr std::string_view kTurn = "lat bai";

}  // namespace

// Has to run before a pick. It does not refill the card lists, which MoThuongNgay shortens by one
// on an accepted answer, so a full set of cards needs a newly built popup.
void Popup_MoThuongNgay::SetRuong(int32_t id) {
  idHom = id;
  theChon = -1;
  waiting_ = false;
  granted_ = false;
  credited_ = false;
  SetActive(panelVatPhamKTrung.get(), false);
  SetActive(ObjectOf(goItemsTrung), false);
  if (sprVatPham) {
    // Width 0 and height 1: the picture starts folded on its vertical axis, ready for MoRa to open
    // it when it is revealed.
    sprVatPham->object().set_local_scale({0, 1, 0});
    sprVatPham->object().SetActive(false);
  }
  for (auto& card : goItems) {
    if (!card) continue;
    card->animation_name = std::string(kFaceDown);
    card->loop = true;
    // A random speed for each card keeps the idle loops from moving in step. The turn later sets
    // the speed back to 1.
    card->time_scale = world().random().Range(0.2f, 1.0f);
    card->ClearState();
    card->Initialize(true);
  }
  for (auto& sprite : listSprKTrung) {
    if (!sprite) continue;
    sprite->object().set_local_scale({0, 1, 0});
    sprite->object().SetActive(false);
  }
  KhoaCacThe(false);
  SetActive(btnClaim.get(), false);
  SetActive(lblHuongDan.get(), true);
  SetActive(GoContent.get(), true);
}

// Switches the colliders, so locked cards get no taps. The checks in ClickMoThe hold independently
// of this.
void Popup_MoThuongNgay::KhoaCacThe(bool locked) {
  for (auto& card : goItems) {
    if (!card) continue;
    if (auto* collider = card->object().GetComponent<platform::ui::BoxCollider>()) {
      collider->set_enabled(!locked);
    }
  }
}

void Popup_MoThuongNgay::ClickMoThe(int card) {
  // One pick at a time: theChon stays set after the answer, so a second pick is refused even when
  // waiting_ is already false. With nine cards, 0 to 8 pass while -1 and 9 are dropped.
  if (waiting_ || theChon >= 0 || card < 0 || card >= static_cast<int>(goItems.size())) return;
  theChon = card;
  waiting_ = true;
  KhoaCacThe(true);
  net::SendData::MoRuongThuong(idHom);
}

void Popup_MoThuongNgay::MoThuongNgay(const net::OperationResponse& r) {
  // The chest's answer comes here too: only this popup's pick is answered.
  if (!waiting_) return;
  // Cleared before the answer is read, so a repeated answer is ignored whatever this one says.
  waiting_ = false;
  using K = net::ThamSoMoHomQua;
  using net::KeyOf;
  const auto& p = r.parameters;
  const auto opened = profile::Doc<bool>(p, KeyOf(K::TrangThaiMo), kWhat);
  if (!opened) {
    // An answer that does not say: the cards open again for another pick.
    theChon = -1;
    KhoaCacThe(false);
    return;
  }
  // Unlike an unreadable answer, a refusal keeps theChon and the locked colliders: no other card
  // can be picked until SetRuong runs again.
  if (!*opened) {
    detail::ToastText("Bạn không được mở thưởng!", 1);
    return;
  }
  SetActive(lblHuongDan.get(), false);
  const auto kinds = profile::DocIntegers(p, KeyOf(K::DSIDPhanThuong), kWhat);
  const auto amounts = profile::DocIntegers(p, KeyOf(K::DSGiaTriPhanThuong), kWhat);
  // The first entry of each list belongs to the chosen card. If either list is empty the cards
  // still turn and the flight still runs, but CongThuong adds nothing.
  granted_ = !kinds.empty() && !amounts.empty();
  loaiThuong = granted_ ? kinds[0] : -1;
  giaTriThuong = granted_ ? amounts[0] : 0;

  // The index is in range here: waiting_ is set only by ClickMoThe, after its bounds check, and
  // the lists are not shortened before this point.
  const size_t chosen = static_cast<size_t>(theChon);
  platform::engine::Object* card = ObjectOf(goItems[chosen]);
  // The position is taken while the card is still in the list; the turning card and the reward
  // picture are both placed there. An empty card reference gives the origin.
  const platform::engine::Vec3 at = card ? card->local_position() : platform::engine::Vec3{};
  SetActive(panelVatPhamKTrung.get(), true);
  if (goItemsTrung) {
    goItemsTrung->object().SetActive(true);
    goItemsTrung->object().set_local_position(at);
    goItemsTrung->time_scale = 1;
    goItemsTrung->SetAnimation(std::string(kTurn), false);
  }
  SetActive(card, false);
  if (sprVatPham) {
    sprVatPham->object().SetActive(true);
    sprVatPham->object().set_local_position(at);
    reward_fx::HienVatPham(sprVatPham.get(), lblItemsName.get(), loaiThuong, giaTriThuong);
    reward_fx::MoRa(sprVatPham->object());
  }
  Sound([](auto& s) -> auto& { return s.NhacMoThe; });

  // Removing the chosen slot from all three lists makes index i mean the same remaining card in
  // each, and lines it up with the i-th remaining reward. After picking card 3 of 9, old card 4
  // becomes 3 and indices 0 to 7 are left. This must come before the routine starts, and theChon
  // no longer points at the picked card afterwards.
  goItems.erase(goItems.begin() + theChon);
  if (chosen < listSprKTrung.size()) listSprKTrung.erase(listSprKTrung.begin() + theChon);
  if (chosen < ListLblKTrung.size()) ListLblKTrung.erase(ListLblKTrung.begin() + theChon);
  // The lists are read now and handed over by value, because the routine goes on over later
  // frames, when the reply may be gone.
  StartRoutine(LatCacTheConLai(profile::DocIntegers(p, KeyOf(K::DSIDPhanThuongConLai), kWhat),
                               profile::DocIntegers(p, KeyOf(K::DSGiaTriPhanThuongConLai), kWhat)));
  core::Tool::LogEvent("DailyBonus_2");
}

platform::engine::Routine Popup_MoThuongNgay::LatCacTheConLai(std::vector<int64_t> kinds,
                                                              std::vector<int64_t> amounts) {
  co_await platform::engine::Wait(0.5);
  // The shortest list sets the count, so no index runs past an end: 8 kinds with 7 amounts turn 7
  // cards and leave the eighth face down.
  const size_t n = std::min(
      {kinds.size(), amounts.size(), goItems.size(), listSprKTrung.size(), ListLblKTrung.size()});
  if (kinds.size() != amounts.size()) {
    platform::LogWarning(kTag, "the other cards' kinds and amounts differ in length");
  }
  for (size_t i = 0; i < n; ++i) {
    Sound([](auto& s) -> auto& { return s.NhacMoThe; });
    if (listSprKTrung[i]) listSprKTrung[i]->object().SetActive(true);
    if (goItems[i]) {
      goItems[i]->time_scale = 1;
      goItems[i]->SetAnimation(std::string(kTurn), false);
    }
    reward_fx::HienVatPham(listSprKTrung[i].get(), ListLblKTrung[i].get(), kinds[i], amounts[i]);
    if (listSprKTrung[i]) reward_fx::MoRa(listSprKTrung[i]->object());
    co_await platform::engine::Wait(0.3);
  }
  // Shown last because ClickClaim needs this button active: the closing flight cannot start while
  // cards are turning. With eight cards it appears after about 0.5 + 8 x 0.3 = 2.9 s.
  SetActive(btnClaim.get(), true);
}

void Popup_MoThuongNgay::ClickClaim() {
  // The button's own visibility is the guard. It is hidden below, so a second tap ends here and
  // only one closing routine runs.
  if (!btnClaim || !btnClaim->active_self()) return;
  core::Tool::LogEvent("DailyBonus_3");
  SetActive(lblHuongDan.get(), false);
  SetActive(btnClaim.get(), false);
  StartRoutine(ChayHieuUngMoThe());
}

// The other cards shrink one by one, the reward grows in the centre, then it flies to the button.
// With eight cards that is about 8 x 0.25 + 1.5 + 1 = 4.5 s.
platform::engine::Routine Popup_MoThuongNgay::ChayHieuUngMoThe() {
  for (size_t j = 0; j < goItems.size(); ++j) {
    Sound([](auto& s) -> auto& { return s.latbai; });
    if (j < listSprKTrung.size() && listSprKTrung[j]) {
      reward_fx::ScaleTo(listSprKTrung[j]->object(), {0, 0, 0}, 0.25);
    }
    if (goItems[j]) reward_fx::ScaleTo(goItems[j]->object(), {0, 0, 0}, 0.25);
    co_await platform::engine::Wait(0.25);
  }
  Sound([](auto& s) -> auto& { return s.NhacMoThe; });
  const platform::engine::Vec3 centre = object().position();
  if (sprVatPham) {
    reward_fx::MoveTo(sprVatPham->object(), centre, 1);
    reward_fx::ScaleTo(sprVatPham->object(), {1.5f, 1.5f, 1}, 1);
  }
  if (goItemsTrung) {
    reward_fx::ScaleTo(goItemsTrung->object(), {1.5f, 1.5f, 1}, 1);
    reward_fx::MoveTo(goItemsTrung->object(), centre, 1);
  }
  co_await platform::engine::Wait(1.5);

  Sound([](auto& s) -> auto& { return s.NhacNhanThuong; });
  const platform::engine::Vec3 button = btnClaim ? btnClaim->position() : centre;
  // The landing callback can fire after the popup has gone, so it holds a Ref and tests it instead
  // of using this.
  Ref<Popup_MoThuongNgay> self(this);
  auto credit = [self] {
    if (self) self->CongThuong();
  };
  // Two kinds fly and are credited on landing, or at once when there is no picture to fly. The
  // next two are credited without a flight to the button. Any other kind is left to OnDisable,
  // which Close triggers.
  switch (loaiThuong) {
    case static_cast<int64_t>(PhanThuongHomQua::Xu):
    case static_cast<int64_t>(PhanThuongHomQua::LuotQuayVQMM): {
      const bool gold = loaiThuong == static_cast<int64_t>(PhanThuongHomQua::Xu);
      if (sprVatPham) {
        reward_fx::MoveTo(sprVatPham->object(), button, 1, credit);
        reward_fx::ScaleTo(
            sprVatPham->object(),
            gold ? platform::engine::Vec3{0, 0, 0} : platform::engine::Vec3{0.3f, 0.3f, 0.3f}, 1);
      } else {
        CongThuong();
      }
      if (goItemsTrung) {
        reward_fx::ScaleTo(goItemsTrung->object(), {0, 0, 0}, 1);
        reward_fx::MoveTo(goItemsTrung->object(), button, 1);
      }
      break;
    }
    case static_cast<int64_t>(PhanThuongHomQua::LuotFreeSpinSlot):
    case static_cast<int64_t>(PhanThuongHomQua::VeChoiXoSo):
      CongThuong();
      break;
    default:
      break;
  }
  co_await platform::engine::Wait(1);
  // The flight lands at 1 s: its credit comes before the popup goes.
  if (sprVatPham) sprVatPham->object().SetActive(false);
  Close();
}

void Popup_MoThuongNgay::CongThuong() {
  if (!granted_ || credited_) return;
  // Set before the reward is added, so a call arriving in the meantime finds it done.
  credited_ = true;
  profile::CongPhanThuong(loaiThuong, giaTriThuong);
}

void Popup_MoThuongNgay::Close() { object().SetActive(false); }

void Popup_MoThuongNgay::OnDisable() {
  // Closed before the reward reached the button: what the server granted is still added, once.
  CongThuong();
}

}  // namespace lobby
