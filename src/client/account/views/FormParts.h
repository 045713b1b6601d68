#pragma once

#include <string>

#include "client/theme/Theme.h"
#include "engine/ui/InputField.h"

/// What the account's layouts share.
namespace Quorin::Ui {

/// A caption above an `InputField`, which bug reports do not show.
Element FormField(const Wording& caption, InputField*& field, bool masked = false);
/// A button for a web page, hidden if there is no address.
Element LinkButton(const Wording& wording, const std::string& url);

} // namespace Quorin::Ui
