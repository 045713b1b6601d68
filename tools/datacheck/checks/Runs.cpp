// Every difficulty gives a run that can be walked to its end, and every card and officer has its row.

#include <algorithm>

#include "datacheck/Checker.h"
#include "framework/FC.h"
#include "progression/officers/AwardCard.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/TrialMap.h"

namespace Quorin {
namespace {

/// The difficulty screen offers this many.
constexpr int SufferingLevels = 16;

constexpr std::array CardIDs{"Normal", "Elite",       "Boss",     "TrappedCaravan", "Tavern",        "Casino",
                             "Escape", "Train",       "BoneFire", "ElfArtisan",     "Quartermaster", "Portal",
                             "Priest", "Veteran",     "Altar",    "BlackMarket",    "MineCave",      "Scryer",
                             "Shaman", "TradeMarket", "Treasure", "Workshop"};

// A single empty text fails the whole list, and the message does not say which one it was.
void ExpectTexts(const Row& row, std::initializer_list<std::string_view> texts) {
    row.Expect(std::ranges::none_of(texts, &std::string_view::empty), "needs its texts in both languages");
}

// The events that can be unavailable in play. CheckEvents asks them for texts that say so, and
// CheckCards refuses a card that offers nothing else. An event that gains a condition has to be
// added here for both checks to see it.
bool IsConditional(int event) {
    using enum CardEventEnums;
    return FC::Contains(std::array{RestPortal, RestPriest, Ceremony, Pray, Tavern, BuyTreasure, HireHero, Escape},
                        static_cast<CardEventEnums>(event));
}

// Works in two directions: first each pair of difficulty and level must have a row, then each row
// there is gets its values checked.
void CheckDifficulties(Checker& check) {
    const auto& table = check.Data.Config.DifficultyInfoDic;
    const Row file = check.At("Config/difficultyInfo");
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        for (int level = 1; level <= SufferingLevels; ++level) {
            file.Refers(DifficultyInfo::KeyOf(difficulty, level), table, "the table");
        }
    }
    check.ForEach(file.Path, table, [&](const Row& row, const DifficultyInfo& info) {
        for (const auto& [kind, reward] : info.Rewards()) row.Expect(reward.size() == 4, kind + " needs four numbers");
        row.Expect(info.P >= 1, "P must be at least 1");
        // The smallest of the three stands for all of them, so one multiplier of 0 is enough to
        // fail.
        row.Expect(std::min({info.NomalMult, info.EliteMult, info.BossMult}) > 0, "enemies need a strength above 0");
        row.Expect(info.OriginalBE <= check.Data.BattleEffects.Count(),
                   "OriginalBE exceeds the battle effects there are");
        ExpectTexts(row, {info.Titlecn, info.Desccn, info.Summarycn, info.Titleen, info.Descen, info.Summaryen});
        // With P at 3 both summaries must end in "×3". The sign is part of the ending, so a text
        // that ends in "×13" does not pass.
        const std::string factor = fmt::format("×{}", info.P);
        row.Expect(info.Summarycn.ends_with(factor) && info.Summaryen.ends_with(factor),
                   "the summaries must end in " + factor);
    });
}

/// A floor that is left without a card strands the run.
void CheckRouteShape(const Row& row, const TrialDiffInfo& info, int ordinaryBosses) {
    row.Expect(info.Route >= 1, "needs a route");
    // The range must hold the upper limit that TrialRoute sets; the message spells that limit out
    // as a number, so the two change together.
    row.Expect(info.Length >= 1 && info.Length <= TrialRoute::FactionRouteLength, "a route has 1 to 5 floors");
    // Easy has a fixed shape, so it returns before the general rules, and its cards need not add
    // up to Route x Length.
    if (info.ID == EnumName(Difficulty::Easy)) {
        row.Expect(info.Route == 1 && info.Length == 4, "Easy is one route of four floors");
        row.Expect(std::min({info.Normal, info.Tavern, info.Elite, info.Treasure}) >= 1,
                   "Easy needs a Normal, a Tavern, an Elite and a Treasure");
        return;
    }
    // Three routes of five floors need exactly 15 cards: fewer would leave a floor empty.
    row.Expect(FC::Total(info.CardDic()) == info.Route * info.Length, "the cards must number Route x Length");
    // Both kinds are placed on the last floor of a route, so a table may use one or the other but
    // not both.
    row.Expect(info.Boss == 0 || info.Treasure == 0, "a treasure would replace a boss");
    row.Expect(info.Normal + info.Elite >= info.Route, "each route starts with a Normal or an Elite");
    // Since one of the two counts is 0 by the rule above, the larger one is the number of routes
    // with a fixed ending.
    row.Expect(std::max(info.Boss, info.Treasure) <= info.Route, "a route ends with one boss or treasure at most");
    row.Expect(info.Boss <= ordinaryBosses, "there are too few bosses besides Sakia");
    // On a route of one floor the opening battle and the ending would claim the same place.
    if (info.Boss + info.Treasure > 0) row.Expect(info.Length >= 2, "the first floor would replace the last");
    // These cards need a fourth floor that no ending occupies. With a boss or treasure at the end,
    // a length of 4 would put the ending there, so 5 is asked for; without one, 4 will do.
    if (info.Priest + info.BoneFire > 0) {
        row.Expect(info.Length >= (info.Boss + info.Treasure > 0 ? 5 : 4),
                   "priests and bonfires need a free fourth floor");
    }
}

void CheckRoutes(Checker& check) {
    const auto& table = check.Data.Config.TrialDiffInfoDic;
    const Row file = check.At("Config/trialDiffInfo");
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        // Gallery is the one difficulty that may go without a row.
        if (difficulty != Difficulty::Gallery) file.Refers(EnumName(difficulty), table, "the table");
    }
    // The flag is subtracted from the number of bosses below, counting as 1 or 0: six bosses with
    // Sakia among them leave five for the routes.
    const bool hasSakia = file.Refers("Sakia", check.Data.Bosses, "Config/boss");
    check.ForEach(file.Path, table, [&](const Row& row, const TrialDiffInfo& info) {
        CheckRouteShape(row, info, check.Data.Bosses.Count() - hasSakia);
    });

