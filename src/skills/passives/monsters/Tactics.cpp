/*
 * Carries out the shared steps for splashes, counter-attacks and summons. `Splash` rejects attacks
 * that must not spread and hands the centre to `SplashAround`, which edits the caller's target
 * list in place. Summoning runs through three stages: `SummonBeside` collects cells,
 * `SummonOnOneOf` draws one, and `SummonAt` creates the monster there.
 */
#include "skills/passives/monsters/Tactics.h"

#include <algorithm>

#include "battle/Effect.h"
#include "framework/Assert.h"
#include "framework/grid/Walks.h"
#include "framework/random/Picks.h"

namespace Quorin::Tactics {

int OpposingTeam(const Warrior* unit) {
    return unit->Team == Teams::Player ? Teams::Enemy : Teams::Player;
}

void Splash(const AttackerWrap& atker, const TargetWrap* main, TargetList& additional, int percent) {
    // Without a target cell there is no centre to spread from.
    if (!main || main->TarX == NoCell.X || main->TarY == NoCell.Y || atker.IsAOE) return;
    SplashAround(atker.Attacker, {main->TarX, main->TarY}, additional, percent);
}

void SplashAround(const Warrior* attacker, Cell centre, TargetList& additional, int percent) {
    FC::ObliqueSquareFor(centre.X, centre.Y, 1, [&](int x, int y) {
        Warrior* unit = attacker->Map().GetAt(x, y);
        if (!IsAlive(unit) || unit->Team == attacker->Team) return;

        // A unit has one entry at most from here: if two of its cells are reached at 50 percent,
        // the second visit raises `Spurt` to 100.
        if (const auto listed = std::ranges::find(additional, unit, &TargetWrap::Target); listed != additional.end()) {
            listed->Spurt += percent;
        } else {
            TargetWrap& added = additional.emplace_back(unit, x, y);
            added.IsSpurt = true;
            added.Spurt = percent;
        }
    });
}

void ExtendCounterAttack(AttackerWrap& atker, const TargetWrap* main) {
    // An attack that already ignores range keeps the origin it has.
    if (!main || !atker.Has(Flag::CounterAttack) || atker.Has(Flag::IgnoreAttackRange)) return;
    atker.Attacker->Battle().FlagAttacker(atker, Flag::IgnoreAttackRange);

    Cell origin;
    // `MinDist` is called for the cell it writes to `origin`, from which the blow is then struck.
    atker.Attacker->MinDist(main->Target, &origin);
    atker.AttackX = origin.X;
    atker.AttackY = origin.Y;
}

void SummonAt(const Warrior* summoner, std::string_view id, Cell cell) {
    Battle& battle = summoner->Battle();
    battle.AddWarriorAt(cell.X, cell.Y, QuorinFactory::WarriorFactory().CreateNpc(id, battle, summoner->Team));
}

void SummonOnOneOf(const Warrior* summoner, std::string_view id, std::span<const Cell> cells) {
    // With no cells nothing is summoned, and no number is drawn from the battle's random source.
    if (!cells.empty()) SummonAt(summoner, id, FC::GetRandomOne(cells, summoner->Battle().SRand));
}

void SummonBeside(const Warrior* summoner, std::string_view id) {
    // The kind of movement is read from the configuration, as the monster does not exist yet while
    // its cell is sought.
    const bool flies = QuorinFactory::WarriorFactory().GetNpcConfig(id).MovingType == "InFly";
    const TileType standable = flies ? TileType::LowLand | TileType::Ground | TileType::HighLand : TileType::Ground;
    const auto canStand = [&](int x, int y) { return Matches(summoner->Map().Tiles(x, y), standable); };
    SummonOnOneOf(summoner, id, summoner->GetAroundVacancy(1, canStand));
}

void CallMaid(Warrior* mistress) {
    ActiveSkill* summon = mistress->GetActiveSkillByID("SummonMaids");
    FC::Assert(summon, [&] { return mistress->ID + " has no SummonMaids"; });
    mistress->Battle().PVE().FireSkill(mistress, summon);
}

} // namespace Quorin::Tactics
