/*
 * Works out a player's age and whether the account still needs its name certified, and lists the
 * fields of the account record. `AgeOn` relies on `NumbersOf` to reject malformed birthdays as a
 * whole, so it needs to check only the count of parts.
 */
#include "framework/account/UserInfo.h"

#include <algorithm>
#include <charconv>

#include "framework/account/AccountProtocol.h"

namespace Quorin {
namespace {

/// Empty if any part is no number.
std::vector<int> NumbersOf(std::string_view text) {
    std::vector<int> numbers;
    // `<=` lets an empty last part be seen: "2010-5-" ends with one, which `from_chars` rejects,
    // and an empty text fails likewise.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::string_view part = text.substr(begin, text.find('-', begin) - begin);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), numbers.emplace_back());
        if (error != std::errc() || end != part.data() + part.size()) return {};
        begin += part.size() + 1;
    }
    return numbers;
}

} // namespace

bool UserInfo::NeedNameCertificated() const {
    constexpr std::array exempt{Platform::Google, Platform::IphoneEn, Platform::HYKB, Platform::Mi};
    return !NameCertificated && std::ranges::count(exempt, static_cast<Platform>(GamePlatform)) == 0;
}

int UserInfo::AgeOn(std::string_view birthday, Clock::LocalTime now) {
    const std::vector<int> born = NumbersOf(birthday);
    if (born.size() != 3) return 0;
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(now));
    const std::pair<int, int> dayOfYear(static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
    // Pairs compare month first, then day. Someone born on 2010-5-20 is 13 on 2024-5-19, as (5,
    // 19) < (5, 20), and 14 a day later.
    const bool birthdayAhead = dayOfYear < std::pair(born[1], born[2]);
    return std::max(0, static_cast<int>(today.year()) - born[0] - (birthdayAhead ? 1 : 0));
}

void UserInfo::Sync() {
    // No call names its field, so the fields are told apart by the order and types of these calls
    // alone.
    BeginSync();
    SyncString(Uid);
    SyncString(DeviceModel);
    SyncBool(NameCertificated);
    SyncString(BirthDay);
    SyncLong(LimetPlayTime);
    SyncLong(RegisterTime);
    SyncLong(OffLineTime);
    SyncLong(LimetPlayTimeClearTime);
    SyncString(AcountId);
    SyncLong(OnLineTIme);
    SyncString(pi);
    SyncString(colloectSi);
    SyncInt(GamePlatform);
    EndSync();
}

} // namespace Quorin
