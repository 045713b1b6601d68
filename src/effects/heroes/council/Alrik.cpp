/*
 * Pays extra energy for spent energy cards, and blasts the surroundings or the whole map.
 * MagicKnowledge uses one handler for real and simulated card use and adds the same amount to the
 * estimate, so the forecast matches the payment. Oblivion gathers its targets, attacks, clears the
 * items and only then raises its count. OblivionDamagInc, handed out in that last step, turns the
 * count into a bonus for later blasts.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Every energy card that the team spends is worth more.
class MagicKnowledge final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    /// Trades the bonus for an energy card each turn.
    bool Conversion = false;

    void OnAttached() override {
        // The handler writes only to the gauges it is passed, which is what lets a simulated walk
        // share it.
        ListenWithSim(BT().AfterCardsConsumed, BT().SimAfterCardsConsumed, &MagicKnowledge::OnAfterCardsConsumed);
        ListenOnOwnTurn(Battle().BeforeStartNextRound2, [this] {
            if (Conversion) Kit::DealCard(BT(), "EN");
        });
        // Uses the same constant as the payment, so changing the bonus keeps both in step.
        Listen(BT().EstimatedAddEN, [this](BattleCard* card, int& energy) {
            if (!Conversion && card->Name == "EN") energy += BonusPerCard;
        });
    }

private:
    static constexpr int BonusPerCard = 5;

    void OnAfterCardsConsumed(Warrior* walker, const Path&, const BattleCards& consumed, WalkGauges& gauges) {
        // Any team-mate's walk earns the bonus, not only the owner's.
        if (Conversion || walker->Team != Owner->Team) return;
        // Three energy cards make three additions of 5, rather than a single one of 15.
        for (int left = CountCards(consumed, "EN"); left > 0; --left) gauges.AddEN(BonusPerCard);
    }
};

/// Blasts everything on the eight cells around the owner: enemies, allies and map items.
class Oblivion final : public ActiveSkill,
                       public ISkillWithAXY,
                       public Deals<Damage::Chaos>,
                       public ISkillWithCountNum {
public:
    using ActiveSkill::ActiveSkill;

    bool Doom = false;
    /// Covers the whole map, and spares allies.
    bool Earthquake = false;

    std::string_view WithBuffType() const override { return "OblivionDamagInc"; }

    void Fire() override {
        // Both lists are made before the attack, since the blast can kill units and change what
        // stands on the map.
        const Targets targets = Earthquake ? ExposedEnemyCells() : Owner->GetAreaTargets();
        const auto items = Earthquake ? AllItems() : Owner->GetAreaObjs<ItemOnMap>();

        Battle().AttackAll(Owner, targets, this);
        // An item may have gone since the list was made, so it is checked again before removal.
        for (ItemOnMap* item : items) {
            if (item->IsOnMap()) Battle().RemoveMapItem(item);
        }

        // The owner may not survive its own attack, and the dead get no status.
        if (!Doom || Owner->IsDead()) return;
        // Raised after the attack, so a blast does not profit from itself: the first gets nothing,
        // the second 50, the third 100, and from the fourth on 150, as long as the status lasts.
        CountNum = std::min(CountNum + 1, MaxDoom);
        Battle().GiveBuff(WithBuffType(), Owner, Owner);
    }

private:
    static constexpr int MaxDoom = 3;

    /// A boss is hit on each cell of its body that no part covers.
    Targets ExposedEnemyCells() const {
        Targets targets;
        Map().ForeachObjs<Warrior>([&](int x, int y, Warrior* unit) {
            if (unit->Team != Owner->Team && Map().GetAt(x, y) == unit) targets.push_back({unit, x, y});
        });
        return targets;
    }

    std::vector<ItemOnMap*> AllItems() const {
        std::vector<ItemOnMap*> items;
        Map().ForeachObjs<ItemOnMap>([&](int, int, ItemOnMap* item) { items.push_back(item); });
        return items;
    }
};

// Keeps no number of its own but reads the skill's count at each blow, so removing the status is
// enough to end the bonus.
class OblivionDamagInc final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override {
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap*, TargetSpan, Skill* skill) {
            if (IsBlowOf(RelyOn, atker, skill)) atker.AddMultis.push_back(As<Oblivion>(RelyOn)->CountNum * 50);
        });
    }
};

} // namespace

void RegisterAlrik(EffectRegistry& registry) {
    registry.Skills.Add<MagicKnowledge>("MagicKnowledge");
    registry.Skills.Add<Oblivion>("Oblivion");
    registry.Skills.Add<OblivionDamagInc>("OblivionDamagInc");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("Conversion", 0, &MagicKnowledge::Conversion);
    runes.Reprice<Oblivion>("Earthquake", 1, 100, &Oblivion::Earthquake);
    // A plain switch would not do: turning the rune off must also take away a status already
    // given, or the blasts would keep their bonus.
    runes.Edit<Oblivion>("Doom", 2, [](Oblivion& skill, bool on) {
        skill.Doom = on;
        if (!on) skill.Battle().RemoveBuffByID(skill.Owner, skill.WithBuffType());
    });
}

} // namespace Quorin
