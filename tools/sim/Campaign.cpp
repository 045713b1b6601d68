/*
 * Plays one profile from its creation until the main task book is closed and the last battle won,
 * to show that the game can be completed. Play repeats three steps: claim rewards, spend, and set
 * out on one run. Runs feed the tallies from which the next team and difficulty are chosen. A
 * request made with a callback needs AwaitServer before its result is read, and Require stops the
 * campaign when a needed request is refused. Claiming comes before spending because it can open
 * the next stage, whose tasks decide what is bought.
 */
#include "sim/Campaign.h"

#include "battle/records/EquipFactory.h"
#include "data/ClientConfig.h"
#include "data/GameData.h"
#include "framework/FC.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/PlayerRequests.h"
#include "progression/requests/TeamHeroRequests.h"
#include "progression/requests/TrialRequests.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin::Sim {
namespace {

using namespace TrialRequests;

/// Far more than the book needs; a campaign that gets no further is stranded.
constexpr int MaxRuns = 1000;
// Tasks of other types are left out wherever the campaign reads the book.
constexpr int MainType = TaskMgrData::MainTaskType;
constexpr int FirstGuideStep = 1;
// Tried once, after each unlocked difficulty has had its first run.
constexpr int HardestSuffering = 16;
/// A difficulty is worth the trip while the party wins at least this share of its runs there, once it has tried a few.
constexpr int ComfortablePercent = 40;
// With fewer results than this a difficulty is not judged, so one early loss does not scare the
// party away.
constexpr int MinTries = 3;
// Older results drop out, so losses from when the party was weak are forgotten.
constexpr int RecentRuns = 6;
/// A person who wants the book's term task hovers over a few of the terms in the hall.
constexpr std::array TermsRead{"Attack Up", "Armour Up", "Power Up"};

constexpr std::array AllDifficulties{Difficulty::Mini, Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                                     Difficulty::Suffering};

TaskMannager& Tasks() {
    return TaskMannager::Instance();
}

PlayerManager& Rules() {
    return ClientCore::Instance().PlayerManager();
}

// For requests without which the campaign cannot go on. Where a refusal is acceptable, the callers
// test the result of Ask themselves.
void Require(bool accepted, std::string_view what) {
    FC::Assert(accepted, [&] { return fmt::format("the campaign is stranded: {} was refused", what); });
}

int Level() {
    return Tasks().MgrData.LevelOf(MainType);
}

// The level counts for Suffering alone; for the others it is set to 1, so their runs share one
// tally. The tallies and the strength notes use this key, and a lookup must build it the same way.
std::string KeyOf(Difficulty difficulty, int sufferingLv) {
    return DifficultyInfo::KeyOf(difficulty, difficulty == Difficulty::Suffering ? sufferingLv : 1);
}

/// The default slot that a piece of this type takes first.
int SlotOf(EquipType type) {
    switch (type) {
        case EquipType::Weapon: return static_cast<int>(EquipPosEnum::weapon);
        case EquipType::Armor: return static_cast<int>(EquipPosEnum::def);
        case EquipType::Trinket: return static_cast<int>(EquipPosEnum::decorations1);
        case EquipType::Potion: return static_cast<int>(EquipPosEnum::medicine);
        case EquipType::nil: break;
    }
    // Stands for no slot; SetAsDefault gives up when it gets this.
    return static_cast<int>(EquipPosEnum::unequip);
}

} // namespace

// Finished is tested again after claiming and spending, since claiming may close the book when the
// finale is already won, and another run would be needless. The limit is tested before a run is
// counted, so exactly 1000 runs may be played.
void Campaign::Play() {
    player.Client().StartAlone();
    BeginProfile();
    while (!Finished()) {
        ClaimRewards();
        Spend();
        if (Finished()) break;
        FC::Assert(runs < MaxRuns,
                   [&] { return fmt::format("the campaign does not end: {}", fmt::join(Unreached(), "; ")); });
        SetOutOnSomething();
        ++runs;
    }
    // Finished asks for the book and the finale alone. Unreached also asks for heroes, buildings
    // and difficulties, so a campaign can finish and still fail here.
    if (const auto missing = Unreached(); !missing.empty()) {
        throw std::runtime_error(fmt::format("the campaign ended without {}", fmt::join(missing, "; ")));
    }
    referee.Report.Total.Add(true);
}

