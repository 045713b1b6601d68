/*
 * Changes a run's party and heroes: who stands in which slot, levels, runes, revival and exchange.
 * Paid actions come in pairs, a `const` question and an action that takes the coins without asking
 * again. Revival and exchange questions go through `NoneApplies`, so the order of their conditions
 * decides which reason the player sees.
 */
#include "progression/profile/TeamHeroManager.h"

#include "framework/FC.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/profile/Refusal.h"

namespace Quorin {

// `replaced` is a copy, so clearing the slot does not lose it; it goes back if the run refuses the
// newcomer.
bool TeamHeroManager::InTeam(PlayerInfo& pi, const std::string& heroID, int pos) {
    const auto replaced = pi.HeroIdInParty.at(pos);
    pi.OutTeam(pos);
    if (pi.InTeam(heroID, pos)) return true;
    pi.HeroIdInParty[pos] = replaced;
    return false;
}

bool TeamHeroManager::OutTeam(PlayerInfo& pi, int pos) {
    return pi.OutTeam(pos);
}

bool TeamHeroManager::CanLevelUp(const PlayerInfo& pi, const HeroInfo& hi) const {
    return hi.Lv < HeroInfo::MaxLv && pi.EnoughCurrency(CurrencyType::AbyssCoin, hi.LevelUpCost());
}

void TeamHeroManager::LevelUpHero(PlayerInfo& pi, HeroInfo& hi) {
    pi.ConsumeCurrency(CurrencyType::AbyssCoin, hi.LevelUpCost());
    hi.LevelUp(1);
}

// Refuses a locked slot and a request for the state that the slot already has: asking to equip an
// equipped rune returns false.
bool TeamHeroManager::EquipRune(HeroInfo& hi, int slotIndex, bool equipOrUnequip) {
    if (!hi.RuneUnlocked(slotIndex) || hi.RuneSlotEquipped(slotIndex) == equipOrUnequip) return false;
    hi.Runes[slotIndex] = equipOrUnequip;
    return true;
}

// Index 0 can be chosen at any time; other indices need the extra card unlocked.
bool TeamHeroManager::SelBattleCard(HeroInfo& hi, int cardIndex) {
    if (cardIndex != 0 && !hi.ExtraBattleCardUnlocked()) return false;
    hi.SetCurrentBattleCardIndex(cardIndex);
    return true;
}

bool TeamHeroManager::CanRevive(const Player& p, const HeroInfo&, std::string& reason) const {
    const PlayerInfo& pi = p.Run();
    return NoneApplies(reason,
                       {{!pi.CanRevive, Refusal::CannotRevive},
                        {!pi.EnoughCurrency(CurrencyType::AbyssCoin, pi.ReviveCost()), Refusal::LackOfAbyssCoin}});
}

void TeamHeroManager::HeroRevive(Player& p, HeroInfo& hi) {
    PlayerInfo& pi = p.Run();
    // The price is read before `ReviveTime` goes up.
    pi.ConsumeCurrency(CurrencyType::AbyssCoin, pi.ReviveCost());
    ++pi.ReviveTime;
    hi.SetHealthyState(HeroHealtyState::Healthy);
}

// Unlocked heroes that are neither resting in the inn nor already among the run's heroes.
std::vector<std::string> TeamHeroManager::ExchangeCandidates(const Player& p) const {
    return FC::Select(RequiredCom<PlayerManager>().GetCanBattleHeroList(p),
                      [&](const std::string& id) { return !p.Run().GetHeroInfoByID(id); });
}

bool TeamHeroManager::CanExchange(const Player& p, const HeroInfo&, std::string& reason) const {
    const PlayerInfo& pi = p.Run();
    return NoneApplies(reason,
                       {{ExchangeCandidates(p).empty(), Refusal::GotAllHero},
                        {!pi.EnoughCurrency(CurrencyType::AbyssCoin, pi.ExchangeCost()), Refusal::LackOfAbyssCoin}});
}

HeroInfoPtr TeamHeroManager::HeroExchange(Player& p, HeroInfoPtr hi, SRandom& srand) {
    const std::string id = FC::GetRandomOne(ExchangeCandidates(p), srand);
    // Fails before any coin is spent or any hero replaced.
    FC::Assert(!id.empty(), "no hero is left to exchange for");
    auto newcomer = std::make_shared<HeroInfo>(id, hi->Lv);

    PlayerInfo& pi = p.Run();
    HeroExchange(pi, std::move(hi), newcomer);
    pi.ConsumeCurrency(CurrencyType::AbyssCoin, pi.ExchangeCost());
    ++pi.ExchangeTime;
    return newcomer;
}

void TeamHeroManager::HeroExchange(PlayerInfo& pi, HeroInfoPtr hi, HeroInfoPtr info) {
    // Both places are looked up while `hi` is still there. A hero outside the party has a negative
    // `slot`, and then just the list changes.
    const int slot = FC::IndexOf(pi.HeroIdInParty, hi->ID);
    const int position = FC::IndexOf(pi.AllHeros, hi);
    pi.RemoveHeroInfo(*hi);
    pi.AddHeroInfo(info, position);
    if (slot >= 0) pi.HeroIdInParty[slot] = info->ID;
}

} // namespace Quorin
