/*
 * Connects the battle screen's widgets to the battle and keeps them in step with it. OnCreate
 * wires the buttons once, EnterUIBattleStage fills the screen for the battle in Room, and
 * ForgetBattle lets go of that battle again. Clicks go out to the stage's operations or to Room,
 * while battle state is read through BT(). Two card areas, small and big, take turns, and
 * CardAreaInBattleUse points to the one in use.
 */
#include "client/battle/hud/UIBattleStage.h"

#include <fmt/format.h>

#include "battle/messages/BattlePVERoomClient.h"
#include "battle/pve/BattleModes.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "client/account/PlatformMgr.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/BattleStageSettingGroup.h"
#include "client/battle/hud/BattleStageUIOnEvents.h"
#include "client/battle/hud/BossBloodBar.h"
#include "client/battle/hud/ConfirmAndCancel.h"
#include "client/battle/hud/EquipsInBattle.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/battle/hud/MapPropInfo.h"
#include "client/battle/hud/TrialEffectRow.h"
#include "client/battle/hud/UnitIcons.h"
#include "client/battle/hud/WarriorAvatarInBattle.h"
#include "client/battle/hud/WinLoseCondition.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/playback/MapAniPlayer.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/LightRenderer.h"
#include "client/battle/stage/SetRoundForAni.h"
#include "client/screens/codex/InstructionManager.h"
#include "client/screens/run/DestinyCardNavigation.h"
#include "client/screens/run/UIWinLoseSummery.h"
#include "client/shell/View.h"
#include "client/shell/input/GuideManager.h"
#include "client/shell/media/MusicManager.h"
#include "engine/animation/Tweens.h"
#include "framework/PlayerOpLog.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

UIBattleStage* UIBattleStage::Find() {
    return UIViewManager::Ins().GetView<UIBattleStage>(UIViewName::UIBattleStage);
}

// Null when there is no Room. Code that may run at such a time has to check, as
// TryShowRestartBattleTip does.
BattlePVE* UIBattleStage::BT() const {
    return Room ? &Room->Battle() : nullptr;
}

bool UIBattleStage::IsTutorial() const {
    // With no battle this is false, since a dynamic_cast of a null pointer gives null.
    return dynamic_cast<const BattleGuide*>(BT()) != nullptr;
}

MapAniPlayer& UIBattleStage::AniPlayer() const {
    return *Stage->AniPlayer;
}

InBattleOps& UIBattleStage::InBattleOps() const {
    return *Stage->InBattleOps;
}

UseMapItemOps& UIBattleStage::UseMapItemOps() const {
    return *Stage->UseMapItemOps;
}

// Both the map's playback and the round's own animation must be over. PlayerActionDone ignores the
// end-round button until then.
bool UIBattleStage::AllAniEnd() const {
    return AniPlayer().AllAniEnd() && !CurrentRoundAni;
}

// The callbacks look up Room and Stage when they run, not when they are set, so this wiring serves
// each later battle too.
void UIBattleStage::OnCreate() {
    Stage = &BattleStage::Instance();
    ItemOp->OnDo = [this] { Stage->StartUseItem(true); };
    ItemOp->OnUndo = [this] { Stage->StartUseItem(false); };
    ItemOp->EnoughCardUsage = [this] { return BT()->EnoughCardUsage(); };
    HeroControlBtns->OnDoMoveTo = [this] { InBattleOps().ClickMoveBtn(); };
    HeroControlBtns->OnDoCompleteMoveTo = [this] { InBattleOps().ClickStopBtn(); };
    HeroControlBtns->OnDoAttack = [this] { InBattleOps().ClickAttackBtn(); };
    HeroControlBtns->OnDoSkill = [this] { InBattleOps().ClickSkillBtn(); };
    ConfirmAndCancel->Action_Confirm = [this] { InBattleOps().ConfirmClick(); };
    ConfirmAndCancel->Action_Cancel = [this] { InBattleOps().CancelClick(); };
    SettingGroup->OnReBattle = [this] { Click_RestartBattle(); };
    SettingGroup->OnShowEquip = [this] { ShowEquipsInBattle(); };
    UIWinLose->ExitBattleStage = [this] { ExitBattleStage(); };

    AddClickOp(*EndRoundBtn, OpDefine::ClickEndRoundBtn, [this] { PlayerActionDone(); });
    GuideManager& guide = GuideManager::Instance();
    guide.AddGuideTarget(OpDefine::ClickEndRoundBtn, *EndRoundBtn);
    SkillIconArea& skills = *HeroAvatar->Info->SkillIconArea;
    // The tutorial hears only of what passes the gate.
    AddPointerEnterCallback(skills.PointerEnterEvent, OpDefine::EnterSkillIconArea, [](const PointerEvent&) {});
    guide.AddGuideTarget(OpDefine::EnterSkillIconArea, skills.PointerEnterEvent, skills.GetNode());

    // These two were active until now so that their guide targets exist from the start.
    ConfirmAndCancel->Close();
    UIExt::Hide(CardAreaBig);
    // Set directly, as SwithCartPart would read the battle's cards and start a slide.
    CardAreaInBattleUse = CardAreaSmall;
    CardAreaSmall->GetNode().SetPosition({0, SmallAreaY()});
}