    const auto& byroads = check.Data.Config.DestinyEventCardCfgDic;
    // Contains counts as 1 or 0 here, so Workshop is left out of the count. A table holding only
    // Workshop gives 1 > 1 and fails, as does an empty one with 0 > 0.
    check.At("Config/byroadCardCfg")
        .Expect(byroads.Count() > byroads.Contains("Workshop"), "needs a card that can be drawn");
    check.ForEach("Config/byroadCardCfg", byroads, [&](const Row& row, int weight) {
        row.Refers(row.Key, check.Data.Config.DestinyCardInfoDic, "Config/destinyCardInfo");
        row.Expect(row.Key != "Boss", "a side road cannot name its boss");
        row.Expect(weight > 0, "needs a weight above 0");
    });
}

// Ties a fixed function to the one card it works on. Functions outside the table may appear on
// whatever card.
void CheckCardEvent(const Row& row, const DestinyCardEventInfo& event) {
    static const IntTable<std::string> onlyOn{{static_cast<int>(CardFixedFuncResult::Tavern), "Tavern"},
                                              {static_cast<int>(CardFixedFuncResult::Casino), "Casino"},
                                              {static_cast<int>(CardFixedFuncResult::Escape), "Escape"},
                                              {static_cast<int>(CardFixedFuncResult::ElfArtisan), "ElfArtisan"}};
    if (const std::string* card = onlyOn.Find(event.function)) {
        row.Expect(row.Key == *card, fmt::format("event {} works only on the card {}", event.id, *card));
    }
}

// Starts from the IDs listed in code, which must all have a row, then checks each row against the
// class that is built for it and against the events it names.
void CheckCards(Checker& check) {
    const ConfigManager& config = check.Data.Config;
    const Row file = check.At("Config/destinyCardInfo");
    for (const char* id : CardIDs) file.Refers(id, config.DestinyCardInfoDic, "the table");

    check.ForEach(file.Path, config.DestinyCardInfoDic, [&](const Row& row, const DestinyCardInfo& info) {
        // The card is built from the row's ID and must carry that same ID, which ties the row to a
        // class.
        const DestinyCardPtr card = DestinyCard::CreateDestinyCard(info.id, nullptr);
        row.Expect(card->ID == info.id, "is no kind of card");
        ExpectTexts(row, {info.titlecn, info.desccn, info.titleen, info.descen});

        // Comparing the two answers catches both mistakes: a battle class with another type, and
        // type 0 on a card that is no battle.
        const bool isBattle = info.type == static_cast<int>(DestinyCardType::Battle);
        row.Expect(isBattle == (dynamic_cast<DCBattle*>(card.get()) != nullptr),
                   "type 0 is for the battles, and all of them");
        // A card without events fails here too, because all_of is true for an empty list. Battles
        // are exempt.
        row.Expect(isBattle || !std::ranges::all_of(info.Events(), IsConditional),
                   "needs an event that is always available");
        for (const int id : info.Events()) {
            // The row is fetched with At only once Refers has found it.
            if (row.Refers(id, config.DestinyCardEventInfoDic, "Config/destinyCardEventInfo")) {
                CheckCardEvent(row, config.DestinyCardEventInfoDic.At(id));
            }
        }
    });
}

