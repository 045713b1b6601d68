/*
 * Fills the monster and boss panes of the codex. When a pane is created, BuildList makes a unit
 * and an icon for each id it accepts. A click or a request by id leads to Select, and Refresh then
 * marks the icon and passes its unit to GalleryMonsterInfo, which sets up the boss part switches,
 * the numbers and the skills. Icons and panels share plain pointers to the same units, and a list
 * of icon pointers is cleared whenever its nodes are destroyed.
 */
#include "client/screens/codex/UIGalleryMonster.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>

#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/frames/Skill.h"
#include "battle/pve/BattlePVE.h"
#include "battle/text/DisplayText.h"
#include "battle/text/DisplayValues.h"
#include "battle/units/Boss.h"
#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/ResMgr.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/shell/reporting/BugReporter.h"
#include "client/widgets/heroes/Skills.h"
#include "client/widgets/paging/SliderPageUpAndDown.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"
#include "engine/animation/SkeletonView.h"
#include "engine/ui/Builders.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

// Gives null for an id without a row, and callers test for that.
const BossDesc* BossDescOf(const std::string& id) {
    return ClientConfig::Instance().bossDesc.Find(id);
}

const MapObjDesc* NpcDescOf(const std::string& id) {
    return ClientConfig::Instance().npcDesc.Find(id);
}

// Goes by the type of the unit, not by the pane it is shown in. A null unit gives false.
bool IsBoss(const Warrior* unit) {
    return dynamic_cast<const BossNpc*>(unit) != nullptr;
}

} // namespace

// The language may change before a unit is set, which is why SetName accepts having none.
void MonsterOrBossIcon::OnCreate() {
    Listen(ClientConfig::Instance().LanguageChanged, &MonsterOrBossIcon::SetName);
}

// The unit is stored first because both calls below read it from the member.
void MonsterOrBossIcon::SetMonster(Warrior* unit) {
    monster = unit;
    SetAni();
    SetName();
}

// Needs a unit already set, since it reads monster without a check. The figure arrives later,
// through the callback, and until then the loading sign stands in its place.
void MonsterOrBossIcon::SetAni() {
    UIExt::Hide(SkAni);
    UIExt::Show(Loading);
    const std::string id = monster->ID;
    const std::string model = ClientRes::WarriorModelRes(id, monster->State, IsBoss(monster) ? "boss" : "npc");
    // The load can finish after the icon is gone, so the callback holds weak handles and its own
    // copy of the id instead of reaching through this.
    const auto show = [view = Weak(SkAni), loading = Weak(Loading), id](SkeletonRef data) {
        // Comes before the check of the data, so that the sign also goes away when the load brings
        // nothing; the figure then stays hidden.
        if (loading) loading->SetActive(false);
        if (!view || !data) return;
        UIExt::Show(*view);
        view->SetData(std::move(data));
        // SetSkin answers false when the skeleton has no such skin, and "default" is then used
        // instead.
        if (!view->SetSkin("base")) view->SetSkin("default");
        if (view->HasAnimation("idle")) view->Track.Play("idle", true);
        // Without an entry here the figure keeps the position and scale it already has, at first
        // those of the layout.
        if (const GalleryModel* place = ClientConfig::GetGalleryModelInfo(id)) {
            view->GetNode().SetAnchoredPosition({place->x, place->y});
            view->GetNode().SetScale(Vector2{place->scale, place->scale});
        }
    };
    ResMgr::Load<SkeletonData>(model + "_SkeletonData.asset", show, *this);
}

// A boss is named from the Main entry of its own row. Other units, and a boss without that entry,
// take the name from the npc table. If that has no row either, the gap is reported and the old
// text stays.
void MonsterOrBossIcon::SetName() {
    if (!monster) return;
    const BossDesc* boss = IsBoss(monster) ? BossDescOf(monster->ID) : nullptr;
    if (boss && boss->Main) return NameText->SetText(boss->Main->Name);
    if (const MapObjDesc* npc = NpcDescOf(monster->ID)) return NameText->SetText(npc->Name);
    BugReporter::SaveAndSendError("can not find " + monster->ID + " cfg");
}

void MonsterOrBossIcon::SetSelected(bool value) {
    selected = value;
    UIExt::SetActive(SelectedImg, selected);
}

