/*
 * Builds the route icon and the screen around it. The row of icons starts empty, since
 * EnterSelectTrialRoute loads them into it, and the cleared, selected and finished signs stay
 * hidden until the views switch them on.
 */
#include "client/screens/run/UISelectTrialRoute.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/frame/GeneralFrame.h"

namespace Quorin {

using namespace Ui;

Node& TrialRouteIconLayout(TrialRouteIcon& view) {
    const Element light = Turning(Picture("Theme/Rays").Size(1500).At(Anchor::Center), 60).PassThrough();
    const Element content =
        Box(light.Hidden().Bind(view.SelectedSign), Picture().Fill(70).Bind(view.AvatarImg),
            Picture("UI/TrialRoute/Frame").Fill().Bind(view.FrameImg),
            Picture("UI/TrialRoute/Cleared").At(Anchor::BottomRight).Hidden().Bind(view.ClearedImg));
    // Laid out at 900 and scaled down: 0.4 gives 360 inside the box of 400, and the selected 0.45
    // gives 405. SetSelected scales just this node, so the box keeps its size and the row does not
    // shift.
    const Element scaled = content.Size(900).Scale(view.UnselectedScale).At(Anchor::Center).Bind(view.Content);
    return Stack(Pressable(Box(scaled).Size(400)).Bind(view.Btn));
}

Node& UISelectTrialRouteLayout(UISelectTrialRoute& view) {
    const Element finished = Plate(Row(Symbol("Check", 36), Heading("RouteFinished").FontSize(30)).Gap(10));
    return Screen(Build(CrossFadeLayout).Bind(view.Background), Motes(),
                  Row().Gap(50).At(Anchor::Center, {0, 170}).Bind(view.RouteIconContainer),
                  Build(UITrialRouteLayout).At(Anchor::Bottom, {0, 140}).Bind(view.UITrialRoute),
                  finished.At(Anchor::BottomRight, {-ScreenMargin, 36}).Hidden().Bind(view.FinishedTip),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin
