/*
 * Runs a prize wheel whose result is decided by the server: the reply names a slot, and the code
 * turns the wheel to it and shows the prize. A click may first ask a small addition, then a
 * request goes out, QuayVQMM starts the turn, ChayGiaiThuong times the prize, and KetThucLuotQuay
 * unlocks the controls, closes the screen or sends the next automatic spin. Spin count and money
 * live in the shared UserInfor. DangQuay and ChoPhepThoatNgay guard the turn, and disabling the
 * screen leads through Dong, which restores the session's game and the music and destroys the
 * object.
 */
#include "games/mini/game_vqmm.h"

#include <cmath>
#include <string>

#include "core/app_context.h"
#include "core/call_hook.h"
#include "core/session/loading_waits.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/mini/hieu_ung_vong_quay.h"
#include "games/mini/thanh_keo_vqmm.h"
#include "net/command_codes.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/dispatch/reply_util.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/text.h"
#include "platform/tween/tweens.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/sanh.h"
#include "table/social/chat_ban.h"

namespace games::mini {
namespace {

constexpr std::string_view kTag = "vqmm";
constexpr int32_t kTagSpin = static_cast<int32_t>(net::HanhDong::QuayVQMM);
constexpr int32_t kTagBuy = static_cast<int32_t>(net::HanhDong::MuaLuotChoiVQMM);
constexpr int32_t kTagEnter = static_cast<int32_t>(net::HanhDong::VaoMiniGame);
// The prize text rises 175 units between these two points, from y -295 to y -120.
constexpr platform::engine::Vec3 kChuGiaiThuongTu{-160, -295, 0};
constexpr platform::engine::Vec3 kChuGiaiThuongDen{-160, -120, 0};
constexpr platform::engine::Color kVang{1, 235.f / 255, 4.f / 255, 1};

// Keys of the wheel's replies.
enum class ThamSoQuayVQMM : uint8_t { TrangThai = 1, GiaiThuong = 2, IDVan = 3, ChoXemQuangCao = 4 };
// Key numbers have a meaning per reply only: 2 is the prize slot in a spin reply but the spins
// left in a purchase reply, so these enums must not be mixed.
enum class ThamSoMuaLuotVQMM : uint8_t { TrangThai = 1, SoLuotConLai = 2, SoGoldNC = 3 };
enum class ThamSoVaoMiniGame : uint8_t { SoLuotConLai = 4 };
enum class TrangThaiMuaLuotVQMM : int32_t { OK = 0, KhongDuGold = 1 };

constexpr uint8_t Key(auto key) { return static_cast<uint8_t>(key); }

void SetText(const platform::engine::Ref<platform::ui::Label>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

using core::Hien;

std::string SoLuotText() {
  return platform::ui::LocalizeFormat("luotVQMM",
                                      {std::to_string(core::UserInfor::getInst().SoLuotVQMM)});
}

}  // namespace

// --- Pure parts ---

float Game_VQMM::GocCuaO(int i) {
  // Slots lie 30 degrees apart, starting at 120, and the result is brought into the range above
  // -180 up to 180. Slot 0 gives 120 and slot 2 gives 180; slot 3 gives 210, which becomes -150;
  // slot 8 gives 360, which fmod turns into 0.
  float angle = std::fmod(120.0f + 30.0f * static_cast<float>(i), 360.0f);
  if (angle > 180) angle -= 360;
  if (angle <= -180) angle += 360;
  return angle;
}

// Full turns plus the slot's angle, less r degrees. For slot 0 and r = 5 the wheel ends at 115
// after its full turns. QuayVQMM forms the same sum from the stored angles, so the two must stay
// in step.
float Game_VQMM::GocQuay(int slot, int r) {
  return GocCuaO(slot) + 360.0f * kSoVongQuay - static_cast<float>(r);
}

int32_t Game_VQMM::SoLuotTrongChu(const std::string& text) {
  int32_t count = 0;
  if (!platform::services::ParseInt32(text, count)) {
    platform::LogWarning(kTag, "quick-buy count \"" + text + "\" is no integer; 0 spins");
    return 0;
  }
  return count;
}

// Gives 0 both for a slot outside the list and when no prize configuration has been loaded.
// HienPhanThuong shows such a slot with the kQuangCao text instead of an amount.
int64_t Game_VQMM::GiaiThuongCuaO(int slot) {
  const auto& config = core::LopLuuTruChung::getInst().clientConfig.VqmmConfig;
  if (!config || !config->DsGiaiThuong || slot < 0 ||
      static_cast<size_t>(slot) >= config->DsGiaiThuong->size()) {
    return 0;
  }
  return (*config->DsGiaiThuong)[static_cast<size_t>(slot)];
}

// --- Life cycle ---

void Game_VQMM::Awake() {
  for (int i = 0; i < kSoO; ++i) GocGiaiThuong[static_cast<size_t>(i)] = GocCuaO(i);
  HienPhanThuong();
  TatNhapNhay();
  DangQuay = false;
  DatTuDong(false);
  Hien(txtGiaiThuong, false);
  Hien(hieuUngTienBay, false);
}

void Game_VQMM::OnEnable() {
  // Set again on each opening so that the next disable runs Dong.
  closing_ = false;
  // Each opening asks the addition again before its first spin; an accepted spin switches it off
  // until the screen is next enabled.
  CanXacThuc = true;
  ChoPhepThoatNgay = true;
  const core::UserInfor& user = core::UserInfor::getInst();
  SetText(lblten, core::Tool_Format::Format_UserName(user.TenHienThi, 13));
  SetText(lblUID, "ID: " + std::to_string(user.Uid));
  ThietLapAvatar(user.LinkAnhDaiDien);
  SetText(lblSoGold, core::Tool_Format::Format_TienChu(user.SoTien));
  DaDangKyThoat = false;
  Hien(btnThoatNgay, true);
  Hien(btnDKThoat, false);
  // Matches the balance just written to the label, so the first money animation counts up or down
  // from what the player sees.
  TienHienThi = user.SoTien;
  Hien(xacThucPanel, false);
}

void Game_VQMM::OnDisable() {
  // Destroying the object can disable it once more; closing_ keeps that from running Dong a second
  // time.
  if (!closing_) Dong();
}

void Game_VQMM::OnDestroy() {
  // Every opening ends with one exit, however the screen went.
  if (!exit_sent_) {
    exit_sent_ = true;
    net::SendData::ThoatMiniGame(core::EnumGameId::GVQMM);
  }
}

void Game_VQMM::Dong() {
  closing_ = true;
  // Back to the lobby's game while the wheel is the current one. A table that took the player
  // while the wheel was open (a join over it) keeps its game, or it would take no message more.
  core::LopLuuTruChung& session = core::LopLuuTruChung::getInst();
  if (session.GameIDCurrent == core::EnumGameId::GVQMM) {
    session.GameIDCurrent = core::EnumGameId::Lobby;
  }
  // The prize routine, both fades and the avatar load are ended before the object goes, so none of
  // them continues on a closed screen.
  prize_.Stop();
  fade_out_.Stop();
  fade_in_.Stop();
  avatar_.Cancel();
  // A fade stopped half way would leave the music quiet for the lobby: its volume comes back
  // before it plays again.
  auto* sounds = core::Sounds_Manager::Instance();
  if (sounds && sounds->SoundBackground) sounds->SoundBackground->set_volume(1);
  if (!core::UserInfor::getInst().NhacNen) {
    core::CallHook(kTag, core::SessionHooks::Instance().stop_music, "stop_music");
  } else {
    table::ISanh* lobby = table::Sanh();
    table::BanChoi_TongQuan* hud = lobby ? lobby->banChoi_TongQuan() : nullptr;
    // Music starts only when no table is showing, so closing the wheel over a running table does
    // not start it there.
    if (!hud || !hud->object().active_in_hierarchy()) {
      core::CallHook(kTag, net::DispatchTargets::Current().start_music, "start_music");
    }
  }
  if (!object().destroyed()) world().Destroy(&object());
}

// --- Called from outside ---

void Game_VQMM::MoVQMM(const OperationResponse& r) {
  SetText(lblIDVan, "");
  core::UserInfor& user = core::UserInfor::getInst();
  // A reply without a count keeps the number already known.
  if (auto spins = net::detail::ReadNumberInt(r.parameters, Key(ThamSoVaoMiniGame::SoLuotConLai),
                                              kTagEnter)) {
    user.SoLuotVQMM = *spins;
  }
  CapNhatSoLuot();
  CapNhatNut();
  // The button stays usable at zero spins: ClickQuay then sends without the question, and the
  // server's state 1 reply brings the message that no spins are left.
  if (user.SoLuotVQMM < 1) EnableNut(true);
  // Activating the screen runs OnEnable, which fills in the name, avatar and balance.
  object().SetActive(true);
  core::LoadingWaits::Instance().EndAll("the wheel shows");
}

void Game_VQMM::QuayVQMM(const OperationResponse& r) {
  const auto& p = r.parameters;
  const auto state = net::detail::ReadNumberInt(p, Key(ThamSoQuayVQMM::TrangThai), kTagSpin);
  core::UserInfor& user = core::UserInfor::getInst();
  // The state is optional, and an empty one equals neither 0 nor 1, so a reply without a state
  // ends in the last branch.
  if (state == 0) {
    const auto slot = net::detail::ReadNumberInt(p, Key(ThamSoQuayVQMM::GiaiThuong), kTagSpin);
    if (!slot || *slot < 0 || *slot >= kSoO) {
      // A slot the wheel does not have: nothing to turn to; the wheel stays usable.
      net::detail::Skipped(kTagSpin, "prize slot outside 0..11");
      DungLuotQuay();
      CapNhatNut();
      CapNhatSoLuot();
      return;
    }
    CanXacThuc = false;
    EnableNut(false);
    const auto id = net::detail::ReadText(p, Key(ThamSoQuayVQMM::IDVan), kTagSpin);
    SetText(lblIDVan, "#" + id.value_or(""));
    // Counted down locally, as no remaining count is read from this reply. The label follows in
    // CapNhatSoLuot at the end.
    user.SoLuotVQMM -= 1;
    Hien(lblNut, false);
    SetText(lblNut, "QUAY");
    // From here until KetThucLuotQuay the screen cannot be closed at once, and DangQuay keeps the
    // automatic toggle from sending a second request during the turn.
    ChoPhepThoatNgay = false;
    DangQuay = true;
    if (spinWheel) {
      // Stops the wheel 0 to 9 degrees short, so it does not always rest on the same spot. That is
      // well under the 30 degrees between slots: slot 1 at 150 with 4 short ends at 146.
      const int short_by = world().random().RangeInclusive(0, 9);
      spinWheel->Quay(kThoiGianQuay, GocGiaiThuong[static_cast<size_t>(*slot)] +
                                         360.0f * kSoVongQuay - static_cast<float>(short_by),
                      spinWheel->AnimationCurveSlow);
    }
    // Remembers whether automatic play was on when this spin began; CheckAutoSauXemQC continues
    // only if it was.
    TuDongKhiQuay = TuDongBat();
    if (net::IPanel_Controller* lobby = net::DispatchTargets::Current().lobby) {
      if (net::IPanel_Menu* menu = lobby->panelMenu()) menu->CapNhatVqmm();
    }
    auto* sounds = core::Sounds_Manager::Instance();
    if (user.NhacNen) {
      // Both fades are stopped before a new one starts, since two running together would work
      // against each other on the same music.
      fade_in_.Stop();
      fade_out_.Stop();
      fade_out_ = StartRoutine(
          core::Sounds_Manager::FadeOut(1, sounds ? sounds->VQMM : core::Sounds_Manager::OptionalClip{}));
    } else if (sounds) {
      core::Sounds_Manager::Play(sounds->VQMM, 1, 1);
    }
    // Only one prize sequence may run; an older one would unlock the controls in the middle of
    // this turn.
    prize_.Stop();
    prize_ = StartRoutine(ChayGiaiThuong(*slot));
  } else if (state == 1) {
    core::Tool::ShowToast(platform::ui::Localize("HetLuotQuayVQMM"), 1);
    SetText(lblNut, platform::ui::Localize("hetluot"));
    EnableNut(true);
    DangQuay = false;
    // Automatic play ends here, or it would keep asking for spins that are refused.
    DatTuDong(false);
    TuDongKhiQuay = false;
    SetText(lblIDVan, "");
  } else {
    SetText(lblIDVan, "");
    // A state this client does not know: a spin that is not turning gives the button back, so
    // the reply never leaves the wheel unusable.
    if (!DangQuay) {
      net::detail::Skipped(kTagSpin, "unknown spin state");
      DungLuotQuay();
      CapNhatNut();
    }
  }
  CapNhatSoLuot();
}

void Game_VQMM::MuaLuotQuayVQMM(const OperationResponse& r) {
  core::LoadingWaits::Instance().EndAll("the purchase was answered");
  const auto& p = r.parameters;
  const auto state = net::detail::ReadNumberInt(p, Key(ThamSoMuaLuotVQMM::TrangThai), kTagBuy);
  core::UserInfor& user = core::UserInfor::getInst();
  if (state == static_cast<int32_t>(TrangThaiMuaLuotVQMM::OK)) {
    const auto spins = net::detail::ReadNumberInt(p, Key(ThamSoMuaLuotVQMM::SoLuotConLai), kTagBuy);
    const auto gold = net::detail::ReadNumberLong(p, Key(ThamSoMuaLuotVQMM::SoGoldNC), kTagBuy);
    // The spin count and the money are applied independently, so a reply carrying just one of them
    // still updates that one.
    if (spins) user.SoLuotVQMM = *spins;
    if (gold) user.ThietLapTien(*gold);
    CapNhatNut();
  } else if (state == static_cast<int32_t>(TrangThaiMuaLuotVQMM::KhongDuGold)) {
    core::Tool::ShowToast(platform::ui::Localize("Bankhongdugold"), 1);
  }
  CapNhatSoLuot();
}

void Game_VQMM::CapNhatLaiSoLuot() { CapNhatSoLuot(); }

void Game_VQMM::CapNhatLaiSoGold() { ChayTienHienThi(core::UserInfor::getInst().SoTien); }

void Game_VQMM::CheckAutoSauXemQC() {
  if (!TuDongKhiQuay) return;
  // Withdraws a pending exit; otherwise KetThucLuotQuay would close the screen after the next spin
  // instead of continuing.
  ClickHuyDKThoat();
  DangQuay = false;
  // The toggle's listener would send a spin of its own: it is switched on quietly, so the
  // continuation sends exactly one.
  if (togTuDong) togTuDong->Set(true, false);
  GuiQuayTuDong();
}

// --- The controls ---

void Game_VQMM::ClickQuay() {
  // The question is skipped when there is no spin to use, or when a spin has already been accepted
  // since the screen opened.
  if (core::UserInfor::getInst().SoLuotVQMM == 0 || !CanXacThuc) {
    GuiQuay();
    return;
  }
  DatCauHoi();
  Hien(lblThongBaoXacThuc, false);
  if (inPutXacThuc) inPutXacThuc->set_value("");
  Hien(xacThucPanel, true);
}

// Draws two numbers from 1 to 9, so the answer lies between 2 and 18. A wrong answer leads here
// again and gets a new pair.
void Game_VQMM::DatCauHoi() {
  auto& random = world().random();
  SoHang1 = random.RangeInclusive(1, 9);
  SoHang2 = random.RangeInclusive(1, 9);
  SetText(lblPhepToan, std::to_string(SoHang1) + " + " + std::to_string(SoHang2) + " =");
}

void Game_VQMM::TraLoiXacNhan() {
  int32_t answer = 0;
  // Text that is no integer counts as a wrong answer and not as 0; a missing input field does the
  // same.
  const bool number = inPutXacThuc && platform::services::ParseInt32(inPutXacThuc->value(), answer);
  if (number && static_cast<int64_t>(answer) == int64_t{SoHang1} + SoHang2) {
    GuiQuay();
    return;
  }
  Hien(lblThongBaoXacThuc, true);
  DatCauHoi();
}

void Game_VQMM::CloseXacNhan() { Hien(xacThucPanel, false); }

void Game_VQMM::ClickMoTuDong() {
  if (togTuDong) togTuDong->Set(true, false);
  // During a turn only the toggle changes; KetThucLuotQuay reads it afterwards and sends the next
  // spin.
  if (!DangQuay) GuiQuayTuDong();
}

void Game_VQMM::ClickTatTuDong() {
  if (togTuDong) togTuDong->Set(false, false);
}

void Game_VQMM::ClickTuDong() {
  // Nothing is sent during a turn or while an exit is pending, and switching the toggle off sends
  // nothing either.
  if (TuDongBat() && !DangQuay && !DaDangKyThoat) GuiQuayTuDong();
}

void Game_VQMM::ClickTat() {
  // When leaving is allowed, deactivating the object triggers OnDisable and with it the whole
  // closing. During a turn the exit is only noted and the button swapped; KetThucLuotQuay then
  // calls this method again with ChoPhepThoatNgay set.
  if (ChoPhepThoatNgay) {
    prize_.Stop();
    object().SetActive(false);
    return;
  }
  Hien(btnThoatNgay, false);
  Hien(btnDKThoat, true);
  DaDangKyThoat = true;
  if (table::ISanh* lobby = table::Sanh()) {
    lobby->HienThongBaoXoXuong("Đăng  ký thoát thành công!");
  } else {
    platform::LogWarning(kTag, "no lobby for the exit notice");
  }
}

void Game_VQMM::ClickHuyDKThoat() {
  Hien(btnThoatNgay, true);
  Hien(btnDKThoat, false);
  DaDangKyThoat = false;
}

void Game_VQMM::ClickMua1Luot() {
  SoLuotMuaChon = 1;
  XacNhanMuaLuot();
}

void Game_VQMM::MuaGoi(int pack) {
  // pack has to be a valid index of the label array, as it is not checked here. The count is taken
  // from the label's own text, so that text must be a plain integer; a missing label or other text
  // gives 0.
  const auto& label = lblSoLuotMuaNhanhSo[static_cast<size_t>(pack)];
  SoLuotMuaChon = SoLuotTrongChu(label ? label->text() : std::string());
  XacNhanMuaLuot();
}

void Game_VQMM::XacNhanMuaLuot() {
  core::Tool::ShowToast(platform::ui::Localize("HetLuotQuayVQMM"), 1.5f);
}

void Game_VQMM::ClickNap() {
  if (table::ISanh* lobby = table::Sanh()) lobby->HienAnCuaHang(true);
}

void Game_VQMM::ClickAva() {
  if (table::ISanh* lobby = table::Sanh()) {
    lobby->MoThongTinCaNhan();
  } else {
    platform::LogWarning(kTag, "no lobby to show the profile");
  }
}

void Game_VQMM::ClickThietLap() {
  if (table::ISanh* lobby = table::Sanh()) lobby->HienAnBangThietLap(true);
}

// --- Internal ---

void Game_VQMM::HienPhanThuong() {
  for (int i = 0; i < kSoO; ++i) {
    const int64_t prize = GiaiThuongCuaO(i);
    SetText(lblGiaiThuong[static_cast<size_t>(i)],
            prize > 0 ? core::Tool_Format::Format_TienChu(prize) : std::string(kQuangCao));
  }
}

void Game_VQMM::TatNhapNhay() {
  for (const auto& light : SprNhapNhay) Hien(light, false);
}

// The calls in this class pass false, for which ClickTuDong does nothing. Switching on is done
// with Set(true, false), which does not wake the listener.
void Game_VQMM::DatTuDong(bool on) {
  if (togTuDong) togTuDong->set_value(on);
}

bool Game_VQMM::TuDongBat() const { return togTuDong && togTuDong->value(); }

void Game_VQMM::ThietLapAvatar(const std::string& link) {
  if (!Avatar) return;
  Avatar->object().SetActive(true);
  // The picture may arrive after the screen is gone. The reference then tests false, where a
  // captured plain pointer would dangle.
  platform::engine::Ref<Game_VQMM> self(this);
  avatar_.Show(link, [self](const std::optional<core::AvatarPicture>& picture) {
    if (self) self->OnTaiAnhXong(picture);
  });
}

void Game_VQMM::OnTaiAnhXong(const std::optional<core::AvatarPicture>& picture) {
  if (!Avatar) return;
  table::HienAvatar(*Avatar, core::PhanLoaiAvatar(core::UserInfor::getInst().LinkAnhDaiDien),
                    picture);
}

void Game_VQMM::GuiQuay() {
  Hien(xacThucPanel, false);
  // The button stays off until a reply turns it on again, so a second click cannot send another
  // request meanwhile.
  EnableNut(false);
  TatNhapNhay();
  net::SendData::QuayVQMM();
}

void Game_VQMM::GuiQuayTuDong() {
  EnableNut(false);
  TatNhapNhay();
  net::SendData::QuayVQMM();
}

// Times the prize apart from the wheel itself: the first wait is the same kThoiGianQuay handed to
// the wheel, so both must use one value or the light and sound would miss the stop. After the
// second wait the text rises, the music returns and the balance runs. KetThucLuotQuay comes last,
// because it may close the screen or send the next spin.
platform::engine::Routine Game_VQMM::ChayGiaiThuong(int slot) {
  co_await platform::engine::Wait(kThoiGianQuay);
  Hien(SprNhapNhay[static_cast<size_t>(slot)], true);
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->NhacNhanThuong);
  }
  SetText(txtGiaiThuong,
          core::Tool_Format::ChuyenMauChu(
              "+" + core::Tool_Format::Format_TienChu(GiaiThuongCuaO(slot)),
              core::MauChu::Vang));
  if (hieuUngTienBay) {
    hieuUngTienBay->object().SetActive(true);
    hieuUngTienBay->Initialize(true);
  }
  co_await platform::engine::Wait(kThoiGianHienThuong);
  HienChuGiaiThuong();
  if (core::UserInfor::getInst().NhacNen) {
    fade_out_.Stop();
    fade_in_.Stop();
    fade_in_ = StartRoutine(core::Sounds_Manager::FadeIn(1));
  }
  TatNhapNhay();
  Hien(hieuUngTienBay, false);
  ChayTienHienThi(core::UserInfor::getInst().SoTien);
  CapNhatSoLuot();
  CapNhatNut();
  KetThucLuotQuay();
}

