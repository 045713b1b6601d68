/*
 * Builds the row of floors that UITrialRoute fills, with ordinary cards first and a larger boss
 * card at the end.
 */
#include "client/screens/run/DestinyCardIcon.h"
#include "client/screens/run/UITrialRoute.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "progression/run/TrialMap.h"

namespace Quorin {

using namespace Ui;

namespace {

// Icon is the behaviour attached to the floor, and has to offer ArrowObj, AvatarImg, PassedObj,
// IconBtn and NameText for binding.
template <class Icon>
Element Floor(float size) {
    // Five columns of 216 and a padding of 36 on both sides come to 1152, so this width decides
    // that of the panel.
    const Element top = Column().Width(216);
    Icon& view = top->Add<Icon>();
    const Element arrow =
        Box(Glow(size * 1.9f).Additive(), Bobbing(Picture("UI/TrialRoute/Arrow")).At(Anchor::Top, {0, 58}));
    const Element passed = Disc(56, Tone::Green).Add(Symbol("Check", 36)).At(Anchor::BottomRight, {4, -2});
    const Element face = Box(arrow.Fill().PassThrough().Hidden().Bind(view.ArrowObj),
                             Picture().Fill().Contain().Bind(view.AvatarImg), passed.Hidden().Bind(view.PassedObj));
    return top.Add(Stack(Pressable(face.Size(size)).Blocking().Bind(view.IconBtn)).Height(184),
                   Paragraph().Bold().FontSize(24).Width(212).Height(60).Centered().Bind(view.NameText));
}

} // namespace

Node& UITrialRouteLayout(UITrialRoute& view) {
    const Element floors = Row(Repeat(TrialRoute::FactionRouteLength, [&](int place) {
        const bool last = place == TrialRoute::FactionRouteLength - 1;
        const Element slot =
            last ? Stack(Floor<BossCardIcon>(180))
                 : Stack(Picture("UI/TrialRoute/Trail").At(Anchor::Center, {108, 18}), Floor<NormalCardIcon>(136));
        // Pushed in the order of the places, because ShowTrialRoute uses one index for both Icons
        // and DestinyCardIcons.
        view.Icons.push_back(&slot.GetNode());
        return slot;
    }));
    return Panel(floors.BindAll(view.DestinyCardIcons)).Padding({36, 28});
}

} // namespace Quorin
