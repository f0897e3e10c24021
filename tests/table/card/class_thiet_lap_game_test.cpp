/*
 * Pins the per-game layout tables: seat positions, card and badge offsets, chat bubble sides, seat
 * order, template names and display names. The tests read rows through the static getters of
 * Class_ThietLapGame and compare them with literal values, with each other, or with the set of
 * games that should have them. A game without a row gives an empty span, an empty string, 0 or an
 * empty optional. Display names come from a lookup that must be installed before the tables are
 * built, because they are fetched once and then kept.
 */
#include "table/card/class_thiet_lap_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/localization/localization.h"

namespace table {
namespace {

using core::EnumGameId;
using Vec3 = platform::engine::Vec3;
using platform::ui::Language;
using platform::ui::Localization;

// The application installs the toolkit's lookup before the first table is shown; the tests do
// the same before any test runs, with the project's own localization table in Vietnamese.
const bool kLookupInstalled = [] {
  // This initializer runs before main, so the language is set before any test can cause the tables
  // to be built.
  Localization::Instance().SetLanguage(Language::kVietnamese);
  // The lookup captures nothing and asks the localization singleton on each call, so the language
  // in force when the tables are built decides the names.
  Class_ThietLapGame::SetTextLookup(
      [](std::string_view key) { return Localization::Instance().Get(key); });
  return true;
}();

// std::span has no operator==, so rows are copied into vectors, which compare by length and then
// element by element.
std::vector<Vec3> Row(std::span<const Vec3> row) { return {row.begin(), row.end()}; }
std::vector<std::int32_t> Row(std::span<const std::int32_t> row) {
  return {row.begin(), row.end()};
}

// The games that have a seat row. The key-set test starts from this list, so a new game with seats
// has to be added here and in the counts below.
constexpr EnumGameId kSeated[] = {
    EnumGameId::GTLMN,        EnumGameId::GPoker,        EnumGameId::GXocDia,
    EnumGameId::GBauCua,      EnumGameId::GTaiXiu,       EnumGameId::GLieng,
    EnumGameId::GMauBinh,     EnumGameId::GSam,          EnumGameId::GXiTo,
    EnumGameId::GTongItLaban, EnumGameId::GPusoyDos,     EnumGameId::GTongItan,
    EnumGameId::GPhom,        EnumGameId::GXiDach,       EnumGameId::GChan,
    EnumGameId::GBaCay,       EnumGameId::GBaiCao,       EnumGameId::GKenXiDach,
    EnumGameId::GKenXocDia,   EnumGameId::GMauBinhChiAt, EnumGameId::GOanTuTi,
    EnumGameId::GBaccarat};

TEST(ClassThietLapGameTest, TienLenAndSamRows) {
  using T = Class_ThietLapGame;
  // Two-value entries leave z at 0. Entry 0 is the bottom seat, 1 and 3 mirror each other at x 500
  // and -500, and 2 is at the top.
  const std::vector<Vec3> seats = {{0, -250}, {500, 35}, {40, 230}, {-500, 35}};
  for (EnumGameId g : {EnumGameId::GTLMN, EnumGameId::GSam}) {
    SCOPED_TRACE(core::ToString(g));
    EXPECT_EQ(Row(T::ViTriPlayer(g)), seats);
    // Seat 3, on the left edge, is the one with the opposite sign.
    EXPECT_EQ(Row(T::ViTriRemainCard(g)),
              (std::vector<Vec3>{{-120, 0}, {-120, 0}, {-120, 0}, {120, 0}}));
    EXPECT_EQ(Row(T::ListCardPositions(g)),
              (std::vector<Vec3>{{150, -30}, {-105, -25}, {105, -25}, {105, -25}}));
    EXPECT_EQ(Row(T::ViTriBaiDanh(g)),
              (std::vector<Vec3>{{0, -230}, {510, 30}, {0, 280}, {-510, 30}}));
    EXPECT_EQ(Row(T::ListCardPositions3(g)),
              (std::vector<Vec3>{{325, 120}, {-290, -35}, {130, -60}, {220, -35}}));
    EXPECT_EQ(Row(T::PanelChatIndexs(g)), (std::vector<std::int32_t>{1, 0, 0, 1}));
    EXPECT_EQ(Row(T::ClientPositions(g)), (std::vector<std::int32_t>{0, 2, 1, 3}));
    // These getters return an optional. Comparing it with a plain Vec3 is false when it is empty,
    // so the check covers both presence and value.
    EXPECT_EQ(T::MinePlayerPositionWhenPlaying(g), Vec3(-550, -170));
    EXPECT_EQ(T::MinePlayerCardPositionWhenPlaying(g), Vec3(150, 0));
    EXPECT_EQ(T::UserInfoScaleWhenPlaying(g), Vec3(1, 1, 1));
  }
  // The two rows differ only in the badge of seat 0, the card count, the template and the name.
  EXPECT_EQ(Row(T::ViTriVatPham(EnumGameId::GTLMN)),
            (std::vector<Vec3>{{-60, 20}, {-60, 20}, {-60, 20}, {60, 20}}));
  // Seat 0 has its badge at x 60 here and at -60 in the Tien Len row above; the other three agree.
  EXPECT_EQ(Row(T::ViTriVatPham(EnumGameId::GSam)),
            (std::vector<Vec3>{{60, 20}, {-60, 20}, {-60, 20}, {60, 20}}));
  EXPECT_EQ(T::NumCardsPerPlayer(EnumGameId::GTLMN), 13);
  EXPECT_EQ(T::NumCardsPerPlayer(EnumGameId::GSam), 10);
  EXPECT_EQ(T::PlayerUIs(EnumGameId::GTLMN), "TLMN_Player");
  EXPECT_EQ(T::PlayerUIs(EnumGameId::GSam), "Sam_Player");
  EXPECT_EQ(T::GameName(EnumGameId::GTLMN), "Tiến lên miền Nam");
  EXPECT_EQ(T::GameName(EnumGameId::GSam), "Sâm lốc");
}

TEST(ClassThietLapGameTest, RowsHaveTheGivenKeySetsAndOneEntryPerSeat) {
  using T = Class_ThietLapGame;
  // Builds a key set by removing games from the full list, so each set below reads as the
  // exceptions to the rule.
  auto without = [](std::initializer_list<EnumGameId> lacking) {
    std::set<EnumGameId> ids(std::begin(kSeated), std::end(kSeated));
    for (EnumGameId g : lacking) ids.erase(g);
    return ids;
  };
  const auto all = without({});
  const auto bai_danh =
      without({EnumGameId::GLieng, EnumGameId::GMauBinh, EnumGameId::GMauBinhChiAt,
               EnumGameId::GBaCay, EnumGameId::GBaiCao});
  const auto remain = without({EnumGameId::GMauBinh, EnumGameId::GMauBinhChiAt, EnumGameId::GXiDach,
                               EnumGameId::GKenXiDach});
  const auto third = without({EnumGameId::GTongItLaban, EnumGameId::GPusoyDos, EnumGameId::GLieng,
                              EnumGameId::GMauBinh, EnumGameId::GMauBinhChiAt, EnumGameId::GBaCay,
                              EnumGameId::GBaiCao});
  // Guards the expected sets themselves: 22 - 5 = 17, 22 - 4 = 18 and 22 - 7 = 15. A duplicate in
  // the list, or an exception that is not a seated game, would change a count.
  EXPECT_EQ(all.size(), 22u);
  EXPECT_EQ(bai_danh.size(), 17u);
  EXPECT_EQ(remain.size(), 18u);
  EXPECT_EQ(third.size(), 15u);
  // Covers each value of one byte, including those with no named game, so a row filed under a
  // wrong id is found. The counter is an int because an eight-bit one would wrap and never pass
  // 255.
  for (int id = 0; id <= 255; ++id) {
    const auto g = static_cast<EnumGameId>(id);
    SCOPED_TRACE(id);
    const std::size_t seats = T::ViTriPlayer(g).size();
    // The seat row decides how many seats a game has; the other rows are measured against it.
    EXPECT_EQ(seats != 0, all.contains(g));
    // A row is either as long as the seat row or absent, never partly filled. GLieng, for example,
    // needs nine card positions for its nine seats but must have no ViTriBaiDanh entries at all.
    auto check = [&](std::size_t size, const std::set<EnumGameId>& keys) {
      EXPECT_EQ(size, keys.contains(g) ? seats : 0u);
    };
    check(T::ViTriVatPham(g).size(), all);
    check(T::ListCardPositions(g).size(), all);
    check(T::PanelChatIndexs(g).size(), all);
    check(T::ViTriBaiDanh(g).size(), bai_danh);
    check(T::ViTriRemainCard(g).size(), remain);
    check(T::ListCardPositions3(g).size(), third);
    // The bubble index picks one of two, so another value would have no bubble to point at.
    for (std::int32_t bubble : T::PanelChatIndexs(g)) EXPECT_TRUE(bubble == 0 || bubble == 1);
    for (const Vec3& p : T::ViTriPlayer(g)) EXPECT_EQ(p.z, 0);
    // A permutation of the seat indexes.
    auto order = Row(T::ClientPositions(g));
    // After sorting, a permutation equals its own indexes: {0, 2, 1, 3} becomes 0, 1, 2, 3. With a
    // seat repeated, {0, 1, 1, 3} would fail at index 2.
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i));
    // Every game that seats players has a template, save the two that open no table.
    if (all.contains(g) && g != EnumGameId::GTongItLaban && g != EnumGameId::GPusoyDos) {
      EXPECT_FALSE(T::PlayerUIs(g).empty());
    }
  }
}

