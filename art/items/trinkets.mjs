// Trinkets, each one of a kind.

import { flame as fire } from '../figures/parts/armoury.mjs';
import { dots, each, ellipse, fill, glow, inked, line, palette, place, polar, puff, roundRect, shade, shape, star, symmetric, tube } from '../kit/index.mjs';
import { flask } from './flasks.mjs';
import { book, cabochon, coin, collar, crystal, droplet, grip, heart, leaf, lightning, slanted, slantedBroad, smallSkull, sparkle, stuff } from './parts.mjs';

const { bone, brass, flame, frost, gold, ink, iron, leather, paper, steel, sun, white, wood } = palette;
const { amber, amethyst, bright, copper, dark, emerald, glass, jade, linen, ruby, sapphire } = stuff;

const cord = (colour) => tube('M0,-16C-92,-60 -50,-90 0,-90C50,-90 92,-60 0,-16', colour, 5);
const turned = (rotate, markup, x = 0, y = 0) => place(x, y, markup, { rotate });

const feather = (colour, bars = '') =>
  shape('M0,84C-44,50 -42,10 -36,-14L-24,-6 -34,-30C-28,-76 -10,-104 0,-122C24,-90 38,-56 36,-16L24,-4 36,2C36,36 26,62 0,84Z', colour, { depth: 8, inside: bars }) +
  tube('M0,118V-70', bone, 4);

function lantern(metal, light, within) {
  return glow(0, 14, 96, light, 0.7) + tube(ellipse(0, -76, 17), metal, 5) +
    shape('M-36,-32H36L46,10 34,66H-34L-46,10Z', light, { inside: glow(0, 20, 44, white, 0.8) + within }) + tube('M-36,-32L-46,10 -34,66M36,-32L46,10 34,66', metal, 6) +
    shape('M-52,-26Q-20,-44 -12,-64H12Q20,-44 52,-26Z', metal) + shape('M-40,64H40L50,88H-50Z', metal, { depth: 4 });
}

function glove(colour, cuff, inside) {
  const finger = ([x, top, lean]) => tube(`M${x},0L${x + lean},${top}`, colour, 17);
  return each([[-28, -58, -10], [-9, -78, -4], [10, -82, 3], [28, -66, 10]], finger) + tube('M-28,26Q-56,16 -66,-10', colour, 18) +
    shape('M-40,-22Q0,-36 40,-22Q44,22 28,46H-28Q-44,22 -40,-22Z', colour, { inside }) + shape('M-32,40H32L46,88Q0,100 -46,88Z', cuff);
}

export const WolfTooth = () => cord(leather) + shape('M-22,-6H24C30,40 10,76 -30,94C-12,60 -24,30 -22,-6Z', bone) + collar(-10, iron, 24) + symmetric(() => cabochon(36, -38, 9, jade));

export const TinkersKit = () =>
  turned(-18, tube('M0,20V-50', wood, 10) + shape(roundRect(-26, -76, 50, 26, 5), iron, { depth: 4 }), -28) +
  turned(16, tube('M0,20V-46', steel, 10) + shape('M-8,-84V-62H8V-84C34,-70 20,-42 0,-42C-20,-42 -34,-70 -8,-84Z', steel, { depth: 4 }), 28) +
  shape('M-74,-6H74L68,68Q66,80 54,80H-54Q-66,80 -68,68Z', '#a86a3c') + shape('M-78,-10H78V26Q0,52 -78,26Z', leather) + shape(star(0, 38, 21, 15, 8), gold, { depth: 3 }) + inked(ellipse(0, 38, 6), ink);

export const HerbPouch = () => each([[-34, 1.5], [36, 1.5], [0, 1.7]], ([rotate, scale]) => leaf(0, -26, rotate, palette.potion, scale)) + cabochon(-30, -72, 8, ruby) +
  shape('M-24,-12C-92,26 -72,88 0,88C72,88 92,26 24,-12L40,-38Q0,-26 -40,-38Z', '#c49a5f', { depth: 10 }) + tube('M-26,-12Q0,-4 26,-12M14,-8q20,14 14,36', ruby, 6) + leaf(-14, 68, 14, palette.pine);

