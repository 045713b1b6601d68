#pragma once

#include <string_view>

/// The versions that stored data is stamped with.
namespace Quorin::GameVersion {

/// Stamps the settings file.
inline constexpr char CurBuildVer[] = "1.8.2";
/// Stamps every profile.
inline constexpr char CurDataVer[] = "1.1.0";
/// Shown to the player.
inline constexpr char CurDevVer[] = "2.3.0";
/// Profiles hold their hard-core state from this version on.
inline constexpr char HardModeDataVer[] = "1.1.0";
inline constexpr char PlayerEquipsDataVer[] = "1.1.0";

inline bool SameBuildVersion(std::string_view v) {
    return v == CurBuildVer;
}

inline bool SameDataVersion(std::string_view v) {
    return v == CurDataVer;
}

/// Whether each of the three numbers of `first` is at least its counterpart in `second`: equal versions pass, and
/// "2.0.0" is not higher than "1.1.0". False unless both have three parts; throws if one of those is no number.
bool Higher(std::string_view first, std::string_view second);

} // namespace Quorin::GameVersion
