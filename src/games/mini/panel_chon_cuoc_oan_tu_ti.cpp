/*
 * Handles the player's choice of a hand, by tap or by a draw from the server. A tap goes through
 * Chon, which updates the pictures, stores the hand and sends it. A draw goes from
 * ClickChonNgauNhien to the server, comes back in HienThiKQRandom, is revealed by HienRandom and
 * ends in the same Chon. From request to reveal dang_random_ is set and the hand controls are off;
 * the reply, the time-out and hiding the panel each close the loading wait.
 */
#include "games/mini/panel_chon_cuoc_oan_tu_ti.h"

#include <string>

#include "core/config/client_settings.h"
#include "core/session/loading_waits.h"
#include "core/tool.h"
#include "net/send_data.h"
#include "platform/localization/localization.h"
#include "platform/services/text.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/sprite.h"

namespace games::mini {

namespace {

constexpr const char* kChuaChon = "Bạn chưa chọn Kéo, Búa hay Lá?";
// The wait is opened and closed under this one tag, so AwaitReply and EndReply must keep using the
// same value.
constexpr int32_t kTagRandom = static_cast<int32_t>(net::HanhDong::RandomKieuCuocOanTuTi);

// The normal sprite is changed along with the visible one, so that the button does not fall back
// to the old picture when it refreshes its state.
void Mat(const platform::engine::Ref<platform::ui::Button>& button, const char* sprite) {
  if (!button) return;
  if (auto* face = button->object().GetComponent<platform::ui::Sprite>()) {
    face->set_sprite_name(sprite);
  }
  button->normal_sprite = sprite;
}

}  // namespace

double PanelChonCuocOanTuTi::ThoiGianChoToiDa() {
  const std::string text = core::ClientSettings::Instance().Get("reply_timeout_seconds");
  int64_t seconds = 0;
  // A setting of "20" gives 20 s; an empty text, one that is not a number, "0" or "-5" falls
  // through to 15.
  if (!text.empty() && platform::services::ParseInt64(text, seconds) && seconds > 0) {
    return static_cast<double>(seconds);
  }
  return 15;
}

void PanelChonCuocOanTuTi::OnEnable() {
  // The clip player is looked up on the panel's own object and kept, so later showings skip the
  // search.
  if (!AniChon) {
    if (auto* clips = object().GetComponent<platform::ui::ClipAnimation>()) AniChon = clips;
  }
}

void PanelChonCuocOanTuTi::OnDisable() {
  // Hiding the panel ends its draw: the loading indicator goes with it, and the controls come
  // back for the next time the panel shows.
  if (dang_random_) {
    core::LoadingWaits::Instance().EndReply(core::WaitChannel::kGame, kTagRandom,
                                            "the choice panel was hidden");
    dang_random_ = false;
    BatTatCacNut(true);
  }
  // Both routines stop with the panel: a reveal cut off here never reaches Chon, so its hand is
  // not sent.
  StopRoutine(random_);
  StopRoutine(cho_random_);
}

void PanelChonCuocOanTuTi::BatTatCacNut(bool on) {
  nut_bat_ = on;
  for (auto* button : {btnKeo.get(), btnBua.get(), btnLa.get()}) {
    if (button) button->set_is_enabled(on);
  }
  // The toggle is blocked through its collider, which leaves its value as the player set it. The
  // done button is not part of this switch.
  if (togAutoRandom) {
    if (auto* area = togAutoRandom->object().GetComponent<platform::ui::BoxCollider>()) {
      area->set_enabled(on);
    }
  }
}

void PanelChonCuocOanTuTi::ResetCacNut() {
  Mat(btnBua, "btnBuaOff");
  Mat(btnKeo, "btnKeoOff");
  Mat(btnLa, "btnLaOff");
  KieuDangChon = KieuCuocOanTuTi::None;
  BatTatCacNut(true);
  if (taylac) taylac->SetActive(true);
  if (sprKQChon) sprKQChon->object().SetActive(false);
}

void PanelChonCuocOanTuTi::CheckAuto() {
  // With the toggle missing or off nothing is requested, and the player picks by hand.
  if (togAutoRandom && togAutoRandom->value()) ClickChonNgauNhien();
}

void PanelChonCuocOanTuTi::SetSangCuoc(KieuCuocOanTuTi kind) {
  switch (kind) {
    case KieuCuocOanTuTi::Keo:
      Mat(btnKeo, "btnKeoOn");
      Mat(btnBua, "btnBuaOff");
      Mat(btnLa, "btnLaOff");
      break;
    case KieuCuocOanTuTi::Bua:
      Mat(btnKeo, "btnKeoOff");
      Mat(btnBua, "btnBuaOn");
      Mat(btnLa, "btnLaOff");
      break;
    case KieuCuocOanTuTi::La:
      Mat(btnKeo, "btnKeoOff");
      Mat(btnBua, "btnBuaOff");
      Mat(btnLa, "btnLaOn");
      break;
    // None does more than change pictures: the reset also forgets the stored hand and turns the
    // controls on.
    default:
      ResetCacNut();
      break;
  }
}

void PanelChonCuocOanTuTi::SetKetQuaDangChon(KieuCuocOanTuTi kind) {
  const std::string_view sprite = TenKieuCuoc(kind);
  if (sprite.empty()) {
    if (taylac) taylac->SetActive(true);
    if (sprKQChon) sprKQChon->object().SetActive(false);
    return;
  }
  if (taylac) taylac->SetActive(false);
  if (!sprKQChon) return;
  sprKQChon->set_sprite_name(std::string(sprite));
  sprKQChon->MakePixelPerfect();
  sprKQChon->object().SetActive(true);
}

// The hand is stored before ClickXacNhan, which reads KieuDangChon. A new tap simply sends again,
// so Keo followed by La sends two picks.
void PanelChonCuocOanTuTi::Chon(KieuCuocOanTuTi kind) {
  SetSangCuoc(kind);
  KieuDangChon = kind;
  SetKetQuaDangChon(kind);
  ClickXacNhan();
}

void PanelChonCuocOanTuTi::ClickXacNhan() {
  if (KieuDangChon == KieuCuocOanTuTi::None) {
    core::Tool::ShowToast(kChuaChon, 1);
    return;
  }
  net::SendData::ChonKieuCuocOanTuTi(KieuDangChon);
}

void PanelChonCuocOanTuTi::ClickChonXong() {
  if (KieuDangChon == KieuCuocOanTuTi::None) {
    core::Tool::ShowToast(kChuaChon, 1);
    return;
  }
  // This sends only the finished state; the hand itself already went out when it was picked.
  net::SendData::TrangThaiCuocOanTuTi(true);
}

// The pictures return to the shaking hand, but KieuDangChon keeps any earlier pick until the
// reveal ends.
void PanelChonCuocOanTuTi::ClickChonNgauNhien() {
  BatTatCacNut(false);
  // The wait opens before the request, so a request that cannot be sent ends it at once.
  core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame, kTagRandom);
  dang_random_ = true;
  SetKetQuaDangChon(KieuCuocOanTuTi::None);
  // A time-out left from an earlier draw would end this one too soon, so it is stopped before the
  // new one starts.
  StopRoutine(cho_random_);
  cho_random_ = StartRoutine(ChoKetQuaRandom());
  net::SendData::RandomKieuCuocOanTuTi();
}

