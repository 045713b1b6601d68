// The brushes. Each returns SVG markup that needs nothing defined elsewhere, so drawings are joined with `+`.
//
// `shape`, `inked` and `tube` are solid: they belong to a drawing's silhouette. The rest decorate, and vanish from it.

import { createHash } from 'node:crypto';
import { palette, shade, tint } from './palette.mjs';
import { ellipse, round } from './paths.mjs';

const { ink } = palette;

/** `light` is 1 when lit from the left, -1 from the right; a `silhouette` width draws solid ink only. */
let pen = { light: 1, silhouette: 0 };

function withPen(change, draw) {
  const before = pen;
  pen = { ...pen, ...change };
  try {
    return draw();
  } finally {
    pen = before;
  }
}

/** Runs `draw` lit from the other side, for a drawing that will be shown mirrored. */
export const relit = (draw) => withPen({ light: -pen.light }, draw);

/** Runs `draw` so that its solid parts come out as plain ink, fattened by a stroke of `width`. */
export const silhouette = (draw, width = 9.5) => withPen({ silhouette: width }, draw);

/** The drawing on top of its own silhouette: the heavy outer line of a cut-out. */
export const cutOut = (draw, width = 9.5) => silhouette(draw, width) + draw();

/** Named after their content, definitions never clash and a picture's text does not depend on drawing order. */
const idOf = (...content) => `i${createHash('sha1').update(JSON.stringify(content)).digest('hex').slice(0, 10)}`;

const decoration = (markup) => (pen.silhouette ? '' : markup);

/** Flat colour (or a gradient's `fill`) without an outline. */
export const fill = (d, colour, opacity = 1) =>
  decoration(`<path d="${d}" fill="${colour}"${opacity < 1 ? ` fill-opacity="${opacity}"` : ''}/>`);

export const line = (d, colour = ink, width = 2.5, opacity = 1) =>
  decoration(`<path d="${d}" fill="none" stroke="${colour}" stroke-width="${width}"` +
    `${opacity < 1 ? ` stroke-opacity="${opacity}"` : ''}/>`);

/** Flat colour with an outline, for things too small to shade. */
export function inked(d, colour, width = 2.5, edge = ink) {
  if (pen.silhouette) return `<path d="${d}" fill="${ink}" stroke="${ink}" stroke-width="${pen.silhouette}"/>`;
  return `<path d="${d}" fill="${colour}" stroke="${edge}" stroke-width="${width}"/>`;
}

export function clip(d, markup) {
  const id = idOf(d);
  return decoration(`<clipPath id="${id}"><path d="${d}"/></clipPath><g clip-path="url(#${id})">${markup}</g>`);
}

/**
 * The one shape function: shade, then the base colour shifted towards the light by `depth`, a `rim` of highlight along
 * the lit edge, whatever is painted `inside`, and an `outline` in the `edge` colour.
 */
export function shape(d, colour, { depth = 6, rim = 2.8, inside = '', outline = 2.6, edge = ink } = {}) {
  if (pen.silhouette) return inked(d, colour);
  const id = idOf(d, depth, pen.light);
  const lit = `<clipPath id="${id}"><path d="${d}" transform="translate(${-depth * pen.light},${round(-depth * 0.8)})"/></clipPath>` +
    `<g clip-path="url(#${id})">${fill(d, tint(colour))}${place(rim * pen.light, rim * 1.3, fill(d, colour))}</g>`;
  return fill(d, shade(colour)) + clip(d, lit + inside) + (outline ? line(d, edge, outline) : '');
}

/** A shaded, outlined stroke: a shaft, a limb, a rope. */
export function tube(d, colour, width) {
  if (pen.silhouette) return `<path d="${d}" fill="none" stroke="${ink}" stroke-width="${width + pen.silhouette}"/>`;
  return line(d, ink, width + 5) + line(d, shade(colour), width) +
    place(-width * 0.16 * pen.light, -width * 0.16, line(d, colour, round(width * 0.6)));
}

/** Moves markup to (x, y), turned clockwise by `rotate` degrees; `scale` is a number or [x, y]. */
export function place(x, y, markup, { rotate = 0, scale = 1 } = {}) {
  if (!markup) return '';
  const turn = rotate ? ` rotate(${round(rotate)})` : '';
  const size = scale === 1 ? '' : ` scale(${scale})`;
  return `<g transform="translate(${round(x)},${round(y)})${turn}${size}">${markup}</g>`;
}

/** The drawing flipped about x = 0, still lit from the proper side. */
export const mirrored = (draw) => place(0, 0, relit(draw), { scale: [-1, 1] });

/** The drawing and its mirror image. */
export const symmetric = (draw) => mirrored(draw) + draw();

export const fade = (markup, opacity) => `<g opacity="${opacity}">${markup}</g>`;

export function blur(markup, deviation) {
  const id = idOf('blur', deviation);
  return decoration(`<filter id="${id}" x="-30%" y="-30%" width="160%" height="160%">` +
    `<feGaussianBlur stdDeviation="${deviation}"/></filter><g filter="url(#${id})">${markup}</g>`);
}

/** A stop is a colour, or [colour, opacity, offset]; stops without an offset are spread evenly. */
const stopsOf = (stops) => stops.map((stop, i) => {
  const [colour, opacity = 1, offset = i / (stops.length - 1)] = [stop].flat();
  return `<stop offset="${round(offset)}" stop-color="${colour}" stop-opacity="${round(opacity)}"/>`;
}).join('');

/** Fills a path with a linear gradient that runs along `towards` ([0, 1] is downwards) across its bounding box. */
export function gradient(d, stops, towards = [0, 1]) {
  const id = idOf(stops, towards);
  return decoration(`<linearGradient id="${id}" x2="${towards[0]}" y2="${towards[1]}">${stopsOf(stops)}</linearGradient>`) +
    fill(d, `url(#${id})`);
}

/** Fills a path with a gradient from the middle of its bounding box outwards. */
export function radial(d, stops) {
  const id = idOf('radial', stops);
  return decoration(`<radialGradient id="${id}">${stopsOf(stops)}</radialGradient>`) + fill(d, `url(#${id})`);
}

export const glow = (x, y, radius, colour, strength = 0.7, radiusY = radius) =>
  radial(ellipse(x, y, radius, radiusY), [[colour, strength], [colour, strength * 0.42, 0.45], [colour, 0]]);

/** The shadow of something `halfWidth` wide that stands at (x, y). */
export const contactShadow = (x, y, halfWidth) =>
  fill(ellipse(x + halfWidth * 0.3 * pen.light, y + 1, halfWidth * 1.25, halfWidth * 0.27), '#1d1838', 0.22) +
  fill(ellipse(x, y - 1, halfWidth * 0.85, halfWidth * 0.2), '#1d1838', 0.36);

/** Joins the markup that `draw(item, index)` gives for each item. */
export const each = (items, draw) => items.map(draw).join('');

/** A whole SVG file showing the rectangle (x, y, width, height) at `scale` pixels a unit. */
export const svg = (markup, { x = 0, y = 0, width, height, scale = 1 }) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${Math.round(width * scale)}" height="${Math.round(height * scale)}" ` +
  `viewBox="${x} ${y} ${width} ${height}" stroke-linejoin="round" stroke-linecap="round">${markup}</svg>`;
