/*
 * Sends the party's requests to the server and, on acceptance, repeats the change on the client's
 * copy of the run. The rules run when the reply arrives, so they capture their arguments by value
 * and look the player and the hero up at that moment. WithReason must match what the server writes
 * after a refusal, since it decides whether a string is read.
 */
#include "progression/requests/TeamHeroRequests.h"

#include "progression/profile/PlayerManager.h"
#include "progression/profile/TeamHeroManager.h"
#include "progression/requests/Request.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin::TeamHeroRequests {
namespace {

constexpr char Module[] = "TeamHero";

Player& Me() {
    return ClientCore::Instance().Profile();
}

HeroInfoPtr MyHero(const std::string& heroID) {
    return Me().Run().RequiredHero(heroID);
}

TeamHeroManager& Rules() {
    return ClientCore::Instance().TeamHeroManager();
}

} // namespace

void InTeam(const std::string& heroID, int slot, OnReply<> done) {
    Request(Module, "InTeam", heroID, slot).WithReason().Mirror(std::move(done), [=] {
        Rules().InTeam(Me().Run(), heroID, slot);
    });
}

void OutTeam(int slot, OnReply<> done) {
    Request(Module, "OutTeam", slot).WithReason().Mirror(std::move(done), [=] { Rules().OutTeam(Me().Run(), slot); });
}

void EquipRune(const std::string& heroID, int slot, bool equip, OnReply<> done) {
    Request(Module, "EquipRune", heroID, slot, equip).WithReason().Mirror(std::move(done), [=] {
        Rules().EquipRune(*MyHero(heroID), slot, equip);
    });
}

void SelBattleCard(const std::string& heroID, int cardIndex, OnReply<> done) {
    Request(Module, "SelBattleCard", heroID, cardIndex).WithReason().Mirror(std::move(done), [=] {
        Rules().SelBattleCard(*MyHero(heroID), cardIndex);
    });
}

void Revive(const std::string& heroID, OnReply<> done) {
    Request(Module, "Revive", heroID).WithReason().Mirror(std::move(done), [=] {
        const HeroInfoPtr hero = MyHero(heroID);
        // Needs the state from before the revival, so it must run ahead of HeroRevive.
        TaskMannager::Instance().HeroHealthStateChange(hero->HealthyState, HeroHealtyState::Healthy);
        Rules().HeroRevive(Me(), *hero);
    });
}

void Exchange(const std::string& heroID, OnReply<HeroInfoPtr> done) {
    // The client makes its own draw from the run's generator and checks it against the server's.
    // MirrorDraw has already read the ID, so the level comes next. The same hero at level 3 here
    // and 4 there still counts as a mismatch and gives null.
    const auto draw = [=](const std::string& drawnID, IReadableBuffer& reply) {
        const int drawnLevel = reply.ReadInt();
        const HeroInfoPtr newcomer = Rules().HeroExchange(Me(), MyHero(heroID), Me().Run().Random());
        return newcomer->ID == drawnID && newcomer->Lv == drawnLevel ? newcomer : nullptr;
    };
    // On a mismatch MyHero runs only after the copy has been replaced, so it finds the server's
    // newcomer and not the one drawn here.
    Request(Module, "Exchange", heroID).WithReason().MirrorDraw(std::move(done), draw, &MyHero);
}

void Upgrade(const std::string& heroID, OnReply<> done) {
    Request(Module, "Upgrade", heroID).Mirror(std::move(done), [=] {
        Rules().LevelUpHero(Me().Run(), *MyHero(heroID));
    });
}

void CheatAddHero(const std::string& heroID, OnReply<> done) {
    Request(Module, "CheatAddHero", heroID).Mirror(std::move(done), [=] {
        const int level = ClientCore::Instance().PlayerManager().GetHeroLevel(heroID, Me());
        Me().Run().AddHeroInfo(std::make_shared<HeroInfo>(heroID, level));
    });
}

} // namespace Quorin::TeamHeroRequests
