#pragma once

#include <string_view>

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// A line that shows for a moment. Open it with `UIExt::TipPopup`.
class UITipPopup final : public UIContent {
public:
    /// The moment that a word stays; a longer line stays until it can be read.
    static constexpr float Duration = 1.16f;
    static constexpr float SecondsPerLetter = 0.05f;
    static constexpr float LongestDuration = 5;

    /// How long `text` stays: a Chinese character counts as two letters, since each says as much as a short word.
    static float DurationOf(std::string_view text);

    Quorin::Text* Text = nullptr;

    /// The timer of an earlier tip closes this one too.
    void ShowTip(const std::string& key, Action afterClose);

private:
    void ClosePopup();

    Action afterClose;
};

Node& UITipPopupLayout(UITipPopup& view);

} // namespace Quorin
