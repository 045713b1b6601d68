// The armoury's hall, and the rails that join each piece of equipment to those it levels up into.

import { backdrop, picture } from '../../pipeline/assets.mjs';
import {
  band, banner, brazier, each, ellipse, fill, floorboards, glow, gradient, line, masonry, palette, place, rect, roundRect, roundShield,
  scatter, seeded, shade, shape, solid, star, sunbeam, tint, torch, tube, vignette, weaponRack,
} from '../../scenery/index.mjs';

const { gold, ink, iron, slate, steel } = palette;

const floorAt = 860;
const timber = '#7a5040';

/** A rail of `length` 96 and breadth 22 that the game stretches between its round ends. */
function rail(body, rim) {
  const outline = roundRect(2, 3, 92, 16, 8);
  return fill(roundRect(2, 6, 92, 16, 8), ink, 0.35) + shape(outline, body, { depth: 2, rim: 1.6, outline: 2.6 }) +
    line('M12,8.5H84', rim, 2, 0.9) + line('M12,14.5H84', shade(body, 0.5), 1.4, 0.6);
}

/** Points along the rail, towards the piece that it leads to. */
function chevron(body) {
  const d = 'M6,5L17,5 27,15 17,25H6L15,15Z';
  return place(0, 2, fill(d, ink, 0.35)) + shape(d, body, { depth: 2, rim: 1.4, outline: 2.4 }) + fill(star(12, 15, 2.6, 1.1), tint(body, 0.7));
}

const anvil = (x, y, scale) => place(x, y, solid('M-46,0Q-54,-24 -40,-46H40Q54,-24 46,0Z', palette.wood) +
  solid('M-30,-46L-16,-66V-76Q-52,-78 -78,-104H52V-84Q22,-82 18,-66L32,-46Z', iron) + glow(-10, -112, 90, '#ffb050', 0.55) +
  each([[-30, -140, 3], [-4, -160, 2.4], [22, -136, 2], [-48, -170, 1.8]], ([sx, sy, radius]) => fill(ellipse(sx, sy, radius), '#ffe0a0')), { scale });

/** A sword hung on the wall, point down. */
const hungSword = (x, y, scale) => place(x, y, solid('M-6,0H6V150L0,172 -6,150Z', steel, { depth: 3 }) +
  tube('M-24,0H24', gold, 6) + tube('M0,-4V-34', palette.leather, 7) + solid(ellipse(0, -40, 8), gold, { depth: 2 }), { scale });

/** A pair of crossed spears behind a shield, the hall's coat of arms. */
const trophy = (x, y, scale, colour) => place(x, y, tube('M-90,-90L90,90M90,-90L-90,90', palette.wood, 7) +
  each([[-90, -90, 45], [90, -90, 135]], ([sx, sy, angle]) => place(sx, sy, solid('M0,-14L10,0 0,26 -10,0Z', steel, { depth: 2 }), { rotate: angle - 90 })) +
  roundShield(0, 0, 62, colour), { scale });

function hall() {
  const random = seeded(11);
  const wall = masonry([0, 0, 1920, floorAt], '#6a6088', [132, 60]) + band(0, 380, [['#1d1430', 0.75], ['#1d1430', 0]]);
  const floor = floorboards([0, floorAt, 1920, 1080 - floorAt], '#8a5c44') + band(floorAt, floorAt + 90, [['#1d1430', 0.55], ['#1d1430', 0]]);
  const beams = tube(`M0,110H1920${each([150, 1770], (x) => `M${x},${floorAt}V0`)}`, timber, 36) +
    each([150, 1770], (x) => tube(`M${x - 120},110L${x},220 ${x + 120},110`, timber, 20));
  const forge = glow(960, 760, 900, '#ff9a40', 0.3, 420) + sunbeam(620, 0, 200, 980, '#ffe0b0', 0.1) + sunbeam(1240, 0, 200, 980, '#ffe0b0', 0.08);
  const left = trophy(70, 420, 0.8, '#b0344a') + hungSword(40, 600, 0.9) + hungSword(104, 610, 0.8) + torch(60, 300, 1.4) +
    weaponRack(70, 1030, 1.6) + anvil(60, 1075, 1.2);
  const right = trophy(1850, 420, 0.8, '#3f6fb8') + banner(1860, 560, 1.3, { colour: '#3f6fb8', length: 150 }) + torch(1860, 300, 1.4) +
    weaponRack(1860, 1030, 1.6, { flip: true }) + brazier(1840, 1070, 1.6);
  const sparks = scatter(40, [0, 600, 1920, 420], random, (x, y) => glow(x, y, 10, '#ffb050', 0.6) + fill(ellipse(x, y, 1.8), '#fff0c0'));
  return wall + beams + forge + floor + left + right + sparks + vignette('#1c1440', 0.7);
}

export default function* () {
  const border = [14, 0, 14, 0];
  yield picture('UI/Armory/TreeLink', { size: [96, 24], density: 2, border, draw: () => rail(gold, '#fff0b8') });
  yield picture('UI/Armory/TreeLinkDim', { size: [96, 24], density: 2, border, draw: () => rail(slate, '#7c70a8') });
  yield picture('UI/Armory/TreeArrow', { size: [30, 30], density: 2, draw: () => chevron(gold) });
  yield picture('UI/Armory/TreeArrowDim', { size: [30, 30], density: 2, draw: () => chevron('#6a5f88') });
  yield backdrop('UI/Armory/Bg', { draw: hall });
}
