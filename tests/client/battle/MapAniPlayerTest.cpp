/*
 * Steps the stage's animation queue through time and checks when its nodes run, wait, fail or are
 * dropped. Several tests let actions made by `Note` append letters to `notes`, so the string shows
 * the order in which the queue ran them. Time is measured in counted `Driver` steps or as the
 * seconds that `SecondsToDrain` returns, mostly compared within about two frames.
 */
#include "StageTest.h"
#include "battle/frames/ActiveSkill.h"
#include "client/shell/media/ClientRes.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The extra tenth of a frame keeps a difference of exactly two frames within the tolerance despite
// rounding.
constexpr double TwoFrames = 2.1 * Driver::FrameSeconds;

// Yields once before it throws, so the failure comes out of a later resume and not out of the call
// that adds the routine.
Routine Failing() {
    co_yield NextFrame;
    throw std::runtime_error("torn node");
}

Routine Waiting(float seconds) {
    co_yield Seconds(seconds);
}

class AnimationQueue : public StageTest {
protected:
    MapAniPlayer::Action Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    std::string notes;
};

TEST_F(AnimationQueue, RunsActionsAtOnceWhenIdleAndOtherwiseTogetherAfterTheWait) {
    // An action added from within a running one waits for it to finish: b is queued before a is
    // noted, yet the result is "ab".
    Queue().Op([&] {
        EXPECT_FALSE(Queue().AllAniEnd());
        Queue().Op(Note('b'));
        notes += 'a';
    });
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(FailureOf([&] { Queue().OnEnded(Note('x')); }), "current animation is null");

    Queue().WaitSec(1).OnEnded(Note('c')).Op(Note('d')).WaitAnisOutOfQueue().Op(Note('e'));
    // One second is 50 steps: after 49 nothing has changed, and the fiftieth runs c, d and e in a
    // single frame.
    Driver::Step(49);
    EXPECT_EQ(notes, "ab");
    Driver::Step();
    EXPECT_EQ(notes, "abcde");
    EXPECT_TRUE(Queue().AllAniEnd());
}

TEST_F(AnimationQueue, LogsAndDropsANodeThatThrows) {
    Queue().Add(Failing(), Note('a')).Op([] { throw std::runtime_error("torn step"); }).Op(Note('b'));
    SecondsToDrain();
    EXPECT_EQ(notes, "ab");
    EXPECT_THAT(TakeErrors(), ElementsAre("torn node", "torn step"));
}

TEST_F(AnimationQueue, ClearingLeavesWhatIsAddedAfterwardsAlone) {
    // The queue is cleared by one of its own nodes. The a waiting behind it is dropped, while the
    // wait and b added after the clear remain, which makes 0.1 + 1 = 1.1 seconds.
    Queue().WaitSec(0.1f).Op([&] {
        Queue().ClearAni();
        Queue().WaitSec(1).Op(Note('b'));
    });
    Queue().Op(Note('a'));
    EXPECT_NEAR(SecondsToDrain(), 1.1, TwoFrames);
    EXPECT_EQ(notes, "b");
}

TEST_F(AnimationQueue, ASequenceHonoursWaitsAndAParallelGroupDoesNot) {
    // Builds new routines for each use, since a coroutine can be run through only once.
    const auto members = [] {
        std::vector<Routine> routines;
        routines.push_back(Waiting(2));
        routines.push_back(Queue().OpKrell("hurt", HeroIn(0)));
        return routines;
    };
    const float hurt = AvatarOf(HeroIn(0)).SkAni->Duration("hurt");
    Queue().AniSeq(members());
    EXPECT_NEAR(SecondsToDrain(), 2 + hurt, TwoFrames);
    Queue().AniPar(members());
    EXPECT_NEAR(SecondsToDrain(), hurt + Driver::FrameSeconds, TwoFrames);
}

TEST_F(AnimationQueue, AReplacedOrMissingAnimationHoldsNothingUp) {
    MapAvatar& avatar = AvatarOf(HeroIn(0));
    Queue().Add(Queue().OpKrell("die", HeroIn(0)));
    avatar.SetAni("idle", true);
    EXPECT_LT(SecondsToDrain(), TwoFrames);

    Queue().MakeDying(avatar);
    Queue().WaitAnisOutOfQueue();
    Driver::Step(3);
    EXPECT_FALSE(Queue().AllAniEnd());
    // The end of the fall can no longer come once the track is empty, so the queue must stop
    // waiting for it.
    avatar.SkAni->Track.Clear();
    EXPECT_LT(SecondsToDrain(), TwoFrames);

    Queue().Add(Queue().OpKrell("dance", HeroIn(0)));
    EXPECT_LT(SecondsToDrain(), TwoFrames);
    EXPECT_THAT(game.Logged.Warnings, testing::Contains(HasSubstr("no animation: dance")));
}

