/*
 * Drives marked text through simulated clicks in a running client and compares its spans,
 * callbacks and places with what is drawn. Show puts a text on the screen, Spans lists its marked
 * items as strings, and MiddleOf turns an item into a screen point for the click driver. The item
 * numbers follow the order of Items, which lists a term ahead of a number even where the number is
 * drawn first.
 */
#include "client/widgets/UIFloatingWindow.h"
#include "client/widgets/text/RichText.h"
#include "data/ClientConfig.h"
#include "engine/system/System.h"
#include "engine/ui/Builders.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

class MarkedTextTest : public ClientTest {
protected:
    // A test that needs a span broken over lines passes a narrow width; the text is set only after
    // the element is on the screen.
    template <class Marked = UISuperRichText>
    Marked& Show(const std::string& marked, float width = 900) {
        auto& text = game.Show(Ui::Box().With<Marked>().Width(width)).template Get<Marked>();
        text.SetText(marked);
        return text;
    }
    // An item has one box per line it is drawn on, so `line` picks the part to aim at.
    static Vector2 MiddleOf(MarkedText& text, std::size_t item, std::size_t line = 0) {
        return text.GetNode().LocalToScreen()(text.Boxes(text.Items().at(item)).at(line).Center());
    }
    static std::vector<std::string> Spans(MarkedText& text) {
        std::vector<std::string> spans;
        for (const auto& item : text.Items())
            spans.push_back(fmt::format("{} {} {}-{}", item.type, item.id, item.startIndex, item.endIndex));
        return spans;
    }
};

// Indexes count drawn characters: tags count nothing, brackets and the line break one each. "Deal
// " fills 0 to 4 and "[10]" 5 to 8, so the end, 9, is exclusive. The last <t> has no closing tag
// and stays plain text.
TEST_F(MarkedTextTest, EachSpanCoversExactlyItsDrawnCharactersWhateverStandsBeforeIt) {
    // Drawn as "Deal [10],\n[眩晕] and [a b] <t>x".
    const std::string marked = "<color=#112233>Deal</color> <atk>10</atk>,\n<t>眩晕</t> and <chaos>a b</chaos> <t>x";
    UISuperRichText& text = Show(marked);
    EXPECT_THAT(Spans(text), ElementsAre("term 眩晕 11-15", "atk 10 5-9", "chaos a b 20-25"));
    EXPECT_EQ(text.CharacterCount(), 30);
    EXPECT_EQ(text.GetText(), marked);
}

TEST_F(MarkedTextTest, AClickLeavesTheLastSpanAndEntersTheNewOneOnEitherOfItsLines) {
    // Width 200 breaks the term over two lines; the first click needs the box of the second line.
    UISuperRichText& text = Show("Cast <t>Wall of Living Fire</t> for <pow>5</pow> damage", 200);
    std::vector<std::string> calls;
    text.OnPointerExitTerm = [&](auto& type, auto& id) { calls.push_back("exit " + type + id); };
    text.OnPointerEnterTerm = [&](auto& type, auto&) { calls.push_back("enter " + type); };

    Driver::Click(MiddleOf(text, 0, 1));
    Driver::Click(MiddleOf(text, 0));
    Driver::Click(text.GetNode().LocalToScreen()(text.CharacterRect(1).Center()));
    Driver::Click(MiddleOf(text, 1));
    // Three pairs for four clicks: the first exit has an empty type and id, and the click on plain
    // text enters nothing.
    EXPECT_THAT(calls, ElementsAre("exit ", "enter term", "exit termWall of Living Fire", "enter term",
                                   "exit termWall of Living Fire", "enter pow"));
}

TEST_F(MarkedTextTest, TermsAndDamageExplainThemselvesWhileOtherClicksReachTheButtonBeneath) {
    game.NewProfile();
    int clicks = 0;
    const Ui::Element label = Ui::PaperRichText(Ui::Literal("Deals <atk>9</atk> and <t>Stun</t>"));
    game.Show(Ui::Stack(label).Blocking().OnClick([&] { ++clicks; }));
    auto& text = label.Get<UISuperRichText>();
    const auto tip = [] { return Views().GetView<UIFloatingWindow>(UIViewName::UIFloatingWindow)->BlackGeneral->Text; };

    // Item 0 is the term, although the number is drawn before it.
    Driver::Click(MiddleOf(text, 0));
    EXPECT_EQ(tip()->GetText(), ClientConfig::TermDesc("Stun"));
    Driver::Click(MiddleOf(text, 1));
    EXPECT_EQ(tip()->GetText(), ClientConfig::Translation("physicDamageFormular"));
    EXPECT_TRUE(tip()->GetNode().IsActiveInScene());
    EXPECT_EQ(clicks, 0);

    Driver::Click(text.GetNode().LocalToScreen()(text.CharacterRect(1).Center()));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(tip()->GetNode().IsActiveInScene());
}

TEST_F(MarkedTextTest, ALinkOpensItsAddress) {
    std::vector<std::string> opened;
    // The comma expression records the address and still returns true.
    System::Instance().Browser = [&](const std::string& url) { return opened.push_back(url), true; };
    auto& text =
        Show<UIHyperlinkText>("See <a href=https://a.example>our terms</a> or <a href=https://b.example>this</a>");
    EXPECT_THAT(Spans(text), ElementsAre("link https://a.example 4-13", "link https://b.example 17-21"));
    Driver::Click(MiddleOf(text, 1));
    EXPECT_THAT(opened, ElementsAre("https://b.example"));
}

TEST_F(MarkedTextTest, ThePlaceAfterATextIsOnItsLastLine) {
    Text& text = Show("first line\nend");
    // Asking for CharacterCount() gives the last character's place, -1 the place about one letter
    // further right, and -2 the zero vector.
    const Vector2 last = UIUtils::GetPosAtText(text, text.CharacterCount());
    const Vector2 after = UIUtils::GetPosAtText(text, -1);
    EXPECT_LT(last.y, UIUtils::GetPosAtText(text, 1).y);
    EXPECT_NEAR(after.y, last.y, 1);
    EXPECT_NEAR(after.x - last.x, 20, 6);
    EXPECT_EQ(UIUtils::GetPosAtText(text, -2), Vector2());
}

} // namespace
} // namespace Quorin
