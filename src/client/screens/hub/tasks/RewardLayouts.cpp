/*
 * Builds the reward icon, the entry that wraps a reward's picture with its name, and the screen on
 * which the entries appear. The icon stacks all its faces in one place and starts with the
 * currency visible, in line with the default `RewardType`. The screen starts with its list and
 * prompt hidden, and `RewardScene` shows them when the chest bursts.
 */
#include "client/screens/hub/tasks/RewardIcon.h"
#include "client/screens/hub/tasks/RewardScene.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/frame/Currencies.h"
#include "client/widgets/icons/Icons.h"
#include "engine/animation/SkeletonView.h"

namespace Quorin {

using namespace Ui;

Node& RewardIconLayout(RewardIcon& view) {
    const Element currency = Disc(112).Add(Build(CurrencyIconLayout).Size(72).Offset({0, 4}).Bind(view.Icon),
                                           Badge().At(Anchor::Bottom, {0, -6}).Bind(view.Value));
    const Element received = Disc(48, Tone::Green).Add(Symbol("Check", 30)).At(Anchor::TopRight, {4, 4});
    // The faction's and the building's pictures are each bound twice, as the image to fill and as
    // the node to switch, so one widget serves both uses.
    const Element faces =
        Stack(Box().With<SkeletonView>().At(Anchor::Center).Hidden().Bind(view.BreathLightAni),
              currency.Bind(view.CurrencyObj), Picture().Size(116).Hidden().Bind(view.FactionImg).Bind(view.FacionObj),
              Picture().Size(116).Hidden().Bind(view.BuildingImg).Bind(view.BuildingObj),
              Build(HeroIconLayout).Hidden().Bind(view.HeroIcon), received.Hidden().Bind(view.RewwardTips));
    // The hero and the currency would otherwise take the click for themselves.
    return Pressable(Stack(faces.Size(IconSize).PassThrough()).Blocking()).Bind(view.IconBtn);
}

Node& RewardEntryModel(Node& figure, const std::string& name, const std::string& desc) {
    // The name and description let clicks through to the screen behind, while the figure keeps its
    // own, which a hero's card needs to open the details.
    const Element entry = Column(Element(figure), Ribbon(Literal(name)).MinWidth(360).PassThrough()).Gap(10);
    // Currencies come with an empty description and get no caption, rather than an empty line.
    if (!desc.empty()) entry.Add(Caption(desc, 30).PassThrough());
    return entry;
}

Node& RewardSceneLayout(RewardScene& view) {
    // The list grows from a tenth of its size to 1.08 at 0.25 s and settles at 1 by 0.4 s; it is
    // fully opaque after 0.15 s.
    const Clip rise = Clip("Rise")
                          .Key("", Clip::Scale, {{0, 0.1f}, {0.25f, 1.08f}, {0.4f, 1}})
                          .Key("", Clip::Alpha, {{0, 0}, {0.15f, 1}});
    const Element list = Playing(Row().Gap(24).AlignY(Alignment::End), rise).Hidden().Bind(view.RewardList);
    // `BgClick` fills the whole screen, so the decorations, the chest and the prompt above it must
    // pass clicks through, or parts of the screen would not respond.
    return Screen(Backdrop(), Box().Fill().Clickable().Bind(view.BgClick), Motes().PassThrough(),
                  Box().With<SkeletonView>().At(Anchor::Center, {0, -400}).PassThrough().Bind(view.SkAni),
                  Stack(list).Height(560).At(Anchor::Center, {0, 210}),
                  Caption("ClickToContinue").At(Anchor::Bottom, {0, 44}).PassThrough().Hidden().Bind(view.Prompt));
}

} // namespace Quorin
