// The reward-exchange shop fed through the game-server dispatcher as the server would: the card
// grids, the exchange and its results, the winners, the history pages and a card's detail in each
// state, the code kept off the logs and the screen, and replies that do not read.
#include <gtest/gtest.h>

#include <limits>

#include "core/tool_format.h"
#include "lobby/lobby_fixture.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shop/exchange_rules.h"
#include "lobby/shop/panel_shop.h"
#include "lobby/shop/shop_items.h"
#include "net/command_codes.h"
#include "net/dispatch/parser_data_recive.h"
#include "net/fake_client_peer.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"

namespace lobby::testing {
namespace {

using net::HanhDong;
using platform::messaging::ParameterTable;
using platform::ui::Localize;
using platform::ui::LocalizeFormat;

// The same integer serves as the key of a recorded request, as parameter 0 of a pushed reply and
// as the key of a reply's wait.
constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }

// ---- Rules ----

TEST(ExchangeRulesTest, OperatorsNameSpriteAndTopUpOperator) {
  // The last two rows lie outside 0 to 2. Such a number still gets the name "Viettel", but it has
  // no sprite and no operator to exchange with, so it can be named in a text and not ordered.
  const struct {
    int32_t op;
    const char* name;
    const char* sprite;
  } cases[] = {{0, "Viettel", "vtt"},
               {1, "Mobiphone", "mbb"},
               {2, "VinaPhone", "vnn"},
               {7, "Viettel", ""},
               {-1, "Viettel", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    EXPECT_EQ(exchange::TenNhaMang(c.op), c.name);
    EXPECT_EQ(exchange::SpriteNhaMang(c.op), c.sprite);
    EXPECT_EQ(exchange::NhaMangDoi(c.op).has_value(), c.op >= 0 && c.op <= 2);
  }
  // A taken Mobiphone card tops up as MB, though the exchange numbers it VMS (1).
  EXPECT_EQ(exchange::NhaMangNapTheoTen("Mobiphone"), core::NhaMangNap::MB);
  EXPECT_EQ(exchange::NhaMangNapTheoTen("VinaPhone"), core::NhaMangNap::VN);
  EXPECT_EQ(exchange::NhaMangNapTheoTen("Viettel"), core::NhaMangNap::VT);
  // An empty name falls to VT, so a caller gets an operator even when no name was read.
  EXPECT_EQ(exchange::NhaMangNapTheoTen(""), core::NhaMangNap::VT);
}

// Each row pairs a status and the amount its reply may carry with the text the popup should show.
// No text at all, as for status 7, tells the caller to leave the popup as it is.
TEST(ExchangeRulesTest, ExchangeResultTexts) {
  // With a price of 200000 and a shortfall of 50000, the second "not enough" text names 250000,
  // the sum of the two. An absent or zero shortfall gives the plain text, which needs no sum.
  const int64_t value = 100000;
  const int64_t price = 200000;
  const std::string n = "Mobiphone", v = "100,000";
  const std::string p = core::Tool_Format::Format_TienChu(price);
  const struct {
    uint8_t status;
    std::optional<int64_t> amount;
    std::optional<std::string> text;
  } cases[] = {
      {0, {}, LocalizeFormat("doithethanhcong", {n, v, p})},
      {1, {}, LocalizeFormat("doithechoduyet", {n, v, p})},
      {2, {}, LocalizeFormat("doithekdutien", {n, v, p})},
      {2, 0, LocalizeFormat("doithekdutien", {n, v, p})},
      {2, 50000,
       LocalizeFormat("doithekdutien2", {core::Tool_Format::Format_TienChu(250000), p,
                                         core::Tool_Format::Format_TienChu(50000)})},
      // A shortfall whose total with the price does not fit: no wrapped total.
      {2, std::numeric_limits<int64_t>::max(), LocalizeFormat("doithekdutien", {n, v, p})},
      {3, {}, LocalizeFormat("doithektontai", {n, v})},
      {4, {}, LocalizeFormat("VuotQuaSLDoithe", {n, v})},
      {7, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    EXPECT_EQ(exchange::ThongBaoDoiThe(c.status, c.amount, 1, value, price), c.text);
  }
}

TEST(ExchangeRulesTest, HistoryStatusLooks) {
  const struct {
    uint8_t status;
    std::string text;
    platform::engine::Color colour;
  } cases[] = {{0, Localize("ThanhCong"), {0, 1, 0, 1}},
               {1, Localize("KhongThanhCong"), {1, 0, 0, 1}},
               {2, Localize("choduyet"), {1, 0.553f, 0.569f, 1}},
               {3, "Đã Nạp Game", {1, 0, 1, 1}},
               {4, "Đã Lấy Mã", {1, 235.0f / 255, 4.0f / 255, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    const auto look = exchange::TrangThaiLichSu(c.status);
    // An assertion and not an expectation, because the next lines dereference the look.
    ASSERT_TRUE(look);
    EXPECT_EQ(look->text, c.text);
    EXPECT_EQ(look->colour, c.colour);
  }
  // A status past the last one has no look, and the history row then keeps the text of its
  // template.
  EXPECT_FALSE(exchange::TrangThaiLichSu(5));
}

TEST(ExchangeRulesTest, PagingAsksOnlyForNeighbouringPagesThatExist) {
  // Pages count from 0, so the last of 3 is page 2 and has no next page, while page 0 has no
  // previous one. A history with 0 pages offers neither.
  const struct {
    int32_t page, pages;
    std::optional<int32_t> next, previous;
  } cases[] = {{0, 3, 1, {}}, {1, 3, 2, 0}, {2, 3, {}, 1}, {0, 1, {}, {}}, {0, 0, {}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // The next page depends on the number of pages; the previous one depends on the current page
    // alone.
    EXPECT_EQ(exchange::TrangTiep(c.page, c.pages), c.next);
    EXPECT_EQ(exchange::TrangSau(c.page), c.previous);
  }
}

TEST(ExchangeRulesTest, DetailLayoutByCardState) {
  using exchange::kNutGiua, exchange::kNutPhai, exchange::kNutTrai;
  // State 0 is a card whose code was not taken: it offers taking the code on the left and topping
  // up on the right, each with its own position in the layout.
  const auto taken_not = exchange::BoCucTheoTrangThai(0, 10);
  ASSERT_TRUE(taken_not);
  EXPECT_TRUE(taken_not->lay_ma && taken_not->nap_chua_lay_ma);
  // There is no close button in this state. The popup's cross, checked in a shop test further
  // down, is what closes it.
  EXPECT_FALSE(taken_not->nap || taken_not->dong || taken_not->hien_ma);
  EXPECT_EQ(taken_not->lay_ma_at, kNutTrai);
  EXPECT_EQ(taken_not->nap_chua_lay_ma_at, kNutPhai);
  EXPECT_EQ(taken_not->ghi_chu, "*Nạp lại thẻ vào game nhận thêm 10% giá trị thẻ.");
  EXPECT_EQ(taken_not->nut_phan_tram, "+10%");
  // The percentage is written without needless decimals: 10 gives "+10%" and 2.5 gives "+2.5%".
  EXPECT_EQ(exchange::BoCucTheoTrangThai(0, 2.5f)->nut_phan_tram, "+2.5%");

  // State 1 is a taken card: the code is shown, and topping up and closing replace the two buttons
  // of state 0. The note about the bonus is gone as well.
  const auto taken = exchange::BoCucTheoTrangThai(1, 10);
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->nap && taken->dong && taken->hien_ma);
  EXPECT_FALSE(taken->lay_ma || taken->nap_chua_lay_ma || taken->ghi_chu);
  EXPECT_EQ(taken->nap_at, kNutPhai);
  EXPECT_EQ(taken->dong_at, kNutTrai);

  // State 2 is a card already topped up. Only closing is left, so its button moves from the left
  // to the middle.
  const auto topped_up = exchange::BoCucTheoTrangThai(2, 10);
  ASSERT_TRUE(topped_up);
  EXPECT_TRUE(topped_up->dong);
  EXPECT_FALSE(topped_up->lay_ma || topped_up->nap_chua_lay_ma || topped_up->nap);
  EXPECT_EQ(topped_up->dong_at, kNutGiua);
  EXPECT_EQ(topped_up->ghi_chu, "Thẻ đã được nạp vào game!");

  // A state beyond 2 has no layout, so a caller has to test the result before using it.
  EXPECT_FALSE(exchange::BoCucTheoTrangThai(3, 10));
}

TEST(ExchangeRulesTest, ListsSkipWhatDoesNotReadOneRecordAtATime) {
  platform::ScopedLogCapture logs;
  using exchange::ClassGiaDoiTheCao;
  // Four elements go in: a full card, one whose operator is text, a bare number, and one with
  // lower-case keys. The first and last are kept; elements 1 and 2 are skipped, and each is logged
  // under its index in the array.
  const auto cards = exchange::DocDanhSach<ClassGiaDoiTheCao>(
      "card list",
      R"([{"NhaMang":0,"SoTienDoi":120000,"GiaTriThe":100000,"ProDuctId":"vt100"},)"
      R"({"NhaMang":"x","SoTienDoi":1}, 7, {"nhamang":2,"sotiendoi":60000,"giatrithe":50000}])");
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].ProDuctId, "vt100");
  EXPECT_EQ(cards[1].NhaMang, 2);  // keys match without regard to case
  EXPECT_EQ(cards[1].GiaTriThe, 50000);
  EXPECT_TRUE(logs.Contains("PanelShop", "record 1 skipped"));
  EXPECT_TRUE(logs.Contains("PanelShop", "record 2 skipped"));
  // A text that breaks off, a lone object, a lone string and an empty text are not lists, and each
  // gives an empty result instead of an error.
  for (const char* text : {"[{", "{\"NhaMang\":0}", "\"x\"", ""}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(exchange::DocDanhSach<ClassGiaDoiTheCao>("card list", text).empty());
  }
  EXPECT_TRUE(exchange::DocDanhSach<ClassGiaDoiTheCao>("card list", "null").empty());
}

// ---- The shop through the dispatcher ----

constexpr const char* kCode = "SECRETPIN12345";
// Long, distinctive values, so that finding either one in a log line can only mean that it was
// written there.
constexpr const char* kSerial = "SERIAL98765";

// Replies are pushed through the fake connection and reach the shop by way of the dispatcher, as
// they do in play. The tests then look at the shop's widgets, the message box, the loading
// indicator and the requests that went out.
class ExchangeTest : public LobbyTest {
 protected:
  ExchangeTest() {
    // The dispatchers go in before the connection opens, so no reply can arrive without a handler.
    net::InstallDispatchers();
    Game();
    Game().KetNoiGameServer();
    Pump();
    LoadScene("Scene_Main");
  }
  Panel_Controller& lobby() { return *Panel_Controller::Instance(); }
  PanelShop& shop() { return *PanelShop::Instance(); }
  // Pushes one reply and returns after it has been handled. The tag is written to key 0 of the
  // table, over anything already there, and the code becomes the return code, which some handlers
  // use to choose what to show.
  void Receive(HanhDong tag, ParameterTable p, int16_t code = 0) {
    p.Set(0, Cmd(tag));
    net::OperationResponse r;
    r.operation_code = 200;
    r.return_code = code;
    r.parameters = std::move(p);
    // Through the connection, which ends the reply's wait after its handler as it runs.
    static_cast<net::testing::FakeClientPeer*>(Game().client())->PushResponse(std::move(r));
    // The reply is only queued until the world runs. A quarter of a second is enough to deliver it
    // and short beside the thirty-second wait of a top-up.
    tw.Step(0.25);
  }
  template <class Row>
  static std::vector<Row*> Rows(const platform::engine::Ref<platform::engine::Object>& parent) {
    return RowsUnder<Row>(parent.get());
  }
  // A reference that is not set counts as not shown.
  static bool Shown(const platform::engine::Ref<platform::engine::Object>& o) {
    return o && o->active_in_hierarchy();
  }
  // A label that is not set reads like an empty one, so comparing with "" does not prove that the
  // label exists.
  static std::string Text(const platform::engine::Ref<platform::ui::Label>& label) {
    return label ? label->text() : "";
  }
  // Goes in through the menu as a player would, so the request for the card list has been sent and
  // its wait is still open when this returns.
  void Open() {
    lobby().panelThanhMenu->ClickDoiThuong();
    tw.StepFrames(1);
  }
  static ParameterTable Json(uint8_t key, const std::string& text) {
    ParameterTable p;
    p.Set(key, text);
    return p;
  }
  // Builds a whole transaction detail: the card as JSON under key 5, the transaction id 9001 under
  // 8, the state under 9 and the bonus percentage under 10. The state picks the layout (0 not
  // taken, 1 taken, 2 topped up). The code is in the data in each state, so hiding it is up to the
  // shop.
  ParameterTable Detail(uint8_t state, int32_t nha_mang = 1) {
    ParameterTable p =
        Json(5, std::string(R"({"Menhgiathecao":100000,"Serialthe":")") + kSerial +
                    R"(","Mathecao":")" + kCode + R"(","Vatpham":"Thẻ 100K",)" + R"("Nhamang":)" +
                    std::to_string(nha_mang) + R"(,"kieudoithuong":0})");
    p.Set(8, int64_t{9001});
    p.Set(9, state);
    p.Set(10, 10.0f);
    return p;
  }
};

TEST_F(ExchangeTest, OpeningAsksForCardsThatFillTheirOperatorsGridsInOrder) {
  Open();
  EXPECT_TRUE(Shown(lobby().panelDoiThuong_));
  EXPECT_EQ(CountSent(Cmd(HanhDong::LayDsDoiTheCao)), 1);
  // The indicator stays up until the card list arrives, and the check after the reply sees it come
  // down.
  EXPECT_TRUE(loading);
  EXPECT_TRUE(shop().tabDoiTheCao->value());
  // Operator 0 comes first and last in the list, so vt50 before vt100 shows that a grid keeps the
  // order of the reply. Operator 9 belongs to no grid; its card is left out with a log line and
  // the card after it is still read.
  Receive(HanhDong::LayDsDoiTheCao,
          Json(1, R"([{"NhaMang":0,"SoTienDoi":60000,"GiaTriThe":50000,"ProDuctId":"vt50"},)"
                  R"({"NhaMang":1,"SoTienDoi":120000,"GiaTriThe":100000,"ProDuctId":"mb100"},)"
                  R"({"NhaMang":2,"SoTienDoi":24000,"GiaTriThe":20000,"ProDuctId":"vn20"},)"
                  R"({"NhaMang":9,"SoTienDoi":1,"GiaTriThe":1,"ProDuctId":"xx"},)"
                  R"({"NhaMang":0,"SoTienDoi":120000,"GiaTriThe":100000,"ProDuctId":"vt100"}])"));
  EXPECT_FALSE(loading);
  const auto vt = Rows<ItemNapTheCao>(shop().gridDoiTheVT);
  const auto mobi = Rows<ItemNapTheCao>(shop().gridDoiTheMobi);
  const auto vina = Rows<ItemNapTheCao>(shop().gridDoiTheVina);
  ASSERT_EQ(vt.size(), 2u);
  ASSERT_EQ(mobi.size(), 1u);
  ASSERT_EQ(vina.size(), 1u);
  EXPECT_EQ(vt[0]->_proDuctId, "vt50");
  EXPECT_EQ(vt[1]->_proDuctId, "vt100");
  EXPECT_EQ(mobi[0]->iconThe->sprite_name(), "mbb");
  // A row shows the price to pay, 120000, and not the card's face value of 100000.
  EXPECT_EQ(Text(vt[1]->lblSotiendoi), core::Tool_Format::Format_TienChu(120000) + " Xu");
  EXPECT_TRUE(logs.Contains("PanelShop", "operator 9 has no grid"));

  // A card: the confirmation, agreeing sends 212 and hides it; the result shows in it.
  mobi[0]->OnClick();
  Popup_DoiTheCao& popup = *shop().popupmuathe;
  EXPECT_TRUE(Shown(shop().PopupDoithecao));
  EXPECT_EQ(Text(popup.lblmenhgiathe),
            LocalizeFormat("doithenap",
                           {"Mobiphone", "100,000", core::Tool_Format::Format_TienChu(120000)}));
  EXPECT_TRUE(popup.btnDongY->active_self());
  EXPECT_FALSE(popup.btnXacNhan->active_self());
  popup.ClickDongY();
  const auto sent = LastSent(Cmd(HanhDong::DoiTheCao));
  ASSERT_TRUE(sent);
  // Parameter 1 is the face value, not the price; the operator and the product id complete the
  // order.
  EXPECT_EQ(sent->parameters.Get<int64_t>(1), 100000);
  EXPECT_EQ(sent->parameters.Get<uint8_t>(2), 1);
  EXPECT_EQ(sent->parameters.Get<std::string>(3), "mb100");
  EXPECT_FALSE(Shown(shop().PopupDoithecao));
  EXPECT_TRUE(loading);

  // The price is not in this reply. The text still names 120000 + 50000 = 170000, so the popup has
  // to remember the chosen card while it is hidden.
  ParameterTable lacking;
  lacking.Set(1, uint8_t{2});
  lacking.Set(2, int64_t{50000});
  Receive(HanhDong::DoiTheCao, lacking);
  EXPECT_FALSE(loading);
  EXPECT_TRUE(Shown(shop().PopupDoithecao));
  EXPECT_EQ(Text(popup.lblmenhgiathe),
            LocalizeFormat("doithekdutien2", {core::Tool_Format::Format_TienChu(170000),
                                              core::Tool_Format::Format_TienChu(120000),
                                              core::Tool_Format::Format_TienChu(50000)}));
  // The popup serves both question and result. For a result the agree and cancel buttons give way
  // to a single confirm button, so the same order cannot be agreed to again from here.
  EXPECT_FALSE(popup.btnDongY->active_self());
  EXPECT_FALSE(popup.btnHuyBo->active_self());
  EXPECT_TRUE(popup.btnXacNhan->active_self());
  // A status without its own text keeps the popup's text.
  ParameterTable other;
  other.Set(1, uint8_t{7});
  Receive(HanhDong::DoiTheCao, other);
  EXPECT_EQ(Text(popup.lblmenhgiathe),
            LocalizeFormat("doithekdutien2", {core::Tool_Format::Format_TienChu(170000),
                                              core::Tool_Format::Format_TienChu(120000),
                                              core::Tool_Format::Format_TienChu(50000)}));
  popup.ClickXacNhan();
  EXPECT_FALSE(Shown(shop().PopupDoithecao));

  // Closing the shop removes every row.
  shop().clickBack();
  // The frame lets the removed rows leave the grid before they are counted.
  tw.StepFrames(1);
  EXPECT_TRUE(Rows<ItemNapTheCao>(shop().gridDoiTheVT).empty());
}

TEST_F(ExchangeTest, ActivationAndAdvancePaymentUseTheMessageBox) {
  Open();
  ParameterTable activation;
  // Statuses 5 and 6 are answered in the message box and not in the shop's popup, which is why the
  // popup is checked to be hidden.
  activation.Set(1, uint8_t{5});
  Receive(HanhDong::DoiTheCao, activation);
  ASSERT_EQ(box->shown.size(), 1u);
  // The reply carries no amount, and the text then says 0.
  EXPECT_EQ(box->shown[0].text, LocalizeFormat("noidungkichhoattkdoithuong", {"0"}));
  EXPECT_EQ(box->shown[0].ok_label, Localize("KichHoat"));
  EXPECT_EQ(box->shown[0].cancel_label, Localize("HUYBO"));
  EXPECT_FALSE(Shown(shop().PopupDoithecao));
  box->shown[0].on_ok();
  // Agreeing to activate sends TamDungGame; the box for status 6 has no such action attached to
  // its OK.
  EXPECT_EQ(CountSent(Cmd(HanhDong::TamDungGame)), 1);

  ParameterTable advance;
  advance.Set(1, uint8_t{6});
  Receive(HanhDong::DoiTheCao, advance);
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_EQ(box->shown[1].text, LocalizeFormat("thanhtoantienung", {"0"}));
  EXPECT_EQ(box->shown[1].ok_label, Localize("trangay"));
  EXPECT_FALSE(box->shown[1].on_ok);
  EXPECT_FALSE(loading);
}

TEST_F(ExchangeTest, WinnersAndAnEmptyList) {
  Open();
  shop().ClickLayDsDoiThuong();
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemDanhSachDoiThuong)), 1);
  Receive(HanhDong::XemDanhSachDoiThuong,
          Json(3, R"([{"Tennguoichoi":"[b]An","Tenvatpham":"Thẻ 50K","Ngaynhanthuong":"01/12",)"
                  R"("Giadoithuong":60000}])"));
  const auto rows = Rows<ItemNguoiDoiThuong>(shop().gridDanhSachDoi);
  ASSERT_EQ(rows.size(), 1u);
  // The tag in the name comes out as text. Were it live markup, stripping would leave just "An".
  EXPECT_EQ(platform::ui::StripMarkup(Text(rows[0]->lblTenNguoiChoi)), "[b]An");
  EXPECT_EQ(Text(rows[0]->lblGiaDoi), core::Tool_Format::Format_TienChu(60000));
  EXPECT_FALSE(shop().lblchuacodl->active_self());
  // A second list replaces the first instead of adding to it. When it is empty, the notice about
  // having no data takes the place of the rows.
  Receive(HanhDong::XemDanhSachDoiThuong, Json(3, "[]"));
  EXPECT_TRUE(Rows<ItemNguoiDoiThuong>(shop().gridDanhSachDoi).empty());
  EXPECT_TRUE(shop().lblchuacodl->active_self());
  EXPECT_FALSE(loading);
}

