/*
 * Plays a short battle for every piece of equipment, worn together with a randomly drawn second
 * piece, enchantments and run effects. Nothing is asserted about damage: a test passes if the
 * reactions come to an end and the replay agrees. BringWithCompany has to run before Begin, and
 * then Fight gives each hero at most one attack a turn.
 */
#include "battle/records/Equip.h"
#include "battle/records/EquipFactory.h"
#include "data/GameData.h"
#include "framework/random/Picks.h"
#include "support/battle/Skirmish.h"

namespace Quorin {
namespace {

/// The pieces as the tables have them, in drawn company. Reactions that set each other off must come to an end, and
/// the fixture replays each step.
class ArmouryBattle : public BattleTest {
protected:
    void BringWithCompany(const std::string& pieceID, SRandom& random) {
        for (const std::string& id : {pieceID, FC::GetRandomOne(Data().Equips.Keys(), random)}) {
            const EquipPtr piece = Wear(id);
            for (const std::string& enchantment : FC::GetRandom(Data().EnchantAttrs.Keys(), 4, random)) {
                piece->SetEnchantAttr(EquipFactory::Instance().CreateEnchantAttr(enchantment, true));
            }
        }
        for (const std::string& id : FC::GetRandom(Data().BattleEffects.Keys(), 6, random)) AddRunEffect(id, 6);
    }

    void Fight(Actor<Hero> hero) {
        // An earlier hero's attack may have ended the battle or killed this one, so this is asked
        // anew for each hero.
        if (Battle().Finished || hero->IsDead() || !hero->CanAttack()) return;
        // Without a free cell beside it the hero attacks from where it stands, with an empty route
        // and no cards spent.
        const bool walks = hero->CanMove() && !hero->GetAroundVacancy(1).empty();
        for (const auto [enemy, x, y] : hero->GetAllEnemyTargets()) {
            if (!hero->InAttackRange(x, y)) continue;
            return Attack(hero, UnitAt({x, y}), walks ? Spending(hero, "PT PT PT PT ATK ES EN") : Route());
        }
    }
};

TEST_F(ArmouryBattle, EveryPieceFightsAmongEnchantmentsAndTrialEffects) {
    // One generator serves all the pieces, so the company of a piece depends on those drawn before
    // it.
    SRandom random(1);
    for (int round = 0; const std::string& id : Data().Equips.Keys()) {
        SCOPED_TRACE(id);
        const bool boss = round++ % 2;
        Reset({.Type = boss ? "Boss" : "Normal"});
        const std::array party{AddHero({.ID = "Delroy"}), AddHero({.ID = "Melissa"})};
        if (boss) AddBoss({.ID = "Tylan", .At = Cell{3, 2}});
        for (int y = 1; const char* monster : {"RockGolem", "GreyWolf", "Scarecrow"}) {
            AddEnemy({.ID = monster, .At = Cell{boss ? 6 : 3, y++}});
        }
        BringWithCompany(id, random);

        Begin();
        for (int turn = 0; turn < 4 && !Battle().Finished; ++turn) {
            for (const auto& hero : party) Fight(hero);
            if (!Battle().Finished) EndTurn();
        }
        EXPECT_TRUE(IsReplayed());
    }
}

} // namespace
} // namespace Quorin
