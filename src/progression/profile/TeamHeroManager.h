#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/components/Component.h"

namespace Quorin {

class HeroInfo;
class Player;
class PlayerInfo;
class SRandom;

/// The rules of a run's party and heroes. What pays does not check: the caller asks the matching `Can…` first, whose
/// `reason` is the key of the refusal's text, or empty.
class TeamHeroManager final : public Component {
public:
    explicit TeamHeroManager(bool onClient = false) : OnClient(onClient) {}

    const bool OnClient;

    /// Takes the place of whoever is in the slot. A refusal changes nothing.
    bool InTeam(PlayerInfo& pi, const std::string& heroID, int pos);
    bool OutTeam(PlayerInfo& pi, int pos);

    bool CanLevelUp(const PlayerInfo& pi, const HeroInfo& hi) const;
    void LevelUpHero(PlayerInfo& pi, HeroInfo& hi);

    bool EquipRune(HeroInfo& hi, int slotIndex, bool equipOrUnequip);
    bool SelBattleCard(HeroInfo& hi, int cardIndex);

    bool CanRevive(const Player& p, const HeroInfo& hi, std::string& reason) const;
    void HeroRevive(Player& p, HeroInfo& hi);

    bool CanExchange(const Player& p, const HeroInfo& hi, std::string& reason) const;
    /// Pays for a random newcomer of the same level.
    std::shared_ptr<HeroInfo> HeroExchange(Player& p, std::shared_ptr<HeroInfo> hi, SRandom& srand);
    /// Gives `info` the place of `hi` in the list and in the party.
    void HeroExchange(PlayerInfo& pi, std::shared_ptr<HeroInfo> hi, std::shared_ptr<HeroInfo> info);

private:
    std::vector<std::string> ExchangeCandidates(const Player& p) const;
};

} // namespace Quorin
