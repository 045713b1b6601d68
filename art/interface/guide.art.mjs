// What the tutorial points with. Each picture is centred on the spot that it marks.

import { blur, contactShadow, cutOut, ellipse, fill, line, palette, place, roundRect, shape, star, tube } from '../kit/index.mjs';
import { picture } from '../pipeline/assets.mjs';
import { dropShadow } from './ornaments.mjs';

const { ink, gold, sun, paper } = palette;

const glove =
  'M-11 9Q-11 -2 0 -2Q11 -2 11 9V36Q21 29 28 39Q39 34 44 45Q58 43 58 58V78Q58 94 48 104H2Q-8 96 -16 84L-31 62Q-35 52 -26 49Q-18 48 -11 62Z';

const hand = () =>
  place(0, 0, dropShadow(glove) + cutOut(() =>
    shape(glove, '#fffaf0') + line('M11 38V58M28 41V60M44 47V63', ink, 2.6) +
    shape(roundRect(-4, 98, 58, 20, 7), '#6b3b98') + line('M1 104H49', gold, 3), 8), { rotate: -28 });

const ring = () => blur(line(ellipse(0, 0, 52), gold, 12), 5) + line(ellipse(0, 0, 52), ink, 11) + line(ellipse(0, 0, 52), sun, 6);

const flag = () =>
  line(ellipse(0, 28, 42, 17), ink, 9) + line(ellipse(0, 28, 42, 17), sun, 5) + contactShadow(0, 28, 16) +
  cutOut(() =>
    tube('M0 28V-66', '#c49a5f', 7) + shape('M3 -64Q24 -74 38 -60T66 -56L54 -42L66 -24Q50 -18 36 -28T3 -26Z', '#e2503f') +
    fill(star(27, -47, 11, 4.5), paper) + shape(ellipse(0, -70, 7), gold, { depth: 3 }), 7);

const mouse = () =>
  cutOut(() => shape(roundRect(-40, -58, 80, 116, 38), paper)) + shape('M0 -58Q40 -58 40 -18V-6H0Z', '#f08a2c') +
  line('M-40 -6H40M0 -58V-6', ink, 3) + line('M40 -62L52 -74M50 -44L66 -48M22 -70L25 -86', sun, 6);

const arrow = () => cutOut(() => shape('M-90 -14L14 -24L8 -56L92 0L8 56L14 24L-90 14Q-78 0 -90 -14Z', gold));

/** Its hole is the rectangle 24 inside it. */
function frame() {
  const edge = roundRect(21, 21, 78, 78, 6);
  return blur(line(edge, gold, 14), 6) + line(edge, ink, 12) + line(edge, sun, 6);
}

const centred = (reach, draw) => ({ box: [-reach, -reach, 2 * reach, 2 * reach], density: 2, draw });

export default function* () {
  yield picture('UI/Guide/Hand', centred(130, hand));
  yield picture('UI/Guide/Ring', centred(72, ring));
  yield picture('UI/Guide/Flag', centred(84, flag));
  yield picture('UI/Guide/RightClick', centred(92, mouse));
  yield picture('UI/Guide/Arrow', centred(100, arrow));
  yield picture('UI/Guide/Frame', { size: [120, 120], density: 2, border: [44, 44, 44, 44], draw: frame });
}
