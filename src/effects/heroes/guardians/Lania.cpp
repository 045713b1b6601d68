/*
 * Cycles the owner through animal shapes, each with its own bonus or event handler, and lets it
 * act again after a match. ChangePose both gives and takes back what a shape brings, so the
 * current pose must be removed before another is set. A rune can hold the owner in the lion's
 * shape, and matches then still pay their other rewards.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Each match takes the owner to its next animal shape and lets it act once more.
class WildStance final : public FixedPatternSkill, public ISkillWithoutAttack, public ISkillSpecialCalculate {
public:
    // The order must match `Forms`, which is indexed by these values.
    enum class Pose { Lania, Lionia, Tortonia, Unicornia };
    using Poses = std::array<Pose, 3>;

    explicit WildStance(Warrior* owner) : FixedPatternSkill(owner, {"ES", "PT"}) {}

    bool WildMight = false;
    bool Quickstep = false;

    // Changes only the order. The current pose and index stay, so the effect shows at the next
    // match.
    void WildReverse(bool on) { poseSequence = on ? reverseSeqence : normalSeqence; }
    void LeaderofthePack(bool on) {
        staysLion = on;
        // The old pose goes first in both directions, or its bonus would stay for good. Switching
        // off leaves the owner without a pose bonus until a match sets one.
        RemoveNowPose();
        if (on) ChangePose(Pose::Lionia, true);
    }

    void OnAttached() override {
        Listen(Battle().PreWarriorActionDoneState, [this](Warrior* unit, bool& done) {
            // `done` is tested before the exchange, so the waiver is spent only on an event that
            // would really mark the owner as done.
            if (unit == Owner && done && std::exchange(releaseSkill, false)) done = false;
        });
        PatternSkill::OnAttached();
    }
    // Without this the owner would keep the attack or defence bonus after losing the skill.
    void OnDetached() override { RemoveNowPose(); }

    void WhenPatternMatched() override {
        if (WildMight) BT().AddEN(10);
        if (Quickstep) Kit::DrawCards(BT(), 1);
        // Set before the early return, so an owner held in the lion's shape acts again too.
        releaseSkill = true;
        if (staysLion) return;
        RemoveNowPose();
        // The index starts at -1, so the first match gives 0, then 1, 2 and 0 again.
        nowPoseIndex = (nowPoseIndex + 1) % static_cast<int>(poseSequence.size());
        ChangePose(poseSequence[nowPoseIndex], true);
    }

private:
    static constexpr Poses normalSeqence{Pose::Lionia, Pose::Tortonia, Pose::Unicornia};
    static constexpr Poses reverseSeqence{Pose::Unicornia, Pose::Tortonia, Pose::Lionia};
    static constexpr std::array Forms{"Lania", "Lionia", "Tortonia", "Unicornia"};
    static constexpr int PoseBonus = 50;

    /// The owner keeps the form's looks and range until the next pose replaces them.
    void RemoveNowPose() { ChangePose(std::exchange(nowPose, Pose::Lania), false); }

    void ChangePose(Pose pose, bool isSet) {
        if (isSet) {
            nowPose = pose;
            Battle().Transform(Owner, Forms[static_cast<int>(pose)]);
        }
        // The same amount is added and taken away: 120 attack becomes 170 as a lion and 120 again
        // afterwards. Pose::Lania matches no branch below, so removing it changes nothing and a
        // repeated removal does no harm.
        const int bonus = isSet ? PoseBonus : -PoseBonus;
        if (pose == Pose::Lionia) {
            Owner->ATK += bonus;
            Kit::Toggle(Battle().AttackEffectAddBuff, this, &WildStance::Maul, isSet);
        } else if (pose == Pose::Tortonia) {
            Battle().AddARM(Owner, 0, bonus);
            Battle().AddRES(Owner, 0, bonus);
            Kit::Toggle(Battle().AfterDamaged, this, &WildStance::Harden, isSet);
        } else if (pose == Pose::Unicornia) {
            Kit::Toggle(Battle().BeforeStartNextRound2, this, &WildStance::HealHerd, isSet);
        }
    }

    void Maul(AttackerWrap& atker, TargetWrap* main) {
        if (atker.Attacker == Owner && IsAlive(UnitOf(main))) Battle().GiveBuff("Bleeding", main->Target, Owner);
    }

    void Harden(AttackerWrap*, TargetWrap& hit) {
        if (hit.Target == Owner) Kit::GiveBuffs({"ARMInc", "RESInc"}, Owner, Owner);
    }

    void HealHerd(int team) {
        // The handler is attached to the plain event, which comes for other teams as well, so it
        // must pick out its own turn.
        if (team != Owner->Team) return;
        // The cast keeps the fraction: 25 becomes 0.25, and a unit with 200 maximum health gets
        // 50.
        const float share = static_cast<float>(Calculation::UnicornTreat(Owner->POW)) / 100.0f;
        for (Warrior* unit : Map().GetAllWarriorsOfTeam(team))
            Battle().AddHP(unit, Kit::Share(unit->MaxHP, share), Owner);
    }

    Poses poseSequence = normalSeqence;
    int nowPoseIndex = -1;
    Pose nowPose = Pose::Lania;
    bool staysLion = false;
    /// The owner's next acted mark is waived, even one of a later turn.
    bool releaseSkill = false;
};

} // namespace

void RegisterLania(EffectRegistry& registry) {
    registry.Skills.Add<WildStance>("WildStance");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("LeaderofthePack", 0, &WildStance::LeaderofthePack);
    runes.Switch("WildReverse", 1, &WildStance::WildReverse);
    runes.Switch("WildMight", 2, &WildStance::WildMight);
    runes.Switch("Quickstep", 3, &WildStance::Quickstep);
}

} // namespace Quorin
