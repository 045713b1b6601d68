/*
 * Gives a hero a bolt that weakens its target, and a passive that draws cards for attacks on
 * weakened targets. The bolt's debuffs come from a companion buff that listens for the bolt's own
 * blows. They feed the passive, which looks for debuffs before an attack and, with a rune, for a
 * kill by the bolt after it.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// A bolt that leaves its target open to the whole team.
class Track final : public AimedStrike, public ISkillWithAXY, public Deals<Damage::Magic> {
public:
    using AimedStrike::AimedStrike;

    bool AdventureSpirit = false;

    std::string_view WithBuffType() const override { return "TrackWithBuff"; }
};

class TrackWithBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override { Listen(Battle().AttackEffectAddBuff, &TrackWithBuff::OnAddBuffByAttack); }

private:
    void OnAddBuffByAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
        if (!IsBlowOf(RelyOn, atker, skill) || !IsAlive(UnitOf(main))) return;
        // The rune is read at each blow, so switching it takes effect without attaching the buff
        // again.
        if (As<Track>(RelyOn)->AdventureSpirit) {
            Kit::GiveBuffs({"RESDec", "ARMDec"}, main->Target, Owner);
        } else {
            Battle().GiveBuff("Exhaust", main->Target, Owner);
        }
    }
};

/// Draws a card for each attack, in the team's own turn, on a target with a debuff.
class EndlessPursuit final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool SafetyFirst = false;
    /// A kill by `Track` fills the hand.
    bool lucyBoy = false;
    /// The attacks of every hero count.
    bool converge = false;

    void OnAttached() override {
        Listen(Battle().BeforeAttack, &EndlessPursuit::OnBeforeAttack);
        Listen(Battle().AfterAfterAttack, &EndlessPursuit::OnAfterAfterAttack);
    }

private:
    void OnBeforeAttack(AttackerWrap& atker, TargetWrap* main) {
        const Warrior* attacker = atker.Attacker;
        // Attacks made during the other team's turn, such as counterattacks, draw nothing. `main`
        // is tested here because the debuff check below reads its target.
        if (!main || Battle().ActionTeam != Owner->Team || !Is<Hero>(attacker)) return;
        if (converge ? attacker->Team != Owner->Team : attacker != Owner) return;
        // Asked before the attack, so a debuff that this same attack applies counts only from the
        // next one.
        if (Kit::Debuffs(main->Target).empty()) return;
        BT().AddBattleCard(SafetyFirst ? Battle().BCF->Create("ES") : Battle().GenRandomCards(1).front());
    }

    void OnAfterAfterAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
        // Only the death of the main target counts. The draw is as large as the free room in the
        // hand, so a full hand gets nothing.
        if (lucyBoy && atker.Attacker == Owner && main && main->Target->IsDead() && Is<Track>(skill)) {
            Kit::DrawCards(BT(), Kit::RoomInHand(BT()));
        }
    }
};

} // namespace

void RegisterCorvin(EffectRegistry& registry) {
    registry.Skills.Add<EndlessPursuit>("EndlessPursuit");
    registry.Skills.Add<Track>("Track");
    registry.Skills.Add<TrackWithBuff>("TrackWithBuff");

    registry.Runes.Switch("AdventureSpirit", 0, &Track::AdventureSpirit);
    registry.Runes.Switch("SafetyFirst", 1, &EndlessPursuit::SafetyFirst);
    // The IDs of this rune and the next differ from their fields: `Trickster` sets `lucyBoy`, and
    // `FarSight` sets `converge`.
    registry.Runes.Switch("Trickster", 2, &EndlessPursuit::lucyBoy);
    registry.Runes.Switch("FarSight", 3, &EndlessPursuit::converge);
}

} // namespace Quorin
