/*
 * Sends the revive and exchange requests for the hero in the details panel and follows each reply
 * through. One flag, reqing, covers both services: a request sets it, and either a refusal or the
 * callback of the success animation clears it. That callback then has the derived screen show the
 * outcome.
 */
#include "client/screens/heroes/HeroServiceView.h"

#include "client/shell/View.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "data/HeroInfo.h"
#include "progression/requests/TeamHeroRequests.h"

namespace Quorin {

void HeroServiceView::OnCreate() {
    HeroDetails->OnExchange = [this] { ExchangeReq(); };
    HeroDetails->OnRevive = [this] { ReviveReq(); };
}

std::string HeroServiceView::ShowMode(HeroInfoMode mode, const std::string& normalTitle) {
    // One name serves three uses: Portal gives the sprite UI/Fate/Places/Portal, the hint
    // PortalHint and the title Portal. Normal mode takes Muster for the first two only.
    const auto show = [this](HeroDetails::HeroDetailMode details, const std::string& place) {
        HeroDetails->SetMode(details);
        Scenery->SetSprite("UI/Fate/Places/" + place);
        Hint->SetPhrase(place + "Hint");
        return place;
    };
    if (mode == HeroInfoMode::Exchange) return show(HeroDetails::HeroDetailMode::Exchange, "Portal");
    if (mode == HeroInfoMode::Revive) return show(HeroDetails::HeroDetailMode::Revive, "Priest");
    show(HeroDetails::HeroDetailMode::Normal, "Muster");
    return normalTitle;
}

void HeroServiceView::ReviveReq() {
    // std::exchange returns the old value: a first click reads false and goes on, a second reads
    // true and stops.
    if (std::exchange(reqing, true)) return;
    const HeroInfoPtr hero = HeroDetails->GetHeroInfo();
    // This reply carries no hero, so the one asked for is kept in the callback, whatever is
    // selected by then.
    TeamHeroRequests::Revive(hero->ID, WhileAlive([this, hero](const Reply<>& reply) {
                                 reply ? Celebrate("ReviveSuccess", hero) : Refuse(reply.Reason);
                             }));
}

void HeroServiceView::ExchangeReq() {
    if (std::exchange(reqing, true)) return;
    TeamHeroRequests::Exchange(HeroDetails->GetHeroInfo()->ID, WhileAlive([this](const Reply<HeroInfoPtr>& reply) {
                                   reply ? Celebrate("ExchangeSuccess", reply.Value) : Refuse(reply.Reason);
                               }));
}

void HeroServiceView::Refuse(const std::string& reason) {
    reqing = false;
    UIExt::ShowRefusal(reason, reason);
}

void HeroServiceView::Celebrate(const std::string& tip, HeroInfoPtr hero) {
    const Action showOutcome = WhileAlive([this, hero] {
        reqing = false;
        ShowOutcome(hero);
    });
    UIExt::SuccessAni(tip, showOutcome, true);
}

} // namespace Quorin
