#pragma once

#include "client/widgets/Widget.h"

namespace Quorin {

class BattleCardList;
class LongClickBtn;

/// The picture of a skill.
class SkillIcon final : public Behaviour {
public:
    Image *SkillImg = nullptr, *ImageUnactivated = nullptr;
    Quorin::LongClickBtn* LongClickBtn = nullptr;
    std::function<void(SkillPtr)> OnClick;
    /// Runs when the icon is held.
    Action PointerEnterAct;

    const SkillPtr& GetSkill() const { return skill; }
    void SetSkill(SkillPtr value);
    /// A skill that a battle owns, which must outlast its showing.
    void SetSkill(Skill& value) { SetSkill(SkillPtr(SkillPtr(), &value)); }
    bool IsActivated() const;
    void SetActivated(bool value);
    void Click() { CallIfSet(OnClick, skill); }
    void LongClick() { CallIfSet(PointerEnterAct); }

private:
    void OnCreate() override;

    SkillPtr skill;
};

/// The two skills that a hero is shown with, the last of each kind. Either may be null.
struct HeroSkills {
    explicit HeroSkills(const HeroInfo& hero);

    /// Cast, or set off by a pattern of cards.
    SkillPtr Active;
    SkillPtr Passive;
};

/// What a skill takes: energy, a pattern of cards, or nothing.
struct SkillPrice {
    Node* EnergyObj = nullptr;
    Text* Energy = nullptr;
    BattleCardList* Cards = nullptr;

    void Show(const Skill* skill, const HeroInfo& hero) const;
};

/// Explains a hero's skill.
class SkillPane : public Behaviour {
public:
    Quorin::SkillIcon* SkillIcon = nullptr;
    Text *SkillName = nullptr, *PassiveSkillInfo = nullptr;
    /// Optional.
    Text* ActiveSkillInfo = nullptr;
    SkillPrice Price;
    UISuperRichText* Desc = nullptr;
    std::function<void(std::string skillID)> OnSel;

protected:
    /// The skill may be null.
    void Explain(const SkillPtr& skill, const HeroInfo& hero);
};

/// Lies over the hero's details until the player clicks beside it.
class HeroDetailSkillView final : public SkillPane {
public:
    void SelSkill(const SkillPtr& skill, const HeroInfo& hero);
    void Close();
};

/// Switches between a hero's two skills.
class SkillInfoWithSwitch final : public SkillPane {
public:
    enum class SkillMode { Passive, Active };

    /// How each of the two labels looks while it is chosen.
    Node *ActiveSkillLabal = nullptr, *PassiveSkillLabal = nullptr;

    const HeroInfoPtr& GetHeroInfo() const { return hi; }
    /// Another hero than before begins with the passive.
    void SetHeroInfo(HeroInfoPtr hero);
    SkillMode GetMode() const { return mode; }
    void SetMode(SkillMode value);
    void ClickSkillLabel(int label) { SetMode(static_cast<SkillMode>(label)); }
    void SelSkill(const SkillPtr& skill);

private:
    void OnCreate() override { SkillIcon->SetActivated(true); }

    HeroInfoPtr hi;
    std::optional<HeroSkills> skills;
    SkillMode mode = SkillMode::Passive;
};

/// Marks the place of a skill's explanation.
class SkillInfo final : public Behaviour {};

/// 96 square, or any size that it is given.
Node& SkillIconLayout(SkillIcon& view);
Node& SkillPriceLayout(SkillPrice& price);
/// Fills the panel that it is added to.
Node& HeroDetailSkillViewLayout(HeroDetailSkillView& view);
Node& SkillInfoWithSwitchLayout(SkillInfoWithSwitch& view);

} // namespace Quorin
