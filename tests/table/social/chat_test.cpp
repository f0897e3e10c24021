// Table chat through the real dispatcher: what the seat, the log and the last line show for
// texts, emoticons and names holding markup; what the chat panel, quick lines and emoticon
// buttons send; and the chat-line row.
#include <gtest/gtest.h>

#include "core/session/lop_luu_tru_chung.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/text_list.h"
#include "platform/ui/markup.h"
#include "table/social/chat_ban.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

constexpr int32_t kOther = 200;
constexpr int32_t kChat = static_cast<int32_t>(HanhDong::ChatRoom);

// The other player sits under a name holding markup, yet several tests send a different name in
// the chat event. The log follows the event: "Bob" in the event gives "Bob : hello [b]", whatever
// name the seat was joined with.
class ChatTest : public TableTest {
 protected:
  void SetUp() override {
    Enter();
    Join({{kUser, 0, TrangThaiNguoiChoi::NgoiCho, "Me"},
          {kOther, 1, TrangThaiNguoiChoi::NgoiCho, "[FF0000]Red[-]"}});
  }
  // Delivers a chat line as the server relays it: key 1 is the sender's uid, key 2 the name to
  // show, key 3 the text.
  void ChatEvent(int32_t uid, const std::string& name, const std::string& text) {
    Event(HanhDong::ChatRoom, Keys({{1, uid}, {2, name}, {3, text}}));
  }
  // Returns the live list by reference, so a test that compares sizes has to take the old size
  // before it raises the event.
  const std::deque<std::string>& Log() { return hud().listTxtChat->paragraphs(); }
  NguoiChoi_Chinh& Other() { return *board().TimNguoiChoiTheoID(kOther); }
  // Collects key 3 of the chat commands sent so far, in sending order. A chat command without a
  // text is kept as "?", so it makes a comparison fail instead of slipping out of the list.
  std::vector<std::string> SentTexts() {
    std::vector<std::string> out;
    for (const auto& s : Sent()) {
      if (s.command() == kChat) out.push_back(s.parameters.Get<std::string>(3).value_or("?"));
    }
    return out;
  }
};

TEST_F(ChatTest, TextsShowOnTheSeatAndInTheLogEmoticonsOnlyOnTheSeat) {
  struct Case {
    std::string text;
    bool logged;
    std::string emo;  // the seat's animated emoticon's frames, empty for a bubble
  };
  // Only the exact code is an emoticon. Lower case or one leading space turns ":VIP7:" into
  // ordinary text, which goes to the log and a bubble.
  const Case cases[] = {{":VIP7:", false, "khoc"},
                        {":vip7:", true, ""},
                        {" :VIP7:", true, ""},
                        {"hello [b]", true, ""}};
  for (const Case& c : cases) {
    const size_t before = Log().size();
    ChatEvent(kOther, "Bob", c.text);
    EXPECT_EQ(Log().size(), before + (c.logged ? 1 : 0)) << c.text;
    // The cases share one seat, so ":vip7:" coming right after ":VIP7:" must also find the
    // animated emoticon gone.
    EXPECT_EQ(Shown(Other().chatdong), !c.emo.empty()) << c.text;
    if (!c.emo.empty()) {
      // rfind with position 0 is a prefix test: the sprite name is the emoticon's prefix followed
      // by a frame number, such as "khoc0".
      EXPECT_EQ(Other().chatdong->sprite_name().rfind(c.emo, 0), 0u) << "the crying face";
    }
    EXPECT_FALSE(Shown(seat(0).chatdong)) << "only the sender's seat shows it";
  }
  // The "[b]" typed by the player survives StripMarkup because it was escaped when logged;
  // unescaped markup would be taken out here.
  EXPECT_EQ(platform::ui::StripMarkup(Log().back()), "Bob : hello [b]");
}

