// Rock, crystal, ice and bone.

import {
  each, ellipse, fill, glow, inked, line, palette, place, polygon, puff, round, shade, star, tint, tube,
} from '../kit/index.mjs';
import { edgeOf, prop, shadowColour, solid, times } from './strokes.mjs';

export const pebble = (x, y, size, colour = '#d8c8a4') =>
  fill(ellipse(x + 1, y + 2, size, size * 0.62), shadowColour, 0.3) + fill(ellipse(x, y, size, size * 0.62), colour);

export const crack = (x, y, scale, colour, width = 2, opacity = 1) =>
  place(x, y, line('M-22,-6l12,5 8,-4 10,7 14,-2M-2,-5l3,-8M8,2l-3,9', colour, width, opacity),
    { scale: round(scale), rotate: (x * 7) % 60 - 30 });

/** `cap` is the colour of the moss, snow or sand on top. */
export const rock = prop(48, ({ colour = '#9d9aa6', cap }) =>
  solid('M-44,-8L-38,-48 -12,-74 22,-68 42,-36 46,-6 10,4 -26,2Z', colour, {
    depth: 0,
    inside: fill('M-38,-48L-12,-74 22,-68 12,-44 -16,-36Z', tint(colour, 0.32)) +
      fill('M22,-68L42,-36 46,-6 10,4 18,-22 12,-44Z', shade(colour)) +
      line('M-16,-36l-4,16 6,10', shade(colour, 0.5), 2) + (cap ? fill(puff(-10, -66, 34, 14, { lobes: 9 }), cap) : ''),
  }) + solid('M22,4L26,-16 44,-24 56,-10 54,4Z', colour));

export const menhir = prop(38, ({ colour = '#a3a2b0', rune = '#8ff0e0' }) =>
  solid('M-32,0L-34,-60 -22,-108 4,-120 26,-102 34,-48 30,2 0,6Z', colour, {
    depth: 11, inside: fill(puff(-26, -8, 24, 18), '#79a84c') + fill(puff(-12, -116, 20, 9), '#8cb852') +
      line('M20,-96l-6,14 6,10', shade(colour, 0.5), 2),
  }) + glow(-3, -60, 30, rune, 0.55) + each([[shade(colour, 0.6), 6], [rune, 3]], ([stroke, width]) =>
    line('M-3,-62a4,4 0 1 1 5,5a10,10 0 1 1 -8,-18q16,-2 19,12M-3,-44v14', stroke, width)));

const cone = (x, halfWidth, height, colour) =>
  solid(`M${x - halfWidth},0Q${x - halfWidth * 0.4},${-height * 0.4} ${x - 4},${-height}q4,-6 8,0Q${x + halfWidth * 0.45},${-height * 0.4} ${x + halfWidth},0Q${x},9 ${x - halfWidth},0Z`, colour, {
    depth: halfWidth * 0.34, inside: line(each([0.25, 0.48, 0.7], (up) =>
      `M${x - halfWidth},${-height * up}q${halfWidth},10 ${2 * halfWidth},0`), shade(colour, 0.45), 1.8, 0.7),
  });

export const stalagmite = prop(46, ({ colour = '#9488a8' }) =>
  cone(28, 22, 70, shade(colour, 0.14)) + cone(-4, 32, 120, colour) + place(0, 4, cone(-32, 17, 48, colour)));

/** One six-sided crystal, its foot at the origin. */
export function prism(width, height, colour) {
  const [w, shoulder] = [width / 2, width * 0.62 - height];
  const d = polygon([[-w * 0.7, 0], [-w, shoulder], [0, -height], [w, shoulder], [w * 0.7, 0]]);
  return inked(d, colour, 2.2, edgeOf(colour)) +
    fill(polygon([[-w * 0.62, -1], [-w + 1, shoulder], [0, 2 - height], [-w * 0.3, shoulder + 5], [-w * 0.2, -1]]),
    tint(colour, 0.55)) +
    fill(polygon([[w * 0.62, -1], [w - 1, shoulder], [0, 2 - height], [w * 0.4, shoulder + 5], [w * 0.28, -1]]),
      shade(colour, 0.36));
}

export const crystals = prop(44, ({ colour = '#6fd8e8', base = '#6a6088', shines = true }) =>
  (shines ? glow(0, -48, 74, colour, 0.5) : '') +
  each([[20, 26, 76, 26], [-20, 24, 68, -28], [0, 34, 112, -3], [14, 18, 42, 52], [-10, 18, 44, -12]],
    ([x, width, height, rotate]) =>
    place(x, -6, prism(width, height, colour), { rotate })) +
  solid('M-40,2L-30,-12 -10,-8 8,-14 30,-9 42,2 0,7Z', base, { depth: 4 }) + (shines ? fill(star(-8, -88, 10, 2), palette.white)
    : ''));

