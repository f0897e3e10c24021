// The top-up panel, its store tab, the prompt and the second popup, fed through the game-server
// dispatcher as the server would: the card form's steps, checks, request and verdicts, the
// maintenance and promotion replies, the support timer, and store purchases through the pending
// queue. The rules apart from the widgets are tables at the top.
#include <gtest/gtest.h>

#include <limits>

#include "core/session/pending_purchases.h"
#include "core/tool_format.h"
#include "lobby/lobby_fixture.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shop/panel_buy_coin_card.h"
#include "lobby/shop/panel_mo_nap.h"
#include "lobby/shop/popup_nap_tien.h"
#include "lobby/shop/quan_ly_thanh_toan_iap.h"
#include "lobby/shop/top_up_rules.h"
#include "net/command_codes.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/social_network.h"
#include "platform/services/store/store_purchases.h"

namespace lobby::testing {
namespace {

using core::NhaMangNap;
using net::HanhDong;
using platform::messaging::ParameterTable;
using platform::ui::Localize;
using platform::ui::LocalizeFormat;

// Parameter tables and the fixture's sent-message counters take the command as an int32, so the
// enum is converted in one place.
constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }

// --- Rules ---

TEST(TopUpRulesTest, PromotedGoldIsTruncatedProductsInSixtyFourBits) {
  // The expected values are worked by hand: 12345 with 7% and 50% is 12345 * 157 / 100 = 19381.65,
  // shown as 19381. The negative row fixes the direction of rounding: -101 with 1% is -102.01 and
  // must give -102, toward zero, where rounding down would give -103. The two rows built on kMax
  // would overflow int64, and the result has to stop at kMax instead of wrapping to a negative
  // amount.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const struct {
    int64_t gold;
    int32_t percent, first;
    int64_t shown;
  } cases[] = {
      {12345, 7, 0, 13209},  {12345, 7, 50, 19381},      {50000, 10, 100, 105000},
      {50000, 0, 20, 60000}, {-101, 1, 0, -102},         {0, 50, 50, 0},
      {kMax, 100, 0, kMax},  {kMax / 2, 100, 100, kMax},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(topup::VangKhuyenMai(c.gold, c.percent, c.first), c.shown)
        << c.gold << " " << c.percent << " " << c.first;
  }
}

TEST(TopUpRulesTest, PromotionsPairOnlyNumbersWithPartners) {
  platform::ScopedLogCapture logs;
  // Pairing goes by index, and a bad entry still uses up its percent: "abc" takes 20 with it, so
  // "100000" keeps 30 and does not slide back to 20. "200000" has no fourth percent and is
  // dropped. Both losses leave their own log line.
  const auto pairs = topup::GhepKhuyenMai({10, 20, 30}, {"50000", "abc", "100000", "200000"});
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].value, 50000);
  EXPECT_EQ(pairs[0].percent, 10);
  EXPECT_EQ(pairs[1].value, 100000);
  EXPECT_EQ(pairs[1].percent, 30);
  EXPECT_TRUE(logs.Contains("Panel_BuyCoinCard", "not a number"));
  EXPECT_TRUE(logs.Contains("Panel_BuyCoinCard", "partner"));
}

TEST(TopUpRulesTest, NotesNamesAndDenominations) {
  platform::ScopedLogCapture logs;
  // A percent of 0 stands for "not configured" here: the note falls back to 30% and does not tell
  // the player that nothing is deducted. Any change to the wording has to keep the odd space
  // before the comma, since the whole string is compared.
  EXPECT_EQ(topup::LuuYMenhGia(0),
            "LƯU Ý: nếu bạn chọn sai mệnh giá thẻ , bạn cũng sẽ bị trừ 30% giá trị thẻ.");
  EXPECT_EQ(topup::LuuYMenhGia(25),
            "LƯU Ý: nếu bạn chọn sai mệnh giá thẻ , bạn cũng sẽ bị trừ 25% giá trị thẻ.");
  EXPECT_EQ(topup::TenNhaMangNap(NhaMangNap::VT), "Viettel");
  EXPECT_EQ(topup::TenNhaMangNap(NhaMangNap::VN), "VinaPhone");
  EXPECT_EQ(topup::TenNhaMangNap(NhaMangNap::MB), "Mobiphone");
  const auto tiles =
      topup::MucTheNap({{10000, 9000}, {3000000000, 1}, {-3000000000, 1}, {50000, 48000}});
  // 3000000000 lies above the int32 maximum of 2147483647 and -3000000000 below the minimum, so
  // both are left out rather than narrowed. The entries around them keep their order, which puts
  // 50000 at index 1.
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[1].value, 50000);
  EXPECT_EQ(tiles[1].gold, 48000);
  EXPECT_TRUE(logs.Contains("Panel_BuyCoinCard", "does not fit"));
}

