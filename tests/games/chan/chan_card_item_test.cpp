// The Chan card widget from its template, and the older card view.
#include "games/chan/chan_card_item.h"

#include <gtest/gtest.h>

#include "core/session/lop_luu_tru_chung.h"
#include "games/chan/chan_card.h"
#include "games/chan/chan_seat_fixture.h"
#include "platform/ui/anim/tweener.h"

namespace games::chan::testing {
namespace {

// Drives a single ChanCardItem widget through its setup, taps, moves, zooms and rotations on a
// simulated clock, then does the same for the older ChanCard view. Both fixtures build their
// widgets under the seat fixture's objects, and the tests read results from the object's transform
// after stepping time. Several calls reuse the tween already on the card, so where that tween
// stands, and any callback still pending on it, affects the next call.
class ChanCardItemTest : public ChanSeatTest {
 protected:
  ChanCardItemTest() {
    card = TaoBoLaBaiChan(*cards_area, 1, "Test").front().get();
    card->ThietLap();
    tw.StepFrames(1);
  }
  Vec3 At() const { return card->object().local_position(); }
  ChanCardItem* card = nullptr;
};

TEST_F(ChanCardItemTest, SetUpGivesAFreshCentredWhiteLook) {
  card->show("Bat-Sach", [] {});
  card->SetLeoGiua(false);
  card->object().set_local_scale({2, 2, 2});
  card->object().set_local_euler_angles({0, 0, 40});
  card->SetSangBai(false);
  EXPECT_EQ(card->Background->color(), ChanCardItem::kXam);
  EXPECT_EQ(card->Background->pivot(), platform::ui::Pivot::kBottom);
  EXPECT_TRUE(card->boxclider->enabled());
  // With the pivot at the foot, the box centre lies half the card height above it: 220 / 2 = 110.
  EXPECT_TRUE(Near(card->boxclider->center, {0, 110, 0}));
  // Leaves a one-second move running, so that the setup below has an active position tween to
  // switch off.
  card->onMoveCardLocal({}, {100, 0, 0}, 1);

  card->hide();
  // Setup resets the look, scale, rotation and pivot, and shows a hidden card again, but it keeps
  // the card name.
  card->ThietLap();
  EXPECT_TRUE(card->object().active_self());
  EXPECT_TRUE(Near(card->object().local_scale(), {1, 1, 1}));
  EXPECT_TRUE(Near(card->object().local_euler_angles(), {}));
  EXPECT_EQ(card->Background->color(), ChanCardItem::kTrang);
  EXPECT_EQ(card->Background->pivot(), platform::ui::Pivot::kCenter);
  EXPECT_FALSE(card->boxclider->enabled());
  EXPECT_FALSE(card->Position->enabled());
  EXPECT_EQ(card->Background->width(), 48);
  EXPECT_EQ(card->Background->height(), 220);
  EXPECT_EQ(card->TenLa(), "Bat-Sach");

  card->show("ChiChi-Khong", nullptr);
  EXPECT_EQ(card->TenLa(), "ChiChi-Khong");
  EXPECT_FALSE(card->ActionWhenClick) << "no action clears the one before";
}

TEST_F(ChanCardItemTest, OnlyACardOnItsFootTakesTaps) {
  int clicks = 0;
  card->show("Bat-Sach", [&clicks] { ++clicks; });
  auto& input = platform::ui::Input::Of(tw.world());
  // Computed anew for each tap, because moving the pivot also shifts the centre of the box.
  const auto middle = [&] { return input.WorldToScreen(card->boxclider->world_center()); };
  // A centred card has its box disabled, so the tap does not reach it.
  EXPECT_NE(input.Tap(middle()), &card->object());
  EXPECT_EQ(clicks, 0);
  card->SetLeoGiua(false);
  EXPECT_EQ(input.Tap(middle()), &card->object());
  EXPECT_EQ(clicks, 1);
  card->show("Bat-Sach", nullptr);
  EXPECT_EQ(input.Tap(middle()), &card->object());  // reached, and nothing happens
  EXPECT_EQ(clicks, 1);
}

TEST_F(ChanCardItemTest, SelectionRunsOnFromWhereThePositionTweenStands) {
  // A zero duration puts the card in place at once and leaves the position tween at its end.
  card->DatQuat({0, -142, 0}, {}, 0);
  tw.StepFrames(1);
  EXPECT_TRUE(Near(At(), ChanCardItem::kTamQuat));
  // The tween already stands at its end, so the first selection is there after one frame. Later
  // changes run the full 0.2 s, and at 0.1 s y is near -166 in both directions.
  card->onSelectCard(true);
  tw.StepFrames(1);
  EXPECT_TRUE(Near(At(), {0, -142, 0})) << "the layout's tween stood at its end";
  card->onSelectCard(false);
  tw.Step(0.1);
  EXPECT_NEAR(At().y, -166, 1.5);
  tw.Step(0.1);
  EXPECT_TRUE(Near(At(), ChanCardItem::kTamQuat));
  card->onSelectCard(true);
  tw.Step(0.1);
  EXPECT_NEAR(At().y, -166, 1.5);
  tw.Step(0.1);
  EXPECT_TRUE(Near(At(), {0, -142, 0}));
}

TEST_F(ChanCardItemTest, AMoveDropsTheEarlierCallbackAndTheHidingMoveKeepsIt) {
  int first = 0, second = 0;
  card->onMoveCard(
      {}, {100, 0, 0}, 1, [&first] { ++first; }, false);
  tw.Step(0.5);
  EXPECT_NEAR(At().x, 50, 2);
  card->onMoveCard(
      At(), {0, 100, 0}, 0.5f, [&second] { ++second; }, false);
  // Long enough for both moves to have ended, so a first callback that was merely delayed would
  // show up here.
  tw.Step(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(Near(At(), {0, 100, 0}));

  card->onMoveCard(
      {}, {100, 0, 0}, 1, [&first] { ++first; }, false);
  tw.Step(0.5);
  // Unlike onMoveCard, this move leaves the pending callback in place: it runs when the move ends,
  // and the card is then hidden.
  card->onMoveCard3(At(), {0, 0, 0}, 0.5f, false);
  tw.Step(1);
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(card->object().active_self());

  // World space, and no duration: there at once.
  card->ThietLap();
  card->onMoveCard({}, {0.5f, 0.25f, 0}, 0, nullptr, true);
  EXPECT_TRUE(Near(card->object().position(), {0.5f, 0.25f, 0}));
}

TEST_F(ChanCardItemTest, ZoomInStartsFromOneAndZoomOutFromTheCurrentScale) {
  card->object().set_local_scale({2, 2, 2});
  card->onZoomIn(1, {1.5f, 1.5f, 1.5f});
  tw.StepFrames(1);
  // The scale was 2 before the call, so a value just above 1 after one frame shows that the zoom
  // did not start from there.
  EXPECT_LT(card->object().local_scale().x, 1.05f);
  tw.Step(1);
  EXPECT_TRUE(Near(card->object().local_scale(), {1.5f, 1.5f, 1.5f}));
  card->onZoomOut(1, {1, 1, 1});
  tw.StepFrames(1);
  EXPECT_GT(card->object().local_scale().x, 1.45f);
  // Game time: a stopped clock holds the zoom.
  tw->clock().set_time_scale(0);
  tw.Step(1);
  EXPECT_GT(card->object().local_scale().x, 1.4f);
  tw->clock().set_time_scale(1);
  tw.Step(1.1);
  EXPECT_TRUE(Near(card->object().local_scale(), {1, 1, 1}));
  // With no duration either zoom lands on its target at once, whatever the scale was before.
  for (bool in : {true, false}) {
    card->object().set_local_scale({3, 3, 3});
    in ? card->onZoomIn(0, {1.2f, 1.2f, 1.2f}) : card->onZoomOut(0, {0.8f, 0.8f, 0.8f});
    EXPECT_TRUE(
        Near(card->object().local_scale(), in ? Vec3{1.2f, 1.2f, 1.2f} : Vec3{0.8f, 0.8f, 0.8f}));
  }
}

TEST_F(ChanCardItemTest, RotationsTurnFromTheirStartAndAFreshTweenStartsUpright) {
  card->onRotation({0, 0, 90}, 1);
  tw.Step(0.5);
  EXPECT_NEAR(card->object().local_euler_angles().z, 45, 1);
  tw.Step(0.6);
  card->Rotation->from = {0, 0, 90};
  card->onRotation({0, 0, -90}, 0);
  EXPECT_FLOAT_EQ(card->object().local_euler_angles().z, -90);

  // Kept only as an address to compare with the new tween; it must not be dereferenced after the
  // replacement.
  platform::ui::TweenRotation* old = card->Rotation.get();
  card->AddLaiRotation();
  ASSERT_TRUE(card->Rotation);
  EXPECT_NE(card->Rotation.get(), old);
  EXPECT_FALSE(card->Rotation->enabled());
  EXPECT_TRUE(Near(card->Rotation->from, {}));
  tw.StepFrames(1);
  // Counted after a frame has passed; a leftover old tween would make this 2 and could turn the
  // card as well.
  EXPECT_EQ(card->object().GetComponents<platform::ui::TweenRotation>().size(), 1u);
  card->onSortCard({10, 20, 0});
  tw.Step(1.1);
  EXPECT_TRUE(Near(At(), {10, 20, 0}));
}

class ChanCardTest : public ChanSeatTest {
 protected:
  // The tween is the raise itself, 30 units up in 0.1 s. It is disabled so that the card starts
  // lowered.
  ChanCard& Make(const std::string& name) {
    auto& o = canvas->AddChild(name);
    auto& t = o.AddComponent<platform::ui::TweenPosition>();
    t.from = {};
    t.to = {0, 30, 0};
    t.duration = 0.1f;
    t.set_enabled(false);
    return o.AddComponent<ChanCard>();
  }
  // The threshold sits just under the full 30, so a card still on its way up does not count as
  // raised.
  static bool Raised(const ChanCard& c) { return c.object().local_position().y > 29; }
};

TEST_F(ChanCardTest, OneRaisedCardAtATime) {
  ChanCard& a = Make("A");
  ChanCard& b = Make("B");
  a.OnClick();
  tw.Step(0.2);
  EXPECT_TRUE(a.DuocChon && Raised(a));
  // The click on B also has to lower A. The cards share the previously raised one through
  // LopLuuTruChung, which must be empty once the last card is down.
  b.OnClick();
  tw.Step(0.2);
  EXPECT_FALSE(a.DuocChon || Raised(a));
  EXPECT_TRUE(b.DuocChon && Raised(b));
  b.OnClick();
  tw.Step(0.2);
  EXPECT_FALSE(b.DuocChon || Raised(b));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().LaBaiTruoc.has_value());
}

TEST_F(ChanCardTest, NamesSplitAtTheUnderscore) {
  ChanCard& c = Make("C");
  c.createInfo("a_co");
  EXPECT_EQ(c.tenbai, "a_co");
  // The letter a becomes rank 1, while a digit such as 7 is kept as it is.
  EXPECT_EQ(c.mRank, "1");
  EXPECT_EQ(c.mSuitName, "co");
  EXPECT_TRUE(c.sosanh("a_co"));
  c.createInfo("");
  c.createInfo("Bat-Sach");  // no underscore: nothing changes
  EXPECT_EQ(c.tenbai, "a_co");
  EXPECT_EQ(c.mRank, "1");
  c.createInfo("7_ro");
  EXPECT_EQ(c.mRank, "7");
  EXPECT_EQ(c.mSuitName, "ro");
}

TEST_F(ChanCardTest, LitCardsStayLitUntilTheirMaskIsHidden) {
  ChanCard& c = Make("D");
  auto& mask = c.object().AddChild("mask").AddComponent<platform::ui::Sprite>();
  auto& border = c.object().AddChild("border").AddComponent<platform::ui::Sprite>();
  c.mask = &mask;
  c.border_card = &border;
  c.sangbai();
  // On a lit card this shows the border and leaves the mask hidden. After setActiveMask(false) has
  // cleared DaSang, the same call does the opposite.
  c.mobaidi();
  EXPECT_TRUE(border.object().active_self());
  EXPECT_FALSE(mask.object().active_self());
  c.setActiveMask(false);
  EXPECT_FALSE(c.DaSang);
  c.mobaidi();
  EXPECT_FALSE(border.object().active_self());
  EXPECT_TRUE(mask.object().active_self());
}

}  // namespace
}  // namespace games::chan::testing
