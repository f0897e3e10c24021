#include "platform/render/card_deck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "card_hand.h"
#include "platform/render/raster.h"
#include "platform/render/scene_renderer.h"
#include "platform/services/web/picture.h"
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
  std::optional<std::filesystem::path> deck = testing::UsableDeck();
  if (!deck) GTEST_SKIP() << testing::kNoDeck;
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
  std::optional<std::filesystem::path> deck = testing::UsableDeck();
  if (!deck) GTEST_SKIP() << testing::kNoDeck;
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

// A card passing through sizes that each hold for a frame (a slow flip) makes a picture of each,
// keeping only its last few; a picture of the same name another card shows at rest is never one
// dropped, else it is painted again each time the turning card takes a new size.
TEST_F(CardFacesTest, APictureOnScreenIsKeptWhileAnotherCardOfItsNameChangesSize) {
  ui::Sprite& turning =
      AddSprite("Turning", "Back", {-200, 0}, testing::kCardWidth, testing::kCardHeight);
  AddSprite("Resting", "Back", {200, 0}, testing::kCardWidth - 30, testing::kCardHeight - 40);
  Frame();
  Frame();
  const int widths[] = {90, 80, 70, 60, 50, 40};
  int painted = 0;
  for (int width : widths) {
    turning.SetDimensions(width, testing::kCardHeight);
    Frame();  // on its way: drawn from a kept picture, scaled
    painted += window().scene().stats().art_painted;
    Frame();  // the size held: a picture of its own
    painted += window().scene().stats().art_painted;
  }
  EXPECT_EQ(painted, static_cast<int>(std::size(widths)));
}

// A card on its way to a new size is drawn from its kept picture nearest in width and height:
// in a flip the height holds while the width changes, and the flip's sliver stretched to the
// whole card is a blur.
TEST_F(CardFacesTest, ACardChangingSizeIsDrawnFromThePictureNearestInBothSides) {
  ui::Sprite& card = AddSprite("Card", "q_co", {0, 0}, 22, testing::kCardHeight);
  Frame();  // the sliver's own picture
  card.SetDimensions(testing::kCardWidth, testing::kCardHeight);
  Frame();
  Frame();  // the whole card's own picture
  card.SetDimensions(testing::kCardWidth - 10, testing::kCardHeight);
  const services::Picture moving = Frame();  // on its way: a kept picture, scaled
  const services::Picture still = Frame();   // at rest: a picture of its own size
  ASSERT_EQ(moving.rgba.size(), still.rgba.size());
  int far = 0;
  for (size_t i = 0; i < moving.rgba.size(); ++i) {
    far += std::abs(static_cast<int>(moving.rgba[i]) - static_cast<int>(still.rgba[i])) > 48;
  }
  // Scaled from the whole card a few edge values differ much (about 550); from the sliver most
  // of the card does (about 10,000).
  EXPECT_LT(far, testing::kCardWidth * testing::kCardHeight / 10);
}

