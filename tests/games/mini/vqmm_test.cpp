// The lucky wheel in the lobby scene, fed through the game-server dispatcher as the server would,
// on the stepped clock with a scripted random source: what it shows and sends from opening to
// closing, the turn's landing, the question, auto-spin, the exit while it turns, the lever, the
// music, and replies that do not add up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/session/loading_waits.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "games/mini/game_vqmm.h"
#include "games/mini/hieu_ung_vong_quay.h"
#include "games/mini/thanh_keo_vqmm.h"
#include "lobby/lobby_fixture.h"
#include "lobby/notices/popup_tb_xo_xuong.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_global_controller.h"
#include "net/command_codes.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace games::mini {
namespace {

using lobby::testing::LobbyTest;
using net::HanhDong;
using platform::messaging::ParameterTable;
using platform::ui::Localize;

constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }
constexpr int32_t kSpin = Cmd(HanhDong::QuayVQMM);
constexpr int32_t kExit = Cmd(HanhDong::ThoatMiniGame);
// Path of the wheel in the scene, used to aim drags at the lever. It has to match the name under
// which the opening reply creates the wheel.
const std::string kWheel = "Scene_Main/Camera/VQMM_Game";

// The configured prizes: slot 4 and 9 are advertisement slots.
const std::vector<int64_t> kPrizes = {1000, 2000, 5000, 10000, 0,   20000,
                                      50000, 3000, 100000, 0,  500, 8000};

// Puts a logged-in player with 100,000 gold into the lobby scene. Tests open the wheel with Open,
// feed replies with Spun and Refused, and move time with the stepped clock.
class VqmmTest : public LobbyTest {
 protected:
  VqmmTest() {
    net::InstallDispatchers();
    // Templates must be registered before anything instantiates them: the sound manager at the end
    // of this constructor and the wheel when its entry reply arrives.
    RegisterVQMMTemplates(tw->resources());
    core::RegisterSoundsManagerTemplate(tw->resources());
    Game();
    Game().KetNoiGameServer();
    Pump();
    // The user, the prizes and the login flag are set before the scene loads, so its components
    // find a complete session when they start.
    auto& user = core::UserInfor::getInst();
    user.Uid = 1001;
    user.TenHienThi = "Khách 1001";
    user.SoTien = 100000;
    // Music is off by default so that no fade runs alongside the other tests; the fade test turns
    // it on for itself.
    user.NhacNen = false;
    SetPrizes(kPrizes);
    core::LopLuuTruChung::getInst().Logged = true;
    LoadScene("Scene_Main");
    tw->Instantiate("Sounds_Manager");
    tw.StepFrames(1);
  }
  static void SetPrizes(std::vector<int64_t> prizes) {
    // Starts from a fresh configuration, so a shorter prize list replaces the old one entirely
    // instead of leaving its tail behind.
    core::VQMMConfig config;
    config.DsGiaiThuong = std::move(prizes);
    core::LopLuuTruChung::getInst().clientConfig.VqmmConfig = config;
  }
  // The reply that enters the wheel with `spins` (none: the key left out).
  Game_VQMM* Open(std::optional<int32_t> spins = 3) {
    ParameterTable p;
    // 10 is the wheel's id among the mini games; the exit request sends the same number back in
    // key 1.
    p.Set(1, uint8_t{10});
    if (spins) p.Set(4, *spins);
    Receive(HanhDong::VaoMiniGame, std::move(p));
    return Wheel();
  }
  Game_VQMM* Wheel() { return Popup<Game_VQMM>("VQMM_Game"); }
  // Plays an accepted spin: state 0, the winning slot and the id of the turn. It needs no request
  // beforehand, so tests can feed turns directly.
  void Spun(int32_t slot, int64_t id = 77) {
    ParameterTable p;
    p.Set(1, uint8_t{0});
    p.Set(2, slot);
    p.Set(3, id);
    Receive(HanhDong::QuayVQMM, std::move(p));
  }
  // State 1 alone, without slot or id, is how the server says no spin is left.
  void Refused() {
    ParameterTable p;
    p.Set(1, uint8_t{1});
    Receive(HanhDong::QuayVQMM, std::move(p));
  }
  // Answers the question the panel shows.
  static void Answer(Game_VQMM& w, const std::string& text) {
    w.inPutXacThuc->set_value(text);
    w.TraLoiXacNhan();
  }
  // Works the answer out from the operands the wheel holds, so tests need not script the random
  // source just to get past the question.
  static std::string Sum(const Game_VQMM& w) { return std::to_string(w.SoHang1 + w.SoHang2); }
  // Takes any component reference. A null one counts as not shown, and so does an active object
  // under a hidden parent.
  static bool Shown(const auto& ref) { return ref && ref->object().active_in_hierarchy(); }
  static bool ShownObject(const platform::engine::Ref<platform::engine::Object>& ref) {
    return ref && ref->active_in_hierarchy();
  }
  // The angle is used as stored, without reduction to one turn, because the tests compare it with
  // targets of about 3600 degrees.
  static float Rotation(const Game_VQMM& w) { return w.spinWheel->object().local_euler_angles().z; }
  platform::audio::AudioSource* Music() {
    auto* sounds = core::Sounds_Manager::Instance();
    return sounds ? sounds->SoundBackground.get() : nullptr;
  }
};

