/*
 * Builds the price display with its upgrade button, and the plain list of the player's amounts.
 * Both go through `EachResource`, so they show the resources in the same order and the same frame.
 * Both also give the view its colours, which its refresh needs later.
 */
#include "client/widgets/WidgetParts.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/text/RichText.h"

namespace Quorin {

using namespace Ui;

namespace {

Element EachResource(const std::function<Element(const std::string& name, std::size_t index)>& make) {
    const auto entry = [&](int index) {
        // The index is both the position in the cost and amount lists and the value of a
        // `RaiseRes`, so the order of that enum has to match the lists. The enumerator's name also
        // selects the currency picture.
        return make(EnumName(static_cast<RaiseRes>(index)), static_cast<std::size_t>(index));
    };
    // The count matches the arrays of three in the views, which `make` indexes.
    return Well(Row(Repeat(3, entry)).Gap(28)).Padding({24, 10});
}

} // namespace

Node& LvUpModelLayout(LvUpModel& view) {
    view.LackColor = Palette::Bad;
    view.NormalColor = Palette::Paper;
    const Element costs = EachResource([&](const std::string& name, std::size_t i) {
        return Row(CurrencyPicture(name), Caption(Literal("×"), 24).Bind(view.SignTexts[i]),
                   Caption({}, 30).Bind(view.CostTexts[i]))
            .Gap(4);
    });
    const Element label =
        Row(Symbol("Upgrade", 38).Bind(view.LvUpImg), Caption("升级", TextSize::Heading).Bind(view.UpGradeTxt));
    // `RewardObj` and `RewardText` are the same node, hidden until `SetUpGrageText` gets a key.
    return Column(RichText().Centered().Hidden().Bind(view.RewardObj).Bind(view.RewardText),
                  costs.Stretch().Bind(view.ConsumeObj),
                  ButtonOf(label.Gap(10), Tone::Orange).MinWidth(320).Bind(view.UpGradeBtn))
        .Gap(14)
        .Width(480);
}

Node& ResConsumeModelLayout(ResConsumeModel& view) {
    view.LackColor = Palette::Bad;
    view.NormalColor = Palette::Paper;
    return EachResource([&](const std::string& name, std::size_t i) { return Amount(name, view.AmountTexts[i]); });
}

} // namespace Quorin
