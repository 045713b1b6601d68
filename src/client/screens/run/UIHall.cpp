/*
 * Runs the campsite screen, where the player looks over the route, heroes, equipment and effects
 * of the current run and goes on to the next card or gives up. OnCreate wires the buttons once,
 * and EnterHall then rebuilds the icons and picks the current hero and equipment before it
 * refreshes. Clicks on pages and icons change the current selection and pass through
 * RefreshInfoContent, which shows the matching panel. Changes to runes and battle cards go out as
 * requests, and the display is brought up to date when a reply accepts them.
 */
#include "client/screens/run/UIHall.h"

#include <fmt/format.h>
#include <array>

#include "client/battle/stage/BattleStage.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "client/screens/run/UITrialRoute.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "client/widgets/heroes/PartyFigures.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/Icons.h"
#include "client/widgets/run/UITrialEffect.h"
#include "progression/profile/Player.h"
#include "progression/profile/Refusal.h"
#include "progression/requests/TeamHeroRequests.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/TrialMap.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {

namespace {

// The text says that this cannot be done in the current mode. It answers both a click on the
// effects page and an attempt to change heroes in a fixed run.
constexpr char NotInThisMode[] = "该模式下无法操作";

// Clears the container and loads one icon for each element, in the same order, with its own copy
// of the click handler. The returned pointers stand for nodes in the container, so a list from an
// earlier call must be replaced along with them.
template <class Icon, class Elem, class Click>
std::vector<Icon*> FillWithIcons(Node& container, const char* path, const std::vector<Elem>& elems, Click onClick) {
    UIExt::DestroyAllChildren(container, false);
    std::vector<Icon*> icons;
    for (const Elem& elem : elems) {
        Icon& icon = *UIViewManager::Ins().LoadView<Icon>(path, container);
        icon.SetInfo(elem);
        icon.Action_ClickIcon = onClick;
        icons.push_back(&icon);
    }
    return icons;
}

void ExplainRefusal(const Reply<>& reply) {
    // A refusal caused by the fixed mode gets its own phrase, and other reasons go through with
    // Quietly.
    UIExt::ShowRefusal(reply.Reason, reply.Reason == Refusal::FixModeLimit ? "fixedModeBanAction" : UIExt::Quietly);
}

void LeaveRun() {
    UIViewManager& views = UIViewManager::Ins();
    views.CloseAllUI();
    // The stage is asked for its instance only if its view is still there, since a run can be
    // given up with no battle stage open.
    if (views.GetView(UIViewName::UIBattleStage)) BattleStage::Instance().CloseStage();
    MainScene::Open();
}

} // namespace

void HallPageBtn::OnCreate() {
    // The page is read at the moment of the click, so it may be assigned after the button is
    // created, as the layout does.
    AddClickOp(*Btn, [this] { CallIfSet(Action_OnClick, HallInfoType); });
}

void HallPageBtn::Refresh() {
    // The names follow the order of the HallInfoType enum, whose value is the index. A new page
    // needs a name at the same position, or at() throws.
    constexpr std::array names{"HallRoute", "HallHero", "HallEquip", "HallEffect"};
    for (Text* label : {SelectedText, UnselectedText})
        label->SetPhrase(names.at(static_cast<std::size_t>(HallInfoType)));
}

void HallPageBtn::SetSelected(bool selected) {
    SelectedObj->SetActive(selected);
    UnselectedObj->SetActive(!selected);
}

void HallPageBtn::SetValid(bool valid) {
    Btn->SetInteractable(valid);
    UnselectedText->Color.a = valid ? 1 : 0.5f;
}

void UIHall::Open() {
    UIViewManager::Ins().OpenView<UIHall>(UIViewName::UIHall)->EnterHall();
}

