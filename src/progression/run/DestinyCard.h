#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "data/HeroInfo.h"
#include "framework/OrderedMap.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

class DestinyCard;
class PlayerInfo;
class SRandom;
class TrialManager;

using DestinyCardPtr = std::shared_ptr<DestinyCard>;

// The numbers of these enumerations stand in saves and in the card tables.

/// The rows of the event table.
enum class CardEventEnums {
    None,
    Leave,
    RestPortal,
    RestPriest,
    RestSearch,
    RestBattle,
    Ceremony,
    Pray,
    Portal,
    Priest,
    Tavern,
    BuyTreasure,
    HireHero,
    GetHiralion,
    GetAbyssCoin,
    GetCipee,
    EliteBattle,
    Casino,
    Escape,
    Treasure,
    ElfArtisan,
};

/// What a fixed event does.
enum class CardFixedFuncResult {
    None,
    Leave,
    RestPortal,
    RestPriest,
    Portal,
    Priest,
    Tavern,
    Casino,
    Escape,
    ElfArtisan,
};

/// What a random event can come to: the rows of the result table.
enum class CardRandomEventResult {
    None,
    RestSearch,
    RestBattle,
    Revive,
    Join,
    GetHiralion,
    GetAbyssCoin,
    GetCipee,
    EliteBattle,
    BuyTreasure,
    HireHero,
    Treasure,
};

/// What came of entering a card.
class DestinyCardResult final : public SerializableData {
public:
    int SelectEvent = 0;
    Quorin::CardFixedFuncResult CardFixedFuncResult = Quorin::CardFixedFuncResult::None;
    Quorin::CardRandomEventResult CardRandomEventResult = Quorin::CardRandomEventResult::None;
    /// The revived hero, and a copy of it from before.
    std::optional<std::string> HeroID;
    std::shared_ptr<HeroInfo> HeroTrans;
    std::optional<std::string> EquipID;
    /// The number of a `Quorin::RaiseRes` to the amount gained.
    OrderedMap<int, int> RaiseRes;
    /// Set when a battle follows.
    std::optional<std::string> BattleType;
    int AbyssCoin = 0;
    /// The heroes who joined.
    std::vector<std::string> HeroList;

protected:
    void Sync() override;
};

/// One floor of a route. The kinds are in "DestinyCards.h".
class DestinyCard : public SerializableData {
public:
    /// An unknown type is an ordinary battle. "Byroad", "Exchange" and "Special" are draws among several kinds, and
    /// need the generator; any card takes its seed from it, if there is one.
    static DestinyCardPtr CreateDestinyCard(std::string_view type, SRandom* srand, Difficulty diff = Difficulty::Hard);

    std::string ID;
    /// Seeds the card's battle, offer or dice, so that they come out the same however often they are tried.
    int SrandSeed = 0;
    bool Selected = false;
    /// Stored, never set: see the result's.
    int SelectEvent = -1;
    bool Finished = false;
    std::shared_ptr<DestinyCardResult> Result;

    /// Selects the card and gives it a new, empty result.
    DestinyCardResult& Enter();
    virtual void AfterFinished(PlayerInfo&, TrialManager&) {}

protected:
    explicit DestinyCard(std::string id) : ID(std::move(id)) {}

    /// One frame. A kind with fields of its own adds another.
    void Sync() override;
    void SyncCommonFields();
};

} // namespace Quorin
