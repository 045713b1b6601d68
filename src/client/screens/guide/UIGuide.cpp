/*
 * Plays the tutorial's script row by row. The StartGuide event leads to ShowData, which resets the
 * screen and queues the row's steps by name in Funcs; RunFunc works through the queue one step at
 * a time. A row ends with a click, an awaited event or a step of its own, and MoveOnGuide then
 * asks for the next one. Skipping goes through the same queue, so it waits for the steps ahead of
 * it. Steps read `info`, so they need a current row.
 */
#include "client/screens/guide/UIGuide.h"

#include <fmt/format.h>

#include "client/shell/View.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/input/GuideManager.h"
#include "client/shell/media/ResMgrEx.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Routines.h"
#include "framework/EventManager.h"
#include "framework/Log.h"
#include "framework/TimeUtils.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {
namespace {

// Counts UTF-16 units in UTF-8 text. Continuation bytes (10xxxxxx) are passed over, and a lead
// byte from 0xF0 up counts twice, for a surrogate pair: a two-byte letter gives 1, a four-byte
// emoji 2.
float Utf16Length(std::string_view text) {
    int units = 0;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return static_cast<float>(units);
}

} // namespace

UIGuide& UIGuide::Begin() {
    UIViewManager& views = UIViewManager::Ins();
    UIGuide& guide = *views.LoadView<UIGuide>(UIViewName::UIGuide, *views.GuideCanvas);
    guide.EnterGuide();
    guide.PlayerManager().StartGuide(guide.Me(), 1);
    return guide;
}

void UIGuide::OnCreate() {
    AddClickOp(*DialogBtn, [this] { Click_DialogBtn(); });
    Listen(SkipBtn->Clicked, &UIGuide::ReqSkipGuide);
    Listen(TipContinueBtn->Clicked, &UIGuide::Click_TipContinueBtn);

    EventManager& events = EventManager::Instance();
    Listen(events.Named(EventTypeDefine::StartGuide), &UIGuide::StarGuide);
    Listen(events.Named(EventTypeDefine::FinishGuide), &UIGuide::FinishGuide);
    Listen(events.VariousEventListeners, &UIGuide::OnEventTriggered);
    GuideManager::Instance().AddGuideTarget(OpDefine::ClickDialog, *DialogBtn);
    Tips = TipsTrans->Children();
    Log::Info(fmt::format("guide created at {}", TimeUtils::Now(GameCore::Instance().Clock)));
}

void UIGuide::EnterGuide() {
    UIExt::Show(SkipBtn);
    StopAllRoutines();
    // Must go together with stopping the routines: AddFunc starts a runner only when the queue was
    // empty, so a leftover name would keep new steps from ever running.
    Funcs.clear();
}

void UIGuide::StarGuide(const Dbase*) {
    ShowData(Me().GuideID);
}

void UIGuide::FinishGuide(const Dbase*) {
    // Keeps a late event from moving the guide on, as OnEventTriggered checks this flag.
    GuideEnable = false;
    GetNode().Destroy();
    OpManager::Instance().ResetValid();
}

// Rows and the queue

void UIGuide::ShowData(int id) {
    SetOpForbid(true);
    GuideManager::Instance().SetGuideNone();
    UIExt::Hide(DialogGO);
    UIExt::Hide(TipContinueBtn);
    UIExt::Hide(Hint);
    for (Node* tip : Tips) UIExt::Hide(tip);

    // The old row's closing steps are queued before `info` is replaced, then come the new row's
    // opening steps and last its own action. The first row has none before it.
    if (info)
        for (std::string& name : info->FuncOnEnds()) AddFunc(std::move(name));
    curID = id;
    info = ConfigManager::Instance().GetGuideInfo(id);
    if (!info) return Log::Error(fmt::format("no guide step {}", id));
    for (std::string& name : info->FuncOnStarts()) AddFunc(std::move(name));

    switch (Type()) {
        case GuideType::Dialog: return AddFunc("ShowDialogGuide");
        case GuideType::LeftClick:
        case GuideType::LeftClickOnMap:
        case GuideType::RightClickOnMap:
        case GuideType::LongClick: return AddFunc("ShowPlayerOpGuide");
        case GuideType::Custom:
        case GuideType::WaitTipAniEnd: return AddFunc(info->optarget);
        // Waiting for an event and automatic steps do not enter the queue; they take effect at
        // once, even while opening steps are still pending.
        case GuideType::WaitEvent: return WaitForEvent();
        case GuideType::Auto: return RunMethod();
    }
}

UIGuide::GuideType UIGuide::Type() const {
    FC::Assert(info != nullptr, "the guide is on no step");
    return static_cast<GuideType>(info->type);
}

void UIGuide::AddFunc(std::string name) {
    Funcs.push_back(std::move(name));
    // A size of 1 means that the queue was empty and no runner is active. Otherwise the present
    // runner will reach the new name.
    if (Funcs.size() == 1) StartRoutine(RunFunc());
}

Routine UIGuide::RunFunc() {
    // The name stays at the front until its step has ended, so that steps added meanwhile do not
    // start a second runner.
    for (; !Funcs.empty(); Funcs.pop_front()) {
        const std::optional<Step> step = GetMethodByName(Funcs.front());
        if (!step) Log::Error("no guide script step " + Funcs.front());
        // With the log's times, these lines tell how long each step of the lesson takes on the screen.
        if (step) Log::Info("guide step " + Funcs.front());
        const Weak<RunningRoutine> running = step ? Run(*step) : nullptr;
        // Waits at least one frame even for a plain or unknown step, and for a routine until it
        // has ended.
        do co_yield NextFrame;
        while (running);
    }
}

