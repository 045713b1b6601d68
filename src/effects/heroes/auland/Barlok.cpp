/*
 * Helps the team as its turn starts and lets the hero switch between two states. Tactician owns a
 * replaceable ITacticianImpl, picked by the ImplType parameter or by a rune, and calls it from a
 * turn listener. CommandersWill changes Owner->State, which the dealer made by SetImplType reads
 * when it deals, so the state at the turn start decides the card. The runes either swap the
 * implementation, change the dealer's list or set flags that the listeners check.
 */
#include "effects/heroes/Kit.h"
#include "framework/Assert.h"

namespace Quorin {
namespace {

const std::string Spearman = "BarlokSpearmen";
const std::string Archer = "BarlokArcher";

using CardTypes = std::vector<std::string>;

/// What a tactician does as its team's turn starts.
class ITacticianImpl {
public:
    // Tactician deletes implementations through a pointer to this base, which needs a virtual
    // destructor.
    virtual ~ITacticianImpl() = default;
    virtual void OnBeforeStartNextRound(Warrior* owner) const = 0;
};

/// Deals free cards.
class TacticianImpl1 final : public ITacticianImpl {
public:
    explicit TacticianImpl1(std::function<CardTypes()> getCardTypes) : GetCardTypes(std::move(getCardTypes)) {}

    // Called again at each turn start, so the answer may change during the battle. It is public so
    // that Tactician can replace the list without replacing the dealer.
    std::function<CardTypes()> GetCardTypes;

    void OnBeforeStartNextRound(Warrior* owner) const override {
        BattlePVE& battle = owner->Battle().PVE();
        BattleCards cards;
        for (const std::string& type : GetCardTypes()) cards.push_back(battle.BCF->Create(type));
        battle.AddBattleCards(std::move(cards));
    }
};

/// Strengthens the whole team.
class TacticianImpl2 final : public ITacticianImpl {
public:
    void OnBeforeStartNextRound(Warrior* owner) const override {
        Kit::GiveBuffs({"POWInc", "ATKInc"}, Kit::WholeTeam(owner), owner);
    }
};

class Tactician final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    /// May be null, and then turns start like any other.
    std::unique_ptr<ITacticianImpl> Impl;
    bool Invasion = false;

    void SetImplType(int type) {
        if (type == 0) Impl.reset();
        // An existing dealer is kept, so asking for type 1 again does not overwrite a list that a
        // rune has put in. The lambda looks at the state when cards are dealt, not when it is
        // made: EN for the archer, ATK for any other state.
        if (type == 1 && !CardDealer()) DealCards([this] { return CardTypes{Owner->State == Archer ? "EN" : "ATK"}; });
        if (type == 2) Impl = std::make_unique<TacticianImpl2>();
    }

    void InspirationalSpeech(bool on) {
        // Besides choosing the implementation, this flag makes the listener in OnAttached hold
        // back the owner's own card for the round.
        inspirationalSpeech = on;
        if (on) {
            SetImplType(2);
        } else {
            DealCards([this] { return CardTypes{As<Hero>(Owner)->CardType()}; });
        }
    }

    /// Does nothing for a tactician who deals no cards.
    void VersatileCommander(bool on) {
        TacticianImpl1* dealer = CardDealer();
        if (!dealer) return;
        if (on) cardTypesBefore = dealer->GetCardTypes();
        // The list is chosen now and captured by value, so the dealer owns its copy and does not
        // look at cardTypesBefore later.
        dealer->GetCardTypes = [types = on ? CardTypes{"EN", "ATK"} : cardTypesBefore] { return types; };
    }

    void OnAttached() override {
        Listen(BT().BefoeGenCardPerRoundByHero, [this](Hero* hero, bool& gen) {
            if (inspirationalSpeech && hero == Owner) gen = false;
        });
        ListenOnOwnTurn(Battle().BeforeStartNextRound2, [this] {
            if (Impl) Impl->OnBeforeStartNextRound(Owner);
        });
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker) {
            // The statuses are counted on the tactician, not on the attacker. With two of them
            // nothing happens; with three, an attack by anyone on the team, the owner included,
            // gets the flag.
            if (!Invasion || atker.Attacker->Team != Owner->Team || Kit::HelpfulStatuses(Owner).size() < 3) return;
            Battle().FlagAttacker(atker, Flag::SuppressCounterAttack);
        });
    }

private:
    TacticianImpl1* CardDealer() const { return dynamic_cast<TacticianImpl1*>(Impl.get()); }
    void DealCards(std::function<CardTypes()> types) { Impl = std::make_unique<TacticianImpl1>(std::move(types)); }

    bool inspirationalSpeech = false;
    CardTypes cardTypesBefore;
};

/// Changes between pike and bow or, with its rune, keeps the pike and fills the shield.
class CommandersWill final : public ActiveSkill, public ISkillWithoutAttack {
public:
    using ActiveSkill::ActiveSkill;

    bool Adamant = false;

    std::string_view WithBuffType() const override { return "CommandersWillBuff"; }

    void Fire() override {
        if (Adamant) {
            // The rune keeps the hero in the pike state, so any other state here means that the
            // set-up is broken.
            FC::Assert(Owner->State == Spearman, "Barlock should be in BarlokSpearmen state");
            Battle().AddES(Owner, Owner->MaxES);
        } else {
            // Any state other than Spearman leads to Spearman, so repeated casts alternate between
            // the two.
            Battle().Transform(Owner, Owner->State == Spearman ? Archer : Spearman);
        }
        Battle().GiveBuff("POWInc", Owner, Owner);
    }
};

} // namespace

void RegisterBarlok(EffectRegistry& registry) {
    registry.Skills.Add<Tactician>("Tactician").Param("ImplType", &Tactician::SetImplType);
    registry.Skills.Add<CommandersWill>("CommandersWill");
    registry.Skills.Add<KeepsAction>("CommandersWillBuff");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("InspirationalSpeech", 0, &Tactician::InspirationalSpeech);
    runes.Switch("Adamant", 1, &CommandersWill::Adamant);
    runes.Switch("Invasion", 2, &Tactician::Invasion);
    runes.Switch("VersatileCommander", 3, &Tactician::VersatileCommander);
}

} // namespace Quorin