TEST_F(ExchangeTest, TheCollectButtonOpensTheHistoryAndPagesMoveByOne) {
  // The server announces 2 approved rewards, which turns the menu's exchange button into the
  // collect button.
  ParameterTable approved;
  approved.Set(1, int32_t{2});
  Receive(HanhDong::DaDuocDuyetThuong, approved);
  Panel_Menu& menu = *lobby().panelThanhMenu;
  EXPECT_TRUE(menu.btnNhanThuong->active_self());
  menu.ClickNhanThuong();
  tw.StepFrames(1);
  // Opening by the collect button still asks for the card list as usual, and for page 0 of the
  // history on top of it.
  EXPECT_EQ(CountSent(Cmd(HanhDong::LayDsDoiTheCao)), 1);
  ASSERT_EQ(CountSent(Cmd(HanhDong::XemLichSuDoiThuong)), 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::XemLichSuDoiThuong))->parameters.Get<int32_t>(1), 0);
  EXPECT_TRUE(shop().tabLichSuDoi->value());
  EXPECT_FALSE(shop().tabDoiTheCao->value());
  // Opening the history counts as having seen the approved rewards, so the number is reset before
  // any reply comes.
  EXPECT_EQ(core::LopLuuTruChung::getInst().countSLDuocDuyet, 0);

  ParameterTable page = Json(4, R"([{"Magiaodich":71,"Tenvatpham":"Thẻ 100K","Trangthai":0},)"
                                R"({"Magiaodich":72,"Tenvatpham":"Thẻ 50K","Trangthai":4},)"
                                R"({"Magiaodich":73,"Tenvatpham":"Thẻ 20K","Trangthai":5}])");
  // Key 6 is the number of pages and key 7 the page that was sent, counted from 0.
  page.Set(6, int32_t{3});
  page.Set(7, int32_t{0});
  Receive(HanhDong::XemLichSuDoiThuong, page);
  EXPECT_FALSE(loading);
  EXPECT_FALSE(menu.btnNhanThuong->active_self());
  EXPECT_TRUE(menu.btnDoiThuong->active_self());
  EXPECT_FALSE(shop().lblSLDuyetThuong->object().active_self());
  // Page 0 is shown to the player as 1.
  EXPECT_EQ(Text(shop().lblTrangNhanThuong), "1");
  const auto rows = Rows<ItemLichSuDoiThuong>(shop().gridLichSuDoi);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Text(rows[0]->lblthutu), "71");
  EXPECT_EQ(Text(rows[1]->lbltrangthai), "Đã Lấy Mã");
  EXPECT_EQ(Text(rows[2]->lbltrangthai), "");  // the template's

  // There is no page before 0, so no request goes out and the count stays at 1.
  shop().ClickTrangSau();
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemLichSuDoiThuong)), 1);
  shop().ClickTrangTiep();
  ASSERT_EQ(CountSent(Cmd(HanhDong::XemLichSuDoiThuong)), 2);
  EXPECT_EQ(LastSent(Cmd(HanhDong::XemLichSuDoiThuong))->parameters.Get<int32_t>(1), 1);
  // The page on screen changes only with the reply.
  EXPECT_EQ(shop().trangHienTai, 0);

  rows[0]->ClickXemChiTietLichSuGD();
  // The row asks with its own transaction id, not with its position in the list.
  EXPECT_EQ(LastSent(Cmd(HanhDong::XemChiTietLichSu))->parameters.Get<int64_t>(1), 71);
}

