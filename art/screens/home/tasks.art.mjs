// The task book, its rewards and their chest.

import { disc, dropShadow, golden, parchment, plated, stud } from '../../interface/ornaments.mjs';
import { currencies } from '../../items/tokens.mjs';
import { picture, skeleton } from '../../pipeline/assets.mjs';
import {
  band, birds, bush, chamfer, clip, cloud, cutOut, each, ellipse, farCastle, fill, flower, glow, gradient, hills, line, oak, palette, pine, place,
  polar, polygon, ridge, roundRect, scatter, seeded, shade, shape, star, symmetric, times, treeline, tuft,
} from '../../scenery/index.mjs';
import { buildings } from './buildings.mjs';

const { gold, ink, sun } = palette;

/** Open, with its spine on the origin. */
function book() {
  const cover = roundRect(-850, -462, 1700, 924, 30);
  const leaf = (out) => `M0,-420Q70,-452 300,-444T${806 + out},${-440 + out}V${424 + out}Q560,${428 + out} 300,${424 + out}T0,446Z`;
  const corner = (side) => place(850, 462 * side, shape('M4,4H-104Q-96,-22 -60,-26Q-26,-26 -26,-60Q-22,-96 4,-104Z', gold, { depth: 4 }) + stud(-17, -17, 9), { scale: [1, side] });
  const half = (gutter) => each([15, 10, 5], (out) => fill(leaf(out), '#dcc08c') + line(leaf(out), '#8a6a48', 1.6)) + gradient(leaf(0), parchment) +
    gradient(leaf(0), [['#6a3c48', gutter, 0], ['#8a5a40', 0.1, 0.05], ['#8a5a40', 0, 0.14], ['#8a5a40', 0, 0.93], ['#8a5a40', 0.16, 1]], [1, 0]) + line(leaf(0), '#6a4a3c', 2.4);
  return dropShadow(cover) + plated(cover, ['#84344c', '#4c2044'], 6) + line(roundRect(-838, -450, 1676, 900, 22), gold, 2.5, 0.7) +
    shape('M-40,430H14V494L-13,474 -40,494Z', '#d8453c') + place(0, 0, half(0.36), { scale: [-1, 1] }) + half(0.5) + symmetric(() => corner(1) + corner(-1));
}

/** The picture on the left page: the road out of town, behind the stage's reward. */
function plate() {
  const outline = 'M-320,190V-110Q-320,-150 -270,-150Q-150,-196 0,-196T270,-150Q320,-150 320,-110V190Z';
  const random = seeded(5);
  const meadow = [-320, 96, 640, 90];
  const view = band(-200, 70, ['#5a58a8', ['#d890a8', 1, 0.55], '#ffd8a0']) + cloud(-200, -96, 90, '#ffd8c8') + cloud(210, -110, 70, '#ffd8c8') +
    place(-480, 0, ridge(100, 190, '#9880b4', { step: 330 }) + hills(130, 44, '#7c98a0', { step: 400 }) + treeline(150, 56, '#4f8078'), { scale: 0.5 }) +
    farCastle(206, 28, 0.7) + birds(-150, -50) + band(72, 200, ['#93b456', '#5c8c4c']) + fill('M-130,200Q-40,130 90,112T190,72h14Q230,116 130,134T90,200Z', '#dcbb7e') +
    scatter(40, meadow, random, (x, y) => tuft(x, y, 0.8, '#4d7a48')) + scatter(14, meadow, random, (x, y) => flower(x, y, 1, '#fffaf0')) +
    pine(-226, 110, 0.6) + oak(-300, 180, 0.7, { colour: '#e08a36' }) + pine(300, 190, 0.75) + bush(226, 192, 0.6) + glow(0, -6, 190, sun, 0.75);
  return clip(outline, view) + line(outline, ink, 13) + line(outline, gold, 7) + stud(0, -196, 13) + symmetric(() => stud(320, 190, 12));
}

const stamp = () => line(chamfer(4, 4, 144, 60, 12), '#b02a22', 4.5, 0.85) + line(chamfer(11, 11, 130, 46, 8), '#b02a22', 1.6, 0.7);

const buildingIcon = (draw, scale) => disc(60, 60, 57, '#4f8fc0') +
  clip(ellipse(60, 60, 50), band(0, 90, ['#84b4e8', '#ffe8c0']) + band(84, 120, ['#93b456', '#5c8c4c']) + place(60, 96, draw(), { scale }));

