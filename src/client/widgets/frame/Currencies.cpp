/*
 * Turns names into pictures and tips: the name of a resource or currency completes an image path,
 * so it has to match the image.
 */
#include "client/widgets/frame/Currencies.h"

#include "client/shell/media/ResMgrEx.h"
#include "client/theme/Theme.h"
#include "data/ClientConfig.h"

namespace Quorin {

using namespace Ui;

std::string GFrameCurrencyIcon::FloatingTip() const {
    // Both translation keys come from the node's name: a node named Medal shows the text of Medal
    // and, on the next line, that of MedalFunc.
    const std::string& name = GetNode().Name;
    return ClientConfig::Translation(name) + "\n" + ClientConfig::Translation(name + "Func");
}

void CurrencyIcon::SetRaiseRes(const std::string& name) {
    ResMgrEx::SetImg(*Icon, "UI/WinLose/" + name, *this);
}

void CardGetCurrencyIcon::Show(const std::string& name, int amount) {
    ResMgrEx::SetImg(*ResImg, "UI/GeneralFrame/" + name, *this);
    ResNum->SetNumber(amount);
}

Node& CurrencyIconLayout(CurrencyIcon& view) {
    return Picture().Size(96).Contain().Bind(view.Icon);
}

Node& CardGetCurrencyIconLayout(CardGetCurrencyIcon& view) {
    const Element amount = Caption({}, TextSize::Heading).MinWidth(56).Bind(view.ResNum);
    return Tile(Row(Picture().Size(64).Contain().Bind(view.ResImg), amount).Gap(10)).Padding({18, 10});
}

} // namespace Quorin
