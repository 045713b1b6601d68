#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// The notice that says how long the account may play, or why it may not.
class AntiAddictionTip final : public UIContent {
public:
    static AntiAddictionTip& Open();

    Button* CertificateBtn = nullptr;
    Button* ExitGameBtn = nullptr;
    Button* EnterGame = nullptr;
    Text* txt = nullptr;

    void ShowTips();
    /// The minutes played today, and those left.
    void ShowPlayerTime();

private:
    void OnCreate() override;
    void ShowAgeBand();
};

Node& AntiAddictionTipLayout(AntiAddictionTip& view);

} // namespace Quorin
