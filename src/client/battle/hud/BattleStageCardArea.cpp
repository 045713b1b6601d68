/*
 * Draws the player's hand, stash and energy from the battle, and turns clicks, drags and keys into
 * requests. Each slot finds its card by IndexInGroup, so a refresh walks the slots and not the
 * list. Exchanges leave through BattleStageCard::OnCardExchanged, and the auto-sort switch flips
 * the battle's flag and then tells OnSwithAutoSortingCard. The energy bar is scaled by a width
 * measured in OnCreate, which must therefore run before the first refresh.
 */
#include "client/battle/hud/BattleStageCardArea.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/pve/BattlePVE.h"
#include "battle/pve/PatternSkill.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/BattleStageCard.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/BattleStage.h"
#include "client/screens/codex/InstructionManager.h"
#include "client/shell/View.h"
#include "client/shell/app/SettingInfo.h"
#include "client/shell/input/GuideManager.h"
#include "client/widgets/Widget.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Builders.h"
#include "framework/BrenkSort.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"
#include "framework/values/Dbase.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

// Null for a slot beyond the end of the list, which SetCard then shows as empty.
BattleCard* CardFor(const BattleStageCard& slot, const BattleCards& cards) {
    return slot.IndexInGroup < std::ssize(cards) ? cards[static_cast<std::size_t>(slot.IndexInGroup)] : nullptr;
}

} // namespace

// The area has to sit somewhere beneath a UIBattleStage, since the result is dereferenced without
// a check.
UIBattleStage& BattleStageCardArea::UIStage() const {
    return *GetNode().GetInParents<UIBattleStage>();
}

void BattleStageCardArea::OnCreate() {
    for (BattleStageCard* slot : GetNode().GetAllInChildren<BattleStageCard>()) {
        slot->PointerEnterAct = [this](BattleStageCard& entered) { CurrentCard = &entered; };
        slot->PointerExitAct = [this] { CurrentCard = nullptr; };
        slot->Acion_OnBeginDrag = [this](int group) { OnBattleCardDrag(group); };
    }
    AddClickOp(*AutoSoryBtn, OpDefine::ClickAutoSoryBtn, [this] { AutoSortCardsSwitch(); });
    GuideManager::Instance().AddGuideTarget(OpDefine::ClickAutoSoryBtn, *AutoSoryBtn);
    AddClickOp(*BgButton, OpDefine::ClickCardAreaPlane, [this] { BgClick(); });
    GuideManager::Instance().AddGuideTarget(OpDefine::ClickCardAreaPlane, BgButton->Clicked, *BgHandle);
    // Read once, while the fill still has its full width: RefreshEnergy narrows this same node, so
    // a later reading would give the width of the energy and not of the bar.
    BloodBarWidth = MaskImage->GetNode().Size().x;
}

void BattleStageCardArea::Refresh() {
    const BattlePVE& battle = *UIStage().BT();
    RefreshCardsAvailable(battle.AvailableCards);
    RefreshCardsStarshed(battle.StashedCards);
    AutoSortAni(battle.AutoSortCard);
    RefreshEnergy(battle.Energy, battle.MaxEnergy);
}

void BattleStageCardArea::RefreshCardsAvailable(const Cards& cards) {
    for (BattleStageCard* slot : CardsAvailable) {
        slot->SetLocked(false);
        slot->SetCard(CardFor(*slot, cards));
        // SetCard lets a filled slot keep its light, and LightPattern may return before it touches
        // any slot, so the old pattern is put out here first.
        slot->SetLighting(false);
    }
    LightPattern(cards);
}

void BattleStageCardArea::LightPattern(const Cards& cards) {
    const InBattleOps& ops = UIStage().InBattleOps();
    // A hero counts only while InBattleOps is the layer that takes input; under another layer
    // nothing is lit and no event is sent.
    const Hero* hero = ops.Stage.CurrentOpLayer() == &ops ? As<Hero>(ops.CurrentOpObj()) : nullptr;
    if (!hero || !hero->PatternSkill()) return;

    CardPattern names;
    for (const BattleCard* card : cards) names.push_back(card->Name);
    const CardPattern pattern = hero->PatternSkill()->CardsPattern();
    // With a hand of ATK, EN, EN, ES and a pattern of EN, EN the match starts at 1, and slots 1
    // and 2 light up.
    const int first = BrenkEx::IndexOfSub(names, pattern);
    Dbase payload;
    // The event goes out before the check below, so its listeners also hear of a hand without the
    // pattern, as a negative index.
    payload.SetInt("ac", first);
    EventManager::Instance().TriggerEvent(EventTypeDefine::PatternSkillActive, &payload);
    if (first < 0) return;
    for (BattleStageCard* slot : CardsAvailable)
        slot->SetLighting(slot->IndexInGroup >= first && slot->IndexInGroup < first + std::ssize(pattern));
}

void BattleStageCardArea::RefreshCardsStarshed(const Cards& cards) {
    const auto isWard = [](const Warrior* hero) { return hero->ID == "Ward"; };
    for (BattleStageCard* slot : CardsStash) slot->SetCard(CardFor(*slot, cards));
    // A Ward on the player's team opens the second stash slot; without one, only slot 0 is
    // unlocked.
    ChangeStashedNum(UIStage().BT()->Map().GetAllHerosOfTeam(Teams::Player, isWard).empty() ? 1 : 2);
}

