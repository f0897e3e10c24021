// The lobby's notices in the lobby scene: the notice chain around a server grant, the events
// popup's rows and links, the banner's and the instant notice's timings, the floating dice
// button, the mini-game strip and the rules popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/lists/panel_dsgame.h"
#include "lobby/lobby_fixture.h"
#include "lobby/notices/nut_tai_xiu.h"
#include "lobby/notices/popup_luat_choi_game.h"
#include "lobby/notices/popup_sd_gift_code.h"
#include "lobby/notices/popup_sk_game.h"
#include "lobby/notices/popup_tb_tuc_thoi.h"
#include "lobby/notices/popup_tb_xo_xuong.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "net/command_codes.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "table/ban_choi_chung.h"

namespace lobby::testing {
namespace {

using core::EnumGameId;
using net::HanhDong;
using platform::messaging::ParameterTable;

// Runs the notices inside the loaded lobby scene, on the fixture's fake connection. Tests of what
// the lobby shows on opening fill the session or user store before LoadScene; the others load
// first and hand replies or texts to the popups directly. Outcomes are read from labels found by
// path, from the two stores, and from the recorded requests, links and boxes. Time moves only when
// a test steps the world, so the durations in the timing tests add up exactly as written.
constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }

// Builds an events reply with `count` rows of kind 1. The count is given apart from the JSON, so a
// test can pair one kind with a text that yields no row.
ParameterTable EventsReply(uint8_t view, const std::string& json, size_t count) {
  ParameterTable p;
  p.Set(1, std::vector<uint8_t>(count, 1));
  p.Set(5, json);
  p.Set(6, view);
  p.Set(7, int32_t{1});
  return p;
}

// The smallest table that carries the id GPhom. Registered as a template, it gives the strip a
// table to find for that game.
class PhomBoard : public table::BanChoi_Chung {
 public:
  PhomBoard() : BanChoi_Chung(EnumGameId::GPhom) {}
};

class NoticesTest : public LobbyTest {
 protected:
  NoticesTest() {
    // The connection is made and its handshake answered before a scene loads, so that the requests
    // of the tests reach a fake peer and can be counted.
    Game();
    Game().KetNoiGameServer();
    Pump();
  }
  // Dereferences the instance directly, so it may be called only once Scene_Main is loaded.
  Panel_Controller& lobby() { return *Panel_Controller::Instance(); }
  // A missing object and an inactive one both count as not shown; use Find where the difference
  // matters.
  bool Shown(const std::string& path) {
    auto* object = Find("Scene_Main/Camera/" + path);
    return object && object->active_in_hierarchy();
  }
  // The object and its label must exist, as there is no null check. A hidden label can still be
  // read.
  std::string Text(const std::string& path) {
    return Get<platform::ui::Label>("Scene_Main/Camera/" + path)->text();
  }
  Popup_SKGame& Events() { return *Get<Popup_SKGame>("Scene_Main/Camera/Popup_SKGame"); }
  // Parameter 0, the command tag, is left out because these replies go straight to a popup and not
  // through the dispatcher, as Receive sends them.
  net::OperationResponse Reply(ParameterTable p) {
    net::OperationResponse r;
    r.operation_code = 200;
    r.parameters = std::move(p);
    return r;
  }
};

TEST_F(NoticesTest, AGrantHoldsTheEventsBackUntilItIsCollected) {
  auto& session = core::LopLuuTruChung::getInst();
  core::UserInfor::getInst().SoTien = 1000;
  session.SoTienCongSV = 2500;
  session.LyDoCongTienSV = "Bù [lỗi]";
  // Grant and events are both waiting when the scene loads, so the order in which they appear is
  // the lobby's own choice.
  session.SetSuKien(EventsReply(0, R"([{"TieuDe":"A","NoiDung":"b"}])", 1));
  LoadScene("Scene_Main");
  ASSERT_TRUE(Shown("Popup_Giftcode"));
  EXPECT_FALSE(Shown("Popup_SKGame"));
  // An opening bracket is escaped as "[[]", which keeps "[lỗi]" from being read as a label tag;
  // the closing one stays as it is.
  EXPECT_EQ(Text("Popup_Giftcode/lblLyDo"), "Bù [[]lỗi]");  // the reason is not markup
  EXPECT_EQ(Text("Popup_Giftcode/ItemPhanThuong1/lbl1"), "[00FF01FF]+ 2,500[-] Xu");

  Get<platform::ui::Button>("Scene_Main/Camera/Popup_Giftcode/goNhanQua")->Click();
  tw.StepFrames(1);
  // Collecting adds the grant to the gold held, 1000 + 2500.
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 3500);
  // The amount is cleared once collected, so the next pass through the notice chain finds no grant
  // to show.
  EXPECT_EQ(session.SoTienCongSV, 0);
  EXPECT_FALSE(Find("Scene_Main/Camera/Popup_Giftcode"));
  EXPECT_TRUE(Shown("Popup_SKGame"));
  // The stored reply is used up when the events popup opens.
  EXPECT_FALSE(session.reponseSuKien);
}

