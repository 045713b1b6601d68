/*
 * Runs the hero pane of the codex. Opening the pane, opening it for a hero and picking a faction
 * all end in SetFaction, which rebuilds the hero objects and their icons, while a click on a hero
 * merely changes CurHeroInfo. Both paths finish in Refresh, which brings the details and the icon
 * marks in line with CurHeroInfo.
 */
#include "client/screens/codex/UIGalleryHero.h"

#include "client/screens/codex/TitleBtns.h"
#include "client/shell/View.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/Icons.h"
#include "data/ConfigManager.h"
#include "data/HeroInfo.h"
#include "progression/profile/PlayerManager.h"

namespace Quorin {
namespace {

void TipOnlyInRun() {
    UIExt::TipPopup("ChangeInShadowland");
}

} // namespace

void UIGalleryHero::OnCreate() {
    HeroDetails->SetMode(HeroDetails::HeroDetailMode::Gallery);
    HeroDetails->OnSelRune = [this](int) { OpenRunePopup(); };
    HeroDetails->OnSelBattleCard = [](int) { TipOnlyInRun(); };
    L2TitleBtnList->ShowL2TitleBtnList(
        ConfigManager::Instance().FactionInfoDic.Keys(),
        [this](const std::string& faction) { Click_L2TitleBtn(faction); }, true);
}

void UIGalleryHero::ShowGalleryContent() {
    SetFaction(CurFaction, std::nullopt);
}

void UIGalleryHero::ShowGalleryContent(const std::string& heroID) {
    const std::optional<std::string> faction = ConfigManager::Instance().GetHeroFaction(heroID);
    if (!faction) throw std::runtime_error("no faction lists the hero " + heroID);
    SetFaction(*faction, heroID);
}

void UIGalleryHero::ShowFactionHero(const std::string& faction) {
    SetFaction(faction, std::nullopt);
}

// Both checks come before the first change, so an unknown or empty faction throws and leaves the
// pane as it was.
void UIGalleryHero::SetFaction(const std::string& faction, const std::optional<std::string>& heroID) {
    const FactionInfo* row = ConfigManager::Instance().GetFactionInfo(faction);
    if (!row || row->GetAllHeros().empty()) throw std::runtime_error("the faction " + faction + " has no heroes");
    CurFaction = faction;
    UIExt::DestroyAllChildren(HeroListTrans);
    // HeroIcons holds plain pointers to the icons just destroyed, so it must be emptied before
    // Refresh walks it again.
    HeroInfos.clear();
    HeroIcons.clear();

    const Player& profile = Profile();
    for (const std::string& id : row->GetAllHeros())
        HeroInfos.push_back(std::make_shared<HeroInfo>(id, PlayerManager().GetHeroLevel(id, profile)));
    // The front hero stands in when no id is given or the id is not in this faction; the list is
    // known not to be empty here.
    CurHeroInfo = HeroInfos.front();
    for (const HeroInfoPtr& hero : HeroInfos) {
        if (heroID && hero->ID == *heroID) CurHeroInfo = hero;
    }
    for (const HeroInfoPtr& hero : HeroInfos) {
        HeroIcon& icon = *UIViewManager::Ins().LoadView<HeroIcon>(UIViewName::HeroIcon, *HeroListTrans);
        icon.SetInfo(hero);
        icon.Action_ClickIcon = [this](const HeroInfoPtr& clicked) { Click_HeroIcon(clicked); };
        icon.GetNode().SetScale(1);
        icon.SetLock(PlayerManager().CheckHeroLocked(hero->ID, profile));
        HeroIcons.push_back(&icon);
    }
    L2TitleBtnList->SetSelected(CurFaction);
    Refresh();
}

void UIGalleryHero::Click_L2TitleBtn(const std::string& faction) {
    if (faction != CurFaction) SetFaction(faction, std::nullopt);
}

void UIGalleryHero::Click_HeroIcon(const HeroInfoPtr& hero) {
    CurHeroInfo = hero;
    Refresh();
}

void UIGalleryHero::Refresh() {
    HeroDetails->SetHeroInfo(CurHeroInfo);
    // Compares pointers, not ids: CurHeroInfo has to be the very object an icon was given, not
    // another HeroInfo for the same hero.
    for (HeroIcon* icon : HeroIcons) icon->SetSelected(icon->GetInfo() == CurHeroInfo);
}

void UIGalleryHero::OpenRunePopup() {
    const auto popup = UIViewManager::Ins().OpenView<RunePopup>(UIViewName::RunePopup);
    popup->ShowRuneInfo(CurHeroInfo, [](const HeroInfoPtr&, int) { TipOnlyInRun(); });
}

} // namespace Quorin
