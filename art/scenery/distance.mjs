// Skies and whatever is far enough away to have no outline. Layers run across `span`, which covers the widest screen.

import {
  each, ellipse, fill, glow, gradient, line, palette, place, polygon, puff, round, seeded, shade, star, tint,
} from '../kit/index.mjs';
import { arch, every, rect, scatter, times } from './strokes.mjs';

export const span = Object.freeze({ left: -320, right: 2240, width: 2560 });

/** A gradient right across the picture: a sky, a sea, or with transparent stops a haze. */
export const band = (top, bottom, stops) => gradient(rect(span.left, top, span.width, bottom - top), stops);

export const haze = (top, bottom, colour, strength = 0.7) => band(top, bottom, [[colour, 0], [colour, strength]]);

export const sun = (x, y, radius = 30, colour = '#fff2c0') =>
  glow(x, y, radius * 17, colour, 0.9, radius * 6.5) + glow(x, y, radius * 3.6, '#ffffff', 0.85) +
    fill(ellipse(x, y, radius), '#fffff4');

export const moon = (x, y, radius = 28, colour = '#f4f0ff') =>
  glow(x, y, radius * 6, '#c8c8ff', 0.5) + fill(ellipse(x, y, radius), colour) +
  each([[-0.3, -0.3, 0.22], [0.35, 0.15, 0.28], [-0.2, 0.5, 0.14]], ([dx, dy, size]) =>
    fill(ellipse(x + dx * radius, y + dy * radius, size * radius), shade(colour, 0.14)));

export function stars(top, bottom, count = 140) {
  const random = seeded(top + count);
  return scatter(count, [span.left, top, span.width, bottom - top], random, (x, y) => {
    const size = random.between(1, 2.1) ** 2;
    return fill(star(x, y, size * 1.3, size * 0.45), palette.white, round(random.between(0.35, 0.95)));
  });
}

/** A long, flat-bottomed cloud. */
export const cloud = (x, y, halfWidth, colour = '#ffe8d0', opacity = 0.65) =>
  place(x, y, fill('M-100,0Q-84,-11 -62,-8Q-52,-22 -30,-17Q-12,-34 14,-20Q34,-25 46,-11Q76,-13 100,0Z', colour, opacity) +
    fill('M-60,7Q-10,0 70,7Q0,11 -60,7Z', colour, opacity * 0.7), { scale: [halfWidth / 100, 0.5 + halfWidth / 300] });

/** Mountains on `base`, lit from the left, with a `cap` of snow if that colour is given. */
export function ridge(base, height, colour, { step = 280, lit = '#ffe0b8', cap, depth = 120 } = {}) {
  const random = seeded(base * 3 + height);
  const peaks = every(span.left - step, span.right, step * 0.72, (x) => {
    const [w, h] = [random.between(0.55, 0.85) * step, random.between(0.5, 1) * height];
    const at = (points) => polygon(points.map(([u, v]) => [x + u * w, base - v * h]));
    return fill(at([[-1, 0], [-0.42, 0.6], [-0.3, 0.56], [0, 1], [0.36, 0.58], [0.48, 0.62], [1, 0]]), colour) +
      (cap ? fill(at([[-0.3, 0.56], [0, 1], [0.36, 0.58], [0.18, 0.64], [0.1, 0.5], [-0.04, 0.64], [-0.14, 0.48]]), cap) : '') +
      fill(at([[-1, 0], [-0.42, 0.6], [-0.3, 0.56], [0, 1], [-0.06, 0.6], [0.08, 0.4], [-0.2, 0]]), lit, 0.3);
  });
  return peaks + fill(rect(span.left, base - 1, span.width, depth), colour);
}

/** Rolling hills or dunes, with a `lit` crest. */
export function hills(base, height, colour, { step = 420, depth = 120, lit = tint(colour, 0.3) } = {}) {
  const random = seeded(base * 5 + height);
  const crest = every(span.left, span.right + step, step, (x) => {
    const top = round(base - random.between(0.45, 1) * height);
    return `C${x + step * 0.2},${base} ${x + step * 0.25},${top} ${x + step * 0.5},${top}S${x + step * 0.8},${base} ${x + step},${base}`;
  });
  const d = `M${span.left},${base}${crest}v${depth}H${span.left}Z`;
  return fill(d, lit) + place(12, 4, fill(d, colour));
}

