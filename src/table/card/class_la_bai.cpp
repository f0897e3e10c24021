/*
 * Turns a server card number into rank and suit, and rank and suit into a sprite name. The game id
 * picks a family, the family picks the arithmetic, and numbers outside the dealt range can leave a
 * rank that the sprite tables reject.
 */
#include "table/card/class_la_bai.h"

#include "table/card/class_thiet_lap_game.h"

namespace table {
namespace {

using core::EnumGameId;

// The decoding families of the card numbers.
enum class Family { kTienLen, kAceHigh, kAceLow, kPusoyDos, kNone };

Family FamilyOf(EnumGameId game) {
  switch (game) {
    case EnumGameId::GTLMN:
    case EnumGameId::GSam:
      return Family::kTienLen;
    case EnumGameId::GPoker:
    case EnumGameId::GLieng:
    case EnumGameId::GMauBinh:
    case EnumGameId::GXiTo:
    case EnumGameId::GXiDach:
    case EnumGameId::GBaCay:
    case EnumGameId::GBaiCao:
    case EnumGameId::GKenXiDach:
    case EnumGameId::GMauBinhChiAt:
    case EnumGameId::GBaccarat:
      return Family::kAceHigh;
    case EnumGameId::GTongItan:
    case EnumGameId::GPhom:
      return Family::kAceLow;
    case EnumGameId::GPusoyDos:
      return Family::kPusoyDos;
    default:
      return Family::kNone;
  }
}

// The 36-card numbering: four runs of nine, spades, clubs, hearts, then diamonds.
ChatBai PusoyDosSuit(std::int32_t n) {
  // The third run is hearts and the fourth diamonds, while ChatBai has DIAMOND = 2 and HEART = 3,
  // so (n - 1) / 9 cannot simply be cast.
  if (n >= 10 && n <= 18) return ChatBai::CLUB;
  if (n >= 19 && n <= 27) return ChatBai::HEART;
  if (n >= 28 && n <= 36) return ChatBai::DIAMOND;
  return ChatBai::SPADE;
}

}  // namespace

Class_LaBai::Class_LaBai(EnumGameId game, std::int32_t value, std::int32_t index)
    : Index(index), Value(value) {
  // C++ division and remainder truncate toward zero, which is the decoding's rule.
  const std::int32_t q = value / 4;
  const std::int32_t r = value % 4;
  const Family family = FamilyOf(game);
  switch (family) {
    case Family::kTienLen:
      // Number 0 is the three of spades; 47 gives q = 11, r = 3, so (11 + 2) % 13 = 0, the ace of
      // hearts.
      Rank = static_cast<SoBai>((q + 2) % 13);
      break;
    case Family::kAceHigh:
      // Number 0 is the two of spades and 51 wraps to 0, the ace of hearts.
      Rank = static_cast<SoBai>((q + 1) % 13);
      break;
    case Family::kAceLow:
      Rank = static_cast<SoBai>(q % 13);
      break;
    case Family::kPusoyDos:
      // Numbers start at 1: 20 gives 19 % 9 = 1, the two of hearts. Number 0 gives rank -1, which
      // SpriteName shows as "Back".
      Rank = static_cast<SoBai>((value - 1) % 9);
      Suit = PusoyDosSuit(value);
      return;
    case Family::kNone:
      return;
  }
  // A negative remainder leaves the suit at SPADE.
  if (r >= 0) Suit = static_cast<ChatBai>(r);
}

Class_LaBai::Class_LaBai(EnumGameId /*game*/, SoBai rank, ChatBai suit, std::int32_t index)
    : Index(index),
      Value(static_cast<std::int32_t>(rank) * 4 + static_cast<std::int32_t>(suit)),
      Rank(rank),
      Suit(suit) {}

std::string Class_LaBai::SpriteName() const {
  const std::string_view rank = Class_ThietLapGame::CardRankSprites(Rank);
  const std::string_view suit = Class_ThietLapGame::CardSuitSprites(Suit);
  // The lookups return empty text for an out-of-range rank or suit, so such a card still gets a
  // usable name.
  if (rank.empty() || suit.empty()) return "Back";
  std::string name;
  name.reserve(rank.size() + 1 + suit.size());
  name.append(rank).append("_").append(suit);
  return name;
}

}  // namespace table
