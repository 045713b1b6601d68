// A throne room of marble and gold, behind tall windows.

import {
  band, banner, candelabrum, chamfer, column, each, ellipse, every, fern, fill, glow, inked, leaf, lilyPad, line, masonry, palette,
  place, rect, round, shade, solid, span, stainedWindow, star, statue, sunbeam, times, tint, urn,
} from '../../scenery/index.mjs';
import { kerbLip, wavelets } from '../waters.mjs';

const { gold } = palette;
const [marble, crimson] = ['#e8e0e8', '#a82c48'];
const gilded = { colour: marble, trim: gold };

const slab = ([x, y, size], colour, random) => fill(rect(x, y, size, size), shade(colour, 0.3)) +
  fill(chamfer(x + 1, y + 1, size - 2, size - 2, 11), colour) +
  line(`M${round(x + random.between(14, 50))},${y + 8}q6,26 26,38t${round(random.between(4, 30))},56`, shade(colour, 0.12), 1.6) +
  line(`M${x + 14},${y + 36}l22,-22M${x + 14},${y + 48}l34,-34`, tint(colour, 0.6), 2.5, 0.5) + fill(star(x, y, 7, 5), gold, 0.85);

/** The tall windows' light, thrown across the floor towards the lower right, with the piers' shade between. */
const windowLight = () => every(240, 1800, 240, (x) =>
  fill(`M${x},180l70,0 170,720h-70Z`, '#fff0c8', 0.2) + fill(`M${x + 80},180l150,0 170,720h-150Z`, '#3a1f5c', 0.07)) +
  band(180, 900, [['#3a1f5c', 0], ['#3a1f5c', 0, 0.55], ['#3a1f5c', 0.12]]);

const carpet = (x, y, width, height) => inked(rect(x, y, width, height), crimson, 3, '#3a1830') +
  line(rect(x + 11, y + 11, width - 22, height - 22), gold, 3.5) +
  every(y + 70, y + height - 40, 110, (at) => inked(star(x + width / 2, at, 30, 12), shade(crimson, 0.25), 2, gold));

const pottedFern = (x, y, scale) => fern(x, y - 60 * scale, scale * 1.4, '#3f9468') +
  urn(x, y, scale, { colour: '#4f64b8', trim: gold });

const throne = (x, y) => place(x, y, glow(0, -70, 130, '#ffd080', 0.55) +
  solid('M-36,-20V-96L-44,-122 -20,-108 0,-140 20,-108 44,-122 36,-96V-20Z', gold) +
  solid('M-24,-30V-88Q0,-116 24,-88V-30Z', crimson) +
  solid(chamfer(-46, -48, 92, 30, 6), gold) + solid(chamfer(-28, -48, 56, 14, 4), crimson, { depth: 3 }) +
  solid(chamfer(-76, -20, 152, 11, 3), marble, { depth: 3 }) + solid(chamfer(-100, -10, 200, 12, 3), marble, { depth: 3 }));

const curtain = (x, side) => place(x, 0, solid('M-10,-10H250Q220,330 70,560Q130,800 110,1090H-10Z', '#6a1c3c',
  { depth: 22, inside: line('M60,0Q70,330 30,560Q50,800 30,1080M150,0Q140,330 50,560Q90,800 74,1080', '#3a1230', 7, 0.7) }) +
  line('M-10,580Q40,586 76,552', gold, 14), { scale: [side, 1] });

export default {
  far: () => masonry([span.left, -180, span.width, 350], '#6a5c98', [96, 44]) + band(-180, 60, [['#1d1838', 0.6], ['#1d1838', 0]]) +
    fill(rect(span.left, 128, span.width, 42), '#463c74') + line(`M${span.left},128h${span.width}`, gold, 4) +
    every(-240, span.right, 240, (x) => (x === 960 ? banner(x, -130, 2.1, { colour: crimson, length: 120 })
      : stainedWindow(x, 112, 92, 210))) +
    every(-360, span.right + 120, 240, (x) => column(x, 168, 0.86, { ...gilded, height: 420 }) +
    banner(x, 6, 0.72, { colour: crimson })) + throne(960, 166),
  ground: {
    colours: ['#ead6c8', '#cbb4c8'], around: ['#5f5490', '#4c4278'], kerb: gold, slabs: { size: [260, 0.15], joint: '#a08858' },
      paving: slab, pattern: windowLight,
    aroundPaving: ([x, y, width, height]) => fill(rect(x, y, width, height), '#544a84') +
      fill(every(y + 40, y + height + 80, 80, (row) => every(x, x + width + 80, 80, (at) => star(at, row, 40, 28.3))), '#665c98'),
  },
  sides: () => carpet(100, 190, 150, 1100) + carpet(1670, 190, 150, 1100) + each([[300, 46], [1620, 1874]], ([inner, outer]) =>
    statue(outer, 380, 1.35) + candelabrum(inner, 350, 1.05) + pottedFern(inner, 560, 0.85) +
      column(outer, 690, 1.15, { ...gilded, height: 200 }) + candelabrum(inner, 780, 1.05)),
  filler: (x, y) => (y > 1000 && x > 0 && x < 1920 ? '' : column(x, y, 1.15, { ...gilded, height: 200 })),
  light: () => each([480, 720, 1200, 1440], (x) => sunbeam(x, 60, 70, 520, '#ffe8c8', 0.1)),
  air: { mote: 'pollen', colour: '#ffe0a0' },
  lowland: {
    lip: kerbLip(gold, '#6a4c38'), bank: '#9a90c0', surface: '#78d0e0', deep: '#3f84c8', foam: '#e4fbff', sink: 16, radius: 14,
      wobble: 0, ripple: 'glint',
    detail: (x, y, random) => wavelets(x, y, random) + lilyPad(x + random.between(-20, 20), y + 22, true),
  },
  highland: {
    top: crimson, side: '#cfc4dc', radius: 6, wobble: 0,
    face: (x, y) => times(3, (i) => line(`M${x},${y - 3 - i * 13}h120`, '#8a7ca8', 3) +
      line(`M${x},${y - 12 - i * 13}h120`, '#fff8f0', 2)),
    cover: (x, y) => line(`M${x - 46},${y - 75}v135M${x + 44},${y - 75}v135`, gold, 3.5) +
      inked(star(x, y - 24, 24, 10), shade(crimson, 0.25), 2, gold),
  },
  obstacles: [() => column(0, 0, 1, { ...gilded, height: 132 }), () => statue(0, 0, 1.02, { colour: '#9a9cc0' })],
  decorations: {
    Petals: () => each([[-28, -14], [6, -26], [28, -2], [-6, 4], [-24, 26], [18, 26]], ([x, y], i) =>
      leaf(x, y, 0.8, i * 77, i % 2 ? '#e2506c' : '#f490a8')),
    Mosaic: () => inked(ellipse(0, 0, 44), '#8c94cc', 3, '#c89c50') + line(ellipse(0, 0, 36), marble, 2) +
      fill(star(0, 0, 33, 12, 4, 45), '#c87890') + inked(star(0, 0, 41, 11), '#f0d088', 1.5, '#a07c48') +
      fill(ellipse(0, 0, 6), '#8c94cc'),
  },
  closeUp: {
    middle: () => inked('M850,622H1070L1240,1090H680Z', crimson, 3, '#3a1830') +
      line('M864,624L712,1090M1056,624L1208,1090', gold, 5) +
      each([[330, 560], [1590, 1360]], ([outer, inner]) => statue(outer, 690, 2) + candelabrum(inner, 665, 1.5)),
    fore: () => curtain(0, 1) + curtain(1920, -1),
  },
};
