/*
 * Builds a screen that holds a backdrop and nothing else.
 */
#include "client/account/UIMiPrivacy.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

Node& UIMiPrivacyLayout(UIMiPrivacy&) {
    return Screen(Backdrop());
}

} // namespace Quorin
