// The Ba Cay kitty (payments and their chips, the automatic payment, the refusals) and opening the
// user's cards (taps, the squeeze panel, the flip button, every player's flip), through the real
// dispatcher on the stepped clock; and a model of the three cards that the table must agree with.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "core/session/user_infor.h"
#include "games/bacay/ba_cay_fixture.h"
#include "games/bacay/script_nan_bai.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"
#include "table/card/class_la_bai.h"
#include "table/card/item_la_bai.h"
#include "table/layout_check.h"

namespace bacay::testing {
namespace {

const std::vector<int32_t> kHand{1, 2, 3};
constexpr int32_t kGopGa = static_cast<int32_t>(HanhDong::GopGa);
constexpr int32_t kLatBai = static_cast<int32_t>(HanhDong::LatBai);

class BaCayKittyFlipTest : public BaCayTest {
 protected:
  // Four players at a nine-seat table, 400 banks, the round started.
  void Play(EnumGameId game = EnumGameId::GBaCay) {
    EnterBaCay(game);
    JoinBc(Players({kUser, 200, 300, 400}), 9, 400, game);
    Start({kUser, 200, 300, 400}, 400, 1000);
  }
  ParameterTable Deal() {
    return Keys({{3, kHand},
                 {5, int32_t{10}},
                 {14, std::vector<int32_t>{kUser, 200, 300, 400}},
                 {18, int32_t{6}}});
  }
  // Dealt and past the deal's flight: the user's three cards lie closed.
  void Dealt(EnumGameId game = EnumGameId::GBaCay) {
    Play(game);
    Respond(HanhDong::ChiaBai, Deal());
    tw.Step(2.2);
  }
  ParameterTable Payment(int32_t payer, int64_t total) {
    return Keys({{1, payer}, {2, total}, {3, int64_t{1000}}, {4, int64_t{98000}}});
  }
  platform::ui::Toggle& AutoPay() { return *bc().ToggleTuGopGa(); }
  table::ItemLaBai& Card(size_t i) { return *ghe(0).ListCardItems.at(i); }
  // A tap on the user's card i, through the input, on the strip of it that the next card leaves
  // uncovered (the cards fan out 30 apart, each over the one before).
  void TapCard(size_t i) {
    auto point = input().ScreenPointOf(Card(i).object());
    if (i < 2) {
      const auto* box = Card(i).object().GetComponent<platform::ui::BoxCollider>();
      point.x -= box->size.x * Card(i).object().local_scale().x / 2 - 10;
    }
    input().Tap(point);
    tw.StepFrames(1);
  }
  void TapButton(const platform::engine::Ref<platform::engine::Object>& button) {
    input().Tap(input().ScreenPointOf(*button));
    tw.StepFrames(1);
  }
  // Chips in flight to the kitty: those on the table that are no seat's stack.
  void ExpectNothingCovered() {
    const auto overlaps =
        table::testing::LayoutCheck(tw.world(), {&bc().object(), &hud().object()}).Overlaps();
    EXPECT_TRUE(overlaps.empty()) << table::testing::LayoutCheck::Report(overlaps);
  }
  size_t Flying() {
    size_t stacks = 0;
    for (size_t i = 0; i < bc().ChipCuocGhe.size(); ++i) stacks += Chips(i);
    return ChipsOnTable() - stacks;
  }
  // The squeeze back dragged off by a pixel offset.
  platform::ui::Input::DragResult DragBack(platform::ui::Vec2 by) {
    auto& in = input();
    const auto from = in.ScreenPointOf(bc().nanbaidrag->object());
    const auto result = in.Drag(from, {from.x + by.x, from.y + by.y});
    tw.StepFrames(1);
    return result;
  }
  static constexpr platform::ui::Vec2 kOntoFace{0, 70};    // ends over the face area
  static constexpr platform::ui::Vec2 kOffPanel{-520, 0};  // ends over empty table
};

// --- The kitty ---

TEST_F(BaCayKittyFlipTest, APaymentFliesItsChipsAndTheTotalShowsWhenTheFirstArrives) {
  struct Case {
    int32_t payer;
    int64_t total;
    const char* label;
    size_t chips;         // the first chip and its followers
    double last_arrival;  // the slowest follower: 0.05 i s late, 0.15 i s (user) / 0.1 i s long
  };
  for (const Case& c : {Case{kUser, 12345, "12,345", 7, 1.2}, Case{200, 0, "0", 4, 0.45}}) {
    SCOPED_TRACE(c.payer);
    Play();
    EventNow(HanhDong::GopGa, Payment(c.payer, c.total));
    EXPECT_TRUE(On(bc().aniGopGa));
    EXPECT_EQ(Flying(), c.chips);
    EXPECT_EQ(of(c.payer)->Gold, 98000);
    EXPECT_TRUE(On(of(c.payer)->goGopGa));
    EXPECT_EQ(On(bc().btnGopGa), c.payer != kUser);
    EXPECT_EQ(bc().lblTienGa->text(), "Gà: 0 Xu");
    tw.Step(0.28);
    EXPECT_EQ(bc().lblTienGa->text(), "Gà: 0 Xu");
    tw.Step(0.04);  // the first chip ("Chip1", 0.3 s) is in
    EXPECT_EQ(bc().lblTienGa->text(), c.label);
    auto* clips = bc().aniGopGa->GetComponent<platform::ui::ClipAnimation>();
    EXPECT_EQ(clips->clip(), BanChoi_BaCay_BaiCao::kClipGopGa);
    tw.Step(c.last_arrival - 0.32 - 0.05);
    EXPECT_EQ(Flying(), 1u);
    tw.Step(0.1);
    EXPECT_EQ(Flying(), 0u);
  }
}

TEST_F(BaCayKittyFlipTest, APaymentOfAPlayerWithoutASeatOnlyShowsTheKitty) {
  Play();
  EventNow(HanhDong::GopGa, Payment(999, 5000));
  EXPECT_TRUE(On(bc().aniGopGa));
  EXPECT_EQ(Flying(), 0u);
  tw.Step(1);
  EXPECT_EQ(bc().lblTienGa->text(), "Gà: 0 Xu");
  // No payer at all: logged, nothing else.
  EventNow(HanhDong::GopGa, Keys({{2, int64_t{5000}}}));
  EXPECT_EQ(Flying(), 0u);
}

TEST_F(BaCayKittyFlipTest, TheToggleSendsAtOnceOnlyWhileTheButtonShows) {
  Play();
  ASSERT_TRUE(On(bc().btnGopGa));
  ASSERT_TRUE(On(bc().togTuGopGa));
  AutoPay().set_value(true);
  EXPECT_EQ(CountSent(kGopGa), 1);
  AutoPay().set_value(false);
  bc().btnGopGa->SetActive(false);
  AutoPay().set_value(true);
  EXPECT_EQ(CountSent(kGopGa), 1);
}

TEST_F(BaCayKittyFlipTest, TheAutomaticPaymentGoesOutThreeSecondsAfterTheStartUnlessCancelled) {
  enum class Then { kNothing, kSwitchedOff, kPaidByHand };
  for (const Then then : {Then::kNothing, Then::kSwitchedOff, Then::kPaidByHand}) {
    SCOPED_TRACE(static_cast<int>(then));
    EnterBaCay();
    JoinBc(Players({kUser, 200, 300, 400}), 9, 400);
    AutoPay().Set(true, false);  // left on from an earlier round
    const int before = CountSent(kGopGa);
    // The start handed over without stepping, so that its 3 s are counted from here.
    EventNow(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kUser, 200, 300, 400}},
                                     {2, int32_t{400}},
                                     {3, int32_t{15}},
                                     {4, std::vector<int64_t>(4, 1000)},
                                     {5, std::vector<int64_t>(4, 99000)}}));
    tw.Step(1);
    if (then == Then::kSwitchedOff) AutoPay().set_value(false);
    if (then == Then::kPaidByHand) {
      bc().ClickGopGa();
      EventNow(HanhDong::GopGa, Payment(kUser, 1000));
    }
    const int by_hand = then == Then::kPaidByHand ? 1 : 0;
    tw.Step(1.9);
    EXPECT_EQ(CountSent(kGopGa) - before, by_hand);
    tw.Step(0.2);
    EXPECT_EQ(CountSent(kGopGa) - before, by_hand + (then == Then::kNothing ? 1 : 0));
  }
}

