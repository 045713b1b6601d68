// What an area attack does to each of its targets on the map. skillRes.json gives the skills theirs.

import { skeleton } from '../pipeline/assets.mjs';
import { gradient, inked, line, palette, polar, star } from '../scenery/index.mjs';
import { effect, many } from './motion.mjs';
import {
  arrow, bloom, burst, chest, comet, cut, drop, feet, flash, hoop, hues, note, rising, shockwave, sigil, smoke, spirit, streak,
  tongue, twinkle,
} from './sprites.mjs';

/** The figures release an effect this long before their blow lands. */
const hit = 0.14;

const impact = (colour, size = 1) => [bloom(colour, hit - 0.02),
  { part: flash(colour), at: hit - 0.02, life: 0.22, y: chest, pace: 'out', scale: [0.3 * size, size], rotation: [0, 18] },
    burst(streak(colour), 9, { at: hit, life: 0.3, reach: 130 * size })];

function stroke(colour, rotation, at, x = 0) {
  const [dx, dy] = polar(0, 0, 36, rotation);
  return { part: cut(colour), at, life: 0.28, pace: 'out', rotation, x: [x + dx, x - dx], y: [chest + dy, chest - dy],
    scaleY: [0.3, 1.1], scaleX: [1.4, 0.8] };
}

/** Comes down from the upper left, and arrives at `arrival`. */
const falling = (part, arrival = hit, x = 0, y = chest) =>
  ({ part, at: arrival - hit, life: hit + 0.03, x: [x - 150, x + 14], y: [y - 340, y + 32], rotation: 156,
    alpha: [0, 1, 1, 1, 1, 1, 0] });

const splash = (colour) => burst(drop(colour), 11, { at: hit, life: 0.5, fall: 100, spin: 0 });
const implosion = (colour) => ({ part: hoop(colour), life: hit + 0.03, y: chest, scale: [1.5, 0.2] });

const moonbeam = gradient('M-34,-250H34L62,0A62,22 0 0 1 -62,0Z', [[hues.moon, 0], [hues.moon, 0.9]]);
const crescent = inked('M10,-40A42,42 0 1 0 40,14A34,34 0 0 1 10,-40Z', '#f4f4ff', 3.5, '#5f64b8');
const gust = (colour) => line('M-90,0A90,30 0 0 0 70,18', colour, 9, 0.85) +
  line('M-60,-22A90,30 0 0 1 88,-4', palette.white, 4, 0.7);
const whirl = (colour) => many(5, (share) =>
  ({ part: gust(colour), at: share * 0.16, life: 0.42, y: [feet - share * 150, feet - 70 - share * 150],
  scaleX: [0.5 + share, -0.7 - share * 0.6, 0.6 + share] }));

const strikes = {
  Slash: () => [stroke(hues.steel, 40, 0.04), stroke(hues.steel, -44, 0.12), impact(hues.steel, 0.75)],
  Pierce: () => [{ part: cut(hues.steel), at: 0.04, life: 0.26, rotation: 90, y: chest - 12, scaleX: 0.7, scaleY: [0.4, 1.4],
    pace: 'out' }, impact(hues.steel, 0.8)],
  Arrows: () => [[0, -46, 42, -16, 24].map((x, i) => falling(arrow(hues.ice), hit + i * 0.05, x, chest + (i % 3) * 26)),
    impact(hues.ice, 0.7)],
  Water: () => [whirl(hues.water), stroke(hues.water, 70, 0.06), shockwave(hues.water, hit), bloom(hues.water, hit),
    splash(hues.water)],
  Arcane: () => [{ part: sigil(hues.arcane), life: 0.5, y: chest, pace: 'out', scale: [0.3, 1.1], rotation: [0, 120] },
    impact(hues.arcane, 0.8), burst(twinkle(hues.arcane), 7, { at: hit, life: 0.5 })],
  Dark: () => [implosion(hues.dark), rising(smoke('#4a2c70'), 7, { at: hit - 0.04, y: 0, lift: 90 }),
    rising(tongue([hues.dark, '#e0b8ff', '#2b1848']), 6, { at: hit, size: 1.1 }), impact(hues.arcane, 0.7)],
  Spirits: () => [shockwave(hues.ghost, 0.06), rising(spirit(hues.ghost), 4, { at: 0.04, life: 0.5, lift: 170, size: 1.2 }),
    impact(hues.ghost, 0.6)],
  Star: () => [falling(comet(hues.moon, inked(star(0, 0, 36, 16, 5), '#fff4b8', 3, '#e8a040'))), shockwave(hues.moon, hit),
    impact(hues.holy), burst(twinkle(hues.moon), 8, { at: hit, life: 0.55 })],
  Moon: () => [{ part: moonbeam, at: 0.04, life: 0.5, y: feet, scaleX: [0.2, 1.1, 1, 0.9, 0.2], additive: true },
    { part: crescent, life: 0.6, y: [-170, -200], rotation: [-30, 10] }, shockwave(hues.moon, hit),
    rising(twinkle(hues.moon), 7, { at: hit })],
  Song: () => [many(3, (share) =>
    ({ part: hoop(hues.holy), at: 0.06 + share * 0.25, life: 0.34, y: chest, pace: 'out', scale: [0.2, 1.2] })),
    burst(note(hues.holy), 6, { at: hit, life: 0.55, spin: 0, fall: -40, size: 1.2 })],
};

export default function* () {
  for (const [name, sprites] of Object.entries(strikes)) yield skeleton(`GridAni/${name}`, () =>
    effect(0.8, sprites(), { density: 1.2 }));
}
