/*
 * Builds the equipment panel and the popup for a finished upgrade. The panel embeds the
 * enchantment view, then adds that view's two popups to itself. The upgrade and exchange buttons
 * both sit on the bottom rim and start hidden, which works because SetMode shows at most one of
 * them.
 */
#include "client/widgets/WidgetParts.h"
#include "client/widgets/equipment/EnchantInfo.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/text/RichText.h"
#include "data/rows/EquipRows.h"

namespace Quorin {

using namespace Ui;

namespace {

Element Showcase(Image*& picture, Element level) {
    return Slot(196, 196).Add(Glow(190, Palette::Sun.WithAlpha(0.45f)), Picture().Size(176).Contain().Bind(picture),
                              level.At(Anchor::TopLeft, {-8, 8}));
}

// The pointer comes in by reference, so one helper can bind the price of either button straight
// into the view.
Element PricedButton(const char* key, Text*& cost) {
    return ButtonOf(Row(Caption(key, TextSize::Heading), Amount("AbyssCoin", cost)).Gap(14), Tone::Orange);
}

Element Qualities(EquipInfo& view) {
    const auto mark = [&view](int index) {
        const Element gem = Box(Solid(EnchantQuality::ColorOf(index + 1)).Fill(2)).Background(Palette::Paper);
        // Pushed from level 1 upwards, because EquipInfo::Refresh decides by position which marks
        // the piece can reach.
        view.EncQualitys.push_back(&gem.GetNode());
        return gem.Size(18).Rotate(45);
    };
    return Row(Note("EnchantQualities"), Repeat(EnchantAttrInfo::MaxEnchantlv, mark))
        .Gap(12)
        .Hidden()
        .Bind(view.EncQualitysObj);
}

} // namespace

Node& EquipInfoLayout(EquipInfo& view) {
    const Element names =
        Column(Title().FontSize(38).NoWrap().Shrink().Bind(view.NameTxt), Divider(),
               Note().FontSize(24).TextAlign(Anchor::TopLeft).Shrink().Height(128).Bind(view.DescTxt));
    // The medal is bound twice: LvInfo hides all of it for a trinket, LvTxt takes the number.
    const Element header = Row(Showcase(view.Img, LevelMedal(56).Bind(view.LvInfo).Bind(view.LvTxt)),
                               names.AlignX(Alignment::Stretch).Gap(6).Grow());
    const Element function = Well(ScrollList(RichText().Bind(view.FunTxt))).Grow();
    // Must be built and bound before the lines below, which add the marks to it and reach its
    // popups through view.EncInfo.
    const Element enchantments = Build(EnchantInfoLayout).Bind(view.EncInfo);
    enchantments.Add(Qualities(view).At(Anchor::TopRight, {-64, -4}));

    const Element atTop = Plate(Caption("已满级", 30)).Padding({40, 14}).Hidden().Bind(view.LevelMax);
    // Button and notice share one place, as SetEquip shows the button when there is an upgrade and
    // the notice when there is none.
    const Element upgrade = Stack(PricedButton("升级", view.UpgradeCost).Bind(view.UpgradeButt), atTop).Height(92);
    const Element panel = Panel(Column(header.Gap(24), function, enchantments).AlignX(Alignment::Stretch).Gap(16));
    return panel.Size(720, 720)
        .Padding({32, 32, 32, 56})
        .Add(OnBottomRim(upgrade).Hidden().Bind(view.UpgradeBtns),
             OnBottomRim(PricedButton("ExchangeElem", view.ExchangeCost)).Hidden().Bind(view.ExchangeButt),
             Element(*view.EncInfo->EnchanDetialOiew), Element(view.EncInfo->EnchantOPsView->GetNode()));
}

Node& SuccessPopupLayout(SuccessPopup& view) {
    const Element change = Row(Showcase(view.BeforeImg, LevelMedal(56).Bind(view.BeforeLevel)), Symbol("Forward", 64),
                               Showcase(view.AfterImg, LevelMedal(56).Bind(view.AfterLevel)));
    // Close does no more than raise OnEnsure, so taking the popup down is left to its owner.
    const Element content = Column(change.Gap(28), PrimaryButton("Confirm").OnClick(view, &SuccessPopup::Close));
    return Modal(Dialog(Ribbon("EquipUpgraded"), content.Gap(28)));
}

} // namespace Quorin
