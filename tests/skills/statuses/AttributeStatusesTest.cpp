/*
 * Exercises the layered statuses that raise or lower ATK, POW, ARM and RES by 15 percent of the
 * base value per layer, up to five layers. Stack adds a status with a chosen number of layers, and
 * the tests read the warrior's totals afterwards. Adding an Inc or a Dec drives off its opposite
 * and undoes what that had changed.
 */
#include "skills/statuses/StatusTest.h"

namespace Quorin {
namespace {

class AttributeStatuses : public StatusTest {
protected:
    void Stack(Unit unit, const std::string& id, int layers, int rounds = 2) {
        // Put runs this before AddBuff, so the layers are already set when the status meets one of
        // the same ID.
        Put<MultiLayerAttrBuff>(unit, id, rounds, [=](MultiLayerAttrBuff& status) { status.SetLayers(layers); });
    }
};

TEST_F(AttributeStatuses, StackToFiveDriveOffTheirOppositeAndTakeBackWhatTheyGave) {
    const std::pair<std::string, int (Warrior::*)() const> attributes[] = {{"ATK", &Warrior::TotalATK},
                                                                           {"POW", &Warrior::TotalPOW},
                                                                           {"ARM", &Warrior::TotalARM},
                                                                           {"RES", &Warrior::TotalRES}};
    for (const auto& [name, total] : attributes) {
        SCOPED_TRACE(name);
        Reset();
        const Unit hero = AddHero({.ATK = 100, .POW = 100, .ARM = 100, .RES = 100});

        Stack(hero, name + "Inc", 2);
        EXPECT_EQ((hero->*total)(), 130);
        Stack(hero, name + "Inc", 2);
        EXPECT_EQ((hero->*total)(), 160);
        // Four layers and three more are held at five: 100 + 5 * 15 = 175.
        Stack(hero, name + "Inc", 3);
        EXPECT_EQ((hero->*total)(), 175);

        Stack(hero, name + "Dec", 1);
        EXPECT_FALSE(Has(hero, name + "Inc"));
        // The Inc's 75 is taken back before the single Dec layer counts, so 100 - 15 is left.
        EXPECT_EQ((hero->*total)(), 85);

        Stack(hero, name + "Inc", 9, 1);
        EXPECT_EQ((hero->*total)(), 175);
        EndTurn();
        EXPECT_EQ(hero->TotalATK() + hero->TotalPOW() + hero->TotalARM() + hero->TotalRES(), 400);
    }
}

TEST_F(AttributeStatuses, LeaveOtherBonusesAlone) {
    const Unit hero = AddHero({.ARM = 40});
    Stack(hero, "ARMDec", 3, 1);
    // Three layers take 45 percent of 40, which is 18.
    EXPECT_EQ(hero->TotalARM(), 22);

    Arrange([&] { Battle().AddARM(hero, 50, 0); });
    EndTurn();
    // The 50 percent is reckoned from the base, so with the 18 given back the total is 40 + 20.
    EXPECT_EQ(hero->TotalARM(), 60);
}

TEST_F(AttributeStatuses, KeepTheLongerRoundsAndDriveOffTheirOppositeEvenWithoutLayers) {
    const Unit hero = AddHero({.ATK = 100});
    Stack(hero, "ATKInc", 2, 3);
    Stack(hero, "ATKInc", 1, 1);
    EXPECT_EQ(Rounds(hero, "ATKInc"), 3);
    EXPECT_EQ(hero->TotalATK(), 145);

    Stack(hero, "ATKDec", 0, 1);
    EXPECT_FALSE(Has(hero, "ATKInc"));
    EXPECT_EQ(Layers(hero, "ATKDec"), 0);
    EXPECT_EQ(hero->TotalATK(), 100);
    EndTurn();
    EXPECT_FALSE(Has(hero, "ATKDec"));
    EXPECT_EQ(hero->TotalATK(), 100);
}

TEST_F(AttributeStatuses, NeverMakeUpAnArmourChangeThatWasRefused) {
    const Unit hero = AddHero({.ARM = 100});
    Rig(&BattlePVE::BeforeAddARM, [](Warrior* unit, bool& allowed) {
        if (unit->GetBuffByID("Exhaust")) allowed = false;
    });
    Put(hero, "Exhaust", 5);
    Stack(hero, "ARMInc", 2, 5);
    EXPECT_EQ(hero->TotalARM(), 100);

    Arrange([&] { Battle().RemoveBuffByID(hero, "Exhaust"); });
    Stack(hero, "ARMInc", 1, 5);
    EXPECT_EQ(Layers(hero, "ARMInc"), 3);
    // All three layers are counted, but only the last one's change was allowed: 100 + 15, not 145.
    EXPECT_EQ(hero->TotalARM(), 115);

    Put(hero, "Exhaust", 5);
    Arrange([&] { Battle().RemoveBuffByID(hero, "ARMInc"); });
    EXPECT_EQ(hero->TotalARM(), 115) << "the take-back is refused too";
}

} // namespace
} // namespace Quorin
