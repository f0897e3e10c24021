// The Chan table's side views: the stock view, the kitty view and the settings popup.
#include <gtest/gtest.h>

#include "games/chan/chan_table_fixture.h"
#include "net/tham_so.h"

namespace games::chan::testing {
namespace {

using G = net::ThamSoCaiDatBanChoiChan;
// Parameter tables are keyed by byte, so the enum value is narrowed once here.
constexpr uint8_t Key(G k) { return static_cast<uint8_t>(k); }

// Builds n cards of suit 1 whose ranks run 0 to 8 and start over: Stock(3) is "0-1,1-1,2-1", and a
// tenth card would be 0-1 again.
std::string Stock(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + std::to_string(i % 9) + "-1";
  return out;
}

// The top grid fills up to twelve before the bottom one gets any, so 20 cards split 12 and 8.
// Pieces that are no card are dropped without losing the rest: "0-1,1-1,2-1,x,,1-2" leaves four.
// With no card to show, the view stays hidden.
TEST_F(ChanTableTest, StockViewSplitsTwelveOnTop) {
  struct Case {
    const char* name;
    // Empty optional means that key 72 is not sent at all, which is a different case from sending
    // it with an empty text.
    std::optional<std::string> cards;
    bool shown;
    size_t top, bottom;
  };
  const Case cases[] = {
      {"20 cards", Stock(20), true, 12, 8},
      {"12 cards", Stock(12), true, 12, 0},
      {"empty text", std::string(""), false, 0, 0},
      {"no key", std::nullopt, false, 0, 0},
      {"a card that does not parse", Stock(3) + ",x,,1-2", true, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VaoBanBonNguoi();
    ParameterTable p;
    if (c.cards) p.Set(72, *c.cards);
    Event(HanhDong::XemNoc, p);
    Panel_XemNoc& view = *chan().PanelXemNoc;
    EXPECT_EQ(view.object().active_self(), c.shown);
    EXPECT_EQ(view.grid_tren->object().children().size(), c.top);
    EXPECT_EQ(view.grid_duoi->object().children().size(), c.bottom);
    // Hidden cases have no first child to read. Each shown case starts with 0-1, so the same
    // picture, ChiChi-VanCheo, fits them all.
    if (c.top) {
      auto* first = view.grid_tren->object().children()[0]->GetComponent<platform::ui::Sprite>();
      EXPECT_EQ(first->sprite_name(), "ChiChi-VanCheo");
      EXPECT_EQ(first->width(), 55);
      EXPECT_EQ(first->height(), 203);
    }
  }
  // Closing empties both grids.
  Event(HanhDong::XemNoc, Keys({{72, Stock(20)}}));
  chan().PanelXemNoc->Tat();
  Pump();
  EXPECT_TRUE(chan().PanelXemNoc->grid_tren->object().children().empty());
}

TEST_F(ChanTableTest, KittyViewReadsItsReply) {
  VaoBanBonNguoi();
  Respond(HanhDong::XemGaDiem, Keys({{8, int32_t{2}}, {9, int32_t{1}}, {10, int32_t{1}},
                                     {11, int32_t{0}}}));
  PanelXemGa& view = *chan().panelXemGa;
  EXPECT_TRUE(view.object().active_self());
  EXPECT_EQ(view.sogachibachthu->text(), "2 Gà");
  EXPECT_EQ(view.sogabachthuchi->text(), "");
  EXPECT_EQ(view.lblGabachthuchi->text(), "");
  EXPECT_EQ(view.bachdinhhaybachdinhtom->text(), "Bạch định tôm");
  EXPECT_EQ(view.tamdohaytamdoleo->text(), "Tám đỏ");
  // All four values differ from the first reply, and so does each text checked below, so a label
  // left over from the first reply fails.
  Respond(HanhDong::XemGaDiem, Keys({{8, int32_t{1}}, {9, int32_t{2}}, {10, int32_t{0}},
                                     {11, int32_t{1}}}));
  EXPECT_EQ(view.sogabachthuchi->text(), "1 Gà");
  EXPECT_EQ(view.lblGabachthuchi->text(), "Bạch thủ chi");
  EXPECT_EQ(view.bachdinhhaybachdinhtom->text(), "Bạch định");
  EXPECT_EQ(view.tamdohaytamdoleo->text(), "Tám đỏ lèo");
}

// A reply fills the popup and OK is pressed with nothing touched, so the request must carry the
// same six values back. A field that the popup failed to read, or sent from a default, breaks the
// round trip.
TEST_F(ChanTableTest, SettingsRoundTripRepeatsTheReplysValues) {
  struct Case {
    int32_t advanced, luat41, chi, bach_thu_chi, bach_dinh, tam_do;
  };
  // Over the three cases each field takes both of its values, so none can pass by being constant.
  const Case cases[] = {{0, 1, 1, 2, 1, 0}, {1, 0, 2, 1, 0, 1}, {1, 1, 2, 2, 1, 1}};
  VaoBanBonNguoi();  // the user owns the table
  ThietLapBanChoiChan& popup = *chan().panelThietLap;
  for (const Case& c : cases) {
    // Packs the six one-digit values into one number to name the case: the first reads 11210, its
    // leading zero dropped, and the second 102101.
    SCOPED_TRACE(c.advanced * 100000 + c.luat41 * 10000 + c.chi * 1000 + c.bach_thu_chi * 100 +
                 c.bach_dinh * 10 + c.tam_do);
    Respond(HanhDong::XemThietLap, Keys({{Key(G::LuatNangCao), c.advanced},
                                         {Key(G::Luat41), c.luat41},
                                         {Key(G::SoGaChiBachThu), c.chi},
                                         {Key(G::SoGaBachThuChi), c.bach_thu_chi},
                                         {Key(G::BachDinhHoacBachDinhTom), c.bach_dinh},
                                         {Key(G::TamDoHoacTamDoLeo), c.tam_do}}));
    ASSERT_TRUE(popup.object().active_self());
    EXPECT_TRUE(popup.tog_chung->value());
    EXPECT_FALSE(popup.tog_luatga->value());
    // The two toggles stand for one value and must be opposite: 1 turns on bachdinhtom, 0 turns on
    // bachdinh.
    EXPECT_EQ(popup.tog_bachdinhtom->value(), c.bach_dinh == 1);
    EXPECT_EQ(popup.tog_bachdinh->value(), c.bach_dinh == 0);
    EXPECT_EQ(popup.tog_tamdoleo->value(), c.tam_do == 1);
    EXPECT_EQ(popup.tog_luatNangCao->value(), c.advanced != 0);
    popup.DongY();
    EXPECT_FALSE(popup.object().active_self());
    auto sent = LastSent(Cmd(HanhDong::CaiDatBanChoiChan));
    ASSERT_TRUE(sent);
    const auto& p = sent->parameters;
    // The reply carries neither of these two keys, yet the request must hold both, with false and
    // an empty text here.
    EXPECT_EQ(p.Get<bool>(Key(G::CuocGa)), false);
    EXPECT_EQ(p.Get<std::string>(Key(G::MatKhau)), "");
    EXPECT_EQ(p.Get<int32_t>(Key(G::LuatNangCao)), c.advanced);
    EXPECT_EQ(p.Get<int32_t>(Key(G::Luat41)), c.luat41);
    EXPECT_EQ(p.Get<int32_t>(Key(G::SoGaChiBachThu)), c.chi);
    EXPECT_EQ(p.Get<int32_t>(Key(G::SoGaBachThuChi)), c.bach_thu_chi);
    EXPECT_EQ(p.Get<int32_t>(Key(G::BachDinhHoacBachDinhTom)), c.bach_dinh);
    EXPECT_EQ(p.Get<int32_t>(Key(G::TamDoHoacTamDoLeo)), c.tam_do);
    EXPECT_EQ(p.Get<int32_t>(Key(G::NguoiThayDoi)), kUser);
  }
  // Someone else's OK sends nothing and says why.
  const int before = CountSent(Cmd(HanhDong::CaiDatBanChoiChan));
  // DongY goes by this flag, so clearing it is enough to make the user a guest at the same table.
  core::UserInfor::getInst().LaChuBan = false;
  // The last case left the advanced rule on, so the toggle going off shows that a guest's popup
  // still takes in the reply. Pressing OK then closes it even though the change is refused.
  Respond(HanhDong::XemThietLap, Keys({{Key(G::LuatNangCao), int32_t{0}}}));
  EXPECT_FALSE(popup.tog_luatNangCao->value());
  popup.DongY();
  EXPECT_EQ(CountSent(Cmd(HanhDong::CaiDatBanChoiChan)), before);
  EXPECT_EQ(Banner().text(), "Bạn không phải chủ bàn");
  EXPECT_FALSE(popup.object().active_self());
}

}  // namespace
}  // namespace games::chan::testing
