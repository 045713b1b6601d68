#pragma once

#include <memory>
#include <vector>

#include "battle/Forward.h"
#include "client/shell/views/NetworkedView.h"

namespace Quorin {

class ScrollView;
class TrialBattleEffect;

/// One entry of an `AvatarSkillDesc`, which is filled once.
class AvatarSkillDescItem final : public Behaviour {
public:
    Text *Name = nullptr, *Desc = nullptr, *EnergyCost = nullptr;
    Node *ActiveArea = nullptr, *PassiveArea = nullptr, *CardIconContainer = nullptr, *EnergyObj = nullptr;
    std::vector<Image*> CardIcons;
    Image *SkillIconImg = nullptr, *BuffIconImg = nullptr;

    void SetSkill(Skill& skill);
    void SetTrial(const TrialBattleEffect& effect);
    void SetChanneSKills(const Channeling& channel);
};

/// Describes skills, statuses, run effects or channelled spells. It grows with its list up to a limit, and then
/// scrolls.
class AvatarSkillDesc final : public Behaviour {
public:
    using Effects = std::vector<std::shared_ptr<TrialBattleEffect>>;
    static constexpr float MaxListHeight = 500;

    Node* ItemContainer = nullptr;
    ScrollView* MaskRect = nullptr;

    /// Leaves out nulls, and the statuses that have no icon.
    void SetSkills(const std::vector<Skill*>& skills);
    void SetTrialEffects(const Effects& effects);
    void SetChannelings(const std::vector<Channeling*>& channels);

private:
    void Clear();
    AvatarSkillDescItem& AddItem();
};

Node& AvatarSkillDescItemLayout(AvatarSkillDescItem& view);
Node& AvatarSkillDescLayout(AvatarSkillDesc& view);

} // namespace Quorin
