// Farmland in the late sun, with a windmill and a castle on the skyline.

import {
  band, birds, blob, bush, cart, cloud, each, farCastle, fence, fill, flower, haystack, haze, hills, menhir, oak, pine, place, puff,
  ridge, rock, scatter, signpost, sun, sunbeam, times, treeline, tuft, windmill,
} from '../../scenery/index.mjs';
import { boardBox, flagstones } from '../ground.mjs';
import { rockFace } from '../terrain.mjs';
import { river } from '../waters.mjs';

const moss = '#86b04e';
const petals = ['#fffaf0', '#ffe27a', '#f7c0d8'];

const speck = (x, y, scale, random) =>
  (random.between(0, 1) < 0.12 ? flower(x, y, scale, random.pick(petals))
    : tuft(x, y, scale, random.pick(['#669044', '#669044', '#a8c466'])));

/** Clover, drifts of daisies and the last stones of an old road. */
const meadow = (random) => scatter(16, boardBox, random, (x, y) => fill(puff(x, y, random.between(26, 50), 13), '#78a04c', 0.55)) +
  scatter(9, boardBox, random, (x, y) => scatter(4, [x, y, 50, 28], random, (...at) => flower(...at, 1, petals[x % 3]))) +
  flagstones([1230, 560, 300, 200], 15, '#b8bc90', random) + flagstones([430, 240, 200, 130], 6, '#b8bc90', random);

export default {
  far: () => band(-180, 170, ['#5f74c0', ['#9a98d0', 1, 0.45], ['#f4b8a4', 1, 0.66], ['#ffe2a8', 1, 0.82], '#ffe2a8']) +
    sun(640, 62) +
    each([[420, 36, 120], [850, 24, 150], [1150, 40, 100], [1520, 22, 170], [700, -70, 190], [1240, -100, 220], [60, -40, 200],
      [1950, -60, 190]], (at) => cloud(...at)) +
    ridge(112, 74, '#b99cbc') + haze(50, 125, '#ffd8b0', 0.8) + birds(960, 46) + farCastle(1290, 108) +
    hills(128, 30, '#8f9cac', { step: 520 }) +
    treeline(140, 22, '#6f9690', { leafy: true }) + hills(152, 26, '#a8b468', { step: 380 }) +
    hills(168, 20, '#86a458', { step: 460 }),
  ground: { colours: ['#97b858', '#88aa50', '#b4bc5a'], around: ['#7ba254', '#5a884a', '#3c6648'], speck, specks: 220,
    pattern: meadow },
  trail: '#c9a468',
  sides: () => each([[470, 168], [700, 170], [1130, 168], [1440, 170]], ([x, y]) => bush(x, y, 0.5)) + pine(1640, 230, 0.75) +
    oak(1850, 300, 0.9, { colour: '#7aa84c' }) +
    pine(300, 240, 0.8) + pine(30, 260, 1) + windmill(170, 470, 1.12) + haystack(300, 520, 0.66) +
    bush(36, 520, 1, { berries: '#ffe27a' }) + fence(60, 570, 0.9, { posts: 5 }) +
    oak(1730, 430, 1.05, { colour: '#e08a36' }) + rock(1880, 490, 0.7, { cap: moss }) + signpost(1620, 420, 0.9) +
    fence(1640, 650, 0.9, { posts: 3 }) +
    cart(1810, 730, 1) + haystack(1660, 790, 0.8) + bush(290, 740, 0.9) + rock(200, 760, 0.7, { cap: moss }) +
    oak(70, 900, 0.95, { colour: '#c8603a' }),
  filler: (x, y, random) => oak(x, y, random.between(0.8, 1.05), { colour: random.pick(['#5f9c4c', '#7aa84c', '#d08a3a']) }),
  light: () => sunbeam(620, 40, 90, 700) + sunbeam(800, 30, 60, 620),
  air: { mote: 'pollen', colour: '#fff0a0' },
  lowland: river('#b0ca6c', { cap: moss }),
  bridge: { colour: '#b98650' },
  highland: {
    top: '#c4d46c', side: '#7a5c50', face: rockFace('#b48c62'), fringe: '#78a248',
    cover: (x, y, random) => times(2, () => fill(blob(x + random.between(-30, 30), y + random.between(-50, 0), 30, 11), '#9cbc58',
      0.8)) +
      times(7, () => speck(x + random.between(-46, 46), y + random.between(-52, 12), 0.8, random)),
    detail: (x, y, random) => random.pick([bush(x - 16, y - 14, 0.5, { colour: '#d8903c' }), rock(x + 14, y - 12, 0.4),
      pine(x + 8, y - 8, 0.42)]),
  },
  obstacles: [() => bush(-2, 0, 1.08, { colour: '#3f8450', berries: '#f0605a' }), () => menhir(0, 0) + tuft(32, 6, 1.1)],
  decorations: {
    Flowers: () => each([[-26, -14], [4, -26], [28, -4], [-8, 10], [-32, 26], [20, 28]], ([x, y], i) =>
      tuft(x, y + 12, 0.9, '#5f8c42') + flower(x, y, 1.6, petals[i % 3])),
    Tuft: () => each([[-20, 4, 1.7], [18, -8, 1.4], [6, 28, 2]], ([x, y, scale]) => tuft(x, y, scale, '#557f40') +
      tuft(x + 3, y + 1, scale * 0.65, '#b2ca6a')),
  },
  closeUp: {
    middle: () => windmill(1790, 660, 1.45) + fence(1400, 660, 1.1, { posts: 5 }) + haystack(1660, 690, 1) + bush(560, 640, 1) +
      pine(400, 640, 1.3) +
      oak(130, 700, 2.1, { colour: '#e08a36' }) + menhir(760, 636, 0.7) + rock(330, 700, 0.9, { cap: moss }),
    fore: () => place(0, 1090, each([[30, 11], [150, 8], [270, 6], [420, 4], [1500, 4], [1640, 6.5], [1780, 9], [1900, 12]],
      ([x, scale]) =>
      tuft(x, 0, scale, '#1f4038') + flower(x + 34, -scale * 11, 3.4, '#c8b8d8'))),
  },
};
