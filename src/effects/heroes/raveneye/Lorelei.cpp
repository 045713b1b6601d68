/*
 * Gives a hero a channelled song and a passive that works on debuffs. When the card pattern of
 * `Elegy` is matched, it creates an `ElegyBuff`, copies its switches into it and hands it to the
 * battle; the song strikes and heals when the channel ends. The song passes itself as the skill of
 * its attack, and by that the listeners of `Elegy` recognise it to strengthen it or to root its
 * targets. With `Tsunami` the song also raises `CountNum` on the `Elegy` it came from, which sets
 * the damage dealt after the owner's later actions.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// The owner's hits renew the debuffs on whomever they reach.
class Spellbind final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    /// Instead, critical hits copy them to the other enemies.
    bool SpreadCurse = false;

    void OnAttached() override {
        Listen(Battle().AfterDamaged, &Spellbind::OnAfterDamaged);
        Listen(Battle().AfterCalculateDamageCrit, &Spellbind::OnAfterDamegeCrit);
    }

private:
    // `SpreadCurse` splits the work between the two handlers: this one returns when it is set, the
    // critical one when it is not, so a hit never both renews and copies.
    void OnAfterDamaged(AttackerWrap* atker, TargetWrap& target) {
        if (SpreadCurse || UnitOf(atker) != Owner) return;
        for (Buff* debuff : Kit::Debuffs(target.Target)) {
            // Debuffs without a countdown have no rounds to renew and are passed over. One with 1
            // of its 3 rounds left goes back to 3.
            if (auto* timed = As<CountDownBuff>(debuff)) timed->RoundNum = timed->MaxRoundNum;
        }
    }

    void OnAfterDamegeCrit(AttackerWrap& atker, TargetWrap& target) {
        if (!SpreadCurse || atker.Attacker != Owner) return;
        const Warriors others = WarriorEx::SortWarrior(
            Owner->GetAllEnemies([&](const Warrior* enemy) { return enemy != target.Target && !enemy->IsDead(); }));
        // Only the ID is handed on, so a copy starts afresh and does not inherit the rounds left
        // on the original.
        for (const Buff* debuff : Kit::Debuffs(target.Target)) Kit::GiveBuffs({debuff->ID}, others, Owner);
    }
};

/// The song: it ends by striking every enemy and healing every ally.
class ElegyBuff final : public Channeling, public ISkillWithAXY, public Deals<Damage::Magic> {
public:
    explicit ElegyBuff(Warrior* owner) : Channeling(owner, 2) {}

    bool Tsunami = false;
    bool SirensVoice = false;

    void OnChannelingEnd() override {
        if (Owner->IsDead()) return;
        // The team is listed before the attack, so a unit that joins during it gets no heal. One
        // that dies during it is still listed, hence the check for the dead in the loop below.
        const Warriors team = Map().GetAllWarriorsOfTeam(Owner->Team);
        Battle().AttackAll(Owner, Owner->GetAllEnemyTargets(IsAlive), this);

        if (Tsunami) {
            int& songs = dynamic_cast<ISkillWithCountNum&>(*RelyOn).CountNum;
            // The count stops at `MaxSongs`: 9 becomes 10, and 10 stays 10.
            songs = std::clamp(songs + 1, 0, MaxSongs);
        }
        // With this switch the song gives up its heal; in return `Elegy` adds 100 to its attack in
        // `BeforeAttack`.
        if (SirensVoice) return;
        for (Warrior* mate : team) {
            if (!mate->IsDead()) Battle().AddHP(mate, Calculation::CalcBasicAttackByAXY(Owner, this), Owner);
        }
    }

private:
    static constexpr int MaxSongs = 10;
};

/// Starts the channel `ElegyBuff`. `CountNum` is the songs that still echo; its other numbers are only for its
/// description.
class Elegy final : public FixedPatternSkill,
                    public ISkillWithAXY,
                    public ISkillWithoutAttack,
                    public ISkillWithCountNum {
public:
    explicit Elegy(Warrior* owner) : FixedPatternSkill(owner, {"EN", "PT", "EN", "ES"}) {}

    bool Tsunami = false;
    bool Vortex = false;
    bool SirensVoice = false;

    void OnAttached() override {
        ListenOnOwnTurn(Battle().AfterActionDone, &Elegy::OnActionDone);
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap*, TargetSpan, Skill* skill) {
            if (SirensVoice && IsSong(atker, skill)) atker.AddMultis.push_back(100);
        });
        Listen(Battle().AttackEffectAddBuff, &Elegy::OnAttackEffectAddBuff);
        FixedPatternSkill::OnAttached();
    }

    void WhenPatternMatched() override {
        // The runes set the switches on `Elegy` alone, so they are copied before the channel is
        // added. A rune changed later does not reach a song that has already begun.
        auto& song = dynamic_cast<ElegyBuff&>(*Battle().CreatChannelingSkill("ElegyBuff", Owner, this));
        song.SirensVoice = SirensVoice;
        song.Tsunami = Tsunami;
        Battle().AddChannelingSkill(&song);
    }

private:
    bool IsSong(const AttackerWrap& atker, const Skill* skill) const {
        return atker.Attacker == Owner && Is<ElegyBuff>(skill);
    }

    void OnActionDone() {
        if (CountNum <= 0) return;
        // Three songs and a `POW` of 40 deal 120 to each enemy. The count is not used up by this.
        Battle().DirectDamage(Owner, nullptr, Owner->GetAllEnemies(), Damage::Magic, CountNum * Owner->POW);
    }

    void OnAttackEffectAddBuff(AttackerWrap& atker, TargetWrap* main, TargetSpan additional, Skill* skill) {
        if (!Vortex || !IsSong(atker, skill)) return;
        const auto root = [this](Warrior* unit) {
            if (IsAlive(unit)) Battle().GiveBuff("Root", unit, Owner);
        };
        // The main target may be null and any target may have died of the song; `IsAlive` turns
        // both away.
        root(UnitOf(main));
        for (const TargetWrap& hit : additional) root(hit.Target);
    }
};

} // namespace

void RegisterLorelei(EffectRegistry& registry) {
    registry.Skills.Add<Spellbind>("Spellbind");
    registry.Skills.Add<Elegy>("Elegy");
    registry.Skills.Add<ElegyBuff>("ElegyBuff");

    registry.Runes.Switch("SirensVoice", 0, &Elegy::SirensVoice);
    registry.Runes.Switch("SpreadCurse", 1, &Spellbind::SpreadCurse);
    registry.Runes.Switch("Vortex", 2, &Elegy::Vortex);
    registry.Runes.Switch("Tsunami", 3, &Elegy::Tsunami);
}

} // namespace Quorin
