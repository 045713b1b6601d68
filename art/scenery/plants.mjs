// Whatever grows.

import {
  each, ellipse, fill, glow, inked, line, mix, palette, place, polar, puff, round, shade, star, tint, tube,
} from '../kit/index.mjs';
import { edgeOf, prop, shadowColour, solid, times } from './strokes.mjs';

export const snowWhite = '#f2f6ff';

export const tuft = (x, y, scale = 1, colour = '#6a9446') =>
  place(x, y, fill('M-9,0Q-9,-6 -13,-11Q-6,-9 -4,-4Q-4,-12 -1,-17Q3,-11 3,-4Q6,-10 12,-12Q9,-6 9,0Z', colour),
    { scale: round(scale) });

export const flower = (x, y, scale = 1, colour = palette.white) => place(x, y,
  fill(ellipse(1, 3, 5, 3), shadowColour, 0.2) + fill(times(5, (i) => ellipse(...polar(0, 0, 3.1, i * 72), 2.3)), colour) +
  fill(ellipse(0, 0, 1.7), '#e89a28'), { scale: round(scale) });

export const leaf = (x, y, scale, rotate, colour) => place(x, y,
  inked('M-10,0Q-2,-9 11,0Q-2,9 -10,0Z', colour, 1.1, edgeOf(colour)) + line('M-13,0H6', shade(colour, 0.5), 1),
    { scale: round(scale), rotate });

/** One mass of a crown or a hedge. */
export const foliage = (x, y, rx, ry, colour, random) => solid(puff(x, y, rx, ry, { lobes: rx > 40 ? 13 : 9, random }), colour, {
  depth: rx * 0.2,
  inside: times(Math.floor(rx / 7), () =>
    line(`M${round(x + random.between(-0.7, 0.4) * rx)},${round(y + random.between(-0.6, 0.4) * ry)}q5,7 12,2`,
    random.pick([tint(colour, 0.3), shade(colour, 0.3)]), 2.6)),
});

const bough = (base, w, h) => `M0,${base - h}Q${w * 0.4},${base - h * 0.4} ${w},${base - 8}q${-w * 0.14},8 ${-w * 0.34},2` +
  `q${-w * 0.1},14 ${-w * 0.4},6q${-w * 0.26},14 ${-w * 0.5},0q${-w * 0.26},8 ${-w * 0.42},-6q${-w * 0.2},6 ${-w * 0.34},-2` +
  `Q${-w * 0.4},${base - h * 0.4} 0,${base - h}Z`;

export const pine = prop(56, ({ colour = '#35735a', snow = false }) =>
  solid('M-10,-40H10L14,2H-14Z', '#6a4434') + each([[-24, 68, 84], [-66, 55, 78], [-106, 41, 76]], ([base, w, h], i) =>
    solid(bough(base, w, h), mix(colour, '#8ab85a', snow ? 0 : i * 0.1), {
      depth: 15, inside: snow ? solid(bough(base - 17, w * 0.9, h), snowWhite, { depth: 12, outline: 0 }) : '',
    })), { contour: 3 });

export const oak = prop(90, ({ colour = '#5f9c4c', random }) =>
  solid('M-44,4Q-20,-12 -20,-60L-48,-130H50L20,-66Q20,-14 48,4Q24,8 12,0Q0,14 -14,2Q-28,10 -44,4Z', '#7a5038',
    { depth: 12, inside: line('M-6,-8q-4,-40 -10,-70M8,-20v-40', '#4a2c30', 2.2) }) +
  each([[60, -130, 62, 44, 0.25], [-62, -130, 64, 46, 0.14], [0, -190, 78, 52, 0.04], [64, -172, 48, 36, 0.12],
    [-66, -176, 50, 38, 0], [-6, -138, 60, 40, 0.02]], ([x, y, rx, ry, dark]) =>
      foliage(x, y, rx, ry, shade(colour, dark), random)) +
  foliage(-16, -220, 48, 30, tint(colour, 0.14), random));