// --- Oracles ---

TEST(VqmmAngles, EachSlotIsAt120Plus30IBroughtIntoTheHalfOpenCircle) {
  for (int i = 0; i < Game_VQMM::kSoO; ++i) {
    // Works each angle out independently of the code under test. Slot 3 gives 210, which becomes
    // -150; slot 8 gives 360, which becomes 0; slot 11 gives 450, which becomes 90.
    float expected = 120.0f + 30.0f * static_cast<float>(i);
    while (expected > 180) expected -= 360;
    while (expected <= -180) expected += 360;
    EXPECT_FLOAT_EQ(Game_VQMM::GocCuaO(i), expected) << "slot " << i;
    // The lower bound is strict and the upper is not, so each direction has a single value: 180 is
    // allowed and -180 is not.
    EXPECT_GT(Game_VQMM::GocCuaO(i), -180.0f);
    EXPECT_LE(Game_VQMM::GocCuaO(i), 180.0f);
  }
  EXPECT_FLOAT_EQ(Game_VQMM::GocCuaO(2), 180.0f);  // the edge of the range belongs to it
  EXPECT_FLOAT_EQ(Game_VQMM::GocCuaO(8), 0.0f);
}

TEST(VqmmAngles, TheSlowCurveRunsFromZeroToOne) {
  EXPECT_FLOAT_EQ(HieuUngVongQuay::EaseOutQuad(0), 0);
  EXPECT_FLOAT_EQ(HieuUngVongQuay::EaseOutQuad(1), 1);
  float last = 0;
  for (int k = 1; k <= 100; ++k) {
    const float v = HieuUngVongQuay::EaseOutQuad(static_cast<float>(k) / 100);
    // The curve may never step back, or the wheel would visibly turn the wrong way. Because last
    // starts at 0, no value can be negative either.
    EXPECT_GE(v, last);
    last = v;
  }
}

