/*
 * Lays out the dialogue as a dimmed backdrop, a speech panel with the speaker's picture over it,
 * and a skip button above both.
 */
#include "client/screens/codex/UIDialogue.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"

namespace Quorin {

using namespace Ui;

Node& UIDialogueLayout(UIDialogue& view) {
    const Element line = Paragraph().FontSize(36).TextAlign(Anchor::TopLeft).Size(1040, 170).Bind(view.ContentText);
    // The centre is only a starting place: once a line is printed, `UIDialogue` moves the sign to
    // the end of the text.
    const Element sign = Stack(Bobbing(Picture("Theme/Stud").Size(26))).At(Anchor::Center).Hidden().Bind(view.EndSign);
    const Element speech = PaperPanel(line)
                               .Padding({170, 66, 50, 24})
                               .Add(Ribbon().MinWidth(360).At(Anchor::TopLeft, {130, 40}).Bind(view.Name), sign);
    const Element dialog =
        Box(speech.At(Anchor::BottomRight), Picture().At(Anchor::BottomLeft, {-40, -50}).Bind(view.Avatar));
    // The backdrop itself is the dialogue button. The box over it passes the pointer through, so
    // that it does not block the backdrop's clicks.
    return Screen(Solid(Palette::Dim).Fill().Alpha(0.7f).Clickable().Bind(view.DialogBtn),
                  dialog.Size(1580, 480).At(Anchor::Bottom, {0, 56}).PassThrough().Bind(view.DialogGO),
                  SecondaryButton("SkipDialogue").At(Anchor::TopRight, {-ScreenMargin, -140}).Bind(view.SkipBtn));
}

} // namespace Quorin