export const HawkFeather = () => slanted(feather('#c08448', line('M-44,-54L0,-30 44,-60M-44,-14L0,8 44,-20M-44,24L0,46 44,18', '#6a3e2c', 11) + fill('M-40,-130H40V-84L0,-66 -40,-84Z', paper)));

export const BardsLute = () => slanted(
  shape('M-9,-84H9V0H-9Z', leather, { depth: 2 }) + tube('M-22,-108H22M-22,-94H22', gold, 5) + shape(roundRect(-13, -120, 26, 40, 7), wood, { depth: 3 }) +
  shape('M0,-26C30,-20 58,30 54,62C48,116 -48,116 -54,62C-58,30 -30,-20 0,-26Z', '#e0a858', { depth: 9 }) + inked(ellipse(0, 32, 17), dark, 4, brass) + collar(76, leather, 18) + line('M-5,-86V74M0,-86V74M5,-86V74', paper, 1.4));

export const PilgrimsLantern = () => lantern(brass, sun, inked(roundRect(-10, 30, 20, 40, 3), paper) + fire(0, 28, 0.95));

export const PowderKeg = () => tube('M0,-50Q4,-88 42,-76', linen, 5) + shape(star(52, -74, 22, 9, 7), gold, { depth: 2 }) +
  shape('M-48,-48Q-78,18 -48,82Q0,96 48,82Q78,18 48,-48Z', '#a86a3c', { depth: 10, inside: line('M-24,-44Q-38,18 -24,90M24,-44Q38,18 24,90', ink, 2, 0.6) }) +
  shape(ellipse(0, -48, 48, 13), '#c49a5f', { depth: 3 }) + inked(ellipse(0, -49, 9, 4), ink) + tube('M-58,-22Q0,-4 58,-22M-57,58Q0,76 57,58', iron, 8) + smallSkull(0, 28, 1.05);

export const BerserkersTorc = () => tube('M-30,52C-104,20 -76,-74 0,-74C76,-74 104,20 30,52', copper, 19) +
  each([-110, -88, -66, -44, -22, 0, 22, 44, 66, 88, 110], (angle) => turned(angle, line('M-5,-73l10,14', ink, 2.2), 0, -8)) +
  symmetric(() => shape('M56,28L54,6 38,26Q20,30 6,56L26,58 12,72Q50,82 64,52Z', gold, { depth: 4 }) + cabochon(36, 44, 5.5, ruby));

export const WarDrum = () => symmetric(() => tube('M-16,-34L62,-78', wood, 7) + cabochon(66, -80, 13, bone)) +
  shape('M-70,-18Q-80,26 -64,66Q0,104 64,66Q80,26 70,-18Z', '#c83c3c', { depth: 10, inside: line('M-70,0L-50,72 -26,10 0,84 26,10 50,72 70,0', paper, 4) }) +
  tube('M-65,64Q0,102 65,64', gold, 8) + shape(ellipse(0, -18, 70, 25), bone) + tube('M-71,-16C-60,16 60,16 71,-16', gold, 7);

export const AlchemistsStill = () => tube('M-32,-52C-28,-98 46,-90 56,-52c-34,0 -30,18 0,16c26,0 24,14 0,16c-20,2 -14,16 4,16V14', copper, 7) + fire(-32, 92, 0.8) + tube('M-62,44l-12,44M-2,44l12,44', iron, 6) +
  shape('M-44,-56H-20V-36C30,-16 22,56 -32,56C-86,56 -94,-16 -44,-36Z', copper, { depth: 9, inside: line('M-84,8Q-32,24 20,8', gold, 7) }) + place(60, 54, flask('cone', emerald, { stopper: '' }), { scale: 0.44 });

export const IronGauntlet = () => glove(steel, iron, line('M-40,0Q0,-12 40,0M-38,20Q0,10 38,20', ink, 2.4)) +
  line('M-42,-42l15,-3M-20,-54h15M4,-56h16M26,-46l15,3', ink, 2.4) + each([-29, -10, 10, 29], (x) => cabochon(x, -22, 7, brass)) + collar(46, brass, 33);

