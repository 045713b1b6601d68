/*
 * Builds the dark and the light tip from one recipe that differs only in the frame.
 */
#include "client/theme/Theme.h"
#include "client/widgets/UIFloatingWindow.h"
#include "client/widgets/controls/Attachments.h"

namespace Quorin {

using namespace Ui;

Node& UIFloatingWindowLayout(UIFloatingWindow& view) {
    const auto window = [](Element frame, GeneralFloatingWindow*& field) {
        // The component must exist before the binds below, which write into its fields.
        field = &frame->Add<GeneralFloatingWindow>();
        return frame.Bind(field->Window).Bind(field->Text).At(Anchor::TopLeft).With<ClickClose>().Blocking().Hidden();
    };
    return Screen(window(Plate(Paragraph().MaxWidth(520)).Padding({26, 18}), view.BlackGeneral),
                  window(PaperPanel(Paragraph().MaxWidth(520)).Padding({34, 26}), view.WhiteGeneral));
}

} // namespace Quorin