TEST(VqmmQuickBuy, ACountThatIsNoIntegerIsZero) {
  struct Case {
    std::string text;
    // The whole text must be a number that fits 32 bits. "5 lượt" is refused for its tail instead
    // of being read as 5, and 99999999999 is too large.
    int32_t count;
  } cases[] = {{"5", 5}, {"10", 10}, {"50", 50}, {"", 0}, {"năm", 0}, {"5 lượt", 0},
               {"99999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(Game_VQMM::SoLuotTrongChu(c.text), c.count) << c.text;
}

// For every slot and every shortfall the random source gives, the reply turns the wheel to ten
// turns plus the slot's angle minus the shortfall, and the stepped turn ends within a degree.
TEST_F(VqmmTest, EverySlotAndShortfallLandsWithinADegreeOfItsTarget) {
  // The loop below takes 12 slots times 10 shortfalls, 120 spins, plus one more after it, so 200
  // keeps the count from running out.
  Game_VQMM* w = Open(200);
  ASSERT_NE(w, nullptr);
  for (int slot = 0; slot < Game_VQMM::kSoO; ++slot) {
    for (int r = 0; r <= 9; ++r) {
      // Fixes the one draw the turn makes, its shortfall of 0 to 9 degrees. It has to be scripted
      // before the reply, which is what starts the turn.
      tw->random().ScriptInts({r});
      Spun(slot);
      tw.Step(Game_VQMM::kThoiGianQuay);
      const float target = Game_VQMM::GocQuay(slot, r);
      // For slot 0 and a shortfall of 9 the target is 120 + 3600 - 9 = 3711 degrees.
      EXPECT_FLOAT_EQ(target, w->GocGiaiThuong[static_cast<size_t>(slot)] + 3600.0f - r);
      // The turn may stop up to a degree short, because the clock moves in frames, but must not
      // run past its target beyond float error.
      EXPECT_LE(Rotation(*w), target + 1e-3f) << "slot " << slot << " r " << r;
      EXPECT_GE(Rotation(*w), target - 1.0f) << "slot " << slot << " r " << r;
    }
  }
  // Slot 8 (angle 0) ends between 3591 and 3600 degrees, whatever the draw.
  Spun(8);
  tw.Step(Game_VQMM::kThoiGianQuay);
  // The largest shortfall, 9, leaves 3591 degrees; one more degree allows for the stepped end of
  // the turn.
  EXPECT_GE(Rotation(*w), 3590.0f);
  EXPECT_LE(Rotation(*w), 3600.0f);
}

// --- Opening ---

TEST_F(VqmmTest, OpeningShowsThePlayerTheSpinsAndTheButtonAndEndsTheWait) {
  // Puts up the wait that tapping the wheel in the lobby would leave, so there is something for
  // the entry reply to end.
  core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame, Cmd(HanhDong::VaoMiniGame));
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(core::LoadingWaits::Instance().waiting());
  EXPECT_EQ(w->lblten->text(), "Khách 1001");
  EXPECT_EQ(w->lblUID->text(), "ID: 1001");
  EXPECT_EQ(w->lblSoGold->text(), core::Tool_Format::Format_TienChu(100000));
  EXPECT_EQ(w->lblsoluotcon->text(), platform::ui::LocalizeFormat("luotVQMM", {"3"}));
  EXPECT_EQ(w->lblNut->text(), "QUAY");
  EXPECT_TRUE(w->btnMua->is_enabled());
  EXPECT_EQ(core::LopLuuTruChung::getInst().GameIDCurrent, core::EnumGameId::GVQMM);
  // The slots: their prizes, the advertisement slots "QUẢNG CÁO".
  EXPECT_EQ(w->lblGiaiThuong[3]->text(), core::Tool_Format::Format_TienChu(10000));
  EXPECT_EQ(w->lblGiaiThuong[4]->text(), "QUẢNG CÁO");
  EXPECT_EQ(w->lblGiaiThuong[9]->text(), "QUẢNG CÁO");
  // The lights mark a winning slot, so none may be on before the first spin.
  for (const auto& light : w->SprNhapNhay) EXPECT_FALSE(Shown(light));
}

TEST_F(VqmmTest, ZeroSpinsCaptionTheButtonAndItSendsAtOnceWithoutAQuestion) {
  Game_VQMM* w = Open(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->lblNut->text(), Localize("hetluot"));
  EXPECT_TRUE(w->btnMua->is_enabled());
  // Without spins the question is skipped and the request goes out anyway: the server, not the
  // local count, decides whether a spin is left.
  w->ClickQuay();
  EXPECT_FALSE(ShownObject(w->xacThucPanel));
  EXPECT_EQ(CountSent(kSpin), 1);
  // The button is off while the request is out and comes back with the reply, whether it accepts
  // or refuses.
  EXPECT_FALSE(w->btnMua->is_enabled());
  Refused();
  EXPECT_EQ(toasts->shown.back(), Localize("HetLuotQuayVQMM"));
  EXPECT_TRUE(w->btnMua->is_enabled());
  EXPECT_EQ(w->lblNut->text(), Localize("hetluot"));
}

TEST_F(VqmmTest, AReplyWithoutTheSpinCountStillShowsTheWheelAndEndsTheWait) {
  // The count the client already holds. With the key left out the wheel falls back on it and shows
  // 2, not 0.
  core::UserInfor::getInst().SoLuotVQMM = 2;
  core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame, Cmd(HanhDong::VaoMiniGame));
  Game_VQMM* w = Open(std::nullopt);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(core::LoadingWaits::Instance().waiting());
  EXPECT_EQ(w->lblsoluotcon->text(), platform::ui::LocalizeFormat("luotVQMM", {"2"}));
}

// --- The question ---

TEST_F(VqmmTest, WrongAnswersAskAgainAndSendNothingTheRightOneSendsOneSpin) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  // Each question takes two draws: 4 + 5, then 2 + 3, 6 + 1 and 9 + 9 after the three wrong
  // answers. The last pair is spare.
  tw->random().ScriptInts({4, 5, 2, 3, 6, 1, 9, 9, 1, 1});
  w->ClickQuay();
  ASSERT_TRUE(ShownObject(w->xacThucPanel));
  EXPECT_EQ(w->lblPhepToan->text(), "4 + 5 =");
  EXPECT_FALSE(Shown(w->lblThongBaoXacThuc));
  // Wrong, not a number, beyond 32 bits: the notice and a new question each time.
  for (const std::string wrong : {"8", "chín", "4294967305"}) {
    const std::string before = w->lblPhepToan->text();
    Answer(*w, wrong);
    EXPECT_TRUE(Shown(w->lblThongBaoXacThuc)) << wrong;
    // Safe to demand because the scripted pairs differ; with free draws the same question could
    // come up twice.
    EXPECT_NE(w->lblPhepToan->text(), before) << wrong;
    EXPECT_TRUE(ShownObject(w->xacThucPanel));
  }
  EXPECT_EQ(w->lblPhepToan->text(), "9 + 9 =");
  EXPECT_EQ(CountSent(kSpin), 0);
  Answer(*w, Sum(*w));
  EXPECT_FALSE(ShownObject(w->xacThucPanel));
  EXPECT_EQ(CountSent(kSpin), 1);
}

