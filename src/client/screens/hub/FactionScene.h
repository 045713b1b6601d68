#pragma once

#include <optional>
#include <vector>

#include "client/widgets/Widget.h"
#include "data/rows/HomeBaseRows.h"

namespace Quorin {

class CrossFade;
class Dbase;
class FactionFlag;
class GeneralFrame;
class HeroIcon;
class LvUpModel;

/// The faction hall: a faction's effect and heroes, and the medals that raise the level at which its heroes join.
class FactionScene final : public UIContent {
public:
    Text *FactionName = nullptr, *FactionEffect = nullptr, *FactionHeroLevel = nullptr, *LVMax = nullptr;
    /// The lines of the two texts above.
    Node *HeroLevelObj = nullptr, *LVMaxObj = nullptr;
    /// One for each level that the faction can reach.
    std::vector<Image*> RankStars;
    /// In the upgrade box's place: the faction is locked, or at its top.
    Node *LockedObj = nullptr, *TopRankObj = nullptr;
    /// Its two pictures take turns in front.
    CrossFade* Background = nullptr;
    LvUpModel* LevelUPMode = nullptr;
    /// One for each row of the faction table, in its order.
    std::vector<FactionFlag*> FactionFlags;
    GeneralFrame* Frame = nullptr;
    Node *HeroIconContent = nullptr, *FullHeroTipsObj = nullptr;
    /// Reused from one faction to the next.
    std::vector<HeroIcon*> HeroIcons;

    /// A copy of the shown faction's row.
    std::optional<FactionInfo> data;
    /// The faction whose camp the background shows.
    std::string lastCampID;

    std::string ToModuleName() const override { return "Player"; }

    void EnterScene();
    /// A locked faction is shown too, after its tip.
    void SelectFactionByName(const std::string& faction);
    void Refresh();
    /// Only while the hall is on screen.
    void Refresh(const Dbase*);
    void UPBtnClick();
    void ShowHeros(const HeroInfo& info);
    /// Nothing for a locked piece.
    void ShowEquips(const std::string& equipID, bool locked);
    void SelectFaction(int) {}
    void SuccessLevelUp();
    void ExitScene();

private:
    void OnCreate() override;
    void Init();
    void RefreshUpgrade(const std::string& faction, int code);
    void RefreshHeros(const std::string& faction, int code);
    void RefreshFlags(const std::string& faction);
    void RefreshBackground(const std::string& faction);

    bool init = false;
};

Node& FactionSceneLayout(FactionScene& view);

} // namespace Quorin