// The start screen: a new slot, and the tutorial skipped as its button does.

void Campaign::BeginProfile() {
    // The callback writes into this local, so the wait below must come before it is read. It stays
    // null if the request is refused or no answer comes.
    PlayerPtr created;
    PlayerRequests::CreateNewPlayer(0, false, [&](const Reply<PlayerPtr>& reply) { created = reply.Value; });
    player.AwaitServer();
    Require(created != nullptr, "a new profile");
    Require(player.Ask(PlayerRequests::EnterGameWithData, created), "entering the profile");

    Require(player.Ask(PlayerRequests::StartGuide, FirstGuideStep), "the tutorial");
    bool skipped = false;
    PlayerRequests::FinishGuideCheat([&](const Reply<>& reply) {
        // The server's copy has finished; the tutorial finishes the client's as it leaves.
        if (reply) Rules().FinishGuide(Me());
        skipped = reply.Accepted;
    });
    player.AwaitServer();
    Require(skipped, "skipping the tutorial");
}

// Both halves are needed: the book may close before the last battle is won, and the last battle
// may be won while the book is still open.
bool Campaign::Finished() const {
    return Tasks().MgrData.TaskClear && finale;
}

// The task book

void Campaign::ClaimRewards() {
    // Repeats until a pass leaves the level as it was. If stage 3 is claimed and the book moves to
    // 4, the loop goes round again and collects what is already done in stage 4.
    for (int level = 0; level != Level();) {
        level = Level();
        if (Tasks().GetStageTaskId(level, MainType) < 0) {
            // The book closes for good once it has no stage left to show.
            if (!Tasks().MgrData.TaskClear) Tasks().TaskAllDone();
            return;
        }
        // The ids are gathered first, so that no reward is requested while the dictionary is being
        // walked.
        std::vector<int> ready;
        for (const auto& [id, task] : Tasks().DicTask) {
            const bool ofStage = task.Data && task.Data->TaskLevel == level && task.Data->TaskType == MainType;
            if (ofStage && task.Done && !task.RecivedReward) ready.push_back(id);
        }
        for (const int id : ready) {
            // Empty until the answer comes, so a missing answer counts as a refusal.
            std::optional<bool> granted;
            Tasks().GetTaskReward(*Tasks().DicTask.At(id).Data,
                                  [&](const Reply<>& reply) { granted = reply.Accepted; });
            player.AwaitServer();
            Require(granted.value_or(false), fmt::format("the reward of task {}", id));
        }
        // Asked after the single rewards, because claiming those may be what completes the stage.
        if (Tasks().GetStageRewardStatus(level, MainType) == TaskStatusEnum::Done) ClaimStageReward(level);
    }
}

// Has the stage's reward granted, then marks it received in the book, and last opens the
// difficulties. The level is passed in and kept, because Level() may already name the next stage
// once the reward is received.
void Campaign::ClaimStageReward(int level) {
    const int stageID = Tasks().GetStageTaskId(level, MainType);
    const StageTask& stage = ClientConfig::Instance().DicStageTaskData.At(stageID);
    std::vector<std::string> keys;
    std::vector<int> values;
    Tasks().GetStageReward(level, MainType, keys, values);
    bool granted = false;
    PlayerRequests::GrantReward(static_cast<RewardTypeEnum>(stage.RewardType), keys, values, [&](const Reply<>& reply) {
        // A refused grant leaves the book untouched, so the stage is not marked as received
        // without its reward.
        if (!reply) return;
        Tasks().ReceiveStageReward(level, MainType);
        granted = true;
    });
    player.AwaitServer();
    Require(granted, fmt::format("the reward of stage {}", level));

    // The stage's dialogue ends by opening the difficulties that it names; a stage without one opens none.
    const auto& dialogues = ClientConfig::Instance().DicTaskDialogueDatas;
    const bool talks = std::ranges::any_of(dialogues, [&](const auto& row) { return row.second.TaskStage == level; });
    if (!talks) return;
    // Several rows can belong to one level, so all are looked at. An unlock level of 0 or less
    // names no difficulty.
    for (const auto& [id, row] : ClientConfig::Instance().DicStageTaskData) {
        if (row.TaskType != MainType || row.TaskLevel != level || row.GetUnlockMapLevel() <= 0) continue;
        Require(player.Ask(PlayerRequests::UnlockDifficulty, row.GetUnlockMapLevel()), "a difficulty");
    }
}