TEST_F(BaCayKittyFlipTest, RefusalsShowTheirToastsAndLeaveTheButton) {
  Play();
  const std::vector<std::pair<int16_t, const char*>> cases{
      {1, "Bạn không đủ Xu để góp Gà"}, {2, "Hết thời gian góp Gà"}, {3, "Bạn đã góp Gà rồi"}};
  for (const auto& [code, text] : cases) {
    toasts->shown.clear();
    Respond(HanhDong::GopGa, {}, code);
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_EQ(toasts->shown[0], text);
    EXPECT_TRUE(On(bc().btnGopGa));
  }
  toasts->shown.clear();
  Respond(HanhDong::GopGa, {}, 0);
  Respond(HanhDong::GopGa, {}, 7);
  EXPECT_TRUE(toasts->shown.empty());
}

TEST_F(BaCayKittyFlipTest, TheKittyWinnerGetsTheFigureOrTheDealersChips) {
  struct Case {
    int64_t won;
    bool figure_flies;  // otherwise the dealer is back and six chips fly from the top
  };
  for (const Case& c : {Case{7000, true}, Case{kBet, false}}) {
    SCOPED_TRACE(c.won);
    Dealt();
    auto& flap = *bc().sprGopGaVoCanh;
    EXPECT_FALSE(flap.is_playing());
    const size_t before = Flying();
    EventNow(HanhDong::TinhKetQua, Keys({{11, int32_t{400}},
                                         {14, std::vector<int32_t>{kUser, 200, 300, 400}},
                                         {16, int32_t{200}},
                                         {17, c.won}}));
    EXPECT_EQ(flap.is_playing(), c.figure_flies);
    EXPECT_EQ(On(bc().aniGopGa), c.figure_flies);
    EXPECT_EQ(hud().dealerAni->object().active_in_hierarchy(), !c.figure_flies);
    EXPECT_EQ(Flying() - before, c.figure_flies ? 0u : 6u);
    tw.Step(0.6);
    auto* clips = bc().aniGopGa->GetComponent<platform::ui::ClipAnimation>();
    if (c.figure_flies) {
      EXPECT_EQ(clips->clip(), BanChoi_BaCay_BaiCao::kClipAnGa);
      const auto to = bc().aniGopGa->local_position();
      const auto at = bc().ViTriNguoiChoi[static_cast<size_t>(of(200)->ViTriClient)];
      EXPECT_NEAR(to.x, at.x, 1);
      EXPECT_NEAR(to.y, at.y - 50, 1);
    }
    // The next start stops the chicken on its still frame.
    Start({kUser, 200, 300, 400}, 400, 1000);
    EXPECT_FALSE(flap.is_playing());
    EXPECT_EQ(flap.object().GetComponent<platform::ui::Sprite>()->sprite_name(), "gagop1");
  }
}

