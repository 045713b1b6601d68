// A market street at dusk, as the lamps are lit.

import {
  arch, band, barrel, blob, bunting, bush, cart, cloud, cobbles, crates, ellipse, every, fill, fountain, glow, gradient, haze,
  house, inked, line, litWindow, masonry, moon, rect, roundRect, sacks, shingles, skyline, solid, span, stall, stars, streetLamp,
  times, tuft,
} from '../../scenery/index.mjs';
import { kerbLip, wavelets } from '../waters.mjs';

const roofs = ['#b85444', '#5a6ca8', '#8a4c6c', '#3f8484', '#c87840'];
const walls = ['#ecd8b0', '#e8c0a8', '#d8d0c0'];
const townHouse = (x, y, scale, i) => house(x, y, scale, { roof: roofs[i % 5], wall: walls[i % 3], height: 124 + (i % 3) * 16 });

const clockTower = (x) => fill(`M${x - 30},150V10h-6L${x},-70 ${x + 36},10h-6V150Z`, '#5c5490') +
  fill(`M${x - 30},150V10h-6L${x},-70 ${x - 18},10V150Z`, '#ffc0a0', 0.3) +
  glow(x, 36, 50, '#ffd080', 0.6) + inked(ellipse(x, 36, 16), '#ffe9b0', 2.5, '#3f3868') + line(`M${x},25v11l8,4`, '#3f3868', 2.4);

const culvert = (x, y) => solid(arch(x, y + 24, 128, 84), '#a89ca8',
  { inside: masonry([x - 64, y - 60, 128, 84], '#a89ca8', [32, 21]) }) +
  gradient(arch(x, y + 25, 88, 62), ['#1c1638', '#2c6c8c']) +
  line(every(x - 30, x + 31, 15, (at) => `M${at},${y + 24}v${Math.abs(at - x) * 0.4 - 60}`), '#6a6488', 3.5);

export default {
  far: () => band(-180, 170, ['#2f3078', ['#7a5ca8', 1, 0.42], ['#f09890', 1, 0.66], '#ffd090']) + stars(-180, -30, 60) +
    moon(700, -60, 22) + cloud(560, 14, 150, '#ffc8b0') + cloud(1260, -20, 190, '#ffc8b0') +
    skyline(96, 70, '#9a78a8') + haze(20, 110, '#ffc0a0', 0.5) + clockTower(960) + skyline(136, 66, '#6a5c94') +
    every(span.left + 40, span.right, 124, (x, i) => (Math.abs(x - 960) < 70 ? '' : townHouse(x, 166, 0.6, i * 7))) +
    bunting(880, 1040, 96, 14),
  ground: {
    colours: ['#c8b8a8', '#b0a2a2'], around: ['#7f7488', '#6a6080'], kerb: '#a89ca8', slabs: { size: [130, 0.075], staggered: true,
      joint: '#7f7488' },
    paving: (box, colour) => cobbles(box, colour), aroundPaving: (box) => cobbles(box, '#867a90', [48, 32]),
    speck: (x, y, scale) => tuft(x, y, scale * 0.7, '#7c9458'), specks: 26,
    pattern: () => glow(360, 560, 260, '#ffb860', 0.4) + glow(1560, 560, 260, '#ffb860', 0.4),
  },
  sides: () => townHouse(90, 400, 1.1, 1) + townHouse(250, 370, 0.9, 0) + barrel(40, 470, 0.8) +
    stall(170, 560, 1.25, { colour: '#3f84c8' }) + streetLamp(310, 560, 1.1) + sacks(60, 620, 0.8) + cart(170, 780, 1) +
    crates(300, 860, 0.8) +
    townHouse(1840, 390, 1.1, 3) + townHouse(1675, 360, 0.9, 2) + bush(1890, 470, 0.8, { berries: '#f7c0d8' }) +
    fountain(1770, 620, 1.2) + streetLamp(1610, 560, 1.1) + barrel(1620, 760, 0.8) + stall(1800, 830, 1.1, { colour: '#4fa85a' }),
  filler: (x, y, random) => townHouse(x, y + 30, 1, Math.floor(random.between(0, 15))),
  sunlight: '#ffd0a0',
  light: () => glow(310, 450, 130, '#ffb050', 0.35) + glow(1610, 450, 130, '#ffb050', 0.35),
  air: { mote: 'pollen', colour: '#ffd080' },
  lowland: {
    lip: kerbLip('#cfc4c0', '#54485f'), bank: '#6f6484', surface: '#48a4b4', deep: '#24648c', foam: '#a8dcd8', sink: 26, radius: 8,
      wobble: 0, runs: true, source: culvert, ripple: 'glint',
    detail: (x, y, random) => wavelets(x, y, random),
  },
  bridge: { colour: '#c4b8b0', stone: true },
  highland: {
    top: '#b85444', side: '#d8c4a0', rise: 50, radius: 5, wobble: 0,
    face: (x, y) => line(`M${x},${y - 5}h120M${x + 3},${y}v-60M${x + 117},${y}v-60M${x + 3},${y - 6}l26,-40M${x + 117},${y - 6}l-26,-40`, '#5f3c34', 5) + litWindow(x + 60, y - 12, 22, 26),
    cover: (x, y) => shingles([x - 60, y - 75, 120, 135], '#c05c48') + fill(rect(x - 60, y - 75, 120, 42), '#ffe0a0', 0.2) +
      line(`M${x - 60},${y - 33}h120`, '#6a2c34', 9) + line(`M${x - 60},${y - 34}h120`, '#e08868', 5),
    detail: (x, y, random) => random.pick([solid(roundRect(x + 12, y - 72, 22, 36, 3), '#a89ca0', { depth: 5 }) +
      solid(roundRect(x + 9, y - 77, 28, 9, 3), '#8a7c88', { depth: 2 }), '']),
  },
  obstacles: [() => stall(0, 2), () => streetLamp(0, 0, 1.02)],
  decorations: {
    Puddle: () => inked(blob(-4, 8, 38, 20), '#7f9cc8', 2.5, '#7a7090') + inked(blob(32, 32, 12, 6), '#7f9cc8', 2, '#7a7090') +
      line('M-22,4h20M-6,13h22', '#ffe0c8', 3, 0.8),
    Drain: () => solid(ellipse(0, 8, 30, 22), '#6f6a84',
      { depth: 3, inside: line(times(5, (i) => `M${-18 + i * 9},${-5 + Math.abs(i - 2) * 3}v${26 - Math.abs(i - 2) * 6}`),
      '#241c38', 4) }),
  },
  closeUp: {
    middle: () => townHouse(120, 690, 2.1, 1) + townHouse(1810, 690, 2.1, 0) + bunting(280, 1650, 250, 60) +
      streetLamp(430, 690, 2) + streetLamp(1500, 690, 2) + stall(640, 650, 1.2) + fountain(1240, 660, 1.05),
    fore: () => barrel(70, 1130, 3, { colour: '#54384a' }) + barrel(240, 1150, 2.2, { colour: '#54384a' }) +
      crates(1830, 1150, 2.4, { colour: '#644450' }),
  },
};
