/*
 * Scrolls the closing text up to the middle of the screen and, once it has arrived, lets a click
 * reset the game and go to the main scene. Entering starts a routine that creates the tween, and
 * the tween handle and the Completed flag then decide what a click does.
 */
#include "client/screens/run/UIFinale.h"

#include "client/screens/hub/MainScene.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Routines.h"
#include "progression/requests/TrialRequests.h"

namespace Quorin {

constexpr float ScrollSeconds = 10;

void UIFinale::OnCreate() {
    AddClickOp(*UIBtn, [this] { Click_UIBtn(); });
}

void UIFinale::SetText() {
    Text->SetPhrase("FinaleDesc");
}

void UIFinale::EnterUIFinale() {
    MusicManager::Instance().PlayMain();
    TextTrans->SetAnchoredPosition({});
    SetText();
    StartRoutine(TextMove());
}

Routine UIFinale::TextMove() {
    // The text's height sets how far it travels, so it is read at the end of the frame, after
    // SetText has put the phrase in. A text 600 high moves from 0 to 300.
    co_yield EndOfFrame;
    Completed = false;
    AniHandle = Tweens::MoveY(*TextTrans, TextTrans->Size().y / 2, ScrollSeconds).SetEase(Ease::Linear);
    AniHandle->OnComplete([this] { Completed = true; });
}

void UIFinale::Click_UIBtn() {
    // Until the routine has made the tween there is nothing to complete, so an early click is
    // ignored.
    if (!AniHandle) return;
    if (!Completed) return AniHandle->Complete();
    TrialRequests::ResetGame(WhileAlive([this](const Reply<>& reply) {
        reply ? UIExt::TransitFrom(*this, MainScene::Open) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    }));
}

Node& UIFinaleLayout(UIFinale& view) {
    using namespace Ui;
    // It hangs from the middle of the screen, so half its height brings it to the centre.
    const Element text = Paragraph().FontSize(36).Outline(6, Palette::Ink).Width(1300).Centered().At(Anchor::Center);
    return Screen(Backdrop("UI/Finale/Bg"), Motes(), text.Pivot(Anchor::Top).Bind(view.Text).Bind(view.TextTrans),
                  Caption("ClickToContinue").At(Anchor::BottomRight, {-48, 36}))
        .Clickable(ButtonLook{})
        .Bind(view.UIBtn);
}

} // namespace Quorin