// Handles events that draw their result by weight; events with a fixed function never come here.
void CheckOutcomes(const Row& row, const DestinyCardEventInfo& event, const ConfigManager& config) {
    row.Expect(!event.ResultDic().Empty(), "a random event needs a result");
    for (const auto& [result, weight] : event.ResultDic()) {
        row.Refers(result, config.DestinyCardResultInfoDic, "Config/destinyCardResultInfo");
        row.Expect(weight > 0, "a result needs a weight above 0");
        // Only these two events are unavailable while the purchase would be refused.
        if (result == static_cast<int>(CardRandomEventResult::BuyTreasure)) {
            row.Expect(event.id == static_cast<int>(CardEventEnums::BuyTreasure), "result 9 belongs to event 11");
        } else if (result == static_cast<int>(CardRandomEventResult::HireHero)) {
            row.Expect(event.id == static_cast<int>(CardEventEnums::HireHero), "result 10 belongs to event 12");
        }
    }
}

void CheckEvents(Checker& check) {
    const ConfigManager& config = check.Data.Config;
    check.ForEach(
        "Config/destinyCardEventInfo", config.DestinyCardEventInfoDic,
        [&](const Row& row, const DestinyCardEventInfo& event) {
            // ElfArtisan serves as the upper end of the range, so an event numbered after it needs
            // this bound moved.
            row.Expect(event.id >= 1 && event.id <= static_cast<int>(CardEventEnums::ElfArtisan), "is never available");
            ExpectTexts(row, {event.titlecn, event.desccn, event.titleen, event.descen});
            if (IsConditional(event.id)) ExpectTexts(row, {event.invalidcn, event.invaliden});
            // A random event has no use for a function, so it leaves before the checks of one.
            if (event.CardEventRandomFixed() == CardEventRandomFixed::Random) return CheckOutcomes(row, event, config);

            // Random has already returned, so whatever is not Fixed at this point is an unknown
            // type.
            row.Expect(event.CardEventRandomFixed() == CardEventRandomFixed::Fixed, "type is 0 or 1");
            row.Expect(event.function >= 1 && event.function <= static_cast<int>(CardFixedFuncResult::ElfArtisan),
                       "needs a function from 1 to 9");
        });
    check.ForEach("Config/destinyCardResultInfo", config.DestinyCardResultInfoDic,
                  [](const Row& row, const DestinyCardResultInfo& info) {
                      row.Expect(info.id >= 1 && info.id <= static_cast<int>(CardRandomEventResult::Treasure),
                                 "is no outcome");
                      ExpectTexts(row, {info.titlecn, info.desccn, info.titleen, info.descen});
                  });
}

// The list in AwardCard and the table must match: an officer without a row and a row without an
// officer are both reported.
void CheckOfficers(Checker& check) {
    const auto& table = check.Data.Config.AwardCardsDic;
    const Row file = check.At("Config/awardCardInfo");
    for (const std::string& id : AwardCard::AllIDs()) file.Refers(id, table, "the table");
    check.ForEach(file.Path, table, [](const Row& row, const AwardCardInfo& info) {
        row.Expect(FC::Contains(AwardCard::AllIDs(), info.ID), "is no officer");
        row.Expect(info.ConsumeMoney().size() == 3, "a cost has three numbers");
        ExpectTexts(row, {info.titlecn, info.funccn, info.desccn, info.titleen, info.funcen, info.descen});
    });
}

} // namespace

// These checks only read the data and share no results, so their order affects nothing but the
// order of the reports.
void CheckRuns(Checker& check) {
    CheckDifficulties(check);
    CheckRoutes(check);
    CheckCards(check);
    CheckEvents(check);
    CheckOfficers(check);
    check.At("Config/HardCoreSetting")
        .Expect(!check.Data.Config.GetHardCoreTimeSpan().empty(), "DaySpan must not be empty");
}

} // namespace Quorin
