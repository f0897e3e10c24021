#include "platform/render/card_deck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

#include "card_hand.h"
#include "platform/render/scene_renderer.h"
#include "render_fixture.h"
#include "table/card/class_la_bai.h"

namespace platform::render {
namespace {

TEST(CardDeckTest, CardSpritesNameTheirDeckElements) {
  struct Case {
    const char* sprite;
    const char* element;  // nullptr: no deck element
  };
  const Case cases[] = {
      {"1_bich", "1_spade"},  {"10_co", "10_heart"},     {"2_chuon", "2_club"},
      {"j_co", "jack_heart"}, {"q_ro", "queen_diamond"}, {"k_chuon", "king_club"},
      {"Back", "back"},       {"11_bich", nullptr},      {"0_co", nullptr},
      {"1_pic", nullptr},     {"back", nullptr},         {"Bat-Sach", nullptr},
      {"Chip3", nullptr},     {"a_bich", nullptr},       {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    std::optional<std::string> element = DeckElementOf(c.sprite);
    if (c.element) {
      EXPECT_EQ(element, std::string(c.element));
    } else {
      EXPECT_FALSE(element);
    }
  }
}

TEST(CardDeckTest, EveryCardTheTablesNameHasItsOwnDeckElement) {
  std::set<std::string> elements;
  for (core::EnumGameId game :
       {core::EnumGameId::GTLMN, core::EnumGameId::GPoker, core::EnumGameId::GPhom}) {
    for (int number = 0; number < 52; ++number) {
      std::string sprite = table::Class_LaBai(game, number, 0).SpriteName();
      std::optional<std::string> element = DeckElementOf(sprite);
      ASSERT_TRUE(element) << sprite;
      elements.insert(*element);
    }
  }
  EXPECT_EQ(elements.size(), 52u);
}

TEST(CardDeckTest, SettingsNameAFileOrAFolderOfTheDataFolders) {
  auto dir = std::filesystem::temp_directory_path() / ("decks_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "carddecks" / "svg-mine");
  std::ofstream(dir / "carddecks" / "svg-mine" / "index.desktop")
      << "[KDE Backdeck]\nName=Mine\nSVG=mine.svgz\n";
  std::ofstream(dir / "carddecks" / "svg-mine" / "mine.svgz") << "x";
  std::ofstream(dir / "loose.svg") << "x";
  const char* old = std::getenv("XDG_DATA_DIRS");
  std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  ::setenv("XDG_DATA_DIRS", dir.c_str(), 1);

  EXPECT_EQ(FindCardDeck("svg-mine"), dir / "carddecks" / "svg-mine" / "mine.svgz");
  EXPECT_EQ(FindCardDeck((dir / "loose.svg").string()), dir / "loose.svg");
  EXPECT_FALSE(FindCardDeck("svg-none"));
  EXPECT_FALSE(FindCardDeck("../svg-mine"));  // a name never climbs out of carddecks/
  EXPECT_FALSE(FindCardDeck((dir / "missing.svgz").string()));
  EXPECT_FALSE(FindCardDeck(""));  // the standard deck is not in this data folder
  std::string error;
  EXPECT_FALSE(CardDeck::Open(dir / "loose.svg", &error));
  EXPECT_FALSE(error.empty());

  if (saved) {
    ::setenv("XDG_DATA_DIRS", saved->c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_DIRS");
  }
  std::filesystem::remove_all(dir);
}

class CardFacesTest : public testing::RenderTest {
 protected:
  void AddHand() {
    for (const testing::HandCard& card : testing::kHand) {
      AddSprite(card.sprite, card.sprite, {card.x, 0}, testing::kCardWidth, testing::kCardHeight);
    }
  }
};

TEST_F(CardFacesTest, AHandShowsTheDecksOwnFacesAndBack) {
  std::optional<std::filesystem::path> deck = FindCardDeck("");
  if (!deck || !CardDecksSupported()) {
    GTEST_SKIP() << "no standard card deck (Debian package kdegames-card-data-kf5) or no librsvg";
  }
  UseCardDeck("");
  AddHand();
  services::Picture frame = Frame();
  ASSERT_TRUE(window().scene().card_deck());
  testing::ExpectHandMatchesDeck(frame, *deck, kFeltColor);
}

// Cards change size every frame while they are dealt, lifted and faded: each face is still
// rendered from the SVG once, only its last few sizes are kept, and the hand at rest shows the
// deck's faces.
TEST_F(CardFacesTest, EachFaceIsRenderedOnceWhileCardsGrowMoveAndFade) {
  std::optional<std::filesystem::path> deck = FindCardDeck("");
  if (!deck || !CardDecksSupported()) {
    GTEST_SKIP() << "no standard card deck (Debian package kdegames-card-data-kf5) or no librsvg";
  }
  UseCardDeck("");
  std::vector<ui::Sprite*> cards;
  for (const testing::HandCard& card : testing::kHand) {
    cards.push_back(&AddSprite(card.sprite, card.sprite, {card.x, 0}, 10, 14));
  }
  // Dealt: from a tenth of the size to a card and a half, then back to the card's own size
  // half faded, and lifted by a few pixels.
  for (int step = 1; step <= 30; ++step) {
    for (ui::Sprite* card : cards) {
      card->SetDimensions(10 + step * 5, 14 + step * 7);
      card->SetAlpha(0.5f + static_cast<float>(step) / 60.0f);
    }
    Frame();
  }
  for (size_t i = 0; i < cards.size(); ++i) {
    engine::Object& o = cards[i]->object();
    o.set_local_position({testing::kHand[i].x, 12, 0});
    cards[i]->SetDimensions(testing::kCardWidth, testing::kCardHeight);
    Frame();
    o.set_local_position({testing::kHand[i].x, 0, 0});
    cards[i]->SetAlpha(1);
  }
  services::Picture frame = Frame();
  ASSERT_TRUE(window().scene().card_deck());
  EXPECT_EQ(window().scene().card_deck()->renders(), static_cast<int>(std::size(testing::kHand)));
  EXPECT_LE(window().scene().stats().cached_textures, 3 * std::size(testing::kHand));
  testing::ExpectHandMatchesDeck(frame, *deck, kFeltColor);
}

// Faces rendered once are kept in the cache folder: a later renderer with the same folder shows
// the same hand without opening the deck (nor librsvg).
TEST(CardFacesCacheTest, ALaterRunTakesTheFacesFromTheCacheWithoutOpeningTheDeck) {
  std::optional<std::filesystem::path> deck = FindCardDeck("");
  if (!deck || !CardDecksSupported()) {
    GTEST_SKIP() << "no standard card deck (Debian package kdegames-card-data-kf5) or no librsvg";
  }
  const auto cache =
      std::filesystem::temp_directory_path() / ("card_cache_" + std::to_string(::getpid()));
  std::optional<services::Picture> first;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    engine::TestWorld tw;
    engine::Object& root = tw.world().CreateObject("UI");
    root.AddComponent<ui::UiRoot>();
    for (const testing::HandCard& card : testing::kHand) {
      engine::Object& o = root.AddChild(card.sprite);
      o.set_local_position({card.x, 0, 0});
      auto& s = o.AddComponent<ui::Sprite>();
      s.set_sprite_name(card.sprite);
      s.SetDimensions(testing::kCardWidth, testing::kCardHeight);
    }
    auto window = Window::Open(tw.world(), {.offscreen = true, .card_cache = cache});
    ASSERT_TRUE(window);
    tw.StepFrames(1);
    std::optional<services::Picture> frame = window->Capture(tw.world());
    ASSERT_TRUE(frame);
    testing::ExpectHandMatchesDeck(*frame, *deck, kFeltColor);
    if (run == 0) {
      ASSERT_TRUE(window->scene().card_deck());
      first = frame;
    } else {
      EXPECT_FALSE(window->scene().card_deck());
      EXPECT_EQ(frame->rgba, first->rgba);
    }
  }
  std::filesystem::remove_all(cache);
}

TEST_F(CardFacesTest, WithoutTheDeckTheStandInFacesShow) {
  UseCardDeck("svg-not-installed");
  AddHand();
  services::Picture frame = Frame();
  EXPECT_FALSE(window().scene().card_deck());
  // The stand-in paper, and the stand-in back's red inlay.
  EXPECT_TRUE(Near(At(frame, {-400, 60}), {250, 250, 247, 255})) << At(frame, {-400, 60});
  Rgba back = At(frame, {200, 0});
  EXPECT_GT(back.r, 140) << back;
  EXPECT_LT(back.g, 100) << back;
}

}  // namespace
}  // namespace platform::render