void BattleStageCardArea::ChangeStashedNum(int num) {
    for (BattleStageCard* slot : CardsStash) slot->SetLocked(slot->IndexInGroup >= num);
}

void BattleStageCardArea::RefreshEnergy(int energy, int max, int held) {
    Energy = energy;
    EnergyHeld = held;
    // The division is done in floats, so a bar that is partly full does not round down to nothing.
    const auto widthOf = [&](int value) { return BloodBarWidth * static_cast<float>(value) / static_cast<float>(max); };
    // With a bar of 560, a maximum of 10, 6 held and an estimate of 4, the solid part is 224 and
    // the pale one runs from there to 336. An estimate of 8 gives 336 and 448 instead: the solid
    // part is always the smaller of the two values.
    const float solid = widthOf(std::min(energy, held)), reach = widthOf(std::max(energy, held));
    MaskImage->GetNode().SetWidth(solid);
    Node& change = ChangeImg->GetNode();
    change.SetPosition({solid, MaskImage->GetNode().Position().y});
    change.SetWidth(reach - solid);
    change.SetActive(reach > solid);
    Node& tail = TailImg->GetNode();
    tail.SetPosition({solid - tail.Size().x / 2, MaskImage->GetNode().Position().y});
    // The tail marks the edge of the solid part, so it is left out when that part is empty or
    // fills the bar.
    tail.SetActive(std::min(energy, held) > 0 && std::min(energy, held) < max);
    EnergyText->SetText(fmt::format("{}/{}", energy, max));
}

void BattleStageCardArea::SetCardSels(int count) {
    for (BattleStageCard* slot : CardsAvailable) slot->SetSelectedInPath(slot->IndexInGroup < count);
}

void BattleStageCardArea::ShowCardDisassembleEffect(const Cards& cards) {
    if (!FlyTarget) return;
    const float pixel = GetNode().WorldScale().y;
    for (BattleStageCard* slot : CardsAvailable) {
        const BattleCard* card = CardFor(*slot, cards);
        // The slots are in the order of the list, so the first one without a card ends the walk.
        if (!card) break;
        // A copy flies in place of the slot's own face, which stays where it is for the next hand;
        // the copy destroys itself when it lands.
        const Ui::Element copy = Ui::Build(BattleCardFaceLayout).PassThrough().Into(GetNode());
        copy.Get<BattleCardFace>().SetType(card->Name);
        copy->SetWorldPosition(slot->ImgRoot->WorldPosition());
        slot->HideCard();

        // Cards leave one after another: the one in slot 3 waits 0.6 seconds and lands at 1.1.
        const float delay = static_cast<float>(slot->IndexInGroup) * FlightInterval;
        Tweens::Scale(copy, {0.5f, 0.5f}, FlightTime).SetEase(Ease::InQuart).SetDelay(delay);
        Tweens::Jump(copy, FlyTarget->WorldPosition() + Vector2{0, 50 * pixel}, 100 * pixel, 1, FlightTime)
            .SetEase(Ease::InQuart)
            .SetDelay(delay)
            .OnComplete([copy] { copy->Destroy(); });
    }
}

void BattleStageCardArea::AutoSortAni(bool on) {
    constexpr float seconds = 0.25f;
    Tweens::Move(*AutoSortPart, on ? PartOnPos : PartOffPos, seconds);
    Tweens::Fade(*AutoSortBtnEnabledImg, on ? 1 : 0, seconds);
}

void BattleStageCardArea::AutoSortCardsSwitch() {
    BattlePVE& battle = *UIStage().BT();
    const bool on = battle.AutoSortCard = !battle.AutoSortCard;
    // In the tutorial the switch works for the battle at hand but leaves the player's saved
    // setting alone.
    if (!UIStage().IsTutorial()) {
        UIExt::Settings().AutoSortBattleCards = on;
        UIExt::Settings().SaveSetting();
    }
    AutoSortAni(on);
    CallIfSet(OnSwithAutoSortingCard, on);
}

void BattleStageCardArea::BgClick() const {
    UIStage().SwithCartPart(!UIStage().IsBig);
}

// The whole group is raised, since a slot can only come to the front among its own siblings, and a
// card dragged out of the hand would otherwise pass beneath the stash.
void BattleStageCardArea::OnBattleCardDrag(int group) {
    (group == BattlePVE::HandGroup ? CardsAvailableGroup : CardStashTrans)->BringToFront();
}

void BattleStageCardArea::ExchangePointerCardToIndex(int group, int index) const {
    // CurrentCard is cleared when the pointer leaves a slot and when the area is disabled, so a
    // key pressed then does nothing.
    if (!CurrentCard) return;
    CallIfSet(BattleStageCard::OnCardExchanged, CurrentCard->Group, CurrentCard->IndexInGroup, group, index);
    // The task to stash cards counts a card put there by key as one dropped there.
    if (group == BattlePVE::StashGroup && index < std::ssize(CardsStash) && !CardsStash[index]->IsLocked())
        TaskMannager::Instance().Refresh(InteractType::Get, TaskOBJName::saveBattleCard);
}

void BattleStageCardArea::OnPointerClick(const PointerEvent&) {
    InstructionManager::TryEnterInstruction("ClickCardPanel");
}

} // namespace Quorin
