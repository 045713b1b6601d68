// Turns a figure's design into a skeleton, a portrait and an icon.
//
// A design is a function that gives { pieces, animations, size, focus }. A piece is one bone and what is drawn on it:
//   name, parent, x, y, rotation, scale   the bone; pieces are listed back to front
//   art        markup, or { variant: markup } with the first variant shown at rest
//   role, gain what moves it (see timeline.mjs), and how strongly
//   bare       keeps it out of the figure's heavy outline
//   effect     hidden until an animation shows it
//   broken     { part, art }: its look once that part of a boss is destroyed

import { clip, each, ellipse, glow, line, palette, place, relit, shape, silhouette } from '../../kit/index.mjs';
import { pose } from '../../pipeline/pose.mjs';
import { resolveSkeleton } from '../../pipeline/skeletons.mjs';

/** Figures are drawn 170 tall, and stand a little taller than a 100-unit cell. */
const cellScale = 0.64;

const variantsOf = ({ art }) => (typeof art === 'object' ? art : { rest: art });

function parentsFirst(pieces) {
  const depthOf = ({ parent }) => (parent ? 1 + depthOf(pieces.find(({ name }) => name === parent)) : 0);
  return [...pieces].sort((a, b) => depthOf(a) - depthOf(b));
}

/** Adds the pieces' drawings to `parts` and their broken looks to `skins`, and gives their slots. */
function hang(pieces, prefix, parts, skins) {
  return pieces
    .filter((piece) => Object.values(variantsOf(piece)).some(Boolean))
    .map((piece) => {
      const name = prefix + piece.name;
      const variants = Object.entries(variantsOf(piece)).map(([variant, art]) => [`${name}.${variant}`, art]);
      Object.assign(parts, Object.fromEntries(variants));
      if (piece.broken) {
        parts[`${name}.broken`] = piece.broken.art;
        skins[piece.broken.part] ??= {};
        for (const [part] of variants) skins[piece.broken.part][part] = `${name}.broken`;
      }
      return { name, bone: piece.name, part: variants[0][0], alpha: piece.effect ? 0 : 1 };
    });
}

/** Names the variants that an animation asks for, and has the outline follow them and fade before the colours do. */
function withOutline(animation, outlineSlots) {
  const slots = {};
  const named = (slot, keys) => keys.map(([time, variant]) => [time, `${slot}.${variant}`]);
  for (const [name, track] of Object.entries(animation.slots)) {
    slots[name] = track.part ? { ...track, part: named(name, track.part) } : track;
  }
  for (const { name, bone } of outlineSlots) {
    const variants = animation.slots[bone]?.part;
    const track = { ...(variants && { part: named(name, variants) }), ...(animation.outline && { alpha: animation.outline }) };
    if (Object.keys(track).length) slots[name] = track;
  }
  return { ...animation, slots };
}

function assemble(design) {
  const { pieces, animations, size = 1, reach } = design();
  const outlined = silhouette(design).pieces.filter(({ bare, effect }) => !bare && !effect);
  const [parts, skins] = [{}, { base: {} }];
  const outlineSlots = hang(outlined, 'ink.', parts, skins);
  const floor = pieces.filter((piece) => piece.onFloor);
  const standing = pieces.filter((piece) => !piece.onFloor);
  return {
    scale: cellScale * size,
    reach,
    parts,
    skins,
    bones: parentsFirst(pieces),
    slots: [...hang(floor, '', parts, skins), ...outlineSlots, ...hang(standing, '', parts, skins)],
    animations: Object.fromEntries(Object.entries(animations).map(([name, clip]) => [name, withOutline(clip, outlineSlots)])),
  };
}

/** A foe is always shown mirrored in battle, so it is lit from the right. */
export const skeletonOf = (design, { foe = false } = {}) => (foe ? relit(() => assemble(design)) : assemble(design));

/** The figure at rest as one drawing, without its shadow, with its feet on the origin. */
export function stillOf(design) {
  const skeleton = resolveSkeleton({ define: () => ({ ...assemble(design), scale: 1, animations: {} }) });
  const drawings = Object.fromEntries(skeleton.parts.map(({ name, drawing }) => [name, drawing]));
  const shown = pose(skeleton, { bones: {}, slots: {}, figure: {} }, 0).filter(({ part }) => !part.startsWith('ground.'));
  return each(shown, ({ part, transform }) => `<g transform="${transform}">${drawings[part]}</g>`);
}

/** The same with its face on the origin and `headWidth` across. */
export function likeness(design, headWidth) {
  const { focus } = design();
  return place(0, 0, place(-focus.x, -focus.y, stillOf(design)), { scale: headWidth / focus.width });
}

/** Every portrait has the face in its middle, so one frame or mask suits them all. */
export const portraitOf = (design) => ({ box: [-256, -256, 512, 512], draw: () => likeness(design, 160) });

export const iconOf = (design, colour) => ({
  box: [-64, -64, 128, 128],
  density: 2,
  draw() {
    const disc = ellipse(0, 0, 58);
    return (
      shape(disc, colour, { depth: 10, inside: glow(-10, -14, 64, palette.sun, 0.55) }) +
      clip(disc, place(-1, 6, likeness(design, 72))) +
      line(disc, palette.ink, 9) +
      line(disc, palette.gold, 4)
    );
  },
});