// Finds an unfinished main task of the current stage that has this objective, or returns null. The
// pointer leads into the book's own dictionary, so callers ask again after a request instead of
// keeping it.
const Task* Campaign::OpenTask(std::string_view objective) const {
    const std::string name(objective);
    for (const auto& [id, task] : Tasks().DicTask) {
        if (!task.Data || task.Done || task.Data->TaskType != MainType || task.Data->TaskLevel != Level()) continue;
        if (task.Data->DicTaskObj().Contains(name)) return &task;
    }
    return nullptr;
}

// The buildings

void Campaign::Spend() {
    // A hero rested for the book's sake goes back to the barracks.
    for (const auto& [room, hero] : Rules().GetAllInnRoomAndHeros(Me())) {
        if (hero) Require(player.Ask(PlayerRequests::InnHeroRemove, room), "leaving the inn");
    }
    // Both draw on the same savings, so what the book asks for is bought before general strength.
    SpendOnOpenTasks();
    SpendOnStrength();
    if (!Rules().CheckBuildingUnlocked(Me(), SceneNameEnum::Armory)) return;
    // Pieces that came free with the armoury are set out too.
    for (const EquipPtr& piece : Rules().GetUnLockEquiplist(Me())) SetAsDefault(piece->ID);
}

void Campaign::SpendOnOpenTasks() {
    if (OpenTask("diffTerm")) ReadTerms();

    if (const Task* task = OpenTask("camp")) {
        // Read once before the loop, because the task may be done and no longer found after a
        // purchase.
        const int wanted = task->GetTaskObjLevel("camp");
        // The faction nearest the level asked for.
        std::optional<std::string> best;
        for (const std::string& faction : Rules().GetUnLockFactionList(Me())) {
            const int level = Rules().GetFactionLevel(faction, Me());
            // Takes the highest level still below the goal: with 5 wanted and factions at 2, 4 and
            // 6, it picks the one at 4, which needs a single step.
            if (level < wanted && (!best || level > Rules().GetFactionLevel(*best, Me()))) best = faction;
        }
        // Asks again after every level, so it stops as soon as the task is done or the next level
        // is too dear.
        while (best && OpenTask("camp") &&
               Rules().CheckFactionUPGrage(*best, Me()) == PlayerManager::FactionAffordable) {
            Require(player.Ask(PlayerRequests::FactionLevelUp, *best), "raising " + *best);
        }
    }

    if (Rules().CheckBuildingUnlocked(Me(), SceneNameEnum::Statue)) {
        while (OpenTask("idole")) {
            // The highest that can still rise, so that one statue soon reaches the top levels.
            std::optional<std::string> best;
            // Chosen afresh after each purchase, since a statue may have reached its top or the
            // next level may cost too much.
            for (const auto& [statue, level] : Rules().GetStatues(Me(), true)) {
                if (Rules().CheckStatueUpGrade(statue, Me()) != PlayerManager::Affordable) continue;
                if (!best || level > Rules().GetStatueLevel(*best, Me(), true)) best = statue;
            }
            // Without this the loop would never end while the task is open and nothing can be
            // bought.
            if (!best) break;
            Require(player.Ask(PlayerRequests::UpgradeIdol, *best), "raising " + *best);
        }
    }

    if (OpenTask("gm") && Rules().CheckBuildingUnlocked(Me(), SceneNameEnum::Officer)) {
        for (const auto& [officer, unlocked] : Rules().GetAllOfficer(Me())) {
            if (unlocked || Rules().GetCheckUnLockOfficerResult(officer, Me()) != PlayerManager::Affordable) continue;
            Require(player.Ask(PlayerRequests::UnLockOfficer, officer), "the officer " + officer);
            // The new officer becomes the default as well, which is what ChooseTeam takes along.
            Require(player.Ask(PlayerRequests::SetDefault, std::optional(officer)), "choosing " + officer);
            // One officer a visit; if the task asks for more, a later visit goes on.
            break;
        }
    }

    if (!Rules().CheckBuildingUnlocked(Me(), SceneNameEnum::Inn)) return;
    if (OpenTask("prison") && Rules().CheckInnLevelUp(Me()) == PlayerManager::Affordable) {
        Require(player.Ask(PlayerRequests::AddInnRoom), "an inn room");
    }
    if (OpenTask("heroToPerson")) {
        // Read after a room may have been added, so a first room can be used at once. Spend has
        // just emptied the rooms, so the first is free.
        const auto rooms = Rules().GetAllInnRoomAndHeros(Me());
        const auto heroes = Rules().GetCanBattleHeroList(Me());
        if (!rooms.Keys().empty() && !heroes.empty()) {
            Require(player.Ask(PlayerRequests::InnHeroEnter, rooms.Keys().front(), heroes.back()), "resting a hero");
        }
    }
}

