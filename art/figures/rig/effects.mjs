// The flourishes that every figure carries for its own blows and spells, and the tracks that show them.

import { each, ellipse, fill, glow, gradient, line, palette, polar, star, tint } from '../../kit/index.mjs';

const { white } = palette;

const arcs = {
  slash: (colour) =>
    fill('M-44,-74C30,-92 92,-18 44,66C60,0 24,-54 -44,-74Z', colour, 0.75) +
    fill('M-20,-76C40,-78 88,-14 44,66C70,-4 34,-60 -20,-76Z', white),
  claws: (colour) =>
    each(
      [-20, 0, 20],
      (shift) =>
        fill(`M${shift - 6},-56q62,30 36,104q-2,-60 -36,-104Z`, colour, 0.8) + fill(`M${shift + 4},-48q46,32 26,96q6,-56 -26,-96Z`, white),
    ),
  thrust: (colour) =>
    fill('M-50,-16L84,0 -50,16 -10,0Z', colour, 0.7) +
    fill('M-20,-6L84,0 -20,6Z', white) +
    line('M-30,-28L34,-18M-30,28L34,18', white, 3, 0.8),
};

const burst = (colour) =>
  glow(0, 0, 58, colour, 0.85) +
  fill(star(0, 0, 46, 13, 7, 12), tint(colour, 0.3)) +
  fill(star(0, 0, 28, 9, 7, 12), white) +
  each([20, 95, 160, 230, 310], (angle) => fill(star(...polar(0, 0, 50, angle), 7, 2.5), white));

const circle = (colour) =>
  glow(0, 0, 84, colour, 0.7, 28) +
  line(ellipse(0, 0, 68, 19), colour, 6) +
  line(ellipse(0, 0, 68, 19), white, 2) +
  line(ellipse(0, 0, 50, 13), tint(colour), 2);

const rays = (colour) =>
  each([[-52, 110], [-26, 170], [4, 130], [30, 185], [54, 120]], ([x, height]) =>
    gradient(`M${x - 8},0L${x},${-height} ${x + 8},0Z`, [[white, 0.9], [colour, 0.55], [colour, 0]]),
  ) +
  each(
    [[-62, -96, 9], [60, -140, 11], [-38, -176, 7], [44, -52, 7]],
    ([x, y, size]) => glow(x, y, size * 2, colour) + fill(star(x, y, size, size * 0.3), white),
  );

/** The effect pieces, tinted `colour` and `scale` times the size that suits a person. */
export function effectPieces({ colour, arc = 'slash', missile, scale = 1 }) {
  const piece = (name, parent, art, more) => ({ name, parent, art, effect: true, scale, ...more });
  return [
    piece('circle', 'ground', circle(colour), { onFloor: true }),
    piece('rays', 'ground', rays(colour)),
    piece('arc', 'ground', arcs[arc](colour)),
    piece('burst', undefined, burst(colour)),
    ...(missile ? [piece('missile', undefined, missile), piece('flash', 'ground', burst(colour), { scale: scale / 2 })] : []),
  ];
}

const shown = (start, end, fadeIn = 0.02) => [[start, 0], [start + fadeIn, 1], [(start + fadeIn + end) / 2, 1], [end, 0]];
const fixedAt = ([x, y]) => ({ x: [[0, x]], y: [[0, y]] });

export const sweep = (time, at, turn = 30) => ({
  name: 'arc',
  ...fixedAt(at),
  alpha: shown(time - 0.05, time + 0.2),
  rotation: [[time - 0.05, -turn], [time + 0.2, turn * 0.6, 'out']],
  scale: [[time - 0.05, 0.8], [time + 0.2, 1.15, 'out']],
});

export const pop = (time, at, { name = 'burst', size = 1 } = {}) => ({
  name,
  ...fixedAt(at),
  alpha: shown(time - 0.02, time + 0.22),
  scale: [[time - 0.02, 0.3 * size], [time + 0.22, 1.2 * size, 'out']],
});

export function flight(start, end, from, to, { lob = 0, size = 1 } = {}) {
  const middle = (start + end) / 2;
  const aim = (Math.atan2(to[1] - from[1], to[0] - from[0]) * 180) / Math.PI;
  return {
    name: 'missile',
    alpha: [[start, 0], [start + 0.01, 1], [end, 1], [end + 0.02, 0]],
    x: [
      [start, from[0]],
      [end, to[0], 'linear'],
    ],
    y: [
      [start, from[1]],
      [middle, (from[1] + to[1]) / 2 - lob, lob ? 'out' : 'linear'],
      [end, to[1], lob ? 'in' : 'linear'],
    ],
    rotation: [[start, aim - lob / 2], [end, aim + lob / 2, 'linear']],
    scale: [[0, size]],
  };
}

/** A circle on the ground and light rising from it. */
export const aura = (start, end) => [
  { name: 'circle', alpha: shown(start, end, 0.1), scale: [[start, 0.4], [start + 0.2, 1, 'back'], [end, 1.25]] },
  { name: 'rays', alpha: shown(start + 0.05, end, 0.12), scaleY: [[start, 0.3], [end, 1.2, 'out']], y: [[start, 6], [end, -14]] },
];
