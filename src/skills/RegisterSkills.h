#pragma once

namespace Quorin {

struct EffectRegistry;

/// Statuses, passives, companions, pattern skills, channelled spells and boss forms.
void RegisterSkills(EffectRegistry& registry);

} // namespace Quorin
