// The violet-and-gold vocabulary of the interface, for every module that draws a piece of it.

import { blur, chamfer, each, ellipse, fill, glow, gradient, inked, line, palette, place, shade, star, tint } from '../kit/index.mjs';
import { symbol } from '../pipeline/symbols.mjs';

const { ink, gold, brass, paper, white } = palette;

/** The colours of `Tone` in the game's theme. */
export const tones = {
  Violet: '#5d4f96', Orange: '#e88f2a', Green: '#4fa85a', Red: '#d8453c',
  Blue: palette.shield, Gold: palette.energy, Teal: '#37a5b8', Purple: '#9a52d0',
};

export const golden = ['#ffe9a8', [gold, 1, 0.3], [brass, 1, 1]];
export const velvet = ['#3b3260', '#241d3b'];
export const parchment = ['#fbf0d4', '#ecd5a2'];
export const abyss = '#171024';

export const dropShadow = (d, opacity = 0.5) => place(2, 6, blur(fill(d, '#0d0818', opacity), 5));

/** A gradient with an outline. */
export const plated = (d, stops, width = 3, edge = ink) => gradient(d, stops) + line(d, edge, width);

export const stud = (x, y, radius = 8) =>
  inked(star(x, y, radius, radius * 0.62), gold, 2.5) + fill(star(x - 1, y - 1, radius * 0.4, radius * 0.25), '#fff4d0');

/** A chamfered face in a gold rim. */
export function rimmed(x, y, width, height, face, { cut = 14, rim = 4.5 } = {}) {
  const outer = chamfer(x, y, width, height, cut);
  const inner = chamfer(x + rim, y + rim, width - 2 * rim, height - 2 * rim, cut - rim * 0.55);
  return line(outer, ink, 6) + gradient(outer, golden) + plated(inner, face, 1.5);
}

export function panel(x, y, width, height, face = velvet) {
  const corner = inked('M0,32V13L13,0H32L26,7H16L7,16V26Z', gold, 2.2) + stud(8, 8);
  const corners = [[x, y, 1, 1], [x + width, y, -1, 1], [x, y + height, 1, -1], [x + width, y + height, -1, -1]];
  const onPaper = face === parchment;
  return dropShadow(chamfer(x, y, width, height, 14)) + rimmed(x, y, width, height, face) +
    line(chamfer(x + 11, y + 11, width - 22, height - 22, 10), onPaper ? brass : gold, 1.4, onPaper ? 0.6 : 0.26) +
    each(corners, ([cx, cy, sx, sy]) => place(cx, cy, corner, { scale: [sx, sy] }));
}

export const disc = (x, y, r, colour) =>
  plated(ellipse(x, y, r), golden, 4) + plated(ellipse(x, y, r - 6), [tint(colour, 0.1), shade(colour, 0.5)], 2) +
  line(`M${x - r * 0.6},${y - r * 0.42}A${r * 0.73},${r * 0.73} 0 0 1 ${x + r * 0.1},${y - r * 0.73}`, white, 2.5, 0.35);

/** The square frame of a skill, a status or a piece of equipment. */
export const framed = (x, y, side, colour) =>
  plated(chamfer(x, y, side, side, side * 0.14), golden, 3.5) +
  plated(chamfer(x + 4.5, y + 4.5, side - 9, side - 9, side * 0.11), [colour, shade(colour, 0.62)], 2) +
  glow(x + side / 2, y + side * 0.45, side * 0.42, tint(colour), 0.5);

/** A library symbol in cream, outlined in ink. */
export function emblem(name, x, y, size, { color = paper, outline = 5 } = {}) {
  return `<g stroke="${ink}" stroke-width="${(outline * 512) / size}">${symbol(name, { x, y, size, color: ink })}</g>` +
    symbol(name, { x, y, size, color });
}

/** A halo that leaves the inside of its outline clear, so that it can lie on top of what it surrounds. */
export function halo(d, colour = palette.sun, width = 14) {
  return `<mask id="outside" maskUnits="userSpaceOnUse" x="-500" y="-500" width="2000" height="2000">` +
    `<rect x="-500" y="-500" width="2000" height="2000" fill="#fff"/><path d="${d}"/></mask>` +
    `<g mask="url(#outside)">${blur(line(d, colour, width, 0.9), 5)}</g>`;
}