TEST_F(ExchangeTest, ACardNotTakenShowsItsCodeMaskedUntilTakenAndTheCodeIsNeverLogged) {
  Open();
  // The reply holds the real code although the card was not taken yet, so the mask expected below
  // is the shop's doing.
  Receive(HanhDong::XemChiTietLichSu, Detail(0), 3);
  PanelShop& s = shop();
  EXPECT_TRUE(Shown(s.popupchitietlichsu));
  // The serial is shown in full while the code is masked; only the code waits for the player's
  // decision.
  EXPECT_EQ(Text(s.lblmathe), exchange::kMaAn);
  EXPECT_EQ(Text(s.lblseri), kSerial);
  EXPECT_EQ(Text(s.lblnhamang), "Mobiphone");
  EXPECT_EQ(Text(s.lblMenhGiaThe), "100,000VNĐ");
  EXPECT_EQ(Text(s.lblPhanTramNapONut), "+10%");
  EXPECT_EQ(Text(s.lbltensp), LocalizeFormat("doithuongspthanhcong", {"Thẻ 100K"}));
  EXPECT_TRUE(s.btnHienMaThe->active_self());
  EXPECT_EQ(s.btnHienMaThe->local_position(), exchange::kNutTrai);
  EXPECT_TRUE(s.btnNapVaoGameChuaLayMa->active_self());
  EXPECT_FALSE(s.btnNapVaoGame->active_self());
  EXPECT_FALSE(s.bntDongChiTiet->active_self());
  // Its cross still closes it: looking never forces taking the code or topping up.
  auto* cross = Find("Scene_Main/Camera/PanelShop/popupchitietlichsu/btnTatChiTiet");
  ASSERT_NE(cross, nullptr);
  EXPECT_TRUE(cross->active_in_hierarchy());
  // The face value is not kept for a card that was not taken. It becomes 100000 when the detail
  // arrives again in state 1.
  EXPECT_EQ(s.menhGiaChiTiet, 0);

  // Taking the code: confirmed, 215, and its reply asks the detail again.
  s.ClickLayMaThe();
  ASSERT_EQ(box->shown.size(), 1u);
  // The question names the bonus for topping up again, with the 10 taken from the detail, so the
  // player can weigh it before taking the code.
  EXPECT_NE(box->shown[0].text.find("10% khi nạp lại"), std::string::npos);
  box->shown[0].on_ok();
  EXPECT_EQ(LastSent(Cmd(HanhDong::HienMaThe))->parameters.Get<int64_t>(1), 9001);
  EXPECT_TRUE(loading);
  // This reply brings no card. It makes the shop ask for the detail of 9001 once more, and that
  // request's wait takes over, so the indicator stays up without a gap.
  Receive(HanhDong::HienMaThe, {});
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemChiTietLichSu)), 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::XemChiTietLichSu))->parameters.Get<int64_t>(1), 9001);
  EXPECT_TRUE(loading);
  Receive(HanhDong::XemChiTietLichSu, Detail(1));
  EXPECT_FALSE(loading);
  EXPECT_EQ(Text(s.lblmathe), kCode);
  // Now that the code is out, the face value is stored for the top-up that follows.
  EXPECT_EQ(s.menhGiaChiTiet, 100000);
  EXPECT_EQ(s.btnNapVaoGame->local_position(), exchange::kNutPhai);
  EXPECT_EQ(s.bntDongChiTiet->local_position(), exchange::kNutTrai);

  // Topping up the taken Mobiphone card: 204 with MB, the shown serial and code.
  s.ClickNapTheVaoGame();
  box->shown.back().on_ok();
  const auto top_up = LastSent(Cmd(HanhDong::NapThe));
  ASSERT_TRUE(top_up);
  // The request carries the serial and the code, so it has to be sent encrypted.
  EXPECT_TRUE(top_up->encrypt);
  EXPECT_EQ(top_up->parameters.Get<uint8_t>(1), static_cast<uint8_t>(core::NhaMangNap::MB));
  EXPECT_TRUE(s.napthe);

  // Closing the detail takes the code and serial off the screen.
  s.DongChiTietLS();
  EXPECT_FALSE(Shown(s.popupchitietlichsu));
  EXPECT_EQ(Text(s.lblmathe), "");
  EXPECT_EQ(Text(s.lblseri), "");
  // The log is searched at the end so that it covers the masked detail, the taken one, the top-up
  // and the closing.
  for (const auto& line : logs.lines()) {
    EXPECT_EQ(line.text.find(kCode), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kSerial), std::string::npos) << line.text;
  }
}