void UIHall::OnCreate() {
    for (HallPageBtn* button : HallPageBtns)
        button->Action_OnClick = [this](HallInfoType page) { OnClickPageBtn(page); };
    // RefreshInfoContent walks this map to show one panel and hide the others, so a new page needs
    // an entry here as well as a case in its switch.
    InfoDic = {{HallInfoType::HallRoute, &UITrialRoute->GetNode()},
               {HallInfoType::HallHero, &HeroDetails->GetNode()},
               {HallInfoType::HallEquip, &EquipInfo->GetNode()},
               {HallInfoType::HallEffect, &UITrialEffect->GetNode()}};
    HeroDetails->SetMode(HeroDetails::HeroDetailMode::Normal);
    HeroDetails->OnSelRune = [this](int slot) { OnSelRune(slot); };
    HeroDetails->OnSelBattleCard = [this](int index) { SelBattleCard(index); };
    EquipInfo->SetMode(EquipInfo::EquipInfoMode::Normal);

    Frame->Mode = GeneralFrame::CurrencyMode::InGame;
    Frame->SetButtons(true, true, "Continue");
    Frame->ResetTitle("Campsite");
    // The campsite cannot be left by the return button: it is greyed, and its action just shows a
    // tip. Giving up has a button of its own.
    Frame->Action_ClickReturnBtn = ShowInvalid;
    Frame->Action_ClickConfirm = [this] { EnterByDestinyCard(); };
    Frame->GrayReturnBtn();

    AddClickOp(*ShowRaiseResBtn, [this] { UIExt::Show(RaiseResPopup); });
    AddClickOp(*CloseRaiseResBtn, [this] { UIExt::Hide(RaiseResPopup); });
    AddClickOp(*GiveUpGameBtn, [this] { OpenPopView(); });
    AddClickOp(*YesBtn, [this] { MakeSelect(true); });
    AddClickOp(*NoBtn, [this] { MakeSelect(false); });
}

void UIHall::EnterHall() {
    MusicManager::Instance().PlayMain();
    UIExt::Hide(RaiseResPopup);
    // The icons come first because this step also sets CurHero and CurEquip, which the refresh
    // relies on.
    RebuildIcons();
    CurHallInfoType = HallInfoType::HallRoute;
    Refresh();
}

void UIHall::RebuildIcons() {
    const PlayerInfo& run = Me().Run();
    HeroIcons = FillWithIcons<HeroIcon>(*HeroIconContainer, UIViewName::HeroIcon, run.AllHeros,
                                        [this](HeroInfoPtr hero) { OnClickHeroIcon(std::move(hero)); });
    EquipIcons = FillWithIcons<EquipIcon>(*EquipIconContainer, UIViewName::EquipIcon, run.AllEquips,
                                          [this](EquipPtr equip) { OnClickEquipIcon(std::move(equip)); });
    // A run must have at least one hero, as at(0) throws on an empty list. Equipment may be
    // missing, and then CurEquip is null.
    CurHero = run.AllHeros.at(0);
    CurEquip = run.AllEquips.empty() ? nullptr : run.AllEquips.front();
    Party->Show(run.GetHerosInParty());

    const DestinyCardPtr card = run.CurrentCard();
    // A card still in progress counts as the floor the player is on. With 3 floors finished out of
    // 10, an unfinished card gives "4/10", while a finished card or none gives "3/10".
    const int floor = run.Map().CurFinishedFloor() + (card && !card->Finished ? 1 : 0);
    FloorText->SetText(fmt::format("{0}/{1}", floor, run.Map().TotalFloor()));
}

void UIHall::Refresh() {
    Frame->RefreshCurrency();
    RefreshInfoContent();
}

bool UIHall::HasEffectPage() const {
    return Me().Run().GameMode == GameMode::Faction;
}

// Brings the whole screen in line with CurHallInfoType, and is the common end of page clicks, icon
// clicks and Refresh.
void UIHall::RefreshInfoContent() {
    using enum HallInfoType;
    const PlayerInfo& run = Me().Run();
    // The page is checked again here because Refresh can be called without going through
    // OnClickPageBtn. An effects page the mode does not have falls back to the route.
    if (CurHallInfoType == HallEffect && !HasEffectPage()) CurHallInfoType = HallRoute;
    // Leaves before any panel is switched, so SetEquip below is not reached with a null equipment.
    if (CurHallInfoType == HallEquip && !CurEquip) return UIExt::TipPopup("EmptyEquipList");

    for (const auto& [page, panel] : InfoDic) panel->SetActive(page == CurHallInfoType);
    HeroIconList->SetActive(CurHallInfoType == HallHero);
    EquipIconList->SetActive(CurHallInfoType == HallEquip);
    FloorObj->SetActive(CurHallInfoType == HallRoute);
    UIExt::SetActive(Party, CurHallInfoType == HallRoute);
    for (HallPageBtn* button : HallPageBtns) {
        button->SetSelected(button->HallInfoType == CurHallInfoType);
        // The effects button is disabled just in the last battle mode. In other modes without that
        // page it stays clickable, and OnClickPageBtn answers with a tip.
        button->SetValid(run.GameMode != GameMode::LastBattle || button->HallInfoType != HallEffect);
    }

    // Only the visible page is filled, so a hidden one may hold old contents until it is opened.
    switch (CurHallInfoType) {
        case HallRoute: UITrialRoute->ShowTrialRoute(run.Map().CurRoute()); break;
        case HallHero:
            HeroDetails->SetHeroInfo(CurHero);
            for (HeroIcon* icon : HeroIcons) icon->SetSelected(icon->GetInfo() == CurHero);
            break;
        case HallEquip:
            EquipInfo->SetEquip(CurEquip);
            for (EquipIcon* icon : EquipIcons) icon->SetSelected(icon->GetInfo() == CurEquip);
            break;
        case HallEffect: UITrialEffect->Refresh(); break;
    }
    // These amounts sit in a popup that does not belong to a page, so they are set whichever page
    // is showing.
    MedalText->SetNumber(run.Medal);
    CipeeText->SetNumber(run.Cipee);
    HiralionText->SetNumber(run.Hiralion);
}

