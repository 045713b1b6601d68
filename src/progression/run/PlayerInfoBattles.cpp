/*
 * Carries the run's lasting effects and extra buffs into battles. `Terms` gives a battle a
 * snapshot of the run's settings, while `OnPreparingBattle` puts equipment, effects and buffs into
 * the battle itself. Buffs with a limited count are applied there but counted down separately, in
 * `BattleBuffAfterBattle_Limited`.
 */
#include "battle/factories/QuorinFactory.h"
#include "battle/factories/SkillFactory.h"
#include "battle/pve/BattleCardFactory.h"
#include "battle/pve/BattlePVE.h"
#include "effects/run/IdolAddHP.h"
#include "framework/FC.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {
namespace {

void AddBattleBuff(const std::string& id, Battle& bt) {
    BattleBuff* buff = QuorinFactory::CreateObj(id, bt);
    FC::Assert(buff != nullptr, [&] { return "no such battle buff: " + id; });
    bt.AddBuff(buff);
}

} // namespace

bool PlayerInfo::HasBattleEffect(const std::string& id) const {
    return std::ranges::any_of(TrialBattleEffects, [&](const auto& effect) { return effect->ID == id; });
}

TrialBattleEffect& PlayerInfo::AddBattleEffect(const std::string& id) {
    auto effect = SkillFactory::Instance().CreateBattleEffect(id);
    FC::Assert(effect != nullptr, [&] { return "no such battle effect: " + id; });
    // The list holds pointers, so the returned reference stays valid when the list grows; reading
    // a stored run uses it to set the level.
    return *TrialBattleEffects.emplace_back(std::move(effect));
}

void PlayerInfo::LevelUpTrialBattleEffect() {
    if (Difficulty < Difficulty::Hard) return;
    // The raise comes before the draw, so the effect added below keeps its starting level until
    // the next call.
    if (TrialBattleEffectRaise) {
        for (const auto& effect : TrialBattleEffects) effect->LevelUp();
    }
    // Leaves out effects the run already has. Once it has them all, the draw is empty and nothing
    // is added.
    const auto isNew = [this](const std::string& id) { return !HasBattleEffect(id); };
    if (const auto id = FC::TryGetRandomOne(SkillFactory::BattleEffectInfos().Keys(), isNew, Random())) {
        AddBattleEffect(*id);
    }
}

void PlayerInfo::AddExtraBattleBuff_Limited(const std::string& buffType, int times) {
    ExtraBattleBuff_Limited.Set(buffType, times);
}

void PlayerInfo::AddExtraBattleBuff_Unlimited(const std::string& buffType) {
    ExtraBattleBuff_Unlimited.push_back(buffType);
}

void PlayerInfo::BattleBuffAfterBattle_Limited() {
    for (const std::string& id : ExtraBattleBuff_Limited.Keys()) {
        // A buff set for 2 battles drops to 1 after the first and is removed after the second.
        if (--ExtraBattleBuff_Limited.At(id) == 0) ExtraBattleBuff_Limited.Remove(id);
    }
}

void PlayerInfo::ExtraBattleBuffEffectOnBt_Limited(Battle& bt) const {
    for (const auto& [id, times] : ExtraBattleBuff_Limited) AddBattleBuff(id, bt);
}

void PlayerInfo::ExtraBattleBuffEffectOnBt_Unlimited(Battle& bt) const {
    for (const std::string& id : ExtraBattleBuff_Unlimited) AddBattleBuff(id, bt);
}

RunTerms PlayerInfo::Terms() const {
    RunTerms terms;
    terms.GameMode = GameMode;
    terms.Difficulty = Difficulty;
    terms.Suffering = SufferingLv;
    terms.IdolEffect = IdolEffect;
    terms.FixedModeIndex = FixedModeIndex;
    terms.AwardCardID = AwardCardID.value_or("");
    // Without a map or a current route, `Floor` keeps its default, as `BossID` does when the
    // current card is not a boss.
    if (const auto route = TrialMap ? TrialMap->CurRoute() : nullptr) terms.Floor = route->CurFloor;
    if (const auto boss = std::dynamic_pointer_cast<DCBoss>(CurrentCard())) terms.BossID = boss->BossID.value_or("");
    return terms;
}

void PlayerInfo::OnPreparingBattle(BattlePVE& bt) {
    bt.SetEquips(Equipped(), BattlePVE::PlayerIndex);
    for (const auto& effect : TrialBattleEffects) effect->OnPreparingBattle(&bt);
    ExtraBattleBuffEffectOnBt_Limited(bt);
    ExtraBattleBuffEffectOnBt_Unlimited(bt);

    // Added to each battle, whatever effects and buffs the run holds.
    auto* healing = bt.Make<IdolAddHP>(bt);
    healing->Effect = bt.BCF->Idols.At("PT");
    bt.AddBuff(healing);
}

} // namespace Quorin
