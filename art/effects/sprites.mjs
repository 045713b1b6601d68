// The small drawings that effects are made of, each about its origin, and the usual ways in which they move.

import {
  edgeOf, ellipse, fill, flame, glow, gradient, inked, line, palette, place, polar, prism, puff, seeded, shade, solid, star, times,
  tint,
} from '../scenery/index.mjs';
import { many } from './motion.mjs';

const { white, ink } = palette;

export const hues = Object.freeze({
  steel: '#ffe9a0', fire: '#ff8a2a', ice: '#8fdcff', arcane: '#b878ff', dark: '#7a3cc0', blood: '#e82c48', venom: '#98d838',
    holy: '#ffe080', life: '#78e860',
  water: '#48b8e8', sand: '#e8c484', moon: '#c8d4ff', ghost: '#70f0b8',
});

export const halo = (colour) => glow(0, 0, 90, colour, 0.9);
export const twinkle = (colour) => glow(0, 0, 22, colour, 0.8) + fill(star(0, 0, 17, 4), tint(colour, 0.7));
export const flash = (colour) => inked(star(0, 0, 72, 26, 8, 10), tint(colour, 0.25), 4, shade(colour, 0.25)) +
  fill(star(0, 0, 48, 16, 8, 10), white);
export const hoop = (colour) => line(ellipse(0, 0, 90), colour, 16, 0.35) + line(ellipse(0, 0, 90), tint(colour, 0.5), 6);
export const smoke = (colour) => solid(puff(0, 0, 40, 34, { lobes: 8 }), colour, { depth: 10, outline: 0 });
export const tongue = (colours) => flame(0, 26, 1, colours);
export const shard = (colour) => prism(34, 130, colour);
export const bubble = (colour) => fill(ellipse(0, 0, 14), colour, 0.75) + line(ellipse(0, 0, 14), edgeOf(colour), 2.6) +
  fill(ellipse(-5, -5, 4), white, 0.9);
export const cross = (colour) => inked('M-5,-16H5V-5H16V5H5V16H-5V5H-16V-5H-5Z', tint(colour, 0.3), 3, edgeOf(colour));
export const note = (colour) => inked(`${ellipse(-6, 14, 11, 8)}M1,14V-26Q10,-14 20,-12Q22,-4 17,2Q14,-8 6,-10V14Z`, colour, 3,
  edgeOf(colour));
export const snowflake = (colour) =>
  times(3, (i) => place(0, 0, line('M0,-16V16M-5,-13L0,-8 5,-13M-5,13L0,8 5,13', colour, 3), { rotate: i * 60 }));

// These point up, so that they are turned to the heading of `polar`.
export const streak = (colour) => fill('M0,-24L5,0 0,24 -5,0Z', tint(colour, 0.35));
export const drop = (colour) => inked('M0,-18Q13,2 10,9A11,11 0 0 1 -10,9Q-13,2 0,-18Z', colour, 2.6, edgeOf(colour)) +
  fill(ellipse(-4, 5, 2.4, 4), white, 0.7);
export const cut = (colour) => fill('M-10,-125Q62,0 -10,125Q14,0 -10,-125Z', colour, 0.75) +
  fill('M-10,-120Q48,0 -10,120Q24,0 -10,-120Z', white);
export const arrow = (colour) => line('M0,150V60', colour, 8, 0.4) + line('M0,0V96', ink, 8) + line('M0,0V96', '#d8b078', 4) +
  inked('M0,-16L10,10H-10Z', palette.steel, 3) + inked('M0,76l10,12v16l-10,-8 -10,8V88Z', colour, 2.5);
export const comet = (colour, head) => gradient('M-26,0Q-20,110 0,230Q20,110 26,0Z', [[colour, 0.95], [colour, 0]]) +
  glow(0, 0, 62, colour, 0.9) + head;

export const spirit = (colour) => glow(0, 0, 56, colour, 0.6) +
  gradient('M-22,0A22,24 0 0 1 22,0Q22,40 -6,76Q2,44 -14,34Q-22,20 -22,0Z', [tint(colour, 0.6), [colour, 0.1]]) +
  fill(ellipse(-8, -3, 4.5, 6.5) + ellipse(8, -3, 4.5, 6.5) + ellipse(0, 14, 4, 7), '#2b2040');

/** A circle of runes, to be laid flat or held upright. */
export const sigil = (colour) => line(ellipse(0, 0, 84), colour, 18, 0.3) +
  line(ellipse(0, 0, 90) + ellipse(0, 0, 72) + star(0, 0, 72, 41.5, 6), tint(colour, 0.45), 4) +
  fill(times(12, (i) => star(...polar(0, 0, 81, i * 30), 6, 2.4)), white);

/** The middle of a figure's body, and the ground under it. */
export const [chest, feet] = [-45, 50];

/** Sprites that fly apart from (x, y), turned to their heading unless they `spin`, and pulled down by `fall`. */
export function burst(part, count, { at = 0, life = 0.4, reach = 120, x = 0, y = chest, fall = 0, spin, size = 1, ...rest } = {}) {
  const random = seeded(count + reach);
  return many(count, (share) => {
    const heading = share * 360 + random.between(0, 30);
    const [dx, dy] = polar(0, 0, reach * random.between(0.65, 1.1), heading);
    const path = (from, by, sag) => many(7, (_, i) => from + by * (1 - (1 - i / 6) ** 2.4) + sag * (i / 6) ** 2);
    const scale = size * random.between(0.7, 1.15);
    return { part, at, life, x: path(x, dx, 0), y: path(y, dy, fall), rotation: spin ? [heading, heading + spin] : spin ?? heading,
      scale: [scale, scale, scale * 0.4], alpha: [0, 1, 1, 1, 1, 1, 1, 0], ...rest };
  });
}

/** Sprites that float up by `lift` from about `y`, starting one after another within `spread` seconds. */
export function rising(part, count, { at = 0, spread = 0.2, life = 0.45, width = 60, y = 20, lift = 130, size = 1, ...rest } = {}) {
  const random = seeded(count + lift);
  return many(count, (share, i) => {
    const [x, from, scale] = [width * (2 * ((i * 0.618 + 0.2) % 1) - 1), y + random.between(-24, 24),
      size * random.between(0.7, 1.15)];
    return { part, at: at + share * spread, life, x: [x, x + random.between(-14, 14)], y: [from, from - lift],
      scale: [scale * 0.5, scale, scale * 0.7], ...rest };
  });
}

/** A ring that runs out along the ground. */
export const shockwave = (colour, at, size = 1.3) =>
  ({ part: hoop(colour), at, life: 0.38, y: feet, pace: 'out', scaleX: [0.2, size], scaleY: [0.07, size * 0.36] });

export const bloom = (colour, at, life = 0.4) =>
  ({ part: halo(colour), at, life, y: chest, scale: [1, 1.7], alpha: [0, 1, 0.6, 0.3, 0], additive: true });