export const bush = prop(44, ({ colour = '#4f8c4c', berries, random }) =>
  foliage(2, -44, 30, 24, shade(colour, 0.06), random) + foliage(22, -20, 30, 22, shade(colour, 0.14), random) +
  foliage(-17, -21, 33, 24, colour, random) +
  (berries ? each([[-28, -26], [-10, -14], [-4, -52], [14, -46], [28, -20], [-16, -34]], ([x, y]) =>
    inked(ellipse(x, y, 3.6), berries, 1.4, edgeOf(berries))) : ''), { contour: 4 });

export const mushroom = prop(22, ({ colour = '#e2503f', shines = false }) =>
  (shines ? glow(0, -30, 70, colour, 0.5) : '') + solid('M-7,-26H7Q6,-8 10,0Q0,4 -10,0Q-6,-8 -7,-26Z', palette.paper,
    { depth: 4 }) +
  solid('M-27,-24Q-22,-52 0,-52Q22,-52 27,-24Q0,-16 -27,-24Z', colour,
    { inside: fill(ellipse(-12, -36, 5, 4) + ellipse(5, -44, 4, 3) + ellipse(13, -31, 4.5, 3.5), tint(colour, 0.8)) }),
      { contour: 4 });

export const stump = prop(44, () =>
  solid('M-28,-48H28Q28,-16 46,-2Q28,4 18,-4Q8,10 -6,2Q-20,0 -24,-4Q-34,4 -46,-2Q-28,-16 -28,-48Z', palette.wood,
    { depth: 10, inside: line('M-14,-34v24M2,-32v26M16,-34v18', shade(palette.wood, 0.6), 2) +
      fill(puff(26, -8, 20, 12), '#6f9e48') }) +
  solid(ellipse(0, -49, 29, 14), '#e6c488',
    { depth: 0, inside: line(ellipse(0, -49, 18, 8) + ellipse(0, -49, 8, 3), '#b0854f', 2) }) +
  mushroom(-36, 4, 0.5, { colour: palette.energy }));

export const log = prop(80, () =>
  solid('M-80,-44L70,-50Q88,-26 72,-2L-80,0Z', '#7a5038', {
    depth: 10, inside: line('M-50,-30h50M-10,-16h60M20,-36h34', '#4a2c30', 2) + fill(puff(10, -50, 52, 13), '#79a84c'),
  }) + solid(ellipse(-80, -22, 15, 23), '#e6c488', { depth: 0, inside: fill(ellipse(-79, -22, 9, 15), '#4a2c30') }));

export const deadTree = prop(40, ({ colour = '#4a3a48' }) =>
  solid('M-22,2Q-8,-30 -12,-74L-48,-104 -62,-146 -40,-112 -32,-108 -28,-136 ' +
  '-22,-102 -4,-92 4,-136 -6,-176 14,-144 36,-166 16,-128 12,-84 40,-98 58,-132 50,-90 14,-62Q10,-24 28,2Z', colour, { depth: 5 }));

/** A fern's leaf, 200 long, that springs from (x, y). In a dark colour it frames a picture. */
export const frond = (x, y, rotate, scale, colour) => place(x, y, fill(times(9, (i) => {
  const [t, w] = [i / 9, 46 * (1 - i * 0.089)];
  return `M${round(t * t * 60)},${round(-30 - t * 170)}q${-w * 0.5},-26 ${-w},-18q${w * 0.3},22 ${w},24q${w * 0.7},6 ${w},-10q${-w * 0.5},-14 ${-w},4Z`;
}), colour) + line('M0,0Q0,-110 52,-196', colour, 4), { rotate, scale });

export const fern = (x, y, scale = 1, colour = '#4f9450') =>
  each([-85, 50, -55, 18, -20], (angle, i) => frond(x, y, angle, round(scale * 0.26), i < 2 ? shade(colour, 0.25)
    : tint(colour, i * 0.04)));

