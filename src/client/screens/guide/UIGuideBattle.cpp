// The scripted battle, and the steps that play in it.

#include <fmt/format.h>

#include "battle/damage/CounterAttack.h"
#include "battle/factories/BattleFactory.h"
#include "battle/factories/MapItemFactory.h"
#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/map/ItemOnMap.h"
#include "battle/pve/BattleModes.h"
#include "battle/units/Hero.h"
#include "battle/units/Warrior.h"
#include "client/battle/hud/BattleStageCard.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/hud/WarriorAvatarInBattle.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/StageEffects.h"
#include "client/screens/guide/GuideExchangeCardBuff.h"
#include "client/screens/guide/GuideTips.h"
#include "client/screens/guide/UIGuide.h"
#include "client/screens/hub/MainScene.h"
#include "client/shell/View.h"
#include "client/shell/app/GameDriver.h"
#include "client/shell/input/GuideManager.h"
#include "data/HeroInfo.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "framework/Log.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {
namespace {

// The steps that put units in or take them out ask for the smoke and then wait this long. They go
// by the time alone, and don't check that the changes have been made.
constexpr float SmokeSeconds = 0.7f;
/// The dummy's, and then the fruit's. The jerboas stand around it.
constexpr Cell TargetCell{6, 2};
// Three of the four cells next to 6,2. The fourth, 5,2, stays free: it is where MoveMelissa32To52
// ends and where the fruit is thrown. AddFireJerboa fills these cells and AsimovDispear clears
// them, so both must use the same list.
constexpr Cell JerboaCells[] = {{6, 1}, {6, 3}, {7, 2}};

/// The stage's queue shows a new unit when it gets there, which at the start is after the turn's banner. A unit that
/// the script puts in belongs to no turn, and appears with its smoke.
void ShowAtOnce(const Warrior& unit) {
    // A unit without an avatar on the stage is passed over.
    if (MapAvatar* avatar = BattleStage::Instance().GetAvatarByWarrior(&unit)) avatar->SetHiddenAvatar(false);
}

} // namespace

// StartBattle sets Battle and LeaveBattle clears it, so a script that calls a battle step too
// early or too late stops here with a message instead of following a null pointer.
BattleGuide& UIGuide::BT() const {
    FC::Assert(Battle != nullptr, "this guide step needs the guide battle");
    return *Battle;
}

// Looked up on each call and not kept, since StartBattle opens the view anew for each battle.
UIBattleStage& UIGuide::Hud() {
    return *UIViewManager::Ins().GetView<UIBattleStage>(UIViewName::UIBattleStage);
}

// Entering and leaving

// The steps after this one deal the hand and start the first units' smoke behind the curtain, so that the board is
// never seen empty or with the wrong hand: the units step out of the smoke as it parts.
Routine UIGuide::EnterGuideBattle() {
    // This is not a coroutine itself: the dialog goes at the call, before the transition's routine
    // has run at all.
    UIExt::Hide(DialogGO);
    return UIExt::ShowTransitUntilCovered(WhileAlive([this] { StartBattle(); }));
}

Routine UIGuide::ExitBattleScene() {
    UIExt::Hide(DialogGO);
    return UIExt::ShowTransitEnumerator(WhileAlive([this] { LeaveBattle(); }));
}

void UIGuide::StartBattle() {
    UIViewManager& views = UIViewManager::Ins();
    views.CloseUIView(UIViewName::MainScene);

    // The server never hears of this run.
    heldRun = Me().Info;
    // The view, the client's copy and this function share one object. LeaveBattle compares
    // pointers to learn whether the copy still holds this run, so guideRun must be the same object
    // and not an equal one.
    const auto run = guideRun = Me().Info = std::make_shared<PlayerInfo>();
    run->GameMode = GameMode::Faction;
    run->Difficulty = Difficulty::Gallery;
    // A fixed seed, the same one that is noted in SrandSeed below.
    run->SRandom.emplace(0);
    run->SrandSeed = 0;

    Battle = QuorinFactory::BattleFactory().CreateBattleGuide();
    // The battle makes the rule, and the view keeps only a plain pointer to it. That is why
    // LeaveBattle clears the two together.
    GuideExchangeCardBuff = Battle->Make<Quorin::GuideExchangeCardBuff>(*Battle);
    // Added before the battle starts, so that the rule on exchanging cards is in place from the
    // first turn.
    Battle->AddBuff(GuideExchangeCardBuff);
    GameDriver::Instance().StartBattle(run, Battle, std::nullopt, 0);
    BattlePVERoomClient* room = BattleStage::Instance().Room();
    room->DoPrepared();

    views.CloseUIView(UIViewName::UIBattlePreview);
    const auto hud = views.OpenView<UIBattleStage>(UIViewName::UIBattleStage);
    // The view gets its room before it enters the stage, and the room is there only after
    // GameDriver has started the battle.
    hud->SetRoom(room);
    hud->EnterUIBattleStage();
}

