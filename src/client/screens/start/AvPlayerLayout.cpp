#include "client/screens/start/AvPlayer.h"
#include "client/theme/Theme.h"

namespace Quorin {

using namespace Ui;

Node& AvPlayerLayout(AvPlayer&) {
    return Screen();
}

} // namespace Quorin
