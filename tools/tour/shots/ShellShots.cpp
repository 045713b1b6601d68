/*
 * Shows the building blocks of the interface side by side on one sheet, and the transit between
 * views. Each sample function returns an element tree for one family of parts, and ThemeSample
 * sets them out in a grid. The samples put controls into states that a fresh one would not show,
 * such as disabled, switched on, selected or partly filled. The hovered state cannot be set in the
 * tree, so the shot itself hovers a button found by name.
 */
#include "client/shell/views/Transit.h"
#include "data/ClientConfig.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tour/Shots.h"

namespace Quorin {

using namespace Ui;

namespace {

// Localized takes the Chinese text first and Say takes the English first, so the arguments are
// swapped on purpose here.
Wording Say(const std::string& english, const std::string& chinese) {
    return Literal(ClientConfig::Localized(chinese, english));
}

Element TypeSample() {
    return Column(Headline(Say("Victory", "胜利")), Title(Say("Title", "标题")), Heading(Say("Heading", "小标题")),
                  Paragraph(Say("A paragraph wraps at the width that its panel allows.",
                                "段落会按照面板允许的宽度自动换行。")),
                  Note(Say("Note 0123456789", "注释 0123456789")), Section(Say("Section", "分节")),
                  Well(Paragraph(Say("Well", "凹槽"))), Divider(), Plate(Caption(Say("Plate", "铭牌"))))
        .AlignX(Alignment::Stretch)
        .Gap(2);
}

Element ButtonSample() {
    const auto disable = [](Button& button) { button.SetInteractable(false); };
    // The second button is named so that the Theme shot can find and hover it. It sits beside an
    // equal button without the hover, for comparison; renaming it breaks that shot.
    return Column(
               Row(PrimaryButton("Confirm"), PrimaryButton("Confirm").Named("Hovered")).Gap(24),
               Row(SecondaryButton("Back"), PrimaryButton("Confirm").Edit<Button>(disable)).Gap(24),
               Row(SmallButton("Close"), SmallButton("Confirm", Tone::Green), SmallButton("Cancel", Tone::Red)).Gap(12),
               Row(CaptionedButton("Back", "Back"), RoundButton("Settings"), RoundButton("Check", Tone::Green),
                   RoundButton("Help", Tone::Blue), RoundButton("Right", Tone::Orange, 64))
                   .AlignY(Alignment::Start)
                   .Gap(16))
        .Gap(16);
}

Element ControlSample() {
    const auto on = [](Toggle& toggle) { toggle.SetOn(true); };
    const auto choices = [](Dropdown& list) { list.SetOptions({"1280 * 720", "1600 * 900"}); };
    // The meters show two fill levels: 324 of 360 is 90 percent and 27 of 90 is 30 percent.
    return Column(
               Bar(Tone::Green, 460).Edit<Meter>([](Meter& meter) { meter.Set(324, 360); }),
               Bar(Tone::Blue, 460, 20).Edit<Meter>([](Meter& meter) { meter.Set(27, 90); }),
               SliderBar(420).Edit<Slider>([](Slider& slider) { slider.SetValue(0.6f); }),
               Row(Checkbox(Say("Checkbox", "复选框")).Edit<Toggle>(on), Switch(), Switch().Edit<Toggle>(on)).Gap(24),
               Chooser(460).Edit<Dropdown>(choices), TextField(Say("Your name", "你的名字"), 460))
        .Gap(22);
}

Element ListSample() {
    // The index becomes the tone of the frame, so each index that Repeat passes must be a valid
    // Tone. The badge shows seven times the index, for example 21 for index 3, which gives numbers
    // of different widths.
    const auto entry = [](int index) {
        const auto tone = static_cast<Tone>(index);
        return Pressable(Tile(Row(Frame(64, tone).Add(Symbol("Attack", 44)), Paragraph(Say("Tile", "条目")), Spacer(),
                                  Badge(Literal(std::to_string(index * 7))))
                                  .Gap(16)));
    };
    const Element tabs = Row(Tab(Say("Heroes", "英雄")), Tab(Say("Runes", "符文")), Tab(Say("Items", "物品"))).Gap(4);
    tabs.Get<TabButton>().SetSelected(true);
    // Eight entries with frames of 64 and seven gaps of 8 come to at least 568, more than the
    // panel's 360, so the list has something to scroll.
    return Column(tabs, Panel(ScrollList(Column(Repeat(8, entry)).AlignX(Alignment::Stretch).Gap(8))).Size(580, 360));
}

Element IconSample() {
    // The selection mark gets a name so that it can be found and switched on below, as a click
    // would otherwise do.
    const Element chosen = Slot(96, 96).Add(Symbol("Star", 56), Selection().Named("Chosen"));
    chosen->Find("Chosen")->SetActive(true);
    return Row(Slot(96, 96).Add(Symbol("Lock").Alpha(0.5f)), chosen, Slot(96, 96).Add(Rim(), Symbol("Better")),
               Disc(96, Tone::Red).Add(Symbol("Skull", 56)))
        .Gap(20);
}

Element ThemeSample() {
    const Element tip =
        Column(Heading(Say("Paper panel", "纸质面板")), Title(Literal("30")).FontSize(26),
               Paragraph(Say("Texts inside it turn dark by themselves.", "其中的文字会自动变为深色。")));
    // Six cells fill a grid of 3 without a gap. Adding one would start a new line.
    return Grid(3, Panel(TypeSample()).Width(560), ButtonSample(), Panel(ControlSample()), ListSample(),
                Dialog(Ribbon(Say("Dialog", "对话框")), IconSample()).Add(CloseButton()),
                PaperPanel(tip.AlignX(Alignment::Start)).Width(460))
        .Align(Anchor::Center)
        .Gap(36, 12);
}

} // namespace

void AddShellShots(Shots& shots) {
    shots.Add("Theme", [](HeadlessGame& game) { Driver::Hover(*game.Show(ThemeSample())->FindDescendant("Hovered")); });
    // Takes its last argument from Transit itself, so the shot follows when that value changes.
    shots.Add(
        "Transit", [](HeadlessGame&) { UIExt::ShowTransit({}); }, Transit::In);
}

} // namespace Quorin