// Each pass buys at most one piece of equipment and one level for each faction and statue, which
// spreads the savings instead of pouring them into one place. It ends with the first pass that
// buys nothing.
void Campaign::SpendOnStrength() {
    for (bool bought = true; bought;) {
        bought = BuyEquipment();
        for (const std::string& faction : Rules().GetUnLockFactionList(Me())) {
            if (Rules().CheckFactionUPGrage(faction, Me()) != PlayerManager::FactionAffordable) continue;
            // The request stands before the "or", because after it a request would be skipped once
            // something had been bought. A refusal is no failure here.
            bought = player.Ask(PlayerRequests::FactionLevelUp, faction) || bought;
        }
        // Goes on to the loop's condition, so another pass follows if something was bought in this
        // one.
        if (!Rules().CheckBuildingUnlocked(Me(), SceneNameEnum::Statue)) continue;
        for (const auto& [statue, level] : Rules().GetStatues(Me(), true)) {
            if (Rules().CheckStatueUpGrade(statue, Me()) != PlayerManager::Affordable) continue;
            bought = player.Ask(PlayerRequests::UpgradeIdol, statue) || bought;
        }
    }
}

// Buys the first affordable piece in the table's order and returns, so the next call checks prices
// against what is left.
bool Campaign::BuyEquipment() {
    if (!Rules().CheckBuildingUnlocked(Me(), SceneNameEnum::Armory)) return false;
    for (const std::string& id : GameData::Instance().Equips.Keys()) {
        if (Rules().CheckEquipUnLock(id, Me()) != PlayerManager::Affordable) continue;
        Require(player.Ask(PlayerRequests::EquipUnLock, id), "unlocking " + id);
        SetAsDefault(id);
        return true;
    }
    return false;
}

