/*
 * Works out an account's age and syncs its fields in a fixed order.
 */
#include "client/account/AccoutInfo.h"

#include "client/shell/app/GameCore.h"
#include "client/shell/app/GameDriver.h"
#include "engine/system/System.h"
#include "framework/account/UserInfo.h"

namespace Quorin {

int AccoutInfo::Age() {
    // Without a birthday the age is 0, so `IsAdult` is false.
    if (Birthday.empty()) return 0;
    if (knownBirthday.empty()) knownBirthday = Birthday;
    const bool local = System::Instance().Preferences.GetInt("LocalMode") == 1;
    return UserInfo::AgeOn(knownBirthday,
                           local ? GameCore::Instance().Clock.LocalNow() : GameDriver::Instance().NetDateTime());
}

void AccoutInfo::Sync() {
    BeginSync();
    // The order is the data's layout. `knownBirthday` is left out, so a fresh copy takes it from
    // its own `Birthday`.
    for (std::string* field :
         {&UserIdCard, &Birthday, &UserUid, &AccountNumber, &AccountPassWord, &UserToken, &DeviceNumber, &Verson})
        SyncString(*field);
    SyncLong(GameTime);
    SyncLong(TodayTime);
    SyncString(OffLineTime);
    EndSync();
}

} // namespace Quorin
