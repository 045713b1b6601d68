// Paints the trail, the lowland, the bridges and the highland of one map, in the manner of its environment.

import {
  blob, clip, each, edgeOf, every, fill, line, mix, pebble, place, rect, round, roundRect, seeded, shade, shadowColour, solid,
  times, tint, tube, vignette,
} from '../scenery/index.mjs';
import { allCells, board, centreOf, cornerOf, holds, outline } from './board.mjs';
import { chequer } from './ground.mjs';

/** Where the trail enters and leaves the board. The backdrop carries it on from there. */
export const trailEnds = [[0, 3], [9, 2]];

/** A worn track through the points. Its ends have no edge, so that two stretches join without a seam. */
export function trail(points, colour) {
  const random = seeded(points.length);
  const steps = points.slice(1).flatMap(([x, y], i) => {
    const [fromX, fromY] = points[i];
    const count = Math.ceil(Math.hypot(x - fromX, y - fromY) / 40);
    return Array.from({ length: count + 1 }, (_, step) =>
      [fromX + ((x - fromX) * step) / count, fromY + ((y - fromY) * step) / count + random.between(-5, 5)]);
  });
  const patches = steps.map(([x, y]) => blob(x, y, 46, 37, { jitter: 0.16, random }));
  return place(0, -4, fill(patches.slice(3, -3).join(''), shade(colour, 0.3))) + fill(patches.join(''), colour) +
    fill(each(steps, ([x, y]) => blob(x, y, 26, 13, { jitter: 0.4, random })), tint(colour, 0.16)) +
    each(steps, ([x, y]) => pebble(x + random.between(-26, 26), y + random.between(-26, 26), random.between(2, 5),
      tint(colour, 0.4)));
}

/** The shortest walk between the trail's ends, with its corners cut. */
function route(ground) {
  const walks = [[trailEnds[0]]];
  for (const walk of walks) {
    const [column, row] = walk.at(-1);
    if (holds([trailEnds[1]], [column, row])) {
      const points = walk.map(centreOf);
      return points.map((point, i) =>
        point.map((value, axis) => (2 * value + (points[i - 1] ?? point)[axis] + (points[i + 1] ?? point)[axis]) / 4));
    }
    const steps = column < 6 ? [[1, 0], [0, -1], [0, 1]] : [[0, -1], [1, 0], [0, 1]];
    for (const next of steps.map(([dx, dy]) => [column + dx, row + dy])) {
      if (holds(ground, next) && !holds(walks.map((other) => other.at(-1)), next)) walks.push([...walk, next]);
    }
  }
  return [];
}

/** Runs of one or two ground cells with lowland above and below: there the lowland passes under a bridge. */
const crossings = ({ low, ground }) => low.filter(([column]) => column > 0 && column < board.columns - 1).flatMap(([column, row]) =>
  [1, 2].map((length) => Array.from({ length }, (_, i) => [column, row + 1 + i]))
    .filter((cells) => cells.every((cell) => holds(ground, cell)) && holds(low, [column, row + cells.length + 1])));

/** Crossings that lie side by side share a bridge. */
function joined(runs) {
  const isAt = (column, row, rows) => runs.some((cells) => cells.length === rows && holds([cells[0]], [column, row]));
  return runs.flatMap(({ 0: [column, row], length: rows }) => {
    if (isAt(column - 1, row, rows)) return [];
    let columns = 1;
    while (isAt(column + columns, row, rows)) columns++;
    return [{ cell: [column, row], columns, rows }];
  });
}

function bridge({ cell, columns, rows }, { colour, stone = false }) {
  const [x, y] = cornerOf(cell);
  const [left, top, width, height] = [x - 8, y + 8, columns * board.cell + 16, rows * board.cell - 18];
  const random = seeded(x + y);
  const tone = () => mix(colour, shade(colour), random.between(0, 0.5));
  const [slabWidth, slabHeight, plankWidth] = [width / (3 * columns), height / (3 * rows), width / (7 * columns)].map(round);

  const slab = (column, row) => solid(roundRect(left + column * slabWidth, top + row * slabHeight, slabWidth, slabHeight, 5),
    tone(),
    { depth: 2.5, rim: 1.5, outline: 1.6, edge: shade(colour, 0.55) });
  const plank = (i) => solid(roundRect(left + i * plankWidth, round(top + random.between(-3, 3)), plankWidth, height, 3), tone(), {
    depth: 3, rim: 1.5, outline: 1.8,
    inside: line(`M${left + (i + 0.5) * plankWidth},${round(top + random.between(0.1, 0.7) * height)}v24`, shade(colour, 0.5), 1.5),
  });
  const parapet = (at) => solid(`M${left},${at + 8}v-14q${width / 2},-10 ${width},0v14q${-width / 2},-8 ${-width},0Z`,
    tint(colour, 0.2), { depth: 4 });
  const rope = (at) => tube(`M${left},${at - 8}q${width / 2},9 ${width},0`, '#d8b87c', 3);
  const posts = (at) => each([left - 5, left + width - 9], (post) => solid(roundRect(post, at - 19, 14, 30, 4), colour,
    { depth: 3 }));

  return fill(rect(left + 12, top + height, width - 24, 22), shadowColour, 0.35) +
    (stone ? times(3 * rows, (row) => times(3 * columns, (column) => slab(column, row))) : times(7 * columns, plank)) +
    each([top, top + height], (at) => (stone ? parapet : rope)(at) + posts(at));
}

