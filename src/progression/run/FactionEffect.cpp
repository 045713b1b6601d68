/*
 * Applies what leading one of two factions brings in a faction run; in other modes both functions
 * leave the run alone.
 */
#include "progression/run/FactionEffect.h"

#include "framework/FC.h"
#include "progression/run/TrialManager.h"

namespace Quorin::FactionEffect {
namespace {

bool Leads(const PlayerInfo& pi, FactionEnum faction) {
    return pi.GameMode == GameMode::Faction && pi.IsFaction(faction);
}

} // namespace

void ExcuteAfterAwardCardEffected(Player& p) {
    if (Leads(p.Run(), FactionEnum::GuardiansOfNature)) p.Run().CanWounded = false;
}

void ExcuteOnBattleWin(Player& p, const std::string& btType, const TrialManager& mgr) {
    PlayerInfo& pi = p.Run();
    if (!Leads(pi, FactionEnum::AncientCouncil)) return;
    if (btType != "Boss" && !(btType == "Elite" && pi.FactionEffecEnchant)) return;

    // Drawn from the run's own generator, so both copies of the run can pick the same hero. An
    // empty draw adds nobody.
    const auto id = FC::TryGetRandomOne(mgr.Recruits(p), nullptr, pi.Random());
    if (!id) return;
    pi.AddHeroInfo(mgr.Newcomer(p, *id));
    if (mgr.OnClient) pi.NewHero = "AncientCouncil_" + *id;
}

} // namespace Quorin::FactionEffect
