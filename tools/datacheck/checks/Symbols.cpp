// Whatever a table names and a screen shows has its symbol or picture.

#include "battle/factories/SkillFactory.h"
#include "datacheck/Checker.h"
#include "engine/assets/MediaIndex.h"

namespace Quorin {
namespace {

void ExpectPicture(const Checker& check, const Row& row, const std::string& key) {
    row.Expect(check.Media.Find(MediaIndex::Kind::Picture, key), "has no picture " + key);
}

/// In each of `keys`, "{}" stands for the ID of a row.
template <class AnyTable>
void ExpectPictures(const Checker& check, const std::string& path, const AnyTable& table,
                    std::initializer_list<std::string_view> keys) {
    check.ForEach(path, table, [&](const Row& row, const auto&) {
        for (const std::string_view key : keys) ExpectPicture(check, row, fmt::format(fmt::runtime(key), row.Key));
    });
}

/// Whether a skill or status shows is decided in play, so all of them have an icon.
void CheckSkillIcons(const Checker& check) {
    check.ForEach("Config/skills", SkillFactory::Instance().Classes.Skills.Classes(), [&](const Row& row, const auto&) {
        const std::string resource = row.Key == "FireBreathLion" ? "FireBreath" : row.Key;
        ExpectPicture(check, row, "Skill/" + check.English.skillIcons.GetOr(row.Key, resource));
    });
}

} // namespace

void CheckSymbols(Checker& check) {
    const GameData& data = check.Data;
    CheckSkillIcons(check);
    ExpectPictures(check, "Config/battleeffect", data.BattleEffects, {"Skill/{}"});
    ExpectPictures(check, "Config/equipNew", data.Equips, {"Equip/Icon/{}", "Equip/Image/{}"});
    ExpectPictures(check, "ClientConfig/en/idolDesc", check.English.idolDesc,
                   {"UI/Hall/Idol{}", "UI/RaiseUI/Idol/Idol{}2"});
    ExpectPictures(check, "Config/awardCardInfo", data.Config.AwardCardsDic, {"UI/AwardCards/{}"});
    ExpectPictures(check, "Config/destinyCardInfo", data.Config.DestinyCardInfoDic,
                   {"UI/Fate/FateCards/{}", "UI/TrialRoute/BattleFateIcon/{}"});
    ExpectPictures(check, "Config/battleeFixed", data.Config.BattleFixedDic,
                   {"UI/RaiseUI/TrainingCamp/PreTeamIcon{}", "UI/RaiseUI/TrainingCamp/PreTeamBg{}"});
}

} // namespace Quorin