// Room must be set before this is called, because the steps below read the battle through it.
void UIBattleStage::EnterUIBattleStage() {
    BattleStageUIOnEvents::SetupEventHandler(*this, *Room);
    Clear();
    // The maximum comes first because SetPoints divides by it.
    ItemOp->MaxPoints = BT()->MaxCardUsage;
    ItemOp->SetPoints(BT()->CardUsage);
    TrialBattleEffects->Show(Me().Run(), *BT());
    RefreshOnStartBattle();
    InstructionManager::TryEnterInstruction("EnterBattle");

    MusicManager& music = MusicManager::Instance();
    if (BT()->IsBossBattle())
        music.PlayBattleBoss();
    else if (IsTutorial())
        music.PlayHall();
    else
        music.PlayBattleClip();
}

// Puts the HUD back to how it looks at the start of a battle. It can't assume a fresh screen, so
// it also closes whatever a battle in progress may have left open.
void UIBattleStage::RefreshOnStartBattle() {
    BattlePVE& battle = *BT();
    WinLoseCondition->SetBattle(&battle);
    UIExt::SetActive(WinLoseCondition, !IsTutorial());
    WinLoseCondition->Clear();

    SettingGroup->Init();
    UIExt::Hide(EquipsInBattle);
    UIExt::Hide(UIWinLose);
    UIExt::Show(RoundObj);

    const bool againstBoss = battle.BtType == "Boss";
    if (againstBoss) {
        const Warriors bosses = battle.Map().GetAllWarriors(Is<BossNpc>);
        // The bar starts with the first boss found, or with null if the map has none.
        BossBloodBar->SetBoss(bosses.empty() ? nullptr : As<BossNpc>(bosses.front()));
    }
    UIExt::SetActive(BossBloodBar, againstBoss);
    UIExt::ForbidBttaleGroundOp(!IsTutorial());

    for (SetRoundForAni* banner : {PlayerRoundStart, EnemyRoundStartAni}) {
        UIExt::Hide(banner);
        // A banner may be cut off midway by the hiding, so it is marked as finished as well.
        banner->AniFinished = true;
    }
    // An undo may come in the middle of a question.
    EnterAskConfirm(false, {}, true, true);
    ShowUseMapItemButton(false);
    // This does nothing if the small area is already in use or a slide is running, so the Refresh
    // below is called regardless.
    SwithCartPart(false);
    CardAreaInBattleUse->Refresh();

    // Left set, this would keep AllAniEnd false, and the end-round button would not respond.
    CurrentRoundAni = nullptr;
    UIExt::Hide(BossAngerAni);
    UIExt::Show(RoundAndWinObj);
    HeroControlBtns->ShowHeroButts(nullptr);
}

void UIBattleStage::Clear() {
    BossBloodBar->SetBoss(nullptr);
}

void UIBattleStage::ExitBattleStage() {
    UIExt::Hide(UIWinLose);
    UIExt::Hide(this);
    Stage->CloseStage();
}

// The widgets drop the units and the battle they point to while Room is still set. Room is cleared
// last.
void UIBattleStage::ForgetBattle() {
    UIExt::ForbidBttaleGroundOp(false);
    HeroControlBtns->Close();
    HideInfoPanels();
    ForgetShownObjects();
    WinLoseCondition->SetBattle(nullptr);
    Clear();
    Room = nullptr;
}

void UIBattleStage::QueueBattleResult(const BattleOutcome& outcome, Action done) {
    // The outcome is copied into the callback because the caller's reference may be gone by the
    // time the player runs it. `done` may be empty, and otherwise runs after the result is on
    // screen.
    AniPlayer().Op(WhileAlive([this, outcome, done = std::move(done)] {
        OnBattleResult(outcome);
        if (done) done();
    }));
}

