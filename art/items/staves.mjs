// The weapons of those who fight with spells.

import { flame as fire } from '../figures/parts/armoury.mjs';
import { each, ellipse, fill, glow, inked, line, palette, place, polygon, puff, shape, star, symmetric, tube } from '../kit/index.mjs';
import { book, cabochon, collar, crystal, droplet, grip, leaf, lightning, slanted, slantedBroad, smallSkull, sparkle, sphere, stuff } from './parts.mjs';

const { bone, brass, flame, frost, gold, ink, iron, paper, steel, sun, white, wood } = palette;
const { amethyst, bright, dark, emerald, jade, ruby, sapphire } = stuff;

const pole = (colour, top = -50, width = 12) => tube(`M0,114V${top}`, colour, width);
const shod = (colour, metal, top = -44) => pole(colour, top) + collar(top + 6, metal, 13) + collar(20, metal, 9) + shape('M-10,100H10L0,128Z', metal, { depth: 3 });
const prongs = (metal) => symmetric(() => shape('M0,-40Q48,-46 34,-100Q30,-62 0,-58Z', metal, { depth: 3 }));
const stand = (metal) =>
  shape('M-44,92Q-40,76 -16,70V52H16V70Q40,76 44,92Z', metal, { depth: 5 }) +
  symmetric(() => shape('M0,62Q58,60 68,4Q50,40 0,40Z', metal, { depth: 4 }));

export const CrackedStaff = () => slanted(
  tube('M2,116Q-8,60 2,10Q8,-24 -2,-62', '#a58058', 13) +
  shape('M-8,-52C-40,-66 -30,-112 -6,-112L-2,-96 4,-102 6,-114C36,-104 32,-64 8,-52Z', '#a58058', { inside: line('M-2,-96l6,12 -9,9 5,14', ink, 3) }) +
  grip(-8, 20, stuff.linen, 17)) + sparkle(84, -62, 9, frost);

export const HazelRod = () => slanted(
  tube('M0,114Q6,40 0,-30Q-26,-52 -30,-98M0,-30Q24,-56 22,-104', '#b07a48', 11) + leaf(-24, -62, -62) + leaf(22, -78, 50) + leaf(2, 16, 56) + cabochon(0, -66, 12, '#c9883e'));

export const ApprenticeWand = () => slanted(
  shape('M-8,50L-4,-62H4L8,50Z', wood, { depth: 3 }) + grip(46, 98, sapphire, 16) + collar(44, brass) + cabochon(0, 104, 10, brass) +
  glow(0, -80, 52, sun) + shape(star(0, -78, 36, 18, 5, -42), gold, { depth: 4 }));

export const EmberRod = () => slanted(shod(dark, stuff.copper) + prongs(stuff.copper)) + fire(52, -40, 1.25) + cabochon(50, -55, 15, '#e2503f');

export const HealersPsalter = () => book('#f2ead8', gold, glow(0, 0, 40, sun) + shape('M-9,-30H9V-9H28V9H9V30H-9V9H-28V-9H-9Z', emerald, { depth: 3 }));

export const IronshodStaff = () => slanted(
  pole(wood, -60, 15) + grip(6, 46, palette.leather, 17) + shape('M-12,84H12L14,118H-14Z', iron, { depth: 4 }) +
  shape('M-12,-40L-26,-64V-102L-12,-118H12L26,-102V-64L12,-40Z', iron, { inside: line('M-26,-66H26M-26,-100H26', ink, 2.5) }) + cabochon(0, -83, 10, jade) + collar(-36, steel, 14));

export const FrostSceptre = () => slanted(
  glow(0, -80, 64, frost) + shod(sapphire, bright) + each([-42, 42], (rotate) => place(0, -42, crystal(0, -34, 11, 30, frost), { rotate })) +
  crystal(0, -86, 18, 44, frost) + collar(-40, bright, 17));

export const StormOrb = () => sphere(0, -20, 66, '#4a62b8', shape(puff(0, -46, 48, 20), steel, { outline: 2 }) + lightning(0, 0, 0.72)) + stand(steel);

export const SpellswordsFocus = () => slanted(
  glow(0, -40, 50, jade, 0.7, 90) + grip(54, 100, dark) + cabochon(0, 108, 10, gold) + crystal(0, -52, 20, 72, jade) +
  tube(ellipse(0, 34, 24), gold, 7) + symmetric(() => shape('M22,24L50,6 28,46Z', gold, { depth: 3 })) + cabochon(0, 34, 11, ruby));

