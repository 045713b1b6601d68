// The weather of the great spells, over the whole screen. skillRes.json gives the skills theirs.

import { skeleton } from '../pipeline/assets.mjs';
import { ellipse, fill, glow, inked, palette, place, radial, rect, seeded, star } from '../scenery/index.mjs';
import { effect, many } from './motion.mjs';
import { comet, hoop, hues, note, smoke, spirit, tongue, twinkle } from './sprites.mjs';

const duration = 1.2;

/** Tints the screen, most of all towards its edges. It is drawn small and shown large. */
const veil = (colour) => ({ part: radial(rect(-128, -72, 256, 144), [[colour, 0.12], [colour, 0.36, 0.55], [colour, 0.8]]),
  scale: 10.4, alpha: [0, 1, 1, 1, 0.7, 0] });

/** Sprites all over the screen, each of which travels by (dx, dy). */
function shower(part, count, [dx, dy], { life = 0.5, size = 1, ...rest } = {}) {
  const random = seeded(count + dx);
  return many(count, (share, i) => {
    const [x, y] = [((i * 0.618) % 1) * 2000 - 1000 - dx / 2, random.between(-480, 440) - dy / 2];
    return { part, at: share * (duration - life), life, x: [x, x + dx], y: [y, y + dy], scale: size * random.between(0.6, 1.3),
      ...rest };
  });
}

const rings = (colour) => many(3, (share) =>
  ({ part: place(0, 0, hoop(colour), { scale: 2.4 }), at: share * 0.5, life: 0.7, pace: 'out', scaleX: [0.2, 5], scaleY: [0.1, 2.8],
  alpha: [0, 0.7, 0.4, 0.2, 0] }));
const clouds = (colour, travel) => shower(place(0, 0, smoke(colour), { scale: 4 }), 22, travel,
  { life: 0.8, size: 1.3, alpha: [0, 0.4, 0.4, 0] });
const corona = glow(0, 0, 220, hues.moon, 0.9) + fill(star(0, 0, 150, 70, 12), '#f4f4ff', 0.5) +
  fill(ellipse(0, 0, 82), palette.white);

const screens = {
  Starfall: () => [veil('#1c2070'), shower(twinkle(hues.moon), 30, [0, 0]),
    shower(comet(hues.moon, inked(star(0, 0, 26, 11, 5), '#fff4b8', 2, '#e8a040')), 24, [330, 740], { rotation: 156, size: 0.8 })],
  Doom: () => [veil('#28104a'), clouds('#4a2c70', [120, -200]), rings(hues.dark), shower(tongue([hues.dark, '#e0b8ff', '#2b1848']),
    22, [0, -280], { size: 1.2 })],
  Eclipse: () => [veil('#14103c'), shower(twinkle(hues.moon), 30, [0, 0]), { part: corona, y: -330, scale: [1.2, 1.35] },
    { part: fill(ellipse(0, 0, 76), '#1c1640'), x: [150, 20, 0, 0, 0], y: -330, scale: [1.2, 1.35] }],
  Haunting: () => [veil('#0c3c3c'), rings(hues.ghost), shower(spirit(hues.ghost), 20, [60, -360], { life: 0.8, size: 1.4 })],
  Chorus: () => [veil('#6a4098'), rings(hues.holy),
    shower(note(hues.holy), 26, [50, -220], { life: 0.7, size: 1.4, rotation: [-14, 14] })],
};

export default function* () {
  for (const [name, sprites] of Object.entries(screens)) yield skeleton(`FullScreenAni/${name}`, () =>
    effect(duration, sprites(), { density: 1 }));
}
