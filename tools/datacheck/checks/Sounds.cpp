// Every sound that code or a skeleton's events ask for has been rendered.

#include "datacheck/Checker.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/MediaIndex.h"
#include "framework/Files.h"

namespace Quorin {
namespace {

using Kind = MediaIndex::Kind;

/// The reward chest's screen plays its skeleton's sounds from among the interface's.
constexpr std::string_view rewardChest = "UI/Task/Chest";

void ExpectSound(const Checker& check, const Row& row, const std::string& key) {
    row.Expect(check.Media.Find(Kind::Sound, key), "plays no such sound as " + key);
}

/// "sound_X" plays Sound/sound_X and a film's "music_X" plays Music/X; anything else is for the game's own handlers.
void CheckEvents(const Checker& check, const Row& row, const SkeletonData& data) {
    for (const SkeletonData::Animation& animation : data.Animations) {
        for (const auto& [time, event] : animation.Events) {
            if (event.starts_with("sound_")) {
                ExpectSound(check, row, (data.Key == rewardChest ? "Sound/UI/" : "Sound/") + event);
            } else if (event.starts_with("music_")) {
                ExpectSound(check, row, "Music/" + event.substr(std::string_view("music_").size()));
            }
        }
    }
}

} // namespace

void CheckSounds(Checker& check) {
    const Row code = check.At("media/sounds.json");
    for (const char* key : {"Music/Login", "Music/Hall", "Music/Main", "Music/BattleBoss", "Sound/buffshort"}) {
        ExpectSound(check, code, key);
    }
    for (const char* name : {"CommonButton", "BattleWin", "BattleLose", "CasinoLever", "CasinoWheel", "CasinoWin"}) {
        ExpectSound(check, code, fmt::format("Sound/UI/{}", name));
    }
    code.Expect(!check.Media.FindAll(Kind::Sound, "BattleMusic").empty(), "has no music labelled BattleMusic");

    for (const auto& [key, entry] : check.Media.All(Kind::Skeleton)) {
        const Row row = check.At("media/skeletons.json", key);
        row.Try([&] { CheckEvents(check, row, SkeletonData::Parse(key, Files::ReadText(entry.File).value_or(""))); });
    }
}

} // namespace Quorin