void UIHall::OnClickPageBtn(HallInfoType page) {
    // The checks come before CurHallInfoType is changed, so a refused click leaves the current
    // page as it was.
    if (page == CurHallInfoType) return;
    if (page == HallInfoType::HallEffect && !HasEffectPage()) return UIExt::TipPopup(NotInThisMode);
    if (page == HallInfoType::HallEquip && Me().Run().AllEquips.empty()) return UIExt::TipPopup("NoEquips");
    CurHallInfoType = page;
    RefreshInfoContent();
}

void UIHall::OnClickHeroIcon(HeroInfoPtr hero) {
    CurHero = std::move(hero);
    RefreshInfoContent();
}

void UIHall::OnClickEquipIcon(EquipPtr equip) {
    CurEquip = std::move(equip);
    RefreshInfoContent();
}

bool UIHall::RefusesChanges() const {
    // The test also shows the tip, so callers just return when it is true.
    const bool fixed = Me().Run().GameMode == GameMode::Fixed;
    if (fixed) UIExt::TipPopup(NotInThisMode);
    return fixed;
}

// The clicked slot is not used: the popup opens for the current hero, and the slot to switch comes
// back through its callback.
void UIHall::OnSelRune(int) {
    if (RefusesChanges()) return;
    const auto popup = UIViewManager::Ins().OpenView<RunePopup>(UIViewName::RunePopup);
    popup->ShowRuneInfo(CurHero, WhileAlive([this](const HeroInfoPtr& hero, int slot) { ClickRune(hero, slot); }));
}

void UIHall::ClickRune(const HeroInfoPtr& hero, int slot) {
    // The hero pointer is captured by copy, because the reference passed in may no longer be valid
    // when the reply arrives.
    const auto switched = [this, hero, slot](const Reply<>& reply) {
        if (!reply) return ExplainRefusal(reply);
        // The player may have closed the popup before the reply came, so it is looked up again and
        // refreshed just if found.
        if (const auto popup = UIViewManager::Ins().GetView<RunePopup>(UIViewName::RunePopup)) popup->Refresh();
        TaskMannager::Instance().Refresh(InteractType::Get, TaskOBJName::rune, 1, slot);
        HeroDetails->SetHeroInfo(hero);
    };
    // The request carries the opposite of the slot's present state, so a click on an equipped rune
    // takes it off and a click on another puts it on.
    TeamHeroRequests::EquipRune(hero->ID, slot, !hero->RuneSlotEquipped(slot), WhileAlive(switched));
}

void UIHall::SelBattleCard(int cardIndex) {
    if (RefusesChanges()) return;
    // CurHero can change while the request is under way, so the hero it was sent for is kept to
    // find the right icon afterwards.
    const auto switched = [this, hero = CurHero](const Reply<>& reply) {
        if (!reply) return ExplainRefusal(reply);
        HeroDetails->SetHeroInfo(hero);
        for (HeroIcon* icon : HeroIcons)
            if (icon->GetInfo() == hero) icon->Refresh();
    };
    TeamHeroRequests::SelBattleCard(CurHero->ID, cardIndex, WhileAlive(switched));
}

void UIHall::EnterByDestinyCard() {
    // The current card decides which screen follows, and that choice is made before the transition
    // starts.
    UIExt::TransitFrom(*this, DestinyCardNavigation::Instance.NavigationByDestinyCard(Me().Run().CurrentCard()));
}

void UIHall::ShowInvalid() {
    UIExt::TipPopup("CannotReturn");
}

void UIHall::OpenPopView() {
    UIExt::Show(PopYexnoObj);
}

void UIHall::MakeSelect(bool yes) {
    // The question closes on either answer, and yes alone goes on to the request.
    UIExt::Hide(PopYexnoObj);
    if (yes) GiveUpGame();
}

void UIHall::GiveUpGame() {
    // The handler uses nothing of this view, so it needs no WhileAlive, and LeaveRun may close the
    // hall along with the other views.
    TrialRequests::GiveUpGame([](const Reply<>& reply) {
        reply ? UIExt::ShowTransit(LeaveRun) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    });
}

} // namespace Quorin
