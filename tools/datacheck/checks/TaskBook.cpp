// The task book can be finished, and leads a new profile to every unlock.

#include <algorithm>
#include <bit>

#include "datacheck/Checker.h"
#include "progression/tasks/TaskEnums.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

/// The rows of the task book's page.
constexpr int TasksPerStage = 5;

/// Whether any event counts the objective with that interaction.
bool IsCounted(TaskOBJName objective, InteractType interaction) {
    using enum TaskOBJName;
    using enum InteractType;
    // Objectives not named here are counted by Get alone. One that is counted otherwise needs its
    // own case, or a sound task would be reported as impossible.
    switch (objective) {
        // No interaction counts this one, so each task that asks for it is reported.
        case enchant: return false;
        case xibi:
        case Hiralion:
        case medicine:
        case gm:
        case En: return interaction == Get || interaction == Reduce;
        case equip: return interaction == Get || interaction == Change || interaction == UpGrage;
        case paSkill:
        case enSkill:
        case battleCard:
        case terraforming: return interaction == Reduce;
        case heroCardType: return interaction == UpGrage;
        default: return interaction == Get;
    }
}

/// The building without which the objective cannot be met.
std::optional<SceneNameEnum> BuildingFor(TaskOBJName objective, InteractType interaction) {
    using enum TaskOBJName;
    // An objective that falls to the default needs no building, and CheckObjectives then skips the
    // test for a locked one.
    switch (objective) {
        case equip:
        case weapon:
        case armor:
        case decorations:
        case setdefaultEquip: return SceneNameEnum::Armory;
        // Only obtaining medicine needs the Armory; using it up does not.
        case medicine: return interaction == InteractType::Get ? std::optional(SceneNameEnum::Armory) : std::nullopt;
        case camp:
        case rune: return SceneNameEnum::Faction;
        case idole:
        case maxStatues: return SceneNameEnum::Statue;
        case gm:
        case gmDiplomatist: return SceneNameEnum::Officer;
        case prison:
        case heroToPerson: return SceneNameEnum::Inn;
        case completeFixdMode: return SceneNameEnum::Train;
        case lastEnd: return SceneNameEnum::Sakia;
        default: return std::nullopt;
    }
}

/// Walks the book as a new profile would, stage by stage.
class BookWalk {
public:
    // What has a Lock of 0 is open from the start, and goes through Unlock so that a faction
    // brings its first heroes along.
    explicit BookWalk(Checker& check) : check(check), config(check.Data.Config), book(check.Chinese) {
        for (const auto& [id, faction] : config.FactionInfoDic) {
            if (faction.Lock == 0) Unlock(id);
        }
        for (const auto& [id, building] : config.SceneDic) {
            if (building.Lock == 0) Unlock(id);
        }
    }

    // The stages are played in rising order because each relies on what the earlier ones unlocked.
    // The closing check comes last, as it reads what all of them gathered.
    void Run() {
        const int stages = book.DicStageTaskData.Count();
        check.At(stagePath).Expect(stages < TaskMannager::MaxTaskStage, "a book of ten stages never ends");
        check.ForEach(taskPath, book.DicTaskData, [&](const Row& row, const TaskData& task) {
            row.Expect(task.TaskID > 0, "the book takes an ID below 1 for a stage's reward");
            row.Expect(task.TaskType == TaskMgrData::MainTaskType, "only type 1 has stages");
            row.Expect(task.TaskLevel >= 1 && task.TaskLevel <= stages, "no stage has this level");
        });
        for (int level = 1; level <= stages; ++level) PlayStage(level);
        ExpectAllUnlocked();
    }

private:
    void PlayStage(int level) {
        // Generic, because it picks both the tasks and the stage row by their TaskLevel.
        const auto atLevel = [level](const auto& row) { return row.TaskLevel == level; };
        auto tasks = book.DicTaskData.Values();
        std::erase_if(tasks, std::not_fn(atLevel));
        // Kept in a named variable because the iterator found below points into it.
        const auto stages = book.DicStageTaskData.Values();
        const auto stage = std::ranges::find_if(stages, atLevel);
        if (!check.At(stagePath).Expect(stage != stages.end(), fmt::format("level {} is missing", level))) return;

        // All objectives are checked before a reward is granted. Merging these two loops would let
        // a task lean on the reward of another task of its own stage.
        for (const TaskData& task : tasks) RowOf(task).Try([&] { CheckObjectives(RowOf(task), task); });
        for (const TaskData& task : tasks) Grant(RowOf(task), task.GetReward(), task.TaskRewardType);

        const Row row = check.At(stagePath, std::to_string(stage->TaskID));
        row.Expect(stage->TaskType == TaskMgrData::MainTaskType, "only type 1 has stages");
        row.Expect(!tasks.empty() && std::ssize(tasks) <= TasksPerStage, "a stage has one to five tasks");
        Grant(row, stage->GetReward(), stage->RewardType);
        CheckDialogue(row, level);
        row.Try([&] {
            // The number is a set of bits, one for each difficulty: 0 unlocks nothing and 4
            // unlocks one, but 6 is 4 + 2 and fails.
            const int bit = stage->GetUnlockMapLevel();
            row.Expect(std::popcount(static_cast<unsigned>(bit)) <= 1, "a stage unlocks at most one difficulty");
            // Added after the stage's tasks were checked, so a difficulty counts only from the
            // next stage on.
            difficulties |= bit;
        });
    }

