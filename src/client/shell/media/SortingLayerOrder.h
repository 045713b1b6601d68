#pragma once

/// What is drawn above what on the battle stage.
namespace Quorin::SortingLayerOrder {

inline constexpr int BackgroundCenter = 0;
inline constexpr int BackgroundUp = 1;
/// Plus the row.
inline constexpr int MapTileStart = 100;
/// Also a tile's spawn flag.
inline constexpr int MapTileEnd = 199;
inline constexpr int BackgroundDown = 200;
/// Plus the row.
inline constexpr int MapObj = 201;
/// Its corners are one higher.
inline constexpr int MoveRangeIndicator = 300;
/// The path's arrow. A card on the tile lies above every tile mark, under the units.
inline constexpr int MapTileIndicator = 302;
inline constexpr int SelectedIndicator = 304;
inline constexpr int SelRangeIndicator = 305;
inline constexpr int BossPartIndicator = 306;
/// Plus ten times the row, plus the column.
inline constexpr int Avatar = 400;
inline constexpr int AvatarIndicator = 499;
inline constexpr int AttackableIndicator = 501;
inline constexpr int PointerIndicator = 999;
inline constexpr int BattleSceneStart = 1000;

} // namespace Quorin::SortingLayerOrder
