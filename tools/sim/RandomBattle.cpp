/*
 * Turns a seed into a complete battle and books how it ended. One generator, started from the
 * seed, is passed by reference through the choice of battle, party, equipment, effects, boss and
 * statues, so each step's outcome depends on how many draws came before it. Adding, dropping or
 * reordering a draw therefore changes what a known seed produces, as does a change to the tables.
 * The lists drawn from are gathered once and shared by all battles, while the run is built afresh
 * for each.
 */
#include "sim/RandomBattle.h"

#include "battle/records/EquipFactory.h"
#include "data/GameData.h"
#include "framework/FC.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/PlayerInfo.h"
#include "progression/run/TrialMap.h"

namespace Quorin::Sim {
namespace {

/// Names that several distinct ones are drawn from.
struct Names {
    std::vector<std::string> All;
    /// Whether no name is listed twice, as among a table's keys.
    bool Distinct = true;

    Names() = default;
    explicit Names(std::vector<std::string> names) : All(std::move(names)) {
        // Finding the first equal name gives an earlier place exactly when this one repeats: in A,
        // B, A the third finds the first, and the loop ends with Distinct false.
        for (auto name = All.begin(); name != All.end() && Distinct; ++name)
            Distinct = std::find(All.begin(), name, *name) == name;
    }

    // The pointers lead into All, so they hold only while this object lives and its list is
    // unchanged.
    std::vector<const std::string*> Pick(int count, SRandom& dice) const {
        if (Distinct) return FC::GetRandomOfDistinct(All, count, dice);
        std::vector<const std::string*> picked;
        // A drawn name is looked up again because the result of the draw need not outlive the
        // loop. Equal names lead to the same first entry.
        for (const std::string& name : FC::GetRandom(All, count, dice))
            picked.push_back(&*std::ranges::find(All, name));
        return picked;
    }
};

/// What battles are drawn from, listed once: the tables stay as they were read for as long as the sim runs.
struct Choices {
    Names Roster, Equips, BattleEffects;
    std::vector<std::string> Battles, Enchantments, Bosses;