export const reeds = (x, y, scale = 1) => place(x, y, each([-7, 0, 7], (lean, i) =>
  line(`M${lean * 0.5},0q${lean * 0.2},-14 ${lean},${-24 - (i % 2) * 9}`, '#3c6c40', 2.6) +
  line(`M${lean * 1.5},${-23 - (i % 2) * 9}l${lean * 0.2},-8`, '#7a4430', 5)), { scale });

export const lilyPad = (x, y, blooms = false) =>
  fill(ellipse(x + 2, y + 4, 15, 8), '#1c5a80', 0.5) + inked(`M${x},${y}l14,-4a15,9 0 1 0 0,7Z`, '#6cb452', 1.8, '#24584c') +
  (blooms ? inked(star(x - 3, y - 4, 8, 4, 6), '#ffc4dc', 1.2, '#a04a78') : '');

export const cactus = prop(34, ({ colour = '#5da060' }) =>
  tube('M-8,-42H-22Q-34,-42 -34,-56V-76', colour, 17) + tube('M8,-56H22Q33,-56 33,-68V-90', colour, 16) +
  solid('M-15,0V-100Q-15,-118 0,-118Q15,-118 15,-100V0Q0,6 -15,0Z', colour,
    { depth: 7, inside: line('M-6,-108V0M5,-108V0', shade(colour, 0.4), 1.6) }) +
  line('M-15,-88l-6,-3M15,-30l6,-3M-15,-22l-6,-2M15,-96l6,-4M-43,-66l-5,-2M42,-78l5,-2', palette.paper, 1.8) +
  inked(star(2, -119, 10, 5, 6), '#ff8fb0', 1.6, '#a03a68'));

export const palm = prop(60, ({ colour = '#4fa058' }) =>
  solid('M-16,2Q-12,-110 24,-196L40,-190Q12,-104 16,2Z', '#a87848',
    { inside: line(times(9, (i) => `M-20,${-18 - i * 20}q30,12 64,2`), '#6a4434', 2) }) +
  each([[-1, 34, 0.3], [1, 40, 0.34], [-1, -46, 0.16], [1, -50, 0.2], [-1, -6, 0], [1, -4, 0.06]], ([side, droop, dark]) =>
    place(32, -196, place(0, 0, solid('M0,0Q50,-44 118,18L96,8 92,20 74,0 66,14 52,-4 42,10 30,-2 20,8Z', shade(colour, dark),
      { depth: 4, inside: line('M0,0Q56,-30 112,12', shade(colour, 0.5), 1.6) }), { rotate: droop }), { scale: [side, 1] })) +
  solid(ellipse(22, -186, 10), '#7a5038', { depth: 4 }) + solid(ellipse(40, -183, 10), '#7a5038', { depth: 4 }), { contour: 4 });

export const coral = prop(42, ({ colour = '#f0708a' }) =>
  tube('M26,-4V-30M26,-16Q44,-18 44,-42', '#f7b04c', 10) +
  tube('M-4,-4V-52Q-4,-66 6,-74V-92M-4,-30Q-30,-32 -30,-58V-74M-30,-50Q-44,-50 -45,-60M-4,-46Q22,-46 24,-70M-2,-64Q-14,-72 -14,-88',
    colour, 12) +
  fill(each([[-5, -40], [-30, -66], [5, -86], [22, -60], [-14, -82]], ([x, y]) => ellipse(x, y, 1.8)), tint(colour, 0.7)) +
  solid(puff(-14, -6, 26, 11, { lobes: 8 }), '#9a7ac8', { depth: 4 }), { contour: 4 });

export const haystack = prop(58, () =>
  solid('M-58,0Q-62,-56 -22,-86Q0,-102 22,-86Q62,-56 58,0Q0,12 -58,0Z', '#e8bc58', {
    depth: 14, inside: line('M-56,-30l14,8 10,-8 14,10 14,-9 16,9 14,-9 14,7 14,-8M-38,-62l12,8 12,-7 14,8 14,-8 12,6 12,-7M-30,-14v10M0,-10v10M26,-14v10', '#a87434', 2),
  }) + tube('M0,-94v-20', palette.wood, 4));
