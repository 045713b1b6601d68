// Whatever the battle stage asks for by a map's, an item's or a skill's name has been drawn.

#include <algorithm>

#include "battle/factories/SkillFactory.h"
#include "datacheck/Checker.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/MediaIndex.h"
#include "framework/Files.h"

namespace Quorin {
namespace {

using Kind = MediaIndex::Kind;

void ExpectPicture(const Checker& check, const Row& row, const std::string& key) {
    row.Expect(check.Media.Find(Kind::Picture, key), "has no picture " + key);
}

/// The stage waits for the end of "default", and for `event` if there is one.
void ExpectEffect(const Checker& check, const Row& row, const std::string& key, const std::string& event = "") {
    // The entry is read below, so a missing skeleton is reported and the function ends there.
    const MediaIndex::Entry* entry = check.Media.Find(Kind::Skeleton, key);
    if (!row.Expect(entry, "has no skeleton " + key)) return;
    // A file that cannot be read is parsed as empty text.
    const SkeletonData data = SkeletonData::Parse(key, Files::ReadText(entry->File).value_or(""));
    const SkeletonData::Animation* animation = data.FindAnimation("default");
    // An animation with a duration of 0 is reported the same way as one that does not exist.
    if (!row.Expect(animation && animation->Duration > 0, key + " has no animation \"default\"")) return;
    // Both an event that never comes and one raised twice are failures. Without an event name the
    // count is not made.
    row.Expect(event.empty() || std::ranges::count(animation->Events, event, &SkeletonData::TimedEvent::Name) == 1,
               fmt::format("{} must raise \"{}\" once", key, event));
}

void CheckMapArt(const Checker& check, const Row& row, const std::string& name, const MapData& map) {
    // A map may borrow a background through mapBackgroundCfg; without an entry it uses the picture
    // with its own name.
    ExpectPicture(check, row, "MapBackground/" + check.Chinese.mapBackgroundCfg.GetOr(name, name));
    for (const char* layer : {"Bg", "Fore"}) ExpectPicture(check, row, fmt::format("LandScape/{}/{}", map.Env, layer));
    // The material is looked up only for an Env that has a row, which spares a second report about
    // an empty name.
    if (row.Refers(map.Env, check.Chinese.mapLineColor, "ClientConfig/cn/mapLineColor")) {
        ExpectPicture(check, row, "Materials/" + check.Chinese.mapLineColor.GetOr(map.Env, ""));
    }

    for (const TileType tile : map.tiles) {
        // Terrain is one picture for the whole map, so it is needed as soon as one tile is low or
        // high, and a flat map needs none.
        if (Matches(tile, TileType::LowLand | TileType::HighLand)) ExpectPicture(check, row, "MapTerrain/" + name);
        if (Matches(tile, TileType::Obstacle)) {
            // Obstacles are drawn by surroundings and variant: variant 2 in an Env called "E" asks
            // for Envs/E/Obstacle2.
            ExpectPicture(check, row, fmt::format("Envs/{}/Obstacle{}", map.Env, TileVariant(tile)));
        }
    }
    for (const FixedMapObj& decoration : map.Decorations) {
        ExpectPicture(check, row, fmt::format("Envs/{}/{}", map.Env, decoration.id));
    }
    if (map.EscapePort) ExpectPicture(check, row, "Objs/EscapePort");
}

// These names are fixed in code and depend on no table, so the list has to be kept in step with
// the stage by hand.
void CheckMarks(const Checker& check, const Row& row) {
    for (const std::string mark :
         {"BornRange", "BornRangeEmpty", "Selected", "SelRange", "BossPart", "Attackable", "SkillRange", "SkillTarget",
          "SkillDirect", "PathIcon/Start", "PathIcon/Straight", "PathIcon/Corner", "PathIcon/End"}) {
        ExpectPicture(check, row, "UI/BattleField/" + mark);
    }
    for (const std::string pattern :
         {"0000", "0100", "0101", "0110", "0111", "1111", "FFTF", "FTTF", "TFTF", "TTTF", "TTTT"}) {
        ExpectPicture(check, row, "UI/MovingRange/G" + pattern);
    }
    ExpectPicture(check, row, "MapLight/Rays");
}

/// A buff's loop is optional, so one with a misspelt name would never be missed.
void CheckSkillEffects(const Checker& check, const Row& row) {
    // These three belong to no skill class, which is why the loop below passes over them by name.
    // A further shared effect has to be added in both places.
    ExpectEffect(check, row, "SkillAni/Heal/Heal");
    ExpectEffect(check, row, "SkillAni/BuffTemp/BuffTemp");
    ExpectEffect(check, row, "SkillAni/Smoke/Smoke", "appear");

    for (const auto& [key, entry] : check.Media.All(Kind::Skeleton)) {
        // Takes what follows the last slash: "SkillAni/Smoke/Smoke" gives "Smoke". A key without a
        // slash stays whole, since npos + 1 wraps to 0.
        const std::string id = key.substr(key.rfind('/') + 1);
        if (!key.starts_with("SkillAni/") || id == "Heal" || id == "BuffTemp" || id == "Smoke") continue;
        row.Refers(id, SkillFactory::Instance().Classes.Skills.Classes(), "the skill classes");
        ExpectEffect(check, row, key);
    }
}

} // namespace

// Maps and items are checked row by row. The shared effects and marks have no row of their own, so
// they are reported under a table that stands in for them.
void CheckStageArt(Checker& check) {
    for (const std::string& name : check.Data.Assets.List("Config/Maps")) {
        const Row row = check.At("Config/Maps/" + name);
        row.Try([&] { CheckMapArt(check, row, name, check.Data.Map(name)); });
    }
    check.ForEach("Config/NewMapItem", check.Data.MapItems,
                  [&](const Row& row, const MapItemConfig&) { ExpectPicture(check, row, "Objs/" + row.Key); });

    const Row stage = check.At("ClientConfig/cn/skillRes");
    stage.Try([&] { CheckSkillEffects(check, stage); });
    CheckMarks(check, check.At("Config/avaliablemaps"));

    // Goes from the table to the skeletons, where CheckSkillEffects goes from the skeletons to the
    // classes. An effect listed here may lie outside SkillAni.
    check.ForEach("ClientConfig/cn/skillRes", check.Chinese.skillRes, [&](const Row& row, const auto& effects) {
        row.Refers(row.Key, SkillFactory::Instance().Classes.Skills.Classes(), "the skill classes");
        for (const auto& [kind, key] : effects) {
            row.OneOf("an effect", kind, {"GridAni", "FullScreenAni"});
            ExpectEffect(check, row, key);
        }
    });
}

} // namespace Quorin
