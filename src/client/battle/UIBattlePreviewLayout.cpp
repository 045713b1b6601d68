/*
 * Returns an empty screen and does not use the view.
 */
#include "client/battle/UIBattlePreview.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

Node& UIBattlePreviewLayout(UIBattlePreview&) {
    return Screen();
}

} // namespace Quorin