TEST_F(VqmmTest, OnlyTheFirstManualSpinOfAnOpeningAsksAndReopeningAsksAgain) {
  Game_VQMM* w = Open(5);
  ASSERT_NE(w, nullptr);
  w->ClickQuay();
  ASSERT_TRUE(ShownObject(w->xacThucPanel));
  Answer(*w, Sum(*w));
  Spun(1);
  // Ten seconds cover the six-second turn and the prize display of about three and a half, after
  // which the button accepts another tap.
  tw.Step(10);
  // The second manual spin asks nothing.
  w->ClickQuay();
  EXPECT_FALSE(ShownObject(w->xacThucPanel));
  EXPECT_EQ(CountSent(kSpin), 2);
  Spun(2);
  tw.Step(10);
  w->ClickTat();
  tw.StepFrames(2);
  ASSERT_EQ(Wheel(), nullptr);
  // The old pointer refers to a closed wheel, so it is replaced before further use. The new wheel
  // starts with its question due again.
  w = Open(5);
  ASSERT_NE(w, nullptr);
  w->ClickQuay();
  EXPECT_TRUE(ShownObject(w->xacThucPanel));
  EXPECT_EQ(CountSent(kSpin), 2);
}

TEST_F(VqmmTest, AutoSpinAndTheLeverNeverAsk) {
  Game_VQMM* w = Open(5);
  ASSERT_NE(w, nullptr);
  // Setting the toggle with its notification is what sends the spin; Set(false, false), used in
  // other tests, changes it silently.
  w->togTuDong->set_value(true);
  EXPECT_FALSE(ShownObject(w->xacThucPanel));
  EXPECT_EQ(CountSent(kSpin), 1);
  w->togTuDong->set_value(false);
  // Answers the auto-spin's request. Until then the wheel is waiting for a reply, and the lever
  // pull could not count as a spin of its own.
  Refused();
  const auto result = input().Drag(kWheel + "/ThanhKeo", {120, 0});
  (void)result;
  EXPECT_FALSE(ShownObject(w->xacThucPanel));
  EXPECT_EQ(CountSent(kSpin), 2);
}

// --- A spin and its prize ---

TEST_F(VqmmTest, AnAcceptedSpinTurnsSixSecondsThenLightsTheSlotShowsThePrizeAndCountsTheGold) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  w->ClickQuay();
  Answer(*w, Sum(*w));
  Spun(3, 90001);
  EXPECT_EQ(w->lblIDVan->text(), "#90001");
  // The reply to a spin carries no count, so the client takes one off itself: 3 becomes 2 as soon
  // as the spin is accepted.
  EXPECT_EQ(core::UserInfor::getInst().SoLuotVQMM, 2);
  EXPECT_EQ(w->lblsoluotcon->text(), platform::ui::LocalizeFormat("luotVQMM", {"2"}));
  EXPECT_FALSE(Shown(w->lblNut));
  EXPECT_FALSE(w->btnMua->is_enabled());
  EXPECT_TRUE(w->DangQuay);
  EXPECT_FALSE(w->ChoPhepThoatNgay);
  // The server's new gold arrives while the wheel turns.
  ParameterTable gold;
  gold.Set(1, int64_t{110000});
  Receive(HanhDong::ThayDoiGold, std::move(gold));
  // Checks at 5.8 s and 6.1 s bracket the six-second turn: the slot must not light before the
  // wheel has stopped.
  tw.Step(5.8);
  EXPECT_FALSE(Shown(w->SprNhapNhay[3]));
  tw.Step(0.3);
  EXPECT_TRUE(Shown(w->SprNhapNhay[3]));
  EXPECT_TRUE(Shown(w->hieuUngTienBay));
  // The text is already filled while its label is still hidden. It appears once the flying coins
  // are done.
  EXPECT_EQ(w->txtGiaiThuong->text(),
            core::Tool_Format::ChuyenMauChu("+" + core::Tool_Format::Format_TienChu(10000),
                                            core::MauChu::Vang));
  EXPECT_FALSE(Shown(w->txtGiaiThuong));
  // The server's 110,000 arrived during the turn but is held back, since showing it now would give
  // the prize away before it is presented.
  EXPECT_EQ(w->lblSoGold->text(), core::Tool_Format::Format_TienChu(100000));
  tw.Step(3.5);
  EXPECT_TRUE(Shown(w->txtGiaiThuong));
  EXPECT_FALSE(Shown(w->SprNhapNhay[3]));
  EXPECT_FALSE(Shown(w->hieuUngTienBay));
  EXPECT_TRUE(w->btnMua->is_enabled());
  EXPECT_TRUE(Shown(w->lblNut));
  EXPECT_EQ(w->lblNut->text(), "QUAY");
  EXPECT_TRUE(w->ChoPhepThoatNgay);
  // At 11.2 s after the reply the gold has counted up from 100,000 to 110,000 and the prize text
  // is gone.
  tw.Step(1.6);
  EXPECT_EQ(w->TienHienThi, 110000);
  EXPECT_EQ(w->lblSoGold->text(), core::Tool_Format::Format_TienChu(110000));
  EXPECT_FALSE(Shown(w->txtGiaiThuong));
}