const rays = (radius, count) => `<radialGradient id="ray" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="${radius}"><stop stop-color="${sun}" stop-opacity="0.6"/>` +
  `<stop offset="1" stop-color="${gold}" stop-opacity="0"/></radialGradient>` +
  times(count, (i) => fill(polygon([[0, 0], polar(0, 0, radius, (i * 360) / count), polar(0, 0, radius, ((i + 0.45) * 360) / count)]), 'url(#ray)'));

function breathLight() {
  const breath = (size) => ({
    duration: 1.6,
    bones: { halo: { scale: [[0, size], [0.8, size * 1.12], [1.6, size]] }, sparks: { rotation: [[0, 0], [1.6, 60, 'linear']], scale: [[0, size]] } },
    slots: { halo: { alpha: [[0, 0.65], [0.8, 1], [1.6, 0.65]] } },
  });
  return {
    parts: {
      halo: glow(0, 0, 92, '#ff9a20', 1) + line(ellipse(0, 0, 61), '#fff4c0', 6),
      sparks: times(6, (i) => shape(star(...polar(0, 0, 69, i * 60), 10, 3.6), '#fff4c0', { depth: 0, outline: 1.5, edge: '#b8741c' })),
    },
    bones: [{ name: 'halo' }, { name: 'sparks' }],
    slots: [{ name: 'halo' }, { name: 'sparks' }],
    animations: { icon: breath(0.97), building: breath(0.94) },
  };
}

// The chest stands on the origin, and its lid turns on the rim at y = -150.
const wood = '#a05a38';
const rivets = (x, ys) => each(ys, (y) => shape(ellipse(x, y, 5), '#fff0b8', { depth: 2, outline: 2 }));

const chestBody = () => cutOut(() =>
  shape('M-176,-150H176L162,-8H-162Z', wood, { depth: 14, inside: line('M-180,-102H180M-180,-56H180M-70,-150v48M56,-102v46M-50,-56v48', shade(wood, 0.5), 3.5) }) +
  symmetric(() => shape('M108,-150H144L136,-8H102Z', gold, { depth: 5 }) + shape('M128,-34H170L174,4H124Z', gold, { depth: 5 })) +
  shape(roundRect(-186, -160, 372, 26, 8), gold, { depth: 5 }) + shape('M-38,-150H38V-94Q38,-66 0,-52Q-38,-66 -38,-94Z', gold, { depth: 6 }), 12) +
  symmetric(() => rivets(122, [-112, -68])) + fill(`${ellipse(0, -108, 11)}`, ink) + fill('M-5,-104H5L9,-78H-9Z', ink);

const lidShut = () => cutOut(() =>
  shape('M-178,-8Q-184,-122 -110,-126H110Q184,-122 178,-8Z', wood, { depth: 14, inside: line('M-190,-52H190M-190,-92H190M40,-92v40', shade(wood, 0.5), 3.5) }) +
  symmetric(() => shape('M108,-8Q112,-100 84,-130H120Q150,-100 144,-8Z', gold, { depth: 5 })) + shape(roundRect(-188, -28, 376, 24, 8), gold, { depth: 5 }) +
  shape(star(0, -34, 44, 32), gold, { depth: 5 }), 12) + shape(star(0, -34, 24, 17), '#b060f0', { depth: 5 }) + symmetric(() => rivets(124, [-56]) + rivets(114, [-98]));

const lidOpen = () => cutOut(() => shape('M-166,0L-190,-124Q-150,-160 0,-160T190,-124L166,0Z', gold, { depth: 5 }) +
  shape('M-146,0L-166,-114Q-130,-140 0,-140T166,-114L146,0Z', '#7a2c50', { depth: 16, inside: glow(0, 0, 170, sun, 0.9, 130) }), 12);

function hoard() {
  const kinds = Object.values(currencies);
  const heap = [[-30, -44], [40, -40], [-92, -22], [98, -20], [4, -16], [-50, -6], [56, -4], [-132, 0], [136, 0]];
  return each(heap, ([x, y], i) => place(x, y, kinds[(i + 3) % kinds.length](), { scale: 0.36, rotate: x / 4 }));
}

