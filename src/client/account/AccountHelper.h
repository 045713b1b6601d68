#pragma once

#include <string>

namespace Quorin {

class UserInfo;

enum class AgeStatus {
    None = 16777217,
    Under8 = 34603009,
    From8To16 = 34603010,
    From16To18 = 34603011,
    Adult = 35651588
};

namespace AccountHelper {

// How the game introduces itself to the account server.
std::string GetVersion();
std::string GetPlatform();
std::string GetDeviceID();
std::string GetDeviceModel();

/// By the server's date; 0 without a birthday.
int Age(const UserInfo& user);
/// By the device's date; `None` until the account is certified.
AgeStatus GetAgeStatus(const UserInfo& user);
AgeStatus GetAgeStatus(int age);

} // namespace AccountHelper

} // namespace Quorin
