/*
 * Builds the curtain's screen and the three clips that `Transit` plays by name. One number, from 0
 * for open to 1 for shut, places both halves, and the clips key it beside the seal's look.
 * `Transit` runs timers of its own, so the key times come from its constants.
 */
#include "client/shell/views/Transit.h"
#include "client/theme/Theme.h"
#include "engine/animation/ClipPlayer.h"

namespace Quorin {

using namespace Ui;

Node& TransitLayout(Transit& view) {
    const Element left = Picture("Theme/Curtain").Fill();
    const Element right = Picture("Theme/Curtain").Fill().Scale({-1, 1});
    // At 0 the halves span -0.5 to 0 and 1 to 1.5, just off the screen; at 1 they meet at 0.5.
    const auto draw = [left, right](float closed) {
        const float edge = closed / 2;
        left->SetAnchors({edge - 0.5f, 0}, {edge, 1});
        right->SetAnchors({1 - edge, 0}, {1.5f - edge, 1});
    };

    // That is 0.5, 0.87 and 1.4 s. The curtain is shut 0.17 s before `Transit` runs its action at
    // `In`.
    constexpr float shut = Transit::In - 0.17f, parting = Transit::In + Transit::Held, end = Transit::In + Transit::Out;
    const Element screen = Screen(left, right, Picture("Theme/Seal").Named("Seal").At(Anchor::Center)).Blocking();
    // "Parting" starts from the pose that "Shut" holds, and its 0.53 s equal the `Out - Held`
    // after which `Transit` hides the screen.
    view.Ani =
        &screen->Add<ClipPlayer>()
             .Add(
                 Clip("Transit")
                     .Key(draw, {{0, 0}, {shut, 1}, {parting, 1}, {end, 0}})
                     .Key("Seal", Clip::Alpha, {{shut - 0.15f, 0}, {shut, 1}, {parting, 1}, {parting + 0.15f, 0}})
                     .Key("Seal", Clip::Scale, {{shut - 0.15f, 1.5f}, {shut, 1}, {parting, 1}, {parting + 0.15f, 1.3f}})
                     .Key("Seal", Clip::Rotation, {{shut, 0}, {parting, -90}}))
             // The curtain held shut for longer, and then parting as at the end of the first.
             .Add(Clip("Shut")
                      .Key(draw, {{0, 1}})
                      .Key("Seal", Clip::Alpha, {{0, 1}})
                      .Key("Seal", Clip::Scale, {{0, 1}})
                      .Key("Seal", Clip::Rotation, {{0, -90}}))
             .Add(Clip("Parting")
                      .Key(draw, {{0, 1}, {end - parting, 0}})
                      .Key("Seal", Clip::Alpha, {{0, 1}, {0.15f, 0}})
                      .Key("Seal", Clip::Scale, {{0, 1}, {0.15f, 1.3f}})
                      .Key("Seal", Clip::Rotation, {{0, -90}}));
    return screen;
}

} // namespace Quorin