export function chest() {
  const burst = 0.6;
  const opened = { lid: { part: [[0, 'lidOpen']] }, shut: { alpha: [[0, 0]] }, hoard: { alpha: [[0, 1]] }, rays: { alpha: [[0, 1]] } };
  const from = (before, after) => [[0, before], [burst, after, 'step']];
  const sparks = Array.from({ length: 14 }, (_, i) => ({ name: `spark${i}`, to: polar(0, 0, 380 + (i % 3) * 130, 190 + i * 12.3) }));
  const ofSparks = (keys) => Object.fromEntries(sparks.map((spark) => [spark.name, keys(spark)]));
  return {
    density: 1.5,
    parts: {
      rays: { box: [-250, -250, 500, 500], draw: () => glow(0, 0, 200, gold, 0.45) + rays(250, 12) },
      shadow: fill(ellipse(8, 0, 236, 30), ink, 0.55) + fill(ellipse(4, 0, 200, 20), ink, 0.7), body: chestBody(), shut: lidShut(), lidOpen: lidOpen(), hoard: hoard(), spark: gradient(star(0, 0, 26, 8), golden),
    },
    bones: [{ name: 'rays', y: -670, scale: 3 }, { name: 'shadow' }, { name: 'body' }, { name: 'lid', parent: 'body', y: -150 }, { name: 'hoard', parent: 'body', y: -160 },
      ...sparks.map(({ name }) => ({ name, y: -170 }))],
    slots: [{ name: 'rays', additive: true, alpha: 0 }, { name: 'shadow' }, { name: 'lid', part: null }, { name: 'hoard', alpha: 0 }, { name: 'body' }, { name: 'shut', bone: 'lid' },
      ...sparks.map(({ name }) => ({ name, part: 'spark', alpha: 0 }))],
    animations: {
      entrance: {
        duration: 0.5,
        bones: {
          body: { y: [[0, -900], [0.28, 0, 'in']], scaleY: [[0.27, 1.1], [0.34, 0.8, 'out'], [0.5, 1, 'back']], scaleX: [[0.27, 0.94], [0.34, 1.14, 'out'], [0.5, 1, 'back']] },
          shadow: { scale: [[0, 0.2], [0.28, 1, 'in']] },
        },
        figure: { alpha: [[0, 0], [0.1, 1]] },
        events: [[0.28, 'sound_chest_land']],
      },
      open: {
        duration: 1.3,
        bones: {
          body: { rotation: [[0, 0], [0.08, -4], [0.18, 5], [0.28, -6], [0.38, 6], [0.48, 0]], scaleY: [[0.4, 1], [burst - 0.03, 0.82], [burst + 0.08, 1.12, 'out'], [0.95, 1]] },
          lid: { scaleY: [[burst - 0.01, 1], [burst, 0.3, 'step'], [burst + 0.22, 1, 'back']] },
          rays: { scale: [[burst, 0], [burst + 0.35, 1, 'out']], rotation: [[burst, -5], [1.3, 0, 'linear']] },
          ...ofSparks(({ to: [x, y] }) => ({ x: [[burst, 0], [1.3, x, 'out']], y: [[burst, 0], [1.3, y, 'out']], rotation: [[burst, 0], [1.3, x / 2]] })),
        },
        slots: {
          lid: { part: [[burst, 'lidOpen']] }, shut: { alpha: from(1, 0), flash: [[0.3, 0], [burst, 0.8]] }, hoard: { alpha: from(0, 1) }, rays: { alpha: from(0, 1) },
          body: { flash: [[0.3, 0], [burst, 0.8], [0.85, 0]] },
          ...ofSparks(() => ({ alpha: [...from(0, 1), [1.05, 1], [1.3, 0]] })),
        },
        events: [[0.02, 'sound_chest_open'], [burst, 'sound_chest_burst'], [burst, 'burst']],
      },
      idle: { duration: 4, bones: { rays: { rotation: [[0, 0], [4, 30, 'linear']] }, lid: { scaleY: [[0, 1], [2, 1.03], [4, 1]] } }, slots: opened },
    },
  };
}

export default function* () {
  yield picture('UI/Task/Book', { box: [-865, -495, 1730, 995], draw: book });
  yield picture('UI/Task/Plate', { box: [-336, -212, 672, 418], density: 1.5, draw: plate });
  yield picture('UI/Task/Stamp', { size: [152, 68], density: 2, draw: stamp });
  yield skeleton('UI/Task/BreathLight', breathLight);
  yield skeleton('UI/Task/Chest', chest);

  const { SakiaBefore, SakiaAfter, ...houses } = buildings;
  for (const [name, draw] of Object.entries({ ...houses, Sakia: SakiaBefore })) {
    const tall = name === 'Sakia';
    yield picture(`UI/Task/Building/${name}`, { box: [-290, -400, 580, 440], density: 1.5, draw: () => place(0, 0, draw(), { scale: tall ? 0.85 : 1 }) });
    yield picture(`UI/Task/Building/Icon${name}`, { size: [120, 120], density: 3, draw: () => buildingIcon(draw, tall ? 0.2 : 0.24) });
  }
}
