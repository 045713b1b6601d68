/*
 * Turns the state of one map cell into marks: the setters switch pictures that the layout has
 * bound and give them a drawing order. Path arrows and range outlines also choose a picture and an
 * angle from the neighbouring cells. SetCell must come before SetPathArrow, which compares the
 * neighbours with the stored x and y. The clearing methods only hide marks and leave the stored
 * state as it is.
 */
#include "client/battle/stage/MapTile.h"

#include "battle/pve/BattleCard.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/SortingLayerOrder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace Quorin {
namespace {

void Show(Image& mark, bool on, int sortingOrder) {
    mark.GetNode().SetActive(on);
    mark.GetNode().SortingOrder = sortingOrder;
}

void Hide(Image& mark) {
    mark.GetNode().SetActive(false);
}

/// A shape without a pattern, such as a cell with no inner corner, has no piece.
void ShowOutlinePiece(Image& mark, const ClientRes::RangeSprite& piece, int sortingOrder) {
    // A negative rotation means no piece; otherwise it counts quarter turns, so 3 gives 270
    // degrees.
    Show(mark, piece.Rotation >= 0, sortingOrder);
    if (piece.Rotation < 0) return;
    mark.SetSprite(piece.Key);
    mark.GetNode().SetRotation(90.0f * static_cast<float>(piece.Rotation));
}

struct PathPiece {
    std::string_view Name;
    float Rotation;
};

bool IsBetween(int value, int a, int b) {
    return std::min(a, b) < value && value < std::max(a, b);
}

/// The neighbours are given as steps from the cell.
PathPiece CornerPiece(int lastDx, int lastDy, int nextDx, int nextDy) {
    // Only the two sides matter, not which step comes first. Steps (-1, 0) and (0, 1) give left
    // and not up, so 90 degrees; (1, 0) and (0, -1) give -90.
    const bool left = lastDx < 0 || nextDx < 0;
    const bool up = lastDy < 0 || nextDy < 0;
    return {"Corner", left ? (up ? 180.0f : 90.0f) : (up ? -90.0f : 0.0f)};
}

} // namespace

void MapTile::SetCell(int newX, int newY) {
    x = newX;
    y = newY;
    GetNode().SetPosition({static_cast<float>(x), static_cast<float>(y)});
}

void MapTile::SetSelected(bool on) {
    Show(*ClickFrame, on, SortingLayerOrder::SelectedIndicator);
}

void MapTile::SetAttackable(bool on) {
    Show(*AttackableFlag, on, SortingLayerOrder::AttackableIndicator);
}

void MapTile::SetSelRange(bool on) {
    Show(*SelRangeFlag, on, SortingLayerOrder::SelRangeIndicator);
}

void MapTile::SetSkillOnTeammate(bool on) {
    Show(*SkillOnTeammateFlag, on, SortingLayerOrder::AttackableIndicator);
}

void MapTile::SetSkillOnEnemy(bool on) {
    Show(*SkillOnEnemyFlag, on, SortingLayerOrder::AttackableIndicator);
}

void MapTile::SetShowSkillDirect(bool on) {
    Show(*SelDirectFlag, on, SortingLayerOrder::AttackableIndicator);
}

void MapTile::SetSkillDirect(int dx, int dy) {
    // This replaces the upright scale {1, -1} from the layout, so a dy of 1 flips the picture. A
    // step of (1, 0) keeps it upright and turns it 90 degrees, while (0, 1) flips it without a
    // turn.
    SelDirectFlag->GetNode().SetScale({1, dy == 1 ? 1.0f : -1.0f});
    SelDirectFlag->GetNode().SetRotation(dx == 1 ? 90.0f : dx == 0 ? 0.0f : -90.0f);
}

void MapTile::SetIsBossPart(bool on) {
    Show(*BossPartFlag, on, SortingLayerOrder::BossPartIndicator);
}