// Faces rendered once are kept in the cache folder: a later renderer with the same folder shows
// the same hand without opening the deck (nor librsvg).
TEST(CardFacesCacheTest, ALaterRunTakesTheFacesFromTheCacheWithoutOpeningTheDeck) {
  std::optional<std::filesystem::path> deck = testing::UsableDeck();
  if (!deck) GTEST_SKIP() << testing::kNoDeck;
  const auto cache =
      std::filesystem::temp_directory_path() / ("card_cache_" + std::to_string(::getpid()));
  std::optional<services::Picture> first;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    engine::TestWorld tw;
    engine::Object& root = tw.world().CreateObject("UI");
    root.AddComponent<ui::UiRoot>();
    testing::AddHandSprites(root);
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

// Once the table's cards are gone (their pictures dropped by the age rule), the faces held for
// scaling are let go; the next hand takes them from the cache folder again, and without one from
// the packed faces kept: never a second rendering from the deck.
TEST(CardFacesMemoryTest, TheFacesHeldGoWithTheCards) {
  std::optional<std::filesystem::path> deck = testing::UsableDeck();
  if (!deck) GTEST_SKIP() << testing::kNoDeck;
  const auto cache =
      std::filesystem::temp_directory_path() / ("card_memory_" + std::to_string(::getpid()));
  for (bool with_cache : {true, false}) {
    SCOPED_TRACE(with_cache ? "with a cache folder" : "without");
    engine::TestWorld tw;
    engine::Object& root = tw.world().CreateObject("UI");
    root.AddComponent<ui::UiRoot>();
    const std::vector<engine::Object*> cards = testing::AddHandSprites(root);
    engine::Object& moving = root.AddChild("Moving");
    moving.AddComponent<ui::Sprite>().set_sprite_name("btn_ok");
    moving.GetComponent<ui::Sprite>()->SetDimensions(60, 30);
    auto window = Window::Open(
        tw.world(),
        {.offscreen = true, .card_cache = with_cache ? cache : std::filesystem::path()});
    ASSERT_TRUE(window);
    tw.StepFrames(1);
    window->Draw(tw.world());
    const CardFaces* faces = window->scene().card_faces();
    ASSERT_TRUE(faces);
    const size_t held = faces->bytes_held();
    EXPECT_GT(held, 0u);
    for (engine::Object* card : cards) card->SetActive(false);
    for (int step = 0; step < 300; ++step) {
      moving.set_local_position({static_cast<float>(step % 50), -200, 0});
      tw.StepFrames(1);
      window->Draw(tw.world());
    }
    if (with_cache) {
      EXPECT_EQ(faces->bytes_held(), 0u);
    } else {
      EXPECT_GT(faces->bytes_held(), 0u);
      EXPECT_LT(faces->bytes_held(), held);
    }
    for (engine::Object* card : cards) card->SetActive(true);
    tw.StepFrames(1);
    std::optional<services::Picture> frame = window->Capture(tw.world());
    ASSERT_TRUE(frame);
    testing::ExpectHandMatchesDeck(*frame, *deck, kFeltColor);
    // The first showing rendered each face; the second rendered none.
    ASSERT_TRUE(window->scene().card_deck());
    EXPECT_EQ(window->scene().card_deck()->renders(), static_cast<int>(std::size(testing::kHand)));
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

// A picture with runs longer and literals longer than one packet holds, and transparent pixels.
SurfacePtr Pattern(int w, int h) {
  SurfacePtr s = NewArgbSurface(w, h);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const bool ink = y % 7 == 3 || (x > 40 && x < 90 && y % 5 == 0);
      row[x] = ink     ? 0xff000000u | static_cast<uint32_t>(x * 7919 + y * 104729) % 0xffffff
               : x < 3 ? 0u
                       : 0xfffffffeu;
    }
  }
  return s;
}

TEST(PackPictureTest, UnpacksWhatItPackedAndNothingThatIsNotAWholePicture) {
  SurfacePtr picture = Pattern(200, 280);
  const std::string packed = PackPicture(*picture);
  EXPECT_LT(packed.size(), 200u * 280 * 4 / 4);
  SurfacePtr back = UnpackPicture(packed, 200, 280);
  ASSERT_TRUE(back);
  EXPECT_EQ(testing::SurfaceWords(*back), testing::SurfaceWords(*picture));
  SurfacePtr one = Pattern(1, 1);
  SurfacePtr one_back = UnpackPicture(PackPicture(*one), 1, 1);
  ASSERT_TRUE(one_back);
  EXPECT_EQ(testing::SurfaceWords(*one_back), testing::SurfaceWords(*one));

  std::string other_magic = packed;
  other_magic[0] = 'X';
  std::string overflowing = packed.substr(0, 12);
  for (int i = 0; i < 500; ++i) overflowing += std::string("\xff\x01\x02\x03\x04", 5);
  const struct {
    const char* what;
    std::string bytes;
    int w, h;
  } damaged[] = {
      {"empty", "", 200, 280},
      {"header only", packed.substr(0, 12), 200, 280},
      {"short by a byte", packed.substr(0, packed.size() - 1), 200, 280},
      {"cut in half", packed.substr(0, packed.size() / 2), 200, 280},
      {"a byte too many", packed + std::string(1, '\0'), 200, 280},
      {"another magic", other_magic, 200, 280},
      {"another size", packed, 140, 196},
      {"runs past the end", overflowing, 200, 280},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.what);
    EXPECT_FALSE(UnpackPicture(d.bytes, d.w, d.h));
  }
}

