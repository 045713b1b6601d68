#pragma once

#include <memory>
#include <vector>

#include "client/shell/views/UIContent.h"

namespace Quorin {

class AvatarSkillDesc;
class GeneralFrame;
class TrialBattleEffect;

/// The dragon's lair: one battle with everything the profile has unlocked. A hard-core profile also sees the effects
/// that its days have gathered.
class UILastBattle final : public UIContent {
public:
    /// Children of the container by this name are part of its look, and stay.
    static constexpr char KeptName[] = "Bg";

    Text* Desc = nullptr;
    GeneralFrame* Frame = nullptr;
    Node *EffectArea = nullptr, *EffectContainer = nullptr;
    AvatarSkillDesc* SkillDesc = nullptr;
    std::vector<std::shared_ptr<TrialBattleEffect>> Effects;

    std::string ToModuleName() const override { return "Trial"; }

    void EnterUILastBttle();
    void Refresh();
    void ShowTrialEffcects();
    void OnClickConfirm();
    void OnClickReturn();

private:
    void OnCreate() override;
    void OnStart() override;
    void RebuildEffects();
};

Node& UILastBattleLayout(UILastBattle& view);

} // namespace Quorin