// The picture of a part is keyed by its master as well: part "B" of boss "A" reads
// UI/Manual/Icon/A_B, while the boss itself reads UI/Manual/Icon/A. Both looks get the same
// picture, and SetDefaultStatus decides which of them is seen.
void BossPartIcon::SetBossOrPart(Warrior* unit) {
    bossOrPart = unit;
    const auto* part = dynamic_cast<const BossPart*>(unit);
    const std::string key = "UI/Manual/Icon/" + (part ? part->Master->ID + "_" + part->ID : unit->ID);
    ResMgrEx::SetImg(*Icon, key, *this);
    ResMgrEx::SetImg(*UnselectedImg, key, *this);
}

void BossPartIcon::SetDefaultStatus(bool value) {
    DefaultStatus = value;
    UIExt::SetActive(DefaultTrue, value);
    UIExt::SetActive(DefaultFalse, !value);
}

// Hides what is inside the icon, not the icon itself. Its place in the row is kept, so the row to
// click and the chosen row stay aligned.
void BossPartIcon::SetContent(bool shown) {
    UIExt::SetActive(Content, shown);
}

void UIGallyMonsterSKillDetail::SetSkill(Skill& skill) {
    SkillIcon->SetSkill(skill);
    NameTxt->SetText(DisplayText::Name(skill));
    DescTxt->SetText(DisplayValues::Desc(skill, skill.Owner, nullptr));
}

void UIGallyMosterSKillIcon::SetSkill(Skill& skill) {
    SkillIcon->SetSkill(skill);
    UIExt::Hide(PassiveTxt);
    // The handler is copied here, so Action_skillClick must be set before SetSkill is called;
    // setting it later has no effect on this click.
    SkillIcon->OnClick = [click = Action_skillClick](const SkillPtr& clicked) {
        if (clicked) CallIfSet(click, std::ref(*clicked));
    };
}

void UIGallyMosterSkills::SetWarrior(Warrior& unit) {
    // The open description belongs to a skill of the unit shown before, so it is closed until a
    // skill is clicked again.
    UIExt::Hide(UIGallyMonsterSKillDetail);
    UIExt::DestroyAllChildren(SkillIconContainer, false);
    SkillIcons.clear();
    int count = 0;
    for (Skill* skill : WarriorFactoryEx::GetAllSkills(&unit)) {
        if (!skill) continue;
        auto& icon = Ui::Build(UIGallyMosterSKillIconLayout).Into(*SkillIconContainer).Get<UIGallyMosterSKillIcon>();
        // Has to precede SetSkill, which takes a copy of this handler.
        icon.Action_skillClick = [this](Skill& clicked) { ShowSkillDetail(clicked); };
        icon.SetSkill(*skill);
        SkillIcons.push_back(&icon);
        ++count;
    }
    // Three skills are centred; four fill the page and start from the left, as more do.
    SkillIconContainer->EditArrangement().AlignX = count < IconsOnPage ? Alignment::Center : Alignment::Start;
    SliderPageUpAndDown->SetTotalPages(count / IconsOnPage + 1);
    SliderPageUpAndDown->ShowBottomPoint(false);
    UIExt::SetActive(SliderMoreObj, count > IconsOnPage - 1);
}

void UIGallyMosterSkills::ShowSkillDetail(Skill& skill) {
    UIExt::Show(*UIGallyMonsterSKillDetail).SetSkill(skill);
}

// The stored index stays zero-based because SelSkill uses it to look into Skills: the tab for
// index 0 reads "1".
void MonsterSkillLabel::SetIndex(int value) {
    index = value;
    IndexText->SetText(std::to_string(index + 1));
}

void MonsterSkillLabel::SetLabel(bool shown) {
    UIExt::SetActive(Content, shown);
}

void MonsterSkillInfo::SetMonster(Warrior& unit) {
    monster = &unit;
    Skills.clear();
    UIExt::DestroyAllChildren(SkillLabelUnselList, false);
    UIExt::DestroyAllChildren(SkillLabelSelList, false);
    UnselLabels.clear();
    SelLabels.clear();
    // Null skills are dropped before the tabs are made, so tab i always stands for Skills[i].
    for (Skill* skill : WarriorFactoryEx::GetAllSkills(&unit))
        if (skill) Skills.push_back(skill);
    for (int i = 0; i < static_cast<int>(Skills.size()); ++i) {
        auto& unsel = Ui::Build(MonsterSkillLabelUnselLayout).Into(*SkillLabelUnselList).Get<MonsterSkillLabel>();
        unsel.SetIndex(i);
        // The chosen row gets no handler, as a click on the tab already open has nothing to
        // change.
        unsel.OnClickLabel = [this](int clicked) { SelSkill(clicked); };
        unsel.GetNode().SetScale(1);
        UnselLabels.push_back(&unsel);
        auto& sel = Ui::Build(MonsterSkillLabelSelLayout).Into(*SkillLabelSelList).Get<MonsterSkillLabel>();
        sel.SetIndex(i);
        sel.GetNode().SetScale(1);
        SelLabels.push_back(&sel);
    }
    // SelSkill(0) would throw on an empty list.
    if (!Skills.empty()) SelSkill(0);
}

