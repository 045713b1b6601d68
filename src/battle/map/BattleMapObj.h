#pragma once

#include <concepts>
#include <string>

#include "battle/Forward.h"
#include "battle/map/Cell.h"

namespace Quorin {

/// An object that covers W by H cells, from its anchor towards larger x and smaller y.
struct IBigObj {
    const int W;
    const int H;
};

/// The classes of map objects, one bit each: scans test the class of every object they meet, so it must be cheap.
enum ObjKind : unsigned {
    AnyKind = 0,
    WarriorKind = 1 << 0,
    HeroKind = 1 << 1,
    NpcKind = 1 << 2,
    BossKind = 1 << 3,
    BossPartKind = 1 << 4,
    ItemKind = 1 << 5,
    DecorationKind = 1 << 6,
    SpecialKind = 1 << 7,
    EscapePortKind = 1 << 8,
};

/// Anything placed on the battle map. Made with `Battle::Make`.
class BattleMapObj {
public:
    static constexpr ObjKind Kind = AnyKind;

    BattleMapObj(const BattleMapObj&) = delete;
    BattleMapObj& operator=(const BattleMapObj&) = delete;
    virtual ~BattleMapObj() = default;

    /// The serial number by which operation messages name the object; -1 without a battle.
    const int IDInMap;
    /// The object's key in its table.
    std::string ID;

    bool HasBattle() const { return battle != nullptr; }
    /// Both throw for an object made without a battle.
    Quorin::Battle& Battle() const { return battle ? *battle : ThrowNoBattle(); }
    BattleMap& Map() const;

    /// Whether the object occupies its cell, or only lies on it.
    bool SetPos() const { return setPos; }
    virtual void SetSetPos(bool occupies) { setPos = occupies; }

    /// An object that occupies its cell is always used up by its first use.
    bool OnlyOnce() const { return onlyOnce || setPos; }
    void SetOnlyOnce(bool once) { onlyOnce = once; }

    /// The object's cell, or a big object's anchor. Off the map: false, and the cell (map width, 0).
    virtual bool GetPosInMap(int& x, int& y) const;
    // In line for an object on the map, whose cell the map keeps: positions are asked for everywhere.
    Cell Pos() const { return onMap ? anchor : PosOffMap(); }
    bool IsOnMap() const { return onMap; }

    virtual const IBigObj* AsBigObj() const { return nullptr; }
    /// Visits the cells that the object would cover from that anchor, column by column and each from the anchor's row.
    template <class Visit>
    void ForBody(Cell at, Visit&& visit) const {
        const IBigObj* big = AsBigObj();
        const IBigObj size = big ? *big : IBigObj{1, 1};
        for (int dx = 0; dx < size.W; ++dx) {
            for (int dy = 0; dy < size.H; ++dy) visit(Cell{at.X + dx, at.Y - dy});
        }
    }
    bool IsKind(ObjKind kind) const { return (kinds & kind) == kind; }

protected:
    BattleMapObj(Quorin::Battle* battle, ObjKind kind, bool occupies);
    void AddKind(ObjKind kind) { kinds |= kind; }

private:
    friend class BattleMap;

    [[noreturn]] Quorin::Battle& ThrowNoBattle() const;
    Cell PosOffMap() const;

    Quorin::Battle* battle;
    unsigned kinds;
    bool setPos;
    bool onlyOnce = false;
    /// Kept by the map, so that asking for a position costs no scan.
    bool onMap = false;
    Cell anchor;
    /// The size it was placed with: the cells from its anchor that it holds, and all that leaving must free.
    int placedW = 1, placedH = 1;
};

/// Class tests that include subclasses and accept null: `As<Hero>(unit)`, `Is<BossNpc>(unit)`.
template <std::derived_from<BattleMapObj> T>
bool Is(const BattleMapObj* obj) {
    return obj && obj->IsKind(T::Kind);
}
template <std::derived_from<BattleMapObj> T>
T* As(BattleMapObj* obj) {
    return Is<T>(obj) ? static_cast<T*>(obj) : nullptr;
}
template <std::derived_from<BattleMapObj> T>
const T* As(const BattleMapObj* obj) {
    return Is<T>(obj) ? static_cast<const T*>(obj) : nullptr;
}

/// Scenery that no rule reads.
class MapDecoration final : public BattleMapObj {
public:
    static constexpr ObjKind Kind = DecorationKind;
    explicit MapDecoration(Quorin::Battle* battle) : BattleMapObj(battle, Kind, false) {}
};

class SpecialObj : public BattleMapObj {
public:
    static constexpr ObjKind Kind = SpecialKind;

protected:
    explicit SpecialObj(Quorin::Battle* battle) : BattleMapObj(battle, Kind, false) {}
};

} // namespace Quorin
