#include "client/widgets/UIFloatingWindow.h"

namespace Quorin {

void UIFloatingWindow::ShowGeneral(const std::string&, Behaviour&, bool, Vector2) {}

void UIFloatingWindow::ShowWhiteGeneral(const std::string&, Behaviour&, bool, Vector2) {}

void UIFloatingWindow::HideGeneral() {}

} // namespace Quorin