/// A step runs apart from the queue, so that one which fails does not hold up the skip behind it.
Weak<RunningRoutine> UIGuide::Run(const Step& step) {
    // Remains null for a plain step and for one that fails before its routine starts, which
    // RunFunc takes as finished.
    Weak<RunningRoutine> running;
    Guarded([&] {
        if (const auto* plain = std::get_if<0>(&step))
            (this->**plain)();
        else
            running = StartRoutine((this->*std::get<1>(step))());
    });
    return running;
}

void UIGuide::SetOpForbid(bool forbid) const {
    Bg->SetActive(forbid);
}

void UIGuide::ShowHint() const {
    if (!info || info->content().empty()) return;
    HintText->SetText(info->content());
    UIExt::Show(Hint);
}

void UIGuide::MoveOnGuide() {
    // Blocks further clicks on the dialog until the reply, so that a double click does not advance
    // two rows. A refusal lifts the block too, and the player can try again.
    OnMsg = true;
    PlayerRequests::MoveOnGuide(WhileAlive([this](const Reply<>& reply) {
        OnMsg = false;
        if (!reply) UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    }));
}

void UIGuide::WaitForEvent() {
    CurEventType = info->waitevent;
    OpManager::Instance().ResetValid();
}

void UIGuide::OnEventTriggered(std::string_view name, const Dbase*) {
    // While no event is awaited CurEventType is empty and equals no name.
    if (CurEventType != name || !GuideEnable) return;
    // Cleared before the request, so that a repeat of the event does not move the guide on twice.
    CurEventType.reset();
    MoveOnGuide();
}

void UIGuide::RunMethod() {
    const std::optional<Step> step = GetMethodByName(info->optarget, true);
    if (!step) return Log::Error("no guide script step " + info->optarget);
    // The step is captured by value because it runs after this method has returned. Its routine is
    // not tracked, so the queue does not wait for it.
    Invoke(0, [this, step] { Run(*step); });
}

// Dialogs

Routine UIGuide::ShowDialogGuide() {
    GuideManager::Instance().SetGuideTarget(OpDefine::ClickDialog, true);
    UIExt::Show(DialogGO);
    UIExt::Hide(EndSign);
    // Set before the typing starts, since the loop below waits for it to be cleared, either by the
    // tween's end or by a click.
    OnPrintAni = true;

    UIExt::SetActive(Avatar, !info->avatar.empty());
    if (!info->avatar.empty()) ResMgrEx::SetImg(*Avatar, "UI/Guide/" + info->avatar, *this);
    Name->SetText(ClientConfig::Localized(info->name_cn, info->name_en));
    ContentText->SetText({});
    const std::string& content = info->content();
    // The duration is length over Speed, so 40 units at a Speed of 20 take 2.
    Tween =
        Tweens::Type(*ContentText, content, Utf16Length(content) / Speed).OnComplete([this] { OnPrintAni = false; });

    while (OnPrintAni) co_yield NextFrame;
    AfterPrintAni();
}

void UIGuide::Click_DialogBtn() {
    if (OnMsg) return;
    if (Type() != GuideType::Dialog) Log::Error(fmt::format("not valid guide info, {}", info->id));
    // The first click completes the text, and only a click on the finished text moves on.
    OnPrintAni ? StopAniAndDirectShow() : MoveOnGuide();
}

void UIGuide::StopAniAndDirectShow() {
    // Cleared here because the killed tween is not relied on to do it; ShowDialogGuide then leaves
    // its loop and places the end sign as usual.
    OnPrintAni = false;
    Tween.Kill();
    ContentText->SetText(info->content());
    // Lifts the limit that the interrupted typing left, or the text would stay cut off.
    ContentText->SetVisibleCharacters(std::nullopt);
}

void UIGuide::AfterPrintAni() {
    UIExt::Show(EndSign);
    // The index behind the last character gives the place where the text ends.
    const Rect end = ContentText->CharacterRect(ContentText->CharacterCount());
    EndSign->SetWorldPosition(ContentText->GetNode().LocalToWorld()(end.Center()));
}

// Skipping

void UIGuide::ReqSkipGuide() {
    // The skip may have to wait its turn, and this shows that the click was heard.
    SkipBtn->SetInteractable(false);
    // The reply's outcome is not examined: a refusal queues the skip as well.
    PlayerRequests::FinishGuideCheat(WhileAlive([this](const Reply<>&) { Click_SkipBtn(); }));
}

void UIGuide::Click_SkipBtn() {
    AddFunc("SkipGuide");
}

// Unlike ReqSkipGuide it also finishes the guide on the reply, without waiting for the queued
// skip.
void UIGuide::SkipGuid() {
    PlayerRequests::FinishGuideCheat(WhileAlive([this](const Reply<>&) {
        Click_SkipBtn();
        PlayerManager().FinishGuide(Me());
    }));
}

// Is no coroutine itself but hands back the curtain's routine, which the queue then waits for.
Routine UIGuide::SkipGuide() {
    // The battle is left and the view hidden in one action handed to the curtain, not at the
    // moment of the call.
    const Action leave = WhileAlive([this] {
        LeaveBattle();
        UIExt::Hide(this);
        OpManager::Instance().ResetValid();
    });
    // Hiding the view stops its routines, so the curtain has to finish the guide.
    return UIExt::ShowTransitEnumerator(leave, WhileAlive([this] { PlayerManager().FinishGuide(Me()); }));
}

} // namespace Quorin
