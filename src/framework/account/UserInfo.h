#pragma once

#include <optional>
#include <string>

#include "framework/Clock.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

/// An account as the server keeps it. Its times are the server's.
class UserInfo final : public SerializableData {
public:
    std::optional<std::string> Uid;
    std::optional<std::string> DeviceModel;
    bool NameCertificated = false;
    /// As "2010-5-20".
    std::string BirthDay;
    /// Milliseconds played today.
    std::int64_t LimetPlayTime = 0;
    std::int64_t RegisterTime = 0;
    std::int64_t OffLineTime = -1;
    std::int64_t LimetPlayTimeClearTime = 0;
    /// The login name, after which the save folder is named.
    std::string AcountId;
    std::int64_t OnLineTIme = 0;
    std::optional<std::string> pi;
    std::optional<std::string> colloectSi;
    /// The `Platform` of the build that registered the account.
    int GamePlatform = 0;

    /// Some stores certify their players themselves.
    bool NeedNameCertificated() const;
    /// -1 without a birthday.
    int Age(const Clock& clock) const { return BirthDay.empty() ? -1 : AgeOn(BirthDay, clock.LocalNow()); }

    /// Whole years; 0 unless `birthday` is three numbers joined by "-".
    static int AgeOn(std::string_view birthday, Clock::LocalTime now);

protected:
    void Sync() override;
};

} // namespace Quorin
