/*
 * Checks that what happens in the rules of a battle is shown on the stage in the right place and
 * order. Tests act on `Battle()` or hand work straight to `Queue()`, let frames pass with
 * `Driver`, and then look at the close-up, the avatars and the numbers under them. Playback lags
 * behind the rules, so a unit may be dead or moved in the battle while its avatar still shows the
 * earlier state. Many tests therefore call `staged.Settle()` before they expect
 * `staged.Mismatches()` to be empty.
 */
#include <fmt/format.h>

#include <set>

#include "StageTest.h"
#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/playback/BattleScene.h"
#include "client/battle/stage/BoardLabels.h"
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/StageEffects.h"
#include "client/shell/reporting/BugReporter.h"
#include "engine/text/Text.h"
#include "support/client/BattleGestures.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TextMeshUpAni::BattleNumsColor;

MATCHER_P2(Reads, text, color, "") {
    return arg->TextMesh->GetText() == text && arg->Color() == color;
}

std::vector<TextMeshUpAni*> NumbersUnder(const Behaviour& view) {
    return view.GetNode().GetAllInChildren<TextMeshUpAni>(true);
}

// Numbers appear only once playback gets to them, so this steps until there is at least one. If
// none comes, the expectation fails and the list returned is empty, which is why callers assert
// the contents before they index it.
std::vector<TextMeshUpAni*> AwaitNumbers(const Behaviour& view) {
    EXPECT_TRUE(Driver::WaitUntil([&] { return !NumbersUnder(view).empty(); }));
    return NumbersUnder(view);
}

BattleScene& CloseUp() {
    return *StagedBattle::Stage().BattleScene;
}

// Takes the unit's cell at the time of the call, so a hit made before the unit moves keeps the old
// cell.
DhpInfo Hit(Warrior* unit, int physic, int magic, int chaos) {
    return {unit, physic, magic, chaos, false, unit->Pos().X, unit->Pos().Y};
}

// The flags let the blow land from wherever the attacker stands and keep the target from striking
// back, so there is just one blow to play.
void Strike(Warrior* attacker, Warrior* target) {
    const auto [x, y] = target->Pos();
    StagedBattle::Battle().Attack(attacker, target, x, y, nullptr, std::nullopt,
                                  {Flag::IgnoreAttackRange, Flag::SuppressCounterAttack});
}

using Playback = StageTest;

/// The first two heroes on open ground, the second in the cell above the first.
class StackedPlayback : public StageTest {
protected:
    StackedPlayback()
        : StageTest({.Rig = [](BattlePVE& battle) {
              BattleMap& map = battle.Map();
              map.ResetTiles([](int, int) { return TileType::Ground; });
              // Both heroes leave the map before either is placed. Otherwise clearing the cell
              // meant for one could take away the other, if he happened to stand there.
              for (Hero* hero : {battle.Heros.at(0), battle.Heros.at(1)}) map.RemoveObj(hero);
              for (const auto& [hero, cell] : {std::pair{battle.Heros[0], Cell{3, 3}}, {battle.Heros[1], Cell{3, 2}}}) {
                  map.RemoveObjsAt(cell.X, cell.Y, false);
                  map.SetObjAt(cell.X, cell.Y, hero);
              }
          }}) {}
};

TEST_F(Playback, TheCloseUpPutsTheAttackersSideInFrontAndStacksTheNumbers) {
    Warrior* foe = Foes().at(0);
    // The first hit gives two numbers, 12 for the physical part and 5 for the magic part; its
    // chaos part is zero and gets none.
    CloseUp().SetDamageValue({Hit(foe, 12, 5, 0), Hit(Foes().at(1), 9, 0, 0)});
    Queue().MakeAttacking(&AvatarOf(HeroIn(0)), &AvatarOf(foe), {&AvatarOf(foe)}, nullptr);

    const SkeletonView& left = *CloseUp().LeftSkeletons[0];
    const SkeletonView& right = *CloseUp().RightSkeletons[0];
    EXPECT_EQ(left.Track.CurrentName(), "attack");
    EXPECT_EQ(right.FigureScale.x, -1);
    EXPECT_GT(left.GetNode().SortingOrder, right.GetNode().SortingOrder);
    EXPECT_FALSE(IsShown(CloseUp().RightSkeletons[1]));

    // The second foe is not in the close-up, and its number is dropped.
    const auto numbers = AwaitNumbers(CloseUp());
    ASSERT_THAT(numbers, ElementsAre(Reads("12", Red), Reads("5", Blue)));
    EXPECT_NEAR(numbers[1]->GetNode().WorldPosition().y - numbers[0]->GetNode().WorldPosition().y, 0.6f, 0.001f);
    EXPECT_EQ(right.Track.CurrentName(), "hurt");

    SecondsToDrain();
    CloseUp().EndAttacking();
    EXPECT_THAT(NumbersUnder(Stage()), IsEmpty());
}

