// A sandbank in a turquoise sea, between a lighthouse and a wreck.

import {
  anchor, band, barrel, birds, blob, cloud, coral, each, ellipse, every, fill, frond, glow, haze, inked, lighthouse, line, palm,
  pebble, place, prop, puff, rock, scatter, seeded, shipwreck, solid, span, star, sun, times, tube,
} from '../../scenery/index.mjs';
import { rockFace } from '../terrain.mjs';
import { wavelet } from '../waters.mjs';

const [sand, foam, shallows] = ['#ecd49c', '#f0fffa', '#7fe0d0'];
const reef = { colour: '#7a7c98', cap: '#58a880' };

const speck = (x, y, scale, random) =>
  random.pick([pebble(x, y, 3.5 * scale, '#fff4e0'), pebble(x, y, 3 * scale, '#d0a880'), wavelet(x, y, 14 * scale, '#d0b078')]);

const islet = (x, y, rx, ry) => each([[1.42, shallows, 0.3], [1.24, shallows, 0.45], [1.08, foam, 1], [1, '#c8a870', 1]],
  ([size, colour, opacity]) =>
  fill(blob(x, y + 6, rx * size, ry * size, { jitter: 0.1 }), colour, opacity)) +
    fill(blob(x, y + 6, rx * 0.97, ry * 0.86, { jitter: 0.1 }), sand);

const seaRock = (x, y, scale) => fill(ellipse(x + 4, y, 72 * scale, 20 * scale), shallows, 0.5) +
  fill(puff(x + 4, y, 58 * scale, 12 * scale), foam) + rock(x, y, scale, reef);

const sailingShip = (x, y) => place(x, y, fill('M-34,-10H38L26,2H-26ZM-1,-10V-62h2V-10Z', '#5f5c90') +
  fill('M-4,-14Q-12,-36 -4,-58Q-34,-38 -30,-14ZM4,-14Q12,-36 4,-54Q30,-36 32,-14Z', '#e8887c'));

const timber = prop(48, () => tube('M-30,-4Q-44,-56 -18,-98', '#8f6444', 13) + tube('M4,-4Q-8,-50 14,-84', '#8f6444', 13) +
  tube('M34,-4Q26,-36 40,-58', '#8f6444', 12) +
  each([[-44, 0], [-22, 4]], ([y, more]) => solid(`M-48,${y}L${34 + more},${y + 2}l10,6 -8,4 10,7L-46,${y + 19}Z`, '#a87848',
    { depth: 3, inside: fill(ellipse(-34, y + 9, 2) + ellipse(0, y + 10, 2), '#3a3450') })) +
  line('M-24,-46q-6,12 0,20t-2,16', '#3f9468', 5), { contour: 4 });

const shell = (x, y, rotate, colour) =>
  place(x, y, solid('M-4,10L-14,-2Q-13,-14 0,-14Q13,-14 14,-2L4,10Z', colour,
  { depth: 2, rim: 1, outline: 1.6, inside: line('M0,10V-14M0,10L-8,-12M0,10L8,-12', '#b07878', 1.1) }), { rotate });

const starfish = (x, y, radius, colour) => solid(star(x, y, radius, radius * 0.42, 5, 14), colour,
  { depth: 2.5, rim: 1.2, outline: 1.8, inside: fill(star(x, y, radius * 0.5, 1, 5, 14), '#ffe0c0') });

function swell(top, bottom, count) {
  const random = seeded(top);
  return scatter(count, [span.left, top, span.width, bottom - top], random, (x, y) =>
    wavelet(x, y, random.between(8, 22), foam, random.between(0.2, 0.6)));
}

