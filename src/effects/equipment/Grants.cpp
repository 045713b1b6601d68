// Equipment that adds to, ties or overwrites the heroes' stats, or puts other pieces out of the battle.

#include "effects/equipment/Grants.h"

#include "battle/Effect.h"
#include "battle/records/Equip.h"

namespace Quorin {

HeroAttrs AddAttrForEveryHeroBuff::AddAttr() const {
    HeroAttrs attrs;
    for (const auto stat : stats) attrs.*stat = P0();
    return attrs;
}

void AddAttrForEveryHeroBuff::OnAttached() {
    Battle().AddHeroAttrsByEquip(AddAttr(), Teams::Player);
}

namespace {

/// Takes back the pieces of one type that are already applied, and refuses those still to come.
class NoEquipBuff final : public EquipAttrBuff {
public:
    explicit NoEquipBuff(EquipType type) : type(type) {}

    bool EquipFilter(const Equip& piece, int team) const { return team == Team && piece.EquipType == type; }

    void OnAttached() override {
        std::vector<EquipPtr> banned;
        for (const auto& [piece, applied] : Battle().Equips) {
            if (applied && EquipFilter(*piece, Team)) banned.push_back(piece);
        }
        for (const EquipPtr& piece : banned) Battle().UnsetEquipInBattle(piece, Team);

        Listen(Battle().PrepareSetEquip, [this](const EquipPtr& piece, int team, bool& apply) {
            if (EquipFilter(*piece, team)) apply = false;
        });
    }

private:
    const EquipType type;
};

/// Overwrites a stat of the heroes who are in the battle, and keeps all later equipment from adding to it.
class AddAttrsByEquipImpl : public EquipAttrBuff {
public:
    virtual void AttrsImpl(HeroAttrs& bonus) const = 0;
    virtual void Overwrite(Hero* hero) const = 0;

    void OnAttached() override {
        for (Hero* hero : Map().GetAllHerosOfTeam(Team)) Overwrite(hero);
        Listen(Battle().PrepareAddHeroAttrsByEquip, [this](HeroAttrs& bonus, int team) {
            if (team == Team) AttrsImpl(bonus);
        });
    }
};

/// Unlike the others, it also overwrites the stat of a hero who enters later.
class MaxHPBuff final : public AddAttrsByEquipImpl {
public:
    void AttrsImpl(HeroAttrs& bonus) const override { bonus.MaxHP = bonus.HP = 0; }
    void Overwrite(Hero* hero) const override { hero->MaxHP = hero->HP = P0(); }

    void OnAttached() override {
        Listen(Battle().AfterSetEquipsToHero, [this](const EquipSlots&, Hero* hero) {
            if (Serves(hero)) Overwrite(hero);
        });
        AddAttrsByEquipImpl::OnAttached();
    }
};

class NoSHDBuff final : public AddAttrsByEquipImpl {
public:
    void AttrsImpl(HeroAttrs& bonus) const override { bonus.MaxES = 0; }
    void Overwrite(Hero* hero) const override { hero->MaxES = hero->ES = P0(); }
};

/// Armour or resistance, with everything that goes with it.
struct Defence {
    int Warrior::*Base;
    int (Warrior::*Total)() const;
    int HeroAttrs::*Bonus;
    decltype(&BattleHooks::BeforeAddARM) BeforeChange;
    decltype(&BattleHooks::AfterAddARM) AfterChange;
};

constexpr Defence Armour{&Warrior::ARM, &Warrior::TotalARM, &HeroAttrs::ARM, &BattleHooks::BeforeAddARM,
                         &BattleHooks::AfterAddARM};
constexpr Defence Resistance{&Warrior::RES, &Warrior::TotalRES, &HeroAttrs::RES, &BattleHooks::BeforeAddRES,
                             &BattleHooks::AfterAddRES};

class NoDefenceBuff final : public AddAttrsByEquipImpl {
public:
    explicit NoDefenceBuff(Defence defence) : defence(defence) {}

    void AttrsImpl(HeroAttrs& bonus) const override { bonus.*defence.Bonus = 0; }
    void Overwrite(Hero* hero) const override { hero->*defence.Base = 0; }

    void OnAttached() override {
        Listen(Battle().*defence.BeforeChange, [this](Warrior* unit, bool& allowed) {
            if (ServesHero(unit)) allowed = false;
        });
        AddAttrsByEquipImpl::OnAttached();
    }

private:
    const Defence defence;
};

/// Adds a defence to an offensive stat once all equipment is on, and then follows its changes.
class StatLinkBuff final : public EquipAttrBuff {
public:
    StatLinkBuff(int Warrior::*offence, Defence defence) : offence(offence), defence(defence) {}

    void OnAttached() override {
        Listen(Battle().AfterSetEquips, [this](const EquipSlots&, int team) {
            if (team != Team) return;
            for (Hero* hero : Map().GetAllHerosOfTeam(Team)) Link(hero);
        });
        Listen(Battle().AfterSetEquipsToHero, [this](const EquipSlots&, Hero* hero) {
            if (Serves(hero)) Link(hero);
        });
        Listen(Battle().*defence.AfterChange, [this](Warrior* unit, int oldTotal, int newTotal) {
            if (Serves(unit)) unit->*offence += newTotal - oldTotal;
        });
    }

private:
    void Link(Hero* hero) const { hero->*offence += (hero->*defence.Total)(); }

    int Warrior::*const offence;
    const Defence defence;
};

} // namespace

void RegisterGrants(EffectRegistry& registry) {
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<AddAttrForEveryHeroBuff>("CritScale", &HeroAttrs::Crit);
    equipment.AddAttr<NoEquipBuff>("NoArmor", EquipType::Armor);
    equipment.AddAttr<NoEquipBuff>("NoWeapon", EquipType::Weapon);
    equipment.AddAttr<MaxHPBuff>("MaxHP");
    equipment.AddAttr<NoSHDBuff>("NoSHD");
    equipment.AddAttr<NoDefenceBuff>("NoARM", Armour);
    equipment.AddAttr<NoDefenceBuff>("NoRES", Resistance);
    equipment.AddAttr<StatLinkBuff>("AttackArmor", &Warrior::ATK, Armour);
    equipment.AddAttr<StatLinkBuff>("PowerResistance", &Warrior::POW, Resistance);
}

} // namespace Quorin
