/*
 * Declares the route choice and the icon it loads for each route. The screen keeps the selection
 * in CurTrialRoute and pushes it to the icons, the row of floors and the background, while an icon
 * just reports its own route when clicked.
 */
#pragma once

#include "client/screens/run/UITrialRoute.h"
#include "client/shell/views/UIContent.h"

namespace Quorin {

class CrossFade;
class GeneralFrame;
class TrialMap;

/// A route, shown by what waits at its end.
class TrialRouteIcon final : public UIContent {
public:
    // Has to be set through ShowTrialRoute before Refresh, which dereferences it.
    TrialRoutePtr TrialRoute;
    Image *AvatarImg = nullptr, *FrameImg = nullptr, *ClearedImg = nullptr;
    Node *Content = nullptr, *SelectedSign = nullptr;
    Button* Btn = nullptr;
    float SelectedScale = 0.45f;
    float UnselectedScale = 0.4f;
    std::function<void(TrialRoutePtr)> Action_OnClick;

    void ShowTrialRoute(TrialRoutePtr route);
    void Refresh();
    void SetSelected(bool selected);
    void SetCleared(bool cleared);

private:
    void OnCreate() override;
};

/// The choice of the route to walk next. Nothing is stored until it is confirmed.
class UISelectTrialRoute final : public UIContent {
public:
    std::shared_ptr<TrialMap> CurTrialMap;
    TrialRoutePtr CurTrialRoute;
    std::vector<TrialRouteIcon*> TrialRouteIcons;
    Node *RouteIconContainer = nullptr, *FinishedTip = nullptr;
    // Qualified because the member shares the name of its type.
    Quorin::UITrialRoute* UITrialRoute = nullptr;
    GeneralFrame* Frame = nullptr;
    CrossFade* Background = nullptr;

    std::string ToModuleName() const override { return "Trial"; }
    void EnterSelectTrialRoute();
    // With includeIcon the icons also redraw their cleared state; without it they change only
    // their selection.
    void Refresh(bool includeIcon);
    void OnClickRouteIcon(TrialRoutePtr route);
    void OnSelectTrialRoute();
    static void ShowInvalid();

private:
    void OnCreate() override;
};

Node& TrialRouteIconLayout(TrialRouteIcon& view);
Node& UISelectTrialRouteLayout(UISelectTrialRoute& view);

} // namespace Quorin