// --- Opening the cards ---

TEST_F(BaCayKittyFlipTest, TappingTurnsClosedCardsAndTheThirdSendsTheFlipLater) {
  Dealt();
  TapCard(0);
  TapCard(0);  // an open card: nothing, and it does not count
  TapCard(0);
  EXPECT_TRUE(Card(0).Opened);
  EXPECT_EQ(bc().SoLaDaMo, 1);
  TapCard(1);
  EXPECT_FALSE(On(bc().lblDiemNCChinh));
  TapCard(2);
  EXPECT_TRUE(On(bc().lblDiemNCChinh));
  tw.Step(0.25);
  EXPECT_EQ(CountSent(kLatBai), 0);
  tw.Step(0.1);
  EXPECT_EQ(CountSent(kLatBai), 1);
}

TEST_F(BaCayKittyFlipTest, TheSqueezeStartsAtTheFirstClosedCardAndOpensOnlyOverTheFace) {
  Dealt();
  TapCard(0);
  TapButton(bc().btnNanBai);
  ASSERT_TRUE(On(bc().goLatBai));
  ExpectNothingCovered();
  EXPECT_FALSE(On(bc().btnNanBai));
  EXPECT_EQ(bc().nanbaidrag->indexbailai, 1);
  const table::Class_LaBai second(EnumGameId::GBaCay, kHand[1], 1);
  EXPECT_EQ(bc().sprBaiNan->sprite_name(), second.SpriteName());
  EXPECT_TRUE(Card(0).object().active_self());
  EXPECT_FALSE(Card(1).object().active_self());
  EXPECT_FALSE(Card(2).object().active_self());
  // Over empty table: closed, the back at rest.
  DragBack(kOffPanel);
  EXPECT_FALSE(Card(1).Opened);
  EXPECT_EQ(bc().nanbaidrag->object().local_position(), Script_NanBai::kViTriNghi);
  // Over the face: the card opens and the last one comes under the back.
  const auto onto = DragBack(kOntoFace);
  ASSERT_TRUE(onto.drag_started);
  EXPECT_TRUE(Card(1).Opened);
  EXPECT_TRUE(Card(1).object().active_self());
  EXPECT_EQ(bc().nanbaidrag->indexbailai, 2);
  EXPECT_EQ(CountSent(kLatBai), 0);
  // The third by squeeze: the request at once and the panel closes.
  DragBack(kOntoFace);
  EXPECT_TRUE(Card(2).Opened);
  EXPECT_EQ(CountSent(kLatBai), 1);
  EXPECT_FALSE(On(bc().goLatBai));
  // A squeezed index that is none of the cards is skipped.
  bc().SetNanBai(5);
  EXPECT_EQ(CountSent(kLatBai), 2);  // the hand is open: the request again, as the button would
}