TEST_F(NoticesTest, ANegativeGrantShowsTheCloseLabelAndLowersTheGold) {
  core::UserInfor::getInst().SoTien = 5000;
  // A negative amount goes through the same popup and button: 5000 - 2000 leaves 3000, and just
  // the button's label differs.
  core::LopLuuTruChung::getInst().SoTienCongSV = -2000;
  LoadScene("Scene_Main");
  EXPECT_EQ(Text("Popup_Giftcode/goNhanQua/lbl"), platform::ui::Localize("Dong"));
  Get<platform::ui::Button>("Scene_Main/Camera/Popup_Giftcode/goNhanQua")->Click();
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 3000);
}

TEST_F(NoticesTest, RowLinksOpenOnlyWebAddressesAndAnEmptyOrBrokenListOpensNothing) {
  LoadScene("Scene_Main");
  // The raw string needs the delimiter j because the JSON itself contains )" after alert(1, which
  // would end a plain one.
  Events().ThietLapDSSK(Reply(EventsReply(0,
                                          R"j([{"TieuDe":"W","LinkTai":"https://example.com/a"},
                                         {"TieuDe":"J","LinkTai":"javascript:alert(1)"}])j",
                                          2)));
  ASSERT_TRUE(Shown("Popup_SKGame"));
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), Panel_Controller::kEvents);
  const auto rows = Events().GridEvent->children();
  ASSERT_EQ(rows.size(), 2u);
  // Both rows have a button to click, so the address is judged on the click, and the javascript
  // one leaves no trace in urls.
  for (auto* row : rows) row->Find("btnSuDung")->GetComponent<platform::ui::Button>()->Click();
  EXPECT_EQ(urls->opened, (std::vector<std::string>{"https://example.com/a"}));

  // Closing says whether to show it again, and the chain goes on.
  Get<platform::ui::Button>("Scene_Main/Camera/Popup_SKGame/btnTat")->Click();
  EXPECT_FALSE(Shown("Popup_SKGame"));
  ASSERT_TRUE(LastSent(Cmd(HanhDong::TatBatThongBao)));
  EXPECT_EQ(Events().sizesk, 0);

  // An empty array, a text broken off in the middle and an object in place of the array. None
  // gives a row, so the popup stays shut and the loading indicator must not be left on.
  for (const char* json : {"[]", "[{\"TieuDe\":", "{}"}) {
    SCOPED_TRACE(json);
    Events().ThietLapDSSK(Reply(EventsReply(0, json, 1)));
    EXPECT_FALSE(Shown("Popup_SKGame"));
    EXPECT_FALSE(loading);
  }
}

// A long event text grows downwards from under its title and stops above its button and the
// separator; the next row starts below that.
TEST_F(NoticesTest, ALongEventTextStaysBetweenItsTitleAndItsButton) {
  LoadScene("Scene_Main");
  std::string body;
  for (int i = 0; i < 6; ++i) body += "Nạp Xu từ thứ Sáu đến Chủ nhật được tặng thêm 20%. ";
  Events().ThietLapDSSK(Reply(EventsReply(
      0, R"([{"TieuDe":"Sự kiện","NoiDung":")" + body + R"(","LinkTai":"https://example.com/a"}])",
      1)));
  ASSERT_TRUE(Shown("Popup_SKGame"));
  const auto rows = Events().GridEvent->children();
  ASSERT_EQ(rows.size(), 1u);
  // Adds the widget's own rectangle to its position, which puts the edges of different widgets
  // into the row's coordinates. y grows upwards, so lower on the screen means a smaller value.
  auto edge = [row = rows[0]](const char* name, bool top) {
    auto* widget = row->Find(name)->GetComponent<platform::ui::Widget>();
    const auto rect = widget->local_rect();
    return widget->object().local_position().y + (top ? rect.y_max : rect.y_min);
  };
  auto* text = rows[0]->Find("lblNoiDung")->GetComponent<platform::ui::Label>();
  // Makes sure that the text really wraps; with a short one the two checks below would hold
  // without proving anything.
  ASSERT_GT(text->printed_lines().size(), 3u);
  EXPECT_LE(edge("lblNoiDung", true), edge("lblTieuDe", false));
  EXPECT_GE(edge("lblNoiDung", false), rows[0]->Find("linemo")->local_position().y);
}

