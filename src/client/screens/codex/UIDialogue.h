#pragma once

#include "client/widgets/Widget.h"
#include "data/rows/TaskRows.h"
#include "engine/animation/Tween.h"

namespace Quorin {

/// The piece of the story that follows a stage of the task book.
class UIDialogue final : public UIContent {
public:
    Node *DialogGO = nullptr, *EndSign = nullptr;
    Image* Avatar = nullptr;
    Text *Name = nullptr, *ContentText = nullptr;
    Button *DialogBtn = nullptr, *SkipBtn = nullptr;

    TaskDialogueData Data;
    /// Characters a second.
    float Speed = 20;
    bool OnPrintAni = false;
    Action Action_DialogueEnd;

    std::string ToModuleName() const override { return "Player"; }

    /// Null for a stage without a dialogue.
    static const TaskDialogueData* FirstLineOf(int taskStage);

    /// Without a dialogue nothing happens, and `end` is never run.
    void PlayerTaskDialogue(int taskStage, Action end);
    void PlayerDialogue(int id);
    /// Completes the line, or else goes on.
    void Click_DialogBtn();
    void Click_SkipClick();
    void End();

private:
    void OnCreate() override;
    void StopPrinting();
    void OnPrinted();

    Quorin::Tween Tween;
};

Node& UIDialogueLayout(UIDialogue& view);

} // namespace Quorin
