// Dunes and sandstone buttes under a white sun, with pyramids behind, an oasis stream and a nomads' camp among ruins.

import {
  band, birds, brokenColumn, cactus, chamfer, cloud, each, ellipse, fill, frond, haze, hills, line, mesa, mix, obelisk, palm,
  pebble, place, pyramid, reeds, ribcage, rock, round, ruinedArch, seeded, shade, skull, solid, sun, tent, times, tint, tuft, urn,
} from '../../scenery/index.mjs';
import { flagstones } from '../ground.mjs';
import { softLip } from '../waters.mjs';

const sandstone = '#dcae74';
const boulder = { colour: '#c88860', cap: '#f0cc88' };

const speck = (x, y, scale, random) => (random.between(0, 1) < 0.3 ? pebble(x, y, 4 * scale, '#c89460')
  : place(x, y, line('M-22,0q11,-6 22,0t22,0', random.pick(['#c8985c', '#f8dca0']), 2, 0.7), { scale: round(scale) }));

const sand = '#eab46e';
const rust = '#c87850';

/** The face of a dune's bluff: bands of sandstone that the wind has bared, with sand pouring over its brink. */
const bluff = (x, y, random) => times(4, (i) => {
  const top = y - 66 + i * 17;
  const wave = `q30,${round(random.between(-4, 4))} 60,0t62,0`;
  return fill(`M${x - 4},${top}${wave}V${y + 4}H${x - 4}Z`, i % 2 ? rust : '#dc9460') +
    line(`M${x - 4},${top}${wave}`, shade(rust, 0.45), 2);
}) + line(`M${x + round(random.between(20, 40))},${y - 60}l-3,24 4,20M${x + round(random.between(70, 100))},${y - 50}l3,18`,
  shade(rust, 0.5), 1.8);

/** Dressed blocks fallen from a wall, half sunk in the sand. */
const fallenBlocks = (x, y, count, random) => times(count, (i) => {
  const [width, height] = [round(random.between(34, 52)), round(random.between(22, 30))];
  const [left, top] = [x + i * 30 + round(random.between(-8, 8)), y - i * 38 + round(random.between(-6, 6))];
  return fill(ellipse(left + width * 0.7, top + height, width * 0.7, 7), '#5a3040', 0.25) +
    solid(chamfer(left, top, width, height, 5), mix(sandstone, rust, random.between(0, 0.4)),
      { depth: 5, outline: 1.8, inside: line(`M${left + 8},${top + 7}h${width - 18}`, tint(sandstone, 0.4), 2) });
});

/** A stream fed by the oasis, between green banks. */
const stream = (d) => line(d, '#6f9a4a', 150) + line(d, '#8cb458', 120) + line(d, '#f8e8b8', 86) + line(d, '#2f8ca8', 74) +
  line(d, '#4cb4c4', 52) + line(d, '#8cdce0', 14, 0.5);

/** Ripples that the wind has blown, and a temple's floor that it has bared. */
const windblown = (random) => each([[400, 330], [560, 800], [1120, 270], [1250, 830], [820, 620]], ([x, y]) => times(4, (i) =>
  each([['#c8985c', 3], ['#fbe4ac', 0]], ([colour, drop]) =>
    line(`M${x + i * 16},${y + i * 15 + drop}q36,-16 72,0t72,0${i % 3 ? 't72,0' : ''}`, colour, 2.6, 0.65)))) +
  flagstones([1200, 420, 330, 240], 16, '#e4bc7c', random) + flagstones([400, 500, 200, 130], 6, '#e4bc7c', random);

