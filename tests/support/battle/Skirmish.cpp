/*
 * Runs a test's battle twice, once as played and once as replayed, and checks that the two agree.
 * Step carries the work: it plays a change on the first battle, repeats it on the second and
 * compares their digests. Arrange passes it one closure for both sides, while Send runs a command
 * on the first side and feeds the messages it recorded to the second. Battle and TheRun follow the
 * Replaying flag through Current, so a closure must call them inside its body and not capture
 * their results beforehand.
 */
#include "battle/factories/SkillFactory.h"
#include "battle/messages/BattleDigest.h"
#include "effects/RegisterAllEffects.h"
#include "framework/Assert.h"
#include "support/battle/SkirmishState.h"

namespace Quorin {
namespace {

// Built once, on first use. Every State copies it into its own Data, so what one test changes in
// the tables does not reach the next.
const GameData& ShippedData() {
    static const GameData data;
    return data;
}

/// Many tests need no enemy, or no hero: a side that never had a unit does not end the battle.
class OpenBattle final : public PVENormal {
public:
    OpenBattle(std::unique_ptr<BattleMap> map, int seed) : PVENormal(std::move(map), seed) {
        // The flags are never cleared, so a side whose units have all died still counts as having
        // had one. Any team but the player's sets hadEnemy.
        AfterAddWarrior.Add(
            this, [this](int, int, Warrior* unit) { (unit->Team == Teams::Player ? hadFriend : hadEnemy) = true; });
    }

