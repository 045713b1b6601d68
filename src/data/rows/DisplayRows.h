#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Table.h"

namespace Quorin {

/// Where a map object's pictures differ from what its ID suggests, and how they are placed.
struct MapObjectRes {
    std::optional<std::string> Model, Avatar, ChangeResPrefix;
    /// X offset, y offset, and scale in percent.
    std::optional<std::vector<int>> AvatarOffsetScale, CardOffsetScale, HeroDetailOffsetScale,
        HallHeroDetailOffsetScale;
    std::optional<std::vector<double>> HeroAnimationFigurePos;
    QUORIN_FIELDS(Model, Avatar, ChangeResPrefix, AvatarOffsetScale, CardOffsetScale, HeroDetailOffsetScale,
                  HallHeroDetailOffsetScale, HeroAnimationFigurePos)
};

struct MapObjDesc {
    std::string Name, Desc;
    QUORIN_FIELDS(Name, Desc)
};

struct BossDesc {
    std::optional<MapObjDesc> Main;
    Table<MapObjDesc> Subs;
    QUORIN_FIELDS(Main, Subs)
};

struct RuneDesc {
    std::string Name, Desc, SkillRelated, SkillRelatedEffectDesc;
    QUORIN_FIELDS(Name, Desc, SkillRelated, SkillRelatedEffectDesc)
};

/// A hero skill's texts. The digits of a variant are the equipped rune slots that it describes.
struct SkillDesc {
    std::optional<std::string> Name, Desc, Desc0, Desc01, Desc02, Desc03, Desc012, Desc013, Desc023, Desc1, Desc12,
        Desc13, Desc123, Desc2, Desc23, Desc3;
    QUORIN_FIELDS(Name, Desc, Desc0, Desc01, Desc02, Desc03, Desc012, Desc013, Desc023, Desc1, Desc12, Desc13, Desc123,
                  Desc2, Desc23, Desc3)
};

struct EquipDesc {
    std::string Name, Desc, Image;
    QUORIN_FIELDS(Name, Desc, Image)
};

/// Places a unit's model in its codex icon.
struct GalleryModel {
    std::string id;
    float x = 0, y = 0, scale = 0;
    QUORIN_FIELDS(id, x, y, scale)
};

struct CAccountData {
    std::string id, psd;
    int lv = 0, namece = 0, age = 0;
    QUORIN_FIELDS(id, psd, lv, namece, age)
};

} // namespace Quorin
