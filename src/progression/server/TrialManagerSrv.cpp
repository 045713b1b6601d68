/*
 * Carries a run from its creation through team, difficulty, route, cards and battles to its end,
 * as one handler per request. A handler finds its profile, either by the ID that leads the payload
 * or as the one in play, reads its arguments, and lets TrialManager change the run. Conclude then
 * writes the flag and saves if it is true, and further reply fields come after it. The two
 * handlers for fixed mode rewards and passes use PlayerManager instead and save in either case.
 */
#include "progression/server/TrialManagerSrv.h"

#include "framework/bytes/BufferExtension.h"
#include "progression/profile/PlayerManager.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/TeamInfo.h"
#include "progression/run/TrialManager.h"

namespace Quorin {
namespace {

// Reads into a table that starts out empty. ReqGetBattleResult calls it twice in a row, so the
// second table begins where the first one ended.
Table<int> ReadHealth(IReadableBuffer& data) {
    Table<int> health;
    FieldLayout::Body<Table<int>>::Read(data, health);
    return health;
}

} // namespace

void TrialManagerSrv::RegMsg() {
    OnReq("CreateNewGame", &TrialManagerSrv::CreateNewGame);
    OnReq("ResetGame", &TrialManagerSrv::ResetGame);
    OnReq("GiveUpGame", &TrialManagerSrv::GiveUpGame);
    OnReq("FinishAdjustTeam", &TrialManagerSrv::FinishAdjustTeam);
    OnReq("FinishSelectDiff", &TrialManagerSrv::FinishSelectDiff);
    OnReq("ResetTeam", &TrialManagerSrv::ResetTeam);
    OnReq("SelectTrialRoute", &TrialManagerSrv::SelectTrialRoute);
    OnReq("EnterPrepareForBattleDestinyCard", &TrialManagerSrv::EnterPrepareForBattleDestinyCard);
    OnReq("FinishCard", &TrialManagerSrv::FinishCard);
    OnReq("SelDestinyCardEvent", &TrialManagerSrv::SelDestinyCardEvent);
    OnReq("TryBetInCasino", &TrialManagerSrv::TryBetInCasino);
    OnReq("ReqGetBattleResult", &TrialManagerSrv::ReqGetBattleResult);
    OnReq("ReqAcceptBattleResult", &TrialManagerSrv::ReqAcceptBattleResult);
    OnReq("SummeryRaiseRes", &TrialManagerSrv::SummeryRaiseRes);
    OnReq("ReqPurchaseHero", &TrialManagerSrv::ReqPurchaseHero);
    OnReq("PassFixedMode", &TrialManagerSrv::PassFixedMode);
    OnReq("GetFixedModeReward", &TrialManagerSrv::GetFixedModeReward);
}

TrialManager& TrialManagerSrv::TrialMgr() const {
    return RequiredCom<TrialManager>();
}

PlayerManager& TrialManagerSrv::PlayerManger() const {
    return RequiredCom<PlayerManager>();
}

// Has to be called before a handler appends its own fields, since the flag comes first in the
// reply. Rules passed as its argument have finished by then: if one throws, nothing is written or
// saved. After a refusal, whatever the rule altered stays in memory unsaved.
void TrialManagerSrv::Conclude(Player& p, bool accepted, IWriteableBuffer& reply) const {
    reply.Write(accepted);
    if (accepted) Save(p);
}

void TrialManagerSrv::CreateNewGame(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    const auto mode = static_cast<GameMode>(data.ReadInt());
    // A profile with HardCoreInfo takes its seed from there, others from the shared random source.
    const int seed = p.HardCoreInfo ? p.HardCoreInfo->RandomSeed() : Player::SRandom().Next();
    // The index is in the payload only for a fixed game. In other modes nothing is read and 0 is
    // passed on.
    const int index = mode == GameMode::Fixed ? data.ReadInt() : 0;
    TrialMgr().CreateGame(p, mode, index, seed);
    Conclude(p, true, reply);
    // The server picks the seed, so the client learns it from here.
    reply.Write(seed);
}

void TrialManagerSrv::ResetGame(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    TrialMgr().ResetGame(p);
    Conclude(p, true, reply);
}

void TrialManagerSrv::GiveUpGame(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    // Noted before the reset, so that the answer tells whether there was a run to give up. Without
    // one the reply is false and nothing is saved, whereas ResetGame makes no such check.
    const bool hasRun = p.Info != nullptr;
    if (hasRun) TrialMgr().ResetGame(p);
    Conclude(p, hasRun, reply);
}

void TrialManagerSrv::FinishAdjustTeam(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    const auto info = BufferExtension::Read<TeamInfo>(data);
    // Throws before the profile is touched, and the rule below can dereference `info`.
    FC::Assert(info != nullptr, "FinishAdjustTeam came without a team");
    const bool accepted = TrialMgr().FinishAdjustTeam(p, *info);
    Conclude(p, accepted, reply);
    // The same object went to the rule, so changes made to it there reach the client. A refusal
    // sends the flag alone.
    if (accepted) BufferExtension::Write(reply, info);
}

void TrialManagerSrv::FinishSelectDiff(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    const int difficulty = data.ReadInt();
    const int sufferingLv = data.ReadInt();
    // This rule gives no verdict, so the answer is always true and both numbers are sent back as
    // they came.
    TrialMgr().FinishDiffSelect(p, static_cast<Difficulty>(difficulty), sufferingLv);
    Conclude(p, true, reply);
    reply.Write(difficulty);
    reply.Write(sufferingLv);
}

void TrialManagerSrv::ResetTeam(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    TrialMgr().ResetTeam(p);
    Conclude(p, true, reply);
}

void TrialManagerSrv::SelectTrialRoute(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    const int index = data.ReadInt();
    const bool accepted = TrialMgr().SelectTrialRoute(p, index);
    Conclude(p, accepted, reply);
    // The index follows only a true flag, so a reader must not expect it after a refusal.
    if (accepted) reply.Write(index);
}

void TrialManagerSrv::EnterPrepareForBattleDestinyCard(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    Conclude(p, TrialMgr().EnterPrepareForBattleDCCard(p), reply);
}

void TrialManagerSrv::FinishCard(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    Conclude(p, TrialMgr().FinishCard(p), reply);
}

void TrialManagerSrv::SelDestinyCardEvent(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    Conclude(p, TrialMgr().SelDestinyCardEvent(p, data.ReadInt()), reply);
}

void TrialManagerSrv::TryBetInCasino(IReadableBuffer& data, IWriteableBuffer& reply) {
    const bool selectEven = data.ReadBool();
    const int bet = data.ReadInt();
    PlayerInfo& pi = CurPlayer().Run();
    // The card is looked up only if the coins suffice, as && stops at the first false. A bet of
    // the whole purse passes: 30 coins cover a bet of 30 but not one of 31. With TimesLeft at 0
    // the bet is refused however rich the run is.
    const bool accepted = pi.AbyssCoin >= bet && CurrentCardOf<DCCasino>(pi).TimesLeft > 0;
    if (accepted) {
        DCCasino& casino = CurrentCardOf<DCCasino>(pi);
        TrialMgr().PreparePlayCasino(pi, casino, bet);
        TrialMgr().GetCasinoReward(pi, casino, selectEven, bet);
    }
    // The reply holds just the flag, not what the bet brought in.
    Conclude(CurPlayer(), accepted, reply);
}

void TrialManagerSrv::ReqGetBattleResult(IReadableBuffer& data, IWriteableBuffer& reply) {
    const auto win = static_cast<WinInfo>(data.ReadInt());
    const std::string btType = data.ReadStringOrEmpty();
    const std::vector<int> heroHPPercent = data.ReadIntArrOrEmpty();
    // The two tables have the same type, so swapping these reads would still compile and would mix
    // up the boss's values. All five fields go into locals to keep the payload's order.
    const Table<int> bossHp = ReadHealth(data);
    const Table<int> bossStatesHp = ReadHealth(data);
    TrialMgr().GetBattleResult(CurPlayer(), win, btType, heroHPPercent, bossHp, bossStatesHp);
    Conclude(CurPlayer(), true, reply);
}

void TrialManagerSrv::ReqAcceptBattleResult(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    TrialMgr().AfterAcceptBattleResult(p);
    Conclude(p, true, reply);
}

void TrialManagerSrv::SummeryRaiseRes(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = ReadPlayer(data);
    // The rule needs somewhere to put its totals, but they are not sent: the client gets only the
    // flag.
    RaiseResTotals totals;
    Conclude(p, TrialMgr().SummaryRaiseRes(p, totals), reply);
}

void TrialManagerSrv::ReqPurchaseHero(IReadableBuffer& data, IWriteableBuffer& reply) {
    Player& p = CurPlayer();
    // No ID of a profile is read here: the string in the payload is passed to the rule for the
    // profile in play.
    Conclude(p, TrialMgr().PurchaseHeroInTavern(p, data.ReadStringOrEmpty()), reply);
}

void TrialManagerSrv::PassFixedMode(IReadableBuffer& data, IWriteableBuffer& reply) {
    const int index = data.ReadInt();
    // Does without Conclude, as the index follows whatever the result and the profile is saved
    // even after a refusal.
    reply.Write(PlayerManger().PassFixMode(CurPlayer(), index));
    reply.Write(index);
    Save(CurPlayer());
}

void TrialManagerSrv::GetFixedModeReward(IReadableBuffer& data, IWriteableBuffer& reply) {
    const int index = data.ReadInt();
    // Replies and saves in the same way as PassFixedMode, with the reward rule in place of the
    // pass.
    reply.Write(PlayerManger().GetFixdModeReward(CurPlayer(), index));
    reply.Write(index);
    Save(CurPlayer());
}

} // namespace Quorin
