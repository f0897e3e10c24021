#include "table/card/class_la_bai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace table {
namespace {

using core::EnumGameId;

struct DecodeCase {
  EnumGameId game;
  std::int32_t value;
  SoBai rank;
  ChatBai suit;
  std::string sprite;
};

TEST(ClassLaBaiTest, DecodesByTheGamesNumbering) {
  using enum SoBai;
  using enum ChatBai;
  const std::vector<DecodeCase> cases = {
      // Tien Len and Sam: three lowest, two highest.
      {EnumGameId::GTLMN, 0, THREE, SPADE, "3_bich"},
      {EnumGameId::GTLMN, 3, THREE, HEART, "3_co"},
      {EnumGameId::GTLMN, 44, ACE, SPADE, "1_bich"},
      {EnumGameId::GTLMN, 47, ACE, HEART, "1_co"},
      {EnumGameId::GTLMN, 48, TWO, SPADE, "2_bich"},
      {EnumGameId::GTLMN, 51, TWO, HEART, "2_co"},
      {EnumGameId::GSam, 30, TEN, DIAMOND, "10_ro"},
      // Ace-high games.
      {EnumGameId::GPoker, 0, TWO, SPADE, "2_bich"},
      {EnumGameId::GPoker, 38, JACK, DIAMOND, "j_ro"},
      {EnumGameId::GPoker, 44, KING, SPADE, "k_bich"},
      {EnumGameId::GPoker, 48, ACE, SPADE, "1_bich"},
      {EnumGameId::GPoker, 51, ACE, HEART, "1_co"},
      {EnumGameId::GMauBinhChiAt, 41, QUEEN, CLUB, "q_chuon"},
      {EnumGameId::GBaccarat, 51, ACE, HEART, "1_co"},
      // Phom and Tong Itan: ace lowest.
      {EnumGameId::GPhom, 0, ACE, SPADE, "1_bich"},
      {EnumGameId::GPhom, 4, TWO, SPADE, "2_bich"},
      {EnumGameId::GPhom, 51, KING, HEART, "k_co"},
      {EnumGameId::GTongItan, 49, KING, CLUB, "k_chuon"},
      // The 36-card numbering: hearts before diamonds.
      {EnumGameId::GPusoyDos, 1, ACE, SPADE, "1_bich"},
      {EnumGameId::GPusoyDos, 9, NINE, SPADE, "9_bich"},
      {EnumGameId::GPusoyDos, 10, ACE, CLUB, "1_chuon"},
      {EnumGameId::GPusoyDos, 19, ACE, HEART, "1_co"},
      {EnumGameId::GPusoyDos, 28, ACE, DIAMOND, "1_ro"},
      {EnumGameId::GPusoyDos, 36, NINE, DIAMOND, "9_ro"},
      // A hidden card decodes to a real face, suit spades (negative remainder).
      {EnumGameId::GTLMN, -1, THREE, SPADE, "3_bich"},
      {EnumGameId::GPoker, -1, TWO, SPADE, "2_bich"},
      {EnumGameId::GPhom, -1, ACE, SPADE, "1_bich"},
      {EnumGameId::GTLMN, -3, THREE, SPADE, "3_bich"},
      // Games without a rule: the ace of spades.
      {EnumGameId::GXocDia, 0, ACE, SPADE, "1_bich"},
      {EnumGameId::GXocDia, 51, ACE, SPADE, "1_bich"},
      {EnumGameId::Lobby, 27, ACE, SPADE, "1_bich"},
      {static_cast<EnumGameId>(200), 13, ACE, SPADE, "1_bich"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << static_cast<int>(c.game) << " value " << c.value);
    const Class_LaBai card(c.game, c.value, 7);
    EXPECT_EQ(card.Value, c.value);
    EXPECT_EQ(card.Index, 7);
    EXPECT_EQ(card.Id, 0);
    EXPECT_FALSE(card.Selected);
    EXPECT_EQ(card.Rank, c.rank);
    EXPECT_EQ(card.Suit, c.suit);
    EXPECT_EQ(card.SpriteName(), c.sprite);
  }
}

// Numbers below the dealt ranges give a rank without a sprite part: the card shows its back
// instead of reading past the sprite table.
TEST(ClassLaBaiTest, RankWithoutSpritePartShowsTheBack) {
  for (auto [game, value] :
       std::vector<std::pair<EnumGameId, std::int32_t>>{{EnumGameId::GTLMN, -12},
                                                        {EnumGameId::GSam, -52},
                                                        {EnumGameId::GPoker, -8},
                                                        {EnumGameId::GPhom, -4},
                                                        {EnumGameId::GPusoyDos, 0},
                                                        {EnumGameId::GPusoyDos, -20}}) {
    SCOPED_TRACE(value);
    const Class_LaBai card(game, value, 0);
    EXPECT_LT(static_cast<int>(card.Rank), 0);
    EXPECT_EQ(card.SpriteName(), "Back");
  }
  // The last number of each family that still has a face.
  EXPECT_EQ(Class_LaBai(EnumGameId::GTLMN, -11, 0).SpriteName(), "1_bich");
  EXPECT_EQ(Class_LaBai(EnumGameId::GPoker, -7, 0).SpriteName(), "1_bich");
  EXPECT_EQ(Class_LaBai(EnumGameId::GPhom, -3, 0).SpriteName(), "1_bich");
}

TEST(ClassLaBaiTest, RankAndSuitConstructorUsesThePhomNumbering) {
  for (EnumGameId game : {EnumGameId::GTLMN, EnumGameId::GPhom, EnumGameId::GXocDia}) {
    const Class_LaBai card(game, SoBai::KING, ChatBai::HEART, 5);
    EXPECT_EQ(card.Value, 51);
    EXPECT_EQ(card.Index, 5);
    EXPECT_EQ(card.Rank, SoBai::KING);
    EXPECT_EQ(card.Suit, ChatBai::HEART);
    EXPECT_FALSE(card.Selected);
  }
  // Every card built this way decodes back to itself under the Phom rule.
  for (int r = 0; r < 13; ++r) {
    for (int s = 0; s < 4; ++s) {
      const Class_LaBai built(EnumGameId::GPhom, static_cast<SoBai>(r), static_cast<ChatBai>(s), 0);
      const Class_LaBai decoded(EnumGameId::GPhom, built.Value, 0);
      EXPECT_EQ(decoded.Rank, built.Rank);
      EXPECT_EQ(decoded.Suit, built.Suit);
    }
  }
}

}  // namespace
}  // namespace table
