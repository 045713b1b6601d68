#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Quorin {

class BattleMapObj;
class Equip;
class HeroInfo;
class Image;
class ItemOnMap;
class MapDecoration;
class Mortal;
class SkeletonView;
class Skill;
class TrialBattleEffect;

/// The keys of the pictures and skeletons of the game's objects, as the client's model table corrects them.
/// An empty key stands for none.
namespace ClientRes {

std::string ModelRes(const BattleMapObj& obj);
/// `type` is "Hero", "boss" or "npc"; `states` is empty for a unit without forms.
std::string WarriorModelRes(const std::string& id, const std::string& states, std::string_view type);

/// A boss part has its master's.
std::string AvatarRes(const BattleMapObj& obj);
std::string AvatarRes(const HeroInfo& hero);
std::string AvatarRes(const ItemOnMap& item);
std::string AvatarRes(const MapDecoration& decoration);
std::string AvatarIcon(const BattleMapObj& obj);
std::string IconRes(const HeroInfo& hero);
std::string IconAtlasRes(const HeroInfo& hero);

std::string Icon(const Equip& equip);
std::string Img(const Equip& equip);

std::string ResID(const std::string& skillID);
std::string ResID(const Skill& skill);
std::string Res(const std::string& skillID);
std::string Res(const Skill& skill);
std::string Icon(const std::string& skillID);
std::string Icon(const Skill& skill);
std::string FullScreenAni(const std::string& skillName);
std::string GridAni(const std::string& skillName);
std::string Res(const TrialBattleEffect& effect);

/// The background of an environment.
std::string MapRes(const std::string& mapName);

struct RangeSprite {
    std::string Key;
    /// In quarter turns; -1 when no sprite fits.
    int Rotation = -1;

    bool operator==(const RangeSprite&) const = default;
};
/// "Direct" and "Corner" each give which of those four neighbours are passable, and get their outline.
std::map<std::string, RangeSprite> GetMoveRangeImg(const std::map<std::string, std::vector<bool>>& passables);

// Where a model stands in each place that shows it, with y upwards.
Vector2 AvaterOffset(const std::string& id);
Vector2 AvaterScale(const std::string& id);
Vector2 CardOffset(const std::string& id);
Vector2 CardScale(const std::string& id);
Vector2 HeroDetailOffset(const std::string& id);
Vector2 HeroDetailScale(const std::string& id);
Vector2 HallHeroDetailOffset(const std::string& id);
Vector2 HallHeroDetailScale(const std::string& id);
Vector2 HeroAnimationFigureLocalPos(const std::string& id);

/// In seconds; 0 when it has no such animation.
float AniDuration(const SkeletonView& skeleton, std::string_view aniName);

// These load through `ResMgrEx`.
using Loaded = std::function<void()>;
void SetIcon(Image& image, const Equip& equip, Mortal& owner);
void SetIcon(Image& image, const std::string& equipID, Mortal& owner);
void SetIcon(Image& image, const HeroInfo& hero, Mortal& owner, Loaded callback = {});
void SetIconFromAtlas(Image& image, const HeroInfo& hero, Mortal& owner, Loaded callback = {});
void SetImg(Image& image, const Equip& equip, Mortal& owner, Loaded callback = {});
void SetImg(Image& image, const BattleMapObj& obj, Mortal& owner, Loaded callback = {});
void SetImg(Image& image, const ItemOnMap& item, Mortal& owner, Loaded callback = {});
void SetImg(Image& image, const MapDecoration& decoration, Mortal& owner, Loaded callback = {});
void SetImg(Image& image, const HeroInfo& hero, Mortal& owner, Loaded callback = {});
/// Null clears the image.
void SetImg(Image& image, const Skill* skill, Mortal& owner);
void SetImg(Image& image, const TrialBattleEffect* effect, Mortal& owner);

/// `cardType` is "ATK", "EN", "ES" or "PT".
using SpriteLoaded = std::function<void(SpriteRef)>;
void SetBattleCardIcon(const std::string& cardType, SpriteLoaded callback, Mortal& owner);
void SetBattleCardIconActivated(const std::string& cardType, bool activated, SpriteLoaded callback, Mortal& owner);
void SetBattleCardImage(const std::string& cardType, SpriteLoaded callback, Mortal& owner);

} // namespace ClientRes
} // namespace Quorin
