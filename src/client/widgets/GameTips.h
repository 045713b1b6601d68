#pragma once

#include <map>

#include "client/widgets/Widget.h"
#include "data/rows/GuideRows.h"

namespace Quorin {

enum class GameTip;

/// The window of one tip, whose ID is the name of its node.
class GeneralGameTip final : public Behaviour {
public:
    Button* CloseBtn = nullptr;
    /// Turns the tip off for good, once the window is closed.
    Button* NeverRestartTipBtn = nullptr;
    Image* NeverTipImg = nullptr;
    Text* TipText = nullptr;
    Text* NeverText = nullptr;
    Image* TipImage = nullptr;
    Action OnCloseTip;

    const std::optional<GameTipData>& GetData() const { return data; }
    void SetData(std::optional<GameTipData> row);
    void SetDataForGeneralTip();
    void ClearInfoToFold() { SetData(std::nullopt); }
    /// Only stores the row.
    void SetDataForUniqueTip(std::string_view id);

    void CloseTip();
    void NeverTip();

private:
    void OnCreate() override;
    void OnStart() override { RefreshText(); }
    void RefreshText();

    std::optional<GameTipData> data;
    bool neverShowTip = false;
};

/// Explains a mechanic until the player turns its tip off. Open it with `UIExt::ShowGameTip`.
class GameTips final : public UIContent {
public:
    /// Panels made for one tip each, which dim the screen.
    Node* SpecialTipsContainer = nullptr;
    /// The windows of all other tips. Only the last shows its content.
    Node* GeneralTips = nullptr;
    Image* MaskImg = nullptr;
    Button* BossTipBtn = nullptr;

    void ShowGameTip(GameTip tip);
    /// Takes one tip away, if it is shown, as its close button does but without turning it off.
    void CloseGameTip(GameTip tip);
    void ClearGameTip();
    void CheckGeneralTips();
    void CheckToShowMask();
    void ShowManualBoss();

private:
    void OnCreate() override;
    void ShowSpecialTip(GeneralGameTip& panel);
    void ShowGeneralTip(const std::string& id);

    std::map<std::string, GeneralGameTip*> specialTipDic;
};

Node& GeneralGameTipLayout(GeneralGameTip& view);
Node& GameTipsLayout(GameTips& view);

} // namespace Quorin