// These checks report through toasts as well as a return value, so they need the lobby fixture
// that records toasts, unlike the plain rule tests above.
class TopUpChecksTest : public LobbyTest {};

TEST_F(TopUpChecksTest, CodeAndSerialChecksByOperator) {
  // Only lengths vary between the rows, so each string is one digit repeated. Every failing row
  // breaks a single field, which ties its toast to that field: with VT, 12 code digits and a good
  // serial must name the code, and 13 digits with a 5-digit serial must name the serial.
  const std::string c12(12, '1'), c13(13, '1'), c15(15, '1'), c16(16, '1');
  const std::string s5(5, '2'), s8(8, '2'), s9(9, '2'), s11(11, '2');
  const struct {
    NhaMangNap nha_mang;
    std::string code, serial;
    const char* toast;  // nullptr: passes
  } cases[] = {
      {NhaMangNap::VT, c13, s11, nullptr},
      {NhaMangNap::VT, c15, s11, nullptr},
      {NhaMangNap::VT, c12, s11, "dodaimavtsai"},
      {NhaMangNap::VT, c13, s5, "dodaiserivtsai"},
      {NhaMangNap::VN, c12, s8, nullptr},
      {NhaMangNap::VN, c15, s8, "dodaimavinasai"},
      {NhaMangNap::VN, c12, s5, "dodaiserivinasai"},
      {NhaMangNap::MB, c12, s9, nullptr},
      {NhaMangNap::MB, c16, s9, "dodaimamobisai"},
      {NhaMangNap::MB, c12, s8, "dodaiserimobisai"},
  };
  for (const auto& c : cases) {
    // Cleared for each row, because the size check below expects exactly one toast from this call
    // and would otherwise count those of earlier rows.
    toasts->shown.clear();
    EXPECT_EQ(topup::KiemTraTheTheoNhaMang(c.nha_mang, c.code, c.serial), c.toast == nullptr)
        << static_cast<int>(c.nha_mang) << " " << c.code << " " << c.serial;
    if (c.toast) {
      ASSERT_EQ(toasts->shown.size(), 1u);
      EXPECT_EQ(toasts->shown[0], Localize(c.toast));
    }
  }
  // GA has no accepted card format: lengths that pass for VT are still refused.
  EXPECT_FALSE(topup::KiemTraTheTheoNhaMang(NhaMangNap::GA, c13, s11));
}

// --- The panel ---

