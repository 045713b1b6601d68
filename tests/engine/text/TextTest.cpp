#include "engine/text/Text.h"

#include "engine/system/System.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Builders.h"
#include "framework/Utf8.h"
#include "support/common/CapturedLog.h"
#include "support/engine/HeadlessTest.h"

namespace Quorin::Ui {
namespace {

using TextTest = HeadlessTest;

TEST(Markup, TakesOutOnlyTheTagsItKnows) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<color=#F23010FF>b</b>c</color>", "abc"},
        {"<size=34><i>open", "open"},
        {"1 < 2 <b>></b>", "1 < 2 >"},
        {"<t>term</t></b><", "<t>term</t></b><"},
        {"<color=#12345>a</color><size=0>", "<color=#12345>a</color><size=0>"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(StyledText::Parse(markup).Plain, plain);

    const StyledText nested = StyledText::Parse("a<color=red>b<color=#00f>c</color>d</color>e");
    ASSERT_EQ(nested.Spans.size(), 2u);
    EXPECT_EQ(std::pair(nested.Spans[0].Begin, nested.Spans[0].End), std::pair(1ul, 4ul));
    EXPECT_EQ(std::get<Color>(nested.Spans[1].Style), Color::Hex(0x0000ff));
}

// Fonts list their names in the locale's language where they have one. Each start is a process of its own, since the
// font library settles on a locale once.
TEST(TypesetterDeathTest, WarnsOfAMissingFontOnlyInAnyLocale) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start = [](const char* locale, const char* latin) {
        unsetenv("FC_LANG");
        setenv("LC_ALL", locale, 1);
        const CapturedLog log;
        const Typesetter typesetter(latin, "LXGW WenKai");
        std::exit(static_cast<int>(log.Warnings.size()));
    };
    for (const char* locale : {"C.UTF-8", "zh_CN.UTF-8"}) {
        EXPECT_EXIT(start(locale, "Vollkorn"), testing::ExitedWithCode(0), "") << locale;
        EXPECT_EXIT(start(locale, "No Such Family"), testing::ExitedWithCode(1), "") << locale;
    }
}

TEST_F(TextTest, CharactersHaveRectanglesAcrossLines) {
    // Chinese characters are as wide as the font is large; a comma never begins a line.
    const Element label = Label("一二<b>三四，</b>五").FontSize(40).Width(170).Pivot(Anchor::TopLeft).Into(canvas);
    Text& text = label.Get<Text>();
    EXPECT_EQ(text.CharacterCount(), 6);
    EXPECT_EQ(text.CharacterRect(1), (Rect{{40, -50}, {80, 0}}));
    EXPECT_THAT(text.RangeRects(2, 3), testing::ElementsAre(Rect{{80, -50}, {120, 0}}, Rect{{0, -100}, {80, -50}}));
    EXPECT_EQ(text.CharacterRect(6), (Rect{{120, -100}, {120, -50}}));

    text.SetText("a\xff\xfe");
    EXPECT_EQ(text.CharacterCount(), 3);
    EXPECT_THAT(log.Warnings, testing::IsEmpty()) << "both fonts are installed";
}

TEST_F(TextTest, ShrinksIntoItsRectangle) {
    const Element label = Label("A caption that is too long").FontSize(34).NoWrap().Shrink();
    Stack(label).Size(260, 80).Into(canvas);
    const Rect line = label.Get<Text>().RangeRects(0, 99).at(0);
    EXPECT_LE(line.Width(), 261);
    EXPECT_GT(line.Width(), 230);
}

TEST_F(TextTest, ShrinksRatherThanBreakAWord) {
    // At its own size the second word is wider than the label, and would lose its last letter to a line of its own.
    const Element latin = Label("Renegade Crossbowman").FontSize(40).Width(200).Shrink();
    // Chinese may break between any two characters, and keeps its size.
    const Element chinese = Label("一二三四五六七").FontSize(40).Width(200).Shrink();
    Row(Stack(latin).Size(200, 200), Stack(chinese).Size(200, 200)).Into(canvas);
    Driver::Step();

    Text& text = latin.Get<Text>();
    EXPECT_EQ(text.RangeRects(9, 11).size(), 1u) << "the word is whole on one line";
    EXPECT_LT(text.CharacterRect(9).Height(), 50);
    EXPECT_EQ(chinese.Get<Text>().CharacterRect(6).Width(), 40);
}

TEST_F(TextTest, AnUnbrokenNameBreaksOnlyAtItsSpace) {
    // Joined, the name is 一 二 三 四, a space, then 五 六 七 八, each character followed by a joiner but the last of
    // each word; unjoined, 五 would still fit on the first line.
    const Element label = Label(Utf8::Unbroken("一二三四 五六七八")).FontSize(40).Width(250).Pivot(Anchor::TopLeft);
    Text& text = label.Into(canvas).Get<Text>();
    ASSERT_EQ(text.CharacterCount(), 15);
    EXPECT_EQ(text.RangeRects(0, 15).size(), 2u);
    EXPECT_EQ(text.CharacterRect(8).Min.x, 0) << "the second word begins the second line";
    EXPECT_EQ(text.CharacterRect(14).Min.y, text.CharacterRect(8).Min.y);
    EXPECT_EQ(Utf8::Unbroken("Amir Saud·x"), "Amir Saud\u2060·\u2060x") << "Latin letters are left alone";
}

TEST_F(TextTest, AWideSignLeavesALatinTextInItsFont) {
    const auto widthOfAttack = [&](const char* text, int first) {
        const Element label = Label(text).FontSize(40).NoWrap().Into(canvas);
        return label.Get<Text>().RangeRects(first, 6).at(0).Width();
    };
    const float latin = widthOfAttack("Attack", 0);
    EXPECT_FLOAT_EQ(widthOfAttack("3～20 Attack", 5), latin);
    EXPECT_NE(widthOfAttack("三 Attack", 2), latin) << "a Chinese text is set in the Chinese font throughout";
}

TEST_F(TextTest, PhrasesFollowTheLanguageUntilTheTextIsSet) {
    Typesetter::Instance().Translate = [](const std::string& key) {
        return key + System::Instance().CurrentLanguage();
    };
    Text& hidden = Phrase("in ").Hidden().Into(canvas).Get<Text>();
    Text& overwritten = Phrase("in ").Into(canvas).Get<Text>();
    overwritten.SetText("fixed");

    System::Instance().SetCurrentLanguage("Chinese (Simplified)");
    Driver::Step();
    EXPECT_EQ(hidden.GetText(), "in Chinese (Simplified)");
    EXPECT_EQ(overwritten.GetText(), "fixed");
}

} // namespace
} // namespace Quorin::Ui
