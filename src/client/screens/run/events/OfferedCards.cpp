/*
 * Sets the chest's texts and turns the choice buttons into calls to the host.
 */
#include "client/screens/run/events/OfferedCards.h"

#include "client/shell/View.h"
#include "client/widgets/controls/ChooseBtns.h"

namespace Quorin {

void ChestCard::OnCreate() {
    Name->SetPhrase("额外宝箱");
}

void ChestCardInfo::OnCreate() {
    Name->SetPhrase("材料宝箱");
    Title->SetPhrase("ChestTitle");
    Desc->SetPhrase("ChestDesc");
    ChooseBtns->OnClickSelect = [this] { ClickSelect(); };
    ChooseBtns->OnClickReturn = [this] { CloseUI(); };
}

void ChestCardInfo::ClickSelect() {
    // Closing comes first, so the host hears OnCloseUI before OnSelect.
    CloseUI();
    CallIfSet(OnSelect);
}

void ChestCardInfo::CloseUI() {
    UIExt::Hide(this);
    CallIfSet(OnCloseUI);
}

void LevelUpCardInfo::OnCreate() {
    // This override replaces the base version, so the base set-up has to be called by hand.
    UIDestinyCardInfo::OnCreate();
    ChooseBtns->OnClickSelect = [this] { ClickSelect(); };
    ChooseBtns->OnClickReturn = [this] { CloseUI(); };
}

void LevelUpCardInfo::ClickSelect() {
    CloseUI();
    CallIfSet(OnSelect, GetDestinyCard());
}

void LevelUpCardInfo::CloseUI() {
    // Reached from both buttons, so OnCloseUI alone does not mean that the player declined.
    UIExt::Hide(this);
    CallIfSet(OnCloseUI);
}

} // namespace Quorin