// A taken card's top-up without a reply in 30 s offers the support chat; a reply in time stops it.
TEST_F(ExchangeTest, ATopUpWithoutAReplyOffersSupportAfterThirtySeconds) {
  Open();
  Receive(HanhDong::XemChiTietLichSu, Detail(1));
  shop().ClickNapTheVaoGame();
  box->shown.back().on_ok();
  EXPECT_TRUE(loading);
  tw.Step(29);
  // The one box so far is the question before the top-up. At 29 s nothing has been added; the next
  // step passes 30 s and brings the offer of support.
  EXPECT_EQ(box->shown.size(), 1u);
  tw.Step(1.5);
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_FALSE(loading);
  EXPECT_EQ(box->shown[1].text, Localize("giaodichkhongthanhcongMess"));
  EXPECT_EQ(box->shown[1].cancel_label, "Liên hệ");
  // Only the cancel button has an action: it is labelled as the contact button and opens the chat.
  EXPECT_FALSE(box->shown[1].on_ok);
  box->shown[1].on_cancel();
  ASSERT_EQ(urls->opened.size(), 1u);
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(urls->opened[0].rfind("fb-messenger://user-thread/", 0), 0u);

  // The detail is still open after the timeout, so the same card can be topped up again, and this
  // time the reply comes in time.
  shop().ClickNapTheVaoGame();
  box->shown.back().on_ok();
  ParameterTable done;
  done.Set(5, int32_t{0});
  done.Set(6, int64_t{50000});
  done.Set(7, int32_t{0});
  done.Set(8, int32_t{0});
  done.Set(9, false);
  Receive(HanhDong::NapThe, done);
  EXPECT_FALSE(shop().napthe);
  const size_t shown = box->shown.size();
  // Waits past the thirty seconds again. No new box means that the reply stopped the timer and did
  // not merely lower the indicator.
  tw.Step(31);
  EXPECT_EQ(box->shown.size(), shown);
}