    void CheckObjectives(const Row& row, const TaskData& task) {
        const auto interaction = static_cast<InteractType>(task.InteractType);
        row.Expect(!task.DicTaskObj().Empty(), "it has no objective");
        for (const auto& [name, numbers] : task.DicTaskObj()) {
            // The size is tested first, so the two numbers exist wherever they are read.
            if (!row.Expect(numbers.size() == 2 && numbers[0] > 0, name + " needs a goal and a least level")) continue;
            const auto objective = FindEnum<TaskOBJName>(name);
            // A name outside the enum is taken as the ID of a hero or faction to obtain. It must
            // be unlocked by now, and must not be a building, since those share the same set.
            if (!objective) {
                row.Expect(
                    unlocked.contains(name) && !config.SceneDic.Contains(name) && interaction == InteractType::Get,
                    name + " is no objective, nor a hero or faction of an earlier stage");
                continue;
            }
            row.Expect(IsCounted(*objective, interaction), "nothing counts " + name + " with this InteractType");
            if (const auto building = BuildingFor(*objective, interaction)) {
                row.Expect(unlocked.contains(EnumName(*building)), EnumName(*building) + " is still locked");
            }
            CheckGoal(row, *objective, numbers[0], numbers[1]);
        }
    }

    void CheckGoal(const Row& row, TaskOBJName objective, int goal, int leastLevel) {
        using enum TaskOBJName;
        switch (objective) {
            // A higher difficulty also meets the goal, so the set of bits is compared as a number.
            // With 1 and 4 open it is 5, which reaches a level of 4; with 1 and 2 it is 3, which
            // does not.
            case gameVictory: row.Expect(difficulties >= leastLevel, "the difficulty is still locked"); break;
            case diffTerm:
                // The flag belongs to the whole walk, so the second such task fails even in a
                // later stage. exchange sets it and returns the old value, which lets the first
                // one pass.
                row.Expect(!std::exchange(termsCounted, true), "two tasks would count each term twice");
                break;
            case breakShdEnemyWithChaos: row.Expect(goal == 1, "it counts damage, not enemies: the goal is 1"); break;
            case breakBoss:
            case breakBossPart:
            case breakBossByOneHero:
            case breakCrazyBoss: row.Expect(BossInReach(), "no unlocked difficulty has a boss"); break;
            default: break;
        }
    }

    // Looks for a difficulty that is open and whose routes have a boss. A difficulty without a row
    // yields null and is passed over.
    bool BossInReach() const {
        return std::ranges::any_of(EnumValues<Difficulty>(), [this](Difficulty difficulty) {
            const TrialDiffInfo* map = config.GetTrialDiffInfo(EnumName(difficulty));
            return (difficulties & static_cast<int>(difficulty)) != 0 && map && map->Boss > 0;
        });
    }

