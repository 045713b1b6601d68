#include "client/widgets/SuccessAni.h"

namespace Quorin {

void SuccessAni::ShowAni(const std::string&, Action, bool) {}

} // namespace Quorin