TEST_F(VqmmTest, AdvertisementSlotsAndSlotsTheConfigurationLacksReadQuangCaoAndPayPlusZero) {
  SetPrizes({1000, 2000, 5000});  // fewer than twelve
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->lblGiaiThuong[2]->text(), core::Tool_Format::Format_TienChu(5000));
  // Slots 3 to 11 lie past the end of the three configured prizes. They are read as advertisement
  // slots, so a short list is never indexed out of range.
  for (int i = 3; i < Game_VQMM::kSoO; ++i) {
    EXPECT_EQ(w->lblGiaiThuong[static_cast<size_t>(i)]->text(), "QUẢNG CÁO") << i;
  }
  w->ClickQuay();
  Answer(*w, Sum(*w));
  // Slot 7 has no configured prize, so landing on it pays "+0" and takes the same path as an
  // advertisement slot.
  Spun(7);
  tw.Step(6.1);
  EXPECT_EQ(w->txtGiaiThuong->text(),
            core::Tool_Format::ChuyenMauChu("+0", core::MauChu::Vang));
  // The plain prize sequence runs to its end: no box, the wheel usable again.
  tw.Step(3.5);
  EXPECT_TRUE(box->shown.empty());
  EXPECT_TRUE(w->btnMua->is_enabled());
}

// A reply 70 that cannot be shown ends the spin at once as a refused one does: nothing turns,
// the button works, auto-spin is off, the spins stay.
TEST_F(VqmmTest, RepliesThatDoNotAddUpLeaveTheWheelUsable) {
  struct Case {
    std::string what;
    ParameterTable reply;
  };
  // An empty optional leaves the key out altogether, which separates a missing value from one of
  // the wrong type.
  auto reply = [](std::optional<uint8_t> state, std::optional<platform::messaging::Value> slot) {
    ParameterTable p;
    if (state) p.Set(1, *state);
    if (slot) p.Set(2, *slot);
    return p;
  };
  const Case cases[] = {
      {"slot 12", reply(0, platform::messaging::Value(int32_t{12}))},
      {"slot -1", reply(0, platform::messaging::Value(int32_t{-1}))},
      {"no slot", reply(0, std::nullopt)},
      {"slot as text", reply(0, platform::messaging::Value(std::string("ba")))},
      {"no state", reply(std::nullopt, platform::messaging::Value(int32_t{3}))},
      {"unknown state", reply(7, platform::messaging::Value(int32_t{3}))},
  };
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    w->togTuDong->set_value(true);  // sends a spin; the button goes off
    ASSERT_FALSE(w->btnMua->is_enabled()) << c.what;
    Receive(HanhDong::QuayVQMM, c.reply);
    EXPECT_TRUE(w->btnMua->is_enabled()) << c.what;
    // Auto-spin has to go off, or a server repeating the same bad reply would be asked again and
    // again.
    EXPECT_FALSE(w->togTuDong->value()) << c.what;
    EXPECT_FALSE(w->DangQuay) << c.what;
    EXPECT_FALSE(w->dang_chay_giai_thuong()) << c.what;
    // The count drops only for a turn that is really shown, so it stays 3 through all the cases.
    EXPECT_EQ(core::UserInfor::getInst().SoLuotVQMM, 3) << c.what;
    EXPECT_TRUE(Shown(w->lblNut)) << c.what;
  }
  // Time enough for a whole turn and its prize, so a repeat left scheduled by one of the cases
  // would show up in the count.
  tw.Step(10);
  EXPECT_EQ(CountSent(kSpin), static_cast<int>(std::size(cases)));
}

TEST_F(VqmmTest, PurchaseRepliesSetTheCountsOrSayTheGoldIsShortAndEndTheWait) {
  Game_VQMM* w = Open(0);
  ASSERT_NE(w, nullptr);
  core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame,
                                            Cmd(HanhDong::MuaLuotChoiVQMM));
  ParameterTable ok;
  ok.Set(1, uint8_t{0});
  // Keys 2 and 3 hold the new number of spins and the new gold. The gold is set to 75,000, not
  // added to the 100,000 the player had.
  ok.Set(2, int32_t{5});
  ok.Set(3, int64_t{75000});
  Receive(HanhDong::MuaLuotChoiVQMM, std::move(ok));
  EXPECT_FALSE(core::LoadingWaits::Instance().waiting());
  EXPECT_EQ(core::UserInfor::getInst().SoLuotVQMM, 5);
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 75000);
  EXPECT_EQ(w->lblNut->text(), "QUAY");
  EXPECT_EQ(w->lblsoluotcon->text(), platform::ui::LocalizeFormat("luotVQMM", {"5"}));
  ParameterTable short_gold;
  short_gold.Set(1, uint8_t{1});
  Receive(HanhDong::MuaLuotChoiVQMM, std::move(short_gold));
  EXPECT_EQ(toasts->shown.back(), Localize("Bankhongdugold"));
  EXPECT_EQ(core::UserInfor::getInst().SoLuotVQMM, 5);
  // Missing and mistyped keys change nothing.
  ParameterTable bad;
  bad.Set(1, uint8_t{0});
  // The state says success, but the count is text and the gold is missing. Neither value may be
  // overwritten, least of all with 0.
  bad.Set(2, std::string("năm"));
  Receive(HanhDong::MuaLuotChoiVQMM, std::move(bad));
  Receive(HanhDong::MuaLuotChoiVQMM, {});
  EXPECT_EQ(core::UserInfor::getInst().SoLuotVQMM, 5);
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 75000);
}

