#pragma once

#include "battle/Forward.h"
#include "client/shell/views/NetworkedView.h"
#include "engine/input/Handlers.h"

namespace Quorin {

class AvatarSkillDesc;
class ShowAttackTypeDesc;
class SkillIconArea;
class UIFollower;

/// A unit's portrait, numbers, skills and statuses, as they were when it was last shown.
class WarriorAvatarInfoInBattle final : public Behaviour, public IPressHandler {
public:
    enum class AttackOrCard { Card, Attack };

    Image *Avatar = nullptr, *CardType = nullptr, *AttackType = nullptr;
    /// `TypeName` names the card or the attack type.
    Text *Name = nullptr, *TypeName = nullptr;
    Quorin::ShowAttackTypeDesc* ShowAttackTypeDesc = nullptr;
    Text *ATK = nullptr, *POW = nullptr, *ARM = nullptr, *RES = nullptr;
    /// Each fill, and the paler stretch between it and an estimate.
    Image *HpBar = nullptr, *ESBar = nullptr, *HpChange = nullptr, *ESChange = nullptr;
    Text *HpText = nullptr, *ESText = nullptr;
    UIFollower *HpFollower = nullptr, *EsFollower = nullptr;
    Node *SkillIconsContainer = nullptr, *BuffIconContainer = nullptr;
    Quorin::SkillIconArea *SkillIconArea = nullptr, *BuffIconArea = nullptr;
    Action Action_ShowSkillInfo, Action_ShowBuffInfos;

    Warrior* GetWarrior() const { return warrior; }
    void ShowInfo(Warrior& unit);
    void Forget() { warrior = nullptr; }
    void RefreshName();
    void RefreshHPES2(int hp, int es) { RefreshHPES2(hp, es, hp, es); }
    /// An estimate of `hp` and `es`, from what the unit has now.
    void RefreshHPES2(int hp, int es, int heldHp, int heldEs);
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnCreate() override;
    void ShowHero(const Hero& hero);
    void ShowNpc();
    void ShowAttackOrCard(AttackOrCard which);
    void CreateSkillIcon(Skill* skill);
    void CreateBuffIcon(Buff& buff);

    Warrior* warrior = nullptr;
};

/// A unit's panel, and the descriptions that its rows of icons open.
class WarriorAvatarInBattle final : public Behaviour {
public:
    WarriorAvatarInfoInBattle* Info = nullptr;
    AvatarSkillDesc* SkillDesc = nullptr;

    Warrior* GetWarrior() const { return warrior; }
    void ShowInfo(Warrior* unit);
    /// Before the unit's battle is freed.
    void Forget();

    // These three do nothing for a dead unit.
    void Refresh();
    void ShowSkillDesc();
    void ShowBuffDesc();
    void HideSkillDesc();

private:
    void OnCreate() override;

    Warrior* warrior = nullptr;
};

Node& HeroPanelLayout(WarriorAvatarInBattle& view);
Node& EnemyPanelLayout(WarriorAvatarInBattle& view);

} // namespace Quorin
