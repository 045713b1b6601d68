/*
 * Puts a hero's stashed cards to use and gives it a shot along a line. Reservation looks at the
 * stash at two moments: when the owner's turn starts, to deal cards of the same names, and when
 * the owner makes a plain attack, to burn them as splash damage. PiercingShot::Fire lists the
 * units from the nearest outwards and attacks them in one go. PiercingShotBuff then adjusts that
 * attack, reading the skill's flags through RelyOn; its weakening goes by place in the list, so
 * the order must be kept.
 */
#include "effects/heroes/Kit.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

/// Puts the stash to use, through its runes alone. The second slot is a rule of the battle (`StashedCardsNum`).
class Reservation final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool Bazooka = false;
    bool Forgery = false;

    void OnAttached() override {
        Listen(Battle().BeforeAttack, &Reservation::OnBeforeAttack);
        // The stash is only read, so the same cards can be copied again next turn.
        ListenOnOwnTurn(Battle().BeforeStartNextRound2, [this] {
            if (!Forgery) return;
            for (const BattleCard* card : Stashed()) Kit::DealCard(BT(), card->Name);
        });
    }

private:
    // Empty slots are null and are dropped. Callers get a copy, so they can loop over it while the
    // stash itself changes.
    BattleCards Stashed() const {
        BattleCards cards = BT().StashedCards;
        std::erase(cards, nullptr);
        return cards;
    }

    void OnBeforeAttack(AttackerWrap& atker, TargetWrap* main, TargetList& additional, Skill* skill) {
        // No skill means a plain attack; the owner's skills never burn the stash.
        if (!Bazooka || atker.Attacker != Owner || skill || !main) return;
        const BattleCards shells = Stashed();
        // Both tests come before any card is removed, so an attack without a cell costs nothing.
        if (shells.empty() || atker.AttackX == NoCell.X || atker.AttackY == NoCell.Y) return;
        for (BattleCard* card : shells) BT().RemoveStashedCard(card);
        // All cards go at once, and the count comes from the copy, as the stash has just been
        // emptied: two cards give 2 * 50 = 100.
        Tactics::SplashAround(Owner, {atker.AttackX, atker.AttackY}, additional, static_cast<int>(shells.size()) * 50);
    }
};

/// Shoots through everyone on a line, to the edge of the map.
class PiercingShot final : public ActiveSkill,
                           public ISkillWithAXY,
                           public Deals<Damage::Physic>,
                           public ISkillWithPosSel,
                           public ISkillWithRange,
                           public ISkillWithSelDirect,
                           public ISkillWithTargetFilter {
public:
    using ActiveSkill::ActiveSkill;

    bool Shotgun = false;
    bool Deadeye = false;

    std::string_view WithBuffType() const override { return "PiercingShotBuff"; }
    bool TargetFilter(BattleMapObj*) const override { return true; }

    void Fire() override {
        Targets targets;
        // Empty cells do not stop the shot. Team-mates are skipped before the Shotgun break, so
        // with both flags on it passes an ally and hits the first enemy behind.
        for (const auto [x, y] : Kit::LineFrom(Owner, {TX, TY})) {
            Warrior* unit = Map().GetAt(x, y);
            if (!unit || (Deadeye && unit->Team == Owner->Team)) continue;
            targets.push_back({unit, x, y});
            if (Shotgun) break;
        }
        Battle().AttackAll(Owner, targets, this);
    }
};

/// Weakens the shot with each unit it has passed, and lets buckshot ignore armour.
class PiercingShotBuff final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        Listen(Battle().BeforeAttackTargetEnsure, &PiercingShotBuff::OnBeforeAttackTargetEnsure);
        Listen(Battle().BeforeCalculateDamageFinal, &PiercingShotBuff::OnBeforeCalculateDamageFinal);
    }

private:
    const PiercingShot& Shot() const { return *As<PiercingShot>(RelyOn); }

    void OnBeforeAttackTargetEnsure(AttackerWrap& atker, TargetWrap*, TargetSpan additional, Skill* skill) {
        if (!IsBlowOf(RelyOn, atker, skill) || Shot().Deadeye) return;
        // The share left is kept / whole: 100 / 1, then 8500 / 100 = 85, then 722500 / 10000 =
        // 72.25, cut to 72. The targets thus get 0, -15 and -28. Multiplying whole numbers and
        // dividing once avoids the error of repeated 0.85, which could turn an exact 85 into 84
        // when cut.
        double kept = 100;
        double whole = 1;
        for (TargetWrap& hit : additional) {
            hit.Multis.push_back(static_cast<int>(kept / whole) - 100);
            kept *= 85;
            whole *= 100;
        }
    }

    // Clears only the physical entry, the one that this physical shot meets. Plain attacks carry
    // no skill and still face armour.
    void OnBeforeCalculateDamageFinal(Warrior* attacker, Warrior*, DamageMap&, DamageMap& armAndRes, Skill* skill) {
        if (attacker == Owner && skill && skill == RelyOn && Shot().Shotgun) armAndRes.Physic = 0;
    }
};

} // namespace

void RegisterWard(EffectRegistry& registry) {
    registry.Skills.Add<Reservation>("Reservation");
    registry.Skills.Add<PiercingShot>("PiercingShot");
    registry.Skills.Add<PiercingShotBuff>("PiercingShotBuff");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("Bazooka", 0, &Reservation::Bazooka);
    runes.Switch("Shotgun", 1, &PiercingShot::Shotgun);
    runes.Switch("Deadeye", 2, &PiercingShot::Deadeye);
    runes.Switch("Forgery", 3, &Reservation::Forgery);
}

} // namespace Quorin
