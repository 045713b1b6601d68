/*
 * Runs one card slot: what it shows, and the drag that starts in it. A drag records its slot in
 * the shared CardInDragging, the slot under the release reads that in OnDrop, and OnEndDrag clears
 * it, so the drop has to be handled before the end. The slot asks for an exchange through
 * OnCardExchanged and does not move the battle's cards itself.
 */
#include "client/battle/hud/BattleStageCard.h"

#include <fmt/format.h>

#include "battle/pve/BattlePVE.h"
#include "client/shell/View.h"
#include "client/widgets/Widget.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {

void BattleCardFace::SetType(std::string_view type) {
    Picture->SetSprite(fmt::format("UI/CardType/{}", type));
    Name->SetPhrase(fmt::format("CardName{}", type));
}

void BattleStageCard::SetCard(BattleCard* value) {
    card = value;
    // A slot that still has a card keeps its marks, and setting them again brings back the glow
    // that HideCard put out; an emptied slot loses both.
    SetLighting(card && lighting);
    SetSelectedInPath(card && selectedInPath);
    if (card) CardType->SetType(card->Name);
    UIExt::SetActive(CardType, card != nullptr);
}

void BattleStageCard::HideCard() {
    UIExt::Hide(CardType);
    UIExt::Hide(LightingEffect);
}

void BattleStageCard::SetLocked(bool locked) {
    LockObj->SetActive(isLocked = locked);
}

void BattleStageCard::SetSelectedInPath(bool selected) {
    selectedInPath = selected;
    ImgRoot->SetAnchoredPosition({0, selected ? 25.0f : 0.0f});
    SpentGlow->SetActive(selected);
}

void BattleStageCard::SetLighting(bool lit) {
    LightingEffect->SetActive(lighting = lit);
}

void BattleStageCard::OnPointerEnter(const PointerEvent&) {
    if (PointerEnterAct) PointerEnterAct(*this);
}

void BattleStageCard::OnPointerExit(const PointerEvent&) {
    CallIfSet(PointerExitAct);
}

void BattleStageCard::OnBeginDrag(const PointerEvent& event) {
    if (isLocked) return;
    CallIfSet(Acion_OnBeginDrag, Group);
    CardInDragging = this;
    // Pressed at (110, 60) with the picture at (100, 50), the offset is (10, 10), so a pointer at
    // (210, 160) puts the picture at (200, 150).
    startDragDtPos = event.PressPosition - ImgRoot->WorldPosition();
    GetNode().BringToFront();
}

void BattleStageCard::OnDrag(const PointerEvent& event) {
    if (CardInDragging == this) ImgRoot->SetWorldPosition(event.Position - startDragDtPos);
}

void BattleStageCard::OnDrop(const PointerEvent&) {
    if (isLocked) return;
    // Cards are compared, not slots, so dropping a card on its own slot, or one empty slot on
    // another, asks for nothing.
    if (const BattleStageCard* from = CardInDragging; from && from->card != card)
        CallIfSet(OnCardExchanged, from->Group, from->IndexInGroup, Group, IndexInGroup);
    if (Group == BattlePVE::StashGroup)
        TaskMannager::Instance().Refresh(InteractType::Get, TaskOBJName::saveBattleCard);
}

void BattleStageCard::OnEndDrag(const PointerEvent&) {
    if (CardInDragging != this) return;
    CardInDragging = nullptr;
    // This also undoes the rise of a card on the planned path, so the mark is applied again right
    // after.
    ImgRoot->SetPosition({});
    SetSelectedInPath(selectedInPath);
}

} // namespace Quorin
