/*
 * Creates cards from a type name and defines how a card and its result are serialized.
 * CreateDestinyCard either makes the named kind directly or first draws one, which goes through
 * CreateDestinyCard a second time. Enter later attaches a result, which is stored inside the card.
 */
#include "progression/run/DestinyCard.h"

#include "data/ConfigManager.h"
#include "framework/FC.h"
#include "progression/run/DestinyCards.h"

namespace Quorin {
namespace {

using MakeCard = DestinyCardPtr (*)();

// Builds a throwaway card of each kind to learn its ID, which becomes the key: Tavern leads to a
// maker of DCTavern. A kind left out of the list below would come out as DCNormal.
template <class... Card>
Table<MakeCard> MakersOf() {
    return {{Card().ID, +[]() -> DestinyCardPtr { return std::make_shared<Card>(); }}...};
}

DestinyCardPtr CreateOfClass(std::string_view id) {
    static const auto makers =
        MakersOf<DCNormal, DCElite, DCBoss, DCTrappedCaravan, DCTavern, DCCasino, DCEscape, DCTrain, DCBoneFire,
                 DCElfArtisan, DCQuartermaster, DCPortal, DCPriest, DCVeteran, DCAltar, DCBlackMarket, DCMineCave,
                 DCScryer, DCShaman, DCTradeMarket, DCTreasure, DCWorkshop, DCGuideBattle>();
    const MakeCard* make = makers.Find(id);
    return make ? (*make)() : std::make_shared<DCNormal>();
}

std::string DrawByroad(SRandom& srand, Difficulty diff) {
    // A copy, so that removing rows leaves the shared configuration whole.
    Table<int> weights = ConfigManager::Instance().DestinyEventCardCfgDic;
    if (diff < Difficulty::Suffering) weights.Remove("Workshop");
    if (diff < Difficulty::Hard) {
        weights.Remove("MineCave");
        weights.Remove("BlackMarket");
    }
    return FC::GetRandomOneWithWeight(weights, srand);
}

// Special matches neither test and stays TrappedCaravan; for Exchange an index of 0 gives
// BlackMarket and 1 gives Portal. The last call passes no generator because the caller sets the
// seed itself, and it would otherwise be drawn twice.
DestinyCardPtr CreateByDraw(std::string_view type, SRandom* srand, Difficulty diff) {
    FC::Assert(srand != nullptr, "this type of destiny card need srand to create");
    std::string id = "TrappedCaravan";
    if (type == "Byroad") id = DrawByroad(*srand, diff);
    if (type == "Exchange") id = srand->NextIndex(2) == 0 ? "BlackMarket" : "Portal";
    return DestinyCard::CreateDestinyCard(id, nullptr);
}

} // namespace

void DestinyCardResult::Sync() {
    BeginSync();
    SyncInt(SelectEvent);
    if (!IsEnd()) SyncEnum(CardFixedFuncResult);
    if (!IsEnd()) SyncEnum(CardRandomEventResult);
    SyncString(HeroID);
    SyncObj(HeroTrans);
    SyncString(EquipID);
    SyncDictII(RaiseRes);
    SyncString(BattleType);
    SyncInt(AbyssCoin);
    SyncListString(HeroList);
    EndSync();
}

DestinyCardPtr DestinyCard::CreateDestinyCard(std::string_view type, SRandom* srand, Difficulty diff) {
    const bool isDraw = type == "Byroad" || type == "Exchange" || type == "Special";
    DestinyCardPtr card = isDraw ? CreateByDraw(type, srand, diff) : CreateOfClass(type);
    // Taken after any draw of the kind, so a Byroad card uses the generator for its kind first and
    // its seed second. Swapping the two would change which cards and seeds a given generator
    // yields.
    if (srand) card->SrandSeed = srand->Next();
    return card;
}

// A second call replaces the result, so a reference from the first must not be kept.
DestinyCardResult& DestinyCard::Enter() {
    Selected = true;
    Result = std::make_shared<DestinyCardResult>();
    return *Result;
}

void DestinyCard::Sync() {
    BeginSync();
    SyncCommonFields();
    EndSync();
}

void DestinyCard::SyncCommonFields() {
    SyncString(ID);
    SyncInt(SrandSeed);
    SyncBool(Selected);
    SyncInt(SelectEvent);
    SyncBool(Finished);
    SyncObj(Result);
}

} // namespace Quorin
