// Poses a skeleton for contact sheets, by the same rules as src/engine/animation.

export const eases = {
  linear: (t) => t,
  step: (t) => (t < 1 ? 0 : 1),
  in: (t) => t * t,
  out: (t) => t * (2 - t),
  inOut: (t) => (1 - Math.cos(Math.PI * t)) / 2,
  back: (t) => 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2,
};

const rgb = (color) => [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16) / 255);
const lerp = (from, to, t) => from + (to - from) * t;
const lerpColor = (from, to, t) => rgb(from).map((channel, i) => lerp(channel, rgb(to)[i], t));

function sample(keys, time, fallback, blend = lerp) {
  if (!keys) return blend(fallback, fallback, 0);
  const next = keys.findIndex(([keyTime]) => keyTime > time);
  if (next <= 0) return blend(keys.at(next)[1], keys.at(next)[1], 0);
  const [[start, from], [end, to, ease]] = [keys[next - 1], keys[next]];
  return blend(from, to, eases[ease]((time - start) / (end - start)));
}

/** What is drawn at `time`, back to front: the part's name, its SVG transform, alpha, colour, flash and blending. */
export function pose(skeleton, animation, time, skins = []) {
  const transforms = {};
  // A bone scaled to nothing hides what it carries; drawn at a tiny scale instead, filters run out of memory.
  const collapsed = new Set();
  for (const bone of skeleton.bones) {
    const at = (channel, neutral) => sample(animation.bones[bone.name]?.[channel], time, neutral);
    const [scaleX, scaleY] = [bone.scaleX * at('scaleX', 1), bone.scaleY * at('scaleY', 1)];
    if (!scaleX || !scaleY || collapsed.has(bone.parent)) collapsed.add(bone.name);
    transforms[bone.name] = `${transforms[bone.parent] ?? `scale(${skeleton.scale})`} ` +
      `translate(${bone.x + at('x', 0)} ${bone.y + at('y', 0)}) rotate(${bone.rotation + at('rotation', 0)}) ` +
      `scale(${scaleX} ${scaleY})`;
  }
  const swaps = Object.assign({}, ...skins.map((name) => skeleton.skins[name]));
  const { figure } = animation;
  const tint = sample(figure.color, time, '#ffffff', lerpColor);
  return skeleton.slots.map((slot) => {
    const track = animation.slots[slot.name] ?? {};
    const part = track.part?.findLast(([keyTime]) => keyTime <= time) ?? [0, slot.part];
    return {
      part: part[1] in swaps ? swaps[part[1]] : part[1],
      transform: transforms[slot.bone],
      alpha: sample(track.alpha, time, slot.alpha) * sample(figure.alpha, time, 1),
      color: sample(track.color, time, slot.color, lerpColor).map((channel, i) => channel * tint[i]),
      flash: Math.max(sample(track.flash, time, 0), sample(figure.flash, time, 0)),
      additive: slot.additive,
      shown: !collapsed.has(slot.bone),
    };
  }).filter(({ part, alpha, shown }) => part && alpha > 0 && shown);
}