    void CheckDialogue(const Row& stage, int level) const {
        const auto lines = book.DicTaskDialogueDatas.Values();
        // The first line that carries the stage's number opens its dialogue; the rest is followed
        // by NextID, whatever stage those lines carry.
        const auto first = std::ranges::find(lines, level, &TaskDialogueData::TaskStage);
        if (!stage.Expect(first != lines.end(), "without a dialogue its difficulty is never unlocked")) return;
        std::set<int> seen;
        // A NextID of 0 ends the dialogue. In a loop such as 1, 2, 1 the second insert of 1 fails,
        // which stops the walk.
        for (const TaskDialogueData* line = &*first; line->NextID != 0;) {
            const Row row = check.At("Config/taskDialogue", std::to_string(line->ID));
            if (!row.Expect(seen.insert(line->ID).second, "the dialogue never ends")) return;
            if (!row.Refers(line->NextID, book.DicTaskDialogueDatas, "the table")) return;
            line = &book.DicTaskDialogueDatas.At(line->NextID);
        }
    }

    // Tests that the reward names something that exists, then unlocks it for the stages that
    // follow.
    void Grant(const Row& row, const TaskReward& reward, int type) {
        switch (static_cast<RewardTypeEnum>(type)) {
            case RewardTypeEnum::Currency:
                row.Expect(FindEnum<RaiseRes>(reward.Name) && reward.Count > 0,
                           "the reward is no amount of a resource");
                // Resources may be given again and again, so they skip the test for a repeated
                // unlock and are not entered in the set.
                return;
            case RewardTypeEnum::Faction: row.Refers(reward.Name, config.FactionInfoDic, "Config/faction"); break;
            case RewardTypeEnum::Building: row.Refers(reward.Name, config.SceneDic, "sceneInfos"); break;
            case RewardTypeEnum::Hero: row.Refers(reward.Name, check.Data.Heros, "Config/heros"); break;
            default: row.Fail("no such type of reward");
        }
        row.Expect(!unlocked.contains(reward.Name), reward.Name + " is unlocked already");
        Unlock(reward.Name);
    }

    // A faction brings its original heroes with it, so a later reward that grants one of them is
    // reported as unlocked already.
    void Unlock(const std::string& id) {
        unlocked.insert(id);
        if (const FactionInfo* faction = config.GetFactionInfo(id)) {
            for (const std::string& hero : faction->OriginalHeros()) unlocked.insert(hero);
        }
    }

    // Run after the last stage: whatever is still missing from the set can never be reached
    // through the book.
    void ExpectAllUnlocked() const {
        const auto expect = [this](bool reached, const std::string& name) {
            check.At(taskPath).Expect(reached, "nothing unlocks " + name);
        };
        for (const auto& [id, faction] : config.FactionInfoDic) {
            expect(unlocked.contains(id), id);
            // Locked heroes do not come with their faction, so each needs a reward of its own.
            for (const std::string& hero : faction.LockedHeros()) expect(unlocked.contains(hero), hero);
        }
        for (const std::string& id : config.SceneDic.Keys()) expect(unlocked.contains(id), id);
        for (const Difficulty difficulty : EnumValues<Difficulty>()) {
            // Nothing of the difficulty may be left once the open bits are removed: 4 against an
            // open 3 leaves 4 and fails, against 7 it leaves 0.
            expect((static_cast<int>(difficulty) & ~difficulties) == 0, EnumName(difficulty));
        }
    }

    Row RowOf(const TaskData& task) const { return check.At(taskPath, std::to_string(task.TaskID)); }

    static constexpr char taskPath[] = "Config/task";
    static constexpr char stagePath[] = "Config/stageTask";

    Checker& check;
    const ConfigManager& config;
    const ClientConfig& book;
    // Factions, buildings and heroes share this set by ID, so an ID used for two of them would
    // count as unlocked for both.
    std::set<std::string> unlocked;
    // Mini is open before the first stage, and stages only ever add bits.
    int difficulties = static_cast<int>(Difficulty::Mini);
    bool termsCounted = false;
};

} // namespace

void CheckTaskBook(Checker& check) {
    BookWalk(check).Run();
}

} // namespace Quorin
