#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// A line that shows for a moment. Open it with `UIExt::TipPopup`.
class UITipPopup final : public UIContent {
public:
    static constexpr float Duration = 1.16f;

    Quorin::Text* Text = nullptr;

    /// The timer of an earlier tip closes this one too.
    void ShowTip(const std::string& key, Action afterClose);

private:
    void ClosePopup();

    Action afterClose;
};

Node& UITipPopupLayout(UITipPopup& view);

} // namespace Quorin