// An index outside Skills throws before anything changes; a negative one does too, since the cast
// turns it into a huge number.
void MonsterSkillInfo::SelSkill(int index) {
    Skill& skill = *Skills.at(static_cast<std::size_t>(index));
    SkillIcon->SetSkill(skill);
    SkillName->SetText(DisplayText::Name(skill));
    SkillDesc->SetText(DisplayValues::Desc(skill, monster, nullptr));
    // Of the two labels for an index exactly one is shown. With index 1 of three, the row to click
    // shows "1" and "3" and the chosen row fills the gap with "2".
    for (MonsterSkillLabel* label : UnselLabels) label->SetLabel(label->GetIndex() != index);
    for (MonsterSkillLabel* label : SelLabels) label->SetLabel(label->GetIndex() == index);
}

void GalleryMonsterInfo::OnCreate() {
    // The texts are written once, in the language of the moment, so a change writes them all
    // again. Rebuilding the skills also closes an open skill description.
    Listen(ClientConfig::Instance().LanguageChanged, &GalleryMonsterInfo::BuildMonsterInfo);
}

void GalleryMonsterInfo::SetMonster(Warrior& unit) {
    UIExt::DestroyAllChildren(BossPartsUnsel, false);
    UIExt::DestroyAllChildren(BossPartsSel, false);
    BossPartIconsUnsel.clear();
    BossPartIconsSel.clear();
    auto* boss = dynamic_cast<BossNpc*>(&unit);
    UIExt::SetActive(BossPartsUnsel, boss != nullptr);
    UIExt::SetActive(BossPartsSel, boss != nullptr);
    if (boss && !boss->Subs.empty()) {
        // The boss comes first, then its parts: a boss with two parts gets three icons in both
        // rows. The same order in both rows is what puts the chosen look over its twin.
        std::vector<Warrior*> units{boss};
        std::ranges::copy(boss->Subs, std::back_inserter(units));
        for (Warrior* each : units) {
            BossPartIcon& choice =
                *UIViewManager::Ins().LoadView<BossPartIcon>(UIViewName::BossPartIcon, *BossPartsUnsel);
            choice.OnClick = [this](Warrior* clicked) { ShowBossOrPartInfo(clicked); };
            BossPartIconsUnsel.push_back(&choice);
            choice.SetDefaultStatus(false);
            choice.SetBossOrPart(each);
            BossPartIcon& chosen =
                *UIViewManager::Ins().LoadView<BossPartIcon>(UIViewName::BossPartIcon, *BossPartsSel);
            BossPartIconsSel.push_back(&chosen);
            chosen.SetDefaultStatus(true);
            chosen.SetBossOrPart(each);
        }
    }
    // Comes last because it switches the icons made above. For a unit without parts both lists are
    // empty and only the panel is filled.
    ShowBossOrPartInfo(&unit);
}

// The unit is compared by address, so it must be one of those the icons were given; otherwise no
// icon would show its chosen look.
void GalleryMonsterInfo::ShowBossOrPartInfo(Warrior* unit) {
    for (BossPartIcon* icon : BossPartIconsUnsel) icon->SetContent(icon->GetBossOrPart() != unit);
    for (BossPartIcon* icon : BossPartIconsSel) icon->SetContent(icon->GetBossOrPart() == unit);
    monster = unit;
    BuildMonsterInfo();
}

