/*
 * Keeps the bar under the boss and turns its health into a whole percentage for the fill, the
 * number and the stud; it moves only when SetBar is called.
 */
#include "client/battle/hud/BossBloodBar.h"

#include "battle/map/BattleMap.h"
#include "battle/units/Boss.h"
#include "client/battle/stage/BattleStage.h"
#include "client/shell/View.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Quorin {

void BossBloodBar::SetBoss(BossNpc* newBoss) {
    boss = newBoss;
    if (!boss) return;
    bar3->FillAmount = 1;
    SetBar(boss->MaxHP, boss);
}

void BossBloodBar::SetBar(int hp, const BossNpc* shown) {
    if (!boss || !IsAlive(shown) || !shown->IsOnMap()) return;
    const Cell anchor = shown->Pos();
    const Vector2 foot = BattleStage::Instance().MapPos2WorldPos(
        static_cast<float>(anchor.X) + static_cast<float>(shown->W) / 2, static_cast<float>(anchor.Y + 1));
    GetNode().SetWorldPosition(Scene::Instance().GetCamera().WorldToScreen(foot));
    GetNode().SetScale(shown->ID == "Sakia" ? 0.6f : 1);

    // Rounds up, so that any hp above 0 shows at least 1: with MaxHP 300, 1 gives (100 + 299) /
    // 300 = 1, while 0 gives 299 / 300 = 0, which hides the number.
    const int percent = (hp * 100 + boss->MaxHP - 1) / boss->MaxHP;
    bar3->FillAmount = static_cast<float>(percent) / 100;
    value->SetNumber(percent);
    value->GetNode().Parent()->SetActive(percent > 0);
    Sign->SetAnchoredPosition({BarRect->Size().x * bar3->FillAmount, 0});
}

} // namespace Quorin
