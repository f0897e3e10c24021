#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/phom/phom_cards.h"
#include "games/phom/rules/sap_xep.h"
#include "games/phom/rules/tim_phom_ca.h"

namespace games::phom {
namespace {

using testing::Cards;
using testing::Text;

TEST(PhomCards, SortIdentityAndGroups) {
  NhomBai cards = Cards("Ks Ah As 10d");
  SapXep::SapXepTuNhoDenTo(cards);
  EXPECT_EQ(Text(cards), "As Ah 10d Ks");

  const BC seven_of_clubs = Cards("7c")[0];
  EXPECT_TRUE(seven_of_clubs.GiongNhau(Cards("7c", /*eaten=*/true)[0]));
  EXPECT_FALSE(seven_of_clubs.GiongNhau(Cards("7h")[0]));

  CaBoBai groups;
  EXPECT_TRUE(groups.getboBai().empty());
  EXPECT_EQ(groups.soBo(), 0);
  EXPECT_EQ(groups.soBai(), 0);
  groups.themBoBai(Cards("3s 4s 5s"));
  groups.themBoBai(Cards("9h 9d 9c"));
  EXPECT_EQ(Text(groups.getboBai()), "3s 4s 5s 9h 9d 9c");
  EXPECT_EQ(groups.soBo(), 2);
  EXPECT_EQ(groups.soBai(), 6);
}

TEST(PhomCards, MeldsHoldingAnEatenCardComeFirst) {
  CacPhom selection;
  selection.themPhom(Cards("9s 9c 9d"));
  selection.themPhom({BC(5, BC::CO, 0, false), BC(6, BC::CO, 1, true), BC(7, BC::CO, 2, false)});
  EXPECT_EQ(Text(selection.cacPhom().boBai), "5h 6h 7h | 9s 9c 9d");
  EXPECT_EQ(selection.soPhom(), 2);
  EXPECT_EQ(selection.soBai(), 6);
}

TEST(PhomMeldEngine, CandidatesInOrder) {
  const struct {
    std::string hand, candidates;
  } cases[] = {
      {"As 2s 3s 4s", "As 2s 3s 4s | 2s 3s 4s | As 2s 3s"},
      {"Qh Kh Ah 2h", ""},
      {"3s 4s 5s 6s 7s",
       "3s 4s 5s 6s 7s | 4s 5s 6s 7s | 3s 4s 5s 6s | 5s 6s 7s | 4s 5s 6s | 3s 4s 5s"},
      {"7s 7c 7d 7h", "7s 7c 7d 7h | 7c 7d 7h | 7s 7d 7h | 7s 7c 7h | 7s 7c 7d"},
      {"9s 9c 9d 10d Jd 5c 6c 7c 2h", "9d 10d Jd | 9s 9c 9d | 5c 6c 7c"},
      {"2s 3s 4s 5s 5h 5d", "5s 5d 5h | 2s 3s 4s 5s | 3s 4s 5s | 2s 3s 4s"},
  };
  for (const auto& c : cases) {
    NhomBai hand = Cards(c.hand);
    EXPECT_EQ(Text(TimPhomCa::TimTatCaPhomCoTheCo(hand)), c.candidates) << c.hand;
  }
}

TEST(PhomMeldEngine, SelectionAroundEatenCards) {
  const struct {
    std::string hand, eaten, selection;
  } cases[] = {
      {"As 2s 3s 4s", "", "As 2s 3s 4s"},
      {"Qh Kh Ah 2h", "", ""},
      {"3s 4s 5s 6s 7s", "", "3s 4s 5s 6s 7s"},
      {"7s 7c 7d 7h", "", "7s 7c 7d 7h"},
      {"5h 6h 7h 7s 7d", "", "7s 7d 7h"},
      {"5h 6h 7h 7s 7d", "7s", "7s 7d 7h"},
      {"5h 6h 7h 7s 7d", "5h", "5h 6h 7h"},
      // The equally large 9s 9c 9d with 5c 6c 7c comes later and does not replace it.
      {"9s 9c 9d 10d Jd 5c 6c 7c 2h", "", "9d 10d Jd | 5c 6c 7c"},
      // Two melds beat the single run 2s-5s.
      {"2s 3s 4s 5s 5h 5d", "5s", "5s 5d 5h | 2s 3s 4s"},
      // An eaten card in no meld leaves nothing, whatever else the hand holds.
      {"3s 4s 5s 9h", "9h", ""},
      // The second eaten card lies only in the meld of the first.
      {"5h 6h 7h 9s 9c 9d", "5h 6h", ""},
      {"5h 6h 7h 9s 9c 9d", "5h 9s", "5h 6h 7h | 9s 9c 9d"},
      // A first meld with one more meld that covers the hand is compared, not returned; the
      // search goes on to three melds over the same cards.
      {"3s 4s 5s 6s 7s 8s 9s 10s Js", "3s", "3s 4s 5s | 9s 10s Js | 6s 7s 8s"},
      // Three eaten cards: the third meld comes from the third card's melds only.
      {"3s 4s 5s 9h 9d 9c Jc Qc Kc 2h", "3s 9h Kc", "3s 4s 5s | 9c 9d 9h | Jc Qc Kc"},
  };
  for (const auto& c : cases) {
    NhomBai hand = Cards(c.hand);
    const CacPhom selection = TimPhomCa::TimPhom(hand, Cards(c.eaten, true));
    EXPECT_EQ(Text(selection.cacPhom().boBai), c.selection) << c.hand << " eaten " << c.eaten;
  }
}

TEST(PhomMeldEngine, PartialMeldsAndMeldFirstLayout) {
  const CacCa partial = TimPhomCa::TimCa(Cards("4c 4h 5d 7d 9s"), false);
  EXPECT_EQ(Text(partial.caNgang.boBai), "4c 4h");
  EXPECT_EQ(Text(partial.caDoc.boBai), "5d 7d");

  NhomBai hand = Cards("Ks 2c 5d 3c 4c 6d Jh Js");
  const BaiPhom layout = SapXep::SapXepPhomCa(hand, {}, false);
  EXPECT_EQ(Text(hand), "2c 3c 4c Js Jh 5d 6d Ks");
  EXPECT_EQ(Text(layout.phom.cacPhom().boBai), "2c 3c 4c");
  EXPECT_EQ(Text(layout.ca.cacCa().boBai), "Js Jh | 5d 6d");
  EXPECT_EQ(Text(layout.que), "Ks");

  // A chain skips over one missing rank at a time; a hand without melds keeps every card.
  NhomBai no_meld = Cards("9d 3s Qh 4s 6s 8s");
  const BaiPhom chains = SapXep::SapXepPhomCa(no_meld, {}, true);
  EXPECT_EQ(Text(no_meld), "3s 4s 6s 8s 9d Qh");
  EXPECT_EQ(chains.phom.soPhom(), 0);
  EXPECT_EQ(Text(chains.que), "9d Qh");
}

}  // namespace
}  // namespace games::phom
