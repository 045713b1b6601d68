// Whatever was built.

import {
  chamfer, clip, each, ellipse, fill, glow, gradient, inked, line, mix, palette, place, polar, polygon, puff, roundRect, shade,
  star, tint, tube,
} from '../kit/index.mjs';
import { arch, edgeOf, prop, rect, solid, times } from './strokes.mjs';
import { masonry, shingles } from './surfaces.mjs';

const { wood, gold, paper, sun } = palette;
const beam = '#5f3c34';

export function column(x, y, scale = 1, { height = 124, colour = '#d8ccb4', trim = colour } = {}) {
  const flutes = line(`M-12,-28V${-height}M0,-28V${-height}M12,-28V${-height}`, shade(colour, 0.32), 2.2);
  return prop(42, () => solid(`M-24,-24L-21,${16 - height}H21L24,-24Z`, colour, { depth: 10, inside: flutes }) +
    solid(roundRect(-37, -19, 74, 22, 4), shade(colour, 0.08)) + solid(roundRect(-30, -29, 60, 11, 5), trim, { depth: 3 }) +
    solid(roundRect(-28, 12 - height, 56, 11, 5), trim, { depth: 3 }) +
    solid(roundRect(-35, -height, 70, 14, 3), colour, { depth: 4 }))(x, y, scale);
}

export const brokenColumn = prop(44, ({ height = 100, colour = '#cbbfa6', moss }) =>
  solid(roundRect(-40, -22, 80, 24, 4), shade(colour, 0.1)) + solid(`M-28,-24V${-height}l14,-8 10,14 14,-6 8,18 10,2V-24Z`, colour,
    {
    depth: 12,
    inside: line(`M-15,-28V${12 - height}M0,-28V${18 - height}M14,-28V${28 - height}`, shade(colour, 0.4), 2.2) +
      line(`M-30,${-height * 0.52}l22,4 10,-5 30,3`, shade(colour, 0.7), 2) + (moss ? fill(puff(-24, -46, 14, 22), moss) : ''),
  }) + solid(roundRect(-34, -32, 68, 12, 5), colour, { depth: 3 }));

export const obelisk = prop(40, ({ colour = '#dcae74' }) => solid('M-26,-20L-17,-170 0,-198 17,-170 26,-20Z', colour, {
  depth: 11,
  inside: fill('M-20,-170L0,-200 20,-170Z', gold) +
    line(`${ellipse(-3, -146, 6)}M-12,-126q9,-9 18,0q-9,8 -18,0M-11,-106l5,-5 5,5 5,-5M-3,-92v22M-11,-84H5M-12,-54h18l-9,-9Z`,
    shade(colour, 0.55), 2.2),
}) + solid(chamfer(-38, -24, 76, 26, 4), shade(colour, 0.1)));

/** A free-standing arch of loose blocks. */
export const ruinedArch = prop(104, ({ colour = '#b3a9a0', moss, random }) => {
  const tone = () => mix(colour, '#8f8aa0', random.between(0, 0.4));
  const voussoir = (i) => polygon([[43, i], [i === 3 ? 99 : 89, i], [i === 3 ? 99 : 89, i + 1], [43, i + 1]]
    .map(([radius, step]) => polar(0, -142, radius, -90 + (step * 180) / 7)));
  return each([-66, 66], (x) =>
    times(4, (i) => solid(chamfer(x - (i ? 23 : 29), -36 - i * 36, i ? 46 : 58, 36, 5), tone(), { depth: 7 }))) +
    times(7, (i) => solid(voussoir(i), tone())) +
    (moss ? each([[-62, -192, 26, 16], [-78, -144, 12, 24], [72, -10, 30, 14]], (patch) =>
      solid(puff(...patch, { lobes: 8 }), moss)) : '');
});

/** A knight in stone, resting on a sword. */
export const statue = prop(40, ({ colour = '#c8c4d8', trim = gold }) =>
  solid('M-17,-92Q-32,-66 -28,-28H28Q32,-66 17,-92Z', shade(colour, 0.2)) +
    solid('M-15,-92H15L12,-58 16,-28H3L0,-48 -3,-28H-16L-12,-58Z', colour, { depth: 5 }) +
  each([-19, 19], (x) => tube(`M${x},-84L${x},-70 ${x * 0.2},-66`, colour, 7) +
  solid(ellipse(x, -88, 10, 8), colour, { depth: 3 })) +
  solid('M-4,-62H4V-32L0,-26 -4,-32Z', tint(colour), { depth: 2 }) + tube('M-10,-61H10M0,-62V-74', trim, 3) +
  solid('M-2,-122Q2,-138 18,-130Q8,-128 6,-118Z', trim, { depth: 2 }) +
  solid('M-14,-96V-110Q-14,-124 0,-124Q14,-124 14,-110V-96Q0,-88 -14,-96Z', colour,
    { depth: 5, inside: line('M-9,-108H9M0,-108v11', shade(colour, 0.8), 3) }) +
  solid(chamfer(-31, -27, 62, 22, 3), shade(colour, 0.1), { inside: line('M-31,-21H31', trim, 3) }) +
  solid(roundRect(-38, -8, 76, 11, 3), colour, { depth: 3 }));

