// An abandoned mine, lit by its crystals.

import {
  arch, band, barrel, blob, crack, crystals, each, ellipse, every, fill, glow, gradient, haze, lantern, line, mineCart, mushroom,
  pebble, place, rock, scatter, seeded, skull, solid, span, stalagmite, sunbeam, times, tint, tube,
} from '../../scenery/index.mjs';
import { boardBox } from '../ground.mjs';
import { rockFace } from '../terrain.mjs';
import { softLip } from '../waters.mjs';

const [teal, rose] = ['#6fd8e8', '#e88cd8'];
const boulder = { colour: '#6f6690' };

const speck = (x, y, scale, random) =>
  random.pick([crack(x, y, scale, '#463c64', 2, 0.6), pebble(x, y, 5 * scale, '#948cb0'), pebble(x, y, 3.5 * scale, '#5f5680')]);

/** A row of dripstones that hang from `base`, or rise from it if `length` is negative. */
function teeth(base, length, step, colour) {
  const random = seeded(base + step);
  return every(span.left, span.right, step, (x) => {
    const [w, h] = [random.between(0.5, 0.95) * step, random.between(0.3, 1) * length];
    return fill(`M${x - w},${base}Q${x - w * 0.25},${base + h * 0.3} ${x},${base + h}Q${x + w * 0.25},${base + h * 0.3} ${x + w},${base}Z`, colour) +
      fill(`M${x - w},${base}Q${x - w * 0.25},${base + h * 0.3} ${x},${base + h}L${x - w * 0.3},${base}Z`, tint(colour, 0.08));
  });
}

const pillarOfRock = (x, w, colour) =>
  fill(`M${x - w * 2.4},170Q${x - w * 0.2},90 ${x - w * 0.7},10T${x - w * 3},-180h${w * 6}Q${x + w * 0.6},-70 ${x + w * 0.7},20T${x + w * 2.4},170Z`, colour);

const adit = (x, y) => gradient(arch(x, y, 130, 140), ['#140e28', '#2f2040']) +
  tube(`M${x - 62},${y}v-118M${x + 62},${y}v-118M${x - 80},${y - 120}h160M${x - 60},${y - 88}l30,-30M${x + 60},${y - 88}l-30,-30`,
  '#8f6444', 13) +
  lantern(x, y - 66, 0.85);

const rails = (x, top, bottom) => every(top, bottom, 30, (y) => line(`M${x - 40},${y}h80`, '#2f2438', 12) +
  line(`M${x - 40},${y - 1}h80`, '#7a5844', 8)) + tube(`M${x - 25},${top - 8}V${bottom}M${x + 25},${top - 8}V${bottom}`, '#9aa0b8',
  3);

/** Bare slabs, and the light of the crystals on them. */
const bedrock = (random) => scatter(26, boardBox, random, (x, y) =>
  solid(blob(x, y, random.between(22, 46), random.between(12, 22), { corners: 6, jitter: 0.3 }), '#867ea8',
    { depth: 3, rim: 0, outline: 0 })) +
  glow(380, 470, 340, teal, 0.3) + glow(1540, 560, 300, rose, 0.22);