class TopUpTest : public LobbyTest {
 protected:
  // Member initialisers run before this body, so store and social already exist when they are
  // handed to the services. The catalogue and configuration are filled in before the scene is
  // loaded, and the game connection is made first as well, since Receive pushes its replies into
  // the newest peer.
  TopUpTest() {
    net::InstallDispatchers();
    auto& services = core::AppServices::Instance();
    services.store = store;
    services.social_network = social;
    // Three products are on sale but the channel below lists two gold amounts. The store test
    // relies on this mismatch: a tile needs both, so two tiles are built and gold.3 gets none.
    store->catalogue = {
        {"gold.1", "22.000 đ", 22000, "", platform::services::PurchaseType::kConsumable},
        {"gold.2", "45.000 đ", 45000, "", platform::services::PurchaseType::kConsumable},
        {"gold.3", "99.000 đ", 99000, "", platform::services::PurchaseType::kConsumable}};
    auto& user = core::UserInfor::getInst();
    user.TatBatKenhThanhToanVN = true;
    user.Uid = 4242;
    user.SoTien = 1000;
    auto& session = core::LopLuuTruChung::getInst();
    session.VNZone = true;
    auto& config = session.clientConfig;
    // Starts from a fresh BatTat so that the card switch is the one flag this fixture turns on,
    // whatever the shared configuration held before.
    config.BatTatConfig = core::BatTat{};
    config.BatTatConfig->BatTatNapTheCao = true;
    // VT gets two denominations and VN one, with no value in common, so a tile's value alone tells
    // which operator's list it came from.
    config.ListVTCardConfigs = std::vector<core::CardConfig>{{10000, 10000}, {50000, 50000}};
    config.ListVNCardConfigs = std::vector<core::CardConfig>{{20000, 20000}};
    core::NapIapConfig channel;
    channel.KenhThanhToan = 0;
    channel.SoGold = std::vector<int64_t>{220000, 450000};
    config.ListNapIapConfigs = std::vector<core::NapIapConfig>{channel};
    Game();
    Game().KetNoiGameServer();
    Pump();
    LoadScene("Scene_Main");
  }
  Panel_Controller& lobby() { return *Panel_Controller::Instance(); }
  Panel_BuyCoinCard& panel() {
    return *Find("Scene_Main/Camera/Panel_BuyCoinCard")->GetComponent<Panel_BuyCoinCard>();
  }
  // Tests visibility in the hierarchy, so a step that is active itself still counts as hidden when
  // its tab's content is off. A path that does not exist also reads as hidden, so a mistyped path
  // would let an EXPECT_FALSE pass.
  bool Shown(const std::string& path) {
    auto* o = Find("Scene_Main/Camera/Panel_BuyCoinCard/" + path);
    return o && o->active_in_hierarchy();
  }
  // The table is taken by value, so writing the command under key 0 leaves the caller's copy as it
  // was. The short step afterwards gives the panel time to act on the reply before the test looks
  // at it.
  void Receive(HanhDong tag, ParameterTable p) {
    p.Set(0, Cmd(tag));
    net::OperationResponse r;
    r.operation_code = 200;
    r.parameters = std::move(p);
    // Through the game connection, which ends the reply's waits after the dispatcher ran.
    factory.peers.back()->PushResponse(std::move(r));
    tw.Step(0.15);
  }
  // Builds a card verdict with the key types the handler reads: code under 5, gold credited under
  // 6, and under 9 whether the card is still being processed. A code of 0 with pending set is
  // therefore accepted but not yet credited.
  static ParameterTable Result(int32_t code, int64_t gold = 0, bool pending = false) {
    ParameterTable p;
    p.Set(5, code);
    p.Set(6, gold);
    p.Set(7, int32_t{0});
    p.Set(8, int32_t{0});
    p.Set(9, pending);
    return p;
  }
  // Skips empty slots, so an index here is a position among the existing tiles. The pointers are
  // borrowed from the panel; fetch them again after anything that may rebuild the list, such as a
  // change of operator.
  std::vector<ItemGiaNapTheCao*> Tiles() {
    std::vector<ItemGiaNapTheCao*> out;
    for (auto& t : panel().dsMucGiaThe) {
      if (t) out.push_back(t.get());
    }
    return out;
  }
  // The extra frame lets the panel finish its start-up before a test touches its widgets.
  void Open() {
    lobby().HienAnCuaHang(true);
    tw.StepFrames(1);
  }
  // The card form up to step 3 on the first VT tile.
  void ToStepThree() {
    Open();
    panel().toggleNapTheCao->set_value(true);
    panel().ClickTiepBuoc1();
    Tiles()[0]->ClickChon();
  }
  // Both arguments are strings, so swapping them compiles; the code comes first here, while the
  // request carries the serial first.
  void Type(const std::string& code, const std::string& serial) {
    panel().inputMaThe->set_value(code);
    panel().inputSerithe->set_value(serial);
  }

  // Shared with the services, so a test can complete purchases and read the recorded calls on the
  // same objects the panel uses.
  std::shared_ptr<platform::services::FakeStorePurchases> store =
      std::make_shared<platform::services::FakeStorePurchases>();
  std::shared_ptr<platform::services::FakeSocialNetwork> social =
      std::make_shared<platform::services::FakeSocialNetwork>();
};