TEST_F(VqmmTest, QuickBuyRemembersTheCountShowsTheNoticeAndSendsNothing) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  const size_t before = Sent().size();
  w->ClickMuaSoLuot2();
  // The number comes from the button's own label, so the text on the label and the count
  // remembered have to agree.
  EXPECT_EQ(w->SoLuotMuaChon, 10);
  EXPECT_EQ(toasts->shown.back(), Localize("HetLuotQuayVQMM"));
  // Index 2 is the label behind the third button. Text that is no number gives a count of 0.
  w->lblSoLuotMuaNhanhSo[2]->set_text("nhiều");
  w->ClickMuaSoLuot3();
  EXPECT_EQ(w->SoLuotMuaChon, 0);
  w->ClickMua1Luot();
  EXPECT_EQ(w->SoLuotMuaChon, 1);
  EXPECT_EQ(Sent().size(), before);
}

// --- Auto-spin ---

TEST_F(VqmmTest, AutoSpinRepeatsUntilNoSpinsAreLeftThenSwitchesOff) {
  Game_VQMM* w = Open(2);
  ASSERT_NE(w, nullptr);
  w->togTuDong->set_value(true);
  EXPECT_EQ(CountSent(kSpin), 1);
  Spun(1);
  EXPECT_TRUE(w->TuDongKhiQuay);
  // 9.6 s is the turn plus the prize display, after which auto-spin sends the next request by
  // itself.
  tw.Step(9.6);
  EXPECT_EQ(CountSent(kSpin), 2);
  EXPECT_FALSE(w->btnMua->is_enabled());
  Spun(2);
  tw.Step(9.6);
  // Both spins are used up, yet a third request goes out. Auto-spin ends on the server's refusal,
  // not on the local count.
  EXPECT_EQ(CountSent(kSpin), 3);
  Refused();
  EXPECT_FALSE(w->togTuDong->value());
  EXPECT_FALSE(w->TuDongKhiQuay);
  EXPECT_EQ(w->lblNut->text(), Localize("hetluot"));
  tw.Step(12);
  EXPECT_EQ(CountSent(kSpin), 3);
}

// The advertisement continuation, through the overlay's hook: one spin, not two.
TEST_F(VqmmTest, TheContinuationAfterARewardSendsOneSpin) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  w->togTuDong->set_value(true);
  Spun(1);
  // Turns the toggle off without its notification, so the sequence ends without another request.
  // That leaves the wheel idle for the hook to take up.
  w->togTuDong->Set(false, false);
  tw.Step(9.6);
  ASSERT_EQ(CountSent(kSpin), 1);
  auto& hooks = lobby::OverlayHooks::Instance();
  // The hook is tested before the call because it is an empty function until a wheel has set it.
  ASSERT_TRUE(hooks.lucky_wheel_open && hooks.lucky_wheel_open());
  hooks.wheel_continue_auto();
  EXPECT_EQ(CountSent(kSpin), 2);
  EXPECT_TRUE(w->togTuDong->value());
  EXPECT_FALSE(w->btnMua->is_enabled());
  EXPECT_FALSE(ShownObject(w->xacThucPanel));
  // Nothing is asked of a wheel that is gone.
  w->ClickTat();
  tw.StepFrames(2);
  EXPECT_FALSE(hooks.lucky_wheel_open());
  // The hooks outlive the wheel, so calling one after the close must not reach the destroyed
  // object; the unchanged count confirms that nothing was sent.
  hooks.wheel_continue_auto();
  EXPECT_EQ(CountSent(kSpin), 2);
}

