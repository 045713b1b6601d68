#include "client/screens/codex/UIDialogue.h"

#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"
#include "engine/animation/Tweens.h"

namespace Quorin {

namespace {

const IntTable<TaskDialogueData>& Lines() {
    return ClientConfig::Instance().DicTaskDialogueDatas;
}

} // namespace

const TaskDialogueData* UIDialogue::FirstLineOf(int taskStage) {
    for (const auto& [id, line] : Lines())
        if (line.TaskStage == taskStage) return &line;
    return nullptr;
}

void UIDialogue::OnCreate() {
    DialogBtn->Clicked.Add(this, &UIDialogue::Click_DialogBtn);
    SkipBtn->Clicked.Add(this, &UIDialogue::Click_SkipClick);
}

void UIDialogue::PlayerTaskDialogue(int taskStage, Action end) {
    const TaskDialogueData* first = FirstLineOf(taskStage);
    if (!first) return;
    Action_DialogueEnd = std::move(end);
    PlayerDialogue(first->ID);
}

void UIDialogue::PlayerDialogue(int id) {
    const TaskDialogueData* line = GetCfg(id, Lines());
    FC::Assert(line != nullptr, "no line of dialogue " + std::to_string(id));
    Data = *line;
    UIExt::Show(DialogGO);
    OnPrintAni = true;
    UIExt::Hide(EndSign);

    UIExt::SetActive(Avatar, !Data.NPCEN.empty());
    if (!Data.NPCEN.empty()) ResMgrEx::SetImg(*Avatar, "UI/Guide/" + Data.NPCEN, *this);
    Name->SetText(ClientConfig::Localized(Data.NPCCN, Data.NPCEN));

    Tween.Kill();
    ContentText->SetText(Data.Content());
    const float seconds = static_cast<float>(ContentText->CharacterCount()) / Speed;
    Tween = Tweens::Type(*ContentText, Data.Content(), seconds).OnComplete([this] { OnPrinted(); });
}

void UIDialogue::StopPrinting() {
    Tween.Kill();
    ContentText->SetVisibleCharacters(std::nullopt);
    OnPrinted();
}

void UIDialogue::OnPrinted() {
    OnPrintAni = false;
    UIExt::Show(EndSign);
    EndSign->SetWorldPosition(UIUtils::GetPosAtText(*ContentText, -1));
}

void UIDialogue::Click_DialogBtn() {
    if (OnPrintAni)
        StopPrinting();
    else if (Data.NextID > 0 && GetCfg(Data.NextID, Lines()))
        PlayerDialogue(Data.NextID);
    else
        End();
}

void UIDialogue::Click_SkipClick() {
    StopPrinting();
    End();
}

void UIDialogue::End() {
    UIExt::Hide(this);
    CallIfSet(Action_DialogueEnd);
}

} // namespace Quorin