export default {
  far: () => band(-180, 104, ['#4f88d0', ['#8cc0e8', 1, 0.55], ['#ffd8c0', 1, 0.88], '#ffe8b8']) + sun(660, 56) +
    each([[1000, 92, 90], [1120, 84, 120], [1260, 96, 80], [300, 90, 110], [1750, 90, 130]], ([x, y, size]) =>
      fill(puff(x, y, size, size * 0.42), '#fff0e4', 0.85)) +
    cloud(860, -30, 190, '#ffffff') + cloud(1380, -80, 220, '#ffffff') +
    fill('M1300,104q50,-40 90,-26q40,-36 90,-8q40,6 80,34Z', '#8494c0') + birds(860, 40, '#ffffff') +
    band(102, 172, ['#8cd0dc', ['#3f9cc4', 1, 0.3], '#34a4c0']) + haze(84, 103, '#fff0d0', 0.6) + sailingShip(1090, 114) +
    swell(116, 164, 70) +
    times(7, (i) => line(`M${640 - i * 5 + (i % 2) * 16},${107 + i * 8}h${26 + i * 9}`, '#fff8d8', 3, 0.85 - i * 0.09)),
  island: () => band(170, 1260, ['#34a4c0', '#2488b0', '#1c5c94']) + glow(960, 540, 900, '#4fd0c8', 0.7, 600) +
    swell(176, 1260, 420),
  ground: { colours: [sand, '#e2c68c', '#f0d0a8'], around: ['#d0b480', '#c8a870'], speck, specks: 110 },
  sides: () => seaRock(60, 230, 0.8) + islet(150, 470, 130, 62) + rock(90, 450, 1, reef) + lighthouse(165, 470, 1.15) +
    rock(226, 494, 0.55, reef) + seaRock(240, 660, 0.7) + islet(70, 790, 130, 56) + palm(40, 790, 0.95) +
    coral(150, 810, 0.7) + islet(1800, 300, 120, 44) + palm(1850, 300, 0.8, { flip: true }) + palm(1750, 310, 0.62) +
    islet(1790, 600, 150, 60) + shipwreck(1790, 600, 0.98) + barrel(1700, 640, 0.6) +
    anchor(1880, 650, 0.62) + seaRock(1690, 790, 0.6),
  filler: (x, y, random) => seaRock(x, y, random.between(0.6, 1.3)),
  dusk: '#101c50',
  air: { mote: 'pollen', colour: '#ffffff' },
  lowland: { bank: '#c0a06c', surface: shallows, foam, ripple: 'glint' },
  bridge: { colour: '#b89468' },
  highland: {
    top: '#9a9cb0', side: '#4a4c6c', face: rockFace('#6c7094'), fringe: '#48a078', radius: 20, wobble: 8,
    cover: (x, y) => inked(blob(x - 12, y - 34, 24, 11), '#5cc4c4', 2, '#4a4c6c'),
    detail: (x, y) => starfish(x - 20, y - 2, 11, '#f08048') + coral(x + 26, y - 6, 0.4, { colour: '#b08cf8' }),
  },
  obstacles: [() => coral(0, 0, 1.05), () => timber(0, 0)],
  decorations: {
    Shells: () => shell(-22, -8, -24, '#ffd8d8') + shell(22, 6, 30, '#fff4e0') + shell(-6, 28, 4, '#e0d0f8'),
    Starfish: () => starfish(-8, 2, 24, '#f08048') + starfish(28, 28, 13, '#e86888'),
  },
  closeUp: {
    middle: () => fill(`M0,596H1920v30${every(0, 1920, 240, () => 'q-120,44 -240,0')}Z`, foam) +
      fill(`M0,590H1920v22${every(0, 1920, 240, () => 'q-120,44 -240,0')}Z`, '#4fc0c8') +
      seaRock(420, 570, 1.3) + lighthouse(420, 520, 1) + shipwreck(1640, 690, 1.75) + palm(70, 730, 2.5) + coral(290, 700, 1.1) +
      anchor(1330, 680, 0.9) + starfish(620, 960, 26, '#f08048'),
    fore: () => rock(60, 1140, 2.6, { colour: '#3a4068', cap: '#2f6860' }) + coral(1830, 1110, 2.1, { colour: '#8a4070' }) +
      frond(1940, -30, -140, 1.8, '#1c4048') + frond(1950, -10, -112, 1.6, '#1c4048'),
  },
};
