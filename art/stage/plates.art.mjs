// What the stage draws on and around a unit.

import { picture } from '../pipeline/assets.mjs';
import {
  ellipse, fill, glow, gradient, inked, line, palette, polygon, roundRect, shade, shape, star, tint,
} from '../kit/index.mjs';

const BAR_WIDTH = 70;
const TROUGH = '#3d2f4d';
const CREAM = '#fffaf0';

const bar = (key, colour, height) =>
  picture(key, {
    size: [BAR_WIDTH, height],
    density: 2,
    draw: () =>
      gradient(roundRect(0, 0, BAR_WIDTH, height, 2), [tint(colour, 0.55), colour, shade(colour, 0.22)]),
  });

/** Its origin is the middle of the life bar; the shield bar lies 8 below. */
const frame = (key, withShield) =>
  picture(key, {
    box: [-42, -14, 84, 28],
    density: 2,
    draw: () =>
      fill(roundRect(-38.5, -8, 77, withShield ? 21.5 : 16, 6), palette.ink) +
      fill(roundRect(-35, -4.5, BAR_WIDTH, 9, 2), TROUGH) +
      (withShield ? fill(roundRect(-35, 5.8, BAR_WIDTH, 4.5, 2), TROUGH) : ''),
  });

/** `direction` 1 points up. */
const arrow = (direction) =>
  fill(
    polygon([[0, -8], [7, 0], [2.8, 0], [2.8, 7], [-2.8, 7], [-2.8, 0], [-7, 0]].map(([x, y]) => [x, y * direction])),
    CREAM,
  );

const sign = (key, outline, colour, direction) =>
  picture(key, {
    box: [-18, -18, 36, 36],
    density: 2,
    draw: () => line(outline, palette.ink, 6.5) + shape(outline, colour, { depth: 3, rim: 0, outline: 1.6, edge: CREAM }) + arrow(direction),
  });

const partBadge = () =>
  glow(0, 0, 26, palette.sun, 0.55) +
  [[palette.ink, 7.5], [palette.gold, 3]]
    .map(([colour, width]) => line(`${ellipse(0, 0, 12)}M0,-19v9M0,19v-9M-19,0h9M19,0h-9`, colour, width))
    .join('') +
  inked(ellipse(0, 0, 3.6), palette.foe, 2);

const burst = () =>
  glow(0, 0, 92, palette.sun, 0.6, 66) +
  `<g transform="scale(1.35 .95)">${inked(star(0, 0, 60, 39, 11, 8), '#fff1b8', 3.5)}${fill(star(0, 0, 47, 32, 11, 8), CREAM)}</g>`;

/** The renderer cannot be asked for Vollkorn's lining digits. */
function digit(value) {
  const text = (paint) =>
    `<text x="32" y="76" text-anchor="middle" font-family="LXGW WenKai" font-weight="700" font-size="88" ` +
    `${paint}>${value}</text>`;
  return text(`stroke="${palette.ink}" stroke-width="14" fill="${palette.ink}"`) +
    text(`stroke="${palette.sun}" stroke-width="4" fill="${palette.sun}"`);
}

export default function* () {
  yield bar('UI/HeroLife', palette.ally, 9);
  yield bar('UI/MonsterLife', palette.foe, 9);
  yield bar('UI/ShieldBar', '#6db8ff', 4.5);
  yield frame('UI/BarFrame', false);
  yield frame('UI/BarFrameWithShield', true);
  yield sign('UI/BattleField/BuffIcon', ellipse(0, 0, 11.5), '#2f9e5b', 1);
  yield sign('UI/BattleField/DebuffIcon', polygon([[0, -14], [14, 0], [0, 14], [-14, 0]]), '#9a45c9', -1);
  yield picture('UI/BattleField/BossPartBadge', { box: [-28, -28, 56, 56], density: 2, draw: partBadge });
  yield picture('UI/BattleField/Crit', { box: [-96, -70, 192, 140], density: 2, draw: burst });
  for (let value = 0; value <= 9; value++) {
    yield picture(`UI/RoundAnimation/${value}`, { size: [64, 92], density: 2, draw: () => digit(value) });
  }
}
