/*
 * Shows a single reward as a currency, faction, building or hero, and supplies the texts that
 * describe it. `SetContent` picks the setter for the type; each setter first calls `Show`, which
 * stores the type and content and leaves only the matching face active, and then fills that face.
 * `SetBreathAni` and `FloatingTip` work from the stored values, so the content has to be set
 * before them. `RewardName` and `RewardHero` also serve the screen that presents rewards.
 */
#include "client/screens/hub/tasks/RewardIcon.h"

#include "client/shell/View.h"
#include "client/shell/media/ResMgr.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/frame/Currencies.h"
#include "client/widgets/icons/Icons.h"
#include "data/ClientConfig.h"
#include "data/ConfigManager.h"
#include "data/Currency.h"
#include "data/HeroInfo.h"
#include "engine/animation/SkeletonView.h"
#include "progression/profile/PlayerManager.h"

namespace Quorin {

namespace {

// The search goes on after the inserted text, so a replacement that itself contains `what` is not
// replaced again. `what` must not be empty: it would match at every step and the loop would not
// end.
std::string Replaced(std::string text, std::string_view what, std::string_view with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

std::string RewardName(RewardTypeEnum type, const std::string& key) {
    const ConfigManager& config = ConfigManager::Instance();
    if (type == RewardTypeEnum::Hero) return ClientConfig::HeroName(key);
    if (type == RewardTypeEnum::Faction) {
        const FactionInfo* row = config.GetFactionInfo(key);
        FC::Assert(row != nullptr, "no faction " + key);
        return ClientConfig::Localized(row->name_cn, row->name_en);
    }
    if (type == RewardTypeEnum::Building) {
        const SceneInfo* row = config.GetSceneInfo(key);
        FC::Assert(row != nullptr, "no building " + key);
        return ClientConfig::Localized(row->TitleCN, row->TitleEN);
    }
    // What is left is a currency, whose key is looked up directly as a translation key.
    return ClientConfig::Translation(key);
}

HeroInfoPtr RewardHero(const std::string& heroID) {
    const Player* me = UIExt::Me();
    // Without a player there is no profile to read a level from, so the hero is shown at level 0.
    return std::make_shared<HeroInfo>(heroID, me ? UIExt::PlayerManger().GetHeroLevel(heroID, *me) : 0);
}

void RewardIcon::OnCreate() {
    AddClickOp(*IconBtn, [this] { OnClick(); });
}

// Takes the reward by value so that it can be moved into `content`; the setters build it on the
// spot.
void RewardIcon::Show(RewardTypeEnum type, TaskReward reward) {
    RewardType = type;
    content = std::move(reward);
    CurrencyObj->SetActive(type == RewardTypeEnum::Currency);
    FacionObj->SetActive(type == RewardTypeEnum::Faction);
    BuildingObj->SetActive(type == RewardTypeEnum::Building);
    UIExt::SetActive(HeroIcon, type == RewardTypeEnum::Hero);
}

void RewardIcon::SetContent(RewardTypeEnum type, const TaskReward& reward) {
    switch (type) {
        // The name is parsed before anything is shown, so an unknown currency throws while the
        // icon still has its former content. Only this case uses the count: the other setters
        // store 1.
        case RewardTypeEnum::Currency: return SetCurrencyContent({ParseEnum<CurrencyType>(reward.Name), reward.Count});
        case RewardTypeEnum::Faction: return SetFactionContent(reward.Name);
        case RewardTypeEnum::Building: return SetSceneContent(reward.Name);
        case RewardTypeEnum::Hero: return SetHeroContent(reward.Name);
    }
}

void RewardIcon::SetCurrencyContent(const Currency& currency) {
    Show(RewardTypeEnum::Currency, {EnumName(currency.Type), currency.Num});
    Icon->SetRaiseRes(content.Name);
    Value->SetNumber(currency.Num);
}

void RewardIcon::SetFactionContent(const std::string& factionID) {
    Show(RewardTypeEnum::Faction, {factionID, 1});
    // The ID is the picture's file name, so a faction needs a picture of the same name in this
    // folder.
    ResMgrEx::SetImg(*FactionImg, "UI/RaiseUI/ArmyCamp/" + factionID, *this);
}

void RewardIcon::SetSceneContent(const std::string& buildingID) {
    Show(RewardTypeEnum::Building, {buildingID, 1});
    ResMgrEx::SetImg(*BuildingImg, "UI/Task/Building/Icon" + buildingID, *this);
}

void RewardIcon::SetHeroContent(const std::string& heroID) {
    Show(RewardTypeEnum::Hero, {heroID, 1});
    HeroIcon->SetInfo(RewardHero(heroID));
}

void RewardIcon::SetBreathAni(bool on) {
    if (!BreathLightAni) return;
    UIExt::SetActive(BreathLightAni, on);
    // The light has one animation for buildings and another for all other types, hence the need
    // for the type to be set first.
    const char* wanted = RewardType == RewardTypeEnum::Building ? BuildAniNAme : OtherAniName;
    // Switching off only hides the light and keeps `CurAniName`, so switching it on again for the
    // same kind does not start the animation anew.
    if (!on || CurAniName == wanted) return;
    CurAniName = wanted;
    // The skeleton is loaded when the light is first wanted, which spares icons that never breathe
    // the loading.
    if (!BreathLightAni->Data())
        BreathLightAni->SetData(ResMgr::LoadSynchronously<SkeletonData>("UI/Task/BreathLight", *this));
    BreathLightAni->Track.Play(CurAniName, true);
}

void RewardIcon::SetGetReward(bool received) {
    UIExt::SetActiveIfNotNull(RewwardTips, received);
}

std::string RewardIcon::FloatingTip() const {
    const std::string& key = content.Name;
    switch (RewardType) {
        // A key such as "GoldIcon" becomes "GoldIconFunc" and then "GoldFunc", which is the key of
        // the translation.
        case RewardTypeEnum::Currency: return ClientConfig::Translation(Replaced(key + "Func", "Icon", ""));
        case RewardTypeEnum::Faction:
            return Replaced(ClientConfig::Translation("CampTask"), "{0}", RewardName(RewardType, key));
        case RewardTypeEnum::Building: return ClientConfig::Translation(key + "Task");
        case RewardTypeEnum::Hero: break;
    }
    // A hero may belong to no faction; its name is then left empty in the tip.
    const auto faction = ConfigManager::Instance().GetHeroFaction(key);
    const std::string factionName = faction ? RewardName(RewardTypeEnum::Faction, *faction) : "";
    const std::string tip = Replaced(ClientConfig::Translation("HeroTask"), "{0}", factionName);
    return Replaced(ClientConfig::Translation(tip), "{1}", RewardName(RewardType, key));
}

} // namespace Quorin
