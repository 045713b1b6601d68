/*
 * Maps each officer's ID to the functions that bend a run, and calls them at the moments the game
 * asks for. `CreatAwardCard` copies the hooks of one ID into the object, and `Run` later calls the
 * wanted one with the profile, the run and the trial manager bundled together. Hooks work by
 * changing fields of the run, which other rules read afterwards. `UndoGameStart` is the
 * counterpart of the start hooks and has to keep up with them.
 */
#include "progression/officers/AwardCard.h"

#include "framework/Log.h"
#include "progression/officers/OfficerID.h"
#include "progression/profile/PlayerManager.h"
#include "progression/run/TrialManager.h"

namespace Quorin {

// Holds references only, so passing it by value copies no profile. It is meant to last for one
// hook call.
struct OfficerContext {
    Player& Profile;
    PlayerInfo& Run;
    TrialManager& Manager;
};

namespace {

using Context = OfficerContext;

void SetResourceMults(PlayerInfo& pi, float mult) {
    pi.HiralionMult = pi.CipeeMult = pi.MedalMult = mult;
}

void Alchemist(Context c) {
    // Adds to the multiplier instead of setting it, so 1 becomes 2. A run barred from AbyssCoin
    // keeps its value.
    if (c.Run.CanGetAbyssCoin) c.Run.CurrencyMult += 1;
    SetResourceMults(c.Run, 0.5f);
}

void FitnessEnthusiast(Context c) {
    // Touches only heroes already in the run, so the party has to have joined. Later ones are
    // governed by `SummonHeroLv`.
    for (const HeroInfoPtr& hero : c.Run.AllHeros) hero->Lv = 0;
    c.Run.SummonHeroLv = HeroInfo::MaxLv;
}

void HRManager(Context c) {
    // The run must have a faction by now. All recruits get the one level that the profile has for
    // it.
    const std::string& faction = c.Run.CurFaction.value();
    const int level = c.Manager.PlayerManager().GetFactionHeroLevel(faction, c.Profile);
    for (const std::string& id : c.Manager.Recruits(c.Profile, faction)) {
        c.Run.AddHeroInfo(std::make_shared<HeroInfo>(id, level));
    }
}

void MaterialTrader(Context c) {
    c.Run.CanGetAbyssCoin = false;
    c.Run.CurrencyMult = 0;
    // Takes the whole balance: with 30 coins, 30 are consumed. The two lines above stop further
    // income.
    c.Run.ConsumeCurrency(CurrencyType::AbyssCoin, c.Run.AbyssCoin, false);
    SetResourceMults(c.Run, 2);
}

/// Those without a hook act through the rules that ask for their `OfficerID`.
const Table<OfficerHooks>& Officers() {
    // Built at the first call and kept, so the returned reference stays valid. Hooks are plain
    // function pointers, so the lambdas cannot capture; what they need comes through the context.
    // Officers with empty hooks are listed too, or they would be logged as unknown and be absent
    // from `AllIDs`.
    static const Table<OfficerHooks> officers{
        {"Alchemist", {.Start = Alchemist}},
        {OfficerID::Bishop, {}},
        {OfficerID::Brawler, {.Start = [](Context c) { c.Run.TavernCostMult = 2; }}},
        {OfficerID::Brewer, {}},
        {"CrystalDetector", {.Summary = [](Context c) { c.Run.GetRaiseRes(RaiseRes::Cipee, 5); }}},
        {"CrystalResearcher", {.Summary = [](Context c) { c.Run.GetRaiseRes(RaiseRes::Cipee, 10); }}},
        {OfficerID::Diplomatist, {.Start = [](Context c) { c.Run.FactionEffecEnchant = true; }}},
        {"Drummer", {.Start = [](Context c) { c.Run.AddExtraBattleBuff_Unlimited("Gen100EnergeBySameFaction"); }}},
        {"Enchanter", {.Start = [](Context c) { c.Run.FreeEnchantTime = 3; }}},
        {"FitnessEnthusiast", {.Start = FitnessEnthusiast}},
        {"HRManager", {.Start = HRManager}},
        {"Heretic", {.Start = [](Context c) { c.Run.TrialBattleEffectRaise = c.Run.IdolEffect = false; }}},
        {"Instructor", {.Start = [](Context c) { c.Run.AddExtraBattleBuff_Unlimited("GenExtraCardByAwardCard"); }}},
        {"MaterialTrader", {.Start = MaterialTrader}},
        {"MinerApprentice", {.Start = [](Context c) { c.Run.GetRaiseRes(RaiseRes::Hiralion, 2); }}},
        {"MiningMaster", {.Start = [](Context c) { c.Run.HiralionMult = 2; }}},
        {"PlagueResearcher", {.Start = [](Context c) { c.Run.AddExtraBattleBuff_Limited("BattleEnemy1HP", 1); }}},
        {"RoyalAmbassador", {.Start = [](Context c) { c.Run.MedalMult = 2; }}},
        {OfficerID::Scion, {}},
        {"SoulCustodian", {.Start = [](Context c) { c.Run.CanWounded = c.Run.CanRevive = false; }}},
        {OfficerID::TeamLeader, {}},
        {"VaultGuard", {.Start = [](Context c) { c.Run.GetCurrencyDirectly(CurrencyType::AbyssCoin, 10); }}},
    };
    return officers;
}

} // namespace

AwardCard AwardCard::CreatAwardCard(const std::string& type) {
    if (!Officers().Contains(type)) Log::Info("type doesn't exist : " + type);
    AwardCard officer;
    // The ID is kept even when the table does not know it; the hooks are then all null.
    officer.ID = type;
    officer.hooks = Officers().GetOr(type, {});
    return officer;
}

std::vector<std::string> AwardCard::AllIDs() {
    return Officers().Keys();
}

void AwardCard::UndoGameStart(PlayerInfo& pi) {
    using P = PlayerInfo;
    // Fields go back to the defaults of a new run, not to their values before the hook. After
    // Enchanter, `FreeEnchantTime` returns from 3 to its default. A start hook that changes
    // another field needs that field added to the lists below.
    const PlayerInfo fresh;
    const auto restore = [&](auto... field) { ((pi.*field = fresh.*field), ...); };
    restore(&P::AbyssCoin, &P::GetAbyssCoinTotal, &P::ConsumeNum, &P::CurrencyMult, &P::CanGetAbyssCoin,
            &P::TavernCostMult);
    restore(&P::Hiralion, &P::MedalMult, &P::CipeeMult, &P::HiralionMult);
    restore(&P::FactionEffecEnchant, &P::FreeEnchantTime, &P::SummonHeroLv, &P::CanWounded, &P::CanRevive);
    restore(&P::TrialBattleEffectRaise, &P::IdolEffect, &P::ExtraBattleBuff_Limited, &P::ExtraBattleBuff_Unlimited);
}

AwardCardResult AwardCard::Run(OfficerHooks::Hook hook, Player& p, TrialManager& mgr) {
    // An officer without this hook is passed over, and the run is not even asked for.
    if (hook) hook({p, p.Run(), mgr});
    return {};
}

} // namespace Quorin
