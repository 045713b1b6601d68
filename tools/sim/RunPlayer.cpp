/*
 * Drives a run from a new profile to its end by sending requests and letting the fake server
 * answer each one. WalkTheMap is the core: at each step it looks at the current card and picks a
 * route, enters the card, uses its service or fights its battle through the referee. Requests that
 * the run cannot do without go through Require, which stops on a refusal; the replies to optional
 * ones are ignored. When verifying, the client's profile is compared with the server's after each
 * request and reloaded after each step.
 */
#include "sim/RunPlayer.h"

#include "data/GameData.h"
#include "framework/FC.h"
#include "progression/profile/PlayerManager.h"
#include "progression/profile/ProfileBytes.h"
#include "progression/requests/EquipRequests.h"
#include "progression/requests/TeamHeroRequests.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/TrialManager.h"
#include "progression/server/FakeServer.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin::Sim {
namespace {

using namespace TrialRequests;

// A step is one pass of WalkTheMap, so a single card takes several: choosing its route, entering
// it, then the service or fight.
constexpr int MaxSteps = 300;
constexpr int BossAttempts = 3;

FakeSessionContainer& Store() {
    return FakeServer::Instance().Store;
}

void Require(bool accepted, std::string_view what) {
    FC::Assert(accepted, [&] { return fmt::format("the run is stranded: {} was refused", what); });
}

} // namespace

void RunPlayer::Play(const Veterancy& veterancy) {
    client.StartAlone();
    CreateProfile(veterancy);
    // The team is the first thing drawn from the dice here, before the draws made on the map.
    const TeamInfo team = veterancy.ChooseTeam(client.Profile(), dice);
    SetOut(team, veterancy.Difficulty, veterancy.SufferingLv);

    const bool won = WalkTheMap();
    // Noted ahead of the closing request, while the run is still at hand.
    for (const auto& effect : Run().TrialBattleEffects) referee.Report.NoteUse(effect->ID);
    Require(won ? Ask(SummeryRaiseRes) : Ask(GiveUpGame), "the end");
    referee.Report.Total.Add(won);
    for (const std::string& hero : team.Heros) referee.Report.ByHero[hero].Add(won);
}

void RunPlayer::PlayChallenge(int index) {
    client.StartAlone();
    CreateProfile({});
    Require(Ask(CreateNewGame, GameMode::Fixed, index), "the challenge");
    referee.Report.Total.Add(WalkTheMap());
}

void RunPlayer::PlayLastBattle(const Veterancy& veterancy) {
    client.StartAlone();
    CreateProfile(veterancy);
    const TeamInfo team = veterancy.ChooseTeam(client.Profile(), dice);
    Require(Ask(CreateNewGame, GameMode::LastBattle, 0), "the last battle");
    ChooseLastBattleParty(team);
    referee.Report.Total.Add(WalkTheMap());
}

void RunPlayer::SetOut(const TeamInfo& team, Difficulty difficulty, int sufferingLv) {
    // The second request is sent only if the first was accepted.
    Require(Ask(CreateNewGame, GameMode::Faction, 0) && Ask(ResetTeam), "a new run");
    Require(Ask(FinishAdjustTeam, team), "the team");
    Require(Ask(FinishSelectDiff, difficulty, sufferingLv), "the difficulty");
}

// Refusals are ignored: FillParty fills the slots left free before each fight. The team names
// equipment by ID but the request needs a UID, so the run's own pieces are searched for a match.
void RunPlayer::ChooseLastBattleParty(const TeamInfo& team) {
    FC::ForEach(team.Heros, [&](int slot, const std::string& hero) { Ask(TeamHeroRequests::InTeam, hero, slot); });
    for (const EquipPtr& piece : Run().AllEquips) {
        if (FC::Contains(team.Equips, piece->ID)) Ask(EquipRequests::Set, piece->UID.value());
    }
}

void RunPlayer::CreateProfile(const Veterancy& veterancy) {
    client.Me = Store().CreateNewPlayer(0, false);
    veterancy.GrantTo(*client.Me);
    // The grants must be saved before loading, because LoadProfile replaces the client's profile
    // with one made from the store.
    Store().Save(client.Me);
    LoadProfile();
}

void RunPlayer::LoadProfile() {
    // Copied, as the profile it comes from is replaced below.
    const std::string id = client.Profile().ID;
    Store().LoadAllPlayer();
    FC::Assert(Store().EnterGameWithData(id), "the slot did not load");
    // The client plays on a copy of its own, which gives AwaitServer two profiles to compare.
    client.Me = Store().CurPlayer()->Clone<Player>();
}

bool RunPlayer::WalkTheMap() {
    // Heroes are checked before the map, so a finished map with nobody alive is a loss. Only
    // defeats by a boss count towards BossAttempts; after another lost fight the run goes on while
    // a hero lives.
    for (int step = 0, bossDefeats = 0; !Run().AllAliveHeros().empty() && bossDefeats < BossAttempts; ++step) {
        if (Run().GameCleared()) return true;
        FC::Assert(step < MaxSteps, "the run does not end");

        // Fetched anew at each step, since a verifying run replaces the whole profile at the end
        // of the last one.
        const DestinyCardPtr card = Run().CurrentCard();
        if (!card) {
            const auto isOpen = [](const auto& route) { return !route->Finished(); };
            Require(Ask(SelectTrialRoute, FC::IndexOf(Run().Map().TrialRoutes, isOpen)), "a route");
        } else if (!card->Result) {
            Enter(*card);
        } else if (!card->Result->BattleType) {
            UseService(*card);
            Require(Ask(FinishCard), "leaving " + card->ID);
        } else if (!Fight(*card) && card->ID == "Boss") {
            ++bossDefeats;
        }

        if (referee.Verify) {
            const Bytes before = SharedBytesOf(client.Profile());
            LoadProfile();
            if (SharedBytesOf(client.Profile()) != before) throw Mismatch("the slot differs from the profile in play");
        }
    }
    return false;
}

