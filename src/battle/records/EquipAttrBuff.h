#pragma once

#include <functional>

#include "battle/frames/Buff.h"

namespace Quorin {

class EnchantAttr;
class EquipAttr;

/// What an equipment attribute or an enchantment does in one battle: a ground buff that serves one team.
class EquipAttrBuff : public Buff {
public:
    int Team = 0;
    /// One of the two made this buff.
    const Quorin::EquipAttr* EquipAttr = nullptr;
    const EnchantAttr* Enchantment = nullptr;

    /// A percentage or an amount, as the effect says.
    virtual int P0() const { return p0; }
    virtual void SetP0(int value) { p0 = value; }

protected:
    /// Whether the unit is of the buff's team; false for null.
    bool Serves(const Warrior* unit) const;
    bool ServesHero(const Warrior* unit) const;
    bool ServesLivingHero(const Warrior* unit) const;

    /// `Listen` for a turn hook, but only when the turn is that of the buff's team.
    void ListenOnTeamTurn(Event<int>& event, std::function<void()> handler);

private:
    int p0 = 0;
};

/// Makes a buff that the battle owns and that is not attached yet.
using EquipBuffMaker = std::function<EquipAttrBuff*(Battle&)>;

} // namespace Quorin