void MapTile::SetCard(BattleCard* value) {
    card = value;
    // Over the tile's range marks, whose tint would turn a potion brown and an energy card red.
    Show(*CardSR, card != nullptr, SortingLayerOrder::BossPartIndicator + 1);
    if (card) {
        CardSR->SetSprite(fmt::format("UI/CardType/{}", card->Name));
    } else {
        Hide(*PathFlag);
    }
}

void MapTile::SetShowSpwanFlag(SpwanMode mode) {
    // The clearing methods leave this mark alone, so the stored mode still matches the screen and
    // an equal one needs no work.
    if (mode == showSpwanFlag) return;
    showSpwanFlag = mode;
    Show(*RespawnFlag, mode != SpwanMode::None, SortingLayerOrder::MapTileEnd);
    if (mode == SpwanMode::Hero) RespawnFlag->SetSprite("UI/BattleField/BornRange");
    if (mode == SpwanMode::Empty) RespawnFlag->SetSprite("UI/BattleField/BornRangeEmpty");
}

void MapTile::SetNpcMoveRangeType(const std::optional<MoveRangeShape>& shape) {
    // Hiding the parent is enough to hide both pieces, whatever state they were left in.
    NpcMoveRange->SetActive(shape.has_value());
    if (!shape) return;
    const auto pieces =
        ClientRes::GetMoveRangeImg({{"Direct", std::vector(shape->Direct.begin(), shape->Direct.end())},
                                    {"Corner", std::vector(shape->Corner.begin(), shape->Corner.end())}});
    ShowOutlinePiece(*NpcMoveRangeDirect, pieces.at("Direct"), SortingLayerOrder::MoveRangeIndicator);
    ShowOutlinePiece(*NpcMoveRangeCorner, pieces.at("Corner"), SortingLayerOrder::MoveRangeIndicator + 1);
}

void MapTile::SetPathArrow(int lastX, int lastY, int, int, int nextX, int nextY) {
    const bool isFirst = lastX == -1 || lastY == -1;
    // A path of one cell has neither neighbour, so there is no arrow to draw.
    if (isFirst && (nextX == -1 || nextY == -1)) return Hide(*PathFlag);

    PathPiece piece;
    if (isFirst) {
        piece = {"Start", nextY == y ? (nextX > x ? 90.0f : -90.0f) : (nextY > y ? 180.0f : 0.0f)};
    } else if (nextX == -1) {
        piece = {"End", lastY == y ? (lastX < x ? 0.0f : 180.0f) : (lastY < y ? 90.0f : -90.0f)};
    } else if (IsBetween(x, lastX, nextX)) {
        piece = {"Straight", 90};
    } else if (IsBetween(y, lastY, nextY)) {
        piece = {"Straight", 0};
    } else {
        // In cell (3, 3), coming from (2, 3) and going to (3, 4) fails both tests above, as their
        // bounds are exclusive. The steps (-1, 0) and (0, 1) then make a corner of 90 degrees.
        piece = CornerPiece(lastX - x, lastY - y, nextX - x, nextY - y);
    }
    Show(*PathFlag, true, SortingLayerOrder::MapTileIndicator);
    PathFlag->SetSprite(fmt::format("UI/BattleField/PathIcon/{}", piece.Name));
    PathFlag->GetNode().SetRotation(piece.Rotation);
}

void MapTile::ClearFlags() {
    ClearFlagsWithoutRange();
    NpcMoveRange->SetActive(false);
}

void MapTile::ClearFlagsWithoutRange() {
    for (Image* mark : {CardSR, ClickFrame, AttackableFlag, SelRangeFlag, SkillOnTeammateFlag, SkillOnEnemyFlag,
                        PathFlag, NpcAttackableFlag, SelDirectFlag, BossPartFlag}) {
        // `Card()` still answers after this, and a SetCard with the same card shows its picture
        // again.
        Hide(*mark);
    }
}

} // namespace Quorin