export default {
  far: () => band(-180, 170, ['#3f8cc0', ['#8cc4d0', 1, 0.45], ['#ffdca0', 1, 0.72], '#ffc080']) + sun(600, 44, 38) +
    cloud(1000, -60, 220, '#fff4e0', 0.5) + cloud(1500, 20, 150, '#fff4e0', 0.5) +
    birds(840, 30, '#7a5060') + pyramid(1000, 130, 66, '#e0ac88') + pyramid(1380, 132, 84) + pyramid(1200, 136, 124) +
    each([[-120, 128, 0.7], [260, 132, 0.5], [1700, 130, 0.62], [2080, 126, 0.8]], ([x, y, scale]) =>
      fill(`M${x - 120 * scale},${y}l${20 * scale},${-96 * scale}h${190 * scale}l${30 * scale},${96 * scale}Z`, '#d8a088')) +
    haze(70, 140, '#ffd8a0', 0.55) +
    hills(138, 24, '#e0a878', { step: 560 }) +
    each([[-60, 162, 0.62], [500, 160, 0.4], [1460, 162, 0.46], [1990, 160, 0.7]], ([x, y, scale]) =>
      mesa(x, y, scale, { colour: '#c8845c' })) +
    hills(156, 30, '#d89c64', { step: 400, lit: '#ffdca0' }) +
    hills(172, 24, '#dcac6c', { step: 500, lit: '#ffe4a8' }),
  ground: { colours: ['#e8b46c', '#d49c58', '#f0c07a'], around: ['#d8a060', '#c0824c', '#8a5440'], speck, specks: 110,
    pattern: windblown },
  sides: () => stream('M280,150C240,250 120,270 130,380S250,520 170,640 40,760 90,900 230,1080 160,1300') +
    each([[150, 372], [118, 560], [210, 700], [64, 840]], ([x, y], i) => reeds(x + (i % 2 ? 64 : -60), y, 1.3)) +
    each([[160, 330], [210, 650], [120, 880]], ([x, y]) => line(`M${x - 20},${y}q12,-5 24,0t24,0`, '#d4f8f4', 2.4, 0.8)) +
    mesa(-10, 330, 1.5) + mesa(1930, 320, 1.6, { flip: true }) +
    palm(20, 470, 1.1) + palm(300, 440, 0.9, { flip: true }) + palm(250, 790, 1.05) + tuft(300, 520, 1.8, '#5f8c42') +
    tuft(20, 560, 2, '#5f8c42') + cactus(320, 300, 0.7) + ribcage(80, 730, 0.9) + rock(330, 640, 0.6, boulder) +
    ruinedArch(1730, 450, 0.95, { colour: sandstone }) + obelisk(1610, 330, 0.95) +
    each([[1630, 560, 1], [1860, 600, 0.8]], ([x, y, scale]) => brokenColumn(x, y, scale, { colour: sandstone, height: 90 })) +
    tent(1800, 760, 1.15, { colour: '#3f8ca8' }) + urn(1640, 780, 0.75) + urn(1674, 800, 0.55) +
    skull(1700, 650, 1.1, { horns: true }) + cactus(1890, 880, 1.15) + rock(1620, 880, 0.8, boulder) +
    fallenBlocks(318, 880, 3, seeded(1)) + fallenBlocks(1570, 700, 2, seeded(2)) + fallenBlocks(1580, 300, 3, seeded(3)) +
    fallenBlocks(290, 420, 2, seeded(4)) +
    frond(-60, 1130, 40, 1.6, '#4a3444') + frond(1980, 1130, -40, 1.6, '#4a3444'),
  filler: (x, y, random) => random.pick([cactus(x, y, 1.1), rock(x, y, 1.3, boulder), palm(x, y, 0.9)]),
  dusk: '#40183c',
  air: { mote: 'sand', colour: '#fff0c8' },
  lowland: {
    lip: softLip('#f8dca0'), bank: '#a06c44', surface: '#b88448', deep: '#7a4c38', sink: 13, radius: 34, ripple: 'swirl',
    detail: (x, y) => line(`M${x},${y + 8}a6,4 0 1 1 10,4a17,11 0 1 1 -8,-19a29,20 0 1 1 -32,22a42,31 0 0 1 38,-34`, '#e0b470', 3.2,
      0.85),
  },
  highland: {
    top: sand, side: '#a85a44', face: bluff, radius: 30, wobble: 7,
    cover: (x, y, random) => times(3, (i) => line(`M${x - 44 + random.between(-6, 6)},${y - 50 + i * 22}q22,-9 44,0t44,0`,
      i % 2 ? '#fff0c0' : '#d8a062', 2.4, 0.8)),
    detail: (x, y, random) => random.pick(['', tuft(x + 30, y - 30, 1.2, '#9a7440'), pebble(x - 30, y - 20, 6, '#c89460')]),
  },
  obstacles: [() => cactus(0, 0), () => brokenColumn(0, 0, 1, { colour: '#d49c68', height: 104 })],
  decorations: {
    Skull: () => fill(ellipse(0, 20, 40, 12), '#d4a464', 0.7) + place(0, 6, skull(0, 0, 0.95, { horns: true }), { rotate: -12 }),
    DryGrass: () => each([[-20, 4, 1.7], [20, -6, 1.3], [6, 30, 1.9]], ([x, y, scale]) => tuft(x, y, scale, '#9a7440') +
      tuft(x + 3, y + 1, scale * 0.65, '#c8a450')),
  },
  closeUp: {
    middle: () => obelisk(1680, 660, 1.7) + brokenColumn(1480, 650, 1, { colour: sandstone }) + palm(250, 660, 1.7) +
      palm(110, 700, 2.2, { flip: true }) + tent(500, 645, 1, { colour: '#3f8ca8' }) +
      cactus(1840, 730, 1.7) + ribcage(900, 645, 0.7) + urn(330, 700, 1),
    fore: () => rock(70, 1130, 3, { colour: '#6a4048' }) + tuft(290, 1090, 6, '#54303c') + tuft(1640, 1090, 5, '#54303c') +
      cactus(1850, 1180, 2.8, { colour: '#2f5048' }),
  },
};
