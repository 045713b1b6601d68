/*
 * Shows a line for a time that depends on its length, then closes and runs the caller's action.
 */
#include "client/widgets/UITipPopup.h"

#include <algorithm>

#include "client/shell/View.h"

namespace Quorin {

void UITipPopup::ShowTip(const std::string& key, Action action) {
    Text->SetPhrase(key);
    afterClose = std::move(action);
    // Measures the displayed text, not the key.
    Invoke(DurationOf(Text->GetText()), [this] { ClosePopup(); });
}

// Five ASCII letters stay 1.41 seconds; from 77 letters on the limit of 5 applies.
float UITipPopup::DurationOf(std::string_view text) {
    int letters = 0;
    for (const char c : text) {
        // Bytes from 0x80 to 0xbf continue a UTF-8 character and are not counted.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            ++letters;
        else if (byte >= 0xc0)
            letters += 2; // the first byte of a character beyond ASCII
    }
    return std::min(Duration + SecondsPerLetter * static_cast<float>(letters), LongestDuration);
}

void UITipPopup::ClosePopup() {
    UIViewManager::Ins().CloseUIView(UIViewName::UITipPopup);
    if (const Action action = std::exchange(afterClose, nullptr)) action();
}

} // namespace Quorin
