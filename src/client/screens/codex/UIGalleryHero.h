#pragma once

#include "client/screens/codex/UIGalleryContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class HeroDetails;
class HeroIcon;
class L2TitleBtnList;

/// The heroes of one faction at a time, those the profile has not unlocked under a padlock, and the chosen one in
/// full. Runes and cards belong to a run, so choosing one here only says so.
class UIGalleryHero final : public UIGalleryContent {
public:
    Quorin::L2TitleBtnList* L2TitleBtnList = nullptr;
    Node* HeroListTrans = nullptr;
    Quorin::HeroDetails* HeroDetails = nullptr;

    std::string CurFaction = "Auland";
    HeroInfoPtr CurHeroInfo;
    /// The faction's heroes, with only their ids and levels.
    std::vector<HeroInfoPtr> HeroInfos;
    std::vector<HeroIcon*> HeroIcons;

    /// The current faction, from its first hero.
    void ShowGalleryContent() override;
    /// That hero, among its faction.
    void ShowGalleryContent(const std::string& heroID) override;
    void ShowFactionHero(const std::string& faction);
    /// Reads the levels and locks afresh, and chooses the hero, or else the faction's first.
    void SetFaction(const std::string& faction, const std::optional<std::string>& heroID);

    void Click_L2TitleBtn(const std::string& faction);
    void Click_HeroIcon(const HeroInfoPtr& hero);
    void OpenRunePopup();

private:
    void OnCreate() override;
    void Refresh();
};

Node& UIGalleryHeroLayout(UIGalleryHero& view);

} // namespace Quorin
