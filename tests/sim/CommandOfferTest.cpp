#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>

#include "ReadyHeroesOfRandomBattles.h"

namespace Quorin::Sim {
namespace {

/// A made-up worth for each command, from what it is, where it aims and how far its walk goes.
int MadeUpWorth(const Command& command, int salt) {
    const auto what = static_cast<int>(command.What);
    return (what * 7 + command.Target.X * 13 + command.Target.Y * 5 + StepsOf(command.Walk) * 3 + salt) % 11;
}

/// Takes whatever is worth more than the best so far, as the greedy player does, and notes what it took. It may rule
/// out the attacks after a walk when none at the foes it is shown would beat its best, and notes where it was told
/// that the walk ends before anything after it was offered.
struct Improver final : CommandChooser {
    explicit Improver(int salt, bool rulesOut = false) : Salt(salt), RulesOut(rulesOut) {}
    int Salt;
    bool RulesOut;
    int Best = -1;
    std::vector<std::pair<Command::Kind, Cell>> Taken;
    std::optional<std::pair<Cell, int>> WalkShown;

    bool MayWantAfter(Cell end, int steps, const CommandOffer&) override {
        WalkShown = {end, steps};
        return true;
    }

    bool MayWantAttacks(const Command& command, std::span<const Cell> foes) override {
        const auto beats = [&](Cell foe) {
            return MadeUpWorth({Command::Kind::Attack, command.Unit, command.Walk, foe}, Salt) > Best;
        };
        return !RulesOut || std::ranges::any_of(foes, beats);
    }
    bool Wants(const Command& command) override { return MadeUpWorth(command, Salt) > Best; }
    void Take(const Command& command) override {
        Best = MadeUpWorth(command, Salt);
        Taken.emplace_back(command.What, command.Target);
    }
};

/// Takes everything, as the random player does.
struct Everything final : CommandChooser {
    std::vector<std::pair<Command::Kind, Cell>> Taken;
    bool Wants(const Command&) override { return true; }
    void Take(const Command& command) override { Taken.emplace_back(command.What, command.Target); }
};

/// A chooser that only wants what would beat its best is handed exactly what it would take from the whole list of
/// allowed commands, though what it does not want is never checked, nor the attacks that it rules out; and it is told
/// where each walk ends and how long it is before anything after it.
TEST(CommandOffer, HandsAChooserWhatItWouldTakeFromEveryAllowedCommand) {
    int offers = 0;
    int casts = 0;
    int refusedWithCasts = 0;
    ForEachReadyHero(40, 40, [&](ReadyMoment at, Hero& hero) {
        CommandOffer offer(hero);
        ShortestWalkTree tree;
        tree.Grow(hero);
        const std::vector<Path> walks = ShortestWalks(hero);
        for (std::size_t index = 0; index < walks.size(); ++index) {
            const Path& walk = walks[index];
            const int salt = at.Seed + at.Operation + offers;
            Improver lazy(salt, offers % 2 == 0);
            // The walk handed over, or spelt out by the offer itself.
            if (offers % 3 == 0) {
                offer.After(tree, index, lazy);
            } else {
                offer.After(walk, lazy);
            }
            Improver everything(salt);
            Everything listed;
            for (const Command& command : CommandsAfter(hero, walk)) {
                casts += command.What == Command::Kind::CastAt ? 1 : 0;
                if (everything.Wants(command)) everything.Take(command);
                listed.Take(command);
            }
            ASSERT_EQ(lazy.Taken, everything.Taken) << "seed " << at.Seed << ", operation " << at.Operation;
            Everything offered;
            offer.After(walk, offered);
            ASSERT_EQ(offered.Taken, listed.Taken) << "seed " << at.Seed << ", operation " << at.Operation;
            ASSERT_EQ(lazy.WalkShown, std::pair(EndOf(hero, walk), StepsOf(walk))) << "walk " << index;
            ++offers;
        }
        // A walk that the room refuses, one step beyond the hero's reach (the steps after the first stay put): only
        // the walk itself is offered, as only it is listed.
        if (walks.size() > 1) {
            Path tooLong = walks.back();
            const Cell end = EndOf(hero, tooLong);
            while (StepsOf(tooLong) <= hero.MoveRange) tooLong.insert(tooLong.end(), {end.X, end.Y});
            Everything listed;
            for (const Command& command : CommandsAfter(hero, tooLong))
                listed.Taken.emplace_back(command.What, command.Target);
            Everything offered;
            offer.After(tooLong, offered);
            ASSERT_EQ(offered.Taken, listed.Taken) << "seed " << at.Seed << ", operation " << at.Operation;
            ASSERT_EQ(offered.Taken.size(), 1U);
            refusedWithCasts += offer.Skill() && offer.Aimed() ? 1 : 0;
        }
    });
    EXPECT_GT(offers, 1000);
    EXPECT_GT(refusedWithCasts, 10) << "refused walks should come before aimed casts";
    EXPECT_GT(casts, 100) << "aimed casts should be among what is offered";
}

} // namespace
} // namespace Quorin::Sim