TEST_F(ExchangeTest, TopUpWithoutTakingTheCodeHidesTheDetailAndItsReplyShowsItAgain) {
  Open();
  Receive(HanhDong::XemChiTietLichSu, Detail(0, 2), 0);
  shop().ClickNapTheVaoGameChuaLayMa();
  ASSERT_EQ(box->shown.size(), 1u);
  // The bonus of 10% is named here too, as topping up without taking the code is the way to
  // receive it.
  EXPECT_EQ(box->shown[0].text, "Bạn sẽ được hưởng thêm 10% khi nạp thẻ này vào lại game.");
  box->shown[0].on_ok();
  EXPECT_FALSE(Shown(shop().popupchitietlichsu));
  EXPECT_EQ(LastSent(Cmd(HanhDong::NapTheVaoGameTheoMaDoiThuong))->parameters.Get<int64_t>(1),
            9001);
  // This reply has no card data. The popup is filled from the detail that comes after it, which is
  // now in state 2 and leaves only the close button in the middle.
  Receive(HanhDong::NapTheVaoGameTheoMaDoiThuong, {});
  Receive(HanhDong::XemChiTietLichSu, Detail(2, 2));
  EXPECT_TRUE(Shown(shop().popupchitietlichsu));
  EXPECT_EQ(Text(shop().lblPhanTramNap), "Thẻ đã được nạp vào game!");
  EXPECT_EQ(shop().bntDongChiTiet->local_position(), exchange::kNutGiua);
  EXPECT_FALSE(shop().btnHienMaThe->active_self());
  EXPECT_FALSE(loading);
}