TEST_F(TopUpTest, TheCardFormStepByStepAndItsRequest) {
  Open();
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), Panel_Controller::kTopUpShop);
  // Opening asks for promotions and for the maintenance notice, once each, and the loading sign
  // covers the wait.
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemKhuyenMai)), 1);
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemTBBaoTriThe)), 1);
  EXPECT_TRUE(loading);
  // The store tab first, the card tab beside it.
  EXPECT_TRUE(Shown("contentIAP"));
  EXPECT_FALSE(Shown("contentNapTheCao"));
  EXPECT_TRUE(Shown("toggleNapTheCao"));
  EXPECT_EQ(panel().lblUsername->text().find(" - UID: 4242") != std::string::npos, true);

  // A pushed promotion: 10% on the 50,000 card and a first top-up bonus of 100%.
  ParameterTable promotion;
  // Card values travel as strings under key 5 and pair by index with the percents under key 4; key
  // 6 holds the first top-up bonus as one number for all cards.
  promotion.Set(4, std::vector<int32_t>{10});
  promotion.Set(5, std::vector<std::string>{"50000"});
  promotion.Set(6, int32_t{100});
  Receive(HanhDong::XemKhuyenMai, promotion);
  panel().toggleNapTheCao->set_value(true);
  EXPECT_TRUE(Shown("contentNapTheCao/buoc1"));
  EXPECT_EQ(panel().poplistNhaMang->items().size(), 2u);
  EXPECT_EQ(panel().popuptextLabel->text(), "Viettel");
  panel().ClickTiepBuoc1();
  EXPECT_TRUE(Shown("contentNapTheCao/buoc2"));
  EXPECT_FALSE(Shown("contentNapTheCao/buoc1"));
  EXPECT_EQ(panel().lblTitleBuoc2->text(), "BƯỚC 2: CHỌN MỆNH GIÁ");
  auto tiles = Tiles();
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]->lblSoXuNhanDuoc->text(), "10,000 Xu");  // not promoted, no bonus either
  EXPECT_EQ(tiles[0]->lblPhanTramKM->text(), "0%");
  // 50000 plus 10% plus the 100% first bonus is 50000 * 210 / 100 = 105000. The bonus reaches this
  // tile because its card is promoted; the 10,000 tile keeps its plain amount although the same
  // bonus is in force.
  EXPECT_EQ(tiles[1]->lblSoXuNhanDuoc->text(), core::Tool_Format::Format_TienChu(105000) + " Xu");
  EXPECT_EQ(tiles[1]->lblPhanTramKM->text(), "10%");
  EXPECT_TRUE(tiles[1]->goCoKMDau->active_self());
  tiles[1]->ClickChon();
  EXPECT_TRUE(Shown("contentNapTheCao/buoc3"));
  EXPECT_EQ(panel().lblBuoc3->text(), "Bạn đã chọn thẻ [FFFD68FF]Viettel 50,000đ");

  // A short serial: its toast, nothing sent, the inputs kept.
  Type("1234567890123", "12345");
  panel().ClickNap();
  EXPECT_EQ(toasts->shown.back(), Localize("dodaiserivtsai"));
  EXPECT_EQ(CountSent(Cmd(HanhDong::NapThe)), 0);
  EXPECT_EQ(panel().inputSerithe->value(), "12345");

  Type("1234567890123", "98765432109");
  panel().ClickNap();
  const auto sent = LastSent(Cmd(HanhDong::NapThe));
  ASSERT_TRUE(sent);
  EXPECT_TRUE(sent->encrypt);
  // Byte 0 is VT, the same number the maintenance reply uses to take Viettel away. The amount
  // under key 4 is the chosen card's value, not the promoted gold shown on the tile.
  EXPECT_EQ(sent->parameters.Get<uint8_t>(1), uint8_t{0});
  EXPECT_EQ(sent->parameters.Get<std::string>(2), "98765432109");
  EXPECT_EQ(sent->parameters.Get<std::string>(3), "1234567890123");
  EXPECT_EQ(sent->parameters.Get<int32_t>(4), 50000);
  EXPECT_TRUE(loading);
  EXPECT_TRUE(panel().napthe);
  EXPECT_TRUE(social->purchases.empty()) << "a card sent is no purchase yet";

  // A refused card ends the wait and clears napthe but leaves the form filled, so the player can
  // correct one digit instead of typing both numbers again.
  ParameterTable wrong_serial = Result(12);
  Receive(HanhDong::NapThe, wrong_serial);
  ASSERT_FALSE(box->shown.empty());
  EXPECT_EQ(box->shown.back().text, Localize("SAISOSERI"));
  EXPECT_FALSE(loading);
  EXPECT_FALSE(panel().napthe);
  EXPECT_TRUE(panel().object().active_self()) << "the panel stays with its inputs";
  EXPECT_EQ(panel().inputMaThe->value(), "1234567890123");

  // Sent again without retyping, which works only because the refusal kept the inputs.
  panel().ClickNap();
  Receive(HanhDong::NapThe, Result(0, 75000));
  EXPECT_EQ(box->shown.back().text,
            LocalizeFormat("GDTHANHCONG", {core::Tool_Format::Format_TienChu(75000)}));
  EXPECT_FALSE(panel().object().active_self());
  EXPECT_EQ(panel().inputMaThe->value(), "");
  EXPECT_EQ(panel().inputSerithe->value(), "");
  ASSERT_EQ(social->purchases.size(), 1u);
  // The social network is told what was paid, the card's 50000 VND, and not the 75000 gold
  // credited. The earlier refusal added no entry, hence a single purchase.
  EXPECT_EQ(social->purchases[0].amount, 50000);
  EXPECT_EQ(social->purchases[0].currency, "VND");
}

TEST_F(TopUpTest, AStillPendingCardKeepsThePanelAndClosingForgetsTheCard) {
  ToStepThree();
  Type("1234567890123", "98765432109");
  panel().ClickNap();
  // Code 0 alone does not mean success: with pending set, the player gets the waiting message and
  // the form stays open, where a credited card would close and empty it.
  Receive(HanhDong::NapThe, Result(0, 0, /*pending=*/true));
  EXPECT_EQ(box->shown.back().text, Localize("thongbaochonapthe"));
  EXPECT_TRUE(panel().object().active_self());
  EXPECT_EQ(panel().inputSerithe->value(), "98765432109");
  panel().Close();
  EXPECT_EQ(panel().inputMaThe->value(), "");
  EXPECT_EQ(panel().inputSerithe->value(), "");
}

