/*
 * Gives the owner a passive that marks its victims and hooks several stages of its attacks, and a
 * card strike in its own damage type. The passive keeps its listeners attached whatever the runes
 * say; those that belong to a rune test its flag first. The walk back reads the path and the
 * starting cell that the owner's move left behind, and empties that path.
 */
#include "effects/heroes/Kit.h"
#include "skills/passives/AddBuffByAttack.h"
#include "skills/statuses/ProtectiveStatuses.h"

namespace Quorin {
namespace {

/// Leaves wounds that do not heal, and draws cards for striking at one.
class SwordMaster final : public AddBuffByAttack {
public:
    explicit SwordMaster(Warrior* owner) : AddBuffByAttack(owner, "Untreatable") {}

    bool SwordDraw = false;
    bool Shunpu = false;
    bool CritNoARM = false;

    void OnAttached() override {
        Listen(Battle().BeforeCalculateDamageFinal, &SwordMaster::OnBeforeCalculateDamageFinal);
        ListenOnOwnTurn(Battle().BeforeStartNextRound2, [this] {
            if (SwordDraw) Battle().GiveBuff("Concentration", Owner, Owner);
        });
        // The other half of SwordDraw's exchange: the owner gets Concentration each turn but no
        // generated card. Other heroes keep whatever `generate` already holds.
        Listen(BT().BefoeGenCardPerRoundByHero, [this](Hero* hero, bool& generate) {
            if (SwordDraw && hero == Owner) generate = false;
        });
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker) {
            if (atker.Attacker == Owner) ++count;
        });
        Listen(Battle().AfterAttackAll, [this](AttackerWrap& atker) {
            if (Shunpu && atker.Attacker == Owner && --count == 0) WalkBack();
        });
        Listen(Battle().AfterAttackTargetEnsure, [this](AttackerWrap& atker, TargetWrap* main) {
            if (Kit::StrikesAtBearerOf<Untreatable>(Owner, atker, main)) Kit::DrawCards(BT(), 2);
        });
        AddBuffByAttack::OnAttached();
    }

private:
    void OnBeforeCalculateDamageFinal(Warrior* attacker, Warrior*, DamageMap&, DamageMap& armAndRes, Skill*,
                                      const FlagSet& attackerFlags, const FlagSet& targetFlags) {
        // The critical mark can sit on the attacker's or the target's flags, so either is enough.
        const bool critical =
            attackerFlags.Contains(Flag::CriticalAttack) || targetFlags.Contains(Flag::CriticalAttack);
        if (CritNoARM && attacker == Owner && critical) armAndRes.Physic = 0;
    }

    void WalkBack() {
        // Taking the path out empties it even when the walk back is refused below, so old steps
        // cannot serve a later attack.
        const Path walked = std::exchange(Owner->MovingPath, {});
        const Cell start = Owner->LastPosBeforeMove;
        // The attack may have put a summoned unit on that cell.
        if (walked.empty() || !Map().WalkableAt(start.X, start.Y, Owner->StandableTiles)) return;

        Path& back = Owner->MovingPath;
        // The path is a flat list of x and y, and its last pair is where the owner stands, so it
        // is skipped. From 1,1,2,1,3,1 the loop takes (2,1), then (1,1), and the start follows. A
        // single pair gives -2 and no loop, which needs the signed size.
        for (auto i = std::ssize(walked) - 4; i >= 0; i -= 2) back.insert(back.end(), {walked[i], walked[i + 1]});
        back.insert(back.end(), {start.X, start.Y});
        Battle().MoveOnPath(Owner, true);
        // Left in place, the return steps could be taken for a walk by the next attack.
        back.clear();
    }

    /// The owner's attacks that have begun and not ended: it walks back only after the outermost.
    int count = 0;
};

/// A blow of the owner's own damage type that cannot be answered.
class BladeFlurry final : public PatternStrike, public ISkillWithAXY, public ISkillWithDirectDamage {
public:
    explicit BladeFlurry(Warrior* owner) : PatternStrike(owner, {"ATK", "ES"}) {
        // Without an owner, or with an attack type that does not parse, the declared damage type
        // stays.
        if (owner) DamageType = ParseDamage(owner->AttackType).value_or(DamageType);
    }

    // The off branch repeats the constructor's pattern, so the two must change together.
    void BladeMaster(bool on) { Pattern = on ? CardPattern{"ATK"} : CardPattern{"ATK", "ES"}; }

    void FireOn(Warrior* target, int attackX, int attackY) override {
        // Read again for each blow, so a change in the owner's attack type since construction
        // counts.
        DamageType = Owner->AttackDamageType();
        Battle().Attack(Owner, target, attackX, attackY, this, std::nullopt,
                        {Flag::SuppressCounterAttack, Flag::SuppressPatternMatch});
    }
};

} // namespace

void RegisterKaede(EffectRegistry& registry) {
    registry.Skills.Add<SwordMaster>("SwordMaster");
    registry.Skills.Add<BladeFlurry>("BladeFlurry");

    registry.Runes.Switch("SwordDraw", 0, &SwordMaster::SwordDraw);
    registry.Runes.Switch("Shunpu", 1, &SwordMaster::Shunpu);
    registry.Runes.Switch("ExposeWeakness", 2, &SwordMaster::CritNoARM);
    registry.Runes.Switch("BladeMaster", 3, &BladeFlurry::BladeMaster).Shown();
}

} // namespace Quorin