TEST(ClassThietLapGameTest, RowsGivenForOtherGames) {
  using T = Class_ThietLapGame;
  // The row is present with nine zero offsets, which is not the same as a missing row: its length
  // still has to match the seats.
  EXPECT_EQ(Row(T::ListCardPositions(EnumGameId::GPoker)), std::vector<Vec3>(9, Vec3{0, 0}));
  for (EnumGameId g : {EnumGameId::GLieng, EnumGameId::GBaCay, EnumGameId::GBaiCao}) {
    EXPECT_EQ(Row(T::ListCardPositions(g)), std::vector<Vec3>(9, Vec3{-10, 70}));
  }
  EXPECT_EQ(Row(T::ListCardPositions(EnumGameId::GXiTo)),
            (std::vector<Vec3>{{0, 180}, {0, 135}, {190, -80}, {-190, -80}, {0, 135}}));
  // As long as the Tien Len row, but here the sign changes from seat 2 on, not only at seat 3.
  EXPECT_EQ(Row(T::ViTriVatPham(EnumGameId::GMauBinh)),
            (std::vector<Vec3>{{-60, 20}, {-60, 20}, {60, 20}, {60, 20}}));
  for (EnumGameId g : {EnumGameId::GXocDia, EnumGameId::GKenXocDia, EnumGameId::GBauCua,
                       EnumGameId::GTaiXiu, EnumGameId::GBaccarat}) {
    EXPECT_EQ(T::ViTriVatPham(g)[0], Vec3(60, 20));
  }
  for (EnumGameId g :
       {EnumGameId::GXocDia, EnumGameId::GKenXocDia, EnumGameId::GBauCua, EnumGameId::GTaiXiu}) {
    // Nine seats, the first five with bubble 1 and the last four with bubble 0.
    EXPECT_EQ(Row(T::PanelChatIndexs(g)), (std::vector<std::int32_t>{1, 1, 1, 1, 1, 0, 0, 0, 0}));
  }
  EXPECT_EQ(Row(T::PanelChatIndexs(EnumGameId::GBaccarat)),
            (std::vector<std::int32_t>{1, 1, 1, 1, 0, 0}));
  // These games share a seat layout, so a change to one row must be made to the other as well.
  EXPECT_EQ(Row(T::ViTriPlayer(EnumGameId::GBaiCao)), Row(T::ViTriPlayer(EnumGameId::GBaCay)));
  EXPECT_EQ(Row(T::ViTriPlayer(EnumGameId::GKenXocDia)), Row(T::ViTriPlayer(EnumGameId::GXocDia)));
  EXPECT_EQ(T::ViTriPlayer(EnumGameId::GBaccarat)[5], Vec3(500, 20));
  EXPECT_EQ(Row(T::ClientPositions(EnumGameId::GPusoyDos)),
            (std::vector<std::int32_t>{0, 3, 2, 4, 1, 5}));
  EXPECT_EQ(T::MinePlayerCardPositionWhenPlaying(EnumGameId::GTongItan), Vec3(150, 30));
  EXPECT_EQ(T::MinePlayerPositionWhenPlaying(EnumGameId::GPoker), Vec3(-65, -170));
  EXPECT_EQ(T::NumCardsPerPlayer(EnumGameId::GChan), 35);
  // Two games share one template, and the five games below share another; renaming either affects
  // all the games that use it.
  EXPECT_EQ(T::PlayerUIs(EnumGameId::GBaiCao), "BaCay_BaiCao_Player");
  EXPECT_EQ(T::PlayerUIs(EnumGameId::GBaCay), "BaCay_BaiCao_Player");
  for (EnumGameId g : {EnumGameId::GXocDia, EnumGameId::GBauCua, EnumGameId::GTaiXiu,
                       EnumGameId::GKenXocDia, EnumGameId::GBaccarat}) {
    EXPECT_EQ(T::PlayerUIs(g), "TaiXocBau_Player");
  }
  EXPECT_EQ(T::CardOnHandOffset(), Vec3(0.22f, 0, 0));
  // The offset depends on the screen's width divided by its height. 16:9 is about 1.78 and gets
  // 0.22, as does 1.7, while 4:3 is about 1.33 and gets the tighter 0.17, so the switch lies
  // between 1.33 and 1.7.
  EXPECT_EQ(T::CardOnHandOffsetFor(16.f / 9), Vec3(0.22f, 0, 0));
  EXPECT_EQ(T::CardOnHandOffsetFor(1.7f), Vec3(0.22f, 0, 0));
  EXPECT_EQ(T::CardOnHandOffsetFor(4.f / 3), Vec3(0.17f, 0, 0));
  EXPECT_EQ(T::CardOnBoardOffset(), Vec3(0.08f, 0, 0));
  EXPECT_EQ(T::CardOnBoardOffsetYNho(), Vec3(0, 0.13f, 0));
}

