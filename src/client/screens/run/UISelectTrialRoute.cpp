/*
 * Shows the routes of the current map as icons and sends the chosen one to the server.
 * EnterSelectTrialRoute picks a starting route and builds the icons, a click just moves
 * CurTrialRoute and repaints through Refresh, and confirming turns that pointer into an index for
 * the request. Acceptance leads to the hall.
 */
#include "client/screens/run/UISelectTrialRoute.h"

#include <algorithm>

#include "client/screens/run/UIHall.h"
#include "client/shell/View.h"
#include "client/shell/media/MusicManager.h"
#include "client/shell/media/ResMgr.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "progression/profile/Player.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/TrialMap.h"

namespace Quorin {

namespace {

std::string PictureOf(const TrialRoute& route) {
    // A route with a boss uses the boss's ID as its picture name, and one without gives
    // UI/TrialRoute/Treasure. Refresh adds Bg to the same path for the background.
    return "UI/TrialRoute/" + route.BossID().value_or("Treasure");
}

} // namespace

void TrialRouteIcon::OnCreate() {
    AddClickOp(*Btn, [this] { CallIfSet(Action_OnClick, TrialRoute); });
}

void TrialRouteIcon::ShowTrialRoute(TrialRoutePtr route) {
    TrialRoute = std::move(route);
    ResMgrEx::SetImg(*AvatarImg, PictureOf(*TrialRoute), *this);
    Refresh();
}

void TrialRouteIcon::Refresh() {
    SetCleared(TrialRoute->Finished());
}

void TrialRouteIcon::SetSelected(bool selected) {
    Content->SetScale(selected ? SelectedScale : UnselectedScale);
    SelectedSign->SetActive(selected);
    for (Image* image : {ClearedImg, FrameImg, AvatarImg})
        image->Color = selected ? ResMgr::ColorDefault : ResMgr::ColorGray;
}

void TrialRouteIcon::SetCleared(bool cleared) {
    UIExt::SetActive(ClearedImg, cleared);
    for (Image* image : {FrameImg, AvatarImg}) (cleared ? ResMgr::GetGray() : ResMgr::GetUIDefault()).ApplyTo(*image);
}

void UISelectTrialRoute::OnCreate() {
    Frame->Mode = GeneralFrame::CurrencyMode::InGame;
    Frame->GrayReturnBtn();
    Frame->Action_ClickConfirm = [this] { OnSelectTrialRoute(); };
    // There is no way back from this step, so the grayed button answers with a tip instead of
    // leaving.
    Frame->Action_ClickReturnBtn = ShowInvalid;
}

void UISelectTrialRoute::EnterSelectTrialRoute() {
    MusicManager::Instance().PlayMain();
    const TrialMap& map = Me().Run().Map();
    // Kept so that confirming searches the same list from which the icons were made.
    CurTrialMap = Me().Run().TrialMap;
    // Stays on the route already taken, or else starts on the first one, so the map has to hold at
    // least one route.
    CurTrialRoute = map.CurRoute() ? map.CurRoute() : map.TrialRoutes.at(0);
    Frame->ResetTitle("TrialRoute");

    // TrialRouteIcons holds plain pointers to the icons under this container, so both are emptied
    // together before a new set is loaded.
    UIExt::DestroyAllChildren(RouteIconContainer, false);
    TrialRouteIcons.clear();
    for (const TrialRoutePtr& route : map.TrialRoutes) {
        auto& icon = *UIViewManager::Ins().LoadView<TrialRouteIcon>(UIViewName::TrialRouteIcon, *RouteIconContainer);
        icon.ShowTrialRoute(route);
        icon.Action_OnClick = [this](TrialRoutePtr clicked) { OnClickRouteIcon(std::move(clicked)); };
        TrialRouteIcons.push_back(&icon);
    }
    // The icons have just drawn their cleared state in ShowTrialRoute, so they need only their
    // selection here.
    Refresh(false);
}

void UISelectTrialRoute::Refresh(bool includeIcon) {
    Frame->RefreshCurrency();
    for (TrialRouteIcon* icon : TrialRouteIcons) {
        if (includeIcon) icon->Refresh();
        icon->SetSelected(icon->TrialRoute == CurTrialRoute);
    }
    UITrialRoute->ShowTrialRoute(CurTrialRoute);
    // A finished route can be looked at but not confirmed, and the tip appears to say why.
    Frame->SetButtons(true, !CurTrialRoute->Finished(), "Continue");
    FinishedTip->SetActive(CurTrialRoute->Finished());
    Background->Show(PictureOf(*CurTrialRoute) + "Bg");
}

void UISelectTrialRoute::OnClickRouteIcon(TrialRoutePtr route) {
    if (route == CurTrialRoute) return;
    CurTrialRoute = std::move(route);
    Refresh(true);
}

void UISelectTrialRoute::OnSelectTrialRoute() {
    const auto& routes = CurTrialMap->TrialRoutes;
    // The request takes a position, not a pointer: for the third route, find stops two past the
    // beginning and the index is 2.
    const int index = static_cast<int>(std::ranges::find(routes, CurTrialRoute) - routes.begin());
    const auto selected = [this](const Reply<>& reply) {
        reply ? UIExt::TransitFrom(*this, UIHall::Open) : UIExt::ShowRefusal(reply.Reason, UIExt::Quietly);
    };
    TrialRequests::SelectTrialRoute(index, WhileAlive(selected));
}

void UISelectTrialRoute::ShowInvalid() {
    UIExt::TipPopup("CannotReturn");
}

} // namespace Quorin