export const litWindow = (x, y, width = 22, height = 30, light = sun) =>
  glow(x, y - height / 2, width * 1.6, '#ffb050', 0.4) + inked(arch(x, y, width, height), light, 3, beam) +
  line(`M${x},${y}v${-height}M${x - width / 2},${y - height * 0.45}h${width}`, beam, 2);

/** A tall window of leaded glass in a stone frame. */
export function stainedWindow(x, y, width, height, glass = ['#8f9cf0', '#f0b0c8', '#ffe2a8'], frame = '#cbbfd0') {
  const d = arch(x, y, width, height);
  const leads = times(Math.ceil((height + width) / 26), (i) =>
    `M${x - width / 2},${y + width - i * 26}l${width},${-width}M${x + width / 2},${y + width - i * 26}l${-width},${-width}`);
  return glow(x, y - height * 0.4, width * 1.5, '#ffe0b0', 0.4, height * 0.8) + line(d, edgeOf(frame), 17) + line(d, frame, 12) +
    gradient(d, glass) +
    clip(d, line(leads, '#4a3a6a', 1.4, 0.55)) + line(`${d}M${x},${y}v${-height}`, '#3a2c55', 3.5) +
    inked(star(x, y - height * 0.42, width * 0.3, width * 0.14, 8), gold, 2, '#3a2c55');
}

/** Hangs from (x, y). */
export const banner = prop(0, ({ colour = '#b0344a', length = 100 }) =>
  solid(`M-25,0H25V${length}L0,${length - 18} -25,${length}Z`, colour, {
    inside: line(`M-18,0V${length}M18,0V${length}`, gold, 2) + inked(star(0, length * 0.44, 13, 5), gold, 1.2, shade(colour, 0.6)),
  }) + tube('M-32,0H32', gold, 4), { contour: 3 });

export const standard = prop(18, ({ colour = '#b0344a' }) =>
  tube('M0,0V-176', wood, 6) + solid('M0,-200L7,-182 0,-172 -7,-182Z', gold, { depth: 2 }) + banner(0, -164, 1, { colour }),
    { contour: 3 });

/** A string of pennants that sags between two points at the same height. */
export const bunting = (left, right, y, sag = 26, colours = ['#e2503f', gold, '#3f93e8', paper]) => {
  const count = Math.round((right - left) / 28);
  return line(`M${left},${y}q${(right - left) / 2},${2 * sag} ${right - left},0`, beam, 2) + times(count, (i) => {
    const t = (i + 0.5) / count;
    return inked(`M${left + (right - left) * t - 9},${y + 4 * sag * t * (1 - t)}h18l-9,19Z`, colours[i % colours.length], 1.4,
      beam);
  });
};

/** A half-timbered house, 170 wide, with its gable to the front. */
export const house = prop(92, ({ roof = '#b85444', wall = '#ecd8b0', height = 132, snow = false }) => {
  const roofing = `M-100,${8 - height}L-52,${-height - 74}H52L100,${8 - height}Z`;
  const gable = `M-46,${10 - height}L0,${-height - 52} 46,${10 - height}`;
  return solid(chamfer(40, -height - 96, 24, 50, 3), '#9d8a8c') +
    solid(rect(-78, -66, 156, 66), '#a89ca0', { inside: masonry([-78, -66, 156, 66], '#a89ca0', [32, 17]) }) +
    solid(rect(-86, -height, 172, height - 62), wall, {
      depth: 8, inside: line(`M-84,-65H84M-83,-62V${-height}M83,-62V${-height}M-26,-62V${-height}M26,-62V${-height}M-26,-64L26,${-height}M26,-64L-26,${-height}`, beam, 6) +
        fill(rect(-86, -height, 172, 20), '#3a1f5c', 0.3),
    }) + litWindow(-54, -76) + litWindow(54, -76) + litWindow(36, -20, 34, 32) +
    solid(arch(-34, 0, 36, 52), wood, { depth: 4, inside: line('M-40,0v-52M-28,0v-52', beam, 1.5) +
    fill(ellipse(-23, -22, 2.4), gold) }) +
    solid(roofing, snow ? '#eef4ff' : roof, { inside: snow ? '' : shingles([-100, -height - 74, 200, 84], roof) }) +
    solid(`${gable}Z`, wall) + tube(gable, snow ? '#eef4ff' : shade(roof, 0.15), 8) + litWindow(0, 2 - height, 18, 26);
});

