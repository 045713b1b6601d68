// What is worn, seen from the front: jerkins, robes and plate.

import { flame as fire } from '../figures/parts/armoury.mjs';
import { dots, each, ellipse, fill, glow, inked, line, palette, puff, roundRect, shade, shape, star, symmetric, tint, tube } from '../kit/index.mjs';
import { cabochon, leaf, lightning, sparkle, stuff } from './parts.mjs';

const { bone, brass, flame, frost, gold, ink, iron, leather, paper, steel, sun, white } = palette;
const { amethyst, bright, dark, emerald, linen, ruby, sapphire } = stuff;

const range = (from, to, step) => Array.from({ length: Math.floor((to - from) / step) + 1 }, (_, i) => from + i * step);
const scales = (colour, size) => line(each(range(-80, 90, size * 0.7), (y, row) =>
  `M${-96 + (row % 2) * size / 2},${y}${`q${size / 2},${size * 0.9} ${size},0`.repeat(192 / size)}`), shade(colour, 0.55), 2);
const quilting = (colour) => line(each(range(-160, 160, 24), (x) => `M${x - 90},-90l180,180M${x + 90},-90l-180,180`), shade(colour, 0.45), 2);
const lacing = (colour) => line('M0,-54V-8', ink, 2.5) + line('M-9,-48l18,10 -18,10 18,10', colour, 3);
const belt = (colour = leather, metal = brass) =>
  shape('M-43,20Q0,28 43,20V36Q0,44 -43,36Z', colour, { depth: 3 }) + shape(roundRect(-11, 21, 22, 22, 5), metal, { depth: 2 }) + fill(roundRect(-4, 28, 8, 8, 2), ink);
const neck = inked('M-24,-76Q0,-84 24,-76Q18,-50 0,-50Q-18,-50 -24,-76Z', '#3a2846');

function jerkin(colour, { inside = '', sleeves = colour, pattern = '' } = {}) {
  return symmetric(() => shape('M36,-72Q66,-66 86,-18L58,-2 36,-34Z', sleeves, { inside: pattern + line('M86,-24L54,-6', tint(sleeves), 7) })) +
    shape('M-24,-76L-48,-66Q-38,-30 -42,-14L-40,28 -56,76Q0,96 56,76L40,28 42,-14Q38,-30 48,-66L24,-76Z', colour, { depth: 9, inside: pattern + inside }) + neck;
}

function robe(colour, trim, inside = '') {
  return symmetric(() => shape('M30,-68Q62,-62 92,12Q78,40 52,36L30,-20Z', colour, { inside: line('M92,8Q78,34 50,32', trim, 13) })) +
    shape('M-22,-72L-40,-62Q-34,-20 -30,0L-58,84Q0,102 58,84L30,0Q34,-20 40,-62L22,-72Z', colour,
      { depth: 9, inside: inside + line('M-60,82Q0,99 60,82', trim, 14) }) +
    tube('M-30,2Q0,10 30,2', trim, 7) + shape('M0,-38C-64,-56 -40,-94 0,-94C40,-94 64,-56 0,-38Z', tint(colour, 0.12)) +
    inked('M0,-48C-36,-60 -24,-80 0,-80C24,-80 36,-60 0,-48Z', '#3a2846', 3, trim);
}

const pauldrons = (metal, trim, behind = () => '') => symmetric(() =>
  behind() + shape('M50,-40L86,-34 88,-10Q66,-2 52,-14Z', metal, { depth: 4 }) +
  shape('M32,-70C62,-92 96,-62 92,-28Q54,-24 38,-44Z', metal, { inside: line('M92,-30Q54,-26 38,-46', trim, 10) }));

