#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/controls/text_list.h"
#include "platform/ui/markup.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

using testing::UiTest;

TEST(MarkupTest, ParsesColoursStylesAndPlainBrackets) {
  auto runs = ParseMarkup("[FFCC00]An[-] [FFFFFFFF]: [b]xin chào[/b][-] [abc] [1234567]");
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "An");
  EXPECT_TRUE(NearlyEqual(*runs[0].color, Rgba255(0xFF, 0xCC, 0x00)));
  EXPECT_EQ(runs[1].text, " ");
  EXPECT_FALSE(runs[1].color);  // [-] went back to the label's own colour
  EXPECT_EQ(runs[2].text, ": ");
  EXPECT_TRUE(NearlyEqual(*runs[2].color, Color{1, 1, 1, 1}));
  EXPECT_EQ(runs[3].text, "xin chào");
  EXPECT_TRUE(runs[3].bold);
  // Brackets that are no tag stay text.
  EXPECT_EQ(runs[4].text, " [abc] [1234567]");
  EXPECT_FALSE(runs[4].color);
  EXPECT_EQ(StripMarkup("[FFCC00]An[-] [FFFFFFFF]: [b]xin chào[/b][-] [abc]"),
            "An : xin chào [abc]");
}

TEST(MarkupTest, ColoursNestAndSixDigitsKeepTheAlphaAround) {
  auto runs = ParseMarkup("[FF000080]a[00ff00]b[-]c[-]d");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(NearlyEqual(*runs[0].color, Rgba255(255, 0, 0, 0x80)));
  EXPECT_TRUE(NearlyEqual(*runs[1].color, Rgba255(0, 255, 0, 0x80)));
  EXPECT_TRUE(NearlyEqual(*runs[2].color, Rgba255(255, 0, 0, 0x80)));  // back one level
  EXPECT_FALSE(runs[3].color);
  // A stray [-] with nothing open changes nothing.
  EXPECT_EQ(StripMarkup("[-]x"), "x");
}

TEST(MarkupTest, EscapedTextShowsLiterally) {
  const std::string names[] = {"[FF0000]Hacker[-]", "[b]to[/b]", "a[[]b", "[", "]x[", "[-]"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string shown = "[FFCC00]" + EscapeMarkup(name) + "[-]: hi";
    auto runs = ParseMarkup(shown);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(StripMarkup(shown), name + ": hi");
    // The name keeps the sender colour: it cannot close or change it.
    EXPECT_EQ(runs[0].text, name);
    EXPECT_TRUE(NearlyEqual(*runs[0].color, Rgba255(0xFF, 0xCC, 0x00)));
  }
}

TEST(MarkupTest, MeasureIsDeterministic) {
  // Half the font size a character, a quarter for a space, nothing for a combining mark.
  EXPECT_FLOAT_EQ(MeasureLineWidth("abcd", 20), 40);
  EXPECT_FLOAT_EQ(MeasureLineWidth("ab cd", 20), 45);
  EXPECT_FLOAT_EQ(MeasureLineWidth("Việt", 20), 40);              // precomposed
  EXPECT_FLOAT_EQ(MeasureLineWidth("Vie\u0323\u0302t", 20), 40);  // combining marks
  EXPECT_FLOAT_EQ(MeasureLineWidth("abcd", 20, 2), 46);
  EXPECT_EQ(MeasureText({"ab", "abcd"}, 20, 0, 4), (Vec2{40, 44}));
}

TEST(MarkupTest, WrapsAtSpacesAndBreaksLongWords) {
  EXPECT_EQ(WrapText("aa bb cc", 50, 20), (std::vector<std::string>{"aa bb", "cc"}));
  EXPECT_EQ(WrapText("aaaaaaaa", 40, 20), (std::vector<std::string>{"aaaa", "aaaa"}));
  EXPECT_EQ(WrapText("x\n\ny", 0, 20), (std::vector<std::string>{"x", "", "y"}));
}

class LabelTest : public UiTest {
 protected:
  Label& MakeLabel() { return root().AddChild("Label").AddComponent<Label>(); }
};

TEST_F(LabelTest, PrintedSizeFollowsTextAndFontAtOnce) {
  Label& label = MakeLabel();
  label.set_font_size(30);
  label.set_text("[FFCC00]Tiến lên[-]\nbàn 5");
  EXPECT_EQ(label.printed_lines(), (std::vector<std::string>{"Tiến lên", "bàn 5"}));
  EXPECT_EQ(label.printed_size(), (Vec2{7 * 15 + 7.5f, 60}));
  // Resizing freely: the widget takes the printed size.
  EXPECT_EQ(label.width(), 113);
  EXPECT_EQ(label.height(), 60);
  EXPECT_TRUE(NearlyEqual(label.RunColor(label.runs()[0]), Rgba255(0xFF, 0xCC, 0x00)));
  label.set_color({1, 1, 1, 0.5f});
  EXPECT_NEAR(label.RunColor(label.runs()[0]).a, 0.5f, 1e-6);
  // Without markup the tags show.
  label.set_support_encoding(false);
  EXPECT_EQ(label.printed_lines()[0], "[FFCC00]Tiến lên[-]");
}