void UIGuide::LeaveBattle() {
    // With no battle held there is nothing to give back, so a second call changes nothing and
    // opens no second home base.
    if (!Battle) return;
    // The stage is left while Battle is still held; the view's own reference goes afterwards.
    Hud().ExitBattleStage();
    Battle = nullptr;
    GuideExchangeCardBuff = nullptr;
    // A reply may have brought the client's copy a run of the server's meanwhile; that one stays.
    if (Me().Info == guideRun) Me().Info = heldRun;
    // Cleared only after the comparison above, which needs both. A finished battle thus keeps no
    // run alive through this view.
    guideRun = heldRun = nullptr;
    UIViewManager::Ins().CloseUIView(UIViewName::UIBattlePreview);
    MainScene::Open();
}

/// Waits until all that the last command set off has been shown. A command and each enemy's turn take a tick to begin,
/// so the stage has to stay still for a moment.
Routine UIGuide::WaitForBattle() {
    constexpr float moment = 0.3f;
    for (float still = 0; still < moment;) {
        // The frame comes before the question, so a command given just before this step has had a
        // chance to begin.
        co_yield NextFrame;
        // Any frame with something still playing sets the count back to zero. A frame adds 0.05
        // seconds at most (0.3 / 6), so a single hitch of a second can't pass for stillness: it
        // takes at least six quiet frames in a row.
        still = Hud().AllAniEnd() ? still + std::min(Scene::Instance().DeltaTime(), moment / 6) : 0;
    }
}

// Units, items and cards

Hero* UIGuide::AddModelHero(const std::string& id, int x, int y, bool team) {
    // The same record serves the unit and, further down, the run's list of heroes.
    const auto record = std::make_shared<HeroInfo>();
    record->ID = id;
    record->Lv = 4;
    Hero* hero = QuorinFactory::WarriorFactory().CreateHero(record, BT(), team ? Teams::Player : Teams::Enemy);
    // These replace what the factory worked out from the record, so the script's numbers hold
    // whatever the hero's data says. A caller that wants another value, as AddAsimov does for ATK,
    // sets it on the hero that is returned.
    hero->RES = hero->ARM = 0;
    hero->HP = hero->MaxHP = 200;
    BT().AddWarriorAt(x, y, hero);
    // The avatar is looked up by its unit, so this has to follow the placing.
    ShowAtOnce(*hero);
    // Has to come after the unit is on the map, so that the range is worked out with it there.
    BT().ResetMoveRange();
    Log::Info(fmt::format("guide hero {} stands at {},{}", id, x, y));
    // A run holds one record for an ID. If a hero is added twice, the second unit stands on the
    // map but the first record stays in the run.
    if (PlayerInfo& run = Me().Run(); !run.GetHeroInfoByID(id)) run.AddHeroInfo(record);
    return hero;
}

Npc* UIGuide::AddModelNPC(const std::string& id, int x, int y, bool noCounterAttack) {
    // Unlike a hero, an NPC is put on the enemy's side in every case, and gets no record in the
    // run.
    Npc* npc = QuorinFactory::WarriorFactory().CreateNpc(id, BT(), Teams::Enemy);
    npc->POW = npc->ATK = 30;
    npc->HP = npc->MaxHP = 100;
    npc->ARM = 0;
    BT().AddWarriorAt(x, y, npc);
    ShowAtOnce(*npc);
    // The skill is taken away only if the unit has one and the caller asks for it. The dummy and
    // the jerboas are added with false, and keep theirs.
    if (auto* counter = npc->GetBuffSkill<CounterAttack>(); counter && noCounterAttack)
        npc->RemoveBuffInternal(counter);
    return npc;
}

ItemOnMap* UIGuide::AddItem(const std::string& id, int x, int y) {
    ItemOnMap* item = MapItemFactory::Create(id, BT());
    BT().AddObjAt(x, y, item);
    return item;
}

