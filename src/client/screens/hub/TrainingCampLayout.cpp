/*
 * Builds the training camp's widgets and binds them to the view: a fading background, two large
 * flags on the left, and the chosen mode's title and text on the right.
 */
#include "client/screens/hub/TrainingCamp.h"
#include "client/screens/run/GeneralFlag.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/frame/GeneralFrame.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float FlagScale = 1.5f;

// The outer size is written out as 225 by 300, the scaled size of a 150 by 200 flag, so the row
// spaces the flags by what is seen.
Element BigFlag(int) {
    // The flag's own scale is left for it to grow under the pointer.
    return Stack(Stack(Build(GeneralFlagLayout)).Scale(FlagScale)).Size(150 * FlagScale, 200 * FlagScale);
}

} // namespace

Node& TrainingCampLayout(TrainingCamp& view) {
    const Element background = Build(CrossFadeLayout).Bind(view.Background);
    // The fade's two pictures exist only once its own layout has been built, so they are copied to
    // the view after `Build`.
    CrossFade& fade = background.Get<CrossFade>();
    view.BgImg = fade.CurBg;
    view.BgImg2 = fade.NotCurBg;
    const Element flags = Row(Repeat(2, BigFlag)).Gap(40).BindAll(view.Flags);
    const Element story = Dialog(Ribbon().Bind(view.ModeTitleTxt),
                                 Paragraph().FontSize(30).Width(640).MinHeight(200).Bind(view.ModeIntroduceTxt));
    constexpr float top = GeneralFrame::TopHeight + 16;
    return Screen(background, Motes(), flags.At(Anchor::TopLeft, {48, -top}), story.At(Anchor::TopRight, {-48, -top}),
                  Build(GeneralFrameLayout).Bind(view.Frame));
}

} // namespace Quorin
