#include "client/screens/codex/UIDialogue.h"

#include <fmt/format.h>

#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"
#include "engine/animation/Tweens.h"
#include "framework/collections/Split.h"
#include "progression/requests/ClientCore.h"

namespace Quorin {

namespace {

const IntTable<TaskDialogueData>& Lines() {
    return ClientConfig::Instance().DicTaskDialogueDatas;
}

/// "four" for 4, where the text table has a word for it.
std::string CountInWords(int count) {
    const std::vector<std::string> words = FC::StringToStringList(ClientConfig::Translation("CountWords"), ",");
    return count >= 1 && count <= std::ssize(words) ? words[count - 1] : std::to_string(count);
}

/// A line that tells how the last run went has one version for each way it can have gone, in the text table under
/// "TalkAllBack", "TalkSomeBack" or "TalkNoneBack" and the row's ID: {0} is how many went out and {1} how many came
/// back. While no run has ended since the game started, the row's own line is said, which tells nothing of it.
std::string Spoken(const TaskDialogueData& line) {
    const std::optional<RunOutcome>& outcome = ClientCore::Instance().LastRunOutcome;
    const PlayerPtr& me = ClientCore::Instance().Me;
    if (!outcome || !me || outcome->PlayerID != me->ID || outcome->WentOut <= 0) return line.Content();
    const char* way = outcome->CameBack >= outcome->WentOut ? "TalkAllBack"
                      : outcome->CameBack > 0               ? "TalkSomeBack"
                                                            : "TalkNoneBack";
    const std::string key = fmt::format("{}{}", way, line.ID);
    const std::string version = ClientConfig::Translation(key);
    if (version == key) return line.Content();
    std::string text =
        fmt::format(fmt::runtime(version), CountInWords(outcome->WentOut), CountInWords(outcome->CameBack));
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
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
    const std::string content = Spoken(Data);
    ContentText->SetText(content);
    const float seconds = static_cast<float>(ContentText->CharacterCount()) / Speed;
    Tween = Tweens::Type(*ContentText, content, seconds).OnComplete([this] { OnPrinted(); });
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
