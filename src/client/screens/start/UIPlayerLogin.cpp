#include "client/screens/start/UIPlayerLogin.h"

namespace Quorin {

void UIPlayerLogin::EnterStartingUI(bool) {}

} // namespace Quorin
