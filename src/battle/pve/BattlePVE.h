#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/pve/BattleCardFactory.h"
#include "battle/pve/BattlePVEHooks.h"
#include "battle/rules/Battle.h"

namespace Quorin {

class IBattleRun;
class PatternSkillWithAttackTarget;
class RobotPlayer;
class RobotPlayer0;

/// The battle as the player fights it: a hand of cards that is dealt each turn and spent by walking, a stash, energy
/// for skills, and card usage, which unspent cards fill and map items cost. Subclasses say when it ends.
class BattlePVE : public Battle, public BattlePVEHooks {
public:
    static constexpr int PlayerIndex = 1;
    static constexpr int PlayerMaxCardNum = 8;
    static constexpr int CardUsagePerCard = 25;
    /// The groups of `ExchangeBattleCards`.
    static constexpr int HandGroup = 0;
    static constexpr int StashGroup = 1;

    struct CostAndCostAct {
        /// "EN" or "HP", and the energy or the percentage of health.
        struct {
            std::string Type;
            int Amount = 0;
        } Cost;
        Actions ActAfterCost;
    };

    /// What a preview expects the energy and the caster's health to be after a planned walk.
    struct Estimate {
        int EN = 0;
        int HP = 0;
    };

    BattlePVE(std::unique_ptr<BattleMap> map, int randomSeed);

    /// A battle that is never played, on which screens make units and skills to show them; and its empty run.
    static BattlePVE& FakeBattle();
    static IBattleRun& FakePlayerInfo();

    /// The run that the battle belongs to; never null.
    std::shared_ptr<IBattleRun> Run;
    RobotPlayer0* Robot0 = nullptr;
    RobotPlayer* Robot = nullptr;

    /// Always two slots, each a card or null, of which the first `StashedNum` may be used.
    BattleCards StashedCards{nullptr, nullptr};
    int StashedNum = 1;
    int MaxEnergy = 100;
    int Energy = 0;
    int MaxCardUsage = 100;
    int CardUsage = 0;

    BattlePVE& PVE() final { return *this; }
    bool AllPrepared() const override { return playerPrepared; }

    // Hand and stash. All but the `Single` forms end with `ResetMoveRange`.

    void AddBattleCard(BattleCard* card);
    void AddBattleCards(const BattleCards& cards);
    /// A full hand drops the new card.
    void AddSingleBattleCard(BattleCard* card);
    void RemoveBattleCard(BattleCard* card);
    void RemoveBattleCards(const BattleCards& cards);
    void RemoveSingleBattleCard(BattleCard* card);
    /// The player's heroes can walk one cell for each card in hand.
    void ResetMoveRange();
    /// Appends the card that the hero brings this turn.
    void GenCardPerRoundByHero(BattleCards& cards, Hero* hero);

    void SortBattleCard(Warrior* warrior);
    /// Brings as many whole copies of the unit's pattern to the front as the hand holds.
    void AutoSortCards(Warrior* warrior);
    /// Swaps two places, each a group and an index. An index past the hand's end appends, whatever the hand's limit.
    void ExchangeBattleCards(int g1, int n1, int g2, int n2);
    void ChangeStashedNum(int num);
    void RemoveStashedCard(BattleCard* card);

    // Energy and card usage. No effect can alter or refuse the `Force` forms.

    void AddEN(int den, Skill* costBySkill = nullptr);
    void ForceAddEN(int den);
    /// Given the walker, a rule that acts only for some walkers counts only when it would act for this one.
    int EstimatedAddENOnCardConsume(BattleCard* card, Warrior* walker = nullptr);
    /// The energy and the walker's shield once the cards of that walk (cells, without the start) and the rules that
    /// count them have acted, as far as no draw decides them, with what rules make of the heals, statuses and blows
    /// that they give, on the walker and on every unit that they reach. A status that a step would put on answers the
    /// later steps as it will once it has landed, and the layers that a step spends are gone for the later ones; the
    /// status of the map item that the walk ends on comes last. Pattern skills that the walk completes are not
    /// counted. Changes nothing.
    WalkEstimate EstimateWalk(Warrior* walker, const Path& walk);
    /// The energy and the unit's shield once it has picked up the map item on the cell, as the battle stands now: what
    /// the item alone does, also after a pattern skill that acted between the walk and the item. Changes nothing.
    WalkEstimate EstimatePickUp(Warrior* unit, const ItemOnMap& item, Cell cell);

    void AddCardUsage(int dv);
    void ForceAddCardUsage(int dv);
    /// Turns the whole hand into card usage.
    void DisassembleCards(int team);
    /// The price of using a map item.
    int CalculateCardUsage();
    bool EnoughCardUsage() { return CardUsage >= CalculateCardUsage(); }

    // Skills. `moved`: the unit walked in the same operation, so even a refused cast ends its action.

    /// Only heroes pay.
    virtual void FireSkill(Warrior* warrior, ActiveSkill* skill, bool moved = false);
    /// Every unit pays.
    virtual void FireSkillAt(Warrior* warrior, ActiveSkill* skill, int x, int y, bool moved = false);
    bool IfSkillCanFire(Warrior* warrior, ActiveSkill* skill, std::optional<Estimate> estimate = std::nullopt);
    /// Whether the walker will be able to pay for the skill once it has made that walk, as the path screen foresees it
    /// (`InBattleOps::CheckActiveSkill`): with the walk's estimated energy and the walker's health as it is.
    bool CanPayAfterWalk(Warrior* walker, ActiveSkill* skill, const Path& walk);
    CostAndCostAct GetSkillCost(Warrior* warrior, ActiveSkill* skill);
    void CostResOnFireSkill(Warrior* warrior, ActiveSkill* skill);

    void WhenPatternMatched(PatternSkill* skill);
    void FirePatternSkillWithAttackTarget(PatternSkillWithAttackTarget* skill, Warrior* target, int attackX,
                                          int attackY);

    // Items and potions

    /// Throws the item at a unit or, without one, moves it to the cell.
    virtual void UseItem2(ItemOnMap* item, Warrior* target, int x, int y, bool doNotConsumeCardUsage = false);
    /// The percentage that potions heal with; never negative.
    int PrepareDrugScaleHP();

    // Notices for the stage

    void PassiveSkillEffect(BuffWithOwner* passive) { OnPassiveSkillEffect(passive); }
    void BossGetAngerAni(BossNpc* boss) { OnBossGetAngerAni(boss); }

protected:
    void PlayerPreparedImpl(int team) override;

private:
    using Battle::Build;
    void Build();
    void ConsumeCardsOnMoving();
    void OnAfterMoveOnPath(Warrior* warrior, int fromX, int fromY, const Path& path, bool forced);
    /// The drug, poison and catalyzer rounds; a forecast raises the Sim twins of the hooks that collect the effects.
    void ApplyPotions(Warrior* warrior, const BattleCards& consumed, WalkGauges& gauges, bool forecast);
    bool MayCast(Warrior* warrior, ActiveSkill* skill, bool moved);

    bool playerPrepared = false;
};

} // namespace Quorin
