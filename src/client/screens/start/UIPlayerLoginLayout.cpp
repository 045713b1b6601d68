#include "client/screens/start/UIPlayerLogin.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

Node& UIPlayerLoginLayout(UIPlayerLogin&) {
    return Screen(Backdrop());
}

} // namespace Quorin