    bool EnemyAllDied() override { return hadEnemy && PVENormal::EnemyAllDied(); }
    WinInfo CheckFinishCondition() override {
        // Only AllDead is held back, and only until the player's side gets its first unit; other
        // results pass unchanged. A lone enemy gives NotEnd, but once an ally has been added and
        // has died, AllDead stands.
        const WinInfo result = PVENormal::CheckFinishCondition();
        return result == WinInfo::AllDead && !hadFriend ? WinInfo::NotEnd : result;
    }

private:
    bool hadFriend = false;
    bool hadEnemy = false;
};

std::shared_ptr<BattlePVE> MakeBattle(const SkirmishSetup& setup) {
    auto map = std::make_unique<BattleMap>(BattleFactory::MapWidth, BattleFactory::MapHeight,
                                           [](int, int) { return TileType::Ground; });
    map->SetMapData({.Env = "Grass"});
    if (setup.Type == "Boss") return std::make_shared<PVEBoss>(std::move(map), setup.Seed);
    if (setup.Type == "Escape") return std::make_shared<PVEEscape>(std::move(map), setup.Seed);
    if (setup.Type == "Protect") return std::make_shared<PVEProtectNpc>(std::move(map), setup.Seed);
    // "Normal", "Elite" and any unknown type end up here. The three types above keep their own
    // class's finish rules, without the leniency of OpenBattle.
    return std::make_shared<OpenBattle>(std::move(map), setup.Seed);
}

// Fields are pointers to members, assigned one after another by the fold over the comma.
template <class T, class... Fields>
void Copy(const T& from, T& to, Fields... fields) {
    ((to.*fields = from.*fields), ...);
}

/// Carries over the plain fields that a test may simply assign.
void MirrorFields(const BattlePVE& from, BattlePVE& to) {
    using B = BattlePVE;
    Copy(from, to, &B::Energy, &B::MaxEnergy, &B::CardUsage, &B::RoundNum, &B::RoundLimit, &B::MaxRound);
    for (const Warrior* unit : from.Map().GetAllWarriors()) {
        using W = Warrior;
        // Units are paired by IDInMap, which works because both sides add their units in the same
        // order. A unit without a twin is skipped, and the digests decide whether that matters.
        W* twin = to.Map().GetByID<W>(unit->IDInMap);
        if (!twin) continue;
        Copy(*unit, *twin, &W::HP, &W::MaxHP, &W::ES, &W::MaxES, &W::ATK, &W::POW, &W::ARM, &W::RES, &W::Crit,
             &W::AttackType, &W::AttackRange, &W::MoveRange, &W::StandableTiles, &W::ActionDone);
    }
}

} // namespace

// Runs once for each side's battle. The effects are objects that the run already holds, whereas
// the buffs are kept as IDs and made here, because each one is created for the battle it joins.
void Skirmish::Side::TestRun::OnPreparingBattle(BattlePVE& battle) {
    PlainRun::OnPreparingBattle(battle);
    for (const auto& effect : Effects) effect->OnPreparingBattle(&battle);
    for (const std::string& id : Buffs) {
        BattleBuff* buff = QuorinFactory::CreateObj(id, battle);
        FC::Assert(buff, "no such a battle buff: " + id);
        battle.AddBuff(buff);
    }
}

// Called twice with the same setup, so both battles start from the same seed, terms and idols. Run
// is already made by its member initializer when the body hands it to the battle.
Skirmish::Side::Side(const SkirmishSetup& setup) : Battle(MakeBattle(setup)) {
    Run->Standing = setup.Run;
    Battle->Run = Run;
    Battle->GameMode = setup.Run.GameMode;
    Battle->Difficulty = setup.Run.Difficulty;
    Battle->Suffering = setup.Run.Suffering;
    Battle->BattleType = Battle->BtType = setup.Type;
    Battle->RoundLimit = false;
    Battle->BCF = Battle->Make<BattleCardFactory>(*Battle, setup.Idols);
}

Skirmish::State::State() : Data(ShippedData()), Factories(RegisterAllEffects()) {
    // Changes only the row of the default difficulty in this test's copy. A test that asks for
    // another difficulty keeps the multipliers of the tables.
    DifficultyInfo& unscaled = Data.Config.DifficultyInfoDic[DifficultyInfo::KeyOf(RunTerms().Difficulty, 0)];
    unscaled.NomalMult = unscaled.EliteMult = unscaled.BossMult = 100;
}

Skirmish::Skirmish(SkirmishSetup setup) : state(std::make_unique<State>()) {
    Reset(std::move(setup));
}

// Defined here because State is only declared in Skirmish.h, and unique_ptr needs the full type to
// delete it.
Skirmish::~Skirmish() = default;

void Skirmish::Reset(SkirmishSetup setup) {
    // Older sides stay in Sides; only the two pointers move on. MadeUp and HeroRows are kept as
    // well, so the numbering of made-up units continues after a reset.
    state->Played = state->Sides.emplace_back(std::make_unique<Side>(setup)).get();
    state->Replayed = state->Sides.emplace_back(std::make_unique<Side>(setup)).get();
    state->Played->Battle->Observer = setup.Observer;
}

GameData& Skirmish::Data() {
    return state->Data;
}

EffectRegistry& Skirmish::Classes() {
    return QuorinFactory::SkillFactory().Classes;
}

void Skirmish::Tune(const std::string& skill, const Table<int>& parameters) {
    // Both sides read the same tables, so this needs no Step.
    for (const auto& [name, value] : parameters) Data().Skills[skill].Set(name, value);
}

Skirmish::Side& Skirmish::Current() {
    return *(state->Replaying ? state->Replayed : state->Played);
}

BattlePVE& Skirmish::Battle() {
    return *Current().Battle;
}

PlainRun& Skirmish::TheRun() {
    return *Current().Run;
}

bool Skirmish::IsReplayed() const {
    return state->Replayed != nullptr;
}

void Skirmish::Step(const std::function<void()>& play, const std::function<void()>& replay) {
    // Taken away for the length of the step: a step inside it runs on one side only, and a throw gives the replay up.
    if (state->Replaying) return play();
    Side* replayed = std::exchange(state->Replayed, nullptr);
    const BattlePVE& battle = *state->Played->Battle;
    // Comes before the comparison, so that fields a test has assigned directly, such as Energy,
    // reach the replay and do not count as a difference.
    if (replayed) MirrorFields(battle, *replayed->Battle);
    const bool inStep = replayed && BattleDigest(battle) == BattleDigest(*replayed->Battle);

    play();
    // A battle that was already out of step is played on without its replay and without a failure.
    // Replayed stays null, and IsReplayed says so from now on.
    if (!inStep) return;

    state->Replayed = replayed;
    state->Replaying = true;
    std::string actual;
    // An exception in the replay becomes the actual text, so it shows up as a mismatch below. One
    // thrown by play has already left the function, with Replayed still null.
    try {
        replay();
        actual = BattleDigest(*replayed->Battle);
    } catch (const std::exception& error) {
        actual = error.what();
    }
    state->Replaying = false;

    const std::string expected = BattleDigest(battle);
    EXPECT_EQ(actual, expected) << "The replay went another way. If the test changed an effect's field or subscribed "
                                   "a handler that takes part, it must do so through Arrange or Rig.";
    // Giving up here reports a divergence once instead of again at each later step.
    if (actual != expected) state->Replayed = nullptr;
}

void Skirmish::Arrange(const std::function<void()>& change) {
    Step(change, change);
}

void Skirmish::Deploy() {
    if (Current().Running) return;
    Arrange([this] {
        Side& side = Current();
        // Assigned inside Arrange, so each side gets a RunningBattle around its own run and
        // battle.
        side.Running = RunningBattle::Start({.Run = side.Run, .Observer = side.Battle->Observer}, side.Battle,
                                            std::nullopt, 0, HeroInfos());
    });
}

void Skirmish::Begin() {
    // Does nothing once all are prepared, so operations can call it freely. Send deploys first if
    // that has not happened yet.
    if (!Battle().AllPrepared()) Send([](BattlePVERoomClient& room) { room.DoPrepared(); });
}

void Skirmish::Send(const std::function<void(BattlePVERoomClient&)>& command) {
    Deploy();
    const std::vector<Bytes>& recorded = state->Played->Running->Looper.BattleReplay.Messages;
    // Counted after Deploy and before the command. With 3 messages recorded so far and a command
    // that records 2 more, the replay sends those at index 3 and 4.
    const std::size_t before = recorded.size();
    Step(
        [&] {
            command(Current().Running->Room);
            Current().Running->Step();
        },
        [&] {
            for (std::size_t i = before; i < recorded.size(); ++i) Current().Running->Looper.SendRaw(recorded[i]);
            Current().Running->Step();
        });
}

Unit Skirmish::UnitAt(Cell cell) {
    const auto find = [cell](const Side* side) { return side ? side->Battle->Map().GetAt(cell.X, cell.Y) : nullptr; };
    // Holds both sides' pointers and the address of the flag, so that one Unit serves in a closure
    // that runs on both sides. A replay that was given up yields null.
    return {find(state->Played), find(state->Replayed), &state->Replaying};
}

Unit Skirmish::Find(std::string_view id) {
    const auto find = [id](const Side* side) {
        // Of several units with this ID, the first one listed is taken.
        const Warriors units = side ? side->Battle->Map().GetByType<Warrior>(id) : Warriors();
        return units.empty() ? nullptr : units.front();
    };
    return {find(state->Played), find(state->Replayed), &state->Replaying};
}

WinInfo Skirmish::Result() {
    const auto& running = Current().Running;
    // The outcome of the running battle comes first. Without one, the finish condition is asked
    // only if the battle is marked as finished.
    if (running && running->Outcome) return running->Outcome->Result;
    return Battle().Finished ? Battle().CheckFinishCondition() : WinInfo::NotEnd;
}

int Skirmish::Layers(const Warrior* unit, std::string_view buffID) {
    // Also 0 for a buff that is held but has no layers of this kind.
    const auto* buff = As<ISkillWithOverlays>(unit->GetBuffByID(buffID));
    return buff ? buff->Layers() : 0;
}

int Skirmish::Rounds(const Warrior* unit, std::string_view buffID) {
    const auto* buff = As<CountDownBuff>(unit->GetBuffByID(buffID));
    return buff ? buff->RoundNum : 0;
}

} // namespace Quorin