TEST_F(TopUpTest, TheSupportPromptComesAfterThirtySecondsWithoutAReply) {
  ToStepThree();
  Type("1234567890123", "98765432109");
  panel().ClickNap();
  // 29 seconds is just short of the limit, and the further 1.5 brings the total to 30.5. Testing
  // both sides pins the limit without depending on the exact frame.
  tw.Step(29);
  EXPECT_FALSE(Shown("panelHoTro"));
  EXPECT_TRUE(loading);
  tw.Step(1.5);
  EXPECT_TRUE(Shown("panelHoTro"));
  EXPECT_FALSE(loading);
  // A late reply still counts; 999 shows nothing new and the prompt stays until closed.
  const size_t boxes = box->shown.size();
  Receive(HanhDong::NapThe, Result(999));
  EXPECT_EQ(box->shown.size(), boxes);
  EXPECT_FALSE(panel().napthe);
  EXPECT_TRUE(Shown("panelHoTro"));
  panel().CloseHoTro();
  EXPECT_FALSE(Shown("panelHoTro"));
}

TEST_F(TopUpTest, AResultThatDoesNotReadShowsNothingButEndsTheTopUp) {
  ToStepThree();
  Type("1234567890123", "98765432109");
  panel().ClickNap();
  ParameterTable bad;
  // The code arrives as a string where an int32 is expected. The verdict cannot be read, yet the
  // top-up must still end, otherwise the form would stay locked in napthe and the support prompt
  // would appear later.
  bad.Set(5, std::string("0"));
  bad.Set(7, int32_t{2});
  const size_t boxes = box->shown.size();
  Receive(HanhDong::NapThe, bad);
  EXPECT_EQ(box->shown.size(), boxes);
  EXPECT_FALSE(panel().napthe);
  EXPECT_FALSE(loading);
  // Longer than the 30 second limit, which proves that the timer was stopped and not merely late.
  tw.Step(31);
  EXPECT_FALSE(Shown("panelHoTro"));
  EXPECT_TRUE(logs.Contains("dispatch", "key 5"));
}

TEST_F(TopUpTest, MaintenanceRemovesOperatorsAndOneLeftSkipsTheOperatorStep) {
  Open();
  ParameterTable maintenance;
  // Key 1 is the store tab's notice, key 2 the card tab's, and key 3 the bytes of the operators to
  // remove.
  maintenance.Set(1, std::string("Cửa hàng bảo trì"));
  maintenance.Set(2, std::string("Viettel đang bảo trì"));
  maintenance.Set(3, std::vector<uint8_t>{0});
  Receive(HanhDong::XemTBBaoTriThe, maintenance);
  EXPECT_EQ(panel().lblTBIAP->text(), "Cửa hàng bảo trì");
  EXPECT_EQ(panel().lblTBTheCao->text(), "Viettel đang bảo trì");
  EXPECT_EQ(panel().lblTBTheCao->color().g, 0.0f);
  ASSERT_EQ(panel().poplistNhaMang->items().size(), 1u);
  EXPECT_EQ(panel().poplistNhaMang->items()[0].text, "VinaPhone");
  // With VinaPhone alone there is nothing to choose, so the step numbers move down by one and the
  // tab opens on the denominations.
  EXPECT_EQ(panel().lblTitleBuoc2->text(), "BƯỚC 1: CHỌN MỆNH GIÁ");
  EXPECT_EQ(panel().lblTitleBuoc3->text(), "BƯỚC 2: ĐIỀN MÃ THẺ");
  panel().toggleNapTheCao->set_value(true);
  EXPECT_TRUE(Shown("contentNapTheCao/buoc2"));
  ASSERT_EQ(Tiles().size(), 1u);
  EXPECT_EQ(Tiles()[0]->giathe, 20000);
  EXPECT_EQ(Tiles()[0]->nhaMang, NhaMangNap::VN);

  // An empty list turns the notice white and changes nothing; a missing or mistyped one is
  // skipped with a log line.
  ParameterTable empty;
  empty.Set(3, std::vector<uint8_t>{});
  Receive(HanhDong::XemTBBaoTriThe, empty);
  EXPECT_EQ(panel().lblTBTheCao->color().g, 1.0f);
  EXPECT_EQ(panel().poplistNhaMang->items().size(), 1u);
  Receive(HanhDong::XemTBBaoTriThe, ParameterTable{});
  ParameterTable wrong;
  wrong.Set(3, std::string("VT"));
  Receive(HanhDong::XemTBBaoTriThe, wrong);
  EXPECT_EQ(panel().poplistNhaMang->items().size(), 1u);
  EXPECT_TRUE(logs.Contains("Panel_BuyCoinCard", "without its operator list"));
  EXPECT_TRUE(logs.Contains("Panel_BuyCoinCard", "not a list"));
  // Answers the other request made on opening; with both answered, nothing keeps the loading sign
  // up.
  Receive(HanhDong::XemKhuyenMai, ParameterTable{});
  EXPECT_FALSE(loading);
}

