#include "skills/statuses/Statuses.h"

#include "battle/factories/EffectRegistry.h"

namespace Quorin {

void RegisterStatuses(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;

    skills.Add<ATKInc>("ATKInc");
    skills.Add<ATKDec>("ATKDec");
    skills.Add<POWInc>("POWInc");
    skills.Add<POWDec>("POWDec");
    skills.Add<ARMInc>("ARMInc");
    skills.Add<ARMDec>("ARMDec");
    skills.Add<RESInc>("RESInc");
    skills.Add<RESDec>("RESDec");

    skills.Add<Stun>("Stun");
    skills.Add<Freeze>("Freeze");
    skills.Add<Sleep>("Sleep");
    skills.Add<SleepAfterActionDone>("SleepAfterActionDone");
    skills.Add<Taunt>("Taunt");
    skills.Add<Root>("Root");
    skills.Add<Blind>("Blind");
    skills.Add<Exhaust>("Exhaust");

    skills.Add<Bleeding>("Bleeding");
    skills.Add<Burning>("Burning");
    skills.Add<Poisoning>("Poisoning");
    skills.Add<MysticSword>("MysticSword");
    skills.Add<FrogPoison>("FrogPoison");
    skills.Add<Regeneration>("Regeneration");

    for (const std::string status : {"Burning", "Freeze", "Poisoning", "Sleep", "Stun", "Taunt"}) {
        skills.Add<ImmuneBuff>("Immune" + status);
    }
    skills.Add<Inspiration>("Inspiration");
    skills.Add<Precaution>("Precaution");
    skills.Add<Blessing>("Blessing");
    skills.Add<ImmortalBarriering>("ImmortalBarriering");
    skills.Add<ImmortalCalling>("ImmortalCalling");
    skills.Add<Invincibility>("Invincibility");
    skills.Add<Untreatable>("Untreatable");

    skills.Add<ArcaneMark>("ArcaneMark");
    skills.Add<AssassinMark>("AssassinMark");
    skills.Add<HuntingMark>("HuntingMark");
    skills.Add<Intergrowth>("Intergrowth");

    skills.Add<ArcaneWeapon>("ArcaneWeapon");
    skills.Add<Concentration>("Concentration");
    skills.Add<TempBuffWithOwner>("TempBuffWithOwner");

    skills.Add<Fly>("Fly");
    skills.Add<Agility>("Agility");
}

} // namespace Quorin
