// Legs, wings and teeth for creatures.

import { each, fill, inked, line, palette, place, relit, shade, shape, tint, tube } from '../../kit/index.mjs';

const { bone, ink, white } = palette;

const feet = {
  paw: { outline: 'M-13,-10Q0,-20 13,-8L7,18 7,30Q19,32 18,42H-7L-9,18Z', toes: () => line('M6,36v6M12,36v6', ink, 1.8) },
  hoof: { outline: 'M-13,-10Q0,-20 13,-8L6,16 7,30 11,42H-8L-7,16Z', toes: (colour) => inked('M-12,32h30v12h-30Z', colour, 2) },
  stump: { outline: 'M-14,-6Q0,-18 14,-6L13,26Q19,32 18,42H-14Z', toes: () => inked('M-5,43q3,-12 8,0q4,-12 8,0q4,-12 8,0Z', bone, 1.6) },
};

/**
 * Four legs `height` long under the hips at x = `hind` and the shoulders at x = `fore`. The `far` pair goes behind the
 * body and the `near` pair before it.
 */
export function fourLegs(colour, { foot = 'paw', hind = -40, fore = 14, height = 42, girth = 1, toes = '#3a2838', gap = 17 } = {}) {
  const leg = (name, role, x, rotate, coat) => {
    const meltsIntoBody = fill('M-16,-2V-12Q0,-24 16,-10V-2Z', coat);
    const art = shape(feet[foot].outline, coat, { depth: 4, rim: 0, inside: feet[foot].toes(toes) }) + meltsIntoBody;
    return { name, role, pivot: [x, -height], art: place(x, -height, art, { rotate, scale: [girth, height / 42] }) };
  };
  const dark = shade(colour, 0.3);
  return {
    far: [leg('farHindleg', 'hindleg', hind + gap, -6, dark), leg('farForeleg', 'foreleg', fore + gap, -10, dark)],
    near: [leg('nearHindleg', 'hindleg', hind, 8, colour), leg('nearForeleg', 'foreleg', fore, 3, colour)],
  };
}

// Wings spread up and to the right from the origin.

export const leatherWing = (limb, membrane) =>
  shape('M0,0L26,-44Q64,-52 88,-10Q72,-16 64,4Q50,-8 40,14Q24,4 8,22Z', membrane, {
    depth: 5,
    inside: line('M26,-44L64,4M26,-44L40,14', shade(limb, 0.4), 3),
  }) +
  tube('M2,-2L26,-44Q64,-52 88,-10', limb, 5) +
  shape('M22,-46l2,-14 8,12Z', bone, { depth: 1, outline: 2 });

export const featherWing = (colour, tips = shade(colour, 0.25)) =>
  shape('M0,4C8,-40 44,-58 94,-60Q90,-42 74,-36L90,-32Q82,-18 64,-17L76,-8Q64,2 48,-1L54,10Q40,16 30,10L28,22Q10,22 0,4Z', tips, {
    depth: 4,
    inside: line('M74,-36L44,-30M64,-17L38,-18M48,-1L28,-8M30,10L18,0', shade(tips, 0.5), 2),
  }) + shape('M0,4C6,-36 34,-52 66,-56Q60,-40 48,-36Q48,-24 36,-22Q36,-10 24,-8Q20,6 0,4Z', colour, { depth: 4, outline: 2 });

/** A wing on each side of the point (x, y), `spread` from it, beating together. */
export function wingPair(draw, [x, y], { spread = 16, scale = 1, rotate = 0, role = 'wing', on } = {}) {
  return [
    {
      name: 'farWing',
      on,
      role,
      gain: -1,
      pivot: [x + spread, y],
      art: place(x + spread, y, draw(), { rotate: -rotate, scale: scale * 0.88 }),
    },
    { name: 'nearWing', on, role, pivot: [x - spread, y], art: place(x - spread, y, relit(draw), { rotate, scale: [-scale, scale] }) },
  ];
}

/** Teeth rooted at each [x, y]; a negative `length` points them up. */
export const fangs = (roots, length = 9, colour = white) =>
  inked(
    each(roots, ([x, y]) => `M${x - Math.abs(length) * 0.4},${y}L${x},${y + length} ${x + Math.abs(length) * 0.4},${y}Z`),
    colour,
    1.5,
  );

/** The banded underside of a reptile, to paint inside its body. */
export const belly = (d, colour, bands) => fill(d, colour) + line(bands, shade(colour, 0.4), 2);

/** A split that glows from within. */
export const seam = (d, colour) => line(d, colour, 7, 0.5) + line(d, tint(colour, 0.6), 2.6);
