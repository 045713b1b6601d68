#pragma once

#include <string>

#include "battle/Forward.h"

namespace Quorin {

class TrialBattleEffect;

/// What the HUD's panels and tips say of the things in a battle.
namespace SkillWording {

/// For a hero, by its record in the run.
std::string Desc(const Skill& skill);
std::string Name(const TrialBattleEffect& effect);
std::string Desc(const TrialBattleEffect& effect);

/// Those of the skill that started it, and how far it has come.
std::string ChannelName(const Channeling& channel);
std::string ChannelDesc(const Channeling& channel);
/// Both, under its caster's name.
std::string ChannelTip(const Channeling& channel);

/// With its layers and its rounds.
std::string BuffTip(const Buff& buff);

} // namespace SkillWording
} // namespace Quorin