TEST_F(Playback, AKillPlaysOutInTheCloseUpBeforeTheAvatarGoes) {
    Warrior* foe = Foes().at(0);
    // Held weakly, because the avatar is destroyed during the test and the pointer is then asked
    // whether it has gone.
    const Weak<MapAvatar> avatar = &AvatarOf(foe);
    Battle().GiveBuff("Poisoning", foe);
    // The playback of the new status has to run out first, so that what is watched below comes
    // from the blow.
    staged.Settle();
    // One point of HP, no shield and an attack of 9999 make the blow a fatal one.
    foe->HP = 1;
    foe->ES = 0;
    HeroIn(0)->ATK = 9999;
    Strike(HeroIn(0), foe);

    ASSERT_TRUE(Driver::WaitUntil([] { return CloseUp().RightSkeletons[0]->Track.CurrentName() == "die"; }));
    // The board, hidden meanwhile, shows the number and the fall once the close-up has closed.
    ASSERT_TRUE(Driver::WaitUntil([] { return !IsShown(&CloseUp()); }));
    // Asserted rather than expected, as the next line dereferences the avatar.
    ASSERT_TRUE(avatar);
    EXPECT_FALSE(NumbersUnder(*avatar).empty());
    EXPECT_TRUE(Driver::WaitUntil([&] { return avatar && Playing(foe) == "die"; }));
    staged.Settle();
    EXPECT_FALSE(avatar);
    EXPECT_THAT(staged.Mismatches(), IsEmpty());

    // What the rules still say of the fallen finds no avatar, which is no error.
    Battle().OnAddES(foe, 1);
    Battle().OnSetWarriorActionDoneState(foe, true);
    Battle().OnAddHP(foe, 5, false);
}

TEST_F(Playback, WithoutCloseUpsATargetedAttackIsStruckOnTheBoard) {
    Queue().PlayBattleAni = false;
    Warrior* foe = Foes().at(0);
    Strike(HeroIn(0), foe);
    EXPECT_FALSE(IsShown(&CloseUp()));
    EXPECT_EQ(Playing(HeroIn(0)), "attack");
    EXPECT_FALSE(AwaitNumbers(AvatarOf(foe)).empty());
    staged.Settle();
    EXPECT_FALSE(IsShown(&CloseUp()));
    EXPECT_LT(AvatarOf(foe).Life->GetNode().Scale().x, 1);
}

TEST_F(Playback, AShieldGainedShowsItsAmount) {
    Battle().AddES(HeroIn(0), 7);
    const auto numbers = AwaitNumbers(AvatarOf(HeroIn(0)));
    ASSERT_THAT(numbers, ElementsAre(Reads("7", Blue)));
}

TEST_F(Playback, AStatusGainedAndLostShowsItsSignedNameAmongTheNumbers) {
    Battle().GiveBuff("Regeneration", HeroIn(0));
    ASSERT_THAT(AwaitNumbers(AvatarOf(HeroIn(0))), ElementsAre(Reads("+Regeneration", Yellow)));
    staged.Settle();
    // Gives the first mark time to go. `AwaitNumbers` returns as soon as it finds any number, so
    // it would otherwise pick up the old one.
    Driver::Wait(1);
    Battle().RemoveBuff(HeroIn(0)->GetBuffByID("Regeneration"));
    // The loss is written with the minus sign U+2212; a plain hyphen would not match.
    ASSERT_THAT(AwaitNumbers(AvatarOf(HeroIn(0))), ElementsAre(Reads("\u2212Regeneration", Yellow)));
}

