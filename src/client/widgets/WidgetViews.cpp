/*
 * Connects view names with the functions that build their layouts. Each entry hands over the
 * function itself together with the name under which the view is asked for. A widget that is to be
 * found by name in `ViewTemplates` needs an entry in such a table.
 */
#include "client/Views.h"
#include "client/widgets/GameTips.h"
#include "client/widgets/GeneralPopup.h"
#include "client/widgets/SuccessAni.h"
#include "client/widgets/UIFloatingWindow.h"
#include "client/widgets/UITipPopup.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/frame/Currencies.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/Icons.h"
#include "client/widgets/run/UITrialEffect.h"

namespace Quorin {

void RegisterWidgetViews(ViewTemplates& views) {
    views.Add(UIViewName::GeneralPopup, GeneralPopupLayout);
    // The general popup has a second name with the same layout, so a change to
    // `GeneralPopupLayout` shows under both names.
    views.Add(GeneralPopup::AboveScreens, GeneralPopupLayout);
    views.Add(UIViewName::UITipPopup, UITipPopupLayout);
    views.Add(UIViewName::SuccessPopupAnimation, SuccessAniLayout);
    views.Add(UIViewName::UIFloatingWindow, UIFloatingWindowLayout);
    views.Add(UIViewName::GameTips, GameTipsLayout);
    views.Add(UIViewName::RunePopup, RunePopupLayout);
    views.Add(UIViewName::HeroIcon, HeroIconLayout);
    views.Add(UIViewName::EquipIcon, EquipIconLayout);
    views.Add(UIViewName::HeroOrEquipCard, UIHeroOrEquipCardLayout);
    views.Add(UIViewName::CardGetCurrencyIcon, CardGetCurrencyIconLayout);
    views.Add(UIViewName::PassiveWithDesc, PassiveWithDescLayout);
    views.Add(UIViewName::UIPassive, UIPassiveLayout);
}

} // namespace Quorin
