#pragma once

#include <array>

#include "client/widgets/heroes/Skills.h"

namespace Quorin {

class BattleCardIcon;
class RuneIcons;
class SkeletonView;

/// Shows which of its two labels fits a hero.
struct HealthLabels {
    Node* Healthy = nullptr;
    Node* Dead = nullptr;

    void Show(const HeroInfo& hero) const;
};

/// A hero standing before the flag of its faction.
class HeroAnimationFigure final : public Behaviour {
public:
    SkeletonView* HeroAniFigure = nullptr;
    Image* FlagBg = nullptr;

    /// Does nothing for the hero that it showed last.
    void ShowHeroAni(const HeroInfo& hero);

private:
    std::string curHeroid;
};

class HeroStoryPopUp final : public Behaviour {
public:
    Text* Desc = nullptr;
    /// The hero's name.
    Text* ID = nullptr;

    void SetHeroInfo(const HeroInfo& hero);
    void Close();
};

/// Everything about one hero. It reports its buttons and sends no requests.
class HeroDetails final : public Behaviour {
public:
    enum class HeroDetailMode { Normal, Gallery, Exchange, Revive };

    /// A stat of the hero's own, and what equipment adds.
    struct Stat {
        Text* Base = nullptr;
        Text* Ext = nullptr;
    };

    Button* HeroOpBtn = nullptr;
    Node *ReviveTip = nullptr, *ExchangeTip = nullptr;
    Image* Avatar = nullptr;
    Text *Cost = nullptr, *HeroName = nullptr, *LvTxt = nullptr, *AttackType = nullptr, *AttackRange = nullptr;
    Stat Hp, ES, ATK, POW, ARM, RES;
    HealthLabels Health;
    Quorin::RuneIcons* RuneIcons = nullptr;
    std::vector<BattleCardIcon*> BTCardIcons;
    SkillIcon *ActiveSkillBtn = nullptr, *PassiveSkillBtn = nullptr;
    Text *ActiveSkillName = nullptr, *PassiveSkillName = nullptr;
    SkillPrice ActiveSkillPrice;
    HeroDetailSkillView* SkillInfo = nullptr;
    Quorin::HeroStoryPopUp* HeroStoryPopUp = nullptr;
    Quorin::HeroAnimationFigure* HeroAnimationFigure = nullptr;

    bool NeedHeroAniFirgure = false;
    /// Whose equipment and prices apply. Null means the run in play.
    std::shared_ptr<Quorin::PlayerInfo> PlayerInfo;
    Action OnExchange;
    Action OnRevive;
    std::function<void(int index)> OnSelBattleCard;
    std::function<void(int slot)> OnSelRune;

    const HeroInfoPtr& GetHeroInfo() const { return hi; }
    void SetHeroInfo(HeroInfoPtr hero);
    HeroDetailMode GetMode() const { return mode; }
    /// Takes effect with the next refresh.
    void SetMode(HeroDetailMode value);
    void Refresh();
    void RefreshHealth();
    /// With the distance that a rune adds.
    std::vector<int> SpecialAttackRange(std::vector<int> ranges) const;

    void Click_HeroOpBtn();
    void SelBattleCard(int index) { CallIfSet(OnSelBattleCard, index); }
    void SelRune(int slot) { CallIfSet(OnSelRune, slot); }
    void SkillClick(const SkillPtr& skill);
    void ShowHeroStory();

private:
    void OnCreate() override;
    const Quorin::PlayerInfo* Run() const;
    void RefreshStats();
    void RefreshOperation();
    void RefreshSkills();

    HeroDetailMode mode = HeroDetailMode::Normal;
    HeroInfoPtr hi;
};

/// Shows a hero's two card types, of which a click reports the index.
void ShowCardTypes(const std::vector<BattleCardIcon*>& icons, const HeroInfo& hero, std::function<void(int)> onClick);

/// A panel of 1040 by 720. The button to revive or exchange hangs 56 below it.
Node& HeroDetailsLayout(HeroDetails& view);
Node& HealthLabelsLayout(HealthLabels& labels);
/// 360 by 520.
Node& HeroAnimationFigureLayout(HeroAnimationFigure& view);

} // namespace Quorin
