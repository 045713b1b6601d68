// The banners at a battle's end and the reward chests have what their screens play and wait for.

#include <algorithm>

#include "datacheck/Checker.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/MediaIndex.h"
#include "framework/Files.h"

namespace Quorin {
namespace {

using Names = std::vector<std::string>;

struct Expected {
    std::string Key;
    Names Animations;
    Names Skins;
};

void CheckSkeleton(const Checker& check, const Expected& expected) {
    const Row row = check.At("media/skeletons.json", expected.Key);
    const MediaIndex::Entry* entry = check.Media.Find(MediaIndex::Kind::Skeleton, expected.Key);
    if (!row.Expect(entry, "has no skeleton")) return;
    const SkeletonData data = SkeletonData::Parse(expected.Key, Files::ReadText(entry->File).value_or(""));
    for (const std::string& name : expected.Animations) {
        const SkeletonData::Animation* animation = data.FindAnimation(name);
        row.Expect(animation && animation->Duration > 0, fmt::format("has no animation \"{}\"", name));
    }
    for (const std::string& name : expected.Skins)
        row.Expect(data.FindSkin(name), fmt::format("has no skin \"{}\"", name));

    // The reward list stays hidden, and the screen cannot be closed, until the chest bursts open.
    if (expected.Key != "UI/Task/Chest") return;
    const SkeletonData::Animation* open = data.FindAnimation("open");
    row.Expect(open && std::ranges::count(open->Events, "burst", &SkeletonData::TimedEvent::Name) == 1,
               "\"open\" must raise \"burst\" once");
}

} // namespace

void CheckBanners(Checker& check) {
    const Names languages{"EN", "CN"};
    for (const Expected& expected : {
             Expected{"UI/WinLose/Win", {"entrance", "idle"}, languages},
             Expected{"UI/WinLose/Lose", {"entrance", "idle"}, languages},
             Expected{"UI/Task/Chest", {"entrance", "open", "idle"}, {}},
             Expected{"UI/RaiseUI/TrainingCamp/Chest", {"default"}, {}},
         }) {
        CheckSkeleton(check, expected);
    }
}

} // namespace Quorin
