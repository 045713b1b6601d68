/*
 * Declares the difficulty screen and the buttons it offers. The layout binds the widgets and gives
 * each button its Difficulty; the screen hooks up Action_OnClick and drives the selected and
 * locked looks, while a button just reports clicks and keeps its own labels translated.
 */
#pragma once

#include <vector>

#include "client/shell/views/UIContent.h"
#include "data/Enums.h"

namespace Quorin {

class GeneralFrame;

class DifficultyBtn final : public Behaviour {
public:
    // Qualified because the member takes the enum's name, which inside this class then means the
    // field.
    Quorin::Difficulty Difficulty = Quorin::Difficulty::Mini;
    Text *UnselectedText = nullptr, *SelectedText = nullptr, *LockedText = nullptr;
    Button *Btn = nullptr, *LockedBtn = nullptr;
    Node *SelectedBg = nullptr, *LockObj = nullptr;
    /// A locked button reports too.
    std::function<void(Quorin::Difficulty)> Action_OnClick;

    void Refresh();
    void SetSelected(bool selected);
    void SetLocked(bool locked);

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }
};

/// The second step of a run. It only ever shows what the server has accepted.
class UISelectDifficulty final : public UIContent {
public:
    static constexpr int MaxSufferingLv = 16;

    std::vector<DifficultyBtn*> DifficultyBtns;
    Node* SufferingPanel = nullptr;
    Button *SufferingUpBtn = nullptr, *SufferingDownBtn = nullptr;
    Text *SufferingLvText = nullptr, *DifficultyName = nullptr, *DifficultyDesc = nullptr;
    GeneralFrame* Frame = nullptr;

    Difficulty CurDifficulty = Difficulty::Mini;
    int CurSufferingLv = 1;

    std::string ToModuleName() const override { return "Trial"; }
    void EnterUISelectDifficulty();
    void SelectDifficulty(Difficulty difficulty);
    /// The levels wrap round.
    void ChangeSufferingLv(bool up);
    // Calls accepted with the same two values once the reply agrees. On refusal it is not called,
    // so state that needs the server's consent belongs in the callback.
    void ReqSetDifficultyInfo(Difficulty difficulty, int sufferingLv, std::function<void(Difficulty, int)> accepted);
    void RefreshTitleAndDesc();
    void StartNewGameReq();
    void ClickReturnBtn();

private:
    void OnCreate() override;
};

Node& UISelectDifficultyLayout(UISelectDifficulty& view);

} // namespace Quorin
