#pragma once

#include <array>
#include <optional>

#include "battle/Forward.h"
#include "data/TileType.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class Image;

enum class SpwanMode { None, Hero, Empty };

/// How a cell of a move range lies among the others, clockwise on screen.
struct MoveRangeShape {
    /// From the top: whether that neighbour is in the range.
    std::array<bool, 4> Direct{};
    /// From the top right: whether the outline has an inner corner there.
    std::array<bool, 4> Corner{};
};

/// One cell: its prop, and the marks that input and playback switch on and off. Its node is the cell's top left corner.
class MapTile final : public Behaviour {
public:
    static MapTile& Create(Node& mapRoot);

    Image* TileSR = nullptr;
    Image* CardSR = nullptr;
    Image* ClickFrame = nullptr;
    Image* AttackableFlag = nullptr;
    Image* SelRangeFlag = nullptr;
    Image* SkillOnTeammateFlag = nullptr;
    Image* SkillOnEnemyFlag = nullptr;
    Image* PathFlag = nullptr;
    Image* RespawnFlag = nullptr;
    Image* NpcAttackableFlag = nullptr;
    Node* NpcMoveRange = nullptr;
    Image* NpcMoveRangeDirect = nullptr;
    Image* NpcMoveRangeCorner = nullptr;
    Image* SelDirectFlag = nullptr;
    Image* BossPartFlag = nullptr;

    Quorin::TileType TileType{};

    int X() const { return x; }
    int Y() const { return y; }
    void SetCell(int newX, int newY);

    void SetSelected(bool on);
    void SetAttackable(bool on);
    void SetSelRange(bool on);
    void SetSkillOnTeammate(bool on);
    void SetSkillOnEnemy(bool on);
    void SetShowSkillDirect(bool on);
    /// The step from the caster's cell to this one.
    void SetSkillDirect(int dx, int dy);
    void SetIsBossPart(bool on);

    BattleCard* Card() const { return card; }
    /// Null also hides the path arrow.
    void SetCard(BattleCard* value);
    SpwanMode ShowSpwanFlag() const { return showSpwanFlag; }
    void SetShowSpwanFlag(SpwanMode mode);
    void SetNpcMoveRangeType(const std::optional<MoveRangeShape>& shape);
    /// The cells before and after this one on a path, -1 for none.
    void SetPathArrow(int lastX, int lastY, int dx, int dy, int nextX, int nextY);

    /// Neither touches the start-cell mark or forgets the card.
    void ClearFlags();
    void ClearFlagsWithoutRange();

private:
    SpwanMode showSpwanFlag = SpwanMode::None;
    int x = 0;
    int y = 0;
    BattleCard* card = nullptr;
};

} // namespace Quorin
