/*
 * Draws a unit's panel and opens the descriptions behind its two rows of icons. The outer class
 * hands a living unit to the inner one, which copies its numbers into the widgets and rebuilds
 * both rows; clicks on the rows come back through the two actions set in `OnCreate`. Nothing here
 * follows the unit by itself, so a change shows only after another refresh. Both classes hold
 * their own bare pointer to the unit, and both must be cleared before it is freed.
 */
#include "client/battle/hud/WarriorAvatarInBattle.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/factories/WarriorFactory.h"
#include "battle/frames/ActiveSkill.h"
#include "battle/frames/SkillEx.h"
#include "battle/pve/PatternSkill.h"
#include "battle/text/DisplayText.h"
#include "battle/text/DisplayValues.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/AvatarSkillDesc.h"
#include "client/battle/hud/UnitIcons.h"
#include "client/screens/codex/InstructionManager.h"
#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/widgets/Widget.h"
#include "client/widgets/controls/Attachments.h"
#include "data/ClientConfig.h"
#include "data/HeroInfo.h"
#include "engine/ui/Builders.h"

namespace Quorin {
namespace {

// One test serves both descriptions: `ShowSkillDesc` keeps the hero's skills that pass it, and
// `ShowBuffDesc` keeps the buffs that fail it.
bool IsInnate(const Skill* skill) {
    return SkillEx::BornSkillOrBuff(skill, DisplayValues::Displable);
}

struct Gauge {
    Image &Fill, &Change;
    Text& Label;
    UIFollower& Marker;
};

/// Solid up to the lesser of `value` and `held`, pale on to the greater; the label gives `value`.
void ShowBar(const Gauge& gauge, int value, int held, int max) {
    // A unit with a maximum of 0 gets an empty bar instead of a division by zero.
    const auto share = [max](int amount) { return max > 0 ? static_cast<float>(amount) / static_cast<float>(max) : 0; };
    // With a maximum of 100 and 50 held, an estimate of 30 is solid to 0.3 and pale from 0.3 to
    // 0.5. An estimate of 70 is solid to 0.5 and pale from there to 0.7. The same code thus covers
    // loss and gain.
    const int solid = std::min(value, held);
    gauge.Fill.GetNode().SetAnchors({0, 0}, {share(solid), 1});
    gauge.Change.GetNode().SetAnchors({share(solid), 0}, {share(std::max(value, held)), 1});
    gauge.Change.GetNode().SetActive(value != held);
    gauge.Label.SetText(fmt::format("{}/{}", value, max));
    // True only while the solid part ends strictly inside the bar, neither empty nor full.
    gauge.Marker.ismaxmin = solid > 0 && solid < max;
}

} // namespace

void WarriorAvatarInfoInBattle::OnCreate() {
    SkillIconArea->Action_Click = [this] { CallIfSet(Action_ShowSkillInfo); };
    BuffIconArea->Action_Click = [this] { CallIfSet(Action_ShowBuffInfos); };
    // The name is put together in code, so it has to be set again when the language changes.
    Listen(ClientConfig::Instance().LanguageChanged, &WarriorAvatarInfoInBattle::RefreshName);
}

void WarriorAvatarInfoInBattle::ShowInfo(Warrior& unit) {
    warrior = &unit;
    Avatar->SetSprite(ClientRes::AvatarRes(unit));
    Avatar->GetNode().SetAnchoredPosition(ClientRes::AvaterOffset(unit.ID));
    Avatar->GetNode().SetScale(ClientRes::AvaterScale(unit.ID));
    RefreshName();
    ATK->SetNumber(unit.TotalATK());
    POW->SetNumber(unit.TotalPOW());
    ARM->SetNumber(unit.TotalARM());
    RES->SetNumber(unit.TotalRES());
    // The short form passes the same values as held, so any pale stretch left by an estimate
    // disappears.
    RefreshHPES2(unit.HP, unit.ES);

    // One panel serves unit after unit, so the icons of the last one go before new ones are added.
    SkillIconsContainer->DestroyChildren();
    BuffIconContainer->DestroyChildren();
    if (const Hero* hero = As<Hero>(&unit))
        ShowHero(*hero);
    else
        ShowNpc();
    SkillIconsContainer->SetActive(SkillIconsContainer->ChildCount() > 0);
    BuffIconContainer->SetActive(BuffIconContainer->ChildCount() > 0);
}

void WarriorAvatarInfoInBattle::ShowHero(const Hero& hero) {
    ShowAttackOrCard(AttackOrCard::Card);
    CardType->SetSprite("UI/TeamInfo/CommandCard/" + hero.Info->CurrentCardType() + "1");
    TypeName->SetPhrase("CardName" + hero.Info->CurrentCardType());

    const std::vector<Buff*> buffs = hero.Buffs();
    // The passive is the first displayable buff that is not a `PatternSkill`; a pattern skill can
    // be among the buffs and has its own place below.
    const auto found = std::ranges::find_if(
        buffs, [](const Buff* buff) { return !Is<PatternSkill>(buff) && DisplayValues::Displable(buff); });
    Skill* passive = found == buffs.end() ? nullptr : *found;
    Skill* skill = hero.GetDefaultActiveSkill();
    // The pattern skill stands in only when there is no default active skill, so a hero has at
    // most two skill icons, the passive first.
    if (!skill) skill = hero.PatternSkill();
    if (passive) CreateSkillIcon(passive);
    if (skill) CreateSkillIcon(skill);
    // What already has a skill icon is left out here, or it would appear in both rows.
    for (Buff* buff : buffs)
        if (buff != passive && buff != skill && DisplayValues::BuffIconDisplable(*buff)) CreateBuffIcon(*buff);
}

void WarriorAvatarInfoInBattle::ShowNpc() {
    ShowAttackOrCard(AttackOrCard::Attack);
    AttackType->SetSprite("UI/TeamInfo/" + warrior->AttackType);
    TypeName->SetPhrase(warrior->AttackType);
    ShowAttackTypeDesc->AttackType = warrior->AttackType;

    // Buffs are compared with the unit's own skills by ID and not by address, so a buff that
    // shares an ID with one of them gets no icon in the buff row.
    const std::vector<std::string> bornWith = WarriorFactoryEx::GetAllSkillIDs(warrior);
    for (Skill* skill : WarriorFactoryEx::GetAllSkills(warrior))
        if (skill) CreateSkillIcon(skill);
    for (Buff* buff : warrior->Buffs())
        if (std::ranges::count(bornWith, buff->ID) == 0 && DisplayValues::BuffIconDisplable(*buff))
            CreateBuffIcon(*buff);
}

void WarriorAvatarInfoInBattle::ShowAttackOrCard(AttackOrCard which) {
    UIExt::SetActive(CardType, which == AttackOrCard::Card);
    UIExt::SetActive(AttackType, which == AttackOrCard::Attack);
}

void WarriorAvatarInfoInBattle::CreateSkillIcon(Skill* skill) {
    Ui::Build(TinySkillIconLayout).Into(*SkillIconsContainer).Get<TinySkillIconInBattle>().SetSkill(skill);
}

void WarriorAvatarInfoInBattle::CreateBuffIcon(Buff& buff) {
    Ui::Build(BuffIconLayout).Into(*BuffIconContainer).Get<BuffIcon>().SetBuff(buff);
}

void WarriorAvatarInfoInBattle::RefreshName() {
    if (warrior) Name->SetText(DisplayText::Name(*warrior));
}

void WarriorAvatarInfoInBattle::RefreshHPES2(int hp, int es, int heldHp, int heldEs) {
    // An estimate may be asked for before any unit has been shown or after `Forget`, when there is
    // no maximum to measure against.
    if (!warrior) return;
    ShowBar({*HpBar, *HpChange, *HpText, *HpFollower}, hp, heldHp, warrior->MaxHP);
    ShowBar({*ESBar, *ESChange, *ESText, *EsFollower}, es, heldEs, warrior->MaxES);
}

void WarriorAvatarInfoInBattle::OnPointerClick(const PointerEvent&) {
    InstructionManager::TryEnterInstruction("PointerWarriorInfo");
}

void WarriorAvatarInBattle::OnCreate() {
    Info->Action_ShowSkillInfo = [this] { ShowSkillDesc(); };
    Info->Action_ShowBuffInfos = [this] { ShowBuffDesc(); };
}

void WarriorAvatarInBattle::ShowInfo(Warrior* unit) {
    warrior = unit;
    Refresh();
}

// `Info` has to forget too: it listens for language changes and would read the name of a freed
// unit.
void WarriorAvatarInBattle::Forget() {
    warrior = nullptr;
    Info->Forget();
}

void WarriorAvatarInBattle::Refresh() {
    if (!IsAlive(warrior)) return;
    Info->ShowInfo(*warrior);
    // The description was filled for the state before this refresh, perhaps for another unit, so
    // it closes.
    HideSkillDesc();
}

void WarriorAvatarInBattle::ShowSkillDesc() {
    if (!IsAlive(warrior)) return;
    std::vector<Skill*> skills = Is<Hero>(warrior) ? warrior->AllSkills() : WarriorFactoryEx::GetAllSkills(warrior);
    // `AllSkills` of a hero is cut down to the innate ones; the list for other units is used as it
    // comes.
    if (Is<Hero>(warrior)) std::erase_if(skills, std::not_fn(IsInnate));
    if (!skills.empty()) UIExt::Show(*SkillDesc).SetSkills(skills);
}

void WarriorAvatarInBattle::ShowBuffDesc() {
    if (!IsAlive(warrior)) return;
    std::vector<Skill*> statuses;
    std::ranges::remove_copy_if(warrior->Buffs(), std::back_inserter(statuses), IsInnate);
    // Opens even when the list is empty, whereas `ShowSkillDesc` stays closed without skills.
    UIExt::Show(*SkillDesc).SetSkills(statuses);
}

void WarriorAvatarInBattle::HideSkillDesc() {
    UIExt::Hide(SkillDesc);
}

} // namespace Quorin
