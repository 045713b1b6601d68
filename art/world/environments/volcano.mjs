// A plain of basalt below an erupting mountain.

import {
  band, blob, cloud, crack, deadTree, each, ellipse, fill, glow, gradient, haze, line, pebble, place, puff, ribcage, ridge, rock,
  scatter, shadowColour, skull, solid, spire, times, vent,
} from '../../scenery/index.mjs';
import { boardBox } from '../ground.mjs';
import { rockFace } from '../terrain.mjs';
import { fall } from '../waters.mjs';

const basalt = { colour: '#54445c' };

const ember = (x, y, scale) => crack(x, y, scale, '#e2502a', 5, 0.5) + crack(x, y, scale, '#ffb040', 1.8);

const speck = (x, y, scale, random) =>
  random.pick([ember(x, y, scale * 0.7), crack(x, y, scale, '#3f2c44', 2, 0.6), crack(x, y, scale, '#3f2c44', 2, 0.6),
  pebble(x, y, 5 * scale, '#8a7480'), pebble(x, y, 4 * scale, '#54445c')]);

/** A stream of lava through the points, which swells and narrows, and carries plates of crust. */
function lavaFlow(points, width, squash = 1) {
  const pools = points.slice(1).flatMap(([x, y], i) => Array.from({ length: 7 }, (_, step) => {
    const [fromX, fromY] = points[i];
    const t = step / 7;
    return [fromX + (x - fromX) * t, fromY + (y - fromY) * t, width * (0.62 + 0.2 * Math.sin((i + t) * 4.1))];
  }));
  const layer = (size, more = 0) =>
    each(pools, ([x, y, radius]) => blob(x, y, radius * size + more, (radius * size + more) * squash, { jitter: 0.15 }));
  return fill(layer(1, 36), '#ff5a2a', 0.1) + fill(layer(1, 20), '#ff5a2a', 0.16) + fill(layer(1, 7), '#2f2034') +
    fill(layer(1), '#d8402a') +
    fill(layer(0.8), '#f8782a') + fill(layer(0.52), '#ffb840') +
    each(pools.filter((_, i) => i % 3 === 0), ([x, y, radius], i) =>
      fill(blob(x + (i % 2 ? 0.4 : -0.35) * radius, y, radius * 0.26, radius * 0.16 * squash, { corners: 6 }), '#8a3030'));
}

const mountain = (x) => each([[10, -10, 54], [60, -60, 84], [-40, -90, 80], [130, -130, 120], [-10, -170, 130]], ([dx, y, size]) =>
  fill(puff(x + dx, y + 6, size, size * 0.56), '#c8503c', 0.8) + fill(puff(x + dx + 3, y - 2, size, size * 0.54), '#4a2c48')) +
  glow(x, 30, 260, '#ff8a30', 0.85, 130) +
  gradient(`M${x - 380},160Q${x - 130},120 ${x - 56},34l26,8 30,-6 28,7 28,-9Q${x + 140},120 ${x + 400},160Z`,
    ['#5a2c48', '#7a3848']) +
  each([['#f0602a', 9], ['#ffc850', 3]], ([colour, width]) =>
    line(`M${x - 48},38Q${x},48 ${x + 48},38M${x - 26},44q-6,30 -34,48t-60,46M${x + 4},46q12,30 -4,50t14,50M${x + 34},42q16,36 54,54t60,40`, colour, width)) +
  each([[-60, 4], [-24, -14], [30, -8], [74, 10], [4, 12]], ([dx, y]) => glow(x + dx, y, 14, '#ffb040', 0.9) +
  fill(ellipse(x + dx, y, 3.5), '#ffe9a0'));

/** The joints between plates of cooled lava. */
const fissures = (random) => scatter(16, boardBox, random, (x, y) => {
  const d = `M${x},${y}${times(5, () => `l${Math.round(random.between(14, 40))},${Math.round(random.between(-20, 20))}`)}`;
  return line(d, '#ff6a2a', 12, 0.1) + line(d, '#3f2838', 4.5, 0.8) + line(d, '#f0682a', 1.6, 0.8);
});