export const SeersEye = () => cord(gold) + shape(star(0, 30, 64, 44, 8), gold, { depth: 4 }) +
  shape('M-66,30Q0,-34 66,30Q0,94 -66,30Z', white, { inside: cabochon(0, 30, 25, jade) + fill(ellipse(0, 30, 10), ink), outline: 4 });

export const ColdIronRing = () => tube(ellipse(0, 24, 54, 56), iron, 21) + line('M-58,26l8,6M-40,62l8,-4M0,74v10M40,62l-8,-4M58,26l-8,6', frost, 3) +
  shape('M-46,-28L-30,-72H30L46,-28 22,-8H-22Z', steel) + turned(90, crystal(0, 0, 20, 30, frost), 0, -42);

export const Bloodstone = () => glow(0, 0, 96, ruby, 0.5) + shape('M-8,-84L50,-58 74,8 40,76 -34,80 -74,20 -58,-50Z', '#2f7a62', {
  depth: 12, inside: line('M-8,-84L-24,-34 -74,20M50,-58L32,-24 74,8M-34,80L-22,50M40,76L26,48', ink, 2, 0.5) + fill(dots([[-44, -26], [46, 30], [22, -56], [-44, 40]], 6), ruby),
}) + droplet(0, 2, 2.7, ruby);

export const TuningFork = () => slantedBroad(symmetric(() => line('M46,-100q14,30 0,60M62,-104q20,34 0,70', frost, 4)) + tube('M-22,-108V-10C-22,26 22,26 22,-10V-108M0,20V96', bright, 13) + collar(30, gold) + cabochon(0, 102, 14, gold));

export const GamblersDeck = () => {
  const card = (rotate, colour, face) => turned(rotate, shape(roundRect(-42, -140, 84, 124, 9), colour, { depth: 3, inside: face }), 0, 76);
  return card(-24, '#7a48b8', line(roundRect(-33, -131, 66, 106, 5), gold, 2.5)) + card(-2, paper, fill(star(-26, -120, 11, 6), ink)) + card(22, white, heart(0, -78, 0.34, ruby)) + coin(-40, 62, 24);
};

export const BottledLightning = () => glow(0, 20, 96, sun, 0.7) + flask('square', '#3a3c8c', { level: -70, lip: copper, stopper: cabochon(0, -74, 15, copper), inside: glow(0, 26, 56, sun, 0.9) + lightning(0, 26, 1.08) }) +
  symmetric(() => line('M64,-30l16,-12 -4,16 18,-8', sun, 4));

export const SaintsReliquary = () => glow(0, 0, 96, sun, 0.6) + tube('M0,-56V-92M-14,-78H14', gold, 7) + shape('M-64,-10H64V68L74,86H40L34,74H-34L-40,86H-74L-64,68Z', gold, { depth: 8 }) +
  shape('M-76,-8L-48,-54H48L76,-8Z', sapphire, { inside: line('M-76,-10H76M-48,-52H48', gold, 10) }) + inked('M-22,62V24Q0,-8 22,24V62Z', '#7a2444') + tube('M0,54V26', bone, 7) + symmetric(() => cabochon(43, 34, 10, ruby));

export const MonksBeads = () => each([...Array(13).keys()], (i) => cabochon(...polar(0, -26, 56, 194 + (i * 360) / 13), 14, i % 3 ? '#a86a3c' : amber)) +
  shape('M-8,48H8L22,96Q0,102 -22,96Z', ruby, { inside: line('M-4,60l-5,36M4,60l5,36', ink, 1.6) }) + cabochon(0, 38, 17, jade);

export const TrollHeart = () => tube('M-20,-40L-28,-82M12,-40Q12,-80 44,-80', '#7a5a9a', 19) +
  shape('M-8,-48C40,-70 82,-30 64,24Q48,72 4,92C-40,70 -78,26 -66,-20Q-54,-60 -8,-48Z', '#6f9a52', { depth: 12, inside: line('M-8,-48Q4,-8 -22,20L-20,52M-4,-10Q26,0 32,36M-14,10L-44,8M22,8L48,-4', '#a83a58', 6) });

