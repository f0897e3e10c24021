// The Tien Len table mid-hand, drawn offscreen: the frame is captured (TIEN_LEN_SCREENSHOT=<file>
// keeps it as a PNG), and the widget tree that the renderer drew from holds 13 face sprites, one
// per card of the user's hand, each inside the hand's area, with nothing else face up there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "games/tienlen/tien_len_table_fixture.h"
#include "platform/render/window.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"

namespace games::tienlen::testing {
namespace {

class TienLenScreenTest : public TienLenTest {};

TEST_F(TienLenScreenTest, ThirteenFacesLieInTheHandArea) {
  JoinFour(kA);
  StartAndDeal({45, 0, 5, 9, 13, 17, 21, 25, 29, 40, 44, 1, 48});
  Round(kA);
  Play(kA, {2, 3}, 2, kUser);
  tw.Step(0.5);

  std::string error;
  auto window = platform::render::Window::Open(tw.world(), {.offscreen = true}, &error);
  ASSERT_TRUE(window) << error;
  const auto frame = window->Capture(tw.world());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width, 1280);
  if (const char* keep = std::getenv("TIEN_LEN_SCREENSHOT")) {
    EXPECT_TRUE(window->SaveScreenshot(tw.world(), keep));
  }
  EXPECT_GT(window->last_widget_count(), 40);

  // The hand's area in world units: from the anchor to the last card's place, a card's size
  // around them (the cards are 100 by 140 widget units at scale 1.4).
  const float unit = 2.0f / 720.0f;
  const float half_w = 70 * unit, half_h = 98 * unit;
  const auto& mine = ghe(0);
  const auto anchor = mine.CardsArea->position();
  const float left = anchor.x - half_w, right = anchor.x + 12 * 0.22f + half_w;
  const float bottom = anchor.y - half_h, top = anchor.y + half_h + 0.06f;
  std::set<std::string> faces;
  int in_hand = 0;
  auto* area = Find("Scene_Main/Camera/TLMN_Board/ListCardsArea");
  ASSERT_NE(area, nullptr);
  for (auto* child : area->children()) {
    auto* sprite = child->GetComponent<platform::ui::Sprite>();
    if (!sprite || !child->active_in_hierarchy() || sprite->final_alpha() <= 0) continue;
    if (sprite->sprite_name() == "Back") continue;
    const auto at = child->position();
    if (at.x < left || at.x > right || at.y < bottom || at.y > top) continue;
    ++in_hand;
    faces.insert(sprite->sprite_name());
  }
  EXPECT_EQ(in_hand, 13);
  EXPECT_EQ(faces.size(), 13u);
  for (const auto& card : mine.ListCards) EXPECT_TRUE(faces.contains(card.SpriteName()));
}

}  // namespace
}  // namespace games::tienlen::testing
