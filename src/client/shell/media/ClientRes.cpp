/*
 * Builds the resource keys of models, avatars, icons and skill animations, and starts the loads
 * that put them on screen. A key is a folder chosen by the kind of object plus a name; for many
 * keys an entry in the client's config tables can replace either part, and without one the ID
 * itself is the name. The `SetIcon` and `SetImg` overloads work out such a key and pass it on to
 * `ResMgrEx`, mostly through `SetPng`. The battle card functions go straight to `ResMgr` and hand
 * the sprite to a callback. Nothing is kept between calls.
 */
#include "client/shell/media/ClientRes.h"

#include <algorithm>

#include "battle/frames/Skill.h"
#include "battle/frames/TrialBattleEffect.h"
#include "battle/map/BattleMap.h"
#include "battle/map/ItemOnMap.h"
#include "battle/records/Equip.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "client/shell/media/ResMgr.h"
#include "client/shell/media/ResMgrEx.h"
#include "data/ClientConfig.h"
#include "data/HeroInfo.h"
#include "engine/animation/SkeletonView.h"
#include "framework/Assert.h"

namespace Quorin::ClientRes {
namespace {

// Each name stands for all rotations of its ring of four. The digits cover all six possible rings,
// but the letters lack `FFFF`, so four closed corners match nothing.
constexpr std::array<std::string_view, 11> MoveRangeImgs{"0000", "0100", "0101", "0110", "0111", "1111",
                                                         "FFTF", "FTTF", "TFTF", "TTTF", "TTTT"};

// An ID without an entry gets an empty one, whose unset fields let the callers fall back to the ID
// or to the folder of its kind.
MapObjectRes EntryOf(const std::string& id) {
    return ClientConfig::Instance().modelRes.GetOr(id, {});
}

std::string AvatarName(const std::string& id) {
    return EntryOf(id).Avatar.value_or(id);
}

// Both an unknown skill and a known skill without this kind of animation give the empty key.
std::string SkillRes(const std::string& skillName, const std::string& kind) {
    const auto* entry = ClientConfig::Instance().skillRes.Find(skillName);
    return entry ? entry->GetOr(kind, "") : "";
}

// Reads the first two numbers of a list whose optional third is the scale: {10, -5, 80} gives (10,
// -5) here and 0.8 in `ScaleIn`. A missing list means no offset, but a list that is present must
// hold at least two numbers.
template <class Number>
Vector2 OffsetIn(const std::optional<std::vector<Number>>& values, const std::string& id) {
    if (!values) return {};
    FC::Assert(values->size() >= 2, "an offset of model " + id + " needs two numbers");
    return {static_cast<float>((*values)[0]), static_cast<float>((*values)[1])};
}

// The third number is a percentage, applied to both axes. A list of only two numbers is valid and
// takes the fallback, as a missing list does.
Vector2 ScaleIn(const std::optional<std::vector<int>>& values, float fallback) {
    const float scale = values && values->size() > 2 ? static_cast<float>((*values)[2]) / 100 : fallback;
    return {scale, scale};
}

// Writes the neighbours as a string and rotates it left until it is a listed name, counting the
// turns. {true, false, false, false} becomes "1000", then "0001", "0010" and "0100", which gives
// `G0100` with rotation 3. If no rotation is listed, the bare prefix is returned with the default
// rotation of -1.
RangeSprite MatchRange(const std::vector<bool>& passable, char yes, char no) {
    std::string pattern;
    for (const bool open : passable) pattern += open ? yes : no;
    for (int turns = 0; turns < std::ssize(pattern); ++turns) {
        if (std::ranges::count(MoveRangeImgs, pattern) > 0) return {"UI/MovingRange/G" + pattern, turns};
        std::ranges::rotate(pattern, pattern.begin() + 1);
    }
    return {"UI/MovingRange/G"};
}

// An empty key must stay empty, since `ResMgrEx` clears the image only then; with the extension
// added it would start a load instead.
void SetPng(Image& image, const std::string& key, Mortal& owner, Loaded callback = {}) {
    ResMgrEx::SetImg(image, key.empty() ? key : key + ".png", owner, std::move(callback));
}

} // namespace

std::string ModelRes(const BattleMapObj& obj) {
    if (const auto* warrior = dynamic_cast<const Warrior*>(&obj)) {
        // The order matters: an object that is both a `BossNpc` and an `Npc` has to count as a
        // boss. A warrior of none of these kinds gets an empty type, and so no folder of its own.
        const char* type = Is<Hero>(&obj) ? "Hero" : Is<BossNpc>(&obj) ? "boss" : Is<Npc>(&obj) ? "npc" : "";
        return WarriorModelRes(obj.ID, warrior->State, type);
    }
    const std::string name = EntryOf(obj.ID).Model.value_or(obj.ID);
    if (dynamic_cast<const MapDecoration*>(&obj)) return "Envs/" + obj.Map().Env() + "/" + name;
    return dynamic_cast<const ItemOnMap*>(&obj) || dynamic_cast<const SpecialObj*>(&obj) ? "Objs/" + name : name;
}

// The last part of the key repeats the part before it. With no table entry, a hero "A" in state
// "B" gives "HeroAni/A/B/B", and without a state "HeroAni/A/A".
std::string WarriorModelRes(const std::string& id, const std::string& states, std::string_view type) {
    const MapObjectRes entry = EntryOf(id);
    const std::string name = entry.Model.value_or(id);
    // A prefix from the table wins over the type, whatever the type is.
    const std::string folder = entry.ChangeResPrefix ? *entry.ChangeResPrefix + "/"
                               : type == "Hero"      ? "HeroAni/"
                               : type == "boss"      ? "BossAni/"
                               : type == "npc"       ? "NpcAni/"
                                                     : "";
    return folder + name + "/" + (states.empty() ? name : states + "/" + states);
}

// A boss part is resolved through its master, so the table entry and kind of the master decide,
// not those of the part.
std::string AvatarRes(const BattleMapObj& obj) {
    if (const auto* part = dynamic_cast<const BossPart*>(&obj)) {
        FC::Assert(part->Master != nullptr, "boss part " + obj.ID + " has no master");
        return AvatarRes(*part->Master);
    }
    const std::string kind = EntryOf(obj.ID).ChangeResPrefix.value_or(Is<Hero>(&obj)      ? "Hero"
                                                                      : Is<BossNpc>(&obj) ? "Boss"
                                                                      : Is<Npc>(&obj)     ? "Npc"
                                                                                          : "Objs");
    const auto* warrior = dynamic_cast<const Warrior*>(&obj);
    // Only this one ID has a separate avatar for each state; the state is appended directly to the
    // name.
    const std::string form = warrior && obj.ID == "Sakia" ? warrior->State : "";
    // The kind "Hero" maps to a subfolder even when it came from the table's prefix; other kinds
    // are folder names already.
    return (kind == "Hero" ? "Hero/Image" : kind) + "/" + AvatarName(obj.ID) + form;
}

std::string AvatarRes(const HeroInfo& hero) {
    return "Hero/Image/" + AvatarName(hero.ID);
}

// Overloads are chosen by static type. The same item passed as a `BattleMapObj` goes through the
// model table, while here its ID is used unchanged. An empty ID gives the empty key, which clears
// the image in `SetImg`.
std::string AvatarRes(const ItemOnMap& item) {
    return item.ID.empty() ? "" : "Objs/" + item.ID;
}

std::string AvatarRes(const MapDecoration& decoration) {
    return decoration.ID.empty() ? "" : "Envs/" + decoration.Map().Env() + "/" + decoration.ID;
}

std::string AvatarIcon(const BattleMapObj& obj) {
    return "Hero/Icon/" + AvatarName(obj.ID);
}

std::string IconRes(const HeroInfo& hero) {
    return "Hero/Icon/" + IconAtlasRes(hero);
}

// The bare sprite name inside the atlas; `IconRes` puts the folder before it for the separate
// picture.
std::string IconAtlasRes(const HeroInfo& hero) {
    return AvatarName(hero.ID) + "S";
}

std::string Icon(const Equip& equip) {
    return "Equip/Icon/" + equip.ID;
}

std::string Img(const Equip& equip) {
    return "Equip/Image/" + equip.ID;
}

// Two skills share one set of resources. `Res` and the fallback of `Icon` go through here, so
// "FireBreathLion" animates from "SkillAni/FireBreath/FireBreath".
std::string ResID(const std::string& skillID) {
    return skillID == "FireBreathLion" ? "FireBreath" : skillID;
}

std::string ResID(const Skill& skill) {
    return ResID(skill.ID);
}

std::string Res(const std::string& skillID) {
    return "SkillAni/" + ResID(skillID) + "/" + ResID(skillID);
}

std::string Res(const Skill& skill) {
    return Res(skill.ID);
}

// The table is asked with the original ID, so a skill that shares its animation can still have an
// icon of its own.
std::string Icon(const std::string& skillID) {
    return "Skill/" + ClientConfig::Instance().skillIcons.GetOr(skillID, ResID(skillID));
}

std::string Icon(const Skill& skill) {
    return Icon(skill.ID);
}

std::string FullScreenAni(const std::string& skillName) {
    return SkillRes(skillName, "FullScreenAni");
}

std::string GridAni(const std::string& skillName) {
    return SkillRes(skillName, "GridAni");
}

// Carries its extension already, which is why the matching `SetImg` calls `ResMgrEx` directly and
// not `SetPng`.
std::string Res(const TrialBattleEffect& effect) {
    return "Skill/" + effect.ID + ".png";
}

std::string MapRes(const std::string& mapName) {
    return ClientConfig::Instance().mapBackgroundCfg.GetOr(mapName, mapName);
}

// Both names must be in the map: `at` throws `std::out_of_range` for a missing one.
std::map<std::string, RangeSprite> GetMoveRangeImg(const std::map<std::string, std::vector<bool>>& passables) {
    return {{"Direct", MatchRange(passables.at("Direct"), '1', '0')},
            {"Corner", MatchRange(passables.at("Corner"), 'T', 'F')}};
}

Vector2 AvaterOffset(const std::string& id) {
    return OffsetIn(EntryOf(id).AvatarOffsetScale, id);
}

Vector2 AvaterScale(const std::string& id) {
    return ScaleIn(EntryOf(id).AvatarOffsetScale, 1);
}

Vector2 CardOffset(const std::string& id) {
    return OffsetIn(EntryOf(id).CardOffsetScale, id);
}

Vector2 CardScale(const std::string& id) {
    return ScaleIn(EntryOf(id).CardOffsetScale, 1);
}

Vector2 HeroDetailOffset(const std::string& id) {
    return OffsetIn(EntryOf(id).HeroDetailOffsetScale, id);
}

// The fallback is a factor while the table holds percentages, so 0.78 equals a third number of 78.
Vector2 HeroDetailScale(const std::string& id) {
    return ScaleIn(EntryOf(id).HeroDetailOffsetScale, 0.78f);
}

Vector2 HallHeroDetailOffset(const std::string& id) {
    return OffsetIn(EntryOf(id).HallHeroDetailOffsetScale, id);
}

Vector2 HallHeroDetailScale(const std::string& id) {
    return ScaleIn(EntryOf(id).HallHeroDetailOffsetScale, 0.65f);
}

Vector2 HeroAnimationFigureLocalPos(const std::string& id) {
    return OffsetIn(EntryOf(id).HeroAnimationFigurePos, id);
}

float AniDuration(const SkeletonView& skeleton, std::string_view aniName) {
    return skeleton.Duration(aniName);
}

void SetIcon(Image& image, const Equip& equip, Mortal& owner) {
    SetPng(image, Icon(equip), owner);
}

void SetIcon(Image& image, const std::string& equipID, Mortal& owner) {
    SetPng(image, "Equip/Icon/" + equipID, owner);
}

void SetIcon(Image& image, const HeroInfo& hero, Mortal& owner, Loaded callback) {
    SetPng(image, IconRes(hero), owner, std::move(callback));
}

void SetIconFromAtlas(Image& image, const HeroInfo& hero, Mortal& owner, Loaded callback) {
    ResMgrEx::SetIconFromAtlas(image, "Icon_Atlas/heroicon_atlas.spriteatlas", IconAtlasRes(hero), owner,
                               std::move(callback));
}

void SetImg(Image& image, const Equip& equip, Mortal& owner, Loaded callback) {
    SetPng(image, Img(equip), owner, std::move(callback));
}

void SetImg(Image& image, const BattleMapObj& obj, Mortal& owner, Loaded callback) {
    SetPng(image, AvatarRes(obj), owner, std::move(callback));
}

void SetImg(Image& image, const ItemOnMap& item, Mortal& owner, Loaded callback) {
    SetPng(image, AvatarRes(item), owner, std::move(callback));
}

void SetImg(Image& image, const MapDecoration& decoration, Mortal& owner, Loaded callback) {
    SetPng(image, AvatarRes(decoration), owner, std::move(callback));
}

void SetImg(Image& image, const HeroInfo& hero, Mortal& owner, Loaded callback) {
    SetPng(image, AvatarRes(hero), owner, std::move(callback));
}

void SetImg(Image& image, const Skill* skill, Mortal& owner) {
    SetPng(image, skill ? Icon(*skill) : "", owner);
}

void SetImg(Image& image, const TrialBattleEffect* effect, Mortal& owner) {
    ResMgrEx::SetImg(image, effect ? Res(*effect) : "", owner);
}

// Extends the type to a key such as "UI/CardType/ATKIcon". The callback receives null if the
// sprite cannot be loaded.
void SetBattleCardIcon(const std::string& cardType, SpriteLoaded callback, Mortal& owner) {
    ResMgr::Load<Sprite>("UI/CardType/" + cardType + "Icon", std::move(callback), owner);
}

// The state is the last character of the key: "ATK" gives "ATK1" when activated and "ATK0"
// otherwise.
void SetBattleCardIconActivated(const std::string& cardType, bool activated, SpriteLoaded callback, Mortal& owner) {
    ResMgr::Load<Sprite>("UI/TeamInfo/CommandCard/" + cardType + (activated ? "1" : "0"), std::move(callback), owner);
}

void SetBattleCardImage(const std::string& cardType, SpriteLoaded callback, Mortal& owner) {
    ResMgr::Load<Sprite>("UI/CardType/" + cardType, std::move(callback), owner);
}

} // namespace Quorin::ClientRes