void GalleryMonsterInfo::BuildMonsterInfo() {
    // A language change can arrive before the first unit is chosen.
    if (!monster) return;
    Name->SetText(DisplayText::Name(*monster));
    AttackType->SetPhrase(monster->AttackType);
    // Several ranges are joined with a slash, so 1 and 3 read "1/3".
    AttackRange->SetText(fmt::to_string(fmt::join(monster->AttackRange, "/")));
    Hp->SetNumber(monster->MaxHP);
    ES->SetNumber(monster->MaxES);
    ATK->SetNumber(monster->ATK);
    POW->SetNumber(monster->POW);
    ARM->SetNumber(monster->TotalARM());
    RES->SetNumber(monster->TotalRES());
    const bool hasSkills = !WarriorFactoryEx::GetAllSkillIDs(monster).empty();
    UIExt::SetActive(UIGallyMosterSkills, hasSkills);
    // For a unit without skills the section is hidden with its old icons still inside; the next
    // unit that has skills clears them.
    if (hasSkills) UIGallyMosterSkills->SetWarrior(*monster);
}

// Runs once, and BuildList reads IsBoss, so the flag must be right by now. UIGalleryBossLayout
// sets it while laying out the pane.
void UIGalleryMonster::OnCreate() {
    BuildList();
}

void UIGalleryMonster::BuildList() {
    const WarriorFactory& factory = QuorinFactory::WarriorFactory();
    // Within this class IsBoss is the pane's flag, which hides the function of the same name
    // above.
    const std::vector<std::string> ids = IsBoss ? factory.GetBossTypes() : factory.GetNpcTypes(true);
    // The casts give both factory calls the one return type that Creator needs, so the loop below
    // need not know which kind it makes.
    const Creator create = IsBoss ? Creator([&factory](std::string_view id, Battle& battle, int team, IBattleRun* run) {
        return static_cast<Warrior*>(factory.CreateBoss(id, battle, team, run));
    })
                                  : Creator([&factory](std::string_view id, Battle& battle, int team, IBattleRun* run) {
                                        return static_cast<Warrior*>(factory.CreateNpc(id, battle, team, run));
                                    });
    for (const std::string& id : ids) {
        // An id with a row in neither table has no name to show, so it is passed over before a
        // unit is made for it.
        if (std::ranges::count(LeftOut, id) > 0 || (!BossDescOf(id) && !NpcDescOf(id))) continue;
        MonsterOrBossIcon& icon =
            *UIViewManager::Ins().LoadView<MonsterOrBossIcon>(UIViewName::MonsterOrBossIcon, *IconList);
        icon.SetMonster(create(id, BattlePVE::FakeBattle(), 1, &BattlePVE::FakePlayerInfo()));
        icon.OnSelect = [this](MonsterOrBossIcon& selected) { OnSelectMonsterIcon(selected); };
        MonsterOrBossIcons.push_back(&icon);
    }
}

void UIGalleryMonster::ShowGalleryContent() {
    const auto start = std::chrono::steady_clock::now();
    // An earlier choice is left untouched, including the boss part that was open. With no icons at
    // all, nothing is chosen.
    if (!CurrentSel && !MonsterOrBossIcons.empty()) Select(*MonsterOrBossIcons.front());
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    Log::Info(fmt::format("ShowGalleryContent use {}s", spent.count()));
}

void UIGalleryMonster::ShowGalleryContent(const std::string& id) {
    const auto found = std::ranges::find_if(
        MonsterOrBossIcons, [&id](const MonsterOrBossIcon* icon) { return icon->GetMonster()->ID == id; });
    if (found == MonsterOrBossIcons.end()) return Log::Error("can not find monster named " + id);
    // Calls Select directly, so asking for the unit already chosen still refreshes the panel, and
    // a boss seen by one of its parts is shown as a whole again.
    Select(**found);
}

void UIGalleryMonster::OnSelectMonsterIcon(MonsterOrBossIcon& icon) {
    // A click on the chosen icon is ignored, which keeps the open part and skill description.
    if (&icon != CurrentSel) Select(icon);
}

void UIGalleryMonster::Select(MonsterOrBossIcon& icon) {
    CurrentSel = &icon;
    Refresh();
}

void UIGalleryMonster::Refresh() {
    for (MonsterOrBossIcon* icon : MonsterOrBossIcons) icon->SetSelected(icon == CurrentSel);
    if (CurrentSel) GalleryMonsterInfo->SetMonster(*CurrentSel->GetMonster());
}

void UIGalleryMonster::LoadAni() {
    Log::Info("count " + std::to_string(MonsterOrBossIcons.size()));
    for (MonsterOrBossIcon* icon : MonsterOrBossIcons) {
        Log::Info("set ani " + icon->GetMonster()->ID);
        icon->SetAni();
    }
}

} // namespace Quorin
