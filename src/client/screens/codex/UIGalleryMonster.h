#pragma once

#include "client/screens/codex/UIGalleryContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class Battle;
class BattlePVE;
class IBattleRun;
class SkeletonView;
class SkillIcon;
class SliderPageUpAndDown;
class Warrior;

/// A monster or a boss in the list: its figure at rest, and its name.
class MonsterOrBossIcon final : public UIContent {
public:
    Node* SelectedImg = nullptr;
    Text* NameText = nullptr;
    SkeletonView* SkAni = nullptr;
    /// Turns in the figure's place until the figure has arrived.
    Node* Loading = nullptr;
    std::function<void(MonsterOrBossIcon&)> OnSelect;

    Warrior* GetMonster() const { return monster; }
    /// Shows its figure and its name.
    void SetMonster(Warrior* unit);
    void SetAni();
    void SetName();
    bool IsSelected() const { return selected; }
    void SetSelected(bool value);
    void Select() {
        if (OnSelect) OnSelect(*this);
    }

private:
    void OnCreate() override;

    Warrior* monster = nullptr;
    bool selected = false;
};

/// A boss or one of its parts, in the row that switches the panel between them. Each unit has two: one to click, and
/// its chosen look.
class BossPartIcon final : public UIContent {
public:
    Node *Content = nullptr, *DefaultTrue = nullptr, *DefaultFalse = nullptr;
    Image *Icon = nullptr, *UnselectedImg = nullptr;
    bool DefaultStatus = false;
    std::function<void(Warrior*)> OnClick;

    Warrior* GetBossOrPart() const { return bossOrPart; }
    void SetBossOrPart(Warrior* unit);
    void SetDefaultStatus(bool value);
    void SetContent(bool shown);
    void Click() { CallIfSet(OnClick, bossOrPart); }

private:
    Warrior* bossOrPart = nullptr;
};

/// The skill that a monster's skill icon was clicked for.
class UIGallyMonsterSKillDetail final : public Behaviour {
public:
    Quorin::SkillIcon* SkillIcon = nullptr;
    Text *NameTxt = nullptr, *DescTxt = nullptr;

    /// Its owner's numbers go into the description.
    void SetSkill(Skill& skill);
};

class UIGallyMosterSKillIcon final : public Behaviour {
public:
    Quorin::SkillIcon* SkillIcon = nullptr;
    Node* PassiveTxt = nullptr;
    std::function<void(Skill&)> Action_skillClick;

    void SetSkill(Skill& skill);
};

/// A unit's skills, four to a page, and the one clicked.
class UIGallyMosterSkills final : public Behaviour {
public:
    Quorin::SliderPageUpAndDown* SliderPageUpAndDown = nullptr;
    /// Also the row's layout: centred for fewer than a page, else from the left.
    Node *SkillIconContainer = nullptr, *SliderMoreObj = nullptr;
    Quorin::UIGallyMonsterSKillDetail* UIGallyMonsterSKillDetail = nullptr;
    std::vector<UIGallyMosterSKillIcon*> SkillIcons;

    static constexpr int IconsOnPage = 4;

    void SetWarrior(Warrior& unit);
    void ShowSkillDetail(Skill& skill);
};

/// A numbered tab of `MonsterSkillInfo`.
class MonsterSkillLabel final : public Behaviour {
public:
    Node* Content = nullptr;
    Text* IndexText = nullptr;
    std::function<void(int)> OnClickLabel;

    int GetIndex() const { return index; }
    /// Shows the number counting from 1.
    void SetIndex(int value);
    void SetLabel(bool shown);
    void ClickLabel() { CallIfSet(OnClickLabel, index); }

private:
    int index = 0;
};

/// A unit's skills behind numbered tabs, one shown at a time: the other way of showing them, which no pane uses.
class MonsterSkillInfo final : public Behaviour {
public:
    Node *SkillLabelUnselList = nullptr, *SkillLabelSelList = nullptr;
    std::vector<MonsterSkillLabel*> UnselLabels, SelLabels;
    Quorin::SkillIcon* SkillIcon = nullptr;
    Text *SkillName = nullptr, *SkillDesc = nullptr;
    std::vector<Skill*> Skills;

    Warrior* GetMonster() const { return monster; }
    /// Rebuilds the tabs and shows the first skill, if there is one.
    void SetMonster(Warrior& unit);
    void SelSkill(int index);

private:
    Warrior* monster = nullptr;
};

/// All that the codex says of one monster, boss or boss part.
class GalleryMonsterInfo final : public Behaviour {
public:
    Text *Name = nullptr, *AttackType = nullptr, *AttackRange = nullptr, *Hp = nullptr, *ES = nullptr, *ATK = nullptr,
         *POW = nullptr, *ARM = nullptr, *RES = nullptr;
    Quorin::UIGallyMosterSkills* UIGallyMosterSkills = nullptr;
    Node *BossPartsUnsel = nullptr, *BossPartsSel = nullptr;
    std::vector<BossPartIcon*> BossPartIconsUnsel, BossPartIconsSel;

    Warrior* GetMonster() const { return monster; }
    /// Rebuilds the rows of parts and shows the unit.
    void SetMonster(Warrior& unit);
    /// A boss, or one of its parts.
    void ShowBossOrPartInfo(Warrior* unit);
    void BuildMonsterInfo();

private:
    void OnCreate() override;

    Warrior* monster = nullptr;
};

/// The monsters (npcs, then elites) or the bosses that have an AI. Their units are real ones, made for show in a
/// battle that is never played, so that names, numbers and skills read as in battle.
class UIGalleryMonster : public UIGalleryContent {
public:
    using Creator = std::function<Warrior*(std::string_view id, Battle& battle, int team, IBattleRun* run)>;

    /// Units that the codex never shows.
    static constexpr std::string_view LeftOut[] = {"EMP616", "FastEMP616", "EnochCoffin", "Dummy", "Vendor"};

    Node* IconList = nullptr;
    Quorin::GalleryMonsterInfo* GalleryMonsterInfo = nullptr;
    bool IsBoss = false;
    std::vector<MonsterOrBossIcon*> MonsterOrBossIcons;
    MonsterOrBossIcon* CurrentSel = nullptr;

    /// The first is chosen if none is.
    void ShowGalleryContent() override;
    /// Logs an error for a unit that has no icon here.
    void ShowGalleryContent(const std::string& id) override;
    virtual void BuildList();
    void OnSelectMonsterIcon(MonsterOrBossIcon& icon);
    void Refresh();
    /// Loads every figure again.
    void LoadAni();

private:
    void OnCreate() override;
    void Select(MonsterOrBossIcon& icon);
};

class UIGalleryBoss final : public UIGalleryMonster {};

Node& MonsterOrBossIconLayout(MonsterOrBossIcon& view);
Node& UIGallyMosterSKillIconLayout(UIGallyMosterSKillIcon& view);
Node& BossPartIconLayout(BossPartIcon& view);
/// A tab to click, and its chosen look.
Node& MonsterSkillLabelUnselLayout(MonsterSkillLabel& view);
Node& MonsterSkillLabelSelLayout(MonsterSkillLabel& view);
Node& MonsterSkillInfoLayout(MonsterSkillInfo& view);
Node& UIGalleryMonsterLayout(UIGalleryMonster& view);
Node& UIGalleryBossLayout(UIGalleryBoss& view);

} // namespace Quorin