TEST_F(TopUpTest, WithNoOperatorTheCardTabShowsItsNoticeAndNoStep) {
  auto& config = core::LopLuuTruChung::getInst().clientConfig;
  // An empty list and an absent one must both count as an operator without cards.
  config.ListVTCardConfigs = std::vector<core::CardConfig>{};
  config.ListVNCardConfigs.reset();
  Open();
  panel().toggleNapTheCao->set_value(true);
  EXPECT_FALSE(Shown("contentNapTheCao/buoc1"));
  EXPECT_FALSE(Shown("contentNapTheCao/buoc2"));
  EXPECT_FALSE(Shown("contentNapTheCao/buoc3"));
  EXPECT_EQ(panel().lblTBTheCao->text(), Localize("khongconhamangnap"));
}

// The SIM button hides both tabs' contents; a tap on the tab that was chosen shows its content
// again.
TEST_F(TopUpTest, AfterTheSimGuideATapOnEitherTabShowsItsContent) {
  Open();
  ASSERT_TRUE(Shown("contentIAP"));
  panel().ClickNapQuaSim();
  EXPECT_FALSE(Shown("contentIAP"));
  EXPECT_FALSE(Shown("contentNapTheCao"));
  // Sent as a tap rather than a value change, because the store tab is still the chosen one.
  panel().toggleNapIap->OnClick({});
  EXPECT_TRUE(Shown("contentIAP"));
  panel().ClickNapQuaSim();
  panel().toggleNapTheCao->OnClick({});
  EXPECT_TRUE(Shown("contentNapTheCao"));
  EXPECT_FALSE(Shown("contentIAP"));
}

TEST_F(TopUpTest, OutsideTheZoneOnlyTheStoreTabIsOffered) {
  // Set after the scene was loaded, so the zone has to be read when the shop opens.
  core::LopLuuTruChung::getInst().VNZone = false;
  Open();
  EXPECT_TRUE(Shown("contentIAP"));
  EXPECT_FALSE(Shown("toggleNapTheCao"));
}

TEST_F(TopUpTest, StorePurchasesQueueTheirReceiptsAndSettleOneReplyAtATime) {
  Open();
  auto* list = panel().QuanLyThanhToanIAP_.get();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->listItemIAP.size(), 2u) << "three products, two gold amounts";
  auto* first = list->listItemIAP[0].get();
  // The gold comes from the channel's configuration and the price text from the store's catalogue,
  // matched by position. Icons count from 1, so tile 0 shows iconShop_Tien1.
  EXPECT_EQ(first->lblSoXu->text(), core::Tool_Format::Format_TienChu(220000) + " Xu");
  EXPECT_EQ(first->lblGia->text(), "22.000 đ");
  EXPECT_EQ(first->sprXu->sprite_name(), "iconShop_Tien1");
  EXPECT_EQ(list->listItemIAP[1]->sprXu->sprite_name(), "iconShop_Tien2");

  first->ClickMua();
  ASSERT_EQ(store->requests.size(), 1u);
  EXPECT_EQ(store->requests[0].payload, "gold.1");
  EXPECT_EQ(CountSent(Cmd(HanhDong::TamDungGame)), 1);
  store->Complete("gold.1", "receipt-A");
  // A reference to the live queue, so the later size checks see entries come and go.
  auto& queue = core::PendingPurchases::Current();
  ASSERT_EQ(queue.entries().size(), 1u);
  EXPECT_EQ(queue.Oldest()->uid, 4242);
  auto five = LastSent(Cmd(HanhDong::ThanhToanIAP));
  ASSERT_TRUE(five);
  EXPECT_EQ(five->parameters.Get<std::string>(2), "gold.1");
  EXPECT_EQ(five->parameters.Get<std::string>(3), "receipt-A");
  EXPECT_EQ(five->parameters.Get<int32_t>(4), 4242);

  // A second purchase before the server answered: kept behind the first, not sent yet.
  list->listItemIAP[1]->ClickMua();
  store->Complete("gold.2", "receipt-B");
  EXPECT_EQ(queue.entries().size(), 2u);
  // One receipt is in flight at a time: the replies used here carry no receipt or product, so the
  // order of sending is what ties a reply to its purchase. StringIAP still holds the receipt being
  // waited for.
  EXPECT_EQ(CountSent(Cmd(HanhDong::ThanhToanIAP)), 1);
  EXPECT_EQ(core::LopLuuTruChung::getInst().StringIAP, "receipt-A");

  // An empty reply is enough to settle the oldest entry, and that in turn sends receipt-B. The
  // next reply empties the queue and resets the session's fields, with IDThanhToan back at -1.
  Receive(HanhDong::ThanhToanIAP, ParameterTable{});
  ASSERT_EQ(CountSent(Cmd(HanhDong::ThanhToanIAP)), 2);
  EXPECT_EQ(LastSent(Cmd(HanhDong::ThanhToanIAP))->parameters.Get<std::string>(3), "receipt-B");
  Receive(HanhDong::ThanhToanIAP, ParameterTable{});
  EXPECT_TRUE(queue.empty());
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ThanhToanIAP);
  EXPECT_EQ(core::LopLuuTruChung::getInst().IDThanhToan, -1);
  // One more reply, with nothing sent: ignored with a log line.
  Receive(HanhDong::ThanhToanIAP, ParameterTable{});
  EXPECT_TRUE(logs.Contains("ThanhToanIAP", "no receipt was sent"));
  EXPECT_EQ(CountSent(Cmd(HanhDong::ThanhToanIAP)), 2);
  // Receipts must stay out of the log. The shared prefix catches both of them in any line written
  // during the test.
  for (const auto& line : logs.lines()) {
    EXPECT_EQ(line.text.find("receipt-"), std::string::npos) << line.text;
  }
}

