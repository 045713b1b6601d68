// Builds an effect's skeleton out of sprites that each live for a while.

import { round } from '../kit/index.mjs';

/** A channel is a constant, or the values that it passes through at even intervals. */
const valueAt = (channel, t) => {
  if (!Array.isArray(channel)) return channel;
  const position = t * (channel.length - 1);
  const i = Math.min(Math.floor(position), channel.length - 2);
  return channel[i] + (channel[i + 1] - channel[i]) * (position - i);
};

const pacings = { linear: (t) => t, out: (t) => 1 - (1 - t) ** 3, in: (t) => t * t };

/** Keys for one life. In a loop, the part of a life that passes the end comes round to the start. */
function keysOf(channel, { at, life, pace }, duration, loops) {
  if (!Array.isArray(channel)) return [[0, channel]];
  const steps = pace === 'linear' ? channel.length - 1 : Math.max(8, 2 * (channel.length - 1));
  const key = (t, time = at + t * life) => [time, round(valueAt(channel, pacings[pace](t)))];
  const keys = Array.from({ length: steps + 1 }, (_, i) => key(i / steps));
  if (!loops || at + life <= duration) return keys;
  const seam = (duration - at) / life;
  const wrapped = keys.filter(([time]) => time > duration).map(([time, value]) => [Math.min(time - duration, at), value]);
  const [first, ...rest] = keys.filter(([time]) => time < duration);
  return [key(seam, 0), ...wrapped, [...first, 'step'], ...rest, key(seam, duration)];
}

/**
 * A sprite is `{ part, at, life, x, y, rotation, scale, scaleX, scaleY, alpha, pace, color, additive }`. It shows its
 * drawing `part` from `at` for `life` seconds. `pace` (`linear`, `out` or `in`) is that of everything but `alpha`.
 */
export function effect(duration, sprites, { loops = false, events = [], ...rest } = {}) {
  const drawings = [...new Set(sprites.flat(Infinity).map((sprite) => sprite.part))];
  const skeleton = { parts: Object.fromEntries(drawings.map((drawing, i) => [`part${i}`, drawing])), bones: [], slots: [] };
  const animation = { duration, ease: 'linear', bones: {}, slots: {}, events };

  sprites.flat(Infinity).forEach(({ part, at = 0, life = duration - at, pace = 'linear', alpha = [0, 1, 1, 1, 0], color, additive,
    ...channels }, i) => {
    const name = `sprite${i}`;
    skeleton.bones.push({ name });
    skeleton.slots.push({ name, part: `part${drawings.indexOf(part)}`, ...(color && { color }), ...(additive && { additive }) });
    animation.bones[name] = Object.fromEntries(Object.entries(channels).map(([channel, values]) =>
      [channel, keysOf(values, { at, life, pace }, duration, loops)]));
    animation.slots[name] = { alpha: keysOf(alpha, { at, life, pace: 'linear' }, duration, loops) };
  });
  return { ...skeleton, animations: { default: animation }, ...rest };
}

export const loop = (duration, sprites, options) => effect(duration, sprites, { loops: true, ...options });

/** `count` sprites from `make(share, index)`, where the share runs evenly from 0 up to, but without, 1. */
export const many = (count, make) => Array.from({ length: count }, (_, i) => make(i / count, i));

/** A channel that swings about `middle`, through whole `turns` of a sine that starts at `phase` (in turns). */
export const wave = (middle, swing, phase = 0, turns = 1) =>
  Array.from({ length: 16 * turns + 1 }, (_, i) => middle + swing * Math.sin((i / 16 + phase) * 2 * Math.PI));
