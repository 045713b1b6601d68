#pragma once

#include "battle/Forward.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class Image;

/// The picture of a map item, an exit or a decoration on its cell.
class MapObj final : public Behaviour {
public:
    static constexpr Vector2 CenterOffset{0.5f, 0.5f};
    /// The size, in pixels, to which every picture is scaled.
    static constexpr float FixWidth = 120;
    static constexpr float FixHeight = 120;

    static MapObj& Create(Node& mapRoot, BattleMapObj* obj);

    Image* SR = nullptr;
    BattleMapObj* Obj = nullptr;

    int X() const { return x; }
    int Y() const { return y; }
    void SetCell(int newX, int newY);

    void RefreshAttrs();
    void ResetImgScale();

private:
    int x = 0;
    int y = 0;
};

} // namespace Quorin