// Faces kept by a cache folder, with a deck file that is no SVG: what is drawn comes from the
// cache alone, and a face the cache cannot give is none (the deck cannot make it).
class CardFacesFolderTest : public ::testing::Test {
 protected:
  CardFacesFolderTest() {
    std::filesystem::create_directories(dir_);
    std::ofstream(deck_) << "not an svg";
  }
  ~CardFacesFolderTest() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path File(const CardFaces& faces, const std::string& element,
                             const char* extension) const {
    return faces.cache_folder() / (element + "-200x280" + extension);
  }
  void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  void WritePng(const std::filesystem::path& file, const SDL_Surface& picture) {
    services::Picture p{picture.w, picture.h, {}};
    for (uint32_t word : testing::SurfaceWords(picture)) {
      p.rgba.insert(p.rgba.end(),
                    {static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8),
                     static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 24)});
    }
    std::optional<std::vector<uint8_t>> png = services::EncodePng(p);
    ASSERT_TRUE(png);
    Write(file, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()));
  }

  const std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("card_faces_" + std::to_string(::getpid()));
  const std::filesystem::path deck_ = dir_ / "deck.svg";
  const std::filesystem::path cache_ = dir_ / "cache";
};

TEST_F(CardFacesFolderTest, AnEarlierPngIsReadAndADamagedFileIsMadeAgain) {
  SurfacePtr picture = Pattern(200, 280);
  SurfacePtr expected = Resample(*picture, 100, 140);
  const std::vector<uint32_t> shown = testing::SurfaceWords(*expected);
  std::filesystem::path packed_file;
  {
    CardFaces faces(deck_, cache_);
    WritePng(File(faces, "1_spade", ".png"), *picture);
    packed_file = File(faces, "1_spade", ".rle");
    SurfacePtr face = faces.Face("1_spade", 100, 140);
    ASSERT_TRUE(face);
    EXPECT_EQ(testing::SurfaceWords(*face), shown);
    EXPECT_FALSE(faces.deck());
    EXPECT_EQ(faces.cache_reads(), 1);
  }
  ASSERT_TRUE(std::filesystem::exists(packed_file));
  const auto packed_size = std::filesystem::file_size(packed_file);
  std::filesystem::remove(File(CardFaces(deck_, cache_), "1_spade", ".png"));
  {
    CardFaces faces(deck_, cache_);  // from the packed file alone
    SurfacePtr face = faces.Face("1_spade", 100, 140);
    ASSERT_TRUE(face);
    EXPECT_EQ(testing::SurfaceWords(*face), shown);
  }
  // A packed file cut short, with the PNG back: the PNG is read and the packed file made again.
  std::filesystem::resize_file(packed_file, packed_size / 2);
  {
    CardFaces faces(deck_, cache_);
    WritePng(File(faces, "1_spade", ".png"), *picture);
    SurfacePtr face = faces.Face("1_spade", 100, 140);
    ASSERT_TRUE(face);
    EXPECT_EQ(testing::SurfaceWords(*face), shown);
  }
  EXPECT_EQ(std::filesystem::file_size(packed_file), packed_size);
  // Both damaged, and no deck to make the face from: no face, and no crash.
  {
    CardFaces faces(deck_, cache_);
    Write(packed_file, "CFR1\xc8");
    Write(File(faces, "1_spade", ".png"), "\x89PNG\r\n\x1a\n short");
    EXPECT_FALSE(faces.Face("1_spade", 100, 140));
    EXPECT_FALSE(faces.Face("1_spade", 50, 70));
  }
}

TEST_F(CardFacesFolderTest, EachFaceIsReadOnceAndFewAreHeldUnpacked) {
  const std::vector<std::string> elements = {"1_spade", "2_spade", "3_spade",
                                             "4_spade", "5_spade", "back"};
  CardFaces faces(deck_, cache_);
  size_t packed_bytes = 0;
  for (size_t i = 0; i < elements.size(); ++i) {
    SurfacePtr picture = Pattern(200, 280);
    reinterpret_cast<uint32_t*>(picture->pixels)[0] = static_cast<uint32_t>(i);  // each its own
    const std::string packed = PackPicture(*picture);
    packed_bytes += packed.size();
    Write(File(faces, elements[i], ".rle"), packed);
  }
  for (int round = 0; round < 2; ++round) {
    for (const std::string& element : elements) {
      for (auto [w, h] : {std::pair{22, 196}, {140, 196}}) {
        SurfacePtr face = faces.Face(element, w, h);
        ASSERT_TRUE(face) << element;
        EXPECT_EQ(face->w, w);
      }
    }
  }
  EXPECT_EQ(faces.cache_reads(), static_cast<int>(elements.size()));
  EXPECT_LE(faces.bytes_held(), packed_bytes + CardFaces::kUnpackedKept * 200 * 280 * 4);
  faces.Forget();
  EXPECT_EQ(faces.bytes_held(), 0u);
  ASSERT_TRUE(faces.Face("back", 100, 140));
  EXPECT_EQ(faces.cache_reads(), static_cast<int>(elements.size()) + 1);
}

}  // namespace
}  // namespace platform::render
