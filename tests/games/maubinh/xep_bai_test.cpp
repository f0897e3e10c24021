// The arranging panel's recompute and sending order, apart from the widgets.
#include "games/maubinh/xep_bai.h"

#include <gtest/gtest.h>

namespace games::maubinh {
namespace {

// Packs rank v (2 to 14, the ace being 14) and suit s (0 to 3) into one number from 0 to 51. C(7,
// 3) is (7 - 2) * 4 + 3 = 23, and 23 / 4 = 5 gives back the rank less two, which the sending-order
// test relies on. Nothing checks the range: a suit of 4 would silently become the next rank.
constexpr int32_t C(int v, int s) { return (v - 2) * 4 + s; }

// The third argument counts up from 0 in listing order, so the order in which a row writes its
// cards is part of its input.
Cards Bai(std::initializer_list<int32_t> values) {
  Cards out;
  int32_t i = 0;
  for (const int32_t n : values) out.emplace_back(core::EnumGameId::GPoker, n, i++);
  return out;
}

struct Case {
  const char* name;
  Cards chi1, chi2, chi3;
  // Expected marking when TinhXepBai gets false as its second argument. Ace-to-five then ranks
  // below a six-high straight.
  DanhDau plain;
  // Expected marking for the same cards with true. Ace-to-five then beats a king-high straight but
  // still loses to ten-to-ace, so only the first two rows differ from `plain`.
  DanhDau ace;
  // Expected front label of the false call. Rows that leave it out expect no label.
  NhanChi1 front = NhanChi1::KhongCo;
};

TEST(XepBai, MarkingAndFrontLabelOfBothPanels) {
  // Unpaired and of mixed suits, so the front is weaker than both straights and the marking
  // depends on the middle and back alone.
  const Cards low_front = Bai({C(2, 2), C(7, 3), C(13, 2)});
  // A hand is in order when no chi beats the one behind it, and equal chi are allowed, as the two
  // ace-to-five straights show. LungDau marks a front that beats the middle, LungCuoi a middle
  // that beats the back, and LungCuoi wins when both hold. Front and middle compare kickers
  // although their sizes differ: 8-8-K stays under 8-8-A-3-2 but beats 8-8-Q-3-2.
  const Case cases[] = {
      {"ace-to-five in the middle, king-high straight at the back", low_front,
       Bai({C(14, 0), C(2, 1), C(3, 2), C(4, 3), C(5, 0)}),
       Bai({C(9, 1), C(10, 2), C(11, 3), C(12, 0), C(13, 1)}), DanhDau::TrongThuTu,
       DanhDau::LungCuoi},
      {"ace-to-five at the back, six-high straight in the middle",
       Bai({C(9, 0), C(11, 1), C(13, 2)}), Bai({C(2, 0), C(3, 1), C(4, 0), C(5, 1), C(6, 2)}),
       Bai({C(14, 0), C(2, 1), C(3, 2), C(4, 3), C(5, 3)}), DanhDau::LungCuoi, DanhDau::TrongThuTu},
      {"ten-to-ace at the back, ace-to-five in the middle", Bai({C(7, 0), C(9, 1), C(12, 0)}),
       Bai({C(14, 0), C(2, 1), C(3, 2), C(4, 3), C(5, 0)}),
       Bai({C(10, 1), C(11, 2), C(12, 3), C(13, 0), C(14, 1)}), DanhDau::TrongThuTu,
       DanhDau::TrongThuTu},
      {"ten-to-ace in the middle, ace-to-five at the back", Bai({C(7, 0), C(9, 1), C(12, 0)}),
       Bai({C(10, 1), C(11, 2), C(12, 3), C(13, 0), C(14, 1)}),
       Bai({C(14, 0), C(2, 1), C(3, 2), C(4, 3), C(5, 0)}), DanhDau::LungCuoi, DanhDau::LungCuoi},
      {"two ace-to-five straights", Bai({C(7, 0), C(8, 1), C(10, 2)}),
       Bai({C(14, 0), C(2, 1), C(3, 2), C(4, 3), C(5, 0)}),
       Bai({C(14, 1), C(2, 2), C(3, 3), C(4, 0), C(5, 1)}), DanhDau::TrongThuTu,
       DanhDau::TrongThuTu},
      {"same pair, the middle's kicker an ace over the front's king",
       Bai({C(8, 0), C(8, 1), C(13, 0)}), Bai({C(8, 2), C(8, 3), C(14, 1), C(3, 1), C(2, 2)}),
       Bai({C(2, 3), C(5, 3), C(9, 3), C(11, 3), C(12, 3)}), DanhDau::TrongThuTu,
       DanhDau::TrongThuTu},
      {"same pair, the middle's kicker a queen under the front's king",
       Bai({C(8, 0), C(8, 1), C(13, 0)}), Bai({C(8, 2), C(8, 3), C(12, 1), C(3, 1), C(2, 2)}),
       Bai({C(2, 3), C(5, 3), C(9, 3), C(11, 3), C(12, 3)}), DanhDau::LungDau, DanhDau::LungDau},
      {"three of a kind in front of two pair", Bai({C(9, 0), C(9, 1), C(9, 2)}),
       Bai({C(4, 0), C(4, 1), C(6, 2), C(6, 3), C(2, 0)}),
       Bai({C(2, 3), C(5, 3), C(8, 3), C(11, 3), C(12, 3)}), DanhDau::LungDau, DanhDau::LungDau},
      {"mis-set twice shows the back marking only", Bai({C(9, 0), C(9, 1), C(9, 2)}),
       Bai({C(4, 0), C(4, 1), C(6, 2), C(6, 3), C(2, 0)}),
       Bai({C(3, 3), C(3, 2), C(5, 1), C(8, 1), C(11, 0)}), DanhDau::LungCuoi, DanhDau::LungCuoi},
      {"three straights", Bai({C(3, 0), C(4, 1), C(5, 2)}),
       Bai({C(6, 0), C(7, 1), C(8, 2), C(9, 3), C(10, 0)}),
       Bai({C(10, 1), C(11, 2), C(12, 3), C(13, 0), C(14, 1)}), DanhDau::TrongThuTu,
       DanhDau::TrongThuTu, NhanChi1::BaSanh},
      {"a straight flush at the back keeps the front's own label", Bai({C(3, 0), C(4, 1), C(5, 2)}),
       Bai({C(6, 0), C(7, 1), C(8, 2), C(9, 3), C(10, 0)}),
       Bai({C(9, 1), C(10, 1), C(11, 1), C(12, 1), C(13, 1)}), DanhDau::TrongThuTu,
       DanhDau::TrongThuTu},
      {"three flushes", Bai({C(2, 0), C(5, 0), C(7, 0)}),
       Bai({C(3, 1), C(6, 1), C(8, 1), C(10, 1), C(12, 1)}),
       Bai({C(2, 3), C(5, 3), C(9, 3), C(11, 3), C(12, 3)}), DanhDau::TrongThuTu,
       DanhDau::TrongThuTu, NhanChi1::BaThung},
      // The flush front also counts with a straight flush other than ten to ace at the back.
      {"flushes with a nine-to-king straight flush at the back", Bai({C(2, 0), C(5, 0), C(7, 0)}),
       Bai({C(3, 1), C(6, 1), C(8, 1), C(10, 1), C(12, 1)}),
       Bai({C(9, 3), C(10, 3), C(11, 3), C(12, 3), C(13, 3)}), DanhDau::TrongThuTu,
       DanhDau::TrongThuTu, NhanChi1::BaThung},
      {"a straight flush in the middle over a flush: mis-set, no flush label",
       Bai({C(2, 0), C(5, 0), C(7, 0)}), Bai({C(9, 3), C(10, 3), C(11, 3), C(12, 3), C(13, 3)}),
       Bai({C(3, 1), C(6, 1), C(8, 1), C(10, 1), C(12, 1)}), DanhDau::LungCuoi, DanhDau::LungCuoi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KetQuaXepBai plain = TinhXepBai({c.chi1, c.chi2, c.chi3}, false);
    const KetQuaXepBai ace = TinhXepBai({c.chi1, c.chi2, c.chi3}, true);
    EXPECT_EQ(plain.danh_dau, c.plain);
    // The flag must follow from the marking: anything other than TrongThuTu counts as mis-set.
    EXPECT_EQ(plain.lung, c.plain != DanhDau::TrongThuTu);
    EXPECT_EQ(ace.danh_dau, c.ace);
    EXPECT_EQ(plain.nhan_chi1, c.front);
    // The ace-chi declaration agrees with the front's label whenever the hand is in order.
    if (!ace.lung) {
      EXPECT_EQ(ace.ba_thung, c.front == NhanChi1::BaThung);
    } else {
      // A mis-set hand declares neither, even in the last row, where each of the three chi is of a
      // single suit.
      EXPECT_FALSE(ace.ba_thung || ace.ba_sanh);
    }
  }
}

TEST(XepBai, HighlightsOnlyStrongChiOfAnInOrderHand) {
  // A full house at the back and a flush in the middle qualify; a one-pair front does not.
  const KetQuaXepBai k = TinhXepBai(
      {Bai({C(4, 0), C(4, 1), C(9, 2)}), Bai({C(2, 3), C(5, 3), C(9, 3), C(11, 3), C(12, 3)}),
       Bai({C(13, 0), C(13, 1), C(13, 2), C(6, 0), C(6, 1)})},
      false);
  EXPECT_FALSE(k.lung);
  // Index 0 is the front, 1 the middle and 2 the back.
  EXPECT_EQ(k.hieu_ung, (std::array<bool, 3>{false, true, true}));
  // The same cards with middle and back swapped, so the full house now beats the flush behind it.
  const KetQuaXepBai bad = TinhXepBai(
      {Bai({C(4, 0), C(4, 1), C(9, 2)}), Bai({C(13, 0), C(13, 1), C(13, 2), C(6, 0), C(6, 1)}),
       Bai({C(2, 3), C(5, 3), C(9, 3), C(11, 3), C(12, 3)})},
      false);
  EXPECT_TRUE(bad.lung);
  // Both strong chi are still there, yet being mis-set turns off every highlight.
  EXPECT_EQ(bad.hieu_ung, (std::array<bool, 3>{false, false, false}));
}

TEST(XepBai, SendingOrderOfAChi) {
  struct Order {
    const char* name;
    Cards chi;
    std::vector<int32_t> sent;
  };
  // Straights go out ascending, with or without five cards. Otherwise the largest group of equal
  // ranks leads and the rest descend: 3, Q, 7, 7, 10 becomes 7, 7, Q, 10, 3.
  const Order orders[] = {
      {"three-card straight in rank order",
       Bai({C(3, 0), C(5, 1), C(4, 2)}),
       {C(3, 0), C(4, 2), C(5, 1)}},
      {"full house: three of a kind first",
       Bai({C(6, 0), C(9, 1), C(6, 1), C(9, 2), C(9, 3)}),
       {C(9, 1), C(9, 2), C(9, 3), C(6, 1), C(6, 0)}},
      {"one pair first, then the rest descending",
       Bai({C(3, 0), C(12, 1), C(7, 2), C(7, 3), C(10, 0)}),
       {C(7, 3), C(7, 2), C(12, 1), C(10, 0), C(3, 0)}},
      {"a straight ascending",
       Bai({C(9, 0), C(7, 1), C(8, 2), C(6, 3), C(10, 0)}),
       {C(6, 3), C(7, 1), C(8, 2), C(9, 0), C(10, 0)}},
  };
  for (const Order& o : orders) {
    SCOPED_TRACE(o.name);
    const std::vector<int32_t> sent = SapXepLaiBo(o.chi);
    // Must be an ASSERT: the loop below indexes o.sent by the size of `sent`, so a longer result
    // would read past its end.
    ASSERT_EQ(sent.size(), o.sent.size());
    // Within the three of a kind or the pair the order of equal ranks is the sort's.
    std::vector<int32_t> ranks, expected;
    for (size_t i = 0; i < sent.size(); ++i) {
      // Dividing by 4 drops the suit: C(7, 3) = 23 and C(7, 2) = 22 both become 5, so either order
      // of the two sevens passes.
      ranks.push_back(sent[i] / 4);
      expected.push_back(o.sent[i] / 4);
    }
    EXPECT_EQ(ranks, expected);
  }
}

}  // namespace
}  // namespace games::maubinh
