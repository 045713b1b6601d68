// The floor of an environment: under the board, round it, and in the close-up.

import {
  band, blob, chamfer, clip, each, every, fill, line, mix, polygon, rect, round, roundRect, scatter, seeded, shade, solid, span,
  times, tint,
} from '../scenery/index.mjs';
import { allCells, board, cornerOf } from './board.mjs';

/** Where the far scenery meets the ground. */
export const horizon = 166;
export const closeUpHorizon = 620;

export const boardBox = [board.left, board.top, board.right - board.left, board.bottom - board.top];
const aroundBox = [span.left, horizon, span.width, 1260 - horizon];

/** Soft patches of lighter and darker earth. */
const mottle = (count, box, colours, size, random) => scatter(count, box, random, (x, y) =>
  fill(blob(x, y, random.between(0.4, 1) * size, random.between(0.15, 0.34) * size, { random }), random.pick(colours), 0.32));

/** What is left of a pavement: `count` of the stones of a box, sunk flush with the ground. */
export function flagstones([x, y, width, height], count, colour, random) {
  const places = new Set(Array.from({ length: count * 2 }, () =>
    `${Math.floor((random.between(0, width) + random.between(0, width)) / 100)},${Math.floor((random.between(0, height) + random.between(0, height)) / 80)}`));
  return each([...places].slice(0, count), (key) => {
    const [column, row] = key.split(',').map(Number);
    const d = chamfer(x + column * 50 + (row % 2) * 22, y + row * 40, round(random.between(38, 45)), round(random.between(29, 35)),
      round(random.between(4, 9)));
    return solid(d, mix(colour, shade(colour), random.between(0, 0.16)),
      { depth: 2.5, rim: 1.4, outline: 1.4, edge: shade(colour, 0.4) });
  });
}

/** The sixty cells. */
export function chequer({ colours, around, paving, pattern = () => '', speck, specks = 150 }) {
  const random = seeded(3);
  const cells = each(allCells, (cell) => {
    const [x, y] = cornerOf(cell);
    const colour = colours[(cell[0] + cell[1]) % 2];
    return paving ? paving([x, y, board.cell, board.cell], colour, random)
      : fill(rect(x, y, board.cell, board.cell), mix(colour, colours[2], random.between(0, 0.3)));
  });
  const patches = paving ? '' : mottle(130, boardBox, [tint(colours[0], 0.24), mix(colours[1], around[1], 0.5)], 48, random);
  return clip(roundRect(...boardBox, 12), cells + patches + pattern(random) +
    (speck ? scatter(specks, boardBox, random, (x, y) => speck(x, y, random.between(0.55, 0.95), random)) : ''));
}

/** What lies between the horizon and the bottom of the widest screen. */
export function surroundings({ around, aroundPaving, speck, specks = 150 }) {
  const random = seeded(5);
  if (aroundPaving) return aroundPaving(aroundBox) + band(horizon, horizon + 46, [['#1d1838', 0.5], ['#1d1838', 0]]);
  const verge = every(span.left, span.right, 80, (x) =>
    `Q${x + 40},${round(horizon - random.between(4, 18))} ${x + 80},${round(horizon - random.between(4, 9))}`);
  return fill(`M${span.left},${horizon}${verge}v20H${span.left}Z`, around[0]) + band(horizon, 1260, around) +
    mottle(130, [span.left, horizon + 50, span.width, 1040], [tint(around[0], 0.1), around.at(-1)], 130, random) +
    scatter(specks * 4, [span.left, horizon + 10, span.width, 1080], random, (x, y) =>
      speck(x, y, random.between(0.7, 1.3), random));
}

/** A line round the board, or a `kerb` of that colour. */
export function border({ kerb, around }) {
  const frame = (out) => roundRect(board.left - out, board.top - out, boardBox[2] + 2 * out, boardBox[3] + 2 * out, 10 + out);
  return kerb ? fill(frame(17), '#1d1838', 0.3) + fill(frame(12), kerb) + line(frame(12), shade(kerb, 0.7), 2.5) +
    line(frame(8), tint(kerb), 2) + fill(frame(2), shade(kerb, 0.6))
    : fill(frame(15), around[2], 0.25) + fill(frame(5), around[2], 0.75);
}

/** Slabs of `size` [width, depth] that run towards a vanishing point. */
function perspective({ colours, slabs: { size: [width, depth], staggered = false, joint } }, random) {
  const project = (x, distance) => [960 + x / distance, closeUpHorizon - 420 + 900 / distance];
  const farthest = 900 / 420;
  return fill(rect(0, closeUpHorizon, 1920, 460), joint) + times(Math.ceil(1.15 / depth), (row) => {
    const [far, near] = [farthest - row * depth, farthest - (row + 0.95) * depth];
    return every(-2200 - (staggered ? (row % 2) * width * 0.5 : 0), 2200, width, (x, i) => fill(
      polygon([project(x + 2, far), project(x + width - 2, far), project(x + width - 2, near), project(x + 2, near)]),
      shade(colours[staggered ? random.pick([0, 1]) : (i + row) % 2], random.between(0, 0.1))));
  });
}

export function closeUpGround(ground, trailColour) {
  const { colours, around, speck, specks = 150 } = ground;
  const random = seeded(9);
  const box = [0, closeUpHorizon + 30, 1920, 430];
  const base = ground.slabs ? perspective(ground, random)
    : fill(`M0,${closeUpHorizon + 9}${every(0, 1920, 160, () => `q80,${round(random.between(-44, -18))} 160,0`)}Z`, around[0]) +
      band(closeUpHorizon, 1080, [around[0], [colours[0], 1, 0.3], [colours[1], 1, 0.65], around[1]]) +
      mottle(70, box, [tint(colours[0], 0.25), shade(colours[1], 0.16)], 170, random);
  const clearing = trailColour ? each([[1, trailColour], [0.62, tint(trailColour, 0.16)]], ([size, colour]) =>
    fill(every(-100, 2100, 170, (x) => blob(x, 815 + random.between(-14, 14), 190 * size, 92 * size ** 2,
      { jitter: 0.14, random })), colour)) : '';
  const specksDrawn = speck ? scatter(specks, box, random, (x, y) =>
    (trailColour && Math.abs(y - 820) < 85 ? '' : speck(x, y, 0.8 + (y - closeUpHorizon) / 220, random))) : '';
  return base + clearing + specksDrawn + (ground.slabs
    ? band(closeUpHorizon, closeUpHorizon + 90, [['#1d1838', 0.5], ['#1d1838', 0]]) : '');
}