void RunPlayer::Enter(const DestinyCard& card) {
    const auto isAvailable = [&](int event) { return client.TrialManager().EventAvalible(client.Profile(), event); };
    auto events = FC::Select(GameData::Instance().Config.DestinyCardInfoDic.At(card.ID).Events(), isAvailable);
    // Leave stays when it is the only event; without it the list would be empty and the card would
    // be entered as a battle.
    if (IsSensible() && events.size() > 1) std::erase(events, static_cast<int>(CardEventEnums::Leave));
    Require(events.empty() ? Ask(EnterPrepareForBattleDestinyCard)
                           : Ask(SelDestinyCardEvent, FC::GetRandomOne(events, dice)),
            "entering " + card.ID);
}

void RunPlayer::UseService(const DestinyCard& card) {
    if (!IsSensible()) return;
    switch (card.Result->CardFixedFuncResult) {
        case CardFixedFuncResult::Tavern:
            // Loops over a copy, so that a purchase cannot change the list underway.
            for (const std::string& hero : std::vector(dynamic_cast<const DCTavern&>(card).HerosForPurchase)) {
                Ask(ReqPurchaseHero, hero);
            }
            break;
        case CardFixedFuncResult::Priest:
        case CardFixedFuncResult::RestPriest:
            for (const auto& hero : Run().AllDeadHeros()) Ask(TeamHeroRequests::Revive, hero->ID);
            break;
        case CardFixedFuncResult::ElfArtisan:
            for (const EquipPtr& piece : FC::RemoveNullElems(Run().Equipped())) {
                for (const int slot : piece->EmptyEnchantSlot()) {
                    Ask(EquipRequests::DoEnchan, piece->UID.value(), static_cast<EnchantAttrType>(slot));
                }
            }
            break;
        default: break;
    }
}

void RunPlayer::FillParty() {
    for (const auto& hero : Run().AllAliveHeros()) {
        // The party is read again for each hero because an accepted request fills a slot. With A
        // in slot 0 of three and A, B and C alive, A is passed over, B gets slot 1 and C slot 2.
        const HeroInfos party = Run().GetHerosInParty();
        const int freeSlot = FC::IndexOf(party, [](const HeroInfoPtr& member) { return !member; });
        if (freeSlot >= 0 && !FC::Contains(party, hero)) Ask(TeamHeroRequests::InTeam, hero->ID, freeSlot);
    }
}

void RunPlayer::SetRunes() {
    const int limit = client.PlayerManager().GetRuneLimit(client.Profile());
    // Going by slot first gives each party member a chance at slot 0 before anyone gets slot 1.
    for (int slot = 0; slot < HeroInfo::RuneSlots; ++slot) {
        for (const auto& hero : FC::RemoveNullElems(Run().GetHerosInParty())) {
            if (!hero->RuneUnlocked(slot) || hero->RuneSlotEquipped(slot)) continue;
            // Skips rather than stops, as a later slot may cost less. With a limit of 5 and 4
            // points spent, a rune of 2 would make 6 and is left out, while one of 1 still fits.
            if (Run().TotalRunePoints() + HeroInfo::RunePoint(slot) > limit) continue;
            // The hall counts a rune towards the tasks itself, as it is set.
            if (Ask(TeamHeroRequests::EquipRune, hero->ID, slot, true)) {
                TaskMannager::Instance().Refresh(InteractType::Get, TaskOBJName::rune, 1, slot);
            }
        }
    }
}

bool RunPlayer::Fight(const DestinyCard& card) {
    // Comes before the runes, which are set only on heroes in the party.
    FillParty();
    if (IsSensible() && Run().GameMode != GameMode::Fixed) SetRunes();

    const Player& me = client.Profile();
    std::optional<HeroInfos> prisoner;
    if (const auto* escape = dynamic_cast<const DCEscape*>(&card)) {
        prisoner = {escape->EscapeHeroInfo(me, client.TrialManager())};
    }
    // Cards are not sorted automatically. The progress passed last is left out when the referee
    // replays the battle, so a replay does not count twice.
    const BattleContext context{me.Info, client.PlayerManager().GetStatues(me), false, &client.Progress()};
    const BattleOutcome outcome =
        referee.Play(RunningBattle::Begin(context, *card.Result->BattleType, card.SrandSeed, prisoner));
    // The outcome is handed in first, and accepted only if that went through.
    Require(Ask(ReqGetBattleResult, outcome) && Ask(ReqAcceptBattleResult), "the battle's result");
    // The result screen ends what the tasks count per battle once the card is done.
    if (card.Finished) TaskMannager::Instance().ResetOnBattleEnd();
    return outcome.Result == WinInfo::Win;
}

void RunPlayer::AwaitServer() {
    // Requests share this counter with the commands sent in battle.
    ++referee.Report.Operations;
    // The reply has to come within this one frame, or Ask throws.
    client.RunOneFrame(20);
    if (referee.Verify && client.Me && SharedBytesOf(*client.Me) != SharedBytesOf(*Store().GetPlayer(client.Me->ID))) {
        throw Mismatch("the client's copy of the profile differs from the server's");
    }
}

// Belongs to the profile now in play, so the reference must not be kept across LoadProfile.
PlayerInfo& RunPlayer::Run() const {
    return client.Profile().Run();
}

} // namespace Quorin::Sim
