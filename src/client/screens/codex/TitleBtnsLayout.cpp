/*
 * Builds the node trees of the two title buttons and of the column that lists the second kind,
 * binding each part to the view's pointers as it goes. A button stacks its two looks inside one
 * pressable area, so both looks share a single click target.
 */
#include "client/screens/codex/TitleBtns.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float TabWidth = 248, TabHeight = 84;
constexpr float L2Width = 340, L2Height = 88, IconSide = 60;

/// One look of a tab: its ground and its title.
Element TabLook(std::string_view ground, Color colour, Text*& title) {
    // The width cap is the tab less its side padding: 248 - 40 leaves 208 for the title, and a
    // longer one shrinks instead of wrapping.
    return Stack(Heading().FontSize(30).Colored(colour).NoWrap().Shrink().MaxWidth(TabWidth - 40).Bind(title))
        .Background(ground)
        .Padding({20, 10, 20, 0})
        .Fill();
}

Element L2Look(std::string_view ground, Color colour, Image*& icon, Text*& title) {
    return Row(Picture().Size(IconSide).Contain().Bind(icon),
               Heading().FontSize(28).Colored(colour).NoWrap().Shrink().MaxWidth(L2Width - 120).Bind(title))
        .Gap(12)
        .AlignX(Alignment::Start)
        .Padding({28, 0, 24, 0})
        .Background(ground)
        .Fill();
}

} // namespace

Node& L1TitleBtnLayout(L1TitleBtn& view) {
    // Both looks fill the same 248 by 84; the tab starts in the unselected one.
    return Pressable(Stack(TabLook("UI/Gallery/TabOn", Palette::Ink, view.TitleS).Hidden().Bind(view.Selected),
                           TabLook("UI/Gallery/TabOff", Palette::Muted, view.TitleU).Bind(view.Unselected))
                         .Size(TabWidth, TabHeight))
        .Bind(view.Btn);
}

Node& L2TitleBtnLayout(L2TitleBtn& view) {
    const Element looks =
        Stack(L2Look("UI/Gallery/L2On", Palette::Ink, view.IconS, view.TitleS).Hidden().Bind(view.Selected),
              L2Look("UI/Gallery/L2Off", Palette::Paper, view.IconU, view.TitleU).Bind(view.Unselected))
            .Size(L2Width, L2Height);
    // The underline lies outside the pressable part, which stays 340 by 88. With it the button
    // takes 88 + 4 + 12 = 104 in height.
    return Column(Pressable(looks).Bind(view.Btn),
                  Picture("UI/Gallery/L2Underline").Size(L2Width - 40, 12).PassThrough().Bind(view.UnderlineObj))
        .Gap(4);
}

Node& L2TitleBtnListLayout(L2TitleBtnList& view) {
    return Column().Gap(4).Bind(view.ListTrans);
}

} // namespace Quorin