export const spire = prop(44, ({ colour = '#3f3358', vein = '#ff8a3a' }) =>
  solid('M14,0L22,-52 40,-76 46,-34 48,0Z', colour, { depth: 7 }) + solid('M-32,0L-28,-62 -14,-80 -2,-128 18,-84 28,-44 26,4 -4,7Z',
    colour, {
    depth: 0,
    inside: fill('M-32,0L-28,-62 -14,-80 -2,-128 -4,-66 -14,-36 -10,6Z', '#8a78b8', 0.6) +
      fill('M18,-84L28,-44 26,4 12,6 18,-40Z', vein, 0.55) +
      line('M-6,-108L-16,-70', palette.white, 2, 0.8) + line('M2,4l3,-20 -6,-12 5,-16', vein, 2.4),
  }) + solid('M-48,2L-46,-36 -30,-20 -22,5Z', colour, { depth: 4 }));

export const vent = prop(48, ({ colour = '#6a5460' }) =>
  solid('M-50,0Q-30,-20 -22,-54H22Q30,-20 50,0Q0,12 -50,0Z', colour,
    { depth: 11, inside: line('M-8,-50q-6,16 0,24t-6,20M12,-50q4,12 2,20', '#ff7a2a', 5) +
      line('M-8,-50q-6,16 0,24', '#ffd860', 2) }) +
  inked(ellipse(0, -54, 22, 8), '#ff8a2a', 2.4) + fill(ellipse(0, -53, 13, 4), '#ffe9a0') + glow(0, -60, 46, '#ff8a2a', 0.6) +
  each([[2, -76, 13, 0.85], [10, -96, 17, 0.65], [0, -119, 20, 0.4]], ([x, y, size, opacity]) =>
    fill(puff(x, y, size, size * 0.75, { lobes: 7 }), '#c8b4bc', opacity)));

export const iceBlock = prop(46, ({ colour = '#8fd4f0' }) =>
  solid('M-44,-8L-40,-72 -8,-92 42,-78 46,-12 4,6Z', colour, {
    depth: 0,
    inside: fill('M2,-60L42,-78 46,-12 4,6Z', '#4f8fd0', 0.7) + line('M-32,-30l18,-22M-30,-16l24,-28', palette.white, 3, 0.75) +
      line('M24,-52l-6,16 8,10 -4,14', '#d8f4ff', 1.8) +
      fill('M-44,-74L-8,-96 46,-80 42,-66 32,-64 28,-50 22,-60 2,-52 -6,-44 -12,-57 -42,-64Z', '#f2f8ff'),
  }));

export const skull = (x, y, scale = 1, { horns = false } = {}) => place(x, y,
  fill(ellipse(3, 12, 20, 6), shadowColour, 0.25) +
  (horns ? each([-1, 1], (side) => solid(`M${side * 10},-14Q${side * 32},-12 ${side * 34},-32Q${side * 44},-4 ${side * 12},-3Z`,
    palette.bone, { depth: 2 })) : '') +
  solid(`M-16,-4Q-17,-21 0,-21Q17,-21 16,-4Q15,3 9,4L7,${horns ? 22 : 13}H-7L-9,4Q-15,3 -16,-4Z`, palette.bone,
    { depth: 3, rim: 1 }) +
  fill(ellipse(-7, -5, 4.4, 5) + ellipse(7, -5, 4.4, 5) + 'M0,1l3,5h-6Z', '#4a3448') + line('M-3,9v4M3,9v4', '#4a3448', 1.3),
    { scale });

export const bone = (x, y, rotate, scale = 1) => place(x, y,
  inked('M-14,-3a5,5 0 1 0 -7,3a5,5 0 1 0 7,3H14a5,5 0 1 0 7,-3a5,5 0 1 0 -7,-3Z', palette.bone, 1.8, edgeOf(palette.bone)),
    { rotate, scale });

/** The ribs of something huge, half buried. */
export const ribcage = prop(90, () => each([[60, 0.6], [26, 0.82], [-12, 1], [-54, 0.9]], ([x, size]) =>
  tube(`M${x + 16},-14q${30 * size},${-60 * size} ${-6 * size},${-96 * size}`, shade(palette.bone, 0.2), 8) +
  tube(`M${x - 10},0q${-36 * size},${-70 * size} ${10 * size},${-118 * size}`, palette.bone, 11)), { contour: 0 });

/** A flat-topped butte of layered sandstone, 240 wide and 130 tall at scale 1. */
export const mesa = prop(100, ({ colour = '#d08a5a', random }) => {
  const strata = times(4, (i) => {
    const y = -28 - i * 24 + round(random.between(-3, 3));
    return line(`M-120,${y}q40,${round(random.between(-5, 5))} 80,0t80,2 80,-2`, shade(colour, 0.3), 2.4) +
      line(`M-120,${y + 4}q40,${round(random.between(-4, 4))} 80,0t80,2 80,-2`, tint(colour, 0.3), 1.6, 0.7);
  });
  return solid('M-118,0L-108,-34 -100,-42 -96,-92 -84,-112 -66,-124 -18,-130 34,-126 74,-122 90,-104 96,-62 108,-40 118,0Z',
    colour, {
      depth: 0,
      inside: strata + fill('M-84,-112L-66,-124 -18,-130 34,-126 74,-122 60,-112 -40,-114Z', tint(colour, 0.42)) +
        fill('M74,-122L90,-104 96,-62 108,-40 118,0H56L66,-60 60,-112Z', shade(colour, 0.55), 0.55) +
        line('M-60,-100l4,22 -6,18M20,-90l-3,26 5,22M-20,-40l3,20', shade(colour, 0.5), 1.8),
    });
});
