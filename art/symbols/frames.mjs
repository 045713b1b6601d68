// What a library symbol is set in. The outline tells its kind and the hue its element. Each is 96 square.

import { glow, inked, line, palette, place, shade, tint } from '../kit/index.mjs';
import { disc, emblem, framed, golden, plated } from '../interface/ornaments.mjs';

export const hues = {
  red: '#d8453c', blood: '#a82c4e', fire: '#e8742a', gold: '#d59a24', earth: '#a87642', green: '#4a9e4c', venom: '#7f9a26',
  teal: '#2a9c9c', ice: '#46a8dc', blue: '#3c7ade', arcane: '#8f55d6', rose: '#cf559c', shadow: '#58468c', steel: '#71809f',
};

const silver = ['#f4f0ff', '#b9b0d4', '#6d6390'];

const arrow = (x, y, colour, rotate) => place(x, y, inked('M0,-17L16,1H7V15H-7V1H-16Z', colour, 4), { rotate });

/** Small signs in the lower right corner, written after the symbol's name: "broadsword up". */
const badges = {
  up: () => arrow(74, 73, '#8cf06e', 0),
  down: () => arrow(74, 73, '#ff7a6a', 180),
  immune: () => inked('M74,57Q82,63 90,63Q91,83 74,92Q57,83 58,63Q66,63 74,57Z', '#8fdcff', 4) + line('M67,74l5,6 9,-12', palette.ink, 4),
};

function sign(subject, y, size, outline) {
  const [name, badge] = subject.split(' ');
  return emblem(name, 48, y, size, { outline }) + (badge ? badges[badge]() : '');
}

export const skill = (subject, colour) => framed(2, 2, 92, colour) + sign(subject, 48, 68, 4.5);

export const buff = (subject, colour) => disc(48, 48, 45.5, colour) + glow(48, 46, 34, tint(colour), 0.35) + sign(subject, 48, 60, 4.5);

export function debuff(subject, colour) {
  const diamond = (r) => `M48,${48 - r}Q${48 + r * 0.62},${48 - r * 0.62} ${48 + r},48Q${48 + r * 0.62},${48 + r * 0.62} 48,${48 + r}` +
    `Q${48 - r * 0.62},${48 + r * 0.62} ${48 - r},48Q${48 - r * 0.62},${48 - r * 0.62} 48,${48 - r}Z`;
  return plated(diamond(46), silver, 3.5) + plated(diamond(40), [colour, shade(colour, 0.7)], 2) + sign(subject, 48, 52, 4.5);
}

/** A boon of the enemy, on a horned shield. */
export function boon(subject, colour) {
  const shield = (i) => `M${5 + i},${4 + i * 1.3}Q26,${14 + i} 48,${3 + i}Q70,${14 + i} ${91 - i},${4 + i * 1.3}V54Q${90 - i},${80 - i / 2} 48,${94 - i}` +
    `Q${6 + i},${80 - i / 2} ${5 + i},54Z`;
  return plated(shield(0), golden, 3.5) + plated(shield(5), [colour, shade(colour, 0.75)], 2) + glow(48, 44, 36, tint(colour), 0.35) +
    sign(subject, 47, 60, 4.5);
}
