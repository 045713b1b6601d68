/*
 * Carries out what the player picks on a card that is not a battle, including tavern hires and
 * casino bets. SelDestinyCardEvent checks the card and the event, then either runs a fixed
 * function or draws a weighted outcome, and what happened is written into the card's result.
 * Coins, heroes and resources go straight into the run. Event draws use the run's generator, which
 * has to stay in step on client and server, so a refused purchase puts it back; the casino throws
 * from a seed kept on its card.
 */
#include "framework/FC.h"
#include "framework/Log.h"
#include "progression/officers/OfficerID.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/RequiredRow.h"
#include "progression/run/RunObserver.h"
#include "progression/run/TrialManager.h"

namespace Quorin {
namespace {

constexpr CurrencyType Coins = CurrencyType::AbyssCoin;

/// The Scion doubles treasures, hires and winnings.
int Luck(const PlayerInfo& pi) {
    return pi.AwardCardID == OfficerID::Scion ? 2 : 1;
}

/// Carries out the outcome of a random event, and writes what it gave into the card's result.
class Outcome {
public:
    Outcome(Player& p, const TrialManager& mgr, DestinyCardResult& result)
        : p(p), pi(p.Run()), mgr(mgr), result(result) {}

    /// False, with the run unchanged, for a purchase that cannot be made.
    bool Apply() {
        using enum CardRandomEventResult;
        switch (result.CardRandomEventResult) {
            case None: break;
            case RestSearch: GainCoins(4); break;
            // Both outcomes only name the kind of battle in the result; nothing here starts it.
            case RestBattle:
            case EliteBattle: result.BattleType = "Elite"; break;
            case Revive: ReviveOne(); break;
            case Join: Welcome(FC::GetRandom(mgr.Recruits(p), 1, pi.Random())); break;
            case GetHiralion: Gain(RaiseRes::Hiralion, 1); break;
            case GetAbyssCoin: GainCoins(10); break;
            case GetCipee: Gain(RaiseRes::Cipee, 2); break;
            case BuyTreasure: return Buy();
            case HireHero: return Hire();
            // Worth the reward of a boss, doubled by the Scion: a row value of 3 gives 6. The
            // bought treasure below pays the "Protect" reward once, without that luck.
            case Treasure: GainRewardOf("Boss", Luck(pi)); break;
        }
        return true;
    }

private:
    // The result records what the run returns for the gain, not the number asked for. Gain does
    // the same for resources.
    void GainCoins(int num) { result.AbyssCoin = pi.GetCurrency(Coins, num); }
    void Gain(RaiseRes res, int num) { result.RaiseRes.Set(static_cast<int>(res), pi.GetRaiseRes(res, num)); }

    void GainRewardOf(const std::string& battleKind, int times) {
        const DifficultyInfo& row = pi.DifficultyRow();
        for (const RaiseRes res : EnumValues<RaiseRes>()) {
            // Rewards of zero are skipped, so they leave no entry in the result.
            if (const int num = row.GetCurrencyNum(battleKind, res); num > 0) Gain(res, num * times);
        }
        if (const int num = row.GetCurrencyNum(battleKind, Coins); num > 0) GainCoins(num * times);
    }

    void Welcome(const std::vector<std::string>& heros) {
        for (const std::string& id : heros) {
            pi.AddHeroInfo(mgr.Newcomer(p, id));
            result.HeroList.push_back(id);
        }
    }

    void ReviveOne() {
        FC::GetRandomOneAndAct(pi.AllDeadHeros(), pi.Random(), [this](const HeroInfoPtr& hero) {
            // The copy is taken before the hero is healed, so HeroTrans keeps the earlier state.
            // The observer also needs the old state and is told before it changes.
            result.HeroTrans = hero->Clone<HeroInfo>();
            if (mgr.OnClient)
                RunObserver::Current().HeroHealthStateChange(hero->HealthyState, HeroHealtyState::Healthy);
            hero->SetHealthyState(HeroHealtyState::Healthy);
            result.HeroID = hero->ID;
        });
    }

    bool Buy() {
        // The event's own check does not cover this: a purchase can also be drawn as the outcome
        // of another event, so the coins are checked again here.
        if (!pi.EnoughCurrency(Coins, PlayerInfo::BMTreasureCost)) return false;
        pi.ConsumeCurrency(Coins, PlayerInfo::BMTreasureCost);
        GainRewardOf("Protect", 1);
        return true;
    }

    bool Hire() {
        if (!pi.EnoughCurrency(Coins, PlayerInfo::BMHireCost)) return false;
        const auto candidates = mgr.Recruits(p, EnumName(FactionEnum::RavenEye));
        // Refusals end here, before the draw and the payment, so no coins ever have to be
        // returned. The price is the same whether one hero is asked for or, with the Scion, two.
        if (candidates.empty()) return false;
        const auto hired = FC::GetRandom(candidates, Luck(pi), pi.Random());
        pi.ConsumeCurrency(Coins, PlayerInfo::BMHireCost);
        Welcome(hired);
        return true;
    }