void Game_VQMM::HienChuGiaiThuong() {
  if (!txtGiaiThuong) return;
  Object& text = txtGiaiThuong->object();
  text.SetActive(true);
  txtGiaiThuong->set_color(kVang);
  platform::engine::Ref<Object> moving(text);
  // The callback holds its own reference to the text object, which may be destroyed before the 1.5
  // second move ends.
  core::Tool_Effect::Move_Ob(text, kChuGiaiThuongTu, kChuGiaiThuongDen, 1.5f, [moving] {
    if (moving) moving->SetActive(false);
  });
}

void Game_VQMM::ChayTienHienThi(int64_t target) {
  auto& tweens = platform::tween::Tweens::Of(world());
  // The running animation is stopped first, or two would write TienHienThi in turn. The new one
  // starts from the amount on screen: interrupted at 1500 on the way from 1000 to 2000, it goes on
  // from 1500.
  tweens.Kill(platform::tween::TweenId{money_tween_});
  platform::engine::Ref<Game_VQMM> self(this);
  money_tween_ = tweens
                     .Value(object(), TienHienThi, target, 1,
                            [self](int64_t value) {
                              if (!self) return;
                              self->TienHienThi = value;
                              self->CapNhatNhanTien();
                            })
                     .value;
}

void Game_VQMM::CapNhatNhanTien() {
  SetText(lblSoGold, TienHienThi == 0 ? std::string("0")
                                      : core::Tool_Format::Format_TienChu(TienHienThi));
}

