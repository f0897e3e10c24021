#pragma once

#include <vector>

namespace games::phom {

// The meld engine's card: rank 1 (ace) to 13 (king), suit 0 to 3, the index of the card it was
// made from (carried through unchanged) and whether it is an eaten card.
struct BC {
  // Ranks. Five is NAM: NAN is the C library's not-a-number macro.
  static constexpr int AT = 1, HAI = 2, BA = 3, BON = 4, NAM = 5, SAU = 6, BAY = 7, TAM = 8,
                       CHIN = 9, MUOI = 10, J = 11, Q = 12, K = 13;
  // Suits.
  static constexpr int BICH = 0, TEP = 1, RO = 2, CO = 3;

  int So = 0;
  int Chat = 0;
  int Index = 0;
  bool isCayAn = false;

  BC() = default;
  BC(int so, int chat, int index, bool cay_an)
      : So(so), Chat(chat), Index(index), isCayAn(cay_an) {}

  // Same card: equal rank and suit (index and flags are not compared).
  bool GiongNhau(const BC& other) const { return So == other.So && Chat == other.Chat; }
};

using NhomBai = std::vector<BC>;  // one group of cards: a meld or a partial meld

// A list of card groups in the order they were added. Groups are held as copies.
class CaBoBai {
 public:
  std::vector<NhomBai> boBai;

  void themBoBai(NhomBai group) { boBai.push_back(std::move(group)); }
  int soBo() const { return static_cast<int>(boBai.size()); }
  int soBai() const;
  // Every card of every group, groups in order, each group's cards in their own order.
  NhomBai getboBai() const;
};

}  // namespace games::phom