TEST_F(ChatTest, NamesAndTextsWithMarkupShowLiterallyInTheirColours) {
  ChatEvent(kOther, "[FF0000]Red[-]", "[00FF00]hi");
  ChatEvent(kUser, "Me", "ok");
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(platform::ui::StripMarkup(Log()[0]), "[FF0000]Red[-] : [00FF00]hi");
  // The log keeps raw markup, so the colour can be read from the start of the paragraph: one code
  // for other players, another for the user's own lines.
  EXPECT_EQ(Log()[0].rfind("[FF9900]", 0), 0u);
  EXPECT_EQ(Log()[1].rfind("[FFCC00]", 0), 0u) << "the player's own echo";
  // The small label holds the last line only. After the user's "ok" the other player has to speak
  // again before that label can be checked for the marked-up name.
  ChatEvent(kOther, "[FF0000]Red[-]", "[00FF00]hi");
  EXPECT_EQ(platform::ui::StripMarkup(hud().lblchatnho->text()), "[FF0000]Red[-] : [00FF00]hi");
}

TEST_F(ChatTest, TheLastLineIsCutOnItsVisibleText) {
  const std::string n70(70, 'a');
  struct Case {
    std::string name, text, shown;
  };
  // Up to 80 visible characters stay whole; a longer line keeps its first 79 and gets "..". "Bob :
  // " takes 6, so 74 x's make 80 and stay, while 75 make 81 and leave 73 x's. The cut is on the
  // joined line, so a name of 90 loses its own tail and the whole text.
  const Case cases[] = {
      {"Bob", std::string(74, 'x'), "Bob : " + std::string(74, 'x')},         // 80
      {"Bob", std::string(75, 'x'), "Bob : " + std::string(73, 'x') + ".."},  // 81
      {"Bob", std::string(80, '['), "Bob : " + std::string(73, '[') + ".."},  // escapes
      {std::string(90, 'n'), "x", std::string(79, 'n') + ".."},               // long name
      {"Bé", "chào", "Bé : chào"}};
  for (const Case& c : cases) {
    const std::string line = DongChatNho(c.name, c.text);
    EXPECT_EQ(platform::ui::StripMarkup(line), c.shown) << c.name << " " << c.text;
    // The leading colour code is not counted in the 80 and must still open the line after a cut.
    EXPECT_EQ(line.rfind("[FF931FFF]", 0), 0u);
  }
}

TEST_F(ChatTest, BadChatEventsAreSkippedAndSeatlessSendersOnlyLogged) {
  // The first event lacks the name, the second has a string where the uid belongs and no text.
  // Neither may reach the log.
  Event(HanhDong::ChatRoom, Keys({{1, kOther}, {3, std::string("no name")}}));
  Event(HanhDong::ChatRoom, Keys({{1, std::string("x")}, {2, std::string("A")}}));
  EXPECT_TRUE(Log().empty());
  // Uid 999 has no seat. Its text is still logged, but its emoticon has neither a seat to play on
  // nor a log line, so two events leave one paragraph.
  ChatEvent(999, "Ghost", "boo");
  ChatEvent(999, "Ghost", ":VIP1:");
  ASSERT_EQ(Log().size(), 1u);
}

TEST_F(ChatTest, TheSendButtonSendsAnyNonEmptyInputAndAlwaysCloses) {
  // Only the empty string is held back. Three spaces go out as typed, and markup is sent raw,
  // since escaping belongs to showing a line, not to sending it.
  const std::string inputs[] = {"", "   ", "hi [FF0000]"};
  for (const std::string& input : inputs) {
    // Each send closes the panel, so it is opened again for each input; otherwise the check that
    // it closes would pass without the click doing anything.
    hud().ClickMoChatText();
    ASSERT_TRUE(Shown(hud().PanelChat));
    hud().inputChat->set_value(input);
    hud().ClickChem();
    EXPECT_FALSE(Shown(hud().PanelChat)) << '"' << input << '"';
    EXPECT_EQ(hud().inputChat->value(), "") << input;
  }
  EXPECT_EQ(SentTexts(), (std::vector<std::string>{"   ", "hi [FF0000]"}));
}

