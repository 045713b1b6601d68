// What people leave standing about.

import {
  chamfer, dots, each, ellipse, fill, inked, line, palette, place, puff, roundRect, shade, tint, tube,
} from '../kit/index.mjs';
import { prism } from './stones.mjs';
import { prop, rect, solid, times } from './strokes.mjs';

const { wood, iron, steel, gold, paper } = palette;

function box(x, y, side, colour) {
  const [left, top, inset] = [x - side / 2, y - side, side * 0.15];
  const inner = side - 2 * inset;
  const brace = `M${left + inset},${y - inset}l${inner},${-inner}`;
  return solid(`M${left},${top}l5,${-side * 0.22}h${side - 10}l5,${side * 0.22}Z`, tint(colour, 0.3), { depth: 0 }) +
    solid(chamfer(left, top, side, side, 2), colour, {
      depth: 4,
      inside: inked(rect(left + inset, top + inset, inner, inner), shade(colour, 0.3), 1.6, shade(colour, 0.7)) +
        line(times(2, (i) => `M${left + inset + (inner * (i + 1)) / 3},${top + inset}v${inner}`), shade(colour, 0.6), 1.4) +
        line(brace, shade(colour, 0.7), inset + 3) + line(brace, colour, inset),
    });
}

export const crate = prop(38, ({ colour = '#c8935a' }) => box(0, 0, 62, colour));

export const crates = prop(50, ({ colour = '#c8935a' }) => box(25, -2, 48, shade(colour, 0.12)) + box(-23, 2, 54, colour) +
  box(0, -54, 46, tint(colour, 0.12)));

export const barrel = prop(30, ({ colour = '#a56c40', mark = '' }) =>
  solid('M-23,-62Q-35,-30 -23,-2Q0,8 23,-2Q35,-30 23,-62Z', colour, {
    depth: 8, inside: line('M-10,-60Q-15,-30 -10,4M8,-60Q12,-30 8,4', shade(colour, 0.5), 1.6) +
      each([['#3a3450', 7], [iron, 4]], ([stroke, width]) => line('M-32,-52Q0,-40 32,-52M-32,-15Q0,-3 32,-15', stroke, width)) +
      mark,
  }) + solid(ellipse(0, -62, 23, 8), tint(colour, 0.2),
    { depth: 0, inside: line(ellipse(0, -61, 17, 5), shade(colour, 0.4), 1.6) }));

const sack = (x, y, rotate, colour) => place(x, y,
  solid('M-8,-50L-15,-64Q0,-58 14,-66L8,-50Q32,-34 28,-8Q26,4 0,3Q-28,4 -28,-10Q-30,-36 -8,-50Z', colour,
    { depth: 7, inside: line('M-6,-46q-8,8 -9,16M5,-46q5,6 6,12', shade(colour, 0.4), 1.6) +
      line('M0,-10v-16M0,-14l-6,-6M0,-14l6,-6M0,-21l-5,-5M0,-21l5,-5', '#a0623c', 2) }) +
  line('M-9,-50H9', '#7a4430', 4), { rotate });

export const sacks = prop(50, ({ colour = '#dcc494' }) => sack(0, -30, 2, shade(colour, 0.14)) +
  sack(23, 0, 8, shade(colour, 0.05)) + sack(-22, 2, -7, colour));

export const urn = prop(26, ({ colour = '#c8744a', trim = '#37a5b8' }) =>
  solid('M-14,-64H14L10,-52Q32,-40 24,-18Q20,-6 12,0H-12Q-20,-6 -24,-18Q-32,-40 -10,-52Z', colour,
    { depth: 8, inside: line('M-30,-34Q0,-24 30,-34', trim, 7) }) + solid(roundRect(-17, -69, 34, 8, 4), colour, { depth: 2 }));

export const stall = prop(52, ({ colour = '#d8453c' }) =>
  fill(rect(-42, -84, 84, 50), '#2b2040', 0.75) + tube('M-43,-2V-88M43,-2V-88', wood, 5) +
  each([[-26, '#e2503f'], [0, '#f7b52c'], [26, '#7cc050']], ([x, fruit]) =>
    each([[-6, -40], [6, -40], [0, -48]], ([dx, y]) => inked(ellipse(x + dx, y, 6), fruit, 1.5))) +
  solid(chamfer(-48, -37, 96, 38, 3), '#b98650', { depth: 4, inside: line('M-48,-24h96M-48,-12h96', '#7a4c34', 1.6) }) +
  solid(`M-42,-116H42L55,-82${times(5, () => 'q-2,12 -11,12t-11,-12')}Z`, paper, {
    depth: 3, inside: fill('M-42,-116h17L-33,-82v14h-22V-82ZM-8,-116H8L11,-82v14h-22V-82ZM25,-116H42L55,-82v14H33V-82Z', colour) +
      fill(rect(-56, -83, 112, 16), '#3a1f5c', 0.22),
  }));

