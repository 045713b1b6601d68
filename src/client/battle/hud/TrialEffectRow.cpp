/*
 * Filters the run's effects down to those that hold in the battle, makes an icon for each and
 * opens the descriptions from that same list.
 */
#include "client/battle/hud/TrialEffectRow.h"

#include "battle/frames/TrialBattleEffect.h"
#include "client/shell/View.h"
#include "client/widgets/run/UITrialEffect.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

void TrialEffectRow::Show(const PlayerInfo& run, const BattlePVE& battle) {
    // A copy, so the filter below leaves the run's own list as it is.
    effects = run.TrialBattleEffects;
    std::erase_if(effects, [&](const TrialEffectPtr& effect) { return !effect->EffectiveInBattle(&battle); });
    GetNode().SetActive(!effects.empty());
    UIExt::Hide(Desc);

    // Show can run again for another battle, so the earlier icons go before new ones are added.
    GetNode().DestroyChildren();
    for (const TrialEffectPtr& effect : effects) {
        UIPassive& icon = *UIViewManager::Ins().LoadView<UIPassive>(UIViewName::UIPassive, GetNode());
        icon.GetNode().SetSize({72, 72});
        icon.SetTrialBattleEffect(effect);
        // Reads `effects` at the time of the click, and so gets the list of the latest Show.
        icon.Action_ClickTips = [this] { ShowTrialEffectDesc(); };
    }
}

void TrialEffectRow::ShowTrialEffectDesc() {
    UIExt::Show(*Desc).SetTrialEffects(effects);
}

} // namespace Quorin