platform::engine::Routine PanelChonCuocOanTuTi::ChoKetQuaRandom() {
  co_await platform::engine::WaitRealtime(ThoiGianChoToiDa());
  // If the draw has ended in the meantime there is nothing to close, and no toast is shown.
  if (!dang_random_) co_return;
  core::LoadingWaits::Instance().EndReply(core::WaitChannel::kGame, kTagRandom,
                                          "the drawn hand did not come in time");
  dang_random_ = false;
  BatTatCacNut(true);
  core::Tool::ShowToast(platform::ui::Localize("maychukhongtraloi"), 1);
}

// The controls and the flag are set again here, so a hand that arrives without a request from this
// panel is revealed in the same way.
void PanelChonCuocOanTuTi::HienThiKQRandom(KieuCuocOanTuTi kind) {
  BatTatCacNut(false);
  if (taylac) taylac->SetActive(true);
  if (sprKQChon) sprKQChon->object().SetActive(false);
  core::LoadingWaits::Instance().EndReply(core::WaitChannel::kGame, kTagRandom,
                                          "the drawn hand arrived");
  dang_random_ = true;
  // The time-out has done its work once the reply is in. An earlier reveal is stopped as well, so
  // that two replies in quick succession lead to one pick, the later one.
  StopRoutine(cho_random_);
  StopRoutine(random_);
  random_ = StartRoutine(HienRandom(kind));
  // A panel that is hidden starts nothing: the draw ends here.
  if (!random_.running()) {
    dang_random_ = false;
    BatTatCacNut(true);
  }
}

platform::engine::Routine PanelChonCuocOanTuTi::HienRandom(KieuCuocOanTuTi kind) {
  const char* clip = kind == KieuCuocOanTuTi::Keo   ? "KeoAni"
                     : kind == KieuCuocOanTuTi::Bua ? "BuaAni"
                     : kind == KieuCuocOanTuTi::La  ? "LaAni"
                                                    : nullptr;
  if (clip) {
    if (AniChon) AniChon->Play(clip);
  } else {
    // A reply without a valid hand clears the choice, waits the same 2.5 s and sends nothing.
    ResetCacNut();
  }
  // The wait matches the length of the clips registered in the layout, so the hand is picked as
  // its clip ends.
  co_await platform::engine::Wait(2.5);
  dang_random_ = false;
  if (clip) {
    Chon(kind);
  } else {
    ResetCacNut();
  }
  BatTatCacNut(true);
}

}  // namespace games::mini