void UIGuide::RemoveAllWarriors() {
    // Goes by the map's list, whatever the side or the cell, with no smoke and no wait.
    for (Warrior* unit : BT().Map().GetAllWarriors()) BT().RemoveWarrior(unit);
}

// One card for each type, in the order given, so the place in the list is the place in the hand.
// The battle gets the hand first, then the screen, and the move range is reset last because it has
// to fit the new cards.
void UIGuide::ChangeBattleCard(const std::vector<std::string>& types) {
    BattleCards hand;
    for (const std::string& type : types) hand.push_back(BT().BCF->Create(type));
    BT().AvailableCards = hand;
    Hud().CardAreaInBattleUse->RefreshCardsAvailable(hand);
    BT().ResetMoveRange();
}

void UIGuide::ChangeCards() {
    // The ATK stands between the second PT and the last one. Swapping the last two cards would
    // bring the three PT together.
    ChangeBattleCard({"PT", "PT", "ATK", "PT"});
}

void UIGuide::AddEnerge50() {
    BT().ForceAddEN(50);
}

void UIGuide::InSmoke(Cell cell, std::function<void(int, int)> change) {
    // The change runs later, from the smoke's callback. By then the view may be gone, which
    // WhileAlive covers, or the battle may have been left, in which case BT would throw; hence the
    // check. The cell is handed on so that one change can serve several cells.
    ShowSmoke::ShowSmokeOnGrid(cell.X, cell.Y, WhileAlive([this, cell, change = std::move(change)] {
                                   if (Battle) change(cell.X, cell.Y);
                               }));
}

Routine UIGuide::AddMelissaAndDummy() {
    // The cell where MoveMelissa12To32 expects the drag to begin.
    InSmoke({1, 2}, [this](int x, int y) { AddModelHero("Melissa", x, y, true)->HP = 200; });
    InSmoke(TargetCell, [this](int x, int y) { AddModelNPC("Dummy", x, y, false); });
    co_yield Seconds(SmokeSeconds);
}

Routine UIGuide::AddAsimov() {
    // ATK is set on the finished hero, since AddModelHero leaves the factory's value there.
    InSmoke({4, 2}, [this](int x, int y) { AddModelHero("Asimov", x, y, true)->ATK = 10; });
    co_yield Seconds(SmokeSeconds);
}

Routine UIGuide::AddVitalityFruit() {
    InSmoke(TargetCell, [this](int x, int y) { AddItem("VitalityFruit", x, y); });
    co_yield Seconds(SmokeSeconds);
}

Routine UIGuide::AddFireJerboa() {
    // All three smokes start in the same frame, so one wait is enough for them.
    for (const Cell cell : JerboaCells) InSmoke(cell, [this](int x, int y) { AddModelNPC("FireJerboa", x, y, false); });
    co_yield Seconds(SmokeSeconds);
}

Routine UIGuide::AsimovDispear() {
    const auto remove = [this](int x, int y) {
        // The unit is looked up when the smoke's callback runs, not when the step starts. Whoever
        // stands on the cell then is removed, and an empty cell is left alone. Units on other
        // cells stay.
        if (Warrior* unit = BT().Map().GetAt(x, y)) BT().RemoveWarrior(unit);
    };
    InSmoke(TargetCell, remove);
    for (const Cell cell : JerboaCells) InSmoke(cell, remove);
    co_yield Seconds(SmokeSeconds);
}

// What the player does

Routine UIGuide::ExchangeCard32() {
    FC::Assert(GuideExchangeCardBuff != nullptr, "this guide step needs the guide battle");
    Quorin::GuideExchangeCardBuff& rule = *GuideExchangeCardBuff;
    // Holds a reference to the screen's own list. An index that the hand doesn't have throws
    // instead of pointing at nothing.
    const auto spotOfCard = [&hand = Hud().CardAreaInBattleUse->CardsAvailable](int index) {
        return SpotOf(hand.at(static_cast<std::size_t>(index))->GetNode());
    };
    SetOpForbid(false);
    GuidePointer::On(*ExchangeCardTwinkleTip).Show(spotOfCard(rule.Pos[1]), spotOfCard(rule.Pos[3]));
    ShowHint();
    // The exchange is allowed only while this step waits. It is forbidden again below, before the
    // guide moves on, so that later rows find the hand as the player left it here.
    rule.Forbid = false;

    // The callback stays in the rule after this routine has ended, so the flag is shared and not a
    // local that would be gone.
    const auto done = std::make_shared<bool>(false);
    rule.Action_SuccessChange = [done] { *done = true; };
    while (!*done) co_yield NextFrame;

    UIExt::Hide(ExchangeCardTwinkleTip);
    rule.Forbid = true;
    MoveOnGuide();
}