    static const Choices& Instance() {
        static const Choices choices = [] {
            const GameData& data = GameData::Instance();
            Choices made;
            std::vector<std::string> roster;
            // A hero that two factions list comes in twice, which makes Pick take its slower way
            // for the roster.
            for (const auto& [id, faction] : data.Config.FactionInfoDic) {
                std::ranges::copy(faction.GetAllHeros(), back_inserter(roster));
            }
            made.Roster = Names(std::move(roster));
            made.Battles = data.Battles.Keys();
            made.Equips = Names(data.Equips.Keys());
            made.Enchantments = data.EnchantAttrs.Keys();
            made.BattleEffects = Names(data.BattleEffects.Keys());
            made.Bosses = data.Bosses.Keys();
            return made;
        }();
        return choices;
    }
};

void AddParty(PlayerInfo& run, int size, bool withRunes, SRandom& dice) {
    run.AllHeros.reserve(run.AllHeros.size() + static_cast<std::size_t>(size));
    FC::ForEach(Choices::Instance().Roster.Pick(size, dice), [&](int slot, const std::string* picked) {
        const std::string& id = *picked;
        const auto hero = std::make_shared<HeroInfo>(id, dice.Next(0, HeroInfo::MaxLv + 1));
        // Stops at the first rune that is locked, and draws nothing when the party goes without
        // runes.
        for (int rune = 0; withRunes && hero->RuneUnlocked(rune); ++rune) hero->Runes.at(rune) = dice.Next100() < 70;
        hero->SetCurrentBattleCardIndex(dice.Next(0, 2));
        run.AddHeroInfo(hero);
        // The team is given only an ID, so the hero joins the run first.
        run.InTeam(id, slot);
    });
}

void AddEquipment(PlayerInfo& run, SRandom& dice) {
    const Choices& choices = Choices::Instance();
    const EquipFactory& factory = EquipFactory::Instance();
    const auto pieces = choices.Equips.Pick(dice.Next(0, 6), dice);
    run.AllEquips.reserve(run.AllEquips.size() + pieces.size());
    for (const std::string* id : pieces) {
        const EquipPtr piece = factory.CreateEquip(*id);
        // The number of enchantments is drawn once, before the loop; a piece that takes none uses
        // no draw.
        for (int left = piece->Enchantable ? dice.Next(0, 3) : 0; left > 0; --left) {
            if (choices.Enchantments.empty()) throw std::runtime_error("Config/enchantattr holds no enchantment");
            const std::string enchantment = FC::GetRandomOne(choices.Enchantments, dice);
            auto made = factory.CreateEnchantAttr(enchantment, dice.Next());
            if (!made) throw std::runtime_error(fmt::format("Config/enchantattr: {} is no enchantment", enchantment));
            piece->SetEnchantAttr(std::move(made));
        }
        run.AddEquip(piece);
        run.SetEquip(piece->UID.value());
    }
}

void StandBeforeABoss(PlayerInfo& run, BattleKinds kinds, SRandom& dice) {
    const auto& bosses = GameData::Instance().Bosses;
    // Bosses without a map are passed over.
    const auto isWhole = [&](const std::string& id) { return !bosses.At(id).Map.empty(); };
    const auto card = std::make_shared<DCBoss>();
    card->BossID = FC::TryGetRandomOne(Choices::Instance().Bosses, isWhole, dice);
    // A boss with forms is only ever met unscaled, in the last battle.
    if (card->BossID == "Sakia") {
        // Replaces the difficulty drawn earlier, so this has to run after that draw.
        run.Difficulty = Difficulty::Gallery;
        if (kinds == BattleKinds::Bosses) run.GameMode = GameMode::LastBattle;
    }

    run.TrialMap = std::make_shared<TrialMap>();
    // The route is added before it is selected by its index, and the card is placed last.
    run.TrialMap->AddRoutes(std::make_shared<TrialRoute>(1));
    run.TrialMap->SelectTrialRoute(0);
    run.TrialMap->SetDestinyCard(card, 0, 0);
}

} // namespace

std::shared_ptr<RunningBattle> BeginRandomBattle(int seed, Report& report, BattleKinds kinds) {
    const GameData& data = GameData::Instance();
    SRandom dice(seed);
    // A battle fixed as a boss's uses no draw here, so one seed gives different parties for the
    // two ways of choosing.
    const std::string type =
        kinds == BattleKinds::Bosses ? "Boss" : FC::GetRandomOne(Choices::Instance().Battles, dice);
    const bool isEscape = type == "Escape";

    const auto run = std::make_shared<PlayerInfo>();
    run->GameMode = GameMode::Faction;
    run->Difficulty = FC::GetRandomOne(std::array{Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}, dice);
    // An escape is played by a single hero without runes.
    AddParty(*run, isEscape ? 1 : PlayerInfo::HeroNum, !isEscape, dice);
    AddEquipment(*run, dice);
    const auto effects = Choices::Instance().BattleEffects.Pick(dice.Next(0, 3), dice);
    run->TrialBattleEffects.reserve(effects.size());
    for (const std::string* id : effects) {
        run->AddBattleEffect(*id).Lv = dice.Next(1, TrialBattleEffect::Levels);
        report.NoteUse(*id);
    }
    // The type is tested rather than the kind, since the table may also yield a boss battle.
    if (type == "Boss") StandBeforeABoss(*run, kinds, dice);

    StatueLevels statues;
    statues.Reserve(static_cast<std::size_t>(data.Config.idolEffects.Count()));
    for (const auto& [statue, values] : data.Config.idolEffects) statues.Add(statue, dice.NextIndex(values.size()));
    return RunningBattle::Begin({run, std::move(statues)}, type, dice.Next());
}

void PlayRandomBattle(int seed, Referee& referee, BattleKinds kinds) {
    const auto running = BeginRandomBattle(seed, referee.Report, kinds);
    // The context holds the run under another type; BeginRandomBattle put a PlayerInfo there, so
    // the cast finds it.
    const auto run = std::dynamic_pointer_cast<PlayerInfo>(running->Context.Run);
    // Whatever is not a win counts against the total and against each hero of the run alike.
    const bool won = referee.Play(running).Result == WinInfo::Win;
    referee.Report.Total.Add(won);
    for (const auto& hero : run->AllHeros) referee.Report.ByHero[hero->ID].Add(won);
}

} // namespace Quorin::Sim