void UIBattleStage::OnBattleResult(const BattleOutcome& outcome) {
    UIExt::Hide(Stage->mapLightRender);
    UIExt::Hide(Stage->GridSpriteRender);
    UIExt::PlayUISoundEffect(outcome.Result == WinInfo::Win ? "BattleWin" : "BattleLose");
    UIWinLose->SetInfo(outcome);
}

// The small area rests at a different height on iPhones. OnCreate and SwithCartPart both take it
// from here, so the first placing and the later slides agree.
float UIBattleStage::SmallAreaY() {
    const Platform platform = PlatformMgr::Instance().CurrentPlatform;
    return platform == Platform::IphoneCN || platform == Platform::IphoneEn ? IosCartpartShowPosSmall
                                                                            : CartpartShowPosSmall;
}

void UIBattleStage::SwithCartPart(bool toBig) {
    // A request made during a slide is dropped, not queued.
    if (CartPartInAni || IsBig == toBig) return;
    UIExt::SetActive(ItemOp, !toBig);
    CartPartInAni = true;
    IsBig = toBig;
    // Read before CardAreaInBattleUse changes below, so that the arriving area takes over the
    // energy shown by the leaving one.
    const int energy = CardAreaInBattleUse->Energy, held = CardAreaInBattleUse->EnergyHeld;
    BattleStageCardArea& area = *(CardAreaInBattleUse = toBig ? CardAreaBig : CardAreaSmall);
    // SlideCardArea tells the arriving area from the leaving one by CardAreaInBattleUse, so the
    // switch above has to come before these two calls.
    SlideCardArea(*CardAreaSmall, SmallAreaY());
    SlideCardArea(*CardAreaBig, CartpartShowPosBig);

    area.RefreshCardsAvailable(BT()->AvailableCards);
    area.RefreshCardsStarshed(BT()->StashedCards);
    area.RefreshEnergy(energy, BT()->MaxEnergy, held);
    area.AutoSortAni(BT()->AutoSortCard);
    // The cast comes before the subtraction, so an empty path gives -1 and not a huge unsigned
    // number. A path of 4 entries gives 3.
    area.SetCardSels(static_cast<int>(InBattleOps().PathInSel().size()) - 1);
    CardAreaBig->GetNode().BringToFront();
    UIExt::SetActive(CardAreaBig->BgButton, toBig);
    UIExt::SetActiveIfNotNull(CardAreaBig->BigBlackImgMask, toBig);
}

// Both areas are active during the slide: one fades in as it moves to `shownY`, the other fades
// out on its way to CartpartHidePos. The leaving one is switched off only when its move completes,
// as doing so earlier would cut the animation short.
void UIBattleStage::SlideCardArea(BattleStageCardArea& area, float shownY) {
    constexpr float seconds = 0.3f;
    const bool arriving = &area == CardAreaInBattleUse;
    Node& node = UIExt::Show(area).GetNode();
    Tweens::Fade(node, arriving ? 1 : 0, seconds);
    Tweens::MoveY(node, arriving ? shownY : CartpartHidePos, seconds).OnComplete([this, &node, arriving] {
        CartPartInAni = false;
        if (!arriving) node.SetActive(false);
    });
}

// A question takes the place of the cards, the item button and the hero's buttons, and closing it
// brings them back for the selected hero. The text and the two flags matter only when `enter` is
// true.
void UIBattleStage::EnterAskConfirm(bool enter, const std::string& tips, bool showConfirm, bool showCancel) {
    if (enter)
        ConfirmAndCancel->Show(tips, showConfirm, showCancel);
    else
        ConfirmAndCancel->Close();
    UIExt::SetActive(CardAreaInBattleUse, !enter);
    UIExt::SetActive(ItemOp, !enter);
    HeroControlBtns->ShowHeroButts(enter ? nullptr : HeroControlBtns->SelHero);
}

void UIBattleStage::SetRoundNum(int round, int maxRound, bool withAni) {
    // Round 3 of 10 reads "3/10", but just "3" in a boss battle or one without a round limit.
    const bool endless = BT()->IsBossBattle() || !BT()->RoundLimit;
    RoundValue->SetText(endless ? std::to_string(round) : fmt::format("{}/{}", round, maxRound));
    if (!withAni) return;
    PlayerRoundStart->SetRound(round);
    EnemyRoundStartAni->SetRound(round);
}