/** The cells, and those beyond the bottom of the board into which they run on. */
const runningOn = (cells) => [...cells, ...cells.filter(([, row]) => row === board.rows - 1).flatMap(([column]) =>
  [6, 7, 8, 9].map((row) => [column, row]))];

const details = (cells, draw) => (draw ? each(cells, (cell) => draw(...centreOf(cell), seeded(cell[0] * 53 + cell[1] * 7))) : '');

function lowland(cells, { lip, bank, surface, deep, foam, sink = 20, radius = 26, wobble = 5, runs = false, source, detail,
  shore }) {
  const flowing = runs ? runningOn(cells) : cells;
  const edge = (inset) => outline(flowing, { inset, radius, wobble });
  const strata = each(flowing.map(cornerOf), ([x, y]) => every(x + 12, x + 120, 24, (at) => `M${at},${y}v${sink + 12}`));
  const depths = each([18, 28, 38], (inset) => fill(edge(inset), deep, 0.36));
  const springs = source ? each(cells.filter(([column, row]) => row === 0 && !holds(cells, [column - 1, 0])), ([column]) =>
    source(centreOf([column, 0])[0] + (holds(cells, [column + 1, 0]) ? board.cell / 2 : 0), board.top)) : '';
  return lip(edge(3)) + fill(edge(3), bank) +
    clip(edge(3), line(strata, shade(bank, 0.5), 2, 0.7) +
    place(0, sink, fill(edge(3), surface) + depths + (foam ? line(edge(5), foam, 6, 0.85) : '')) +
      details(flowing, detail) + (runs ? vignette() : '')) +
    line(edge(3), edgeOf(bank), 3) + springs + details(cells, shore);
}

/** The whole board as an island in the backdrop's sea. */
function island(water, { ground, lowland: { bank, surface, foam } }) {
  const land = allCells.filter((cell) => !holds(water, cell));
  const edge = (inset) => outline(land, { inset, radius: 26, wobble: 5 });
  return place(0, 10, each([-46, -30], (inset) => fill(edge(inset), surface, 0.4)) + line(edge(-27), foam, 2.5, 0.5)) +
    place(0, 12, line(edge(-6), foam, 13, 0.95) + fill(edge(-5), bank)) + clip(edge(-5), fill(edge(-8), ground.colours[0]) +
    chequer(ground)) + line(edge(-5), shade(bank, 0.3), 2.5);
}

/** A cliff of upright rocks, for a highland's `face`. */
export const rockFace = (colour) => (x, y, random) => every(x - 4, x + 120, 25, (left) => {
  const tone = mix(colour, '#7f7490', random.between(0, 0.45));
  return solid(`M${left},${y - 70}h27l${round(random.between(-4, 4))},42 -2,34h-26l${round(random.between(-3, 4))},-24Z`, tone,
    { depth: 7, outline: 1.8, inside: line(`M${left},${round(y - random.between(8, 26))}l11,-3 6,3`, shade(tone, 0.5), 1.6) });
});

function highland(cells, { mound, top, side, face, fringe, cover, detail, rise = 40, radius = 22, wobble = 4 }) {
  if (mound) return details(cells, mound);
  const foot = outline(cells, { inset: { top: 8, right: 2, bottom: 2, left: 2 }, radius: radius * 0.7, wobble: wobble * 0.6 });
  const plateau = outline(cells, { inset: { top: -10, right: 3, bottom: rise, left: 3 }, radius, wobble });
  const brinks = cells.filter(([column, row]) => !holds(cells, [column, row + 1])).map(cornerOf);
  const hanging = (x, y, random) => every(x, x + 120, 15, (left) => {
    const drop = round(random.between(10, 24));
    return `M${left - 1},${y - 30}v24q2,${drop * 0.7} 8,${drop}q6,${-drop * 0.4} 9,${-drop}v-24Z`;
  });
  const cliffs = each(brinks, ([x, y]) => face(x, y + board.cell, seeded(x + y))) + place(0, 11, fill(plateau, shadowColour, 0.3)) +
    (fringe ? each(brinks, ([x, y]) => ((d) => line(d, edgeOf(fringe), 3) +
    fill(d, fringe))(hanging(x, y + board.cell - rise, seeded(x)))) : '');
  return place(16, 10, fill(foot, shadowColour, 0.3)) + fill(foot, side) + clip(foot, cliffs) + line(foot, edgeOf(side), 3) +
    solid(plateau, top, { depth: 5, outline: 3, inside: details(cells, cover) }) + details(cells, detail);
}

export function paintTerrain(map, environment) {
  const bridges = environment.bridge ? crossings(map) : [];
  const low = [...map.low, ...bridges.flat()];
  return (environment.trail ? trail(route(map.ground), environment.trail) : '') +
    (environment.island ? island(low, environment) : low.length ? lowland(low, environment.lowland) : '') +
    each(joined(bridges), (span) => bridge(span, environment.bridge)) + (map.high.length ? highland(map.high, environment.highland)
      : '');
}
