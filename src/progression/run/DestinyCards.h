#pragma once

#include "progression/run/DestinyCard.h"

namespace Quorin {

class Player;

// Battles

class DCBattle : public DestinyCard {
public:
    /// The row of the battle table.
    virtual std::string BattleType() const { return ID; }

protected:
    using DestinyCard::DestinyCard;
    void Sync() override;
};

struct DCNormal final : DCBattle {
    DCNormal() : DCBattle("Normal") {}
};

struct DCElite final : DCBattle {
    DCElite() : DCBattle("Elite") {}
};

struct DCTrappedCaravan final : DCBattle {
    DCTrappedCaravan() : DCBattle("TrappedCaravan") {}
    std::string BattleType() const override { return "Protect"; }
};

class DCBoss final : public DCBattle {
public:
    DCBoss() : DCBattle("Boss") {}

    std::optional<std::string> BossID;

protected:
    void Sync() override;
};

// Cards with rules or state of their own

class DCTavern final : public DestinyCard {
public:
    static constexpr int OfferSize = 3;

    DCTavern() : DestinyCard("Tavern") {}

    std::vector<std::string> HerosForPurchase;

    /// Draws the same offer for as long as the run has the same heroes.
    void SetHerosForPurchase(const Player& p, const TrialManager& mgr);

protected:
    void Sync() override;
};

class DCCasino final : public DestinyCard {
public:
    DCCasino() : DestinyCard("Casino") {}

    int TimesLeft = 3;

protected:
    void Sync() override;
};

struct DCEscape final : DestinyCard {
    DCEscape() : DestinyCard("Escape") {}

    /// A new record of the prisoner, who is the same for as long as the run has the same heroes. Null when it has all.
    std::shared_ptr<HeroInfo> EscapeHeroInfo(const Player& p, const TrialManager& mgr) const;
};

struct DCTrain final : DestinyCard {
    DCTrain() : DestinyCard("Train") {}
    void AfterFinished(PlayerInfo& pi, TrialManager& mgr) override;
};

class DCBoneFire final : public DestinyCard {
public:
    DCBoneFire() : DestinyCard("BoneFire") {}

protected:
    void Sync() override;
};

// Services for equipment

class DCEquipOps : public DestinyCard {
protected:
    using DestinyCard::DestinyCard;
};

class DCElfArtisan final : public DCEquipOps {
public:
    DCElfArtisan() : DCEquipOps("ElfArtisan") {}

    /// Enchantments and reforges left.
    int EnchantTimes = 0;

protected:
    void Sync() override;
};

struct DCQuartermaster final : DCEquipOps {
    DCQuartermaster() : DCEquipOps("Quartermaster") {}
};

// Services for heroes

class DCHeroOps : public DestinyCard {
protected:
    using DestinyCard::DestinyCard;
};

struct DCPortal final : DCHeroOps {
    DCPortal() : DCHeroOps("Portal") {}
};

struct DCPriest final : DCHeroOps {
    DCPriest() : DCHeroOps("Priest") {}
};

struct DCVeteran final : DCHeroOps {
    DCVeteran() : DCHeroOps("Veteran") {}
};

// Cards that are nothing but their row of events

struct DCAltar final : DestinyCard {
    DCAltar() : DestinyCard("Altar") {}
};

struct DCBlackMarket final : DestinyCard {
    DCBlackMarket() : DestinyCard("BlackMarket") {}
};

struct DCMineCave final : DestinyCard {
    DCMineCave() : DestinyCard("MineCave") {}
};

struct DCScryer final : DestinyCard {
    DCScryer() : DestinyCard("Scryer") {}
};

struct DCShaman final : DestinyCard {
    DCShaman() : DestinyCard("Shaman") {}
};

struct DCTradeMarket final : DestinyCard {
    DCTradeMarket() : DestinyCard("TradeMarket") {}
};

struct DCTreasure final : DestinyCard {
    DCTreasure() : DestinyCard("Treasure") {}
};

struct DCWorkshop final : DestinyCard {
    DCWorkshop() : DestinyCard("Workshop") {}
};

struct DCGuideBattle final : DestinyCard {
    DCGuideBattle() : DestinyCard("GuideBattle") {}
};

} // namespace Quorin
