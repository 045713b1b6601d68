/*
 * Shows the screen before the last battle, with a text that depends on whether the final trial has
 * been completed and, in hard mode, the effects gathered so far. Entering rebuilds the effect
 * icons from the player's hard mode data. Confirming asks for a new game and moves on to battle
 * preparation if it is granted, while returning leads to the main scene.
 */
#include "client/screens/run/UILastBattle.h"

#include "battle/factories/SkillFactory.h"
#include "battle/frames/TrialBattleEffect.h"
#include "client/battle/hud/AvatarSkillDesc.h"
#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/hub/MainScene.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/run/UITrialEffect.h"
#include "data/ClientConfig.h"
#include "data/EnumNames.h"
#include "progression/profile/Player.h"
#include "progression/requests/TrialRequests.h"

namespace Quorin {

void UILastBattle::OnCreate() {
    // The mode is set before the refresh, so that the refresh already finds the currency hidden.
    Frame->Mode = GeneralFrame::CurrencyMode::Hide;
    Frame->RefreshCurrency();
    Frame->SetButtons(true, true, "Confirm");
    Frame->Action_ClickReturnBtn = [this] { OnClickReturn(); };
    Frame->Action_ClickConfirm = [this] { OnClickConfirm(); };
    // The description is set again when the language changes, as it was chosen for the earlier
    // one.
    Listen(ClientConfig::Instance().LanguageChanged, &UILastBattle::Refresh);
}

void UILastBattle::OnStart() {
    Frame->SetSceneInfo(EnumName(SceneNameEnum::Sakia));
    Frame->ResetTitle("LastBattle");
    Refresh();
}

void UILastBattle::Refresh() {
    Desc->SetPhrase(Me().CompleteFinalTrial ? "LastBattleWinDesc" : "LastBattleDesc");
}

void UILastBattle::EnterUILastBttle() {
    MusicManager::Instance().PlayMain();
    UIExt::Hide(SkillDesc);
    // Outside hard mode this returns before RebuildEffects, which reads HardCoreInfo without
    // checking it.
    if (!Me().OnHardMode()) return UIExt::Hide(EffectArea);
    RebuildEffects();
}

void UILastBattle::RebuildEffects() {
    const auto& gathered = Me().HardCoreInfo->battleEffects;
    EffectArea->SetActive(gathered.Count() > 0);
    UIExt::DestroyAllChildren(EffectContainer, true, [](Node& child) { return child.Name == KeptName; });
    // The list is emptied together with the icons, or entering a second time would list the
    // effects twice.
    Effects.clear();
    for (const auto& [id, level] : gathered) {
        std::shared_ptr<TrialBattleEffect> effect = SkillFactory::Instance().CreateBattleEffect(id);
        effect->Lv = level;
        // The list and the icon refer to the same effect object, so its level has to be set just
        // once.
        Effects.push_back(effect);
        UIPassive& icon = *UIViewManager::Ins().LoadView<UIPassive>(UIViewName::UIPassive, *EffectContainer);
        icon.SetTrialBattleEffect(effect);
        icon.Refresh();
        // A click on any icon opens the description of the whole list, not of that effect alone.
        icon.Action_ClickTips = [this] { ShowTrialEffcects(); };
    }
}

void UILastBattle::ShowTrialEffcects() {
    UIExt::Show(*SkillDesc).SetTrialEffects(Effects);
}

void UILastBattle::OnClickConfirm() {
    TrialRequests::CreateNewGame(GameMode::LastBattle, 0, WhileAlive([this](const Reply<>& created) {
                                     // A refusal leaves the player on this screen, since the
                                     // transition starts just after the game has been created.
                                     if (!created) return UIExt::ShowRefusal(created.Reason, UIExt::Quietly);
                                     UIExt::TransitFrom(*this, [] {
                                         UIViewManager::Ins()
                                             .OpenView<UIPrepareForBattle>(UIViewName::UIPrepareForBattle)
                                             ->EnterUIPrepareForBattle();
                                     });
                                 }));
}

void UILastBattle::OnClickReturn() {
    UIExt::TransitFrom(*this, MainScene::Open);
}

} // namespace Quorin
