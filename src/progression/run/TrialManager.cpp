/*
 * Creates runs in three modes and takes a faction run from its party and officer through the
 * difficulty to the choice of a route. A faction run is filled in steps: CreateFactionMode makes
 * it empty, FinishAdjustTeam adds heroes and equipment, FinishDiffSelect adds effects and the map,
 * and SelectTrialRoute starts a route. The other two modes get heroes, equipment and map at
 * creation. The state lives in the profile's PlayerInfo, whose seeded generator makes most of the
 * draws, so the order of the steps affects what is drawn.
 */
#include "progression/run/TrialManager.h"

#include "battle/factories/QuorinFactory.h"
#include "battle/factories/SkillFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "battle/records/EquipFactory.h"
#include "data/ConfigManager.h"
#include "data/reader/Cells.h"
#include "framework/FC.h"
#include "framework/PlayerOpLog.h"
#include "progression/equipment/EquipManager.h"
#include "progression/officers/AwardCard.h"
#include "progression/profile/PlayerManager.h"
#include "progression/run/FactionEffect.h"
#include "progression/run/RequiredRow.h"
#include "progression/run/RunObserver.h"
#include "progression/run/TeamInfo.h"

namespace Quorin {
namespace {

constexpr int EasyStartingCoins = 10;

// The seed is stored beside the generator it starts, because the generator moves on with each draw
// while the logs and the map report still need the number it began with.
std::shared_ptr<PlayerInfo> NewRun(GameMode mode, int seed) {
    auto pi = std::make_shared<PlayerInfo>();
    pi->GameMode = mode;
    pi->SrandSeed = seed;
    pi->SRandom.emplace(seed);
    pi->GameCreated = true;
    return pi;
}

void LogCreation(const PlayerInfo& pi) {
    Log::Info(fmt::format("create game. mode:{0}, seed:{1}", EnumName(pi.GameMode), pi.SrandSeed));
}

// Matches the wanted ids against the run's own equipment and wears the first match by its UID. An
// empty slot equals no id, and an id the run does not own finds nothing; both are skipped.
// AllEquips must therefore be filled before this is called.
void Wear(PlayerInfo& pi, const SlotIDs& equipIDs) {
    FC::ForEach(equipIDs, [&](int slot, const std::optional<std::string>& id) {
        const auto found = std::ranges::find_if(pi.AllEquips, [&](const EquipPtr& equip) { return equip->ID == id; });
        if (found != pi.AllEquips.end()) pi.SetEquip((*found)->UID.value(), slot);
    });
}

} // namespace

PlayerManager& TrialManager::PlayerManager() const {
    return RequiredCom<Quorin::PlayerManager>();
}

EquipManager& TrialManager::EquipManager() const {
    return RequiredCom<Quorin::EquipManager>();
}

std::vector<std::string> TrialManager::Recruits(const Player& p, const std::optional<std::string>& faction) const {
    auto heros = PlayerManager().GetCanBattleHeroList(p, faction);
    std::erase_if(heros, [&](const std::string& id) { return p.Run().GetHeroInfoByID(id) != nullptr; });
    return heros;
}

HeroInfoPtr TrialManager::Newcomer(const Player& p, const std::string& id) const {
    return std::make_shared<HeroInfo>(id, PlayerManager().GetHeroLevel(id, p));
}

void TrialManager::CreateGame(Player& p, GameMode mode, int battleFixedindex, int seed) {
    switch (mode) {
        // CreateFixedModeGame returns its run, so it is stored here. The other two store theirs
        // themselves, because their later steps reach it through p.Run().
        case GameMode::Fixed: p.Info = CreateFixedModeGame(p, battleFixedindex, seed); return;
        case GameMode::Faction: CreateFactionMode(p, seed); return;
        case GameMode::LastBattle: CreateLastBattleGame(p, seed); return;
    }
    throw std::invalid_argument("unknown game mode : " + EnumName(mode));
}

void TrialManager::CreateFactionMode(Player& p, int seed) {
    // This comes before the new run is stored, so that a cleared run can still be reported from
    // the profile.
    ResetGame(p);
    p.Info = NewRun(GameMode::Faction, seed);
    if (p.OnHardMode()) AddHardCoreHeroAndFaction(p, seed);
    LogCreation(*p.Info);
}

void TrialManager::AddHardCoreHeroAndFaction(Player& p, int seed) {
    // A separate generator with the run's seed keeps these draws from advancing the run's own. The
    // same seed and the same unlocks give the same faction and heroes.
    SRandom random(seed);
    const auto leadsRuns = [](const std::string& faction) { return faction != EnumName(FactionEnum::RavenEye); };
    p.DefaultFaction = FC::GetRamdomElemWithFilter(PlayerManager().GetUnLockFactionList(p), leadsRuns, random);
    const auto heros = PlayerManager().GetFactionUnlockedHeros(p, p.DefaultFaction);
    // Parties remembered for other factions are dropped too, which leaves the drawn one as the
    // only default.
    p.DefaultHeros.Clear();
    p.DefaultHeros.Add(p.DefaultFaction, FC::GetRandom(heros, PlayerInfo::HeroNum, random));
}

std::shared_ptr<PlayerInfo> TrialManager::CreateFixedModeGame(Player&, int battleFixedindex, int seed) {
    auto pi = NewRun(GameMode::Fixed, seed);
    pi->FixedModeIndex = battleFixedindex;
    FixedModeAddHeros(*pi, battleFixedindex);
    FixedModeAddEquips(*pi, battleFixedindex);
    CreatNewTrialMap_Fixed(*pi, battleFixedindex);
    return pi;
}

void TrialManager::FixedModeAddHeros(PlayerInfo& pi, int modeIndex) {
    const BattleFixedInfo& row = ChallengeRow(modeIndex);
    pi.AllHeros.clear();
    for (int index = 0; index < PlayerInfo::HeroNum; ++index) {
        pi.OutTeam(index);
        // Levels in the table count from one and those of HeroInfo from zero, so a cell of 5 gives
        // level 4.
        const auto hero =
            std::make_shared<HeroInfo>(row.GetHeros().at(index), Cells::Int(row.GetHeroLV().at(index)) - 1);
        const std::string runes = row.GetHeroRunes().at(index);
        // Each position of the text stands for one rune slot, and only a '1' turns it on: text
        // beginning "101" sets slots 0 and 2 and leaves slot 1 off. Text shorter than RuneSlots
        // throws from at().
        for (int slot = 0; slot < HeroInfo::RuneSlots; ++slot) hero->Runes[slot] = runes.at(slot) == '1';
        const auto& cardTypes = QuorinFactory::WarriorFactory().GetHeroCfg(hero->ID).CardTypes;
        // The row names a card type, while the hero stores its position in that hero's own list of
        // types.
        hero->SetCurrentBattleCardIndex(FC::IndexOf(cardTypes, row.GetHerosCardType().at(index)));
        pi.AddHeroInfo(hero, index);
        pi.InTeam(hero->ID, index);
    }
}

void TrialManager::FixedModeAddEquips(PlayerInfo& pi, int modeIndex) {
    const EquipFactory& factory = EquipFactory::Instance();
    pi.AllEquips.clear();
    for (const auto& [id, enchantments] : ChallengeRow(modeIndex).GetEquipAndEnchantsDic()) {
        const EquipPtr equip = factory.CreateEquip(id);
        for (const std::string& enchantID : enchantments) {
            auto enchantment = factory.CreateEnchantAttr(enchantID, true);
            FC::Assert(enchantment != nullptr, "当前装备" + id + "找不到附魔词条" + enchantID);
            equip->SetEnchantAttr(std::move(enchantment));
        }
        pi.AddAndSetEquip(equip);
    }
}

void TrialManager::CreateLastBattleGame(Player& p, int seed) {
    // The run is stored first because the three steps below work on p.Run(). Its map has a single
    // route, which is selected as it is made, so no route has to be chosen later.
    p.Info = NewRun(GameMode::LastBattle, seed);
    CreateNewTrialMap_LastBattle(p);
    AddAllUnlockedHeros(p);
    AddAllUnlockedEquips(p);
    LogCreation(*p.Info);
}

void TrialManager::AddAllUnlockedHeros(Player& p) {
    for (const std::string& id : PlayerManager().GetCanBattleHeroList(p, std::nullopt)) {
        p.Run().AddHeroInfo(Newcomer(p, id));
    }
}

void TrialManager::AddAllUnlockedEquips(Player& p) {
    PlayerInfo& pi = p.Run();
    PlayerOpLog::AddLog(fmt::format(" trialmgr AddAllUnlockedEquips  count =  {0} ", pi.AllEquips.size()));
    // Clearing first lets this be called again for the same run without doubling the equipment.
    // The run receives copies, so changes to a piece during the run leave the profile's piece as
    // it was.
    pi.AllEquips.clear();
    for (const EquipPtr& equip : PlayerManager().GetUnLockEquiplist(p)) pi.AddEquip(Equip::Clone(*equip));
}

void TrialManager::ResetGame(Player& p) {
    // The report needs the run, so it precedes dropping it. Only a cleared run is reported, and
    // only by the client.
    if (OnClient && p.Info && p.Info->GameCleared()) RunObserver::Current().CheckOnGameEnd(p);
    p.Info = nullptr;
}

void TrialManager::ResetTeam(Player& p) {
    PlayerInfo& pi = p.Run();
    // The player can step back from the choice of difficulty, and must not collect the officer's gifts each time.
    if (pi.TeamAdjusted && pi.AwardCardID && !pi.TrialMap) AwardCard::UndoGameStart(pi);
    pi.AllHeros.clear();
    pi.AwardCardID = p.DefaultOfficer();
    pi.TeamAdjusted = false;
}

bool TrialManager::FinishAdjustTeam(Player& p, const TeamInfo& info) {
    PlayerInfo& pi = p.Run();
    // The faction, the heroes and the officer are all checked before the first change, which is
    // why a refusal can simply return with nothing to undo. A new check belongs up here as well.
    const auto isLocked = [&](const std::string& id) { return PlayerManager().CheckHeroLocked(id, p); };
    if (!ConfigManager::Instance().FactionInfoDic.Contains(info.Faction)) return false;
    if (std::ranges::any_of(info.Heros, isLocked)) return false;
    if (info.AwardCard && !PlayerManager().CheckUnLockOfficer(*info.AwardCard, p)) return false;

    pi.CurFaction = info.Faction;
    FC::ForEach(info.Heros, [&](int slot, const std::string& id) {
        pi.AddHeroInfo(Newcomer(p, id));
        // A hero beyond the last party slot still joins the run but is not placed: with four
        // slots, the hero at index 4 is only added to the roster.
        if (slot < std::ssize(pi.HeroIdInParty)) pi.HeroIdInParty[slot] = id;
    });
    if (info.AwardCard) SelectAwardCard(p, *info.AwardCard);
    FactionEffect::ExcuteAfterAwardCardEffected(p);
    AddAllUnlockedEquips(p);
    // This must follow AddAllUnlockedEquips, which replaces the run's equipment; pieces worn
    // earlier would no longer be in the list.
    Wear(pi, info.Equips);

    pi.TeamAdjusted = true;
    // The choice is remembered in the profile as the next default, with the party filed under its
    // faction.
    p.DefaultFaction = info.Faction;
    p.DefaultHeros.Set(info.Faction, info.Heros);
    return true;
}

AwardCardResult TrialManager::SelectAwardCard(Player& p, const std::string& cardID) {
    const AwardCard officer = AwardCard::CreatAwardCard(cardID);
    // The officer is recorded in the run because later steps look it up there, such as the change
    // of route and the luck in events.
    p.Run().AwardCardID = officer.ID;
    RunObserver::Current().CheckOnSelectAwardCard(officer.ID);
    return officer.ExcuteOnGameStart(p, *this);
}

void TrialManager::FinishDiffSelect(Player& p, Difficulty diff, int sufferlv) {
    PlayerInfo& pi = p.Run();
    // The difficulty has to be set before the two calls below, since both read their table row by
    // it. Both also draw from the run's generator, effects first and map second, so swapping them
    // would give the same seed a different run.
    p.DefaultDifficulty = pi.Difficulty = diff;
    p.DefaultSufferingLv = pi.SufferingLv = sufferlv;
    SetTrialDiffEffect(p);
    CreateNewTrialMap_Faction(p);
    pi.TeamAdjusted = true;
}

void TrialManager::SetTrialDiffEffect(Player& p) {
    PlayerInfo& pi = p.Run();
    // Effects the run already has are left out of the draw, so none is picked a second time.
    const auto isNew = [&](const std::string& id) { return !pi.HasBattleEffect(id); };
    const int count = pi.DifficultyRow().OriginalBE;
    for (const auto& id :
         FC::GetRamdomElemWithFilter(SkillFactory::BattleEffectInfos().Keys(), count, isNew, pi.Random())) {
        pi.AddBattleEffect(id);
    }

    // Mini and Easy get two buffs and the starting coins, Normal gets one weaker buff, and other
    // difficulties get nothing here.
    if (pi.Difficulty == Difficulty::Mini || pi.Difficulty == Difficulty::Easy) {
        pi.AddExtraBattleBuff_Unlimited("FullEnergeAndCardUsage");
        pi.AddExtraBattleBuff_Unlimited("GenExtraCardByDiff");
        pi.GetCurrencyDirectly(CurrencyType::AbyssCoin, EasyStartingCoins);
    } else if (pi.Difficulty == Difficulty::Normal) {
        pi.AddExtraBattleBuff_Unlimited("HalfEnergeAndCardUsage");
    }
}

bool TrialManager::SelectTrialRoute(Player& p, int i) {
    PlayerInfo& pi = p.Run();
    TrialMap& map = pi.Map();
    if (i < 0 || i >= std::ssize(map.TrialRoutes)) return false;
    // The first route of a run has none before it and skips this block. Later ones require the
    // current route to be finished, then raise the battle effects and let the officer act while
    // the old route is still the current one.
    if (const auto walked = map.CurRoute()) {
        if (!walked->Finished()) return false;
        pi.LevelUpTrialBattleEffect();
        if (pi.AwardCardID) AwardCard::CreatAwardCard(*pi.AwardCardID).ExcuteOnEnterNewRoute(p, *this);
    }
    map.SelectTrialRoute(i);
    return true;
}

} // namespace Quorin
