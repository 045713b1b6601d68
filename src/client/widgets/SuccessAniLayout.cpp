/*
 * Lays out the fanfare: turning rays, a ribbon over them and three stars that pop up one after
 * another.
 */
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/SuccessAni.h"

namespace Quorin {

using namespace Ui;

namespace {

Element PoppingStar(float size, float delay, float lift) {
    // A delay of 0.2 gives scale 0 at 0.2 seconds, 1.3 at 0.34 and 1 at 0.44.
    const Clip pop = Clip("Pop").Key("", Clip::Scale, {{delay, 0}, {delay + 0.14f, 1.3f}, {delay + 0.24f, 1}});
    return Playing(Symbol("Star", size).Offset({0, lift}), pop);
}

} // namespace

Node& SuccessAniLayout(SuccessAni& view) {
    // This clip does not loop, as it lasts exactly as long as the view.
    const Element rays = Playing(Picture("Theme/Rays").Size(600).Colored(Palette::Gold).Additive().At(Anchor::Center),
                                 Clip("Turn").Key("", Clip::Rotation, {{0, 0}, {SuccessAni::Duration, -30}}));
    const Element stars = Row(PoppingStar(84, 0.1f, 0), PoppingStar(116, 0.2f, 22), PoppingStar(84, 0.3f, 0));
    const Element banner = Stack(rays, Ribbon().Bind(view.Text), stars.At(Anchor::Top, {0, 100}).Bind(view.Stars));
    return Modal(banner.Scale(1.4f));
}

} // namespace Quorin
