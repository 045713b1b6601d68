// A glade among old trees, where the light comes through in shafts.

import {
  band, blob, bush, each, every, fern, fill, frond, glow, haze, leaf, log, mushroom, oak, pine, puff, rock, ruinedArch, scatter,
  seeded, span, stump, sunbeam, times, tint, treeline, tuft,
} from '../../scenery/index.mjs';
import { boardBox } from '../ground.mjs';
import { rockFace } from '../terrain.mjs';
import { river } from '../waters.mjs';

const moss = '#79a84c';
const fallen = ['#e08a36', '#c8603a', '#e8bc58'];

const speck = (x, y, scale, random) =>
  (random.between(0, 1) < 0.2 ? leaf(x, y, scale * 0.7, random.between(0, 360), random.pick(fallen))
  : tuft(x, y, scale, random.pick(['#4c7c48', '#4c7c48', '#8cb45c'])));

function trunks(base, step, width, colour) {
  const random = seeded(step);
  return every(span.left, span.right, step, (at) => {
    const [x, w, fork] = [at + random.between(0, step * 0.5), random.between(0.7, 1.2) * width, random.between(-40, 70)];
    return fill(`M${x - w * 2},${base}Q${x - w},${base - 14} ${x - w},${base - 70}L${x - w * 0.8},-180h${w * 1.6}V${fork}l${w * 3},-70 ${w * 0.5},8L${x + w * 0.9},${fork + 34}V${base - 70}Q${x + w},${base - 14} ${x + w * 2},${base}Z`, colour) +
      fill(`M${x - w * 2},${base}Q${x - w},${base - 14} ${x - w},${base - 70}L${x - w * 0.8},-180h${w * 0.4}V${base - 40}Z`,
        tint(colour, 0.22));
  });
}

const canopy = (y, colour) => fill(every(span.left, span.right, 130, (x, i) =>
  puff(x, y + (i % 3) * 16 - Math.max(0, 70 - Math.abs(x - 760) * 0.2), 110, 64, { lobes: 14 })), colour);

/** The shade of the crowns round the glade, and the sun that comes through them. */
const dapples = (random) =>
  each([[360, 200], [380, 480], [400, 880], [640, 920], [1560, 220], [1330, 170], [1580, 620], [1480, 890], [1080, 930]],
    ([x, y]) =>
    fill(puff(x, y, random.between(130, 190), random.between(70, 110), { lobes: 17 }), '#1c4c50', 0.22)) +
  scatter(46, boardBox, random, (x, y) => fill(blob(x, y, random.between(12, 38), random.between(6, 14)), '#f0f8a0', 0.24));

export default {
  far: () => band(-180, 170, ['#4f8c78', ['#a8d098', 1, 0.55], '#e8f0b0']) + glow(760, 50, 520, '#fffbd0', 0.9, 200) +
    treeline(140, 110, '#8cbc94') +
    trunks(150, 110, 7, '#74a888') + haze(40, 160, '#e0f0b8', 0.6) + trunks(160, 190, 13, '#4c7f70') + canopy(-60, '#4c8868') +
    treeline(164, 30, '#4f8c64', { leafy: true }) +
    trunks(172, 340, 24, '#4a4648') + canopy(-110, '#2f6454') + canopy(-180, '#21483f'),
  ground: { colours: ['#68a05a', '#5a9254', '#84a04c'], around: ['#4c8452', '#386a4c', '#24503f'], speck, specks: 200,
    pattern: dapples },
  trail: '#a88858',
  sides: () => each([[560, 172], [1000, 170], [1320, 172]], ([x, y]) => fern(x, y, 0.9)) + mushroom(760, 172, 0.5) +
    pine(300, 250, 1) + pine(1630, 250, 1) + pine(1880, 300, 1.3) +
    pine(40, 300, 1.3) + oak(150, 460, 1.3, { colour: '#4f9450' }) + bush(300, 440, 0.8) + mushroom(290, 530, 1.1) +
    mushroom(326, 546, 0.66) + fern(60, 560, 1.5) + stump(190, 550, 0.8) +
    ruinedArch(1750, 470, 0.98, { moss }) + glow(1750, 380, 70, '#a8ffd8', 0.5, 110) + fern(1610, 410, 1.2) + log(1720, 690, 1) +
    mushroom(1830, 680, 0.9, { colour: '#7fe0d0', shines: true }) +
    fern(1610, 760, 1.3) + oak(1880, 900, 1.1, { colour: '#d08a3a' }) + rock(280, 750, 0.8, { cap: moss }) + pine(110, 900, 1.25) +
    fern(310, 860, 1.3),
  filler: (x, y, random) => pine(x, y, random.between(1.05, 1.4), { colour: random.pick(['#2f6a56', '#3c7868']) }),
  dusk: '#0c1c2c',
  light: () => sunbeam(560, 0, 70, 760, '#fff8c0', 0.13) + sunbeam(760, 0, 110, 820, '#fff8c0', 0.13) + sunbeam(1040, 0, 50, 600),
  air: { mote: 'leaf', colour: '#e8a040' },
  lowland: river('#8cb45c', { cap: moss, colour: '#8a90a0' }),
  bridge: { colour: '#9a6a44' },
  highland: {
    top: '#8cba58', side: '#54485a', face: rockFace('#84808c'), fringe: '#5a9448',
    cover: (x, y, random) => times(3, () => fill(blob(x + random.between(-36, 36), y + random.between(-50, 0), 24, 10), '#6ca450',
      0.8)),
    detail: (x, y, random) => fern(x - 18, y - 14, 0.8) + mushroom(x + 26, y - random.between(0, 26), 0.5),
  },
  obstacles: [() => oak(0, 0, 0.56, { colour: '#3f8c58' }), () => stump(0, -2, 1.1)],
  decorations: {
    Ferns: () => fern(-12, 14, 0.85, '#3c8050') + fern(18, 38, 0.7, '#468c50'),
    Leaves: () => each([[-28, -16], [6, -28], [28, -6], [-8, 2], [-26, 26], [16, 26], [2, 14]], ([x, y], i) =>
      leaf(x, y, 1.15, i * 67, fallen[i % 3])),
  },
  closeUp: {
    middle: () => ruinedArch(1380, 640, 1.3, { moss }) + pine(420, 650, 1.7) + oak(110, 710, 2.4, { colour: '#4f9450' }) +
      log(680, 655, 1) + oak(1830, 700, 2.2, { colour: '#d08a3a' }) +
      fern(1120, 650, 1.6) + mushroom(340, 715, 1.4) + mushroom(1640, 700, 1.2, { colour: '#7fe0d0', shines: true }) +
      sunbeam(600, 0, 150, 900, '#fff8c0', 0.14) + sunbeam(900, 0, 80, 800),
    fore: () => each([[-10, 1100, 10, 1.8], [0, 1110, 48, 1.7], [170, 1130, 30, 1.1], [1930, 1100, -42, 1.9],
      [1900, 1130, -78, 1.7], [1700, 1140, -50, 1], [-20, -20, 112, 1.6],
      [1940, -30, -150, 1.7]], (at) => frond(...at, '#14303a')),
  },
};
