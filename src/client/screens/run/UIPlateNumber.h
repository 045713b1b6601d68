#pragma once

#include <string>
#include <utility>

#include "engine/scene/Behaviour.h"

namespace Quorin {

class Image;
class Text;

/// A number on one of the casino's plates.
class UIPlateNumber final : public Behaviour {
public:
    Image* Img = nullptr;

    int GetNumber() const { return number; }
    void SetNumber(int value);

private:
    int number = 0;
};

/// An amount that a floor has paid.
class UIFloorAwardPopup final : public Behaviour {
public:
    /// A resource's name, and how much of it.
    using Amount = std::pair<std::string, int>;

    Image* Img = nullptr;
    Text* AmountText = nullptr;

    const Amount& GetAward() const { return award; }
    void SetAward(Amount value);

private:
    Amount award;
};

/// As large as its picture, unless it is given a size.
Node& UIPlateNumberLayout(UIPlateNumber& view);
Node& UIFloorAwardPopupLayout(UIFloorAwardPopup& view);

} // namespace Quorin