export default {
  far: () => band(-180, 170, ['#24142f', ['#6a2440', 1, 0.5], ['#d8503a', 1, 0.78], '#ffa050']) +
    each([[420, 40, 170], [760, 10, 200], [1600, 30, 190], [600, -80, 240]], (at) => cloud(...at, '#3f2040', 0.6)) +
    ridge(136, 76, '#8a3848', { lit: '#ff9050' }) + mountain(1180) + haze(100, 165, '#ff8040', 0.5) +
    ridge(166, 46, '#3f2840', { step: 110, lit: '#ff7040' }),
  ground: { colours: ['#86686e', '#6e5664', '#9a6658'], around: ['#54404f', '#443248', '#30243c'], speck, specks: 80,
    pattern: fissures },
  sides: () => lavaFlow([[200, 196], [130, 290], [180, 400], [160, 530], [90, 660], [90, 800], [160, 950], [170, 1110],
    [120, 1290]], 66) + lavaFlow([[1730, 196], [1800, 290], [1770, 400], [1820, 520], [1840, 650], [1890, 790], [1860, 950],
    [1790, 1110], [1800, 1290]], 60) +
    each([[150, 214], [250, 210], [200, 190], [1680, 212], [1790, 216], [1734, 190]], ([x, y]) => rock(x, y, 0.95, basalt)) +
    spire(300, 300, 1.1) + spire(40, 380, 1.4) + vent(290, 500, 0.95) + rock(40, 570, 0.8, basalt) +
    deadTree(270, 720, 0.95, { colour: '#35283f' }) + skull(310, 770, 0.9, { horns: true }) +
    spire(1630, 290, 1) + vent(1885, 420, 1) + ribcage(1650, 520, 0.7) + spire(1660, 730, 1.25) + rock(1760, 790, 0.7, basalt),
  filler: (x, y, random) => random.pick([spire(x, y, 1.5), spire(x, y, 1.1), rock(x, y, 1.3, basalt)]),
  dusk: '#200a24',
  sunlight: '#ffa060',
  light: () => glow(160, 420, 220, '#ff7030', 0.25, 320) + glow(1790, 460, 220, '#ff7030', 0.25, 320) +
    glow(1180, 170, 760, '#ff8040', 0.2, 230),
  air: { mote: 'ember', colour: '#ffa040' },
  lowland: {
    lip: (d) => line(d, '#ff6a2a', 44, 0.12) + line(d, '#ff6a2a', 26, 0.2) + line(d, '#3f2c40', 11), bank: '#7a2c30',
      surface: '#f0602a', deep: '#ffc040', foam: '#c8382a', sink: 16, runs: true, ripple: 'bubble',
    source: fall(['#ffe9a0', ['#ff9a30', 1, 0.3], '#f0602a', '#ffc040'], '#ffe080', basalt),
    detail: (x, y, random) => times(2, (i) =>
      fill(blob(x + random.between(-30, 30), y - 8 + i * 40, random.between(8, 15), 6, { corners: 6 }), '#8a3030', 0.9)) +
      line(`M${x - 26},${y + 12}q12,-9 24,0t26,-2`, '#fff0a0', 3, 0.8),
  },
  highland: {
    top: '#463a58', side: '#2f2440', face: rockFace('#43344f'), radius: 10, wobble: 6,
    cover: (x, y) => ((hexes) => place(-2, -2, line(hexes, '#7c6c94', 2.4)) + line(hexes, '#261c34', 2.4))(
      each([[-30, -44], [30, -44], [0, -6], [-60, -6], [60, -6]], ([dx, dy]) =>
        `M${x + dx},${y + dy - 25}l30,12v26l-30,12 -30,-12v-26Z`)) + ember(x + 6, y - 24, 0.8),
  },
  obstacles: [() => spire(0, 0), () => vent(0, -2, 1.04)],
  decorations: {
    Cracks: () => glow(0, 4, 54, '#ff6a2a', 0.4, 40) + ember(-8, -8, 1.5) + ember(12, 22, 1.2),
    Ash: () => {
      const coals = [[-22, 8, 7], [8, 14, 9], [26, 2, 6], [-4, -4, 5]];
      return place(0, -4, fill(ellipse(6, 26, 48, 12), shadowColour, 0.3) +
        solid(puff(0, 14, 46, 20, { lobes: 9 }), '#8e8290', { depth: 5, outline: 1.8 }) +
        solid(puff(-8, 6, 30, 13, { lobes: 7 }), '#b4a8b0', { depth: 3, outline: 1.4 }) +
        solid('M-30,0L4,-12 30,-8 32,2 -2,10 -30,8Z', '#2f2034',
          { depth: 3, outline: 1.6, inside: line('M-20,2l14,-6 16,2M6,-6l16,2', '#f0602a', 2.2) }) +
        each(coals, ([x, y, size]) => glow(x, y, size * 2.4, '#ff7a2a', 0.8) + fill(blob(x, y, size, size * 0.6, { corners: 6 }),
          '#f0602a') + fill(ellipse(x - 1, y - 1, size * 0.4, size * 0.26), '#ffe080')) +
        line('M-6,-16q-12,-12 0,-22t2,-20M14,-14q10,-10 2,-20', '#d8ccd4', 3, 0.45), { scale: 1.2 });
    },
  },
  closeUp: {
    middle: () => lavaFlow([[-40, 672], [360, 650], [760, 662], [1160, 648], [1560, 660], [2000, 668]], 96, 0.22) +
      spire(330, 650, 1.5) + spire(110, 740, 2.9) + vent(640, 640, 0.9) + deadTree(1600, 700, 1.6, { colour: '#35283f' }) +
      spire(1830, 740, 2.5),
    fore: () => glow(960, 1120, 1100, '#ff6a2a', 0.45, 200) + spire(60, 1150, 2.4, { colour: '#24182f' }) +
      rock(270, 1130, 1.5, { colour: '#2f2038' }) + rock(1840, 1140, 2.8, { colour: '#2f2038' }),
  },
};
