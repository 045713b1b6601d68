/*
 * Composes the text that the HUD shows for skills, channellings, buffs and trial effects. Skill
 * descriptions all go through DescFor, which decides whose hero record DisplayValues works from.
 * The channelling functions first settle which skill and which caster are meant, then add the
 * rounds left and the breaks so far. Fixed labels are translated with their Chinese text as the
 * key.
 */
#include "client/battle/hud/SkillWording.h"

#include <fmt/format.h>

#include "battle/frames/Capabilities.h"
#include "battle/frames/Channeling.h"
#include "battle/frames/CountDownBuff.h"
#include "battle/frames/TrialBattleEffect.h"
#include "battle/text/DisplayText.h"
#include "battle/text/DisplayValues.h"
#include "battle/units/Hero.h"
#include "client/shell/views/UIExt.h"
#include "data/ClientConfig.h"
#include "data/reader/Cells.h"
#include "data/rows/BattleRows.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin::SkillWording {
namespace {

std::string Tr(std::string_view key) {
    return ClientConfig::Translation(key);
}

/// `level` is that of a hero whom the run lacks; without one, the profile says.
std::string DescFor(const Skill& skill, const Warrior* owner, const std::string& recordID, std::optional<int> level) {
    // Only heroes have a record to look up, so other units are described without one.
    if (!Is<Hero>(owner)) return DisplayValues::Desc(skill, owner, nullptr);
    const Player& me = *UIExt::Me();
    // The run's own record wins, even when the caller gave a level.
    if (const HeroInfoPtr record = me.Info->GetHeroInfoByID(recordID))
        return DisplayValues::Desc(skill, owner, record.get());
    // A temporary record that lasts for this call. The test is whether a level was given, not
    // whether it is above zero, so a given 0 is used as it is.
    const HeroInfo stranger(recordID, level ? *level : UIExt::PlayerManger().GetHeroLevel(recordID, me));
    return DisplayValues::Desc(skill, owner, &stranger);
}

const Skill& SourceOf(const Channeling& channel) {
    // A channelling that relies on no other skill is its own source.
    return *(channel.RelyOn ? channel.RelyOn : static_cast<const Skill*>(&channel));
}

/// A rebirth is channelled by the coffin, on behalf of the hero.
const Warrior* CasterOf(const Channeling& channel) {
    return channel.ID == "RebirthBuff" ? SourceOf(channel).Owner : channel.Owner;
}

std::string Progress(const Channeling& channel, std::optional<int> level) {
    const Warrior* caster = CasterOf(channel);
    // With a MaxCount of 3, a Count of 1, a Breaked of 1 and a BreakTime of 2, this says that 2
    // rounds are left and shows the breaks as 1/2.
    const std::string text =
        fmt::format("{}\n{}{}{}\n{}{}/{}", DescFor(SourceOf(channel), caster, caster->ID, level), Tr("剩余回合："),
                    channel.MaxCount - channel.Count, Tr("回合"), Tr("打断："), channel.Breaked, channel.BreakTime);
    // The <t> tags are stripped from the whole text, the skill's description included.
    return Cells::Replace(Cells::Replace(text, "<t>", ""), "</t>", "");
}

} // namespace

std::string Desc(const Skill& skill) {
    const std::string ownerID = skill.Owner ? skill.Owner->ID : "";
    // Kayle has her record under IronKayle, so the lookup uses that ID for her.
    return DescFor(skill, skill.Owner, ownerID == "Kayle" ? "IronKayle" : ownerID, std::nullopt);
}

std::string Name(const TrialBattleEffect& effect) {
    const BattleEffectInfo* row = effect.Info();
    // An effect without a row is shown by its ID.
    return row ? ClientConfig::Localized(row->name, row->name_en) : effect.ID;
}

std::string Desc(const TrialBattleEffect& effect) {
    // The value goes in by plain replacement of {0} and the row is passed to fmt::format as an
    // argument, so other braces in it stay as they are.
    const std::string value = std::to_string(effect.P());
    const BattleEffectInfo& row = *effect.Info();
    if (ClientConfig::IsCN())
        return fmt::format("等级：{}\n{}", effect.Lv, Cells::Replace(row.puredesc(), "{0}", value));
    return fmt::format("Lv:{}\n{}", effect.Lv, Cells::Replace(row.puredesc_en(), "{0}", value));
}

std::string ChannelName(const Channeling& channel) {
    return DisplayText::Name(SourceOf(channel));
}

std::string ChannelDesc(const Channeling& channel) {
    return Progress(channel, std::nullopt);
}

// Describes a hero whom the run lacks at level 0, where ChannelDesc takes the level from the
// profile.
std::string ChannelTip(const Channeling& channel) {
    return fmt::format("{}\n{}\n{}", DisplayText::Name(*CasterOf(channel)), ChannelName(channel), Progress(channel, 0));
}

std::string BuffTip(const Buff& buff) {
    std::string tip = DisplayText::BuffName(buff) + "\n" + DisplayText::BuffDesc(buff);
    // The two additions are independent: a buff with 3 layers and 2 rounds left gets both lines. A
    // RoundNum of 0 or less adds none.
    if (const auto* layered = As<ISkillWithOverlays>(&buff))
        tip += fmt::format("\n{}{}", Tr("当前层数："), layered->Layers());
    if (const auto* timed = As<CountDownBuff>(&buff); timed && timed->RoundNum > 0)
        tip += fmt::format("\n{}{}", Tr("剩余回合数："), timed->RoundNum);
    return tip;
}

} // namespace Quorin::SkillWording