/// The first hero with a foe beside it, which strikes it in the enemy's turn.
class FoeBesidePlayback : public StageTest {
protected:
    FoeBesidePlayback()
        : StageTest({.Rig = [](BattlePVE& battle) {
              BattleMap& map = battle.Map();
              map.ResetTiles([](int, int) { return TileType::Ground; });
              Warrior* foe = map.GetAllWarriorsOfTeam(Teams::Enemy).at(0);
              // Both units are off the map before any cell is cleared, so neither can be swept
              // away from the cell meant for the other.
              for (Warrior* unit : {static_cast<Warrior*>(battle.Heros.at(0)), foe}) map.RemoveObj(unit);
              for (const auto& [unit, cell] :
                   {std::pair<Warrior*, Cell>{battle.Heros[0], Cell{3, 3}}, {foe, Cell{4, 3}}}) {
                  map.RemoveObjsAt(cell.X, cell.Y, false);
                  map.SetObjAt(cell.X, cell.Y, unit);
              }
          }}) {}
};

TEST_F(FoeBesidePlayback, TheNextRoundIsAnnouncedOnceTheLastBlowHasBeenSeen) {
    using BattleGestures::Hud;
    for (const bool closeUps : {true, false}) {
        SCOPED_TRACE(closeUps ? "with close-ups" : "without close-ups");
        Queue().PlayBattleAni = closeUps;
        // Both passes run in the same battle, so the round shown is read again before each of
        // them.
        const std::string before = Hud().RoundValue->GetText();
        StagedBattle::Room().ActionDone();
        // The numbers of the blows struck before the round turns, and those still rising when it does.
        std::set<const TextMeshUpAni*> struck, overlapping;
        bool turned = false;
        // Ends once the round has turned and the queue is empty. The limit of 1500 frames, 30
        // seconds at 0.02 each, keeps a round that never turns from hanging the test.
        for (int frame = 0; frame < 1500 && !(turned && Queue().AllAniEnd()); ++frame) {
            Driver::Step(1);
            // True in a single frame, the one in which the text changes, because `turned` is set
            // at the end of that pass.
            const bool turning = !turned && Hud().RoundValue->GetText() != before;
            std::set<const TextMeshUpAni*> rising;
            for (const MapAvatar* avatar : Stage().Avatars) {
                for (const TextMeshUpAni* number : avatar->DhpAniTrans->GetAllInChildren<TextMeshUpAni>())
                    rising.insert(number);
            }
            // Finds the numbers seen in earlier frames that are still there as the round turns.
            // `std::set` keeps both ranges sorted, as the algorithm requires, and the addresses
            // are only compared, since a number may be destroyed between frames.
            if (turning) std::ranges::set_intersection(struck, rising, std::inserter(overlapping, overlapping.end()));
            if (!turned && !turning) struck.insert(rising.begin(), rising.end());
            turned = turned || turning;
        }
        ASSERT_TRUE(turned);
        // If the foe had not struck, there would be nothing to overlap and the next check would
        // pass without proving anything.
        EXPECT_FALSE(struck.empty()) << "the foe strikes";
        EXPECT_THAT(overlapping, IsEmpty());
    }
}

TEST_F(StackedPlayback, NumbersAndMarksRiseWithoutCoveringTheNameAbove) {
    const MapAvatar& below = AvatarOf(HeroIn(0));
    const MapAvatar& above = AvatarOf(HeroIn(1));
    Battle().GiveBuff("Regeneration", HeroIn(0));
    Battle().AddES(HeroIn(0), 7);
    int shown = 0, covering = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Driver::Step(1);
        const std::vector<Rect> numbers = below.NumberParts();
        shown += !numbers.empty();
        covering += std::ranges::any_of(numbers, [&](const Rect& number) {
            return std::ranges::any_of(above.LabelParts(),
                                       [&](const Rect& part) { return BoardLabels::Overlap(number, part); });
        });
    }
    // Numbers must be up in more than 30 of the 150 frames, or finding none that cover a label
    // would say nothing.
    EXPECT_GT(shown, 30);
    EXPECT_EQ(covering, 0) << "frames in which a number or mark lay over the name or bar above";
}