TEST_F(NoticesTest, TheCardRewardCodesShowInTheBoxOneALine) {
  LoadScene("Scene_Main");
  // The codes are escaped one by one and joined with a line break, so a bracket in a code shows as
  // typed.
  Events().ThietLapDSMaThuong({"AB-1", "[CD]"});
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].text, "AB-1\n[[]CD]");
  Events().ThietLapDSMaThuong({});
  EXPECT_EQ(box->shown.back().text, platform::ui::Localize("khongcomathuong"));
}

TEST_F(NoticesTest, TheBannerRisesFiveSecondsAfterItsLatestText) {
  LoadScene("Scene_Main");
  auto* banner = Get<Popup_TBXoXuong>("Scene_Main/Camera/PanelThongBao");
  auto down = [&] { return banner->panelThongBao->active_in_hierarchy(); };
  banner->SetContentShow("một");
  // The banner has slid down by now and rests at y 165.
  tw.Step(1.1);
  EXPECT_EQ(banner->panelThongBao->local_position().y, 165);
  tw.Step(1.9);  // 3 s after the first
  banner->SetContentShow("hai");
  EXPECT_EQ(banner->lblContent->text(), "hai");
  tw.Step(4.0);  // 7 s after the first: its rise would be over
  EXPECT_TRUE(down());
  EXPECT_TRUE(banner->active);
  // 5.2 s after the second text. `active` drops as the rise begins, while the panel stays visible
  // until the rise is over, about a second later.
  tw.Step(1.2);  // the second's 5 s are up: it rises
  EXPECT_FALSE(banner->active);
  tw.Step(1.1);
  EXPECT_FALSE(down());
}

TEST_F(NoticesTest, ANewerInstantNoticeIsNotHiddenByTheEndOfTheOlder) {
  LoadScene("Scene_Main");
  auto* notice = Get<Popup_TBTucThoi>("Scene_Main/Camera/Popup_TBTucThoi");
  // Zero repeats make an empty text, which takes the shortest scroll of 10 s.
  notice->ThietLapNoiDungThongBaoTucThoi("cũ", 0);  // scrolls 10 s, then slides out in 1 s
  // 10.5 s falls inside the older notice's slide-out, which would end at 11 s and hide the popup
  // if the newer text did not cancel it.
  tw.Step(10.5);
  notice->ThietLapNoiDungThongBaoTucThoi("mới [b]", 1);
  EXPECT_EQ(notice->lblContent->text(), "mới [[]b]" + std::string(27, ' '));
  // 12.5 s after the first notice, so its end is past and the newer one must still show.
  tw.Step(2);
  EXPECT_TRUE(notice->object().active_self());
  tw.Step(30);
  EXPECT_FALSE(notice->object().active_self());
}

