/*
 * Drives two reward popups that pay out after an animation. The login reward waits for a tap,
 * plays for a fixed time and then adds the amount held by the session. The chest asks the server,
 * stores the rewards it is granted and, on collect, flies up to three items in a chain where each
 * landing starts the next and the last one pays. Both also pay from OnDisable when closed early,
 * and credited_ keeps the two ways from paying twice.
 */
#include "lobby/profile/popup_thuong.h"

#include <algorithm>

#include "core/checked_math.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/profile/profile_util.h"
#include "lobby/profile/reward_fx.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shell/ref_util.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace lobby {
namespace {

using detail::SetActive;

using core::LopLuuTruChung;
using reward_fx::Sound;

constexpr std::string_view kChestTag = "Popup_MoRuongThuong";

}  // namespace

// --- Login reward ---

void Popup_ThuongDangNhap::ThietLapNoiDungThuong(int64_t amount) {
  // The amount is for display only; CongThuong adds the session's SotienthuongDangNhap, so the
  // caller has to keep the two equal.
  if (lblgold) lblgold->set_text(core::Tool_Format::Format_TienChu(amount));
  object().SetActive(true);
  // The two tweens have different types, so they are cast to their common base to share one loop.
  // The reset makes them play from the start when the popup is shown again.
  for (platform::ui::Tweener* tween : {static_cast<platform::ui::Tweener*>(tc.get()),
                                       static_cast<platform::ui::Tweener*>(tp.get())}) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void Popup_ThuongDangNhap::ClickMask() {
  // tapped_ refuses a second tap and also tells OnDisable that the reward was claimed. A popup
  // hidden without a tap adds nothing and leaves the session's amount in place.
  if (tapped_) return;
  tapped_ = true;
  Sound([](auto& s) -> auto& { return s.TinhTien; });
  SetActive(Mask.get(), false);
  // Everything vanishes at once; the popup itself stays up until its routine ends.
  SetActive(Content.get(), false);
  // Cleared at the tap, so the notice chain that runs when the routine ends already finds it
  // false.
  LopLuuTruChung::getInst().thuongDangNhap = false;
  StartRoutine(ChayHieuUngThuongDangNhap());
}

platform::engine::Routine Popup_ThuongDangNhap::ChayHieuUngThuongDangNhap() {
  co_await platform::engine::Wait(kCollectSeconds);
  CongThuong();
  // The next notice, before this popup goes (its routine ends with it).
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->HienCacThongBao();
  object().SetActive(false);
}

// Moves the amount from the session to the balance: 1000 with a reward of 500 becomes 1500 and the
// session's amount 0. The top bar is refreshed only when the lobby and its menu exist; the money
// is added either way.
void Popup_ThuongDangNhap::CongThuong() {
  if (credited_) return;
  credited_ = true;
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  core::UserInfor& user = core::UserInfor::getInst();
  user.ThietLapTien(core::SaturatingAdd(user.SoTien, session.SotienthuongDangNhap));
  session.SotienthuongDangNhap = 0;
  Panel_Controller* lobby = Panel_Controller::Instance();
  if (lobby && lobby->panelThanhMenu) lobby->panelThanhMenu->UpdateUserinfo();
}

void Popup_ThuongDangNhap::OnDisable() {
  // Taken away before its routine ended (a scene change): the tapped reward is still added.
  if (tapped_) CongThuong();
}

// --- Reward chest ---

void Popup_MoRuongThuong::Awake() {
  // The clip and the tweens keep these handlers, so each one holds a Ref and does nothing once the
  // popup is gone.
  Ref<Popup_MoRuongThuong> self(this);
  auto call = [self](void (Popup_MoRuongThuong::*method)()) {
    return [self, method] {
      if (self) (self.get()->*method)();
    };
  };
  if (clip) clip->SetEventHandler("ChayNhac", call(&Popup_MoRuongThuong::ChayNhac));
  // Entry i is what follows the landing of item i: flight 0 leads to item 2, flight 1 to item 3,
  // flight 2 to the payout. The table needs one entry for each element of paths.
  void (Popup_MoRuongThuong::*landed[])() = {&Popup_MoRuongThuong::ChayItem2,
                                             &Popup_MoRuongThuong::ChayItem3,
                                             &Popup_MoRuongThuong::CongThuong};
  for (size_t i = 0; i < paths.size(); ++i) {
    if (paths[i]) paths[i]->AddOnFinished(call(landed[i]));
  }
}

void Popup_MoRuongThuong::SetRuong(int32_t id) {
  idHom = id;
  if (aniRuong) {
    aniRuong->object().set_local_position({});
    aniRuong->SetAnimation("Ruong xuat hien", false);
  }
  if (aniNhan) aniNhan->object().SetActive(false);
  SetActive(Content.get(), true);
  for (auto& item : goItems) SetActive(item.get(), false);
  SetActive(btnClaim.get(), false);
  waiting_ = false;
  granted_ = false;
  credited_ = false;
  dsLoaiThuong.clear();
  dsGiaTriThuong.clear();
}

void Popup_MoRuongThuong::ClickMoRuong() {
  // Once granted, the chest cannot be asked again until SetRuong. After a refusal or an unreadable
  // answer both flags are false, so another tap sends a new request.
  if (waiting_ || granted_) return;
  waiting_ = true;
  net::SendData::MoRuongThuong(idHom);
}

void Popup_MoRuongThuong::MoRuongResponse(const net::OperationResponse& r) {
  // The daily reward's answer comes here too: only a request of this chest is answered.
  if (!waiting_) return;
  waiting_ = false;
  constexpr std::string_view what = "chest (197)";
  using K = net::ThamSoMoHomQua;
  using net::KeyOf;
  const auto& p = r.parameters;
  const auto opened = profile::Doc<bool>(p, KeyOf(K::TrangThaiMo), what);
  if (!opened) return;
  if (!*opened) {
    detail::ToastText("Rương chưa được mở!", 1);
    return;
  }
  dsLoaiThuong = profile::DocIntegers(p, KeyOf(K::DSIDPhanThuong), what);
  dsGiaTriThuong = profile::DocIntegers(p, KeyOf(K::DSGiaTriPhanThuong), what);
  // Items on screen are limited by the three slots, rewards are not: 5 kinds and 4 amounts show 3
  // items, while 4 pairs are kept and paid.
  const size_t shown = std::min({dsLoaiThuong.size(), dsGiaTriThuong.size(), goItems.size()});
  if (dsLoaiThuong.size() != dsGiaTriThuong.size()) {
    platform::LogWarning(kChestTag, "chest rewards: kinds and amounts differ in length");
  }
  // Both lists are cut to the shorter length before granted_ is set, because CongTatCa indexes the
  // amounts by the number of kinds.
  dsLoaiThuong.resize(std::min(dsLoaiThuong.size(), dsGiaTriThuong.size()));
  dsGiaTriThuong.resize(dsLoaiThuong.size());
  granted_ = true;
  for (size_t i = 0; i < shown; ++i) {
    // The result of HienVatPham decides whether the item is active, and Bay later flies only
    // active items.
    SetActive(goItems[i].get(), reward_fx::HienVatPham(sprItems[i].get(), lblItemsName[i].get(),
                                                       dsLoaiThuong[i], dsGiaTriThuong[i]));
  }
  if (aniRuong) aniRuong->SetAnimation("Ruong mo", false);
  if (clip) clip->Play(kOpenClip);
  SetActive(btnClaim.get(), true);
  core::Tool::LogEvent(LopLuuTruChung::getInst().IDHomDangMo == 1 ? "MORUONG_1_2" : "MORUONG_2_2");
}

void Popup_MoRuongThuong::ChayNhac() {
  Sound([](auto& s) -> auto& { return s.NhacMoRuong; });
}

// Hides the item that has just landed and starts the next. If only item 0 has a reward, its
// landing calls ChayItem2, Bay(1) passes straight to ChayItem3, and Bay(2) to CongThuong. The
// chain must always reach that last step, since it pays and closes the popup.
void Popup_MoRuongThuong::Bay(size_t item) {
  if (item > 0 && goItems[item - 1]) goItems[item - 1]->SetActive(false);
  if (item >= goItems.size()) return;
  if (!goItems[item] || !goItems[item]->active_self() || !paths[item]) {
    // An item without a reward has no flight: the next one goes at once.
    if (item == 0) ChayItem2();
    if (item == 1) ChayItem3();
    if (item == 2) CongThuong();
    return;
  }
  paths[item]->ResetToBeginning();
  paths[item]->PlayForward();
  reward_fx::ScaleTo(*goItems[item], {0.3f, 0.3f, 0.3f}, 1.5);
}

void Popup_MoRuongThuong::ClickClaim() {
  // credited_ stays false until the last landing, so during the flights it is the hidden collect
  // button that keeps a second tap from restarting them.
  if (!granted_ || credited_) return;
  core::Tool::LogEvent(LopLuuTruChung::getInst().IDHomDangMo == 1 ? "MORUONG_1_3" : "MORUONG_2_3");
  SetActive(Content.get(), false);
  SetActive(btnClaim.get(), false);
  Sound([](auto& s) -> auto& { return s.NhacNhanThuong; });
  Bay(0);
}

// Runs when the first item lands, or at once if that item has no flight. The collect effect is
// switched on here and only restarted by the later landings.
void Popup_MoRuongThuong::ChayItem2() {
  Sound([](auto& s) -> auto& { return s.NhacNhanThuong; });
  if (aniNhan) {
    aniNhan->object().SetActive(true);
    aniNhan->Initialize(true);
  }
  Bay(1);
}

void Popup_MoRuongThuong::ChayItem3() {
  Sound([](auto& s) -> auto& { return s.NhacNhanThuong; });
  if (aniNhan) aniNhan->Initialize(true);
  Bay(2);
}

// Pays before closing. Close brings OnDisable, whose own CongTatCa then finds credited_ set and
// adds nothing.
void Popup_MoRuongThuong::CongThuong() {
  if (aniNhan) aniNhan->Initialize(true);
  SetActive(goItems[2].get(), false);
  CongTatCa();
  Close();
}

void Popup_MoRuongThuong::CongTatCa() {
  if (!granted_ || credited_) return;
  credited_ = true;
  // Goes through the whole stored list and not the three slots, so rewards that had no item on
  // screen are added too.
  for (size_t i = 0; i < dsLoaiThuong.size(); ++i) {
    profile::CongPhanThuong(dsLoaiThuong[i], dsGiaTriThuong[i]);
  }
}

void Popup_MoRuongThuong::Close() { object().SetActive(false); }

void Popup_MoRuongThuong::OnDisable() {
  // Closed before the flights ended: what the server granted is still added, once.
  CongTatCa();
}

}  // namespace lobby
