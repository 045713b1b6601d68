#pragma once

#include <string>

/// Opens the screens that can be called up over any other.
namespace Quorin::SideScreens {

void OpenManual();
void OpenManualAt(const std::string& l1Title, const std::string& l2Title, int page);
void OpenSettings();
void OpenCodex();
/// Closes the book if it is open.
void ToggleTaskBook(bool canGetReward);

} // namespace Quorin::SideScreens
