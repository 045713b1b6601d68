/*
 * Plays a whole battle on the screen with the greedy player's decisions, and checks after every
 * command that the screen did what was meant. `PickWinningSeed` first looks for a seed on which
 * that player wins, playing copies without the screen, and puts it on the current card. `Fight`
 * then runs a second copy of the battle beside the one shown: each command goes straight to the
 * copy and by pointer to the screen, and the messages sent and the resulting states must agree.
 * Both use `Choose`, so that the foreseen battle and the played one take the same decisions.
 */
#include "support/client/PointerPlayer.h"

#include <fmt/ranges.h>

#include <ranges>

#include "battle/map/ItemOnMap.h"
#include "battle/messages/BattleDigest.h"
#include "battle/messages/RunningBattle.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/BattleStageCard.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/ConfirmAndCancel.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/battle/input/BattleOpStates.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/MapTile.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/shell/views/UIViewName.h"
#include "client/widgets/GameTips.h"
#include "framework/FC.h"
#include "progression/profile/PlayerManager.h"
#include "progression/run/DestinyCards.h"
#include "progression/run/PlayerInfo.h"
#include "progression/server/FakeServer.h"
#include "sim/Players.h"
#include "sim/Referee.h"
#include "support/client/BattleGestures.h"
#include "support/client/HeadlessGame.h"

