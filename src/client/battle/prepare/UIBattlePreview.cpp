/*
 * Runs the screen on which the player looks over the coming battle, then enters it or goes back.
 * `OnCreate` has to come first, as it sets `Stage`, and `EnterUIBattlePreview` needs a stage that
 * already has its battle, which `Refresh` dereferences. Both buttons do nothing while `Room` is
 * null. Entering passes the room on to the battle view, while returning gives it up and closes the
 * battle.
 */
#include "client/battle/prepare/UIBattlePreview.h"

#include "battle/messages/RunningBattle.h"
#include "client/account/views/NetView.h"
#include "client/battle/hud/TrialEffectRow.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/hud/WinLoseCondition.h"
#include "client/battle/input/PreparingOps.h"
#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/screens/run/UIHall.h"
#include "client/shell/View.h"
#include "engine/animation/SkeletonView.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"
#include "progression/profile/Player.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

void UIBattlePreview::OnCreate() {
    Stage = &BattleStage::Instance();
    AddClickOp(*EnterBattleBtn, [this] { Click_EnterBattleBtn(); });
    AddClickOp(*ReturnPrepareBtn, [this] { Click_ReturnPrepareBtn(); });
    // Ends the wait that `Click_EnterBattleBtn` may have opened; the view can be absent, hence the
    // check.
    Listen(EventManager::Instance().Named(EventTypeDefine::AllAniLoadDone), [] {
        if (NetView* view = UIViewManager::Ins().GetView<NetView>(UIViewName::NetView)) view->ShowNetWait(false);
    });
}

void UIBattlePreview::OnDisable() {
    ForgetShownObjects();
    WinLoseCondition->SetBattle(nullptr);
}

void UIBattlePreview::EnterUIBattlePreview() {
    Stage->PreparingOps->OnMapObjSelected = WhileAlive([this](BattleMapObj* obj) { OnMapObjSelected(obj); });
    Refresh();
}

void UIBattlePreview::Refresh() {
    WinLoseCondition->SetBattle(Stage->Battle());
    PassiveContainer->Show(Me().Run(), *Stage->Battle());
    HideInfoPanels();
}

void UIBattlePreview::Click_EnterBattleBtn() {
    if (!Room) return;
    UIViewManager& views = UIViewManager::Ins();
    // A shown avatar without skeleton data is still loading; hidden ones do not hold the player
    // up.
    const auto isLoading = [](const MapAvatar* avatar) { return !avatar->HiddenAvatar() && !avatar->SkAni->Data(); };
    if (std::ranges::any_of(Stage->Avatars, isLoading)) NetView::Open(CanvasType::Net).ShowNetWait(true);
    if (Stage->CurrentOpLayer() == Stage->PreparingOps.get()) Stage->PreparingOps->Leave();

    Room->DoPrepared();
    UIExt::Hide(this);
    const auto hud = views.OpenView<UIBattleStage>(UIViewName::UIBattleStage);
    // The view gets its room before it is entered.
    hud->SetRoom(Room);
    hud->EnterUIBattleStage();
}

void UIBattlePreview::Click_ReturnPrepareBtn() {
    if (!Room) return;
    // `Room` is null before `DoCancel` runs, so another click stops at the check above.
    std::exchange(Room, nullptr)->DoCancel();
    Stage->Running()->Close();
    UIExt::ShowTransit(WhileAlive([this] {
        UIExt::Hide(Stage);
        UIExt::Hide(this);
        UIViewManager& views = UIViewManager::Ins();
        // With no current card the cast gives null, and the preparation view opens.
        if (std::dynamic_pointer_cast<DCEscape>(Me().Run().CurrentCard()))
            UIHall::Open();
        else
            views.OpenView<UIPrepareForBattle>(UIViewName::UIPrepareForBattle)->EnterUIPrepareForBattle();
    }));
}

} // namespace Quorin