// The path needs at least one cell. The goal is copied out before the list is moved into
// SetMoveGuide.
Routine UIGuide::GuideWalk(std::vector<Cell> cells, Node& tip) {
    const Action show = [this, &tip, goal = cells.back()] {
        // The start is a function, not a fixed spot: it reads dragFrom each time it is asked. If
        // the player lets go on 2,2, the finger then sets out from 2,2 and not from 1,2.
        GuidePointer::On(tip).Show([this] { return SpotOf(dragFrom)(); }, SpotOf(goal));
    };
    return SetMoveGuide(std::move(cells), show, [&tip] { UIExt::Hide(tip); });
}

Routine UIGuide::MoveMelissa12To32() {
    // Every cell on the way is listed, because SetMoveGuide asks for the drag to enter them one by
    // one.
    return GuideWalk({{1, 2}, {2, 2}, {3, 2}}, *MoveMelissa12To32Tip);
}

Routine UIGuide::MoveMelissa32To52() {
    return GuideWalk({{3, 2}, {4, 2}, {5, 2}}, *MoveMelissa32To52Tip);
}

Routine UIGuide::MoveMelissa52To22() {
    return GuideWalk({{5, 2}, {4, 2}, {3, 2}, {2, 2}}, *MelissaPatternMoveTwinkleTip);
}

void UIGuide::ClickUseItem() {
    Button& button = *Hud().ItemOp->DoBtn;
    const auto done = WhileAlive([this](OpEvent, bool) { OnOpDone(); });
    SetOpForbid(false);
    // The step ends here; the press comes later and goes on through OnOpDone, which locks the
    // input again.
    OpManager::Instance().SetOnlyButton(button, true, std::make_shared<OpedListener::element_type>(done));
    GuidePointer::On(*LeftClickTip).Show(SpotOf(button.GetNode()));
    ShowHint();
}

/// Unlike a walk, an item lands where it is let go, so a release anywhere but on Melissa puts it back.
void UIGuide::ThrowVitalityFruit() {
    using namespace OpDefine;
    // Must be the cell where the walk in MoveMelissa32To52 ends.
    static constexpr Cell melissa{5, 2};
    GuideManager& targets = GuideManager::Instance();
    // Called for all three events of a drag. The result says whether the event gets through, and
    // done whether the step is over. The reference to the manager may be kept, as it is the one
    // shared instance.
    const auto filter = [this, &targets](OpEvent event, const OpArgs& args, bool& done) {
        if (event == targets.GetGuideTarget(StartDragOnMap)) return OnMoveing = CellOf(args, 0) == TargetCell;
        if (event == targets.GetGuideTarget(DraggingOnMap)) return OnMoveing;
        // Reads the flag and clears it at once, so each release ends the drag. A release without a
        // drag that began on the item is refused.
        if (!std::exchange(OnMoveing, false)) return false;
        // A release carries two positions, and the second, from index 2, is where it was let go.
        if (CellOf(args, 2) == melissa) return done = true;
        for (const bool enter : {false, true}) BattleStage::Instance().StartUseItem(enter);
        return false;
    };
    SetOpForbid(false);
    targets.SetGuideTargetWithMultFilter({StartDragOnMap, DraggingOnMap, EndDragOnMap}, true,
                                         WhileAlive([this](OpEvent) { OnOpDone(); }), filter);
    GuidePointer::On(*ThrowItemTip).Show(SpotOf(TargetCell), SpotOf(melissa));
    ShowHint();
}

// The battle screen

Routine UIGuide::HideSkillDesArea() {
    // The description is closed a frame after the step begins. HideSkillInfo below acts at once,
    // and on the avatar's own description.
    co_yield NextFrame;
    Hud().HeroControlBtns->ShowSkillDesc(false);
}

void UIGuide::HideSkillInfo() {
    Hud().HeroAvatar->HideSkillDesc();
}

Routine UIGuide::ChangeToSmallCardPanel() {
    co_yield NextFrame;
    Hud().SwithCartPart(false);
}

Routine UIGuide::ChangeToBigCardPanel() {
    co_yield NextFrame;
    Hud().SwithCartPart(true);
}

} // namespace Quorin
