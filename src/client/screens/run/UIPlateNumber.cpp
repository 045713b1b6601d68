/*
 * Turns plain values into pictures and text: each setter stores its value and then loads a picture
 * whose path is built from it, into widgets that the layouts have to bind first.
 */
#include "client/screens/run/UIPlateNumber.h"

#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

void UIPlateNumber::SetNumber(int value) {
    number = value;
    // A value of 7 asks for UI/Fate/Gambling/Num/7, so each number shown needs a picture of its
    // own.
    ResMgrEx::SetImg(*Img, "UI/Fate/Gambling/Num/" + std::to_string(number), *this);
}

void UIFloorAwardPopup::SetAward(Amount value) {
    award = std::move(value);
    ResMgrEx::SetImg(*Img, "UI/GeneralFrame/" + award.first, *this);
    AmountText->SetNumber(award.second);
}

Node& UIPlateNumberLayout(UIPlateNumber& view) {
    return Picture().Contain().Bind(view.Img);
}

Node& UIFloorAwardPopupLayout(UIFloorAwardPopup& view) {
    return PopIn(Plate(Row(Picture().Size(64).Contain().Bind(view.Img), Heading().Bind(view.AmountText)).Gap(12)));
}

} // namespace Quorin
