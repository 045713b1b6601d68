/*
 * Turns the distance a hero covers into a bonus for its attacks, and gives it a pull that counts
 * as travel. LongJourney keeps the tally in CountNum: its listener adds walks, and
 * Tigersclaw::Fire adds pulls by calling Travel directly. The pull is credited before its attack,
 * so it already strengthens the blow it ends in. TigersclawBuff watches energy payments and leaves
 * the last one in the skill for a possible refund.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Banks the cells that the owner travels as a bonus for its next attack.
class LongJourney final : public BuffWithOwner, public ISkillWithCountNum {
public:
    using BuffWithOwner::BuffWithOwner;

    bool Trek = false;
    bool Clarity = false;
    bool Adventurer = false;

    // Walks and pulls both come through here, so Adventurer doubles either: 3 cells count as 6.
    void Travel(int cells) { CountNum += Adventurer ? cells * 2 : cells; }

    void OnAttached() override {
        Listen(Battle().AfterMoveOnPath, [this](Warrior* walker, int, int, const Path& path) {
            if (walker == Owner) Travel(static_cast<int>(path.size()) / 2);
        });
        // The 20 cells are a threshold and not a price: the tally stays, so the cards come again
        // next turn if no attack has emptied it.
        ListenOnOwnTurn(Battle().BeforeStartNextRound2, [this] {
            if (Clarity && CountNum >= 20) Kit::DrawCards(BT(), 2);
        });
        // Four banked cells add 4 * 15 = 60 and the tally drops to 0. With Trek they add 4 * 5 =
        // 20 and stay banked, so the bonus keeps growing.
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker) {
            if (atker.Attacker == Owner)
                atker.AddMultis.push_back(Trek ? CountNum * 5 : std::exchange(CountNum, 0) * 15);
        });
    }
};

/// Pulls the owner along a line up to the first obstacle, and attacks it if it is an enemy.
class Tigersclaw final : public ActiveSkill,
                         public ISkillWithRange,
                         public ISkillWithPosSel,
                         public ISkillWithSelDirect,
                         public ISkillWithTargetFilter,
                         public ISkillWithoutAttack {
public:
    using ActiveSkill::ActiveSkill;

    bool EnhancedHook = false;
    /// The change of energy by the last payment, so 0 or less.
    int EnergyCostBefore = 0;

    std::string_view WithBuffType() const override { return "TigersclawBuff"; }
    bool TargetFilter(BattleMapObj*) const override { return true; }

    void Fire() override {
        const Cell start = Owner->Pos();
        // Starting from the owner's own cell makes a pull that is blocked at once cover no
        // distance.
        Cell last = start;
        Cell stop = NoCell;
        for (const Cell cell : Kit::LineFrom(Owner, {TX, TY})) {
            if (!Map().WalkableAt(cell.X, cell.Y, Owner->StandableTiles)) {
                stop = cell;
                break;
            }
            last = cell;
        }
        // Decided before the attack, because a target killed by the blow could leave its cell
        // empty and look like an obstacle without a unit.
        const bool refund = EnhancedHook && !Map().GetAt(stop.X, stop.Y);

        Battle().PondoMove(Owner, last.X, last.Y);
        if (auto* journey = Owner->GetBuffSkill<LongJourney>()) journey->Travel(Distance(start, last));
        // A team-mate on the stopping cell ends the pull but is not attacked.
        if (Warrior* hooked = Map().GetAt(stop.X, stop.Y); hooked && hooked->Team != Owner->Team) {
            Battle().Attack(Owner, hooked, stop.X, stop.Y);
        }
        // The payment is negative, so the sign is turned: a payment of -25 gives back 25 / 2 = 12.
        if (refund) BT().AddEN(-EnergyCostBefore / 2);
    }
};

class TigersclawBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        // Gains and payments for other skills are ignored. The null test keeps a change without a
        // skill from ever matching.
        Listen(BT().AfterAddEN, [this](int change, Skill* paidFor) {
            if (change <= 0 && paidFor && paidFor == RelyOn) As<Tigersclaw>(RelyOn)->EnergyCostBefore = change;
        });
    }
};

} // namespace

void RegisterTamsin(EffectRegistry& registry) {
    registry.Skills.Add<LongJourney>("LongJourney");
    registry.Skills.Add<Tigersclaw>("Tigersclaw");
    registry.Skills.Add<TigersclawBuff>("TigersclawBuff");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("EnhancedHook", 0, &Tigersclaw::EnhancedHook);
    runes.Switch("Trek", 1, &LongJourney::Trek);
    runes.Switch("Clarity", 2, &LongJourney::Clarity);
    runes.Switch("Adventurer", 3, &LongJourney::Adventurer);
}

} // namespace Quorin