void UIBattleStage::PlayerActionDone() {
    if (!AllAniEnd()) return;
    PlayerOpLog::AddLog(fmt::format("PlayerActionDone  curRound  {}", BT()->RoundNum));
    Room->ActionDone();
}

void UIBattleStage::ShowEquipsInBattle() {
    if (BT()->IsEscapeBattle()) return UIExt::TipPopup("NotAvalibleInEscape");
    const EquipSlots slots = Me().Run().Equipped();
    // True when every slot is null. std::ssize is signed like the count, which keeps the
    // comparison between signed types.
    if (std::ranges::count(slots, nullptr) == std::ssize(slots)) return UIExt::TipPopup("NoEquip");
    EquipsInBattle->ShowEquipsInBattle();
}

void UIBattleStage::Click_RestartBattle() {
    // The next step is worked out before the exit. It may be empty, and then the transition only
    // leaves the battle.
    const Action next = DestinyCardNavigation::Instance.NavigationByDestinyCard(Me().Run().CurrentCard());
    UIExt::ShowTransit(WhileAlive([this, next] {
        ExitBattleStage();
        if (next) next();
    }));
}

// Compares by identity, so a panel that has since moved on to another object stays open.
void UIBattleStage::HidePanelOf(const BattleMapObj* obj) {
    if (HeroAvatar->GetWarrior() == obj)
        UIExt::Hide(HeroAvatar);
    else if (EnemyAvatar->GetWarrior() == obj)
        UIExt::Hide(EnemyAvatar);
    else if (PropInfo->Shows(obj))
        UIExt::Hide(PropInfo);
}

// A null `unit` refreshes both panels; otherwise only a panel showing that unit is refreshed.
void UIBattleStage::RefreshAvatars(Warrior* unit) {
    for (WarriorAvatarInBattle* panel : {HeroAvatar, EnemyAvatar})
        if (!unit || panel->GetWarrior() == unit) panel->Refresh();
}

// True swaps the button that takes up an item for the one that undoes it, and false swaps them
// back.
void UIBattleStage::ShowUseMapItemButton(bool enterOrExit) {
    UIExt::SetActive(ItemOp->DoBtn, !enterOrExit);
    UIExt::SetActive(ItemOp->UndoBtn, enterOrExit);
}

std::vector<Rect> UIBattleStage::CoveredScreen() const {
    std::vector<Rect> covered;
    // The casts give the list one element type. Parts that are inactive in the scene cover nothing
    // and are left out.
    for (const Behaviour* part : {static_cast<const Behaviour*>(CardAreaSmall), static_cast<const Behaviour*>(ItemOp)})
        if (part && part->GetNode().IsActiveInScene()) covered.push_back(part->GetNode().ScreenRect());
    return covered;
}

void UIBattleStage::HideOnAttack() {
    UIExt::Hide(this);
    UIExt::HideGameTip();
}

void UIBattleStage::ShowOnAttackEnd() {
    UIExt::Show(this);
    UIExt::ShowGameTip();
}

void UIBattleStage::TryShowRestartBattleTip(Warrior* unit) {
    // The check for a battle comes first, as the other tests read through it.
    if (!BT() || BT()->Finished || IsTutorial() || unit->Team != Player::Team) return;
    // She comes back as Kayle.
    if (Is<Hero>(unit) && unit->ID != "IronKayle") UIExt::ShowGameTip(GameTip::RestartBattle);
}

// The same ID on a different object means a new form, and the bar is handed over before the hit
// points are set. A boss with another ID does not replace the one shown, though SetBar still
// receives it.
void UIBattleStage::SetBossBar(BossNpc* boss, int hp) {
    // A new form has its own maximum.
    if (const BossNpc* shown = BossBloodBar->GetBoss(); shown && shown != boss && shown->ID == boss->ID)
        BossBloodBar->SetBoss(boss);
    BossBloodBar->SetBar(hp, boss);
}

void UIBattleStage::SetBossAngerAni(bool on) {
    BossAngerAni->SetActive(on);
}

void UIBattleStage::RefreshChanneling() {
    WinLoseCondition->RefreshChanneling();
}

// The pointer is dereferenced here and in OnRemoveChanneling, so neither may be given null.
void UIBattleStage::OnAddChanneling(Channeling* channeling) {
    WinLoseCondition->OnAddChanneling(*channeling);
}

void UIBattleStage::OnRemoveChanneling(Channeling* channeling) {
    WinLoseCondition->OnRemoveChanneling(*channeling);
}

} // namespace Quorin
