// The pieces that the manual's pictures are made of: a patch of the battlefield, its figures, cards, marks and icons.
// A picture is 720 by 548, with its origin at the top left.

import { stillOf } from '../../figures/rig/puppet.mjs';
import { card } from '../../hud/cards.art.mjs';
import { cardEmblem } from '../../hud/emblems.mjs';
import { disc, emblem, golden, plated, stud } from '../../interface/ornaments.mjs';
import {
  chamfer, clip, contactShadow, each, ellipse, fill, glow, gradient, inked, line, mirrored, palette, place, polygon, roundRect, shade, shape, tint,
} from '../../kit/index.mjs';
import { boon, buff, debuff, hues, skill } from '../../symbols/frames.mjs';
import { heroSkills } from '../../symbols/skills.mjs';
import { buffs, debuffs } from '../../symbols/statuses.mjs';
import { label } from './lettering.mjs';

const { gold, ink, paper, sun, white } = palette;

export const width = 720;
export const height = 548;

/** Late sky over a meadow; `horizon` is where the grass begins. */
export function meadow(horizon = 150) {
  return gradient(`M0,0H${width}V${horizon + 40}H0Z`, ['#6a64b0', ['#d890a8', 1, 0.6], '#ffd8a0']) +
    glow(140, horizon - 30, 160, sun, 0.8, 70) +
    fill(`M0,${horizon}Q120,${horizon - 40} 260,${horizon - 16}T520,${horizon - 30}T${width},${horizon - 10}V${horizon + 40}H0Z`, '#8a84b8', 0.8) +
    gradient(`M0,${horizon}H${width}V${height}H0Z`, ['#9cbc5a', '#6f9446']);
}

/** A dusky hall for pages about the interface. */
export const hall = () => gradient(`M0,0H${width}V${height}H0Z`, ['#433a66', '#2b2545']) + glow(width / 2, height * 0.45, 320, '#6b5aa0', 0.5, 240);

/** A board of cells: `origin` is the top left corner of cell [0, 0]. */
export function board(columns, rows, { origin = [60, 170], size = 100 } = {}) {
  const [ox, oy] = origin;
  const centre = ([c, r]) => [ox + (c + 0.5) * size, oy + (r + 0.5) * size];
  const foot = ([c, r]) => [ox + (c + 0.5) * size, oy + (r + 0.8) * size];
  const box = ([c, r], inset = 0) => roundRect(ox + c * size + inset, oy + r * size + inset, size - 2 * inset, size - 2 * inset, 10);
  const cells = [];
  for (let r = 0; r < rows; r += 1) for (let c = 0; c < columns; c += 1) cells.push([c, r]);
  const ground = fill(roundRect(ox - 10, oy - 10, columns * size + 20, rows * size + 20, 18), shade('#7f9f48', 0.3)) +
    each(cells, ([c, r]) => fill(box([c, r], 2), (c + r) % 2 ? '#8aab4e' : '#93b456') + line(box([c, r], 2), '#5e7e3a', 1.4, 0.6));
  return { size, centre, foot, box, ground };
}

/** Blue outline: where a unit can walk. */
export const reach = (field, cells) => each(cells, (cell) => fill(field.box(cell, 6), palette.shield, 0.2) + line(field.box(cell, 6), '#9ad4ff', 4));

/** Hatched red: what a unit can strike. */
export function strikes(field, cells) {
  const hatch = (cell) => {
    const [x, y] = field.centre(cell);
    const h = field.size / 2;
    const stripes = each([-3, -2, -1, 0, 1, 2, 3], (i) => `M${x - h + i * 30},${y + h}L${x + h + i * 30},${y - h}`);
    return fill(field.box(cell, 6), palette.foe, 0.28) + clip(field.box(cell, 6), line(stripes, '#b42a22', 5, 0.55)) + line(field.box(cell, 6), '#ff8a7a', 3.5);
  };
  return each(cells, hatch);
}

/** A figure standing in a cell; `flip` turns it to face left. */
export function figure(field, design, cell, { flip = false, scale = 0.62 } = {}) {
  const [x, y] = field.foot(cell);
  const still = () => stillOf(design);
  return contactShadow(x, y, 40 * scale) + place(x, y, flip ? mirrored(still) : still(), { scale });
}

/** A figure anywhere, its feet on (x, y). */
export function standing(design, x, y, { flip = false, scale = 0.62 } = {}) {
  const still = () => stillOf(design);
  return contactShadow(x, y, 40 * scale) + place(x, y, flip ? mirrored(still) : still(), { scale });
}

/** The outline of an arrow's head: `points` point along +x, and are turned by `angle` radians about `tip`. */
const arrowhead = ([x, y], angle, points) =>
  polygon(points.map(([px, py]) => [x + px * Math.cos(angle) - py * Math.sin(angle), y + px * Math.sin(angle) + py * Math.cos(angle)]));

