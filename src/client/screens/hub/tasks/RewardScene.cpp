/*
 * Presents rewards by opening a chest. The entries are built while the list is hidden, then the
 * chest's animations are queued, and the "burst" event raised by the skeleton reveals the list and
 * lets the player click. That click closes the screen and runs `AfterOpened`. Nothing here changes
 * the profile: the rewards are only displayed.
 */
#include "client/screens/hub/tasks/RewardScene.h"

#include "client/screens/hub/tasks/RewardIcon.h"
#include "client/screens/run/HeroAndEquipDetails.h"
#include "client/shell/View.h"
#include "client/shell/media/ResMgr.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "data/Currency.h"
#include "data/HeroInfo.h"
#include "engine/animation/SkeletonView.h"
#include "engine/ui/Builders.h"

namespace Quorin {

namespace {

Ui::Element HeroCard(const std::string& heroID) {
    const Ui::Element element = Ui::Build(UIHeroOrEquipCardLayout);
    UIHeroOrEquipCard& card = element.Get<UIHeroOrEquipCard>();
    card.SetElem(RewardHero(heroID));
    // A click on the card opens the hero's details in gallery mode, above the rewards.
    card.Action_ClickCardBtn = [](TrialElemPtr hero) {
        const auto details =
            UIViewManager::Ins().OpenView<HeroAndEquipDetails>(UIViewName::HeroAndEquipDetailsSceneScene);
        details->heroDetailMode = HeroDetails::HeroDetailMode::Gallery;
        details->EnterScene(std::move(hero), nullptr);
    };
    return element;
}

// The icon is 120 square, so at 1.8 it measures 216 and fits the 230 square around it.
Ui::Element CurrencyEntry(const std::string& key, int amount) {
    const Ui::Element icon = Ui::Build(RewardIconLayout);
    icon.Get<RewardIcon>().SetCurrencyContent({ParseEnum<CurrencyType>(key), amount});
    return Ui::Stack(icon.Scale(1.8f)).Size(230);
}

} // namespace

void RewardScene::OnCreate() {
    AddClickOp(*BgClick, [this] { ClickConfirmBtn(); });
    SkAni->SetData(ResMgr::LoadSynchronously<SkeletonData>("UI/Task/Chest", *this));
    Listen(SkAni->Track.EventRaised, [this](const std::string& name, TrackEntry&) { OnAniEvent(name); });
}

void RewardScene::OnEnable() {
    // Blocks clicks from the moment the view is enabled, before any rewards have been set.
    BgClick->SetInteractable(false);
}

void RewardScene::EnterScene(Table<int> rewards, RewardTypeEnum rewardType, Action afterOpened) {
    // The type has to be stored first, since `AddEntry` reads it for every key. A direct call to
    // `EnterAndOpenChest` uses whatever type was set last.
    RewardType = rewardType;
    EnterAndOpenChest(std::move(rewards), std::move(afterOpened));
}

void RewardScene::EnterAndOpenChest(Table<int> rewards, Action afterOpened) {
    SetRewards(std::move(rewards));
    AfterOpened = std::move(afterOpened);
    // A view that is used again may still be revealed from its last chest, so it is hidden before
    // the animation starts.
    Reveal(false);
    StartOpenChestAni();
}

void RewardScene::SetRewards(Table<int> value) {
    rewards = std::move(value);
    // The entries of an earlier call are removed, so the list matches `rewards` and does not grow
    // with each chest.
    UIExt::DestroyAllChildren(RewardList);
    for (const auto& [key, amount] : rewards) AddEntry(key, amount);
}

void RewardScene::AddEntry(const std::string& key, int amount) {
    const auto add = [&](Node& figure, const char* desc) -> Node& {
        return Ui::Element(RewardEntryModel(figure, RewardName(RewardType, key), desc)).Into(*RewardList);
    };
    switch (RewardType) {
        // A currency whose amount is zero or less keeps its entry but hides it. The other types
        // ignore the amount.
        case RewardTypeEnum::Currency: add(CurrencyEntry(key, amount), "").SetActive(amount > 0); break;
        case RewardTypeEnum::Faction: add(Ui::Picture("UI/RaiseUI/ArmyCamp/" + key).Size(240), "NewFaction"); break;
        case RewardTypeEnum::Building: add(Ui::Picture("UI/Task/Building/" + key), "NewBuilding"); break;
        case RewardTypeEnum::Hero: add(HeroCard(key), "NewHeroUnlocked"); break;
    }
}

void RewardScene::StartOpenChestAni() {
    UIExt::Show(SkAni);
    // Plays "entrance" and "open" once each, then loops "idle". A mix duration of 0 cuts from one
    // animation to the next without blending the poses.
    SkAni->Track.Play("entrance")->MixDuration = 0;
    SkAni->Track.Queue("open")->MixDuration = 0;
    SkAni->Track.Queue("idle", true)->MixDuration = 0;
}

void RewardScene::OnAniEvent(const std::string& name) {
    if (name == "burst") Reveal(true);
    // The event's full name is also the sound's name, so a new sound in the animation needs no
    // change here.
    if (name.find("sound_") != std::string::npos) UIExt::PlayUISoundEffect(name);
}

void RewardScene::Reveal(bool revealed) {
    RewardList->SetActive(revealed);
    Prompt->SetActive(revealed);
    BgClick->SetInteractable(revealed);
}

void RewardScene::ClickConfirmBtn() {
    // The screen closes before the action runs, so whatever the action opens does not have to deal
    // with it.
    UIViewManager::Ins().CloseUIView(UIViewName::RewardScene);
    CallIfSet(AfterOpened);
}

} // namespace Quorin
