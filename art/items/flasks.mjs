// Potions.

import { flame as fire } from '../figures/parts/armoury.mjs';
import { dots, each, ellipse, fill, glow, inked, line, palette, puff, roundRect, shade, shape, star, symmetric, tint, tube } from '../kit/index.mjs';
import { cabochon, crystal, heart, leaf, lightning, sparkle, stuff } from './parts.mjs';

const { bone, flame, frost, gold, ink, iron, paper, sun, white, wood } = palette;
const { amethyst, dark, emerald, glass, ruby, sapphire } = stuff;

/** Each has its mouth at y = -58, and a glint. */
const vessels = {
  vial: ['M-16,-58V-44Q-28,-40 -28,-26V64Q-28,88 0,88Q28,88 28,64V-26Q28,-40 16,-44V-58Z', 'M-17,-20V50'],
  round: ['M-16,-58V-30C-86,-6 -72,90 0,90C72,90 86,-6 16,-30V-58Z', 'M-46,26Q-44,0 -24,-12'],
  cone: ['M-16,-58V-22L-62,66Q-70,88 -46,88H46Q70,88 62,66L16,-22V-58Z', 'M-16,0L-42,52'],
  square: ['M-16,-58V-38L-44,-30Q-54,-26 -54,-14V74Q-54,88 -40,88H40Q54,88 54,74V-14Q54,-26 44,-30L16,-38V-58Z', 'M-42,-12V40'],
  gourd: ['M-15,-58V-48C-48,-38 -42,-6 -26,2C-80,24 -64,90 0,90C64,90 80,24 26,2C42,-6 48,-38 15,-48V-58Z', 'M-44,48Q-42,26 -26,18'],
  squat: ['M-16,-58V-22Q-70,-16 -74,30L-62,82H62L74,30Q70,-16 16,-22V-58Z', 'M-58,24Q-52,0 -30,-6'],
  cut: ['M-15,-58V-36L-62,-8 -52,44 0,96 52,44 62,-8 15,-36V-58Z', 'M-48,-2L-42,34'],
};

const cork = (colour = '#c08a50') => shape('M-13,-58L-17,-86Q0,-92 17,-86L13,-58Z', colour, { depth: 4 });

export function flask(vessel, liquid, { level = 4, inside = '', stopper = cork(), lip = glass } = {}) {
  const [outline, glint] = vessels[vessel];
  const brew = shape(`M-90,${level}q22,-9 45,0t45,0t45,0t45,0V110H-90Z`, liquid, { depth: 0, outline: 0 }) +
    fill('M70,-10Q50,84 -60,76V110H90V-10Z', shade(liquid, 0.6), 0.45) + glow(-6, 42, 44, tint(liquid, 0.6), 0.7) +
    line(`M-90,${level}q22,-9 45,0t45,0t45,0t45,0`, tint(liquid, 0.6), 4) + fill(dots([[18, level + 18], [-10, 68]], 4) + ellipse(28, 56, 2.6), white, 0.6);
  return stopper + shape(outline, glass, { inside: brew + inside + line(glint, white, 6, 0.8) }) + shape(roundRect(-23, -64, 46, 13, 6), lip, { depth: 2 });
}

const label = (sign) => inked(roundRect(-28, 12, 56, 50, 6), paper) + sign;
const cross = (colour) => inked('M-7,18H7V30H19V44H7V56H-7V44H-19V30H-7Z', colour, 2);
const wings = (colour) => symmetric(() => shape('M36,10Q60,-20 96,-44Q100,-20 86,-10L94,-6Q88,12 74,14L78,22Q60,40 40,34Z', colour, { depth: 4 }));

export const Saline = () => flask('vial', '#a4d4e4', { inside: line('M10,20h16M14,36h12M10,52h16', ink, 2, 0.6) });
export const RedTonic = () => flask('round', ruby, { inside: heart(0, 42, 0.26, paper) });
export const BlueTonic = () => flask('cone', sapphire, { level: 12, inside: fill(dots([[0, -4], [6, -24], [-4, 40], [14, 62]], 5), white, 0.8) });
export const TrollDraught = () => flask('gourd', '#74a63c', { level: -18, stopper: tube('M0,-58V-84', bone, 12) + shape(dots([[-8, -88], [8, -88]], 9), bone, { depth: 2 }) }) +
  tube('M-26,2Q0,10 26,2', palette.leather, 7) + shape('M12,10h14q4,22 -12,34q4,-18 -2,-34Z', bone, { depth: 2 });