// The advertisement reward for spins (199) as the server sends it: the overlay's box, then its
// OK credits the spins to the wheel and takes auto-spin up again with one spin. A reward without
// its keys does nothing.
TEST_F(VqmmTest, ASpinRewardThroughTheOverlaysBoxRefreshesTheSpinsAndContinuesOnce) {
  lobby::RegisterPanelGlobalTemplate(tw->resources());
  auto* overlay = tw->Instantiate("PanelGlobal")->GetComponent<lobby::PanelGlobal_Controller>();
  tw.StepFrames(1);
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  w->togTuDong->set_value(true);
  Spun(1);
  w->togTuDong->Set(false, false);
  tw.Step(9.6);
  ASSERT_EQ(CountSent(kSpin), 1);
  ParameterTable bad;
  bad.Set(3, uint8_t{2});
  bad.Set(1, int64_t{2});
  // Key 2, the new total, is missing, so neither the box nor the credit may follow.
  Receive(HanhDong::XemQuangCao, std::move(bad));
  EXPECT_FALSE(overlay->message_box_visible());
  ParameterTable reward;
  reward.Set(3, uint8_t{2});  // spins of the wheel
  reward.Set(1, int64_t{2});
  // Key 1 is the spins won and key 2 the new total: 3 at the start, less 1 used, plus 2 won, makes
  // 4.
  reward.Set(2, int64_t{4});
  Receive(HanhDong::XemQuangCao, std::move(reward));
  ASSERT_TRUE(overlay->message_box_visible());
  EXPECT_FALSE(overlay->loading_visible());
  // Nothing is credited until the player confirms the box; its OK both refreshes the count and
  // sends the single spin.
  overlay->panelPopup->ButtonOK->GetComponent<platform::ui::Button>()->Click();
  tw.StepFrames(1);
  EXPECT_EQ(core::UserInfor::getInst().SoLuotVQMM, 4);
  EXPECT_EQ(w->lblsoluotcon->text(), platform::ui::LocalizeFormat("luotVQMM", {"4"}));
  EXPECT_EQ(CountSent(kSpin), 2);
  EXPECT_TRUE(w->togTuDong->value());
}

// --- Closing ---

TEST_F(VqmmTest, ClosingWhileARequestIsOutClosesAtOnceAndTheLateReplyIsDropped) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  w->ClickQuay();
  Answer(*w, Sum(*w));
  // The request is out but no turn has begun, so there is nothing to wait for and the wheel closes
  // at once.
  w->ClickTat();
  tw.StepFrames(2);
  EXPECT_EQ(Wheel(), nullptr);
  EXPECT_EQ(core::LopLuuTruChung::getInst().GameIDCurrent, core::EnumGameId::Lobby);
  // The reply finds no wheel. It must neither fail nor bring the screen back, and the ten seconds
  // after it show that nothing was left running.
  Spun(3);
  tw.Step(10);
  EXPECT_EQ(CountSent(kExit), 1);
  EXPECT_EQ(LastSent(kExit)->parameters.Get<int32_t>(1), 10);
}

// A join while the wheel is open makes its table's game the current one; closing the wheel then
// leaves that game current, so the table still takes its messages (its leave included).
TEST_F(VqmmTest, ClosingAfterATableTookThePlayerKeepsTheTablesGame) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  // Stands in for a join at a card table. The close resets the current game to the lobby only if
  // it is still the wheel's.
  core::LopLuuTruChung::getInst().GameIDCurrent = core::EnumGameId::GBaCay;
  w->ClickTat();
  tw.StepFrames(2);
  EXPECT_EQ(Wheel(), nullptr);
  EXPECT_EQ(core::LopLuuTruChung::getInst().GameIDCurrent, core::EnumGameId::GBaCay);
  EXPECT_EQ(CountSent(kExit), 1);
}

TEST_F(VqmmTest, ClosingDuringAnAutoSpinRegistersTheExitAndClosesAfterTheSpin) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  w->togTuDong->set_value(true);
  Spun(4);
  tw.Step(2);
  w->ClickTat();
  EXPECT_TRUE(w->DaDangKyThoat);
  // The two buttons swap while an exit is registered, so the player can withdraw it;
  // ClickHuyDKThoat swaps them back.
  EXPECT_FALSE(ShownObject(w->btnThoatNgay));
  EXPECT_TRUE(ShownObject(w->btnDKThoat));
  auto* banner = lobby::Panel_Controller::Instance()->panelThongBaoTuTrenXuong_.get();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->lblContent->text(), "Đăng  ký thoát thành công!");
  EXPECT_NE(Wheel(), nullptr);
  // Together with the 2 s before it this makes 9.6 s, the end of the prize display. The registered
  // exit wins there over the next auto-spin.
  tw.Step(7.6);
  EXPECT_EQ(Wheel(), nullptr);
  // Time for another whole cycle, so a spin or a second exit request sent after the close would be
  // counted.
  tw.Step(12);
  EXPECT_EQ(CountSent(kSpin), 1);
  EXPECT_EQ(CountSent(kExit), 1);
}

TEST_F(VqmmTest, ACancelledExitKeepsTheWheelOpen) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  w->ClickQuay();
  Answer(*w, Sum(*w));
  Spun(4);
  w->ClickTat();
  // Cancelling clears the registration as well as the buttons, so the end of the spin no longer
  // closes the wheel.
  w->ClickHuyDKThoat();
  EXPECT_TRUE(ShownObject(w->btnThoatNgay));
  EXPECT_FALSE(ShownObject(w->btnDKThoat));
  tw.Step(10);
  EXPECT_NE(Wheel(), nullptr);
  EXPECT_EQ(CountSent(kExit), 0);
}

