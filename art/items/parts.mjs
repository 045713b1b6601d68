// Materials and fittings that the equipment shares. Every piece is drawn within 100 of the origin.

import { each, ellipse, fill, glow, inked, line, palette, place, polygon, shade, shape, star, tint, tube } from '../kit/index.mjs';

const { gold, ink, leather, white } = palette;

export const stuff = {
  bright: '#e6eef8', rust: '#b5714a', dark: '#564a7a', copper: '#d2824a', linen: '#e8d8b0', glass: '#cfeaf2',
  ruby: '#e2384f', sapphire: '#3f93e8', emerald: '#4cc070', amethyst: '#b06af0', amber: '#f7a52c', jade: '#4fc4b0',
};

/** A long thing, drawn upright within 125 of the origin, laid across the picture. */
export const slanted = (markup) => place(0, 0, markup, { rotate: 42 });

/** The same for a thing whose head is so broad that it would leave the picture. */
export const slantedBroad = (markup) => place(-9, 10, markup, { rotate: 42, scale: 0.9 });

export const sparkle = (x, y, radius, colour = white) => glow(x, y, radius * 1.5, colour, 0.5) + fill(star(x, y, radius, radius * 0.24), colour);

export const cabochon = (x, y, radius, colour) =>
  shape(ellipse(x, y, radius), colour, { depth: radius * 0.3, rim: radius * 0.12 }) +
  fill(ellipse(x - radius * 0.35, y - radius * 0.4, radius * 0.24), white, 0.9);

/** A pointed crystal, `width` and `height` either side of its middle. */
export function crystal(x, y, width, height, colour) {
  const [top, bottom] = [[x, y - height], [x, y + height]];
  const side = (dx) => [[x + dx, y - height * 0.42], [x + dx, y + height * 0.42]];
  const outline = polygon([top, ...side(width), bottom, ...side(-width).reverse()]);
  return inked(outline, colour) + fill(polygon([top, ...side(-width), bottom, ...side(-width * 0.35).reverse()]), tint(colour, 0.55)) +
    fill(polygon([top, ...side(width), bottom, ...side(width * 0.4).reverse()]), shade(colour, 0.4)) + line(outline, ink, 2.6);
}

/** A glowing ball with something `inside`. */
export const sphere = (x, y, radius, colour, inside = '') =>
  glow(x, y, radius * 1.7, tint(colour, 0.2), 0.6) + shape(ellipse(x, y, radius), colour, { depth: radius * 0.22, inside }) +
  line(`M${x - radius * 0.72},${y - radius * 0.2}Q${x - radius * 0.62},${y - radius * 0.62} ${x - radius * 0.2},${y - radius * 0.74}`, white, radius * 0.13, 0.85);

/** A wrapped handle from `top` down to `bottom`. */
export function grip(top, bottom, colour = leather, width = 13) {
  const turns = Array.from({ length: Math.floor((bottom - top) / 9) }, (_, i) => top + 8 + i * 9);
  return tube(`M0,${top}V${bottom}`, colour, width) + line(each(turns, (y) => `M${-width / 2},${y}l${width},-4`), shade(colour, 0.7), 2);
}

export const collar = (y, colour = gold, half = 11) => shape(`M${-half},${y - 5}h${2 * half}q3,5 0,10h${-2 * half}q-3,-5 0,-10Z`, colour, { depth: 2 });

export const lightning = (x, y, scale, colour = palette.energy) =>
  place(x, y, shape('M-6,-46H26L8,-12H28L-18,50 -6,6H-26Z', colour, { depth: 4 }), { scale });

export const droplet = (x, y, scale, colour) =>
  place(x, y, shape('M0,-16Q11,0 11,6A11,11 0 0 1 -11,6Q-11,0 0,-16Z', colour, { depth: 3 }), { scale });

export const leaf = (x, y, rotate, colour = palette.potion, scale = 1) =>
  place(x, y, shape('M0,0Q-17,-18 0,-40Q17,-18 0,0Z', colour, { depth: 4, inside: line('M0,0V-28', shade(colour, 0.5), 2) }), { rotate, scale });

export const heart = (x, y, scale, colour, inside = '') =>
  place(x, y, shape('M0,-38C22,-84 88,-66 78,-10C72,24 30,52 0,78C-30,52 -72,24 -78,-10C-88,-66 -22,-84 0,-38Z', colour, { depth: 12, inside }), { scale });

export const smallSkull = (x, y, scale, eyes = ink) =>
  place(x, y, shape('M-20,0C-24,-30 24,-30 20,0Q19,8 12,10V20H-12V10Q-19,8 -20,0Z', palette.bone, { depth: 4 }) +
    inked(ellipse(-9, -2, 5) + ellipse(9, -2, 5), eyes, 2) + line('M-4,14v6M4,14v6M0,6v2', ink, 2.4), { scale });

/** A closed book that bears `cover`. */
export const book = (colour, metal, cover) =>
  place(0, 0, shape('M-58,-70H66V80H-48Q-62,80 -62,66Z', shade(colour, 0.3)) +
    shape('M-48,-66H60V73H-48Q-56,66 -48,56Z', palette.paper, { depth: 2, inside: line('M-44,66H56', palette.earth, 1.5) }) +
    shape('M-48,-82H54V58H-48Q-62,58 -62,70V-68Q-62,-82 -48,-82Z', colour, { inside: line('M-44,-82V58', ink, 2.5) + line('M-34,-70H43V46H-34Z', metal, 2.5) }) +
    inked('M54,-82v24l-24,-24ZM54,58v-24l-24,24Z', metal) + inked('M-28,60v34l9,-8 9,8V60Z', stuff.ruby) + place(4, -12, cover), { rotate: 8 });

export const coin = (x, y, radius, metal = gold, face = fill(star(x, y, radius * 0.52, radius * 0.22), shade(metal, 0.4))) =>
  shape(ellipse(x, y, radius), metal, { depth: radius * 0.14, inside: line(ellipse(x, y, radius * 0.74), shade(metal, 0.35), radius * 0.07) + face });