TEST_F(Playback, LayersAddedToAStatusAlreadyHeldShowTheirMarkToo) {
    Battle().GiveBuff("Regeneration", HeroIn(0));
    ASSERT_THAT(AwaitNumbers(AvatarOf(HeroIn(0))), ElementsAre(Reads("+Regeneration", Yellow)));
    staged.Settle();
    // Both marks read the same, so the first has to be gone before the second is awaited, or it
    // would be taken for it.
    Driver::Wait(1);
    Battle().GiveBuff("Regeneration", HeroIn(0));
    ASSERT_THAT(AwaitNumbers(AvatarOf(HeroIn(0))), ElementsAre(Reads("+Regeneration", Yellow)));
}

TEST_F(BossStageTest, ABlowAtItsPartsShowsTheBossOnceWithAllTheNumbers) {
    const auto partAvatar = [](std::size_t i) { return Stage().GetAvatarByWarrior(Boss()->Subs.at(i), false); };
    CloseUp().SetDamageValue({Hit(Boss()->Subs.at(0), 7, 0, 0), Hit(Boss()->Subs.at(1), 0, 0, 0)});
    // There is no main target here; the blow reaches the boss through two of its parts, given as
    // additional targets. Both parts lead to the one figure of the boss, so the second place on
    // the right stays hidden.
    Queue().MakeAttacking(&AvatarOf(HeroIn(0)), nullptr, {partAvatar(0), partAvatar(1)}, nullptr);

    EXPECT_EQ(CloseUp().RightSkeletons[0]->Data(), AvatarOf(Boss()).SkAni->Data());
    EXPECT_FALSE(IsShown(CloseUp().RightSkeletons[1]));
    // The hit without any damage still shows a red 0, whereas a zero part beside real damage is
    // left out, as with the first hit.
    EXPECT_THAT(AwaitNumbers(CloseUp()), ElementsAre(Reads("7", Red), Reads("0", Red)));
}

TEST_F(Playback, NumbersOnTheMapStackAndOneWithoutAnAvatarIsReported) {
    Warrior* foe = Foes().at(0);
    DhpInfo lost = Hit(foe, 3, 0, 0);
    // No avatar stands at 99,99, so this hit has nowhere to show its number and sets off the
    // report. It comes first in the list, which shows that the hit after it is still played.
    lost.X = lost.Y = 99;
    const auto [hx, hy] = HeroIn(0)->Pos();
    const auto [fx, fy] = foe->Pos();
    Subscriptions subscriptions;
    std::vector<std::string> reported;
    subscriptions.Listen(BugReporter::Instance().Requested,
                         [&](std::string_view message) { reported.emplace_back(message); });
    Queue().SetDamageValue({lost, Hit(foe, 12, 0, 4)}, {{{HeroIn(0), hx, hy}}, std::nullopt, {{foe, fx, fy}}, nullptr});
    Queue().PlayAttackAniOnMap(AvatarOf(HeroIn(0)), nullptr, {&AvatarOf(foe)}, nullptr);

    const auto numbers = AwaitNumbers(AvatarOf(foe));
    ASSERT_THAT(numbers, ElementsAre(Reads("12", Red), Reads("4", Yellow)));
    EXPECT_EQ(numbers[0]->GetNode().Position().y, 0.3f);
    EXPECT_EQ(Playing(foe), "hurt");
    // Both numbers exist from the start, but after two frames only the first has an active body:
    // they rise one after the other.
    Driver::Step(2);
    EXPECT_TRUE(numbers[0]->Body->IsActive());
    EXPECT_FALSE(numbers[1]->Body->IsActive());

    Driver::Wait(2);
    EXPECT_THAT(NumbersUnder(Stage()), IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(game.Folder.Path / "Error"));
    // A blow without a skill, and without a main target, still names what it can.
    EXPECT_THAT(reported, ElementsAre(fmt::format("errer hp ani at 99,99。atker = {},({},{})。target = ,at(-1,-1)"
                                                  "addTarget info = lenth 1  .ids = {} ,( {} , {} )。skill = ",
                                                  HeroIn(0)->ID, hx, hy, foe->ID, fx, fy)));
}

TEST_F(Playback, AnAreaAttackWithoutASkillPlaysOnTheMap) {
    Battle().AttackAll(HeroIn(0), HeroIn(0)->GetAllEnemyTargets(), nullptr);
    EXPECT_EQ(Playing(HeroIn(0)), "attack");
    EXPECT_FALSE(IsShown(&CloseUp()));
    EXPECT_EQ(AwaitNumbers(Stage()).size(), Foes().size());
}

