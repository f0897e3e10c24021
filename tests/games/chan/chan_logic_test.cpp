/*
 * Feeds hands spelled as card names to one shared ChanLogic and compares the counts and Vietnamese
 * texts it answers; an empty text means that the check found nothing. The match helpers come
 * first, because the checks after them turn on how many cards of a list equal a given card or
 * share only its rank. Grouping then splits a whole hand into chan, ca and lone cards and writes
 * its marks into the hand itself, so the shared object keeps no state between tests.
 */
#include "games/chan/rules/chan_logic.h"

#include <gtest/gtest.h>

#include "games/chan/chan_cards.h"

namespace games::chan {
namespace {

using testing::Q;
using testing::Q1;

const ChanLogic kLogic;

// A chan needs the same rank and suit, a ca the same rank with another suit. For Nhi-Sach the list
// therefore gives its two equal cards to one helper, VanVuong and Khong to the other, in list
// order, and Tam-Sach to neither.
TEST(ChanLogicTest, SupportOperationsCompareRankAndSuit) {
  const auto list = Q("Nhi-Sach Nhi-VanVuong Tam-Sach Nhi-Sach Nhi-Khong");
  EXPECT_EQ(testing::Text(kLogic.QuanAnChan(list, Q1("Nhi-Sach"))), "Nhi-Sach Nhi-Sach");
  EXPECT_EQ(testing::Text(kLogic.QuanAnCa(list, Q1("Nhi-Sach"))), "Nhi-VanVuong Nhi-Khong");
  EXPECT_TRUE(kLogic.QuanAnChan({}, Q1("Nhi-Sach")).empty());
  EXPECT_TRUE(kLogic.QuanCa(Q1("Nhi-Sach"), Q1("Nhi-Khong")));
  EXPECT_FALSE(kLogic.QuanCa(Q1("Nhi-Sach"), Q1("Tam-Sach")));
  EXPECT_TRUE(kLogic.QuanChan(Q1("Nhi-Sach"), Q1("Nhi-Sach")));
  EXPECT_FALSE(kLogic.QuanChan(Q1("Nhi-Sach"), Q1("Nhi-Khong")));
}

// The text reads chan:ca:lone and counts cards, not pairs. Equal cards pair off first: of three
// Bat-Sach and a Bat-Khong, two make the chan and the third joins Bat-Khong as a ca, giving 2:2:0.
TEST(ChanLogicTest, GroupingCountsChanCaAndLoneCards) {
  struct Case {
    const char* hand;
    const char* counts;
  };
  const Case cases[] = {
      {"Nhi-VanVuong Nhi-VanVuong Tam-Sach Tam-VanCheo Tu-Sach", "2:2:1"},
      {"Bat-Sach Bat-Sach Bat-Sach", "2:0:1"},
      {"Bat-Sach Bat-Sach Bat-Sach Bat-Khong", "2:2:0"},
      {"Bat-Sach Bat-VanCheo Bat-VanVuong", "0:0:0"},  // a group of three is in no pair
      {"Bat-Sach Bat-Sach Bat-Sach Bat-Sach", "4:0:0"},
      {"", "0:0:0"},
      {"ChiChi-Khong", "0:0:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    auto hand = Q(c.hand);
    EXPECT_EQ(kLogic.ListQuanAnCa(hand), c.counts);
  }
  // The marks are left on every card that is not lone.
  auto hand = Q("Nhi-VanVuong Tu-Sach Nhi-VanVuong Tam-Sach Tam-VanCheo");
  kLogic.ListQuanAnCa(hand);
  // The two Nhi-VanVuong at 0 and 2 are a chan and the Tam cards at 3 and 4 a ca, so just Tu-Sach
  // at 1 stays unmarked.
  EXPECT_EQ(std::vector<bool>({hand[0].Xep, hand[1].Xep, hand[2].Xep, hand[3].Xep, hand[4].Xep}),
            std::vector<bool>({true, false, true, true, true}));
}

// Two matching cards reach the threshold and one falls short. Measured against Bat-Sach, "chan"
// holds two equal cards around a Tam-Khong that must not count, "ca2" holds two ca cards, and
// "ca1" holds one ca card beside the card itself.
TEST(ChanLogicTest, ChecksAnswerTheirTextsEitherSideOfTheirThresholds) {
  const QuanBai c = Q1("Bat-Sach");
  const auto none = Q("");
  const auto one = Q("Bat-Sach");
  const auto chan = Q("Bat-Sach Tam-Khong Bat-Sach");
  const auto ca2 = Q("Bat-VanCheo Bat-VanVuong");
  const auto ca1 = Q("Bat-VanCheo Bat-Sach");
  struct Case {
    const char* name;
    std::string answer;
    const char* text;
  };
  // LuatTreoChanh needs three things at once: the first card in the list, a ca of the second, and
  // both of one rank. Its last case has one Bat-Sach and two ca of Tam-Sach, yet stays empty
  // because Bat and Tam differ.
  const Case cases[] = {
      {"BoChanAnChan both", kLogic.BoChanAnChan(chan, chan, c), "Bỏ chắn ăn chắn"},
      {"BoChanAnChan one short", kLogic.BoChanAnChan(chan, one, c), ""},
      {"BoChanAnChan other short", kLogic.BoChanAnChan(one, chan, c), ""},
      {"BoChanAnCa lists", kLogic.BoChanAnCa(ca2, chan, c), "Bỏ chắn ăn cạ"},
      {"BoChanAnCa lists ca short", kLogic.BoChanAnCa(ca1, chan, c), ""},
      {"BoChanAnCa lists chan short", kLogic.BoChanAnCa(ca2, one, c), ""},
      {"BoChanAnCa cards", kLogic.BoChanAnCa(chan, c, Q1("Bat-Sach")), "Có chắn ăn chắn"},
      {"BoChanAnCa cards differ", kLogic.BoChanAnCa(chan, c, Q1("Bat-Khong")), ""},
      {"BoChanAnCa cards short", kLogic.BoChanAnCa(one, c, Q1("Bat-Sach")), ""},
      {"BoCaAnCa", kLogic.BoCaAnCa(ca2, ca2, c), "Bỏ cạ ăn cạ"},
      {"BoCaAnCa short", kLogic.BoCaAnCa(ca2, ca1, c), ""},
      {"BoChanDanhChan", kLogic.BoChanDanhChan(chan, c), "Bỏ chắn đánh chắn"},
      {"BoChanDanhChan short", kLogic.BoChanDanhChan(one, c), ""},
      {"CoChanCauCa", kLogic.CoChanCauCa(ca2, c, Q1("Bat-Khong")), "Bỏ cạ ăn chắn"},
      {"CoChanCauCa other rank", kLogic.CoChanCauCa(ca2, c, Q1("Tam-Sach")), ""},
      {"CoChanCauCa short", kLogic.CoChanCauCa(ca1, c, Q1("Bat-Sach")), ""},
      {"AnChonCa", kLogic.AnChonCa(ca2, c, Q1("Tam-Sach")), "Lỗi chọn cạ ăn cạ"},
      {"AnChonCa short", kLogic.AnChonCa(ca1, c, c), ""},
      {"LuatTreoChanh", kLogic.LuatTreoChanh(ca1, c, Q1("Bat-VanCheo")), "Đã bị lỗi treo tranh"},
      {"LuatTreoChanh no ca of y", kLogic.LuatTreoChanh(one, c, Q1("Bat-Sach")), ""},
      {"LuatTreoChanh no chan", kLogic.LuatTreoChanh(Q("Bat-Khong"), c, Q1("Bat-VanCheo")), ""},
      {"LuatTreoChanh other rank",
       kLogic.LuatTreoChanh(Q("Bat-Sach Tam-Khong Tam-VanCheo"), c, Q1("Tam-Sach")), ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.answer, k.text);
  }
}

TEST(ChanLogicTest, ChiuCountsExactlyThreeEqualCards) {
  const QuanBai c = Q1("Tam-Sach");
  // The added Tam-Khong shares just the rank and must not count. Going on to four shows that the
  // rule wants exactly three, not at least three.
  for (int n = 0; n <= 4; ++n) {
    std::vector<QuanBai> list(static_cast<size_t>(n), c);
    list.push_back(Q1("Tam-Khong"));
    EXPECT_EQ(kLogic.ChiuDuocLaiAnThuong(list, c, Q1("Cuu-Sach")), n == 3 ? "Lỗi ăn chíu" : "")
        << n;
  }
}

// One ca pair is enough for the first text, while the second wants exactly one lone card: Nhi-Sach
// Tam-Sach has two and gets nothing. The trailing space belongs to the expected text.
TEST(ChanLogicTest, GroupedChecksReadTheCaAndLoneCounts) {
  struct Case {
    const char* hand;
    const char* danh_ca;
    const char* chuyen_cho;
  };
  const Case cases[] = {
      {"", "", ""},
      {"Nhi-Sach", "", "Ăn cạ chuyển chờ "},
      {"Nhi-Sach Nhi-Khong", "Đánh cạ ăn cạ", ""},
      {"Nhi-Sach Nhi-Khong Tam-Sach", "Đánh cạ ăn cạ", "Ăn cạ chuyển chờ "},
      {"Nhi-Sach Tam-Sach", "", ""},
      {"Nhi-Sach Nhi-Sach", "", ""},
      {"Nhi-Sach Nhi-Khong Nhi-VanCheo", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    auto hand = Q(c.hand);
    // The three calls share one hand, so a call that changed the next one's answer would fail
    // here.
    EXPECT_EQ(kLogic.DanhCaAnCa(hand), c.danh_ca);
    EXPECT_EQ(kLogic.XeCaAnCa(hand, Q1("Cuu-Sach")), c.danh_ca);
    EXPECT_EQ(kLogic.AnCaChuyenCho(hand), c.chuyen_cho);
  }
}

// Several calls pass the same card twice, so a rule that fired on equal cards alone, without
// looking at the list, would show up.
TEST(ChanLogicTest, EveryCheckIsCleanOnEmptyLists) {
  const QuanBai c = Q1("Bat-Sach");
  std::vector<QuanBai> none;
  for (const std::string& answer :
       {kLogic.BoChanAnChan(none, none, c), kLogic.BoChanAnCa(none, none, c),
        kLogic.BoChanAnCa(none, c, c), kLogic.BoCaAnCa(none, none, c),
        kLogic.BoChanDanhChan(none, c), kLogic.CoChanCauCa(none, c, c), kLogic.DanhCaAnCa(none),
        kLogic.XeCaAnCa(none, c), kLogic.AnCaChuyenCho(none), kLogic.AnChonCa(none, c, c),
        kLogic.ChiuDuocLaiAnThuong(none, c, c), kLogic.LuatTreoChanh(none, c, c)}) {
    EXPECT_EQ(answer, "");
  }
}

}  // namespace
}  // namespace games::chan
