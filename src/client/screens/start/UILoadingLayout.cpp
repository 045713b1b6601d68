/*
 * Stacks a seal and the percentage text, which starts at a literal 0%, over a backdrop.
 */
#include "client/screens/start/UILoading.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

Node& UILoadingLayout(UILoading& view) {
    return Stack(Backdrop(), Column(Picture("Theme/Seal"), Title(Literal("0%")).Bind(view.ProgessText)).Gap(24)).Fill();
}

} // namespace Quorin