TEST_F(Playback, AHandlerThatFiresLateSkipsTargetsThatHaveGone) {
    // The handler is prepared while both avatars exist but fires only with the attack animation
    // set further down. By then the first target has been removed, and the handler has to pass
    // over it and still reach the second.
    Queue().PlayHurtAniByAttack(AvatarOf(HeroIn(0)), {&AvatarOf(Foes().at(0)), &AvatarOf(Foes().at(1))});
    Battle().RemoveWarrior(Foes().at(0));
    staged.Settle();
    AvatarOf(HeroIn(0)).SetAni("attack", false);
    // With the first foe removed, index 0 is the one that used to be second.
    EXPECT_TRUE(Driver::WaitUntil([] { return Playing(Foes().at(0)) == "hurt"; }));
}

TEST_F(Playback, HealingShowsItsAmountWhenTheEffectEnds) {
    // Lowered first, so that the maximum does not cut the heal short and the number shows all 25
    // points.
    HeroIn(0)->HP = 1;
    Battle().AddHP(HeroIn(0), 25, nullptr, true);
    EXPECT_THAT(AwaitNumbers(AvatarOf(HeroIn(0))), ElementsAre(Reads("25", Green)));
    EXPECT_EQ(AvatarOf(HeroIn(0)).GetNode().GetInChildren<MapEffect>(), nullptr);
}

TEST_F(Playback, OnlyAHealOfMoreThanNothingShowsTheHealEffect) {
    HeroIn(0)->HP = 10;
    const auto effectShown = [] { return AvatarOf(HeroIn(0)).GetNode().GetInChildren<MapEffect>() != nullptr; };
    for (const int amount : {0, -1}) Battle().AddHP(HeroIn(0), amount, nullptr, true);
    // Draining the queue and stepping five more frames gives an effect shown by mistake the time
    // to appear.
    SecondsToDrain();
    Driver::Step(5);
    EXPECT_FALSE(effectShown());
    Battle().AddHP(HeroIn(0), 5, nullptr, true);
    EXPECT_TRUE(Driver::WaitUntil(effectShown));
}

