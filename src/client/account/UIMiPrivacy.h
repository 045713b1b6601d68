/*
 * Declares a screen that adds nothing to UIContent, and its layout function.
 */
#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class UIMiPrivacy final : public UIContent {};

Node& UIMiPrivacyLayout(UIMiPrivacy& view);

} // namespace Quorin