TEST(ClassThietLapGameTest, GamesWithoutARowGiveEmptyRows) {
  using T = Class_ThietLapGame;
  // Mixes named games that have no table row with bare numbers; both must come back empty instead
  // of failing.
  for (EnumGameId g : {EnumGameId::Lobby, EnumGameId::GTaiXiuMoi, EnumGameId::GSlotFarm,
                       static_cast<EnumGameId>(40), static_cast<EnumGameId>(255)}) {
    SCOPED_TRACE(static_cast<int>(g));
    EXPECT_TRUE(T::ViTriPlayer(g).empty());
    EXPECT_TRUE(T::ClientPositions(g).empty());
    EXPECT_EQ(T::GameName(g), "");
    EXPECT_EQ(T::PlayerUIs(g), "");
    EXPECT_EQ(T::NumCardsPerPlayer(g), 0);
    EXPECT_EQ(T::MinePlayerPositionWhenPlaying(g), std::nullopt);
    EXPECT_EQ(T::MinePlayerCardPositionWhenPlaying(g), std::nullopt);
    EXPECT_EQ(T::UserInfoScaleWhenPlaying(g), std::nullopt);
  }
  // Poker has a seat row and a player position but no card position, so having one row does not
  // promise another.
  EXPECT_EQ(T::MinePlayerCardPositionWhenPlaying(EnumGameId::GPoker), std::nullopt);
  // Ranks run from 0 to 12, so 13 is the first value past the end, and -1 is just below the first
  // suit. Both ends of the range must be checked before indexing.
  EXPECT_EQ(T::CardRankSprites(static_cast<SoBai>(13)), "");
  EXPECT_EQ(T::CardSuitSprites(static_cast<ChatBai>(-1)), "");
  // Sanh is a real kind of play without a name, while 200 is no kind at all; a caller gets the
  // same empty text for both.
  EXPECT_EQ(T::TlmnCardTypeNames(KieuBaiDanh::Sanh), "");
  EXPECT_EQ(T::TlmnCardTypeNames(static_cast<KieuBaiDanh>(200)), "");
}

