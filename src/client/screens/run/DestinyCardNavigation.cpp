/*
 * Decides which view the player belongs in, given the state of the run and its current card. The
 * choice comes back as an action that opens the view when called, so the caller can run it at once
 * or after a transit. The run as a whole is looked at first, then the card, and last the event
 * chosen on it. FinishCard makes the same kind of choice after a card is completed, but always
 * from the state that the reply leaves behind.
 */
#include "client/screens/run/DestinyCardNavigation.h"

#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/equipment/UIEquipOps.h"
#include "client/screens/heroes/UIHeroInfo.h"
#include "client/screens/run/FixedModeScene.h"
#include "client/screens/run/UIFinale.h"
#include "client/screens/run/UISelectTrialRoute.h"
#include "client/screens/run/UISummary.h"
#include "client/screens/run/events/UICasino.h"
#include "client/screens/run/events/UIDestinyCardDetail.h"
#include "client/screens/run/events/UIDestinyCardResult.h"
#include "client/screens/run/events/UINewHeroTip.h"
#include "client/screens/run/events/UITavern.h"
#include "client/shell/View.h"
#include "client/shell/app/GameDriver.h"
#include "client/widgets/Widget.h"
#include "client/widgets/equipment/EquipInfo.h"
#include "data/ConfigManager.h"
#include "framework/FC.h"
#include "progression/profile/Player.h"
#include "progression/requests/ClientCore.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/TrialMap.h"

