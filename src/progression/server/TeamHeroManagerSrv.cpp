/*
 * Handles requests about the heroes of the run in play, with the rules left to TeamHeroManager.
 * Team slots, runes and battle cards go through Rearrange, which refuses in a fixed run and saves
 * whatever the outcome. The other handlers check first, then change, answer and save, and a
 * refusal returns before the save.
 */
#include "progression/server/TeamHeroManagerSrv.h"

#include "progression/profile/PlayerManager.h"
#include "progression/profile/TeamHeroManager.h"

namespace Quorin {

void TeamHeroManagerSrv::RegMsg() {
    OnReq("InTeam", &TeamHeroManagerSrv::InTeam);
    OnReq("OutTeam", &TeamHeroManagerSrv::OutTeam);
    OnReq("EquipRune", &TeamHeroManagerSrv::EquipRune);
    OnReq("SelBattleCard", &TeamHeroManagerSrv::SelBattleCard);
    OnReq("Revive", &TeamHeroManagerSrv::Revive);
    OnReq("Upgrade", &TeamHeroManagerSrv::Upgrade);
    OnReq("Exchange", &TeamHeroManagerSrv::Exchange);
    OnReq("CheatAddHero", &TeamHeroManagerSrv::CheatAddHero);
}

TeamHeroManager& TeamHeroManagerSrv::THMgr() const {
    return RequiredCom<TeamHeroManager>();
}

HeroInfoPtr TeamHeroManagerSrv::ReadHero(IReadableBuffer& data) const {
    return CurPlayer().Run().RequiredHero(data.ReadStringOrEmpty());
}

void TeamHeroManagerSrv::InTeam(IReadableBuffer& data, IWriteableBuffer& reply) {
    const std::string heroID = data.ReadStringOrEmpty();
    const int pos = data.ReadInt();
    Rearrange(reply, [&](PlayerInfo& pi) { return THMgr().InTeam(pi, heroID, pos); });
}

void TeamHeroManagerSrv::OutTeam(IReadableBuffer& data, IWriteableBuffer& reply) {
    // The position is read inside the rule, so in a fixed run the refusal leaves the payload
    // unread.
    Rearrange(reply, [&](PlayerInfo& pi) { return THMgr().OutTeam(pi, data.ReadInt()); });
}

void TeamHeroManagerSrv::EquipRune(IReadableBuffer& data, IWriteableBuffer& reply) {
    // The PlayerInfo goes unused because ReadHero finds the same run through CurPlayer. As the
    // lookup happens in here, a fixed run gets its refusal even for a hero it does not have, where
    // another run would throw.
    Rearrange(reply, [&](PlayerInfo&) {
        const HeroInfoPtr hero = ReadHero(data);
        const int slot = data.ReadInt();
        return THMgr().EquipRune(*hero, slot, data.ReadBool());
    });
}

void TeamHeroManagerSrv::SelBattleCard(IReadableBuffer& data, IWriteableBuffer& reply) {
    Rearrange(reply, [&](PlayerInfo&) {
        const HeroInfoPtr hero = ReadHero(data);
        return THMgr().SelBattleCard(*hero, data.ReadInt());
    });
}

void TeamHeroManagerSrv::Revive(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = CurPlayer();
    const HeroInfoPtr hero = ReadHero(data);
    std::string reason;
    // CanRevive fills `reason` when it refuses, and the text follows the false flag. HeroRevive is
    // reached only after this check.
    if (!THMgr().CanRevive(p, *hero, reason)) return Answer(reply, false, reason);
    THMgr().HeroRevive(p, *hero);
    Answer(reply, true);
    Save(p);
}

void TeamHeroManagerSrv::Upgrade(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = CurPlayer();
    const HeroInfoPtr hero = ReadHero(data);
    if (!THMgr().CanLevelUp(p.Run(), *hero)) return Answer(reply, false);
    THMgr().LevelUpHero(p.Run(), *hero);
    Answer(reply, true);
    Save(p);
}

void TeamHeroManagerSrv::Exchange(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = CurPlayer();
    const HeroInfoPtr hero = ReadHero(data);
    std::string reason;
    if (!THMgr().CanExchange(p, *hero, reason)) return Answer(reply, false, reason);
    // The run's random source is handed over only once the exchange is allowed. The local `hero`
    // keeps the old hero alive through the call, even if the run lets go of it. The newcomer's ID
    // and level go into the reply because the request could not name them.
    const HeroInfoPtr newcomer = THMgr().HeroExchange(p, hero, p.Run().Random());
    Answer(reply, true, newcomer->ID, newcomer->Lv);
    Save(p);
}

void TeamHeroManagerSrv::CheatAddHero(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = CurPlayer();
    const std::string heroID = data.ReadStringOrEmpty();
    // A hero the run already has is refused, which keeps the ID from being added twice.
    if (p.Run().GetHeroInfoByID(heroID)) return Answer(reply, false);
    // The level comes from the profile through PlayerManager. The hero joins the run but is not
    // put into a team slot.
    p.Run().AddHeroInfo(std::make_shared<HeroInfo>(heroID, RequiredCom<PlayerManager>().GetHeroLevel(heroID, p)));
    Answer(reply, true);
    Save(p);
}

} // namespace Quorin
