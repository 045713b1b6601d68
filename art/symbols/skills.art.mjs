// The icons of skills, statuses and run effects.

import { picture } from '../pipeline/assets.mjs';
import { boon, buff, debuff, hues, skill } from './frames.mjs';
import { companions, heroSkills, monsterSkills } from './skills.mjs';
import { boons, buffs, debuffs } from './statuses.mjs';

export default function* () {
  for (const [table, frame] of [[heroSkills, skill], [monsterSkills, skill], [buffs, buff], [debuffs, debuff], [boons, boon]]) {
    for (const [hue, symbols] of Object.entries(table)) {
      for (const [id, subject] of Object.entries(symbols)) {
        const aliases = id in companions ? [`Skill/${companions[id]}`] : [];
        if (table === buffs || table === debuffs) aliases.push(`SkillAni/BuffTemp/images/${id}`);
        yield picture(`Skill/${id}`, { size: [96, 96], density: 1.5, aliases, draw: () => frame(subject, hues[hue]) });
      }
    }
  }
}