TEST_F(LabelTest, TheFirstSetterLaysANewLabelOutEvenWithTheValueItHolds) {
  // A label of a template being built has no Awake yet, so it keeps the widget's default size
  // until a setter lays its text out; one that sets the value already held must do it too (a
  // left pivot set after it moves the label by half its width).
  const std::function<void(Label&)> setters[] = {
      [](Label& l) { l.set_text(""); },
      [](Label& l) { l.set_font_size(l.font_size()); },
      [](Label& l) { l.set_overflow(l.overflow()); },
      [](Label& l) { l.set_max_line_count(0); },
      [](Label& l) { l.set_spacing(0, 0); },
      [](Label& l) { l.set_support_encoding(true); },
  };
  for (const auto& set : setters) {
    Object& object = root().AddChild("Hidden");
    object.SetActive(false);
    Label& label = object.AddComponent<Label>();
    ASSERT_EQ(label.width(), 100);
    set(label);
    EXPECT_EQ(label.width(), 2);
    EXPECT_EQ(label.height(), 2);
  }
}

// A layout asked for when nothing it reads changed (the one of Awake after a builder's setters,
// or a caller's ProcessText) leaves the label as it is, and any change of what it reads, the
// widget's size included, lays it out again.
TEST_F(LabelTest, ALayoutWithNothingChangedKeepsTheLabelAndAnyChangeLaysItOutAgain) {
  Object& object = root().AddChild("Caption");
  object.SetActive(false);  // as in a template being built
  Label& caption = object.AddComponent<Label>();
  caption.set_font_size(24);
  caption.set_overflow(Overflow::kShrinkToFit);
  caption.SetDimensions(88, 70);
  caption.set_text("Chính sách");
  const int shrunk = caption.final_font_size();
  ASSERT_LT(shrunk, 24);
  object.SetActive(true);  // Awake
  EXPECT_EQ(caption.final_font_size(), shrunk);
  EXPECT_EQ(caption.printed_lines(), (std::vector<std::string>{"Chính sách"}));
  caption.SetDimensions(400, 70);  // room enough now
  EXPECT_EQ(caption.final_font_size(), 24);
  caption.ProcessText();
  EXPECT_EQ(caption.final_font_size(), 24);

  Label& label = MakeLabel();
  label.set_text("bàn 5");
  const Vec2 printed = label.printed_size();
  const int width = label.width();
  label.SetDimensions(300, 300);  // resizing freely: back to the printed size
  EXPECT_EQ(label.width(), width);
  label.ProcessText();
  EXPECT_EQ(label.width(), width);
  EXPECT_EQ(label.printed_size(), printed);
  label.set_spacing(2, 0);
  EXPECT_GT(label.width(), width);
}

TEST_F(LabelTest, OverflowModes) {
  Label& label = MakeLabel();
  label.set_font_size(20);
  label.set_overflow(Overflow::kResizeHeight);
  label.SetDimensions(100, 20);
  label.set_text("one two three four");
  EXPECT_EQ(label.printed_lines(), (std::vector<std::string>{"one two", "three four"}));
  EXPECT_EQ(label.height(), 40);

  label.set_overflow(Overflow::kClampContent);
  label.SetDimensions(100, 20);
  EXPECT_EQ(label.printed_lines(), (std::vector<std::string>{"one two"}));
  EXPECT_FALSE(label.fits());

  label.set_overflow(Overflow::kShrinkContent);
  label.SetDimensions(100, 20);
  EXPECT_LT(label.final_font_size(), 20);
  EXPECT_LE(label.printed_size().x, 100);
  EXPECT_LE(label.printed_size().y, 20);
  EXPECT_TRUE(label.fits());
}

TEST_F(LabelTest, ShrinkToFitKeepsOneLineAndTheSize) {
  Label& label = MakeLabel();
  label.set_font_size(24);
  label.set_overflow(Overflow::kShrinkToFit);
  label.SetDimensions(88, 70);
  label.set_text("Chính sách");  // too wide at 24 for 88 units
  EXPECT_LT(label.final_font_size(), 24);
  EXPECT_EQ(label.printed_lines(), (std::vector<std::string>{"Chính sách"}));
  EXPECT_LE(label.printed_size().x, 88);
  EXPECT_EQ(label.width(), 88);  // the label keeps its box
  EXPECT_EQ(label.height(), 70);

  label.set_text("×");  // a caption that fits keeps its size
  EXPECT_EQ(label.final_font_size(), 24);
  label.SetDimensions(1, 1);  // no room at all: a small size, never zero
  EXPECT_GE(label.final_font_size(), 1);
  EXPECT_LT(label.final_font_size(), 4);
}

TEST_F(LabelTest, AutomaticAlignmentFollowsThePivot) {
  Label& label = MakeLabel();
  EXPECT_EQ(label.effective_alignment(), Alignment::kCenter);
  label.set_pivot(Pivot::kLeft);
  EXPECT_EQ(label.effective_alignment(), Alignment::kLeft);
  label.set_alignment(Alignment::kRight);
  EXPECT_EQ(label.effective_alignment(), Alignment::kRight);
}

TEST_F(LabelTest, TextListKeepsTheLatestParagraphs) {
  Object& log = root().AddChild("ChatLog");
  Label& label = log.AddChild("Text").AddComponent<Label>();
  TextList& list = log.AddComponent<TextList>();
  list.label = &label;
  list.paragraph_history = 2;
  list.Add("[FFCC00]" + EscapeMarkup("[b]An") + "[-] [FFFFFFFF]: chào[-]");
  list.Add("two");
  list.Add("three");
  EXPECT_EQ(list.paragraphs(), (std::deque<std::string>{"two", "three"}));
  EXPECT_EQ(label.printed_text(), "two\nthree");
  list.Clear();
  EXPECT_EQ(label.printed_text(), "");
}

}  // namespace
}  // namespace platform::ui
