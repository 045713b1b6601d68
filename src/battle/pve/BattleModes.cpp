/*
 * Decides how each kind of battle ends. The checks read the map afresh and return at the first
 * condition that holds, so their order settles ties. `PVEBoss` swaps only the test for victory and
 * keeps the normal order, while `PVEEscape` also remembers deaths through a removal hook.
 * `Boss2Kill` and `Warrior2Protect` must be set before the first check, which asserts them.
 */
#include "battle/pve/BattleModes.h"

#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "data/HeroInfo.h"
#include "framework/Assert.h"
#include "framework/collections/Spares.h"

namespace Quorin {
namespace {

bool AnyAlive(const BattleMap& map, bool ofPlayer) {
    bool found = false;
    map.ForeachCellOfAUnit([&](int x, int y) {
        const Warrior* unit = map.GetAt(x, y);
        // Overwritten for each unit, so the scan has to stop at the first match. Any team but the
        // player's counts as the enemy.
        found = IsAlive(unit) && (unit->Team == Teams::Player) == ofPlayer;
        return !found;
    });
    return found;
}

/// IronKayle fights on as Kayle unless the last rune is worn. The run's record is asked, since a hero who has left
/// the map holds no runes any more.
bool ComesBack(const Hero& hero) {
    return hero.ID == "IronKayle" && !hero.Info->RuneSlotEquipped(3);
}

} // namespace

bool PVENormal::IsOverTime() const {
    // With a `MaxRound` of 10, the player still has the whole turn of round 10.
    return RoundLimit && CurrentTeam == Teams::Enemy && RoundNum >= MaxRound;
}

bool PVENormal::EnemyAllDied() {
    return !AnyAlive(Map(), false);
}

WinInfo PVENormal::CheckFinishCondition() {
    if (IsOverTime()) return WinInfo::OverTime;
    if (EnemyAllDied()) return WinInfo::Win;
    return AnyAlive(Map(), true) ? WinInfo::NotEnd : WinInfo::AllDead;
}

bool PVEBoss::EnemyAllDied() {
    FC::Assert(Boss2Kill, "the boss battle has no boss");
    return Boss2Kill->AllStatesDie();
}

PVEEscape::PVEEscape(std::unique_ptr<BattleMap> map, int randomSeed) : PVENormal(std::move(map), randomSeed) {
    AfterWarriorRemoved.Add(this, &PVEEscape::OnAfterWarriorRemoved);
}

void PVEEscape::OnAfterWarriorRemoved(Warrior* unit, std::string_view reason) {
    const Hero* hero = As<Hero>(unit);
    if (!hero || hero->Team != Teams::Player) return;
    // Any other reason is a departure, not a death. The flag is never cleared, as the dead unit
    // can no longer be found on the map.
    if ((reason.empty() || reason == Reason::Dead) && !ComesBack(*hero)) anyTeammateDead = true;
}

WinInfo PVEEscape::CheckFinishCondition() {
    if (IsOverTime()) return WinInfo::OverTime;
    if (anyTeammateDead) return WinInfo::AllDead;
    auto heroes = ThreadSpares<std::vector<Hero*>>().Borrow();
    Map().GetAllHerosOfTeam(Teams::Player, *heroes);
    // An empty map means victory only because deaths were ruled out above.
    return heroes->empty() ? WinInfo::Win : WinInfo::NotEnd;
}

WinInfo PVEProtectNpc::CheckFinishCondition() {
    FC::Assert(Warrior2Protect, "the protect battle has nobody to protect");
    const WinInfo result = PVENormal::CheckFinishCondition();
    // Losing the protected unit overrides even a win: if it falls together with the last enemy,
    // the result is `ProtectFail`.
    return result != WinInfo::AllDead && Warrior2Protect->IsDead() ? WinInfo::ProtectFail : result;
}

} // namespace Quorin