/// A new piece replaces a weaker one of its kind, and a trinket takes an empty slot first.
void Campaign::SetAsDefault(const std::string& id) {
    const EquipPtr piece = Rules().GetEquipByID(Me(), id);
    if (!piece) return;
    const auto defaults = Rules().GetDefaultEquips(Me());
    int slot = SlotOf(piece->EquipType);
    if (slot == static_cast<int>(EquipPosEnum::unequip)) return;
    if (piece->EquipType == EquipType::Trinket) {
        const int other = static_cast<int>(EquipPosEnum::decorations2);
        // The second slot is taken when the first is filled and the second is empty or holds a
        // lower level. With levels 3 and 2 the new trinket is measured against the 2.
        if (defaults.at(slot) && (!defaults.at(other) || defaults.at(other)->Lv < defaults.at(slot)->Lv)) slot = other;
    }
    const EquipPtr& current = defaults.at(slot);
    // A piece of equal level stays, so defaults are not swapped for no gain.
    if (current && current->Lv >= piece->Lv) return;
    // A piece already worn in some slot is not put into another; this matters for trinkets, which
    // have two.
    if (Rules().GetEquipPos(Me(), id) != static_cast<int>(EquipPosEnum::unequip)) return;
    Require(player.Ask(PlayerRequests::SetDefaultEquip, id, slot), "equipping " + id);
}

// Tells the book directly, without a request to the server, so there is nothing to wait for.
void Campaign::ReadTerms() {
    for (const char* term : TermsRead) Tasks().AfterCheckTerm(term);
}

// Setting out

void Campaign::SetOutOnSomething() {
    const bool bookDone = Tasks().MgrData.TaskClear;
    if (Rules().CheckBuildingUnlocked(Me(), SceneNameEnum::Sakia) && (OpenTask("lastEnd") || (bookDone && !finale))) {
        return PlayLastBattle();
    }
    if (Rules().CheckBuildingUnlocked(Me(), SceneNameEnum::Train) && OpenTask("completeFixdMode")) {
        return PlayChallenge();
    }
    PlayFactionRun();
}

void Campaign::PlayFactionRun() {
    const TeamInfo team = ChooseTeam();
    const auto [difficulty, sufferingLv] = ChooseDifficulty();
    // Keeps the first entry for a key, so the summary tells how strong the profile was when it
    // first went there, not at its latest visit.
    firstStrength.try_emplace(KeyOf(difficulty, sufferingLv), Strength());
    player.SetOut(team, difficulty, sufferingLv);
    // Done after setting out, since the party is read from the run.
    if (OpenTask("heroCardType")) {
        // In the hall, the player tries a hero's other card type.
        const HeroInfoPtr hero = FC::RemoveNullElems(Me().Run().GetHerosInParty()).at(0);
        // Switches between the first two cards: index 0 becomes 1, and another index becomes 0. A
        // refusal is let pass, and the task stays open for a later run.
        if (player.Ask(TeamHeroRequests::SelBattleCard, hero->ID, hero->CurrentBattleCardIndex() == 0 ? 1 : 0)) {
            Tasks().Refresh(InteractType::UpGrage, TaskOBJName::heroCardType);
        }
    }

    const bool won = player.WalkTheMap();
    // Must come before EndRun, which resets the run that the heroes are read from. Lost runs count
    // too, since the heroes did fight.
    for (const auto& hero : Me().Run().AllHeros) heroesFought.insert(hero->ID);
    auto& [played, wins] = byDifficulty[KeyOf(difficulty, sufferingLv)];
    ++played;
    wins += won ? 1 : 0;
    // Suffering at its hardest level is left out, so a loss there does not make the first level
    // look too hard.
    if (sufferingLv == 1 || difficulty != Difficulty::Suffering) {
        auto& latest = recent[difficulty];
        latest.push_back(won);
        // Drops the oldest, so the seventh result pushes out the first.
        if (std::ssize(latest) > RecentRuns) latest.erase(latest.begin());
    }
    runsWon += won ? 1 : 0;
    // Asked for before the run is ended, and for won runs alone.
    if (won) Require(player.Ask(SummeryRaiseRes), "the summary");
    EndRun();
}