TEST_F(NoticesTest, TheDiceButtonCountsDownShowsItsAmountForFiveSecondsAndFollowsTheSetting) {
  // Set before the scene loads, because the button's first state is taken from it.
  core::UserInfor::getInst().BatTatTaiXiu = true;
  LoadScene("Scene_Main");
  ASSERT_TRUE(Shown("PanelDragTaiXiu"));
  // 75 s shows as "15", the seconds within the minute.
  lobby().SetDemNguocTaiXiu(core::TrangThaiTaiXiu::DatCua, 75, core::CuaTaiXiu::None);
  tw.StepFrames(1);
  EXPECT_EQ(Text("PanelDragTaiXiu/lblDemNguocTaiXiu"), "15");
  // No seconds: the labels change and the countdown runs on.
  lobby().SetDemNguocTaiXiu(core::TrangThaiTaiXiu::TinhKetQua, 0, core::CuaTaiXiu::Tai);
  // The call above passed 0 s. About 74 s are left after this step, hence "14"; had the 0 been
  // taken as a new time, the label would differ.
  tw.Step(1);
  EXPECT_EQ(Text("PanelDragTaiXiu/lblDemNguocTaiXiu"), "14");
  EXPECT_TRUE(Shown("PanelDragTaiXiu/sprKetQuaTaiXiu"));

  lobby().SetSoGoldThayDoiTaiXiu(core::TrangThaiTaiXiu::TinhKetQua, -20000);
  EXPECT_EQ(Text("PanelDragTaiXiu/lblSoTienThayDoiTaiXiu"), "Thua: [FF0000FF]-20,000[-]");
  // The glow belongs to a gain: it is off for -20,000 and on for the 5,000 that follows.
  EXPECT_FALSE(Shown("PanelDragTaiXiu/vongsangtaixiu"));
  tw.Step(3);
  lobby().SetSoGoldThayDoiTaiXiu(core::TrangThaiTaiXiu::TinhKetQua, 5000);
  EXPECT_TRUE(Shown("PanelDragTaiXiu/vongsangtaixiu"));
  tw.Step(3);  // 6 s after the first amount, 3 after the second
  EXPECT_TRUE(Shown("PanelDragTaiXiu/lblSoTienThayDoiTaiXiu"));
  // 5.1 s after the second amount, which started the five seconds afresh.
  tw.Step(2.1);
  EXPECT_FALSE(Shown("PanelDragTaiXiu/lblSoTienThayDoiTaiXiu"));

  // A tap asks for the dice game; a drag fades the button while it moves.
  lobby().PanelDragTaiXiu->OnClick({});
  EXPECT_TRUE(LastSent(Cmd(HanhDong::MoTaiXiu)));
  lobby().PanelDragTaiXiu->OnDragStart({});
  EXPECT_FLOAT_EQ(lobby().PanelDragTaiXiu->panel->alpha(), 0.3f);
  lobby().PanelDragTaiXiu->OnDragEnd({});
  EXPECT_FLOAT_EQ(lobby().PanelDragTaiXiu->panel->alpha(), 1.0f);

  core::UserInfor::getInst().BatTatTaiXiu = false;
  // Applies the changed setting to the button that is already on screen.
  lobby().HienNutTaiXiu();
  EXPECT_FALSE(Shown("PanelDragTaiXiu"));
}

TEST_F(NoticesTest, TheStripShowsAGameOfTheListWhoseTableThisClientHas) {
  // The four lists are parallel, one entry a game, so they must have the same length, here three.
  ParameterTable list;
  list.Set(1, std::vector<uint8_t>{1, 20, 22});
  list.Set(2, std::vector<uint8_t>{0, 0, 0});
  list.Set(3, std::vector<std::string>(3));
  list.Set(4, std::vector<bool>(3, false));
  core::LopLuuTruChung::getInst().SetDSGame(list);
  // The template has to be known before the scene loads, since its presence decides whether the
  // strip offers the game.
  tw->resources().RegisterTemplate("Phom_Board", [](platform::engine::TemplateBuilder& b) {
    b.root().AddComponent<PhomBoard>();
  });
  LoadScene("Scene_Main");
  const std::string strip = "PanelDSGame/MenuGame/Strip/";
  EXPECT_TRUE(Shown(strip + "btnGamePhom"));
  EXPECT_FALSE(Shown(strip + "btnGameChan"));      // listed, no table here
  EXPECT_FALSE(Shown(strip + "btnGameBaccarat"));  // a table of no listed game
  EXPECT_TRUE(Shown(strip + "btnMoTaiXiu"));
  Get<platform::ui::Button>("Scene_Main/Camera/" + strip + "btnGamePhom")->Click();
  ASSERT_TRUE(LastSent(Cmd(HanhDong::VaoGame)));
  // 20 is the number of the Phom game in the list above.
  EXPECT_EQ(LastSent(Cmd(HanhDong::VaoGame))->parameters.Get<uint8_t>(1), uint8_t{20});
  EXPECT_TRUE(loading);

  auto* games = Get<Panel_DSGame>("Scene_Main/Camera/PanelDSGame");
  games->ClickPhai();
  games->ClickPhai();
  // One step moves the strip by 0.2, so two give 0.4. Three steps back would pass the start and
  // must stop at 0.
  EXPECT_FLOAT_EQ(games->progrMiniGame->value(), 0.4f);
  games->ClickTrai();
  games->ClickTrai();
  games->ClickTrai();
  EXPECT_FLOAT_EQ(games->progrMiniGame->value(), 0.0f);
}