TEST_F(TopUpTest, PackagePromotionsTakeTheLongLayoutFirstAndTheShortOneAfter) {
  Open();
  auto* list = panel().QuanLyThanhToanIAP_.get();
  ParameterTable promotion;
  // gold.9 has no tile and is passed over without using up the long layout. gold.2 is then the
  // first match and takes it, although its tile comes second; gold.1 follows with the short one.
  // The long tile shows 450000 + 10% = 495000.
  promotion.Set(1, std::vector<std::string>{"gold.9", "gold.2", "gold.1"});
  promotion.Set(2, std::vector<int32_t>{5, 10, 20});
  Receive(HanhDong::XemKhuyenMai, promotion);
  auto* gold1 = list->listItemIAP[0].get();
  auto* gold2 = list->listItemIAP[1].get();
  EXPECT_TRUE(gold2->KMDai->active_self());
  EXPECT_FALSE(gold2->KoKM->active_self());
  EXPECT_EQ(gold2->lblsogoldKMDai->text(), core::Tool_Format::Format_TienChu(495000) + " Xu");
  EXPECT_EQ(gold2->lblSoPhanTramKMDai->text(), "10%");
  EXPECT_TRUE(gold1->KMNgan->active_self());
  EXPECT_EQ(gold1->lblSoPhanTramKMNgan->text(), "20%");
  // No promotion any more: every tile back to the plain layout.
  Receive(HanhDong::XemKhuyenMai, ParameterTable{});
  EXPECT_TRUE(gold1->KoKM->active_self());
  EXPECT_FALSE(gold2->KMDai->active_self());
}

