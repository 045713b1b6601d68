/*
 * Builds a plain run by reading another run's getters once into its own fields, and hands a battle
 * the equipment when the battle is prepared.
 */
#include "battle/factories/PlainRun.h"

#include "battle/pve/BattlePVE.h"

namespace Quorin {

PlainRun PlainRun::CopyOf(IBattleRun& run) {
    PlainRun copy;
    copy.Standing = run.Terms();
    copy.Party = run.GetHerosInParty();
    copy.Equipped = run.EquippedPieces();
    copy.BossHpInfos = run.SavedBossHp();
    copy.BossStatesHp = run.SavedBossStatesHp();
    return copy;
}

void PlainRun::OnPreparingBattle(BattlePVE& battle) {
    battle.SetEquips(Equipped, BattlePVE::PlayerIndex);
}

} // namespace Quorin