export const roundShield = (x, y, radius, colour) =>
  solid(ellipse(x, y, radius), colour,
    { depth: 4, inside: fill(`M${x},${y - radius}V${y + radius}h${radius}V${y}H${x - radius}v${-radius}Z`, paper, 0.8) +
    line(ellipse(x, y, radius - 2), iron, 4) }) +
  inked(ellipse(x, y, radius * 0.26), gold, 1.8);

export const weaponRack = prop(48, () =>
  tube('M-42,0V-74M42,0V-74M-46,-64H46M-42,-18H42', wood, 7) + tube('M-24,-4V-98M22,-4V-100', '#c8935a', 3.5) +
  solid('M-24,-126L-16,-104 -24,-94 -32,-104Z', steel, { depth: 3 }) + solid('M22,-100L36,-110Q48,-92 36,-74L22,-86 14,-84V-102Z',
    steel, { depth: 3 }) +
  solid('M-6,-80H4V-14L-1,-4 -6,-14Z', steel, { depth: 3 }) + tube('M-11,-81H9M-1,-82V-98', gold, 3.5) +
  roundShield(26, -18, 21, '#c8403c'), { contour: 4 });

export const fence = prop(0, ({ colour = '#a87848', posts = 4 }) =>
  tube(`M-10,-34H${posts * 44 - 34}M-10,-16H${posts * 44 - 34}`, shade(colour, 0.1), 6) +
  times(posts, (i) => solid(`M${i * 44 - 6},2V-44l6,-7 6,7V2Z`, colour, { depth: 3 })), { contour: 0 });

export const signpost = prop(20, () => tube('M0,0V-84', wood, 8) +
  solid('M-28,-82H24L38,-70 24,-58H-28Z', '#c8935a', { depth: 3, inside: line('M-18,-70h36', '#7a4c34', 2.4) }) +
  solid('M26,-52H-22L-34,-42 -22,-32H26Z', '#b98650', { depth: 3, inside: line('M-16,-42h30', '#7a4c34', 2.4) }));

export const wheel = (x, y, radius, colour = wood) =>
  line(times(3, (i) => `M${x - radius * Math.cos(i * 1.05)},${y - radius * Math.sin(i * 1.05)}L${x + radius * Math.cos(i * 1.05)},${y + radius * Math.sin(i * 1.05)}`), shade(colour, 0.3), 4) +
  tube(ellipse(x, y, radius), colour, 5) + inked(ellipse(x, y, 4), iron, 1.6);

export const mineCart = prop(56, ({ load = '#f0b845' }) =>
  each([[-22, -24], [20, 28], [0, 0]], ([x, rotate]) => place(x, -52, prism(24, 44, load), { rotate })) +
  solid('M-52,-62H52L42,-14H-42Z', '#7d7490', { depth: 7, inside: line('M-52,-56H52', '#a8a0b8', 8) +
  fill(dots([[-36, -40], [36, -40], [-32, -24], [32, -24]], 2.4), '#3a3450') }) +
  wheel(-26, -11, 11, iron) + wheel(26, -11, 11, iron));

export const cart = prop(76, () => tube('M50,-36L108,-8', wood, 6) + solid(puff(-4, -74, 56, 26), '#e8bc58', { depth: 9 }) +
  solid('M-68,-72H62L56,-28H-62Z', '#a56c40', { inside: line('M-68,-57H62M-68,-42H62', '#5a3830', 1.8) }) +
  wheel(-8, -24, 24, '#c8935a'));

export const ropeCoil = (x, y, scale = 1) => place(x, y, each([[30, 17, 0], [22, 12, -4], [13, 7, -7]], ([rx, ry, lift]) =>
  line(ellipse(0, lift, rx, ry), '#5a3c30', 9) + line(ellipse(0, lift, rx, ry), '#dcbc80', 5.5)) +
  line('M24,10q14,14 24,6', '#5a3c30', 9) + line('M24,10q14,14 24,6', '#dcbc80', 5.5), { scale });

export const anchor = prop(36, () =>
  place(0, -4, tube(`M0,0V-84M-20,-70H20M-36,-30Q-30,0 0,0Q30,0 36,-30${ellipse(0, -94, 9)}`, '#6a7490', 8) +
  each([-1, 1], (side) => solid(`M${side * 38},-44l${side * 8},22 ${-side * 20},-4Z`, '#6a7490', { depth: 2 })), { rotate: 14 }),
    { contour: 3 });
