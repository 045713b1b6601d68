#include <algorithm>

#include "battle/rules/Battle.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "data/HeroInfo.h"

namespace Quorin {

namespace {

/// Rounded up, so that a survivor never reads as dead.
int HealthPercent(const Warrior* unit) {
    return unit->MaxHP == 0 ? 0 : (unit->HP * 100 + unit->MaxHP - 1) / unit->MaxHP;
}

/// A hero with a second life counts as whole until it has fallen once, and from then on as what it left behind.
int PercentWithSecondLife(const Hero* hero, std::string_view remainsID) {
    if (!hero->IsDead()) return 100;
    const Warriors remains = hero->Map().GetAllWarriors([&](const Warrior* unit) { return unit->ID == remainsID; });
    return remains.empty() ? 0 : HealthPercent(remains.front());
}

int ReportedPercent(const Hero* hero) {
    // The run's record is asked, for a hero who has fallen or left holds no runes any more.
    if (hero->ID == "IronKayle" && !hero->Info->RuneSlotEquipped(3)) return PercentWithSecondLife(hero, "Kayle");
    if (hero->ID == "Enoch") return PercentWithSecondLife(hero, "EnochCoffin");
    if (hero->ID == "Ansel" && !hero->IsDead() && hero->GetBuffByID("ImmortalBarriering")) return 100;
    return HealthPercent(hero);
}

} // namespace

bool Battle::CheckFinished() {
    if (Finished) return true;
    const WinInfo result = CheckFinishCondition();
    if (result == WinInfo::NotEnd) return false;

    BeforeBattleEnd();
    Finished = true;
    OnBattleResult(Outcome(result), [this, result] { BattleEnded(result); });

    for (Hero* hero : Heros) {
        if (hero && hero->IsDead()) Observer->CheckHeroDie(hero);
    }
    if (std::ranges::none_of(Heros, IsAlive)) Observer->AllHeroesDead();
    return true;
}

BattleOutcome Battle::Outcome(WinInfo result) const {
    BattleOutcome outcome{BtType, result};
    for (std::size_t slot = 0; slot < Heros.size(); ++slot) {
        if (Heros[slot]) outcome.HeroHPPercent[slot] = ReportedPercent(Heros[slot]);
    }
    if (!IsBossBattle() || result != WinInfo::AllDead) return outcome;

    const BossNpc* firstBoss = nullptr;
    for (const Warrior* unit : Map().GetAllWarriors()) {
        if (Is<BossNpc>(unit) || Is<BossPart>(unit)) outcome.BossHp.Set(unit->ID, unit->HP);
        if (!firstBoss) firstBoss = As<BossNpc>(unit);
    }
    if (firstBoss) outcome.BossStatesHp = firstBoss->BossStates;
    return outcome;
}

} // namespace Quorin