    Player& p;
    PlayerInfo& pi;
    const TrialManager& mgr;
    DestinyCardResult& result;
};

/// The functions not named here open a screen, whose own requests do the work.
void RunFunction(Player& p, TrialManager& mgr, DestinyCardResult& result) {
    const PlayerInfo& pi = p.Run();
    // Leave finishes the card at once. Tavern and ElfArtisan only prepare the card for later
    // requests, and throw if the current card is of another kind. Escape sets a battle type.
    switch (result.CardFixedFuncResult) {
        case CardFixedFuncResult::Leave: mgr.FinishCard(p); break;
        case CardFixedFuncResult::Tavern: CurrentCardOf<DCTavern>(pi).SetHerosForPurchase(p, mgr); break;
        case CardFixedFuncResult::Escape: result.BattleType = "Escape"; break;
        case CardFixedFuncResult::ElfArtisan:
            CurrentCardOf<DCElfArtisan>(pi).EnchantTimes = pi.DifficultyRow().P;
            break;
        default: break;
    }
}

} // namespace

bool TrialManager::EventAvalible(const Player& p, int eventid) const {
    using enum CardEventEnums;
    const PlayerInfo& pi = p.Run();
    const auto event = static_cast<CardEventEnums>(eventid);
    switch (event) {
        case RestPortal: return pi.IsFaction(FactionEnum::Chantigard);
        case RestPriest: return pi.IsFaction(FactionEnum::GuardiansOfNature);
        case Ceremony: return !pi.AllDeadHeros().empty();
        case Pray: return pi.AllHeros.size() < p.GetUnLockHeros().size();
        case Tavern: return !Recruits(p).empty();
        case BuyTreasure: return pi.EnoughCurrency(Coins, PlayerInfo::BMTreasureCost);
        case HireHero:
            return pi.EnoughCurrency(Coins, PlayerInfo::BMHireCost) &&
                   !Recruits(p, EnumName(FactionEnum::RavenEye)).empty();
        case Escape: {
            const auto card = std::dynamic_pointer_cast<DCEscape>(pi.CurrentCard());
            return card && card->EscapeHeroInfo(p, *this);
        }
        // Events without a condition of their own are available if their number lies after None
        // and up to ElfArtisan, which refuses numbers outside the enum. An event added after
        // ElfArtisan needs a case or a new upper limit.
        default: return event > None && event <= ElfArtisan;
    }
}

bool TrialManager::SelDestinyCardEvent(Player& p, int eventid) {
    const ConfigManager& config = ConfigManager::Instance();
    PlayerInfo& pi = p.Run();
    // A missing card throws, while a battle card, an event not on the card or one not available
    // gives false. All of this is settled before the card is entered.
    DestinyCard& card = CurrentCardOf(pi);
    const DestinyCardInfo& cardRow = RequiredRow("destinyCardInfo", config.DestinyCardInfoDic, card.ID);
    if (cardRow.type == static_cast<int>(DestinyCardType::Battle)) return false;

    const DestinyCardEventInfo& event = RequiredRow("destinyCardEventInfo", config.DestinyCardEventInfoDic, eventid);
    if (!FC::Contains(cardRow.Events(), eventid)) {
        Log::Error("card " + card.ID + " not contains event " + event.titlecn);
        return false;
    }
    if (!EventAvalible(p, eventid)) {
        Log::Error("event " + event.titlecn + " is not avalible now");
        return false;
    }

    // These are copies made before Enter and the draw. The generator is among them because the
    // draw moves it on even when the purchase is then refused. Coins need no copy, since Buy and
    // Hire refuse before paying.
    const auto before = std::tuple(card.Selected, card.Result, pi.SRandom);
    DestinyCardResult& result = card.Enter();
    result.SelectEvent = eventid;
    if (event.CardEventRandomFixed() == CardEventRandomFixed::Fixed) {
        result.CardFixedFuncResult = static_cast<CardFixedFuncResult>(event.function);
        RunFunction(p, *this, result);
    } else if (event.CardEventRandomFixed() == CardEventRandomFixed::Random) {
        const int drawn = FC::GetRandomOneWithWeight(event.ResultDic(), pi.Random());
        result.CardRandomEventResult = static_cast<CardRandomEventResult>(drawn);
        if (!Outcome(p, *this, result).Apply()) {
            // The client does not repeat a refusal, so it must leave no trace on the server.
            std::tie(card.Selected, card.Result, pi.SRandom) = before;
            return false;
        }
    }
    return true;
}

bool TrialManager::PurchaseHeroInTavern(Player& p, const std::string& hi) {
    PlayerInfo& pi = p.Run();
    // The price is read once, before TavernTime goes up, so that the check and the payment use the
    // same number.
    const int cost = pi.TavernCost();
    if (!pi.EnoughCurrency(Coins, cost)) return false;

    // With the Brawler the hero joins at the highest level instead of the level it has in the
    // profile.
    const HeroInfoPtr hero =
        pi.AwardCardID == OfficerID::Brawler ? std::make_shared<HeroInfo>(hi, HeroInfo::MaxLv) : Newcomer(p, hi);
    ++pi.TavernTime;
    pi.ConsumeCurrency(Coins, cost);
    pi.AddTrialElem(hero);
    if (OnClient) RunObserver::Current().CheckOnUseCardFunc("Tavern");
    return true;
}

void TrialManager::PreparePlayCasino(PlayerInfo& pi, DCCasino& card, int betNum) {
    pi.ConsumeCurrency(Coins, betNum, false);
    --card.TimesLeft;
}

int TrialManager::GetCasinoReward(PlayerInfo& pi, DCCasino& card, bool selectEven, int betNum) {
    // The die and then the next seed come from the card's own seed, in that order, so the same
    // card gives the same throws and the run's generator is not touched.
    SRandom random(card.SrandSeed);
    const int die = random.NextIndex(1, 7);
    card.SrandSeed = random.Next();
    // A 4 wins on even and a 3 wins on odd. The stake was taken in PreparePlayCasino, so the
    // payment includes it: a bet of 5 returns 10, a gain of 5, or 20 with the Scion.
    if ((die % 2 == 0) == selectEven) pi.GetCurrencyDirectly(Coins, betNum * Luck(pi) * 2);
    return die;
}

} // namespace Quorin
