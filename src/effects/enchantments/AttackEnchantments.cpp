// The numbers inside the IDs mean nothing: an enchantment's strength is its rolled value.

#include "battle/Effect.h"
#include "effects/equipment/AttackTriggers.h"
#include "effects/equipment/DamageScaling.h"
#include "effects/equipment/Grants.h"

namespace Quorin {
namespace {

// Only a target at exactly full health passes: one with 99 of 100 does not. Its shield plays no
// part.
class DamageFulllife100Buff final : public AttackerDamageTargetMore {
public:
    bool FilterTar(Warrior* target) override { return target->HP == target->MaxHP; }
};

// Asks the battle whether the target counts as low, so this class holds no threshold of its own.
class DamageLowlife100Buff final : public AttackerDamageTargetMore {
public:
    bool FilterTar(Warrior* target) override { return Battle().LowLife(target); }
};

/// An assault gives `P0` layers of a status to the attacker or its target.
class RaidLayersBuff final : public AddBuffOnAssaultAttack {
public:
    enum class Receiver { Attacker, Target };

    // The view does not own its text, so the status name must outlive the buff. The names
    // registered below are string literals, which last as long as the program.
    RaidLayersBuff(Receiver receiver, std::string_view status) : receiver(receiver), status(status) {}

    void AssaultAttackImpl(Warrior* attacker, Warrior* target) override {
        // The layers are set between creating the buff and adding it, so that it arrives at full
        // strength: a value of 3 adds it once, with 3 layers. The attacker is passed as the source
        // even when it is also the receiver.
        Buff* buff = Battle().Create(status, receiver == Receiver::Attacker ? attacker : target);
        // The cast is to a reference, so a status that has no layers throws std::bad_cast here
        // instead of being added without them.
        dynamic_cast<ISkillWithOverlays&>(*buff).SetLayers(P0());
        Battle().AddBuff(buff, attacker);
    }

private:
    const Receiver receiver;
    const std::string_view status;
};

} // namespace

void RegisterAttackEnchantments(EffectRegistry& registry) {
    using Receiver = RaidLayersBuff::Receiver;
    constexpr auto attack = EnchantAttrType::Attack;
    EquipRegistry& equipment = registry.Equipment;

    // One class serves these three IDs, and the member pointers tell it which hero attributes are
    // meant.
    equipment.AddEnchant<AddAttrForEveryHeroBuff>("Add20AtkPow", attack, &HeroAttrs::ATK, &HeroAttrs::POW);
    equipment.AddEnchant<AddAttrForEveryHeroBuff>("Add30Atk", attack, &HeroAttrs::ATK);
    equipment.AddEnchant<AddAttrForEveryHeroBuff>("Add30Pow", attack, &HeroAttrs::POW);
    equipment.AddEnchant<DamageFulllife100Buff>("DamageFulllife100", attack);
    equipment.AddEnchant<DamageLowlife100Buff>("DamageLowlife100", attack);
    equipment.AddEnchant<ExtraTypeDamage>("ExtraChaos50", attack, Damage::Chaos);
    equipment.AddEnchant<RaidLayersBuff>("RaidCastArmDec", attack, Receiver::Target, "ARMDec");
    equipment.AddEnchant<RaidLayersBuff>("RaidCastResDec", attack, Receiver::Target, "RESDec");
    equipment.AddEnchant<RaidLayersBuff>("RaidGetAtkInc", attack, Receiver::Attacker, "ATKInc");
    equipment.AddEnchant<RaidLayersBuff>("RaidGetPowInc", attack, Receiver::Attacker, "POWInc");

    // These need no class of their own: the last argument is the ID of an equipment attribute,
    // such as the "Leach" of AttackTriggers. The compiler cannot check that text, so an attribute
    // that is renamed there must be renamed here too.
    equipment.AddEnchantLike("ArmorBreak20", attack, "ArmorBreak");
    equipment.AddEnchantLike("ResBreak20", attack, "ResBreak");
    equipment.AddEnchantLike("BleedCritEnchant", attack, "BleedCrit");
    equipment.AddEnchantLike("BurningCritCritEnchant", attack, "BurningCrit");
    equipment.AddEnchantLike("PoisonCritEnchant", attack, "PoisonCrit");
    equipment.AddEnchantLike("CritScale30", attack, "CritScale");
    equipment.AddEnchantLike("DamageMore10", attack, "DamageMore");
    equipment.AddEnchantLike("LeachHp20", attack, "Leach");
    equipment.AddEnchantLike("LeachRS30", attack, "LeachRS");
    equipment.AddEnchantLike("SaveEnergy10", attack, "SaveEnergy");
    equipment.AddEnchantLike("SummonsDamageMore20", attack, "SummonerMoreDg");
}

} // namespace Quorin