export const AmberCocoon = () => glow(0, 0, 96, amber, 0.5) + shape('M0,-92C50,-76 70,-6 56,40Q40,92 0,92Q-40,92 -56,40C-70,-6 -50,-76 0,-92Z', amber, {
  depth: 12, inside: glow(0, 10, 56, sun, 0.9) + symmetric(() => fill('M2,0Q44,-40 40,4Q30,14 20,14Q42,44 14,44Z', '#a8581e') + line('M2,-14q2,-16 14,-20', '#6a3420', 2.5)) + fill(ellipse(0, 12, 7, 28), '#6a3420') + line('M-42,-10Q-38,-52 -14,-70', white, 7, 0.8),
});

export const LegionStandard = () => tube('M0,98V-66', wood, 9) + shape('M-52,-50H52V70L26,54 0,76 -26,54 -52,70Z', '#c83c3c', { depth: 8, inside: line('M-42,-50V52M42,-50V52', gold, 3) }) +
  tube('M-62,-50H62', gold, 8) + symmetric(() => each([0, 1, 2], (i) => leaf(6 + i * 9, 38 - i * 14, 60 - i * 30, gold, 0.6)) + shape('M0,-62Q30,-62 42,-92Q18,-80 0,-82Z', gold, { depth: 3 })) + cabochon(0, -78, 11, gold) + fill(star(0, -8, 16, 7, 5), paper);

export const PenitentsChain = () => tube(ellipse(-58, -58, 27), iron, 12) +
  each([[-24, -62, 80], [6, -64, 96], [34, -52, 136], [42, -24, 190]], ([x, y, rotate], i) => turned(rotate, tube(i % 2 ? ellipse(0, 0, 10, 18) : 'M0,-16V16', steel, 7), x, y)) +
  shape(star(18, 38, 62, 36, 9), steel, { depth: 3 }) + shape(ellipse(18, 38, 43), dark, { depth: 9 }) + each([[4, 26], [36, 36], [14, 56]], ([x, y]) => shape(star(x, y, 10, 5), steel, { depth: 2 }));

export const AssassinsGlove = () => turned(30, shape('M-9,20L0,-112 9,20Z', bright, { depth: 4 }), 30, 6) + glove(dark, '#7a2444', line('M-16,-14l3,34M2,-18v38M20,-14l-3,34', ruby, 2.5)) + collar(48, steel, 33) + smallSkull(0, 74, 0.6);

export const FeatherCloak = () => each([[38, '#3f78c8'], [-38, '#3f78c8'], [20, jade], [-20, jade], [0, white]], ([angle, colour]) => turned(angle, place(0, 72, feather(colour), { scale: [0.7, -0.7] }), 0, -62)) +
  shape(puff(0, -60, 48, 22), white) + inked(ellipse(0, -68, 20, 8), '#3a2846') + cabochon(0, -44, 11, gold);

export const BeggarsBowl = () => glow(0, -20, 80, sun, 0.6) + shape('M-32,60H32L38,78H-38Z', wood) +
  shape('M-86,-6Q-78,68 0,68Q78,68 86,-6Z', '#b07a48', { depth: 10, inside: line('M24,16l-8,16 12,10 -6,24M-50,14l6,16 -8,10', gold, 4) }) + shape(ellipse(0, -6, 86, 24), '#c49a5f', { depth: 2 }) + inked(ellipse(0, -4, 74, 16), '#5a3828') + coin(6, -54, 24);

export const HermitsSash = () => shape('M-4,-14Q-50,30 -58,82L-22,88Q-20,30 8,-6ZM0,-14Q50,16 72,66L38,80Q28,30 -6,-2Z', '#e8923a', { inside: line('M-60,68L-18,76M32,68L70,52', paper, 6) }) +
  shape('M-84,-52Q0,-96 84,-52V-24Q0,-60 -84,-24Z', shade('#e8923a')) + shape('M-84,-52Q0,-20 84,-52V-22Q0,12 -84,-22Z', '#e8923a') + shape(roundRect(-20, -42, 40, 46, 14), '#f2a84c') + cabochon(0, 24, 11, jade);

