// A dockside store by lantern light, stacked to the rafters.

import {
  anchor, arch, band, barrel, blob, cart, crate, crates, dots, each, every, fill, floorboards, glow, gradient, lantern, line,
  masonry, moon, palette, place, planking, rect, ropeCoil, sacks, seeded, span, sunbeam, times, tube, urn,
} from '../../scenery/index.mjs';
import { allCells, cornerOf } from '../board.mjs';
import { boardBox } from '../ground.mjs';
import { kerbLip } from '../waters.mjs';

const timber = '#7a5040';

const straw = (x, y, scale, random) =>
  line(times(3, () => `M${x + Math.round(random.between(-8, 8))},${y + Math.round(random.between(-5, 5))}l${Math.round(16 * scale)},${Math.round(random.between(-9, 9))}`), '#f0d078', 1.8, 0.85);

const nightWindow = (x) => gradient(arch(x, 84, 96, 130), ['#2f3878', '#7f9cd8']) + (x === 720 ? moon(x - 18, 22, 13) : '') +
  tube(`${arch(x, 84, 96, 130)}M${x},84v-130M${x - 48},40h96M${x - 48},-2h96`, timber, 4);

const shelves = (x) => fill(rect(x - 90, 10, 180, 156), '#241830', 0.55) + crate(x - 50, 84, 0.7) + urn(x + 6, 84, 0.62) +
  barrel(x + 54, 84, 0.7) + sacks(x - 38, 160, 0.62) + crate(x + 44, 160, 0.78) +
  tube(`M${x - 90},166V0M${x + 90},166V0M${x - 94},88h188M${x - 94},8h188`, '#96684a', 7);

const hangingLantern = (x, top, y, scale = 1) => line(`M${x},${top}V${y - 44 * scale}`, '#241830', 2.5 * scale) +
  lantern(x, y, scale);

const doors = (x) => planking([x - 96, 0, 192, 168], '#a06c48', 24) +
  tube(`M${x - 96},166V0h192V166M${x},0V166M${x - 96},0L${x},166 ${x + 96},0M${x - 96},84h192`, timber, 8);

/** Long boards, chequered only by their wear. */
const deck = () => floorboards(boardBox, '#b88c60', [480, 40]) +
  fill(each(allCells.filter(([column, row]) => (column + row) % 2), (cell) => rect(...cornerOf(cell), 120, 120)), '#5f3440', 0.13);

export default {
  far: () => planking([span.left, -180, span.width, 350], '#7a5850', 40) +
    masonry([span.left, 116, span.width, 54], '#756880', [56, 27]) + band(-180, 110, [['#1d1430', 0.75], ['#1d1430', 0]]) +
    each([240, 720, 1200, 1680], nightWindow) + each([0, 480, 1440, 1920], shelves) + doors(960) +
    tube(`M${span.left},-76h${span.width}${every(-120, span.right, 240, (x) => `M${x},166V-180M${x - 64},-76L${x},-12 ${x + 64},-76`)}`, timber, 17) +
    each([360, 840, 1080, 1560], (x) => hangingLantern(x, -10, 84, 0.85)) + barrel(690, 168, 0.66) + barrel(738, 170, 0.66) +
    crates(1210, 170, 0.62),
  ground: {
    colours: ['#b88c60', '#aa7e58'], around: ['#6f5450', '#5a4448'], kerb: '#8a5c40',
      slabs: { size: [520, 0.06], staggered: true, joint: '#5f4038' },
    paving: (box, colour) => fill(rect(...box), colour), pattern: deck, aroundPaving: (box) => masonry(box, '#6c6078', [110, 64]),
      speck: straw, specks: 22,
  },
  sides: () => crates(80, 330, 1.4) + crate(230, 300, 1.1) + barrel(300, 350, 0.95) + lantern(230, 226, 0.9) +
    sacks(110, 480, 1.15) + ropeCoil(270, 480) + barrel(60, 630, 1.1) + barrel(140, 650, 1.1) + crate(280, 660, 0.95) +
    lantern(280, 596, 0.9) + crates(170, 860, 1.3) + times(3, (i) => barrel(1640 + i * 68, 300 + (i % 2) * 14, 1.05)) +
    crates(1870, 400, 1.3) + cart(1720, 530, 1.1) + crate(1630, 690, 0.95) + lantern(1630, 626, 0.9) +
    anchor(1760, 720, 1.05) + sacks(1870, 690, 1) + ropeCoil(1690, 790),
  filler: (x, y, random) => random.pick([crates(x, y, 1.4), crates(x, y, 1.2), barrel(x, y, 1.3), sacks(x, y, 1.2)]),
  sunlight: '#ffc878',
  light: () => each([720, 1200], (x) => sunbeam(x, 30, 80, 560, '#b8d0ff', 0.09)) +
    each([[230, 206], [280, 576], [1630, 606]], ([x, y]) => glow(x, y, 160, '#ffb050', 0.35)),
  air: { mote: 'pollen', colour: '#ffd8a0' },
  lowland: {
    lip: kerbLip('#7d7490', '#2f2438'), bank: '#5f4038', surface: '#2b1c34', deep: '#140e24', sink: 28, radius: 4, wobble: 0,
    detail: (x, y) => line(`M${x - 34},${y - 60}v120M${x - 4},${y - 60}v120${times(6, (i) => `M${x - 34},${y - 50 + i * 20}h30`)}`,
      '#8f6444', 4.5, 0.75) + gradient(rect(x - 60, y - 60, 120, 120), [['#140e24', 0], ['#140e24', 0.55]]),
  },
  highland: {
    top: '#d8b07c', side: '#35243a', radius: 4, wobble: 0,
    face: (x, y) => tube(`M${x + 9},${y}v-44M${x + 111},${y}v-44M${x + 9},${y - 4}l102,-34M${x + 111},${y - 4}l-102,-34`, '#96684a',
      6),
    cover: (x, y) => planking([x - 60, y - 75, 120, 135], '#e0b884', 24) +
      fill(dots([-48, -24, 0, 24, 48].map((dx) => [x + dx, y + 8]), 1.8), palette.ink, 0.6),
    detail: (x, y, random) => random.pick([ropeCoil(x, y - 26, 0.62), barrel(x + 16, y - 4, 0.55), '']),
  },
  obstacles: [() => crates(0, 0, 1.02, { colour: '#d8a05c' }), () => sacks(0, 0, 1.04)],
  decorations: {
    Straw: () => fill(blob(0, 8, 38, 19), '#d8b058', 0.8) +
      times(12, (i) => straw(-36 + ((i * 23) % 56), -8 + ((i * 13) % 34), 1.1, seeded(i))),
    Rope: () => ropeCoil(-6, 6),
  },
  closeUp: {
    middle: () => crates(130, 720, 2.6) + barrel(360, 690, 1.6) + sacks(1560, 680, 1.4) + crates(1810, 720, 2.4) +
      sunbeam(530, 300, 120, 640, '#b8d0ff', 0.1) + sunbeam(1390, 300, 120, 640, '#b8d0ff', 0.1),
    fore: () => hangingLantern(180, 0, 250, 2.2) + hangingLantern(1750, 0, 190, 2.2) + crate(70, 1150, 3, { colour: '#54384a' }) +
      place(1840, 1140, barrel(0, 0, 2.9, { colour: '#54384a' })),
  },
};
