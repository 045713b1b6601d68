// Where the board lies on a 1920×1080 screen, the maps that are played on it, and the outlines of their patches.

import { readdirSync, readFileSync } from 'node:fs';
import { round, seeded, smooth } from '../kit/index.mjs';

export const board = Object.freeze({ left: 360, top: 180, right: 1560, bottom: 900, columns: 10, rows: 6, cell: 120 });

/** The top left corner of a cell. */
export const cornerOf = ([column, row]) => [board.left + column * board.cell, board.top + row * board.cell];

export const centreOf = (cell) => cornerOf(cell).map((value) => value + board.cell / 2);

export const allCells = Array.from({ length: board.columns * board.rows }, (_, i) =>
  [i % board.columns, Math.floor(i / board.columns)]);

export const holds = (cells, [column, row]) => cells.some(([c, r]) => c === column && r === row);

export function readMaps() {
  const folder = new URL('../../assets/Config/Maps/', import.meta.url);
  return readdirSync(folder).sort().map((file) => {
    const { Env, tiles } = JSON.parse(readFileSync(new URL(file, folder), 'utf8'));
    const cellsOf = (kind) => allCells.filter((_, i) => tiles[i].startsWith(kind));
    return { name: file.replace('.json', ''), environment: Env, ground: cellsOf('Ground'), low: cellsOf('LowLand'),
      high: cellsOf('HighLand') };
  });
}

/** Clockwise round a cell: the side's name, the corner where it starts, its direction, and the way out across it. */
const sides = [['top', [0, 0], [1, 0], [0, -1]], ['right', [1, 0], [0, 1], [1, 0]], ['bottom', [1, 1], [-1, 0], [0, 1]],
  ['left', [0, 1], [0, -1], [-1, 0]]];

const plus = (a, b, times = 1) => [a[0] + b[0] * times, a[1] + b[1] * times];

/** Each closed border of the cells, as the straight runs that make it up. Cells that only share a corner stay apart. */
function borders(cells) {
  const edges = new Map();
  for (const cell of cells) {
    sides.forEach(([, start, , out], side) => {
      if (!holds(cells, plus(cell, out))) edges.set(`${plus(cell, start)},${side}`, { from: plus(cell, start), side });
    });
  }
  const loops = [];
  while (edges.size) {
    const loop = [];
    for (let edge = edges.values().next().value; edge;) {
      loop.push(edge);
      edges.delete(`${edge.from},${edge.side}`);
      const [end, side] = [plus(edge.from, sides[edge.side][2]), edge.side];
      edge = `${end}` === `${loop[0].from}` ? null
        : [1, 0, 3].map((turn) => edges.get(`${end},${(side + turn) % 4}`)).find(Boolean);
    }
    loops.push(loop.filter((edge, i) => edge.side !== loop.at(i - 1).side));
  }
  return loops;
}

/**
 * The outline of a set of cells. `inset` is one distance or { top, right, bottom, left }; corners are rounded over
 * `radius`, and the sides wander by up to `wobble`, in the same way at every inset.
 */
export function outline(cells, { inset = 0, radius = 24, wobble = 0 } = {}) {
  const inward = (side) => sides[side][3].map((value) => -value * (inset[sides[side][0]] ?? inset));
  return borders(cells).map((runs) => {
    const corners = runs.map((run, i) => plus(plus(cornerOf(run.from), inward(run.side)), inward(runs.at(i - 1).side)));
    return smooth(runs.flatMap(({ from, side }, i) => {
      const [, , along, out] = sides[side];
      const [start, end] = [corners[i], corners[(i + 1) % runs.length]];
      const length = Math.hypot(end[0] - start[0], end[1] - start[1]);
      const margin = Math.min(2 * radius, length / 2);
      const steps = Math.max(1, Math.round((length - 2 * margin) / 38));
      const random = seeded(from[0] * 17 + from[1] * 131 + side);
      return [start, ...Array.from({ length: steps + 1 }, (_, step) =>
        plus(plus(start, along, margin + ((length - 2 * margin) * step) / steps), out, round(random.between(-wobble, wobble))))];
    }));
  }).join('');
}