function plate(metal, trim, inside = '') {
  const lame = (y, half) => shape(`M${8 - half},${y}H${half - 8}L${half},${y + 24}Q0,${y + 42} ${-half},${y + 24}Z`, metal,
    { depth: 4, inside: line(`M${half},${y + 24}Q0,${y + 42} ${-half},${y + 24}`, trim, 7) });
  return lame(56, 58) + lame(38, 53) + lame(20, 47) +
    shape('M-24,-76L-50,-64Q-58,-10 -38,24Q0,42 38,24Q58,-10 50,-64L24,-76Z', metal, { depth: 10, inside: line('M0,-50V32', white, 2.5, 0.6) + inside }) +
    neck + tube('M-26,-76Q-20,-50 0,-50Q20,-50 26,-76', trim, 6);
}

const spikes = (colour) => () => shape('M48,-74L60,-100 68,-70ZM72,-68L98,-82 88,-50Z', colour, { depth: 3 });
const fur = (colour) => shape(puff(0, -58, 68, 26, { lobes: 14 }), colour, { depth: 8 }) + inked(ellipse(0, -68, 22, 10), '#3a2846');
const runes = (colour) => line('M-8,-26q8,12 16,0M0,-20v12M-9,24q5,-6 9,0t9,0M-9,34q5,-6 9,0t9,0M0,48l9,10 -9,10 -9,-10Z', colour, 3.5);
const stole = (colour) => inked('M-15,-60H15L20,100H-20Z', colour, 2);

export const LinenGarb = () => jerkin(linen, { inside: lacing(leather) + inked('M12,46l22,-4 4,22 -22,4Z', palette.earth, 2) }) + tube('M-41,28Q0,38 41,28M-12,34l-6,26', palette.earth, 5);
export const PaddedJack = () => jerkin('#d0a468', { pattern: quilting('#d0a468'), inside: lacing(paper) }) + belt();
export const NoviceRobe = () => robe('#9a8468', linen, line('M0,8V92', ink, 2));
export const ChainShirt = () => jerkin(steel, { pattern: scales(steel, 10), inside: line('M-56,76Q0,96 56,76', leather, 14) }) + belt();
export const RangersLeathers = () => jerkin('#a06a3c', { sleeves: '#4f8a48', inside: tube('M-44,-62L42,18', leather, 10) }) + belt() +
  shape('M-24,-78Q-10,-50 0,-54Q10,-50 24,-78L56,-60Q34,-34 0,-24Q-34,-34 -56,-60Z', '#4f8a48') + leaf(-8, -26, 30, gold, 0.7);
export const WardedRobe = () => robe('#3f78c8', paper, line(ellipse(0, 46, 22) + star(0, 46, 22, 9), frost, 3)) + cabochon(0, -38, 8, frost);
export const SpikedMail = () => jerkin(iron, { pattern: scales(iron, 12) }) + belt(dark, steel) + pauldrons(iron, steel, spikes(bright)) +
  each([[-20, -26], [20, -26], [0, 0], [-28, 60], [28, 60]], ([x, y]) => shape(star(x, y, 13, 6), bright, { depth: 2 }));
export const FurMantle = () => shape('M-50,-60Q-88,0 -88,76Q0,92 88,76Q88,0 50,-60Z', '#6e4630') + jerkin('#96623c', { inside: line('M-56,76Q0,96 56,76', bone, 20) }) + belt() + fur('#e4d4b8') +
  each([-18, 0, 18], (x) => shape(`M${x - 6},-36h12l-6,22Z`, white, { depth: 2 }));
export const RunicVestment = () => robe('#2f9490', gold, stole('#1f4a5c') + glow(0, 40, 44, frost, 0.5) + runes('#b8fff0')) + cabochon(0, -40, 8, stuff.jade);
export const TowerPlate = () => plate('#aaa6b4', iron, line('M-60,-30H60M-60,-8H60M-60,14H60M-24,-30v22M24,-30v22M-36,-8v22M36,-8v22', shade(iron), 2) + inked('M-9,10V-18Q0,-32 9,-18V10Z', dark)) +
  symmetric(() => shape('M42,-30V-86h12v10h8v-10h12v10h8v-10h12V-46L84,-22Z', '#aaa6b4', { inside: fill(roundRect(64, -60, 7, 20, 3), ink) }));
