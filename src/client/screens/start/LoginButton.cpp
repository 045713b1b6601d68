/*
 * Forwards a press to OnClicked, which may be empty or set later.
 */
#include "client/screens/start/LoginButton.h"

#include "client/shell/View.h"

namespace Quorin {

void LoginButton::OnCreate() {
    AddClickOp(*Button, [this] {
        if (OnClicked) OnClicked();
    });
}

} // namespace Quorin
