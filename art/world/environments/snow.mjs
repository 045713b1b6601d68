// A high pass under the northern lights, with a hunter's lodge.

import {
  band, blob, campfire, crystals, deadTree, each, ellipse, every, fence, fill, gradient, haze, hills, house, iceBlock, line, log,
  moon, pine, place, polygon, rect, ridge, rock, round, signpost, snowWhite, span, star, stars, times, treeline,
} from '../../scenery/index.mjs';
import { rockFace } from '../terrain.mjs';
import { softLip, wavelets } from '../waters.mjs';

const fir = (x, y, scale) => pine(x, y, scale, { colour: '#2f6468', snow: true });
const boulder = { colour: '#7f86a8', cap: snowWhite };

const speck = (x, y, scale, random) => (random.between(0, 1) < 0.35 ? fill(star(x, y, 5 * scale, 1.3 * scale), '#ffffff')
  : place(x, y, fill('M-18,0Q0,-11 20,0Q0,-4 -18,0Z', random.pick(['#b0c0e4', '#f8fbff'])), { scale: round(scale) }));

/** A curtain of rays, each of which fades upwards from a winding hem. */
const aurora = (y, height, colour, phase) => every(span.left, span.right, 9, (x) => {
  const hem = y + 30 * Math.sin(x / 170 + phase) + 12 * Math.sin(x / 61);
  const reach = height * (0.8 + 0.25 * Math.sin(x / 23) * Math.sin(x / 97 + phase));
  return gradient(rect(x, hem - reach, 18, reach), [[colour, 0], [colour, 0.3, 0.85], [colour, 0]]);
});

/** Drifts that the wind has carved, each with its cold shadow on the lee side. */
const drifts = (random) => each([[420, 300], [700, 760], [1040, 250], [1300, 560], [880, 470], [470, 600]], ([x, y]) =>
  times(3, (i) => {
    const d = `M${x + i * 22},${y + i * 17}q40,-20 84,-4t80,6`;
    return line(d, '#aebce4', 5, 0.55) + place(-2, -4, line(d, '#ffffff', 2.4, 0.9));
  }));

export default {
  far: () => band(-180, 170, ['#1f2460', ['#3f4c98', 1, 0.5], ['#9a8cc8', 1, 0.78], '#f0c0c8']) + stars(-180, 70) +
    aurora(-30, 120, '#b08cf8', 2) + aurora(40, 130, '#6ff0c0', 0) + moon(620, 34, 24) +
    ridge(128, 112, '#8088c0', { cap: '#d8dcf8', lit: '#ffe4f0', step: 230 }) + haze(70, 140, '#e8d0e8', 0.7) +
    treeline(152, 36, '#6878ac') + hills(170, 24, '#c0cce8', { lit: snowWhite }),
  ground: { colours: ['#e2e8f8', '#ccd6f0', '#f4e8f0'], around: ['#b0bce0', '#98a6d4', '#6c7cb4'], speck, specks: 100,
    pattern: drifts },
  trail: '#b8c2e2',
  sides: () => fir(450, 170, 0.4) + fir(1130, 168, 0.34) + fir(1470, 170, 0.44) + fir(290, 260, 0.9) + fir(40, 290, 1.2) +
    house(160, 490, 1.08, { snow: true, wall: '#b08860' }) + fir(310, 540, 0.62) +
    fence(20, 560, 0.85, { posts: 3, colour: '#8a6c60' }) + campfire(270, 740, 0.9) + log(130, 750, 0.7) + fir(1640, 270, 0.95) +
    fir(1870, 320, 1.3) + fir(1750, 410, 1.15) + signpost(1620, 420, 0.85) +
    rock(1880, 490, 0.8, boulder) + crystals(1700, 710, 1.15, { colour: '#9fe0f8', base: '#dce6fa' }) + iceBlock(1620, 770, 0.6) +
    deadTree(1840, 740, 0.9, { colour: '#5a5070' }) + fir(60, 930, 1.2),
  filler: (x, y, random) => fir(x, y, random.between(1, 1.35)),
  dusk: '#141850',
  sunlight: '#fff0f0',
  air: { mote: 'snow', colour: '#ffffff' },
  lowland: {
    lip: softLip('#ffffff'), bank: '#8cc4e8', surface: '#4f9cd0', deep: '#24549c', foam: '#e0f6ff', ripple: 'glint',
    detail: (x, y, random) => wavelets(x, y, random) + times(2, (i) => {
      const floe = polygon([[-16, -2], [-6, -10], [13, -8], [18, 3], [2, 9]]);
      return place(x + random.between(-26, 26), y - 6 + i * 36, place(0, 5, fill(floe, '#8cc4e8')) + fill(floe, snowWhite),
        { scale: round(random.between(0.6, 1.1)) });
    }),
  },
  highland: {
    top: '#fdfeff', side: '#4a4e7c', face: rockFace('#7884b4'), fringe: '#d4ecfc', radius: 26,
    cover: (x, y, random) => times(2, () => fill(blob(x + random.between(-30, 30), y + random.between(-46, 0), 28, 8), '#d3dff4')),
    detail: (x, y, random) => random.pick([rock(x + 12, y - 10, 0.42, boulder), fir(x - 10, y - 8, 0.4), '']),
  },
  obstacles: [() => fir(0, 0, 0.78), () => iceBlock(0, -2, 1.04)],
  decorations: {
    Tracks: () => times(4, (i) => place(-36 + i * 24, 26 - i * 17 + (i % 2) * 14,
      fill(ellipse(0, 2, 6, 5) + ellipse(-6, -6, 2.4) + ellipse(0, -8, 2.4) + ellipse(6, -6, 2.4), '#94a4d0'), { rotate: 55 })),
    Twigs: () => each([['#aab8dc', 3], ['#6a4c48', 0]], ([colour, drop]) =>
      place(0, drop, line('M-36,10L4,-6 24,-24M-10,0l4,-18M4,-6l22,2M-8,32L32,20M14,25l10,11', colour, 3.4))),
  },
  closeUp: {
    middle: () => house(1500, 645, 1.2, { snow: true, wall: '#b08860' }) + fir(450, 645, 1.3) + fir(290, 670, 1.9) +
      fir(80, 720, 2.7) + fir(1720, 660, 1.6) + fir(1880, 720, 2.4) +
      crystals(700, 645, 0.8, { colour: '#9fe0f8', base: '#dce6fa' }) + rock(1220, 645, 0.8, boulder),
    fore: () => crystals(60, 1110, 2.3, { colour: '#5f84c8', shines: false }) +
      rock(1850, 1130, 2.6, { colour: '#3f4478', cap: '#aab8e4' }) +
      fill('M0,1080V1020Q200,980 460,1080ZM1920,1080V1030Q1680,990 1420,1080Z', '#8c9cd0'),
  },
};
