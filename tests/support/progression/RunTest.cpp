/*
 * Brings a run into a known state on top of the profile fixture. The constructor unlocks what a
 * team may need, `Muster` creates the run through requests, `StandOn` then swaps that run's map
 * for a fixed route on both copies, and `Fight` settles the battle of the card the run stands on.
 */
#include "support/progression/RunTest.h"

#include "framework/FC.h"

namespace Quorin {

RunTest::RunTest() {
    NewProfile();
    Arrange([this](Player& p) {
        for (const auto& [id, faction] : Data.Config.FactionInfoDic) {
            p.UnLockBuilding(id);
            for (const std::string& hero : faction.GetAllHeros()) p.UnLockHero(hero);
        }
        for (const std::string& officer : Data.Config.AwardCardsDic.Keys()) p.UnLockOffericer(officer);
    });
}

void RunTest::Muster(const std::string& faction, std::optional<std::string> officer) {
    TeamInfo team;
    team.Faction = faction;
    team.Heros = FC::SubArray(Data.Config.FactionInfoDic.At(faction).GetAllHeros(), 0, PlayerInfo::HeroNum);
    team.AwardCard = std::move(officer);
    EXPECT_TRUE(Ask(TrialRequests::CreateNewGame, GameMode::Faction, 0));
    EXPECT_TRUE(Ask(TrialRequests::ResetTeam));
    EXPECT_TRUE(Ask(TrialRequests::FinishAdjustTeam, team));
}

void RunTest::StandOn(const std::vector<std::string>& cards, int coins) {
    DifficultyInfo& row = Data.Config.DifficultyInfoDic.At("Hard");
    row.P = 3;
    row.Normal = "1&2&3&4";
    row.Elite = "5&6&7&8";
    row.Boss = "9&10&0&12";
    row.Protect = "13&0&15&16";
    // Runs once for each copy, so the map and its cards must be made in here: made outside, both
    // copies would hold the same objects. Each copy draws from its own `Random`, and the draws
    // agree as long as the two generators do.
    Arrange([&](Player& p) {
        PlayerInfo& pi = p.Run();
        pi.Difficulty = Difficulty::Hard;
        pi.AbyssCoin = coins;
        pi.TrialMap = std::make_shared<TrialMap>();
        // The route is as long as the list, one floor for each card.
        pi.TrialMap->AddRoutes(std::make_shared<TrialRoute>(static_cast<int>(cards.size())));
        pi.TrialMap->SelectTrialRoute(0);
        FC::ForEach(cards, [&](int floor, const std::string& id) {
            pi.TrialMap->SetDestinyCard(DestinyCard::CreateDestinyCard(id, &pi.Random()), 0, floor);
        });
    });
}

void RunTest::Fight(WinInfo result, std::array<int, 4> health, Table<int> bossHp) {
    if (!Current<DestinyCard>().Result) {
        // Asserts rather than expects, to leave this method when entering fails, since the outcome
        // below reads the card's `Result`.
        ASSERT_TRUE(Ask(TrialRequests::EnterPrepareForBattleDestinyCard));
    }
    // The battle type comes from the card itself, so the reported outcome fits the battle that was
    // entered.
    const BattleOutcome outcome{
        Current<DestinyCard>().Result->BattleType.value(), result, health, std::move(bossHp), {}};
    EXPECT_TRUE(Ask(TrialRequests::ReqGetBattleResult, outcome));
    EXPECT_TRUE(Ask(TrialRequests::ReqAcceptBattleResult));
}

std::vector<std::string> RunTest::HeroIDs() const {
    return FC::Map(MyRun().AllHeros, [](const HeroInfoPtr& hero) { return hero->ID; });
}

} // namespace Quorin
