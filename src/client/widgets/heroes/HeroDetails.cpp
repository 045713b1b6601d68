/*
 * Fills the panel about one hero, along with its standing figure, story and health labels.
 * `SetHeroInfo` stores the hero and `Refresh` rewrites every part from it, which also happens when
 * the language changes. The mode and the run in `Run()` decide which equipment marks, price and
 * operation button appear. `SetMode` and a new `PlayerInfo` show only after the next `Refresh`.
 * Clicks on cards, runes and the operation button are passed on through callbacks.
 */
#include "client/widgets/heroes/HeroDetails.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "battle/factories/WarriorFactory.h"
#include "battle/frames/Skill.h"
#include "battle/text/DisplayValues.h"
#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/ResMgr.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/cards/BattleCardIcons.h"
#include "client/widgets/heroes/Runes.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "engine/animation/SkeletonView.h"
#include "progression/profile/Player.h"

namespace Quorin {
namespace {

// Searches the factions in enum order and takes the first whose list has the hero. A faction
// without a row is skipped, and a hero in no list gets the fallback at the end.
FactionEnum FactionOf(const std::string& heroID) {
    for (const FactionEnum faction : EnumValues<FactionEnum>()) {
        const FactionInfo* row = ConfigManager::Instance().GetFactionInfo(EnumName(faction));
        if (row && std::ranges::count(row->GetAllHeros(), heroID) > 0) return faction;
    }
    return FactionEnum::AncientCouncil;
}

// Any type other than the two named ones gets the chaos colour.
Color ColorOfAttack(const std::string& type) {
    return type == "physic" ? ResMgr::PhysicColor : type == "magic" ? ResMgr::MagicColor : ResMgr::ChaosColor;
}

} // namespace

// The labels are compared separately, so a state that is neither of the two would hide both.
void HealthLabels::Show(const HeroInfo& hero) const {
    Healthy->SetActive(hero.HealthyState == HeroHealtyState::Healthy);
    Dead->SetActive(hero.HealthyState == HeroHealtyState::Dead);
}

void ShowCardTypes(const std::vector<BattleCardIcon*>& icons, const HeroInfo& hero, std::function<void(int)> onClick) {
    const std::vector<std::string> types = WarriorFactoryEx::Cfg(hero).CardTypes;
    for (int index = 0; BattleCardIcon * icon : icons) {
        // `at` throws if there are more icons than configured types, so the config needs at least
        // one type per icon.
        const std::string& type = types.at(static_cast<std::size_t>(index));
        // The first type is never locked; later ones are until the hero's extra battle card is
        // unlocked.
        icon->SetInfo(type, index != 0 && !hero.ExtraBattleCardUnlocked(), type == hero.CurrentCardType());
        // Each icon gets its own copy of the callback with its index fixed. With two icons, the
        // first calls `onClick(0)` and the second `onClick(1)`.
        icon->OnClick = std::bind_front(onClick, index++);
    }
}

void HeroAnimationFigure::ShowHeroAni(const HeroInfo& hero) {
    // `exchange` stores the new ID and returns the old one in one step. As the ID is noted before
    // loading starts, a second call for the same hero meanwhile doesn't load again.
    if (std::exchange(curHeroid, hero.ID) == hero.ID) return;
    UIExt::Show(this);
    // The callback keeps its own copy of the ID, so it doesn't need `hero` to outlive the loading.
    const auto stand = [this, id = hero.ID](SkeletonRef data) {
        HeroAniFigure->SetData(std::move(data));
        if (HeroAniFigure->HasAnimation("idle")) HeroAniFigure->Track.Play("idle", true);
        HeroAniFigure->GetNode().SetAnchoredPosition(ClientRes::HeroAnimationFigureLocalPos(id));
    };
    const std::string model = ClientRes::WarriorModelRes(hero.ID, WarriorFactoryEx::Cfg(hero).State, "Hero");
    ResMgr::Load<SkeletonData>(model + "_SkeletonData.asset", stand, *this);
    ResMgrEx::SetImg(*FlagBg, "UI/TeamInfo/Flag/" + EnumName(FactionOf(hero.ID)), *this);
}

void HeroStoryPopUp::SetHeroInfo(const HeroInfo& hero) {
    Desc->SetText(ClientConfig::Desc(hero));
    ID->SetText(ClientConfig::Name(hero));
}

void HeroStoryPopUp::Close() {
    UIExt::Hide(this);
}

void HeroDetails::OnCreate() {
    AddClickOp(*HeroOpBtn, [this] { Click_HeroOpBtn(); });
    // Both icons share one handler, because the skill that is passed tells them apart.
    ActiveSkillBtn->OnClick = PassiveSkillBtn->OnClick = std::bind_front(&HeroDetails::SkillClick, this);
    RuneIcons->OnSel = std::bind_front(&HeroDetails::SelRune, this);
    Listen(ClientConfig::Instance().LanguageChanged, [this] {
        SkillInfo->Close();
        Refresh();
    });
}

void HeroDetails::SetHeroInfo(HeroInfoPtr hero) {
    // Compared before the move overwrites `hi`. Setting the same hero again keeps an open skill
    // panel.
    if (hero != hi) SkillInfo->Close();
    hi = std::move(hero);
    Refresh();
}

void HeroDetails::SetMode(HeroDetailMode value) {
    mode = value;
    // These modes switch the figure on. The others leave the flag as it is, so going back to
    // `Normal` doesn't switch it off.
    if (mode == HeroDetailMode::Exchange || mode == HeroDetailMode::Revive) NeedHeroAniFirgure = true;
}

// The run set from outside wins over that of the profile in play. The result is null when there is
// neither, so callers must check it.
const PlayerInfo* HeroDetails::Run() const {
    if (PlayerInfo) return PlayerInfo.get();
    return UIExt::Me() ? UIExt::Me()->Info.get() : nullptr;
}

void HeroDetails::Refresh() {
    if (!hi) return;
    RuneIcons->SetHeroInfo(hi);
    ClientRes::SetImg(*Avatar, *hi, *this);
    HeroName->SetText(ClientConfig::Name(*hi));
    // Levels count from 0 internally, so `Lv` 0 is shown as 1.
    LvTxt->SetNumber(hi->Lv + 1);
    UIExt::SetActive(HeroAnimationFigure, NeedHeroAniFirgure);
    if (NeedHeroAniFirgure) HeroAnimationFigure->ShowHeroAni(*hi);
    RefreshStats();
    RefreshHealth();
    ShowCardTypes(BTCardIcons, *hi, std::bind_front(&HeroDetails::SelBattleCard, this));
    RefreshOperation();
    // Closed on every refresh, so the story of an earlier hero can't stay open over a new one.
    HeroStoryPopUp->Close();
    RefreshSkills();
}

void HeroDetails::RefreshStats() {
    const WarriorConfig cfg = WarriorFactoryEx::Cfg(*hi);
    AttackType->SetPhrase(cfg.AttackType);
    AttackType->Color = ColorOfAttack(cfg.AttackType);
    // A range of 1 and 2 reads "1/2", or "1/2/3" if a rune extends it. A missing range gives an
    // empty text.
    AttackRange->SetText(fmt::to_string(fmt::join(SpecialAttackRange(cfg.AttackRange.value_or(Distances())), "/")));

    // The marks stay empty in the gallery or without a run, and writing them anyway clears those
    // of the hero before.
    std::array<std::string, 6> marks;
    if (mode != HeroDetailMode::Gallery && Run()) marks = DisplayValues::ExtValueByEquip(*hi, Run()->Equipped());
    // The order has to match that of the marks, which are paired with the stats by position alone.
    const std::pair<Stat, int> stats[] = {{Hp, cfg.MaxHP}, {ES, cfg.MaxES}, {ATK, cfg.ATK},
                                          {POW, cfg.POW},  {ARM, cfg.ARM},  {RES, cfg.RES}};
    for (std::size_t i = 0; const auto& [stat, value] : stats) {
        stat.Base->SetNumber(value);
        stat.Ext->SetText(marks[i++]);
    }
}

void HeroDetails::RefreshHealth() {
    Health.Show(*hi);
}

void HeroDetails::RefreshOperation() {
    const bool reviving = mode == HeroDetailMode::Revive;
    const bool exchanging = mode == HeroDetailMode::Exchange;
    ReviveTip->SetActive(reviving);
    ExchangeTip->SetActive(exchanging);
    // An exchange is offered for any hero, a revival only for a dead one.
    const bool offered = exchanging || (reviving && hi->HealthyState == HeroHealtyState::Dead);
    UIExt::SetActive(HeroOpBtn, offered);
    // Without a run the price isn't written, and the label keeps its last text.
    if (offered && Run()) Cost->SetNumber(reviving ? Run()->ReviveCost() : Run()->ExchangeCost());
}

void HeroDetails::RefreshSkills() {
    const auto show = [](const SkillPtr& skill, SkillIcon& icon, Text& name) {
        // The icon's parent is the row that also holds the name and price, so a missing skill
        // hides its whole entry.
        icon.GetNode().Parent()->SetActive(skill != nullptr);
        icon.SetSkill(skill);
        name.SetText(skill ? ClientConfig::SkillName(skill->ID) : "");
    };
    const HeroSkills skills(*hi);
    show(skills.Active, *ActiveSkillBtn, *ActiveSkillName);
    show(skills.Passive, *PassiveSkillBtn, *PassiveSkillName);
    ActiveSkillPrice.Show(skills.Active.get(), *hi);
}

std::vector<int> HeroDetails::SpecialAttackRange(std::vector<int> ranges) const {
    const bool reachesFurther =
        hi && ((hi->ID == "Asimov" && hi->RuneSlotEquipped(3)) || (hi->ID == "Gladious" && hi->RuneSlotEquipped(2)));
    // The list is a copy, so the hero's config stays unchanged. The new distance is one more than
    // the last entry, which relies on the farthest being last. An empty list stays empty.
    if (reachesFurther && !ranges.empty()) ranges.push_back(ranges.back() + 1);
    return ranges;
}

// In the `Normal` and `Gallery` modes a click does nothing.
void HeroDetails::Click_HeroOpBtn() {
    if (mode == HeroDetailMode::Revive)
        CallIfSet(OnRevive);
    else if (mode == HeroDetailMode::Exchange)
        CallIfSet(OnExchange);
}

void HeroDetails::SkillClick(const SkillPtr& skill) {
    // The skill panel needs the hero as well as the skill, so nothing opens before a hero is set.
    if (hi) SkillInfo->SelSkill(skill, *hi);
}

void HeroDetails::ShowHeroStory() {
    if (hi) UIExt::Show(*HeroStoryPopUp).SetHeroInfo(*hi);
}

} // namespace Quorin