void Campaign::PlayChallenge() {
    const auto& challenges = GameData::Instance().Config.BattleFixedDic;
    const auto passed = [&](int index) { return Me().PassFixdModeAndReward.Contains(index); };
    const auto open = FC::Select(challenges.Keys(), [&](int index) { return !passed(index); });
    // Takes the first challenge not yet passed. When all are passed, the run number picks one in
    // turn: with 5 challenges, run 12 gets the key at position 2. There must be at least one
    // challenge.
    const int index = open.empty() ? challenges.Keys().at(runs % challenges.Count()) : open.front();

    Require(player.Ask(CreateNewGame, GameMode::Fixed, index), "the challenge");
    const bool won = player.WalkTheMap();
    auto& [played, wins] = byDifficulty[fmt::format("challenge {}", index)];
    ++played;
    // A loss stays in the tally as played and leaves through EndRun; the steps below are for a
    // win.
    if (!won) return EndRun();
    ++wins;
    challengesWon.insert(index);
    Require(player.Ask(PassFixedMode, index), "passing the challenge");
    // The entry made by passing says whether the chest was already taken, so it is looked up after
    // that request.
    if (!Me().PassFixdModeAndReward.At(index)) Require(player.Ask(GetFixedModeReward, index), "the challenge's chest");
}

void Campaign::PlayLastBattle() {
    Require(player.Ask(CreateNewGame, GameMode::LastBattle, 0), "the last battle");
    // The party is chosen after the game is created, unlike in a normal run, where it is passed
    // along when setting out.
    player.ChooseLastBattleParty(ChooseTeam());
    const bool won = player.WalkTheMap();
    auto& [played, wins] = byDifficulty["last battle"];
    ++played;
    wins += won ? 1 : 0;
    // One win is enough; a later loss does not take it back.
    finale = finale || won;
    EndRun();
}

/// The summary, the finale and the screen of a lost battle all leave by resetting the run; the party that fled
/// three bosses gives it up.
void Campaign::EndRun() {
    // A party with someone alive in a run that is not cleared gives up. A cleared run, or one
    // where nobody lives, is reset. Info is tested first, because the other tests look into the
    // run.
    const bool fled = Me().Info && !Me().Run().GameCleared() && !Me().Run().AllAliveHeros().empty();
    Require(fled ? player.Ask(GiveUpGame) : player.Ask(ResetGame), "the end of the run");
}

/// The faction with the most heroes yet to fight, and those heroes first.
TeamInfo Campaign::ChooseTeam() {
    const auto isNew = [&](const std::string& hero) { return !heroesFought.contains(hero); };
    const auto& factions = GameData::Instance().Config.FactionInfoDic;
    TeamInfo team;
    // Starts below zero, so that a faction whose heroes have all fought can still be chosen.
    std::ptrdiff_t most = -1;
    for (const std::string& faction : Rules().GetUnLockFactionList(Me())) {
        if (factions.At(faction).selectable == 0) continue;
        const auto heroes = Rules().GetCanBattleHeroList(Me(), faction);
        if (std::ssize(heroes) < 1) continue;
        const std::ptrdiff_t fresh = std::ranges::count_if(heroes, isNew);
        // On a tie the faction listed first stays.
        if (fresh > most) {
            most = fresh;
            team.Faction = faction;
        }
    }
    Require(!team.Faction.empty(), "a faction with heroes");

    const auto heroes = Rules().GetCanBattleHeroList(Me(), team.Faction);
    const auto fresh = FC::Select(heroes, isNew);
    const auto known = FC::Select(heroes, [&](const std::string& hero) { return !isNew(hero); });
    const int size = PlayerInfo::HeroNum;
    team.Heros = FC::GetRandom(fresh, std::min<int>(size, std::ssize(fresh)), player.Dice());
    const int left = size - std::ssize(team.Heros);
    // Known heroes fill the places left over: with room for 4 and 3 new heroes, one known hero
    // joins. The team stays smaller if the faction has too few heroes.
    std::ranges::copy(FC::GetRandom(known, std::min<int>(left, std::ssize(known)), player.Dice()),
                      back_inserter(team.Heros));
    team.Equips = Rules().GetDefaultEquipsID(Me());
    team.AwardCard = Rules().GetDefaultOfficer(Me());
    return team;
}

