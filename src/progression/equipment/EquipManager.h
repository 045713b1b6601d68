#pragma once

#include <string>

#include "battle/records/Equip.h"
#include "framework/components/Component.h"

namespace Quorin {

class Player;
class PlayerInfo;
class SRandom;

/// The rules that change a run's equipment; a piece is named by its `UID`. What pays does not check: the caller asks
/// the matching `Can…` first, whose `reason` is the key of the refusal's text, or empty. Every draw is the run's, so
/// both copies of the profile get the same.
class EquipManager final : public Component {
public:
    explicit EquipManager(bool onClient = false) : OnClient(onClient) {}

    const bool OnClient;

    bool CanEnchant(const Player& p, const std::string& id, EnchantAttrType n) const;
    /// Replaces the enchantment of that kind. `cost`: takes one of the elf artisan's uses.
    void DoEnchant(Player& p, const std::string& id, EnchantAttrType n, bool cost);

    bool CanReforge(const Player& p, const std::string& id, int n, std::string& reason) const;
    /// Rolls the value of the enchantment in slot `n` again.
    void DoReforge(Player& p, const std::string& id, int n);

    bool CanLevelUp(const PlayerInfo& pi, const std::string& euid) const;
    EquipPtr UpgradeEquip(PlayerInfo& pinfo, const std::string& euid, const std::string& upgradeID);
    /// The new piece has the enchantments of the old.
    EquipPtr CreateLevelUpEquip(const Equip& equip, const std::string& upgradeID) const;

    bool CanExchange(const PlayerInfo& pi, const std::string& euid, std::string& reason) const;
    /// Pays for a random piece of the same type and level.
    EquipPtr ExchangeEquip(PlayerInfo& pi, const std::string& euid);
    /// Gives `ne` the place of `e` in the list, and wears it if `e` was worn.
    void ExchangeEquip(PlayerInfo& pinfo, EquipPtr e, EquipPtr ne);
    /// `equip` itself when nothing can take its place.
    EquipPtr ExchanggeTo(const PlayerInfo& pinfo, const EquipPtr& equip, SRandom& rand) const;

    // Two pieces of one ID are never worn together.

    bool Set(PlayerInfo& pinfo, const std::string& euid);
    bool Unset(PlayerInfo& pinfo, const std::string& euid);
    bool UnsetAndSet(PlayerInfo& pinfo, int n, const std::string& euid);
};

} // namespace Quorin