void Game_VQMM::KetThucLuotQuay() {
  Hien(lblNut, true);
  EnableNut(true);
  // Both flags are set before the exit check, since ClickTat closes only when ChoPhepThoatNgay is
  // true. A pending exit wins over automatic play, so no further spin is sent from a closing
  // screen.
  DangQuay = false;
  ChoPhepThoatNgay = true;
  if (DaDangKyThoat) {
    ClickTat();
    return;
  }
  if (TuDongBat()) GuiQuayTuDong();
}

void Game_VQMM::CapNhatSoLuot() { SetText(lblsoluotcon, SoLuotText()); }

void Game_VQMM::CapNhatNut() {
  SetText(lblNut, core::UserInfor::getInst().SoLuotVQMM < 1 ? platform::ui::Localize("hetluot")
                                                            : std::string("QUAY"));
}

// Gives the wheel back after a reply that started no turn. Automatic play is dropped as well, so
// the failed request is not repeated. The button's text is left to CapNhatNut, which the callers
// run next.
void Game_VQMM::DungLuotQuay() {
  EnableNut(true);
  Hien(lblNut, true);
  DangQuay = false;
  DatTuDong(false);
  TuDongKhiQuay = false;
  SetText(lblIDVan, "");
}

void Game_VQMM::EnableNut(bool on) {
  if (btnMua) btnMua->set_is_enabled(on);
}

}  // namespace games::mini
