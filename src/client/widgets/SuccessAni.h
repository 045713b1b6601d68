#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

/// A moment's fanfare. Open it with `UIExt::SuccessAni`.
class SuccessAni final : public UIContent {
public:
    static constexpr float Duration = 1.17f;

    Quorin::Text* Text = nullptr;
    Node* Stars = nullptr;

    void ShowAni(const std::string& tip, Action afterClose, bool withStar);

private:
    void ClosePopup();

    Action afterClose;
};

Node& SuccessAniLayout(SuccessAni& view);

} // namespace Quorin