TEST_F(TopUpTest, TheSecondPopupsOwnHandlers) {
  Open();
  panel().ClickMoNapTien();
  tw.StepFrames(1);
  Popup_NapTien& popup = *panel().popupNapTien;
  EXPECT_TRUE(popup.object().active_in_hierarchy());
  // A toggle is offered for each operator with a card list: VT and VN here, but not MB.
  EXPECT_TRUE(popup.togVT->object().active_self());
  EXPECT_TRUE(popup.togVN->object().active_self());
  EXPECT_FALSE(popup.togMB->object().active_self());
  EXPECT_EQ(popup.poplistMenhGiaThe->items().size(), 2u);
  EXPECT_EQ(popup.popuptextLabel->text(), "Thẻ 10,000");

  // Its confirm sends the drop-down's value and empties the inputs.
  popup.inputMaThe->set_value("1234567890123");
  popup.inputSerithe->set_value("98765432109");
  popup.ClickXacNhan();
  const auto sent = LastSent(Cmd(HanhDong::NapThe));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<int32_t>(4), 10000);
  // Unlike the panel, the popup empties its inputs on sending and does not wait for the verdict.
  EXPECT_EQ(popup.inputMaThe->value(), "");
  EXPECT_TRUE(popup.napthe);
  // The panel hears the reply, and the popup's timer stops with it.
  Receive(HanhDong::NapThe, Result(11));
  EXPECT_FALSE(popup.napthe);
  // Counted after the reply's own box, so that 31 more seconds would show up as an extra box if
  // the popup's timer were still running.
  const size_t boxes = box->shown.size();
  tw.Step(31);
  EXPECT_EQ(box->shown.size(), boxes);

  // Called directly, without the dispatcher, to check the popup's own messages. A non-zero third
  // argument, 2 below, adds a second sentence to the success text.
  popup.ThongBaoNapThe(17, 0, 0);
  EXPECT_EQ(box->shown.back().text, Localize("CHUARONGUYENNHAN"));
  EXPECT_EQ(box->shown.back().cancel_label, Localize("donglai"));
  EXPECT_EQ(box->shown.back().ok_label, Localize("xacnhan"));
  popup.ThongBaoNapThe(0, 30000, 2);
  EXPECT_EQ(box->shown.back().text,
            LocalizeFormat("GDTHANHCONG", {core::Tool_Format::Format_TienChu(30000)}) +
                LocalizeFormat("GDTHANHCONGvqmm", {"2"}));
  EXPECT_TRUE(popup.object().active_in_hierarchy()) << "it neither closes nor empties itself";

  // The store tab's list is built the first time it shows.
  popup.togNapIAP->object().SetActive(true);
  popup.togNapIAP->set_value(true);
  tw.StepFrames(1);
  EXPECT_TRUE(popup.ContentIAP->active_in_hierarchy());
  EXPECT_FALSE(popup.ContentTheCao->active_in_hierarchy());
  auto* packages = popup.QuanLyThanhToanIAP_.get();
  ASSERT_NE(packages, nullptr);
  ASSERT_EQ(packages->listItemIAP.size(), 2u);
  popup.ThietLapKhuyenMaiIAP({15}, {"gold.2"});
  // A promoted package is moved out of the list to sit directly under the popup, and the free-coin
  // button gives way to it. Ending the promotion must undo both, or the tile would be missing from
  // the list.
  EXPECT_EQ(packages->listItemIAP[1]->object().parent(), &popup.object());
  EXPECT_FALSE(popup.btnXuMienPhi->active_self());
  popup.ThietLapKhongCoKM();
  EXPECT_EQ(packages->listItemIAP[1]->object().parent(), packages->listMuaXu.get());
  EXPECT_TRUE(popup.btnXuMienPhi->active_self());

  // A card of the popup credited: the social network hears that card's value.
  popup.inputMaThe->set_value("1234567890123");
  popup.inputSerithe->set_value("98765432109");
  popup.ClickXacNhan();
  Receive(HanhDong::NapThe, Result(0, 10000));
  // Still a single purchase: neither the refused card nor the direct success message above was
  // reported, so reporting belongs to the reply's path and not to the message.
  ASSERT_EQ(social->purchases.size(), 1u);
  EXPECT_EQ(social->purchases[0].amount, 10000);
}

TEST_F(TopUpTest, ThePromotionMarkOpensThePromptWhichOpensThePanel) {
  auto& session = core::LopLuuTruChung::getInst();
  session.PhamTramKMNapLanDau = 50;
  session.PhamTramKMNapLonNhat = 20;
  lobby().panelThanhMenu->SetLaiShop(true);
  tw.StepFrames(2);
  auto* prompt = Find("Scene_Main/Camera/PanelPopupMoNap");
  ASSERT_NE(prompt, nullptr);
  // The mark adds the first top-up bonus to the largest promotion: 50 + 20 = 70.
  EXPECT_EQ(prompt->FindInChildren("lblPhanTramKM")->GetComponent<platform::ui::Label>()->text(),
            LocalizeFormat("TBMoNapKM", {"70"}));
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemKhuyenMai)), 1);
  prompt->GetComponent<Panel_MoNap>()->ClickMoNap();
  tw.StepFrames(1);
  // The click destroys the prompt, so the old pointer must not be used again; it is looked up
  // afresh below.
  EXPECT_EQ(Find("Scene_Main/Camera/PanelPopupMoNap"), nullptr);
  EXPECT_TRUE(panel().object().active_self());

  // The largest promotion is still 20, but without a first top-up bonus the prompt uses the text
  // for no promotion instead of showing 20.
  session.PhamTramKMNapLanDau = 0;
  lobby().panelThanhMenu->SetLaiShop(true);
  tw.StepFrames(2);
  prompt = Find("Scene_Main/Camera/PanelPopupMoNap");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->FindInChildren("lblPhanTramKM")->GetComponent<platform::ui::Label>()->text(),
            Localize("TBMoNapKCoKM"));
}

}  // namespace
}  // namespace lobby::testing