TEST_F(BaCayKittyFlipTest, FlipsShowTheUsersPointsAndOtherPlayersCards) {
  struct Case {
    EnumGameId game;
    bool points_shown;
  };
  for (const Case& c : {Case{EnumGameId::GBaCay, true}, Case{EnumGameId::GBaiCao, false}}) {
    SCOPED_TRACE(static_cast<int>(c.game));
    Dealt(c.game);
    const int before = CountSent(kLatBai);
    TapButton(bc().btnLatBai);
    EXPECT_EQ(CountSent(kLatBai) - before, 1);
    Event(HanhDong::LatBai, Keys({{6, kUser}, {7, kHand}, {20, int32_t{6}}}));
    EXPECT_FALSE(On(bc().btnLatBai));
    EXPECT_FALSE(On(bc().btnNanBai));
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Card(i).Opened);
    EXPECT_TRUE(On(ghe(0).lblDiem));
    // Another player's flip; at Ba Cay his points, here sent as an array (its first entry).
    Event(HanhDong::LatBai, Keys({{6, int32_t{200}},
                                  {7, std::vector<int32_t>{4, 5, 6}},
                                  {20, std::vector<int32_t>{5, 9}}}));
    for (auto& item : of(200)->ListCardItems) EXPECT_TRUE(item->Opened);
    EXPECT_FALSE(of(200)->Bainho1->active_in_hierarchy());
    EXPECT_EQ(On(of(200)->lblDiem), c.points_shown);
    if (c.points_shown) {
      EXPECT_EQ(of(200)->lblDiem->text(), NguoiChoi_BaCay_BaiCao::ParseKieuBai(5));
    }
    // A flip without cards or player changes nothing.
    Event(HanhDong::LatBai, Keys({{6, int32_t{300}}}));
    Event(HanhDong::LatBai, Keys({{7, kHand}}));
    for (auto& item : of(300)->ListCardItems) EXPECT_FALSE(item->Opened);
  }
}

