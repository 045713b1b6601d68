// What drifts over the board, and what moves on its water.

import { loop, many, wave } from '../effects/motion.mjs';
import { ellipse, fill, glow, inked, leaf, line, seeded, star } from '../scenery/index.mjs';
import { centreOf } from './board.mjs';
import { wavelet } from './waters.mjs';

/** Each mote travels by `drift` in its life, and sways on the way. */
const motes = {
  pollen: { count: 30, drift: [70, -90], life: 6, additive: true, draw: (colour) => glow(0, 0, 11, colour, 0.7) +
    fill(ellipse(0, 0, 2), colour) },
  ember: { count: 44, drift: [90, -380], life: 4, additive: true, draw: (colour) => glow(0, 0, 12, '#ff5a2a', 0.8) +
    fill(star(0, 0, 4.5, 2.4), colour) },
  snow: { count: 90, drift: [130, 420], life: 6, draw: (colour) => fill(ellipse(0.6, 1, 4.2), '#7c8cc0', 0.4) +
    fill(ellipse(0, 0, 3.6), colour) },
  leaf: { count: 12, drift: [300, 420], life: 8, spin: 420, draw: (colour) => leaf(0, 0, 0.9, 0, colour) },
  sand: { count: 22, drift: [700, 40], life: 3, draw: (colour) => line('M-50,0q25,-7 50,0t50,-2', colour, 2, 0.55) +
    fill(ellipse(20, 9, 1.8) + ellipse(-24, -9, 1.5), colour) },
};

export function ambience({ mote, colour }) {
  const { count, drift: [dx, dy], life, spin = 0, additive, draw } = motes[mote];
  const [random, part] = [seeded(count), draw(colour)];
  return loop(life, many(count, (share) => {
    const [x, y] = [random.between(-1050, 1050) - dx / 2, random.between(-520, 480) - dy / 2];
    return {
      part, additive, at: share * life, life, scale: random.between(0.6, 1.25), rotation: [0, spin], y: [y, y + dy],
      x: wave(x, 18, random.between(0, 1)).map((value, i, all) => value + (dx * i) / (all.length - 1)),
    };
  }));
}

const rippleKinds = {
  glint: { part: wavelet(0, 0, 12, '#ffffff', 0.9) + fill(star(8, -5, 5, 1.2), '#ffffff'), move: (x, y) =>
    ({ x: [x - 5, x + 5], y: [y - 5, y + 7] }) },
  bubble: { part: inked(ellipse(0, 0, 8, 6.5), '#ffc850', 1.8, '#d8482a') + fill(ellipse(-2.5, -2, 2.6, 1.8), '#fffbe0'),
    move: (x, y) => ({ x, y, scale: [0.1, 0.8, 1, 1.5] }) },
  swirl: { part: line(ellipse(0, 0, 20, 13), '#f0cc88', 2, 0.7), move: (x, y) => ({ x, y, scale: [1.3, 0.2] }) },
};

export function ripples(cells, kind) {
  const { part, move } = rippleKinds[kind];
  const random = seeded(cells.length);
  return loop(3, cells.map(centreOf).map(([x, y]) => many(2, () => ({
    part, at: random.between(0, 2.9), life: 2, alpha: [0, 1, 1, 0],
      ...move(x - 960 + random.between(-24, 24), y - 540 + random.between(0, 30)),
  }))));
}