/// What an open task asks for first; then each difficulty once; then the deepest that the party usually survives.
/// Only a won run brings its spoils home, so while the difficulty asked for keeps beating the party, every other run
/// goes where it wins.
std::pair<Difficulty, int> Campaign::ChooseDifficulty() const {
    const auto unlocked = [&](Difficulty difficulty) { return Me().CheckDifficultyUnlocked(difficulty); };
    const auto tried = [&](Difficulty difficulty, int level) {
        return byDifficulty.contains(KeyOf(difficulty, level));
    };
    // Judged by the latest runs only, as the profile grows stronger.
    const auto struggles = [&](Difficulty difficulty) {
        // A difficulty with fewer than three recent results counts as manageable, so the party
        // goes on trying it.
        const auto found = recent.find(difficulty);
        if (found == recent.end() || std::ssize(found->second) < MinTries) return false;
        // Compares in whole numbers: 2 wins of 6 give 200 against 240, which is a struggle, and 3
        // of 6 give 300, which is not.
        return std::ranges::count(found->second, true) * 100 < std::ssize(found->second) * ComfortablePercent;
    };
    // Looks from Hard downward for one that is unlocked and manageable. Suffering is not
    // considered, and Mini is the fallback whatever its results.
    const auto comfortable = [&] {
        for (const Difficulty difficulty : {Difficulty::Hard, Difficulty::Normal, Difficulty::Easy}) {
            if (unlocked(difficulty) && !struggles(difficulty)) return difficulty;
        }
        return Difficulty::Mini;
    };
    const bool wantsBosses = OpenTask("breakBoss") || OpenTask("breakBossPart") || OpenTask("bossBreakChanning");

    if (const Task* task = OpenTask("gameVictory")) {
        const auto wanted = static_cast<Difficulty>(task->GetTaskObjLevel("gameVictory"));
        // The objective's level is used as the difficulty's value. While the party struggles
        // there, even run numbers still go for it and odd ones fall through to the choices below.
        if (unlocked(wanted) && (!struggles(wanted) || runs % 2 == 0)) return {wanted, 1};
    }
    // Odd run numbers pass on, so this task does not hold back the first visits to other
    // difficulties.
    if (OpenTask("oneRoundBattleVictory") && runs % 2 == 0) return {Difficulty::Mini, 1};
    for (const Difficulty difficulty : AllDifficulties) {
        // Goes by the tally, where a lost run counts as well, so one attempt at each is enough.
        if (unlocked(difficulty) && !tried(difficulty, 1)) return {difficulty, 1};
    }
    if (unlocked(Difficulty::Suffering) && !tried(Difficulty::Suffering, HardestSuffering)) {
        return {Difficulty::Suffering, HardestSuffering};
    }
    // Holds the deepest difficulty that still goes well, not the lowest one.
    const Difficulty easiest = comfortable();
    const bool hasBosses = easiest != Difficulty::Mini && easiest != Difficulty::Easy;
    // Mini and Easy are taken to have no bosses. A party that is comfortable only there goes to
    // Normal on even run numbers while a boss task is open.
    if (wantsBosses && !hasBosses && unlocked(Difficulty::Normal) && runs % 2 == 0) return {Difficulty::Normal, 1};
    return {easiest, 1};
}

// What was reached

