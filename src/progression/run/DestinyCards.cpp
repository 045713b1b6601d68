/*
 * Adds what some kinds of card need beyond the base: saved fields of their own, and draws that
 * depend on the card's seed. An override that calls its base's Sync first puts its own frame after
 * those of the base. The draws build a new generator from SrandSeed at each call and so repeat
 * themselves for the same candidates.
 */
#include "progression/run/DestinyCards.h"

#include "data/ConfigManager.h"
#include "framework/FC.h"
#include "progression/officers/OfficerID.h"
#include "progression/run/TrialManager.h"

namespace Quorin {

// The empty frame still has its place in the record: a DCBoss consists of the common frame, this
// one and the one with BossID.
void DCBattle::Sync() {
    DestinyCard::Sync();
    BeginSync();
    EndSync();
}

void DCBoss::Sync() {
    DCBattle::Sync();
    BeginSync();
    SyncString(BossID);
    EndSync();
}

void DCTavern::SetHerosForPurchase(const Player& p, const TrialManager& mgr) {
    SRandom random(SrandSeed);
    auto candidates = mgr.Recruits(p);
    HerosForPurchase.clear();
    if (p.Run().AwardCardID == OfficerID::TeamLeader) {
        const auto isRavenEye = [](const std::string& id) {
            return ConfigManager::Instance().GetHeroFaction(id) == EnumName(FactionEnum::RavenEye);
        };
        HerosForPurchase = FC::GetRandom(FC::Select(candidates, isRavenEye), OfferSize, random);
        std::erase_if(candidates, isRavenEye);
    }
    // With two heroes already drawn from the faction, one is missing and comes from the rest. The
    // faction was erased from the candidates above, so none of its heroes can be offered twice.
    const int missing = OfferSize - static_cast<int>(HerosForPurchase.size());
    for (std::string& id : FC::GetRandom(candidates, missing, random)) HerosForPurchase.push_back(std::move(id));
}

void DCTavern::Sync() {
    DestinyCard::Sync();
    BeginSync();
    SyncListString(HerosForPurchase);
    EndSync();
}

void DCCasino::Sync() {
    DestinyCard::Sync();
    BeginSync();
    SyncInt(TimesLeft);
    EndSync();
}

std::shared_ptr<HeroInfo> DCEscape::EscapeHeroInfo(const Player& p, const TrialManager& mgr) const {
    SRandom random(SrandSeed);
    const auto id = FC::TryGetRandomOne(mgr.Recruits(p), nullptr, random);
    return id ? mgr.Newcomer(p, *id) : nullptr;
}

void DCTrain::AfterFinished(PlayerInfo& pi, TrialManager&) {
    pi.AddExtraBattleBuff_Limited("GenExtraCardAfterTrain", 1);
}

void DCBoneFire::Sync() {
    DestinyCard::Sync();
    BeginSync();
    EndSync();
}

// Unlike the other kinds, it keeps its field in the common frame.
void DCElfArtisan::Sync() {
    BeginSync();
    SyncCommonFields();
    SyncInt(EnchantTimes);
    EndSync();
}

} // namespace Quorin