TEST_F(ExchangeTest, DetailReturnCodesProductsAndAwaitingApproval) {
  Open();
  const struct {
    int16_t code;
    std::string toast;
  } toasts_by_code[] = {
      {-2, "Hệ thống trả thẻ đang lỗi, bạn vui lòng thử lại sau. Mong bạn thông cảm cho sự cố này"},
      {-1, Localize("GDDoiKhongTonTai")},
      {1, "Giao dịch không thành công! Không xem được chi tiết"}};
  for (const auto& c : toasts_by_code) {
    // Emptied in each round, so that the count of one belongs to the code being tested.
    toasts->shown.clear();
    Receive(HanhDong::XemChiTietLichSu, Detail(0), c.code);
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_EQ(toasts->shown[0], c.toast);
    EXPECT_FALSE(Shown(shop().popupchitietlichsu));
  }
  // A return code outside the handled ones leaves the popup closed, even though the detail itself
  // could be read.
  Receive(HanhDong::XemChiTietLichSu, Detail(0), 9);
  EXPECT_FALSE(Shown(shop().popupchitietlichsu));

  // A reward that is not a card comes without id and state and is still shown: its card section is
  // hidden and closing is the only button, in the middle.
  Receive(HanhDong::XemChiTietLichSu, Json(5, R"({"Vatpham":"Áo","kieudoithuong":1})"), 0);
  EXPECT_TRUE(Shown(shop().popupchitietlichsu));
  EXPECT_FALSE(shop().popupchitietthe->active_self());
  EXPECT_EQ(shop().bntDongChiTiet->local_position(), exchange::kNutGiua);
  EXPECT_FALSE(shop().btnHienMaThe->active_self());
  EXPECT_FALSE(shop().btnNapVaoGame->active_self());

  // Return code 2 outweighs the state in the detail. State 0 alone would offer the code and the
  // top-up; while approval is pending, the code's place says so and the top-up is withheld.
  Receive(HanhDong::XemChiTietLichSu, Detail(0), 2);
  EXPECT_EQ(Text(shop().lblmathe), Localize("choduyet"));
  EXPECT_EQ(Text(shop().lbltensp), LocalizeFormat("doithuongspDangchoduyet", {"Thẻ 100K"}));
  EXPECT_TRUE(shop().popupchitietthe->active_self());
  EXPECT_FALSE(shop().btnNapVaoGameChuaLayMa->active_self());
  EXPECT_TRUE(shop().bntDongChiTiet->active_self());
}

