/*
 * Adds a hero's shield to its magic damage, puts a freshly built pilot on the map when the hero
 * dies, and lets it summon a robot that takes over its stats. KnowledgeOfMecha works through the
 * battle events it subscribes to in OnAttached, while ShieldRobot acts when cast. The two meet in
 * the Summoner pointer: CreateSummon sets it on the robot, and HasSummon looks for it when shields
 * are reset. The rune flags are read at the moment of the event or cast; only IronHero changes
 * stats as soon as it is switched on.
 */
#include "data/HeroInfo.h"
#include "effects/heroes/Kit.h"
#include "effects/heroes/chantigard/Summoning.h"
#include "skills/passives/ChargesShield.h"

namespace Quorin {
namespace {

/// Adds the owner's shield to its blows, and lets the pilot out when the suit is destroyed.
class KnowledgeOfMecha final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool DeadlyRay = false;
    bool keepShd = false;

    /// The undo leaves the stats as they are.
    void IronHero(bool on) {
        // Set before the early return, so that undoing the rune lets the pilot out again.
        ironHero = on;
        if (!on) return;
        // Current HP is scaled along with MaxHP, so a hero at full health stays at full health.
        for (int* stat : {&Owner->MaxHP, &Owner->HP, &Owner->MaxES, &Owner->POW, &Owner->ATK, &Owner->RES, &Owner->ARM})
            *stat = ScaleByPercent(*stat, 50);
    }

    void OnAttached() override {
        // With 50 shield a blow gains 50 * 30 / 100 = 15 magic damage, or all 50 with DeadlyRay.
        // The division drops the fraction, so 3 shield adds nothing. The shield is only read here,
        // not spent.
        Listen(Battle().ExtraBasicDamage, [this](Warrior* attacker, Warrior*, DamageMap& basic) {
            if (attacker == Owner) basic.Magic += DeadlyRay ? Owner->ES : Owner->ES * 30 / 100;
        });
        Listen(Battle().BeforeWarriorRemoved, &KnowledgeOfMecha::OnBeforeWarriorRemoved);
        // Helps the whole team, not just the owner, while the owner has a summon. It adds to kept,
        // so what other listeners put there stays.
        Listen(Battle().BeforeResetES, [this](Warrior* unit, int& kept) {
            if (keepShd && unit->Team == Owner->Team && HasSummon()) kept += 100;
        });
    }

private:
    bool HasSummon() const {
        const auto isOwn = [this](const Warrior* unit) { return unit->Summoner == Owner; };
        return !Map().GetAllWarriorsOfTeam(Owner->Team, isOwn).empty();
    }

    // Removal for a reason other than death brings no pilot. The pilot's own ID is Kayle, so the
    // ID test also keeps its death from releasing another one.
    void OnBeforeWarriorRemoved(Warrior* unit, std::string_view reason, Actions& delayed) {
        if (unit != Owner || ironHero || reason != Reason::Dead || Owner->ID != "IronKayle") return;
        // The cell is read now and carried by value, so Eject does not depend on where the suit is
        // once the delayed action runs.
        if (const Hero* suit = As<Hero>(Owner)) delayed.push_back([=, this, cell = suit->Pos()] { Eject(suit, cell); });
    }

    void Eject(const Hero* suit, Cell cell) {
        // The ID is changed on a clone, which leaves the suit's own record as it was.
        const auto record = suit->Info->Clone<HeroInfo>();
        record->ID = "Kayle";
        Battle().AddWarriorAt(cell.X, cell.Y, Kit::RebuildHero(record, Battle(), suit->Team));
        BT().ResetMoveRange();
    }

    bool ironHero = false;
};

/// Builds a robot with the owner's stats: one that shields or, with the rune, one that shoots.
class ShieldRobot final : public Summoning, public ISkillSpecialCalculate {
public:
    using Summoning::Summoning;

    static constexpr int RobotHP = 200;
    /// The shield that the robot gives.
    int A = 0;
    int X = 0;
    int Y = 0;
    /// Only the description reads these, for the blow of the robot that shoots.
    int A1 = 0;
    int X1 = 0;
    int Y1 = 0;
    bool BattleRobot = false;

    void Fire() override { Battle().AddWarriorAt(TX, TY, CreateRobot()); }

private:
    // The base's TileFilter asks for this ID too, so the rune also decides which tiles can be
    // chosen.
    std::string_view SummonID() const override { return BattleRobot ? "Attacker" : "Defender"; }

    Npc* CreateRobot() const {
        Npc* robot = CreateSummon();
        robot->HP = robot->MaxHP = RobotHP;
        robot->MaxES = Owner->MaxES;
        // The robot that shoots skips the lookup and keeps its own skills as created. The shield's
        // numbers are filled in before Fire places the robot.
        if (auto* projector = BattleRobot ? nullptr : robot->GetBuffSkill<ChargesShield>()) {
            projector->AttackRobot = false;
            projector->A = A;
            projector->X = X;
            projector->Y = Y;
        }
        return robot;
    }
};

} // namespace

void RegisterIronKayle(EffectRegistry& registry) {
    registry.Skills.Add<KnowledgeOfMecha>("KnowledgeOfMecha");
    registry.Skills.Add<ShieldRobot>("ShieldRobot")
        .Param("A", &ShieldRobot::A)
        .Param("X", &ShieldRobot::X)
        .Param("Y", &ShieldRobot::Y)
        .Param("A1", &ShieldRobot::A1)
        .Param("X1", &ShieldRobot::X1)
        .Param("Y1", &ShieldRobot::Y1);

    RuneRegistry& runes = registry.Runes;
    runes.Switch("DeadlyRay", 0, &KnowledgeOfMecha::DeadlyRay);
    runes.Switch("MedicalRobot", 1, &ShieldRobot::BattleRobot);
    runes.Switch("Reinforcement", 2, &KnowledgeOfMecha::keepShd);
    runes.Switch("IronHero", 3, &KnowledgeOfMecha::IronHero);
}

} // namespace Quorin
