// What all scenery is drawn with, on top of the kit.

import { cutOut, ellipse, fill, mix, palette, place, round, seeded, shape } from '../kit/index.mjs';

export const shadowColour = '#1d1838';

export const rect = (x, y, width, height) => `M${round(x)},${round(y)}h${round(width)}v${round(height)}h${round(-width)}Z`;

/** An opening with a round top, standing on (x, y). */
export const arch = (x, y, width, height) =>
  `M${x - width / 2},${y}v${width / 2 - height}a${width / 2},${width / 2} 0 0 1 ${width},0V${y}Z`;

/** Joins what `draw(index)` gives for each of `count` indices. */
export const times = (count, draw) => Array.from({ length: count }, (_, i) => draw(i)).join('');

/** Joins what `draw(value, index)` gives at every `step` from `from` up to, but without, `to`. */
export const every = (from, to, step, draw) => times(Math.max(0, Math.ceil((to - from) / step)), (i) => draw(from + i * step, i));

/** Calls `draw(x, y)` at random points of a box, from the farthest to the nearest. */
export function scatter(count, [x, y, width, height], random, draw) {
  const points = Array.from({ length: count }, () => [random.between(x, x + width), random.between(y, y + height)]);
  return points.sort((a, b) => a[1] - b[1]).map((point) => draw(...point.map(Math.round))).join('');
}

/** Scenery is outlined in a dark tone of its own colour, so that the inked figures stand out against it. */
export const edgeOf = (colour) => mix(colour, palette.ink, 0.74);

export const solid = (d, colour, options = {}) => shape(d, colour, { outline: 2.2, edge: edgeOf(colour), ...options });

/**
 * Turns a drawing with its foot at the origin into a prop: `(x, y, scale = 1, options)` stands it there, with a shadow
 * of `halfWidth`. `draw` is given the options and a `random` that depends on the place.
 */
export const prop = (halfWidth, draw, { contour = 5.5 } = {}) => (x, y, scale = 1, { flip = false, ...options } = {}) => {
  const body = () => draw({ random: seeded(x * 31 + y), ...options });
  const width = halfWidth * scale;
  return (halfWidth ? fill(ellipse(x + width * 0.3, y - 2, width * 1.15, width * 0.3), shadowColour, 0.28) : '') +
    place(x, y, contour ? cutOut(body, round(contour / Math.max(1, scale * 0.8))) : body(),
      { scale: [flip ? -scale : scale, scale] });
};
