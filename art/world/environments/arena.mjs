// Raked sand before a roaring crowd.

import {
  arch, band, banner, barrel, blob, bone, brazier, bunting, clip, cloud, column, each, ellipse, every, fill, gradient, inked, line,
  masonry, palette, pebble, place, rect, roundShield, seeded, shade, skull, solid, span, standard, star, statue, tent, times, torch,
  weaponRack,
} from '../../scenery/index.mjs';
import { kerbLip } from '../waters.mjs';

const { gold, steel } = palette;
const [stone, red, blue] = ['#d0b088', '#b8383c', '#3f6cb8'];

const speck = (x, y, scale, random) => random.pick([pebble(x, y, 3.5 * scale, '#ecd0a0'), pebble(x, y, 3 * scale, '#a87850'),
  line(times(3, (i) => `M${x},${y + i * 6 * scale}q${16 * scale},-5 ${34 * scale},-2`), '#a87850', 1.6, 0.45)]);

/** One tier of spectators on its bench. */
function crowd(y, distance) {
  const random = seeded(y);
  const dim = (colour) => shade(colour, distance);
  return fill(rect(span.left, y - 30, span.width, 34), dim('#8a6c68')) + every(span.left, span.right, 21, (at) => {
    const [x, top] = [Math.round(at + random.between(-3, 3)), Math.round(y - random.between(20, 27))];
    const skin = dim(random.pick(['#f4c8a0', '#d8a070', '#a06c48']));
    return (random.between(0, 1) < 0.25 ? line(`M${x - 7},${top + 12}l-5,-17M${x + 7},${top + 12}l5,-17`, skin, 3.4) : '') +
      fill(arch(x, y + 2, 18, y - top - 3), dim(random.pick([red, blue, gold, '#5a9c58', '#ecd8b0', '#8a5cb0']))) +
      fill(ellipse(x, top - 1.5, 6.6), dim(random.pick(['#4a2c30', '#8a5030', '#e0b860']))) +
      fill(ellipse(x, top + 1, 5.6, 5), skin);
  }) + fill(rect(span.left, y, span.width, 6), dim(stone));
}

const gate = (x, width, height) => line(arch(x, 168, width, height), shade(stone, 0.6), 19) +
  line(arch(x, 168, width, height), '#e8d0a8', 14) + gradient(arch(x, 168, width, height), ['#1c1430', '#4a2c38']) +
  clip(arch(x, 168, width, height), line(every(x - width / 2 + 9, x + width / 2, 14, (at) => `M${at},168v${-height}`) +
  every(168 - height, 168, 20, (y) => `M${x - width / 2},${y}h${width}`), '#7d7490', 3));

const spike = (x, y) => inked(`M${x - 8},${y}L${x},${y - 36} ${x + 8},${y}q-8,4 -16,0Z`, steel, 1.8) +
  fill(`M${x},${y - 34}L${x + 7},${y}h-7Z`, '#6a7090');

/** The marks of the rake, round a sun in red ochre. */
const ring = () => line(times(9, (i) => ellipse(960, 540, 390 + i * 34, 310 + i * 30)), '#a87850', 2.4, 0.28) +
  line(ellipse(960, 540, 340, 272), '#b85844', 15, 0.34) + line(ellipse(960, 540, 312, 248), '#fff0d0', 4, 0.55) +
  place(960, 540, fill(star(0, 0, 270, 130, 12), '#b85844', 0.2) + line(ellipse(0, 0, 104), '#fff0d0', 5, 0.5),
    { scale: [1, 0.8] });

