#pragma once

/// The officers that rules and screens ask for by name.
namespace Quorin::OfficerID {

inline constexpr char Bishop[] = "Bishop";           ///< Bosses never enrage.
inline constexpr char Brawler[] = "Brawler";         ///< Tavern hires come at the highest level.
inline constexpr char Brewer[] = "Brewer";           ///< Tavern hires cost half.
inline constexpr char Diplomatist[] = "Diplomatist"; ///< Strengthens the faction's effect.
inline constexpr char Scion[] = "Scion";             ///< Doubles treasures, black-market hires and winnings.
inline constexpr char TeamLeader[] = "TeamLeader";   ///< Taverns offer the Raven's Eye first.

} // namespace Quorin::OfficerID
