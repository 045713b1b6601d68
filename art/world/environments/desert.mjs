// Dunes under a white sun, with pyramids behind and a nomads' camp beside the track.

import {
  band, birds, blob, brokenColumn, cactus, cloud, each, ellipse, fill, haze, hills, line, obelisk, palm, pebble, place, pyramid,
  ribcage, rock, round, skull, solid, sun, tent, times, tuft, urn,
} from '../../scenery/index.mjs';
import { flagstones } from '../ground.mjs';
import { softLip, wavelet } from '../waters.mjs';

const sandstone = '#dcae74';
const boulder = { colour: '#c88860', cap: '#f0cc88' };

const speck = (x, y, scale, random) => (random.between(0, 1) < 0.3 ? pebble(x, y, 4 * scale, '#c89460')
  : place(x, y, line('M-22,0q11,-6 22,0t22,0', random.pick(['#c8985c', '#f8dca0']), 2, 0.7), { scale: round(scale) }));

const dune = (x, y, scale) => place(x, y, fill(ellipse(14, 0, 74, 14), '#7a4848', 0.3) +
  solid('M-68,0Q-44,-18 -26,-52Q-10,-80 8,-80Q24,-72 38,-44T70,0Q0,18 -68,0Z', '#fbdc94', {
    depth: 0, edge: '#8a5840',
    inside: fill('M8,-82Q-8,-56 12,-38T6,14H80V-82Z', '#c8844c') + line('M8,-80Q-8,-56 12,-38T6,10', '#fff4cc', 3) +
      line('M-40,-10q16,-8 34,-2M-28,-26q12,-7 24,-2', '#dcac68', 2.2) + line('M26,-14q12,2 24,8M24,-30q8,2 14,7', '#a06444', 2.2),
  }), { scale });

/** Ripples that the wind has blown, and a temple's floor that it has bared. */
const windblown = (random) => each([[400, 330], [560, 800], [1120, 270], [1250, 830], [820, 620]], ([x, y]) => times(4, (i) =>
  each([['#c8985c', 3], ['#fbe4ac', 0]], ([colour, drop]) =>
    line(`M${x + i * 16},${y + i * 15 + drop}q36,-16 72,0t72,0${i % 3 ? 't72,0' : ''}`, colour, 2.6, 0.65)))) +
  flagstones([1200, 420, 330, 240], 16, '#e4bc7c', random) + flagstones([400, 500, 200, 130], 6, '#e4bc7c', random);

export default {
  far: () => band(-180, 170, ['#3f8cc0', ['#8cc4d0', 1, 0.45], ['#ffdca0', 1, 0.72], '#ffc080']) + sun(600, 44, 38) +
    cloud(1000, -60, 220, '#fff4e0', 0.5) + cloud(1500, 20, 150, '#fff4e0', 0.5) +
    birds(840, 30, '#7a5060') + pyramid(1000, 130, 66, '#e0ac88') + pyramid(1380, 132, 84) + pyramid(1200, 136, 124) +
    haze(70, 140, '#ffd8a0', 0.55) +
    hills(138, 24, '#e0a878', { step: 560 }) + hills(156, 30, '#d89c64', { step: 400, lit: '#ffdca0' }) +
    hills(172, 24, '#dcac6c', { step: 500, lit: '#ffe4a8' }),
  ground: { colours: ['#ecc884', '#e2ba76', '#f0c090'], around: ['#dcac6c', '#c89058', '#a06c50'], speck, specks: 110,
    pattern: windblown },
  sides: () => cactus(480, 170, 0.4) + rock(760, 172, 0.36, boulder) + cactus(1490, 170, 0.34) + rock(60, 270, 1.4, boulder) +
    obelisk(290, 330, 0.9) +
    fill(blob(130, 480, 170, 66), '#8ca858') + fill(blob(126, 482, 136, 46, { jitter: 0.1 }), '#e4fbf0') +
    fill(blob(126, 482, 128, 41, { jitter: 0.1 }), '#3fb0c0') + wavelet(110, 478, 16) + wavelet(170, 494, 12) +
    palm(60, 440, 1.05) + palm(250, 460, 0.85, { flip: true }) + tuft(290, 510, 1.8, '#5f8c42') + tuft(20, 540, 2, '#5f8c42') +
    cactus(300, 680, 0.9) + ribcage(130, 720, 1) +
    rock(1860, 270, 1.2, boulder) + obelisk(1630, 330, 0.9) + tent(1790, 480, 1.15, { colour: '#3f8ca8' }) + urn(1650, 500, 0.75) +
    urn(1686, 520, 0.55) +
    brokenColumn(1640, 690, 0.9, { colour: sandstone }) + skull(1750, 660, 1.1, { horns: true }) + cactus(1860, 740, 1.15) +
    rock(1720, 820, 0.8, boulder),
  filler: (x, y, random) => random.pick([cactus(x, y, 1.1), rock(x, y, 1.3, boulder), palm(x, y, 0.9)]),
  dusk: '#40183c',
  air: { mote: 'sand', colour: '#fff0c8' },
  lowland: {
    lip: softLip('#f8dca0'), bank: '#a06c44', surface: '#b88448', deep: '#7a4c38', sink: 13, radius: 34, ripple: 'swirl',
    detail: (x, y) => line(`M${x},${y + 8}a6,4 0 1 1 10,4a17,11 0 1 1 -8,-19a29,20 0 1 1 -32,22a42,31 0 0 1 38,-34`, '#e0b470', 3.2,
      0.85),
  },
  highland: { mound: (x, y) => dune(x + 20, y + 8, 0.72) + dune(x - 2, y + 50, 1) },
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
