#pragma once

#include "client/account/AccountHelper.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// An account with its credentials. Never store or log one.
class AccoutInfo final : public SerializableData {
public:
    std::string UserIdCard, Birthday, UserUid, AccountNumber, AccountPassWord, UserToken, DeviceNumber, Verson;
    std::int64_t GameTime = 0;
    std::int64_t TodayTime = 0;
    std::string OffLineTime;

    /// By the server's date, or by the device's while the preference "LocalMode" is 1. The first birthday that it
    /// meets is the one that it keeps.
    int Age();
    bool IsAdult() { return Age() > 17; }
    /// `None` without an ID card.
    AgeStatus GetAgeStatus() { return UserIdCard.empty() ? AgeStatus::None : AccountHelper::GetAgeStatus(Age()); }
    bool IsVistor() const { return AccountPassWord.empty(); }

protected:
    void Sync() override;

private:
    std::string knownBirthday;
};

} // namespace Quorin
