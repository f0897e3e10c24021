#include "platform/render/card_deck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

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