// The three cards as the player sees them: taps turn a closed card that shows, the squeeze panel
// hides the closed ones and shows the first of them under the back, a release over the face opens
// it, and the flip button only asks. The table must agree on every order of the six actions.
struct MoHinhBaLa {
  std::array<bool, 3> open{};
  bool panel = false, squeeze_pressed = false;
  int index = 0;
  int requests = 0;

  int FirstClosed() const {
    for (int i = 0; i < 3; ++i) {
      if (!open[static_cast<size_t>(i)]) return i;
    }
    return -1;
  }
  void Tap(int i) {
    const size_t k = static_cast<size_t>(i);
    if (open[k] || panel) return;  // open: nothing; the panel hides the closed cards
    open[k] = true;
    if (FirstClosed() < 0) ++requests;  // 0.3 s later
  }
  void Squeeze() {
    if (squeeze_pressed) return;  // the button hides itself
    squeeze_pressed = true;
    index = FirstClosed();
    panel = index >= 0;
    if (!panel) ++requests;
  }
  void Release() {
    if (!panel) return;
    open[static_cast<size_t>(index)] = true;
    index = FirstClosed();
    if (index < 0) {
      panel = false;
      ++requests;
    }
  }
  void Flip() { ++requests; }
};

TEST_F(BaCayKittyFlipTest, TheTableAgreesWithAModelOfTheThreeCardsInEveryOrder) {
  Dealt();
  enum Action { kTap0, kTap1, kTap2, kSqueeze, kRelease, kFlip, kCount };
  size_t orders = 0;
  std::vector<int> order;
  std::array<bool, kCount> used{};
  std::function<void()> walk = [&] {
    // A fresh hand each time: the deal again, the cards and buttons shown as its flight leaves
    // them (without flying it).
    Respond(HanhDong::ChiaBai, Deal());
    bc().StopRoutine(bc().DangChayChiaBai);
    for (auto& item : ghe(0).ListCardItems) item->object().SetActive(true);
    bc().btnNanBai->SetActive(true);
    bc().btnLatBai->SetActive(true);
    bc().goLatBai->SetActive(false);
    const int sent_before = CountSent(kLatBai);
    MoHinhBaLa model;
    for (const int a : order) {
      switch (a) {
        case kTap0:
        case kTap1:
        case kTap2:
          model.Tap(a);
          if (Card(static_cast<size_t>(a)).object().active_in_hierarchy()) {
            TapCard(static_cast<size_t>(a));
          }
          break;
        case kSqueeze:
          model.Squeeze();
          if (On(bc().btnNanBai)) bc().ClickNanBai();
          break;
        case kRelease:
          model.Release();
          if (On(bc().goLatBai)) DragBack(kOntoFace);
          break;
        case kFlip:
          model.Flip();
          bc().ClickLatBai();
          break;
      }
    }
    tw.Step(0.35);
    ++orders;
    for (size_t i = 0; i < 3; ++i) ASSERT_EQ(Card(i).Opened, model.open[i]) << orders;
    ASSERT_EQ(CountSent(kLatBai) - sent_before, model.requests) << orders;
    ASSERT_EQ(On(bc().goLatBai), model.panel) << orders;
    for (int a = 0; a < kCount && order.size() < 6; ++a) {
      if (used[static_cast<size_t>(a)]) continue;
      used[static_cast<size_t>(a)] = true;
      order.push_back(a);
      walk();
      order.pop_back();
      used[static_cast<size_t>(a)] = false;
      if (HasFatalFailure()) return;
    }
  };
  walk();
  EXPECT_EQ(orders, 1957u);
}

TEST_F(BaCayKittyFlipTest, RungVibratesOnlyForTheUserWithVibrationOn) {
  Play();
  auto& user = core::UserInfor::getInst();
  const int before = vibration->count;
  user.Chedorung = true;
  bc().Rung(200);
  EXPECT_EQ(vibration->count, before);
  bc().Rung(kUser);
  EXPECT_EQ(vibration->count, before + 1);
  user.Chedorung = false;
  bc().Rung(kUser);
  EXPECT_EQ(vibration->count, before + 1);
}

}  // namespace
}  // namespace bacay::testing
