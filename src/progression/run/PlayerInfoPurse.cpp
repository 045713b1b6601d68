/*
 * Works out the run's prices and handles its coins and the resources it gathers. Prices grow with
 * the number of times a thing was done and can be halved by an officer or a strengthened faction.
 * Gains pass through `CalGetCurrency`, which can be asked alone for a preview, and then
 * `GetCurrencyDirectly`, which changes the purse.
 */
#include <cmath>

#include "framework/Saturate.h"
#include "progression/officers/OfficerID.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {
namespace {

constexpr int AulandBonus = 2;
constexpr int StrengthenedAulandBonus = 4;

/// Half a coin is rounded up.
int Price(int full, bool halved) {
    // A full price of 7 becomes 3.5 when halved, and so 4.
    return SaturateToInt(std::ceil((halved ? 0.5f : 1.0f) * static_cast<float>(full)));
}

int Scaled(int num, float mult) {
    return SaturateToInt(mult * static_cast<float>(num));
}

} // namespace

int PlayerInfo::TavernCost() const {
    return Price(ConsumeMult * TavernTime * TavernCostMult, AwardCardID == OfficerID::Brewer);
}

int PlayerInfo::ExchangeCost() const {
    return Price(ExchangeTime * ConsumeMult, FactionEffecEnchant && IsFaction(FactionEnum::Chantigard));
}

int PlayerInfo::ReviveCost() const {
    return Price(ReviveTime * ConsumeMult, FactionEffecEnchant && IsFaction(FactionEnum::GuardiansOfNature));
}

bool PlayerInfo::EnoughCurrency(CurrencyType type, int num, bool useConsumeMult) const {
    return type == CurrencyType::AbyssCoin && AbyssCoin >= num * (useConsumeMult ? ConsumeMult : 1);
}

void PlayerInfo::ConsumeCurrency(CurrencyType type, int num, bool useConsumeMult) {
    const int price = num * (useConsumeMult ? ConsumeMult : 1);
    if (type == CurrencyType::AbyssCoin) AbyssCoin -= price;
    ConsumeNum += price;
}

int PlayerInfo::CalGetCurrency(CurrencyType type, int num, bool ussMult) const {
    // Blocks the faction bonus as well as the gain itself.
    if (!CanGetAbyssCoin) return 0;
    int bonus = 0;
    if (type == CurrencyType::AbyssCoin && IsFaction(FactionEnum::Auland)) {
        bonus = FactionEffecEnchant ? StrengthenedAulandBonus : AulandBonus;
    }
    // The bonus is not multiplied: 10 coins at 1.5 with the strengthened bonus come to 15 + 4 =
    // 19.
    return bonus + Scaled(num, ussMult ? CurrencyMult : 1.0f);
}

int PlayerInfo::GetCurrency(CurrencyType type, int num, bool ussMult) {
    const int finalNum = CalGetCurrency(type, num, ussMult);
    GetCurrencyDirectly(type, finalNum);
    return finalNum;
}

void PlayerInfo::GetCurrencyDirectly(CurrencyType type, int finalNum) {
    if (type != CurrencyType::AbyssCoin || !CanGetAbyssCoin) return;
    AbyssCoin += finalNum;
    // Counts gains only; spending or clearing the purse does not lower it.
    GetAbyssCoinTotal += finalNum;
}

void PlayerInfo::ClearCurrency(CurrencyType type) {
    if (type == CurrencyType::AbyssCoin) AbyssCoin = 0;
}

int PlayerInfo::GetRaiseRes(RaiseRes res, int num) {
    const auto gain = [num](int& gathered, float mult) {
        // The caller gets the scaled amount, not `num`: 4 at a multiplier of 1.5 gives 6.
        const int finalnum = Scaled(num, mult);
        gathered += finalnum;
        return finalnum;
    };
    switch (res) {
        case RaiseRes::Medal: return gain(Medal, MedalMult);
        case RaiseRes::Cipee: return gain(Cipee, CipeeMult);
        case RaiseRes::Hiralion: return gain(Hiralion, HiralionMult);
    }
    return 0;
}

} // namespace Quorin