export default {
  far: () => band(-180, 170, ['#181430', ['#2c3468', 1, 0.55], '#3f7c98']) + glow(820, 110, 460, '#7fe8e8', 0.6, 170) +
    glow(1380, 110, 260, rose, 0.35, 120) + teeth(160, -110, 60, '#3c5c88') +
    each([[380, 26], [660, 16], [1060, 20], [1500, 28], [60, 22], [1850, 24]], ([x, w]) => pillarOfRock(x, w, '#33406f')) +
    haze(90, 170, '#6fc8d8', 0.35) + teeth(-70, 170, 70, '#2b2c5c') +
    band(-180, -69, ['#1f1a40', '#2b2c5c']) + teeth(-180, 230, 120, '#1c1638') + teeth(172, -58, 48, '#3a3460') +
    each([[540, 0.6, teal], [930, 0.42, teal], [1220, 0.7, rose], [1400, 0.44, rose]], ([x, scale, colour]) =>
      crystals(x, 162, scale, { colour })),
  ground: { colours: ['#7f77a0', '#736b95', '#6c84a4'], around: ['#4c4472', '#3f3864', '#2c2650'], speck, specks: 90,
    pattern: bedrock },
  sides: () => rock(1640, 300, 1.5, boulder) + rock(1880, 310, 1.9, boulder) + rock(1760, 250, 1.7, boulder) +
    rails(1750, 330, 1260) + adit(1750, 330) + mineCart(1750, 560, 1.05) + barrel(1630, 440, 0.85) +
    crystals(1870, 520, 1, { colour: rose }) + stalagmite(1630, 720, 1) + skull(1850, 660, 0.8) +
    mushroom(1860, 770, 1.1, { colour: teal, shines: true }) +
    stalagmite(290, 290, 1.1) + stalagmite(50, 330, 1.5) + crystals(170, 470, 1.9) + crystals(300, 520, 0.7, { colour: rose }) +
    mushroom(60, 610, 1.5, { colour: '#b08cf8', shines: true }) +
    mushroom(130, 636, 0.85, { colour: '#b08cf8', shines: true }) + rock(280, 700, 0.8, { ...boulder, cap: '#58b8a0' }) +
    stalagmite(200, 860, 1.2),
  filler: (x, y, random) => random.pick([stalagmite(x, y, 1.5), stalagmite(x, y, 1.1),
    crystals(x, y, 1, { colour: random.pick([teal, rose]) })]),
  dusk: '#0e0a28',
  sunlight: '#b8f4ff',
  light: () => sunbeam(700, -40, 110, 760, '#c8f8ff', 0.09) + glow(170, 380, 220, teal, 0.25) +
    glow(1750, 270, 170, '#ffb050', 0.3),
  air: { mote: 'pollen', colour: '#8ff0f0' },
  lowland: {
    lip: softLip('#9890b8'), bank: '#4a4070', surface: '#241c48', deep: '#0e0a20', sink: 38, radius: 14, wobble: 9,
    detail: (x, y, random) => glow(x, y + 46, 60, '#3f7cc8', 0.22, 26) +
      times(3, () => fill(ellipse(x + random.between(-36, 36), y + random.between(0, 46), 1.6), teal, 0.7)),
  },
  bridge: { colour: '#9a7050' },
  highland: {
    top: '#9d94ba', side: '#3f3660', face: rockFace('#6a5e90'), radius: 14, wobble: 7,
    cover: (x, y) => crack(x - 14, y - 36, 1.1, '#6a5e90') + fill(blob(x + 18, y - 4, 30, 10), '#58b8a0', 0.7),
    detail: (x, y, random) => crystals(x + random.between(-24, 24), y - 12, 0.36, { colour: random.pick([teal, rose]) }),
  },
  obstacles: [() => stalagmite(0, 0, 1, { colour: '#b0a0b8' }), () => crystals(0, 0)],
  decorations: {
    Pebbles: () => each([[-22, 0, 0.24], [18, -8, 0.18], [6, 28, 0.3]], ([x, y, scale]) =>
      rock(x, y, scale, { colour: '#9d94ba' })) + pebble(-28, 24, 5, '#b0a8c8') + pebble(34, 14, 4, '#b0a8c8'),
    GlowMoss: () => glow(0, 6, 56, '#6ff0c0', 0.45, 44) + fill(blob(-10, 0, 28, 15) + blob(16, 22, 22, 11), '#48b094') +
      each([[-24, -2], [-8, -8], [2, 6], [14, 18], [26, 24]], ([x, y]) => fill(ellipse(x, y, 2.6), '#d0ffe8')),
  },
  closeUp: {
    middle: () => rock(1380, 640, 1.9, boulder) + rock(1720, 640, 2.4, boulder) + place(1540, 645, adit(0, 0), { scale: 1.4 }) +
      mineCart(1700, 690, 1.3) + stalagmite(360, 660, 1.9) + crystals(130, 730, 2.9) +
      mushroom(540, 665, 1.3, { colour: '#b08cf8', shines: true }) + sunbeam(680, -40, 190, 940, '#c8f8ff', 0.1),
    fore: () => each([[50, 1130, 2.8], [250, 1130, 1.4], [1860, 1130, 3]], (at) => stalagmite(...at, { colour: '#2b2450' })) +
      teeth(-10, 150, 150, '#140e28') + crystals(1670, 1110, 1.2, { colour: rose }),
  },
};
