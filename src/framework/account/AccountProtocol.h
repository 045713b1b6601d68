#pragma once

// What the game and an account server must agree on. docs/accounts.md has the messages.

namespace Quorin {

/// The store channels that a build can be made for.
enum class Platform { PC, Steam, Android, TapTap, Google, BiliBili, IphoneCN, IphoneEn, HYKB, Mi };

enum class LoginType { Normal, Regist, Visitor, ReOnline, VistorRegist, Auto, AlphaTest, Channel };

/// How a request ended.
namespace LoginCode {
inline constexpr char CheckAccount[] = "1600";
inline constexpr char CheckPassword[] = "1601";
inline constexpr char LoginSuccess[] = "1602";
inline constexpr char RepeatAccount[] = "1603";
inline constexpr char ErrorVersion[] = "1604";
inline constexpr char NeedDeviceInfo[] = "1605";
inline constexpr char PlayerExit[] = "1606";
inline constexpr char UpDataSuccess[] = "1609";
inline constexpr char UpDataFaild[] = "1610";
/// The apostrophe is part of the code.
inline constexpr char DowndataSuccess[] = "1611'";
inline constexpr char DowndataFaild[] = "1612";
inline constexpr char NetOvertime[] = "1613";
inline constexpr char RetryFail[] = "1614";
inline constexpr char ErrorAccount[] = "1615";
inline constexpr char UseNameTooLong[] = "1616";
} // namespace LoginCode

/// Why the server limits an account's play.
namespace AniGameInfoCode {
inline constexpr char HourTips[] = "1700";
inline constexpr char TeenTimeOver[] = "1701";
inline constexpr char VisterTimeover[] = "1702";
inline constexpr char LimitTimeSpan[] = "1703";
} // namespace AniGameInfoCode

} // namespace Quorin