TEST(ClassThietLapGameTest, NamesAreLookedUpOnceWhenTheTablesAreBuilt) {
  using T = Class_ThietLapGame;
  // Reading a name forces the build, so the steps below happen after it even when this test runs
  // alone.
  EXPECT_EQ(T::GameName(EnumGameId::GPhom), "Phỏm");
  ASSERT_TRUE(T::Built());
  // A language change, or another lookup, after the build leaves the names as they were.
  Localization::Instance().SetLanguage(Language::kEnglish);
  // If the getters still used the lookup, the names below would read "changed"; if they followed
  // the language, they would be in English.
  T::SetTextLookup([](std::string_view) { return std::string("changed"); });
  EXPECT_EQ(T::GameName(EnumGameId::GPhom), "Phỏm");
  EXPECT_EQ(T::GameName(EnumGameId::GKenXiDach), "Xì dách");
  EXPECT_EQ(T::GameName(EnumGameId::GMauBinhChiAt), "Mậu binh");
  EXPECT_EQ(T::TlmnCardTypeNames(KieuBaiDanh::TuQuy), "Tứ quý");
  EXPECT_EQ(T::TlmnCardTypeNames(KieuBaiDanh::BaDoiThong), "Ba đôi thông");
  EXPECT_EQ(T::TlmnCardTypeNames(KieuBaiDanh::BonDoiThong), "Bốn đôi thông");
  // The localization object is shared by the whole process, so the language is put back for
  // whatever runs next.
  Localization::Instance().SetLanguage(Language::kVietnamese);
  // 29 games have a name: every key resolved to a text, not to the key itself.
  int named = 0;
  for (int id = 0; id < 40; ++id) {
    const auto g = static_cast<EnumGameId>(id);
    if (T::GameName(g).empty()) continue;
    ++named;
    // Guards against a key that had no text and came through as the name itself.
    EXPECT_NE(T::GameName(g), core::ToString(g));
  }
  // At most 22 of these are seated games, so at least 7 games have a name without having any
  // seats.
  EXPECT_EQ(named, 29);
}

}  // namespace
}  // namespace table