TEST_F(ChatTest, QuickLinesAreRebuiltFromTheListAndSendTheirText) {
  auto rows = [this] { return hud().ListChatText->children().size(); };
  std::vector<std::string> lines{"Nhanh lên", "Hay quá"};
  hud().ThietLapDSChatNhanh(&lines);
  Pump();
  ASSERT_EQ(rows(), 2u);
  // A null list and an empty one differ: null keeps the two rows, while the empty list passed at
  // the end removes them.
  hud().ThietLapDSChatNhanh(nullptr);
  Pump();
  EXPECT_EQ(rows(), 2u) << "no list sent leaves the rows";

  hud().ClickMoChatText();
  auto* row = hud().ListChatText->children()[1]->GetComponent<ItemQuickChat>();
  ASSERT_NE(row, nullptr);
  row->OnClick();
  EXPECT_FALSE(Shown(hud().PanelChat));
  EXPECT_EQ(SentTexts(), (std::vector<std::string>{"Hay quá"}));

  std::vector<std::string> none;
  hud().ThietLapDSChatNhanh(&none);
  Pump();
  EXPECT_EQ(rows(), 0u);
}

TEST_F(ChatTest, EmoticonButtons) {
  ItemEmo& emo = *hud().PanelChat->Find("EmoList/emo8")->GetComponent<ItemEmo>();
  EXPECT_EQ(emo.imgIcon->sprite_name(), "emo8");
  // The number given is one above mId: 48 shows "emo48" and stores 47. From 49 on the icon name
  // comes from another series.
  emo.ThietLap(48);
  EXPECT_EQ(emo.imgIcon->sprite_name(), "emo48");
  EXPECT_EQ(emo.mId, 47);
  emo.ThietLap(49);
  EXPECT_EQ(emo.imgIcon->sprite_name(), "emodangian1_1");
  hud().ClickMoChatEmo();
  // The click sends ":VIP8:" although ThietLap last got 49: the code sent follows emoticon_id,
  // which ThietLap leaves alone, and not the icon on show.
  emo.OnClick();
  EXPECT_FALSE(Shown(hud().PanelChat));
  emo.emoticon_id = 24;  // no such code: nothing is sent
  emo.OnClick();
  EXPECT_EQ(SentTexts(), (std::vector<std::string>{":VIP8:"}));
}

TEST_F(ChatTest, TheChatLineRowShowsTextOrEmoticon) {
  platform::engine::Object* row = core::Tool::TaoDoiTuong("ItemChatText", &hud().object(), {}, {});
  ASSERT_NE(row, nullptr);
  ItemChatText& line = *row->GetComponent<ItemChatText>();
  line.SetNoiDung("3", kOther, "10:00", ":VIP7:");
  EXPECT_FLOAT_EQ(line.sizelb, 150);
  EXPECT_EQ(line.anhdong->sprite_name(), "khoc0");
  EXPECT_FALSE(Shown(line.lbnND));
  EXPECT_EQ(line.txtAvarta->picture_name(), "Avatar/ava3");
  // An empty avatar id falls back to "Avatar/ava0", and an empty text becomes a single space with
  // the label still shown.
  line.SetNoiDung("", kOther, "10:01", "");
  EXPECT_TRUE(Shown(line.lbnND));
  EXPECT_EQ(line.lbnND->text(), " ");
  EXPECT_GT(line.sizelb, 80);
  EXPECT_EQ(line.txtAvarta->picture_name(), "Avatar/ava0");
  // The 8 literal characters of "[FF0000]" count as text: 8 + 200 = 208, over the limit of 160, so
  // the line is cut.
  line.XuLyChat("[FF0000]" + std::string(200, 'x'));
  EXPECT_EQ(platform::ui::StripMarkup(line.lbnND->text()),
            core::Tool_Format::Format_UserName("[FF0000]" + std::string(200, 'x'), 160));
}

}  // namespace
}  // namespace table::testing