TEST_F(Playback, OnlyTheFirstOfSeveralBuffsHoldsTheQueue) {
    // Starts the count from zero whatever the setup has left in it; it must be back at zero when
    // the starts of all three buffs are over.
    Stage().buffStartAniCount = 0;
    Queue().WaitSec(0);
    for (const char* id : {"ATKInc", "ARMInc", "Poisoning"}) Battle().GiveBuff(id, HeroIn(0));
    // If each of the three buffs held the queue, this would take about three times as long.
    EXPECT_NEAR(SecondsToDrain(), 0.56, 0.03);
    Driver::Wait(2);
    EXPECT_EQ(Stage().buffStartAniCount, 0);
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

TEST_F(Playback, ABuffAttachedAgainWhileItsStartPlaysGetsNoSecondStart) {
    Stage().buffStartAniCount = 0;
    Buff* buff = Battle().GiveBuff("ATKInc", HeroIn(0));
    const auto starts = [&] { return AvatarOf(HeroIn(0)).GetNode().GetAllInChildren<BuffStartEffect>().size(); };
    EXPECT_TRUE(Driver::WaitUntil([&] { return starts() == 1; }));
    // Announces the same buff again while its start effect is still there; the number of effects
    // must stay at one.
    Stage().CreateBuffOnAni(buff);
    EXPECT_EQ(starts(), 1);
    Driver::Wait(2);
    EXPECT_EQ(starts(), 0);
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

TEST_F(Playback, AHerosTrailShowsTheHandAndNoCardBeyondIt) {
    // With a single card in hand, the first cell of the trail shows it and the next has none to
    // show.
    Battle().AvailableCards.resize(1);
    Battle().OnWarriorMovingOnPath(HeroIn(0), 0, 0, {1, 0, 2, 0}, false);
    EXPECT_EQ(Stage().GetMapTileAt(0, 0)->Card(), Battle().AvailableCards[0]);
    EXPECT_EQ(Stage().GetMapTileAt(1, 0)->Card(), nullptr);
    SecondsToDrain();
    EXPECT_EQ(AvatarOf(HeroIn(0)).X(), 2);
}

TEST_F(Playback, APullEndsOnItsCellAlsoBehindAWalkThatIsNotShown) {
    for (const bool animated : {true, false}) {
        Warrior* foe = Foes().at(0);
        // The foe walks to a free cell beside it and is pulled back home, so the second pass
        // starts from the same position as the first.
        const Cell home = foe->Pos();
        const Cell aside = foe->GetAroundVacancy(1).at(0);
        Stage().BattleEventSwitch = animated;
        foe->MovingPath = {aside.X, aside.Y};
        Battle().MoveOnPath(foe, true);
        Battle().PondoMove(foe, home.X, home.Y);
        staged.Settle();
        Stage().BattleEventSwitch = true;
        EXPECT_THAT(staged.Mismatches(), IsEmpty());
    }
}

TEST_F(Playback, ASummonIsUnseenUntilTheQueueReachesIt) {
    const Cell cell = HeroIn(0)->GetAroundVacancy(1).at(0);
    Npc* hog = QuorinFactory::WarriorFactory().CreateNpc("Hog", Battle(), Teams::Enemy);
    // Keeps the queue busy for a second, so the summon has to wait its turn: its avatar already
    // exists but is hidden.
    Queue().WaitSec(1);
    Battle().AddWarriorAt(cell.X, cell.Y, hog);
    EXPECT_TRUE(AvatarOf(hog).HiddenAvatar());
    staged.Settle();
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

TEST_F(Playback, TheBarOfAUnitThatCheatsDeathEmpties) {
    const Cell cell = HeroIn(0)->GetAroundVacancy(1).at(0);
    Npc* skeleton = QuorinFactory::WarriorFactory().CreateNpc("Skeleton", Battle(), Teams::Enemy);
    Battle().AddWarriorAt(cell.X, cell.Y, skeleton);
    HeroIn(0)->ATK = 9999;
    Battle().AttackAll(HeroIn(0), Targets{skeleton->AsTarget()}, nullptr);
    staged.Settle();
    EXPECT_EQ(skeleton->HP, 1);
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

TEST_F(Playback, LaniaChangesFormInTheMiddleOfHerCast) {
    staged.Begin({.Heroes = {"Lania"}, .Rig = [](BattlePVE& battle) { battle.Energy = 100; }});
    staged.Fight();
    const SkeletonView& figure = *AvatarOf(HeroIn(0)).SkAni;
    // `figure` refers to the view, whose data is exchanged in place, so the old data is kept here
    // for comparison.
    const SkeletonRef human = figure.Data();
    Battle().Transform(HeroIn(0), "Lionia");
    // The new form in the rules does not change the figure by itself, even after a second; the
    // cast below does.
    Driver::Wait(1);
    EXPECT_EQ(figure.Data(), human);

    Queue().Add(Queue().FireSkillAniAt(HeroIn(0), "skill"));
    ASSERT_TRUE(Driver::WaitUntil([&] { return figure.Data() != human; }));
    EXPECT_EQ(Playing(HeroIn(0)), "skill");
    // The skill has been running for more than 0.2 seconds when the figure changes, so the new one
    // carries on with the animation instead of starting it over.
    EXPECT_GT(figure.Track.Current()->Time(), 0.2f);
    Driver::Wait(2);
    EXPECT_EQ(Playing(HeroIn(0)), "idle");
}

TEST_F(Playback, AnUndoRightAfterTheDeploymentKeepsItAndLeavesTheMapOpen) {
    staged.Undo();
    EXPECT_TRUE(Battle().AllPrepared());
    EXPECT_FALSE(game.IsOpen(UIViewName::ForbidMapOp));
    EXPECT_FALSE(game.IsOpen(UIViewName::UIBattlePreview));
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

TEST_F(Playback, ABattleLeftInMidPlaybackLeavesNothingToTheNext) {
    Strike(HeroIn(0), Foes().at(0));
    Driver::Step(3);
    // The stage is closed with the blow still playing and the switch off, and a wait enters the
    // queue even after that. None of this may carry over into the battle begun next.
    Stage().BattleEventSwitch = false;
    Stage().CloseStage();
    Queue().WaitSec(1);

    staged.Begin({});
    staged.Fight();
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

} // namespace
} // namespace Quorin
