#pragma once

#include <vector>

#include "battle/Forward.h"
#include "battle/map/Cell.h"
#include "client/shell/views/NetworkedView.h"
#include "engine/animation/Tween.h"

namespace Quorin {

class AvatarSkillDesc;
class Dbase;
class LongClickBtn;

/// The dial beside the selected hero: its skill, its passive, and the button that ends its action. It judges the skill
/// by what the planned walk would leave.
class HeroControlButts final : public Behaviour {
public:
    static constexpr float AniTime = 0.15f;
    static constexpr float ClosedAngle = -170;

    LongClickBtn* SkillButt = nullptr;
    Button* CompleteMoveButt = nullptr;
    std::vector<Image*> BattleCards;
    Node *PatternObj = nullptr, *EnergyObj = nullptr;
    Text* EnCost = nullptr;
    Image *PaskillImg = nullptr, *ActiveSkillImg = nullptr;
    AvatarSkillDesc* SkillDesc = nullptr;
    Button* BgBtn = nullptr;
    /// Follows the hero, and holds the two parts that turn. `Arc` lies in the background.
    Node *Dial = nullptr, *RotatePart = nullptr, *RotateBg = nullptr, *Arc = nullptr;

    Hero* SelHero = nullptr;
    int EstimatedEnery = 0;
    int EstimatedHp = 0;
    bool OnAni = false;
    Action OnDoSkill, OnDoAttack, OnDoMoveTo, OnDoCompleteMoveTo;

    /// Null, or a hero who has acted, closes it.
    void ShowHeroButts(Hero* hero);
    /// With `refreshEstimate` the estimates are first read from the battle.
    HeroControlButts& Refresh(bool refreshEstimate);
    void Close();
    void ShowSkillDesc(bool show = true);
    void SetAfterMoved(bool moved);

    /// Closes the description or, without one, the dial.
    void ClickBg();
    /// Fires, or says why not.
    void SelectSkill();
    void DoCompleteMoveTo();
    void SelectAttack() const;
    void DoMove() const;

private:
    void OnCreate() override;
    void OnLateUpdate(float deltaTime) override;
    void PatternSkillActive(const Dbase* payload);
    bool CanFire() const;
    void ShowSkills();
    void Ani(bool show);
    void FollowHero();
    void Arrange(Cell at);

    Tween Sequence;
    bool showSkillDesc = false;
};

Node& HeroControlButtsLayout(HeroControlButts& view);

} // namespace Quorin
