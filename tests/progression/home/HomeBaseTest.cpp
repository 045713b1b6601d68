/*
 * Sets up the profile that the home tests play with, and gives them short ways to arrange a run
 * and read the task counters. The constructor swaps in its own equipment, enchantment and price
 * tables before it creates the profile, then loads the task book for that player. StartRun has to
 * come before Carry, which adds to the current run. Track and Counted meet through the objective
 * text, so both need the same type and least level.
 */
#include "HomeBaseTest.h"

#include "battle/records/EquipFactory.h"
#include "battle/rules/Battle.h"
#include "data/reader/CsvHelper.h"
#include "progression/run/DestinyCards.h"

namespace Quorin {
namespace {

class IdleBuff final : public EquipAttrBuff {};

// Cells are split at '*' because '&' already separates values inside one. Both Sabre and Axe name
// Reaper, so Reaper needs the two of them. The order in consumeMoney is cipee, medal, hiralion:
// 30&2&1 takes 2 medals, unlike the medal-first order of Purse.
constexpr char Pieces[] =
    "ID*eType*Lv*sLvUpEquip*Enc*EncOP*consumeMoney*unLockType\n"
    "RustedSword*Weapon*1*Sabre&Axe*1*1&0&1&0*0&0&0*0\n"
    "LinenGarb*Armor*1**0*1&1&1&1*0&0&0*0\n"
    "Saline*Potion*1**0*0&0&0&0*0&0&0*0\n"
    "Sabre*Weapon*2*Reaper*1*1&1&1&1*30&2&1*1\n"
    "Axe*Weapon*2*Reaper*1*1&1&1&1*30&2&1*1\n"
    "Reaper*Weapon*7**1*1&1&1&1*100&0&0*1\n"
    "Aegis*Armor*7**1*1&1&1&1*100&0&0*1\n"
    "Elixir*Potion*5**0*0&0&0&0*100&0&0*1\n"
    "Ring*Trinket*1**1*1&1&1&1*10&0&0*1\n"
    "CodeofDarkness*Trinket*1**1*1&1&1&1*10&0&0*1";

// The three rows of type 0 weigh 3 + 1 + 6 = 10, the range that the draw test replays.
constexpr char Enchantments[] =
    "id,type,enable,p0min,p0max,weight,lv1UpLimiet,lv2UpLimiet,lv3UpLimiet,lv4UpLimiet,lv5UpLimiet,lv6UpLimiet,"
    "StartLevel\n"
    "Keen,0,1,1,7000,3,1000,2000,3000,4000,5000,6000,1\n"
    "Dull,0,0,5,5,1,0,0,0,0,0,0,1\n"
    "Fierce,0,1,1,4000,6,0,0,3000,4000,4000,4000,3\n"
    "Sturdy,1,1,1,7000,1,1000,2000,3000,4000,5000,6000,1";

constexpr int NeverReached = 1'000'000;

std::string Objectives(const std::string& objective, int goal, int leastLevel) {
    return fmt::format(R"({{"{}": [{}, {}]}})", objective, goal, leastLevel);
}

} // namespace

HomeBaseTest::HomeBaseTest() {
    Data.Equips = *CsvHelper::Parse<EquipConfig>(Pieces, '*');
    Data.EnchantAttrs = *CsvHelper::Parse<EnchantAttrInfo>(Enchantments, ',');
    for (const auto& [id, row] : Data.EnchantAttrs) {
        // The registry belongs to a singleton that outlives the fixture, so an id from an earlier
        // test is removed before it is added again.
        EquipFactory::Instance().Registry.Enchantments.Remove(id);
        EquipFactory::Instance().Registry.AddEnchant<IdleBuff>(id, row.EnchantAttrType());
    }

    // Everything of level n costs n medals, 10 n cipee and 2 n hiralion.
    ConfigManager& config = Data.Config;
    config.InnUpGradeDic.Clear();
    config.StatueUpGradeDic.Clear();
    // Level 2, for example, costs 2&20&4, and all five levels of a statue together 15 medals, 150
    // cipee and 30 hiralion.
    for (int n = 1; n <= 5; ++n) {
        const std::string cost = fmt::format("{}&{}&{}", n, 10 * n, 2 * n);
        config.StatueUpGradeDic.Set(n, {n, cost, cost, cost, cost, cost});
        if (n <= 4) config.FactionUpGradeDic.Set(n, {n, cost, cost, cost, cost, cost});
        if (n <= 2) config.InnUpGradeDic.Set(n, {n, cost});
    }
    config.idolEffects.Set("Coin", {0, 1, 2, 3, 4, 9});
    config.AwardCardsDic = {{"Brewer", {"Brewer", "1&10&2"}}, {"Diplomatist", {"Diplomatist", "1&10&2"}}};

    NewProfile();
    Tasks.Init(Client.Me);
}

void HomeBaseTest::Purse(int medal, int cipee, int hiralion) {
    Arrange([&](Player& p) { std::tie(p.Medal, p.Cipee, p.Hiralion) = std::tie(medal, cipee, hiralion); });
}

void HomeBaseTest::Unlock(const std::vector<std::string>& buildings) {
    for (const std::string& id : buildings) Ask(PlayerRequests::UnLockBuilding, id);
}

void HomeBaseTest::StartRun(const std::vector<std::string>& heroes, int coins) {
    Arrange([&](Player& p) {
        p.Info = std::make_shared<PlayerInfo>();
        PlayerInfo& run = *p.Info;
        run.GameMode = GameMode::Faction;
        run.AbyssCoin = coins;
        run.SRandom.emplace(7);
        for (int slot = 0; const std::string& id : heroes) {
            run.AllHeros.push_back(std::make_shared<HeroInfo>(id));
            // A hero joins the run before taking a slot; from the fifth on, heroes stay outside
            // the party.
            if (slot < PlayerInfo::HeroNum) run.InTeam(id, slot++);
        }

        auto artisan = std::make_shared<DCElfArtisan>();
        // Enchanting and reforging share these three free turns.
        artisan->EnchantTimes = 3;
        run.TrialMap = std::make_shared<TrialMap>();
        run.TrialMap->AddRoutes(std::make_shared<TrialRoute>(1));
        run.TrialMap->SetDestinyCard(artisan, 0, 0);
        run.TrialMap->SelectTrialRoute(0);
    });
}

void HomeBaseTest::Carry(const std::vector<std::string>& equipIDs) {
    Arrange([&](Player& p) {
        for (const std::string& id : equipIDs) p.Run().AddEquip(EquipFactory::Instance().CreateEquip(id));
    });
}

int HomeBaseTest::AddTask(const std::string& objective, int goal, InteractType type, int leastLevel,
                          const std::function<void(TaskData&)>& change) {
    TaskData row;
    row.TaskID = Texts.DicTaskData.Count() + 1;
    row.TaskType = row.TaskLevel = row.EffectStage = 1;
    row.TaskObjID = Objectives(objective, goal, leastLevel);
    row.InteractType = static_cast<int>(type);
    row.Reward = "Medal&1";
    // Runs before the row is stored, so an altered TaskID is also the key and the value returned.
    if (change) change(row);
    Texts.DicTaskData.Add(row.TaskID, row);
    Tasks.Init(Client.Me);
    return row.TaskID;
}

void HomeBaseTest::Track(const std::vector<std::string>& objectives, InteractType type, int leastLevel) {
    for (const std::string& objective : objectives) AddTask(objective, NeverReached, type, leastLevel);
}

int HomeBaseTest::Counted(const std::string& objective, InteractType type, int leastLevel) const {
    for (const auto& [id, row] : Texts.DicTaskData) {
        if (row.TaskObjID == Objectives(objective, NeverReached, leastLevel) &&
            row.InteractType == static_cast<int>(type)) {
            return Tasks.GetTaskFinishNum(id);
        }
    }
    // Throwing keeps a misspelt objective, or a different type or level, from passing as a count
    // of 0.
    throw std::logic_error(objective + " is not tracked");
}

bool HomeBaseTest::Saves(const std::function<void()>& action) {
    const auto file = FakeSessionContainer::SlotFile(Me().ID);
    // With the old file gone, one that exists afterwards was written by the action. It is not put
    // back, so an action that saves nothing leaves the slot without a file.
    std::filesystem::remove(file);
    action();
    return std::filesystem::exists(file);
}

} // namespace Quorin
