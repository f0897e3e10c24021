/*
 * Checks the card values and the list helpers built on them, with no seat or widget involved.
 * Texts are parsed into QuanBai and LaBaiChan, and both must agree on rank, suit, red flag and
 * printed forms. Two text forms matter throughout: the numeric one, which parses back, and the
 * display one, which the list helpers search by. The last test separates lookups by object
 * identity from those by display form.
 */
#include "games/chan/rules/quan_bai.h"

#include <gtest/gtest.h>

#include <set>

#include "games/chan/chan_cards.h"
#include "games/chan/rules/danh_sach_bai.h"

namespace games::chan {
namespace {

TEST(QuanBaiTest, WireTextsParseToTheirValueColourAndForms) {
  struct Case {
    const char* text;
    int so;
    int chat;
    // Among these rows, rank 0 is red in each suit given, and ranks 7 and 8 are red in suits 0 and
    // 2 only.
    bool red;
    const char* wire;
    const char* display;
  };
  const Case cases[] = {
      {"0-3", 0, 3, true, "0-3", "ChiChi-Khong"},
      {"0-0", 0, 0, true, "0-0", "ChiChi-VanVuong"},
      {"7-0", 7, 0, true, "7-0", "Bat-VanVuong"},
      {"7-2", 7, 2, true, "7-2", "Bat-Sach"},
      {"8-2", 8, 2, true, "8-2", "Cuu-Sach"},
      {"8-0", 8, 0, true, "8-0", "Cuu-VanVuong"},
      {"7-1", 7, 1, false, "7-1", "Bat-VanCheo"},
      {"8-3", 8, 3, false, "8-3", "Cuu-Khong"},
      {"6-0", 6, 0, false, "6-0", "That-VanVuong"},
      {"1-2", 1, 2, false, "1-2", "Nhi-Sach"},
      {"08-1", 8, 1, false, "8-1", "Cuu-VanCheo"},  // leading zeros are read, not written
      {"007-002", 7, 2, true, "7-2", "Bat-Sach"},
      {" 7-2 ", 7, 2, true, "7-2", "Bat-Sach"},  // as after a list's ", "
      {"7-2-0", 7, 2, true, "7-2", "Bat-Sach"},  // fields past the second are ignored
      {"7-2-x-y", 7, 2, true, "7-2", "Bat-Sach"},
      // Inside the byte but outside the enumerations: kept, printed as numbers.
      {"9-2", 9, 2, false, "9-2", "9-Sach"},
      {"2-7", 2, 7, false, "2-7", "Tam-7"},
      {"0-9", 0, 9, true, "0-9", "ChiChi-9"},
      {"255-255", 255, 255, false, "255-255", "255-255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto q = QuanBai::FromString(c.text);
    // Both types read the same text, so a change to one parser that misses the other shows up
    // here. The 4 is just a non-default Index to find again below.
    auto l = LaBaiChan::FromString(c.text, 4);
    ASSERT_TRUE(q && l);
    EXPECT_EQ(static_cast<int>(q->SoQuanBai), c.so);
    EXPECT_EQ(static_cast<int>(q->ChatQuanBai), c.chat);
    EXPECT_EQ(q->DoHayDen, c.red);
    EXPECT_EQ(q->toQuanBai(), c.wire);
    EXPECT_EQ(q->ToString(), c.display);
    EXPECT_FALSE(q->Xep);
    EXPECT_EQ(q->IsCuaChi, 1);
    EXPECT_EQ(l->toQuanBai(), c.wire);
    EXPECT_EQ(l->ToString(), c.display);
    EXPECT_EQ(l->DoHayDen, c.red);
    EXPECT_EQ(l->Index, 4);
    EXPECT_EQ(l->IsCuaChi, 1);
    EXPECT_FALSE(l->Selected);
    EXPECT_FALSE(l->Xep);
    EXPECT_EQ(l->LuatAnCa, LuatDanhBai::Khong);
  }
}

TEST(QuanBaiTest, TextsThatDoNotParseGiveNoCard) {
  // Blanks are dropped around the whole text only: " 7-2 " parses, but " -2" and "7- " lack a
  // field and "7 2-1" has a blank inside one. Each field must fit a byte, so 256 fails where 255
  // passes.
  for (const char* text : {"", "7", "7-", "-2", "-", "a-2", "7-b", "256-1", "7-256", "7--2", " -2",
                           "7- ", "+7-2", "7 2-1", "99999999999-1", "7_2", "Bat-Sach"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(QuanBai::FromString(text));
    EXPECT_FALSE(LaBaiChan::FromString(text, 0));
    EXPECT_FALSE(QuanBai::FromStringEvent(text));
    EXPECT_FALSE(LaBaiChan::FromStringEvent(text, 0));
  }
}

TEST(QuanBaiTest, TheThreeFieldFormAlsoReadsItsThirdField) {
  auto plain = LaBaiChan::FromString("7-2-0", 5);
  auto event = LaBaiChan::FromStringEvent("7-2-0", 5);
  ASSERT_TRUE(plain && event);
  // The two-field read ignores the trailing 0 and keeps the default of 1; only the event read
  // takes it.
  EXPECT_EQ(plain->IsCuaChi, 1);
  EXPECT_EQ(event->IsCuaChi, 0);
  EXPECT_EQ(event->Index, 5);
  EXPECT_EQ(event->ToString(), "Bat-Sach");
  EXPECT_TRUE(event->DoHayDen);
  // The third field is not held to one digit, and a fourth is ignored.
  auto q = QuanBai::FromStringEvent("0-3-12-9");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->IsCuaChi, 12);
  EXPECT_EQ(q->ToString(), "ChiChi-Khong");
  // Without a readable third field the three-field read fails.
  for (const char* text : {"7-2", "7-2-", "7-2-a", "7-2-3000000000"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(QuanBai::FromStringEvent(text));
    EXPECT_FALSE(LaBaiChan::FromStringEvent(text, 0));
  }
}

TEST(QuanBaiTest, EveryRankAndSuitRoundTripsThroughItsForms) {
  std::set<std::string> displays;
  // Runs over all 65536 byte pairs, since values outside the enumerations must survive the trip
  // too.
  for (int s = 0; s < 256; ++s) {
    for (int c = 0; c < 256; ++c) {
      const QuanBai card(static_cast<So>(s), static_cast<Chat>(c));
      auto back = QuanBai::FromString(card.toQuanBai());
      ASSERT_TRUE(back) << card.toQuanBai();
      ASSERT_EQ(back->CompareTo(card), 0);
      ASSERT_EQ(back->ToString(), card.ToString());
      // Only the nine named ranks and four named suits go on to the display check. The set drops
      // duplicates, so its size of 9 * 4 = 36 proves that no two cards share a display form.
      if (s < 9 && c < 4) {
        displays.insert(card.ToString());
        EXPECT_EQ(testing::Value(card.ToString()),
                  std::make_pair(card.SoQuanBai, card.ChatQuanBai));
      }
    }
  }
  EXPECT_EQ(displays.size(), 36u);
}

TEST(QuanBaiTest, ConstructorsKeepAGivenRedFlagAndDefaults) {
  const QuanBai rule(So::Bat, Chat::VanCheo);
  EXPECT_FALSE(rule.DoHayDen);
  EXPECT_TRUE(QuanBai(So::Bat, Chat::VanCheo, true).DoHayDen);
  // A flag that is passed in is stored as given, even against the value: "0-3" parses to the same
  // card as red.
  EXPECT_FALSE(QuanBai(So::ChiChi, Chat::Khong, false, 0).DoHayDen);
  EXPECT_EQ(QuanBai(So::ChiChi, Chat::Khong, false, 0).IsCuaChi, 0);
  EXPECT_EQ(QuanBai(So::ChiChi, Chat::Khong, false).IsCuaChi, 1);

  const LaBaiChan made(So::Cuu, Chat::Sach);
  EXPECT_TRUE(made.DoHayDen);
  EXPECT_EQ(made.Index, 0);
  EXPECT_EQ(made.IsCuaChi, 1);
  EXPECT_FALSE(made.Selected);
  EXPECT_EQ(made.LuatAnCa, LuatDanhBai::Khong);
  // With four arguments the last is the Index. With five, as below, the fourth is IsCuaChi and the
  // Index moves to the end, so adding an argument changes what the 7 here would mean.
  const LaBaiChan given(So::Cuu, Chat::Sach, false, 7);
  EXPECT_FALSE(given.DoHayDen);
  EXPECT_EQ(given.Index, 7);
  EXPECT_EQ(given.IsCuaChi, 1);
  const LaBaiChan all(So::Tam, Chat::Khong, true, 0, 3);
  EXPECT_TRUE(all.DoHayDen);
  EXPECT_EQ(all.IsCuaChi, 0);
  EXPECT_EQ(all.Index, 3);

  // Setting the value fields leaves the red flag as it was.
  LaBaiChan moved = made;
  moved.ChatQuanBai = Chat::VanCheo;
  EXPECT_TRUE(moved.DoHayDen);
}

TEST(QuanBaiTest, EqualityIsRankAndSuitOnly) {
  // The two cards differ in red flag, IsCuaChi and Index, and below in all the state fields, yet
  // must compare equal.
  LaBaiChan a(So::Nhi, Chat::Sach, false, 0, 1);
  LaBaiChan b(So::Nhi, Chat::Sach, true, 5, 9);
  b.Selected = true;
  b.Xep = true;
  b.LuatAnCa = LuatDanhBai::AnLao;
  EXPECT_EQ(a.CompareTo(b), 0);
  EXPECT_EQ(a.ToString(), b.ToString());
  EXPECT_TRUE(a == b);
  // CompareTo is no order: 1 either way round.
  const LaBaiChan c(So::Tam, Chat::Sach);
  EXPECT_EQ(a.CompareTo(c), 1);
  EXPECT_EQ(c.CompareTo(a), 1);
  EXPECT_EQ(a.CompareTo(LaBaiChan(So::Nhi, Chat::Khong)), 1);
}

TEST(QuanBaiTest, RuleNamesAreTheTextKeys) {
  EXPECT_EQ(TenLuat(LuatDanhBai::Khong), "Khong");
  EXPECT_EQ(TenLuat(LuatDanhBai::XeCaAnCa), "XeCaAnCa");
  EXPECT_EQ(TenLuat(LuatDanhBai::ChuaChonQuanBaiDanh), "ChuaChonQuanBaiDanh");
  // A value without a name prints as its number.
  EXPECT_EQ(TenLuat(static_cast<LuatDanhBai>(23)), "23");
}

TEST(DanhSachBaiTest, ListsFindAndRemoveByIdentityAndMatchByDisplayForm) {
  auto hand = testing::L("Nhi-Sach Tam-Khong Nhi-Sach Bat-VanVuong");
  // The third card, not the equal first one.
  const LaBaiChan* third = &hand[2];
  EXPECT_EQ(ViTriTheoDoiTuong<LaBaiChan>(hand, third), 2u);
  // Equal in value but at another address, so the identity helpers neither find it nor remove
  // anything.
  const LaBaiChan copy = hand[2];
  EXPECT_FALSE(ViTriTheoDoiTuong<LaBaiChan>(hand, &copy));
  EXPECT_FALSE(XoaTheoDoiTuong(hand, &copy));
  EXPECT_TRUE(XoaTheoDoiTuong(hand, third));
  ASSERT_EQ(hand.size(), 3u);
  // Cards keep their Index when the list shrinks: place 2 now holds the card with Index 3.
  EXPECT_EQ(hand[0].Index, 0);
  EXPECT_EQ(hand[2].Index, 3);

  hand = testing::L("Nhi-Sach Tam-Khong Nhi-Sach");
  EXPECT_EQ(TimLaDau<LaBaiChan>(hand, "Nhi-Sach"), 0u);
  EXPECT_EQ(TimLaCuoi<LaBaiChan>(hand, "Nhi-Sach"), 2u);
  EXPECT_FALSE(TimLaDau<LaBaiChan>(hand, "Nhi-Khong"));
  EXPECT_FALSE(TimLaCuoi<LaBaiChan>({}, "Nhi-Sach"));
  EXPECT_TRUE(CungLa(hand[0], QuanBai(So::Nhi, Chat::Sach)));
  // Removes only the first of the two equal cards, which brings the card with Index 1 to the
  // front.
  EXPECT_TRUE(XoaLaDau(hand, "Nhi-Sach"));
  EXPECT_EQ(hand[0].Index, 1);
  EXPECT_FALSE(XoaLaDau(hand, "Cuu-Sach"));
}

}  // namespace
}  // namespace games::chan
