// The weapons of those who fight with steel.

import { blob, dots, each, ellipse, fill, glow, inked, line, palette, place, shade, shape, star, symmetric, tint, tube } from '../kit/index.mjs';
import { cabochon, collar, droplet, grip, slanted, slantedBroad, smallSkull, sparkle, stuff } from './parts.mjs';

const { bone, brass, flame, frost, gold, ink, iron, leather, steel, sun, white, wood } = palette;
const { amethyst, bright, dark, emerald, ruby, rust, sapphire } = stuff;

const ridged = (d, metal, inside = '') => shape(d, metal, { depth: 0, inside: fill('M0,-160h70V90H0Z', shade(metal, 0.3)) + inside });
const straight = (half, tip = -124) => `M${2 - half},56L${-half},${tip + half * 1.9} 0,${tip} ${half},${tip + half * 1.9} ${half - 2},56Z`;
const fuller = (colour, top = -70) => line(`M0,46V${top}`, colour, 5);

const guards = {
  bar: 'M-32,50H32Q37,57 32,64H-32Q-37,57 -32,50Z',
  short: 'M-21,50H21Q26,57 21,63H-21Q-26,57 -21,50Z',
  swept: 'M-44,36Q-24,54 0,46Q24,54 44,36Q44,64 0,68Q-44,64 -44,36Z',
  hooked: 'M-38,70Q-42,48 -20,50H22Q32,50 32,36Q46,62 20,64H-22Q-32,62 -38,70Z',
  winged: 'M0,44L20,46 56,22 50,42 58,42 46,56 50,60Q24,74 0,70Q-24,74 -50,60L-46,56 -58,42 -50,42 -56,22 -20,46Z',
};

function hilt(guard, metal, { wrap = leather, jewel } = {}) {
  return grip(62, 102, wrap) + shape(guards[guard], metal, { depth: 3 }) + shape(ellipse(0, 109, 11), metal, { depth: 3 }) +
    (jewel ? cabochon(0, 57, 9, jewel) + cabochon(0, 109, 5, jewel) : '');
}

const haft = (colour = wood, wrap = leather) => tube('M0,112V-98', colour, 13) + grip(58, 104, wrap, 15);
const honed = (edge, colour = white) => line(edge, colour, 17, 0.85);

export const RustedSword = () => slanted(
  ridged('M-14,56L-16,4 -8,-3 -16,-10V-84L0,-112 16,-84V-54L8,-47 16,-40 14,56Z', '#b4b0b4',
    fill(blob(-8, 30, 13, 18) + blob(10, -22, 11, 16) + blob(-6, -74, 12, 13), rust, 0.9)) + hilt('short', rust));

export const HuntingKnife = () => slanted(
  shape('M-16,30V-48Q-10,-76 -20,-104C20,-84 26,-40 20,30Z', steel, { inside: honed('M-18,-106C22,-84 28,-40 22,30') }) +
  shape('M-13,36H14Q10,70 20,94Q2,110 -14,98Q-8,70 -13,36Z', bone, { depth: 4, inside: fill(dots([[1, 56], [2, 82]], 3.5), brass) }) + collar(32, brass, 24));

export const SoldiersSword = () => slanted(ridged(straight(17, -118), steel, fuller(iron)) + hilt('bar', iron));

export const Stiletto = () => slanted(ridged('M-10,56L0,-124 10,56Z', bright) + hilt('hooked', steel, { wrap: dark }));

export const DuellistsRapier = () => slanted(
  ridged('M-7,56L-5,-104 0,-130 5,-104 7,56Z', bright) + tube('M24,58C44,84 26,108 4,110', gold, 5) + hilt('hooked', gold, { wrap: ruby }) +
  shape('M-25,54Q-22,28 0,28Q22,28 25,54Z', gold, { depth: 4, inside: fill(dots([[-11, 45], [0, 39], [11, 45]], 2.6), ink) }));

export const WoodsmansAxe = () => slanted(
  haft('#b98450') + shape('M18,-90V-56H-10Q-30,-52 -44,-26C-70,-50 -68,-88 -50,-106Q-32,-90 -10,-90Z', steel, {
    inside: honed('M-44,-24C-72,-50 -70,-88 -50,-108') + fill('M-10,-92h30v38h-30Z', palette.attack, 0.85),
  }));

export const AdderFang = () => slanted(
  shape('M-16,52C-2,0 -8,-56 -36,-112C20,-76 36,-10 16,52Z', bone, { inside: line('M2,44C14,-4 8,-44 -12,-80', emerald, 6) }) +
  hilt('hooked', emerald, { wrap: palette.pine, jewel: gold })) + droplet(62, -76, 0.9, emerald);

export const CavalrySabre = () => slanted(
  shape('M-11,56C-4,-10 -8,-66 -36,-124C16,-88 28,-20 13,56Z', bright, { inside: line('M0,46C8,-10 4,-52 -10,-84', iron, 3) }) +
  tube('M20,58C46,74 36,108 4,110', gold, 7) + hilt('short', gold, { wrap: sapphire })) + shape('M-74,84l-16,10 4,-22 8,-2Z', ruby, { depth: 2 });