export const HexwoodStaff = () => slantedBroad(
  glow(0, -74, 62, '#9be04a', 0.7) + tube('M0,118Q-12,76 2,44Q12,10 -4,-20L2,-48Q-44,-56 -36,-96L-22,-116M2,-48Q42,-60 36,-92L44,-108M-38,-74l-16,-8M4,14l18,-12', dark, 11) +
  smallSkull(0, -80, 1.2, '#9be04a') + grip(-36, -16, ruby, 15));

export const SiphonCrystal = () =>
  glow(0, -10, 96, ruby, 0.6) + tube('M-62,8C-96,-14 -20,-44 44,-40', gold, 6) + crystal(0, -8, 36, 86, ruby) +
  tube('M44,-40C110,-30 20,30 -62,8M-40,52Q10,66 46,34', gold, 6) + droplet(-66, -54, 1, ruby) + droplet(68, 60, 1.1, ruby);

export const VoidglassWand = () => slanted(
  glow(0, -70, 66, amethyst) + crystal(0, -34, 13, 92, '#6a48b0') + grip(50, 100, dark, 15) + collar(48, bright, 17) + crystal(0, 110, 9, 15, amethyst) +
  tube('M-14,-78C-52,-66 52,-50 14,-78M-14,-26C-44,-12 44,-2 14,-26', bright, 4)) + sparkle(84, -92, 14);

export const CinderStaff = () => slanted(shod('#5a3444', gold, -34) + line('M0,-16l-2,14 4,10M0,36l2,16 -4,14', flame, 3)) + fire(44, -32, 1.55, '#f0602f') +
  slanted(place(0, 10, prongs(dark) + cabochon(0, -50, 10, flame)));

export const SummonersCrook = () => slantedBroad(
  tube('M0,118V-34C0,-52 30,-56 30,-86C30,-128 -42,-128 -42,-86Q-42,-72 -34,-64', bone, 13) + collar(-30, gold) + collar(100, gold) + grip(14, 56, jade, 15) +
  sphere(-6, -85, 18, jade, fill(ellipse(-12, -82, 3, 5) + ellipse(1, -88, 3, 5), ink)) + leaf(6, -30, 120, ruby));

export const PrismStaff = () => slantedBroad(
  each([ruby, flame, sun, emerald, sapphire, amethyst], (colour, i) => place(0, -66, inked('M0,0L-12,-60H12Z', colour, 2), { rotate: -60 + i * 24 })) +
  shod(bright, gold, -36) + shape(polygon([[0, -102], [34, -44], [-34, -44]]), '#dff6ff', { inside: line('M0,-102V-64L34,-44M0,-64L-34,-44', frost, 3) }) + collar(-40, gold, 26));

export const PhoenixSceptre = () => slantedBroad(
  glow(0, -70, 80, flame) + shod(ruby, gold, -30) +
  symmetric(() => shape('M4,-40Q44,-34 56,-56L44,-58Q66,-66 68,-84L54,-80Q68,-98 62,-114Q46,-84 6,-74Z', flame, { inside: line('M14,-52Q40,-58 50,-88', sun, 4) })) +
  shape('M0,-28C-24,-52 -12,-72 -9,-86L-24,-92 -10,-100Q-4,-114 8,-110L18,-124 16,-104C8,-84 26,-56 0,-28Z', gold, { depth: 4 }) + fill(ellipse(-1, -99, 2.6), ink) + cabochon(0, -60, 8, ruby));

export const ArchmagesStaff = () => slantedBroad(
  shod('#3548a4', gold, -30) + grip(34, 74, paper, 14) + shape(star(0, -76, 56, 34, 8), gold, { depth: 3 }) + inked(ellipse(0, -76, 34), '#27306e') +
  sphere(0, -76, 25, sapphire, fill(star(0, -76, 18, 5), white)) + symmetric(() => crystal(34, -22, 6, 13, frost)));

export const AbyssalOrb = () =>
  glow(0, -18, 100, amethyst, 0.8) + symmetric(() => shape('M40,40C96,20 98,-46 66,-90C78,-40 64,-10 40,0Z', dark)) +
  sphere(0, -20, 62, '#3d2470', line('M0,-20c12,-14 28,6 12,22c-22,20 -54,-10 -34,-40c22,-28 72,-12 70,26', amethyst, 7) + glow(0, -16, 28, '#ff9af0', 1)) +
  stand(gold) + cabochon(0, 54, 10, amethyst);