export default {
  far: () => band(-180, 0, ['#5f90d0', '#ffd8b0']) + cloud(700, -140, 170, '#ffffff') + cloud(1300, -150, 140, '#ffffff') +
    fill(rect(span.left, -112, span.width, 90), '#b8988c') + fill(every(span.left, span.right, 70, (x) => arch(x, -48, 40, 52)),
      '#f0d0b8') + fill(rect(span.left, -118, span.width, 9), '#d8b898') +
    every(span.left + 35, span.right, 210, (x, i) => line(`M${x},-118v-40`, '#6a4c50', 2.5) +
    fill(`M${x},-158q16,2 32,9q-16,4 -32,9Z`, i % 2 ? red : blue)) +
    each([[-14, 0.42], [18, 0.32], [50, 0.2], [82, 0.08]], (tier) => crowd(...tier)) +
    masonry([span.left, 88, span.width, 82], stone, [58, 27]) +
    inked(rect(span.left, 82, span.width, 12), '#ecd4ac', 2, shade(stone, 0.6)) +
    gate(960, 130, 104) + each([0, 480, 1440, 1920], (x) => gate(x, 70, 62)) + skull(960, 56, 1, { horns: true }) +
    each([[-200, red], [240, blue], [660, red], [1260, blue], [1680, red], [2120, blue]], ([x, colour]) =>
      banner(x, 90, 0.72, { colour, length: 92 })) + torch(850, 146, 0.8) + torch(1070, 146, 0.8),
  ground: { colours: ['#dcb47c', '#d0a670', '#dca078'], around: ['#b88c60', '#a87850', '#805848'], kerb: '#b8a090', speck,
    specks: 110, pattern: ring },
  sides: () => each([[300, blue], [1620, red]], ([x, colour]) => standard(x, 390, 1, { colour }) +
    brazier(x, 560, 1, { colour: stone }) + standard(x, 850, 1, { colour })) +
    tent(130, 400, 1.15, { colour: blue }) + weaponRack(110, 570, 1.05) + barrel(210, 590, 0.75) + roundShield(190, 680, 24, blue) +
    statue(80, 850, 1.4, { colour: stone }) +
    statue(1790, 420, 1.9, { colour: '#d8a848', trim: red }) + weaponRack(1800, 610, 1.05) + skull(1720, 680, 0.8) +
    bone(1770, 700, 20) + barrel(1870, 760, 0.9),
  filler: (x, y, random) => random.pick([column(x, y, 1.1, { colour: stone, height: 170 }), weaponRack(x, y), barrel(x, y)]),
  dusk: '#30142f',
  air: { mote: 'leaf', colour: '#f06c78' },
  lowland: {
    lip: kerbLip('#b8a090', '#54404a'), bank: '#7a5850', surface: '#3f2838', deep: '#24162c', sink: 30, radius: 8, wobble: 0,
    detail: (x, y) => each([[-36, 10], [0, 8], [36, 10], [-18, 32], [18, 32], [-36, 54], [0, 56], [36, 54]], ([dx, dy]) =>
      spike(x + dx, y + dy)),
  },
  highland: {
    top: '#e0d0b8', side: '#a08878', radius: 6, wobble: 0,
    face: (x, y) => masonry([x, y - 42, 120, 42], '#b09884', [40, 21]),
    cover: (x, y) => line(rect(x - 44, y - 56, 88, 62), '#b09884', 2.5) + inked(star(x, y - 25, 22, 9, 8), gold, 1.6, '#a07848'),
  },
  obstacles: [() => column(0, 0, 1, { colour: '#c8b8a8', trim: red, height: 128 }), () => weaponRack(0, 0)],
  decorations: {
    Bones: () => bone(14, 22, -24) + bone(18, -14, 40, 0.8) + skull(-18, 4, 0.75),
    BrokenShield: () => fill(blob(2, 14, 40, 18), '#b88c60', 0.6) +
      place(0, 6, clip('M-40,-40H8L-2,-14 10,-4 -4,10 6,40H-40Z', roundShield(0, 0, 30, blue)) +
      solid('M20,-18L36,-6 34,16 18,22 26,4Z', blue, { depth: 2 }), { scale: [1, 0.72] }),
  },
  closeUp: {
    middle: () => bunting(-20, 960, 10, 50) + bunting(960, 1940, 10, 50) + standard(120, 720, 2.1, { colour: blue }) +
      standard(1800, 720, 2.1, { colour: red }) + brazier(330, 680, 1.4, { colour: stone }) +
      brazier(1590, 680, 1.4, { colour: stone }) + bone(640, 970, 14, 1.6) + skull(1330, 975, 1.2),
    fore: () => weaponRack(60, 1210, 2.6) + barrel(1860, 1140, 2.8, { colour: '#5f3c44' }) + roundShield(1700, 1070, 76, '#6a2838'),
  },
};