TEST_F(AnimationQueue, AWalkMovesTheNodeAtItsSpeedUnlessAnUndoIsReplaying) {
    const auto [x, y] = HeroIn(0)->Pos();
    const Path path{x + 1, y, x + 2, y, x + 2, y + 1};
    const Node& node = AvatarOf(HeroIn(0)).GetNode();
    const Vector2 start = node.Position();

    Stage().BattleEventSwitch = false;
    Queue().MakeMovingOnPath(HeroIn(0), 5, path);
    EXPECT_LT(SecondsToDrain(), TwoFrames);
    EXPECT_EQ(node.Position(), start);

    Stage().BattleEventSwitch = true;
    Queue().MakeMovingOnPath(HeroIn(0), 5, path);
    // Three cells at speed 5 take 3 / 5 = 0.6 seconds, and one frame of 0.02 brings it to 0.62.
    EXPECT_NEAR(SecondsToDrain(), 0.62, TwoFrames);
    EXPECT_EQ(node.Position(), (start + Vector2{2, 1}));
    EXPECT_EQ(AvatarOf(HeroIn(0)).X(), x);
}

TEST_F(AnimationQueue, ATrailSetsAllFlagsAndClearsThemOneByOne) {
    std::string flags = "....";
    // Eight numbers make four cells of x and y, hence four flags. Ten steps are 0.2 seconds, in
    // which speed 10 covers two cells.
    Queue().MakeMovingHeroOnPath(Path(8), 10,
                                 [&](int i, bool set) { flags.at(static_cast<std::size_t>(i)) = set ? '#' : '.'; });
    EXPECT_EQ(flags, "####");
    Driver::Step(10);
    EXPECT_EQ(flags, "..##");
    EXPECT_NEAR(SecondsToDrain(), 0.3, 0.001);
}

TEST_F(AnimationQueue, BarlokHoldsTheLastPoseOfAnUnaimedCastOnly) {
    Hero* barlok = HeroIn(0);
    Queue().FireSkill(barlok->GetDefaultActiveSkill());
    Driver::Wait(5);
    EXPECT_EQ(Playing(barlok), "skill");
    Queue().FireSkillAt(barlok->GetDefaultActiveSkill(), 0, 0);
    Driver::Wait(5);
    EXPECT_EQ(Playing(barlok), "idle");
}

TEST_F(AnimationQueue, AnEndActionAfterAnAttackWaitsForItWhetherTheQueueWasIdleOrBusy) {
    MapAvatar* attacker = &AvatarOf(HeroIn(0));
    MapAvatar* foe = &AvatarOf(Foes().at(0));
    Queue().MakeAttacking(attacker, foe, {foe}, nullptr).OnEnded(Note('a')).Op(Note('b'));
    EXPECT_EQ(notes, "");
    Queue().WaitSec(0.1f).MakeAttacking(attacker, foe, {foe}, nullptr).OnEnded(Note('c')).Op(Note('d'));
    Driver::Step();
    EXPECT_EQ(notes, "");
    EXPECT_GT(SecondsToDrain(), 0.2);
    EXPECT_EQ(notes, "abcd");
}

TEST_F(AnimationQueue, AMissingAnimationWaitsOneFrameAndAChainEndsInAnUnblendedLoop) {
    MapAvatar& avatar = AvatarOf(HeroIn(0));
    Queue().WaitAniSec(avatar, "dance");
    EXPECT_LT(SecondsToDrain(), TwoFrames);

    avatar.SetHiddenAvatar(true);
    Queue().PlayAnisOutOfQueue(avatar, {"skill", "idle"}, true);
    EXPECT_EQ(Playing(HeroIn(0)), "idle");

    avatar.SetHiddenAvatar(false);
    Queue().PlayAnisOutOfQueue(avatar, {"skill", "idle"}, true);
    EXPECT_EQ(Playing(HeroIn(0)), "skill");
    // Lasts through the skill and three lengths of idle, so an idle that ended instead of looping
    // would show.
    Driver::Wait(avatar.SkAni->Duration("skill") + 3 * avatar.SkAni->Duration("idle") + 0.1f);
    const TrackEntryRef& idle = avatar.SkAni->Track.Current();
    EXPECT_EQ(Playing(HeroIn(0)), "idle");
    EXPECT_TRUE(idle->Loop);
    EXPECT_EQ(idle->MixDuration, 0);
}

TEST_F(AnimationQueue, ACastWithoutAnAnimationOfItsOwnPlaysTheSkillAnimationAndIdles) {
    Hero* hero = HeroIn(1);
    ActiveSkill* skill = hero->GetDefaultActiveSkill();
    const MapAvatar& avatar = AvatarOf(hero);
    // The test means something only for a hero with a general skill animation and none for this
    // skill, so other data stops it here.
    ASSERT_FALSE(avatar.SkAni->HasAnimation(ClientRes::ResID(skill->ID)));
    ASSERT_TRUE(avatar.SkAni->HasAnimation("skill"));
    Queue().FireSkill(skill);
    EXPECT_NE(Playing(hero), "skill");
    Driver::Step(2);
    EXPECT_EQ(Playing(hero), "skill");
    EXPECT_NEAR(SecondsToDrain(), avatar.SkAni->Duration("skill"), TwoFrames);
    EXPECT_EQ(Playing(hero), "idle");
}

} // namespace
} // namespace Quorin