export const SalamanderHide = () => symmetric(() => fire(64, -46, 1.05)) + jerkin('#e06a30', { inside: stole(sun) + line(each(range(-40, 80, 15), (y) => `M-17,${y}h34`), flame, 2), pattern: fill(dots([[-30, -40], [32, -24], [-30, 0], [34, 58], [-36, 60], [62, -40]], 7), '#5a2838') }) + belt('#5a2838', gold);
export const StormweaveRobe = () => robe('#48529e', frost, lightning(0, 46, 0.68)) + symmetric(() => shape(puff(48, -56, 25, 15, { lobes: 7 }), steel) + lightning(66, -8, 0.34)) + cabochon(0, -38, 9, gold);
export const SiegePlate = () => plate('#66688c', brass, fill(dots([[-38, -30], [38, -30], [-32, 12], [32, 12]], 3.5), gold)) + pauldrons('#66688c', brass, spikes(brass)) +
  symmetric(() => tube('M8,-26C30,-46 44,-14 24,-10', gold, 7)) + shape('M-14,-30H14L9,12H-9Z', gold, { depth: 3, inside: fill(dots([[-6, -14], [6, -14]], 2.6), ink) });
export const TrollhideCoat = () => jerkin('#6f9a52', { inside: fill('M4,-60H60V10L10,0ZM-60,40L-6,44 0,100H-60Z', '#4f7a58') + line('M6,-50L10,0 44,8M-2,-36h18M0,-20h18M22,-6l-3,16M-40,42l34,2 4,44M-26,36v14M-12,62h16', ink, 2.5) }) +
  belt(leather, bone) + symmetric(() => shape('M52,-62Q84,-66 80,-100Q108,-60 68,-42Z', bone, { depth: 4 })) + fur('#5c4a44');
export const MartyrsCassock = () => glow(0, -50, 60, sun) + tube(ellipse(0, -62, 54, 36), gold, 4) + robe('#f4ecdc', gold, stole(ruby) + fill('M-4,24h8v12h10v8h-10v26h-8v-26h-10v-8h10Z', gold)) + cabochon(0, -36, 10, ruby);
export const BastionPlate = () => plate(bright, gold) + pauldrons(bright, gold, () => shape('M40,-70L52,-98 62,-84 80,-96 82,-76 100,-78 90,-44Z', gold, { depth: 3 })) +
  shape('M-24,-36Q0,-44 24,-36Q26,4 0,20Q-26,4 -24,-36Z', sapphire, { edge: gold, outline: 5, inside: fill(star(0, -14, 17, 6), white) });
export const DragonscaleCoat = () => symmetric(() => shape('M44,-60L70,-100 100,-64Q86,-62 98,-24Q80,-30 84,16L50,-10Z', '#7a2444', { inside: line('M70,-98L84,-40M70,-98L62,-30', gold, 2.5) })) +
  plate('#d03c3c', gold, scales('#d03c3c', 16)) + symmetric(() => shape('M32,-70Q62,-80 82,-40L62,-44 58,-28 40,-42Z', gold, { depth: 4 })) + cabochon(0, -18, 15, emerald) + fill(ellipse(0, -18, 3.5, 12), ink);
export const StarweaveRobe = () => robe('#3a3088', gold, glow(0, 50, 56, amethyst, 0.9) + line('M-30,66L-12,30 12,52 30,70M12,52L18,24', frost, 1.8) +
  each([[-30, 66], [-12, 30], [12, 52], [30, 70], [18, 24], [-18, -20], [20, -16]], ([x, y]) => fill(star(x, y, 8, 2.6), white))) +
  symmetric(() => shape('M30,-56Q66,-56 74,-92Q92,-44 44,-36Z', gold, { depth: 3 }) + sparkle(66, -4, 9)) + shape(star(0, -36, 18, 8, 5), sun, { depth: 2 });
