// The names by which the guide table calls for steps, and the steps that only wait or show something.

#include <algorithm>
#include <cctype>

#include "client/battle/hud/BattleStageCard.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/screens/guide/GuideTips.h"
#include "client/screens/guide/UIGuide.h"
#include "client/screens/hub/MainScene.h"
#include "client/shell/View.h"
#include "client/shell/input/GuideManager.h"
#include "client/shell/input/PointerBehaviours.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Routines.h"

namespace Quorin {
namespace {

// Asked for anew at each use, because the view may be closed between two frames. A caller that can
// run without it has to test the result.
Weak<MainScene> HomeBase() {
    return UIViewManager::Ins().GetView<MainScene>(UIViewName::MainScene);
}

} // namespace

// A step takes no arguments, so each waiting time in the table is its own instance. Tenths keep
// the parameter a whole number: 35 gives 3.5 seconds.
template <int Tenths>
Routine UIGuide::WaitForTenths() {
    co_yield Seconds(Tenths / 10.0f);
}

// Finds a step by the name that the guide table uses. The names are those of the methods, spelling
// included, so renaming a method here also changes what the table has to say. Steps have two
// shapes, plain functions that finish at the call and routines that run over several frames, and
// the variant keeps them apart for Run.
std::optional<UIGuide::Step> UIGuide::GetMethodByName(std::string_view name, bool matchCase) {
// Takes the name from the method itself, so the two can't drift apart. It is undefined again after
// the table.
#define STEP(method) \
    { #method, &UIGuide::method }
    // Built when compiling, and searched from top to bottom. A new step must be entered here, or
    // the table can't call it. The waits are written out because their names differ from the
    // template's.
    static constexpr std::pair<std::string_view, Step> steps[] = {// The engine's own
                                                                  STEP(ShowDialogGuide),
                                                                  STEP(ShowPlayerOpGuide),
                                                                  STEP(Click_SkipBtn),
                                                                  STEP(ReqSkipGuide),
                                                                  STEP(Click_TipContinueBtn),
                                                                  STEP(StopAniAndDirectShow),
                                                                  STEP(AfterPrintAni),
                                                                  STEP(SetTipPos),
                                                                  STEP(WaitForEvent),
                                                                  STEP(RunMethod),
                                                                  // Anywhere
                                                                  STEP(EnterMainScene),
                                                                  STEP(DragonImageTwinkleStart),
                                                                  STEP(ColseTaskBook),
                                                                  STEP(TaskBoolTwinkle),
                                                                  STEP(StartTrialTwinkle),
                                                                  STEP(BlankArea),
                                                                  STEP(ShowArrowAni),
                                                                  STEP(MoveOnGuide),
                                                                  STEP(SkipGuide),
                                                                  STEP(SkipGuid),
                                                                  {"WaitForSeconds_1", &UIGuide::WaitForTenths<10>},
                                                                  {"WaitForSeconds_2", &UIGuide::WaitForTenths<20>},
                                                                  {"WaitForSeconds_3", &UIGuide::WaitForTenths<30>},
                                                                  {"WaitForSeconds_3_5", &UIGuide::WaitForTenths<35>},
                                                                  {"WaitForSeconds_4", &UIGuide::WaitForTenths<40>},
                                                                  {"WaitForSeconds_7", &UIGuide::WaitForTenths<70>},
                                                                  // In the battle
                                                                  STEP(EnterGuideBattle),
                                                                  STEP(ExitBattleScene),
                                                                  STEP(WaitForBattle),
                                                                  STEP(AddMelissaAndDummy),
                                                                  STEP(AddAsimov),
                                                                  STEP(AddVitalityFruit),
                                                                  STEP(AddFireJerboa),
                                                                  STEP(AsimovDispear),
                                                                  STEP(RemoveAllWarriors),
                                                                  STEP(AddEnerge50),
                                                                  STEP(ChangeCards),
                                                                  STEP(ExchangeCard32),
                                                                  STEP(MoveMelissa12To32),
                                                                  STEP(MoveMelissa32To52),
                                                                  STEP(MoveMelissa52To22),
                                                                  STEP(ClickUseItem),
                                                                  STEP(ThrowVitalityFruit),
                                                                  STEP(HideSkillDesArea),
                                                                  STEP(HideSkillInfo),
                                                                  STEP(ChangeToSmallCardPanel),
                                                                  STEP(ChangeToBigCardPanel),
                                                                  STEP(CardZoneTwinkle),
                                                                  STEP(AddEnergeBarTwinkle),
                                                                  STEP(PatternTwinkle),
                                                                  STEP(CardTypeTwinkle),
                                                                  STEP(LongCkickSkillTips)};
#undef STEP

    // The letter is taken as unsigned because tolower is undefined for negative values, which a
    // plain char can hold. With matchCase set, it is compared as it stands.
    const auto folded = [matchCase](unsigned char letter) { return matchCase ? letter : std::tolower(letter); };
    // The lengths have to agree too, so the start of a name finds nothing. By default
    // movemelissa12to32 finds MoveMelissa12To32; with matchCase it doesn't.
    for (const auto& [stepName, step] : steps)
        if (std::ranges::equal(stepName, name, {}, folded, folded)) return step;
    // An unknown name is an ordinary result and not an error here, so the caller has to deal with
    // it.
    return std::nullopt;
}

// The home base

void UIGuide::EnterMainScene() {
    MainScene::Open();
}

Routine UIGuide::DragonImageTwinkleStart() {
    // The home base is looked up before and again after the wait, since it may have been closed or
    // opened anew in those two seconds. If it isn't there, the step still takes its time.
    if (const auto home = HomeBase()) home->DragonImageTwinkle(true);
    co_yield Seconds(2);
    if (const auto home = HomeBase()) home->DragonImageTwinkle(false);
}

void UIGuide::ColseTaskBook() {
    UIViewManager::Ins().CloseUIView(UIViewName::TaskScene);
}

// Tips

Routine UIGuide::Highlight(Node& tip, const std::vector<Node*>& targets) {
    // The targets are set at the call, before the routine shows the tip, so the light never
    // appears at its old place. They replace those of an earlier use. The spotlight has to be
    // there: the tips passed in are those that the layout builds with one.
    tip.Get<GuideSpotlight>()->Targets.assign(targets.begin(), targets.end());
    return WaitForAniEnd(tip);
}

Routine UIGuide::TaskBoolTwinkle() {
    // The button is found by the name of its guide target, so the step needs no access to the view
    // that holds it.
    return Highlight(*TaskBoolTwinkleTip, {GuideManager::Instance().GetGuideTargetPos(OpDefine::ClickTaskBookBtn)});
}

Routine UIGuide::StartTrialTwinkle() {
    // Takes the button straight from the home base, so that has to be open when the step is
    // called.
    return Highlight(*StartTrialTwinkleTip, {&HomeBase()->BtnEnterBattle->GetNode()});
}

Routine UIGuide::BlankArea() {
    // Points at nothing. The tip is the layout's pause, so the hint can be read for 0.8 seconds
    // before the continue button can be pressed.
    return WaitForAniEnd(*BlankAreaTips);
}

Routine UIGuide::ShowArrowAni() {
    UIExt::Show(ArrowMoveTips);
    // Unlike the spotlights, the arrow has no continue button. It sweeps once for the length of
    // its clip, is hidden, and the guide moves on by itself.
    co_yield Seconds(ArrowMoveTips->Get<ClipPlayer>()->Length());
    UIExt::Hide(ArrowMoveTips);
    MoveOnGuide();
}

Routine UIGuide::CardZoneTwinkle() {
    // Needs at least one card in the hand, as the first and the last are read without a test. With
    // a single card both targets are the same node.
    const auto& hand = Hud().CardAreaInBattleUse->CardsAvailable;
    return Highlight(*CardZoneTwinkleTip, {&hand.front()->GetNode(), &hand.back()->GetNode()});
}

Routine UIGuide::AddEnergeBarTwinkle() {
    // The target is the node around the mask, not the mask's own.
    return Highlight(*EnergeBarTwinkleTip, {Hud().CardAreaInBattleUse->MaskImage->GetNode().Parent()});
}

Routine UIGuide::PatternTwinkle() {
    const HeroControlButts& dial = *Hud().HeroControlBtns;
    // Two targets for one light: the skill button, and the pattern that belongs to it.
    return Highlight(*PatternTwinkleTip, {&dial.SkillButt->GetNode(), dial.PatternObj});
}

// The legend is in the big card panel, not in the area of the cards in use that the other two card
// steps read.
Routine UIGuide::CardTypeTwinkle() {
    // Its ribbon stands out above it.
    return Highlight(*CardTypeTwinkleTip, Hud().CardAreaBig->Legend->Children());
}

Routine UIGuide::LongCkickSkillTips() {
    // Placed before WaitForAniEnd shows it. This is the same tip that SetTipPos uses for a row of
    // type LongClick, but here it only demonstrates: no press is awaited, and after one round of
    // the clip, 1.65 seconds, the player goes on with the continue button.
    GuidePointer::On(*LongClickTips).Show(SpotOf(Hud().HeroControlBtns->SkillButt->GetNode()));
    return WaitForAniEnd(*LongClickTips);
}

} // namespace Quorin