const fir = (x, y, h) => polygon([[0, 1], [0.16, 0.66], [0.09, 0.66], [0.25, 0.36], [0.17, 0.36], [0.34, 0], [-0.34, 0],
  [-0.17, 0.36], [-0.25, 0.36], [-0.09, 0.66], [-0.16, 0.66]].map(([u, v]) => [x + u * h, y - v * h]));

/** A wood of firs, or of `leafy` trees. */
export function treeline(base, height, colour, { leafy = false, depth = 60 } = {}) {
  const random = seeded(base + height);
  const trees = every(span.left, span.right, height * (leafy ? 0.9 : 0.42), (x) => {
    const h = random.between(0.55, 1) * height;
    return leafy ? puff(x, base - h * 0.3, h * 0.8, h * 0.62, { lobes: 9, random }) : fir(x + random.between(0, 10), base, h);
  });
  return fill(trees, colour) + fill(rect(span.left, base - 2, span.width, depth), colour);
}

/** The roofs and spires of a town, with a few lit windows. */
export function skyline(base, height, colour, { depth = 80, windows = palette.sun } = {}) {
  const random = seeded(base * 7 + height);
  return fill(rect(span.left, base - 1, span.width, depth), colour) + every(span.left, span.right, 52, (x, i) => {
    const tower = i % 7 === 3;
    const [w, h] = tower ? [17, height] : [random.between(26, 38), random.between(0.3, 0.62) * height];
    return fill(polygon([[x - w, base], [x - w, base - h], [x - w - 4, base - h], [x, base - h - (tower ? 52 : 26)],
      [x + w + 4, base - h], [x + w, base - h], [x + w, base]]), colour) +
      fill(arch(round(x + random.between(-9, 9)), round(base - h + 18), 6, 12), windows, random.pick([0, 0.6, 0.9]));
  });
}

export const farCastle = (x, y, scale = 1, colour = '#6c6698') => place(x, y,
  fill('M-130,20L-84,-12V-46h8v6h7v-6h8v6h7v-6h8V-26H-28V-62h-5l19,-30 19,30H0V-40H18V-78h7v6h7v-6h7v6h7v-6h7V-28H76V-46l14,-20 14,20V-10L160,20Z', colour) +
  fill('M-84,-12V-46h8V-14ZM-28,-26V-62h-5l19,-30 -7,30V-26ZM18,-40V-78h7V-40Z', '#ffd0a8', 0.4) +
  line('M-14,-92v-14', colour, 1.6) + fill('M-14,-106l14,4 -14,4Z', colour) +
  fill(arch(-13, -44, 5, 10) + arch(36, -48, 5, 10) + arch(90, -30, 4, 8), palette.sun), { scale });

export const pyramid = (x, y, height, colour = '#d8a070') => place(x, y,
  fill('M-120,0L0,-100 130,0Z', shade(colour, 0.28)) + fill('M-120,0L0,-100 34,0Z', tint(colour, 0.3)) +
  line(times(6, (i) => `M${-120 * (i + 1) / 7},${-100 + (100 * (i + 1)) / 7}h${(250 * (i + 1)) / 7}`), shade(colour, 0.5), 1, 0.3) +
  fill('M-17,-86L0,-100 18,-86Z', '#ffe9a0'), { scale: height / 100 });

export const birds = (x, y, colour = '#5a4a7a') =>
  line(each([[0, 0], [26, -12], [48, 6], [-24, -16]], ([dx, dy]) => `M${x + dx - 8},${y + dy - 3}q5,-3 8,3q3,-6 8,-3`), colour, 1.8,
    0.8);

/** A shaft of light that falls from (x, y) towards the lower right. */
export const sunbeam = (x, y, width, length, colour = '#fff0b8', strength = 0.1) => each([1, 0.6], (part) =>
  gradient(polygon([[x - width * part * 0.3, y], [x + width * part * 0.3, y], [x + length * 0.45 + width * part, y + length],
    [x + length * 0.45 - width * part, y + length]]), [[colour, 0], [colour, strength, 0.12], [colour, 0]]));

/** Darkens a 1920×1080 picture towards its edges, and on beyond them. */
export const vignette = (colour = '#1c1468', strength = 0.62) =>
  '<radialGradient id="vignette" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" gradientTransform="translate(940 460) scale(1300 900)">' +
  each([[0.46, 0], [0.62, 0.36], [0.8, 0.78], [1, 1.15]], ([offset, part]) =>
    `<stop offset="${offset}" stop-color="${colour}" stop-opacity="${round(strength * part)}"/>`) +
  `</radialGradient><path d="${rect(span.left, -180, span.width, 1440)}" fill="url(#vignette)" style="mix-blend-mode:multiply"/>`;