namespace Quorin {
namespace {

using namespace BattleGestures;
using Kind = Sim::Command::Kind;

// As the greedy player's referee has them, so that the battle on the screen goes as the one that was foreseen.
constexpr int MaxOperationsPerTurn = 40;
constexpr int RoundsOfPatience = 60;
constexpr int SeedsToTry = 40;

RunningBattle& Running() {
    return *StagedBattle::Stage().Running();
}

BattlePVE& Shown() {
    return StagedBattle::Battle();
}

// The first two steps let what was just sent start its animations; asked at once, the stage might
// still report that all have ended.
void Settle() {
    Driver::Step(2);
    FC::Assert(Driver::WaitUntil([] { return Hud().AllAniEnd(); }, 180), "the stage does not settle");
    Driver::Step(2);
}

// Messages are only compared by position, so callers note the size before a command and look at
// what lies beyond it afterwards.
const std::vector<Bytes>& Sent(RunningBattle& battle) {
    return battle.Looper.Replay().Messages;
}

std::vector<std::string> OpsSince(RunningBattle& battle, std::size_t from) {
    std::vector<std::string> ops;
    for (std::size_t i = from; i < Sent(battle).size(); ++i) ops.push_back(BattleMessageOp(Sent(battle)[i]));
    return ops;
}

/// The first line where the two differ.
std::string Difference(const std::string& expected, const std::string& found) {
    const auto wanted = FC::StringToStringList(expected, "\n");
    const auto got = FC::StringToStringList(found, "\n");
    // A side that ends early counts as an empty line: "a", "b" expected and "a" found gives ""
    // instead of "b".
    const auto [left, right] = std::ranges::mismatch(wanted, got);
    return fmt::format("\"{}\" instead of \"{}\"", right == got.end() ? "" : *right, left == wanted.end() ? "" : *left);
}

/// A context like the screen's, for a copy of the profile, so that nothing that the copy does reaches the game.
BattleContext ContextOf(const std::shared_ptr<Player>& copy) {
    return {.Run = copy->Info, .Statues = GameCore::Instance().PlayerManager().GetStatues(*copy, false)};
}

/// The same command, for the same units of another copy of the battle.
Sim::Command Translated(Sim::Command command, const BattlePVE& other) {
    // Pointers belong to one battle, while the ID in the map names the same unit in both copies.
    if (command.Unit) command.Unit = other.Map().GetByID<Warrior>(command.Unit->IDInMap);
    if (command.Item) command.Item = other.Map().GetByID<ItemOnMap>(command.Item->IDInMap);
    return command;
}

/// A tap on the cell that is already chosen changes nothing, so one who has acted without ending the action, as some
/// skills allow, is chosen again by way of another cell.
void ChooseAgain(const Hero& hero) {
    const InBattleOps& ops = *StagedBattle::Stage().InBattleOps;
    // Only a hero whose own cell is the chosen one, with no operation going on, needs the detour.
    if (!ops.IsIn<OpNone>() || !ops.CurrentTile() || ops.CurrentTile()->X() != hero.Pos().X ||
        ops.CurrentTile()->Y() != hero.Pos().Y)
        return;
    const BattleMap& map = Shown().Map();
    for (int x = 0; x < map.Width; ++x) {
        for (int y = 0; y < map.Height; ++y) {
            // Takes the first cell without any object, down each column from (0, 0). On a full map
            // nothing is tapped.
            if (!map.GetAt<BattleMapObj>(x, y)) return Tap(Cell{x, y});
        }
    }
}

void ActAs(Hero& hero, const Path& walk) {
    ChooseAgain(hero);
    // Without a walk a tap chooses the hero; with one, the drag from its own cell both chooses it
    // and plans the path.
    if (walk.empty()) return Select(&hero);
    DragAlong(CellsOf(hero, walk));
}

/// The screen asks the rules with the walk planned and the hero at its end, and without a walk a hero who cannot move
/// has no button to end its action.
bool TheScreenOffers(const Sim::Command& command) {
    // Commands without a hero, and the use of an item, do not depend on the dial and pass at once.
    auto* hero = As<Hero>(command.Unit);
    if (!hero || command.What == Kind::UseItem) return true;
    if (command.What == Kind::Idle) return hero->CanMove();
    if (command.Walk.empty() || command.What == Kind::Move) return true;

    const Cell home = hero->Pos(), end = Sim::EndOf(*hero, command.Walk);
    // Puts the hero at the end of its walk for the question only: one at (1, 1) with the walk 2,
    // 1, 3, 1 is asked at (3, 1). This is the battle being played, not a copy, so both the
    // position and the path must be put back before returning, or the next digest would differ.
    const Path planned = std::exchange(hero->MovingPath, command.Walk);
    hero->Battle().MoveWarroirs(hero, end.X, end.Y);
    const bool offered = command.What == Kind::Attack ? hero->CanAttack() : hero->CanFireSkill();
    hero->Battle().MoveWarroirs(hero, home.X, home.Y);
    hero->MovingPath = planned;
    return offered;
}

} // namespace

// Asks the greedy player again until the screen can carry out its answer. The dice move on with
// every attempt, so the foreseen battle matches the played one only because both choose through
// here.
Sim::Command PointerPlayer::Choose(BattlePVE& battle, SRandom& dice) {
    std::vector<Warrior*> waiting;
    Sim::Command command = Sim::PlayGreedily(battle, dice);
    for (; !TheScreenOffers(command); command = Sim::PlayGreedily(battle, dice)) {
        // Set aside for the moment, as a hero who has acted is.
        waiting.push_back(command.Unit);
        command.Unit->ActionDone = true;
    }
    // The marks were only for choosing. Left on, they would keep these heroes from acting later in
    // the turn and make the battle differ from its copy.
    for (Warrior* hero : waiting) hero->ActionDone = false;
    return command;
}

// Returns the first seed that wins, or nothing after `tries` of them. The profile itself stays as
// it is. If `opening` is given, it receives the digest of the winning battle just after the
// deployment.
std::optional<int> PointerPlayer::WinningSeed(const Player& profile, int tries, std::string* opening) {
    const DestinyCardPtr card = profile.Run().CurrentCard();
    FC::Assert(card != nullptr, "the run has no current card");
    const auto* escape = dynamic_cast<const DCEscape*>(card.get());
    // The battle's type comes from the card's result if it has one; otherwise the card must be an
    // escape.
    const bool byType = card->Result && card->Result->BattleType;
    FC::Assert(byType || escape, [&] { return card->ID + " leads to no battle"; });

    // Each battle gets a clone of its own, since playing one changes the run and the next seed
    // must start from the same profile.
    const auto begin = [&](int seed) {
        const auto copy = profile.Clone<Player>();
        // The seed also draws the prisoner.
        copy->Run().CurrentCard()->SrandSeed = seed;
        std::optional<HeroInfos> prisoner;
        if (escape) {
            const auto& cell = dynamic_cast<const DCEscape&>(*copy->Run().CurrentCard());
            prisoner = {cell.EscapeHeroInfo(*copy, GameCore::Instance().TrialManager())};
        }
        return RunningBattle::Begin(ContextOf(copy), byType ? *card->Result->BattleType : "Escape", seed, prisoner);
    };
    Sim::Report report;
    Sim::Referee referee(&PointerPlayer::Choose, false, report);
    // Counts from the card's present seed: with seed 7 and 40 tries, it plays 7 to 46.
    for (int seed = card->SrandSeed; seed < card->SrandSeed + tries; ++seed) {
        if (referee.Play(begin(seed)).Result != WinInfo::Win) continue;
        if (opening) {
            // The referee has played its battle to the end, so the opening is taken from a new one
            // of the same seed, stepped once after the deployment.
            const auto prepared = begin(seed);
            prepared->Room.DoPrepared();
            prepared->Step();
            *opening = BattleDigest(*prepared->Battle);
        }
        return seed;
    }
    return std::nullopt;
}

int PointerPlayer::PickWinningSeed() {
    std::string opening;
    const std::optional<int> seed = WinningSeed(game.Me(), SeedsToTry, &opening);
    FC::Assert(seed.has_value(), [&] {
        return fmt::format("the greedy player loses {} on {} seeds", game.Me().Run().CurrentCard()->ID, SeedsToTry);
    });
    const PlayerPtr& server = FakeServer::Instance().Store.CurPlayer();
    // The client and the server each hold the card, and both must have the seed, or they would
    // draw different battles.
    for (Player* profile : {&game.Me(), server.get()}) profile->Run().CurrentCard()->SrandSeed = *seed;
    FakeServer::Instance().Store.Save(server);
    // Kept for the next `Fight`, which checks its opening against it once.
    foreseen = opening;
    return *seed;
}

// Expects the deployment to be on the screen, and returns the result once the battle has an
// outcome.
WinInfo PointerPlayer::Fight() {
    Tap(Preview().EnterBattleBtn);
    Settle();
    CloseGameTips();
    // Choosing a hero would sort the hand for it, which the greedy player asks for only when it means to.
    BattleStageCardArea& hand = *Hud().CardAreaInBattleUse;
    // The button toggles, so it is tapped only when the sorting is on.
    if (Shown().AutoSortCard) Tap(hand.AutoSoryBtn);
    FC::Assert(!Shown().AutoSortCard, "the hand still sorts itself");

    // The copy replays what the battle has recorded so far, on a clone of the profile, and must
    // arrive at the same state before the first command.
    const auto copy = RunningBattle::FromReplay(ContextOf(game.Me().Clone<Player>()), Running().Looper.BattleReplay);
    copy->Step();
    const std::string opening = BattleDigest(*copy->Battle);
    FC::Assert(opening == BattleDigest(Shown()),
               [&] { return "the copy of the battle differs from it: " + Difference(opening, BattleDigest(Shown())); });
    // Taking the foreseen opening also clears it. Without one the opening is compared with itself,
    // so a fight on an unpicked seed passes here.
    const std::string expected = std::exchange(foreseen, std::nullopt).value_or(opening);
    FC::Assert(expected == opening,
               [&] { return "the battle is not the one that was foreseen: " + Difference(expected, opening); });

    SRandom dice(Running().Looper.BattleReplay.SrandSeed);
    for (int inTurn = 0; !Running().Outcome;) {
        FC::Assert(Shown().RoundNum <= RoundsOfPatience, "the battle does not end");
        CloseGameTips();
        // The count is raised before the test, so a turn has at most 39 chosen commands; the
        // fortieth is a default `Sim::Command`.
        const Sim::Command command = ++inTurn < MaxOperationsPerTurn ? Choose(Shown(), dice) : Sim::Command();
        if (command.What == Kind::EndTurn) inTurn = 0;
        // Put into words before it is carried out, because the units may have moved or died by the
        // time a check needs the text.
        const std::string meant = Describe(command);

        const std::size_t sent = Sent(Running()).size(), copySent = Sent(*copy).size();
        // Translated before anything is sent, while the copy still has the same units as the
        // screen's battle.
        Translated(command, *copy->Battle).SendTo(copy->Room);
        Perform(command);
        copy->Step();

        // The names of the operations are compared first, for a message that can be read, then the
        // full bytes, which also hold the arguments, and last the state of the battle.
        const auto ops = OpsSince(Running(), sent), expected = OpsSince(*copy, copySent);
        FC::Assert(ops == expected, [&] {
            return fmt::format("{}: the screen sent [{}] instead of [{}]", meant, fmt::join(ops, ", "),
                               fmt::join(expected, ", "));
        });
        FC::Assert(
            std::ranges::equal(Sent(Running()) | std::views::drop(sent), Sent(*copy) | std::views::drop(copySent)),
            [&] { return meant + ": the screen sent it with other arguments"; });
        const std::string now = BattleDigest(Shown()), then = BattleDigest(*copy->Battle);
        FC::Assert(now == then, [&] { return meant + ": the battle has " + Difference(then, now); });
    }
    return Running().Outcome->Result;
}

// Carries out one command by pointer, with the gestures a player would use, and returns when the
// stage is still again.
void PointerPlayer::Perform(const Sim::Command& command) {
    HeroControlButts& dial = *Hud().HeroControlBtns;
    Hero* hero = As<Hero>(command.Unit);
    switch (command.What) {
        case Kind::EndTurn: Tap(Hud().EndRoundBtn); break;
        case Kind::Idle:
        case Kind::Move:
            ActAs(*hero, command.Walk);
            Tap(dial.CompleteMoveButt);
            break;
        case Kind::Attack:
            ActAs(*hero, command.Walk);
            // With the hero chosen or its walk planned, a tap on the target's cell is the attack.
            Tap(command.Target);
            break;
        case Kind::Cast:
        case Kind::CastAt:
            ActAs(*hero, command.Walk);
            Tap(dial.SkillButt);
            if (command.What == Kind::CastAt) Tap(command.Target);
            break;
        case Kind::SortCards:
            // Switching the sorting on sorts the hand for the hero who is chosen.
            Select(hero);
            Tap(Hud().CardAreaInBattleUse->AutoSoryBtn);
            // The second tap switches the sorting off again, as `Fight` requires of the hand;
            // otherwise choosing the next hero would sort it unasked.
            Tap(Hud().CardAreaInBattleUse->AutoSoryBtn);
            break;
        case Kind::ExchangeCards: {
            // Here the target is not a cell: X is the slot dragged from and Y the slot dropped on,
            // so (0, 3) drags the first card to the fourth slot.
            const auto& slots = Hud().CardAreaInBattleUse->CardsAvailable;
            Driver::Drag(*slots.at(static_cast<std::size_t>(command.Target.X)),
                         *slots.at(static_cast<std::size_t>(command.Target.Y)));
            Driver::Step(2);
            break;
        }
        case Kind::StashCard: {
            // X is a slot of the hand, and Y one of the stash.
            const auto& area = *Hud().CardAreaInBattleUse;
            Driver::Drag(*area.CardsAvailable.at(static_cast<std::size_t>(command.Target.X)),
                         *area.CardsStash.at(static_cast<std::size_t>(command.Target.Y)));
            Driver::Step(2);
            break;
        }
        case Kind::UseItem:
            Tap(Hud().ItemOp->DoBtn);
            // The item is dragged from its own cell to the target, and nothing is final until the
            // confirmation.
            DragAlong({command.Item->Pos(), command.Target});
            Tap(Hud().ConfirmAndCancel->BtnConfirm);
            break;
    }
    Settle();
}

// Closes at most ten tips, and stops early when no close button is showing.
void PointerPlayer::CloseGameTips() {
    // Closing one tip may take the others away, so each is looked for anew.
    for (int closed = 0; closed < 10; ++closed) {
        const GameTips* tips = UIViewManager::Ins().GetView<GameTips>(UIViewName::GameTips);
        if (!tips || !tips->GetNode().IsActiveInScene()) return;
        const auto open = tips->GetNode().GetAllInChildren<GeneralGameTip>();
        const auto shown = std::ranges::find_if(
            open, [](const GeneralGameTip* tip) { return tip->CloseBtn->GetNode().IsActiveInScene(); });
        if (shown == open.end()) return;
        Tap((*shown)->CloseBtn);
        Driver::Step(2);
    }
}

std::string PointerPlayer::Describe(const Sim::Command& command) {
    // In the order of `Kind`, whose value is the index: a new kind needs its name at the same
    // place, and one past the end throws.
    static constexpr std::array names{"end turn", "idle",       "move",           "attack",   "cast",
                                      "cast at",  "sort cards", "exchange cards", "use item", "stash card"};
    std::string text = names.at(static_cast<std::size_t>(command.What));
    if (command.Unit)
        text += fmt::format(" {} at ({},{})", command.Unit->ID, command.Unit->Pos().X, command.Unit->Pos().Y);
    if (command.Item) text += " with " + command.Item->ID;
    if (!command.Walk.empty()) text += fmt::format(" along {}", fmt::join(command.Walk, ","));
    // Relies on the order of `Kind` as well: from `Attack` on, all but these two have a target. An
    // attack from (1, 1) after a step to (2, 1) ends in "at (1,1) along 2,1 to (4,1)".
    if (command.What >= Kind::Attack && command.What != Kind::Cast && command.What != Kind::SortCards) {
        text += fmt::format(" to ({},{})", command.Target.X, command.Target.Y);
    }
    return text;
}

} // namespace Quorin
