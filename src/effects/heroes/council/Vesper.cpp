/*
 * Shields allies when they are healed, and channels a magic attack that falls later. The passive
 * has one rule for real and simulated healing and differs only in the gauges it writes to. The
 * channel works in two steps: the matched pattern creates it, copies the rune flags into it and
 * hands it to the battle, and the strike comes when the channelling ends.
 */
#include "effects/heroes/Kit.h"
#include "framework/random/Picks.h"

namespace Quorin {
namespace {

/// Shields every other ally who is healed.
class TearOfStars final : public BuffWithOwner, public ISkillSpecialCalculate {
public:
    using BuffWithOwner::BuffWithOwner;

    bool TriggerOnDie = false;
    bool WithAddtionalEffectOnSelf = false;

    void OnAttached() override {
        Listen(Battle().AfterAddHP, &TearOfStars::OnAfterAddHp);
        ListenToSim(BT().SimAfterAddHP, &TearOfStars::Shield);
        Listen(Battle().BeforeWarriorDying, &TearOfStars::OnBeforeWarriorDying);
    }

private:
    void OnAfterAddHp(Warrior* unit, int dhp) {
        // Wraps the real battle as gauges; the simulated event brings its own, so the forecast and
        // the outcome follow the same rule.
        BattleGauges gauges(BT());
        Shield(unit, dhp, gauges);
    }

    void Shield(Warrior* unit, int dhp, WalkGauges& gauges) {
        // Only a negative amount is turned away: a heal of 0 still earns the shield.
        if (dhp < 0 || unit == Owner || unit->Team != Owner->Team) return;
        const int shield = Calculation::StarTearsEffect(Owner->POW);
        gauges.AddES(unit, shield);
        // Whole-number halving, so a shield of 25 gives the owner 12. The owner gets it for each
        // ally healed.
        if (WithAddtionalEffectOnSelf) gauges.AddES(Owner, shield / 2);
    }

    void OnBeforeWarriorDying(Warrior* dying) {
        if (!TriggerOnDie || dying != Owner) return;
        // Fills the free places exactly: with 3 left, 3 cards come, and a full hand gets none.
        if (const int room = Kit::RoomInHand(BT()); room > 0) BT().AddBattleCards(Battle().GenRandomCards(room, "PT"));
    }
};

class StarfallBuff final : public Channeling, public ISkillWithAXY, public Deals<Damage::Magic> {
public:
    explicit StarfallBuff(Warrior* owner) : Channeling(owner, 2) {}

    bool Starry = false;
    bool Echoey = false;

    void OnChannelingEnd() override {
        Strike();
        // The second strike looks for its enemies afresh, so it leaves out those killed by the
        // first, and it does not happen if the owner has died meanwhile.
        if (Echoey) Strike();
    }

private:
    void Strike() {
        const Targets enemies = Owner->GetAllEnemyTargets(IsAlive);
        if (enemies.empty() || Owner->IsDead()) return;
        if (!Starry) return Battle().AttackAll(Owner, enemies, this);

        const auto [target, x, y] = FC::GetRandomOne(enemies, Battle().SRand).Target->AsTarget();
        // The random enemy may stand anywhere, so the owner's attack range must not count.
        Battle().Attack(Owner, target, x, y, this, std::nullopt, {Flag::IgnoreAttackRange});
    }
};

/// Starts the channel `StarfallBuff`. Its own numbers are only for its description.
class Starfall final : public FixedPatternSkill, public ISkillWithAXY, public ISkillWithoutAttack {
public:
    explicit Starfall(Warrior* owner) : FixedPatternSkill(owner, {"EN", "EN"}) {}

    bool Starry = false;
    bool Echoey = false;

    void OnAttached() override {
        Listen(Battle().CalculateAttackerMultisBySkill, [this](Warrior* attacker, Percents& multis, Skill* skill) {
            // Asks for the channel's type because the blow is dealt by StarfallBuff, not by this
            // skill.
            if (Starry && attacker == Owner && !Owner->IsDead() && Is<StarfallBuff>(skill)) multis.push_back(200);
        });
        FixedPatternSkill::OnAttached();
    }

    void WhenPatternMatched() override {
        auto& channel = dynamic_cast<StarfallBuff&>(*Battle().CreatChannelingSkill("StarfallBuff", Owner, this));
        // The flags are copied before the channel is handed over. It keeps them as they were at
        // the match, even if a rune changes before the strike.
        channel.Starry = Starry;
        channel.Echoey = Echoey;
        Battle().AddChannelingSkill(&channel);
    }
};

} // namespace

void RegisterVesper(EffectRegistry& registry) {
    registry.Skills.Add<TearOfStars>("TearOfStars");
    registry.Skills.Add<Starfall>("Starfall");
    registry.Skills.Add<StarfallBuff>("StarfallBuff");

    registry.Runes.Switch("Afterglow", 0, &TearOfStars::TriggerOnDie);
    registry.Runes.Switch("Starry", 1, &Starfall::Starry);
    registry.Runes.Switch("Starchild", 2, &TearOfStars::WithAddtionalEffectOnSelf);
    registry.Runes.Switch("EnhancedBlessing", 3, &Starfall::Echoey);
}

} // namespace Quorin