export const SoulLantern = () => symmetric(() => shape('M30,-36Q76,-36 66,-80Q58,-54 20,-52Z', dark, { depth: 3 })) + lantern(dark, '#4fd8c8', fire(0, 58, 1.7, '#c8fff4') + fill(dots([[-8, 32], [8, 32]], 4.5), ink));

export const BrandOfEmbers = () => slantedBroad(tube('M0,60V-30', iron, 9) + grip(54, 112, leather, 16) + glow(0, -66, 74, flame, 0.9) + tube(ellipse(0, -68, 40), '#f0602f', 10)) + fire(32, -12, 1.1, gold);

export const TortoiseIdol = () => shape('M-80,62H80L88,86H-88Z', gold, { depth: 4 }) + tube('M-44,30l-6,24M34,30l6,24M50,14Q68,6 68,-14', jade, 21) + shape(ellipse(74, -22, 21, 17), jade) + fill(ellipse(80, -26, 3.5), ink) +
  shape('M-78,28C-78,-76 56,-76 56,28Z', '#2f8a6c', { depth: 10, inside: line('M-30,-26H8L20,0 8,24H-30L-42,0ZM-30,-26l-12,-18M8,-26l12,-18M20,0H56M-42,0H-78', gold, 3.5) }) + tube('M-78,30H56', gold, 9);

export const BalancedScales = () => tube('M0,70V-70', gold, 10) + shape('M-42,90Q-36,68 0,62Q36,68 42,90Z', gold) +
  symmetric(() => tube('M36,20L62,-48 88,20', brass, 2) + tube('M0,-56Q34,-68 64,-50', gold, 7) + shape('M30,20H94Q88,46 62,46Q36,46 30,20Z', gold, { depth: 4 })) +
  heart(-62, 4, 0.22, ruby) + cabochon(62, 6, 13, sapphire) + crystal(0, -72, 12, 22, frost);

export const ReapersHourglass = () => shape('M-40,-60C-44,-14 -8,-6 -8,8C-8,22 -44,30 -40,76H40C44,30 8,22 8,8C8,-6 44,-14 40,-60Z', glass, { inside: fill('M-40,-26H40L2,10V46L44,80H-44L-2,46V10Z', amethyst) + line('M-28,-50q0,18 8,28', white, 5) }) +
  symmetric(() => tube('M52,-58Q62,8 52,76', bone, 8)) + collar(-62, dark, 62) + collar(80, dark, 62) + symmetric(() => shape('M12,-70Q54,-66 80,-94Q44,-86 12,-88Z', steel, { depth: 3 })) + smallSkull(0, -74, 1, amethyst);

export const GlassHeart = () => glow(0, 0, 100, frost, 0.6) + heart(0, 4, 1.08, '#a8e0f8',
  fill('M0,-38L-40,-14 0,78 40,-14Z', '#ffb8d8', 0.7) + line('M0,-38L-40,-14 0,78 40,-14ZM-40,-14H40M-40,-14L-58,-56M40,-14L58,-56M-40,-14L-72,12M40,-14L72,12', white, 2.5)) + sparkle(-48, -40, 20);

export const BloodPact = () => turned(-8, shape('M-56,-68H56Q46,0 58,70H-54Q-66,0 -56,-68Z', paper, { inside: line('M-36,-38h70M-38,-20h58M-38,-2h68M-38,16h34M-38,46q10,-22 12,0t14,-6', '#a82c3e', 4) }) +
  tube('M-64,-70H64M-62,72H66', '#dcc08c', 19) + inked('M18,44l-6,46 14,-8 12,10 4,-48Z', '#7a2444') + shape(puff(30, 40, 23), ruby) + droplet(30, 40, 0.9, '#7a2444'));

export const CodeofDarkness = () => glow(0, 0, 100, amethyst, 0.7) + book('#3d2c60', steel,
  glow(0, 0, 44, amethyst, 1) + inked(star(0, 0, 40, 22, 8), ink) + shape('M-30,0Q0,-28 30,0Q0,28 -30,0Z', ruby, { depth: 3, inside: fill(ellipse(0, 0, 4.5, 15), ink) }));