// Replies 208 to 213 with a missing key, a wrong type, a text that does not parse and a record of
// the wrong shape: skipped with a log line, and the indicator comes down.
TEST_F(ExchangeTest, RepliesThatDoNotReadAreSkippedAndTheIndicatorComesDown) {
  Open();
  // Puts a plain number under the keys where the handlers look for texts or for values of another
  // type.
  ParameterTable wrong_type;
  wrong_type.Set(1, int32_t{5});
  wrong_type.Set(3, int32_t{5});
  wrong_type.Set(4, int32_t{5});
  wrong_type.Set(5, int32_t{5});
  const ParameterTable bad[] = {ParameterTable{},     wrong_type,           Json(1, "[{"),
                                Json(3, "[{"),        Json(4, "{\"x\":1}"), Json(5, "[1,2]"),
                                Json(1, "[1, \"a\"]")};
  const HanhDong tags[] = {HanhDong::LayDsDoiTheCao,     HanhDong::XemDanhSachDoiThuong,
                           HanhDong::XemLichSuDoiThuong, HanhDong::XemChiTietLichSu,
                           HanhDong::DoiTheCao,          HanhDong::DaDuocDuyetThuong};
  // Each of the 6 commands gets each of the 7 tables, 42 replies in all. A handler therefore also
  // meets tables whose broken text sits under a key it does not read, which to it is the same as
  // an absent key.
  for (HanhDong tag : tags) {
    for (const ParameterTable& p : bad) {
      SCOPED_TRACE(Cmd(tag));
      // No request was sent for this reply, so its wait is opened by hand. Otherwise the indicator
      // would already be down and the check below would prove nothing.
      core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame, Cmd(tag));
      Receive(tag, p);
      EXPECT_FALSE(loading);
    }
  }
  EXPECT_FALSE(Shown(shop().popupchitietlichsu));
  EXPECT_TRUE(Rows<ItemNapTheCao>(shop().gridDoiTheVT).empty());
  // With no readable card the list shows its notice for having none, and not an empty space.
  EXPECT_TRUE(shop().lblchuacols->active_self());
  EXPECT_TRUE(logs.Contains("PanelShop", "card list that does not parse"));
  EXPECT_TRUE(logs.Contains("PanelShop", "history page that is not a list"));
  EXPECT_TRUE(logs.Contains("PanelShop", "transaction detail with a bad value"));
  // A card detail without its id and state shows nothing.
  ParameterTable no_keys = Detail(0);
  // Only key 5 is copied from a full detail, so the card itself reads well and just its id and
  // state are absent. A card needs both, unlike the product in the test above, since its buttons
  // depend on them.
  ParameterTable card;
  card.Set(5, *no_keys.Get<std::string>(5));
  Receive(HanhDong::XemChiTietLichSu, card, 0);
  EXPECT_FALSE(Shown(shop().popupchitietlichsu));
}

// The replies to taking a code and topping a card up end the wait even with no card on show.
TEST_F(ExchangeTest, CardRepliesWithoutADetailOnShowStillLowerTheIndicator) {
  Open();
  for (HanhDong tag : {HanhDong::HienMaThe, HanhDong::NapTheVaoGameTheoMaDoiThuong}) {
    SCOPED_TRACE(Cmd(tag));
    core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame, Cmd(tag));
    // Makes sure that the wait really raised the indicator before the reply is expected to lower
    // it.
    ASSERT_TRUE(loading);
    Receive(tag, {});
    EXPECT_FALSE(loading);
  }
  // With a detail on show, the reply to HienMaThe asks for it again. Here none was opened, so
  // there is no transaction to ask about and no request goes out.
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemChiTietLichSu)), 0);
}

}  // namespace
}  // namespace lobby::testing
