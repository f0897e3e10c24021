#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"

namespace core {

// Any card value with an int rank `So` and an int suit `Chat` (the Phom card `BC` is one).
template <typename Card>
concept CardWithRankAndSuit = requires(const Card& card) {
  { card.So } -> std::convertible_to<int>;
  { card.Chat } -> std::convertible_to<int>;
};

// Static operations over lists of Phom cards: remove one card by value, append lists, a 4 x 13
// table counting cards by suit and rank, and two text reports of a card list.
class HamVeMang {
 public:
  // Row per suit (Chat 0..3), column per rank: ranks 1..13 sit in columns 0..12.
  using MangSoCayBai = std::array<std::array<int, 13>, 4>;

  // Removes the first card equal to `card` (same So and Chat); false when none matched.
  template <CardWithRankAndSuit Card>
  static bool xoaBC(std::vector<Card>& cards, const Card& card) {
    auto it = std::find_if(cards.begin(), cards.end(),
                           [&](const Card& c) { return c.So == card.So && c.Chat == card.Chat; });
    if (it == cards.end()) return false;
    cards.erase(it);
    return true;
  }

  template <typename Card>
  static void ThemBaiVaoList(std::vector<Card>& target, const std::vector<Card>& source) {
    target.insert(target.end(), source.begin(), source.end());
  }

  static MangSoCayBai taoMangChuaSoCayBai() { return MangSoCayBai{}; }
  static MangSoCayBai cloneMangChuaSoCayBai(const MangSoCayBai& table) { return table; }
  static void reSetMang(MangSoCayBai& table) { table = MangSoCayBai{}; }

  // Suit name by Chat: "Bích", "Tép", "Rô", "Cơ"; empty for any other value.
  static std::string Chat(int chat);

  // Reports every (rank, suit) cell whose count is not 4 as "[rank,suit] = count. ". A card whose
  // rank is outside 1..13 or whose suit is outside 0..3 cannot be counted; it is skipped and
  // logged once.
  template <CardWithRankAndSuit Card>
  static std::string kiemTraBoBai(const std::vector<Card>& cards) {
    MangSoCayBai table = taoMangChuaSoCayBai();
    for (const Card& card : cards) {
      const int so = card.So;
      const int chat = card.Chat;
      if (so < 1 || so > 13 || chat < 0 || chat > 3) {
        platform::LogOnce(platform::LogLevel::kWarning, "HamVeMang",
                          "card " + std::to_string(so) + "/" + std::to_string(chat),
                          "skipped a card outside the deck: So " + std::to_string(so) + ", Chat " +
                              std::to_string(chat));
        continue;
      }
      ++table[chat][so - 1];
    }
    return BaoCaoBang(table);
  }

  // For each card: its So, its suit name, then " ,".
  template <CardWithRankAndSuit Card>
  static std::string inBoBai(const std::vector<Card>& cards) {
    std::string text;
    for (const Card& card : cards) {
      text += std::to_string(card.So);
      text += Chat(card.Chat);
      text += " ,";
    }
    return text;
  }

 private:
  static std::string BaoCaoBang(const MangSoCayBai& table);
};

}  // namespace core