export const Antidote = () => flask('square', stuff.jade, { level: -14 }) + label(cross(emerald)) + leaf(16, -46, 66);
export const SparkWater = () => flask('round', '#58c8e8', { level: -6, inside: lightning(0, 36, 0.78), lip: stuff.copper }) + sparkle(62, -36, 13, sun);
export const PoppyMilk = () => flask('squat', '#f8ecec', { level: 0 }) +
  shape(puff(0, 38, 27, 27, { lobes: 5 }), ruby) + inked(ellipse(0, 38, 8), dark) + tube('M-18,-34H18', ruby, 6);
export const IronbarkBrew = () => flask('square', '#b9782e', { level: -20, lip: iron }) +
  shape('M-57,4L-40,16 -26,0 -8,16 8,2 26,16 42,2 57,12V78Q57,92 40,92H-40Q-57,92 -57,78Z', wood, { inside: line('M-36,24q6,30 -2,62M-8,26q-6,26 2,60M22,24q8,30 0,62', ink, 2, 0.6) }) +
  tube('M-57,56Q0,66 57,56', iron, 9) + leaf(14, -42, 70);
export const FirebrandSpirit = () => flask('cone', '#f0702c', { level: -8, lip: gold, stopper: fire(0, -56, 0.95), inside: fire(0, 76, 1.1, gold) });
export const WitchsInk = () => flask('squat', '#5a34a0', {
  level: -4, lip: gold, inside: fill('M8,14A26,26 0 1 0 26,50A22,22 0 0 1 8,14Z', sun) + fill(star(26, 26, 9, 3), white),
  stopper: shape('M0,-56C0,-92 40,-104 78,-98Q66,-90 62,-80L50,-82 52,-72Q30,-58 0,-56Z', amethyst, { depth: 4, inside: line('M0,-56Q24,-86 64,-94', ink, 2) }),
});
export const Panacea = () => wings(white) + flask('round', '#6fe0a0', { level: -12, lip: gold, stopper: cabochon(0, -78, 16, emerald) }) + shape(ellipse(0, 37, 29), gold, { depth: 3 }) + cross(white);
export const StonebloodElixir = () => flask('cut', '#c03a58', { level: -16, lip: iron, stopper: crystal(0, -76, 16, 22, palette.stone) }) +
  symmetric(() => shape('M0,98L56,48 72,-14 54,2 46,26 30,32 22,56 0,62Z', palette.stone, { inside: line('M46,26l10,12M22,56l8,14', ink, 2) }));
export const HerosMead = () => tube('M44,-24C98,-34 98,56 44,50', gold, 12) +
  shape('M-56,-44H48L52,72 60,88H-68L-60,72Z', gold, { depth: 10, inside: line('M-60,-16H52M-62,68H54', shade(gold, 0.6), 3) }) + inked(star(-4, 26, 34, 17, 5), sun) + cabochon(-4, 27, 10, ruby) +
  shape('M-62,-36C-84,-58 -56,-80 -40,-72C-30,-98 4,-94 10,-76C36,-92 72,-62 52,-38Q40,-28 24,-34C26,0 0,0 0,-32Q-34,-22 -62,-36Z', white);
export const RagingBlood = () => glow(0, 26, 96, ruby, 0.7) + symmetric(() => shape('M36,-4Q84,-16 70,-78Q112,-14 56,28Z', bone)) +
  flask('round', '#c81e3c', { level: -22, lip: gold, stopper: crystal(0, -78, 13, 22, ruby), inside: symmetric(() => inked('M8,36L40,16Q40,46 8,36Z', sun)) + inked('M-24,58l8,12 8,-10 8,12 8,-12 8,10 8,-12Z', white, 2) });
export const LiquidStarlight = () => glow(0, 16, 96, frost, 0.7) + wings(gold) +
  flask('cut', '#5a58d8', { level: -24, lip: gold, stopper: shape(star(0, -78, 23, 11, 5), sun, { depth: 3 }), inside: sparkle(0, 24, 30) + each([[-28, 0], [30, 4], [4, 66]], ([x, y]) => sparkle(x, y, 8)) });
