// Every challenge can be set up, played and passed.

#include <algorithm>

#include "data/reader/Cells.h"
#include "datacheck/Checker.h"
#include "framework/FC.h"
#include "progression/run/TrialManager.h"

namespace Quorin {
namespace {

// The four lists run side by side, one entry per hero. A list of the wrong length ends the check,
// because the loop below uses one index for all of them.
void CheckParty(const Row& row, const BattleFixedInfo& challenge, const GameData& data) {
    const auto heros = challenge.GetHeros();
    for (const auto& cell : {heros, challenge.GetHeroLV(), challenge.GetHeroRunes(), challenge.GetHerosCardType()}) {
        if (!row.Expect(cell.size() == PlayerInfo::HeroNum, "needs four heroes, levels, runes and card types")) return;
    }
    row.Expect(FC::RemoveDuplicatedElems(heros).size() == heros.size(), "a hero appears twice");

    for (std::size_t i = 0; i < heros.size(); ++i) {
        // An unknown hero is skipped after its report, as the card types are looked up in its
        // record.
        if (!row.Refers(heros[i], data.Heros, "Config/heros")) continue;
        const int level = Cells::Int(challenge.GetHeroLV()[i]);
        const std::string runes = challenge.GetHeroRunes()[i];
        row.Expect(level >= 1 && level <= HeroInfo::MaxLv + 1, "levels go from 1 to 5");
        row.Expect(runes.size() == HeroInfo::RuneSlots && runes.find_first_not_of("01") == std::string::npos,
                   "runes are four digits, each 0 or 1");
        // A hero of level n may wear runes in the first n - 1 slots. At level 3 the search starts
        // at index 2, so "1100" passes and "1110" fails; at level 5 it starts past the last digit
        // and all four are allowed. The max keeps a level below 1 from giving a negative start.
        row.Expect(runes.find('1', std::max(level - 1, 0)) == std::string::npos,
                   heros[i] + " wears a rune above its level");
        row.Expect(FC::Contains(data.Heros.At(heros[i]).CardTypes, challenge.GetHerosCardType()[i]),
                   heros[i] + " has no such card type");
    }
}

// Equips an empty run the way the challenge does and looks at the result, so a slot left null is
// found whatever the reason.
void CheckEquipment(const Row& row, int id) {
    PlayerInfo run;
    TrialManager().FixedModeAddEquips(run, id);
    row.Expect(!FC::Contains(run.Equipped(), nullptr), "needs a weapon, an armour, two trinkets and a potion");
}

// True for the elite card itself and for a card with at least one event whose results include a
// rest battle or an elite battle. The results are keyed by number, hence the casts.
bool CanLeadToElite(const DestinyCardInfo& card, const ConfigManager& config) {
    return card.id == "Elite" || std::ranges::any_of(card.Events(), [&](int event) {
               const auto results = config.DestinyCardEventInfoDic.At(event).ResultDic();
               return results.Contains(static_cast<int>(CardRandomEventResult::RestBattle)) ||
                      results.Contains(static_cast<int>(CardRandomEventResult::EliteBattle));
           });
}

// An empty or overlong route is not looked at further, since back() needs at least one card.
void CheckFloors(const Row& row, const BattleFixedInfo& challenge, const GameData& data) {
    const auto cards = challenge.GetFateCards();
    if (!row.Expect(!cards.empty() && cards.size() <= TrialRoute::FactionRouteLength, "a route has 1 to 5 cards"))
        return;
    // Any other battle is passed over when it is lost, and any other card ends in the wrong screen.
    row.Expect(cards.back() == "Boss", "must end with a boss");

    FC::ForEach(cards, [&](int floor, const std::string& id) {
        if (!row.Refers(id, data.Config.DestinyCardInfoDic, "Config/destinyCardInfo")) return;
        const auto monsters = challenge.GetMonstersDic().At(floor);
        // Only the floor's first monster is checked. A floor without one gives an empty name,
        // which is then reported as missing from the table, but only on cards that need a boss or
        // an elite.
        const std::string monster = monsters.empty() ? "" : monsters.front();
        if (id == "Boss") {
            row.Refers(monster, data.Bosses, "Config/boss");
            row.Expect(monster != "Sakia", "Sakia belongs to the last battle");
        } else if (CanLeadToElite(data.Config.DestinyCardInfoDic.At(id), data.Config)) {
            row.Refers(monster, data.Elites, "Config/elite");
        }
    });
}

} // namespace

void CheckChallenges(Checker& check) {
    const ConfigManager& config = check.Data.Config;
    check.ForEach("Config/battleeFixed", config.BattleFixedDic, [&](const Row& row, const BattleFixedInfo& challenge) {
        // As long as the numbers differ, keeping each between 1 and the count leaves no gaps: of
        // three challenges numbered 1, 2 and 4, the last fails.
        row.Expect(challenge.id >= 1 && challenge.id <= config.BattleFixedDic.Count(),
                   "numbers run from 1 without gaps");
        row.Expect(Cells::IntList(challenge.Rewards).size() == 3, "a reward has three numbers");
        row.Expect(challenge.GetValueScale() > 0, "ValueScale must be above 0");
        // May be null when the challenge has no texts, so the pointer is tested before the four
        // strings.
        const BattleFiedDesInfo* texts = config.GetBattleFixedDesInfo(challenge.id);
        row.Expect(
            texts && !texts->nameCN.empty() && !texts->nameEN.empty() && !texts->desCN.empty() && !texts->desEn.empty(),
            "needs its texts in ClientConfig/cn/battleFixedInfo, in both languages");
        CheckParty(row, challenge, check.Data);
        CheckFloors(row, challenge, check.Data);
        CheckEquipment(row, challenge.id);
    });
}

} // namespace Quorin
