/*
 * Shows one faction at a time and lets the player raise its level. Entering the hall ties one flag
 * to each faction and selects a first one; a click on a flag selects another. Each selection
 * copies the faction's row into data, and Refresh redraws the whole page from that copy and the
 * player's profile. A level-up goes out as a request, and its reply leads back into the same
 * Refresh, as do unlock events and a change of language.
 */
#include "client/screens/hub/FactionScene.h"

#include <fmt/format.h>

#include "client/screens/codex/UIGallery.h"
#include "client/screens/hub/FactionFlag.h"
#include "client/screens/hub/MainScene.h"
#include "client/shell/View.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/icons/Icons.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "data/EnumNames.h"
#include "data/HeroInfo.h"
#include "framework/Assert.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"
#include "framework/collections/Search.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/PlayerRequests.h"

namespace Quorin {

namespace {

constexpr char Building[] = "Faction";

} // namespace

// The language change goes through the overload that takes a payload, so a hidden hall ignores it.
// Refresh picks the localized texts anew each time, which is why a redraw is enough.
void FactionScene::OnCreate() {
    Listen(ClientConfig::Instance().LanguageChanged, [this] { Refresh(nullptr); });
}

void FactionScene::EnterScene() {
    if (!PlayerManager().CheckBuildingUnlocked(Me(), SceneNameEnum::Faction)) {
        UIExt::TipPopup("NeedUnLockBuilding");
        return UIViewManager::Ins().CloseUIView(UIViewName::FactionScene);
    }
    std::size_t index = 0;
    // Flags and table rows are paired by position. The layout builds as many flags as the table
    // has rows; with fewer, at() would throw.
    for (const auto& [id, row] : ConfigManager::Instance().FactionInfoDic) {
        FactionFlag& flag = *FactionFlags.at(index++);
        flag.ShowFaction(id);
        flag.Action_ClickFlag = [this](const std::string& faction) { SelectFactionByName(faction); };
    }
    // Init does its work on the first visit only, so the currency has to be refreshed here for the
    // later ones.
    Init();
    Frame->RefreshCurrency();
    SelectFactionByName(EnumName(FactionEnum::Auland));
}

void FactionScene::Init() {
    // exchange returns the old flag while setting it, so a second call leaves at once. Without
    // this, each visit would register the two event listeners again.
    if (std::exchange(init, true)) return;
    Frame->SetButtons(true, false, "Confirm");
    Frame->ResetTitle("Camps");
    Frame->Action_ClickReturnBtn = [this] { ExitScene(); };
    Frame->Mode = GeneralFrame::CurrencyMode::Raise;
    Frame->RefreshCurrency();
    Frame->SetSceneInfo(Building);
    for (const char* event : {EventTypeDefine::UnLockHero, EventTypeDefine::UnLockFaction})
        Listen(EventManager::Instance().Named(event), [this](const Dbase* payload) { Refresh(payload); });
}

void FactionScene::SelectFactionByName(const std::string& faction) {
    if (!FC::Contains(PlayerManager().GetUnLockFactionList(Me()), faction)) UIExt::TipPopup("NeedCompleteTaskUnlock");
    const FactionInfo* row = ConfigManager::Instance().GetFactionInfo(faction);
    // The check stands before the copy because a missing row comes back as null.
    FC::Assert(row != nullptr, "Config/faction has no row " + faction);
    data = *row;
    Refresh();
}

void FactionScene::Refresh(const Dbase*) {
    // Nothing is lost by skipping a hidden hall: EnterScene selects a faction, and that redraws
    // everything.
    if (GetNode().IsActiveInScene()) Refresh();
}

void FactionScene::Refresh() {
    // An event can arrive before any faction has been selected, and then there is nothing to draw.
    if (!data) return;
    const std::string& faction = data->id;
    FactionName->SetText(ClientConfig::Localized(data->name_cn, data->name_en));
    FactionEffect->SetText(ClientConfig::Localized(data->desc_cn, data->desc_en));

    // This one code decides which parts of the page are visible, and it is passed on so that the
    // helpers judge by the same state.
    const int code = PlayerManager().CheckFactionUPGrage(faction, Me());
    // The level is shown one higher than the profile returns it: 0 reads as 1.
    const int heroLevel = PlayerManager().GetFactionHeroLevel(faction, Me()) + 1;
    // The pattern is a translation known only at run time, so fmt cannot check it while compiling.
    // A translation with a malformed placeholder throws here.
    FactionHeroLevel->SetText(fmt::format(fmt::runtime(ClientConfig::Translation("FactionHeroLevel")), heroLevel));
    LVMax->SetText(fmt::format(fmt::runtime(ClientConfig::Translation("FactionLevelMax")), heroLevel));
    LVMaxObj->SetActive(code == PlayerManager::FactionAtTop);
    HeroLevelObj->SetActive(code != PlayerManager::FactionAtTop);
    // The upgrade box, the lock and the top rank share one place, and each answers to different
    // codes, so at most one of them is active. A player who is too poor still sees the box with
    // its price.
    UIExt::SetActive(LevelUPMode, code == PlayerManager::FactionAffordable || code == PlayerManager::FactionTooPoor);
    LockedObj->SetActive(code == PlayerManager::FactionLocked);
    TopRankObj->SetActive(code == PlayerManager::FactionAtTop);
    const int level = PlayerManager().GetFactionLevel(faction, Me());
    // At level 2 the stars 0 and 1 are filled and the rest are empty. The loop follows the number
    // of stars built, not a fixed maximum.
    for (int star = 0; star < std::ssize(RankStars); ++star)
        RankStars[star]->SetSprite(star < level ? "Symbol/Star" : "Symbol/StarEmpty");

    RefreshUpgrade(faction, code);
    RefreshHeros(faction, code);
    RefreshFlags(faction);
    RefreshBackground(faction);
}

void FactionScene::RefreshUpgrade(const std::string& faction, int code) {
    // A faction at its top has no next level to price, and its box is hidden anyway.
    if (code == PlayerManager::FactionAtTop) return;
    const int level = PlayerManager().GetFactionLevel(faction, Me());
    // The price belongs to the level to be reached: at level 2, row 3 is read, and from it the
    // share of this faction.
    const FactionUpGrageInfo* next = ConfigManager::Instance().GetFactionInfoUpGradeinfos(level + 1);
    if (!next) return;
    LevelUPMode->SetCurValues(Me().GetRaiseRes());
    LevelUPMode->SetSellValues(next->GetFactionComsume(faction));
    LevelUPMode->SetUpGrageText("FactionLvUpReward");
    LevelUPMode->OnClick = [this] { UPBtnClick(); };
}

void FactionScene::RefreshHeros(const std::string& faction, int code) {
    std::vector<std::pair<std::string, bool>> heroes;
    const Table<bool> all = PlayerManager().GetFactionUnLockHeros(Me(), faction);
    // Two passes put the unlocked heroes first and keep the table's order within each group. With
    // A locked, B unlocked and C locked, the result is B, A, C.
    for (const bool unlockedFirst : {true, false}) {
        for (const auto& [id, unlocked] : all)
            if (unlocked == unlockedFirst) heroes.emplace_back(id, unlocked);
    }

    // Icons from the faction shown before are used again, in their new order.
    while (HeroIcons.size() < heroes.size()) {
        HeroIcon& icon = *UIViewManager::Ins().LoadView<HeroIcon>(UIViewName::HeroIcon, *HeroIconContent);
        icon.GetNode().SetScale(1);
        HeroIcons.push_back(&icon);
    }
    for (std::size_t k = 0; k < HeroIcons.size(); ++k) {
        HeroIcon& icon = *HeroIcons[k];
        // The pool of icons never shrinks, so those left over are hidden. The next line must skip
        // them, since heroes has no entry at their index.
        icon.GetNode().SetActive(k < heroes.size());
        if (k >= heroes.size()) continue;
        const auto& [id, unlocked] = heroes[k];
        icon.SetInfo(std::make_shared<HeroInfo>(id, PlayerManager().GetHeroLevel(id, Me())));
        // In a locked faction each hero appears locked, even one that is unlocked by itself.
        icon.SetLock(code == PlayerManager::FactionLocked || !unlocked);
        icon.Action_ClickIcon = [this](const HeroInfoPtr& hero) { ShowHeros(*hero); };
        icon.GetNode().SetSiblingIndex(static_cast<int>(k));
    }

    const std::size_t unlockedCount = PlayerManager().GetFactionUnlockedHeros(Me(), faction).size();
    // The note about locked heroes shows while at least one is missing: with 6 of 8 it is visible,
    // with 8 of 8 it is not.
    FullHeroTipsObj->SetActive(unlockedCount < heroes.size());
}

void FactionScene::RefreshFlags(const std::string& faction) {
    // The list is fetched once and serves all flags.
    const std::vector<std::string> unlocked = PlayerManager().GetUnLockFactionList(Me());
    for (FactionFlag* flag : FactionFlags) {
        flag->SetSelected(flag->Faction == faction);
        flag->SetLock(!FC::Contains(unlocked, flag->Faction));
    }
}

void FactionScene::RefreshBackground(const std::string& faction) {
    // Refresh runs often for the same faction, after a level-up for instance. Without this check
    // the background would be shown anew each time.
    if (faction == lastCampID) return;
    Background->Show("UI/RaiseUI/ArmyCamp/" + faction + "Bg");
    lastCampID = faction;
}

void FactionScene::UPBtnClick() {
    if (!data) return;
    // The reply may come after the player has left. The callback uses this, hence the WhileAlive
    // around it.
    const auto raised = [this](const Reply<int>& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        // The page is redrawn before the success animation starts, so the new level is already in
        // place beneath it; SuccessLevelUp passes a further refresh along.
        Refresh();
        SuccessLevelUp();
    };
    PlayerRequests::FactionLevelUp(data->id, WhileAlive(raised));
}

void FactionScene::SuccessLevelUp() {
    UIExt::SuccessAni("UpgradeSuccess", WhileAlive([this] { Refresh(); }), true);
}

void FactionScene::ShowHeros(const HeroInfo& info) {
    UIViewManager::Ins().OpenView<UIGallery>(UIViewName::UIGallery)->ShowHero(info.ID);
}

void FactionScene::ShowEquips(const std::string& equipID, bool locked) {
    if (!locked) UIViewManager::Ins().OpenView<UIGallery>(UIViewName::UIGallery)->ShowEquip(equipID);
}

void FactionScene::ExitScene() {
    UIExt::TransitFrom(*this, [] { MainScene::Open(); });
}

} // namespace Quorin