export const WarHammer = () => slanted(
  haft() + ridged('M-9,-90L0,-124 9,-90Z', steel) + shape('M14,-88Q52,-86 68,-48Q44,-62 14,-56Z', steel) +
  shape('M-56,-102L-36,-94H-14V-50H-36L-56,-42Q-64,-72 -56,-102Z', steel, { inside: line('M-38,-94v44', iron, 3) }) +
  shape('M-17,-98H17V-46L0,-32 -17,-46Z', brass, { depth: 4, inside: fill(dots([[0, -84], [0, -58]], 4), ink) }));

export const ToadstoneKris = () => slanted(
  shape('M-20,54Q-4,34 -17,14Q-26,-4 -12,-22Q-2,-36 -13,-56Q-20,-76 -4,-92Q2,-104 0,-124Q20,-96 11,-80Q6,-68 16,-52Q26,-32 13,-14Q6,-2 17,14Q28,34 18,54Z', '#a9d6b4',
    { inside: line('M0,50Q12,32 0,14Q-10,-2 1,-18Q12,-34 2,-54Q-6,-70 4,-86', palette.pine, 3.5) }) + hilt('hooked', brass, { wrap: dark }) + cabochon(0, 56, 14, '#8fc43a'));

export const KnightsLongsword = () => slanted(ridged(straight(18, -130), bright, fuller(sapphire, -50)) + hilt('swept', gold, { wrap: '#3560b4', jewel: sapphire }));

export const HeadsmansAxe = () => slantedBroad(
  haft(dark, ruby) + shape('M8,-84L42,-68 8,-52Z', iron) +
  shape('M0,-86Q-30,-84 -40,-116C-88,-90 -90,-26 -44,4Q-38,-48 0,-50Z', iron, { inside: honed('M-40,-118C-90,-90 -92,-26 -44,6') + inked(ellipse(-40, -62, 7), dark) }) +
  collar(-88, steel) + collar(-48, steel) + smallSkull(0, -108, 0.65));

export const SerratedFalchion = () => slanted(
  shape('M-13,56V30L-26,20 -14,12 -28,-2 -15,-8 -30,-24 -16,-28 -32,-46 -17,-50 -34,-70Q-14,-84 -14,-126C44,-92 40,-30 15,56Z', steel,
    { inside: honed('M-12,-128C46,-92 42,-30 17,56') + line('M0,44Q8,-20 4,-70', ruby, 5) }) + hilt('hooked', gold, { wrap: '#8a2440', jewel: ruby }));

export const Mirrorblade = () => slanted(
  ridged('M-14,56L-25,-74 0,-130 25,-74 14,56Z', '#c8f0ff', fill('M-30,-40L30,-84v18L-30,-22ZM-30,-10L30,-54v6L-30,-4ZM-30,36L30,-8v12L-30,48Z', white, 0.9)) +
  hilt('winged', bright, { wrap: sapphire, jewel: frost })) + sparkle(34, -68, 17);

export const Earthsplitter = () => slantedBroad(
  haft(dark, brass) + shape('M-56,-104L-20,-98 0,-112 20,-98 56,-104 68,-66 56,-26 20,-34 0,-22 -20,-34 -56,-26 -68,-66Z', '#8d8298', {
    depth: 9, inside: glow(0, -66, 60, flame, 0.5) + line('M-66,-70l20,8 10,-16 20,12M66,-60l-18,-10 -10,16 -20,-12', flame, 5),
  }) + shape('M-17,-102H17V-32L0,-12 -17,-32Z', gold, { depth: 4 }) + cabochon(0, -66, 11, flame) + collar(110, gold));

export const ThousandCuts = () => {
  const edge = 'M-9,56C-4,-10 -6,-70 -22,-130C14,-100 22,-20 12,56Z';
  const echo = (angle) => place(0, 66, place(0, -66, shape(edge, '#e58aa8', { depth: 4 })), { rotate: angle, scale: 0.9 });
  return slantedBroad(each([-30, 30, -15, 15], echo) + shape(edge, bright, { depth: 4, inside: line('M4,50q7,-10 1,-20t2,-22t-1,-22t-2,-22t-3,-22t-5,-22', ruby, 2.5) }) +
    hilt('swept', gold, { wrap: dark, jewel: ruby }));
};

export const SunsteelGreatsword = () => slanted(
  glow(0, -40, 62, sun, 0.8, 105) + ridged('M-18,56L-19,22 -29,12 -22,2 -26,-84 0,-132 26,-84 22,2 29,12 19,22 18,56Z', '#ffe9a8', fuller(flame, -84)) +
  hilt('winged', gold, { wrap: ruby }) + shape(star(0, 52, 28, 17, 10), flame, { depth: 3 }) + cabochon(0, 52, 12, sun));

export const Worldcleaver = () => slantedBroad(
  glow(0, -52, 84, amethyst, 0.7) + haft(dark, amethyst) + ridged('M-10,-84L0,-130 10,-84Z', gold) +
  symmetric(() => shape('M6,-76Q34,-78 36,-110C78,-90 84,-58 74,-46L80,-38Q72,-6 38,8Q40,-34 6,-36Z', dark,
    { inside: honed('M36,-112C92,-86 94,-14 38,10', tint(amethyst, 0.3)) + line('M22,-56h14l8,-12M36,-56l10,14', amethyst, 3.5) })) +
  shape(star(0, -56, 34, 21), gold, { depth: 3 }) + cabochon(0, -56, 11, amethyst) + collar(110, gold));