// Every opening ends with one exit request, whichever way the screen goes.
TEST_F(VqmmTest, EachOpeningSendsOneExitWhateverHidesIt) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  w->ClickTat();
  tw.StepFrames(2);
  EXPECT_EQ(CountSent(kExit), 1);
  ASSERT_NE(Open(3), nullptr);
  // The gift-code entry hides the wheel, here in the middle of a spin.
  Game_VQMM* again = Wheel();
  // Choosing a purchase sends nothing and must not disturb the spin or the exit that follow.
  again->ClickMua1Luot();
  again->ClickQuay();
  Answer(*again, Sum(*again));
  Spun(3);
  tw.Step(1);
  // Hides the wheel from outside, without ClickTat. The exit request therefore has to come from
  // the screen going away, not from the close button.
  lobby::Panel_Controller::Instance()->SetBangSDMaThuongWithParam("QUA2026");
  tw.StepFrames(2);
  EXPECT_EQ(Wheel(), nullptr);
  // One for each of the two openings, even though the second ended in the middle of a turn.
  EXPECT_EQ(CountSent(kExit), 2);
}

// With the music on, the spin fades it out and the prize fades it back in; closing in the middle
// of a fade gives the lobby its music at full volume.
TEST_F(VqmmTest, ClosingDuringAMusicFadeRestoresTheVolumeBeforeThePlayAgain) {
  core::UserInfor::getInst().NhacNen = true;
  ASSERT_NE(Music(), nullptr);
  Music()->Play();
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  w->ClickQuay();
  Answer(*w, Sum(*w));
  Spun(2);
  tw.Step(0.5);
  // Half a second after the reply the volume is already falling, so the fade-out begins with the
  // turn and not at its end.
  EXPECT_LT(Music()->volume(), 0.9f);
  tw.Step(9.5);  // the fade-in has started and runs 5 s
  EXPECT_LT(Music()->volume(), 0.5f);
  // Taken just before closing, so the check below counts the one start the close makes and not
  // earlier ones.
  const int starts = music_starts;
  w->ClickTat();
  tw.StepFrames(2);
  EXPECT_EQ(Wheel(), nullptr);
  EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
  EXPECT_EQ(music_starts, starts + 1);
  // Longer than the 5 s fade, so a fade that outlived the wheel would have changed the volume by
  // now.
  tw.Step(6);
  EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
}

TEST_F(VqmmTest, WithTheMusicOffClosingStopsIt) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  // Counted from here because opening the scene may have stopped the music already.
  const int stops = music_stops;
  w->ClickTat();
  tw.StepFrames(2);
  EXPECT_EQ(music_stops, stops + 1);
}

// --- The lever and the links ---

TEST_F(VqmmTest, TheLeverPulledRightSpinsOnceAndGoesOffShortPullsSpringBack) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  const auto start = w->thanhKeo->object().local_position();
  // A pull of 30 is below the lever's threshold: it springs back to its start and sends nothing,
  // while 120 is enough to spin.
  input().Drag(kWheel + "/ThanhKeo", {30, 0});
  EXPECT_EQ(CountSent(kSpin), 0);
  EXPECT_EQ(w->thanhKeo->object().local_position(), start);
  input().Drag(kWheel + "/ThanhKeo", {120, 0});
  EXPECT_EQ(CountSent(kSpin), 1);
  EXPECT_EQ(w->thanhKeo->object().local_position(), start);
  // The lever springs back at once, so its position does not show that it is spent; the disabled
  // collider is what keeps it from being grabbed again.
  EXPECT_FALSE(w->thanhKeo->GetComponent<platform::ui::BoxCollider>()->enabled());
  // The screen's flags are the screen's: the question is still due for the main button.
  EXPECT_TRUE(w->CanXacThuc);
  // The same pull again, with the first request still unanswered, must not send a second spin.
  input().Drag(kWheel + "/ThanhKeo", {120, 0});
  EXPECT_EQ(CountSent(kSpin), 1);
}

TEST_F(VqmmTest, TopUpProfileAndSettingsOpenTheLobbysPanels) {
  Game_VQMM* w = Open(3);
  ASSERT_NE(w, nullptr);
  w->ClickNap();
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), lobby::Panel_Controller::kTopUpShop);
  w->ClickAva();
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemThongTinCaNhan)), 1);
  EXPECT_TRUE(loading);
  w->ClickThietLap();
  tw.StepFrames(1);
  EXPECT_NE(Popup<platform::engine::Component>("Popup_CaiDat"), nullptr);
  // The lobby's panels open over the wheel without closing it, so the player returns to the same
  // opening.
  EXPECT_NE(Wheel(), nullptr);
}

}  // namespace
}  // namespace games::mini
