// Walls and floors. Each fills the box that it is given, as [x, y, width, height].

import { chamfer, clip, dots, fill, line, mix, round, roundRect, seeded, shade, tint } from '../kit/index.mjs';
import { every, rect } from './strokes.mjs';

/** Calls `draw(x, y, tone, random)` for units laid in staggered courses, over a bed of `joint`. */
function courses([x, y, width, height], [unitWidth, unitHeight], colour, joint, draw) {
  const random = seeded(x + y * 13 + width);
  const units = every(y, y + height, unitHeight, (top, row) => every(x - (row % 2) * unitWidth * 0.5, x + width, unitWidth,
    (left) =>
    draw(round(left), round(top), mix(colour, random.pick([tint(colour), shade(colour)]), random.between(0, 0.34)), random)));
  return clip(rect(x, y, width, height), fill(rect(x, y, width, height), joint) + units);
}

export const masonry = (box, colour, [width, height] = [64, 30]) => courses(box, [width, height], colour, shade(colour, 0.42),
  (x, y, tone) =>
  fill(chamfer(x + 1, y + 1, width - 2, height - 2, 3), tone) + line(`M${x + 5},${y + 3}h${width - 12}`, tint(tone, 0.3), 2));

export const cobbles = (box, colour, [width, height] = [40, 30]) => courses(box, [width, height], colour, shade(colour, 0.2),
  (x, y, tone) =>
  fill(roundRect(x + 1.5, y + 1.5, width - 3, height - 3, height * 0.3), tone) +
    line(`M${x + 8},${y + 4.5}h${width * 0.45}`, tint(tone, 0.25), 2));

export const floorboards = (box, colour, [length, breadth] = [240, 30]) =>
  courses(box, [length, breadth], colour, shade(colour, 0.4), (x, y, tone, random) =>
  fill(rect(x + 1, y + 0.8, length - 2, breadth - 1.6), tone) +
    fill(dots([[x + 9, y + breadth / 2], [x + length - 9, y + breadth / 2]], 1.7), shade(tone, 0.5)) +
  line(`M${round(x + random.between(0.1, 0.6) * length)},${round(y + random.between(0.3, 0.7) * breadth)}q20,-3 ${length * 0.25},0`,
    shade(tone, 0.2), 1.5));

export const shingles = (box, colour, [width, height] = [20, 15]) => courses(box, [width, height], colour, shade(colour, 0.42),
  (x, y, tone) =>
  fill(`M${x + 0.7},${y}h${width - 1.4}v${height * 0.45}q0,${height * 0.45} ${0.7 - width / 2},${height * 0.45}t${0.7 - width / 2},${-height * 0.45}Z`, tone));

/** Upright boards. */
export function planking([x, y, width, height], colour, breadth = 34) {
  const random = seeded(x + y);
  return fill(rect(x, y, width, height), shade(colour, 0.55)) + every(x, x + width, breadth, (left) =>
    fill(rect(left + 1, y, Math.min(breadth, x + width - left) - 2, height), shade(colour, random.between(0, 0.2))) +
    line(`M${round(left + random.between(0.3, 0.6) * breadth)},${round(y + random.between(0.05, 0.6) * height)}v${round(height * 0.3)}`, shade(colour, 0.4), 1.5));
}
