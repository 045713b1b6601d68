#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

/// The return and select buttons under something that is on offer.
class ChooseBtns final : public Behaviour {
public:
    Node* ChooseBtn = nullptr;
    Action OnClickSelect;
    Action OnClickReturn;

    void ClickSelect() { CallIfSet(OnClickSelect); }
    void ClickReturn() { CallIfSet(OnClickReturn); }
};

Node& ChooseBtnsLayout(ChooseBtns& view);

} // namespace Quorin
