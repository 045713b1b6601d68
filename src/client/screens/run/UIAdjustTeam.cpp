/*
 * Lets the player prepare a run by choosing a faction, heroes, equipment and an officer.
 * EnterAdjustTeam resets the team first and draws the screen when the reply agrees. Choices of
 * faction and hero go out as requests, and the accepted result is read back from the profile, so
 * CurFaction and CurSelectedHeros follow it instead of leading it. Equipment and officer are
 * picked on other screens, whose events redraw the parts here. Confirming gathers all four into a
 * TeamInfo and moves on to the difficulty screen.
 */
#include "client/screens/run/UIAdjustTeam.h"

#include <algorithm>

#include "battle/records/Equip.h"
#include "battle/records/EquipFactory.h"
#include "client/screens/codex/UIGallery.h"
#include "client/screens/hub/ArmoryScene.h"
#include "client/screens/hub/FactionFlag.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/OfficerScene.h"
#include "client/screens/run/UISelectDifficulty.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/widgets/cards/AwardCards.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/PartyFigures.h"
#include "client/widgets/icons/Icons.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "data/EnumNames.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/PlayerRequests.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/TeamInfo.h"

namespace Quorin {

namespace {

constexpr float HeroIconScale = 0.9f;
constexpr float LockedAlpha = 0.6f;

bool Lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

void UIAdjustTeam::OnCreate() {
    for (int slot = 0; EquipIcon * icon : EquipIcons) {
        // Position decides the type: the first icon gets value 0, the second value 1. The order of
        // the icons in the layout must therefore match EquipType.
        icon->EquipType = static_cast<EquipType>(slot++);
        icon->SetNeedLoadSign(true);
        icon->SetSelected(false);
        icon->Action_ClickLoadWithType = [this](EquipPtr equip, EquipType type) { OnClickEquipIcon(equip, type); };
        icon->Action_ClickIcon = [this](EquipPtr equip) { OnClickEquipIcon(equip); };
    }
    // Counts from 1, so the flags start at the second value of FactionEnum when it numbers from 0.
    for (int faction = 1; FactionFlag * flag : FactionFlags) {
        flag->Action_ClickFlag = [this](const std::string& id) { SelectFaction(id); };
        flag->ShowFaction(EnumName(static_cast<FactionEnum>(faction++)));
    }
    // A locked card leads to the officer screen just as an open one does.
    UIAwardCard->Action_ClickCard = UIAwardCard->Action_ClickLockedCard = [this](auto) { Click_AwardCard(); };

    Frame->Mode = GeneralFrame::CurrencyMode::Hide;
    Frame->Action_ClickConfirm = [this] { EnterUISelectDifficulty(); };
    Frame->Action_ClickReturnBtn = [this] { ReturnToMainScene(); };

    Listen(EventManager::Instance().Named(EventTypeDefine::SetDefaultOfficer), &UIAdjustTeam::RefreshAwardCard);
    Listen(EventManager::Instance().Named(EventTypeDefine::SetDefaultEquip), &UIAdjustTeam::RefreshEquips);
    Listen(ClientConfig::Instance().LanguageChanged, &UIAdjustTeam::RefreshFactionTexts);
}

void UIAdjustTeam::OnStart() {
    Frame->RefreshCurrency();
    Frame->ResetTitle("Preparation");
    Frame->SetButtons(true, true, "Confirm");
}

bool UIAdjustTeam::OnHardCoreMode() const {
    return PlayerManager().OnHardCoreMode(Me());
}

bool UIAdjustTeam::IsChosen(const std::string& heroID) const {
    return Lists(CurSelectedHeros, heroID);
}

void UIAdjustTeam::EnterAdjustTeam() {
    MusicManager::Instance().PlayMain();
    // The tip of a task done in the last run sends the player to the book at home. Left open, it would ride over every
    // screen of the new run until its first battle, where nothing can be claimed.
    UIExt::CloseGameTip(GameTip::TaskComplete);
    // Nothing is drawn until the team has been reset, since the screen is filled from the profile.
    // If the reset is refused, the player sees the refusal and the scene is not refreshed.
    TrialRequests::ResetTeam(WhileAlive(
        [this](const Reply<>& reply) { reply ? RefreshScene() : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly); }));
    UIExt::Hide(ChooseCampTip);
}

void UIAdjustTeam::RefreshScene() {
    // Set before the loop, which compares flags with it on hard mode.
    CurFaction = Me().DefaultFaction;
    const std::vector<std::string> unlocked = PlayerManager().GetUnLockFactionList(Me());
    for (FactionFlag* flag : FactionFlags) {
        const FactionInfo* row = ConfigManager::Instance().GetFactionInfo(flag->Faction);
        flag->SetLock(!Lists(unlocked, flag->Faction));
        // Hard mode leaves the default faction's flag alone on screen. Otherwise a flag needs a
        // row that is selectable; a faction without a row is hidden, not read through null.
        UIExt::SetActive(flag, OnHardCoreMode() ? flag->Faction == CurFaction : row && row->Selectable());
    }
    // This sends a request, so the heroes appear with its reply, while the equipment and officer
    // below are drawn straight away.
    SelectFaction(CurFaction);
    RefreshEquips();
    RefreshAwardCard();
}

void UIAdjustTeam::SelectFaction(const std::string& faction) {
    // Checked here so that a locked faction gets its own tip and no request is sent.
    if (!Lists(PlayerManager().GetUnLockFactionList(Me()), faction)) return UIExt::TipPopup("FactionLocked");
    const auto selected = [this, faction](const Reply<>& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        // Each step relies on the one before: the faction picks the default heroes, the chosen
        // heroes are fetched, the icons are built, and RefreshHeros then marks those icons.
        CurFaction = faction;
        FetchSelectedHeros();
        RefreshFaction();
        RefreshHeros();
    };
    PlayerRequests::SelectFactionInAdjust(faction, WhileAlive(selected));
}

void UIAdjustTeam::FetchSelectedHeros() {
    // A faction without an entry has no default heroes, which gives an empty party and a count of
    // 0.
    const std::vector<std::string>* defaults = Me().DefaultHeros.Find(CurFaction);
    CurSelectedHeros = defaults ? *defaults : std::vector<std::string>();
    SelectedCount->SetNumber(static_cast<int>(CurSelectedHeros.size()));

    HeroInfos party;
    for (const std::string& id : CurSelectedHeros) party.push_back(std::make_shared<HeroInfo>(id));
    Party->Show(party);
}

void UIAdjustTeam::RefreshFaction() {
    for (FactionFlag* flag : FactionFlags) flag->SetSelected(flag->Faction == CurFaction);
    RefreshFactionTexts();
    Background->Show("UI/RaiseUI/ArmyCamp/" + CurFaction + "Bg");

    // The list holds plain pointers to icons that live under HeroContainer. It is emptied before
    // they are destroyed, so none is left pointing at a dead icon.
    HeroIcons.clear();
    UIExt::DestroyAllChildren(HeroContainer);
    for (const auto& [id, unlocked] : PlayerManager().GetFactionUnLockHeros(Me(), CurFaction)) {
        HeroIcon& icon = *UIViewManager::Ins().LoadView<HeroIcon>(UIViewName::HeroIcon, *HeroContainer);
        icon.GetNode().SetScale(HeroIconScale);
        icon.SetInfo(std::make_shared<HeroInfo>(id, PlayerManager().GetHeroLevel(id, Me())));
        icon.Action_ClickIcon = [this](HeroInfoPtr hero) { OnClickHeroIcon(*hero); };
        icon.Action_LongClickHeroIcon = [this](HeroInfoPtr hero) { RightClick_HeroIcon(*hero); };
        HeroIcons.push_back(&icon);
    }
}

void UIAdjustTeam::RefreshFactionTexts() {
    const FactionInfo* row = ConfigManager::Instance().GetFactionInfo(CurFaction);
    if (!row) return;
    FactionName->SetText(ClientConfig::Localized(row->name_cn, row->name_en));
    // With this officer the faction shows its other description, which is why RefreshAwardCard
    // rewrites these texts too.
    FactionEffect->SetText(Me().DefaultOfficer() == "Diplomatist"
                               ? ClientConfig::Localized(row->desc_enchant_cn, row->desc_enchant_en)
                               : ClientConfig::Localized(row->desc_cn, row->desc_en));
}

void UIAdjustTeam::RefreshHeros() {
    // Lock and tick are separate marks: the lock comes from the heroes able to fight, the tick
    // from the chosen party. On hard mode heroes outside the party are hidden altogether.
    const std::vector<std::string> ready = PlayerManager().GetCanBattleHeroList(Me(), CurFaction);
    for (HeroIcon* icon : HeroIcons) {
        const std::string& id = icon->GetInfo()->ID;
        icon->SetLock(!Lists(ready, id));
        icon->SetTick(IsChosen(id));
        UIExt::SetActive(icon, !OnHardCoreMode() || IsChosen(id));
    }
}

void UIAdjustTeam::OnClickHeroIcon(const HeroInfo& hero) {
    if (PlayerManager().CheckHeroLocked(hero.ID, Me())) return UIExt::TipPopup("HeroLocked");
    // A hero already in the party passes this test even when the party is full, so a click can
    // still take that hero out.
    if (std::ssize(CurSelectedHeros) >= PlayerInfo::HeroNum && !IsChosen(hero.ID))
        return UIExt::TipPopup("CantSelectMoreHero");
    if (OnHardCoreMode()) return UIExt::TipPopup("HardCoreModeLimit");
    const auto toggled = [this](const Reply<>& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        // The party is read again from the profile, not edited here, so it shows what was
        // accepted. The faction has not changed, so the icons stay and are just marked anew.
        FetchSelectedHeros();
        RefreshHeros();
    };
    PlayerRequests::SelectHeroInAdjust(hero.ID, WhileAlive(toggled));
}

// Serves both as a plain refresh and as an event handler; the event's data is not used, because
// everything comes from the profile.
void UIAdjustTeam::RefreshEquips(const Dbase*) {
    const bool unlocked = PlayerManager().CheckBuildingUnlocked(Me(), SceneNameEnum::Armory);
    EquipLock->SetActive(!unlocked);
    EquipContainer->Tint.a = unlocked ? 1 : LockedAlpha;
    // A slot without a default ID gets a null piece, which replaces whatever the icon showed
    // before.
    const SlotIDs ids = PlayerManager().GetDefaultEquipsID(Me());
    for (std::size_t slot = 0; slot < EquipIcons.size(); ++slot)
        EquipIcons[slot]->SetInfo(ids.at(slot) ? EquipFactory::Instance().CreateEquip(*ids[slot]) : nullptr);
}

void UIAdjustTeam::RefreshAwardCard(const Dbase*) {
    UIAwardCard->SetLock(!PlayerManager().CheckBuildingUnlocked(Me(), SceneNameEnum::Officer));
    const std::optional<std::string> officer = Me().DefaultOfficer();
    // With no default officer the card is given an empty value, so an earlier choice does not
    // remain on it.
    UIAwardCard->SetAwardCard(officer ? OptionalAwardCard(AwardCard::CreatAwardCard(*officer)) : std::nullopt);
    RefreshFactionTexts();
}

void UIAdjustTeam::RightClick_HeroIcon(const HeroInfo& hero) {
    UIViewManager::Ins().OpenView<UIGallery>(UIViewName::UIGallery)->ShowHero(hero.ID);
}

void UIAdjustTeam::OnClickEquipIcon(const EquipPtr& equip, EquipType type) {
    // An empty slot has no piece and so no ID. The armory is then opened by type alone.
    const std::optional<std::string> id = equip ? std::optional(equip->ID) : std::nullopt;
    UIViewManager::Ins().OpenView<ArmoryScene>(UIViewName::ArmoryScene)->ShowEquipTree(id, EnumName(type));
}

void UIAdjustTeam::Click_AwardCard() {
    UIViewManager::Ins().OpenView<OfficerScene>(UIViewName::OfficerScene)->EnterScene();
}

void UIAdjustTeam::EnterUISelectDifficulty() {
    // An empty party is stopped here, before a team is built or sent.
    if (CurSelectedHeros.empty()) return UIExt::TipPopup("未选择初始英雄");
    TeamInfo team;
    team.Faction = CurFaction;
    // The heroes come from this screen's copy, while equipment and officer are read from the
    // profile at this moment, so changes made on their own screens are included.
    team.Heros = CurSelectedHeros;
    team.Equips = PlayerManager().GetDefaultEquipsID(Me());
    team.AwardCard = Me().DefaultOfficer();
    const auto finished = [this](const Reply<>& reply) {
        // The transition is given a function that needs no instance, so the next screen can open
        // without this one. A refusal keeps the player here with the choices intact.
        reply ? UIExt::TransitFrom(*this, EnterModeLevelSelect) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    };
    TrialRequests::FinishAdjustTeam(team, WhileAlive(finished));
}

void UIAdjustTeam::EnterModeLevelSelect() {
    UIViewManager::Ins().OpenView<UISelectDifficulty>(UIViewName::UISelectDifficulty)->EnterUISelectDifficulty();
}

void UIAdjustTeam::ReturnToMainScene() {
    // Going home drops the game first, and the screen changes after that succeeds. If it is
    // refused, the player stays on this screen.
    TrialRequests::ResetGame(WhileAlive([this](const Reply<>& reply) {
        reply ? UIExt::TransitFrom(*this, MainScene::Open) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    }));
}

} // namespace Quorin
