// What the stage lays on the cells: ranges, targets and the path. Also the cell lines and the drifting sunlight.

import { picture } from '../pipeline/assets.mjs';
import { symbol } from '../pipeline/symbols.mjs';
import {
  clip, each, ellipse, every, fill, glow, inked, line, palette, place, roundRect, seeded, star, times,
} from '../scenery/index.mjs';

const { ink, gold, white, foe } = palette;
const face = roundRect(-55, -55, 110, 110, 11);

const mark = (key, draw) => picture(key, { box: [-60, -60, 120, 120], density: 2, draw });
const quarters = (draw) => times(4, (i) => place(0, 0, draw(i), { rotate: i * 90 }));
const outlined = (d, colour, width, edge = ink) => line(d, edge, width + 4.5) + line(d, colour, width);
const corners = (colour) => quarters(() => outlined('M-54,-31V-48q0,-6 6,-6H-31', colour, 5.5));

/** A tinted cell that grows stronger towards its rim. */
const tinted = (colour, rim, opacity) =>
  fill(face, colour, opacity) + clip(face, each([30, 20, 11], (width) => line(face, colour, width, 0.22))) +
    line(face, rim, 2.4, 0.95);

const hatching = (colour) => clip(face, line(times(9, (i) => `M${-170 + i * 26},60l120,-120`), colour, 6, 0.3));

const cellMarks = {
  BornRange: () => tinted('#48d8a0', '#e0fff0', 0.2),
  BornRangeEmpty: () => tinted('#48d8a0', '#e0fff0', 0.3) + line('M-14,0H14M0,-14V14', '#1c6a58', 10, 0.55) +
    line('M-14,0H14M0,-14V14', '#e0fff0', 5.5),
  Selected: () => corners(white),
  SelRange: () => tinted('#f0283c', '#ffd0c0', 0.26) + hatching('#b01828'),
  BossPart: () => tinted('#a858e8', '#f0d8ff', 0.24) + quarters(() => fill(star(-43, -43, 7, 3), '#f0d8ff')),
  Attackable: () => corners(foe) + inked(ellipse(39, -39, 18.5), '#d8342c', 3.5) + line(ellipse(39, -39, 15), '#ffc8b0', 1.3) +
    symbol('crossed-swords', { x: 39, y: -39, size: 23, color: white }),
  SkillRange: () => clip(face, each([22, 12], (width) => line(face, gold, width, 0.25))) + line(face, ink, 6, 0.6) +
    line(face, '#ffd870', 3.2),
  SkillTarget: () => quarters(() => inked('M-9,-56H9L0,-39Z', '#ffd870', 2.6)),
  SkillDirect: () => glow(0, -28, 32, gold, 0.5) + inked('M0,-50L24,-25H10V-10H-10V-25H-24Z', '#ffd870', 4) +
    line('M-13,-30L0,-43', white, 2.6),
};

/** The ends that meet a neighbour overshoot the cell, so that no cap shows. */
const pathPiece = (d, head = '') => line(d, palette.sun, 32, 0.22) + line(d, ink, 22) + (head && inked(head, ink, 8)) +
  line(d, '#ffe9a0', 14) + (head && fill(head, '#ffe9a0'));

const pathPieces = {
  Start: () => pathPiece('M0,0V-80'),
  Straight: () => pathPiece('M0,-80V80'),
  Corner: () => pathPiece('M80,0H26Q0,0 0,26V80'),
  End: () => pathPiece('M-80,0H-4', 'M-6,-26L30,0 -6,26Z'),
};

const rangeLine = (d) => line(d, '#3ca8ff', 30, 0.2) + line(d, '#3ca8ff', 19, 0.35);
const rangeEdge = (d) => line(d, '#1c4a8a', 11, 0.75) + line(d, '#e4f8ff', 6.5);

/**
 * The range is told by its outline; the cells inside get only a breath of tint and a fine rim, so that the ground, its
 * grid and whatever stands on it keep their own colours.
 */
function rangeSides(pattern) {
  const closed = (draw) => quarters((i) => (pattern[i] === '0' ? draw('M-70,-60H70') : ''));
  const tile = roundRect(-54, -54, 108, 108, 10);
  return fill(tile, '#8fd8ff', 0.06) + line(tile, '#e4f8ff', 2, 0.55) + closed(rangeLine) +
    closed((d) => line(d, '#1c4a8a', 11, 0.75)) + closed((d) => line(d, '#e4f8ff', 6.5));
}

const rangeCorners = (pattern) => quarters((i) => (pattern[i] === 'T' ? rangeLine('M60,-60h0.1') + rangeEdge('M60,-60h0.1') : ''));

const cellLines = (colour, opacity) => line(every(120, 1200, 120, (x) => `M${x},0v720`) +
  every(120, 720, 120, (y) => `M0,${y}h1200`), colour, 2, opacity);

/** Every patch is drawn again beyond each edge, so that copies of the picture join up. */
function sunPatches() {
  const random = seeded(4);
  return times(7, (i) => {
    const [x, y, size] = [i * 229 + random.between(0, 90), (i * 390) % 900, random.between(170, 290)];
    return each([-1600, 0, 1600], (dx) => each([-900, 0, 900], (dy) => glow(x + dx, y + dy, size, '#ffe0a0', 0.06, size * 0.55)));
  });
}

export default function* () {
  for (const [name, draw] of Object.entries(cellMarks)) yield mark(`UI/BattleField/${name}`, draw);
  for (const [name, draw] of Object.entries(pathPieces)) yield mark(`UI/BattleField/PathIcon/${name}`, draw);
  for (const pattern of ['0000', '0100', '0101', '0110', '0111', '1111']) yield mark(`UI/MovingRange/G${pattern}`, () =>
    rangeSides(pattern));
  for (const pattern of ['FFTF', 'FTTF', 'TFTF', 'TTTF', 'TTTT']) yield mark(`UI/MovingRange/G${pattern}`, () =>
    rangeCorners(pattern));
  yield picture('Materials/GridDark', { size: [1200, 720], draw: () => cellLines('#2b2040', 0.17) });
  yield picture('Materials/GridLight', { size: [1200, 720], draw: () => cellLines('#fff0e0', 0.15) });
  yield picture('MapLight/Rays', { size: [1600, 900], density: 0.25, draw: sunPatches });
}
