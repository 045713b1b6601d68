#include "skills/statuses/StatusTest.h"

namespace Quorin {
namespace {

class AttributeStatuses : public StatusTest {
protected:
    void Stack(Unit unit, const std::string& id, int layers, int rounds = 2) {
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
        Stack(hero, name + "Inc", 3);
        EXPECT_EQ((hero->*total)(), 175);

        Stack(hero, name + "Dec", 1);
        EXPECT_FALSE(Has(hero, name + "Inc"));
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
    EXPECT_EQ(hero->TotalARM(), 22);

    Arrange([&] { Battle().AddARM(hero, 50, 0); });
    EndTurn();
    EXPECT_EQ(hero->TotalARM(), 60);
}

} // namespace
} // namespace Quorin