std::vector<std::string> Campaign::Unreached() const {
    std::vector<std::string> missing;
    if (!Tasks().MgrData.TaskClear) {
        std::vector<std::string> open;
        for (const auto& [id, task] : Tasks().DicTask) {
            const bool ofStage = task.Data && task.Data->TaskType == MainType && task.Data->TaskLevel == Level();
            if (ofStage && !task.Done) open.push_back(task.Data->TaskObjID);
        }
        missing.push_back(fmt::format("the end of the book: stage {} still asks {}", Level(), fmt::join(open, ", ")));
    }
    for (const Difficulty difficulty : AllDifficulties) {
        // Having played there is enough; no win is needed.
        if (!byDifficulty.contains(KeyOf(difficulty, 1))) missing.push_back("a run at " + KeyOf(difficulty, 1));
    }
    for (const auto& [faction, row] : GameData::Instance().Config.FactionInfoDic) {
        for (const std::string& hero : row.GetAllHeros()) {
            // Tells a hero that was never unlocked from one that was unlocked but has not fought,
            // as the two point to different causes.
            if (Rules().CheckHeroLocked(hero, Me()))
                missing.push_back("the hero " + hero);
            else if (!heroesFought.contains(hero))
                missing.push_back("a battle with " + hero);
        }
    }
    // Factions are unlocked through the same list as the buildings, so both sets of names are
    // checked against it.
    std::vector<std::string> buildings = GameData::Instance().Config.FactionInfoDic.Keys();
    std::ranges::copy(GameData::Instance().Config.SceneDic.Keys(), back_inserter(buildings));
    for (const std::string& building : buildings) {
        if (!FC::Contains(Me().GetUnLockBuilding(), building)) missing.push_back("the building " + building);
    }
    if (!finale) missing.emplace_back("the finale");
    return missing;
}

// Describes the profile as it is now, in one line. Factions not yet unlocked are left out, while
// statues are listed in full. An empty equipment slot shows as a dash, so slots of levels 3 and 1
// around an empty one read "3 - 1".
std::string Campaign::Strength() const {
    std::vector<int> factions;
    for (const auto& [faction, level] : Me().GetFactionsLevel()) {
        if (FC::Contains(Me().GetUnLockBuilding(), faction)) factions.push_back(level);
    }
    std::vector<int> statues;
    for (const auto& [statue, level] : Me().GetStatueInfos()) statues.push_back(level);
    std::vector<std::string> equipment;
    for (const EquipPtr& piece : Rules().GetDefaultEquips(Me()))
        equipment.push_back(piece ? std::to_string(piece->Lv) : "-");
    return fmt::format("factions at {}; statues at {}; equipment of levels {}", fmt::join(factions, " "),
                       fmt::join(statues, " "), fmt::join(equipment, " "));
}

std::string Campaign::Summary() const {
    std::string text = fmt::format("{} runs, {} won; the book at stage {}{}; the finale {}\n", runs, runsWon, Level(),
                                   Tasks().MgrData.TaskClear ? ", finished" : "", finale ? "won" : "not won");
    // Besides the difficulties, this tally holds a row for each challenge played and one for the
    // last battle.
    for (const auto& [what, score] : byDifficulty) {
        text += fmt::format("  {:<14} {:>4} played {:>4} won\n", what, score.first, score.second);
    }
    // Normal runs alone leave such a note, so challenges and the last battle do not appear here.
    for (const auto& [what, strength] : firstStrength) text += fmt::format("  first {}: {}\n", what, strength);
    text += fmt::format("  heroes who fought: {}; buildings: {}\n", heroesFought.size(),
                        fmt::join(Me().GetUnLockBuilding(), ", "));
    std::vector<std::string> levels;
    // Unlike Strength, this gives names with the levels and includes factions that are still
    // locked.
    for (const auto& [faction, level] : Me().GetFactionsLevel()) levels.push_back(fmt::format("{} {}", faction, level));
    for (const auto& [statue, level] : Me().GetStatueInfos()) levels.push_back(fmt::format("{} {}", statue, level));
    std::vector<std::string> equipment;
    for (const auto& id : Rules().GetDefaultEquipsID(Me())) equipment.push_back(id.value_or("-"));
    text += fmt::format("  levels: {}; equipment: {}; left: {} medals, {} cipee, {} hiralion\n",
                        fmt::join(levels, ", "), fmt::join(equipment, ", "), Me().Medal, Me().Cipee, Me().Hiralion);
    return text;
}

} // namespace Quorin::Sim
