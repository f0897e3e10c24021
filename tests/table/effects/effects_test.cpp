/*
 * Runs the banner, pay-out and lobby coin effects on a simulated clock and reads back their
 * skeletons, labels, tweens and sounds. Each effect is instantiated from its template by name,
 * started, and stepped to moments just before and just after something is due. Random targets and
 * durations are checked by a second generator with the world's seed, so a test must repeat the
 * draws in the same order and with the same ranges as the effect. One draw too many or too few
 * shifts every later expectation of that test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "platform/audio/audio.h"
#include "platform/engine/test_world.h"
#include "platform/ui/sprite.h"
#include "table/effects/effects_layout.h"

namespace table {
namespace {

using core::MauChu;
using core::Tool_Format;
using platform::engine::Object;
using platform::engine::TestWorld;
using platform::engine::Vec3;
using platform::ui::TweenPosition;

// Seeds both the world and the replaying generator; the two must stay equal.
constexpr uint64_t kSeed = 77;

std::string Glyphs(std::string_view text, MauChu colour) {
  return Tool_Format::ChuyenMauChu(text, colour);
}

// Compares by component with a tolerance, because tweens and rotations leave rounding errors that
// an exact comparison would reject.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class EffectsTest : public ::testing::Test {
 protected:
  // The templates are registered before Sounds_Manager is instantiated from one of them. The
  // replay starts from the bare seed, so it matches only while this setup takes no draw from the
  // world's generator.
  EffectsTest() : tw(kSeed) {
    core::RegisterSoundsManagerTemplate(tw->resources());
    RegisterEffectTemplates(tw->resources());
    tw->Instantiate("Sounds_Manager");
    tw.StepFrames(1);
    expected.Seed(kSeed);
  }
  template <typename T>
  T& Make(const char* name) {
    return *tw->Instantiate(name)->GetComponent<T>();
  }
  // Counts since the world began, not since the last call, so a test that plays a clip several
  // times compares with an earlier count.
  int Played(std::string_view clip) {
    int n = 0;
    for (const auto& c : platform::audio::Audio::Of(tw.world()).recording()->played_clips()) {
      n += c == clip;
    }
    return n;
  }
  // A coin carries two TweenPosition components that differ only in their order: the first spills
  // it out, the second flies it to its target. Swapping them in a template would swap what these
  // two return.
  static TweenPosition& Spill(Object& coin) { return *coin.GetComponents<TweenPosition>()[0]; }
  static TweenPosition& Flight(Object& coin) { return *coin.GetComponents<TweenPosition>()[1]; }

  // Declared before tw, so it is built first and destroyed after the world.
  core::ScopedAppContext context;
  TestWorld tw;
  platform::engine::Random expected;  // replays the world's draws
};

// --- Seat banner ---

TEST_F(EffectsTest, SeatBannerPlaysEachKindsAnimationOnItsSkeleton) {
  auto& banner = Make<QuanLyHieuUng>("QuanLyHieuUng");
  struct Case {
    int kind;
    const char* skeleton;  // nullptr: both hidden
    const char* animation;
  };
  // One banner plays all the rows in turn, so each row also checks that the skeleton of the row
  // before is hidden again. Case matters in the names: 16 plays "Sap lang" on aniThang, 17 "sap
  // lang" on aniThua.
  for (const Case& c : std::vector<Case>{
           {0, "aniThang", "Thang to"},
           {1, "aniThua", "thua"},
           {2, "aniThang", "Nhat"},
           {3, "aniThang", "Nhi"},
           {4, "aniThua", "Nhi"},
           {5, "aniThua", "Ba"},
           {6, "aniThua", "Bet"},
           {7, "aniThua", "hoa(thua)"},
           {8, "aniThua", "Mom"},
           {9, "aniThang", "U"},
           {10, "aniThang", "U tron"},
           {11, "aniThua", "Cong"},
           {12, "aniThang", "U den"},
           {13, "aniThua", "Den lang"},
           {14, "aniThua", "Tai luot"},
           {15, "aniThang", "An chot"},
           {16, "aniThang", "Sap lang"},
           {17, "aniThua", "sap lang"},
           {18, nullptr, nullptr},
           {19, "aniThang", "Bao sam thanh cong"},
           {20, "aniThua", "Bao sam that bai"},
           {21, "aniThang", "Chan sam thanh cong"},
           {22, nullptr, nullptr},
           {99, nullptr, nullptr},
       }) {
    SCOPED_TRACE(c.kind);
    // The cast also passes numbers that have no animation, such as 99: the banner object is shown
    // even then, with both skeletons hidden.
    banner.ChayHieuUng(static_cast<HieuUng>(c.kind));
    EXPECT_TRUE(banner.object().active_self());
    for (auto* skeleton : {banner.aniThang.get(), banner.aniThua.get()}) {
      // The null test has to come first, as comparing a string with a null pointer is undefined.
      bool chosen = c.skeleton && skeleton->object().name() == c.skeleton;
      EXPECT_EQ(skeleton->object().active_self(), chosen) << skeleton->object().name();
      if (!chosen) continue;
      EXPECT_EQ(skeleton->current_animation(), c.animation);
      // Kinds 4 to 8 follow each other on aniThua, so a skeleton that is already playing must
      // restart too.
      EXPECT_TRUE(skeleton->history().back().restart);  // from its first frame
    }
  }
}

// --- Table banner ---

TEST_F(EffectsTest, TableBannerShowsTheKindsAnimationAndAmount) {
  auto& effect = Make<QuanLyHieuUngBan>("QuanLyHieuUngBan");
  struct Case {
    HieuUng kind;
    int64_t amount;
    bool shown;
    const char* skeleton;
    const char* animation;
    std::string won;
    std::string lost;
  };
  // The sign decides along with the kind. Thang needs an amount above zero and Thua one below, or
  // nothing is shown; SapLang and SapLangThua play anyway and only drop an amount that does not
  // fit, as with SapLangThua and 700. At most one of the two labels has text, and the other must
  // be emptied of the previous row's.
  for (const Case& c : std::vector<Case>{
           {HieuUng::Thang, 0, false, nullptr, nullptr, "", ""},
           {HieuUng::Thang, 12000, true, "aniThang", "Thang to", Glyphs("+12,000", MauChu::Vang),
            ""},
           {HieuUng::Thua, 500, false, nullptr, nullptr, "", ""},
           {HieuUng::Thua, -2500000, true, "aniThua", "thua", "", Glyphs("-2,500K", MauChu::Den)},
           {HieuUng::SapLang, 0, true, "aniThang", "Sap lang", "", ""},
           {HieuUng::SapLang, 700, true, "aniThang", "Sap lang", Glyphs("+700", MauChu::Vang), ""},
           {HieuUng::SapLangThua, 700, true, "aniThua", "sap lang", "", ""},
           {HieuUng::SapLangThua, -700, true, "aniThua", "sap lang", "",
            Glyphs("-700", MauChu::Den)},
           {HieuUng::BaoSamThanhCong, 5, true, "aniThang", "Bao sam thanh cong", "", ""},
           {HieuUng::ChanSamThanhCong, 5, true, "aniThang", "Chan sam thanh cong", "", ""},
           {HieuUng::ToiTrang, 5, true, "aniThang", "Toi trang", "", ""},
           {HieuUng::BaoSamThatBai, 5, true, "aniThua", "Bao sam that bai", "", ""},
           {HieuUng::Nhat, 5, false, nullptr, nullptr, "", ""},
       }) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.amount);
    // A call that shows nothing leaves the object as it was, so without this a row with shown
    // false would still see the banner of the row before.
    effect.object().SetActive(false);
    effect.ChayHieuUng(c.kind, c.amount, {1, 2, 0}, {});
    EXPECT_EQ(effect.object().active_self(), c.shown);
    for (auto* skeleton : {effect.aniThang.get(), effect.aniThua.get()}) {
      bool chosen = c.skeleton && skeleton->object().name() == c.skeleton;
      EXPECT_EQ(skeleton->object().active_self(), chosen) << skeleton->object().name();
      if (chosen) {
        EXPECT_EQ(skeleton->current_animation(), c.animation);
      }
    }
    EXPECT_EQ(effect.lblSoTienThang->text(), c.won);
    EXPECT_EQ(effect.lblSoTienThua->text(), c.lost);
  }
}

TEST_F(EffectsTest, TableBannerHidesThreeSecondsAfterTheNewestAndItsLabelRisesAndGrows) {
  auto& effect = Make<QuanLyHieuUngBan>("QuanLyHieuUngBan");
  effect.ChayHieuUng(HieuUng::SapLang, 0, {4, 5, 0}, {});
  EXPECT_EQ(effect.target, (Vec3{4, 5, 0}));
  tw.Step(2);
  // The first banner alone would end at 3 s. This call at 2 s moves the end to 5 s, so the banner
  // is still up at 4.9 s and gone at 5.1 s.
  effect.ChayHieuUng(HieuUng::Thang, 0, {}, {});  // shows nothing, restarts the 3 s
  tw.Step(2.9);
  EXPECT_TRUE(effect.object().active_self());
  tw.Step(0.2);
  EXPECT_FALSE(effect.object().active_self());

  effect.ChayHieuUng(HieuUng::Thang, 100, {}, {});
  auto& label = effect.lblSoTienThang->object();
  // The label starts at y -5 with no size and has reached y -1 and scale 0.1 by 2.05 s, while the
  // banner is still up; the last step passes 3 s and hides it.
  ExpectNear(label.local_position(), {0, -5, 0});
  EXPECT_EQ(label.local_scale(), Vec3::Zero());
  tw.Step(2.05);
  ExpectNear(label.local_position(), {0, -1, 0});
  ExpectNear(label.local_scale(), {0.1f, 0.1f, 0.1f});
  EXPECT_TRUE(effect.object().active_self());
  tw.Step(1);
  EXPECT_FALSE(effect.object().active_self());
}

TEST_F(EffectsTest, ThreeChiShotAimsTheGunAtTheHoleAndAZeroShotLeavesItUnrotated) {
  auto& effect = Make<QuanLyHieuUngBan>("QuanLyHieuUngBan");
  // Another banner shows no gun and no bullet hole.
  effect.ChayHieuUng(HieuUng::Thua, -500, {}, {});
  EXPECT_TRUE(effect.object().active_self());
  EXPECT_FALSE(effect.KhauSung->active_self());
  EXPECT_FALSE(effect.VetDan->active_self());
  effect.ChayHieuUng(HieuUng::Sap3Chi, 0, {-300, 0, 0}, {300, 0, 0});
  EXPECT_TRUE(effect.object().active_self());
  EXPECT_TRUE(effect.KhauSung->active_self());
  EXPECT_TRUE(effect.VetDan->active_self());
  ExpectNear(effect.KhauSung->position(), {-300, 0, 0});
  ExpectNear(effect.VetDan->position(), {300, 0, 0});
  // The gun points along its local up axis, so that axis must land on the direction from gun to
  // hole, here +x. The z axis stays put, which means the turn is within the screen plane.
  ExpectNear(effect.KhauSung->rotation().Rotate({0, 1, 0}), {1, 0, 0});
  ExpectNear(effect.KhauSung->rotation().Rotate({0, 0, 1}), {0, 0, 1});
  EXPECT_TRUE(effect.aniTiaLua->is_playing());
  EXPECT_TRUE(effect.GetComponent<platform::ui::ClipAnimation>()->IsPlaying("HieuUngSap3Chi"));

  // Straight down is a half turn from up, where the two directions are opposite and their cross
  // product gives no axis to turn about.
  effect.ChayHieuUng(HieuUng::Sap3Chi, 0, {0, 100, 0}, {0, -100, 0});
  ExpectNear(effect.KhauSung->rotation().Rotate({0, 1, 0}), {0, -1, 0});
  // With gun and hole at one point the direction has zero length, and normalising it could give
  // NaN; the gun must keep its upright pose and still move to the point.
  effect.ChayHieuUng(HieuUng::Sap3Chi, 0, {50, 50, 0}, {50, 50, 0});
  auto q = effect.KhauSung->rotation();
  EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z));
  ExpectNear(q.Rotate({0, 1, 0}), {0, 1, 0});
  ExpectNear(effect.KhauSung->position(), {50, 50, 0});
}

TEST_F(EffectsTest, TableBannerSkipsAbsentAmountLabels) {
  auto& effect = Make<QuanLyHieuUngBan>("QuanLyHieuUngBan");
  effect.lblSoTienThang = nullptr;
  effect.lblSoTienThua = nullptr;
  // The two amounts are chosen so that each call would write one of the missing labels: the gain
  // the won label, the loss the lost label.
  effect.ChayHieuUng(HieuUng::Thang, 100, {}, {});
  effect.ChayHieuUng(HieuUng::SapLangThua, -100, {}, {});
  EXPECT_TRUE(effect.aniThua->object().active_self());
}

TEST_F(EffectsTest, TablePayOutSpillsAndFliesEveryCoinWithSeededDraws) {
  auto& effect = Make<QuanLyHieuUngBan>("QuanLyHieuUngBan");
  effect.onPay({0.5f, -0.4f, 3});
  EXPECT_EQ(Played("TinhTien"), 1);
  for (const auto& coin : effect.ListMoneys) {
    SCOPED_TRACE(coin->name());
    EXPECT_TRUE(coin->active_self());
    // Each coin takes three draws in list order: x, y, then the duration. The bounds are
    // inclusive, so x runs from -200 to 199.
    float x = static_cast<float>(expected.RangeInclusive(-200, 199));
    float y = static_cast<float>(expected.RangeInclusive(185, 289));
    EXPECT_EQ(Spill(*coin).to, (Vec3{x, y, 0}));
    EXPECT_EQ(Spill(*coin).from, Vec3::Zero());
    EXPECT_FLOAT_EQ(Spill(*coin).duration, expected.Range(0.3f, 0.6f));
  }
  // The longest spill lasts 0.6 s, so by now every coin is in flight. The flights take a second
  // round of draws, one per coin, after all the spill draws.
  tw.Step(0.72);
  EXPECT_EQ(Played("TinhTien"), 2);
  for (const auto& coin : effect.ListMoneys) {
    EXPECT_TRUE(Flight(*coin).enabled());
    EXPECT_FALSE(Spill(*coin).enabled());
    // The target was given with z 3, but the coins fly to z 0.
    EXPECT_EQ(Flight(*coin).to, (Vec3{0.5f, -0.4f, 0}));
    EXPECT_FLOAT_EQ(Flight(*coin).duration, 0.7f + expected.Range(0.2f, 0.5f));
  }
  // A flight lasts at most 0.7 + 0.5 = 1.2 s, so 1.3 s brings every coin home; the banner itself
  // outlasts them.
  tw.Step(1.3);
  for (const auto& coin : effect.ListMoneys) EXPECT_FALSE(coin->active_self());
  EXPECT_TRUE(effect.object().active_self());
  tw.Step(0.7);  // 2.7 s
  EXPECT_FALSE(effect.object().active_self());
}

// --- Seat money change ---

TEST_F(EffectsTest, RunEffectShowsTheSignedAmountInItsColourForFourSeconds) {
  auto& effect = Make<HieuUngTraTien>("HieuUngTraTien");
  struct Case {
    int64_t amount;
    bool tracua;
    std::string text;
  };
  // The flag changes the colour of a gain only; a loss is Den with or without it.
  for (const Case& c : std::vector<Case>{
           {5000, false, Glyphs("+5,000", MauChu::Vang)},
           {5000, true, Glyphs("+5,000", MauChu::Xanh)},
           {-5000, true, Glyphs("-5,000", MauChu::Den)},
           {-1500000, false, Glyphs("-1,500K", MauChu::Den)},
       }) {
    SCOPED_TRACE(c.text);
    effect.xoffset = 35;
    // The previous case ended with the object hidden, so it is shown again before each run.
    effect.object().SetActive(true);
    effect.RunEffect(c.amount, {7, 8, 0}, c.tracua);
    ExpectNear(effect.object().position(), {7, 8, 0});
    EXPECT_TRUE(effect.PanelValue->active_self());
    EXPECT_EQ(effect.lblValue->text(), c.text);
    for (const auto& chip : effect.ListMoneys) EXPECT_FALSE(chip->active_self());
    // The label has risen to y 180 at full size after about a second, its x taken from xoffset. It
    // is half faded at 3.5 s, the effect is still up at 3.95 s, and at 4.05 s the panel, the label
    // and the object are all hidden.
    tw.Step(1.05);
    ExpectNear(effect.lblValue->object().local_position(), {35, 180, 0});
    ExpectNear(effect.lblValue->object().local_scale(), Vec3::One());
    EXPECT_GT(effect.lblValue->alpha(), 0.99f);
    tw.Step(2.45);  // 3.5 s: fading
    EXPECT_NEAR(effect.lblValue->alpha(), 0.5f, 0.05f);
    tw.Step(0.45);
    EXPECT_TRUE(effect.object().active_self());
    tw.Step(0.1);  // 4.05 s
    EXPECT_FALSE(effect.object().active_self());
    EXPECT_FALSE(effect.PanelValue->active_self());
    EXPECT_FALSE(effect.lblValue->object().active_self());
  }
}

TEST_F(EffectsTest, RunEffectOfNothingMovesTheEffectAndHidesIt) {
  auto& effect = Make<HieuUngTraTien>("HieuUngTraTien");
  // The order matters: the first position moves the effect to (3, 4), and the zero one after it
  // must leave it there.
  for (Vec3 at : {Vec3{3, 4, 0}, Vec3{}}) {
    effect.object().SetActive(true);
    effect.lblValue->set_text("old");
    effect.RunEffect(0, at, false);
    EXPECT_FALSE(effect.object().active_self());
    ExpectNear(effect.object().position(), {3, 4, 0});  // a zero position leaves it there
    EXPECT_EQ(effect.lblValue->text(), "old");
  }
}

TEST_F(EffectsTest, ASecondRunEffectRestartsTheLabelAndTheFourSeconds) {
  auto& effect = Make<HieuUngTraTien>("HieuUngTraTien");
  effect.object().SetActive(true);
  effect.RunEffect(100, {}, false);
  tw.Step(2);
  // The first run would end at 4 s. Restarted at 2 s, the effect ends at 6 s instead, so it is
  // shown at 5.9 s and hidden at 6.1 s, and the label begins again from y 0.
  effect.RunEffect(-300, {}, false);
  EXPECT_NEAR(effect.lblValue->object().local_position().y, 0, 1e-4);
  EXPECT_EQ(effect.lblValue->text(), Glyphs("-300", MauChu::Den));
  tw.Step(3.9);  // 5.9 s: the first call's end never comes
  EXPECT_TRUE(effect.object().active_self());
  tw.Step(0.2);
  EXPECT_FALSE(effect.object().active_self());
}

TEST_F(EffectsTest, PayShowsABlackAmountForEitherSignThenSpillsAndFliesTheChips) {
  struct Case {
    int64_t amount;
    std::string text;  // "" : no amount panel
  };
  // Unlike RunEffect, a gain is Den here too. An amount of zero hides only the panel; the chips
  // still spill and fly.
  for (const Case& c : std::vector<Case>{{2000, Glyphs("+2,000", MauChu::Den)},
                                         {-2000, Glyphs("-2,000", MauChu::Den)},
                                         {0, ""}}) {
    SCOPED_TRACE(c.amount);
    auto& effect = Make<HieuUngTraTien>("HieuUngTraTien");
    // Every case adds its own sounds to the same recording, so the count is taken relative to this
    // one.
    int sounds = Played("TinhTien");
    effect.Pay({1, 1, 0}, c.amount, {-1, 0, 0});
    EXPECT_TRUE(effect.object().active_self());
    ExpectNear(effect.object().position(), {-1, 0, 0});
    EXPECT_EQ(effect.PanelValue->active_self(), !c.text.empty());
    if (!c.text.empty()) {
      EXPECT_EQ(effect.lblValue->text(), c.text);
    }
    for (const auto& chip : effect.ListMoneys) {
      SCOPED_TRACE(chip->name());
      EXPECT_TRUE(chip->active_self());
      // Four draws for each chip, in this order: the sprite number, x, y and the spill duration.
      int n = expected.RangeInclusive(1, 13);
      float x = static_cast<float>(expected.RangeInclusive(-80, 79));
      float y = static_cast<float>(expected.RangeInclusive(-40, 39));
      EXPECT_EQ(chip->GetComponent<platform::ui::Sprite>()->sprite_name(),
                "Chip" + std::to_string(n));
      EXPECT_EQ(Spill(*chip).from, (Vec3{0, -64, 0}));
      EXPECT_EQ(Spill(*chip).to, (Vec3{x, y, 0}));
      EXPECT_FLOAT_EQ(Spill(*chip).duration, expected.Range(0.5f, 0.9f));
    }
    // Spills last at most 0.9 s, so all chips are in flight now. Each then takes three more draws,
    // the duration before the two offsets that scatter its landing point around the target (1, 1).
    tw.Step(1.02);
    EXPECT_EQ(Played("TinhTien"), sounds + 1);
    for (const auto& chip : effect.ListMoneys) {
      float duration = 0.7f + expected.Range(0.2f, 0.5f);
      float dx = expected.Range(-0.05f, 0.05f);
      float dy = expected.Range(-0.075f, 0.075f);
      EXPECT_TRUE(Flight(*chip).world_space);
      EXPECT_FLOAT_EQ(Flight(*chip).duration, duration);
      ExpectNear(Flight(*chip).to, {1 + dx, 1 + dy, 0}, 1e-6f);
      EXPECT_FLOAT_EQ(Flight(*chip).from.z, 0);
    }
    tw.Step(1.3);
    for (const auto& chip : effect.ListMoneys) EXPECT_FALSE(chip->active_self());
    // The steps add up to 1.02 + 1.3 + 2.6 = 4.92 s, just before the end; the next 0.1 s crosses 5
    // s.
    tw.Step(2.6);  // 4.92 s
    EXPECT_TRUE(effect.object().active_self());
    tw.Step(0.1);
    EXPECT_FALSE(effect.object().active_self());
    EXPECT_FALSE(effect.PanelValue->active_self());
  }
}

TEST_F(EffectsTest, DisablingTheMoneyChangeStopsItsRoutine) {
  auto& effect = Make<HieuUngTraTien>("HieuUngTraTien");
  effect.object().SetActive(true);
  effect.RunEffect(100, {}, false);
  EXPECT_TRUE(effect.routine_running());
  // This disables the component, not its object. The routine that would hide the object at 4 s is
  // gone, so the object is still shown after 5 s.
  effect.set_enabled(false);
  EXPECT_FALSE(effect.routine_running());
  tw.Step(5);
  EXPECT_TRUE(effect.object().active_self());  // its end never came
}

// --- Lobby coins ---

class RecordingLobby : public ITienBayLobby {
 public:
  int events = 0;
  std::vector<std::string> calls;
  int SoSuKien() const override { return events; }
  void HienAnBangSuKien(bool show) override { calls.push_back(show ? "events on" : "events off"); }
  void UpdateUserinfo() override {
    calls.push_back("balance " + std::to_string(core::UserInfor::getInst().SoTien));
  }
};

TEST_F(EffectsTest, LobbyCoinsBurstFlyAndCreditTheLoginRewardOnce) {
  struct Case {
    int events;
    bool lobby;
    std::vector<std::string> calls;
  };
  // With events waiting, their board is switched on before the balance is refreshed; with none,
  // only the refresh comes. Without a lobby nothing is called, yet the reward must still be
  // credited.
  for (const Case& c : std::vector<Case>{
           {2, true, {"events on", "balance 1500"}}, {0, true, {"balance 1500"}}, {1, false, {}}}) {
    SCOPED_TRACE(testing::Message() << c.events << " events, lobby " << c.lobby);
    auto lobby = std::make_shared<RecordingLobby>();
    lobby->events = c.events;
    TienBayLobbyHooks::Instance().lobby = c.lobby ? lobby : nullptr;
    // Both amounts are set again for each case, because the previous one left 1500 and a spent
    // reward behind.
    core::UserInfor::getInst().SoTien = 1000;
    core::LopLuuTruChung::getInst().SotienthuongDangNhap = 500;
    auto& effect = Make<HieuUngTienBay>("HieuUngTienBay");
    effect.object().SetActive(true);  // the lobby shows it
    const auto& coins = effect.ListMoneys;
    ASSERT_EQ(coins.size(), 30u);
    for (size_t i = 0; i < coins.size(); ++i) {
      Vec3 start = HieuUngTienBay::Offsets()[i];
      // Four draws for each coin: the x and y added to its start offset, then the two angles of
      // its rotation.
      float x = static_cast<float>(expected.RangeInclusive(-200, 199));
      float y = static_cast<float>(expected.RangeInclusive(150, 349));
      float a = static_cast<float>(expected.RangeInclusive(0, 49));
      float b = static_cast<float>(expected.RangeInclusive(0, 49));
      EXPECT_EQ(Spill(*coins[i]).from, start);
      EXPECT_EQ(Spill(*coins[i]).to, (Vec3{start.x + x, start.y + y, 0}));
      EXPECT_FLOAT_EQ(Spill(*coins[i]).duration, 0.7f);
      EXPECT_EQ(coins[i]->GetComponent<platform::ui::TweenRotation>()->to, (Vec3{a, b, 0}));
    }
    tw.Step(0.72);
    // The flights get shorter along the list, by 0.03 s a coin: 0.2 + 29 * 0.03 = 1.07 s for the
    // first of 30 and 0.2 s for the last.
    EXPECT_NEAR(Flight(*coins.front()).duration, 1.07f, 1e-5);
    EXPECT_NEAR(Flight(*coins.back()).duration, 0.2f, 1e-6);
    EXPECT_EQ(Flight(*coins[3]).from, Spill(*coins[3]).to);
    EXPECT_EQ(Flight(*coins[3]).to, HieuUngTienBay::kBalance);
    tw.Step(1.45);  // 2.17 s
    EXPECT_TRUE(effect.object().active_self());
    // Nothing reaches the lobby while the coins are still flying; the credit and the calls come
    // together with the hiding.
    EXPECT_TRUE(lobby->calls.empty());
    tw.Step(0.05);
    EXPECT_FALSE(effect.object().active_self());
    EXPECT_EQ(lobby->calls, c.calls);
    EXPECT_EQ(core::UserInfor::getInst().SoTien, 1500);
    EXPECT_EQ(core::LopLuuTruChung::getInst().SotienthuongDangNhap, 0);
    tw.Step(3);
    EXPECT_EQ(core::UserInfor::getInst().SoTien, 1500);  // once
  }
}

TEST_F(EffectsTest, ALobbyCoinBeyondThirtyIsNotMoved) {
  auto& effect = Make<HieuUngTienBay>("HieuUngTienBay");
  auto& extra = tw->CreateObject("Extra", &effect.object());
  // Two tweens, because Spill and Flight pick them by index; both start disabled, so an effect
  // that touched this coin would show up as an enabled tween.
  extra.AddComponent<TweenPosition>().set_enabled(false);
  extra.AddComponent<TweenPosition>().set_enabled(false);
  extra.set_local_position({9, 9, 0});
  effect.ListMoneys.push_back(extra);
  effect.object().SetActive(true);
  tw.Step(2.3);
  EXPECT_EQ(extra.local_position(), (Vec3{9, 9, 0}));
  EXPECT_FALSE(Spill(extra).enabled());
  EXPECT_FALSE(Flight(extra).enabled());
  // The extra coin stays still but counts in the list's length: coin 29 is now last but one and
  // takes 0.2 + 0.03 s.
  EXPECT_NEAR(Flight(*effect.ListMoneys[29]).duration, 0.23f, 1e-6);  // 31 coins in the list
}

}  // namespace
}  // namespace table