namespace Quorin {

namespace {

/// Opens a view and calls its entry function.
template <class View, class... Parameters, class... Args>
Action Entering(const char* path, void (View::*enter)(Parameters...), Args... args) {
    // Everything is captured by value, because the action runs after this function has returned.
    // The arrow operator turns the opened view's handle into the pointer on which the member
    // function is called.
    return [=] { std::invoke(enter, UIViewManager::Ins().OpenView<View>(path).operator->(), args...); };
}

Action Summary() {
    return Entering(UIViewName::UISummery, &UISummary::EnterSummery);
}

Action RouteSelection() {
    return Entering(UIViewName::UISelectTrialRoute, &UISelectTrialRoute::EnterSelectTrialRoute);
}

Action CardDetail() {
    return Entering(UIViewName::UIDestinyCardDetail, &UIDestinyCardDetail::EnterUIDestinyCardDetail);
}

Action HeroService(UIHeroInfo::HeroInfoMode mode) {
    return [mode] { UIViewManager::Ins().OpenView<UIHeroInfo>(UIViewName::UIHeroInfo)->EnterUIHeroOps(mode); };
}

// Any mode other than the two tested ends in the fixed-mode scene.
Action EndOfRun(GameMode mode) {
    if (mode == GameMode::Faction) return Summary();
    if (mode == GameMode::LastBattle) return Entering(UIViewName::UIFinale, &UIFinale::EnterUIFinale);
    return Entering(UIViewName::BattleFixedScene, &FixedModeScene::CompleteBattle);
}

// The cast is made now but checked only when the action runs, so a card of the wrong kind fails at
// that point and not while navigating. The action shares ownership of the card and thus keeps it
// alive.
Action EscapeBattle(const DestinyCardPtr& card) {
    return [escape = std::dynamic_pointer_cast<DCEscape>(card)] {
        FC::Assert(escape != nullptr, "only a prison card has an escape battle");
        ClientCore& core = ClientCore::Instance();
        const HeroInfos prisoner{escape->EscapeHeroInfo(core.Profile(), core.TrialManager())};
        GameDriver::Instance().BeginBattleSetPos(core.Profile().Info, "Escape", escape->SrandSeed, prisoner);
    };
}

// `type` is written only for Leave and Escape; in the other cases it keeps the None that the
// caller has put there. The card must have a result. A result of None gives an empty action.
Action FixedFunction(const DestinyCardPtr& card, UITypeForTransit& type) {
    using enum CardFixedFuncResult;
    switch (card->Result->CardFixedFuncResult) {
        case None: break;
        case Leave: type = UITypeForTransit::DestinyCard; return CardDetail();
        case RestPortal:
        case Portal: return HeroService(UIHeroInfo::HeroInfoMode::Exchange);
        case RestPriest:
        case Priest: return HeroService(UIHeroInfo::HeroInfoMode::Revive);
        case Tavern: return Entering(UIViewName::UITavern, &UITavern::EnterTavern);
        case Casino: return Entering(UIViewName::UICasino, &UICasino::EnterCasino);
        case Escape: type = UITypeForTransit::BattlePreview; return EscapeBattle(card);
        case ElfArtisan:
            return Entering(UIViewName::UIEquipOps, &UIEquipOps::EnterUIEquipOps, EquipInfo::EquipInfoMode::Enchant);
    }
    return {};
}

// True before the first route is chosen as well as after one is finished.
bool IsBetweenRoutes(const TrialMap& map) {
    return !map.CurRoute() || map.CurRoute()->Finished();
}

} // namespace

const DestinyCardNavigation DestinyCardNavigation::Instance{};

// The order of the tests decides: a finished run comes before a new hero, and a new hero before
// the choice of a route. `card` may be null in those cases, as it is first read once a route is in
// progress. The action can come back empty, so test it before calling it.
Action DestinyCardNavigation::NavigationByDestinyCard(const DestinyCardPtr& card, UITypeForTransit& type) const {
    type = UITypeForTransit::None;
    const PlayerInfo& run = ClientCore::Instance().Profile().Run();
    if (run.Map().Finished()) return EndOfRun(run.GameMode);
    if (run.NewHero) return Entering(UIViewName::UINewHeroTip, &UINewHeroTip::ShowData);
    if (IsBetweenRoutes(run.Map())) return RouteSelection();

    FC::Assert(card != nullptr, "a route in progress has a card");
    // Without a result the card has yet to be decided, and with Finished set it has nothing left
    // to do; both show its details.
    if (!card->Result || card->Finished) return CardDetail();
    // Battles are settled before the event lookup, so they never depend on SelectEvent.
    if (dynamic_cast<const DCBattle*>(card.get())) {
        if (!card->Selected) return CardDetail();
        return Entering(UIViewName::UIPrepareForBattle, &UIPrepareForBattle::EnterUIPrepareForBattle);
    }

    const DestinyCardEventInfo& event = ConfigManager::Instance().DestinyCardEventInfoDic.At(card->Result->SelectEvent);
    switch (event.CardEventRandomFixed()) {
        case CardEventRandomFixed::Fixed: return FixedFunction(card, type);
        case CardEventRandomFixed::Random:
            type = UITypeForTransit::DestinyCard;
            return Entering(UIViewName::UIDestinyCardResult, &UIDestinyCardResult::EnterUIDestinyCardResult);
    }
    return {};
}

Action DestinyCardNavigation::NavigationByDestinyCard(const DestinyCardPtr& card) const {
    UITypeForTransit ignored{};
    return NavigationByDestinyCard(card, ignored);
}

// If the request is refused, only the reason is shown, and neither `onNavigation` nor
// `transitFilter` is called. The filter is asked only while the route goes on: if it gives false,
// the next card opens at once without a transit. Leaving the filter unset means that the transit
// is shown.
void DestinyCardNavigation::FinishCard(Action onNavigation, std::function<bool()> transitFilter) const {
    TrialRequests::FinishCard([onNavigation, transitFilter](const Reply<>& reply) {
        if (!reply) return UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
        const auto leavingFor = [&](Action next) -> Action {
            // Copies both actions, since the transit may call this after the reply's handler has
            // ended. `onNavigation` runs before the next view opens.
            return [onNavigation, next] {
                CallIfSet(onNavigation);
                next();
            };
        };
        // Read inside the reply and not before the request, so that the finished card is already
        // counted.
        const TrialMap& map = ClientCore::Instance().Profile().Run().Map();
        if (map.Finished())
            UIExt::ShowTransit(leavingFor(Summary()));
        else if (IsBetweenRoutes(map))
            UIExt::ShowTransit(leavingFor(RouteSelection()));
        else if (transitFilter && !transitFilter())
            leavingFor(CardDetail())();
        else
            UIExt::ShowTransit(leavingFor(CardDetail()));
    });
}

} // namespace Quorin