export const windmill = prop(70, () =>
  solid('M-58,0L-38,-160H38L58,0Q0,12 -58,0Z', '#e4d4b4',
    { depth: 18, inside: masonry([-60, -40, 120, 52], '#a89ca0', [30, 17]) }) +
  solid(arch(0, 5, 34, 54), wood, { depth: 4 }) + litWindow(0, -78, 18, 26) +
  solid('M-50,-156Q-34,-206 0,-220Q34,-206 50,-156Q0,-146 -50,-156Z', '#b85444',
    { inside: shingles([-50, -220, 100, 74], '#b85444') }) +
  times(4, (i) => place(0, -166,
    solid('M2,-26H30L34,-122H2Z', paper,
    { depth: 3, inside: line(`M17,-26V-122${times(5, (j) => `M0,${-42 - j * 16}h36`)}`, '#a87848', 1.6) }) +
    tube('M0,0V-126', wood, 4), { rotate: 32 + i * 90 })) + solid(ellipse(0, -166, 9), wood, { depth: 3 }), { contour: 4 });

export const tent = prop(90, ({ colour = '#c8504a' }) => tube('M0,-130V-166', wood, 3) +
  solid('M2,-166l30,8 -30,9Z', gold, { depth: 2 }) +
  solid('M-88,0L-76,-68Q-26,-90 0,-136Q26,-90 76,-68L88,0Q0,12 -88,0Z', paper, {
    depth: 14, inside: fill('M0,-136L-56,-66 -64,10H-38L-32,-66ZM0,-136L56,-66 64,10H38L32,-66ZM0,-136L-11,-66H11Z', colour, 0.92) +
      line('M-80,-66Q0,-54 80,-66', gold, 6) + fill('M0,-58Q-8,-18 -28,8H28Q8,-18 0,-58Z', '#3a2440'),
  }));

export const fountain = prop(86, ({ colour = '#bdb6c4' }) =>
  solid('M-84,-34V-8Q0,26 84,-8V-34Z', colour, { depth: 9, inside: line('M-50,-20V6M0,-10V12M50,-20V6', shade(colour, 0.5), 2) }) +
  solid(ellipse(0, -34, 84, 26), tint(colour, 0.2), { depth: 0 }) + inked(ellipse(0, -34, 71, 19), '#4fb8cc', 2, edgeOf(colour)) +
  solid('M-16,-32Q-6,-56 -9,-80H9Q6,-56 16,-32Q0,-26 -16,-32Z', colour) +
  solid('M-40,-94H40Q32,-72 0,-72Q-32,-72 -40,-94Z', colour) +
  line('M0,-96V-132M0,-122Q-22,-146 -30,-96M0,-122Q22,-146 30,-96M-38,-92Q-54,-80 -52,-38M38,-92Q54,-80 52,-38', '#d4f8ff', 4,
    0.85));

export const lighthouse = prop(50, () => glow(0, -196, 150, '#ffe9a0', 0.6, 80) +
  solid('M-42,0L-25,-172H25L42,0Q0,10 -42,0Z', paper,
    { depth: 13, inside: fill('M-50,-40L50,-60V-92L-50,-72ZM-50,-112L50,-132V-160L-50,-140Z', '#d8453c', 0.9) }) +
  solid(arch(-2, 4, 22, 36), wood, { depth: 3 }) + inked(rect(-18, -208, 36, 32), '#fff0a8', 2.6) +
  line('M-6,-208v32M6,-208v32', beam, 2) +
  solid(roundRect(-34, -180, 68, 11, 4), '#5a5480', { depth: 3 }) + solid('M-28,-206L0,-234 28,-206Z', '#d8453c', { depth: 5 }));

export const shipwreck = prop(130, () => tube('M-10,-70L26,-250M-46,-220L84,-192', '#7a5038', 9) +
  solid('M-40,-214L78,-188Q84,-150 62,-116L48,-138 34,-112 18,-146 0,-124 -14,-150 -46,-132Q-30,-170 -40,-214Z', '#e4d8bc',
    { depth: 10, inside: fill(ellipse(30, -172, 9, 7), '#5a5478') }) +
  tube('M70,-4Q104,-40 98,-88M98,-2Q128,-30 126,-62', '#8f6444', 8) +
  solid('M-140,-128Q-96,-92 40,-84L28,-66 58,-58 40,-40 74,-28 62,2H-84Q-130,-40 -140,-128Z', '#8a5a3c', {
    depth: 12, inside: line('M-140,-98Q-80,-66 60,-60M-130,-62Q-70,-40 70,-36M-116,-30Q-60,-16 70,-14', '#4a2c30', 2) +
      line('M-140,-120Q-96,-86 40,-79', '#37a5b8', 8) +
      each([[-76, -60], [-26, -52]], ([x, y]) => inked(ellipse(x, y, 9), '#2b2040', 3, palette.brass)) +
      fill(puff(-60, 0, 44, 14), '#4f9470'),
  }));
