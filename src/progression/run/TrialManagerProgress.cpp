/*
 * Takes a run from the end of a battle to the next floor, and at last to its summary. A battle
 * outcome is first stored on the run, and a later call applies it: it pays out or records the
 * loss, finishes the current card unless a boss battle was lost, and then updates the party's
 * health. The summary pays what the run has gathered into the profile, once. Hard-core battle
 * effects are drawn and raised here too, by the day count.
 */
#include "battle/factories/SkillFactory.h"
#include "data/rows/RunRows.h"
#include "framework/FC.h"
#include "progression/officers/AwardCard.h"
#include "progression/profile/PlayerManager.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/FactionEffect.h"
#include "progression/run/RunObserver.h"
#include "progression/run/TrialManager.h"

namespace Quorin {
namespace {

/// The hard-core effects start to grow once there are this many.
constexpr int HardCoreEffectsBeforeGrowth = 3;
constexpr int MaxHardCoreEffectLv = 7;

void AcceptWin(Player& p, TrialManager& mgr, const BattleResult& r) {
    PlayerInfo& pi = p.Run();
    pi.BattleBuffAfterBattle_Limited();
    pi.GetCurrencyDirectly(CurrencyType::AbyssCoin, r.AbyssCoin);
    pi.GetRaiseRes(RaiseRes::Medal, r.Medal);
    pi.GetRaiseRes(RaiseRes::Cipee, r.Cipee);
    pi.GetRaiseRes(RaiseRes::Hiralion, r.Hiralion);
    FactionEffect::ExcuteOnBattleWin(p, r.BtType.value_or(""), mgr);

    // The card is read before FinishCard, which moves the route on. Without a card, or with one of
    // another type, the cast gives null and no hero is freed.
    const auto escape = std::dynamic_pointer_cast<DCEscape>(pi.CurrentCard());
    if (const HeroInfoPtr freed = escape ? escape->EscapeHeroInfo(p, mgr) : nullptr) {
        pi.AddHeroInfo(freed);
        if (mgr.OnClient) pi.NewHero = "Escape_" + freed->ID;
    }

    // Wounds kept from a lost attempt must not reach the next boss.
    pi.BossHpInfos.reset();
    pi.BossStatesHp.reset();
    mgr.FinishCard(p);
    if (pi.GameMode == GameMode::LastBattle) p.CompleteFinalTrial = true;
}

/// A boss keeps its wounds for the next attempt; any other battle is passed over.
void AcceptLoss(Player& p, TrialManager& mgr, const BattleResult& r) {
    PlayerInfo& pi = p.Run();
    if (r.BtType == "Boss") {
        pi.BossHpInfos = r.BossHpInfos;
        pi.BossStatesHp = r.BossStatesHp;
    } else {
        pi.BattleBuffAfterBattle_Limited();
        mgr.FinishCard(p);
    }
    pi.BattleReward = nullptr;
}

} // namespace

bool TrialManager::EnterPrepareForBattleDCCard(Player& p) {
    const auto card = std::dynamic_pointer_cast<DCBattle>(p.Run().CurrentCard());
    if (!card) return false;
    card->Enter().BattleType = card->BattleType();
    return true;
}

// Only records the outcome; AfterAcceptBattleResult applies it. Except after an "Escape" battle,
// `heroHPPercent` needs an entry for each occupied party slot, as a missing one throws.
void TrialManager::GetBattleResult(Player& p, WinInfo win, const std::string& btType,
                                   const std::vector<int>& heroHPPercent, SavedHealth bossHpInfos,
                                   SavedHealth bossStatesHp) {
    PlayerInfo& pi = p.Run();
    auto r = std::make_shared<BattleResult>();
    r->Win = win;
    r->BtType = btType;
    r->BossHpInfos = std::move(bossHpInfos);
    r->BossStatesHp = std::move(bossStatesHp);

    if (btType != "Escape") {
        FC::ForEach(pi.GetHerosInParty(), [&](int slot, const HeroInfoPtr& hero) {
            if (!hero) return;
            // At 0 percent a hero falls only if the run has CanDead set; otherwise its present
            // state is recorded.
            const bool fell = heroHPPercent.at(slot) == 0 && pi.CanDead;
            r->HeroStates.Set(hero->ID, fell ? HeroHealtyState::Dead : hero->HealthyState);
        });
    }
    if (win == WinInfo::Win && pi.GameMode == GameMode::Faction) {
        const DifficultyInfo& row = pi.DifficultyRow();
        r->AbyssCoin = pi.CalGetCurrency(CurrencyType::AbyssCoin, row.GetCurrencyNum(btType, CurrencyType::AbyssCoin));
        r->Medal = row.GetCurrencyNum(btType, RaiseRes::Medal);
        r->Cipee = row.GetCurrencyNum(btType, RaiseRes::Cipee);
        r->Hiralion = row.GetCurrencyNum(btType, RaiseRes::Hiralion);
    }
    pi.BattleResult = std::move(r);
}

void TrialManager::AfterAcceptBattleResult(Player& p) {
    PlayerInfo& pi = p.Run();
    const auto r = pi.BattleResult;
    FC::Assert(r != nullptr, "the run has no battle result to accept");
    const bool won = r->Win == WinInfo::Win;
    won ? AcceptWin(p, *this, *r) : AcceptLoss(p, *this, *r);

    for (const HeroInfoPtr& hero : pi.GetHerosInParty()) {
        const HeroHealtyState* state = hero ? r->HeroStates.Find(hero->ID) : nullptr;
        if (!state) continue;
        hero->SetHealthyState(*state);
        if (*state == HeroHealtyState::Dead) pi.OutTeam(*hero);
    }
    // After a lost boss battle the result stays on the run; in every other case a second call
    // would trip the assert above.
    if (won || r->BtType != "Boss") pi.BattleResult = nullptr;
}

bool TrialManager::FinishCard(Player& p) {
    DestinyCard& card = CurrentCardOf(p.Run());
    // EnterNextFloor refuses an unfinished card, so the flag comes first.
    card.Finished = true;
    card.AfterFinished(p.Run(), *this);
    EnterNextFloor(p);
    return true;
}

bool TrialManager::EnterNextFloor(Player& p) {
    const DestinyCardPtr card = p.Run().CurrentCard();
    if (!card || !card->Finished) return false;
    p.Run().Map().CurRoute()->TryEnterNextFloor();
    return true;
}

bool TrialManager::SummaryRaiseRes(Player& p, RaiseResTotals& dic) {
    PlayerInfo& pi = p.Run();
    dic.Clear();
    if (!pi.GameCleared()) return false;
    // Runs before the totals are taken, so that anything it adds to the run's resources is
    // multiplied and paid too.
    if (!pi.Summary && pi.AwardCardID) AwardCard::CreatAwardCard(*pi.AwardCardID).ExcuteOnSummary(p, *this);

    const int factor = pi.DifficultyRow().P;
    dic = {{RaiseRes::Medal, pi.Medal * factor},
           {RaiseRes::Cipee, pi.Cipee * factor},
           {RaiseRes::Hiralion, pi.Hiralion * factor}};
    // The first call finds false here and goes on to pay. Later calls find true and just return
    // the totals, so nothing is paid twice.
    if (std::exchange(pi.Summary, true)) return true;

    for (const auto& [res, amount] : dic) PlayerManager().GetResource(p, res, amount, true);
    PlayerManager().EnchantEffectOnPlayer(p);
    if (OnClient) RunObserver::Current().CheckOnSummary(p);
    if (pi.GameMode == GameMode::Faction && p.OnHardMode()) PlayerManager().GameDayPass(p);
    return true;
}

void TrialManager::AddLastBattleHardCoreEffectDic(Player& p) {
    HardCoreInfo& h = p.HardCoreInfo.value();
    // With a span of 3, days 3, 6 and 9 go on. Day 0 would also pass the remainder test, and a
    // span of 0 cannot be divided by.
    if (h.GameDay == 0 || h.AddEffectTimeSpan == 0 || h.GameDay % h.AddEffectTimeSpan != 0) return;

    const auto isNew = [&](const std::string& id) { return !h.battleEffects.Contains(id); };
    const auto added = FC::TryGetRandomOne(SkillFactory::BattleEffectInfos().Keys(), isNew, p.Run().Random());
    // The count is taken before the new effect joins. With two held, the third joins at level 1
    // and nothing grows; the next time those three rise by one, up to 7 at most, and a fourth
    // joins at 1.
    if (h.battleEffects.Count() >= HardCoreEffectsBeforeGrowth) {
        for (auto& [id, level] : h.battleEffects) {
            if (level < MaxHardCoreEffectLv) ++level;
        }
    }
    if (added) h.battleEffects.Add(*added, 1);
}

} // namespace Quorin
