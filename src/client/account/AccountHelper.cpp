/*
 * Supplies the version, platform and device details that describe this client, and turns a user's
 * age into an age status.
 */
#include "client/account/AccountHelper.h"

#include "client/shell/app/GameCore.h"
#include "client/shell/app/GameDriver.h"
#include "engine/system/Device.h"
#include "engine/system/System.h"
#include "framework/GameVersion.h"
#include "framework/account/UserInfo.h"

namespace Quorin::AccountHelper {

std::string GetVersion() {
    return GameVersion::CurBuildVer;
}

std::string GetPlatform() {
    return "ANDROID";
}

std::string GetDeviceID() {
    return System::Instance().DeviceId();
}

std::string GetDeviceModel() {
    return Device::Model();
}

int Age(const UserInfo& user) {
    return UserInfo::AgeOn(user.BirthDay, GameDriver::Instance().NetDateTime());
}

// The age is not worked out at all for an uncertified user.
AgeStatus GetAgeStatus(const UserInfo& user) {
    return user.NameCertificated ? GetAgeStatus(user.Age(GameCore::Instance().Clock)) : AgeStatus::None;
}

// The bounds are tested from the top down: 18 is Adult, 16 and 17 are From16To18, 8 to 15 are
// From8To16, and 7 is Under8.
AgeStatus GetAgeStatus(int age) {
    if (age > 17) return AgeStatus::Adult;
    if (age > 15) return AgeStatus::From16To18;
    return age > 7 ? AgeStatus::From8To16 : AgeStatus::Under8;
}

} // namespace Quorin::AccountHelper
