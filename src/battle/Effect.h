#pragma once

// Everything that a skill, status, rune or equipment effect is written with. See docs/effects.md.

#include "battle/damage/Calculation.h"
#include "battle/factories/EffectRegistry.h"
#include "battle/frames/ActiveSkill.h"
#include "battle/frames/Buff.h"
#include "battle/frames/Capabilities.h"
#include "battle/frames/Channeling.h"
#include "battle/frames/CountDownBuff.h"
#include "battle/frames/DotDamageDebuff.h"
#include "battle/frames/NpcActiveSkill.h"
#include "battle/frames/Rune.h"
#include "battle/frames/SkillEx.h"
#include "battle/map/BattleMap.h"
#include "battle/map/ItemOnMap.h"
#include "battle/rules/Battle.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "battle/units/WarriorEx.h"