TEST_F(NoticesTest, TheRulesPopupShowsEachGamesTextFromTheTopAndAGenericTitleWithoutAName) {
  // The rules text is looked up by the name of the game's enum value, so KeyGame must match it
  // exactly.
  tw->resources().AddText(
      "LuatChoi",
      R"({"LuatChoiContent":[{"KeyGame":"GTLMN","Content":"tien len"},{"KeyGame":"GSam","Content":"sam"}]})");
  LoadScene("Scene_Main");
  auto& session = core::LopLuuTruChung::getInst();
  session.GameIDCurrent = EnumGameId::GTLMN;
  lobby().panelThanhMenu->ClickLuatChoi();
  auto* rules = Get<Popup_LuatChoiGame>("Scene_Main/Camera/Popup_LuatChoi");
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->lblContent->text(), "tien len");
  // Scrolls away from the top first; otherwise the check for y 0 would pass even without a reset.
  rules->scrool->set_local_position({0, 300, 0});
  rules->ThietLapNoiDungLuatChoi(EnumGameId::GSam);
  EXPECT_EQ(rules->lblContent->text(), "sam");
  EXPECT_EQ(rules->scrool->local_position().y, 0);
  // Lobby has no entry in the rules text, so the content must become empty and not keep the text
  // of GSam.
  rules->ThietLapNoiDungLuatChoi(EnumGameId::Lobby);
  EXPECT_EQ(
      rules->lblTieuDe->text(),
      platform::ui::LocalizeFormat("tieudeluatchoi", {platform::ui::Localize("TenGameChung")}));
  EXPECT_EQ(rules->lblContent->text(), "");
  rules->ClickDong();
  // The popup is gone after the next frame, and the controller's reference to it then tests as
  // null.
  tw.StepFrames(1);
  EXPECT_FALSE(lobby().panelLuatChoi);
}

TEST_F(NoticesTest, AnEmptyCodeIsRefusedHereAndATypedOneIsSent) {
  LoadScene("Scene_Main");
  lobby().panelThanhMenu->ClickGiftCode();
  auto* popup = Get<Popup_SDGiftCode>("Scene_Main/Camera/Popup_SDGift");
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->btnVaoFanpage->active_self());  // no fan page address in the settings
  // Blanks count as an empty code, and no request may leave.
  popup->inputma->set_value("   ");
  popup->ClickDoiThuong();
  EXPECT_FALSE(LastSent(Cmd(HanhDong::NhapGiftCode)));
  popup->inputma->set_value("MA1");
  popup->ClickDoiThuong();
  ASSERT_TRUE(LastSent(Cmd(HanhDong::NhapGiftCode)));
  // The loading indicator stays on while the request waits for its answer.
  EXPECT_TRUE(loading);
}

// A code's text and date, however long, stay left of the row's receive button.
TEST_F(NoticesTest, ALongGiftCodeTextStaysLeftOfItsReceiveButton) {
  LoadScene("Scene_Main");
  lobby().panelThanhMenu->ClickGiftCode();
  auto* popup = Get<Popup_SDGiftCode>("Scene_Main/Camera/Popup_SDGift");
  ASSERT_TRUE(popup);
  // The repeated phrase is far longer than the row is wide and serves as both content and date, so
  // both labels are put to the test.
  std::string text;
  for (int i = 0; i < 8; ++i) text += "Quà tặng sự kiện cuối năm ";
  ParameterTable p;
  p.Set(1, std::vector<std::string>{text});
  p.Set(2, std::vector<std::string>{"MA1"});
  p.Set(3, std::vector<std::string>{text});
  popup->ThietLapDSMaThuong(Reply(std::move(p)));
  auto* row = popup->scrollGC->Find("prefabGiftcode0");
  ASSERT_TRUE(row);
  // The button's position is its centre; 70 to the left of it is its edge.
  const float button_left = row->Find("btnNhan")->local_position().x - 70;
  for (const char* name : {"lblContent", "lblNgayGui"}) {
    SCOPED_TRACE(name);
    auto* label = row->Find(name)->GetComponent<platform::ui::Label>();
    // The label is centred on its position, so its right edge is half the printed width further
    // on. The printed size is used because it measures the text as laid out.
    EXPECT_LE(label->object().local_position().x + label->printed_size().x / 2, button_left);
  }
}

}  // namespace
}  // namespace lobby::testing