/** A path of steps from the first cell to the last, with an arrowhead. */
export function walk(field, cells, colour = gold) {
  const points = cells.map(field.centre);
  const d = `M${points.map(([x, y]) => `${x},${y}`).join('L')}`;
  const [ex, ey] = points.at(-1);
  const [px, py] = points.at(-2);
  const head = arrowhead([ex, ey], Math.atan2(ey - py, ex - px), [[26, 0], [-10, -22], [-10, 22]]);
  return line(d, ink, 22) + line(d, colour, 13) + fill(head, colour) + line(head, ink, 4);
}

/** A battle card, its centre on (x, y). `named` writes its name on its foot. */
export const battleCard = (type, x, y, scale = 1, { raised = false, glowing = false } = {}) =>
  (glowing ? glow(x, y, 90 * scale, '#7df0e4', 0.7) : '') + (raised ? glow(x, y, 80 * scale, sun, 0.6) : '') +
  place(x - 49 * scale, y - 66 * scale - (raised ? 14 * scale : 0), card(type, false), { scale });

/** A card's emblem alone, on a little disc, for marking the steps of a walk. */
export const stepMark = (type, x, y) => fill(ellipse(x, y, 26), ink) + fill(ellipse(x, y, 22), paper) + cardEmblem(type, x, y, 0.5);

/** A row of cards, centred on (x, y). */
export const hand = (types, x, y, scale = 0.8, options = () => ({})) => {
  const step = 104 * scale;
  const left = x - ((types.length - 1) * step) / 2;
  return each(types, (type, i) => battleCard(type, left + i * step, y, scale, options(i)));
};

export const cardColours = { ATK: palette.attack, ES: palette.shield, PT: palette.potion, EN: palette.energy };

/** A status or skill icon, `size` across, centred on (x, y). */
export function icon(id, x, y, size = 72) {
  const find = (table, frame) => {
    for (const [hue, symbols] of Object.entries(table)) if (id in symbols) return frame(symbols[id], hues[hue]);
    return null;
  };
  const drawn = find(buffs, buff) ?? find(debuffs, debuff) ?? find(heroSkills, skill);
  if (!drawn) throw new Error(`no icon for ${id}`);
  return place(x - size / 2, y - size / 2, drawn, { scale: size / 96 });
}

/** A library symbol on a coloured disc. */
export const sign = (name, x, y, r, colour) => disc(x, y, r, colour) + emblem(name, x, y, r * 1.15);

/** A health bar with an optional shield bar above it. */
export function gauge(x, y, w, share, colour, { h = 16 } = {}) {
  const outline = roundRect(x, y, w, h, h / 2);
  return fill(outline, ink) + fill(roundRect(x + 3, y + 3, Math.max((w - 6) * share, h - 6), h - 6, (h - 6) / 2), colour) +
    line(roundRect(x + 6, y + 4, Math.max((w - 12) * share, 1), 2, 1), white, 2, 0.5) + line(outline, ink, 2.5);
}

/** A figure pops a number. */
export const pop = (text, x, y, colour = '#ffd24a', size = 44) =>
  label(text, x, y, { lang: 'en', size, bold: true, colour, anchor: 'middle', halo: ink });

/** A plain curved arrow from one point to another. */
export function arrow([x1, y1], [x2, y2], { bend = 40, colour = paper, width = 8 } = {}) {
  const mx = (x1 + x2) / 2 - ((y2 - y1) / Math.hypot(x2 - x1, y2 - y1 || 1)) * bend;
  const my = (y1 + y2) / 2 + ((x2 - x1) / Math.hypot(x2 - x1, y2 - y1 || 1)) * bend;
  const d = `M${x1},${y1}Q${mx},${my} ${x2},${y2}`;
  const head = arrowhead([x2, y2], Math.atan2(y2 - my, x2 - mx), [[6, 0], [-16, -14], [-16, 14]]);
  return line(d, ink, width + 7) + line(d, colour, width) + fill(head, colour) + line(head, ink, 3.5);
}

/** A little paper tag with words on it, centred on (x, y). */
export function tag(text, x, y, lang, { size = 24, colour = ink, face = paper } = {}) {
  const w = Math.max(60, [...text].reduce((sum, c) => sum + (c.charCodeAt(0) > 0x2e80 ? 1 : 0.52), 0) * size + 28);
  const outline = chamfer(x - w / 2, y - size * 0.95, w, size * 1.6, 8);
  return plated(outline, [face, shade(face, 0.12)], 3) + label(text, x, y + size * 0.3, { lang, size, colour, anchor: 'middle', bold: true });
}

/** A gold-rimmed round plaque for one figure or symbol. */
export const medal = (x, y, r, colour) => plated(ellipse(x, y, r), golden, 4) + plated(ellipse(x, y, r - 7), [tint(colour, 0.15), shade(colour, 0.5)], 2);

export { boon, chamfer, clip, each, ellipse, fill, glow, gradient, inked, line, place, plated, polygon, roundRect, shade, shape, stud, tint };
